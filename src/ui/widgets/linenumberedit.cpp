// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/linenumberedit.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace velto::ui {

namespace {

class Margin : public QWidget {
 public:
  explicit Margin(LineNumberEdit* editor) : QWidget(editor), m_editor(editor) {}
  QSize sizeHint() const override { return {m_editor->MarginWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { m_editor->PaintMargin(event); }

 private:
  LineNumberEdit* m_editor;
};

}  // namespace

LineNumberEdit::LineNumberEdit(QWidget* parent)
    : QPlainTextEdit(parent), m_margin(new Margin(this)) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(13);
  setFont(font);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(this, &QPlainTextEdit::blockCountChanged, this,
          [this] { setViewportMargins(MarginWidth(), 0, 0, 0); });
  connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberEdit::UpdateMargin);
  setViewportMargins(MarginWidth(), 0, 0, 0);
}

int LineNumberEdit::MarginWidth() const {
  int digits = 1;
  for (int count = std::max(1, blockCount()); count >= 10; count /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digits);
}

void LineNumberEdit::UpdateMargin(const QRect& rect, int dy) {
  if (dy != 0)
    m_margin->scroll(0, dy);
  else
    m_margin->update(0, rect.y(), m_margin->width(), rect.height());
}

void LineNumberEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  m_margin->setGeometry(QRect(area.left(), area.top(), MarginWidth(), area.height()));
}

void LineNumberEdit::PaintMargin(QPaintEvent* event) {
  QPainter painter(m_margin);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.drawText(0, top, m_margin->width() - 4, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    top = bottom;
  }
}

}  // namespace velto::ui
