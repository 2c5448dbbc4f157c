// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/support/apptitle.h"
#include "ui/support/helptopics.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/headingband.h"

namespace velto::ui {
namespace {

constexpr const char* kWindowName = "Settings";
constexpr int kDesignItem = 0;  // "ID3v1, ID3v2"
constexpr std::pair<int, int> kPairs[] = {{1, 2}, {2, 1}, {1, 0}, {2, 0}};

QCheckBox* Check(const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

int Id3SequenceIndex(int first, int second) {
  if (first == 1 && second == 2) return 0;
  if (first == 2 && second == 1) return 1;
  if (first == 1) return 2;
  if (first == 2) return 3;
  return -1;
}

std::pair<int, int> Id3SequencePair(int index) {
  return index >= 0 && index < 4 ? kPairs[index] : kPairs[kDesignItem];
}

TSettings::TSettings(const SettingsValues& values, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_given(values) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowTitle(tr("Settings"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  auto* heading = new HeadingBand;
  heading->SetTitle(tr("Settings"));
  layout->addWidget(heading);

  auto* form = new QFormLayout;
  form->setContentsMargins(12, 8, 12, 0);
  m_id3 = new QComboBox;
  m_id3->setObjectName(QStringLiteral("ID3Sequence"));
  m_id3->addItems({tr("ID3v1, ID3v2"), tr("ID3v2, ID3v1"), tr("ID3v1"), tr("ID3v2")});
  auto* id3Label = new QLabel(tr("ID&3 Sequence:"));
  id3Label->setBuddy(m_id3);
  form->addRow(id3Label, m_id3);
  m_fileInfo = Check(tr("Show &FileInfo Box"), "ShowFileInfo");
  m_confirmClear = Check(tr("Confirm &Clear list"), "ConfirmClearList");
  form->addRow(m_fileInfo);
  form->addRow(m_confirmClear);
  m_replaceChar = new QLineEdit;
  m_replaceChar->setAccessibleName(tr("Replace Unsupported With:"));
  m_replaceChar->setObjectName(QStringLiteral("ReplaceChar"));
  m_replaceChar->setMaxLength(1);
  m_replaceChar->setFixedWidth(m_replaceChar->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                               3);
  // The characters file names here cannot hold are refused as they are typed or pasted, and so
  // are control characters: a Tab or a line break would go into every name it replaced into.
  m_replaceChar->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^<>:\"/\\\\|*\\p{Cc}]?")), m_replaceChar));
  form->addRow(new QLabel(tr("Replace Unsupported With:")), m_replaceChar);
  m_folderMenu = Check(tr("Directory Context Menu"), "DirectoryContextMenu");
  form->addRow(m_folderMenu);
  m_naturalSort = Check(tr("&Natural sort"), "NaturalSort");
  m_naturalSort->setToolTip(
      tr("Sorting by a text column puts IMG_2 before IMG_10 and orders "
         "letters as your language does"));
  m_resolveChains = Check(tr("Resolve chains and &swaps"), "ResolveChains");
  m_resolveChains->setToolTip(
      tr("A file may take the name another file of the same run gives "
         "up: a to b while b goes to c, swaps and cycles"));
  m_skipMissing = Check(tr("&Leave entries with missing facts unchanged"), "SkipMissing");
  m_skipMissing->setToolTip(
      tr("A file whose tags lack a value (no EXIF date, no ID3 tag, no picture size) keeps "
         "its name instead of being renamed with the value left out"));
  m_makeFolders = Check(tr("New names may name fol&ders"), "MakeFolders");
  m_makeFolders->setToolTip(
      tr("A / in a new name names subfolders of the file's folder, which the run makes when "
         "they are missing: <EXIF Year>/<Name>.<Ext>"));
  m_otherMusicTags = Check(tr("Read tags of other &music formats"), "OtherMusicTags");
  m_otherMusicTags->setToolTip(
      tr("FLAC, Ogg, Opus, MP4, WMA and APE files without an ID3 tag fill the ID3 tags from "
         "their own tags"));
  m_anyCharacter = Check(tr("Names may &hold any character but /"), "AnyCharacter");
  m_anyCharacter->setToolTip(
      tr("New names may hold : * ? \" < > | and \\, which Windows and many USB sticks and "
         "shares refuse; tag values then lose only their /"));
  form->addRow(m_naturalSort);
  form->addRow(m_resolveChains);
  form->addRow(m_skipMissing);
  form->addRow(m_makeFolders);
  form->addRow(m_otherMusicTags);
  form->addRow(m_anyCharacter);
  layout->addLayout(form);
  layout->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 0, 12, 0);
  auto* defaults = new QPushButton(tr("Default"));
  defaults->setObjectName(QStringLiteral("Default"));
  defaults->setAutoDefault(false);
  connect(defaults, &QPushButton::clicked, this, &TSettings::AskForDefaults);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
  box->button(QDialogButtonBox::Ok)->setDefault(true);
  box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttons->addWidget(defaults);
  buttons->addStretch(1);
  buttons->addWidget(box);
  layout->addLayout(buttons);

  Show(values);
  setFixedSize(QSize(330, 232).expandedTo(sizeHint()));
  LoadDialogPlace(*this, kWindowName);
}

void TSettings::Show(const SettingsValues& values) {
  const int index = Id3SequenceIndex(values.General.ID3First, values.General.ID3Second);
  m_id3->setCurrentIndex(index >= 0 ? index : kDesignItem);
  m_fileInfo->setChecked(values.General.FileInfoShow);
  m_confirmClear->setChecked(values.General.ConfirmClearList);
  m_replaceChar->setText(FromStd(values.General.ReplaceChar));
  m_folderMenu->setChecked(values.FolderMenu);
  m_naturalSort->setChecked(values.General.NaturalSort);
  m_resolveChains->setChecked(values.General.ResolveChains);
  m_skipMissing->setChecked(values.General.SkipMissing);
  m_makeFolders->setChecked(values.General.MakeFolders);
  m_otherMusicTags->setChecked(values.General.OtherMusicTags);
  m_anyCharacter->setChecked(values.General.AnyCharacter);
}

SettingsValues TSettings::Values() const {
  SettingsValues values = m_given;
  std::tie(values.General.ID3First, values.General.ID3Second) =
      Id3SequencePair(m_id3->currentIndex());
  values.General.FileInfoShow = m_fileInfo->isChecked();
  values.General.ConfirmClearList = m_confirmClear->isChecked();
  values.General.ReplaceChar = ToStd(m_replaceChar->text());
  values.FolderMenu = m_folderMenu->isChecked();
  values.General.NaturalSort = m_naturalSort->isChecked();
  values.General.ResolveChains = m_resolveChains->isChecked();
  values.General.SkipMissing = m_skipMissing->isChecked();
  values.General.MakeFolders = m_makeFolders->isChecked();
  values.General.OtherMusicTags = m_otherMusicTags->isChecked();
  values.General.AnyCharacter = m_anyCharacter->isChecked();
  return values;
}

void TSettings::AskForDefaults() {
  const auto answer = QMessageBox::question(
      this, AppTitle(),
      tr("This will revert all your changes to default settings.\n\nDo you want to continue?"),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  SettingsValues defaults;
  defaults.General = settings::GeneralSettings{};
  defaults.FolderMenu = false;
  Show(defaults);
}

void TSettings::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    emit HelpRequested(topic::kSettings);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TSettings::done(int result) {
  SaveDialogPlace(*this, kWindowName);
  QDialog::done(result);
}

}  // namespace velto::ui
