// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velto::ui {

namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal edge = size / 16.0;
  const QRectF square(edge / 2, edge / 2, size - edge, size - edge);
  painter.setPen(QPen(QColor(20, 60, 120), edge));
  painter.setBrush(QColor(40, 110, 200));
  painter.drawRoundedRect(square, size / 5.0, size / 5.0);
  // A "V" whose right stroke becomes an arrow: a name turning into another.
  QPainterPath mark;
  mark.moveTo(size * 0.22, size * 0.25);
  mark.lineTo(size * 0.5, size * 0.78);
  mark.lineTo(size * 0.78, size * 0.25);
  painter.setPen(QPen(Qt::white, size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(mark);
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  static const QIcon icon = [] {
    QIcon result;
    for (int size : {16, 24, 32, 48, 64}) result.addPixmap(DrawIcon(size));
    return result;
  }();
  return icon;
}

}  // namespace velto::ui
