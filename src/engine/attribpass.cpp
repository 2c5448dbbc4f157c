#include "engine/attribpass.h"

#include "platform/attributes.h"
#include "platform/datafolder.h"
#include "platform/fs.h"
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

void WriteCell(FileEntry& entry, const EntryList& list, std::string_view caption,
               const std::string& text) {
  const int index = ColumnIndexOf(list.Columns, caption);
  if (index < 0) return;
  const int cell = list.Columns[static_cast<std::size_t>(index)].CellIndex;
  if (cell < 0) {
    entry.Caption = text;
    return;
  }
  const auto at = static_cast<std::size_t>(cell);
  if (entry.Cells.size() <= at) entry.Cells.resize(at + 1);
  entry.Cells[at] = text;
}

}  // namespace

std::string AttribText(std::uint32_t attrib) {
  std::string text = "----";
  if ((attrib & kAttrArchive) != 0) text[0] = 'A';
  if ((attrib & kAttrReadOnly) != 0) text[1] = 'R';
  if ((attrib & kAttrHidden) != 0) text[2] = 'H';
  if ((attrib & kAttrSystem) != 0) text[3] = 'S';
  return text;
}

std::uint32_t ChangedAttrib(std::uint32_t attrib, const RenameSettings& settings) {
  attrib = Apply(attrib, kAttrArchive, settings.ArchiveChoice);
  attrib = Apply(attrib, kAttrReadOnly, settings.ReadOnlyChoice);
  attrib = Apply(attrib, kAttrHidden, settings.HiddenChoice);
  return Apply(attrib, kAttrSystem, settings.SystemChoice);
}

PassSummary RunAttribPass(EntryList& list, const RenameSettings& settings,
                          const ErrorTexts& errorTexts, AttribPassState& state) {
  platform::DeleteFile(platform::JoinPath(platform::DataFolder(), "undo.dat"));
  state.ErrorCount = 0;
  state.AllPaths.clear();
  state.SucceededPaths.clear();
  state.FailedPaths.clear();
  state.Failures.clear();

  for (std::size_t i = 0; i < list.Entries.size(); ++i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    entry.NewAttrib = ChangedAttrib(entry.Attrib, settings);
    int status = kCodeOk;
    if (state.TestOnly) {
      entry.ErrorCode = status;
      WriteCell(entry, list, "NewName", {});
      WriteCell(entry, list, "Attrib", AttribText(entry.Attrib));
      WriteCell(entry, list, "NewAttrib", AttribText(entry.NewAttrib));
      WriteCell(entry, list, "ErrorCode", std::to_string(status));
      WriteCell(entry, list, "Error Desc", errorTexts.Text(status));
      continue;
    }
    state.AllPaths.push_back(entry.FullPath);
    if (entry.NewAttrib != entry.Attrib) {
      if (platform::WriteAttributes(entry.FullPath, entry.NewAttrib) == 0) {
        state.SucceededPaths.push_back(entry.FullPath);
      } else {
        status = kCodeUnknownError;
        state.FailedPaths.push_back(entry.FullPath);
      }
    }
    if (status != kCodeOk) {
      ++state.ErrorCount;
      state.Failures.push_back(
          {entry.FullPath, AttribText(entry.NewAttrib), status, errorTexts.Text(status)});
    }
    if (state.OnEntry) state.OnEntry(entry, i, status);
  }

  if (!state.TestOnly) {
    // The paths are reported; the entries' facts are out of date now.
    list.Entries.clear();
    list.KnownPaths.clear();
  }
  PassSummary summary;
  summary.ErrorsText = std::to_string(state.ErrorCount) + " Errors";
  summary.StatusText = state.ErrorCount == 0 ? "Status: OK" : "Status: Got Errors";
  return summary;
}

}  // namespace velto::engine
