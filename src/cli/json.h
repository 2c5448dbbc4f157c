// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces of JSON output for velto-cli's --json forms: one object per line.
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace velto::cli {

// The text as a JSON string. Names are bytes: valid UTF-8 passes as it is, and a byte XX that
// is not valid UTF-8 is written as the lone surrogate \udcXX, so that the byte E9 and the
// letter "é" stay apart (Python's "surrogateescape" reads the bytes back).
std::string JsonQuote(std::string_view text);
// The same, appended to out.
void AppendJsonQuoted(std::string& out, std::string_view text);

// A local date-time as "YYYY-MM-DDTHH:MM:SS.mmm".
std::string IsoDateTime(platform::DateTime value);

}  // namespace velto::cli
