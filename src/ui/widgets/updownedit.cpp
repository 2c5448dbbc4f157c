// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/updownedit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velto::ui {

namespace {

constexpr int kMaxDigits = 3;

bool IsNumber(const QString& text) {
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(16, 11);
  return button;
}

}  // namespace

UpDownEdit::UpDownEdit(int minimum, int maximum, bool digitsOnly, QWidget* parent)
    : QWidget(parent),
      m_edit(new QLineEdit(this)),
      m_up(MakeArrow(Qt::UpArrow, this)),
      m_down(MakeArrow(Qt::DownArrow, this)),
      m_minimum(minimum),
      m_maximum(maximum),
      m_position(minimum),
      m_digitsOnly(digitsOnly) {
  m_edit->setMaxLength(kMaxDigits);
  m_edit->setFixedWidth(44);
  m_edit->installEventFilter(this);
  m_up->setAccessibleName(tr("Up"));
  m_down->setAccessibleName(tr("Down"));
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(m_up);
  arrows->addWidget(m_down);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(m_edit);
  layout->addLayout(arrows);
  layout->addStretch();
  connect(m_edit, &QLineEdit::textChanged, this, &UpDownEdit::ShowValidity);
  connect(m_edit, &QLineEdit::textChanged, this, &UpDownEdit::TextChanged);
  connect(m_up, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

bool UpDownEdit::IsValid() const {
  return IsNumber(m_edit->text());
}

void UpDownEdit::ShowValidity() {
  // A box that holds no number leaves every name as it is; the box says so, or the unchanged
  // names would look like the method's result.
  const bool valid = IsValid();
  QPalette colours = palette();
  if (!valid) colours.setColor(QPalette::Base, QColor(0xff, 0xd0, 0xd0));
  m_edit->setPalette(colours);
  const QString tip =
      valid ? QString() : tr("Not a number: the method changes no name until this box holds one");
  m_edit->setToolTip(tip);
  m_edit->setAccessibleDescription(tip);
}

void UpDownEdit::SetText(const QString& text) {
  m_edit->setText(text);
  if (IsNumber(text)) m_position = std::clamp(text.toInt(), m_minimum, m_maximum);
}

void UpDownEdit::StepBy(int steps) {
  // A box holding something other than a number steps from the last number the arrows knew.
  const QString text = m_edit->text();
  if (IsNumber(text)) m_position = std::clamp(text.toInt(), m_minimum, m_maximum);
  m_position = std::clamp(m_position + steps, m_minimum, m_maximum);
  m_edit->setText(QString::number(m_position));
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      StepBy(key->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
    if (m_digitsOnly && !key->text().isEmpty()) {
      const QChar c = key->text().front();
      const bool printable = c.unicode() >= 0x20 && c.unicode() != 0x7f;
      if (printable && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velto::ui
