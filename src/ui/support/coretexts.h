// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's texts as the window shows them: captions of methods, columns and tags, result
// texts and the counts of a pass and a run, in the user's language. The engine, the stored files
// and velto-cli keep the English texts; the window translates them only where it shows them, and
// with no translation installed it shows the engine's own words.
#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace velto::ui {

QString MethodText(std::string_view english);
QString ColumnText(std::string_view english);
QString TagText(std::string_view english);
QString ResultText(std::string_view english);
QString UndoCheckText(std::string_view english);

// The list's count of entries ("0 Items", "1 Item"), and the texts of engine/runtexts.h.
QString ItemCountText(std::size_t count);
QString ErrorsText(int errorCount);
QString PassStatusText(int errorCount, const std::string& methodError);
QString DoneFilesText(bool attributes, std::size_t count);
QString TotalErrorsText(int errorCount);

// The Customize Columns messages of settings/columnsets.h, and its list's first entry, which
// stands for the list's present columns.
QString InvalidSetNameMessage(std::string_view name);
QString OverwriteSetQuestion(std::string_view name);
QString DeleteSetQuestion(std::string_view name);
QString CurrentSetLabel();

// The English texts each of the functions above translates, as lupdate sees them: a text of
// the engine missing here is shown in English.
std::span<const char* const> TranslatableMethodTexts();
std::span<const char* const> TranslatableColumnTexts();
std::span<const char* const> TranslatableTagTexts();
std::span<const char* const> TranslatableResultTexts();
std::span<const char* const> TranslatableUndoCheckTexts();

}  // namespace velto::ui
