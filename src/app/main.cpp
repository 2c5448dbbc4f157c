// The desktop program: its arguments are paths to add to the Files list.
#include <QApplication>
#include <string>
#include <vector>

#include "ui/appicon.h"
#include "ui/apptitle.h"
#include "ui/mainwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velto"));
  QApplication::setApplicationDisplayName(velto::ui::AppTitle());
  QApplication::setWindowIcon(velto::ui::AppIcon());
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  velto::ui::TMain window(std::move(args));
  window.show();
  return QApplication::exec();
}
