// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/inserttagwnd.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/support/placement.h"
#include "ui/widgets/tagpicker.h"

namespace velto::ui {
namespace {

constexpr const char* kWindowName = "InsertTagWnd";

}  // namespace

InsertTagWnd::InsertTagWnd(const std::vector<engine::TagCategory>& catalogue, int category,
                           QWidget* parent)
    // A tool window with a close box only, kept above the windows it serves, the guide
    // included: the picker is used while the user looks elsewhere.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowTitle(tr("Insert Tag"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The focus stays in the box the tags go into, or the user reads the guide: the window is
  // seldom the active one, and a cut caption must still show whole in its tip.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  m_picker = new TagPicker(catalogue);
  layout->addWidget(m_picker, 1);
  auto* buttons = new QDialogButtonBox;
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("Close"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(buttons);
  connect(m_picker, &TagPicker::HelpRequested, this, &InsertTagWnd::HelpRequested);
  // A fixed frame: its section keeps a place and no size.
  setFixedSize(QSize(259 + 8, 221 + 8).expandedTo(minimumSizeHint()));
  LoadDialogPlace(*this, kWindowName);
  m_picker->SetCategory(category);
}

void InsertTagWnd::SetTarget(QLineEdit* target) {
  m_picker->SetTarget(target);
}

int InsertTagWnd::Category() const {
  return m_picker->Category();
}

void InsertTagWnd::closeEvent(QCloseEvent* event) {
  SaveDialogPlace(*this, kWindowName);
  emit Closing(Category());
  QDialog::closeEvent(event);
}

void InsertTagWnd::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    emit HelpRequested(m_picker->HelpTopic());
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace velto::ui
