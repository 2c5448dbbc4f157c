#include "engine/attribpass.h"

#include "engine/resultcolumns.h"
#include "engine/undofile.h"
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

void Preview(EntryList& list, const RenameSettings& settings, const ErrorTexts& errorTexts) {
  const ResultColumns columns(list);
  for (FileEntry& entry : list.Entries) {
    entry.NewName.clear();
    entry.NewAttrib = ChangedAttrib(entry.Attrib, settings);
    entry.ErrorCode = kCodeOk;
    columns.NewName.Write(entry, {});
    columns.Attrib.Write(entry, AttribText(entry.Attrib));
    columns.NewAttrib.Write(entry, AttribText(entry.NewAttrib));
    columns.ErrorCode.Write(entry, std::to_string(kCodeOk));
    columns.ErrorDesc.Write(entry, errorTexts.Text(kCodeOk));
  }
}

// Hidden bits go into the folders' .hidden lists in memory; a list is written when the run
// moves to another folder or after this many entries, and only then are the entries since the
// last write reported, so a failed write still fails them.
constexpr std::size_t kEntriesPerListWrite = 256;

struct Done {
  std::size_t Index = 0;
  int Status = kCodeOk;
};

// Returns the number of entries whose change failed.
int RealRun(EntryList& list, const RenameSettings& settings, const AttribHook& onEntry) {
  platform::HiddenListEdits edits;
  std::vector<Done> pending;
  std::string pendingFolder;
  int errorCount = 0;
  const auto settle = [&] {
    const bool listFailed = !edits.Save().empty();
    for (Done& done : pending) {
      const FileEntry& entry = list.Entries[done.Index];
      if (listFailed && ((entry.Attrib ^ entry.NewAttrib) & kAttrHidden) != 0) {
        done.Status = kCodeUnknownError;
      }
      if (done.Status != kCodeOk) ++errorCount;
      if (onEntry) onEntry(entry, done.Index, done.Status);
    }
    pending.clear();
  };

  for (std::size_t i = 0; i < list.Entries.size(); ++i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    entry.NewAttrib = ChangedAttrib(entry.Attrib, settings);
    std::string folder = platform::ParentFolder(entry.FullPath);
    if (!pending.empty() && (folder != pendingFolder || pending.size() >= kEntriesPerListWrite)) {
      settle();
    }
    pendingFolder = std::move(folder);
    int status = kCodeOk;
    if (entry.NewAttrib != entry.Attrib &&
        platform::WriteAttributes(entry.FullPath, entry.NewAttrib, edits) != 0) {
      status = kCodeUnknownError;
    }
    pending.push_back({i, status});
  }
  settle();
  // The paths are reported; the entries' facts are out of date now.
  list.Entries.clear();
  return errorCount;
}

}  // namespace

PassCounts PreviewAttribsKeepingJournal(EntryList& list, const PassInput& input) {
  Preview(list, input.Settings, input.Texts);
  return {list.Entries.size(), 0, {}};
}

PassCounts RunAttribPass(EntryList& list, const PassInput& input, const AttribHook& onEntry) {
  DiscardUndoJournal();
  PassCounts counts;
  counts.Entries = list.Entries.size();
  if (input.TestOnly) {
    Preview(list, input.Settings, input.Texts);
  } else {
    counts.ErrorCount = RealRun(list, input.Settings, onEntry);
  }
  return counts;
}

RunReport RunRealAttribPass(EntryList& list, const PassInput& input,
                            const RunStepCallback& onStep) {
  RunReport report;
  report.TotalFiles = list.Entries.size();
  report.AllPaths.reserve(report.TotalFiles);
  const auto count = [&](const FileEntry& entry, std::size_t index, int status) {
    report.AllPaths.push_back(entry.FullPath);
    if (status != kCodeOk) {
      report.FailedPaths.push_back(entry.FullPath);
      ++report.ErrorCount;
      report.Failures.push_back(
          {entry.FullPath, AttribText(entry.NewAttrib), status, input.Texts.Text(status)});
    } else if (entry.NewAttrib != entry.Attrib) {
      report.SucceededPaths.push_back(entry.FullPath);
    }
    if (onStep) {
      onStep(RunStep{entry, status, report.TotalFiles, report.TotalFiles - index - 1,
                     report.ErrorCount});
    }
  };
  PassInput real = input;
  real.TestOnly = false;
  RunAttribPass(list, real, count);
  return report;
}

}  // namespace velto::engine
