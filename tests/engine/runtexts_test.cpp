// SPDX-License-Identifier: GPL-3.0-or-later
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

TEST(RunTexts, TheStatusTipNamesTheNamesTheExpressionGaveUpOn) {
  EXPECT_EQ(CostlyMatchesText({}, 0), "");
  EXPECT_EQ(CostlyMatchesText({"/p/xx"}, 1),
            "Regular expression: too costly for this name (PCRE2 gave up matching it):\n/p/xx");
  EXPECT_EQ(CostlyMatchesText({"/p/a", "/p/b"}, 5),
            "Regular expression: too costly for these names (PCRE2 gave up matching "
            "them):\n/p/a\n/p/b\nand 3 more");
}

}  // namespace
}  // namespace velto::engine
