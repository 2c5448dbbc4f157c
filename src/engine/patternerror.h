// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a method's text fails CheckPattern, told as a user can mend it: what is wrong and at
// which character. Also the first bracketed name that is no tag, which stays in the new names
// (and makes them fail the character check) although the pattern is valid. A tag written wrong
// inside (a date's format, alternatives) is told by PatternFault, as the pass's own message.
// Both shells word the error themselves; PatternErrorText is the wording of velto-cli.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/renamesettings.h"

namespace velto::engine {

enum class PatternErrorKind {
  Unclosed,           // a "<" without its ">"
  Unopened,           // a ">" that closes nothing
  NumberEndsPattern,  // "<IncNr" with less than two characters after it
  NumberNotDigits,    // "<IncNr:" followed by something other than digits
  UnknownTag,         // a valid pattern holding "<Foo>", which no tag is
};

struct PatternError {
  PatternErrorKind Kind = PatternErrorKind::Unclosed;
  // The character (counted from 1, in UTF-8 characters) where the fault is: the "<" or ">",
  // or the start of the numbering tag or of the unknown tag.
  std::size_t Position = 0;
  // The unknown tag as typed, brackets included.
  std::string Tag;
};

// The fault of a text as the user typed it (before LowerTagNames); nothing when it is empty
// (a pass does not check an empty text), or CheckPattern accepts it and every bracketed name
// is a tag.
std::optional<PatternError> ExplainPattern(std::string_view text);

// The fault of the text the settings' method builds names from (for Replace, its replacement
// and then the last part of its text to find); nothing for a method without such a text.
std::optional<PatternError> ExplainMethodText(const RenameSettings& settings);

// "the tag opened at character 1 is not closed", "<Foo> is not a tag (velto-cli tags lists
// them)".
std::string PatternErrorText(const PatternError& fault);

}  // namespace velto::engine
