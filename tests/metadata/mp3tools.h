// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MP3 files tagged by Debian's own tagging tools, made inside a test's temporary folder, so the
// readers are checked against tags that no one here wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temptree.h"

namespace velto::metadata::tools {

inline bool Have(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A short silent MP3 without tags; empty when lame is missing or fails.
inline std::string SilentMp3(const velto::test::TempTree& tree, const std::string& name) {
  if (!Have("lame")) return {};
  std::string raw = tree.File(name + ".raw", std::string(8000, '\0'));
  std::string mp3 = tree.Path(name);
  if (!Run("lame --silent -r -s 8 --bitwidth 16 -m m -b 8 " + Quote(raw) + " " + Quote(mp3))) {
    return {};
  }
  return mp3;
}

// Keeps the first bytes of a file and drops the rest.
inline void CutTo(const std::string& path, std::uintmax_t size) {
  std::filesystem::resize_file(path, size);
}

}  // namespace velto::metadata::tools
