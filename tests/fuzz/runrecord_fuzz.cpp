// SPDX-License-Identifier: GPL-3.0-or-later
// The write-ahead record of a run on arbitrary bytes, as a crash or a damaged disk may leave
// it: it must never read outside the input, and every rename it gives back is one the bytes
// announced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "journal/runrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velto::journal::UndoJournal journal = velto::journal::RunRecordJournal(bytes);
  // Each rename takes at least a type byte, two lengths and a checksum.
  if (static_cast<std::size_t>(journal.RowCount()) * 13 > size) std::abort();
  return 0;
}
