// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/entrylist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velto::engine {
namespace {

std::string PathOf(int n) {
  return "/photos/" + std::to_string(n / 10) + "/IMG_" + std::to_string(n) + ".jpg";
}

// Every path of the list is found, and none of the others.
void ExpectHolds(EntryList& list, int upTo) {
  for (int n = 0; n < upTo; ++n) {
    const bool listed = std::any_of(list.Entries.begin(), list.Entries.end(),
                                    [&](const FileEntry& e) { return e.FullPath == PathOf(n); });
    ASSERT_EQ(list.HasPath(PathOf(n)), listed) << PathOf(n);
  }
}

TEST(EntryList, KnowsItsPathsWhileEntriesMoveAndLeave) {
  EntryList list;
  for (int n = 0; n < 300; n += 2) list.Append(MakeEntry(PathOf(n), true, 0));
  ExpectHolds(list, 300);
  EXPECT_FALSE(list.HasPath("/photos/0/img_0.jpg"));

  // Sorted, moved and thinned out behind the list's back, as the list commands do.
  std::reverse(list.Entries.begin(), list.Entries.end());
  ExpectHolds(list, 300);
  std::rotate(list.Entries.begin(), list.Entries.begin() + 40, list.Entries.end());
  list.Entries.erase(list.Entries.begin() + 10, list.Entries.begin() + 60);
  ExpectHolds(list, 300);

  list.Reserve(1000);
  for (int n = 1; n < 300; n += 2) list.Append(MakeEntry(PathOf(n), true, 0));
  std::swap(list.Entries.front(), list.Entries.back());
  ExpectHolds(list, 300);

  // Its index given back, the list indexes its paths again at the next look-up or append.
  list.FreePathIndex();
  ExpectHolds(list, 300);
  list.FreePathIndex();
  list.Append(MakeEntry(PathOf(300), true, 0));
  ExpectHolds(list, 301);

  list.Entries.clear();
  ExpectHolds(list, 300);
  list.Append(MakeEntry(PathOf(7), true, 0));
  ExpectHolds(list, 300);
}

}  // namespace
}  // namespace velto::engine
