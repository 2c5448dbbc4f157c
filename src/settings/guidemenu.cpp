// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/guidemenu.h"

#include <algorithm>
#include <cstddef>

#include "engine/utf8text.h"
#include "platform/collate.h"

namespace velto::settings {
namespace {

struct Node {
  GuideTopic Topic;
  std::string Key;  // the name in lower case, for finding a parent
  std::vector<std::size_t> Children;
};

std::string ValueOf(const std::vector<std::pair<std::string, std::string>>& values,
                    std::string_view key) {
  for (const auto& [k, v] : values) {
    if (engine::LowerAscii(k) == key) return v;
  }
  return {};
}

GuideTopic Build(std::vector<Node>& nodes, std::size_t index) {
  GuideTopic topic = std::move(nodes[index].Topic);
  for (std::size_t child : nodes[index].Children) topic.Children.push_back(Build(nodes, child));
  std::stable_sort(topic.Children.begin(), topic.Children.end(),
                   [](const GuideTopic& a, const GuideTopic& b) {
                     return platform::CompareNoCase(a.Title, b.Title) < 0;
                   });
  return topic;
}

}  // namespace

std::vector<GuideTopic> ReadGuideMenu(const IniDocument& menu, const IniDocument& states) {
  std::vector<Node> nodes;
  std::vector<std::size_t> roots;
  for (const std::string& section : menu.ReadSections()) {
    const auto values = menu.ReadSectionValues(section);
    Node node;
    node.Topic.Name = section;
    node.Topic.Title = ValueOf(values, "title");
    node.Topic.FileName = ValueOf(values, "filename");
    node.Topic.Closed = states.ReadBool(section, "closed", menu.ReadBool(section, "closed", false));
    node.Key = engine::LowerAscii(section);
    const std::string parent = engine::LowerAscii(ValueOf(values, "parent"));
    const std::size_t index = nodes.size();
    if (parent.empty() || nodes.empty()) {
      roots.push_back(index);
    } else {
      const auto found =
          std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) { return n.Key == parent; });
      const std::size_t parentIndex =
          found != nodes.end() ? static_cast<std::size_t>(found - nodes.begin()) : roots.front();
      nodes[parentIndex].Children.push_back(index);
    }
    nodes.push_back(std::move(node));
  }
  std::vector<GuideTopic> tree;
  for (std::size_t root : roots) tree.push_back(Build(nodes, root));
  return tree;
}

void WriteGuideClosed(IniDocument& states,
                      const std::vector<std::pair<std::string, bool>>& closed) {
  for (const auto& [name, isClosed] : closed) states.WriteBool(name, "closed", isClosed);
}

}  // namespace velto::settings
