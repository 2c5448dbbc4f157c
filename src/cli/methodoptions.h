#pragma once
// The options that choose a renaming method and set its values, shared by the commands that
// compute new names. They start from the method and values the window saved (the method
// panel's defaults when it saved none), and each option given replaces one of them; numeric
// values are taken as typed, so "--start 1x" is kept and then is not a number, as in the window.
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "engine/renamesettings.h"

namespace velto::cli {

class MethodOptions {
 public:
  // The values the options start from, before any option is taken.
  void StartFrom(const engine::RenameSettings& saved) { m_settings = saved; }
  // Takes the method option at args[i] with its value; NotMine for any other argument.
  OptionMatch Take(const std::vector<std::string>& args, std::size_t& i, std::string& error);
  // The settings the options give. The switches that several methods share (--ignore-extension,
  // --backwards) apply to the method chosen, wherever --method stands.
  engine::RenameSettings Settings() const;

  // The lines of --help that describe these options.
  static const char kHelp[];

 private:
  engine::RenameSettings m_settings;
  std::optional<bool> m_ignoreExtension;
  std::optional<bool> m_backwards;
};

}  // namespace velto::cli
