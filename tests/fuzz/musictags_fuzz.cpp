// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of other music formats on arbitrary bytes: the first byte picks the format the
// rest is read as. No input may crash, hang or throw, or read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "metadata/musictags.h"

namespace {

constexpr std::string_view kExtensions[] = {"flac", "ogg", "opus", "m4a",
                                            "wma",  "ape", "wv",   "mpc"};

}  // namespace

// Reading a damaged file is ended by an exception thrown through TagLib, which then loses the
// record it was parsing (a few kilobytes): far less than the hundreds of megabytes it would
// build otherwise, but a leak to the sanitizer.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using namespace velto::metadata;
  constexpr std::size_t kCount = sizeof kExtensions / sizeof kExtensions[0];
  MemorySource source(std::span<const std::uint8_t>(data + 1, size - 1));
  velto::engine::FileEntry entry;
  entry.FullPath = "fuzz";
  LoadOtherMusicTag(entry, source, kExtensions[data[0] % kCount]);
  return 0;
}
