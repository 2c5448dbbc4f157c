// SPDX-License-Identifier: GPL-3.0-or-later
// The EXIF reader on arbitrary bytes seen as a whole picture of any format exiv2 knows: it must
// never crash, hang or throw, and a date it gives is a real date.
#include <cstddef>
#include <cstdint>
#include <span>

#include "metadata/exif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto facts = velto::metadata::ReadExif(std::span<const std::uint8_t>(data, size));
  if (facts && facts->Date) {
    const auto& d = *facts->Date;
    if (d.Year < 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31 || d.Hour > 23 ||
        d.Minute > 59 || d.Second > 59) {
      __builtin_trap();
    }
  }
  return 0;
}
