#pragma once
// The tags a user can pick, by category, as the tag picker lists them: each category with its
// caption and help topic, each tag with the caption the user reads and the text inserted. The
// six categories of the pattern language come first, in their fixed order, so a stored page
// position keeps naming the same page; the EXIF tags follow as the seventh.
#include <string_view>
#include <vector>

namespace velto::engine {

struct CatalogueTag {
  std::string_view Caption;
  // What is inserted; the caption itself when empty.
  std::string_view Inserted;

  std::string_view Text() const { return Inserted.empty() ? Caption : Inserted; }
};

struct TagCategory {
  std::string_view Caption;
  std::string_view HelpTopic;
  std::vector<CatalogueTag> Tags;
};

const std::vector<TagCategory>& TagCatalogue();

}  // namespace velto::engine
