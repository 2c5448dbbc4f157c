// The tag picker's catalogue against the tag language: every tag it offers is one that a
// pattern expands, and the designed pages keep their places.
#include "engine/tagcatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tags.h"

namespace velto::engine {
namespace {

TEST(TagCatalogue, SixDesignedCategoriesThenTheEXIFTags) {
  const auto& catalogue = TagCatalogue();
  ASSERT_EQ(catalogue.size(), 7u);
  const char* captions[] = {"Default Tags",   "ID3/MP3 Tags",           "Image Tags",
                            "Date/Time Tags", "Date/Time Created Tags", "Date/Time Modified Tags",
                            "EXIF Tags"};
  for (std::size_t i = 0; i < catalogue.size(); ++i) EXPECT_EQ(catalogue[i].Caption, captions[i]);
  EXPECT_EQ(catalogue[6].HelpTopic, "tags_exif");
  EXPECT_EQ(catalogue[6].Tags.size(), 8u);
  EXPECT_EQ(catalogue[0].Tags[0].Text(), "<IncNr:1>");
  EXPECT_EQ(catalogue[1].Tags[0].Text(), "<ID3 Album>");
}

TEST(TagCatalogue, EveryTagIsExpandedForAnEntryThatHasEveryFact) {
  FileEntry entry = MakeEntry("/photos/a.jpg", true, 0);
  entry.HasID3 = true;
  entry.ID3Track = 1;
  entry.ImgWidth = 2;
  entry.ImgHeight = 2;
  entry.ExifDate = 38000.5;
  entry.ExifMake = "Canon";
  entry.ExifModel = "EOS";
  for (const auto& category : TagCatalogue()) {
    for (const auto& tag : category.Tags) {
      DirCounters counters;
      entry.ErrorCode = 100;
      const std::string text =
          ExpandEntryTags(ExpandRunTags(LowerTagNames(tag.Text()), 1), entry, 0, counters, 1);
      EXPECT_EQ(text.find('<'), std::string::npos) << tag.Text();
      EXPECT_EQ(entry.ErrorCode, 100) << tag.Text();
    }
  }
}

}  // namespace
}  // namespace velto::engine
