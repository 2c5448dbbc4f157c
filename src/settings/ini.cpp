#include "settings/ini.h"

#include <cstdint>
#include <optional>

#include "platform/fs.h"
#include "platform/writable.h"

namespace velto::settings {

namespace {

enum class LineKind { Other, Section, Key };

struct Line {
  std::string Text;
  // "\n", "\r\n", or empty for a last line without one.
  std::string End;
  LineKind Kind = LineKind::Other;
  std::string Name;
  std::string Value;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// A value read back loses one pair of quotes around it, so that blanks at its ends can be kept.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The value as written, quoted only where reading it back unquoted would change it: a lone
// blank to replace, or a text that is itself in quotes.
std::string AsWritten(std::string_view value) {
  if (Trim(value) != value || Unquoted(value) != value) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

void Classify(Line& line, std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '#') return;
  if (t.front() == '[') {
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return;
    line.Kind = LineKind::Section;
    line.Name = std::string(Trim(t.substr(1, close - 1)));
    return;
  }
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return;
  const std::string_view key = Trim(t.substr(0, eq));
  if (key.empty()) return;
  line.Kind = LineKind::Key;
  line.Name = std::string(key);
  line.Value = std::string(Unquoted(Trim(t.substr(eq + 1))));
}

}  // namespace

// The file as lines, each keeping its own bytes, so an unchanged line is written back as it was.
struct IniEdit::Document {
  static std::optional<Document> Load(const std::string& path) {
    Document doc;
    const auto content = platform::ReadFile(path);
    if (!content) {
      // Only a file that is not there reads as empty; one we cannot read must not be replaced.
      if (platform::PathExists(path)) return std::nullopt;
      return doc;
    }
    std::string_view rest = *content;
    bool first = true;
    bool sawEnd = false;
    while (!rest.empty()) {
      const std::size_t nl = rest.find('\n');
      Line line;
      std::string_view text = nl == std::string_view::npos ? rest : rest.substr(0, nl);
      if (nl != std::string_view::npos) {
        line.End = "\n";
        if (!text.empty() && text.back() == '\r') {
          text.remove_suffix(1);
          line.End = "\r\n";
        }
        if (!sawEnd) doc.m_newline = line.End;
        sawEnd = true;
        rest.remove_prefix(nl + 1);
      } else {
        rest = {};
      }
      line.Text = std::string(text);
      std::string_view classified = text;
      if (first && classified.substr(0, 3) == "\xEF\xBB\xBF") classified.remove_prefix(3);
      first = false;
      Classify(line, classified);
      doc.m_lines.push_back(std::move(line));
    }
    return doc;
  }

  // Index of the header of the first section of that name, or the line count.
  std::size_t FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      if (m_lines[i].Kind == LineKind::Section && SameName(m_lines[i].Name, section)) return i;
    }
    return m_lines.size();
  }

  // One past the last line of the section whose header is at index header.
  std::size_t SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].Kind != LineKind::Section) ++i;
    return i;
  }

  const Line* FindKey(std::string_view section, std::string_view key) const {
    const std::size_t header = FindSection(section);
    if (header == m_lines.size()) return nullptr;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
      if (m_lines[i].Kind == LineKind::Key && SameName(m_lines[i].Name, key)) return &m_lines[i];
    }
    return nullptr;
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    std::size_t header = FindSection(section);
    if (header == m_lines.size()) {
      Line line = MakeLine("[" + std::string(section) + "]");
      line.Kind = LineKind::Section;
      line.Name = std::string(section);
      Append(std::move(line), m_lines.size());
    }
    const std::size_t end = SectionEnd(header);
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < end; ++i) {
      Line& line = m_lines[i];
      if (line.Kind == LineKind::Key && SameName(line.Name, key)) {
        line.Text = line.Name + "=" + AsWritten(value);
        line.Value = std::string(value);
        return;
      }
      // New keys go after the section's last non-blank line, before blank lines that part it
      // from the next section.
      if (!Trim(line.Text).empty()) insertAt = i + 1;
    }
    Line line = MakeLine(std::string(key) + "=" + AsWritten(value));
    line.Kind = LineKind::Key;
    line.Name = std::string(key);
    line.Value = std::string(value);
    Append(std::move(line), insertAt);
  }

  bool EraseSection(std::string_view section) {
    bool changed = false;
    for (std::size_t header = FindSection(section); header < m_lines.size();
         header = FindSection(section)) {
      const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(header);
      m_lines.erase(first, m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
      changed = true;
    }
    return changed;
  }

  bool DeleteKey(std::string_view section, std::string_view key) {
    const std::size_t header = FindSection(section);
    if (header == m_lines.size()) return false;
    bool changed = false;
    for (std::size_t i = SectionEnd(header); i-- > header + 1;) {
      if (m_lines[i].Kind == LineKind::Key && SameName(m_lines[i].Name, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
    return changed;
  }

  std::string Content() const {
    std::string out;
    for (const auto& line : m_lines) {
      out += line.Text;
      out += line.End;
    }
    return out;
  }

  Line MakeLine(std::string text) const {
    Line line;
    line.Text = std::move(text);
    line.End = m_newline;
    return line;
  }

  void Append(Line line, std::size_t at) {
    if (at > 0 && m_lines[at - 1].End.empty()) m_lines[at - 1].End = m_newline;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  }

  std::vector<Line> m_lines;
  // New lines end as the file's first line does.
  std::string m_newline = "\n";
};

namespace {

using Document = IniEdit::Document;

Document LoadForReading(const std::string& path) {
  auto doc = Document::Load(path);
  return doc ? std::move(*doc) : Document{};
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string CutToLimit(std::string_view value) {
  if (value.size() <= kMaxIniValue) return std::string(value);
  std::size_t cut = kMaxIniValue;
  // Never leave half of a UTF-8 character at the end.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80;
       ++back) {
    --cut;
  }
  return std::string(value.substr(0, cut));
}

}  // namespace

void WriteOptionBool(IniEdit& ini, std::string_view section, std::string_view key, bool value) {
  if (value || ini.ValueExists(section, key)) ini.WriteBool(section, key, value);
}

int ParseIniInteger(std::string_view text, int fallback) {
  if (text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t value = 0;
    for (const char c : text.substr(2)) {
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (LowerAscii(c) >= 'a' && LowerAscii(c) <= 'f') {
        digit = LowerAscii(c) - 'a' + 10;
      } else {
        return fallback;
      }
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFu) return fallback;
    }
    // Eight hex digits cover the whole 32-bit pattern, as the older releases wrote negatives.
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return fallback;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return fallback;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return fallback;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return fallback;
  return static_cast<int>(value);
}

std::string IniEdit::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const Line* line = m_doc.FindKey(section, key);
  return CutToLimit(line != nullptr ? std::string_view(line->Value) : fallback);
}

int IniEdit::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const Line* line = m_doc.FindKey(section, key);
  return line != nullptr ? ParseIniInteger(CutToLimit(line->Value), fallback) : fallback;
}

bool IniEdit::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniEdit::SectionExists(std::string_view section) const {
  return m_doc.FindSection(section) < m_doc.m_lines.size();
}

bool IniEdit::ValueExists(std::string_view section, std::string_view key) const {
  return m_doc.FindKey(section, key) != nullptr;
}

std::vector<std::string> IniEdit::ReadSections() const {
  std::vector<std::string> names;
  for (const auto& line : m_doc.m_lines) {
    if (line.Kind != LineKind::Section) continue;
    bool seen = false;
    for (const auto& name : names) seen = seen || SameName(name, line.Name);
    if (!seen) names.push_back(line.Name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniEdit::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::size_t header = m_doc.FindSection(section);
  if (header == m_doc.m_lines.size()) return pairs;
  const std::size_t end = m_doc.SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const Line& line = m_doc.m_lines[i];
    if (line.Kind != LineKind::Key) continue;
    bool seen = false;
    for (const auto& pair : pairs) seen = seen || SameName(pair.first, line.Name);
    if (!seen) pairs.emplace_back(line.Name, CutToLimit(line.Value));
  }
  return pairs;
}

void IniEdit::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  m_doc.Set(WithoutLineBreaks(section), WithoutLineBreaks(key), WithoutLineBreaks(value));
  m_changed = true;
}

void IniEdit::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniEdit::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniEdit::EraseSection(std::string_view section) {
  if (m_doc.EraseSection(section)) m_changed = true;
}

void IniEdit::DeleteKey(std::string_view section, std::string_view key) {
  if (m_doc.DeleteKey(section, key)) m_changed = true;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ReadString(section, key, fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ReadInteger(section, key, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ReadBool(section, key, fallback);
}

bool IniFile::SectionExists(std::string_view section) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).SectionExists(section);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ValueExists(section, key);
}

std::vector<std::string> IniFile::ReadSections() const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ReadSections();
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  for (auto& pair : ReadSectionValues(section)) keys.push_back(std::move(pair.first));
  return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(
    std::string_view section) const {
  Document doc = LoadForReading(m_path);
  return IniEdit(doc).ReadSectionValues(section);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Edit([&](IniEdit& e) { e.WriteString(section, key, value); });
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  Edit([&](IniEdit& e) { e.WriteInteger(section, key, value); });
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  Edit([&](IniEdit& e) { e.WriteBool(section, key, value); });
}

void IniFile::EraseSection(std::string_view section) {
  Edit([&](IniEdit& e) { e.EraseSection(section); });
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  Edit([&](IniEdit& e) { e.DeleteKey(section, key); });
}

void IniFile::Edit(const std::function<void(IniEdit&)>& change) {
  auto doc = Document::Load(m_path);
  if (!doc) throw WriteError("Unable to write to " + m_path);
  IniEdit edit(*doc);
  change(edit);
  if (!edit.Changed()) return;
  if (!platform::IsWritableOrAbsent(m_path) ||
      platform::WriteFileAtomic(m_path, doc->Content()) != 0) {
    throw WriteError("Unable to write to " + m_path);
  }
}

}  // namespace velto::settings
