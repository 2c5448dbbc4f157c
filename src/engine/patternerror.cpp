// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/patternerror.h"

#include <algorithm>
#include <vector>

#include "engine/methodcatalogue.h"
#include "engine/numbering.h"
#include "engine/tags.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

// The UTF-8 character that the byte at offset starts, counted from 1.
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i <= offset && i < text.size(); ++i) {
    characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  }
  return characters;
}

PatternError At(PatternErrorKind kind, std::string_view text, std::size_t offset) {
  return {kind, CharacterAt(text, offset), {}};
}

// A name in brackets is a tag when it stands for something: its expansion, for some entry, is
// not itself. So every tag the language knows counts, with its arguments.
bool IsTag(std::string_view tag) {
  FileEntry entry = MakeEntry("/x", true, 0);
  DirCounters counters;
  return ExpandEntryTags(ExpandRunTags(tag, 1), entry, 0, counters, 1) != tag;
}

// The brackets as CheckPattern counts them: a ">" pairs with the last "<" still open.
std::optional<PatternError> BracketFault(std::string_view text) {
  std::vector<std::size_t> open;
  std::optional<std::size_t> unopened;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      open.push_back(i);
    } else if (text[i] == '>') {
      if (!open.empty()) {
        open.pop_back();
      } else if (!unopened) {
        unopened = i;
      }
    }
  }
  // Only a difference in the counts is a fault: "><" passes.
  std::size_t opening = 0;
  std::size_t closing = 0;
  for (const char c : text) {
    opening += c == '<';
    closing += c == '>';
  }
  if (opening > closing) return At(PatternErrorKind::Unclosed, text, open.front());
  if (closing > opening) return At(PatternErrorKind::Unopened, text, *unopened);
  return std::nullopt;
}

// The numbering tags as CheckPattern reads them, in the lower-cased text.
std::optional<PatternError> NumberFault(std::string_view original, std::string_view lowered) {
  for (std::size_t at = lowered.find("<incnr"); at != std::string_view::npos;
       at = lowered.find("<incnr", at + 1)) {
    const std::string_view rest = lowered.substr(at + 6);
    if (rest.starts_with("dir")) continue;
    if (rest.size() < 2) return At(PatternErrorKind::NumberEndsPattern, original, at);
    if (rest[0] != ':') continue;
    // The numbers end at the ">", or at the "|" of the next alternative.
    const std::size_t end = std::min(rest.find('>'), rest.find('|'));
    const std::string_view values =
        rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    if (!IsDigits(values) && !ParseNumbering(values)) {
      return At(PatternErrorKind::NumberNotDigits, original, at);
    }
  }
  return std::nullopt;
}

std::optional<PatternError> UnknownTag(std::string_view original, std::string_view lowered) {
  for (std::size_t at = lowered.find('<'); at != std::string_view::npos;
       at = lowered.find('<', at + 1)) {
    const std::size_t close = lowered.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = lowered.substr(at, close - at + 1);
    // A tag of alternatives is checked with the pattern.
    if (tag.find_first_of("<|", 1) != std::string_view::npos || IsTag(tag)) continue;
    PatternError fault = At(PatternErrorKind::UnknownTag, original, at);
    fault.Tag = original.substr(at, close - at + 1);
    return fault;
  }
  return std::nullopt;
}

// tagsNamed: the text's tags end up in names, so a name in brackets that is no tag is a fault.
std::optional<PatternError> Explain(std::string_view text, bool tagsNamed) {
  if (text.empty()) return std::nullopt;
  const std::string lowered = LowerTagNames(text);
  // A refused pattern that neither fault explains has a tag written wrong, which the pass's
  // own message names (PatternFault).
  if (CheckPattern(lowered) != 100) {
    if (auto fault = BracketFault(text)) return fault;
    return NumberFault(text, lowered);
  }
  return tagsNamed ? UnknownTag(text, lowered) : std::nullopt;
}

}  // namespace

std::optional<PatternError> ExplainPattern(std::string_view text) {
  return Explain(text, true);
}

std::optional<PatternError> ExplainMethodText(const RenameSettings& settings) {
  const MethodInfo& method = MethodOf(settings.Method);
  if (method.MainText == nullptr) return std::nullopt;
  // The word separators and the text to find never become part of a name.
  const bool separators = settings.Method == MethodId::NewCase;
  if (auto fault = Explain(settings.*method.MainText, !separators)) return fault;
  if (settings.Method != MethodId::Replace || settings.ReplaceRegex) return std::nullopt;
  // Only the part after the last "/" of the text to find is read as a pattern.
  const std::string_view find = settings.FindText;
  const std::size_t slash = find.rfind('/');
  if (slash == std::string_view::npos) return Explain(find, false);
  auto fault = Explain(find.substr(slash + 1), false);
  // Counted in the whole text, as the user sees it.
  if (fault) fault->Position += CharacterAt(find, slash);
  return fault;
}

std::string PatternErrorText(const PatternError& fault) {
  const std::string at = std::to_string(fault.Position);
  switch (fault.Kind) {
    case PatternErrorKind::Unclosed:
      return "the tag opened at character " + at + " is not closed";
    case PatternErrorKind::Unopened:
      return "the > at character " + at + " closes no tag";
    case PatternErrorKind::NumberEndsPattern:
      return "the <IncNr tag at character " + at +
             " needs more after it: write <IncNr:1>, or put text behind it";
    case PatternErrorKind::NumberNotDigits:
      return "the <IncNr tag at character " + at +
             " takes a number after its colon, as in <IncNr:1>";
    case PatternErrorKind::UnknownTag:
      return fault.Tag + " at character " + at + " is not a tag (velto-cli tags lists them)";
  }
  return {};
}

}  // namespace velto::engine
