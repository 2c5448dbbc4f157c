#pragma once
// Dialog places: a dialog opens where it was when it last closed (section "wndset-" + its
// name in the settings file), kept on the screen, and stores its place again when it closes.
// A fixed-size dialog stores only its position.
#include <QWidget>
#include <string_view>

namespace velto::ui {

void RestorePlacement(QWidget* dialog, std::string_view windowName, bool resizable);
void StorePlacement(const QWidget* dialog, std::string_view windowName, bool resizable);

}  // namespace velto::ui
