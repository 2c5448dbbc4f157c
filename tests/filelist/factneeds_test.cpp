// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/factneeds.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/renamepass.h"
#include "engine/tagfamilies.h"
#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "metadata/id3fixtures.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

using engine::FactNeeds;

TEST(FactsOfText, EachTagReadsItsOwnFactsAndAnyDoubtReadsThemAll) {
  const FactNeeds none;
  FactNeeds id3;
  id3.ID3 = true;
  FactNeeds image;
  image.Image = true;
  FactNeeds times;
  times.Times = true;
  FactNeeds counts;
  counts.Counts = true;
  FactNeeds exif;
  exif.Exif = true;
  struct Case {
    const char* Text;
    FactNeeds Needs;
  } const cases[] = {
      {"<Name>_<IncNr:1>.<Ext>", none},
      {"<IncAlpha:A><IncNr><DirName><NumItems><Year><Hour><foo>", none},
      {"a>b", none},
      {"<ID3 Title>", id3},
      {"<id3 Track>", id3},
      {"<IMG Width>", image},
      {"<Day Created>", times},
      {"<Year Modified>", times},
      {"<NumFiles>", counts},
      {"<numdirs>", counts},
      {"<IncNrDir:5>", counts},
      {"<EXIF Model>", exif},
      {"<Date Modified:%Y %B>", times},
      {"<Date Created:%j>", times},
      {"<EXIF Date:%Y>", exif},
      // Each alternative reads its own facts; a quoted text reads none, whatever it says.
      {"<EXIF Year|Year Modified>",
       [&] {
         FactNeeds both = exif;
         both.Times = true;
         return both;
       }()},
      {"<Name|ID3 Artist|'IMG Width'>", id3},
      // A tag made during expansion, or one without its end, may read anything.
      {"<id<Ext>>", FactNeeds::All()},
      {"<img <name>", FactNeeds::All()},
      {"x<y", FactNeeds::All()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_TRUE(engine::FactsOfText(c.Text) == c.Needs);
  }
}

// A preview over entries analysed for only the facts FactsOfPass names gives every entry the
// name and code it gets after a full analysis.
TEST(FactsOfPass, PreviewResultsMatchAFullAnalysis) {
  test::TempTree tree;
  using metadata::fixture::Tag;
  using metadata::fixture::Text;
  tree.File("d/song.mp3", Tag(3, Text(3, "TIT2", "Title")) + std::string(256, '\x55'));
  tree.File("d/plain.txt", "abc");
  tree.File("d/x.3 title");
  tree.Folder("d/sub");
  const std::string png = tree.Path("d/pic.png");
  const bool havePng =
      std::system(("convert-im6.q16 -size 7x5 xc:red '" + png + "' 2>/dev/null").c_str()) == 0;
  const std::string bracketed = tree.File("e/<img width>.png");
  if (havePng) std::system(("cp '" + png + "' '" + bracketed + "'").c_str());

  std::vector<std::string> patterns = {
      "<Name>_<IncNr:1>.<Ext>",
      "<ID3 Title>",
      "<IMG Width>x<IMG Height>",
      "<Year Modified>-<Sec Created>",
      "<NumFiles>_<IncNrDir>",
      "<id<Ext>>",
      "<Name>",
  };
  // Every tag a family offers alone, so that a family naming too few facts for a tag shows.
  for (const engine::TagFamily* family : engine::TagFamilies()) {
    for (const engine::TagCaption& tag : family->Tags) patterns.emplace_back(tag.Text);
  }
  for (const bool withBracket : {false, true}) {
    std::string paths;
    for (const char* name : {"song.mp3", "plain.txt", "x.3 title", "pic.png"})
      paths += tree.Path(std::string("d/") + name) + "\n";
    if (withBracket) paths += bracketed + "\n";
    for (const std::string& pattern : patterns) {
      SCOPED_TRACE(pattern + (withBracket ? " (with <img width>.png)" : ""));
      engine::RenameSettings settings;
      settings.Pattern = pattern;
      engine::EntryList full;
      AddPaths(full, paths);
      AnalyseList(full, {});
      engine::EntryList partial;
      AddPaths(partial, paths);
      AnalyseOptions options;
      options.Needs = engine::FactsOfPass(settings, partial.Entries, options.ReplaceChar, "/");
      AnalyseList(partial, options);

      const engine::ErrorTexts texts;
      engine::RunRenamePass(full, {.Settings = settings, .Texts = texts});
      engine::RunRenamePass(partial, {.Settings = settings, .Texts = texts});
      ASSERT_EQ(full.Entries.size(), partial.Entries.size());
      for (std::size_t i = 0; i < full.Entries.size(); ++i) {
        EXPECT_EQ(partial.Entries[i].NewName, full.Entries[i].NewName) << i;
        EXPECT_EQ(partial.Entries[i].ErrorCode, full.Entries[i].ErrorCode) << i;
      }
    }
  }
}

}  // namespace
}  // namespace velto::filelist
