// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts both shells show for a pass and a run, built from their counts in one place so the
// status bar, the progress window and velto-cli say the same.
#include <cstddef>
#include <string>
#include <vector>

namespace velto::engine {

// "N Errors", after a preview.
std::string ErrorsText(int errorCount);
// "Status: OK" or "Status: Got Errors", after a preview; "Status: " and the method's error
// when the pass found one (an invalid regular expression).
std::string PassStatusText(int errorCount, const std::string& methodError = {});
// Why an entry got 110 when the regular expression gave up on its name, after its path.
inline constexpr char kCostlyMatchText[] =
    "the regular expression is too costly for this name (PCRE2 gave up matching it)";
// The status bar's tool tip when the regular expression gave up on count names, of which
// paths are the first: a line that says so, then a line per path; empty when count is 0.
std::string CostlyMatchesText(const std::vector<std::string>& paths, std::size_t count);
// "Renamed Files: N", or "Changed Files: N" after an attribute run.
std::string DoneFilesText(bool attributes, std::size_t count);
// "Total Errors: N", after a run.
std::string TotalErrorsText(int errorCount);

}  // namespace velto::engine
