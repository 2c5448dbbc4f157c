// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the undo journal as an undo run needs them: for each, the name to restore (a name
// only) for the entry at a path. An undo of a million renames keeps them for the whole run, so
// they are packed into one block of bytes rather than two strings a row.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velto::engine {

class UndoRows {
 public:
  struct Row {
    std::string_view OldName;
    std::string_view Path;
  };

  UndoRows() = default;
  UndoRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) push_back(row.OldName, row.Path);
  }

  void reserve(std::size_t rows, std::size_t bytes) {
    m_ends.reserve(rows);
    m_bytes.reserve(bytes);
  }
  void push_back(std::string_view oldName, std::string_view path) {
    m_bytes.append(oldName);
    const std::size_t nameEnd = m_bytes.size();
    m_bytes.append(path);
    m_ends.push_back({nameEnd, m_bytes.size()});
  }

  std::size_t size() const { return m_ends.size(); }
  bool empty() const { return m_ends.empty(); }
  // Views into the rows' bytes, valid while the rows are neither changed nor moved.
  Row operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : m_ends[i - 1].PathEnd;
    const std::string_view bytes(m_bytes);
    return {bytes.substr(start, m_ends[i].NameEnd - start),
            bytes.substr(m_ends[i].NameEnd, m_ends[i].PathEnd - m_ends[i].NameEnd)};
  }

 private:
  struct Ends {
    std::size_t NameEnd;
    std::size_t PathEnd;
  };
  // Each row's old name, then its path, row after row.
  std::string m_bytes;
  std::vector<Ends> m_ends;
};

}  // namespace velto::engine
