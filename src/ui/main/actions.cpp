// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/actions.h"

#include <QAction>
#include <QMenu>

namespace velto::ui {

ActionRegistry::ActionRegistry(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("Actions"));
}

QAction* ActionRegistry::Add(const char* name, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QLatin1String(name));
  return action;
}

QAction* ActionRegistry::Get(const char* name) const {
  auto* action = findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  Q_ASSERT_X(action != nullptr, "ActionRegistry::Get", name);
  return action;
}

void ActionRegistry::Fill(QMenu& menu, std::initializer_list<const char*> names) const {
  for (const char* name : names) {
    if (name == nullptr)
      menu.addSeparator();
    else
      menu.addAction(Get(name));
  }
}

void ActionRegistry::SetEnabled(std::initializer_list<const char*> names, bool enabled) const {
  for (const char* name : names) Get(name)->setEnabled(enabled);
}

}  // namespace velto::ui
