#include "cli/json.h"

#include <cstdio>

#include "engine/utf8text.h"

namespace velto::cli {

void AppendJsonString(std::string& out, std::string_view bytes) {
  out += '"';
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = engine::CharLengthAt(bytes, i);
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (length > 1) {
      out.append(bytes.substr(i, length));
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += static_cast<char>(byte);
    }
    i += length;
  }
  out += '"';
}

}  // namespace velto::cli
