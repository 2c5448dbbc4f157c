// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that choose a renaming method and set its values, shared by the commands that
// compute new names. They start from the method and values the window saved (the method
// panel's defaults when it saved none, or with --ignore-settings), and each option given
// replaces one of them. An option of one method only chooses that method when --method is not
// given; an option of another method than the one chosen, or a value the method cannot use
// ("--start 1x", Replace without a text to find), is a usage error.
#include <optional>
#include <set>
#include <string>
#include <string_view>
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
  // What keeps the options from making sense together, once all are taken; nothing when they do.
  std::optional<std::string> Problem() const;
  // The command line chose the method: --method, or an option that only one method has.
  bool NamesMethod() const { return m_method.has_value() || !m_impliedMethods.empty(); }
  // Whether the option was given (a switch by its positive name).
  bool Gave(std::string_view option) const;
  // The lines of --help that describe these options.
  static std::string Help();
  // --names reads NUL-ended names instead of lines.
  void NulSeparated(bool nul) { m_nulSeparated = nul; }
  bool ReadsStandardInput() const { return m_namesFile && *m_namesFile == "-"; }
  // Reads the file of --names, once every option is taken; false with a message when it cannot
  // be read or holds a name the list cannot keep.
  bool LoadNames(std::string& error);

 private:
  void Given(std::string_view option);
  engine::MethodId ChosenMethod() const;

  engine::RenameSettings m_settings;
  std::optional<engine::MethodId> m_method;
  std::optional<bool> m_ignoreExtension;
  std::optional<bool> m_backwards;
  std::vector<std::string_view> m_given;  // the options given, switches by their positive name
  // The methods, by their place in the method list, that options of one method only name.
  std::set<int> m_impliedMethods;
  std::optional<std::string> m_namesFile;
  bool m_nulSeparated = false;
};

}  // namespace velto::cli
