// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tag families of patterns, one unit each (defaulttags.cpp, id3tags.cpp, ...). A family's
// row holds what the tag picker shows of its tags and which facts of an entry they read; its
// unit also holds their expansion, which tags.cpp runs in the order that defines the language.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/entry.h"
#include "engine/factneeds.h"
#include "engine/tags.h"

namespace velto::engine {

struct TagCaption {
  // What the picker's label reads.
  std::string_view Caption;
  // What a click inserts.
  std::string_view Text;
  // What velto-cli tags says the tag stands for.
  std::string_view Meaning;
};

struct TagFamily {
  // The picker's category.
  std::string_view Name;
  std::string_view HelpTopic;
  std::span<const TagCaption> Tags;
  // The facts a tag of the family reads, by the tag's name in lower case without its brackets;
  // nothing for a name that is not the family's.
  FactNeeds (*Needs)(std::string_view name) = nullptr;
};

// In the picker's order, which its stored category positions refer to.
std::span<const TagFamily* const> TagFamilies();

const TagFamily& DefaultTags();
const TagFamily& ID3Tags();
const TagFamily& ImageTags();
const TagFamily& RunDateTags();
const TagFamily& CreatedTags();
const TagFamily& ModifiedTags();
const TagFamily& ExifTags();

// Every tag of the families has a number, from 1 in their order: the number of the tag written
// as `tag` in lower case ("<exif year>", or up to its colon, "<exif date:"); 0 for no tag.
std::uint8_t TagNumber(std::string_view tag);
// The number of the first tag of the text that starts with prefix ("<id3 "); 0 for none.
std::uint8_t FirstTagNumber(std::string_view text, std::string_view prefix);
// The tag as the picker inserts it; empty for 0.
std::string_view TagOfNumber(std::uint8_t number);

// The expansions, on text whose tag names LowerTagNames has lowered.
void ExpandItemCount(std::string& text, std::size_t numItems);
void ExpandDefaultTags(std::string& text, FileEntry& entry, int entryIndex, DirCounters& counters,
                       std::size_t numItems);
void ExpandID3Tags(std::string& text, FileEntry& entry, std::size_t numItems);
void ExpandImageTags(std::string& text, FileEntry& entry);
void ExpandRunDateTags(std::string& text);
void ExpandCreatedTags(std::string& text, const FileEntry& entry);
void ExpandModifiedTags(std::string& text, const FileEntry& entry);
void ExpandExifTags(std::string& text, FileEntry& entry);

}  // namespace velto::engine
