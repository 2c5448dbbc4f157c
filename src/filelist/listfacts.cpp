// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/listfacts.h"

#include "engine/columncatalogue.h"

namespace velto::filelist {
namespace {

// The facts in a that b holds (keep true) or lacks (keep false).
engine::FactNeeds Select(const engine::FactNeeds& a, const engine::FactNeeds& b, bool keep) {
  return {.Times = a.Times && b.Times == keep,
          .Counts = a.Counts && b.Counts == keep,
          .ID3 = a.ID3 && b.ID3 == keep,
          .Image = a.Image && b.Image == keep,
          .Exif = a.Exif && b.Exif == keep,
          .Attrib = a.Attrib && b.Attrib == keep,
          .Size = a.Size && b.Size == keep};
}

}  // namespace

engine::FactNeeds FactsOfColumns(const std::vector<engine::ListColumn>& columns) {
  engine::FactNeeds needs;
  for (const engine::ListColumn& column : columns) {
    if (const engine::ColumnInfo* info = engine::FindColumnInfo(column.Caption)) {
      needs |= info->Needs;
    }
  }
  return needs;
}

engine::FactNeeds FactsOfList(const std::vector<engine::ListColumn>& columns,
                              const ListFacts& facts, const engine::RenameSettings& method,
                              std::string_view replaceChar, std::string_view workingDirectory) {
  // Asking each path at every preview would take a good part of it on a long list.
  engine::FactNeeds needs =
      engine::FactsOfPass(method, facts.BracketedPaths, replaceChar, workingDirectory);
  needs |= FactsOfColumns(columns);
  return needs;
}

engine::FactNeeds FactsOfEntry(const engine::FileEntry& entry) {
  engine::FactNeeds needs;
  needs.Size = needs.Times = needs.Attrib = true;
  needs.ID3 = needs.Exif = entry.IsFile;
  needs.Counts = !entry.IsFile;
  return needs;
}

engine::FactNeeds ListFacts::Missing(const engine::FactNeeds& wanted) const {
  return Select(wanted, Read, false);
}

AnalyseOptions ListFacts::Adding(const engine::FactNeeds& missing) const {
  AnalyseOptions options = Options;
  options.Needs = missing;
  options.KeepLookUp = true;
  return options;
}

void ListFacts::Analysed(const AnalyseRun& run, const AnalyseOptions& options, bool cancelled) {
  BracketedPaths = run.SawBracketedPath() || (cancelled && BracketedPaths);
  engine::FactNeeds read = options.Needs;
  // The look-up is always made.
  read.Size = read.Times = true;
  Read = cancelled ? Select(read, Read, true) : read;
  Options = options;
  Options.Needs = engine::FactNeeds::All();
  Options.KeepLookUp = false;
}

}  // namespace velto::filelist
