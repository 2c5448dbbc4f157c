// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IniDocument: the program's INI files (settings, column sets, the user store) as bytes made
// into lines, read and changed in memory. Section and key names match without regard to ASCII
// letter case; values come back without blanks at either end and cut to at most 2,047 bytes. A
// change touches only the lines it must: comments, unknown keys, blank lines and line ends stay
// byte for byte, so Serialise gives back the parsed bytes with only the changed lines new.
// IniStore (inistore.h) loads a document from its file and commits it there.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velto::settings {

// The longest value a read gives back.
inline constexpr std::size_t kMaxIniValue = 2047;

class IniDocument {
 public:
  // Any bytes make a document; lines that are neither a section header nor a key are kept as
  // they are. A UTF-8 byte order mark before the first line is kept and not read as a name.
  static IniDocument Parse(std::string_view bytes);
  std::string Serialise() const;

  // The value, or fallback when the key is missing (a present empty value stays empty).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal after "0x"/"0X"; fallback for anything else.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // An integer by the same rules; any non-zero number is true.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Section names in file order, each once.
  std::vector<std::string> ReadSections() const;
  // Key names of the section in file order, each once, as spelled in the file.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Key names with their values, in file order, each key once.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(
      std::string_view section) const;

  // A line break in the value is written as a blank, so no value can add lines to the file.
  // A new key goes after the last non-blank line of its section, a new section at the end.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);
  // Removes every line of the key in the section.
  void DeleteKey(std::string_view section, std::string_view key);

  // True after any write, and after an erase or delete that removed a line: the store commits
  // only a changed document.
  bool Changed() const { return m_changed; }

 private:
  enum class LineKind { Other, Section, Key };

  struct Line {
    std::string Text;
    // "\n", "\r\n", or empty for a last line without one.
    std::string End;
    LineKind Kind = LineKind::Other;
    std::string Name;
    std::string Value;
  };

  static void Classify(Line& line, std::string_view text);
  // Index of the header of the first section of that name, or the line count.
  std::size_t FindSection(std::string_view section) const;
  // One past the last line of the section whose header is at index header.
  std::size_t SectionEnd(std::size_t header) const;
  const Line* FindKey(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  Line MakeLine(std::string text, LineKind kind, std::string name, std::string value) const;
  void Insert(Line line, std::size_t at);

  std::vector<Line> m_lines;
  // New lines end as the file's first line does.
  std::string m_newline = "\n";
  bool m_changed = false;
};

// An option beyond the designed settings: its key is written once the option has been on, so a
// file of a user who never turned it on keeps exactly the designed keys.
void WriteOptionBool(IniDocument& ini, std::string_view section, std::string_view key, bool value);

// The integer rules of ReadInteger applied to a text already read.
int ParseIniInteger(std::string_view text, int fallback);

}  // namespace velto::settings
