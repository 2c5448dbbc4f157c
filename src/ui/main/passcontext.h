// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the passes of one main window share: the error texts, what the cell texts need, the
// names of an undo run from the Undo command to its run, and the error count of the last pass,
// which the start-renaming summary shows.
#include <optional>
#include <string>
#include <vector>

#include "engine/errortexts.h"
#include "engine/passinput.h"
#include "filelist/celltext.h"

namespace velto::ui {

struct PassContext {
  // From the Undo command to its run: the journal's names, which every pass until then uses.
  std::optional<engine::UndoRows> UndoNames;
  // Some name the undo gives back is held by another of its files (a swap or a cycle).
  bool UndoNeedsChains = false;
  // The folders the run to undo made, which its undo removes once they are empty.
  std::vector<std::string> UndoFolders;
  // Made at the end of the start-up sequence.
  std::optional<engine::ErrorTexts> Errors;
  filelist::CellContext Cells;
  int ErrorCount = 0;
  // "Resolve chains and swaps" of the Settings dialog, which every rename pass and run reads.
  bool ResolveChains = false;
  // "Names may hold any character but /" of the Settings dialog.
  bool AnyCharacter = false;
  // "Leave entries with missing facts unchanged" of the Settings dialog.
  bool SkipMissing = false;
  // "New names may name folders" of the Settings dialog.
  bool MakeFolders = false;

  // The method panel's options as a rename pass takes them: with the chains setting, which an
  // undo overrides with what its names need.
  engine::RenameSettings PassSettings(engine::RenameSettings options) const {
    options.ResolveChains = UndoNames ? UndoNeedsChains : ResolveChains;
    options.AnyCharacter = AnyCharacter;
    options.SkipMissing = SkipMissing;
    options.MakeFolders = MakeFolders;
    return options;
  }
};

}  // namespace velto::ui
