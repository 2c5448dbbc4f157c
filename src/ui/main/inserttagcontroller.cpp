// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/inserttagcontroller.h"

#include <QLineEdit>

#include "engine/tagcatalogue.h"
#include "settings/dialogsettings.h"
#include "ui/dialogs/inserttagwnd.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

InsertTagController::InsertTagController(QWidget& window, QObject* parent)
    : QObject(parent), m_window(window) {}

void InsertTagController::Open(QLineEdit* box) {
  if (m_open == nullptr) {
    const int category = settings::ReadInsertTagPageIndex(SettledSettings().Load());
    m_open = new InsertTagWnd(engine::TagCatalogue(), category, &m_window);
    connect(m_open, &InsertTagWnd::HelpRequested, this, &InsertTagController::HelpRequested);
    connect(m_open, &InsertTagWnd::Closing, this, [](int shown) {
      try {
        SettledSettings().Edit(
            [shown](settings::IniDocument& ini) { settings::WriteInsertTagPageIndex(ini, shown); });
      } catch (const settings::WriteError&) {
        // The window then opens on its stored category again; nothing else depends on it.
      }
    });
    m_open->show();
  } else {
    m_open->raise();
    m_open->activateWindow();
  }
  m_open->SetTarget(box);
}

void InsertTagController::Retarget(QLineEdit* box) {
  if (m_open != nullptr) m_open->SetTarget(box);
}

void InsertTagController::Close() {
  if (m_open != nullptr) m_open->close();
}

}  // namespace velto::ui
