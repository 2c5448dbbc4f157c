// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileEntry: the one record every stage of the program reads and writes, one file or folder of
// a list. It holds data only; how its row is drawn belongs to the user interface.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/celltexts.h"
#include "engine/shorttext.h"
#include "platform/clock.h"

namespace velto::engine {

// The display part every list row has: the caption (the first column) and one text per
// further column. Not polymorphic: a virtual table pointer would cost every entry of a long
// list 8 bytes, and the Assign overloads tell an entry from a plain row at compile time.
struct ListRow {
  ShortText Caption;
  CellTexts Cells;
};

// The texts a file's ID3 tag and EXIF data give it. Most entries of a long list have none, so
// an entry holds them apart, and one without them costs a pointer.
struct MediaTexts {
  std::string ID3Album;
  std::string ID3Artist;
  std::string ID3Genre;
  std::string ID3Title;
  std::string ID3Year;
  std::string ExifMake;
  std::string ExifModel;

  bool Empty() const;
};

// An entry's MediaTexts, absent until one is written; it copies with the entry.
class MediaBox {
 public:
  MediaBox() = default;
  MediaBox(const MediaBox& other);
  MediaBox(MediaBox&&) noexcept = default;
  MediaBox& operator=(const MediaBox& other);
  MediaBox& operator=(MediaBox&&) noexcept = default;
  ~MediaBox() = default;

  const MediaTexts& Get() const;
  MediaTexts& Made();
  // Frees the texts when none is left.
  void DropIfEmpty();

 private:
  std::unique_ptr<MediaTexts> m_texts;
};

struct FileEntry : ListRow {
  std::string FullPath;
  std::string NewName;
  // 64 bits, so files of 2 GiB and more keep their true size.
  std::int64_t Size = -1;
  platform::DateTime DateCreated = 0;
  platform::DateTime DateModified = 0;
  // When the photo was taken, from its EXIF data; 0 when it has no date.
  platform::DateTime ExifDate = 0;
  std::int32_t ErrorCode = 0;
  std::uint32_t Attrib = 0;
  std::uint32_t NewAttrib = 0;
  std::int32_t ImgWidth = 0;
  std::int32_t ImgHeight = 0;
  std::int32_t NumFiles = 0;
  std::int32_t NumDirs = 0;
  bool IsFile = true;
  // The 112 of the last pass came from an EXIF tag without its value rather than from a file
  // without an ID3 tag, so its text names EXIF.
  bool ExifWarning = false;
  // The 110 of the last pass came from the regular expression giving up on this name (too
  // costly to match: PCRE2's match, depth or heap limit), not from an invalid method.
  bool ExpressionGaveUp = false;
  bool HasID3 = false;
  std::uint8_t ID3Track = 0;
  // The tag whose fact the entry lacked in the last pass (TagNumber), for the text of its
  // warning; 0 for none.
  std::uint8_t MissingTag = 0;
  // "Leave entries with missing facts unchanged" kept the entry's name: its warning is not
  // renamed.
  bool KeptForMissing = false;
  // The 113 of the last pass came from a number counting down below 0, not from a letter.
  bool CountedBelowZero = false;

  // The name (FullPath after its last "/") up to its last dot, a leading dot not counted; a
  // folder's whole name. Made from FullPath when asked, as is the extension: a list of a
  // million entries holds no copies.
  std::string_view BaseName() const;
  // What follows the name's last dot; empty without one and for a hidden name with no other
  // dot (.bashrc).
  std::string_view Ext() const;

  const std::string& ID3Album() const { return m_media.Get().ID3Album; }
  const std::string& ID3Artist() const { return m_media.Get().ID3Artist; }
  const std::string& ID3Genre() const { return m_media.Get().ID3Genre; }
  const std::string& ID3Title() const { return m_media.Get().ID3Title; }
  const std::string& ID3Year() const { return m_media.Get().ID3Year; }
  const std::string& ExifMake() const { return m_media.Get().ExifMake; }
  const std::string& ExifModel() const { return m_media.Get().ExifModel; }
  // The tag and EXIF texts for writing, made on first use.
  MediaTexts& Media() { return m_media.Made(); }
  // Frees the tag and EXIF texts when they are all empty.
  void DropEmptyMedia() { m_media.DropIfEmpty(); }

 private:
  MediaBox m_media;
};

static_assert(std::is_nothrow_move_constructible_v<FileEntry> &&
              std::is_nothrow_move_assignable_v<FileEntry>);

// Attribute bits as the program stores them.
inline constexpr std::uint32_t kAttrReadOnly = 1;
inline constexpr std::uint32_t kAttrHidden = 2;
inline constexpr std::uint32_t kAttrSystem = 4;
inline constexpr std::uint32_t kAttrDirectory = 16;
inline constexpr std::uint32_t kAttrArchive = 32;

// Four characters for archive, read-only, hidden and system: the letter when the bit is set,
// "-" when it is clear ("A-H-"). The attribute columns, the attribute pass and the file info
// panel all show this text.
std::string AttribText(std::uint32_t attrib);

// A new entry for a path: the path, the caption (its BaseName), Size -1, one empty cell per column
// beyond the caption column, everything else empty.
FileEntry MakeEntry(std::string_view fullPath, bool isFile, std::size_t cellCount);

// The entry's directory: FullPath up to and including its last "/".
std::string EntryDirectory(const FileEntry& entry);

// Copies every field of source, its display part included.
void Assign(FileEntry& target, const FileEntry& source);
// Copies only the display part of a row that is not an entry; the entry's fields stay.
void Assign(FileEntry& target, const ListRow& source);

// One column of a list: its caption and which text of the row it shows (-1: the caption).
struct ListColumn {
  std::string Caption;
  int CellIndex = -1;
};

// The position of the first column whose caption equals the text exactly, or -1.
int ColumnIndexOf(const std::vector<ListColumn>& columns, std::string_view caption);

}  // namespace velto::engine
