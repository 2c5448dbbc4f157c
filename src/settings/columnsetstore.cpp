// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/columnsetstore.h"

#include <utility>

#include "settings/columnsets.h"
#include "settings/settingsfile.h"

namespace velto::settings {

ColumnSetFiles::ColumnSetFiles(bool fileList)
    : ColumnSetFiles(fileList, IniStore(SetsFilePath(fileList), platform::Links::Refuse),
                     OpenSettings()) {}

ColumnSetFiles::ColumnSetFiles(bool fileList, IniStore sets, IniStore settings)
    : m_fileList(fileList), m_sets(std::move(sets)), m_settings(std::move(settings)) {}

std::vector<std::string> ColumnSetFiles::SetNames() const {
  return ListColumnSets(m_sets.Load());
}

bool ColumnSetFiles::HasSet(std::string_view name) const {
  return m_sets.Load().SectionExists(name);
}

std::vector<std::string> ColumnSetFiles::SetCaptions(std::string_view name) const {
  return ReadColumnSet(m_sets.Load(), name);
}

void ColumnSetFiles::SaveSet(std::string_view name, const std::vector<std::string>& captions) {
  m_sets.Edit([&](IniDocument& sets) { SaveColumnSet(sets, name, captions); });
}

void ColumnSetFiles::DeleteSet(std::string_view name) {
  m_sets.Edit([&](IniDocument& sets) { DeleteColumnSet(sets, name); });
}

std::string ColumnSetFiles::WidthText(std::string_view caption) const {
  return ChoiceWidthText(m_settings.Load(), m_fileList, caption);
}

void ColumnSetFiles::SetWidth(std::string_view caption, std::string_view widthText) {
  m_settings.Edit([&](IniDocument& ini) { SetChoiceWidth(ini, m_fileList, caption, widthText); });
}

}  // namespace velto::settings
