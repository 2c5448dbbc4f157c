// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/columnsets.h"

#include <algorithm>

#include "platform/datafolder.h"
#include "platform/paths.h"

namespace velto::settings {

namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
  });
}

std::string LowerText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool IsNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view kName = "Name";
constexpr std::string_view kDefaultWidth = "100,left";

}  // namespace

std::string SetsFilePath(bool fileList) {
  return platform::JoinPath(platform::DataFolder(),
                            fileList ? "columnsets.ini" : "columnsets-folders.ini");
}

bool IsValidSetName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

std::string InvalidSetNameMessage(std::string_view name) {
  return "Error\n\n" + std::string(name) +
         " is not a valid name\n\nA Column Set Name may only contain letters, numbers,- and _.";
}

std::string OverwriteSetQuestion(std::string_view name) {
  return "Set already exists\n\nDo you want to overwrite the set called " + std::string(name) + "?";
}

std::string DeleteSetQuestion(std::string_view name) {
  return "Delete Column Set\n\nSure you want to delete the set called " + std::string(name);
}

std::vector<std::string> ListColumnSets(const IniDocument& sets) {
  std::vector<std::string> names = sets.ReadSections();
  std::stable_sort(names.begin(), names.end(), LessNoCase);
  return names;
}

std::vector<std::string> ReadColumnSet(const IniDocument& sets, std::string_view name) {
  std::vector<std::string> captions;
  for (auto& pair : sets.ReadSectionValues(name)) captions.push_back(std::move(pair.second));
  return captions;
}

void SaveColumnSet(IniDocument& sets, std::string_view name,
                   const std::vector<std::string>& captions) {
  sets.EraseSection(name);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    sets.WriteString(name, "Column-" + std::to_string(i), captions[i]);
  }
}

void DeleteColumnSet(IniDocument& sets, std::string_view name) {
  sets.EraseSection(name);
}

void ConvertColumnSetNames(IniDocument& sets) {
  for (const auto& section : sets.ReadSections()) {
    for (const auto& [key, value] : sets.ReadSectionValues(section)) {
      const std::string lower = LowerText(value);
      if (lower == "date") sets.WriteString(section, key, "Date Created");
      if (lower == "filename") sets.WriteString(section, key, "Name");
    }
  }
}

std::vector<ColumnChoice> ChoicesForSet(bool fileList, const std::vector<std::string>& captions) {
  std::vector<ColumnChoice> choices;
  for (const auto& caption : AllColumnNames(fileList)) choices.push_back({caption, false});
  std::stable_sort(choices.begin(), choices.end(),
                   [](const ColumnChoice& a, const ColumnChoice& b) {
                     return LessNoCase(a.Caption, b.Caption);
                   });
  for (auto caption = captions.rbegin(); caption != captions.rend(); ++caption) {
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [&](const ColumnChoice& c) { return c.Caption == *caption; });
    if (found == choices.end()) continue;
    std::rotate(choices.begin(), found, found + 1);
    choices.front().Ticked = true;
  }
  for (auto& choice : choices) {
    if (choice.Caption == kName) choice.Ticked = true;
  }
  return choices;
}

bool CanMoveChoice(std::size_t place, std::size_t count, ChoiceMove move) {
  switch (move) {
    case ChoiceMove::Top:
    case ChoiceMove::Up:
      return place > 1 && place < count;
    case ChoiceMove::Down:
    case ChoiceMove::Bottom:
      return place > 0 && place + 1 < count;
  }
  return false;
}

std::size_t MoveChoice(std::vector<ColumnChoice>& choices, std::size_t place, ChoiceMove move) {
  if (!CanMoveChoice(place, choices.size(), move)) return place;
  std::size_t to = place;
  switch (move) {
    case ChoiceMove::Top:
      to = 1;
      break;
    case ChoiceMove::Up:
      to = place - 1;
      break;
    case ChoiceMove::Down:
      to = place + 1;
      break;
    case ChoiceMove::Bottom:
      to = choices.size() - 1;
      break;
  }
  ColumnChoice moved = std::move(choices[place]);
  choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(place));
  choices.insert(choices.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  return to;
}

std::string ChoiceWidthText(const IniDocument& ini, bool fileList, std::string_view caption) {
  const std::string widthSpec =
      ini.ReadString(LayoutSections(fileList).Widths, caption, kDefaultWidth);
  const std::string width = widthSpec.substr(0, widthSpec.find(','));
  return IsNumber(width) ? width : std::string();
}

void SetChoiceWidth(IniDocument& ini, bool fileList, std::string_view caption,
                    std::string_view widthText) {
  if (!IsNumber(widthText)) return;
  const std::string section = LayoutSections(fileList).Widths;
  const std::string widthSpec = ini.ReadString(section, caption, kDefaultWidth);
  const std::size_t comma = widthSpec.find(',');
  const std::string alignment =
      comma == std::string::npos ? std::string() : widthSpec.substr(comma);
  ini.WriteString(section, caption, std::string(widthText) + alignment);
}

ColumnLayout ApplyColumnChoices(IniStore& store, const ColumnLayout& present,
                                std::vector<ColumnChoice> choices, engine::EntryList& list) {
  const auto name = std::find_if(choices.begin(), choices.end(),
                                 [](const ColumnChoice& c) { return c.Caption == kName; });
  if (name == choices.end()) {
    choices.insert(choices.begin(), {std::string(kName), true});
  } else {
    name->Ticked = true;
    std::rotate(choices.begin(), name, name + 1);
  }
  store.Edit([&](IniDocument& ini) { SaveColumnWidths(ini, list.IsFileList, present); });
  const auto widths = store.Load().ReadSectionValues(LayoutSections(list.IsFileList).Widths);
  ColumnLayout layout;
  for (const auto& choice : choices) {
    if (!choice.Ticked) continue;
    LayoutColumn column{choice.Caption, static_cast<int>(layout.size()) - 1, {}};
    for (const auto& [key, value] : widths) {
      if (LowerText(key) == LowerText(choice.Caption) && !value.empty()) {
        column.WidthSpec = ParseColumnWidthSpec(value);
        break;
      }
    }
    layout.push_back(std::move(column));
  }
  for (auto& entry : list.Entries) {
    if (entry.Cells.size() < layout.size()) entry.Cells.resize(layout.size());
  }
  list.Columns = ToListColumns(layout);
  return layout;
}

}  // namespace velto::settings
