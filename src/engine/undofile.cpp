#include "engine/undofile.h"

#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {

std::string UndoFilePath() {
  return platform::JoinPath(platform::DataFolder(), kUndoFileName);
}

bool UndoFileExists() {
  return platform::FileExists(UndoFilePath());
}

void DiscardUndoJournal() {
  platform::DeleteFile(UndoFilePath());
}

}  // namespace velto::engine
