// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/listfacts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "filelist/adding.h"
#include "filelist/celltext.h"
#include "metadata/id3fixtures.h"
#include "metadata/mp3tools.h"
#include "settings/columns.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

using engine::FactNeeds;

// Every fact of the entry, for comparing two readings at a glance.
std::string FactsText(const engine::FileEntry& e) {
  char text[512];
  std::snprintf(text, sizeof text,
                "size %lld created %.9f modified %.9f attrib %u image %dx%d id3 %d "
                "[%s|%s|%s|%s|%d|%s] exif %.9f [%s|%s] counts %d/%d",
                static_cast<long long>(e.Size), e.DateCreated, e.DateModified, e.Attrib, e.ImgWidth,
                e.ImgHeight, e.HasID3 ? 1 : 0, e.ID3Album().c_str(), e.ID3Artist().c_str(),
                e.ID3Genre().c_str(), e.ID3Title().c_str(), e.ID3Track, e.ID3Year().c_str(),
                e.ExifDate, e.ExifMake().c_str(), e.ExifModel().c_str(), e.NumFiles, e.NumDirs);
  return text;
}

// A whole run over the list, noted in its facts.
void Analyse(engine::EntryList& list, ListFacts& facts, const AnalyseOptions& options) {
  AnalyseRun run(list, options);
  while (run.Step()) {
  }
  facts.Analysed(run, options, false);
}

class ListFactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using metadata::fixture::Tag;
    using metadata::fixture::Text;
    using metadata::tools::Quote;
    m_tree.File("d/song.mp3", Tag(3, Text(3, "TIT2", "AC/DC: Live") + Text(3, "TPE1", "Band")) +
                                  std::string(256, '\x55'));
    m_tree.File("d/notes.txt", "abc");
    m_tree.File("d/sub/inner.txt");
    m_tree.File("d/.hidden", "notes.txt\n");
    const std::string photo = m_tree.Path("d/photo.jpg");
    m_pictures =
        metadata::tools::Have("exiftool") &&
        metadata::tools::Run(
            "convert -size 6x4 xc:red " + Quote(photo) +
            " && exiftool -q -overwrite_original '-DateTimeOriginal=2004:05:06 07:08:09' "
            "-Make=Canon '-Model=Canon EOS 5D' " +
            Quote(photo) + " && convert -size 7x5 xc:blue " + Quote(m_tree.Path("d/pic.png")));
  }

  engine::EntryList Files() const {
    engine::EntryList list;
    std::string paths;
    for (const char* name : {"song.mp3", "notes.txt", "photo.jpg", "pic.png"})
      paths += m_tree.Path(std::string("d/") + name) + "\n";
    AddPaths(list, paths);
    return list;
  }

  engine::EntryList Folders() const {
    engine::EntryList list;
    list.IsFileList = false;
    AddPaths(list, m_tree.Path("d") + "\n" + m_tree.Path("d/sub") + "\n");
    return list;
  }

  test::TempTree m_tree;
  bool m_pictures = false;
};

// A list analysed for no facts at all, then given the facts one column, or the description of
// one entry, shows: the cells and the facts are those of a full analysis.
TEST_F(ListFactsTest, FactsAddedLaterAreThoseOfAFullAnalysis) {
  if (!m_pictures) GTEST_SKIP() << "ImageMagick or exiftool is missing";
  AnalyseOptions options;
  options.ID3First = 1;  // no ID3v1 tag: the ID3v2 one is found second
  options.ID3Second = 2;
  options.ReplaceChar = "-";
  for (const bool files : {true, false}) {
    engine::EntryList full = files ? Files() : Folders();
    AnalyseList(full, options);
    CellContext cells;
    for (const std::string& caption : settings::AllColumnNames(files)) {
      SCOPED_TRACE(caption);
      engine::EntryList partial = files ? Files() : Folders();
      ListFacts facts;
      AnalyseOptions none = options;
      none.Needs = FactNeeds::None();
      Analyse(partial, facts, none);
      const FactNeeds missing = facts.Missing(FactsOfColumns({{caption, 0}}));
      AnalyseList(partial, facts.Adding(missing));
      facts.Added(missing);
      EXPECT_FALSE(facts.Missing(FactsOfColumns({{caption, 0}})).Any());
      for (std::size_t i = 0; i < full.Entries.size(); ++i) {
        EXPECT_EQ(CellText(partial.Entries[i], caption, cells),
                  CellText(full.Entries[i], caption, cells))
            << full.Entries[i].FullPath;
      }
    }
    engine::EntryList partial = files ? Files() : Folders();
    ListFacts facts;
    AnalyseOptions none = options;
    none.Needs = FactNeeds::None();
    Analyse(partial, facts, none);
    for (std::size_t i = 0; i < full.Entries.size(); ++i) {
      engine::FileEntry described = partial.Entries[i];
      AnalyseEntry(described, facts.Adding(facts.Missing(FactsOfEntry(described))));
      engine::FileEntry expected = full.Entries[i];
      // A description shows no image size of its own, and the counts of a file's folder only
      // in a column.
      expected.ImgWidth = expected.ImgHeight = 0;
      if (expected.IsFile) expected.NumFiles = 0;
      EXPECT_EQ(FactsText(described), FactsText(expected));
    }
  }
}

// Adding facts leaves what the analysis found of the entry as it was, however the file has
// changed since; the run that analyses the list again sees the change.
TEST_F(ListFactsTest, AddingFactsKeepsTheSizeAndTimesOfTheAnalysis) {
  engine::EntryList list = Files();
  AnalyseOptions none;
  none.Needs = FactNeeds::None();
  ListFacts facts;
  Analyse(list, facts, none);
  const engine::FileEntry before = list.Entries[1];
  std::ofstream(m_tree.Path("d/notes.txt"), std::ios::app) << "more";
  AnalyseList(list, facts.Adding(facts.Missing(FactNeeds::All())));
  EXPECT_EQ(list.Entries[1].Size, 3);
  EXPECT_EQ(list.Entries[1].DateModified, before.DateModified);
  EXPECT_EQ(list.Entries[1].Attrib, engine::kAttrHidden);
  AnalyseList(list, {});
  EXPECT_EQ(list.Entries[1].Size, 7);
}

// A name that holds a bracket may become a tag during a pass, so the list wants every fact; a
// run cancelled before it reached that entry still knows of it from the run before.
TEST_F(ListFactsTest, ABracketedPathMakesTheListWantEveryFact) {
  engine::EntryList list = Files();
  AddPaths(list, m_tree.File("d/<img width>.txt") + "\n");
  engine::RenameSettings settings;
  settings.Pattern = "<Name>";
  AnalyseOptions none;
  none.Needs = FactNeeds::None();
  ListFacts facts;
  EXPECT_FALSE(FactsOfList(list.Columns, facts, settings, "_", "/").Any());
  Analyse(list, facts, none);
  EXPECT_TRUE(FactsOfList(list.Columns, facts, settings, "_", "/") == FactNeeds::All());
  AnalyseRun cancelled(list, none);
  cancelled.Step();
  facts.Analysed(cancelled, none, true);
  EXPECT_TRUE(facts.BracketedPaths);
  list.Entries.pop_back();
  Analyse(list, facts, none);
  EXPECT_FALSE(FactsOfList(list.Columns, facts, settings, "_", "/").Any());
}

TEST(ListFacts, KnowsWhatEveryEntryHolds) {
  FactNeeds id3;
  id3.ID3 = true;
  FactNeeds id3AndImage = id3;
  id3AndImage.Image = true;
  AnalyseOptions reading;
  reading.ReplaceChar = "+";
  reading.Needs = id3AndImage;

  engine::EntryList empty;
  const AnalyseRun run(empty, reading);
  ListFacts facts;
  EXPECT_FALSE(facts.Missing(FactNeeds::All()).Any());  // nothing listed yet
  facts.Analysed(run, reading, false);
  // The look-up of every analysis gives the size and the times.
  FactNeeds rest = FactNeeds::All();
  rest.ID3 = rest.Image = rest.Size = rest.Times = false;
  EXPECT_TRUE(facts.Missing(FactNeeds::All()) == rest);
  EXPECT_EQ(facts.Adding(rest).ReplaceChar, "+");
  EXPECT_TRUE(facts.Adding(rest).Needs == rest);
  EXPECT_TRUE(facts.Adding(rest).KeepLookUp);

  // Cancelled before its end, a run reading only the ID3 tag leaves the entries after it with
  // the facts of the run before: the picture sizes of those before it are not known.
  reading.Needs = id3;
  facts.Analysed(run, reading, true);
  FactNeeds lacking = rest;
  lacking.Image = true;
  EXPECT_TRUE(facts.Missing(FactNeeds::All()) == lacking);
  facts.Added(lacking);
  EXPECT_FALSE(facts.Missing(FactNeeds::All()).Any());
  // A whole run knows only what it read.
  facts.Analysed(run, reading, false);
  EXPECT_TRUE(facts.Missing(id3AndImage) == FactNeeds{.Image = true});
}

}  // namespace
}  // namespace velto::filelist
