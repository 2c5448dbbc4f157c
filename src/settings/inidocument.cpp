// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inidocument.h"

#include <cstdint>

namespace velto::settings {

namespace {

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
  std::string written;
  const bool quoted = Trim(value) != value || Unquoted(value) != value;
  written.reserve(value.size() + 2);
  if (quoted) written += '"';
  written += value;
  if (quoted) written += '"';
  return written;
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

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  bool first = true;
  bool sawEnd = false;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    std::string_view text = nl == std::string_view::npos ? bytes : bytes.substr(0, nl);
    std::string_view end;
    if (nl != std::string_view::npos) {
      const bool crlf = !text.empty() && text.back() == '\r';
      if (crlf) text.remove_suffix(1);
      end = crlf ? std::string_view("\r\n") : std::string_view("\n");
      if (!sawEnd) doc.m_newline = std::string(end);
      sawEnd = true;
      bytes.remove_prefix(nl + 1);
    } else {
      bytes = {};
    }
    // Built whole: GCC 12 misreads assignments into a default-made line as reads of its bytes.
    Line line{std::string(text), std::string(end), LineKind::Other, {}, {}};
    std::string_view classified = text;
    if (first && classified.substr(0, 3) == "\xEF\xBB\xBF") classified.remove_prefix(3);
    first = false;
    Classify(line, classified);
    doc.m_lines.push_back(std::move(line));
  }
  return doc;
}

void IniDocument::Classify(Line& line, std::string_view text) {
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

std::string IniDocument::Serialise() const {
  std::string out;
  for (const auto& line : m_lines) {
    out += line.Text;
    out += line.End;
  }
  return out;
}

std::size_t IniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].Kind == LineKind::Section && SameName(m_lines[i].Name, section)) return i;
  }
  return m_lines.size();
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < m_lines.size() && m_lines[i].Kind != LineKind::Section) ++i;
  return i;
}

const IniDocument::Line* IniDocument::FindKey(std::string_view section,
                                              std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == m_lines.size()) return nullptr;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (m_lines[i].Kind == LineKind::Key && SameName(m_lines[i].Name, key)) return &m_lines[i];
  }
  return nullptr;
}

IniDocument::Line IniDocument::MakeLine(std::string text, LineKind kind, std::string name,
                                        std::string value) const {
  Line line;
  line.Text = std::move(text);
  line.End = m_newline;
  line.Kind = kind;
  line.Name = std::move(name);
  line.Value = std::move(value);
  return line;
}

void IniDocument::Insert(Line line, std::size_t at) {
  if (at > 0 && m_lines[at - 1].End.empty()) m_lines[at - 1].End = m_newline;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::size_t header = FindSection(section);
  if (header == m_lines.size()) {
    std::string headerLine;
    headerLine.append("[").append(section).append("]");
    Insert(MakeLine(std::move(headerLine), LineKind::Section, std::string(section), {}),
           m_lines.size());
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
  Insert(MakeLine(std::string(key) + "=" + AsWritten(value), LineKind::Key, std::string(key),
                  std::string(value)),
         insertAt);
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

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  const Line* line = FindKey(section, key);
  return CutToLimit(line != nullptr ? std::string_view(line->Value) : fallback);
}

int IniDocument::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const Line* line = FindKey(section, key);
  return line != nullptr ? ParseIniInteger(CutToLimit(line->Value), fallback) : fallback;
}

bool IniDocument::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniDocument::SectionExists(std::string_view section) const {
  return FindSection(section) < m_lines.size();
}

bool IniDocument::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}

std::vector<std::string> IniDocument::ReadSections() const {
  std::vector<std::string> names;
  for (const auto& line : m_lines) {
    if (line.Kind != LineKind::Section) continue;
    bool seen = false;
    for (const auto& name : names) seen = seen || SameName(name, line.Name);
    if (!seen) names.push_back(line.Name);
  }
  return names;
}

std::vector<std::string> IniDocument::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  for (auto& pair : ReadSectionValues(section)) keys.push_back(std::move(pair.first));
  return keys;
}

std::vector<std::pair<std::string, std::string>> IniDocument::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::size_t header = FindSection(section);
  if (header == m_lines.size()) return pairs;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const Line& line = m_lines[i];
    if (line.Kind != LineKind::Key) continue;
    bool seen = false;
    for (const auto& pair : pairs) seen = seen || SameName(pair.first, line.Name);
    if (!seen) pairs.emplace_back(line.Name, CutToLimit(line.Value));
  }
  return pairs;
}

void IniDocument::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  Set(WithoutLineBreaks(section), WithoutLineBreaks(key), WithoutLineBreaks(value));
  m_changed = true;
}

void IniDocument::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniDocument::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniDocument::EraseSection(std::string_view section) {
  for (std::size_t header = FindSection(section); header < m_lines.size();
       header = FindSection(section)) {
    const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(header);
    m_lines.erase(first, m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
    m_changed = true;
  }
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const std::size_t header = FindSection(section);
  if (header == m_lines.size()) return;
  for (std::size_t i = SectionEnd(header); i-- > header + 1;) {
    if (m_lines[i].Kind == LineKind::Key && SameName(m_lines[i].Name, key)) {
      m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
      m_changed = true;
    }
  }
}

void WriteOptionBool(IniDocument& ini, std::string_view section, std::string_view key, bool value) {
  if (value || ini.ValueExists(section, key)) ini.WriteBool(section, key, value);
}

}  // namespace velto::settings
