#include "metadata/exif.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "metadata/bytesource.h"
#include "metadata/id3text.h"
#include "platform/mappedfile.h"

// exiv2 0.27 hands images out as std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace velto::metadata {
namespace {

constexpr std::string_view kExtensions[] = {
    "jpg", "jpeg", "jpe", "jfif", "tif", "tiff", "png", "heic", "heif", "avif", "webp",
    "dng", "cr2",  "cr3", "crw",  "nef", "nrw",  "arw", "sr2",  "srf",  "srw",  "orf",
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

// The whole of the bytes as one block, for the formats that want it.
using WholeBytes = std::function<std::span<const std::uint8_t>()>;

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

std::string TextOf(const Exiv2::ExifData& data, const char* key) {
  const auto it = data.findKey(Exiv2::ExifKey(key));
  if (it == data.end()) return {};
  const std::string text = it->toString();
  const std::string_view trimmed = TrimTagText(text);
  return DecodeTagText(TextEncoding::Utf8,
                       {reinterpret_cast<const std::uint8_t*>(trimmed.data()), trimmed.size()},
                       false);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// exiv2's reads go through the program's bounded source, so a photo's EXIF block is read and
// its image data is not. Formats that exiv2 parses from one block of memory (TIFF and the raw
// formats built on it) ask for the whole file, which is then mapped, so again only the pages
// it touches are read. Nothing is ever written.
class SourceIo : public Exiv2::BasicIo {
 public:
  SourceIo(const ByteSource& source, const WholeBytes& whole)
      : m_source(source), m_size(source.Size()), m_whole(whole) {}

  int open() override {
    m_pos = 0;
    m_eof = false;
    return 0;
  }
  int close() override { return 0; }
  long write(const Exiv2::byte*, long) override { return 0; }
  long write(Exiv2::BasicIo&) override { return 0; }
  int putb(Exiv2::byte) override { return EOF; }
  Exiv2::DataBuf read(long rcount) override {
    // A damaged length asks for gigabytes; only what the source holds is allocated.
    Exiv2::DataBuf buffer(static_cast<long>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(rcount, 0L)), Left())));
    buffer.size_ = read(buffer.pData_, buffer.size_);
    return buffer;
  }
  long read(Exiv2::byte* buffer, long rcount) override {
    if (rcount <= 0) return 0;
    const auto count = static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(rcount), Left()));
    if (count < static_cast<std::size_t>(rcount)) m_eof = true;
    if (count > 0 && !ReadAt(m_pos, buffer, count)) {
      m_error = 1;
      return 0;
    }
    m_pos += count;
    return static_cast<long>(count);
  }
  int getb() override {
    Exiv2::byte b = 0;
    return read(&b, 1) == 1 ? b : EOF;
  }
  void transfer(Exiv2::BasicIo&) override { throw Exiv2::Error(Exiv2::kerFunctionNotSupported); }
  int seek(long offset, Position from) override {
    const std::int64_t base = from == beg   ? 0
                              : from == cur ? static_cast<std::int64_t>(m_pos)
                                            : static_cast<std::int64_t>(m_size);
    if (offset > 0 && base > INT64_MAX - offset) return 1;
    const std::int64_t target = base + offset;
    if (target < 0) return 1;
    if (static_cast<std::uint64_t>(target) > m_size) {
      m_eof = true;
      return 1;
    }
    m_pos = static_cast<std::uint64_t>(target);
    m_eof = false;
    return 0;
  }
  Exiv2::byte* mmap(bool writeable) override {
    if (writeable) throw Exiv2::Error(Exiv2::kerFunctionNotSupported);
    if (m_mapped.empty()) m_mapped = m_whole();
    if (m_mapped.size() != m_size) throw Exiv2::Error(Exiv2::kerCallFailed);
    // exiv2 reads the block only, as it was asked for read-only.
    return const_cast<Exiv2::byte*>(m_mapped.data());
  }
  int munmap() override { return 0; }
  long tell() const override { return static_cast<long>(m_pos); }
  size_t size() const override { return static_cast<size_t>(m_size); }
  bool isopen() const override { return true; }
  int error() const override { return m_error; }
  bool eof() const override { return m_eof; }
  std::string path() const override { return "photo"; }

 private:
  // exiv2 walks a JPEG's segments a byte or two at a time; those small reads are served from a
  // block read ahead, so a photo costs a few system calls, not one per field.
  static constexpr std::size_t kBlock = 16384;

  std::uint64_t Left() const { return m_pos < m_size ? m_size - m_pos : 0; }

  bool ReadAt(std::uint64_t offset, Exiv2::byte* out, std::size_t count) {
    if (count > kBlock) return m_source.Read(offset, out, count);
    if (offset < m_blockStart || offset + count > m_blockStart + m_block.size()) {
      const auto length =
          static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, m_size - offset));
      m_block.resize(length);
      if (!m_source.Read(offset, m_block.data(), length)) {
        m_block.clear();
        return false;
      }
      m_blockStart = offset;
    }
    std::copy_n(m_block.begin() + static_cast<std::ptrdiff_t>(offset - m_blockStart), count, out);
    return true;
  }

  const ByteSource& m_source;
  std::uint64_t m_size;
  const WholeBytes& m_whole;
  std::span<const std::uint8_t> m_mapped;
  std::vector<Exiv2::byte> m_block;
  std::uint64_t m_blockStart = 0;
  std::uint64_t m_pos = 0;
  bool m_eof = false;
  int m_error = 0;
};

std::optional<ExifFacts> ReadExifFrom(const ByteSource& source, const WholeBytes& whole) {
  if (source.Size() == 0 || source.Size() > static_cast<std::uint64_t>(LONG_MAX)) {
    return std::nullopt;
  }
  PrepareExiv2();
  try {
    Exiv2::BasicIo::AutoPtr io(new SourceIo(source, whole));
    auto image = Exiv2::ImageFactory::open(io);
    if (image.get() == nullptr) return std::nullopt;
    image->readMetadata();
    const Exiv2::ExifData& data = image->exifData();
    if (data.empty()) return std::nullopt;
    ExifFacts facts;
    for (const char* key :
         {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
      facts.Date = ParseExifDate(TextOf(data, key));
      if (facts.Date) break;
    }
    facts.Make = TextOf(data, "Exif.Image.Make");
    facts.Model = TextOf(data, "Exif.Image.Model");
    if (!facts.Date && facts.Make.empty() && facts.Model.empty()) return std::nullopt;
    return facts;
  } catch (const std::exception&) {
    // Damaged or unknown data: exiv2 reports every failure by throwing.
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
