// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tool tips that show a name, a path or an error text exactly as it stands. Qt renders a tool
// tip whose text looks like markup as rich text, so a file named "<b>x.txt" would lose its tag.
// The text keeps to one line: a rich tool tip is wrapped to a width of its own choosing, which
// would break a name at its hyphens or spaces.
#include <QString>

namespace velto::ui {

inline QString PlainToolTip(const QString& text) {
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace velto::ui
