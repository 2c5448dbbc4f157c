#pragma once
// The entries a command works on: each PATH, then each line of --paths-from FILE ("-" is
// standard input), in that order, as the Files list or, with --folders, the Folders list.
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "engine/entrylist.h"
#include "engine/renamesettings.h"

namespace velto::cli {

class EntryArgs {
 public:
  // Takes --folders or --paths-from at args[i]; NotMine for any other argument.
  OptionMatch Take(const std::vector<std::string>& args, std::size_t& i, std::string& error);
  void AddPath(const std::string& path) { m_paths.push_back(path); }

  // The list, added and analysed as the window adds paths. False with a message when FILE cannot
  // be read. With settings, only the facts a pass with them can show are read.
  bool BuildList(engine::EntryList& list, std::string& error,
                 const engine::RenameSettings* settings = nullptr) const;

  static const char kHelp[];

 private:
  bool m_folders = false;
  std::optional<std::string> m_pathsFrom;
  std::vector<std::string> m_paths;
};

}  // namespace velto::cli
