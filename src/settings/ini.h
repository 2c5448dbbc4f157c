#pragma once
// IniFile: the program's INI files (settings, column sets, the user store) read and written in
// place. Every call goes to the file: nothing is cached, so a value written anywhere is seen by
// the next read everywhere. Section and key names match without regard to ASCII letter case;
// values come back without blanks at either end and cut to at most 2,047 bytes. A write changes
// only the lines it must: comments, unknown keys, blank lines and line ends stay byte for byte,
// and the file is replaced atomically. A missing file reads as empty; the first write creates
// it. A write the system refuses throws WriteError. Edit makes several changes with one
// replacement of the file, so a layout or an exit write is stored whole or not at all.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velto::settings {

// A file the program could not write; what() is the text shown to the user.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest value a read gives back.
inline constexpr std::size_t kMaxIniValue = 2047;

// The file's content during one IniFile::Edit: reads see the changes made so far.
class IniEdit {
 public:
  struct Document;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(
      std::string_view section) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

  explicit IniEdit(Document& doc) : m_doc(doc) {}
  bool Changed() const { return m_changed; }

 private:
  Document& m_doc;
  bool m_changed = false;
};

class IniFile {
 public:
  explicit IniFile(std::string path) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }

  // The value, or fallback when the key is missing (a present empty value stays empty).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal after "0x"/"0X"; fallback for anything else.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // An integer by the same rules; any non-zero number is true.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // A line break in the value is written as a blank, so no value can add lines to the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Section names in file order, each once.
  std::vector<std::string> ReadSections() const;
  // Key names of the section in file order, each once, as spelled in the file.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Key names with their values, in file order, each key once.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(
      std::string_view section) const;

  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);
  // Removes every line of the key in the section.
  void DeleteKey(std::string_view section, std::string_view key);

  // Reads the file once, lets change make any number of changes, and writes the file once
  // when something changed. Nothing is written when change throws.
  void Edit(const std::function<void(IniEdit&)>& change);

 private:
  std::string m_path;
};

// An option beyond the designed settings: its key is written once the option has been on, so a
// file of a user who never turned it on keeps exactly the designed keys.
void WriteOptionBool(IniEdit& ini, std::string_view section, std::string_view key, bool value);

// The integer rules of ReadInteger applied to a text already read.
int ParseIniInteger(std::string_view text, int fallback);

}  // namespace velto::settings
