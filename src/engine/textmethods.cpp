// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textmethods.h"

#include <limits>
#include <optional>

#include "engine/errortexts.h"
#include "engine/patternfault.h"
#include "engine/textlines.h"
#include "engine/unicodecase.h"
#include "engine/utf8text.h"

namespace velto::engine {
namespace {

// A number as the method options hold it: one or more digits and nothing else. Values too
// large to matter are held at a bound no name reaches.
std::optional<std::size_t> NumberOf(const std::string& text) {
  constexpr std::size_t kBound = std::numeric_limits<std::size_t>::max() / 16;
  if (text.empty()) return std::nullopt;
  std::size_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value >= kBound ? kBound : value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

// A replacement that holds the later search texts makes the name grow with every search text,
// exponentially. Far beyond this length the name fails the length check whatever follows, so the
// growth stops here instead of exhausting the memory.
constexpr std::size_t kMaxReplacedName = 64 * 1024;

bool HasExtensionPart(const FileEntry& entry) {
  return entry.IsFile && (!entry.Ext().empty() || entry.FullPath.ends_with('.'));
}

std::string WithExtension(const FileEntry& entry, std::string name) {
  if (HasExtensionPart(entry)) {
    name += '.';
    name += entry.Ext();
  }
  return name;
}

// The name a method works on: without the extension when it leaves the extension alone.
std::string NameToChange(const FileEntry& entry, bool ignoreExtension) {
  std::string base(entry.BaseName());
  return ignoreExtension ? base : WithExtension(entry, std::move(base));
}

std::string ChangeAllLettersCase(std::string_view part, int mode, std::string_view separators) {
  switch (mode) {
    case kCaseLower:
      return LowerAllLetters(part);
    case kCaseUpper:
      return UpperAllLetters(part);
    case kCaseUpperFirst:
      return CaseFirstAllLetters(part, {}, true, false);
    case kCaseLowerFirst:
      return CaseFirstAllLetters(part, {}, false, false);
    case kCaseUpperWords:
      return CaseFirstAllLetters(part, separators, true, true);
    case kCaseLowerWords:
      return CaseFirstAllLetters(part, separators, false, true);
    case kCaseInvert:
      return InvertAllLetters(part);
    default:
      return std::string(part);
  }
}

std::string ChangeCase(std::string_view part, int mode, std::string_view separators,
                       bool allLetters) {
  if (allLetters) return ChangeAllLettersCase(part, mode, separators);
  switch (mode) {
    case kCaseLower:
      return LowerAscii(part);
    case kCaseUpper:
      return UpperAscii(part);
    case kCaseUpperFirst:
      return CaseFirstLetters(part, {}, true, false);
    case kCaseLowerFirst:
      return CaseFirstLetters(part, {}, false, false);
    case kCaseUpperWords:
      return CaseFirstLetters(part, separators, true, true);
    case kCaseLowerWords:
      return CaseFirstLetters(part, separators, false, true);
    case kCaseInvert:
      return InvertCase(part);
    default:
      return std::string(part);
  }
}

}  // namespace

int CombineStatus(int status, int code) {
  if (code <= kCodeOk) return status;
  const bool statusStops = status != kCodeOk && !IsWarning(status);
  return statusStops && IsWarning(code) ? status : code;
}

PreparedMethod::PreparedMethod(const RenameSettings& settings, std::size_t numItems)
    : m_settings(settings), m_numItems(numItems) {
  // Attributes changes no names; its pass is another.
  if (settings.Method == MethodId::Attributes) {
    m_status = kCodeBadMethod;
    return;
  }
  auto prepare = [&](const std::string& text) {
    const std::string lowered = LowerTagNames(text);
    m_status = CheckPattern(lowered);
    if (m_status == kCodeBadMethod && m_errorMessage.empty()) m_errorMessage = PatternFault(text);
    return ExpandRunTags(lowered, numItems);
  };
  if (const auto main = MethodOf(settings.Method).MainText;
      main != nullptr && !(settings.*main).empty()) {
    m_mainText = prepare(settings.*main);
  }
  if (settings.Method == MethodId::List) {
    m_texts = SplitLines(m_mainText);
  } else if (settings.Method == MethodId::Replace && settings.ReplaceRegex) {
    // The expression is no tag text: "(?<name>" would read as a tag.
    if (m_status == kCodeOk && !settings.FindText.empty()) {
      m_regex = RegexReplace::Compile(settings.FindText, settings.ReplaceCaseSensitive, m_mainText,
                                      m_errorMessage);
      if (!m_regex) m_status = kCodeBadMethod;
    }
  } else if (settings.Method == MethodId::Replace) {
    const std::string& find = settings.FindText;
    const std::size_t lastSlash = find.rfind('/');
    std::size_t begin = 0;
    if (lastSlash != std::string::npos) {
      for (std::size_t slash = find.find('/'); begin <= lastSlash; slash = find.find('/', begin)) {
        m_texts.push_back(find.substr(begin, slash - begin));
        begin = slash + 1;
      }
    }
    if (begin < find.size()) m_texts.push_back(prepare(find.substr(begin)));
  }
  m_then.reserve(settings.Then.size());
  for (const RenameSettings& next : settings.Then) {
    const PreparedMethod& step = m_then.emplace_back(next, numItems);
    if (m_status == kCodeOk) m_status = step.Status();
    if (m_errorMessage.empty()) m_errorMessage = step.ErrorMessage();
  }
}

std::string PreparedMethod::NewNameOf(FileEntry& entry, int entryIndex, int& status) {
  entry.ExifWarning = false;
  entry.MissingTag = 0;
  entry.CountedBelowZero = false;
  std::string name = OwnNewNameOf(entry, entryIndex, status);
  if (m_then.empty()) return name;
  // Each further method sees the entry as if it had the name already; the folders a name
  // may begin with stay in front of what the next method makes of the rest.
  std::string fullPath = std::move(entry.FullPath);
  const std::size_t nameStart = fullPath.rfind('/') + 1;
  for (PreparedMethod& next : m_then) {
    if (!MayRename(status)) break;
    entry.FullPath.assign(fullPath, 0, nameStart).append(name);
    const std::size_t folders = name.rfind('/') + 1;
    std::string rest = next.OwnNewNameOf(entry, entryIndex, status);
    name.replace(folders, std::string::npos, rest);
  }
  entry.FullPath = std::move(fullPath);
  return name;
}

std::string PreparedMethod::OwnNewNameOf(FileEntry& entry, int entryIndex, int& status) {
  switch (m_settings.Method) {
    case MethodId::NewName:
      return Expand(m_mainText, entry, entryIndex, status);
    case MethodId::NewCase:
      return NewCase(entry, entryIndex, status);
    case MethodId::Remove:
      return Remove(entry);
    case MethodId::List:
      return List(entry, entryIndex, status);
    case MethodId::Replace:
      return Replace(entry, entryIndex, status);
    case MethodId::Add:
      return Add(entry, entryIndex, status);
    default:
      status = kCodeBadMethod;
      return {};
  }
}

std::string PreparedMethod::Expand(std::string_view text, FileEntry& entry, int entryIndex,
                                   int& status) {
  entry.ErrorCode = status;
  std::string result = ExpandEntryTags(text, entry, entryIndex, m_counters, m_numItems);
  status = CombineStatus(status, entry.ErrorCode);
  return result;
}

std::string PreparedMethod::NewCase(FileEntry& entry, int entryIndex, int& status) {
  const int mode = m_settings.CaseMode;
  // The expanded separator text stands for the entries that follow as well.
  if (mode == kCaseUpperWords) m_mainText = Expand(m_mainText, entry, entryIndex, status);
  const std::string_view separators =
      mode == kCaseUpperWords ? std::string_view(m_mainText) : m_settings.WordSeparators;
  const int applyTo = m_settings.ApplyTo;
  const bool all = m_settings.CaseAllLetters;
  const auto change = [&](std::string_view part) {
    if (!m_settings.CaseTransliterate) return ChangeCase(part, mode, separators, all);
    return ChangeCase(PlainLetters(part), mode, separators, all);
  };
  std::string name =
      applyTo == kApplyExtension ? std::string(entry.BaseName()) : change(entry.BaseName());
  if (!HasExtensionPart(entry)) return name;
  name += '.';
  if (applyTo == kApplyFilename) {
    name += entry.Ext();
  } else {
    name += change(entry.Ext());
  }
  return name;
}

std::string PreparedMethod::Remove(const FileEntry& entry) const {
  const bool ignoreExtension = m_settings.RemoveIgnoreExtension;
  std::string name = NameToChange(entry, ignoreExtension);
  const auto start = NumberOf(m_settings.RemoveStart);
  const auto count = NumberOf(m_settings.RemoveLength);
  if (start && count) {
    std::size_t begin = *start;
    if (m_settings.RemoveBackwards) {
      const std::size_t length = CharStarts(name).size() - 1;
      // Position 1 is the last character; 0 and positions before the first remove nothing.
      begin = *start == 0 || *start > length ? 0 : length - *start + 1;
    }
    name = EraseChars(name, begin, *count);
  }
  return ignoreExtension ? WithExtension(entry, std::move(name)) : name;
}

std::string PreparedMethod::List(FileEntry& entry, int entryIndex, int& status) {
  const auto index = static_cast<std::size_t>(entryIndex);
  if (index >= m_texts.size()) {
    status = kCodeNoName;
    return {};
  }
  return Expand(m_texts[index], entry, entryIndex, status);
}

std::string PreparedMethod::Replace(FileEntry& entry, int entryIndex, int& status) {
  const bool ignoreExtension = m_settings.ReplaceIgnoreExtension;
  if (m_settings.ReplaceRegex) {
    std::string name = NameToChange(entry, ignoreExtension);
    if (m_regex) name = ReplaceRegex(std::move(name), entry, entryIndex, status);
    return ignoreExtension ? WithExtension(entry, std::move(name)) : name;
  }
  const std::string replacement = Expand(m_mainText, entry, entryIndex, status);
  std::string name = NameToChange(entry, ignoreExtension);
  for (const auto& search : m_texts) {
    const std::string find = Expand(search, entry, entryIndex, status);
    name = ReplaceText(name, find, replacement, m_settings.ReplaceCaseSensitive, kMaxReplacedName);
    // The name is far past any length a file name can have: further searches would only
    // keep growing it, by up to the cap each.
    if (name.size() > kMaxReplacedName) break;
  }
  return ignoreExtension ? WithExtension(entry, std::move(name)) : name;
}

std::string PreparedMethod::ReplaceRegex(std::string name, FileEntry& entry, int entryIndex,
                                         int& status) {
  const auto& pieces = m_regex->Pieces();
  std::vector<std::string> literals(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].Group < 0) literals[i] = Expand(pieces[i].Text, entry, entryIndex, status);
  }
  auto replaced = m_regex->Apply(name, literals);
  if (!replaced) {
    // The expression gave up on this name (its match limits); the name is not guessed at.
    status = kCodeBadMethod;
    entry.ExpressionGaveUp = true;
    return {};
  }
  return std::move(*replaced);
}

std::string PreparedMethod::Add(FileEntry& entry, int entryIndex, int& status) {
  const bool ignoreExtension = m_settings.AddIgnoreExtension;
  std::string name = NameToChange(entry, ignoreExtension);
  if (const auto position = NumberOf(m_settings.AddPosition)) {
    const std::string text = Expand(m_mainText, entry, entryIndex, status);
    std::size_t before = *position;
    if (m_settings.AddBackwards) {
      const std::size_t length = CharStarts(name).size() - 1;
      // Position 1 is after the last character; positions beyond the first insert in front.
      before = *position > length + 1 ? 1 : length - *position + 2;
    }
    if (!text.empty()) name = InsertBeforeChar(name, before, text);
  }
  return ignoreExtension ? WithExtension(entry, std::move(name)) : name;
}

}  // namespace velto::engine
