// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints image sizes in test failures as "WxH".
#include <ostream>

#include "metadata/imagereaders.h"

namespace velto::metadata {

inline void PrintTo(const ImageSize& size, std::ostream* out) {
  *out << size.Width << "x" << size.Height;
}

}  // namespace velto::metadata
