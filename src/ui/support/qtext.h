// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and paths are UTF-8 byte strings in the core and QStrings in the windows; these are the
// only two conversions, so every window shows and hands back a name the same way.
#include <QString>
#include <string>
#include <string_view>

namespace velto::ui {

inline QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStd(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace velto::ui
