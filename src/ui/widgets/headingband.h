// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HeadingBand: the 31-pixel band at the top of the main window and of the dialogs that share
// its look: the application icon and "Velto - " + a title on the button-shadow colour.
#include <QWidget>

namespace velto::ui {

class HeadingBand : public QWidget {
  Q_OBJECT

 public:
  explicit HeadingBand(QWidget* parent = nullptr);

  // The whole heading text, "Velto - " included.
  QString Text() const { return m_text; }
  void SetTitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
};

}  // namespace velto::ui
