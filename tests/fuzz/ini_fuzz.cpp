// SPDX-License-Identifier: GPL-3.0-or-later
// The INI document on arbitrary file bytes: it gives the bytes back as they were, values read
// are within their limit, a value written reads back as it was, and a write keeps every byte of
// the file it does not own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/inidocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  velto::settings::IniDocument ini = velto::settings::IniDocument::Parse(bytes);
  if (ini.Serialise() != bytes) std::abort();
  for (const auto& section : ini.ReadSections()) {
    if (!ini.SectionExists(section)) std::abort();
    for (const auto& [key, value] : ini.ReadSectionValues(section)) {
      if (value.size() > velto::settings::kMaxIniValue) std::abort();
      if (ini.ReadString(section, key, "\x01") != value) std::abort();
      ini.ReadInteger(section, key, 0);
    }
  }
  const bool fresh = !ini.SectionExists("velto fuzz section");
  ini.WriteString("velto fuzz section", "key", " value ");
  // A new section goes at the end: the old bytes stay as they were, at most given a line end.
  const std::string after = ini.Serialise();
  if (fresh && after.compare(0, bytes.size(), bytes) != 0) std::abort();
  if (ini.ReadString("Velto Fuzz Section", "KEY", "") != " value ") std::abort();
  // What was written reads back the same from the bytes it became.
  const auto reread = velto::settings::IniDocument::Parse(after);
  if (reread.ReadString("Velto Fuzz Section", "KEY", "") != " value ") std::abort();
  return 0;
}
