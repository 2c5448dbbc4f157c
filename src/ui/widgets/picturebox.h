// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureBox: the preview of the file info panel. A picture is drawn at its own size from the
// top left corner, or scaled down to fit the box, keeping its proportions, when it is larger.
#include <QImage>
#include <QWidget>

namespace velto::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return m_picture; }
  // The rectangle the picture is drawn into at the box's present size.
  QRect DrawnRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_picture;
};

}  // namespace velto::ui
