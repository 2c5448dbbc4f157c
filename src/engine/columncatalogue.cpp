// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columncatalogue.h"

#include "engine/fieldtexts.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

// An entry that no pass has checked yet shows no code.
bool Coded(const FileEntry& e) {
  return e.ErrorCode >= 100 && e.ErrorCode <= 113;
}

// The EXIF columns stand beside the other facts of a file; layouts are stored by caption, never
// by a row's place, so placing them there left every stored layout as it was.
constexpr ColumnInfo kColumns[] = {
    {.Caption = "Name",
     .InFolders = true,
     .Width = 100,
     .FilesPlace = 0,
     .FoldersPlace = 0,
     .Text = [](const FileEntry& e, const CellContext&) { return std::string(e.BaseName()); }},
    {.Caption = "Directory",
     .InFolders = true,
     .Width = 100,
     .FilesPlace = 2,
     .FoldersPlace = 1,
     .Text = [](const FileEntry& e,
                const CellContext&) { return platform::DirectoryPart(e.FullPath); }},
    {.Caption = "Size",
     .Width = 70,
     .RightAligned = true,
     .FilesPlace = 3,
     .Needs = {.Size = true},
     .Sort = ColumnSort::Size,
     .Text = [](const FileEntry& e,
                const CellContext& c) { return SizeText(e.Size, c.Formats.DecimalSeparator); }},
    {.Caption = "Extension",
     .Width = 70,
     .FilesPlace = 1,
     .Text = [](const FileEntry& e, const CellContext&) { return std::string(e.Ext()); }},
    {.Caption = "Date Created",
     .InFolders = true,
     .Width = 80,
     .FilesPlace = 4,
     .FoldersPlace = 2,
     .Needs = {.Times = true},
     .Sort = ColumnSort::Date,
     .Date = &FileEntry::DateCreated,
     .Text = [](const FileEntry& e,
                const CellContext& c) { return DateText(e.DateCreated, c.Formats); }},
    {.Caption = "Date Modified",
     .Width = 80,
     .Needs = {.Times = true},
     .Sort = ColumnSort::Date,
     .Date = &FileEntry::DateModified,
     .Text = [](const FileEntry& e,
                const CellContext& c) { return DateText(e.DateModified, c.Formats); }},
    // The attribute columns show their texts only with the attribute method, whose pass reads
    // the attributes itself.
    {.Caption = "Attrib",
     .InFolders = true,
     .Width = 50,
     .Sort = ColumnSort::None,
     .Text =
         [](const FileEntry& e, const CellContext& c) {
           return c.AttributesMethod ? AttribText(e.Attrib) : std::string();
         }},
    {.Caption = "Dimensions",
     .Width = 80,
     .Needs = {.Image = true},
     .Text =
         [](const FileEntry& e, const CellContext&) {
           if (e.ImgWidth <= 0 || e.ImgHeight <= 0) return std::string();
           return std::to_string(e.ImgWidth) + "x" + std::to_string(e.ImgHeight);
         }},
    {.Caption = "ID3 Album",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text = [](const FileEntry& e, const CellContext&) { return e.ID3Album(); }},
    {.Caption = "ID3 Artist",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text = [](const FileEntry& e, const CellContext&) { return e.ID3Artist(); }},
    {.Caption = "ID3 Genre",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text = [](const FileEntry& e, const CellContext&) { return e.ID3Genre(); }},
    {.Caption = "ID3 Title",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text = [](const FileEntry& e, const CellContext&) { return e.ID3Title(); }},
    {.Caption = "ID3 Track",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text =
         [](const FileEntry& e, const CellContext&) {
           return e.ID3Track != 0 ? std::to_string(e.ID3Track) : std::string();
         }},
    {.Caption = "ID3 Year",
     .Width = 80,
     .Needs = {.ID3 = true},
     .Text = [](const FileEntry& e, const CellContext&) { return e.ID3Year(); }},
    // Photos sort by the moment they were taken, those without a date first.
    {.Caption = "EXIF Date",
     .Width = 130,
     .Needs = {.Exif = true},
     .Sort = ColumnSort::Date,
     .Date = &FileEntry::ExifDate,
     .Text =
         [](const FileEntry& e, const CellContext& c) {
           return e.ExifDate != 0 ? DateText(e.ExifDate, c.Formats) : std::string();
         }},
    {.Caption = "EXIF Camera",
     .Width = 120,
     .Needs = {.Exif = true},
     .Text = [](const FileEntry& e,
                const CellContext&) { return CameraText(e.ExifMake(), e.ExifModel()); }},
    {.Caption = "NewAttrib",
     .InFolders = true,
     .Width = 50,
     .Text =
         [](const FileEntry& e, const CellContext& c) {
           return c.AttributesMethod ? AttribText(e.NewAttrib) : std::string();
         }},
    {.Caption = "NewName",
     .InFolders = true,
     .Width = 120,
     .FilesPlace = 5,
     .FoldersPlace = 3,
     .Sort = ColumnSort::None,
     .Text = [](const FileEntry& e,
                const CellContext& c) { return c.AttributesMethod ? std::string() : e.NewName; }},
    {.Caption = "ErrorCode",
     .InFolders = true,
     .Width = 60,
     .FilesPlace = 6,
     .FoldersPlace = 4,
     .Sort = ColumnSort::None,
     .Text =
         [](const FileEntry& e, const CellContext&) {
           return Coded(e) ? std::to_string(e.ErrorCode) : std::string();
         }},
    {.Caption = "Error Desc",
     .InFolders = true,
     .Width = 120,
     .FilesPlace = 7,
     .FoldersPlace = 5,
     .Sort = ColumnSort::None,
     .Text =
         [](const FileEntry& e, const CellContext& c) {
           return Coded(e) && c.Errors != nullptr ? c.Errors->Text(e.ErrorCode, e) : std::string();
         }},
};

}  // namespace

std::span<const ColumnInfo> ColumnCatalogue() {
  return kColumns;
}

const ColumnInfo* FindColumnInfo(std::string_view caption) {
  for (const ColumnInfo& column : kColumns) {
    if (column.Caption == caption) return &column;
  }
  return nullptr;
}

}  // namespace velto::engine
