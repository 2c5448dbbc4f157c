// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tags of alternatives: <EXIF Year|Year Modified> stands for the first of its tags that has a
// value for the entry, and a quoted text may come last, <ID3 Artist|'Unknown Artist'>, for
// when none has. Any tag may be an alternative. Found in text whose tag names are lowered.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entry.h"
#include "engine/tags.h"

namespace velto::engine {

struct AlternativesTag {
  // From its "<" to one past its ">".
  std::size_t Begin = 0;
  std::size_t End = 0;
  // The names of the tags, without brackets; an empty one is a fault of the pattern.
  std::vector<std::string_view> Names;
  // The quoted text after the last "|'", without its quotes.
  std::optional<std::string_view> Text;
  // A "|'" whose quote does not close right before the ">".
  bool BadQuote = false;
};

// The first tag at or after from whose name holds a "|".
std::optional<AlternativesTag> NextAlternatives(std::string_view text, std::size_t from);

// Preparation: an alternative that is a run tag has a value for every entry, so it and what
// follows it become one quoted text.
void QuoteRunAlternatives(std::string& text, std::size_t numItems);

// Each tag of alternatives becomes the value of its first alternative that has one, or its
// quoted text. When none has a value the tag becomes empty with the code the first gave.
void ExpandAlternatives(std::string& text, FileEntry& entry, int entryIndex, DirCounters& counters,
                        std::size_t numItems);

}  // namespace velto::engine
