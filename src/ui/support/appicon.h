// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's icon, drawn rather than shipped, so every window and the heading band
// show the same mark at any size.
#include <QIcon>

namespace velto::ui {

QIcon AppIcon();

}  // namespace velto::ui
