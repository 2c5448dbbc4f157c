// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/renamerun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "filelist/adding.h"
#include "journal/undojournal.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "platform/hiddenlist.h"
#include "runtestsupport.h"
#include "support/deepfolders.h"

namespace velto::journal::test {
namespace {

using Codes = std::vector<int>;
using Paths = std::vector<std::string>;
using Rows = std::vector<std::pair<std::string, std::string>>;

class RealRun : public RunFixture {};

TEST_F(RealRun, ChainsWorkInOneOrderOnly) {
  AddFiles({"x.txt", "y.txt"});
  TakeSnapshot();
  engine::RunReport result = RunWithNames({"y.txt", "z.txt"});
  EXPECT_EQ(m_codes, (Codes{105, 100}));
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("y.txt"), m_tree.Path("z.txt")}}));
  EXPECT_EQ(result.SucceededPaths, (Paths{m_tree.Path("z.txt")}));
  EXPECT_EQ(result.FailedPaths, (Paths{m_tree.Path("x.txt")}));
  EXPECT_EQ(result.AllPaths, (Paths{m_tree.Path("y.txt"), m_tree.Path("z.txt")}));
  ExpectNothingLost();

  AddFiles({"a/y.txt", "a/x.txt"});
  TakeSnapshot();
  RunWithNames({"z.txt", "y.txt"});
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_EQ(JournalRows().size(), 2u);
  ExpectNothingLost();
}

TEST_F(RealRun, SwapAndDuplicatesReplaceNothing) {
  AddFiles({"x.txt", "y.txt", "p.txt", "q.txt"});
  TakeSnapshot();
  EXPECT_EQ(PreviewWithNames({"y.txt", "x.txt", "same.txt", "same.txt"}),
            (Codes{105, 105, 100, 109}));
  RunWithNames({"y.txt", "x.txt", "same.txt", "same.txt"});
  EXPECT_EQ(m_codes, (Codes{105, 105, 100, 105}));
  EXPECT_EQ(JournalRows().size(), 1u);
  ExpectNothingLost();
}

TEST_F(RealRun, TargetsThatAppearAfterThePreviewAreNotReplaced) {
  m_foldersAtOnce = 1;
  AddFiles({"a.txt", "b.txt", "c.txt"});
  EXPECT_EQ(PreviewWithNames({"new-a.txt", "new-b.txt", "new-c.txt"}), (Codes{100, 100, 100}));
  TakeSnapshot();
  Arrive("new-a.txt", "arrived before the run");
  m_onStep = [this](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    if (m_codes.size() == 1) Arrive("new-c.txt", "arrived during the run");
  };
  RunWithNames({"new-a.txt", "new-b.txt", "new-c.txt"});
  EXPECT_EQ(m_codes, (Codes{105, 100, 105}));
  ExpectNothingLost();
}

// The checks look names up in listings of the folders; a folder renamed during the run, and
// another taking its name, leave no listing of what the folder held before.
TEST_F(RealRun, FolderRenamedDuringTheRunIsListedAnew) {
  // Enough entries in a/ that the checks list it rather than look its names up.
  std::vector<std::string> folders;
  std::vector<std::string> names;
  Codes codes;
  for (int i = 0; i < 12; ++i) {
    folders.push_back("a/f" + std::to_string(i));
    names.push_back("g" + std::to_string(i));
    codes.push_back(100);
  }
  folders.insert(folders.end(), {"a", "b", "a/y"});
  names.insert(names.end(), {"z", "a", "n"});
  codes.insert(codes.end(), {100, 100, 107});
  AddFolders(folders);
  m_tree.Folder("a/n");
  TakeSnapshot();
  RunWithNames(names);
  EXPECT_EQ(m_codes, codes);
  ExpectNothingLost();
}

TEST_F(RealRun, RenameOntoAFolderNameFailsAtTheRenameItself) {
  AddFiles({"file.txt"});
  m_tree.Folder("taken");
  TakeSnapshot();
  engine::RunReport result = RunWithNames({"taken"});
  EXPECT_EQ(m_codes, (Codes{101}));
  ASSERT_EQ(result.Failures.size(), 1u);
  EXPECT_EQ(result.Failures[0].FullPath, m_tree.Path("file.txt"));
  EXPECT_EQ(result.Failures[0].NewText, "taken");
  EXPECT_EQ(result.Failures[0].Text, "Unknown Error");
  ExpectNothingLost();
}

TEST_F(RealRun, CaseOnlyChange) {
  AddFiles({"Report.TXT"});
  TakeSnapshot();
  RunWithNames({"report.txt"});
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("Report.TXT"), m_tree.Path("report.txt")}}));
  ExpectNothingLost();
}

TEST_F(RealRun, FoldersKeepTheirContents) {
  AddFolders({"one", "two", "three"});
  m_tree.File("file-name", "a file");
  TakeSnapshot();
  RunWithNames({"uno", "one", "file-name"});
  // The first folder has moved away before the second takes its name; the file name passes
  // the folders' check and the rename itself refuses it.
  EXPECT_EQ(m_codes, (Codes{100, 100, 101}));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("uno/inside")).value_or(""), "one");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("one/inside")).value_or(""), "two");
  ExpectNothingLost();
}

TEST_F(RealRun, CountsWarningsAndFailures) {
  m_settings.Method = engine::MethodId::NewName;
  m_settings.Pattern = "<Name>_<ID3 Title>.txt";
  std::vector<std::string> names;
  for (int i = 1; i <= 10; ++i) names.push_back("in" + std::to_string(i));
  AddFiles(names);
  for (auto& entry : m_list.Entries) {
    entry.HasID3 = true;
    entry.Media().ID3Title = "t";
  }
  m_list.Entries[3].HasID3 = false;  // in4_.txt with a warning
  m_list.Entries[3].Media().ID3Title.clear();
  m_tree.File("in6_t.txt");
  m_tree.File("in9_t.txt");
  TakeSnapshot();
  engine::RunReport result = Run();
  EXPECT_EQ(m_codes, (Codes{100, 100, 100, 112, 100, 105, 100, 100, 105, 100}));
  EXPECT_EQ(result.SucceededPaths.size(), 8u);
  EXPECT_EQ(result.ErrorCount, 3);
  EXPECT_EQ(result.Failures.size(), 3u);
  EXPECT_EQ(result.FailedPaths.size(), 2u);
  EXPECT_EQ(result.AllPaths.size(), 10u);
  EXPECT_EQ(JournalRows().size(), 8u);
  EXPECT_EQ(JournalRows()[3].second, m_tree.Path("in4_.txt"));
  ExpectNothingLost();
}

TEST_F(RealRun, NothingRenamedStillSavesAnEmptyJournalAndEmptiesTheList) {
  AddFiles({"a.txt", "b.txt"});
  TakeSnapshot();
  engine::RunReport result = RunWithNames({"b.txt", ""});
  EXPECT_EQ(m_codes, (Codes{105, 108}));
  EXPECT_EQ(result.FailedPaths, (Paths{m_tree.Path("a.txt"), m_tree.Path("b.txt")}));
  EXPECT_EQ(result.Journal, engine::JournalOutcome::Saved);
  EXPECT_EQ(platform::ReadFile(m_journalPath).value_or("").size(), 42u);
  EXPECT_TRUE(m_list.Entries.empty());
  EXPECT_FALSE(m_list.HasPath(m_tree.Path("a.txt")));
  ExpectNothingLost();

  engine::RunReport empty = RunWithNames({});
  EXPECT_EQ(empty.TotalFiles, 0u);
  EXPECT_EQ(empty.SucceededPaths.size(), 0u);
  EXPECT_EQ(platform::ReadFile(m_journalPath).value_or("").size(), 42u);
}

TEST_F(RealRun, ProgressCountsDown) {
  AddFiles({"a", "b", "c"});
  std::vector<std::size_t> remaining;
  std::vector<int> errors;
  m_onStep = [&](const engine::RunStep& step) {
    EXPECT_EQ(step.Total, 3u);
    remaining.push_back(step.Remaining);
    errors.push_back(step.ErrorCount);
  };
  RunWithNames({"", "b2", "c2"});
  EXPECT_EQ(remaining, (std::vector<std::size_t>{2, 1, 0}));
  EXPECT_EQ(errors, (std::vector<int>{1, 1, 1}));
}

TEST_F(RealRun, HiddenListFollowsTheRename) {
  AddFiles({"secret.txt"});
  ASSERT_EQ(platform::AddToHiddenList(m_tree.Root(), "secret.txt"), 0);
  RunWithNames({"public.txt"});
  EXPECT_FALSE(platform::IsListedAsHidden(m_tree.Root(), "secret.txt"));
  EXPECT_TRUE(platform::IsListedAsHidden(m_tree.Root(), "public.txt"));
}

TEST_F(RealRun, HiddenListsFollowManyRenamesInSeveralFolders) {
  AddFiles({"x/a.txt", "y/a.txt", "x/b.txt", "x/.hidden", "x/c.txt", "y/b.txt"});
  m_tree.File("x/.hidden", "a.txt\nb.txt\nc.txt\n");
  m_tree.File("y/.hidden", "keep\r\nb.txt\n");
  RunWithNames({"a2.txt", "a3.txt", "b2.txt", "list.txt", "c2.txt", "b3.txt"});
  // The list renamed with the run keeps the renames made before it, and no new one appears.
  EXPECT_EQ(platform::ReadFile(m_tree.Path("x/list.txt")).value_or(""), "a2.txt\nb2.txt\nc.txt\n");
  EXPECT_FALSE(platform::PathExists(m_tree.Path("x/.hidden")));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("y/.hidden")).value_or(""), "keep\r\nb3.txt\n");
}

TEST_F(RealRun, HiddenListInAFolderRenamedLaterInTheRun) {
  AddFolders({"A/sub", "A"});
  m_tree.File("A/.hidden", "sub\n");
  RunWithNames({"sub2", "B"});
  EXPECT_EQ(platform::ReadFile(m_tree.Path("B/.hidden")).value_or(""), "sub2\n");
}

TEST_F(RealRun, VanishedSourceIsReportedAndTheRunGoesOn) {
  m_foldersAtOnce = 1;
  AddFiles({"a.txt", "b.txt", "c.txt"});
  m_onStep = [this](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    if (m_codes.size() == 1) platform::DeleteFile(m_tree.Path("b.txt"));
  };
  RunWithNames({"a2", "b2", "c2"});
  EXPECT_EQ(m_codes, (Codes{100, 107, 100}));
  EXPECT_EQ(JournalRows().size(), 2u);
}

// Deep folders of long names: the paths pass PATH_MAX, which no single system call takes.
TEST_F(RealRun, PathsLongerThanPathMaxAreRenamedAndUndone) {
  const std::string deep = velto::test::MakeDeepFolders(m_tree.Root(), 20, "deep");
  ASSERT_GT(deep.size(), 4096u);
  m_list.IsFileList = true;
  ASSERT_TRUE(filelist::AddOnePath(m_list, deep + "/f"));
  RunWithNames({"g"});
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_TRUE(platform::FileExists(deep + "/g"));
  const Rows rows = JournalRows();
  EXPECT_TRUE(rows == (Rows{{deep + "/f", deep + "/g"}})) << "the journal has other rows";

  const auto add = [](engine::EntryList& list, const engine::UndoRows& undoRows) {
    for (std::size_t i = 0; i < undoRows.size(); ++i) filelist::AddOnePath(list, undoRows[i].Path);
  };
  m_codes.clear();
  RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep);
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_TRUE(platform::FileExists(deep + "/f"));
  velto::test::RemoveTree(m_tree.Path(std::string(250, 'a')));
}

// Root ignores permission bits, so the run goes to a child that gives up its rights.
TEST_F(RealRun, PermissionDeniedGives101ForThatEntryOnly) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  AddFiles({"locked/a.txt", "open/b.txt"});
  chmod(m_tree.Root().c_str(), 0755);
  chmod(m_tree.Path("locked").c_str(), 0755);
  chmod(m_tree.Path("open").c_str(), 0777);
  chmod(m_data.Root().c_str(), 0777);
  TakeSnapshot();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(99);
    RunWithNames({"a2.txt", "b2.txt"});
    _exit(m_codes == Codes{101, 100} ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("open/b.txt"), m_tree.Path("open/b2.txt")}}));
  ExpectNothingLost();
}

TEST_F(RealRun, ReadOnlyMountGives101) {
  const std::string mountPoint = m_tree.Folder("mnt");
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  AddFiles({"mnt/a.txt", "b.txt"});
  const bool readOnly =
      mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  TakeSnapshot();
  if (readOnly) RunWithNames({"a2.txt", "b2.txt"});
  const Codes codes = m_codes;
  umount2(mountPoint.c_str(), MNT_DETACH);
  if (!readOnly) GTEST_SKIP() << "cannot remount the tmpfs read-only here";
  EXPECT_EQ(codes, (Codes{101, 100}));
}

TEST_F(RealRun, ARunCutShortLeavesNoJournalOfTheRunBefore) {
  AddFiles({"a.txt"});
  RunWithNames({"b.txt"});
  ASSERT_TRUE(platform::FileExists(m_journalPath));
  AddFiles({"c.txt", "d.txt"});
  // The process may be killed after any rename; undo must not then replay the run before.
  bool staleDuringRun = false;
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    staleDuringRun |= platform::FileExists(m_journalPath);
  };
  RunWithNames({"c2.txt", "d2.txt"});
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_FALSE(staleDuringRun);
  EXPECT_EQ(JournalRows().size(), 2u);
}

TEST_F(RealRun, AStopRequestEndsTheRenamesAndKeepsTheJournalOfThoseDone) {
  m_foldersAtOnce = 1;
  AddFiles({"a.txt", "b.txt", "c.txt"});
  TakeSnapshot();
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    m_stop = true;
  };
  const engine::RunReport result = RunWithNames({"a2.txt", "b2.txt", "c2.txt"});
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_EQ(result.SucceededPaths.size(), 1u);
  EXPECT_EQ(result.Untried, 2u);
  EXPECT_EQ(result.FailedPaths.size(), 2u);
  EXPECT_EQ(result.ErrorCount, 0);
  EXPECT_EQ(result.Journal, engine::JournalOutcome::Saved);
  EXPECT_EQ(JournalRows().size(), 1u);
  ExpectNothingLost();
}

// A run stepped entry by entry, asked to stop between two steps (the window closing mid-run),
// renames nothing after the request, empties the list only at its end and saves the journal of
// the renames before.
TEST_F(RealRun, AStopBetweenStepsKeepsTheJournalOfTheStepsBefore) {
  AddFiles({"a.txt", "b.txt", "c.txt", "d.txt"});
  TakeSnapshot();
  m_settings.NameList = "a2.txt\nb2.txt\nc2.txt\nd2.txt\n";
  RenameRun run(m_list, {.Settings = m_settings, .Texts = m_texts}, m_journalPath, {}, &m_stop);
  ASSERT_TRUE(run.Step(1));
  ASSERT_TRUE(run.Step(1));
  EXPECT_EQ(m_list.Entries.size(), 4u);
  m_stop = true;
  while (run.Step(1)) {
  }
  EXPECT_TRUE(m_list.Entries.empty());
  run.SaveJournal();
  const engine::RunReport result = run.TakeReport();
  EXPECT_EQ(result.SucceededPaths, (Paths{m_tree.Path("a2.txt"), m_tree.Path("b2.txt")}));
  EXPECT_EQ(result.Untried, 2u);
  EXPECT_EQ(result.AllPaths.size(), 4u);
  EXPECT_EQ(result.Journal, engine::JournalOutcome::Saved);
  EXPECT_EQ(JournalRows().size(), 2u);
  ExpectNothingLost();
}

// The disk fills up during the run: the journal cannot be saved at its end, but the record of
// the run, whose room was taken when it began, still gives undo the renames.
TEST_F(RealRun, AJournalThatCannotBeSavedLeavesTheRecordAndNoOlderJournal) {
  const std::string data = m_data.Folder("full");
  if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  m_journalPath = data + "/undo.dat";
  AddFiles({"a.txt"});
  RunWithNames({"b.txt"});
  const bool firstSaved = platform::FileExists(m_journalPath);
  // Nothing is left for the next journal, once the run has begun.
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    const int fd = open((data + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) close(fd);
  };
  AddFiles({"b.txt"});
  const engine::RunReport second = RunWithNames({"c.txt"});
  const bool stale = platform::FileExists(m_journalPath);
  const auto undo = ReadUndoJournal(m_journalPath);
  umount2(data.c_str(), MNT_DETACH);
  ASSERT_TRUE(firstSaved);
  EXPECT_EQ(second.Journal, engine::JournalOutcome::NotSaved);
  EXPECT_EQ(second.SucceededPaths.size(), 1u);
  EXPECT_FALSE(stale) << "undo would replay the run before this one";
  ASSERT_TRUE(undo);
  ASSERT_EQ(undo->UndoNames.size(), 1u);
  EXPECT_EQ(undo->UndoNames[0].OldName, "b.txt");
  EXPECT_EQ(undo->UndoNames[0].Path, m_tree.Path("c.txt"));
}

}  // namespace
}  // namespace velto::journal::test
