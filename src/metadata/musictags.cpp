// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/musictags.h"

#include <taglib/apefile.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavpackfile.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>

#include "metadata/id3text.h"
#include "platform/paths.h"

namespace velto::metadata {
namespace {

enum class Kind { Flac, Ogg, Opus, Mp4, Asf, Ape, WavPack, Musepack };

struct KnownExtension {
  std::string_view Extension;
  Kind FileKind;
};

constexpr KnownExtension kExtensions[] = {
    {"flac", Kind::Flac},   {"ogg", Kind::Ogg}, {"oga", Kind::Ogg}, {"opus", Kind::Opus},
    {"m4a", Kind::Mp4},     {"m4b", Kind::Mp4}, {"mp4", Kind::Mp4}, {"m4p", Kind::Mp4},
    {"wma", Kind::Asf},     {"asf", Kind::Asf}, {"ape", Kind::Ape}, {"wv", Kind::WavPack},
    {"mpc", Kind::Musepack}};

const KnownExtension* Find(std::string_view extension) {
  const std::size_t dot = extension.rfind('.');
  if (dot != std::string_view::npos) extension.remove_prefix(dot + 1);
  for (const auto& known : kExtensions) {
    if (known.Extension.size() != extension.size()) continue;
    if (std::equal(extension.begin(), extension.end(), known.Extension.begin(),
                   [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; })) {
      return &known;
    }
  }
  return nullptr;
}

// Thrown through TagLib to end the reading of a damaged file.
struct PastTheEnd {};

// A damaged count in some formats (WMA's attribute lists) makes TagLib go on reading records
// long after the file has ended, building hundreds of megabytes of empty ones from a file of a
// few hundred bytes. A sound file is read past its end a few times at most.
constexpr int kReadsPastEnd = 64;

// TagLib's reads go through the program's bounded source: nothing beyond its end is ever read,
// and nothing is ever written.
class SourceStream : public TagLib::IOStream {
 public:
  SourceStream(const ByteSource& source, std::string name)
      : m_source(source), m_size(source.Size()), m_name(std::move(name)) {}

  TagLib::FileName name() const override { return m_name.c_str(); }
  TagLib::ByteVector readBlock(unsigned long length) override {
    const std::uint64_t left = m_pos < m_size ? m_size - m_pos : 0;
    if (left == 0 && length > 0 && ++m_readsPastEnd > kReadsPastEnd) throw PastTheEnd();
    const auto count = static_cast<unsigned int>(
        std::min<std::uint64_t>({length, left, std::numeric_limits<unsigned int>::max()}));
    TagLib::ByteVector block(count, 0);
    if (count > 0 && !m_source.Read(m_pos, block.data(), count)) return {};
    m_pos += count;
    return block;
  }
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return true; }
  void seek(long offset, Position p) override {
    const auto base = static_cast<std::int64_t>(p == Beginning ? 0 : p == Current ? m_pos : m_size);
    const std::int64_t target = base + offset;
    if (target >= 0) m_pos = static_cast<std::uint64_t>(target);
  }
  void clear() override {}
  long tell() const override { return static_cast<long>(m_pos); }
  long length() override { return static_cast<long>(m_size); }
  void truncate(long) override {}

 private:
  const ByteSource& m_source;
  std::uint64_t m_size;
  std::uint64_t m_pos = 0;
  std::string m_name;
  int m_readsPastEnd = 0;
};

// TagLib prints its complaints about damaged files to standard error unless told otherwise.
class SilentListener : public TagLib::DebugListener {
 public:
  void printMessage(const TagLib::String&) override {}
};

void SilenceTagLib() {
  static std::once_flag once;
  static SilentListener listener;
  std::call_once(once, [] { TagLib::setDebugListener(&listener); });
}

std::unique_ptr<TagLib::File> Open(Kind kind, TagLib::IOStream& stream) {
  constexpr bool kNoAudio = false;
  const auto valid = [](std::unique_ptr<TagLib::File> file) {
    return file->isValid() ? std::move(file) : nullptr;
  };
  switch (kind) {
    case Kind::Flac:
      return valid(std::make_unique<TagLib::FLAC::File>(
          &stream, TagLib::ID3v2::FrameFactory::instance(), kNoAudio));
    case Kind::Ogg: {
      // ".ogg" and ".oga" hold Vorbis mostly, but Opus and FLAC streams as well.
      if (auto file = valid(std::make_unique<TagLib::Ogg::Vorbis::File>(&stream, kNoAudio)))
        return file;
      stream.seek(0, TagLib::IOStream::Beginning);
      if (auto file = valid(std::make_unique<TagLib::Ogg::Opus::File>(&stream, kNoAudio)))
        return file;
      stream.seek(0, TagLib::IOStream::Beginning);
      return valid(std::make_unique<TagLib::Ogg::FLAC::File>(&stream, kNoAudio));
    }
    case Kind::Opus:
      return valid(std::make_unique<TagLib::Ogg::Opus::File>(&stream, kNoAudio));
    case Kind::Mp4:
      return valid(std::make_unique<TagLib::MP4::File>(&stream, kNoAudio));
    case Kind::Asf:
      return valid(std::make_unique<TagLib::ASF::File>(&stream, kNoAudio));
    case Kind::Ape:
      return valid(std::make_unique<TagLib::APE::File>(&stream, kNoAudio));
    case Kind::WavPack:
      return valid(std::make_unique<TagLib::WavPack::File>(&stream, kNoAudio));
    case Kind::Musepack:
      return valid(std::make_unique<TagLib::MPC::File>(&stream, kNoAudio));
  }
  return nullptr;
}

std::string Utf8Of(const TagLib::String& text) {
  const std::string bytes = text.to8Bit(true);
  const std::string_view trimmed = TrimTagText(bytes);
  return DecodeTagText(TextEncoding::Utf8,
                       {reinterpret_cast<const std::uint8_t*>(trimmed.data()), trimmed.size()},
                       false);
}

}  // namespace

bool IsOtherMusicExtension(std::string_view extension) {
  return Find(extension) != nullptr;
}

bool LoadOtherMusicTag(engine::FileEntry& entry, const ByteSource& source,
                       std::string_view extension) {
  const KnownExtension* known = Find(extension);
  if (known == nullptr) return false;
  SilenceTagLib();
  try {
    SourceStream stream(source, entry.FullPath);
    const std::unique_ptr<TagLib::File> file = Open(known->FileKind, stream);
    const TagLib::Tag* tag = file ? file->tag() : nullptr;
    if (tag == nullptr || tag->isEmpty()) return false;
    entry.HasID3 = true;
    entry.Media().ID3Title = Utf8Of(tag->title());
    entry.Media().ID3Artist = Utf8Of(tag->artist());
    entry.Media().ID3Album = Utf8Of(tag->album());
    entry.Media().ID3Genre = Utf8Of(tag->genre());
    entry.Media().ID3Year = tag->year() > 0 ? std::to_string(tag->year()) : std::string();
    // As an ID3v2 track number, reduced to its low 8 bits.
    entry.ID3Track = static_cast<std::uint8_t>(tag->track() & 0xFF);
    return true;
  } catch (const std::exception&) {
    return false;
  } catch (const PastTheEnd&) {
    return false;
  }
}

bool LoadOtherMusicTag(engine::FileEntry& entry) {
  const std::string name = platform::FileNamePart(entry.FullPath);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || !IsOtherMusicExtension(name.substr(dot + 1))) return false;
  FileSource source;
  if (!source.Open(entry.FullPath)) return false;
  return LoadOtherMusicTag(entry, source, name.substr(dot + 1));
}

}  // namespace velto::metadata
