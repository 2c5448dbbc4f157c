// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inidocument.h"

#include <gtest/gtest.h>

namespace velto::settings {
namespace {

TEST(IniDocument, ReadsTrimmedValuesMatchingNamesWithoutCase) {
  const IniDocument ini = IniDocument::Parse(
      "; a comment\n"
      "[Velto]\n"
      "  Version =  Velto 1.1  \t\n"
      "Empty=\n"
      "junk line\n"
      "[Other]\n"
      "Version=other\n");
  EXPECT_EQ(ini.ReadString("velto", "VERSION", "x"), "Velto 1.1");
  EXPECT_EQ(ini.ReadString("Velto", "Empty", "x"), "");
  EXPECT_EQ(ini.ReadString("Velto", "Missing", "x"), "x");
  EXPECT_EQ(ini.ReadString("Missing", "Version", "x"), "x");
  EXPECT_EQ(ini.ReadString("OTHER", "version", "x"), "other");
  EXPECT_TRUE(ini.ValueExists("VELTO", "empty"));
  EXPECT_FALSE(ini.ValueExists("Velto", "junk line"));
  EXPECT_TRUE(ini.SectionExists("other"));
  EXPECT_FALSE(ini.SectionExists("a comment"));
}

// Quotes around a value keep its blanks: a Replace text of one blank survives a restart.
TEST(IniDocument, QuotesKeepBlanksAtTheEndsOfValues) {
  IniDocument ini =
      IniDocument::Parse("[S]\nDouble=\"  spaced \"\nSingle='x'\nLone=\"\nOdd=\"x'\n");
  EXPECT_EQ(ini.ReadString("S", "Double", ""), "  spaced ");
  EXPECT_EQ(ini.ReadString("S", "Single", ""), "x");
  EXPECT_EQ(ini.ReadString("S", "Lone", ""), "\"");
  EXPECT_EQ(ini.ReadString("S", "Odd", ""), "\"x'");

  const struct {
    const char* Value;
    const char* Line;
  } cases[] = {
      {" ", "K=\" \""},         {"a b", "K=a b"}, {" lead", "K=\" lead\""}, {"'x'", "K=\"'x'\""},
      {"\"q\"", "K=\"\"q\"\""}, {"", "K="},       {"\"half", "K=\"half"},
  };
  for (const auto& c : cases) {
    ini.WriteString("W", "K", c.Value);
    EXPECT_EQ(ini.ReadString("W", "K", "?"), c.Value);
    const std::string bytes = ini.Serialise();
    EXPECT_NE(bytes.find(std::string("\n") + c.Line + "\n"), std::string::npos) << c.Value;
    EXPECT_EQ(IniDocument::Parse(bytes).ReadString("W", "K", "?"), c.Value);
  }
}

TEST(IniDocument, AnEmptyDocumentReadsAsDefaults) {
  const IniDocument ini;
  EXPECT_EQ(ini.ReadString("Velto", "Version", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Velto", "X", 7), 7);
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_FALSE(ini.SectionExists("Velto"));
  EXPECT_EQ(ini.Serialise(), "");
  EXPECT_FALSE(ini.Changed());
}

TEST(IniDocument, IntegersFollowTheSignAndHexRules) {
  struct Case {
    const char* Text;
    int Expected;
  };
  const Case cases[] = {
      {"42", 42},
      {"-17", -17},
      {"+5", 5},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0xFFFFFFFF", -1},
      {"0x100000000", -9},
      {"0x", -9},
      {"0xG", -9},
      {"abc", -9},
      {"", -9},
      {"1 2", -9},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", -9},
      {"-", -9},
      {"12a", -9},
      {"007", 7},
  };
  IniDocument ini;
  for (const auto& c : cases) {
    ini.WriteString("S", "K", c.Text);
    EXPECT_EQ(ini.ReadInteger("S", "K", -9), c.Expected) << c.Text;
    EXPECT_EQ(ParseIniInteger(c.Text, -9), c.Expected) << c.Text;
  }
}

TEST(IniDocument, BooleansAreIntegersAndAnyNonZeroIsTrue) {
  IniDocument ini = IniDocument::Parse("[S]\nHex=0x1\nHexZero=0x0\nTwo=2\nZero=0\nWord=yes\n");
  EXPECT_TRUE(ini.ReadBool("S", "Hex", false));
  EXPECT_FALSE(ini.ReadBool("S", "HexZero", true));
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("S", "Word", true));
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
  ini.WriteBool("S", "New", true);
  ini.WriteBool("S", "Old", false);
  ini.WriteInteger("S", "Neg", -3);
  EXPECT_EQ(ini.ReadString("S", "New", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "Old", ""), "0");
  EXPECT_EQ(ini.ReadString("S", "Neg", ""), "-3");
}

TEST(IniDocument, ValuesAreCutTo2047BytesWithoutSplittingACharacter) {
  IniDocument ini;
  ini.WriteString("S", "Long", std::string(3000, 'a'));
  EXPECT_EQ(ini.ReadString("S", "Long", "").size(), 2047u);
  // 2046 ASCII bytes and then a two-byte character that would straddle the limit.
  ini.WriteString("S", "Utf8", std::string(2046, 'a') + "\xC3\xA9" + "b");
  EXPECT_EQ(ini.ReadString("S", "Utf8", ""), std::string(2046, 'a'));
}

TEST(IniDocument, WritesChangeOnlyTheirOwnLines) {
  const std::string original =
      "\xEF\xBB\xBF; kept comment\r\n"
      "[Velto]\r\n"
      "Unknown = stays  \r\n"
      "MethodIndex=2\r\n"
      "\r\n"
      "[wndset-Main]\r\n"
      "X=1\r\n"
      "Tail=no newline";
  IniDocument ini = IniDocument::Parse(original);
  EXPECT_EQ(ini.Serialise(), original);
  ini.WriteInteger("velto", "methodindex", 4);
  ini.WriteString("Velto", "AutoRefresh", "1");
  ini.WriteString("wndset-Main", "Y", "5");
  ini.WriteString("New", "Key", " padded ");
  EXPECT_EQ(ini.Serialise(),
            "\xEF\xBB\xBF; kept comment\r\n"
            "[Velto]\r\n"
            "Unknown = stays  \r\n"
            "MethodIndex=4\r\n"
            "AutoRefresh=1\r\n"
            "\r\n"
            "[wndset-Main]\r\n"
            "X=1\r\n"
            "Tail=no newline\r\n"
            "Y=5\r\n"
            "[New]\r\n"
            "Key=\" padded \"\r\n");
  EXPECT_EQ(ini.ReadString("New", "Key", ""), " padded ");
}

TEST(IniDocument, ANewDocumentUsesLineFeeds) {
  IniDocument ini;
  ini.WriteString("A", "k", "v");
  ini.WriteString("B", "k", "line\nbreak\r");
  EXPECT_EQ(ini.Serialise(), "[A]\nk=v\n[B]\nk=\"line break \"\n");
}

TEST(IniDocument, ListsSectionsAndKeysInFileOrder) {
  const IniDocument ini = IniDocument::Parse("[b]\nz=1\na=2\nZ=3\n; c=4\n[A]\nk=v\n[B]\nlate=5\n");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"b", "A"}));
  EXPECT_EQ(ini.ReadSection("B"), (std::vector<std::string>{"z", "a"}));
  const auto values = ini.ReadSectionValues("b");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"z", "1"}));
  EXPECT_TRUE(ini.ReadSection("none").empty());
}

TEST(IniDocument, EraseSectionAndDeleteKeyRemoveEveryCopy) {
  IniDocument ini =
      IniDocument::Parse("[Keep]\nk=1\n[Gone]\na=1\n; note\n[keep]\nk=2\nK=3\nx=4\n[GONE]\nb=2\n");
  ini.EraseSection("gone");
  ini.DeleteKey("KEEP", "k");
  EXPECT_EQ(ini.Serialise(), "[Keep]\n[keep]\nk=2\nK=3\nx=4\n");
  EXPECT_FALSE(ini.SectionExists("Gone"));
  EXPECT_FALSE(ini.ValueExists("Keep", "k"));
  EXPECT_TRUE(ini.Changed());
  // Erasing or deleting what is not there changes nothing, so nothing is committed.
  IniDocument untouched = IniDocument::Parse("[a]\nb=1\n");
  untouched.EraseSection("x");
  untouched.DeleteKey("a", "y");
  untouched.DeleteKey("x", "b");
  EXPECT_FALSE(untouched.Changed());
}

}  // namespace
}  // namespace velto::settings
