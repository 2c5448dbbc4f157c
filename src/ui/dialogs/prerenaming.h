// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPreRenaming: the last look before a real run. It lists the selected method, its options,
// the number of entries and the errors of the last preview, and closes with "Rename" only when
// there is something to rename and the user has accepted any errors the preview found. Each
// "Start Renaming" builds a new one.
#include <QDialog>
#include <QString>
#include <cstddef>
#include <vector>

#include "engine/renamesettings.h"

class QPushButton;
class QTreeWidget;

namespace velto::ui {

struct SummaryRow {
  QString Label;
  QString Value;
};

// The rows of the summary: "Method:", the method's own rows between two empty rows (the List
// method has none and only one empty row), then "Files:" and "Errors:".
std::vector<SummaryRow> SummaryRows(const engine::RenameSettings& settings, std::size_t files,
                                    int errors);

class TPreRenaming : public QDialog {
  Q_OBJECT

 public:
  TPreRenaming(const engine::RenameSettings& settings, std::size_t files, int errors,
               QWidget* parent = nullptr);

  // "Rename": refuses an empty list, and asks before a run the preview found errors in.
  void accept() override;

 protected:
  void done(int result) override;

 private:
  std::size_t m_files;
  int m_errors;
  QTreeWidget* m_list;
  QPushButton* m_rename;
};

}  // namespace velto::ui
