// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/attribpass.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/attributes.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

TEST(ChangedAttrib, SetAndUnsetOnlyTouchTheirBit) {
  struct Case {
    const char* Name;
    std::uint32_t Attrib;
    int Archive, ReadOnly, Hidden, System;
    std::uint32_t Expected;
  };
  const Case cases[] = {
      {"no change keeps every bit", 0xb7, kAttribNoChange, kAttribNoChange, kAttribNoChange,
       kAttribNoChange, 0xb7},
      {"set on a bit already set changes nothing", kAttrArchive, kAttribSet, kAttribNoChange,
       kAttribNoChange, kAttribNoChange, kAttrArchive},
      {"unset read-only, set hidden; the directory bit stays", kAttrDirectory | kAttrReadOnly,
       kAttribNoChange, kAttribUnset, kAttribSet, kAttribNoChange, kAttrDirectory | kAttrHidden},
      {"all four at once", kAttrArchive | kAttrSystem, kAttribUnset, kAttribSet, kAttribSet,
       kAttribUnset, kAttrReadOnly | kAttrHidden},
  };
  for (const auto& c : cases) {
    RenameSettings s;
    s.ArchiveChoice = c.Archive;
    s.ReadOnlyChoice = c.ReadOnly;
    s.HiddenChoice = c.Hidden;
    s.SystemChoice = c.System;
    EXPECT_EQ(ChangedAttrib(c.Attrib, s), c.Expected) << c.Name;
  }
}

class AttribPass : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VELTO_DATA_DIR", m_data.Root().c_str(), 1);
    m_journal = m_data.File("undo.dat", "journal");
    m_list.Columns = {{"Name", -1},   {"Attrib", 0},    {"NewAttrib", 1},
                      {"NewName", 2}, {"ErrorCode", 3}, {"Error Desc", 4}};
  }
  void TearDown() override { unsetenv("VELTO_DATA_DIR"); }

  FileEntry& Add(const std::string& path, bool isFile = true) {
    FileEntry entry = MakeEntry(path, isFile, 5);
    entry.Attrib = platform::ReadAttributes(path).value_or(0);
    entry.NewName = "stale";
    m_list.Append(entry);
    return m_list.Entries.back();
  }

  test::TempTree m_data;
  test::TempTree m_files;
  std::string m_journal;
  EntryList m_list;
  ErrorTexts m_texts;
};

TEST_F(AttribPass, PreviewWritesTheCellsAndTouchesNoFile) {
  const auto path = m_files.File("a.txt");
  chmod(path.c_str(), 0444);
  Add(path);
  Add(m_files.Path("not there any more"));
  RenameSettings s;
  s.ReadOnlyChoice = kAttribUnset;
  s.HiddenChoice = kAttribSet;
  const auto counts = RunAttribPass(m_list, {.Settings = s, .Texts = m_texts});

  EXPECT_EQ(counts.Entries, 2u);
  EXPECT_EQ(counts.ErrorCount, 0);
  const FileEntry& e = m_list.Entries[0];
  EXPECT_EQ(e.Cells, (std::vector<std::string>{"-R--", "--H-", "", "100", "OK"}));
  EXPECT_EQ(e.NewAttrib, kAttrHidden);
  EXPECT_EQ(e.ErrorCode, 100);
  EXPECT_EQ(m_list.Entries[1].ErrorCode, 100) << "a preview never reports an error";
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_FALSE(platform::PathExists(m_files.Path(".hidden")));
  EXPECT_TRUE(platform::PathExists(m_journal)) << "the journal is its owner's to discard";
  EXPECT_EQ(m_list.Entries.size(), 2u);
}

TEST_F(AttribPass, RealRunChangesWhatDiffersAndListsFailures) {
  const auto readOnly = m_files.File("ro.txt");
  chmod(readOnly.c_str(), 0444);
  const auto folder = m_files.Folder("photos");
  const auto gone = m_files.File("gone.txt");
  const auto dotName = m_files.File(".profile");
  Add(readOnly);
  Add(gone);
  Add(dotName);
  Add(folder, false);
  platform::DeleteFile(gone);
  RenameSettings s;
  s.ReadOnlyChoice = kAttribUnset;
  s.HiddenChoice = kAttribUnset;
  std::vector<std::size_t> remaining;
  const RunReport report =
      RunRealAttribPass(m_list, {.Settings = s, .Texts = m_texts},
                        [&](const RunStep& step) { remaining.push_back(step.Remaining); });

  struct stat st {};
  stat(readOnly.c_str(), &st);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u) << "unset read-only makes the file writable";
  // The vanished file had nothing to change; the dot name cannot stop being hidden.
  EXPECT_EQ(report.TotalFiles, 4u);
  EXPECT_EQ(report.SucceededPaths, (std::vector<std::string>{readOnly}));
  EXPECT_EQ(report.FailedPaths, (std::vector<std::string>{dotName}));
  EXPECT_EQ(report.AllPaths, (std::vector<std::string>{readOnly, gone, dotName, folder}));
  ASSERT_EQ(report.Failures.size(), 1u);
  EXPECT_EQ(report.Failures[0].FullPath, dotName);
  EXPECT_EQ(report.Failures[0].NewText, "----");
  EXPECT_EQ(report.Failures[0].Code, 101);
  EXPECT_EQ(report.Failures[0].Text, "Unknown Error");
  EXPECT_EQ(report.ErrorCount, 1);
  EXPECT_EQ(report.Journal, JournalOutcome::NotKept);
  EXPECT_EQ(remaining, (std::vector<std::size_t>{3, 2, 1, 0}));
  EXPECT_TRUE(m_list.Entries.empty());
  EXPECT_FALSE(m_list.HasPath(dotName));
  // The window discards its journal itself; velto-cli's attribute runs leave it alone.
  EXPECT_TRUE(platform::PathExists(m_journal));
}

TEST_F(AttribPass, RealRunFailsForAFileDeletedBeforeItsChange) {
  const auto kept = m_files.File("kept.txt");
  const auto gone = m_files.File("gone.txt");
  Add(gone);
  Add(kept);
  Add(m_files.Folder("sub"), false);
  platform::DeleteFile(gone);
  RenameSettings s;
  s.HiddenChoice = kAttribSet;
  const RunReport report = RunRealAttribPass(m_list, {.Settings = s, .Texts = m_texts});

  EXPECT_EQ(report.FailedPaths, (std::vector<std::string>{gone}));
  EXPECT_EQ(report.SucceededPaths.size(), 2u);
  EXPECT_EQ(platform::ReadFile(m_files.Path(".hidden")).value_or(""), "kept.txt\nsub\n");
  ASSERT_EQ(report.Failures.size(), 1u);
  EXPECT_EQ(report.Failures[0].NewText, "--H-");
}

TEST_F(AttribPass, HiddenListsOfManyEntriesAndFoldersEndUpComplete) {
  m_files.File("a/.hidden", "keep");
  std::string expectedA = "keep\n";
  for (int i = 0; i < 300; ++i) {
    if (i == 150) Add(m_files.File("b/x"));
    const std::string name = "f" + std::to_string(i);
    Add(m_files.File("a/" + name));
    expectedA += name + "\n";
  }
  Add(m_files.File("b/y"));
  RenameSettings s;
  s.HiddenChoice = kAttribSet;
  std::vector<std::size_t> remaining;
  const RunReport report =
      RunRealAttribPass(m_list, {.Settings = s, .Texts = m_texts},
                        [&](const RunStep& step) { remaining.push_back(step.Remaining); });

  EXPECT_EQ(platform::ReadFile(m_files.Path("a/.hidden")).value_or(""), expectedA);
  EXPECT_EQ(platform::ReadFile(m_files.Path("b/.hidden")).value_or(""), "x\ny\n");
  EXPECT_EQ(report.SucceededPaths.size(), 302u);
  ASSERT_EQ(remaining.size(), 302u);
  for (std::size_t i = 0; i < remaining.size(); ++i) ASSERT_EQ(remaining[i], 301 - i);
}

}  // namespace
}  // namespace velto::engine
