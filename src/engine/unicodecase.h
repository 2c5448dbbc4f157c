// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case for every letter Unicode knows ("All letters" of New Case), with the root
// locale's rules: Ä/ä, é/É, ß to "SS" in upper case, and a Greek capital sigma lowered to the
// final form at the end of a word. Bytes that are not valid UTF-8 are kept as they are.
#include <string>
#include <string_view>

namespace velto::engine {

std::string UpperAllLetters(std::string_view text);
std::string LowerAllLetters(std::string_view text);
// Each character case-folded on its own (simple folding, so "ß" stays one character): the form
// in which the names of a case-insensitive file system compare.
std::string FoldAllLetters(std::string_view text);
// Every upper-case or title-case letter lower case, every lower-case letter upper case.
std::string InvertAllLetters(std::string_view text);
// The first character, and with everyWord every character after one of the characters of
// separators, upper (or lower) case; the rest unchanged.
std::string CaseFirstAllLetters(std::string_view text, std::string_view separators, bool upper,
                                bool everyWord);

// Every letter in its plain Latin spelling, through ICU's transliterators: Größe to Grosse,
// Übersicht to Ubersicht, 東京 to dong jing. Text that is ASCII already stays as it is.
std::string PlainLetters(std::string_view text);

}  // namespace velto::engine
