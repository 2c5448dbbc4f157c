// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IniStore: one INI file on disk. Load reads the file as it is now: nothing is cached, so a
// value committed anywhere is seen by the next load everywhere. A missing file loads as empty;
// the first commit creates it. Edit loads the file, lets its caller make any number of changes,
// and commits them with one atomic replacement of the file, so a layout or an exit write is
// stored whole or not at all. A write the system refuses throws WriteError.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/fs.h"
#include "settings/inidocument.h"

namespace velto::settings {

// A file the program could not write; what() is the text shown to the user.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IniStore {
 public:
  // links: Refuse for the files of the data folder, which are never read or written through a
  // symbolic link.
  explicit IniStore(std::string path, platform::Links links = platform::Links::Follow)
      : m_path(std::move(path)), m_links(links) {}

  const std::string& Path() const { return m_path; }

  // A file that cannot be read loads as empty too.
  IniDocument Load() const;
  // The file is written only when change changed the document, and never when change throws.
  // A file that is there but cannot be read is refused, so it is never replaced by the edit of
  // an empty one.
  void Edit(const std::function<void(IniDocument&)>& change);

 private:
  std::optional<std::string> Read() const;

  std::string m_path;
  platform::Links m_links;
};

}  // namespace velto::settings
