// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with "Resolve chains and swaps" on real files: the codes of the preview, the order of the
// renames, the journal and the undo, and what stays as designed with the option off.
#include <gtest/gtest.h>

#include "filelist/adding.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Codes = std::vector<int>;
using Names = std::vector<std::string>;

class Chains : public RunFixture {
 protected:
  Chains() {
    // Entries settle in the order the chains need, so codes are kept by path.
    m_onStep = [this](const engine::RunStep& step) { m_byPath[step.Entry.FullPath] = step.Status; };
  }

  void Files(const Names& names) {
    m_paths.clear();
    for (const auto& name : names) m_paths.push_back(m_tree.Path(name));
    AddFiles(names);
  }

  // The codes of a real run, in list order.
  Codes RunCodes(const Names& newNames) {
    m_byPath.clear();
    RunWithNames(newNames);
    Codes codes;
    for (const auto& path : m_paths) codes.push_back(m_byPath[path]);
    return codes;
  }

  // The tree holds each file under the name the journal gives it (rows applied all at once).
  void ExpectTreeAsJournal(const TreeSnapshot& before) const {
    TreeSnapshot expected = before;
    const auto rows = JournalRows();
    for (const auto& [from, to] : rows) expected.erase(from.substr(m_tree.Root().size() + 1));
    for (const auto& [from, to] : rows) {
      expected[to.substr(m_tree.Root().size() + 1)] =
          before.at(from.substr(m_tree.Root().size() + 1));
    }
    EXPECT_EQ(Snapshot(m_tree.Root()), expected);
  }

  UndoResult Undo() {
    const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
      for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
    };
    return RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep);
  }

  Names m_paths;
  std::map<std::string, int> m_byPath;
};

TEST_F(Chains, PreviewCodesOffAndOn) {
  const struct {
    const char* Case;
    Names Files;
    Names NewNames;
    Codes Off;
    Codes On;
  } cases[] = {
      {"a chain", {"a", "b"}, {"b", "c"}, {105, 100}, {100, 100}},
      {"a swap", {"a", "b"}, {"b", "a"}, {105, 105}, {100, 100}},
      {"a cycle", {"a", "b", "c"}, {"b", "c", "a"}, {105, 105, 105}, {100, 100, 100}},
      {"a chain ending at a name that stays",
       {"a", "b", "x"},
       {"b", "x", "x"},
       {105, 105, 109},
       {105, 105, 109}},
      {"the holder keeps its name", {"a", "b"}, {"b", "b"}, {105, 109}, {105, 109}},
      {"the holder's name is refused", {"a", "b"}, {"b", "c:"}, {105, 102}, {105, 102}},
      {"two entries for the name one gives up",
       {"a", "b", "c"},
       {"c", "c", "z"},
       {105, 105, 100},
       {100, 109, 100}},
  };
  int folder = 0;
  for (const auto& c : cases) {
    // Each case in a folder of its own; the List method names the entries.
    m_list = {};
    const std::string prefix = "case" + std::to_string(++folder) + "/";
    Names files;
    for (const auto& name : c.Files) files.push_back(prefix + name);
    Files(files);
    m_settings.ResolveChains = false;
    EXPECT_EQ(PreviewWithNames(c.NewNames), c.Off) << c.Case;
    m_settings.ResolveChains = true;
    EXPECT_EQ(PreviewWithNames(c.NewNames), c.On) << c.Case;
  }
}

TEST_F(Chains, ASwapAndACycleRunAndUndo) {
  Files({"a", "b", "p", "q", "r", "keep"});
  const TreeSnapshot before = Snapshot(m_tree.Root());
  m_settings.ResolveChains = true;
  EXPECT_EQ(RunCodes({"b", "a", "q", "r", "p", "keep"}), (Codes{100, 100, 100, 100, 100, 100}));
  // One row per entry renamed, the one that keeps its name included, as in a plain run.
  EXPECT_EQ(JournalRows().size(), 6u);
  ExpectTreeAsJournal(before);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("a")), "b");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("p")), "r");
  // No temporary name is left behind.
  EXPECT_EQ(Snapshot(m_tree.Root()).size(), before.size());

  EXPECT_EQ(Undo().Outcome, UndoOutcome::Ran);
  EXPECT_EQ(Snapshot(m_tree.Root()), before);

  // With the option off, undoing the swap again refuses it and changes nothing.
  RunCodes({"b", "a", "q", "r", "p", "keep"});
  const TreeSnapshot swapped = Snapshot(m_tree.Root());
  m_settings.ResolveChains = false;
  Undo();
  EXPECT_EQ(Snapshot(m_tree.Root()), swapped);
}

TEST_F(Chains, OffARealRunStaysAsDesigned) {
  Files({"x", "y"});
  TakeSnapshot();
  EXPECT_EQ(RunCodes({"y", "x"}), (Codes{105, 105}));
  EXPECT_EQ(JournalRows().size(), 0u);
  ExpectNothingLost();
}

TEST_F(Chains, FoldersSwapWithTheirContentAndHiddenNamesFollow) {
  AddFolders({"d1", "d2"});
  m_paths = {m_tree.Path("d1"), m_tree.Path("d2")};
  m_tree.File(".hidden", "d1\n");
  m_settings.ResolveChains = true;
  EXPECT_EQ(RunCodes({"d2", "d1"}), (Codes{100, 100}));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("d2/inside")), "d1");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("d1/inside")), "d2");
  EXPECT_EQ(platform::ReadFile(m_tree.Path(".hidden")), "d2\n");
}

}  // namespace
}  // namespace velto::journal::test
