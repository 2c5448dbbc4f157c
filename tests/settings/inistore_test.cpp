// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inistore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/fs.h"
#include "support/diskfull.h"
#include "support/temptree.h"

namespace velto::settings {
namespace {

using test::TempTree;

std::string Content(const std::string& path) {
  return platform::ReadFile(path).value_or("<none>");
}

TEST(IniStore, AMissingFileLoadsEmptyAndTheFirstCommitCreatesIt) {
  TempTree tree;
  IniStore ini(tree.Path("none.ini"));
  EXPECT_TRUE(ini.Load().ReadSections().empty());
  // An edit that changes nothing creates no file.
  ini.Edit([](IniDocument& doc) { doc.EraseSection("x"); });
  EXPECT_FALSE(platform::PathExists(ini.Path()));
  ini.Edit([](IniDocument& doc) { doc.WriteString("A", "k", "v"); });
  EXPECT_EQ(Content(ini.Path()), "[A]\nk=v\n");
}

TEST(IniStore, EditStoresAllItsChangesOrNone) {
  TempTree tree;
  const std::string path = tree.File("s.ini", "; kept\n[Cols]\nColumn-0=Name\nColumn-1=Size\n");
  IniStore ini(path);
  ini.Edit([](IniDocument& doc) {
    doc.EraseSection("Cols");
    EXPECT_FALSE(doc.SectionExists("Cols"));
    doc.WriteString("Cols", "Column-0", "Name");
    EXPECT_EQ(doc.ReadString("cols", "column-0", ""), "Name");
  });
  EXPECT_EQ(Content(path), "; kept\n[Cols]\nColumn-0=Name\n");
  EXPECT_THROW(ini.Edit([](IniDocument& doc) {
    doc.EraseSection("Cols");
    throw std::runtime_error("stopped halfway");
  }),
               std::runtime_error);
  EXPECT_EQ(Content(path), "; kept\n[Cols]\nColumn-0=Name\n");
}

TEST(IniStore, RefusedWritesAreReportedWithThePathAndLeaveTheFileWhole) {
  TempTree tree;
  const auto write = [](IniStore& ini) {
    ini.Edit([](IniDocument& doc) { doc.WriteString("Velto", "Version", "Velto 1.1"); });
  };
  IniStore noFolder(tree.Path("missing-folder/settings.ini"));
  try {
    write(noFolder);
    FAIL() << "the write should have been refused";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + noFolder.Path());
  }
  // Something that is there but cannot be read is never replaced by a document of one value.
  IniStore unreadable(tree.Folder("folder.ini"));
  EXPECT_THROW(write(unreadable), WriteError);
  EXPECT_TRUE(platform::DirExists(unreadable.Path()));

  IniStore full(tree.File("full.ini", "[Velto]\nVersion=old\n"));
  {
    const test::DiskFull diskFull;
    EXPECT_THROW(write(full), WriteError);
  }
  EXPECT_EQ(Content(full.Path()), "[Velto]\nVersion=old\n");
}

TEST(IniStore, EveryLoadSeesTheFileAsItIsNow) {
  TempTree tree;
  const std::string path = tree.File("s.ini", "[S]\nk=1\n");
  IniStore first(path);
  IniStore second(path);
  EXPECT_EQ(first.Load().ReadInteger("S", "k", 0), 1);
  second.Edit([](IniDocument& doc) { doc.WriteInteger("S", "k", 2); });
  EXPECT_EQ(first.Load().ReadInteger("S", "k", 0), 2);
  tree.File("s.ini", "[S]\nk=3\n");
  EXPECT_EQ(first.Load().ReadInteger("S", "k", 0), 3);
}

}  // namespace

// A file of the data folder that someone made a link to another file of the user's: the
// program neither reads through it nor writes the other file.
TEST(IniStore, TheDataFolderFilesAreNeverReadOrWrittenThroughALink) {
  velto::test::TempTree tree;
  const std::string victim = tree.File("victim", "[Velto]\nKey=victim\n");
  const std::string path = tree.Path("settings.ini");
  ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
  IniStore store(path, platform::Links::Refuse);
  EXPECT_EQ(store.Load().ReadString("Velto", "Key", "none"), "none");
  EXPECT_THROW(store.Edit([](IniDocument& doc) { doc.WriteString("Velto", "Key", "x"); }),
               WriteError);
  EXPECT_EQ(platform::ReadFile(victim).value_or(""), "[Velto]\nKey=victim\n");
}

}  // namespace velto::settings
