// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hash of a name or a path for the in-memory tables of the listings and the list: eight
// bytes mixed in at a time, then every bit spread over all the others, so that any part of the
// hash serves as a slot number or a check. Nothing stores it; it may change with the program.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velto::platform {

namespace texthash {

inline std::uint64_t Load8(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

inline std::uint64_t Load4(const char* at) {
  std::uint32_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15U;
  return hash ^ (hash >> 29);
}

}  // namespace texthash

inline std::uint64_t HashText(std::string_view text) {
  using namespace texthash;
  const char* const p = text.data();
  const std::size_t n = text.size();
  std::uint64_t hash = Mix(0x2545F4914F6CDD1DU, n);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) hash = Mix(hash, Load8(p + i));
  // The last bytes, read again with some before them where the text is long enough; the
  // length mixed in first keeps texts that share their bytes apart.
  if (i < n) {
    if (n >= 8) {
      hash = Mix(hash, Load8(p + n - 8));
    } else if (n >= 4) {
      hash = Mix(hash, Load4(p) | (Load4(p + n - 4) << 32));
    } else {
      hash = Mix(hash, static_cast<unsigned char>(p[0]) |
                           (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
                           (std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16));
    }
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDU;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53U;
  return hash ^ (hash >> 33);
}

}  // namespace velto::platform
