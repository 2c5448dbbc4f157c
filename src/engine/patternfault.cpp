#include "engine/patternfault.h"

#include <vector>

#include "engine/methodcatalogue.h"
#include "engine/tagcatalogue.h"
#include "engine/tags.h"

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

PatternFault At(PatternFaultKind kind, std::string_view text, std::size_t offset) {
  return {kind, CharacterAt(text, offset), {}};
}

// A tag's name: what stands between its "<" and its ":" or ">", in lower case.
std::string_view NameOf(std::string_view tag) {
  const std::size_t end = tag.find_first_of(":>", 1);
  return tag.substr(1, (end == std::string_view::npos ? tag.size() : end) - 1);
}

bool IsTagName(std::string_view name) {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const TagCategory& category : TagCatalogue()) {
      for (const TagLabel& label : category.Labels) {
        names.emplace_back(NameOf(LowerTagNames(label.Text)));
      }
    }
    return names;
  }();
  for (const std::string& known : kNames) {
    if (known == name) return true;
  }
  return false;
}

// The brackets as CheckPattern counts them: a ">" pairs with the last "<" still open.
std::optional<PatternFault> BracketFault(std::string_view text) {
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
  if (opening > closing) return At(PatternFaultKind::Unclosed, text, open.front());
  if (closing > opening) return At(PatternFaultKind::Unopened, text, *unopened);
  return std::nullopt;
}

// The numbering tags as CheckPattern reads them, in the lower-cased text.
std::optional<PatternFault> NumberFault(std::string_view original, std::string_view lowered) {
  for (std::size_t at = lowered.find("<incnr"); at != std::string_view::npos;
       at = lowered.find("<incnr", at + 1)) {
    const std::string_view rest = lowered.substr(at + 6);
    if (rest.starts_with("dir")) continue;
    if (rest.size() < 2) return At(PatternFaultKind::NumberEndsPattern, original, at);
    if (rest[0] != ':') continue;
    const std::size_t close = rest.find('>');
    const std::string_view digits =
        rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return At(PatternFaultKind::NumberNotDigits, original, at);
    }
  }
  return std::nullopt;
}

std::optional<PatternFault> UnknownTag(std::string_view original, std::string_view lowered) {
  for (std::size_t at = lowered.find('<'); at != std::string_view::npos;
       at = lowered.find('<', at + 1)) {
    const std::size_t close = lowered.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    if (lowered.find('<', at + 1) < close) continue;
    if (IsTagName(NameOf(lowered.substr(at, close - at + 1)))) continue;
    PatternFault fault = At(PatternFaultKind::UnknownTag, original, at);
    fault.Tag = original.substr(at, close - at + 1);
    return fault;
  }
  return std::nullopt;
}

// tagsNamed: the text's tags end up in names, so a name in brackets that is no tag is a fault.
std::optional<PatternFault> Explain(std::string_view text, bool tagsNamed) {
  if (text.empty()) return std::nullopt;
  const std::string lowered = LowerTagNames(text);
  if (CheckPattern(lowered) != 100) {
    if (auto fault = BracketFault(text)) return fault;
    if (auto fault = NumberFault(text, lowered)) return fault;
  }
  return tagsNamed ? UnknownTag(text, lowered) : std::nullopt;
}

}  // namespace

std::optional<PatternFault> ExplainPattern(std::string_view text) {
  return Explain(text, true);
}

std::optional<PatternFault> ExplainMethodText(const RenameSettings& settings) {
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

std::string PatternFaultText(const PatternFault& fault) {
  const std::string at = std::to_string(fault.Position);
  switch (fault.Kind) {
    case PatternFaultKind::Unclosed:
      return "the tag opened at character " + at + " is not closed";
    case PatternFaultKind::Unopened:
      return "the > at character " + at + " closes no tag";
    case PatternFaultKind::NumberEndsPattern:
      return "the <IncNr tag at character " + at +
             " needs more after it: write <IncNr:1>, or put text behind it";
    case PatternFaultKind::NumberNotDigits:
      return "the <IncNr tag at character " + at +
             " takes a number after its colon, as in <IncNr:1>";
    case PatternFaultKind::UnknownTag:
      return fault.Tag + " at character " + at + " is not a tag (velto-cli tags lists them)";
  }
  return {};
}

}  // namespace velto::engine
