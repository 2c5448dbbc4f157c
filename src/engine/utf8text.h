// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as UTF-8 text: positions count characters, a byte that is not part of a valid UTF-8
// sequence counts as one character, and no edit here ever splits a character. Letter-case
// changes touch the ASCII letters, and Invert also swaps the six letters of the Nordic
// alphabets (å/Å, æ/Æ, ø/Ø).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velto::engine {

// The byte length of the character that starts at byte i (1 for ASCII and invalid bytes).
std::size_t CharLengthAt(std::string_view text, std::size_t i);
// The byte offset of every character, followed by text.size().
std::vector<std::size_t> CharStarts(std::string_view text);

// Deletes count characters beginning at the 1-based character position start; nothing when
// start is below 1 or beyond the last character; count is cut short at the end.
std::string EraseChars(std::string_view text, std::size_t start, std::size_t count);
// Inserts value before the 1-based character position (1 = at the beginning; positions beyond
// the end insert at the end).
std::string InsertBeforeChar(std::string_view text, std::size_t position, std::string_view value);

// ASCII letters only.
char ToUpperAscii(char c);
char ToLowerAscii(char c);
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
// Swaps the case of ASCII letters and of å/Å, æ/Æ, ø/Ø.
std::string InvertCase(std::string_view text);

// Changes the first character, and with separators every character that follows one of the
// characters of the separator text, to upper (or lower) case.
std::string CaseFirstLetters(std::string_view text, std::string_view separators, bool upper,
                             bool everyWord);

// Replaces every occurrence of find (matched on character boundaries) by value, left to right,
// never overlapping and never searching an inserted value again. Without caseSensitive, ASCII
// letters and the letters of the Latin-1 range (À to Þ against à to þ) match either case. Once
// the result is longer than maxSize, the rest of the text is kept as it is.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view value,
                        bool caseSensitive, std::size_t maxSize = std::string_view::npos);

}  // namespace velto::engine
