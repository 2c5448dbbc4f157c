// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/entry.h"

#include <gtest/gtest.h>

namespace velto::engine {
namespace {

TEST(MakeEntry, SplitsTheNameAtTheLastDot) {
  const struct {
    const char* Path;
    bool IsFile;
    const char* Ext;
    const char* BaseName;
  } cases[] = {
      {"/music/song.mp3", true, "mp3", "song"},
      {"/music/archive.tar.gz", true, "gz", "archive.tar"},
      {"/music/README", true, "", "README"},
      // A leading dot belongs to the name, of files and folders alike.
      {"/home/u/.bashrc", true, "", ".bashrc"},
      {"/home/u/.config.json", true, "json", ".config"},
      {"/home/u/.config", false, "", ".config"},
      {"/home/u/.config.d", false, "d", ".config.d"},
      {"/music/a:b.txt", true, "txt", "a:b"},
      {"/Photos.2004", false, "2004", "Photos.2004"},
  };
  for (const auto& c : cases) {
    const FileEntry e = MakeEntry(c.Path, c.IsFile, 3);
    EXPECT_EQ(e.Ext(), c.Ext) << c.Path;
    EXPECT_EQ(e.BaseName(), c.BaseName) << c.Path;
    EXPECT_EQ(e.Caption, c.BaseName) << c.Path;
    EXPECT_EQ(e.Size, -1);
    EXPECT_EQ(e.Cells.size(), 3u);
    EXPECT_EQ(e.ErrorCode, 0);
  }
  EXPECT_EQ(EntryDirectory(MakeEntry("/song.mp3", true, 0)), "/");
}

TEST(Assign, FromAPlainRowCopiesOnlyTheDisplayPart) {
  FileEntry target = MakeEntry("/a/b.txt", true, 1);
  target.NewName = "kept";
  ListRow row;
  row.Caption = "caption";
  row.Cells = {"x", "y"};
  Assign(target, row);
  EXPECT_EQ(target.Caption, "caption");
  EXPECT_EQ(target.Cells, row.Cells);
  EXPECT_EQ(target.FullPath, "/a/b.txt");
  EXPECT_EQ(target.NewName, "kept");

  FileEntry source = MakeEntry("/c/d.mp3", true, 0);
  source.ID3Track = 7;
  source.Media().ID3Title = "title";
  Assign(target, source);
  EXPECT_EQ(target.FullPath, "/c/d.mp3");
  EXPECT_EQ(target.ID3Track, 7);
  EXPECT_EQ(target.ID3Title(), "title");
  // The copy has texts of its own.
  target.Media().ID3Title = "changed";
  EXPECT_EQ(source.ID3Title(), "title");
  EXPECT_TRUE(target.Cells.empty());
}

TEST(ColumnIndexOf, MatchesCaptionsExactly) {
  const std::vector<ListColumn> columns = {{"Name", -1}, {"NewName", 0}, {"NewName", 1}};
  EXPECT_EQ(ColumnIndexOf(columns, "NewName"), 1);
  EXPECT_EQ(ColumnIndexOf(columns, "newname"), -1);
  EXPECT_EQ(ColumnIndexOf(columns, "Size"), -1);
}

TEST(AttribText, FourLettersInArchiveReadOnlyHiddenSystemOrder) {
  EXPECT_EQ(AttribText(0), "----");
  EXPECT_EQ(AttribText(kAttrArchive | kAttrHidden), "A-H-");
  EXPECT_EQ(AttribText(kAttrReadOnly | kAttrHidden | kAttrDirectory), "-RH-");
  EXPECT_EQ(AttribText(kAttrReadOnly | kAttrSystem | kAttrDirectory), "-R-S");
  EXPECT_EQ(AttribText(0xff), "ARHS");
}

}  // namespace
}  // namespace velto::engine
