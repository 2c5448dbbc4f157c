#include "engine/runtexts.h"

#include <gtest/gtest.h>

namespace velto::engine {
namespace {

TEST(RunTexts, EveryCountReadsAsTheWindowAndTheCommandLineShowIt) {
  EXPECT_EQ(ErrorsText(0), "0 Errors");
  EXPECT_EQ(ErrorsText(1), "1 Errors");
  EXPECT_EQ(PassStatusText(0), "Status: OK");
  EXPECT_EQ(PassStatusText(3), "Status: Got Errors");
  EXPECT_EQ(DoneFilesText(false, 8), "Renamed Files: 8");
  EXPECT_EQ(DoneFilesText(true, 0), "Changed Files: 0");
  EXPECT_EQ(TotalErrorsText(12), "Total Errors: 12");
}

}  // namespace
}  // namespace velto::engine
