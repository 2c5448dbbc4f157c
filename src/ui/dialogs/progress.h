// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TProgress: the window of a real run. While the run goes it counts down the entries still to
// come and the errors found; at the end it shows the totals, offers the failure list, and lets
// the user put a chosen set of the processed paths back into the list when it closes. It
// repaints at most every 50 ms during a run, so drawing never slows a long run down. It is a
// window of its own, so it stays usable while the main window is disabled for the run. Its
// caller hands it the "Add files:" choice to start with and stores the one it closes with.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/runreport.h"

class QComboBox;
class QLayout;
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

  // owner: the window it is centred on; addFilesChoice: the "Add files:" choice it starts with.
  TProgress(RunKind kind, int addFilesChoice, QWidget* owner);

  // The start of the run over that many entries.
  void Begin(std::size_t total);
  // After each entry: the entries still to come and the errors so far.
  void Step(std::size_t remaining, int errors);
  // The end of the run: totals, the failure list and the paths the "Add files:" choice offers.
  void Finish(engine::RunReport result);

  bool Done() const { return m_done; }
  // How often the counts were drawn during the run.
  int Repaints() const { return m_repaints; }
  int AddFilesChoice() const;
  // While AddPathsRequested is handled: the paths of the "Add files:" choice, handed over by
  // move (a million after a long run); empty once taken.
  std::vector<std::string> TakeAddPaths() { return std::exchange(m_chosen, {}); }

 signals:
  // When the window closes, first: the "Add files:" choice to keep for the next window.
  void AddFilesChosen(int choice);
  // When the window closes with paths for the "Add files:" choice (not for "None" or a choice
  // without paths): TakeAddPaths hands them over.
  void AddPathsRequested();
  void Closed();

 protected:
  // Closing (by "OK", the close box or Escape) is refused only while the run goes.
  void done(int result) override;

 private:
  QWidget* BuildRunPage();
  QWidget* BuildErrorPage(RunKind kind);
  QLayout* BuildBottomRow(int addFilesChoice);
  void ShowCounts();
  void SeeErrors();
  void AddFailureRows();

  RunKind m_kind;
  QWidget* m_owner;
  QLabel* m_top;
  QLabel* m_remainingLabel;
  QLabel* m_remaining;
  QLabel* m_errors;
  QLabel* m_outcome;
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
  // The paths of the choice the window closed with, until they are taken.
  std::vector<std::string> m_chosen;
  // The failures whose rows are still to be made, from m_nextFailure on.
  std::vector<engine::RunFailure> m_failures;
  std::size_t m_nextFailure = 0;
  std::size_t m_total = 0;
  std::size_t m_stepsDone = 0;
  std::size_t m_remainingCount = 0;
  int m_errorCount = 0;
  QElapsedTimer m_sincePaint;
  int m_repaints = 0;
  bool m_done = false;
};

}  // namespace velto::ui
