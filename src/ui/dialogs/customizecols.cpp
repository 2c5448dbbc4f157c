// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/customizecols.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/dialogs/errorbox.h"
#include "ui/support/coretexts.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/headingband.h"

namespace velto::ui {
namespace {

constexpr const char* kWindowName = "CustomizeCols";
constexpr int kWidthDigits = 3;
// Each row shows its column's caption in the user's language and keeps the stored one here.
constexpr int kCaptionRole = Qt::UserRole;

std::string CaptionOf(const QListWidgetItem& item) {
  return ToStd(item.data(kCaptionRole).toString());
}

QPushButton* Button(const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The set dialogs' boxes show their text as it stands: a rejected name may look like markup.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

CustomizeCols::CustomizeCols(bool fileList, std::vector<std::string> present,
                             settings::ColumnSetStore& store, QWidget* parent)
    : QDialog(parent), m_fileList(fileList), m_present(std::move(present)), m_store(store) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowTitle(tr("Customize Columns"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  auto* heading = new HeadingBand;
  heading->SetTitle(tr("Customize Columns"));
  layout->addWidget(heading);

  m_sets = new QListWidget;
  m_sets->setObjectName(QStringLiteral("ColumnSets"));
  m_sets->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* setsLabel = new QLabel(tr("Column &Sets:"));
  setsLabel->setBuddy(m_sets);
  auto* save = Button(tr("Save"), "Save");
  m_delete = Button(tr("Delete"), "Delete");
  m_delete->setEnabled(false);

  m_columns = new QListWidget;
  m_columns->setObjectName(QStringLiteral("Columns"));
  m_columns->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* columnsLabel = new QLabel(tr("&Columns:"));
  columnsLabel->setBuddy(m_columns);
  m_top = Button(tr("&Top"), "Top");
  m_up = Button(tr("&Up"), "Up");
  m_down = Button(tr("&Down"), "Down");
  m_bottom = Button(tr("&Bottom"), "Bottom");

  m_width = new QLineEdit;
  m_width->setObjectName(QStringLiteral("ColumnsWidth"));
  m_width->setMaxLength(kWidthDigits);
  m_width->setContextMenuPolicy(Qt::NoContextMenu);
  m_width->setAcceptDrops(false);
  // Keys are filtered as they are typed; this also keeps a middle-click paste to digits.
  m_width->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_width));
  m_width->setFixedWidth(m_width->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  auto* widthLabel = new QLabel(tr("Columns &Width:"));
  widthLabel->setBuddy(m_width);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(8, 4, 8, 0);
  grid->addWidget(setsLabel, 0, 0, 1, 2);
  grid->addWidget(m_sets, 1, 0, 2, 2);
  grid->addWidget(save, 3, 0);
  grid->addWidget(m_delete, 3, 1);
  grid->addWidget(columnsLabel, 0, 2);
  grid->addWidget(m_columns, 1, 2, 2, 1);
  auto* moves = new QVBoxLayout;
  for (QPushButton* button : {m_top, m_up, m_down, m_bottom}) moves->addWidget(button);
  moves->addStretch(1);
  grid->addLayout(moves, 1, 3);
  auto* width = new QHBoxLayout;
  width->addWidget(widthLabel);
  width->addWidget(m_width);
  width->addStretch(1);
  grid->addLayout(width, 3, 2, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 3);
  grid->setRowStretch(2, 1);
  layout->addLayout(grid, 1);

  auto* buttons = new QDialogButtonBox;
  buttons->setContentsMargins(8, 0, 8, 0);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  ok->setText(tr("OK"));
  ok->setObjectName(QStringLiteral("OK"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setText(tr("Cancel"));
  cancel->setObjectName(QStringLiteral("Cancel"));
  layout->addWidget(buttons);
  ok->setDefault(true);

  QWidget* const tabOrder[] = {m_sets, save,     m_delete, m_columns, m_top, m_up,
                               m_down, m_bottom, m_width,  ok,        cancel};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, &CustomizeCols::SaveSet);
  connect(m_delete, &QPushButton::clicked, this, &CustomizeCols::DeleteSet);
  connect(m_sets, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowSet(m_sets->row(item)); });
  // Selection rather than the current row: a list that gets the focus with no row selected makes
  // its first row current, and that must not show a set.
  connect(m_sets, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = m_sets->selectedItems();
    if (!selected.isEmpty()) ShowSet(m_sets->row(selected.front()));
  });
  connect(m_columns, &QListWidget::currentRowChanged, this, &CustomizeCols::ColumnSelected);
  connect(m_columns, &QListWidget::itemChanged, this, &CustomizeCols::ColumnTicked);
  connect(m_top, &QPushButton::clicked, this, [this] { Move(settings::ChoiceMove::Top); });
  connect(m_up, &QPushButton::clicked, this, [this] { Move(settings::ChoiceMove::Up); });
  connect(m_down, &QPushButton::clicked, this, [this] { Move(settings::ChoiceMove::Down); });
  connect(m_bottom, &QPushButton::clicked, this, [this] { Move(settings::ChoiceMove::Bottom); });
  m_width->installEventFilter(this);

  FillSets(CurrentSetLabel());
  ShowSet(0);
  // At first every entry of the catalogue fits without scrolling.
  const int rowsHeight =
      m_columns->sizeHintForRow(0) * m_columns->count() + 2 * m_columns->frameWidth();
  resize(sizeHint().expandedTo(
      QSize(460, sizeHint().height() + std::max(0, rowsHeight - m_columns->sizeHint().height()))));
  LoadDialogPlace(*this, kWindowName, true);
}

std::vector<settings::ColumnChoice> CustomizeCols::Choices() const {
  std::vector<settings::ColumnChoice> choices;
  for (int i = 0; i < m_columns->count(); ++i) {
    const QListWidgetItem* item = m_columns->item(i);
    choices.push_back({CaptionOf(*item), item->checkState() == Qt::Checked});
  }
  return choices;
}

void CustomizeCols::Store(const std::function<void()>& write) {
  try {
    write();
  } catch (const settings::WriteError& error) {
    ShowErrorBox(this, QString::fromStdString(error.what()));
  }
}

void CustomizeCols::FillSets(const QString& select) {
  const QSignalBlocker blocker(m_sets);
  m_sets->clear();
  m_sets->addItem(CurrentSetLabel());
  for (const std::string& name : m_store.SetNames()) m_sets->addItem(FromStd(name));
  for (int row = 0; row < m_sets->count(); ++row) {
    if (m_sets->item(row)->text().compare(select, Qt::CaseInsensitive) == 0) {
      m_sets->setCurrentRow(row);
      break;
    }
  }
  m_delete->setEnabled(m_sets->currentRow() > 0);
}

void CustomizeCols::ShowSet(int row) {
  if (row < 0) return;
  const std::vector<std::string> captions =
      row == 0 ? m_present : m_store.SetCaptions(ToStd(m_sets->item(row)->text()));
  {
    const QSignalBlocker blocker(m_columns);
    m_columns->clear();
    for (const settings::ColumnChoice& choice : settings::ChoicesForSet(m_fileList, captions)) {
      auto* item = new QListWidgetItem(ColumnText(choice.Caption), m_columns);
      item->setData(kCaptionRole, FromStd(choice.Caption));
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(choice.Ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  m_columns->setCurrentRow(0);
  {
    const QSignalBlocker blocker(m_sets);
    m_sets->setCurrentRow(row);
  }
  m_delete->setEnabled(row > 0);
}

void CustomizeCols::ColumnSelected(int place) {
  const auto count = static_cast<std::size_t>(m_columns->count());
  const bool selected = place >= 0;
  const auto at = static_cast<std::size_t>(selected ? place : 0);
  m_top->setEnabled(selected && settings::CanMoveChoice(at, count, settings::ChoiceMove::Top));
  m_up->setEnabled(selected && settings::CanMoveChoice(at, count, settings::ChoiceMove::Up));
  m_down->setEnabled(selected && settings::CanMoveChoice(at, count, settings::ChoiceMove::Down));
  m_bottom->setEnabled(selected &&
                       settings::CanMoveChoice(at, count, settings::ChoiceMove::Bottom));
  if (!selected) return;
  // A stored width that is not a number leaves the box as it was.
  const std::string width = m_store.WidthText(CaptionOf(*m_columns->item(place)));
  if (!width.empty()) m_width->setText(FromStd(width));
}

void CustomizeCols::ColumnTicked(QListWidgetItem* item) {
  if (CaptionOf(*item) == "Name" && item->checkState() != Qt::Checked) {
    item->setCheckState(Qt::Checked);
  }
}

void CustomizeCols::Move(settings::ChoiceMove move) {
  const int place = m_columns->currentRow();
  if (place < 0) return;
  std::vector<settings::ColumnChoice> choices = Choices();
  const std::size_t to = settings::MoveChoice(choices, static_cast<std::size_t>(place), move);
  {
    const QSignalBlocker blocker(m_columns);
    QListWidgetItem* item = m_columns->takeItem(place);
    m_columns->insertItem(static_cast<int>(to), item);
  }
  m_columns->setCurrentRow(static_cast<int>(to));
  ColumnSelected(static_cast<int>(to));
  m_columns->setFocus(Qt::OtherFocusReason);
}

void CustomizeCols::SaveSet() {
  const int row = m_sets->currentRow();
  QString name = row > 0 ? m_sets->item(row)->text() : QString();
  for (;;) {
    QInputDialog ask(this);
    ask.setWindowTitle(tr("Save Column Set"));
    ask.setLabelText(tr("Type a name for the columnset."));
    ask.setTextValue(name);
    // Wide enough that the window manager shows the whole caption: the box keeps the size its
    // layout asks for, so the field is widened.
    if (auto* field = ask.findChild<QLineEdit*>())
      field->setMinimumWidth(fontMetrics().horizontalAdvance(ask.windowTitle()) + 140);
    if (ask.exec() != QDialog::Accepted) return;
    name = ask.textValue();
    if (name.isEmpty()) return;
    const std::string setName = ToStd(name);
    if (!settings::IsValidSetName(setName)) {
      Ask(this, QMessageBox::Critical, tr("Invalid Name"), InvalidSetNameMessage(setName),
          QMessageBox::Ok);
      continue;
    }
    if (m_store.HasSet(setName) &&
        Ask(this, QMessageBox::Question, tr("Set already exists"), OverwriteSetQuestion(setName),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
      continue;
    }
    std::vector<std::string> ticked;
    for (const settings::ColumnChoice& choice : Choices()) {
      if (choice.Ticked) ticked.push_back(choice.Caption);
    }
    Store([&] { m_store.SaveSet(setName, ticked); });
    FillSets(name);
    return;
  }
}

void CustomizeCols::DeleteSet() {
  const int row = m_sets->currentRow();
  if (row <= 0) return;
  const std::string name = ToStd(m_sets->item(row)->text());
  if (Ask(this, QMessageBox::Question, tr("Delete Column Set"), DeleteSetQuestion(name),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  Store([&] { m_store.DeleteSet(name); });
  // No set is selected afterwards: the columns shown stay as they are.
  FillSets(QString());
}

// Only digits and Backspace edit the box; moving in it and the dialog's keys still work.
bool CustomizeCols::WidthKeyRefused(const QKeyEvent& event) const {
  if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
      event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) {
    return true;
  }
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  const QString text = event.text();
  return !text.isEmpty() &&
         !(text.size() == 1 && text.front().isDigit() && text.front().unicode() < 0x80);
}

void CustomizeCols::StoreWidth() {
  const int place = m_columns->currentRow();
  const QString text = m_width->text();
  if (place < 0 || text.isEmpty()) return;
  const std::string caption = CaptionOf(*m_columns->item(place));
  Store([&] { m_store.SetWidth(caption, ToStd(text)); });
}

bool CustomizeCols::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_width && event->type() == QEvent::KeyPress &&
      WidthKeyRefused(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == m_width && event->type() == QEvent::KeyRelease) StoreWidth();
  return QDialog::eventFilter(watched, event);
}

void CustomizeCols::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    emit HelpRequested(QStringLiteral("columns"));
    return;
  }
  QDialog::keyPressEvent(event);
}

void CustomizeCols::done(int result) {
  SaveDialogPlace(*this, kWindowName, true);
  QDialog::done(result);
}

}  // namespace velto::ui
