#pragma once
// RunRenamePass: one pass over a list, in list order, that gives every entry its new name and a
// result code. A preview (TestOnly) touches nothing on disk: it writes NewName, ErrorCode and
// the result cells of each entry, fills PlannedPaths for the duplicate check, and returns the
// status texts. A real pass computes and checks the same way, without the duplicate check, and
// hands every entry to the caller's OnEntry hook, which renames it on disk.
#include <functional>
#include <string>
#include <vector>

#include "engine/entrylist.h"
#include "engine/errortexts.h"
#include "engine/namechecks.h"
#include "engine/renamesettings.h"

namespace velto::engine {

// One row of the undo journal as an undo run needs it: the name to restore (a name only) for
// the entry at Path.
struct UndoName {
  std::string OldName;
  std::string Path;
};

// Called once per entry, after its name is checked, with the entry's directory followed by its
// new name and the working status. A real pass renames the entry there when the status allows
// it and sets the status to 101 when the rename fails.
using EntryHook =
    std::function<void(FileEntry& entry, const std::string& newFullPath, int& status)>;

struct PassState {
  bool TestOnly = true;
  // An undo run: each entry's new name is the one UndoNames pairs with its FullPath (the first
  // such row), whatever the method; an entry without one gets no name.
  bool UndoMode = false;
  std::vector<UndoName> UndoNames;
  EntryHook OnEntry;
  // The folders the checks of the running pass have listed; a real pass reports each rename
  // here. Emptied at the start and the end of every pass.
  platform::FolderListings Listings;

  // Results of the last pass.
  PathSet PlannedPaths;
  int ErrorCount = 0;
};

// What the status bar shows after a preview: "N Errors" and "Status: OK" or
// "Status: Got Errors".
struct PassSummary {
  std::string ErrorsText;
  std::string StatusText;
};

PassSummary RunRenamePass(EntryList& list, const RenameSettings& settings,
                          const ErrorTexts& errorTexts, PassState& state);

}  // namespace velto::engine
