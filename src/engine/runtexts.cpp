#include "engine/runtexts.h"

namespace velto::engine {

std::string ErrorsText(int errorCount) {
  return std::to_string(errorCount) + " Errors";
}

std::string PassStatusText(int errorCount, const std::string& methodError) {
  if (!methodError.empty()) return "Status: " + methodError;
  return errorCount == 0 ? "Status: OK" : "Status: Got Errors";
}

std::string DoneFilesText(bool attributes, std::size_t count) {
  return (attributes ? "Changed Files: " : "Renamed Files: ") + std::to_string(count);
}

std::string TotalErrorsText(int errorCount) {
  return "Total Errors: " + std::to_string(errorCount);
}

}  // namespace velto::engine
