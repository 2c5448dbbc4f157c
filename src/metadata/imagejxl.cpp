// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG XL: the size header at the start of the codestream, either bare (FF 0A) or inside the
// container, whose boxes must add up to the end of the file, so a cut container fails. A bare
// codestream has no length to check without decoding its frames, so it counts once its header
// reads. The size is the one stored; an orientation in the picture's metadata is not applied,
// as for the EXIF orientation of other formats.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "metadata/isobmff.h"

namespace velto::metadata {
namespace {

// The codestream's bits, least significant first, from a few bytes read ahead.
class Bits {
 public:
  explicit Bits(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  std::uint32_t Read(unsigned count) {
    std::uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i, ++m_pos) {
      if (m_pos / 8 >= m_bytes.size()) {
        m_ok = false;
        return 0;
      }
      value |= static_cast<std::uint32_t>((m_bytes[m_pos / 8] >> (m_pos % 8)) & 1u) << i;
    }
    return value;
  }
  // A number of one of four widths, chosen by two bits before it.
  std::uint32_t U32(std::array<unsigned, 4> widths) { return Read(widths[Read(2)]); }
  bool Ok() const { return m_ok; }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
  bool m_ok = true;
};

constexpr std::array<unsigned, 4> kSideWidths = {9, 13, 18, 30};
// Width over height of the fixed aspect ratios 1 to 7.
constexpr std::uint32_t kRatios[8][2] = {{0, 1}, {1, 1},  {12, 10}, {4, 3},
                                         {3, 2}, {16, 9}, {5, 4},   {2, 1}};

constexpr std::size_t kHeadBytes = 16;  // more than the longest size header

// The size header at the start of a codestream's first bytes.
SizeResult CodestreamSize(std::span<const std::uint8_t> head) {
  if (head.size() < 3 || head[0] != 0xFF || head[1] != 0x0A) return std::nullopt;
  Bits bits(head.subspan(2));
  const bool small = bits.Read(1) != 0;
  const std::uint64_t height = small ? (bits.Read(5) + 1ull) * 8 : bits.U32(kSideWidths) + 1ull;
  const std::uint32_t ratio = bits.Read(3);
  std::uint64_t width = 0;
  if (ratio != 0) {
    width = height * kRatios[ratio][0] / kRatios[ratio][1];
  } else {
    width = small ? (bits.Read(5) + 1ull) * 8 : bits.U32(kSideWidths) + 1ull;
  }
  if (!bits.Ok()) return std::nullopt;
  return MakeSize(width, height);
}

// Appends up to kHeadBytes in all of [at, end) to head.
bool AddHead(const ByteSource& source, std::uint64_t at, std::uint64_t end,
             std::vector<std::uint8_t>& head) {
  const std::size_t want = kHeadBytes - head.size();
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(want, end - at));
  head.resize(head.size() + count);
  return source.Read(at, head.data() + head.size() - count, count);
}

// The codestream of a container is one jxlc box or a run of jxlp parts, each after a part index.
SizeResult ContainerSize(const ByteSource& source) {
  ByteReader r(source);
  if (!r.Expect({"\0\0\0\x0CJXL \r\n\x87\n", 12})) return std::nullopt;
  BoxWalk walk(source, 12, source.Size());
  const std::optional<Box> type = walk.Next();
  if (!type || type->Type != FourCc("ftyp")) return std::nullopt;
  r.Seek(type->Start);
  if (!r.Expect("jxl ")) return std::nullopt;
  std::vector<std::uint8_t> head;
  while (const std::optional<Box> box = walk.Next()) {
    if (head.size() == kHeadBytes) continue;
    bool ok = true;
    if (box->Type == FourCc("jxlc")) {
      ok = AddHead(source, box->Start, box->End(), head);
    } else if (box->Type == FourCc("jxlp")) {
      ok = box->Size >= 4 && AddHead(source, box->Start + 4, box->End(), head);
    }
    if (!ok) return std::nullopt;
  }
  if (!walk.Ok()) return std::nullopt;
  return CodestreamSize(head);
}

}  // namespace

SizeResult ReadJxlSize(const ByteSource& source) {
  std::vector<std::uint8_t> head;
  if (!AddHead(source, 0, source.Size(), head)) return std::nullopt;
  if (!head.empty() && head[0] == 0xFF) return CodestreamSize(head);
  return ContainerSize(source);
}

}  // namespace velto::metadata
