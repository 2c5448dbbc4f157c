#include "ui/dialogs/placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "settings/placement.h"
#include "settings/settingsfile.h"

namespace velto::ui {

namespace {

settings::ScreenSize ScreenOf(const QWidget* dialog) {
  const QScreen* screen = dialog->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QSize size = screen->availableGeometry().size();
  return {size.width(), size.height()};
}

}  // namespace

void RestorePlacement(QWidget* dialog, std::string_view windowName, bool resizable) {
  const QSize designed = dialog->size();
  settings::WindowGeometry current{0, 0, designed.width(), designed.height(), false};
  const settings::WindowGeometry g =
      settings::LoadWindowPlacement(settings::OpenSettings(), windowName, current,
                                    settings::WindowKind{resizable, false}, ScreenOf(dialog));
  if (resizable) dialog->resize(g.Width, g.Height);
  dialog->move(g.Left, g.Top);
}

void StorePlacement(const QWidget* dialog, std::string_view windowName, bool resizable) {
  const QRect frame = dialog->frameGeometry();
  const QSize size = dialog->size();
  settings::IniFile ini = settings::OpenSettings();
  try {
    settings::SaveWindowPlacement(ini, windowName,
                                  {frame.left(), frame.top(), size.width(), size.height(), false},
                                  settings::WindowKind{resizable, false});
  } catch (const settings::WriteError&) {
    // A place that cannot be stored only means the dialog opens centred next time.
  }
}

}  // namespace velto::ui
