// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/coretexts.h"

#include <QCoreApplication>

#include "engine/runtexts.h"
#include "filelist/listops.h"
#include "settings/columnsets.h"
#include "ui/support/qtext.h"

namespace velto::ui {
namespace {

constexpr const char* kMethodTexts[] = {
    QT_TRANSLATE_NOOP("Methods", "New Name"),   QT_TRANSLATE_NOOP("Methods", "New Case"),
    QT_TRANSLATE_NOOP("Methods", "Remove"),     QT_TRANSLATE_NOOP("Methods", "List"),
    QT_TRANSLATE_NOOP("Methods", "Replace"),    QT_TRANSLATE_NOOP("Methods", "Add"),
    QT_TRANSLATE_NOOP("Methods", "Attributes"), QT_TRANSLATE_NOOP("Methods", "Attrib"),
};

constexpr const char* kColumnTexts[] = {
    QT_TRANSLATE_NOOP("Columns", "Name"),         QT_TRANSLATE_NOOP("Columns", "Directory"),
    QT_TRANSLATE_NOOP("Columns", "Size"),         QT_TRANSLATE_NOOP("Columns", "Extension"),
    QT_TRANSLATE_NOOP("Columns", "Date Created"), QT_TRANSLATE_NOOP("Columns", "Date Modified"),
    QT_TRANSLATE_NOOP("Columns", "Attrib"),       QT_TRANSLATE_NOOP("Columns", "Dimensions"),
    QT_TRANSLATE_NOOP("Columns", "ID3 Album"),    QT_TRANSLATE_NOOP("Columns", "ID3 Artist"),
    QT_TRANSLATE_NOOP("Columns", "ID3 Genre"),    QT_TRANSLATE_NOOP("Columns", "ID3 Title"),
    QT_TRANSLATE_NOOP("Columns", "ID3 Track"),    QT_TRANSLATE_NOOP("Columns", "ID3 Year"),
    QT_TRANSLATE_NOOP("Columns", "EXIF Date"),    QT_TRANSLATE_NOOP("Columns", "EXIF Camera"),
    QT_TRANSLATE_NOOP("Columns", "NewAttrib"),    QT_TRANSLATE_NOOP("Columns", "NewName"),
    QT_TRANSLATE_NOOP("Columns", "ErrorCode"),    QT_TRANSLATE_NOOP("Columns", "Error Desc"),
};

// The picker's categories and the captions that say more than the tag itself.
constexpr const char* kTagTexts[] = {
    QT_TRANSLATE_NOOP("Tags", "Default Tags"),
    QT_TRANSLATE_NOOP("Tags", "ID3/MP3 Tags"),
    QT_TRANSLATE_NOOP("Tags", "Image Tags"),
    QT_TRANSLATE_NOOP("Tags", "Date/Time Tags"),
    QT_TRANSLATE_NOOP("Tags", "Date/Time Created Tags"),
    QT_TRANSLATE_NOOP("Tags", "Date/Time Modified Tags"),
    QT_TRANSLATE_NOOP("Tags", "EXIF Tags"),
    QT_TRANSLATE_NOOP("Tags", "<IncNr> - Incrementing numbers"),
    QT_TRANSLATE_NOOP("Tags", "<IncNrDir> - Incrementing numbers per dir"),
    QT_TRANSLATE_NOOP("Tags", "<IncNr:start,step,digits> - Numbers by a step"),
    QT_TRANSLATE_NOOP("Tags", "<IncNrDir:start,step,digits> - Numbers per dir by a step"),
    QT_TRANSLATE_NOOP("Tags", "<IncAlpha> - Incrementing letters"),
    QT_TRANSLATE_NOOP("Tags", "<Name> - File name without extension"),
    QT_TRANSLATE_NOOP("Tags", "<Ext> - Extenstion"),
    QT_TRANSLATE_NOOP("Tags", "<DirName> - Name of the directory"),
    QT_TRANSLATE_NOOP("Tags", "<NumFiles> - Total number of files in the dir"),
    QT_TRANSLATE_NOOP("Tags", "<NumDirs> - Total number of subdirs in the dir"),
    QT_TRANSLATE_NOOP("Tags", "<NumItems> - Total number of items in this list"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Sec> - Second the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Min> - Minute the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Hour> - Hour the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Day> - Day the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Month> - Month the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Year> - Year the photo was taken"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Make> - Maker of the camera"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Model> - Model of the camera"),
    QT_TRANSLATE_NOOP("Tags", "<Date:%Y-%m-%d> - Date of the run in a format"),
    QT_TRANSLATE_NOOP("Tags", "<Date Created:%Y-%m-%d> - Created, in a format"),
    QT_TRANSLATE_NOOP("Tags", "<Date Modified:%Y-%m-%d> - Modified, in a format"),
    QT_TRANSLATE_NOOP("Tags", "<EXIF Date:%Y-%m-%d> - When the photo was taken, in a format"),
    QT_TRANSLATE_NOOP("Tags", "<IMG Width> Image Width"),
    QT_TRANSLATE_NOOP("Tags", "<IMG Height> - Image height"),
};

constexpr const char* kResultTexts[] = {
    QT_TRANSLATE_NOOP("Results", "OK"),
    QT_TRANSLATE_NOOP("Results", "Unknown Error"),
    QT_TRANSLATE_NOOP("Results", "<>:\"/\\|* is not supported in filename"),
    QT_TRANSLATE_NOOP("Results", "Charactor from 0 to 31 is not allowed"),
    QT_TRANSLATE_NOOP("Results", "Filename too long"),
    QT_TRANSLATE_NOOP("Results", "File allready exists"),
    QT_TRANSLATE_NOOP("Results", "Directory does not exist"),
    QT_TRANSLATE_NOOP("Results", "Cannot find source file"),
    QT_TRANSLATE_NOOP("Results", "Filename not specified"),
    QT_TRANSLATE_NOOP("Results", "Might be more files with this name"),
    QT_TRANSLATE_NOOP("Results", "Renaming method is not valid"),
    QT_TRANSLATE_NOOP("Results", "Not valid image format"),
    QT_TRANSLATE_NOOP("Results", "No ID3 TAG found"),
    QT_TRANSLATE_NOOP("Results", "Too many files for <IncAlpha>"),
    QT_TRANSLATE_NOOP("Results", "No EXIF value found"),
    QT_TRANSLATE_NOOP("Results", "Numbering went below 0"),
};

// Why an entry of the last run cannot be undone.
constexpr const char* kUndoCheckTexts[] = {
    QT_TRANSLATE_NOOP("UndoChecks", "to be undone"),
    QT_TRANSLATE_NOOP("UndoChecks", "already has its old name"),
    QT_TRANSLATE_NOOP("UndoChecks", "the renamed file no longer exists"),
    QT_TRANSLATE_NOOP("UndoChecks", "another file than the one renamed is there now"),
    QT_TRANSLATE_NOOP("UndoChecks", "the journal's row for it is damaged"),
};

QString Translated(const char* context, std::string_view english) {
  const std::string text(english);
  return QCoreApplication::translate(context, text.c_str());
}

// The engine's text in the user's language, value put in for its %1; the engine's own words
// while the text has no translation, so that the English window says exactly what velto-cli says.
QString Worded(const char* context, const char* source, const std::string& english,
               const QString& value = {}) {
  const QString translated = QCoreApplication::translate(context, source);
  if (translated == QString::fromUtf8(source)) return FromStd(english);
  return value.isNull() ? translated : translated.arg(value);
}

}  // namespace

QString MethodText(std::string_view english) {
  return Translated("Methods", english);
}

QString ColumnText(std::string_view english) {
  return Translated("Columns", english);
}

QString TagText(std::string_view english) {
  return Translated("Tags", english);
}

QString ResultText(std::string_view english) {
  return Translated("Results", english);
}

QString UndoCheckText(std::string_view english) {
  return Translated("UndoChecks", english);
}

QString ItemCountText(std::size_t count) {
  const std::string english = filelist::ItemCountText(count);
  return count == 1 ? Worded("Counts", QT_TRANSLATE_NOOP("Counts", "%1 Item"), english,
                             QStringLiteral("1"))
                    : Worded("Counts", QT_TRANSLATE_NOOP("Counts", "%1 Items"), english,
                             QString::number(count));
}

QString ErrorsText(int errorCount) {
  return Worded("Counts", QT_TRANSLATE_NOOP("Counts", "%1 Errors"), engine::ErrorsText(errorCount),
                QString::number(errorCount));
}

QString PassStatusText(int errorCount, const std::string& methodError) {
  const std::string english = engine::PassStatusText(errorCount, methodError);
  if (!methodError.empty())
    return Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Status: %1"), english,
                  FromStd(methodError));
  return errorCount == 0
             ? Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Status: OK"), english)
             : Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Status: Got Errors"), english);
}

QString DoneFilesText(bool attributes, std::size_t count) {
  const std::string english = engine::DoneFilesText(attributes, count);
  return attributes ? Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Changed Files: %1"), english,
                             QString::number(count))
                    : Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Renamed Files: %1"), english,
                             QString::number(count));
}

QString TotalErrorsText(int errorCount) {
  return Worded("Counts", QT_TRANSLATE_NOOP("Counts", "Total Errors: %1"),
                engine::TotalErrorsText(errorCount), QString::number(errorCount));
}

QString InvalidSetNameMessage(std::string_view name) {
  return Worded("ColumnSets",
                QT_TRANSLATE_NOOP("ColumnSets",
                                  "Error\n\n%1 is not a valid name\n\nA Column Set Name may only "
                                  "contain letters, numbers,- and _."),
                settings::InvalidSetNameMessage(name), FromStd(name));
}

QString OverwriteSetQuestion(std::string_view name) {
  return Worded(
      "ColumnSets",
      QT_TRANSLATE_NOOP("ColumnSets",
                        "Set already exists\n\nDo you want to overwrite the set called %1?"),
      settings::OverwriteSetQuestion(name), FromStd(name));
}

QString DeleteSetQuestion(std::string_view name) {
  return Worded("ColumnSets",
                QT_TRANSLATE_NOOP("ColumnSets",
                                  "Delete Column Set\n\nSure you want to delete the set called %1"),
                settings::DeleteSetQuestion(name), FromStd(name));
}

QString CurrentSetLabel() {
  return Worded("ColumnSets", QT_TRANSLATE_NOOP("ColumnSets", "« current »"),
                std::string(settings::kCurrentSetLabel));
}

std::span<const char* const> TranslatableMethodTexts() {
  return kMethodTexts;
}
std::span<const char* const> TranslatableColumnTexts() {
  return kColumnTexts;
}
std::span<const char* const> TranslatableTagTexts() {
  return kTagTexts;
}
std::span<const char* const> TranslatableResultTexts() {
  return kResultTexts;
}
std::span<const char* const> TranslatableUndoCheckTexts() {
  return kUndoCheckTexts;
}

}  // namespace velto::ui
