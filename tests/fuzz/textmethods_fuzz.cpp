// SPDX-License-Identifier: GPL-3.0-or-later
// The text methods on arbitrary names and option texts: nothing may read outside a name, and
// cutting and inserting by character position must cut only between whole characters.
// Input: one byte choosing method, case mode and switches, then NUL-separated fields: the file
// name, and the option texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/textmethods.h"
#include "engine/utf8text.h"

namespace {

// result must be text with one run of whole characters taken out.
void CheckErased(const std::string& text, const std::string& result) {
  if (result.size() > text.size()) std::abort();
  const auto starts = velto::engine::CharStarts(text);
  const std::size_t removed = text.size() - result.size();
  for (std::size_t b : starts) {
    if (b + removed > text.size()) break;
    bool whole = false;
    for (std::size_t e : starts) whole = whole || e == b + removed;
    if (whole && result == text.substr(0, b) + text.substr(b + removed)) return;
  }
  std::abort();
}

// result must be text with value put between two whole characters.
void CheckInserted(const std::string& text, const std::string& value, const std::string& result) {
  for (std::size_t b : velto::engine::CharStarts(text)) {
    if (result == text.substr(0, b) + value + text.substr(b)) return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velto::engine;
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> fields;
  std::size_t begin = 0;
  while (fields.size() < 4 && begin <= rest.size()) {
    const std::size_t end = std::min(rest.find('\0', begin), rest.size());
    fields.emplace_back(rest.substr(begin, end - begin));
    begin = end + 1;
  }
  fields.resize(4);
  // A file name holds no "/"; keep the fuzzer on names a list can hold.
  for (char& c : fields[0]) c = c == '/' ? '_' : c;
  if (fields[0].empty()) fields[0] = "x";

  RenameSettings settings;
  constexpr MethodId kMethods[] = {MethodId::NewCase, MethodId::Remove, MethodId::List,
                                   MethodId::Replace, MethodId::Add};
  settings.Method = kMethods[choice % 5];
  settings.CaseMode = (choice >> 3) % 7;
  settings.ApplyTo = (choice >> 6) % 3;
  settings.RemoveIgnoreExtension = settings.AddIgnoreExtension = (choice & 0x20) != 0;
  settings.RemoveBackwards = settings.AddBackwards = (choice & 0x40) != 0;
  settings.ReplaceCaseSensitive = settings.ReplaceIgnoreExtension = (choice & 0x80) != 0;
  settings.WordSeparators = settings.FindText = settings.NameList = fields[1];
  settings.RemoveStart = settings.AddPosition = fields[2];
  settings.RemoveLength = fields[3];
  settings.ReplaceText = settings.AddText = fields[3];

  std::vector<FileEntry> entries = {MakeEntry("/d/" + fields[0], (choice & 1) != 0, 0),
                                    MakeEntry("/d/e/" + fields[0], true, 0)};
  PreparedMethod method(settings, entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int status = 100;
    method.NewNameOf(entries[i], static_cast<int>(i), status);
  }
  const std::string& name = fields[0];
  CheckErased(name, EraseChars(name, fields[1].size(), fields[2].size()));
  CheckInserted(name, fields[3], InsertBeforeChar(name, fields[2].size(), fields[3]));
  ReplaceText(name, fields[1], fields[3], (choice & 2) != 0);
  return 0;
}
