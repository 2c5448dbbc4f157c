// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/guidemenu.h"

#include <gtest/gtest.h>

namespace velto::settings {
namespace {

// The tree as "name(child,child)" in display order, so a test states the whole shape at once.
std::string Shape(const std::vector<GuideTopic>& topics) {
  std::string out;
  for (const GuideTopic& t : topics) {
    if (!out.empty()) out += ' ';
    out += t.Name;
    if (!t.Children.empty()) out += '(' + Shape(t.Children) + ')';
  }
  return out;
}

std::vector<GuideTopic> Read(const std::string& menuText) {
  const IniDocument menu = IniDocument::Parse(menuText);
  return ReadGuideMenu(menu, menu);
}

TEST(GuideMenu, ChildrenAreSortedByTitleAndTopLevelKeepsTheFileOrder) {
  const auto topics = Read(
      "[zeta]\ntitle=Zeta\n"
      "[alpha]\ntitle=Alpha\n"
      "[c]\ntitle=charlie\nparent=ALPHA\n"
      "[b]\ntitle=Bravo\nparent=alpha\n"
      "[b2]\ntitle=b-two\nparent=b\n"
      "[b1]\ntitle=B-one\nparent=b\n");
  EXPECT_EQ(Shape(topics), "zeta alpha(b(b1 b2) c)");
  EXPECT_EQ(topics[1].Children[0].Title, "Bravo");
}

TEST(GuideMenu, AParentNotYetReadPutsTheTopicUnderTheFirstTopic) {
  EXPECT_EQ(Shape(Read("[kid]\ntitle=Kid\nparent=later\n")), "kid")
      << "the first topic of an empty tree is a top-level topic";
  EXPECT_EQ(Shape(Read("[first]\ntitle=First\n"
                       "[kid]\ntitle=Kid\nparent=later\n"
                       "[later]\ntitle=Later\n"
                       "[own]\ntitle=Own\nparent=own\n")),
            "first(kid own) later");
}

TEST(GuideMenu, TopicFieldsAndClosedStatesComeFromTheirFiles) {
  const IniDocument menu = IniDocument::Parse(
      "[about]\nTitle=About\nFileName=about.html\nclosed=1\n"
      "[tags]\ntitle=Tags\nclosed=1\n"
      "[tags_id3]\ntitle=ID3\nfilename=tags_id3.html\nparent=tags\n");
  const auto inPlace = ReadGuideMenu(menu, menu);
  ASSERT_EQ(inPlace.size(), 2u);
  EXPECT_EQ(inPlace[0].FileName, "about.html");
  EXPECT_TRUE(inPlace[0].Closed);
  EXPECT_TRUE(inPlace[1].FileName.empty()) << "a group without a document";
  EXPECT_FALSE(inPlace[1].Children[0].Closed) << "closed is false when missing";

  IniDocument states;
  WriteGuideClosed(states, {{"tags", false}, {"tags_id3", true}});
  EXPECT_EQ(states.Serialise(), "[tags]\nclosed=0\n[tags_id3]\nclosed=1\n");
  const auto apart = ReadGuideMenu(menu, states);
  EXPECT_TRUE(apart[0].Closed) << "a value the state file lacks is the guide's own";
  EXPECT_FALSE(apart[1].Closed);
  EXPECT_TRUE(apart[1].Children[0].Closed);
}

}  // namespace
}  // namespace velto::settings
