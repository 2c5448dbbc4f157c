// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the list writes the fields of an entry that are not text already: sizes, date-times and
// the camera of a photo. The columns' cell texts and the description of one entry share them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/localeformats.h"

namespace velto::engine {

// "512 b", "1.5 kb", "1.02E003 kb", "2 gb": three significant digits, the locale's separator.
std::string SizeText(std::int64_t bytes, std::string_view decimalSeparator = ".");
// The short date, then a space and the long time unless the time of day is 00:00:00.
std::string DateText(platform::DateTime value, const platform::LocaleFormats& formats);
// The camera of a photo as the "EXIF Camera" cell shows it: maker and model, the maker left out
// when the model begins with its name (or the first word of it) already.
std::string CameraText(std::string_view make, std::string_view model);

}  // namespace velto::engine
