// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAddDir: the Add Directory dialog. As itself it picks a folder, a mask text and whether
// subfolders count; in its picker form (the Folders tab) it only picks a folder. It opens with
// the choices its caller hands it and hands back the choices it closes with, whichever button
// closed it; it keeps only its own place in the settings.
#include <QDialog>

#include "settings/dialogsettings.h"
#include "settings/userstore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::ui {

class FolderTree;

class TAddDir : public QDialog {
  Q_OBJECT

 public:
  // oldPlace: where an older version's store put the dialog; when found, it replaces the stored
  // place.
  TAddDir(bool pickerForm, const settings::AddDirSettings& start,
          const settings::LegacyPlacement& oldPlace = {}, QWidget* parent = nullptr);

  settings::AddDirSettings Choice() const;

 protected:
  void done(int result) override;

 private:
  QCheckBox* m_subdirs;
  FolderTree* m_tree;
  QLabel* m_maskLabel;
  QLineEdit* m_mask;
  QPushButton* m_ok;
};

}  // namespace velto::ui
