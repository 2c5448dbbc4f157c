// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPatern: the "Paterns" dialog over the pattern list. It is given the stored patterns and the
// New Name pattern and hands back the edited list and the picked pattern; its caller reads
// and writes the pattern file (the whole list after every OK, even an unchanged one).
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::ui {

class TPatern : public QDialog {
  Q_OBJECT

 public:
  TPatern(const std::vector<std::string>& patterns, const std::string& current,
          QWidget* parent = nullptr);

  std::vector<std::string> Patterns() const;
  // The selected row's text, for the New Name field; nothing when no row is selected.
  std::optional<std::string> Picked() const;

 signals:
  void HelpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void RowClicked();
  void AddOrEdit();
  void StartNew();
  void DeleteSelectedRow();

  QLineEdit* m_pattern = nullptr;
  QPushButton* m_add = nullptr;
  QPushButton* m_ok = nullptr;
  QListWidget* m_list = nullptr;
};

}  // namespace velto::ui
