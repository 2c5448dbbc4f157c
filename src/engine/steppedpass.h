// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The passes a shell runs a few entries at a time, with its events or reports in between: the
// preview of a text method or of the attribute method, the real run, the attribute run, and the
// undo run (a real run over the journal's names). The list, the input and what it points to
// stay in place until the pass is dropped.
#include <cstddef>
#include <memory>

#include "engine/entrylist.h"
#include "engine/passinput.h"
#include "engine/runreport.h"

namespace velto::engine {

class SteppedPass {
 public:
  virtual ~SteppedPass() = default;
  // Does up to count further entries; false once the pass has ended.
  virtual bool Step(std::size_t count) = 0;
};

// A preview writes each entry's new name and result into the list as it goes.
class PreviewPass : public SteppedPass {
 public:
  // The entries done so far, of Total().
  virtual std::size_t Done() const = 0;
  virtual std::size_t Total() const = 0;
  // Once Step has returned false.
  virtual PassCounts Counts() const = 0;
};

// A real run changes the entries on the disk and reports each one as it goes.
class RealPass : public SteppedPass {
 public:
  // Once Step has returned false: keeps what the run keeps (its journal) and hands over the
  // report. It touches only the run's own state, so it may run on another thread than the
  // steps did.
  virtual RunReport Finish() = 0;
};

// The preview of the rename method or, with attributes, of the attribute method.
std::unique_ptr<PreviewPass> MakePreview(EntryList& list, const PassInput& input, bool attributes);

// The attribute run; it leaves the journal to its caller.
std::unique_ptr<RealPass> MakeAttributeRun(EntryList& list, const PassInput& input,
                                           RunStepCallback onStep);

}  // namespace velto::engine
