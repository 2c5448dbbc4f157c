#pragma once
// The texts both shells show for a pass and a run, built from their counts in one place so the
// status bar, the progress window and velto-cli say the same.
#include <cstddef>
#include <string>

namespace velto::engine {

// "N Errors", after a preview.
std::string ErrorsText(int errorCount);
// "Status: OK" or "Status: Got Errors", after a preview; "Status: " and the method's error
// when the pass found one (an invalid regular expression).
std::string PassStatusText(int errorCount, const std::string& methodError = {});
// "Renamed Files: N", or "Changed Files: N" after an attribute run.
std::string DoneFilesText(bool attributes, std::size_t count);
// "Total Errors: N", after a run.
std::string TotalErrorsText(int errorCount);

}  // namespace velto::engine
