// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/adddir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fs.h"
#include "ui/dialogs/userguide.h"
#include "ui/support/helptopics.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/foldertree.h"

namespace velto::ui {

namespace {

constexpr char kWindowName[] = "AddDir";

}  // namespace

TAddDir::TAddDir(bool pickerForm, const settings::AddDirSettings& start,
                 const settings::LegacyPlacement& oldPlace, QWidget* parent)
    : QDialog(parent),
      m_subdirs(new QCheckBox(tr("Include &Subdirectories"), this)),
      m_tree(new FolderTree(this)),
      m_maskLabel(new QLabel(tr("&Mask:"), this)),
      m_mask(new QLineEdit(this)),
      m_ok(new QPushButton(tr("OK"), this)) {
  setWindowTitle(tr("Add Directory"));
  InstallHelpKey(this, topic::kList);
  m_subdirs->setObjectName(QStringLiteral("IncludeSubdirectories"));
  m_tree->setObjectName(QStringLiteral("FolderTree"));
  m_tree->setAccessibleName(tr("Folders"));
  m_mask->setObjectName(QStringLiteral("Mask"));
  m_ok->setObjectName(QStringLiteral("OkButton"));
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

  m_subdirs->setChecked(start.IncludeSubDirs);
  m_mask->setText(FromStd(start.Mask));
  m_tree->SetPath(FromStd(start.Path));
  if (!oldPlace.Found)
    LoadDialogPlace(*this, kWindowName);
  else if (!oldPlace.Centre)
    move(oldPlace.Left, oldPlace.Top);
}

settings::AddDirSettings TAddDir::Choice() const {
  return {m_subdirs->isChecked(), ToStd(m_tree->ChosenPath()), ToStd(m_mask->text())};
}

void TAddDir::done(int result) {
  SaveDialogPlace(*this, kWindowName);
  QDialog::done(result);
}

}  // namespace velto::ui
