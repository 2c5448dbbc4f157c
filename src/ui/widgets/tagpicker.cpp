// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tagpicker.h"
#include "ui/support/coretexts.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/support/qtext.h"

namespace velto::ui {
namespace {

constexpr int kLabelStep = 18;
const QColor kLinkColour(0, 102, 204);

// One tag: underlined link-coloured text with a hand cursor, the highlight colour under the
// mouse; a left click asks for its tag.
class TagLink : public QLabel {
 public:
  TagLink(const QString& caption, QString tag, TagPicker* picker)
      : QLabel(caption), m_tag(std::move(tag)), m_picker(picker) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    Colour(kLinkColour);
  }

 protected:
  void enterEvent(QEnterEvent*) override { Colour(palette().color(QPalette::Highlight)); }
  void leaveEvent(QEvent*) override { Colour(kLinkColour); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      m_picker->Insert(m_tag);
    }
  }

 private:
  void Colour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
  }

  QString m_tag;
  TagPicker* m_picker;
};

}  // namespace

TagPicker::TagPicker(const std::vector<engine::TagCategory>& catalogue, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue) {
  setObjectName(QStringLiteral("TagPicker"));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  m_categories = new QComboBox;
  m_categories->setObjectName(QStringLiteral("TagCategory"));
  m_pages = new QStackedWidget;
  m_pages->setObjectName(QStringLiteral("TagPages"));
  for (const engine::TagCategory& category : m_catalogue) {
    m_categories->addItem(TagText(category.Name));
    m_pages->addWidget(BuildPage(category));
  }
  layout->addWidget(m_categories);
  layout->addWidget(m_pages, 1);
  connect(m_categories, &QComboBox::currentIndexChanged, this, [this](int position) {
    m_pages->setCurrentIndex(position);
    emit CategoryChanged(position);
  });
}

QWidget* TagPicker::BuildPage(const engine::TagCategory& category) {
  auto* labels = new QWidget;
  labels->setObjectName(FromStd(category.HelpTopic));
  auto* column = new QVBoxLayout(labels);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(0);
  for (const engine::TagLabel& label : category.Labels) {
    auto* link = new TagLink(TagText(label.Caption), FromStd(label.Text), this);
    link->setFixedHeight(kLabelStep);
    // A caption wider than the side panel is cut at its right edge rather than scrolled to;
    // the tip shows it whole.
    link->setMinimumWidth(0);
    link->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    link->setToolTip(link->text());
    column->addWidget(link);
  }
  column->addStretch(1);
  auto* scroll = new QScrollArea;
  // A click on a tag must leave the focus, and with it the selection, in the target box.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(labels);
  scroll->viewport()->setAutoFillBackground(false);
  labels->setAutoFillBackground(false);
  return scroll;
}

int TagPicker::Category() const {
  return m_categories->currentIndex();
}

void TagPicker::SetCategory(int position) {
  if (position < 0 || position >= m_categories->count()) position = 0;
  m_categories->setCurrentIndex(position);
  m_pages->setCurrentIndex(position);
}

QString TagPicker::HelpTopic() const {
  const int position = Category();
  if (position < 0 || static_cast<std::size_t>(position) >= m_catalogue.size()) return {};
  return FromStd(m_catalogue[static_cast<std::size_t>(position)].HelpTopic);
}

void TagPicker::Insert(const QString& tag) {
  if (m_target == nullptr) return;
  // The tag goes in front of a selection, which stays as it was, not over it.
  const int at =
      m_target->hasSelectedText() ? m_target->selectionStart() : m_target->cursorPosition();
  m_target->deselect();
  m_target->setCursorPosition(at);
  m_target->insert(tag);
  m_target->setFocus(Qt::OtherFocusReason);
}

void TagPicker::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* help = menu.addAction(tr("&Help"));
  help->setObjectName(QStringLiteral("TagPickerHelp"));
  connect(help, &QAction::triggered, this, [this] { emit HelpRequested(HelpTopic()); });
  menu.exec(event->globalPos());
}

void TagPicker::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_categories->setFixedWidth(std::max(0, width() - 4));
}

}  // namespace velto::ui
