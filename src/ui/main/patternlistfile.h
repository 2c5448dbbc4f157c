// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "..." button beside the New Name field: the pattern list read from its file, shown in the
// Paterns dialog, and after OK written back whole (even unchanged); a row picked there becomes
// the New Name pattern. F1 in the dialog asks help for its topic.
#include <functional>

class QString;
class QWidget;

namespace velto::ui {

class MethodPanel;

void EditPatternList(QWidget* parent, MethodPanel& methods,
                     const std::function<void(const QString&)>& help);

}  // namespace velto::ui
