// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tagcatalogue.h"

#include <gtest/gtest.h>

#include "engine/tags.h"

namespace velto::engine {
namespace {

// Every tag the picker inserts says what it stands for and is one the pattern language knows:
// expanded for an entry that has every fact, nothing of it is left and no error is set.
TEST(TagCatalogue, EveryInsertedTagExpands) {
  ASSERT_EQ(TagCatalogue().size(), 7u);
  EXPECT_EQ(TagCatalogue()[5].Name, "Date/Time Modified Tags");
  EXPECT_EQ(TagCatalogue()[6].Name, "EXIF Tags");
  EXPECT_EQ(TagCatalogue()[6].HelpTopic, "tags_exif");
  for (const TagCategory& category : TagCatalogue()) {
    for (const TagLabel& label : category.Labels) {
      FileEntry entry = MakeEntry("/music/Song.mp3", true, 0);
      entry.HasID3 = true;
      entry.Media().ID3Title = "Title";
      entry.Media().ID3Artist = "Artist";
      entry.Media().ID3Album = "Album";
      entry.Media().ID3Genre = "Rock";
      entry.Media().ID3Year = "1999";
      entry.ID3Track = 3;
      entry.ImgWidth = 4;
      entry.ImgHeight = 3;
      entry.ExifDate = 38000.5;
      entry.Media().ExifMake = "Canon";
      entry.Media().ExifModel = "EOS 5D";
      DirCounters counters;
      EXPECT_FALSE(label.Meaning.empty()) << label.Text;
      EXPECT_EQ(CheckPattern(label.Text), 100) << label.Text;
      std::string run = ExpandRunTags(LowerTagNames(label.Text), 1);
      std::string name = ExpandEntryTags(run, entry, 0, counters, 1);
      EXPECT_EQ(name.find('<'), std::string::npos) << label.Text << " gave " << name;
      EXPECT_EQ(entry.ErrorCode, 0) << label.Text;
    }
  }
}

}  // namespace
}  // namespace velto::engine
