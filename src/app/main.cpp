// The desktop program: its arguments are paths to add to the Files list.
#include <QApplication>
#include <string>
#include <vector>

#include "ui/main/mainwindow.h"
#include "ui/support/appicon.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velto"));
  // No display name: X11 and Wayland would append it to every window's caption, so that the
  // dialogs and message boxes read "Progress - Velto 1.1" instead of "Progress". The main window
  // and the error boxes carry the title themselves.
  QApplication::setWindowIcon(velto::ui::AppIcon());
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  velto::ui::TMain window(std::move(args));
  window.show();
  return QApplication::exec();
}
