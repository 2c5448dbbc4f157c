// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/infocommand.h"

#include <cstdio>

#include "cli/entryargs.h"
#include "cli/json.h"
#include "cli/namecommandline.h"
#include "engine/columncatalogue.h"
#include "engine/errortexts.h"
#include "filelist/celltext.h"
#include "platform/localeformats.h"

namespace velto::cli {
namespace {

const char kUsage[] =
    "Usage: velto-cli info [--folders] [--json] [--paths-from FILE] [--] PATH...\n"
    "\n"
    "Prints the facts of every entry, in list order: its full path, then each field of the\n"
    "entry and the text of each column the list offers, one per line.\n"
    "Exit status: 0; 1 when a path was not taken; 2 for a usage error or a FILE that cannot\n"
    "be read.\n"
    "\n";

const char kOutputHelp[] =
    "Output:\n"
    "  --json                one JSON object per line with every field and \"Cells\", the\n"
    "                        column texts by caption. Names are bytes: valid UTF-8 is written\n"
    "                        as it is, and each byte that is not valid UTF-8 as \\udcXX.\n"
    "  --help                show this text\n"
    "  --                    the arguments that follow are paths\n";

// One field of an entry, by its record name, as JSON.
struct Field {
  const char* Name;
  std::string Json;
  std::string Text;
};

std::vector<Field> Fields(const engine::FileEntry& e) {
  auto str = [](const char* name, std::string_view v) {
    return Field{name, JsonQuote(v), std::string(v)};
  };
  auto num = [](const char* name, long long v) {
    return Field{name, std::to_string(v), std::to_string(v)};
  };
  auto flag = [](const char* name, bool v) {
    return Field{name, v ? "true" : "false", v ? "true" : "false"};
  };
  auto date = [](const char* name, platform::DateTime v) {
    return Field{name, JsonQuote(IsoDateTime(v)), IsoDateTime(v)};
  };
  return {flag("IsFile", e.IsFile),
          str("FullPath", e.FullPath),
          str("Ext", e.Ext()),
          str("BaseName", e.BaseName()),
          num("Size", e.Size),
          date("DateCreated", e.DateCreated),
          date("DateModified", e.DateModified),
          str("NewName", e.NewName),
          num("ErrorCode", e.ErrorCode),
          num("Attrib", e.Attrib),
          num("NewAttrib", e.NewAttrib),
          num("ImgWidth", e.ImgWidth),
          num("ImgHeight", e.ImgHeight),
          flag("HasID3", e.HasID3),
          str("ID3Album", e.ID3Album()),
          str("ID3Artist", e.ID3Artist()),
          str("ID3Genre", e.ID3Genre()),
          str("ID3Title", e.ID3Title()),
          num("ID3Track", e.ID3Track),
          str("ID3Year", e.ID3Year()),
          e.ExifDate != 0 ? date("ExifDate", e.ExifDate) : str("ExifDate", ""),
          str("ExifMake", e.ExifMake()),
          str("ExifModel", e.ExifModel()),
          num("NumFiles", e.NumFiles),
          num("NumDirs", e.NumDirs)};
}

std::string CellOf(const engine::FileEntry& e, const engine::ListColumn& column) {
  if (column.CellIndex < 0) return std::string(e.Caption);
  const auto i = static_cast<std::size_t>(column.CellIndex);
  return i < e.Cells.size() ? std::string(e.Cells[i]) : std::string();
}

void PrintJson(const engine::EntryList& list) {
  for (const auto& e : list.Entries) {
    std::string line = "{";
    for (const auto& f : Fields(e)) line += JsonQuote(f.Name) + ":" + f.Json + ",";
    line += "\"Cells\":{";
    for (std::size_t i = 0; i < list.Columns.size(); ++i) {
      if (i > 0) line += ",";
      line += JsonQuote(list.Columns[i].Caption) + ":" + JsonQuote(CellOf(e, list.Columns[i]));
    }
    line += "}}\n";
    std::fputs(line.c_str(), stdout);
  }
}

void PrintTable(const engine::EntryList& list) {
  for (const auto& e : list.Entries) {
    std::printf("%s\n", e.FullPath.c_str());
    for (const auto& f : Fields(e)) std::printf("  %-16s %s\n", f.Name, f.Text.c_str());
    for (const auto& column : list.Columns) {
      std::printf("  %-16s %s\n", (column.Caption + ":").c_str(), CellOf(e, column).c_str());
    }
  }
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
  bool json = false;
  EntryArgs entries;
  bool anyPath = false;
  bool pathsOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (pathsOnly || args[i].empty() || args[i][0] != '-') {
      entries.AddPath(args[i]);
      anyPath = true;
      continue;
    }
    if (args[i] == "--") {
      pathsOnly = true;
      continue;
    }
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(EntryArgs::kHelp, stdout);
      std::fputs(kOutputHelp, stdout);
      return 0;
    }
    const bool isSwitch = args[i] == "--folders" || args[i] == "--other-music-tags" ||
                          args[i] == "--no-other-music-tags";
    std::string error;
    const OptionMatch match = entries.Take(args, i, error);
    if (match == OptionMatch::Error) return UsageError("info", error);
    if (match == OptionMatch::Taken) {
      // Anything taken but a switch is the file of paths.
      if (!isSwitch) anyPath = true;
      continue;
    }
    if (args[i] == "--json") {
      json = true;
    } else {
      return UsageError("info", "unknown option '" + args[i] + "'");
    }
  }
  if (!anyPath) return UsageError("info", "no PATH given");
  engine::EntryList list;
  std::string error;
  if (!entries.BuildList(list, error)) return UsageError("info", error);
  const int notTaken = entries.PrintNotTaken("info") ? 1 : 0;
  for (const engine::ColumnInfo& column : engine::ColumnCatalogue()) {
    if (!column.InList(list.IsFileList)) continue;
    list.Columns.push_back(
        {std::string(column.Caption), static_cast<int>(list.Columns.size()) - 1});
  }
  const engine::ErrorTexts errors;
  filelist::FillCells(list, {false, platform::ReadLocaleFormats(), &errors});
  if (json) {
    PrintJson(list);
  } else {
    PrintTable(list);
  }
  return notTaken;
}

}  // namespace velto::cli
