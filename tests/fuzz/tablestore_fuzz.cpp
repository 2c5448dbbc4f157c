// SPDX-License-Identifier: GPL-3.0-or-later
// The table file reader on arbitrary bytes: it must never read outside the input, and a file
// it accepts must save and load back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "journal/tablestore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  velto::journal::TMlb2 store;
  if (!store.LoadFromBytes(bytes)) return 0;
  const std::string saved = store.ToBytes();
  velto::journal::TMlb2 again;
  if (!again.LoadFromBytes(saved) || again.ToBytes() != saved) std::abort();
  for (int row = 1; row <= store.RowCount(); ++row) {
    for (int field = 1; field <= store.FieldCount(); ++field) {
      if (store.GetCell(field, row) != again.GetCell(field, row)) std::abort();
    }
  }
  return 0;
}
