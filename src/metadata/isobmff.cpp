// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/isobmff.h"

#include <algorithm>
#include <map>

namespace velto::metadata {
namespace {

// The major brands of HEIF and AVIF files: still pictures, collections and sequences.
constexpr std::string_view kHeifBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx",
                                            "mif1", "mif2", "msf1", "avif", "avis", "avio"};

bool IsNumberWidth(unsigned bytes) {
  return bytes == 0 || bytes == 4 || bytes == 8;
}

// Big-endian numbers of 0, 4 or 8 bytes, as iloc gives its offsets and lengths.
std::uint64_t SizedNumber(ByteReader& r, unsigned bytes) {
  return bytes == 0 ? 0 : bytes == 4 ? r.U32BE() : r.U64BE();
}

struct Location {
  unsigned Method = 0;  // 0: in the file, 1: in the meta box's idat
  std::vector<Extent> Extents;
};

struct Items {
  std::uint32_t Primary = 0;
  bool HavePrimary = false;
  std::vector<std::uint32_t> ExifIds;
  std::map<std::uint32_t, Location> Locations;
  std::vector<Box> Properties;  // ipco's boxes, property 1 first
  std::map<std::uint32_t, std::vector<std::uint16_t>> Associations;
  std::optional<Box> Idat;
};

// Version and flags of a full box.
std::uint32_t FullBoxHeader(ByteReader& r, const Box& box) {
  r.Seek(box.Start);
  return r.U32BE();
}

bool ReadItemInfo(ByteReader& r, const ByteSource& source, const Box& iinf, Items& items) {
  const std::uint32_t version = FullBoxHeader(r, iinf) >> 24;
  if (version == 0) {
    r.U16BE();
  } else {
    r.U32BE();
  }
  if (!r.Ok()) return false;
  BoxWalk walk(source, r.Pos(), iinf.End());
  while (const auto infe = walk.Next()) {
    if (infe->Type != FourCc("infe")) continue;
    const std::uint32_t infeVersion = FullBoxHeader(r, *infe) >> 24;
    if (infeVersion < 2) continue;  // the old entries name no item type
    const std::uint32_t id = infeVersion == 2 ? r.U16BE() : r.U32BE();
    r.U16BE();  // protection
    const std::uint32_t type = r.U32BE();
    if (!r.Ok() || r.Pos() > infe->End()) return false;
    if (type == FourCc("Exif")) items.ExifIds.push_back(id);
  }
  return walk.Ok();
}

bool ReadLocations(ByteReader& r, const Box& iloc, Items& items) {
  const std::uint32_t version = FullBoxHeader(r, iloc) >> 24;
  if (version > 2) return false;
  const std::uint8_t sizes = r.U8();
  const std::uint8_t more = r.U8();
  const unsigned offsetSize = sizes >> 4;
  const unsigned lengthSize = sizes & 0x0F;
  const unsigned baseSize = more >> 4;
  const unsigned indexSize = version > 0 ? more & 0x0F : 0;
  const unsigned extentBytes = offsetSize + lengthSize + indexSize;
  if (!IsNumberWidth(offsetSize) || !IsNumberWidth(lengthSize) || !IsNumberWidth(baseSize) ||
      !IsNumberWidth(indexSize)) {
    return false;
  }
  const std::uint32_t count = version < 2 ? r.U16BE() : r.U32BE();
  for (std::uint32_t i = 0; i < count && r.Ok() && r.Pos() < iloc.End(); ++i) {
    const std::uint32_t id = version < 2 ? r.U16BE() : r.U32BE();
    Location location;
    if (version > 0) location.Method = r.U16BE() & 0x0F;
    r.U16BE();  // data reference
    const std::uint64_t base = SizedNumber(r, baseSize);
    const std::uint16_t extents = r.U16BE();
    // Every extent takes bytes of the box, so their number is bounded by its size.
    const std::uint64_t room = iloc.End() - std::min(r.Pos(), iloc.End());
    if (!r.Ok() || (extentBytes == 0 ? extents > 1 : extents > room / extentBytes)) return false;
    for (std::uint16_t e = 0; e < extents && r.Ok(); ++e) {
      SizedNumber(r, indexSize);
      const std::uint64_t offset = SizedNumber(r, offsetSize);
      const std::uint64_t length = SizedNumber(r, lengthSize);
      if (offset > UINT64_MAX - base) return false;
      location.Extents.push_back({base + offset, length});
    }
    items.Locations[id] = std::move(location);
  }
  return r.Ok() && r.Pos() <= iloc.End();
}

bool ReadAssociations(ByteReader& r, const Box& ipma, Items& items) {
  const std::uint32_t header = FullBoxHeader(r, ipma);
  const std::uint32_t version = header >> 24;
  const bool wide = (header & 1) != 0;
  const std::uint32_t count = r.U32BE();
  for (std::uint32_t i = 0; i < count && r.Ok() && r.Pos() < ipma.End(); ++i) {
    const std::uint32_t id = version < 1 ? r.U16BE() : r.U32BE();
    const std::uint8_t associations = r.U8();
    std::vector<std::uint16_t>& list = items.Associations[id];
    for (std::uint8_t a = 0; a < associations && r.Ok(); ++a) {
      list.push_back(wide ? static_cast<std::uint16_t>(r.U16BE() & 0x7FFF)
                          : static_cast<std::uint16_t>(r.U8() & 0x7F));
    }
  }
  return r.Ok() && r.Pos() <= ipma.End();
}

bool ReadProperties(ByteReader& r, const ByteSource& source, const Box& iprp, Items& items) {
  BoxWalk walk(source, iprp.Start, iprp.End());
  while (const auto box = walk.Next()) {
    if (box->Type == FourCc("ipco")) {
      BoxWalk properties(source, box->Start, box->End());
      while (const auto property = properties.Next()) items.Properties.push_back(*property);
      if (!properties.Ok()) return false;
    } else if (box->Type == FourCc("ipma") && !ReadAssociations(r, *box, items)) {
      return false;
    }
  }
  return walk.Ok();
}

bool ReadMeta(const ByteSource& source, const Box& meta, Items& items) {
  ByteReader r(source);
  FullBoxHeader(r, meta);
  if (!r.Ok()) return false;
  BoxWalk walk(source, r.Pos(), meta.End());
  while (const auto box = walk.Next()) {
    bool ok = true;
    if (box->Type == FourCc("pitm")) {
      const std::uint32_t version = FullBoxHeader(r, *box) >> 24;
      items.Primary = version == 0 ? r.U16BE() : r.U32BE();
      items.HavePrimary = true;
      ok = r.Ok() && r.Pos() <= box->End();
    } else if (box->Type == FourCc("iinf")) {
      ok = ReadItemInfo(r, source, *box, items);
    } else if (box->Type == FourCc("iloc")) {
      ok = ReadLocations(r, *box, items);
    } else if (box->Type == FourCc("iprp")) {
      ok = ReadProperties(r, source, *box, items);
    } else if (box->Type == FourCc("idat")) {
      items.Idat = *box;
    }
    if (!ok) return false;
  }
  return walk.Ok();
}

// A side of a clean aperture, a fraction rounded to whole pixels; nothing when it does not fit
// inside the side it crops.
std::optional<std::int32_t> CroppedSide(std::uint32_t numerator, std::uint32_t denominator,
                                        std::int32_t side) {
  if (denominator == 0) return std::nullopt;
  const std::uint64_t cropped = (numerator + denominator / 2ull) / denominator;
  if (cropped < 1 || cropped > static_cast<std::uint64_t>(side)) return std::nullopt;
  return static_cast<std::int32_t>(cropped);
}

// The primary item's extent property with the changes decoders make to it, in their order:
// a clean aperture crops it, a turn by a quarter swaps its sides.
std::optional<ImageSize> PrimarySize(const ByteSource& source, const Items& items) {
  const auto associated = items.Associations.find(items.Primary);
  if (associated == items.Associations.end()) return std::nullopt;
  ByteReader r(source);
  std::optional<ImageSize> size;
  for (const std::uint16_t index : associated->second) {
    if (index == 0 || index > items.Properties.size()) continue;
    const Box& property = items.Properties[index - 1];
    if (property.Type == FourCc("ispe") && !size) {
      FullBoxHeader(r, property);
      const std::uint32_t width = r.U32BE();
      const std::uint32_t height = r.U32BE();
      if (!r.Ok() || r.Pos() > property.End()) return std::nullopt;
      size = MakeSize(width, height);
      if (!size) return std::nullopt;
    } else if (property.Type == FourCc("clap") && size) {
      r.Seek(property.Start);
      const std::uint32_t widthN = r.U32BE();
      const std::uint32_t widthD = r.U32BE();
      const std::uint32_t heightN = r.U32BE();
      const std::uint32_t heightD = r.U32BE();
      if (!r.Ok() || r.Pos() > property.End()) return std::nullopt;
      const auto width = CroppedSide(widthN, widthD, size->Width);
      const auto height = CroppedSide(heightN, heightD, size->Height);
      if (width && height) size = ImageSize{*width, *height};
    } else if (property.Type == FourCc("irot") && size) {
      r.Seek(property.Start);
      const bool quarter = (r.U8() & 1) != 0;
      if (!r.Ok() || property.Size < 1) return std::nullopt;
      if (quarter) std::swap(size->Width, size->Height);
    }
  }
  return size;
}

// Every item's bytes lie in the file, or in the idat box for the items kept there.
bool ItemsInside(const ByteSource& source, const Items& items) {
  for (const auto& [id, location] : items.Locations) {
    std::uint64_t size = source.Size();
    if (location.Method == 1) {
      if (!items.Idat) return false;
      size = items.Idat->Size;
    } else if (location.Method != 0) {
      continue;  // bytes made from other items
    }
    for (const Extent& extent : location.Extents) {
      if (extent.Offset > size || extent.Length > size - extent.Offset) return false;
    }
  }
  return true;
}

}  // namespace

BoxWalk::BoxWalk(const ByteSource& source, std::uint64_t begin, std::uint64_t end)
    : m_reader(source), m_pos(begin), m_end(std::min(end, source.Size())) {
  if (begin > m_end) m_ok = false;
}

std::optional<Box> BoxWalk::Next() {
  if (!m_ok || m_pos >= m_end) return std::nullopt;
  m_reader.Seek(m_pos);
  std::uint64_t size = m_reader.U32BE();
  Box box;
  box.Type = m_reader.U32BE();
  if (size == 1) size = m_reader.U64BE();
  const std::uint64_t header = m_reader.Pos() - m_pos;
  if (size == 0) size = m_end - m_pos;
  if (!m_reader.Ok() || size < header || size > m_end - m_pos) {
    m_ok = false;
    return std::nullopt;
  }
  box.Start = m_pos + header;
  box.Size = size - header;
  m_pos += size;
  return box;
}

bool IsHeifImage(const ByteSource& source) {
  ByteReader r(source);
  r.Skip(4);
  if (!r.Expect("ftyp")) return false;
  char brand[4] = {};
  if (!r.Read(brand, 4)) return false;
  const std::string_view major(brand, 4);
  return std::find(std::begin(kHeifBrands), std::end(kHeifBrands), major) != std::end(kHeifBrands);
}

std::optional<HeifFile> ReadHeif(const ByteSource& source) {
  if (!IsHeifImage(source)) return std::nullopt;
  Items items;
  bool sawMeta = false;
  BoxWalk walk(source, 0, source.Size());
  while (const auto box = walk.Next()) {
    if (box->Type != FourCc("meta") || sawMeta) continue;
    sawMeta = true;
    if (!ReadMeta(source, *box, items)) return std::nullopt;
  }
  if (!walk.Ok() || !sawMeta || !items.HavePrimary || !ItemsInside(source, items)) {
    return std::nullopt;
  }
  HeifFile file;
  file.PrimarySize = PrimarySize(source, items);
  for (const std::uint32_t id : items.ExifIds) {
    const auto location = items.Locations.find(id);
    if (location == items.Locations.end() || location->second.Method > 1) continue;
    file.Exif = location->second.Extents;
    if (location->second.Method == 1) {
      for (Extent& extent : file.Exif) extent.Offset += items.Idat->Start;
    }
    break;
  }
  return file;
}

}  // namespace velto::metadata
