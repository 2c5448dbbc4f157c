// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/placement.h"
#include "ui/support/settingsstores.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace velto::ui {

settings::ScreenSize ScreenOf(const QWidget& window) {
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  return {area.width(), area.height()};
}

void FitDesktop(const QWidget& window, int& width, int& height) {
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QSize desktop = screen->virtualSize();
  width = std::min(width, desktop.width());
  height = std::min(height, desktop.height());
}

void LoadDialogPlace(QWidget& dialog, const char* name, bool resizable) {
  const settings::WindowGeometry current{dialog.x(), dialog.y(), dialog.width(), dialog.height(),
                                         false};
  settings::WindowGeometry place = settings::LoadWindowPlacement(
      SettledSettings().Load(), name, current, {resizable, false}, ScreenOf(dialog));
  if (resizable) {
    FitDesktop(dialog, place.Width, place.Height);
    place = settings::KeepOnScreen(place, ScreenOf(dialog));
  }
  dialog.move(place.Left, place.Top);
  if (resizable) dialog.resize(place.Width, place.Height);
}

void SaveDialogPlace(const QWidget& dialog, const char* name, bool resizable) {
  try {
    SettledSettings().Edit([&](settings::IniDocument& ini) {
      settings::SaveWindowPlacement(
          ini, name, {dialog.x(), dialog.y(), dialog.width(), dialog.height(), false},
          {resizable, false});
    });
  } catch (const settings::WriteError&) {
    // A place that cannot be stored only means the dialog opens at its default place next time.
  }
}

}  // namespace velto::ui
