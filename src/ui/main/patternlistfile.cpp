// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/patternlistfile.h"

#include <optional>
#include <string>
#include <vector>

#include "settings/patternlist.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/paterns.h"
#include "ui/main/methodpanel.h"

namespace velto::ui {

void EditPatternList(QWidget* parent, MethodPanel& methods,
                     const std::function<void(const QString&)>& help) {
  const std::string path = settings::PatternListPath();
  const std::optional<std::vector<std::string>> patterns = settings::LoadPatterns(path);
  if (!patterns) {
    ShowErrorBox(parent, QObject::tr("Unable to read %1").arg(QString::fromStdString(path)));
    return;
  }
  TPatern dialog(*patterns, methods.Options().Pattern, parent);
  QObject::connect(&dialog, &TPatern::HelpRequested, &dialog, help);
  if (dialog.exec() != QDialog::Accepted) return;
  try {
    settings::SavePatterns(path, dialog.Patterns());
  } catch (const settings::WriteError& error) {
    ShowErrorBox(parent, QString::fromStdString(error.what()));
  }
  if (const std::optional<std::string> picked = dialog.Picked()) methods.SetPattern(*picked);
}

}  // namespace velto::ui
