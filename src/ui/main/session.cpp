// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/session.h"

#include <functional>
#include <optional>

#include "platform/datafolder.h"
#include "platform/paths.h"
#include "settings/columnsets.h"
#include "settings/patternlist.h"
#include "settings/settingsfile.h"
#include "settings/userstore.h"
#include "ui/dialogs/errorbox.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

namespace {

// Runs one step; a write the system refuses ends only that step.
void Attempt(QStringList& refused, const std::function<void()>& step) {
  try {
    step();
  } catch (const settings::WriteError& error) {
    const QString text = QString::fromStdString(error.what());
    if (!refused.contains(text)) refused.append(text);
  }
}

}  // namespace

SessionValues ReadSession(QStringList& refused) {
  SessionValues values;
  settings::MoveOldPatternList(platform::ExecutableFolder(), platform::DataFolder());
  settings::IniStore ini = SettledSettings();
  const settings::IniDocument atStart = ini.Load();
  const std::string version = settings::ReadVersion(atStart);
  values.Window = settings::ReadMainWindowSettings(atStart);

  if (version.empty()) {
    Attempt(refused,
            [&] { settings::ConvertBracketTagSettings(ini, settings::PatternListPath()); });
  }
  values.Methods = settings::ReadMethodSettings(ini.Load());
  // Converting again what was converted and stored changes nothing; a conversion the file
  // refused still gives this run the pattern in angle brackets.
  if (version.empty())
    values.Methods.Rename.Pattern = settings::ConvertBracketTags(values.Methods.Rename.Pattern);

  // The layouts are taken from the prepared sections, so the lists show them even when the
  // file refuses to store the preparation.
  std::optional<settings::ColumnLayout> files;
  std::optional<settings::ColumnLayout> folders;
  values.FilesWidthsNew = !atStart.SectionExists(settings::LayoutSections(true).Widths);
  values.FoldersWidthsNew = !atStart.SectionExists(settings::LayoutSections(false).Widths);
  Attempt(refused, [&] {
    ini.Edit([&](settings::IniDocument& e) {
      settings::PrepareColumnSections(e);
      settings::WriteVersion(e);
      files = settings::ApplyColumnLayout(e, true);
      folders = settings::ApplyColumnLayout(e, false);
    });
  });
  values.Files = files ? *files : settings::ApplyColumnLayout(ini.Load(), true);
  values.Folders = folders ? *folders : settings::ApplyColumnLayout(ini.Load(), false);
  Attempt(refused, [] {
    settings::IniStore(settings::SetsFilePath(true), platform::Links::Refuse)
        .Edit(settings::ConvertColumnSetNames);
  });
  return values;
}

void StoreSession(const SessionValues& values, bool fileInfoShown, QStringList& refused) {
  Attempt(refused, [] {
    settings::IniStore store = settings::OpenUserStore();
    settings::MarkNotFirstTime(store);
  });
  settings::IniStore ini = SettledSettings();
  Attempt(refused, [&] {
    ini.Edit([&](settings::IniDocument& doc) {
      settings::WriteMainWindowSettings(doc, values.Window, fileInfoShown);
    });
  });
  Attempt(refused, [&] {
    ini.Edit(
        [&](settings::IniDocument& doc) { settings::WriteMethodSettings(doc, values.Methods); });
  });
  for (const bool fileList : {true, false}) {
    Attempt(refused, [&] {
      SettledSettings().Edit([&](settings::IniDocument& doc) {
        settings::SaveColumnLayout(doc, fileList, fileList ? values.Files : values.Folders);
      });
    });
  }
}

void ShowWriteErrors(QWidget* parent, const QStringList& refused) {
  for (const QString& text : refused) ShowErrorBox(parent, text);
}

settings::GeneralSettings ReadGeneral(bool fileInfoShown) {
  return settings::ReadGeneralSettings(SettledSettings().Load(), fileInfoShown);
}

bool IsFirstStart() {
  return settings::IsFirstTime(settings::OpenUserStore().Load());
}

}  // namespace velto::ui
