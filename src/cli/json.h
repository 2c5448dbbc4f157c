#pragma once
// JSON strings from names, which are bytes: valid UTF-8 passes through, quotes, backslashes and
// control characters are escaped, and a byte that is not part of valid UTF-8 becomes \u00XX
// with XX the byte's value, so every output line is valid JSON.
#include <string>
#include <string_view>

namespace velto::cli {

void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace velto::cli
