// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/alternatives.h"

#include "engine/errortexts.h"
#include "engine/tagfamilies.h"
#include "engine/textmethods.h"

namespace velto::engine {
namespace {

// The code of an alternative and what explains it.
struct Outcome {
  int Code = kCodeOk;
  bool ExifWarning = false;
  std::uint8_t MissingTag = 0;
};

Outcome OutcomeOf(const FileEntry& entry) {
  return {entry.ErrorCode, entry.ExifWarning, entry.MissingTag};
}

void Restore(FileEntry& entry, const Outcome& outcome) {
  entry.ErrorCode = outcome.Code;
  entry.ExifWarning = outcome.ExifWarning;
  entry.MissingTag = outcome.MissingTag;
}

}  // namespace

std::optional<AlternativesTag> NextAlternatives(std::string_view text, std::size_t from) {
  for (std::size_t open = text.find('<', from); open != std::string_view::npos;
       open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (name.find('<') != std::string_view::npos || name.find('|') == std::string_view::npos) {
      continue;
    }
    AlternativesTag tag;
    tag.Begin = open;
    tag.End = close + 1;
    std::string_view tags = name;
    if (const std::size_t quote = name.find("|'"); quote != std::string_view::npos) {
      const std::string_view quoted = name.substr(quote + 2);
      tag.BadQuote = quoted.empty() || quoted.back() != '\'';
      if (!tag.BadQuote) tag.Text = quoted.substr(0, quoted.size() - 1);
      tags = name.substr(0, quote);
    }
    for (std::size_t begin = 0;;) {
      const std::size_t bar = tags.find('|', begin);
      tag.Names.push_back(tags.substr(begin, bar == std::string_view::npos ? bar : bar - begin));
      if (bar == std::string_view::npos) break;
      begin = bar + 1;
    }
    return tag;
  }
  return std::nullopt;
}

void QuoteRunAlternatives(std::string& text, std::size_t numItems) {
  for (auto tag = NextAlternatives(text, 0); tag; tag = NextAlternatives(text, tag->End)) {
    std::size_t at = tag->Begin + 1;
    for (const std::string_view name : tag->Names) {
      const std::string alone = "<" + std::string(name) + ">";
      const std::string value = ExpandRunTags(alone, numItems);
      if (value != alone) {
        // The first alternative stands for the whole tag.
        const bool first = at == tag->Begin + 1;
        const std::size_t from = first ? tag->Begin : at;
        const std::string rest = first ? value : "'" + value + "'>";
        text.replace(from, tag->End - from, rest);
        tag->End = from + rest.size();
        break;
      }
      at += name.size() + 1;
    }
  }
}

void ExpandAlternatives(std::string& text, FileEntry& entry, int entryIndex, DirCounters& counters,
                        std::size_t numItems) {
  for (auto tag = NextAlternatives(text, 0); tag; tag = NextAlternatives(text, tag->Begin)) {
    const Outcome before = OutcomeOf(entry);
    std::optional<std::string> value;
    // What the first alternative without a value gave, which stays when none has one.
    std::optional<Outcome> first;
    for (const std::string_view name : tag->Names) {
      Restore(entry, Outcome{});
      const std::string alone = "<" + std::string(name) + ">";
      std::string expanded = ExpandEntryTags(alone, entry, entryIndex, counters, numItems);
      if (entry.ErrorCode == kCodeOk && !expanded.empty() && expanded != alone) {
        value = std::move(expanded);
        break;
      }
      if (!first) first = OutcomeOf(entry);
    }
    Restore(entry, before);
    if (!value && tag->Text) value = std::string(*tag->Text);
    if (!value && first && first->Code > kCodeOk) {
      const int combined = CombineStatus(before.Code, first->Code);
      if (combined != before.Code) {
        entry.ErrorCode = combined;
        entry.ExifWarning = first->ExifWarning;
      }
      if (entry.MissingTag == 0) entry.MissingTag = first->MissingTag;
    }
    text.replace(tag->Begin, tag->End - tag->Begin, value.value_or(std::string()));
    tag->Begin += value ? value->size() : 0;
  }
}

}  // namespace velto::engine
