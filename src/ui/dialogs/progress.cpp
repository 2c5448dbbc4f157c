// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progress.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/support/coretexts.h"
#include "ui/support/freeelsewhere.h"
#include "ui/support/plaintooltip.h"
#include "ui/support/qtext.h"

namespace velto::ui {

namespace {

constexpr int kRepaintMs = 50;
constexpr int kErrorPageWidth = 600;
constexpr int kErrorPageHeight = 400;
constexpr int kChoiceNone = 0;
constexpr int kChoiceRenamed = 1;
constexpr int kChoiceFailed = 2;
constexpr int kChoiceAll = 3;
// Rows of the failure list made in one go: some ten milliseconds of work.
constexpr std::size_t kFailureRowsPerSlice = 1000;

}  // namespace

TProgress::TProgress(RunKind kind, int addFilesChoice, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_kind(kind),
      m_owner(owner),
      m_top(new QLabel(tr("Please wait while renaming..."))),
      m_remainingLabel(new QLabel(kind == RunKind::Attributes ? tr("Files to change:")
                                                              : tr("Files to rename: "))),
      m_remaining(new QLabel(QStringLiteral("0"))),
      m_errors(new QLabel(QStringLiteral("0"))),
      m_outcome(new QLabel),
      m_bar(new QProgressBar),
      m_seeErrors(new QPushButton(tr("See Errors"))),
      m_pages(new QStackedWidget(this)),
      m_errorList(new QTreeWidget),
      m_addFilesLabel(new QLabel(tr("Add files:"))),
      m_addFiles(new QComboBox),
      m_ok(new QPushButton(tr("OK"))) {
  setWindowTitle(tr("Progress"));
  setAttribute(Qt::WA_DeleteOnClose);
  m_pages->setObjectName(QStringLiteral("Pages"));
  m_pages->addWidget(BuildRunPage());
  m_pages->addWidget(BuildErrorPage(kind));
  m_pages->setCurrentIndex(0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages, 1);
  layout->addLayout(BuildBottomRow(addFilesChoice));

  connect(m_seeErrors, &QPushButton::clicked, this, &TProgress::SeeErrors);
  connect(m_ok, &QPushButton::clicked, this, &TProgress::accept);

  resize(380, 190);
  if (m_owner != nullptr) move(m_owner->frameGeometry().center() - rect().center());
  setFixedSize(size());
}

// The counts, the bar and "See Errors" while the run goes and after it.
QWidget* TProgress::BuildRunPage() {
  auto* runPage = new QWidget;
  m_top->setObjectName(QStringLiteral("TopText"));
  m_remaining->setObjectName(QStringLiteral("Remaining"));
  m_errors->setObjectName(QStringLiteral("Errors"));
  m_seeErrors->setObjectName(QStringLiteral("SeeErrors"));
  QFont bold = m_top->font();
  bold.setBold(true);
  m_top->setFont(bold);
  m_remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_errors->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_bar->setTextVisible(false);
  m_bar->setRange(0, 1);
  m_bar->setValue(0);
  m_seeErrors->hide();
  auto* counts = new QGridLayout;
  counts->addWidget(m_remainingLabel, 0, 0);
  counts->addWidget(m_remaining, 0, 1);
  counts->addWidget(new QLabel(tr("Errors found:")), 1, 0);
  counts->addWidget(m_errors, 1, 1);
  counts->setColumnStretch(1, 1);
  m_outcome->setObjectName(QStringLiteral("Outcome"));
  m_outcome->hide();
  auto* seeRow = new QHBoxLayout;
  seeRow->addWidget(m_outcome);
  seeRow->addStretch(1);
  seeRow->addWidget(m_seeErrors);
  auto* runLayout = new QVBoxLayout(runPage);
  runLayout->addWidget(m_top);
  runLayout->addLayout(counts);
  runLayout->addWidget(m_bar);
  runLayout->addLayout(seeRow);
  runLayout->addStretch(1);
  return runPage;
}

// The failure list with the totals in a status bar below it.
QWidget* TProgress::BuildErrorPage(RunKind kind) {
  auto* errorPage = new QWidget;
  m_errorList->setObjectName(QStringLiteral("ErrorList"));
  m_errorList->setColumnCount(4);
  m_errorList->setHeaderLabels({tr("Old FileName"),
                                kind == RunKind::Attributes ? tr("New Attrib") : tr("New FileName"),
                                tr("ErrorCode"), tr("Error Desc")});
  m_errorList->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  m_errorList->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  m_errorList->header()->setSectionsClickable(false);
  m_errorList->setRootIsDecorated(false);
  m_errorList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_errorList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_errorList->setUniformRowHeights(true);
  m_errorList->setTextElideMode(Qt::ElideMiddle);
  m_errorList->setColumnWidth(0, 200);
  m_errorList->setColumnWidth(1, 150);
  m_errorList->setColumnWidth(2, 70);
  auto* statusBar = new QStatusBar;
  statusBar->setSizeGripEnabled(false);
  const std::array<QString, 4> initial = {tr("Total Files: "), tr("Renamed Files:"),
                                          tr("Total Errors:"), QString()};
  for (std::size_t i = 0; i < m_status.size(); ++i) {
    m_status[i] = new QLabel(initial[i]);
    m_status[i]->setObjectName(QStringLiteral("Status%1").arg(static_cast<int>(i)));
    m_status[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_status[i]->setIndent(3);
    statusBar->addWidget(m_status[i], i == 3 ? 1 : 0);
    if (i < 3) m_status[i]->setMinimumWidth(120);
  }
  auto* errorLayout = new QVBoxLayout(errorPage);
  errorLayout->setContentsMargins(0, 0, 0, 0);
  errorLayout->addWidget(m_errorList, 1);
  errorLayout->addWidget(statusBar);
  return errorPage;
}

// "Add files:" and "OK", both of use once the run is done.
QLayout* TProgress::BuildBottomRow(int addFilesChoice) {
  m_addFiles->setObjectName(QStringLiteral("AddFiles"));
  m_ok->setObjectName(QStringLiteral("OkButton"));
  m_addFiles->addItems({tr("None"), tr("Files that could be renamed"),
                        tr("Files that could not be renamed"), tr("All files")});
  m_addFiles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_addFiles->setCurrentIndex(
      addFilesChoice >= 0 && addFilesChoice < m_addFiles->count() ? addFilesChoice : kChoiceNone);
  m_addFilesLabel->setBuddy(m_addFiles);
  m_addFilesLabel->hide();
  m_addFiles->hide();
  m_ok->setDefault(true);
  m_ok->setEnabled(false);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_addFilesLabel);
  bottom->addWidget(m_addFiles);
  bottom->addStretch(1);
  bottom->addWidget(m_ok);
  return bottom;
}

void TProgress::Begin(std::size_t total) {
  m_total = total;
  m_stepsDone = 0;
  m_remainingCount = total;
  m_errorCount = 0;
  m_status[0]->setText(tr("Total Files: ") + QString::number(total));
  m_bar->setRange(0, static_cast<int>(std::max<std::size_t>(total, 1)));
  m_bar->setValue(0);
  m_sincePaint.invalidate();
  ShowCounts();
}

void TProgress::Step(std::size_t remaining, int errors) {
  ++m_stepsDone;
  m_remainingCount = remaining;
  m_errorCount = errors;
  if (m_sincePaint.isValid() && m_sincePaint.elapsed() < kRepaintMs) return;
  ShowCounts();
}

void TProgress::ShowCounts() {
  m_remaining->setText(QString::number(m_remainingCount));
  m_errors->setText(QString::number(m_errorCount));
  m_bar->setValue(static_cast<int>(std::min(m_stepsDone, m_total)));
  if (isVisible()) {
    repaint();
    ++m_repaints;
  }
  m_sincePaint.start();
}

void TProgress::Finish(engine::RunReport result) {
  m_succeeded = std::move(result.SucceededPaths);
  m_failed = std::move(result.FailedPaths);
  m_all = std::move(result.AllPaths);
  m_stepsDone = m_total;
  m_remainingCount = 0;
  m_errorCount = result.ErrorCount;
  m_done = true;

  m_top->setText(result.ErrorCount > 0 ? tr("Done... Errors found") : tr("Done"));
  m_status[1]->setText(DoneFilesText(m_kind == RunKind::Attributes, m_succeeded.size()));
  m_status[2]->setText(TotalErrorsText(result.ErrorCount));
  m_failures = std::move(result.Failures);
  m_nextFailure = 0;
  AddFailureRows();

  m_addFiles->setItemText(
      kChoiceRenamed,
      tr("Files that could be renamed (%1)").arg(static_cast<qulonglong>(m_succeeded.size())));
  m_addFiles->setItemText(
      kChoiceFailed,
      tr("Files that could not be renamed (%1)").arg(static_cast<qulonglong>(m_failed.size())));
  m_addFiles->setItemText(kChoiceAll,
                          tr("All files (%1)").arg(static_cast<qulonglong>(m_all.size())));
  const bool offerAdding = m_kind == RunKind::Rename;
  m_addFilesLabel->setVisible(offerAdding);
  m_addFiles->setVisible(offerAdding);
  m_seeErrors->setVisible(result.ErrorCount > 0);
  // The counts above end at nought; what the run achieved is said here.
  const auto done = static_cast<qulonglong>(m_succeeded.size());
  const auto failed = static_cast<qulonglong>(m_failed.size());
  m_outcome->setText(m_kind == RunKind::Attributes
                         ? tr("Changed: %1, failed: %2").arg(done).arg(failed)
                         : tr("Renamed: %1, failed: %2").arg(done).arg(failed));
  m_outcome->show();
  m_ok->setEnabled(true);
  m_ok->setFocus();
  setMinimumSize(minimumSizeHint());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  ShowCounts();
}

void TProgress::AddFailureRows() {
  // A run with a great many failures gets its rows a slice at a time, so the windows answer
  // while the list fills; a few are there at once.
  const std::size_t end = std::min(m_failures.size(), m_nextFailure + kFailureRowsPerSlice);
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(end - m_nextFailure));
  for (; m_nextFailure < end; ++m_nextFailure) {
    const engine::RunFailure& failure = m_failures[m_nextFailure];
    // A refused rename says why, as the system words it.
    const QString text = failure.Reason.empty()
                             ? ResultText(failure.Text)
                             : tr("%1 (%2)").arg(ResultText(failure.Text), FromStd(failure.Reason));
    auto* row = new QTreeWidgetItem(QStringList{FromStd(failure.FullPath), FromStd(failure.NewText),
                                                QString::number(failure.Code), text});
    row->setToolTip(0, PlainToolTip(row->text(0)));
    row->setToolTip(1, PlainToolTip(row->text(1)));
    row->setToolTip(3, PlainToolTip(row->text(3)));
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    rows.append(row);
  }
  m_errorList->addTopLevelItems(rows);
  if (m_nextFailure < m_failures.size()) {
    QTimer::singleShot(0, this, &TProgress::AddFailureRows);
  } else {
    std::vector<engine::RunFailure>().swap(m_failures);
  }
}

int TProgress::AddFilesChoice() const {
  return std::max(m_addFiles->currentIndex(), kChoiceNone);
}

void TProgress::SeeErrors() {
  m_pages->setCurrentIndex(1);
  resize(kErrorPageWidth, kErrorPageHeight);
}

void TProgress::done(int result) {
  if (!m_done) return;
  const int choice = AddFilesChoice();
  emit AddFilesChosen(choice);
  if (choice == kChoiceRenamed) m_chosen = std::move(m_succeeded);
  if (choice == kChoiceFailed) m_chosen = std::move(m_failed);
  if (choice == kChoiceAll) m_chosen = std::move(m_all);
  // The lists, a million paths each after a long run, are freed off this thread.
  FreeElsewhere(std::exchange(m_succeeded, {}));
  FreeElsewhere(std::exchange(m_failed, {}));
  FreeElsewhere(std::exchange(m_all, {}));
  QDialog::done(result);
  if (!m_chosen.empty()) emit AddPathsRequested();
  FreeElsewhere(std::exchange(m_chosen, {}));
  emit Closed();
}

}  // namespace velto::ui
