// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ValueLabel: one value of the file info panel. It keeps the whole text, draws what fits on one
// line with an ellipsis (at the end, or in the middle for paths, so that both ends of a folder
// stay visible), and offers the whole text through a "&Copy" popup.
#include <QLabel>

namespace velto::ui {

class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ValueLabel(Qt::TextElideMode elide = Qt::ElideRight, QWidget* parent = nullptr);

  void SetValue(const QString& value);
  QString Value() const { return m_value; }

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString m_value;
  Qt::TextElideMode m_elide;
};

}  // namespace velto::ui
