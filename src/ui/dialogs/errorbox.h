// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box of a failed command: titled with the application's title, an error icon and an
// OK button. Its text is shown exactly as it stands, since the paths and masks it names may hold
// something that looks like markup.
#include <QString>
#include <QWidget>

namespace velto::ui {

void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace velto::ui
