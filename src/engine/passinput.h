// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pass reads and what it gives back. A pass reads one PassInput, which it never changes,
// reports each entry through the hook its caller hands it, and returns its counts; the shells
// turn the counts into their texts (runtexts.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errortexts.h"
#include "engine/renamesettings.h"
#include "engine/undorows.h"
#include "platform/folderlistings.h"

namespace velto::engine {

struct PassInput {
  const RenameSettings& Settings;
  const ErrorTexts& Texts;
  // A preview touches nothing on disk and writes the entries' result cells.
  bool TestOnly = true;
  // An undo run when set: each entry's new name is the one these rows pair with its FullPath
  // (the first such row), whatever the method; an entry without one gets no name.
  const UndoRows* UndoNames = nullptr;
  // An undo run: the folders the run it undoes made for its new names, the last made first,
  // each removed after the renames when it is empty.
  const std::vector<std::string>* UndoFolders = nullptr;
  // Where the name checks look names up, one listing per folder; without one the pass keeps
  // its own. A real run reports each rename to the listings it uses.
  platform::FolderListings* Listings = nullptr;
  // A real run lists the paths it renamed, failed and left (RunReport), for the progress
  // window's choice of what to put back in the list; a caller that only counts them says no.
  bool KeepRunPaths = true;
  // How many folders a real run renames in at once: 0 lets the run choose (the machine's
  // cores, up to four); 1 renames each entry at its turn, before the next one is checked and
  // reported.
  unsigned FoldersAtOnce = 0;
  // What a real run did, in a few words, for the facts kept beside its journal
  // ("new-name '<Name>_<IncNr:1>.<Ext>'"); the text stays in place until the run ends.
  std::string_view RunDescription{};
};

struct PassCounts {
  std::size_t Entries = 0;
  // Entries whose code is not 100; warnings count.
  int ErrorCount = 0;
  // Why the method is not valid, when there is more to say than 110 (an invalid regular
  // expression); empty otherwise.
  std::string MethodError;
  // The entries whose names the regular expression gave up on (each got 110): how many, and
  // the paths of the first kCostlyPathsKept of them, in list order.
  std::size_t CostlyMatches = 0;
  std::vector<std::string> CostlyPaths;
  // Entries that got 105 for a name another entry of the list gives up (its new name differs
  // from the one it has): with chains resolved they could take it once that entry has moved.
  std::size_t HeldByList = 0;
};

inline constexpr std::size_t kCostlyPathsKept = 10;

}  // namespace velto::engine
