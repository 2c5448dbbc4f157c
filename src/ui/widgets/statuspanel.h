// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StatusPanel: a text panel of the main window's status bar. A text the panel cannot show whole
// is shown whole in its tool tip, with the tip it was given after it; a growing panel takes the
// width its text needs, from its least width up to the most its owner allows.
#include <QLabel>
#include <QString>

namespace velto::ui {

class StatusPanel : public QLabel {
  Q_OBJECT

 public:
  explicit StatusPanel(const QString& text, QWidget* parent = nullptr);

  // tip: what the text can only begin to say, shown as the panel's tool tip.
  void SetText(const QString& text, const QString& tip = QString());
  // The panel grows with its text between least and most (never below least).
  void SetGrowth(int least, int most);
  // The width that shows the text whole, with the frame and indent on both sides.
  int WidthFor(const QString& text) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateTip();

  QString m_tip;
  bool m_grows = false;
  int m_least = 0;
  int m_most = 0;
};

}  // namespace velto::ui
