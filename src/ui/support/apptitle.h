// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's title: the main window's caption and the caption of its message boxes.
#include <QString>

namespace velto::ui {

inline QString AppTitle() {
  return QStringLiteral("Velto 1.1");
}

}  // namespace velto::ui
