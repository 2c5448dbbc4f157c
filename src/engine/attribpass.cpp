// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/attribpass.h"

#include <algorithm>
#include <limits>

#include "engine/resultcolumns.h"
#include "platform/attributes.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

static_assert(kAttrReadOnly == platform::kAttribReadOnly &&
              kAttrHidden == platform::kAttribHidden && kAttrSystem == platform::kAttribSystem &&
              kAttrArchive == platform::kAttribArchive);

std::uint32_t Apply(std::uint32_t value, std::uint32_t bit, int choice) {
  if (choice == kAttribSet) return value | bit;
  if (choice == kAttribUnset) return value & ~bit;
  return value;
}

}  // namespace

std::uint32_t ChangedAttrib(std::uint32_t attrib, const RenameSettings& settings) {
  attrib = Apply(attrib, kAttrArchive, settings.ArchiveChoice);
  attrib = Apply(attrib, kAttrReadOnly, settings.ReadOnlyChoice);
  attrib = Apply(attrib, kAttrHidden, settings.HiddenChoice);
  return Apply(attrib, kAttrSystem, settings.SystemChoice);
}

namespace {

void PreviewOne(FileEntry& entry, const ResultColumns& columns, const RenameSettings& settings,
                const ErrorTexts& errorTexts) {
  entry.NewName.clear();
  entry.NewAttrib = ChangedAttrib(entry.Attrib, settings);
  entry.ErrorCode = kCodeOk;
  columns.NewName.Write(entry, {});
  columns.Attrib.Write(entry, AttribText(entry.Attrib));
  columns.NewAttrib.Write(entry, AttribText(entry.NewAttrib));
  columns.ErrorCode.Write(entry, std::to_string(kCodeOk));
  columns.ErrorDesc.Write(entry, errorTexts.Text(kCodeOk));
}

// Hidden bits go into the folders' .hidden lists in memory; a list is written when the run
// moves to another folder or after this many entries, and only then are the entries since the
// last write reported, so a failed write still fails them.
constexpr std::size_t kEntriesPerListWrite = 256;

struct Settled {
  std::size_t Index = 0;
  int Status = kCodeOk;
};

}  // namespace

struct AttribPass::State {
  State(EntryList& passList, const PassInput& passInput, AttribHook hook)
      : list(passList), input(passInput), onEntry(std::move(hook)), columns(passList) {
    counts.Entries = list.Entries.size();
  }

  void Settle() {
    const bool listFailed = !edits.Save().empty();
    for (Settled& entryDone : pending) {
      const FileEntry& entry = list.Entries[entryDone.Index];
      if (listFailed && ((entry.Attrib ^ entry.NewAttrib) & kAttrHidden) != 0) {
        entryDone.Status = kCodeUnknownError;
      }
      if (entryDone.Status != kCodeOk) ++counts.ErrorCount;
      if (onEntry) onEntry(entry, entryDone.Index, entryDone.Status);
    }
    pending.clear();
  }

  void ChangeOne(std::size_t i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    entry.NewAttrib = ChangedAttrib(entry.Attrib, input.Settings);
    std::string folder = platform::ParentFolder(entry.FullPath);
    if (!pending.empty() && (folder != pendingFolder || pending.size() >= kEntriesPerListWrite)) {
      Settle();
    }
    pendingFolder = std::move(folder);
    int status = kCodeOk;
    if (entry.NewAttrib != entry.Attrib &&
        platform::WriteAttributes(entry.FullPath, entry.NewAttrib, edits) != 0) {
      status = kCodeUnknownError;
    }
    pending.push_back({i, status});
  }

  EntryList& list;
  const PassInput input;
  const AttribHook onEntry;
  const ResultColumns columns;
  PassCounts counts;
  std::size_t next = 0;
  bool ended = false;
  platform::HiddenListEdits edits;
  std::vector<Settled> pending;
  std::string pendingFolder;
  std::vector<FileEntry> spent;
};

AttribPass::AttribPass(EntryList& list, const PassInput& input, AttribHook onEntry)
    : m_state(std::make_unique<State>(list, input, std::move(onEntry))) {}

AttribPass::~AttribPass() = default;

bool AttribPass::Step(std::size_t count) {
  State& s = *m_state;
  const std::size_t total = s.counts.Entries;
  const std::size_t end = s.next + std::min(count, total - s.next);
  for (; s.next < end; ++s.next) {
    if (s.input.TestOnly) {
      PreviewOne(s.list.Entries[s.next], s.columns, s.input.Settings, s.input.Texts);
    } else {
      s.ChangeOne(s.next);
    }
  }
  if (s.next < total) return true;
  if (!s.input.TestOnly && !s.ended) {
    s.Settle();
    // The paths are reported; the entries' facts are out of date now. They are freed with the
    // pass.
    s.spent.swap(s.list.Entries);
    s.list.Clear();
  }
  s.ended = true;
  return false;
}

std::size_t AttribPass::Done() const {
  return m_state->next;
}

std::size_t AttribPass::Total() const {
  return m_state->counts.Entries;
}

PassCounts AttribPass::Counts() const {
  return m_state->counts;
}

PassCounts RunAttribPass(EntryList& list, const PassInput& input, const AttribHook& onEntry) {
  AttribPass pass(list, input, onEntry);
  while (pass.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return pass.Counts();
}

struct RealAttribRun::State {
  State(EntryList& list, const PassInput& input, RunStepCallback step)
      : real(RealInput(input)),
        onStep(std::move(step)),
        pass(list, real, [this](const FileEntry& entry, std::size_t index, int status) {
          Count(entry, index, status);
        }) {
    report.TotalFiles = list.Entries.size();
    report.AllPaths.reserve(report.TotalFiles);
  }

  static PassInput RealInput(const PassInput& input) {
    PassInput real = input;
    real.TestOnly = false;
    return real;
  }

  void Count(const FileEntry& entry, std::size_t index, int status) {
    report.AllPaths.push_back(entry.FullPath);
    if (status != kCodeOk) {
      report.FailedPaths.push_back(entry.FullPath);
      ++report.ErrorCount;
      report.Failures.push_back(
          {entry.FullPath, AttribText(entry.NewAttrib), status, real.Texts.Text(status)});
    } else if (entry.NewAttrib != entry.Attrib) {
      report.SucceededPaths.push_back(entry.FullPath);
    }
    if (onStep) {
      onStep(RunStep{entry, status, report.TotalFiles, report.TotalFiles - index - 1,
                     report.ErrorCount});
    }
  }

  const PassInput real;
  const RunStepCallback onStep;
  RunReport report;
  AttribPass pass;
};

RealAttribRun::RealAttribRun(EntryList& list, const PassInput& input, RunStepCallback onStep)
    : m_state(std::make_unique<State>(list, input, std::move(onStep))) {}

RealAttribRun::~RealAttribRun() = default;

bool RealAttribRun::Step(std::size_t count) {
  return m_state->pass.Step(count);
}

RunReport RealAttribRun::TakeReport() {
  return std::move(m_state->report);
}

RunReport RunRealAttribPass(EntryList& list, const PassInput& input,
                            const RunStepCallback& onStep) {
  RealAttribRun run(list, input, onStep);
  while (run.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return run.TakeReport();
}

}  // namespace velto::engine
