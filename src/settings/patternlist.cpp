// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/patternlist.h"

#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/writable.h"

namespace velto::settings {

std::string PatternListPath() {
  return platform::JoinPath(platform::DataFolder(), "paternlist.dat");
}

std::optional<std::vector<std::string>> LoadPatterns(const std::string& path) {
  std::vector<std::string> patterns;
  const auto content = platform::ReadRegularFile(path, platform::Links::Refuse);
  if (!content) {
    if (platform::PathExists(path)) return std::nullopt;
    return patterns;
  }
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < content->size(); ++i) {
    const char c = (*content)[i];
    if (c == '\r' || c == '\n') {
      patterns.push_back(std::move(line));
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < content->size() && (*content)[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) patterns.push_back(std::move(line));
  return patterns;
}

void SavePatterns(const std::string& path, const std::vector<std::string>& patterns) {
  std::string content;
  for (const auto& pattern : patterns) {
    content += pattern;
    content += "\r\n";
  }
  if (!platform::IsWritableOrAbsent(path) ||
      platform::WriteFileAtomic(path, content, platform::Links::Refuse) != 0) {
    throw WriteError("Unable to write to " + path);
  }
}

std::optional<std::size_t> RowAfterDelete(std::size_t deleted, std::size_t rowsLeft) {
  if (deleted + 1 < rowsLeft) {
    if (deleted == 0) return std::nullopt;
    return deleted - 1;
  }
  if (deleted >= rowsLeft) return std::nullopt;
  return deleted;
}

}  // namespace velto::settings
