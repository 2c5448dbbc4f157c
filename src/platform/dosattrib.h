// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of the user.DOSATTRIB extended attribute as Samba keeps it, so that a folder shared
// through Samba shows Windows clients the system and archive bits set here, and bits set by
// Windows clients show up here. Reading accepts the old hex text and the records of versions 3,
// 4 and 5; writing always gives a version 4 record. Nothing here touches the disk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velto::platform {

// Which of the record's fields hold a value (Samba's valid-flags bits).
inline constexpr std::uint32_t kDosInfoAttrib = 0x01;
inline constexpr std::uint32_t kDosInfoCreateTime = 0x10;
inline constexpr std::uint32_t kDosInfoITime = 0x40;

struct DosAttribRecord {
  std::uint32_t ValidFlags = 0;
  std::uint32_t Attrib = 0;
  // Windows file times (100 ns since 1601); only meaningful with their valid flag.
  std::uint64_t CreateTime = 0;
  std::uint64_t ITime = 0;
};

// Nothing when the bytes hold no attribute value that can be trusted.
std::optional<DosAttribRecord> ParseDosAttrib(std::string_view bytes);

// A version 4 record with the given fields, as Samba itself writes one (empty hex text).
std::string EncodeDosAttribV4(const DosAttribRecord& record);

}  // namespace velto::platform
