#pragma once
// RunAttribPass: the pass of the Attributes method, over a list in list order. Every entry's
// NewAttrib is its Attrib with the four choices applied. A preview touches nothing on disk and
// gives every entry 100; a real run writes each changed value to the disk, gives 101 to an
// entry whose change fails, reports every entry to the caller, and empties the list at the
// end. Both kinds discard the undo journal first: after an attribute change the names it
// records may no longer be the whole story of the files.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/entrylist.h"
#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "engine/renamesettings.h"

namespace velto::engine {

// The attribute value the four choices make of attrib; every other bit is carried along.
std::uint32_t ChangedAttrib(std::uint32_t attrib, const RenameSettings& settings);

// One row of the failure list of a real run.
struct AttribFailure {
  std::string FullPath;
  std::string NewAttribText;
  int Code = kCodeOk;
  std::string Text;
};

struct AttribPassState {
  bool TestOnly = true;
  // A preview that leaves the undo journal alone (velto-cli's, which never changes anything).
  bool KeepUndoJournal = false;
  // Real run: called after each entry with its position and status, so a progress display can
  // count down.
  std::function<void(const FileEntry& entry, std::size_t index, int status)> OnEntry;

  // Results of the last pass.
  int ErrorCount = 0;
  std::vector<std::string> AllPaths;
  // Entries whose attributes were written.
  std::vector<std::string> SucceededPaths;
  std::vector<std::string> FailedPaths;
  std::vector<AttribFailure> Failures;
};

// The preview's status texts ("0 Errors", "Status: OK"); a real run returns them as well.
PassSummary RunAttribPass(EntryList& list, const RenameSettings& settings,
                          const ErrorTexts& errorTexts, AttribPassState& state);

}  // namespace velto::engine
