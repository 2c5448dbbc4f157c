// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/namechecks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/paths.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

class NameChecksTest : public ::testing::Test {
 protected:
  NameChecksTest() {
    m_file = tree.File("d/entry.txt");
    tree.File("d/other.txt");
    tree.Folder("d/Sub");
    m_folder = tree.Folder("d/folder");
    symlink(tree.Path("d/nowhere").c_str(), tree.Path("d/dangling").c_str());
  }

  int Check(const std::string& path, bool isFile, const std::string& newName, int status = 100,
            const PathSet* planned = nullptr, bool restored = false) {
    NameChecks checks(planned);
    std::string newFullPath;
    return checks.Run(MakeEntry(path, isFile, 0), newName, status, newFullPath, restored);
  }

  test::TempTree tree;
  std::string m_file;
  std::string m_folder;
};

// Grown one path at a time, then given more room: every path is found, exactly.
TEST(PathSet, HoldsEachPathOnceAndExactly) {
  PathSet set;
  const auto path = [](int n) {
    return "/photos/" + std::to_string(n % 7) + "/" + std::to_string(n);
  };
  for (int n = 0; n < 3000; ++n) set.insert(path(n));
  set.insert(path(5));
  set.reserve(10000);
  for (int n = 0; n < 3000; ++n) ASSERT_EQ(set.count(path(n)), 1u) << path(n);
  EXPECT_EQ(set.count(path(3000)), 0u);
  EXPECT_EQ(set.count("/photos/5"), 0u);
  EXPECT_EQ(set.count(path(12) + "/"), 0u);
  // Paths in no folder, and names that are folders elsewhere.
  set.insert("loose");
  EXPECT_EQ(set.count("loose"), 1u);
  EXPECT_EQ(set.count("/loose"), 0u);
  EXPECT_EQ(set.count("/photos/3"), 0u);
  set.insert("/photos/3");
  EXPECT_EQ(set.count("/photos/3"), 1u);
}

// Entries' paths kept by their positions, the set grown one path at a time, beside a path
// copied: every path is found, exactly.
TEST(PathSet, HoldsEntryPathsByTheirPositions) {
  std::vector<FileEntry> entries;
  for (int n = 0; n < 3000; ++n) {
    const std::string number = std::to_string(n);
    entries.push_back(MakeEntry("/photos/" + std::to_string(n % 7) + "/" + number, true, 0));
    entries.back().NewName = "new" + number + ".jpg";
  }
  entries.push_back(MakeEntry("loose.txt", true, 0));
  entries.back().NewName = "new.txt";
  const auto planned = [&](std::size_t i) {
    return std::string(platform::DirectoryView(entries[i].FullPath)) + entries[i].NewName;
  };
  PathSet set(entries);
  for (std::size_t i = 0; i < entries.size(); i += 2) set.insertEntry(i, planned(i));
  set.insertEntry(4, planned(4));
  set.insert("/photos/1/sub/x.jpg");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_EQ(set.count(planned(i)), i % 2 == 0 ? 1u : 0u) << planned(i);
  }
  EXPECT_EQ(set.count("/photos/1/sub/x.jpg"), 1u);
  EXPECT_EQ(set.count("/photos/1/sub/"), 0u);
  EXPECT_EQ(set.count("/photos/0/new0.jp"), 0u);
  EXPECT_EQ(set.count("/photos/1/new0.jpg"), 0u);
  EXPECT_EQ(set.count("/new.txt"), 0u);
  EXPECT_EQ(set.count("new.txt"), 1u);
}

TEST_F(NameChecksTest, CodesOfAFileEntry) {
  const std::string tooLong(256, 'n');
  const struct {
    const char* Case;
    std::string NewName;
    int Expected;
  } cases[] = {
      {"empty name", "", 108},
      {"a colon is forbidden", "a:b.txt", 102},
      {"every forbidden character", "a<b>c\"d\\e|f*g", 102},
      {"the question mark is allowed", "a?b.txt", 100},
      {"control character", "a\tb.txt", 103},
      {"the later check wins", "a:\x01.txt", 103},
      {"255 bytes pass", std::string(255, 'n'), 100},
      {"256 bytes are too long", tooLong, 104},
      {"an existing file", "other.txt", 105},
      {"the entry's own name", "entry.txt", 100},
      {"a case change only", "ENTRY.TXT", 100},
      {"a folder of that name", "Sub", 100},
      {"a dangling link of that name", "dangling", 105},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(m_file, true, c.NewName), c.Expected) << c.Case;
}

// Names that exist on disk hold characters a new name may not: an undo gives them back, and a
// name left as it is keeps them.
TEST_F(NameChecksTest, NamesThatExistedSkipTheCharacterChecks) {
  const std::string odd = tree.File("d/12:30 a*b\tc.txt");
  EXPECT_EQ(Check(odd, true, "12:30 a*b\tc.txt"), 100);
  EXPECT_EQ(Check(odd, true, "12:31 a*b\tc.txt"), 103);
  EXPECT_EQ(Check(m_file, true, "12:30 notes.txt", 100, nullptr, true), 100);
  EXPECT_EQ(Check(m_file, true, "line\nbreak", 100, nullptr, true), 100);
  // The other checks still apply to a restored name.
  EXPECT_EQ(Check(m_file, true, "other.txt", 100, nullptr, true), 105);
  EXPECT_EQ(Check(m_file, true, std::string(256, 'n'), 100, nullptr, true), 104);
}

TEST_F(NameChecksTest, CodesOfAFolderEntry) {
  EXPECT_EQ(Check(m_folder, false, "Sub"), 105);
  EXPECT_EQ(Check(m_folder, false, "other.txt"), 100);
  EXPECT_EQ(Check(m_folder, false, "Folder"), 100);
}

TEST_F(NameChecksTest, MissingDirectoryAndMissingEntry) {
  EXPECT_EQ(Check(tree.Path("gone/x.txt"), true, "a:b.txt"), 106);
  EXPECT_EQ(Check(tree.Path("gone/x.txt"), true, std::string(300, 'n')), 106);
  EXPECT_EQ(Check(tree.Path("d/missing.txt"), true, "new.txt"), 107);
  // A link that leads nowhere is still an entry that can be renamed.
  EXPECT_EQ(Check(tree.Path("d/dangling"), true, "link"), 100);
}

TEST_F(NameChecksTest, DuplicatesOnlyInAPreviewAndExactly) {
  const PathSet planned = {tree.Path("d/new.txt")};
  EXPECT_EQ(Check(m_file, true, "new.txt", 100, &planned), 109);
  EXPECT_EQ(Check(m_file, true, "NEW.txt", 100, &planned), 100);
  EXPECT_EQ(Check(m_file, true, "new.txt", 100, nullptr), 100);
}

TEST_F(NameChecksTest, WarningsSurviveTheChecks) {
  EXPECT_EQ(Check(m_file, true, "new.txt", 112), 112);
  EXPECT_EQ(Check(m_file, true, "a:b.txt", 111), 102);
}

TEST_F(NameChecksTest, GivesTheNewFullPath) {
  NameChecks checks(nullptr);
  std::string newFullPath = "stale";
  const FileEntry entry = MakeEntry(m_file, true, 0);
  checks.Run(entry, "new.txt", 100, newFullPath);
  EXPECT_EQ(newFullPath, tree.Path("d/new.txt"));
  checks.Run(entry, "", 100, newFullPath);
  EXPECT_EQ(newFullPath, "");
}

}  // namespace
}  // namespace velto::engine
