// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/userstore.h"

#include <vector>

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/userstore.h"

namespace velto::settings {

namespace {

constexpr std::string_view kSection = "Velto";

// Older releases separated the fields with carriage returns.
std::vector<std::string> Fields(const std::string& value) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t cr = value.find('\r', start);
    if (cr == std::string::npos) {
      if (start < value.size()) fields.push_back(value.substr(start));
      break;
    }
    fields.push_back(value.substr(start, cr - start));
    start = cr + 1;
  }
  return fields;
}

// A value the store refuses to give up is used all the same; the exit then reports the store
// it cannot write, and the value is used again until it can be deleted.
void DropLegacyValue(IniStore& store, std::string_view name) {
  try {
    store.Edit([&](IniDocument& doc) { doc.DeleteKey(kSection, name); });
  } catch (const WriteError&) {
  }
}

int Field(const std::vector<std::string>& fields, std::size_t i, int fallback) {
  return i < fields.size() ? ParseIniInteger(fields[i], fallback) : fallback;
}

}  // namespace

IniStore OpenUserStore() {
  return IniStore(platform::UserStorePath(), platform::Links::Refuse);
}

bool IsFirstTime(const IniDocument& store) {
  return store.ReadInteger(kSection, "firsttime", 1) != 0;
}

void MarkNotFirstTime(IniStore& store) {
  platform::MakeFolders(platform::ParentFolder(store.Path()));
  store.Edit([](IniDocument& doc) { doc.WriteString(kSection, "firsttime", "0"); });
}

LegacyPlacement TakeLegacyAboutPlacement(IniStore& store, ScreenSize screen) {
  LegacyPlacement p;
  const IniDocument stored = store.Load();
  if (!stored.ValueExists(kSection, "About")) return p;
  const auto fields = Fields(stored.ReadString(kSection, "About", ""));
  p.Found = true;
  p.Left = Field(fields, 0, -1);
  p.Top = Field(fields, 1, -1);
  p.Centre = (p.Left == -1 && p.Top == -1) || p.Left > screen.Width || p.Top > screen.Height;
  DropLegacyValue(store, "About");
  return p;
}

LegacyPlacement TakeLegacyAddDirPlacement(IniStore& store, ScreenSize screen) {
  LegacyPlacement p;
  const IniDocument stored = store.Load();
  if (!stored.ValueExists(kSection, "AddDir")) return p;
  const auto fields = Fields(stored.ReadString(kSection, "AddDir", "-1\r-1\r0\r"));
  p.Found = true;
  p.Left = Field(fields, 0, -1);
  p.Top = Field(fields, 1, -1);
  p.IncludeSubDirs = Field(fields, 2, 0) != 0;
  p.Centre = (p.Left < 0 && p.Top < 0) || p.Left > screen.Width || p.Top > screen.Height;
  DropLegacyValue(store, "AddDir");
  return p;
}

}  // namespace velto::settings
