// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CustomizeCols: the "Customize Columns" dialog of one list. It shows the list's present columns
// or one of its column sets as ticked entries of the catalogue, lets the user order them, and
// hands back the entries on OK; its caller turns them into the list's columns. Saving and
// deleting sets and the width box write at once through the store the caller gives it, so what
// they did stays even when the dialog is cancelled.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "settings/columnsets.h"
#include "settings/columnsetstore.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace velto::ui {

class CustomizeCols : public QDialog {
  Q_OBJECT

 public:
  // present: the list's captions left to right as shown.
  CustomizeCols(bool fileList, std::vector<std::string> present, settings::ColumnSetStore& store,
                QWidget* parent = nullptr);

  // Every column entry in list order with its tick.
  std::vector<settings::ColumnChoice> Choices() const;

 signals:
  void HelpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void FillSets(const QString& select);
  void ShowSet(int row);
  void ColumnSelected(int place);
  void ColumnTicked(QListWidgetItem* item);
  void Move(settings::ChoiceMove move);
  void SaveSet();
  void DeleteSet();
  bool WidthKeyRefused(const QKeyEvent& event) const;
  void StoreWidth();
  // Runs a write of the store; a refused one is shown in an error box.
  void Store(const std::function<void()>& write);

  bool m_fileList;
  std::vector<std::string> m_present;
  settings::ColumnSetStore& m_store;
  QListWidget* m_sets = nullptr;
  QListWidget* m_columns = nullptr;
  QPushButton* m_top = nullptr;
  QPushButton* m_up = nullptr;
  QPushButton* m_down = nullptr;
  QPushButton* m_bottom = nullptr;
  QPushButton* m_delete = nullptr;
  QLineEdit* m_width = nullptr;
};

}  // namespace velto::ui
