// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileReader: random reads from one regular file, for parsers that look at parts of a file
// without loading all of it. It never reads past the size the file had when it was opened.
#include <cstddef>
#include <cstdint>
#include <string>

namespace velto::platform {

class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens a regular file for reading; false for a missing path, a folder, a device or a pipe.
  bool Open(const std::string& path);
  std::uint64_t Size() const { return m_size; }
  // Copies exactly count bytes from offset; false when any of them lies past the end or the
  // read fails.
  bool ReadAt(std::uint64_t offset, void* out, std::size_t count) const;

 private:
  int m_fd = -1;
  std::uint64_t m_size = 0;
};

}  // namespace velto::platform
