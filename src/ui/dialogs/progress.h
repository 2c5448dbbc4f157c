#pragma once
// TProgress: the window of a real run. While the run goes it counts down the entries still to
// come and the errors found; at the end it shows the totals, offers the failure list, and lets
// the user put a chosen set of the processed paths back into the list when it closes. It
// repaints at most every 50 ms during a run, so drawing never slows a long run down. It is a
// window of its own, so it stays usable while the main window is disabled for the run.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/runreport.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace velto::ui {

class TProgress : public QDialog {
  Q_OBJECT

 public:
  enum class RunKind { Rename, Attributes };

  // owner: the window it is centred on.
  TProgress(RunKind kind, QWidget* owner);

  // The start of the run over that many entries.
  void Begin(std::size_t total);
  // After each entry: the entries still to come and the errors so far.
  void Step(std::size_t remaining, int errors);
  // The end of the run: totals, the failure list and the paths the "Add files:" choice offers.
  void Finish(const engine::RunReport& result);

  bool Done() const { return m_done; }
  int Repaints() const { return m_repaints; }
  int AddFilesChoice() const;
  void SetAddFilesChoice(int choice);
  // Stores the "Add files:" choice for the next window; closing does it too.
  void StoreAddFilesChoice();
  QString TopText() const;
  QString StatusText(int panel) const;
  QString RemainingText() const;
  QString ErrorsText() const;
  QPushButton* SeeErrorsButton() const { return m_seeErrors; }
  QPushButton* OkButton() const { return m_ok; }
  QComboBox* AddFilesBox() const { return m_addFiles; }
  QTreeWidget* ErrorList() const { return m_errorList; }
  QStackedWidget* Pages() const { return m_pages; }

 signals:
  // When the window closes: the paths of the "Add files:" choice (none for "None").
  void AddPathsRequested(const std::vector<std::string>& paths);
  void Closed();

 protected:
  // Closing (by "OK", the close box or Escape) is refused only while the run goes.
  void done(int result) override;

 private:
  void ShowCounts();
  void SeeErrors();

  RunKind m_kind;
  QWidget* m_owner;
  QLabel* m_top;
  QLabel* m_remainingLabel;
  QLabel* m_remaining;
  QLabel* m_errors;
  QProgressBar* m_bar;
  QPushButton* m_seeErrors;
  QStackedWidget* m_pages;
  QTreeWidget* m_errorList;
  std::array<QLabel*, 4> m_status{};
  QLabel* m_addFilesLabel;
  QComboBox* m_addFiles;
  QPushButton* m_ok;

  std::vector<std::string> m_succeeded;
  std::vector<std::string> m_failed;
  std::vector<std::string> m_all;
  std::size_t m_total = 0;
  std::size_t m_stepsDone = 0;
  std::size_t m_remainingCount = 0;
  int m_errorCount = 0;
  QElapsedTimer m_sincePaint;
  int m_repaints = 0;
  bool m_done = false;
};

}  // namespace velto::ui
