// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/foldertree.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>

#include "platform/collate.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "ui/support/qtext.h"

namespace velto::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

std::vector<std::string> Subfolders(const std::string& folder) {
  std::vector<std::string> names;
  const auto items = platform::ListDirectory(folder);
  if (!items) return names;
  for (const auto& item : *items) {
    if (platform::DirExists(platform::JoinPath(folder, item.Name))) names.push_back(item.Name);
  }
  platform::SortNoCase(names);
  return names;
}

// The folders volumes are mounted under, one level down (two where the system keeps a folder
// per user first).
std::vector<std::string> MountedVolumes() {
  std::vector<std::string> volumes;
  const std::string user = ToStd(QDir::home().dirName());
  for (const std::string base : {"/media", "/run/media", "/mnt"}) {
    std::string folder = base;
    if (platform::DirExists(platform::JoinPath(base, user)))
      folder = platform::JoinPath(base, user);
    if (base == "/run/media" && folder == base) continue;
    for (const auto& name : Subfolders(folder)) volumes.push_back(platform::JoinPath(folder, name));
  }
  return volumes;
}

}  // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::FillChildren);
  connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
    qDeleteAll(item->takeChildren());
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  });
  connect(this, &QTreeWidget::itemClicked, this, &FolderTree::Choose);
  Rebuild();
}

void FolderTree::Rebuild() {
  clear();
  AddNode(nullptr, QStringLiteral("/"), QStringLiteral("/"), true);
  const QString home = QDir::homePath();
  if (home != QStringLiteral("/")) AddNode(nullptr, home, QDir::home().dirName(), true);
  for (const auto& volume : MountedVolumes())
    AddNode(nullptr, FromStd(volume), FromStd(platform::FileNamePart(volume)), true);
}

QTreeWidgetItem* FolderTree::AddNode(QTreeWidgetItem* parent, const QString& path,
                                     const QString& name, bool expandable) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  static QFileIconProvider icons;
  item->setText(0, name);
  item->setIcon(0, icons.icon(QFileIconProvider::Folder));
  item->setData(0, kPathRole, path);
  item->setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicator);
  return item;
}

void FolderTree::FillChildren(QTreeWidgetItem* item) {
  if (item->childCount() > 0) return;
  const std::string folder = ToStd(item->data(0, kPathRole).toString());
  const auto names = Subfolders(folder);
  for (const auto& name : names) {
    const std::string path = platform::JoinPath(folder, name);
    AddNode(item, FromStd(path), FromStd(name), platform::HasSubfolder(path));
  }
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void FolderTree::Choose(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  QString path = item->data(0, kPathRole).toString();
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  m_chosen = path;
  emit PathChosen(path);
}

void FolderTree::keyReleaseEvent(QKeyEvent* event) {
  QTreeWidget::keyReleaseEvent(event);
  if (event->key() == Qt::Key_F5) {
    Rebuild();
    return;
  }
  Choose(currentItem());
}

void FolderTree::SetPath(const QString& path) {
  std::string target = ToStd(path);
  while (target.size() > 1 && target.back() == '/') target.pop_back();
  if (target.empty() || target.front() != '/' || !platform::DirExists(target)) return;
  collapseAll();
  // Start from the deepest top node that holds the folder, so a path in the home folder opens
  // under the home node.
  QTreeWidgetItem* node = nullptr;
  std::size_t nodeLength = 0;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const std::string top = ToStd(topLevelItem(i)->data(0, kPathRole).toString());
    const bool holds = top == "/" || target == top || target.rfind(top + "/", 0) == 0;
    if (holds && top.size() >= nodeLength) {
      node = topLevelItem(i);
      nodeLength = top == "/" ? 0 : top.size();
    }
  }
  if (node == nullptr) return;
  std::string rest = target.substr(nodeLength);
  std::size_t start = 0;
  while (start < rest.size()) {
    while (start < rest.size() && rest[start] == '/') ++start;
    const std::size_t end = std::min(rest.find('/', start), rest.size());
    if (end == start) break;
    const QString component = FromStd(rest.substr(start, end - start));
    node->setExpanded(true);
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < node->childCount() && next == nullptr; ++i) {
      if (node->child(i)->text(0).compare(component, Qt::CaseInsensitive) == 0)
        next = node->child(i);
    }
    if (next == nullptr) break;
    node = next;
    start = end;
  }
  setCurrentItem(node);
  scrollToItem(node);
  Choose(node);
  m_chosen = FromStd(target == "/" ? target : target + "/");
  emit PathChosen(m_chosen);
}

}  // namespace velto::ui
