// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which facts the entries of a list hold. The window reads a fact only once a column it shows,
// a pass it runs or the entry it describes can use it; a fact wanted later is read then for
// every entry, with the options of the run that analysed the list, so that the list holds what
// that run would have read had it read everything.
#include <string_view>
#include <vector>

#include "engine/entrylist.h"
#include "engine/factneeds.h"
#include "engine/renamesettings.h"
#include "filelist/analysis.h"

namespace velto::filelist {

// What the texts of these columns are made from, as their rows of the catalogue say.
engine::FactNeeds FactsOfColumns(const std::vector<engine::ListColumn>& columns);

// What a description of the one entry shows: its attributes, its tag and photo facts for a
// file, its counts for a folder.
engine::FactNeeds FactsOfEntry(const engine::FileEntry& entry);

struct ListFacts {
  // Held by every entry. An empty list lacks nothing.
  engine::FactNeeds Read = engine::FactNeeds::All();
  // The reading options of the run that analysed the list.
  AnalyseOptions Options;
  // Whether the path of an entry holds an angle bracket; entries that joined the list since
  // its last run are not known.
  bool BracketedPaths = false;

  // The facts of wanted that some entry lacks.
  engine::FactNeeds Missing(const engine::FactNeeds& wanted) const;
  // The options that read the missing facts of entries analysed already.
  AnalyseOptions Adding(const engine::FactNeeds& missing) const;
  // A run over the whole list has ended. A cancelled run leaves the entries after the point it
  // reached with the facts of the run before.
  void Analysed(const AnalyseRun& run, const AnalyseOptions& options, bool cancelled);
  // Facts were added to every entry.
  void Added(const engine::FactNeeds& added) { Read |= added; }
};

// What the list's columns show and what a pass of the method over its entries may read;
// replaceChar and workingDirectory as for engine::FactsOfPass.
engine::FactNeeds FactsOfList(const std::vector<engine::ListColumn>& columns,
                              const ListFacts& facts, const engine::RenameSettings& method,
                              std::string_view replaceChar, std::string_view workingDirectory);

}  // namespace velto::filelist
