// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named column sets and the data side of the Customize Columns dialog. Each list keeps its sets
// in its own file of the data folder (columnsets.ini for Files, columnsets-folders.ini for
// Folders), one section per set with its captions as "Column-0", "Column-1", ... Sets hold no
// widths; widths stay in the list's widths section of the settings file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entrylist.h"
#include "settings/columns.h"
#include "settings/inidocument.h"

namespace velto::settings {

// The first entry of the dialog's set list, standing for the list's present columns: "« current
// »" with the guillemets in UTF-8. It is never stored.
inline constexpr std::string_view kCurrentSetLabel = "\xC2\xAB current \xC2\xBB";

std::string SetsFilePath(bool fileList);

// Letters A to Z and a to z, digits, "-" and "_"; at least one of them.
bool IsValidSetName(std::string_view name);
// The messages of the Save step, parts separated by a blank line.
std::string InvalidSetNameMessage(std::string_view name);
std::string OverwriteSetQuestion(std::string_view name);
std::string DeleteSetQuestion(std::string_view name);

// Set names sorted alphabetically without regard to case.
std::vector<std::string> ListColumnSets(const IniDocument& sets);
// The set's captions in the order they stand in the file.
std::vector<std::string> ReadColumnSet(const IniDocument& sets, std::string_view name);
// Replaces the set with these captions.
void SaveColumnSet(IniDocument& sets, std::string_view name,
                   const std::vector<std::string>& captions);
void DeleteColumnSet(IniDocument& sets, std::string_view name);

// At start, in the Files list's sets: values "date" and "filename" (any case) of older releases
// become "Date Created" and "Name".
void ConvertColumnSetNames(IniDocument& sets);

struct ColumnChoice {
  std::string Caption;
  bool Ticked = false;
};

// The dialog's column entries for a set: every caption of the catalogue, the set's captions
// first in its order and ticked, the rest alphabetically; "Name" is always ticked.
std::vector<ColumnChoice> ChoicesForSet(bool fileList, const std::vector<std::string>& captions);

enum class ChoiceMove { Top, Up, Down, Bottom };
// Which moves the entry at place may make: Top and Up below place 1, Down and Bottom between the
// first and the last place (the first place is kept for "Name").
bool CanMoveChoice(std::size_t place, std::size_t count, ChoiceMove move);
// Moves the entry ("Top" to place 1, just below "Name"); returns its new place.
std::size_t MoveChoice(std::vector<ColumnChoice>& choices, std::size_t place, ChoiceMove move);

// The width box: the width part of the caption's stored width when it is a number, else empty;
// and storing a new width part, keeping the alignment (a caption without one counts as
// "100,left").
std::string ChoiceWidthText(const IniDocument& ini, bool fileList, std::string_view caption);
void SetChoiceWidth(IniDocument& ini, bool fileList, std::string_view caption,
                    std::string_view widthText);

// OK: "Name" moved to the top, the widths of the present columns stored, then the ticked
// entries become the list's columns (with their stored widths) and every entry gets a cell for
// each. Returns the new layout and sets list.Columns; the caller refills the cells.
ColumnLayout ApplyColumnChoices(IniStore& ini, const ColumnLayout& present,
                                std::vector<ColumnChoice> choices, engine::EntryList& list);

}  // namespace velto::settings
