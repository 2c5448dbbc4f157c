// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/columns.h"

#include <algorithm>
#include <array>

#include "engine/columncatalogue.h"

namespace velto::settings {

namespace {

constexpr std::string_view kName = "Name";

std::string ColumnKey(std::size_t n) {
  return "Column-" + std::to_string(n);
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

bool SameNameAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
}

// The value of a key in a section read whole, matched as the INI file matches names.
const std::string* FindValue(const std::vector<std::pair<std::string, std::string>>& pairs,
                             std::string_view key) {
  for (const auto& pair : pairs) {
    if (SameNameAscii(pair.first, key)) return &pair.second;
  }
  return nullptr;
}

bool Contains(const ColumnLayout& layout, std::string_view caption) {
  return std::any_of(layout.begin(), layout.end(),
                     [&](const LayoutColumn& c) { return c.Caption == caption; });
}

// The layout a list gets in a new settings file, in the places the columns' rows give; the keys
// are written from "Column-0" up, as the file has always had them.
void WriteNewLayout(IniDocument& ini, bool fileList) {
  std::vector<std::string_view> captions;
  for (const engine::ColumnInfo& column : engine::ColumnCatalogue()) {
    const int place = fileList ? column.FilesPlace : column.FoldersPlace;
    if (place < 0) continue;
    const auto at = static_cast<std::size_t>(place);
    if (captions.size() <= at) captions.resize(at + 1);
    captions[at] = column.Caption;
  }
  const std::string section = LayoutSections(fileList).Columns;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    ini.WriteString(section, ColumnKey(i), captions[i]);
  }
}

// "Date" and "Filename" were the captions of older releases.
void RenameOldWidthKey(IniDocument& ini, std::string_view section, std::string_view oldKey,
                       std::string_view newKey) {
  if (!ini.ValueExists(section, oldKey)) return;
  const std::string value = ini.ReadString(section, oldKey, "");
  ini.DeleteKey(section, oldKey);
  ini.WriteString(section, newKey, value);
}

}  // namespace

const std::vector<std::string>& AllColumnNames(bool fileList) {
  static const auto kNames = [] {
    std::array<std::vector<std::string>, 2> names;
    for (const engine::ColumnInfo& column : engine::ColumnCatalogue()) {
      for (const bool files : {true, false}) {
        if (column.InList(files)) names[files].emplace_back(column.Caption);
      }
    }
    return names;
  }();
  return kNames[fileList];
}

std::string FormatColumnWidthSpec(const ColumnWidthSpec& widthSpec) {
  return std::to_string(widthSpec.Width) + (widthSpec.RightAligned ? ",right" : ",left");
}

ColumnWidthSpec ParseColumnWidthSpec(std::string_view text) {
  ColumnWidthSpec widthSpec;
  const std::size_t comma = text.find(',');
  const std::string_view width = text.substr(0, comma);
  if (!width.empty() &&
      std::all_of(width.begin(), width.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    widthSpec.Width = ParseIniInteger(width, widthSpec.Width);
  }
  widthSpec.RightAligned = comma != std::string_view::npos && text.substr(comma + 1) == "right";
  return widthSpec;
}

ColumnWidthSpec DesignedColumnWidth(std::string_view caption) {
  const engine::ColumnInfo* column = engine::FindColumnInfo(caption);
  if (column == nullptr) return {};
  return {column->Width, column->RightAligned};
}

ColumnSections LayoutSections(bool fileList) {
  if (fileList) return {"Main-Columns", "Main-Columns-Set"};
  return {"Main-Columns-Folders", "Main-Columns-Folders-Set"};
}

ColumnLayout ApplyColumnLayout(const IniDocument& ini, bool fileList) {
  const ColumnSections sections = LayoutSections(fileList);
  const auto captions = ini.ReadSectionValues(sections.Columns);
  const auto widths = ini.ReadSectionValues(sections.Widths);
  const auto specOf = [&](std::string_view caption) {
    const std::string* text = FindValue(widths, caption);
    return text != nullptr && !text->empty() ? ParseColumnWidthSpec(*text) : ColumnWidthSpec{};
  };
  ColumnLayout layout;
  for (std::size_t n = 0;; ++n) {
    const std::string* caption = FindValue(captions, ColumnKey(n));
    if (caption == nullptr) break;
    if (Contains(layout, *caption)) continue;
    layout.push_back({*caption, -1, specOf(*caption)});
  }
  const auto name = std::find_if(layout.begin(), layout.end(),
                                 [](const LayoutColumn& c) { return c.Caption == kName; });
  if (name == layout.end()) {
    layout.insert(layout.begin(), {std::string(kName), -1, specOf(kName)});
  } else {
    std::rotate(layout.begin(), name, name + 1);
  }
  // "Name" always shows the caption, so no other column can ever sit in the caption's place.
  for (std::size_t i = 0; i < layout.size(); ++i) layout[i].CellIndex = static_cast<int>(i) - 1;
  return layout;
}

void SaveColumnWidths(IniDocument& ini, bool fileList, const ColumnLayout& present) {
  const ColumnSections sections = LayoutSections(fileList);
  for (const auto& column : present) {
    ini.WriteString(sections.Widths, column.Caption, FormatColumnWidthSpec(column.WidthSpec));
  }
}

void SaveColumnLayout(IniDocument& ini, bool fileList, const ColumnLayout& present) {
  const ColumnSections sections = LayoutSections(fileList);
  ini.EraseSection(sections.Columns);
  for (std::size_t i = 0; i < present.size(); ++i) {
    ini.WriteString(sections.Columns, ColumnKey(i), present[i].Caption);
    ini.WriteString(sections.Widths, present[i].Caption,
                    FormatColumnWidthSpec(present[i].WidthSpec));
  }
}

void PrepareColumnSections(IniDocument& ini) {
  const ColumnSections files = LayoutSections(true);
  const ColumnSections folders = LayoutSections(false);
  if (ini.SectionExists(files.Columns)) {
    for (const auto& [key, value] : ini.ReadSectionValues(files.Columns)) {
      const std::string lower = LowerAscii(value);
      if (lower == "date") ini.WriteString(files.Columns, key, "Date Created");
      if (lower == "filename") ini.WriteString(files.Columns, key, "Name");
    }
    RenameOldWidthKey(ini, files.Widths, "Date", "Date Created");
    RenameOldWidthKey(ini, files.Widths, "Filename", "Name");
  } else {
    WriteNewLayout(ini, true);
  }
  if (!ini.SectionExists(folders.Columns)) {
    WriteNewLayout(ini, false);
  }
  for (const bool fileList : {true, false}) {
    const std::string widths = LayoutSections(fileList).Widths;
    for (const engine::ColumnInfo& column : engine::ColumnCatalogue()) {
      if (column.InList(fileList) && !ini.ValueExists(widths, column.Caption)) {
        ini.WriteString(widths, column.Caption,
                        FormatColumnWidthSpec({column.Width, column.RightAligned}));
      }
    }
  }
}

std::vector<engine::ListColumn> ToListColumns(const ColumnLayout& layout) {
  std::vector<engine::ListColumn> columns;
  for (const auto& column : layout) columns.push_back({column.Caption, column.CellIndex});
  return columns;
}

std::vector<PopupItem> ColumnPopupItems(const ColumnLayout& present, bool fileList) {
  std::vector<PopupItem> items;
  for (const auto& column : present) {
    items.push_back({column.Caption, true, column.Caption != kName});
  }
  for (const auto& caption : AllColumnNames(fileList)) {
    if (!Contains(present, caption)) items.push_back({caption, false, true});
  }
  return items;
}

ColumnLayout HideColumn(IniStore& store, const ColumnLayout& present, std::string_view caption,
                        engine::EntryList& list) {
  const auto hidden = std::find_if(present.begin(), present.end(),
                                   [&](const LayoutColumn& c) { return c.Caption == caption; });
  if (caption == kName || hidden == present.end()) return present;
  store.Edit([&](IniDocument& ini) { SaveColumnWidths(ini, list.IsFileList, present); });
  if (hidden->CellIndex >= 0) {
    const auto cell = static_cast<std::size_t>(hidden->CellIndex);
    for (auto& entry : list.Entries) {
      if (cell < entry.Cells.size()) entry.Cells.erase(cell);
    }
  }
  ColumnLayout remaining = present;
  remaining.erase(remaining.begin() + (hidden - present.begin()));
  store.Edit([&](IniDocument& ini) { SaveColumnLayout(ini, list.IsFileList, remaining); });
  ColumnLayout layout = ApplyColumnLayout(store.Load(), list.IsFileList);
  list.Columns = ToListColumns(layout);
  return layout;
}

ColumnLayout ShowColumn(IniStore& store, const ColumnLayout& present, std::string_view caption,
                        engine::EntryList& list) {
  const engine::ColumnInfo* offered = engine::FindColumnInfo(caption);
  if (Contains(present, caption) || offered == nullptr || !offered->InList(list.IsFileList)) {
    return present;
  }
  for (auto& entry : list.Entries) entry.Cells.push_back({});
  LayoutColumn column{std::string(caption), static_cast<int>(present.size()) - 1, {}};
  const std::string widthSpec =
      store.Load().ReadString(LayoutSections(list.IsFileList).Widths, caption, "");
  if (!widthSpec.empty()) column.WidthSpec = ParseColumnWidthSpec(widthSpec);
  ColumnLayout shown = present;
  shown.push_back(std::move(column));
  store.Edit([&](IniDocument& ini) { SaveColumnLayout(ini, list.IsFileList, shown); });
  ColumnLayout layout = ApplyColumnLayout(store.Load(), list.IsFileList);
  list.Columns = ToListColumns(layout);
  return layout;
}

}  // namespace velto::settings
