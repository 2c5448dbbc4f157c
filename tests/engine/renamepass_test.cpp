// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/renamepass.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temptree.h"

namespace velto::engine {
namespace {

class RenamePassTest : public ::testing::Test {
 protected:
  // Adds a file (created on disk) to the list.
  void AddFile(const std::string& relative) {
    list.Entries.push_back(MakeEntry(tree.File(relative), true, 4));
  }
  void AddFiles(int count) {
    for (int i = 0; i < count; ++i) AddFile("f/" + std::to_string(1000 + i) + ".txt");
  }

  PassCounts Preview(const RenameSettings& settings) {
    return RunRenamePass(list, {.Settings = settings, .Texts = texts});
  }

  static RenameSettings NewName(const std::string& pattern) {
    RenameSettings s;
    s.Pattern = pattern;
    return s;
  }

  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const auto& e : list.Entries) codes.push_back(e.ErrorCode);
    return codes;
  }

  test::TempTree tree;
  EntryList list;
  ErrorTexts texts;
};

TEST_F(RenamePassTest, AnEmptyListHasNoErrors) {
  const auto counts = Preview(RenameSettings{});
  EXPECT_EQ(counts.Entries, 0u);
  EXPECT_EQ(counts.ErrorCount, 0);
}

TEST_F(RenamePassTest, DefaultPatternWritesNamesCodesAndCellsByCaption) {
  list.Columns = {{"Name", -1}, {"Error Desc", 2}, {"NewName", 0}, {"ErrorCode", 3}};
  AddFile("a/song.mp3");
  AddFile("a/photo.jpg");
  list.Entries[0].Cells.Set(1, "untouched");
  const auto counts = Preview(RenameSettings{});
  EXPECT_EQ(counts.ErrorCount, 0);
  EXPECT_EQ(list.Entries[0].NewName, "Prefix_1.mp3");
  EXPECT_EQ(list.Entries[1].NewName, "Prefix_2.jpg");
  EXPECT_EQ(list.Entries[1].Cells, (std::vector<std::string>{"Prefix_2.jpg", "", "OK", "100"}));
  EXPECT_EQ(list.Entries[0].Cells[1], "untouched");

  list.Columns = {{"NewName", -1}};
  Preview(RenameSettings{});
  EXPECT_EQ(list.Entries[0].Caption, "Prefix_1.mp3");
}

TEST_F(RenamePassTest, WholePassOutcomes) {
  const struct {
    const char* Case;
    std::string Pattern;
    std::vector<int> Codes;
    const char* FirstName;
  } cases[] = {
      {"an empty pattern names nothing", "", {108, 108, 108}, ""},
      {"a pattern with unbalanced brackets is refused", "x<y", {110, 110, 110}, ""},
      {"the same name twice", "Same.txt", {100, 109, 109}, "Same.txt"},
      {"the question mark passes the preview", "a?b<IncNr:1>.txt", {100, 100, 100}, "a?b1.txt"},
      {"a slash is refused and the name cut", "x/<Name>", {102, 102, 102}, "1000"},
  };
  AddFiles(3);
  for (const auto& c : cases) {
    const auto counts = Preview(NewName(c.Pattern));
    EXPECT_EQ(Codes(), c.Codes) << c.Case;
    EXPECT_EQ(list.Entries[0].NewName, c.FirstName) << c.Case;
    int errors = 0;
    for (int code : c.Codes) errors += code != 100 ? 1 : 0;
    EXPECT_EQ(counts.ErrorCount, errors) << c.Case;
  }
}

// Names as Linux has them: dotfiles, names without an extension, dots and spaces at the end,
// and the characters Windows refuses, with "Names may hold any character but /" off and on.
TEST_F(RenamePassTest, LinuxNames) {
  const struct {
    const char* Case;
    const char* File;
    std::string Pattern;
    bool AnyCharacter;
    const char* NewName;
    int Code;
  } cases[] = {
      {"a dotfile is all name", ".bashrc", "<Name>_1.<Ext>", false, ".bashrc_1", 100},
      {"a dotfile's last dot starts its extension", ".config.json", "<Name>_1.<Ext>", false,
       ".config_1.json", 100},
      {"no trailing dot without an extension", "README", "Prefix_<Name>.<Ext>", false,
       "Prefix_README", 100},
      {"trailing dots and spaces go", "a.txt", "<Name> . .", false, "a", 100},
      {"a name of dots only is empty", "a.txt", "..", false, "", 108},
      {"a name's own trailing dot stays", "notes.", "<Name>_x.<Ext>", false, "notes_x.", 100},
      {"a forbidden character without the option", "a.txt", "12:30 <Name>.<Ext>", false,
       "12:30 a.txt", 102},
      {"every forbidden character but / with it", "a.txt", "<>:\"\\|*?<Name>.<Ext>", true,
       "<>:\"\\|*?a.txt", 100},
      {"a slash still refused with it", "a.txt", "x/<Name>.<Ext>", true, "a.txt", 102},
      {"a control character still refused with it", "a.txt", "x\t<Name>.<Ext>", true, "x\ta.txt",
       103},
  };
  for (const auto& c : cases) {
    list.Entries.clear();
    AddFile(std::string("n/") + c.File);
    RenameSettings settings = NewName(c.Pattern);
    settings.AnyCharacter = c.AnyCharacter;
    Preview(settings);
    EXPECT_EQ(list.Entries[0].NewName, c.NewName) << c.Case;
    EXPECT_EQ(list.Entries[0].ErrorCode, c.Code) << c.Case;
  }
}

// A name taken by another entry of the list, which gives it up, is counted: resolving chains
// would let the entry have it.
TEST_F(RenamePassTest, NamesTheListFreesAreCounted) {
  AddFile("c/1.txt");
  AddFile("c/2.txt");
  tree.File("c/9.txt");
  RenameSettings settings = NewName("<IncNr:2>.txt");
  EXPECT_EQ(Preview(settings).HeldByList, 1u);
  EXPECT_EQ(Codes(), (std::vector<int>{105, 100}));
  EXPECT_EQ(Preview(NewName("9.txt")).HeldByList, 0u) << "9.txt stays";
  settings.ResolveChains = true;
  EXPECT_EQ(Preview(settings).HeldByList, 0u);
  // 2.txt keeps its name, so 1.txt could never have it.
  settings.ResolveChains = false;
  settings.Method = MethodId::Replace;
  settings.FindText = "1";
  settings.ReplaceText = "2";
  EXPECT_EQ(Preview(settings).HeldByList, 0u);
}

TEST_F(RenamePassTest, RunningLettersRunOutAfterZ) {
  AddFiles(30);
  const auto counts = Preview(NewName("<IncAlpha:A>_<Name>.txt"));
  EXPECT_EQ(list.Entries[25].NewName, "Z_1025.txt");
  EXPECT_EQ(list.Entries[26].NewName, "_1026.txt");
  EXPECT_EQ(list.Entries[26].ErrorCode, 113);
  EXPECT_EQ(list.Entries[29].ErrorCode, 113);
  EXPECT_EQ(counts.ErrorCount, 4);
}

TEST_F(RenamePassTest, ChecksSeeTheDisk) {
  AddFile("d/Report.TXT");
  AddFile("gone/x.txt");
  std::filesystem::remove_all(tree.Path("gone"));
  Preview(NewName("report.txt"));
  EXPECT_EQ(list.Entries[0].ErrorCode, 100);
  Preview(NewName("a:b.txt"));
  EXPECT_EQ(list.Entries[1].ErrorCode, 106);
}

TEST_F(RenamePassTest, WarningsCountButTheNameIsChecked) {
  AddFile("m/song.mp3");
  tree.File("m/other.mp3");
  EXPECT_EQ(Preview(NewName("<ID3 Title>new.mp3")).ErrorCount, 1);
  EXPECT_EQ(Codes(), std::vector<int>{112});
  EXPECT_EQ(list.Entries[0].NewName, "new.mp3");
  Preview(NewName("<ID3 Title>other.mp3"));
  EXPECT_EQ(Codes(), std::vector<int>{105});
}

TEST_F(RenamePassTest, UndoModeTakesTheRecordedNames) {
  AddFile("u/renamed1.txt");
  AddFile("u/renamed2.txt");
  const std::string renamed = tree.Path("u/renamed1.txt");
  const UndoRows undoNames = {{"first.txt", renamed}, {"second.txt", renamed}};
  const RenameSettings settings = NewName("x<y");
  RunRenamePass(list, {.Settings = settings, .Texts = texts, .UndoNames = &undoNames});
  EXPECT_EQ(list.Entries[0].NewName, "first.txt");
  EXPECT_EQ(Codes(), (std::vector<int>{100, 108}));
}

TEST_F(RenamePassTest, ARealPassHandsEveryEntryToTheHookWithoutDuplicateCheck) {
  list.Columns = {{"NewName", 0}};
  AddFiles(3);
  std::vector<std::pair<std::string, int>> seen;
  const RenameSettings settings = NewName("Same.txt");
  const auto counts = RunRenamePass(list, {.Settings = settings, .Texts = texts, .TestOnly = false},
                                    [&](FileEntry&, const std::string& newFullPath, int& status) {
                                      seen.emplace_back(newFullPath, status);
                                      if (seen.size() == 2) status = 101;
                                    });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2], (std::pair<std::string, int>{tree.Path("f/Same.txt"), 100}));
  EXPECT_EQ(counts.ErrorCount, 1);
  EXPECT_EQ(list.Entries[0].Cells[0], "");
}

TEST_F(RenamePassTest, TheAttributesMethodNamesNothing) {
  AddFiles(1);
  RenameSettings settings;
  settings.Method = MethodId::Attributes;
  Preview(settings);
  EXPECT_EQ(Codes(), std::vector<int>{110});
}

// A pass in small steps writes what one call writes, chains included: the
// planned names and the running counters carry over from step to step.
TEST_F(RenamePassTest, StepsGiveTheResultsOfOneCall) {
  list.Columns = {{"NewName", 0}, {"ErrorCode", 1}, {"Error Desc", 2}};
  AddFiles(7);
  tree.File("f/Same_4.txt");
  UndoRows undoNames;
  for (int i = 6; i >= 0; --i)
    undoNames.push_back("u" + std::to_string(i),
                        tree.Path("f/" + std::to_string(1000 + i) + ".txt"));
  const struct {
    const char* Case;
    RenameSettings Settings;
    const UndoRows* Undo = nullptr;
  } cases[] = {
      {"counters and a taken name", NewName("Same_<IncNr:1>.txt")},
      {"duplicates", NewName("Same.txt")},
      {"chains resolved",
       [] {
         RenameSettings s = NewName("<IncNr:1001>.txt");
         s.ResolveChains = true;
         return s;
       }()},
      {"an invalid method", NewName("x<y")},
      {"an undo run's names, paired in steps too", NewName("x<y"), &undoNames},
  };
  for (const auto& c : cases) {
    EntryList whole = list;
    const PassCounts expected =
        RunRenamePass(whole, {.Settings = c.Settings, .Texts = texts, .UndoNames = c.Undo});
    for (const std::size_t size : {std::size_t{1}, std::size_t{3}}) {
      EntryList stepped = list;
      RenamePass pass(stepped, {.Settings = c.Settings, .Texts = texts, .UndoNames = c.Undo});
      std::size_t calls = 1;
      while (pass.Step(size)) ++calls;
      EXPECT_GE(calls, (7 + size - 1) / size) << c.Case;
      if (c.Undo != nullptr) {
        EXPECT_EQ(stepped.Entries[6].NewName, "u6") << c.Case;
      }
      EXPECT_EQ(pass.Done(), 7u) << c.Case;
      EXPECT_EQ(pass.Counts().ErrorCount, expected.ErrorCount) << c.Case;
      EXPECT_EQ(pass.Counts().MethodError, expected.MethodError) << c.Case;
      for (std::size_t i = 0; i < whole.Entries.size(); ++i) {
        EXPECT_EQ(stepped.Entries[i].NewName, whole.Entries[i].NewName) << c.Case << i;
        EXPECT_EQ(stepped.Entries[i].Cells, whole.Entries[i].Cells) << c.Case << i;
      }
    }
  }
}

}  // namespace
}  // namespace velto::engine
