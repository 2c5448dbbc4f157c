// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List files of Save List and Load List: one FullPath per line in list order, each line ended
// by CR LF, the last one too, nothing else. Read back, lines may end in CR LF, CR or LF.
#include <string>

#include "engine/entrylist.h"

namespace velto::filelist {

std::string ListFileText(const engine::EntryList& list);

struct ListFileResult {
  bool Ok = false;
  // The text of a failure, naming the file and the system's reason; empty on success.
  std::string Error;
  // The file's content, for Load List: hand it to AddPaths as it is.
  std::string Text;
};

// Replaces the file as a whole, so a failed save leaves the old one.
ListFileResult SaveListFile(const std::string& path, const engine::EntryList& list);
ListFileResult ReadListFile(const std::string& path);

}  // namespace velto::filelist
