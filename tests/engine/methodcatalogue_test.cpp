// SPDX-License-Identifier: GPL-3.0-or-later
// The method catalogue: the numbers settings.ini holds and the names velto-cli takes are kept by
// files and scripts of their own, so no row may change or share them.
#include "engine/methodcatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace velto::engine {
namespace {

TEST(MethodCatalogue, StoredNumbersKeepTheirMethods) {
  const struct {
    MethodId Id;
    int Stored;
    const char* Section;
  } kCases[] = {
      {MethodId::NewName, 0, "Method-NewName"},   {MethodId::NewCase, 1, "Method-NewCase"},
      {MethodId::Remove, 2, "Method-Remove"},     {MethodId::List, 3, ""},
      {MethodId::Replace, 4, "Method-Replace"},   {MethodId::Add, 5, "Method-Add"},
      {MethodId::Attributes, 6, "Method-Attrib"},
  };
  ASSERT_EQ(Methods().size(), std::size(kCases));
  for (const auto& c : kCases) {
    EXPECT_EQ(MethodOf(c.Id).StoredIndex, c.Stored);
    EXPECT_EQ(MethodOf(c.Id).Section, c.Section);
    ASSERT_NE(MethodByStoredIndex(c.Stored), nullptr);
    EXPECT_EQ(MethodByStoredIndex(c.Stored)->Id, c.Id);
  }
  EXPECT_EQ(MethodByStoredIndex(7), nullptr);
  EXPECT_EQ(MethodByStoredIndex(-1), nullptr);
}

TEST(MethodCatalogue, NamesAndTopicsAreTheirMethodsAlone) {
  std::set<std::string_view> names, topics, captions;
  for (const MethodInfo& method : Methods()) {
    EXPECT_TRUE(names.insert(method.CliName).second) << method.CliName;
    EXPECT_TRUE(topics.insert(method.HelpTopic).second) << method.HelpTopic;
    EXPECT_TRUE(captions.insert(method.Caption).second) << method.Caption;
    EXPECT_EQ(MethodByCliName(method.CliName), &method);
    EXPECT_EQ(&Methods()[static_cast<std::size_t>(MethodRow(method.Id))], &method);
    // A method that needs a text has the option that gives it.
    EXPECT_EQ(method.NeededText == nullptr, method.NeededOption.empty()) << method.CliName;
  }
  EXPECT_EQ(MethodByCliName("newname"), nullptr);
}

}  // namespace
}  // namespace velto::engine
