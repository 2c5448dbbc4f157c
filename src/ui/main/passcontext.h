#pragma once
// What the passes of one main window share: the engine's state of the rename and the attribute
// passes (an undo run puts its names into the rename pass's), the error texts, what the cell
// texts need, and the error count of the last pass, which the start-renaming summary shows.
#include <optional>

#include "engine/attribpass.h"
#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "filelist/celltext.h"

namespace velto::ui {

struct PassContext {
  engine::PassState Rename;
  engine::AttribPassState Attrib;
  // Made at the end of the start-up sequence.
  std::optional<engine::ErrorTexts> Errors;
  filelist::CellContext Cells;
  int ErrorCount = 0;
};

}  // namespace velto::ui
