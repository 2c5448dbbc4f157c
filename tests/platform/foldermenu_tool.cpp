// SPDX-License-Identifier: GPL-3.0-or-later
// Writes or removes the folder menu entries for the file-manager check: "install EXECUTABLE"
// or "remove", in the folders that HOME and the XDG variables name.
#include <cstdio>
#include <string>

#include "platform/foldermenu.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "install" && argc == 3) {
    velto::platform::InstallFolderMenu(argv[2]);
  } else if (command == "remove" && argc == 2) {
    velto::platform::RemoveFolderMenu();
  } else {
    std::fprintf(stderr, "usage: foldermenu_tool install EXECUTABLE | remove\n");
    return 2;
  }
  return 0;
}
