// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a pattern fails its check, for a user to read, where a tag is written wrong in a way the
// check's code alone does not show: a date format's unknown letter, a numbering tag's start,
// step and digits, a tag of alternatives with an empty alternative, a quote that is not last
// or an alternative that is no tag.
#include <string>
#include <string_view>

namespace velto::engine {

// Names the tag as the pattern writes it and what is wrong with it; empty when nothing of
// these is.
std::string PatternFault(std::string_view pattern);

}  // namespace velto::engine
