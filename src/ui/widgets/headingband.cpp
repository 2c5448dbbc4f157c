// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/headingband.h"

#include <QPainter>

#include "ui/support/appicon.h"

namespace velto::ui {

namespace {
constexpr int kHeight = 31;
constexpr int kInset = 4;
constexpr int kIconSize = 16;
}  // namespace

HeadingBand::HeadingBand(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HeadingBand::SetTitle(const QString& title) {
  m_text = QStringLiteral("Velto - ") + title;
  // The band is painted, not a label: a screen reader learns its text from its name.
  setAccessibleName(m_text);
  update();
}

void HeadingBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect band = rect().adjusted(kInset, kInset, -kInset, -kInset);
  painter.fillRect(band, palette().color(QPalette::Dark));
  const int iconTop = band.top() + (band.height() - kIconSize) / 2;
  AppIcon().paint(&painter, QRect(band.left() + kInset, iconTop, kIconSize, kIconSize));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(16);
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::Window));
  const QRect textRect = band.adjusted(kInset + kIconSize + 6, 0, -kInset, 0);
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

}  // namespace velto::ui
