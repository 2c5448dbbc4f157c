#include "ui/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace velto::ui {

settings::ScreenSize ScreenOf(const QWidget& window) {
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->geometry();
  return {area.width(), area.height()};
}

}  // namespace velto::ui
