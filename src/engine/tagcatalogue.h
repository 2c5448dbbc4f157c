#pragma once
// The tags offered by the tag picker, by category: what a user reads on each label and the
// text a click inserts, with the user guide's topic of each category. The order is the one the
// picker shows and the one its stored category positions refer to: the six categories of the
// pattern language, then the EXIF tags.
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
