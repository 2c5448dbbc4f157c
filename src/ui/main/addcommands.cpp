// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/addcommands.h"

#include <cstring>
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
namespace {

constexpr std::size_t kUnreadShown = 10;

QString UnreadText(const std::vector<filelist::UnreadFolder>& unread) {
  QString text =
      QObject::tr("Error\n\nThese folders could not be read; their files are not added:");
  for (std::size_t i = 0; i < unread.size() && i < kUnreadShown; ++i) {
    text +=
        QStringLiteral("\n%1 (%2)")
            .arg(FromStd(unread[i].Path), QString::fromLocal8Bit(std::strerror(unread[i].Error)));
  }
  if (unread.size() > kUnreadShown)
    text += QObject::tr("\nand %1 more").arg(unread.size() - kUnreadShown);
  return text;
}

}  // namespace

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
  std::vector<filelist::UnreadFolder> unread;
  const auto error = filelist::ScanDirectory(chosen->Path, chosen->IncludeSubDirs,
                                             filelist::SplitMasks(chosen->Mask), found, &unread);
  if (error) {
    ShowErrorBox(&m_window, QString::fromStdString(error->Message()));
    return;
  }
  m_batches.Add(std::move(found));
  if (!unread.empty()) ShowErrorBox(&m_window, UnreadText(unread));
}

}  // namespace velto::ui
