// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FreeElsewhere: what a finished pass or run leaves behind (a million planned names, folder
// listings, entries) is freed on a pool thread, since freeing that much takes longer than the
// window may go without answering. Only for values whose destruction touches nothing else.
#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

namespace velto::ui {

template <typename T>
void FreeElsewhere(T&& value) {
  auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
  QThreadPool::globalInstance()->start([held]() mutable { held.reset(); });
}

}  // namespace velto::ui
