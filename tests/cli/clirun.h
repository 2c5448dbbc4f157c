// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built velto-cli as a child process in a given folder, with its own data folder, and
// collects what it printed.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/fs.h"

namespace velto::test {

struct CliResult {
  std::string Out;
  std::string Err;
  int Status = -1;
};

// ioFolder receives the captured output and the standard input, from input; dataFolder
// becomes VELTO_DATA_DIR. A wrapper (a program found on PATH and its arguments) runs velto-cli
// under it, strace for instance.
inline CliResult RunCli(std::vector<std::string> args, const std::string& folder,
                        const std::string& dataFolder, const std::string& ioFolder,
                        const std::string& input = {},
                        const std::vector<std::string>& wrapper = {}) {
  args.insert(args.begin(), VELTO_CLI_PATH);
  args.insert(args.begin(), wrapper.begin(), wrapper.end());
  const std::string in = ioFolder + "/stdin";
  const std::string out = ioFolder + "/stdout";
  const std::string err = ioFolder + "/stderr";
  if (platform::WriteFileAtomic(in, input) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open(in.c_str(), O_RDONLY), 0);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    setenv("VELTO_DATA_DIR", dataFolder.c_str(), 1);
    if (!wrapper.empty()) {
      // The sanitized build's LeakSanitizer cannot watch a process that strace traces.
      const char* sanitizer = getenv("ASAN_OPTIONS");
      const std::string options =
          std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
      setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {platform::ReadFile(out).value_or(""), platform::ReadFile(err).value_or(""),
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace velto::test
