// The INI reader and writer on arbitrary file bytes: values read are within their limit, a
// value written reads back as it was, and a write keeps every byte of the file it does not own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fs.h"
#include "settings/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = "/tmp/velto-ini-fuzz-" + std::to_string(getpid()) + ".ini";
  if (velto::platform::WriteFileAtomic(path, bytes) != 0) std::abort();
  velto::settings::IniFile ini(path);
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
  const std::string after = velto::platform::ReadFile(path).value_or("");
  if (fresh && after.compare(0, bytes.size(), bytes) != 0) std::abort();
  if (ini.ReadString("Velto Fuzz Section", "KEY", "") != " value ") std::abort();
  velto::platform::DeleteFile(path);
  return 0;
}
