// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/patternerror.h"

#include <gtest/gtest.h>

#include "engine/tags.h"

namespace velto::engine {
namespace {

using K = PatternErrorKind;

TEST(ExplainPattern, SaysWhatIsWrongAndWhere) {
  const struct {
    const char* Pattern;
    std::optional<K> Kind;
    std::size_t Position;
    const char* Tag;
  } cases[] = {
      {"x<y", K::Unclosed, 2, ""},
      {"<Name<Ext>", K::Unclosed, 1, ""},
      {"a>b", K::Unopened, 2, ""},
      {"Prefix_<IncNr>", K::NumberEndsPattern, 8, ""},
      {"<IncNr:x>.<Ext>", K::NumberNotDigits, 1, ""},
      {"<IncNr:>.<Ext>", K::NumberNotDigits, 1, ""},
      // Characters, not bytes.
      {"\xc3\xa9t\xc3\xa9<x", K::Unclosed, 4, ""},
      {"<Foo>_<Name>", K::UnknownTag, 1, "<Foo>"},
      {"<Name>_<ID3 Titel>", K::UnknownTag, 8, "<ID3 Titel>"},
      {"Prefix_<IncNr:1>.<Ext>", std::nullopt, 0, ""},
      {"<NAME>_<incalpha:b>_<IncNrDir:x>.<eXt>", std::nullopt, 0, ""},
      {"<IncNr>.<Ext>", std::nullopt, 0, ""},
      {"", std::nullopt, 0, ""},
  };
  for (const auto& c : cases) {
    const auto fault = ExplainPattern(c.Pattern);
    ASSERT_EQ(fault.has_value(), c.Kind.has_value()) << c.Pattern;
    // A fault other than an unknown tag is told exactly when the pattern is refused.
    EXPECT_EQ(CheckPattern(LowerTagNames(c.Pattern)) != 100 && *c.Pattern != '\0',
              fault && fault->Kind != K::UnknownTag)
        << c.Pattern;
    if (!fault) continue;
    EXPECT_EQ(fault->Kind, *c.Kind) << c.Pattern;
    EXPECT_EQ(fault->Position, c.Position) << c.Pattern;
    EXPECT_EQ(fault->Tag, c.Tag) << c.Pattern;
  }
}

TEST(ExplainMethodText, ReadsTheTextTheMethodBuildsFrom) {
  RenameSettings settings;
  settings.Method = MethodId::NewCase;
  settings.WordSeparators = " <x>";
  EXPECT_FALSE(ExplainMethodText(settings)) << "separators never become a name";
  settings.WordSeparators = " <";
  EXPECT_EQ(ExplainMethodText(settings)->Position, 2u);

  settings.Method = MethodId::Replace;
  settings.ReplaceText = "_";
  settings.FindText = "<b>/a<b";
  const auto fault = ExplainMethodText(settings);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Position, 6u) << "counted in the whole text to find";
  settings.ReplaceRegex = true;
  EXPECT_FALSE(ExplainMethodText(settings));

  settings.Method = MethodId::Remove;
  EXPECT_FALSE(ExplainMethodText(settings));
}

TEST(PatternErrorText, NamesTheCharacter) {
  EXPECT_EQ(PatternErrorText(*ExplainPattern("<Name")),
            "the tag opened at character 1 is not closed");
  EXPECT_EQ(PatternErrorText(*ExplainPattern("a<Foo>")),
            "<Foo> at character 2 is not a tag (velto-cli tags lists them)");
}

}  // namespace
}  // namespace velto::engine
