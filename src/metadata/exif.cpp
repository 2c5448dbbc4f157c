// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/exif.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

#include "metadata/bytesource.h"
#include "metadata/exifio.h"
#include "metadata/id3text.h"
#include "metadata/isobmff.h"
#include "metadata/unbrotli.h"
#include "platform/mappedfile.h"

// exiv2 0.27 hands images out as std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

namespace velto::metadata {
namespace {

constexpr std::string_view kExtensions[] = {
    "jpg", "jpeg", "jpe", "jfif", "tif", "tiff", "png", "heic", "heif", "hif", "avif", "webp",
    "jxl", "dng",  "cr2", "cr3",  "crw", "nef",  "nrw", "arw",  "sr2",  "srf", "srw",  "orf",
    "rw2", "raf",  "pef", "mrw",  "3fr", "erf",  "kdc", "dcr",  "mos",  "iiq"};

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::mutex& XmpMutex() {
  static std::mutex mutex;
  return mutex;
}

void LockXmp(void* mutex, bool lock) {
  if (lock) {
    static_cast<std::mutex*>(mutex)->lock();
  } else {
    static_cast<std::mutex*>(mutex)->unlock();
  }
}

// exiv2 keeps a few globals: its messages go to standard error unless muted, its XMP toolkit
// is not safe for threads without a lock, and HEIF and CR3 are read only when switched on.
void PrepareExiv2() {
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::XmpParser::initialize(LockXmp, &XmpMutex());
    Exiv2::enableBMFF(true);
  });
}

std::string Text(const Exiv2::Exifdatum& datum) {
  const std::string text = datum.toString();
  const std::string_view trimmed = TrimTagText(text);
  return DecodeTagText(TextEncoding::Utf8,
                       {reinterpret_cast<const std::uint8_t*>(trimmed.data()), trimmed.size()},
                       false);
}

std::string TextOf(const Exiv2::ExifData& data, const char* key) {
  const auto it = data.findKey(Exiv2::ExifKey(key));
  return it == data.end() ? std::string() : Text(*it);
}

// A tag by its number in a group ("Photo" for the EXIF sub-IFD, "Image" for IFD0): IFD0 may hold
// tags that exiv2 names only in the sub-IFD.
std::string TextOf(const Exiv2::ExifData& data, std::uint16_t tag, std::string_view group) {
  for (const Exiv2::Exifdatum& datum : data) {
    if (datum.tag() == tag && datum.groupName() == group) return Text(datum);
  }
  return {};
}

// When the photo was taken: DateTimeOriginal, then DateTimeDigitized, each from the EXIF sub-IFD
// and then from IFD0, where TIFF/EP files (raw formats, some JPEGs) keep them; then DateTime.
std::optional<platform::DateTimeParts> DateOf(const Exiv2::ExifData& data) {
  constexpr std::uint16_t kOriginal = 0x9003;
  constexpr std::uint16_t kDigitized = 0x9004;
  constexpr std::uint16_t kDateTime = 0x0132;
  for (const auto& [tag, group] : {std::pair{kOriginal, "Photo"}, std::pair{kOriginal, "Image"},
                                   std::pair{kDigitized, "Photo"}, std::pair{kDigitized, "Image"},
                                   std::pair{kDateTime, "Image"}}) {
    if (auto date = ParseExifDate(TextOf(data, tag, group))) return date;
  }
  return std::nullopt;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

using namespace std::string_view_literals;

// Bytes at an offset from the start of the file.
struct Signature {
  std::size_t Offset = 0;
  std::string_view Bytes;

  bool In(std::string_view head) const {
    return head.size() >= Offset + Bytes.size() && head.substr(Offset, Bytes.size()) == Bytes;
  }
};

struct PhotoFormat {
  Signature First;
  Signature Second;
  Exiv2::Image::AutoPtr (*Open)(Exiv2::BasicIo::AutoPtr io, bool create);
};

// The formats whose facts exiv2 reads, told apart by their first bytes as the program itself
// sees them, the first row that matches winning (HEIF, AVIF and JPEG XL are read before these).
// exiv2 would otherwise pick a reader by tests of its own, its readers of QuickTime, AVI, Matroska
// and ASF among them, which trust every length in the file; a file that is none of these is not
// handed to exiv2 at all. ISO media files count by their major brand only, since videos name image
// brands among their compatible ones.
constexpr std::size_t kHeadBytes = 16;
constexpr PhotoFormat kPhotoFormats[] = {
    {{0, "\xFF\xD8\xFF"}, {}, Exiv2::newJpegInstance},
    {{0, "II*\0"sv}, {8, "CR\x02\0"sv}, Exiv2::newCr2Instance},
    // DNG, NEF, ARW, PEF, SRW and the other raw formats that are TIFF files.
    {{0, "II*\0"sv}, {}, Exiv2::newTiffInstance},
    {{0, "MM\0*"sv}, {}, Exiv2::newTiffInstance},
    {{0, "IIRO"}, {}, Exiv2::newOrfInstance},
    {{0, "IIRS"}, {}, Exiv2::newOrfInstance},
    {{0, "MMOR"}, {}, Exiv2::newOrfInstance},
    {{0, "IIU\0"sv}, {}, Exiv2::newRw2Instance},
    {{0, "II"}, {6, "HEAPCCDR"}, Exiv2::newCrwInstance},
    {{0, "MM"}, {6, "HEAPCCDR"}, Exiv2::newCrwInstance},
    {{0, "\0MRM"sv}, {}, Exiv2::newMrwInstance},
    {{0, "FUJIFILMCCD-RAW "}, {}, Exiv2::newRafInstance},
    {{0, "\x89PNG\r\n\x1A\n"}, {}, Exiv2::newPngInstance},
    {{0, "RIFF"}, {8, "WEBP"}, Exiv2::newWebPInstance},
    {{4, "ftypcrx "}, {}, Exiv2::newBmffInstance},
};

std::optional<ExifFacts> FactsOf(const Exiv2::ExifData& data) {
  if (data.empty()) return std::nullopt;
  ExifFacts facts;
  facts.Date = DateOf(data);
  facts.Make = TextOf(data, "Exif.Image.Make");
  facts.Model = TextOf(data, "Exif.Image.Model");
  if (!facts.Date && facts.Make.empty() && facts.Model.empty()) return std::nullopt;
  return facts;
}

// An EXIF block of HEIF and JPEG XL files is bounded like the view of a whole photo.
constexpr std::uint64_t kMaxBlockBytes = 16 << 20;

// The bytes of the parts, one after the other; nothing beyond kMaxBlockBytes.
std::optional<std::vector<std::uint8_t>> BytesOf(const ByteSource& source,
                                                 const std::vector<Extent>& parts) {
  std::uint64_t total = 0;
  for (const Extent& part : parts) {
    if (part.Length > kMaxBlockBytes - total) return std::nullopt;
    total += part.Length;
  }
  std::vector<std::uint8_t> block;
  block.reserve(static_cast<std::size_t>(total));
  for (const Extent& part : parts) {
    const std::size_t at = block.size();
    block.resize(at + static_cast<std::size_t>(part.Length));
    if (!source.Read(part.Offset, block.data() + at, block.size() - at)) return std::nullopt;
  }
  return block;
}

// The TIFF structure of an EXIF item or box: four bytes giving the distance to its header, the
// bytes in between ("Exif\0\0" as a rule), then the header.
std::optional<ExifFacts> FactsOfBlock(const std::vector<std::uint8_t>& block) {
  if (block.size() < 4) return std::nullopt;
  std::uint64_t skip = 0;
  for (int i = 0; i < 4; ++i) skip = skip << 8 | block[static_cast<std::size_t>(i)];
  if (skip > block.size() - 4) return std::nullopt;
  const auto start = static_cast<std::size_t>(4 + skip);
  Exiv2::ExifData data;
  Exiv2::ExifParser::decode(data, block.data() + start,
                            static_cast<std::uint32_t>(block.size() - start));
  return FactsOf(data);
}

// The EXIF item of a HEIF or AVIF photo, found by the program's own reading of the item boxes:
// exiv2 0.27 understands only item locations of one layout, which libheif does not write.
std::optional<ExifFacts> HeifFacts(const ByteSource& source) {
  const std::optional<HeifFile> file = ReadHeif(source);
  if (!file || file->Exif.empty()) return std::nullopt;
  const auto block = BytesOf(source, file->Exif);
  return block ? FactsOfBlock(*block) : std::nullopt;
}

bool IsJxlContainer(std::string_view head) {
  return head.substr(0, 12) == "\0\0\0\x0CJXL \r\n\x87\n"sv;
}

// The Exif box of a JPEG XL container, or a Brotli-compressed box ("brob") that holds one, as
// cjxl writes the EXIF of a JPEG it recompresses.
std::optional<ExifFacts> JxlFacts(const ByteSource& source) {
  BoxWalk walk(source, 0, source.Size());
  while (const std::optional<Box> box = walk.Next()) {
    if (box->Type == FourCc("Exif")) {
      const auto block = BytesOf(source, {{box->Start, box->Size}});
      return block ? FactsOfBlock(*block) : std::nullopt;
    }
    if (box->Type == FourCc("brob") && box->Size >= 4) {
      const auto packed = BytesOf(source, {{box->Start, box->Size}});
      if (!packed || !std::equal(packed->begin(), packed->begin() + 4, "Exif")) continue;
      const auto block =
          Unbrotli(std::span(*packed).subspan(4), static_cast<std::size_t>(kMaxBlockBytes));
      return block ? FactsOfBlock(*block) : std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<ExifFacts> ReadExifFrom(const ByteSource& source, const WholeBytes& whole) {
  if (source.Size() == 0 || source.Size() > static_cast<std::uint64_t>(LONG_MAX)) {
    return std::nullopt;
  }
  char headBytes[kHeadBytes] = {};
  const auto headSize =
      static_cast<std::size_t>(std::min<std::uint64_t>(kHeadBytes, source.Size()));
  if (!source.Read(0, headBytes, headSize)) return std::nullopt;
  const std::string_view head(headBytes, headSize);
  PrepareExiv2();
  try {
    if (IsHeifImage(source)) return HeifFacts(source);
    if (IsJxlContainer(head)) return JxlFacts(source);
    const PhotoFormat* format = nullptr;
    for (const PhotoFormat& candidate : kPhotoFormats) {
      if (candidate.First.In(head) && candidate.Second.In(head)) {
        format = &candidate;
        break;
      }
    }
    if (format == nullptr) return std::nullopt;
    auto image = format->Open(Exiv2::BasicIo::AutoPtr(new SourceIo(source, whole)), false);
    if (image.get() == nullptr) return std::nullopt;
    image->readMetadata();
    return FactsOf(image->exifData());
  } catch (const std::exception&) {
    // Damaged data, or a photo that spent its reading budget: exiv2 and the input report every
    // failure by throwing.
    return std::nullopt;
  }
}

}  // namespace

bool IsExifExtension(std::string_view extension) {
  const std::size_t dot = extension.rfind('.');
  if (dot != std::string_view::npos) extension.remove_prefix(dot + 1);
  for (const std::string_view known : kExtensions) {
    if (SameNoCase(known, extension)) return true;
  }
  return false;
}

std::optional<platform::DateTimeParts> ParseExifDate(std::string_view text) {
  // Digits at fixed places, any separator between them: writers differ in ":", "-" and "T".
  constexpr std::size_t kDigits[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  if (text.size() < 19) return std::nullopt;
  for (const std::size_t at : kDigits) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  }
  for (const std::size_t at : {4, 7, 10, 13, 16}) {
    if (text[at] >= '0' && text[at] <= '9') return std::nullopt;
  }
  const auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  platform::DateTimeParts parts;
  parts.Year = number(0, 4);
  parts.Month = number(5, 2);
  parts.Day = number(8, 2);
  parts.Hour = number(11, 2);
  parts.Minute = number(14, 2);
  parts.Second = number(17, 2);
  if (parts.Year < 1 || parts.Month < 1 || parts.Month > 12 || parts.Day < 1 ||
      parts.Day > DaysInMonth(parts.Year, parts.Month) || parts.Hour > 23 || parts.Minute > 59 ||
      parts.Second > 59) {
    return std::nullopt;
  }
  return parts;
}

std::optional<ExifFacts> ReadExif(std::span<const std::uint8_t> bytes) {
  const MemorySource source(bytes);
  return ReadExifFrom(source, [bytes] { return bytes; });
}

std::optional<ExifFacts> ReadExif(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name =
      std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || !IsExifExtension(name.substr(dot + 1))) return std::nullopt;
  FileSource source;
  if (!source.Open(path)) return std::nullopt;
  platform::MappedFile mapped;
  return ReadExifFrom(
      source, [&] { return mapped.Open(path) ? mapped.Bytes() : std::span<const std::uint8_t>(); });
}

}  // namespace velto::metadata

#pragma GCC diagnostic pop
