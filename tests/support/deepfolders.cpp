// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/deepfolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace velto::test {

std::string MakeDeepFolders(const std::string& root, int levels, const std::string& content) {
  std::string path = root;
  int dir = open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (int level = 0; level < levels && dir >= 0; ++level) {
    const std::string name(250, static_cast<char>('a' + level % 26));
    mkdirat(dir, name.c_str(), 0755);
    const int next = openat(dir, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(dir);
    dir = next;
    path += "/" + name;
  }
  const int file = dir < 0 ? -1 : openat(dir, "f", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (dir >= 0) close(dir);
  if (file < 0 ||
      write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
    throw std::runtime_error("cannot make the deep folders");
  }
  close(file);
  return path;
}

std::string MakeFileAt(const std::string& path, const std::string& content) {
  int dir = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::size_t start = 1;
  for (std::size_t slash = path.find('/', start); slash != std::string::npos && dir >= 0;
       slash = path.find('/', start)) {
    const std::string name = path.substr(start, slash - start);
    mkdirat(dir, name.c_str(), 0755);
    const int next = openat(dir, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(dir);
    dir = next;
    start = slash + 1;
  }
  const std::string name = path.substr(start);
  const int file =
      dir < 0 ? -1 : openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (dir >= 0) close(dir);
  if (file < 0 ||
      write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
    throw std::runtime_error("cannot make " + path.substr(0, 200));
  }
  close(file);
  return path;
}

void RemoveTree(const std::string& path) {
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("rm", "rm", "-rf", "--", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace velto::test
