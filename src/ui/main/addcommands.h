// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Add menu's commands: files chosen in the open-file dialog; a folder's matching files
// through Add Directory; on the Folders tab one folder through Add Directory's picker form.
// The Add Directory choices are read before each use and stored after it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "settings/dialogsettings.h"

class QWidget;

namespace velto::ui {

class BatchRunner;
class TAddDir;
struct StartFolders;

class AddCommands : public QObject {
  Q_OBJECT

 public:
  AddCommands(QWidget& window, BatchRunner& batches, StartFolders& folders,
              std::function<bool()> filesTab, QObject* parent);

  // "&Files..." on the Files tab, "&Directory..." on the Folders tab.
  void AddFiles();
  // "&Directories...", on the Files tab only.
  void AddDirectories();

 private:
  // The choices Add Directory closed with, stored for the next time; none when cancelled or
  // when the dialog is open already.
  std::optional<settings::AddDirSettings> AskDirectory(bool pickerForm);

  QWidget& m_window;
  BatchRunner& m_batches;
  StartFolders& m_folders;
  std::function<bool()> m_filesTab;
  QPointer<TAddDir> m_addDir;
};

}  // namespace velto::ui
