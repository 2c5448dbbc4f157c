// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own properties window for an entry, for desktops whose file manager offers no
// properties sheet of its own.
#include <QWidget>

#include "engine/entry.h"
#include "filelist/celltext.h"

namespace velto::ui {

void ShowPropertiesBox(QWidget* parent, const engine::FileEntry& entry,
                       const filelist::CellContext& cells);

}  // namespace velto::ui
