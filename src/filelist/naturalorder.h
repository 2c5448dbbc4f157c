// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Natural order for the text columns ("Natural sort"): runs of digits compare by their value
// (IMG_2 before IMG_10) and letters by the collation of the user's locale (LC_ALL, LC_COLLATE
// or LANG), so that Å, é and 日本語 sort where a user of that locale expects them.
#include <memory>
#include <string>
#include <string_view>

namespace velto::filelist {

class NaturalOrder {
 public:
  NaturalOrder();
  ~NaturalOrder();
  NaturalOrder(const NaturalOrder&) = delete;
  NaturalOrder& operator=(const NaturalOrder&) = delete;

  // A key whose byte order is the natural order of the texts; made once per text, so a sort
  // compares bytes only.
  std::string Key(std::string_view text) const;

 private:
  struct Collator;
  std::unique_ptr<Collator> m_collator;
};

}  // namespace velto::filelist
