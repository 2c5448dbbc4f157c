// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FolderTree: the folder tree of the Add Directory dialog. Its top nodes are the root "/", the
// user's home and the mounted volumes; a node's subfolders are read when it is expanded and
// dropped when it is collapsed. The chosen path always ends with "/".
#include <QTreeWidget>

namespace velto::ui {

class FolderTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit FolderTree(QWidget* parent = nullptr);

  QString ChosenPath() const { return m_chosen; }
  // Opens the tree down to the folder and chooses it; a path that is not a folder is ignored.
  void SetPath(const QString& path);
  void Rebuild();

 signals:
  void PathChosen(const QString& path);

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // A node with an expand mark when it is expandable (always for the top nodes).
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& path, const QString& name,
                           bool expandable);
  void FillChildren(QTreeWidgetItem* item);
  void Choose(QTreeWidgetItem* item);

  QString m_chosen;
};

}  // namespace velto::ui
