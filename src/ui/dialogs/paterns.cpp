// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/paterns.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/methodcatalogue.h"
#include "settings/patternlist.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/headingband.h"

namespace velto::ui {
namespace {

constexpr const char* kWindowName = "Patern";

}  // namespace

TPatern::TPatern(const std::vector<std::string>& patterns, const std::string& current,
                 QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TPatern"));
  setWindowTitle(tr("Paterns"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  auto* heading = new HeadingBand;
  heading->SetTitle(tr("Paterns"));
  layout->addWidget(heading);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(8, 4, 8, 0);
  m_pattern = new QLineEdit(FromStd(current));
  m_pattern->setObjectName(QStringLiteral("SelectedPatern"));
  auto* patternLabel = new QLabel(tr("&Selected Patern:"));
  patternLabel->setBuddy(m_pattern);
  m_add = new QPushButton(tr("&Add"));
  m_add->setObjectName(QStringLiteral("Add"));
  auto* newButton = new QPushButton(tr("&New"));
  newButton->setObjectName(QStringLiteral("New"));
  newButton->setAutoDefault(false);
  m_list = new QListWidget;
  m_list->setAccessibleName(tr("Avaivible Paterns:"));
  m_list->setObjectName(QStringLiteral("AvaiviblePaterns"));
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const std::string& line : patterns) m_list->addItem(FromStd(line));
  auto* listLabel = new QLabel(tr("Avaivible &Paterns:"));
  listLabel->setBuddy(m_list);
  grid->addWidget(patternLabel, 0, 0, 1, 3);
  grid->addWidget(m_pattern, 1, 0);
  grid->addWidget(m_add, 1, 1);
  grid->addWidget(newButton, 1, 2);
  grid->addWidget(listLabel, 2, 0, 1, 3);
  grid->addWidget(m_list, 3, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  layout->addLayout(grid, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->setContentsMargins(8, 0, 8, 0);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setObjectName(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_add, &QPushButton::clicked, this, &TPatern::AddOrEdit);
  connect(newButton, &QPushButton::clicked, this, &TPatern::StartNew);
  connect(m_list, &QListWidget::itemClicked, this, &TPatern::RowClicked);
  // A row chosen with the keys is taken as a click on it.
  connect(m_list, &QListWidget::itemSelectionChanged, this, &TPatern::RowClicked);
  connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
    RowClicked();
    accept();
  });
  m_pattern->installEventFilter(this);
  m_list->installEventFilter(this);
  m_ok->setDefault(true);
  resize(420, 320);
  LoadDialogPlace(*this, kWindowName, true);
}

std::vector<std::string> TPatern::Patterns() const {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(m_list->count()));
  for (int i = 0; i < m_list->count(); ++i) rows.push_back(ToStd(m_list->item(i)->text()));
  return rows;
}

std::optional<std::string> TPatern::Picked() const {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return ToStd(selected.front()->text());
}

void TPatern::RowClicked() {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) {
    m_add->setText(tr("Add"));
    return;
  }
  m_pattern->setText(selected.front()->text());
  m_add->setText(tr("Edit"));
}

// The text is stored as typed: an empty or repeated pattern is a pattern too.
void TPatern::AddOrEdit() {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (m_add->text() == tr("Edit") && !selected.isEmpty()) {
    selected.front()->setText(m_pattern->text());
  } else {
    m_list->addItem(m_pattern->text());
    m_list->setCurrentRow(m_list->count() - 1);
  }
  m_list->setFocus(Qt::OtherFocusReason);
  RowClicked();
}

void TPatern::StartNew() {
  m_list->clearSelection();
  m_list->setCurrentItem(nullptr);
  m_add->setText(tr("Add"));
  m_pattern->clear();
  m_pattern->setFocus(Qt::OtherFocusReason);
}

void TPatern::DeleteSelectedRow() {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) return;
  const int row = m_list->row(selected.front());
  delete m_list->takeItem(row);
  const std::optional<std::size_t> next = settings::RowAfterDelete(
      static_cast<std::size_t>(row), static_cast<std::size_t>(m_list->count()));
  m_list->clearSelection();
  if (next) {
    m_list->setCurrentRow(static_cast<int>(*next));
  } else {
    m_list->setCurrentItem(nullptr);
  }
  RowClicked();
}

bool TPatern::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pattern && event->type() == QEvent::FocusIn) {
    m_add->setDefault(true);
  } else if (watched == m_pattern && event->type() == QEvent::FocusOut) {
    m_ok->setDefault(true);
  } else if (watched == m_list && event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteSelectedRow();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TPatern::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    // The patterns are New Name's.
    emit HelpRequested(FromStd(engine::MethodOf(engine::MethodId::NewName).HelpTopic));
    return;
  }
  QDialog::keyPressEvent(event);
}

void TPatern::done(int result) {
  SaveDialogPlace(*this, kWindowName, true);
  QDialog::done(result);
}

}  // namespace velto::ui
