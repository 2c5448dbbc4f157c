// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which facts read from the disk a pass of the method can show in a name. Reading every fact
// of every entry (attributes, ID3 tags, image sizes, folder counts) costs several system calls
// per entry, and a pattern such as <Name>_<IncNr:1>.<Ext> uses none of them.
//
// The answer must never be too small: a tag that only comes about during expansion (a file
// named "<IMG Width>.jpg" put in by <Name>, or "<id<Ext>>" for the extension "3 title") would
// read a fact that was not read. So the texts are taken as needing everything unless each of
// their tags is a whole, known tag, no path of the list holds an angle bracket, and no inserted
// text can bring one in.
#include <string_view>
#include <vector>

#include "engine/entry.h"
#include "engine/renamesettings.h"

namespace velto::engine {

struct FactNeeds {
  bool Times = false;   // DateCreated, DateModified
  bool Counts = false;  // NumFiles, NumDirs
  bool ID3 = false;
  bool Image = false;
  bool Exif = false;
  bool Attrib = false;
  bool Size = false;

  static FactNeeds All() { return {true, true, true, true, true, true, true}; }
  static FactNeeds None() { return {}; }
  bool Any() const { return Times || Counts || ID3 || Image || Exif || Attrib || Size; }
  FactNeeds& operator|=(const FactNeeds& other);
  bool operator==(const FactNeeds&) const = default;
};

// What the tags of one text can read; everything when the text holds a tag that does not stand
// alone (nested, or without its ">").
FactNeeds FactsOfText(std::string_view text);

// Whether the text holds an angle bracket, which a name put in by a tag can turn into a tag.
bool HasAngleBracket(std::string_view text);

// What a pass with these settings over these entries can read. replaceChar is what the
// analysis puts in place of forbidden characters in ID3 and EXIF texts; workingDirectory names the
// folder of relative paths.
FactNeeds FactsOfPass(const RenameSettings& settings, const std::vector<FileEntry>& entries,
                      std::string_view replaceChar, std::string_view workingDirectory);
// The same for entries of which it is known whether a path holds an angle bracket.
FactNeeds FactsOfPass(const RenameSettings& settings, bool bracketedPaths,
                      std::string_view replaceChar, std::string_view workingDirectory);

}  // namespace velto::engine
