// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/entry.h"

#include "platform/paths.h"

namespace velto::engine {

bool MediaTexts::Empty() const {
  return ID3Album.empty() && ID3Artist.empty() && ID3Genre.empty() && ID3Title.empty() &&
         ID3Year.empty() && ExifMake.empty() && ExifModel.empty();
}

MediaBox::MediaBox(const MediaBox& other)
    : m_texts(other.m_texts ? std::make_unique<MediaTexts>(*other.m_texts) : nullptr) {}

MediaBox& MediaBox::operator=(const MediaBox& other) {
  if (this != &other) {
    m_texts = other.m_texts ? std::make_unique<MediaTexts>(*other.m_texts) : nullptr;
  }
  return *this;
}

const MediaTexts& MediaBox::Get() const {
  static const MediaTexts kNone;
  return m_texts ? *m_texts : kNone;
}

MediaTexts& MediaBox::Made() {
  if (!m_texts) m_texts = std::make_unique<MediaTexts>();
  return *m_texts;
}

void MediaBox::DropIfEmpty() {
  if (m_texts && m_texts->Empty()) m_texts.reset();
}

namespace {

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The dot before the extension: the name's last dot, unless that is its first character, which
// makes a hidden name (.bashrc is a name without extension, .config.json has the extension json).
std::size_t ExtensionDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::string_view FileEntry::BaseName() const {
  const std::string_view name = NameOf(FullPath);
  const std::size_t dot = ExtensionDot(name);
  return IsFile && dot != std::string_view::npos ? name.substr(0, dot) : name;
}

std::string_view FileEntry::Ext() const {
  const std::string_view name = NameOf(FullPath);
  const std::size_t dot = ExtensionDot(name);
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

FileEntry MakeEntry(std::string_view fullPath, bool isFile, std::size_t cellCount) {
  FileEntry e;
  e.IsFile = isFile;
  e.FullPath = std::string(fullPath);
  e.Caption = e.BaseName();
  e.Cells.resize(cellCount);
  return e;
}

std::string EntryDirectory(const FileEntry& entry) {
  return platform::DirectoryPart(entry.FullPath);
}

void Assign(FileEntry& target, const FileEntry& source) {
  if (&target != &source) target = source;
}

void Assign(FileEntry& target, const ListRow& source) {
  if (static_cast<const ListRow*>(&target) == &source) return;
  target.Caption = source.Caption;
  target.Cells = source.Cells;
}

std::string AttribText(std::uint32_t attrib) {
  std::string text = "----";
  if ((attrib & kAttrArchive) != 0) text[0] = 'A';
  if ((attrib & kAttrReadOnly) != 0) text[1] = 'R';
  if ((attrib & kAttrHidden) != 0) text[2] = 'H';
  if ((attrib & kAttrSystem) != 0) text[3] = 'S';
  return text;
}

int ColumnIndexOf(const std::vector<ListColumn>& columns, std::string_view caption) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].Caption == caption) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace velto::engine
