// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtestsupport.h"

#include <filesystem>

#include "filelist/adding.h"
#include "journal/tablestore.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal::test {
namespace {

void SnapshotInto(const std::string& root, const std::string& prefix, TreeSnapshot& out) {
  const auto items = platform::ListDirectory(root);
  if (!items) return;
  for (const auto& item : *items) {
    const std::string relative = prefix + item.Name;
    const std::string full = platform::JoinPath(root, item.Name);
    if (item.IsDir) {
      out[relative] = "/";
      SnapshotInto(full, relative + "/", out);
    } else {
      out[relative] = platform::ReadFile(full).value_or("<unreadable>");
    }
  }
}

std::string Relative(const std::string& root, const std::string& path) {
  return path.substr(root.size() + 1);
}

}  // namespace

TreeSnapshot Snapshot(const std::string& root) {
  TreeSnapshot out;
  SnapshotInto(root, "", out);
  return out;
}

RunFixture::RunFixture() : m_journalPath(m_data.Path("undo.dat")) {
  m_settings.Method = engine::MethodId::List;
  m_onStep = [this](const engine::RunStep& step) { m_codes.push_back(step.Status); };
}

void RunFixture::AddFiles(const std::vector<std::string>& names) {
  m_list.IsFileList = true;
  for (const auto& name : names) {
    ASSERT_TRUE(filelist::AddOnePath(m_list, m_tree.File(name, name))) << name;
  }
}

void RunFixture::AddFolders(const std::vector<std::string>& names) {
  m_list.IsFileList = false;
  for (const auto& name : names) {
    m_tree.File(name + "/inside", name);
    ASSERT_TRUE(filelist::AddOnePath(m_list, m_tree.Path(name))) << name;
  }
}

static std::string JoinLines(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\n";
  return text;
}

engine::RunReport RunFixture::Run() {
  m_codes.clear();
  return RunRealRenamePass(
      m_list, {.Settings = m_settings, .Texts = m_texts, .FoldersAtOnce = m_foldersAtOnce},
      m_journalPath, m_onStep, &m_stop);
}

engine::RunReport RunFixture::RunWithNames(const std::vector<std::string>& names) {
  m_settings.NameList = JoinLines(names);
  return Run();
}

std::vector<int> RunFixture::PreviewWithNames(const std::vector<std::string>& names) {
  m_settings.NameList = JoinLines(names);
  engine::RunRenamePass(m_list, {.Settings = m_settings, .Texts = m_texts});
  std::vector<int> codes;
  for (const auto& entry : m_list.Entries) codes.push_back(entry.ErrorCode);
  return codes;
}

std::vector<std::pair<std::string, std::string>> RunFixture::JournalRows() const {
  TMlb2 store;
  EXPECT_TRUE(store.LoadFromFile(m_journalPath)) << store.LastErrorText();
  std::vector<std::pair<std::string, std::string>> rows;
  for (int row = 1; row <= store.RowCount(); ++row) {
    rows.emplace_back(store.GetCell(1, row), store.GetCell(2, row));
  }
  return rows;
}

void RunFixture::ExpectNothingLost() const {
  TreeSnapshot expected = m_before;
  for (const auto& [from, to] : JournalRows()) {
    const std::string oldKey = Relative(m_tree.Root(), from);
    const std::string newKey = Relative(m_tree.Root(), to);
    TreeSnapshot moved;
    for (auto it = expected.begin(); it != expected.end();) {
      if (it->first == oldKey || it->first.starts_with(oldKey + "/")) {
        moved[newKey + it->first.substr(oldKey.size())] = it->second;
        it = expected.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [key, value] : moved) {
      EXPECT_EQ(expected.count(key), 0u) << "a rename replaced " << key;
      expected[key] = value;
    }
  }
  EXPECT_EQ(Snapshot(m_tree.Root()), expected);
}

}  // namespace velto::journal::test
