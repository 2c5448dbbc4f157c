// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: its arguments are paths to add to the Files list.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/foldermenu.h"
#include "ui/main/mainwindow.h"
#include "ui/support/appicon.h"
#include "ui/support/translations.h"

namespace {

const char kHelp[] =
    "Usage: velto [OPTION] [--] [PATH...]\n"
    "\n"
    "Velto renames many files and folders at once, with a preview of every new name.\n"
    "Each PATH is added to the Files list: a file as it is, a folder by the files it holds\n"
    "(those with a dot in their name, without its subfolders).\n"
    "\n"
    "  --help        show this text\n"
    "  --version     show the version\n"
    "  --remove-folder-menus\n"
    "                remove the \"Add Files to Velto\" entries of the file managers' folder\n"
    "                menus (run it before removing the program; Settings writes them)\n"
    "  --            the arguments that follow are paths, even when they start with \"-\"\n"
    "\n"
    "Qt's own options (-platform, -style, -display ...) are taken too. velto-cli renames\n"
    "from scripts with the same engine; see velto-cli --help.\n";

// --help, --version and --remove-folder-menus are answered before the window system is asked
// for a display, so they work in a terminal without one. True when one was answered.
bool AnsweredEarly(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("velto " VELTO_VERSION);
      return true;
    }
    if (std::strcmp(argv[i], "--remove-folder-menus") == 0) {
      velto::platform::RemoveFolderMenu();
      std::puts("velto: the folder-menu entries are removed");
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnsweredEarly(argc, argv)) return 0;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velto"));
  // The launcher's name, so Wayland docks and task bars show Velto's icon for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.velto"));
  // No display name: X11 and Wayland would append it to every window's caption, so that the
  // dialogs and message boxes read "Progress - Velto 1.1" instead of "Progress". The main window
  // and the error boxes carry the title themselves.
  QApplication::setWindowIcon(velto::ui::AppIcon());
  velto::ui::InstallTranslations(velto::ui::WantedLanguages(), velto::ui::TranslationsFolder());
  // QApplication has taken its own options out of argv by now; what is left and looks like an
  // option is a mistake, which must not end up as a path.
  std::vector<std::string> args;
  bool onlyPaths = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!onlyPaths && arg == "--") {
      onlyPaths = true;
    } else if (!onlyPaths && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "velto: unknown option '%s' (see velto --help)\n", arg.c_str());
      return 2;
    } else {
      args.push_back(arg);
    }
  }
  velto::ui::TMain window(std::move(args));
  window.show();
  return QApplication::exec();
}
