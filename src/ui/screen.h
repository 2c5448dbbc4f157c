#pragma once
// The size of the screen a window is on, as the placement rules of the settings take it.
#include <QWidget>

#include "settings/placement.h"

namespace velto::ui {

settings::ScreenSize ScreenOf(const QWidget& window);

}  // namespace velto::ui
