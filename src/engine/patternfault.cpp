// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/patternfault.h"

#include "engine/alternatives.h"
#include "engine/dateformat.h"
#include "engine/numbering.h"
#include "engine/tags.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr std::string_view kDatePrefixes[] = {
    "date:", "date created:", "date modified:", "exif date:"};

// What is wrong with one tag's lowered name, without its brackets.
std::string NameFault(std::string_view name) {
  for (const std::string_view prefix : kDatePrefixes) {
    if (name.starts_with(prefix)) return DateFormatFault(name.substr(prefix.size()));
  }
  for (const std::string_view prefix :
       {std::string_view("incnrdir:"), std::string_view("incnr:")}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view values = name.substr(prefix.size());
    if (values.find(',') != std::string_view::npos) return NumberingFault(values);
    return {};
  }
  return {};
}

// A tag is known when it stands for something: its expansion for some entry is not itself.
bool IsTag(std::string_view name, std::size_t numItems) {
  const std::string alone = "<" + std::string(name) + ">";
  FileEntry entry = MakeEntry("/x", true, 0);
  DirCounters counters;
  return ExpandEntryTags(ExpandRunTags(alone, numItems), entry, 0, counters, numItems) != alone;
}

std::string AlternativesFault(const AlternativesTag& tag) {
  if (tag.BadQuote) return "a quoted text must be the last alternative and end with '";
  for (const std::string_view name : tag.Names) {
    if (name.empty()) return "an alternative is empty";
    if (!IsTag(name, 1)) return "\"" + std::string(name) + "\" is no tag";
    if (std::string fault = NameFault(name); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace

std::string PatternFault(std::string_view pattern) {
  const std::string lowered = LowerTagNames(pattern);
  for (std::size_t open = lowered.find('<'); open != std::string::npos;
       open = lowered.find('<', open + 1)) {
    const std::size_t close = lowered.find('>', open);
    if (close == std::string::npos) break;
    const std::string_view name = std::string_view(lowered).substr(open + 1, close - open - 1);
    if (name.find('<') != std::string_view::npos) continue;
    std::string fault;
    if (name.find('|') != std::string_view::npos) {
      fault = AlternativesFault(*NextAlternatives(lowered, open));
    } else {
      fault = NameFault(name);
    }
    if (!fault.empty()) return std::string(pattern.substr(open, close + 1 - open)) + ": " + fault;
  }
  return {};
}

}  // namespace velto::engine
