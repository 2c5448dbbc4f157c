// SPDX-License-Identifier: GPL-3.0-or-later
// The Samba attribute record comes from files anyone may have written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dosattrib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto record = velto::platform::ParseDosAttrib(bytes)) {
    const auto again = velto::platform::ParseDosAttrib(velto::platform::EncodeDosAttribV4(*record));
    if (!again || again->Attrib != record->Attrib || again->CreateTime != record->CreateTime) {
      __builtin_trap();
    }
  }
  return 0;
}
