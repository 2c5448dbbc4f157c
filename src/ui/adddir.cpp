#include "ui/adddir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fs.h"
#include "settings/dialogsettings.h"
#include "settings/settingsfile.h"
#include "settings/userstore.h"
#include "ui/errorbox.h"
#include "ui/foldertree.h"
#include "ui/settingsaccess.h"

namespace velto::ui {

TAddDir::TAddDir(bool pickerForm, QWidget* parent)
    : QDialog(parent),
      m_subdirs(new QCheckBox(tr("Include &Subdirectories"), this)),
      m_tree(new FolderTree(this)),
      m_maskLabel(new QLabel(tr("&Mask:"), this)),
      m_mask(new QLineEdit(this)),
      m_ok(new QPushButton(tr("OK"), this)) {
  setWindowTitle(tr("Add Directory"));
  auto* cancel = new QPushButton(tr("Cancel"), this);
  m_ok->setDefault(true);
  m_ok->setEnabled(false);
  m_maskLabel->setBuddy(m_mask);
  auto* maskRow = new QHBoxLayout;
  maskRow->addWidget(m_maskLabel);
  maskRow->addWidget(m_mask, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(m_subdirs);
  layout->addWidget(m_tree, 1);
  layout->addLayout(maskRow);
  layout->addLayout(buttons);
  resize(321, 380);
  // The tree is what the dialog is for: arrows and typed names go there from the start.
  m_tree->setFocus();
  if (pickerForm) {
    m_subdirs->hide();
    m_maskLabel->hide();
    m_mask->hide();
  }
  connect(m_tree, &FolderTree::PathChosen, this, [this](const QString& path) {
    m_ok->setEnabled(platform::DirExists(path.toUtf8().toStdString()));
  });
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  settings::IniStore store = settings::OpenUserStore();
  const settings::LegacyPlacement legacy =
      settings::TakeLegacyAddDirPlacement(store, ScreenOf(*this));
  if (legacy.Found) {
    m_subdirs->setChecked(legacy.IncludeSubDirs);
    m_mask->setText(QStringLiteral("*.*"));
    if (!legacy.Centre) move(legacy.Left, legacy.Top);
    return;
  }
  const settings::AddDirSettings stored =
      settings::ReadAddDirSettings(settings::OpenSettings().Load());
  m_subdirs->setChecked(stored.IncludeSubDirs);
  m_mask->setText(QString::fromStdString(stored.Mask));
  m_tree->SetPath(QString::fromStdString(stored.Path));
  LoadDialogPlace(*this, "AddDir");
}

QString TAddDir::ChosenPath() const {
  return m_tree->ChosenPath();
}

QString TAddDir::MaskText() const {
  return m_mask->text();
}

bool TAddDir::IncludeSubdirectories() const {
  return m_subdirs->isChecked();
}

void TAddDir::done(int result) {
  SaveDialogPlace(*this, "AddDir");
  try {
    const settings::AddDirSettings values{m_subdirs->isChecked(),
                                          m_tree->ChosenPath().toUtf8().toStdString(),
                                          m_mask->text().toUtf8().toStdString()};
    settings::OpenSettings().Edit(
        [&](settings::IniDocument& ini) { settings::WriteAddDirSettings(ini, values); });
  } catch (const settings::WriteError& error) {
    ShowErrorBox(this, QString::fromStdString(error.what()));
  }
  QDialog::done(result);
}

}  // namespace velto::ui
