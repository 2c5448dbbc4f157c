// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tagcatalogue.h"

#include "engine/tagfamilies.h"

namespace velto::engine {
namespace {

std::vector<TagCategory> Build() {
  std::vector<TagCategory> catalogue;
  for (const TagFamily* family : TagFamilies()) {
    TagCategory& category = catalogue.emplace_back(
        TagCategory{std::string(family->Name), std::string(family->HelpTopic), {}});
    for (const TagCaption& tag : family->Tags) {
      category.Labels.push_back(
          {std::string(tag.Caption), std::string(tag.Text), std::string(tag.Meaning)});
    }
  }
  return catalogue;
}

}  // namespace

const std::vector<TagCategory>& TagCatalogue() {
  static const std::vector<TagCategory> catalogue = Build();
  return catalogue;
}

}  // namespace velto::engine
