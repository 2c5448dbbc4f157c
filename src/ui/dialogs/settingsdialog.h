// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSettings: the Settings dialog over the general settings and the folder menus of the file
// managers. It is given the values and hands back what the controls hold; the caller writes
// them (only after OK) and reads the settings again after every close. "Default" asks first
// and then only resets the controls.
#include <QDialog>

#include "settings/generalsettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velto::ui {

struct SettingsValues {
  settings::GeneralSettings General;
  // "Add Files to Velto" in the file managers' folder menus.
  bool FolderMenu = false;
};

class TSettings : public QDialog {
  Q_OBJECT

 public:
  explicit TSettings(const SettingsValues& values, QWidget* parent = nullptr);

  SettingsValues Values() const;

 signals:
  void HelpRequested(const QString& topic);

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Show(const SettingsValues& values);
  void AskForDefaults();

  SettingsValues m_given;
  QComboBox* m_id3 = nullptr;
  QCheckBox* m_fileInfo = nullptr;
  QCheckBox* m_confirmClear = nullptr;
  QLineEdit* m_replaceChar = nullptr;
  QCheckBox* m_folderMenu = nullptr;
  QCheckBox* m_naturalSort = nullptr;
  QCheckBox* m_resolveChains = nullptr;
  QCheckBox* m_skipMissing = nullptr;
  QCheckBox* m_makeFolders = nullptr;
  QCheckBox* m_otherMusicTags = nullptr;
  QCheckBox* m_anyCharacter = nullptr;
};

// The position in "ID&3 Sequence:" of a stored pair of readers, or -1 for a pair the list does
// not name (the design item then stays); and the pair each position stores.
int Id3SequenceIndex(int first, int second);
std::pair<int, int> Id3SequencePair(int index);

}  // namespace velto::ui
