// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries a command works on: each PATH, then each line of --paths-from FILE ("-" is
// standard input), in that order, as the Files list or, with --folders, the Folders list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "engine/entrylist.h"
#include "engine/renamesettings.h"
#include "platform/folderlistings.h"

namespace velto::cli {

class EntryArgs {
 public:
  // Takes --folders, --paths-from, -0, the music-tag switches, --sort-by-name or
  // --[no-]natural-sort at args[i]; NotMine for any other argument.
  OptionMatch Take(const std::vector<std::string>& args, std::size_t& i, std::string& error);
  void AddPath(const std::string& path) { m_paths.push_back(path); }
  // The analysis takes the default ID3 order and replacement character, not the saved ones.
  void IgnoreSettings(bool ignore) { m_ignoreSettings = ignore; }
  // -0: the paths of --paths-from end with a NUL byte, not a line end.
  bool IsNulSeparated() const { return m_nulSeparated; }
  bool ReadsStandardInput() const { return m_pathsFrom && *m_pathsFrom == "-"; }

  // The list, added and analysed as the window adds paths. False with a message when FILE cannot
  // be read. Each path that is not taken is kept with the reason, for PrintNotTaken; a path
  // listed already and an empty line are passed over without one. With settings, only the
  // facts a pass with them can show are read.
  bool BuildList(engine::EntryList& list, std::string& error,
                 const engine::RenameSettings* settings = nullptr);

  // Prints "velto-cli COMMAND: 'PATH': REASON" on standard error for every path not taken;
  // true when there was one.
  bool PrintNotTaken(std::string_view command) const;

  // The folder listings that adding looked the paths up in, for the pass that follows.
  platform::FolderListings& Listings() { return m_listings; }

  static const char kHelp[];

 private:
  bool m_folders = false;
  bool m_ignoreSettings = false;
  bool m_sortByName = false;
  bool m_nulSeparated = false;
  // Unset: what the window's Settings dialog saved.
  std::optional<bool> m_naturalSort;
  // Replaces the saved "Read tags of other music formats" when given.
  std::optional<bool> m_otherMusicTags;
  std::optional<std::string> m_pathsFrom;
  std::vector<std::string> m_paths;
  std::vector<std::string> m_notTaken;
  platform::FolderListings m_listings;
};

// Why the path is not an entry of a Files list (folders false) or a Folders list (true): empty
// when it is one. The reason names the option to use where the path is of the other kind.
std::string NotAnEntryReason(const std::string& path, bool folders);

}  // namespace velto::cli
