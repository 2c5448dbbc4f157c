// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/factneeds.h"

#include <algorithm>
#include <string>

#include "engine/tagfamilies.h"

namespace velto::engine {
namespace {

// Two searches for one byte each, which the library does many bytes at a time, instead of a
// search for either byte one byte at a time.
bool HasAngle(std::string_view text) {
  return text.find('<') != std::string_view::npos || text.find('>') != std::string_view::npos;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

// The facts of one tag's name (lower case, without its brackets), each of its alternatives'
// (a quoted text reads nothing). Names that are not tags stay in the text as they are and read
// nothing.
FactNeeds FactsOfTag(std::string_view name) {
  FactNeeds needs;
  for (std::size_t begin = 0; begin <= name.size();) {
    std::size_t bar = name.find('|', begin);
    if (bar == std::string_view::npos) bar = name.size();
    const std::string_view alternative = name.substr(begin, bar - begin);
    if (alternative.starts_with('\'')) break;
    for (const TagFamily* family : TagFamilies()) {
      if (family->Needs != nullptr) needs |= family->Needs(alternative);
    }
    begin = bar + 1;
  }
  return needs;
}

}  // namespace

FactNeeds& FactNeeds::operator|=(const FactNeeds& other) {
  Times = Times || other.Times;
  Counts = Counts || other.Counts;
  ID3 = ID3 || other.ID3;
  Image = Image || other.Image;
  Exif = Exif || other.Exif;
  Attrib = Attrib || other.Attrib;
  Size = Size || other.Size;
  return *this;
}

FactNeeds FactsOfText(std::string_view text) {
  const std::string lower = AsciiLower(text);
  FactNeeds needs;
  for (std::size_t open = lower.find('<'); open != std::string::npos;
       open = lower.find('<', open + 1)) {
    const std::size_t close = lower.find('>', open);
    if (close == std::string::npos) return FactNeeds::All();
    const std::string_view name = std::string_view(lower).substr(open + 1, close - open - 1);
    if (name.find('<') != std::string_view::npos) return FactNeeds::All();
    needs |= FactsOfTag(name);
  }
  return needs;
}

bool HasAngleBracket(std::string_view text) {
  return HasAngle(text);
}

FactNeeds FactsOfPass(const RenameSettings& settings, const std::vector<FileEntry>& entries,
                      std::string_view replaceChar, std::string_view workingDirectory) {
  const bool bracketed = settings.Method != MethodId::Attributes &&
                         std::any_of(entries.begin(), entries.end(), [](const FileEntry& entry) {
                           return HasAngle(entry.FullPath);
                         });
  return FactsOfPass(settings, bracketed, replaceChar, workingDirectory);
}

FactNeeds FactsOfPass(const RenameSettings& settings, bool bracketedPaths,
                      std::string_view replaceChar, std::string_view workingDirectory) {
  // The attribute method reads nothing but the attributes and expands no tags.
  if (settings.Method == MethodId::Attributes) {
    FactNeeds attrib;
    attrib.Attrib = true;
    return attrib;
  }
  // Every text a method may expand, whatever the method: more than needed is only slower.
  FactNeeds needs;
  for (const std::string* text : {&settings.Pattern, &settings.WordSeparators, &settings.NameList,
                                  &settings.FindText, &settings.ReplaceText, &settings.AddText}) {
    needs |= FactsOfText(*text);
  }
  for (const RenameSettings& next : settings.Then)
    needs |= FactsOfPass(next, bracketedPaths, replaceChar, workingDirectory);
  // A name, an extension or a folder name with a bracket, put in by a tag, may become a tag.
  if (bracketedPaths || HasAngle(workingDirectory)) return FactNeeds::All();
  // So may a tag value whose brackets are kept.
  if ((needs.ID3 || needs.Exif) && (settings.AnyCharacter || HasAngle(replaceChar)))
    return FactNeeds::All();
  return needs;
}

}  // namespace velto::engine
