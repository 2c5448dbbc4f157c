// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picturebox.h"

#include <QPainter>

namespace velto::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureBox::SetPicture(const QImage& picture) {
  m_picture = picture;
  update();
}

QRect PictureBox::DrawnRect() const {
  if (m_picture.isNull()) return {};
  QSize size = m_picture.size();
  if (size.width() > width() || size.height() > height()) {
    size.scale(this->size(), Qt::KeepAspectRatio);
  }
  return {QPoint(0, 0), size};
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (m_picture.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(DrawnRect(), m_picture);
}

}  // namespace velto::ui
