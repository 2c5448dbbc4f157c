// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/statuspanel.h"

#include <algorithm>

#include "ui/support/plaintooltip.h"

namespace velto::ui {

StatusPanel::StatusPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
}

void StatusPanel::SetText(const QString& text, const QString& tip) {
  setText(text);
  m_tip = tip;
  if (m_grows) updateGeometry();
  UpdateTip();
}

void StatusPanel::SetGrowth(int least, int most) {
  m_grows = true;
  m_least = least;
  m_most = std::max(least, most);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  updateGeometry();
}

int StatusPanel::WidthFor(const QString& text) const {
  return fontMetrics().horizontalAdvance(text) + 2 * (frameWidth() + indent());
}

QSize StatusPanel::sizeHint() const {
  if (!m_grows) return QLabel::sizeHint();
  return {std::clamp(WidthFor(text()), m_least, m_most), QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const {
  if (!m_grows) return QLabel::minimumSizeHint();
  return {m_least, QLabel::minimumSizeHint().height()};
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateTip();
}

void StatusPanel::UpdateTip() {
  QString tip = m_tip;
  if (WidthFor(text()) > width() && !text().isEmpty()) {
    // The tip given is often the end of the text that was cut (an expression's fault).
    tip = m_tip.isEmpty() || text().contains(m_tip) ? text()
                                                    : text() + QStringLiteral("\n\n") + m_tip;
  }
  setToolTip(tip.isEmpty() ? QString() : PlainToolTip(tip));
}

}  // namespace velto::ui
