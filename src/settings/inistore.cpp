// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inistore.h"

#include "platform/fs.h"
#include "platform/writable.h"

namespace velto::settings {

std::optional<std::string> IniStore::Read() const {
  return m_links == platform::Links::Refuse ? platform::ReadRegularFile(m_path, m_links)
                                            : platform::ReadFile(m_path);
}

IniDocument IniStore::Load() const {
  const auto content = Read();
  return content ? IniDocument::Parse(*content) : IniDocument{};
}

void IniStore::Edit(const std::function<void(IniDocument&)>& change) {
  const auto content = Read();
  if (!content && platform::PathExists(m_path)) throw WriteError("Unable to write to " + m_path);
  IniDocument doc = content ? IniDocument::Parse(*content) : IniDocument{};
  change(doc);
  if (!doc.Changed()) return;
  if (!platform::IsWritableOrAbsent(m_path) ||
      platform::WriteFileAtomic(m_path, doc.Serialise(), m_links) != 0) {
    throw WriteError("Unable to write to " + m_path);
  }
}

}  // namespace velto::settings
