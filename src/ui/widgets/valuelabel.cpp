// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/valuelabel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace velto::ui {

ValueLabel::ValueLabel(Qt::TextElideMode elide, QWidget* parent) : QLabel(parent), m_elide(elide) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ValueLabel::SetValue(const QString& value) {
  m_value = value;
  // The label's own text is the whole value, for accessibility; painting elides it.
  setText(value);
  setToolTip(QString());
  update();
}

QSize ValueLabel::minimumSizeHint() const {
  return {0, fontMetrics().height()};
}

void ValueLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area = contentsRect();
  QString shown = fontMetrics().elidedText(m_value, m_elide, area.width());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
                   shown);
}

void ValueLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("&Copy"));
  copy->setObjectName(QStringLiteral("FileInfoCopy"));
  copy->setEnabled(!m_value.isEmpty());
  const QString value = m_value;
  connect(copy, &QAction::triggered, this,
          [value] { QApplication::clipboard()->setText(value, QClipboard::Clipboard); });
  menu.exec(event->globalPos());
}

}  // namespace velto::ui
