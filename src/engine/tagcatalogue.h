// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tags offered by the tag picker, by category: what a user reads on each label, the text a
// click inserts and what the tag stands for, with the user guide's topic of each category. It
// is made from the tag families, one category each, in their order: the one the picker shows
// and the one its stored category positions refer to.
#include <string>
#include <vector>

namespace velto::engine {

struct TagLabel {
  std::string Caption;
  std::string Text;
  std::string Meaning;
};

struct TagCategory {
  std::string Name;
  std::string HelpTopic;
  std::vector<TagLabel> Labels;
};

const std::vector<TagCategory>& TagCatalogue();

}  // namespace velto::engine
