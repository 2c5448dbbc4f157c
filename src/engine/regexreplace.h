// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replace with a regular expression: the find text is a PCRE2 expression in UTF mode, matched
// over the whole name (or its name part) as often as it occurs, and the replacement may name
// the expression's groups as $0 to $9, ${number} and ${name}; "$$" is a dollar sign. Names that
// are not valid UTF-8 are matched as they are and their other bytes are kept.
//
// The replacement's own text is tag text like any Replace text: the caller expands its tags per
// entry, and the group references stay out of that expansion, so a tag that gives a "$" never
// turns into a reference.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::engine {

// One piece of a replacement: a literal text (still holding its tags) or a group.
struct ReplacementPiece {
  std::string Text;
  int Group = -1;  // -1 for a literal text
};

class RegexReplace {
 public:
  // Compiles the expression; nullopt with a message fit for the status bar when the expression
  // is invalid or the replacement names a group the expression does not have.
  static std::optional<RegexReplace> Compile(std::string_view expression, bool caseSensitive,
                                             std::string_view replacement, std::string& error);

  // The replacement as literal texts and groups, in order.
  const std::vector<ReplacementPiece>& Pieces() const { return m_pieces; }

  // Replaces every match in text; literals holds the expanded text of each literal piece (in
  // the order of Pieces, empty for groups). nullopt when the match itself failed (a match limit).
  std::optional<std::string> Apply(std::string_view text,
                                   const std::vector<std::string>& literals) const;

 private:
  struct Code;
  std::shared_ptr<const Code> m_code;
  std::vector<ReplacementPiece> m_pieces;
};

}  // namespace velto::engine
