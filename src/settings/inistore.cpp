#include "settings/inistore.h"

#include "platform/fs.h"
#include "platform/writable.h"

namespace velto::settings {

IniDocument IniStore::Load() const {
  const auto content = platform::ReadFile(m_path);
  return content ? IniDocument::Parse(*content) : IniDocument{};
}

void IniStore::Edit(const std::function<void(IniDocument&)>& change) {
  const auto content = platform::ReadFile(m_path);
  if (!content && platform::PathExists(m_path)) throw WriteError("Unable to write to " + m_path);
  IniDocument doc = content ? IniDocument::Parse(*content) : IniDocument{};
  change(doc);
  if (!doc.Changed()) return;
  if (!platform::IsWritableOrAbsent(m_path) ||
      platform::WriteFileAtomic(m_path, doc.Serialise()) != 0) {
    throw WriteError("Unable to write to " + m_path);
  }
}

}  // namespace velto::settings
