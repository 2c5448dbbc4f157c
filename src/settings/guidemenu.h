// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user guide's table of contents, menu.ini: one section per topic, its name the topic's
// name, with the keys "title", "filename" (the topic's document in doc/; empty for a topic that
// only groups others), "parent" (empty for a top-level topic) and "closed" (the branch is shown
// collapsed). The tree follows the file's order with two rules of its own: a topic whose parent
// names no topic before it goes under the first topic, and the children of every topic are
// sorted by title while the top-level topics keep the file's order.
#include <string>
#include <utility>
#include <vector>

#include "settings/inidocument.h"

namespace velto::settings {

struct GuideTopic {
  std::string Name;
  std::string Title;
  std::string FileName;
  bool Closed = false;
  std::vector<GuideTopic> Children;
};

// states is where the "closed" values are kept: menu.ini itself, or a file of the same sections
// in the data folder when the guide cannot be written; a value missing there is read from menu.
std::vector<GuideTopic> ReadGuideMenu(const IniDocument& menu, const IniDocument& states);

// Each topic's name with whether its branch is collapsed, written as 1 and 0.
void WriteGuideClosed(IniDocument& states, const std::vector<std::pair<std::string, bool>>& closed);

}  // namespace velto::settings
