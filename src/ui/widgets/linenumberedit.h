// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LineNumberEdit: a plain multi-line editor with the line numbers in a margin at its left, for
// the List method's names (one new name per line).
#include <QPlainTextEdit>

namespace velto::ui {

class LineNumberEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LineNumberEdit(QWidget* parent = nullptr);

  int MarginWidth() const;
  void PaintMargin(QPaintEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateMargin(const QRect& rect, int dy);

  QWidget* m_margin;
};

}  // namespace velto::ui
