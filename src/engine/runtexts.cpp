// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtexts.h"

namespace velto::engine {

std::string ErrorsText(int errorCount) {
  return std::to_string(errorCount) + " Errors";
}

std::string PassStatusText(int errorCount, const std::string& methodError) {
  if (!methodError.empty()) return "Status: " + methodError;
  return errorCount == 0 ? "Status: OK" : "Status: Got Errors";
}

std::string CostlyMatchesText(const std::vector<std::string>& paths, std::size_t count) {
  if (count == 0) return {};
  std::string text = count == 1 ? "Regular expression: too costly for this name (PCRE2 gave up "
                                  "matching it):"
                                : "Regular expression: too costly for these names (PCRE2 gave "
                                  "up matching them):";
  for (const auto& path : paths) text += "\n" + path;
  if (count > paths.size()) text += "\nand " + std::to_string(count - paths.size()) + " more";
  return text;
}

std::string DoneFilesText(bool attributes, std::size_t count) {
  return (attributes ? "Changed Files: " : "Renamed Files: ") + std::to_string(count);
}

std::string TotalErrorsText(int errorCount) {
  return "Total Errors: " + std::to_string(errorCount);
}

}  // namespace velto::engine
