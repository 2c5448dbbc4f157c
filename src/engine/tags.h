// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tag language of patterns: preparation (LowerTagNames, CheckPattern, ExpandRunTags) once
// per pass, ExpandEntryTags per entry, and the byte-wise text helpers the tags are found with.
// Positions are 1-based; 0 means not found.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/entry.h"

namespace velto::engine {

// Per-pass running counts of <IncNrDir>, keyed by the entry's directory (exact comparison).
using DirCounters = std::unordered_map<std::string, int>;

std::string LowerTagNames(std::string_view text);
// 100 when the pattern is valid, 110 when not.
int CheckPattern(std::string_view text);
// Replaces the clock tags from platform::Now() and <numitems> with numItems.
std::string ExpandRunTags(std::string_view text, std::size_t numItems);
// Expands the entry tags for the entry at entryIndex of a list of numItems entries; may set
// entry.ErrorCode to 110, 111, 112 or 113, and entry.ExifWarning with a 112 of an EXIF tag.
std::string ExpandEntryTags(std::string_view text, FileEntry& entry, int entryIndex,
                            DirCounters& counters, std::size_t numItems);

std::size_t FindFrom(std::string_view text, std::string_view sub, std::size_t start);
std::size_t FindFromNoCase(std::string_view text, std::string_view sub, std::size_t start);
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view value,
                       bool caseSensitive);

}  // namespace velto::engine
