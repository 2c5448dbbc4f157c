// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The methods that compute an entry's new name: New Name from its pattern, and the text
// methods New Case, Remove, List, Replace and Add from the entry's current name. Their texts
// are prepared once per pass (tag names lowered, syntax checked, clock tags expanded) and
// expanded per entry; the running counters of the tags live as long as the pass.
//
// The joined name of a file is its name part, a dot and its extension part. The dot is there
// exactly when the current name has one: "README" stays "README" and "README." stays "README.",
// since on Linux these are two different names. A folder has no extension part.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/entry.h"
#include "engine/regexreplace.h"
#include "engine/renamesettings.h"
#include "engine/tags.h"

namespace velto::engine {

class PreparedMethod {
 public:
  // numItems: the number of entries of the list the pass runs over.
  PreparedMethod(const RenameSettings& settings, std::size_t numItems);

  // 100, or 110 when a text of the method failed its check or the method names no renaming
  // method; the pass then reports 110 for every entry.
  int Status() const { return m_status; }
  // Why the method is not valid, when the designed code alone does not say it (an invalid
  // regular expression); empty otherwise.
  const std::string& ErrorMessage() const { return m_errorMessage; }

  // The new name of the entry at entryIndex. status is the working status, 100 on the way in;
  // a code the tags set replaces it, except that a warning never replaces a code that stops the
  // entry. May set entry.ErrorCode.
  std::string NewNameOf(FileEntry& entry, int entryIndex, int& status);

 private:
  // The name this method alone gives the entry.
  std::string OwnNewNameOf(FileEntry& entry, int entryIndex, int& status);
  std::string Expand(std::string_view text, FileEntry& entry, int entryIndex, int& status);
  std::string NewCase(FileEntry& entry, int entryIndex, int& status);
  std::string Remove(const FileEntry& entry) const;
  std::string List(FileEntry& entry, int entryIndex, int& status);
  std::string Replace(FileEntry& entry, int entryIndex, int& status);
  std::string ReplaceRegex(std::string name, FileEntry& entry, int entryIndex, int& status);
  std::string Add(FileEntry& entry, int entryIndex, int& status);

  RenameSettings m_settings;
  std::size_t m_numItems;
  int m_status = 100;
  std::string m_errorMessage;
  std::optional<RegexReplace> m_regex;
  std::string m_mainText;
  // List: the names, one per entry; Replace: the search texts.
  std::vector<std::string> m_texts;
  DirCounters m_counters;
  // The methods that take the name from here, in their order.
  std::vector<PreparedMethod> m_then;
};

// A status after a code from the tags: the code unless it is a warning and the status already
// stops the entry.
int CombineStatus(int status, int code);

}  // namespace velto::engine
