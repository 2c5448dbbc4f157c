// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RunAttribPass: the pass of the Attributes method, over a list in list order. Every entry's
// NewAttrib is its Attrib with the four choices applied. A preview touches nothing on disk and
// gives every entry 100; a real run writes each changed value to the disk, gives 101 to an
// entry whose change fails, reports every entry to the caller's hook, and empties the list at
// the end. The window discards its undo journal before either kind: after an attribute change
// the names it records may no longer be the whole story of the files. velto-cli's runs keep
// their own journals, which the window's never touch, and the other way round.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/entrylist.h"
#include "engine/passinput.h"
#include "engine/runreport.h"

namespace velto::engine {

// The attribute value the four choices make of attrib; every other bit is carried along.
std::uint32_t ChangedAttrib(std::uint32_t attrib, const RenameSettings& settings);

// Real run: called after each entry with its position and status, in list order.
using AttribHook = std::function<void(const FileEntry& entry, std::size_t index, int status)>;

// The pass a few entries at a time, as RenamePass goes: the list, the input and the hook stay in
// place until the pass is finished or dropped. Discarding the undo journal is the caller's.
class AttribPass {
 public:
  AttribPass(EntryList& list, const PassInput& input, AttribHook onEntry = {});
  ~AttribPass();
  AttribPass(const AttribPass&) = delete;
  AttribPass& operator=(const AttribPass&) = delete;

  // Previews or changes up to count further entries; false once every entry has had its turn
  // (and a real run has emptied the list: the pass keeps the entries until it is destroyed, so
  // that whoever destroys it decides where the time of freeing them goes).
  bool Step(std::size_t count);
  std::size_t Done() const;
  std::size_t Total() const;
  PassCounts Counts() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

PassCounts RunAttribPass(EntryList& list, const PassInput& input, const AttribHook& onEntry = {});

// The real run whatever input.TestOnly says, a few entries at a time, with its report: the
// entries whose attributes were written, those whose change failed, and every entry's path.
// onStep hears of each entry. It leaves the journal to its caller.
class RealAttribRun {
 public:
  RealAttribRun(EntryList& list, const PassInput& input, RunStepCallback onStep = {});
  ~RealAttribRun();
  RealAttribRun(const RealAttribRun&) = delete;
  RealAttribRun& operator=(const RealAttribRun&) = delete;

  // As AttribPass::Step; the emptied list's entries are freed with the run.
  bool Step(std::size_t count);
  // Once Step has returned false.
  RunReport TakeReport();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

RunReport RunRealAttribPass(EntryList& list, const PassInput& input,
                            const RunStepCallback& onStep = {});

}  // namespace velto::engine
