#include "cli/entryargs.h"

#include <cstdio>
#include <unordered_set>

#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "settings/generalsettings.h"
#include "settings/settingsfile.h"

namespace velto::cli {
namespace {

std::optional<std::string> ReadStandardInput() {
  std::string content;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) content.append(buffer, n);
  if (std::ferror(stdin)) return std::nullopt;
  return content;
}

}  // namespace

const char EntryArgs::kHelp[] =
    "Entries:\n"
    "  PATH...               files (or folders) to list, in this order\n"
    "  --paths-from FILE     then one path per line of FILE; \"-\" reads standard input\n"
    "  --folders             the entries are folders (the Folders list), not files\n"
    "A path that names no existing file (no folder, with --folders) or that is listed already,\n"
    "in this spelling or another (./a.txt, a.txt, dir/../a.txt), is left out, as the window's\n"
    "lists leave it out; a line with a NUL byte names nothing and is reported. The entries\n"
    "are analysed (size, dates, ID3 tag, image size) before their names are computed, with\n"
    "the ID3 versions and the replacement character that the window's Settings dialog saved.\n";

OptionMatch EntryArgs::Take(const std::vector<std::string>& args, std::size_t& i,
                            std::string& error) {
  if (args[i] == "--folders") {
    m_folders = true;
    return OptionMatch::Taken;
  }
  std::string value;
  const OptionMatch match = TakeValue(args, i, "--paths-from", value, error);
  if (match == OptionMatch::Taken) m_pathsFrom = value;
  return match;
}

bool EntryArgs::BuildList(engine::EntryList& list, std::string& error) const {
  list.IsFileList = !m_folders;
  // One file named in several spellings (a.txt, ./a.txt, its full path) is one entry: a second
  // entry would find its file renamed away by the first.
  const std::string currentDirectory = platform::CurrentDirectory();
  std::unordered_set<std::string> spellings;
  const auto add = [&](const std::string& path) {
    const std::string normal = platform::LexicallyNormal(
        path.starts_with('/') ? path : platform::JoinPath(currentDirectory, path));
    if (!spellings.contains(normal) && filelist::AddOnePath(list, path)) spellings.insert(normal);
  };
  for (const auto& path : m_paths) add(path);
  if (m_pathsFrom) {
    const auto content =
        *m_pathsFrom == "-" ? ReadStandardInput() : platform::ReadFile(*m_pathsFrom);
    if (!content) {
      error = "--paths-from: cannot read '" + *m_pathsFrom + "'";
      return false;
    }
    std::size_t lineNumber = 0;
    for (const auto& path : filelist::SplitPathLines(*content)) {
      ++lineNumber;
      if (path.find('\0') != std::string::npos) {
        // No file name holds a NUL byte; the part before it may name another file.
        std::fprintf(stderr, "velto-cli: --paths-from line %zu holds a NUL byte and names no %s\n",
                     lineNumber, m_folders ? "folder" : "file");
        continue;
      }
      add(path);
    }
  }
  // The ID3 order and the replacement character are the window's, from its Settings dialog.
  const settings::GeneralSettings general =
      settings::ReadGeneralSettings(settings::OpenSettings().Load(), true);
  filelist::AnalyseList(list, filelist::AnalyseOptionsFrom(general));
  return true;
}

}  // namespace velto::cli
