// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/namelistfile.h"

#include "engine/textlines.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {

std::optional<std::string> LoadNameList(const std::string& path) {
  const auto content = platform::ReadFile(path);
  if (!content) return std::nullopt;
  return NameListOf(*content, false);
}

std::optional<std::string> NameListOf(std::string_view content, bool nulSeparated) {
  std::string nameList;
  if (!nulSeparated) {
    for (const auto& line : SplitLines(content)) {
      nameList += platform::FileNamePart(line);
      nameList += '\n';
    }
    return nameList;
  }
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find('\0', start);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view name = content.substr(start, end - start);
    if (name.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    nameList += platform::FileNameView(name);
    nameList += '\n';
    start = end + 1;
  }
  return nameList;
}

std::string NameListFileContent(std::string_view nameList) {
  std::string content;
  for (const auto& line : SplitLines(nameList)) {
    content += line;
    content += "\r\n";
  }
  return content;
}

int SaveNameList(const std::string& path, std::string_view nameList) {
  return platform::WriteFileAtomic(path, NameListFileContent(nameList));
}

}  // namespace velto::engine
