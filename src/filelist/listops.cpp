// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/listops.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/columncatalogue.h"
#include "filelist/naturalorder.h"

namespace velto::filelist {
namespace {

// Date-times less than a millisecond apart sort as equal.
constexpr double kMillisecond = 1.0 / 86400000.0;

int CompareDates(double a, double b) {
  if (std::fabs(a - b) < kMillisecond) return 0;
  return a < b ? -1 : 1;
}

std::string_view ColumnText(const engine::FileEntry& e, const engine::ListColumn& column) {
  if (column.CellIndex < 0) return e.Caption;
  const auto i = static_cast<std::size_t>(column.CellIndex);
  return i < e.Cells.size() ? e.Cells[i] : std::string_view();
}

// How a column sorts, taken from its row once per sort; a caption the catalogue lacks sorts by
// its texts.
struct SortKey {
  engine::ColumnSort Sort = engine::ColumnSort::Text;
  platform::DateTime engine::FileEntry::*Date = nullptr;
};

SortKey KeyOf(std::string_view caption) {
  const engine::ColumnInfo* info = engine::FindColumnInfo(caption);
  if (info == nullptr) return {};
  return {info->Sort, info->Date};
}

// The caption column (CellIndex -1) compares the captions, wherever it was dragged to.
int CompareEntries(const engine::FileEntry& a, const engine::FileEntry& b,
                   const engine::ListColumn& column, const SortKey& key) {
  switch (key.Sort) {
    case engine::ColumnSort::Date:
      return CompareDates(a.*key.Date, b.*key.Date);
    case engine::ColumnSort::Size:
      return a.Size < b.Size ? -1 : (a.Size > b.Size ? 1 : 0);
    case engine::ColumnSort::None:
    case engine::ColumnSort::Text:
      break;
  }
  return CompareText(ColumnText(a, column), ColumnText(b, column));
}

void SwapEntries(engine::EntryList& list, Selection& selected, std::size_t i, std::size_t j) {
  std::swap(list.Entries[i], list.Entries[j]);
  const bool s = selected[i];
  selected[i] = selected[j];
  selected[j] = s;
}

}  // namespace

bool IsSortable(std::string_view caption) {
  return KeyOf(caption).Sort != engine::ColumnSort::None;
}

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SortByColumn(engine::EntryList& list, SortState& state, int column, bool natural) {
  state.Descending = column == state.Column && !state.Descending;
  if (column < 0 || static_cast<std::size_t>(column) >= list.Columns.size()) return false;
  const engine::ListColumn& col = list.Columns[static_cast<std::size_t>(column)];
  const SortKey key = KeyOf(col.Caption);
  if (key.Sort == engine::ColumnSort::None) return false;
  state.Column = column;
  const bool descending = state.Descending;
  auto& entries = list.Entries;
  // The positions are sorted and the entries moved once: an entry is large, and moving it at
  // every step of the sort made a header click on a long list take half a second.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (natural && key.Sort == engine::ColumnSort::Text) {
    const NaturalOrder naturalOrder;
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) keys.push_back(naturalOrder.Key(ColumnText(entry, col)));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return descending ? CompareEntries(entries[b], entries[a], col, key) < 0
                        : CompareEntries(entries[a], entries[b], col, key) < 0;
    });
  }
  // Each cycle of the permutation is followed once; a placed entry marks its slot done.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    engine::FileEntry held = std::move(entries[start]);
    std::size_t slot = start;
    while (order[slot] != start) {
      const std::size_t from = order[slot];
      entries[slot] = std::move(entries[from]);
      order[slot] = slot;
      slot = from;
    }
    entries[slot] = std::move(held);
    order[slot] = slot;
  }
  return true;
}

bool MoveSelectedUp(engine::EntryList& list, Selection& selected) {
  selected.resize(list.Entries.size(), false);
  if (std::none_of(selected.begin(), selected.end(), [](bool s) { return s; })) return false;
  for (std::size_t i = 1; i < list.Entries.size(); ++i) {
    if (selected[i] && !selected[i - 1]) SwapEntries(list, selected, i - 1, i);
  }
  return true;
}

bool MoveSelectedDown(engine::EntryList& list, Selection& selected) {
  selected.resize(list.Entries.size(), false);
  if (std::none_of(selected.begin(), selected.end(), [](bool s) { return s; })) return false;
  for (std::size_t i = list.Entries.size() - 1; i-- > 0;) {
    if (selected[i] && !selected[i + 1]) SwapEntries(list, selected, i, i + 1);
  }
  return true;
}

bool DragMove(engine::EntryList& list, std::size_t source, std::size_t target) {
  auto& entries = list.Entries;
  if (source >= entries.size() || target >= entries.size() || source == target) return false;
  if (source < target) {
    // Before the target, which slides one place up once the source has left.
    std::rotate(entries.begin() + static_cast<std::ptrdiff_t>(source),
                entries.begin() + static_cast<std::ptrdiff_t>(source) + 1,
                entries.begin() + static_cast<std::ptrdiff_t>(target));
  } else {
    std::rotate(entries.begin() + static_cast<std::ptrdiff_t>(target),
                entries.begin() + static_cast<std::ptrdiff_t>(source),
                entries.begin() + static_cast<std::ptrdiff_t>(source) + 1);
  }
  return source + 1 != target;
}

bool RemoveSelected(engine::EntryList& list, Selection& selected) {
  selected.resize(list.Entries.size(), false);
  if (std::none_of(selected.begin(), selected.end(), [](bool s) { return s; })) return false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.Entries.size(); ++i) {
    if (selected[i]) continue;
    if (kept != i) list.Entries[kept] = std::move(list.Entries[i]);
    ++kept;
  }
  list.Entries.resize(kept);
  selected.assign(kept, false);
  return true;
}

void ClearList(engine::EntryList& list) {
  list.Clear();
}

std::string ItemCountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " Item" : " Items");
}

}  // namespace velto::filelist
