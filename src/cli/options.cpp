// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

namespace velto::cli {

OptionMatch TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
                      std::string& value, std::string& error) {
  const std::string_view arg = args[i];
  if (arg == name) {
    if (i + 1 >= args.size()) {
      error = std::string(name) + " needs a value";
      return OptionMatch::Error;
    }
    value = args[++i];
    return OptionMatch::Taken;
  }
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return OptionMatch::Taken;
  }
  return OptionMatch::NotMine;
}

}  // namespace velto::cli
