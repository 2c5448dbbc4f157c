// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MappedFile: the bytes of one regular file mapped read-only into memory, for a library that
// wants the whole file as one block yet reads only parts of it: only the pages it touches are
// read from the disk.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velto::platform {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps a regular file; false for a missing path, a folder, a device, a pipe or an empty file.
  bool Open(const std::string& path);
  std::span<const std::uint8_t> Bytes() const { return {m_data, m_size}; }

 private:
  void Close();

  const std::uint8_t* m_data = nullptr;
  std::size_t m_size = 0;
};

}  // namespace velto::platform
