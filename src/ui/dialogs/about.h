// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAbout: the About box. It names the program, its makers and where to reach them, offers the
// version log, and fades in over 8 ticks of 50 ms. Each "&About..." builds a new one.
#include <QDialog>

class QTimer;

namespace velto::ui {

class TAbout : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kStartOpacity = 15;  // of 255
  static constexpr int kOpacityStep = 30;
  static constexpr int kTickMs = 50;

  explicit TAbout(QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  void Place();
  void FadeStep();

  QTimer* m_fade;
  int m_opacity = kStartOpacity;
};

}  // namespace velto::ui
