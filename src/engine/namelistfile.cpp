#include "engine/namelistfile.h"

#include "engine/textlines.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {

std::optional<std::string> LoadNameList(const std::string& path) {
  const auto content = platform::ReadFile(path);
  if (!content) return std::nullopt;
  std::string nameList;
  for (const auto& line : SplitLines(*content)) {
    nameList += platform::FileNamePart(line);
    nameList += '\n';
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
