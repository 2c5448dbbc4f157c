#pragma once
// Tool tips that show a name, a path or an error text exactly as it stands. Qt renders a tool
// tip whose text looks like markup as rich text, so a file named "<b>x.txt" would lose its tag.
#include <QString>
#include <QTextDocument>

namespace velto::ui {

inline QString PlainToolTip(const QString& text) {
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace velto::ui
