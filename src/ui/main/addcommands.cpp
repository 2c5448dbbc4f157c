#include "ui/main/addcommands.h"

#include <memory>

#include "filelist/scan.h"
#include "settings/userstore.h"
#include "ui/dialogs/adddir.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/filechoosers.h"
#include "ui/main/batchrunner.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

AddCommands::AddCommands(QWidget& window, BatchRunner& batches, StartFolders& folders,
                         std::function<bool()> filesTab, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_batches(batches),
      m_folders(folders),
      m_filesTab(std::move(filesTab)) {}

std::optional<settings::AddDirSettings> AddCommands::AskDirectory(bool pickerForm) {
  if (m_addDir) return std::nullopt;
  settings::IniStore store = settings::OpenUserStore();
  const settings::LegacyPlacement oldPlace =
      settings::TakeLegacyAddDirPlacement(store, ScreenOf(m_window));
  settings::AddDirSettings start;
  if (oldPlace.Found)
    start.IncludeSubDirs = oldPlace.IncludeSubDirs;
  else
    start = settings::ReadAddDirSettings(SettledSettings().Load());
  const auto dialog = std::make_unique<TAddDir>(pickerForm, start, oldPlace, &m_window);
  m_addDir = dialog.get();
  const bool accepted = dialog->exec() == QDialog::Accepted;
  const settings::AddDirSettings chosen = dialog->Choice();
  // Kept for the next time whichever button closed the dialog, in either form.
  try {
    SettledSettings().Edit(
        [&](settings::IniDocument& ini) { settings::WriteAddDirSettings(ini, chosen); });
  } catch (const settings::WriteError& error) {
    ShowErrorBox(&m_window, QString::fromStdString(error.what()));
  }
  if (!accepted) return std::nullopt;
  return chosen;
}

void AddCommands::AddFiles() {
  if (m_filesTab()) {
    const QStringList chosen = AskAddFiles(&m_window, m_folders);
    if (chosen.isEmpty()) return;
    std::vector<std::string> paths;
    for (const QString& path : chosen) paths.push_back(ToStd(path));
    m_batches.Add(std::move(paths));
    return;
  }
  const std::optional<settings::AddDirSettings> chosen = AskDirectory(true);
  if (!chosen) return;
  // The root is no folder an entry could be renamed in.
  if (FromStd(chosen->Path).size() < 2) {
    ShowErrorBox(&m_window, tr("Error\n\nNot a valid directory."));
    return;
  }
  m_batches.Add({chosen->Path});
}

void AddCommands::AddDirectories() {
  if (m_addDir || !m_filesTab()) return;
  const std::optional<settings::AddDirSettings> chosen = AskDirectory(false);
  if (!chosen) return;
  std::vector<std::string> found;
  const auto error = filelist::ScanDirectory(chosen->Path, chosen->IncludeSubDirs,
                                             filelist::SplitMasks(chosen->Mask), found);
  if (error) {
    ShowErrorBox(&m_window, QString::fromStdString(error->Message()));
    return;
  }
  m_batches.Add(std::move(found));
}

}  // namespace velto::ui
