// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/prerenaming.h"
#include "ui/support/coretexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/support/placement.h"
#include "ui/support/qtext.h"

namespace velto::ui {

namespace {

constexpr char kWindowName[] = "PreRenaming";

QString YesNo(bool value) {
  return value ? TPreRenaming::tr("Yes") : TPreRenaming::tr("No");
}

QString CaseCaption(int mode) {
  static const QStringList captions = {TPreRenaming::tr("Lower case"),
                                       TPreRenaming::tr("Upper case"),
                                       TPreRenaming::tr("Upper case first letter"),
                                       TPreRenaming::tr("Lower case first letter"),
                                       TPreRenaming::tr("Upper case first letter in every word"),
                                       TPreRenaming::tr("Lower case first letter in every word"),
                                       TPreRenaming::tr("Invert case")};
  return captions.value(mode);
}

QString ApplyToText(int applyTo) {
  static const QStringList texts = {TPreRenaming::tr("Both"), TPreRenaming::tr("Filename"),
                                    TPreRenaming::tr("Extension")};
  return texts.value(applyTo);
}

QString AttribChoiceText(int choice) {
  static const QStringList texts = {TPreRenaming::tr("No Change"), TPreRenaming::tr("Set"),
                                    TPreRenaming::tr("UnSet")};
  return texts.value(choice);
}

void AddMethodRows(const engine::RenameSettings& s, std::vector<SummaryRow>& rows) {
  switch (s.Method) {
    case engine::MethodId::NewName:
      rows.push_back({TPreRenaming::tr("Command:"), FromStd(s.Pattern)});
      break;
    case engine::MethodId::NewCase:
      rows.push_back({TPreRenaming::tr("Command:"), CaseCaption(s.CaseMode)});
      if (s.CaseMode == engine::kCaseUpperWords || s.CaseMode == engine::kCaseLowerWords)
        rows.push_back({TPreRenaming::tr("Word Seperator:"), FromStd(s.WordSeparators)});
      rows.push_back({TPreRenaming::tr("Apply To:"), ApplyToText(s.ApplyTo)});
      // Beyond the designed summary: shown when on, since it changes far more than the case.
      if (s.CaseTransliterate)
        rows.push_back(
            {TPreRenaming::tr("Write letters as plain ASCII:"), YesNo(s.CaseTransliterate)});
      break;
    case engine::MethodId::Remove:
      rows.push_back({TPreRenaming::tr("Start:"), FromStd(s.RemoveStart)});
      rows.push_back({TPreRenaming::tr("Length:"), FromStd(s.RemoveLength)});
      rows.push_back({TPreRenaming::tr("Ignore Extension:"), YesNo(s.RemoveIgnoreExtension)});
      rows.push_back({TPreRenaming::tr("Backwards:"), YesNo(s.RemoveBackwards)});
      break;
    case engine::MethodId::Replace:
      rows.push_back({TPreRenaming::tr("Text to be replaced:"), FromStd(s.FindText)});
      rows.push_back({TPreRenaming::tr("Replace it with:"), FromStd(s.ReplaceText)});
      rows.push_back({TPreRenaming::tr("Ignore Extension:"), YesNo(s.ReplaceIgnoreExtension)});
      rows.push_back({TPreRenaming::tr("Case Sensitive:"), YesNo(s.ReplaceCaseSensitive)});
      break;
    case engine::MethodId::Add:
      rows.push_back({TPreRenaming::tr("Add text:"), FromStd(s.AddText)});
      rows.push_back({TPreRenaming::tr("Position:"), FromStd(s.AddPosition)});
      rows.push_back({TPreRenaming::tr("Ignore Extension:"), YesNo(s.AddIgnoreExtension)});
      rows.push_back({TPreRenaming::tr("Backwards:"), YesNo(s.AddBackwards)});
      break;
    case engine::MethodId::Attributes:
      rows.push_back({TPreRenaming::tr("Archive:"), AttribChoiceText(s.ArchiveChoice)});
      rows.push_back({TPreRenaming::tr("Read Only:"), AttribChoiceText(s.ReadOnlyChoice)});
      rows.push_back({TPreRenaming::tr("Hidden:"), AttribChoiceText(s.HiddenChoice)});
      rows.push_back({TPreRenaming::tr("System:"), AttribChoiceText(s.SystemChoice)});
      break;
    default:
      break;
  }
}

// Blanks at either end of a text would not be seen, and a value of blanks alone would look
// like none: each of them is shown as an open box.
QString ShownValue(const QString& value) {
  const QChar blank = QChar(0x2423);
  qsizetype first = 0;
  while (first < value.size() && value.at(first) == QLatin1Char(' ')) ++first;
  qsizetype last = value.size();
  while (last > first && value.at(last - 1) == QLatin1Char(' ')) --last;
  return QString(first, blank) + value.mid(first, last - first) +
         QString(value.size() - last, blank);
}

}  // namespace

std::vector<SummaryRow> SummaryRows(const engine::RenameSettings& settings, std::size_t files,
                                    int errors) {
  std::vector<SummaryRow> rows;
  rows.push_back(
      {TPreRenaming::tr("Method:"), MethodText(engine::MethodOf(settings.Method).Caption)});
  if (settings.Method != engine::MethodId::List) {
    rows.push_back({});
    AddMethodRows(settings, rows);
  }
  rows.push_back({});
  rows.push_back({TPreRenaming::tr("Files:"), QString::number(files)});
  rows.push_back({TPreRenaming::tr("Errors:"), QString::number(errors)});
  return rows;
}

TPreRenaming::TPreRenaming(const engine::RenameSettings& settings, std::size_t files, int errors,
                           QWidget* parent)
    : QDialog(parent), m_files(files), m_errors(errors), m_list(new QTreeWidget(this)) {
  setWindowTitle(tr("Start Renaming"));
  m_list->setObjectName(QStringLiteral("SummaryList"));
  auto* intro = new QLabel(
      tr("Make sure your renaming settings are correct before hitting the Rename button."), this);
  intro->setWordWrap(true);
  auto* heading = new QLabel(tr("Renaming Settings:"), this);
  heading->setBuddy(m_list);

  m_list->setColumnCount(2);
  m_list->setHeaderHidden(true);
  m_list->setRootIsDecorated(false);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (const SummaryRow& row : SummaryRows(settings, files, errors))
    m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{row.Label, ShownValue(row.Value)}));
  m_list->resizeColumnToContents(0);
  m_list->setColumnWidth(0, m_list->columnWidth(0) + 16);
  // A long pattern scrolls sideways rather than losing its end.
  m_list->header()->setStretchLastSection(false);
  m_list->resizeColumnToContents(1);

  auto* buttons = new QDialogButtonBox(this);
  m_rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  m_rename->setObjectName(QStringLiteral("RenameButton"));
  m_rename->setDefault(true);
  QFont bold = m_rename->font();
  bold.setBold(true);
  m_rename->setFont(bold);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPreRenaming::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TPreRenaming::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addSpacing(4);
  layout->addWidget(heading);
  layout->addWidget(m_list, 1);
  layout->addWidget(buttons);
  resize(420, 330);
  LoadDialogPlace(*this, kWindowName, true);
  m_rename->setFocus();
}

void TPreRenaming::accept() {
  if (m_files == 0) {
    QMessageBox::critical(
        this, tr("Error"),
        tr("Error\n\nCannot start renaming because there are no files in the list."));
    return;
  }
  if (m_errors > 0) {
    QMessageBox box(QMessageBox::Critical, tr("Error"),
                    tr("Errors found\n\nPosible errors has been found that makes it imposible to "
                       "rename the added files.\n\nContinue renaming?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) return;
  }
  QDialog::accept();
}

void TPreRenaming::done(int result) {
  SaveDialogPlace(*this, kWindowName, true);
  QDialog::done(result);
}

}  // namespace velto::ui
