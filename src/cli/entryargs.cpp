// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/entryargs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "cli/pathlines.h"
#include "engine/factneeds.h"
#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "filelist/listops.h"
#include "filelist/spellings.h"
#include "platform/filereader.h"
#include "platform/fs.h"
#include "platform/pathkind.h"
#include "platform/paths.h"
#include "settings/generalsettings.h"
#include "settings/settingsfile.h"

namespace velto::cli {
namespace {

// Calls f(line, tooLong) for each line of the file, reading a block at a time; false when a
// read failed. A line too long is read through to its end: the file has one.
template <class F>
bool ForEachLineOfFile(const platform::FileReader& file, bool nulSeparated, const F& f) {
  constexpr std::uint64_t kBlock = 1 << 20;
  std::string block(static_cast<std::size_t>(std::min(kBlock, file.Size())), '\0');
  PathLineSplitter lines(nulSeparated);
  for (std::uint64_t offset = 0; offset < file.Size();) {
    const auto n = static_cast<std::size_t>(std::min(kBlock, file.Size() - offset));
    if (!file.ReadAt(offset, block.data(), n)) return false;
    offset += n;
    lines.Feed(std::string_view(block.data(), n), f);
  }
  lines.Finish(f);
  return true;
}

struct SpellingHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const {
    return std::hash<std::string_view>{}(path);
  }
};

}  // namespace

const char EntryArgs::kHelp[] =
    "Entries:\n"
    "  PATH...               files (or folders) to list, in this order\n"
    "  --paths-from FILE     then one path per line of FILE (each ended by a NUL byte with\n"
    "                        -0); \"-\" reads standard input\n"
    "  -0, --null            the lines of --paths-from, and the names of --names, end with a\n"
    "                        NUL byte, not a line end (find -print0), so that a name may\n"
    "                        hold any character\n"
    "  --folders             the entries are folders (the Folders list), not files\n"
    "A path that names no existing file (no folder, with --folders) is left out and named on\n"
    "standard error with the reason, and the exit status is 1, as is a line of FILE with a NUL\n"
    "byte, which names nothing, or longer than PATH_MAX (4096 bytes), which is not kept; a\n"
    "FILE that is no regular file and runs on 16 MiB without a line end is read no further;\n"
    "a path listed already, in this spelling or another (./a.txt, a.txt, dir/../a.txt), is\n"
    "left out without a word. The entries are analysed (size, dates, ID3 tag, EXIF facts,\n"
    "image size) before their names are computed, with the ID3 versions, the replacement\n"
    "character and \"Read tags of other music formats\" as the window's Settings dialog saved\n"
    "them.\n"
    "  --other-music-tags    a file without an ID3 tag takes the title, artist, album, track,\n"
    "                        year and genre of its FLAC, Ogg, Opus, MP4, WMA or APE tags\n"
    "  --no-other-music-tags only ID3 tags are read\n"
    "  --sort-by-name        then sort the entries by name, as a click on the first column's\n"
    "                        header does (letters a to z without regard to case, by bytes)\n"
    "  --natural-sort, --no-natural-sort   that sort takes runs of digits by value (IMG_2\n"
    "                        before IMG_10) and letters by the locale's collation (default:\n"
    "                        the window's \"Natural sort\" setting)\n";

OptionMatch EntryArgs::Take(const std::vector<std::string>& args, std::size_t& i,
                            std::string& error) {
  if (args[i] == "--folders") {
    m_folders = true;
    return OptionMatch::Taken;
  }
  if (args[i] == "-0" || args[i] == "--null") {
    m_nulSeparated = true;
    return OptionMatch::Taken;
  }
  if (args[i] == "--sort-by-name") {
    m_sortByName = true;
    return OptionMatch::Taken;
  }
  if (args[i] == "--natural-sort" || args[i] == "--no-natural-sort") {
    m_naturalSort = args[i] == "--natural-sort";
    return OptionMatch::Taken;
  }
  if (args[i] == "--other-music-tags" || args[i] == "--no-other-music-tags") {
    m_otherMusicTags = args[i] == "--other-music-tags";
    return OptionMatch::Taken;
  }
  std::string value;
  const OptionMatch match = TakeValue(args, i, "--paths-from", value, error);
  if (match == OptionMatch::Taken) m_pathsFrom = value;
  return match;
}

std::string NotAnEntryReason(const std::string& path, bool folders) {
  const int lookUp = platform::LookUpError(path);
  switch (lookUp) {
    case 0:
      break;
    case ENOENT:
    case ENOTDIR:
      return "no such file or folder";
    case EACCES:
      return "cannot be looked up: permission denied";
    case ENAMETOOLONG:
      return "the path is too long";
    default:
      return std::string("cannot be looked up: ") + std::strerror(lookUp);
  }
  if (!folders && platform::DirExists(path))
    return "is a folder (folders are listed with --folders)";
  if (folders && !platform::DirExists(path)) {
    return "is not a folder (files are listed without --folders)";
  }
  return {};
}

bool EntryArgs::BuildList(engine::EntryList& list, std::string& error,
                          const engine::RenameSettings* settings) {
  list.IsFileList = !m_folders;
  m_notTaken.clear();
  // One file named in several spellings (a.txt, ./a.txt, its full path) is one entry: a second
  // entry would find its file renamed away by the first. An absolute path in its normal form
  // is its own spelling, which the list itself finds; the set holds the normal forms of the
  // others.
  filelist::Spellings oneSpelling(platform::CurrentDirectory());
  std::unordered_set<std::string, SpellingHash, std::equal_to<>> spellings;
  const auto add = [&](std::string_view path) {
    if (path.empty()) return;
    const bool ownSpelling = path.starts_with('/') && platform::IsLexicallyNormal(path);
    std::string normal;
    if (ownSpelling) {
      if (!spellings.empty() && spellings.contains(path)) return;
    } else {
      normal = oneSpelling.Of(path);
      if (list.HasPath(normal) || spellings.contains(normal)) return;
    }
    switch (filelist::AddPath(list, path, &m_listings)) {
      case filelist::AddOutcome::Added:
        if (!ownSpelling && list.Entries.back().FullPath != normal) {
          spellings.insert(std::move(normal));
        }
        return;
      case filelist::AddOutcome::Known:
        return;
      case filelist::AddOutcome::NotQualified:
        break;
    }
    const std::string named(path);
    const std::string reason = NotAnEntryReason(named, m_folders);
    if (!reason.empty()) m_notTaken.push_back("'" + named + "': " + reason);
  };
  for (const auto& path : m_paths) add(path);
  if (m_pathsFrom) {
    // A regular file is read a block at a time, twice: its lines are counted first, so that the
    // list makes room for all its entries at once, and a list of a million paths is never held
    // whole. Anything else is read once, keeping the lines short enough to be paths.
    platform::FileReader file;
    const bool regular = *m_pathsFrom != "-" && file.Open(*m_pathsFrom);
    StreamLines stream;
    bool read = regular;
    if (!regular) {
      std::FILE* in = *m_pathsFrom == "-" ? stdin : std::fopen(m_pathsFrom->c_str(), "rb");
      read = in != nullptr && ReadStreamLines(in, stream, m_nulSeparated);
      if (in != nullptr && in != stdin) std::fclose(in);
    }
    const auto eachLine = [&](const auto& f) {
      if (regular) return ForEachLineOfFile(file, m_nulSeparated, f);
      auto tooLong = stream.TooLong.begin();
      std::size_t number = 0;
      const auto eachKept = [&](std::string_view line) {
        const bool skipped = tooLong != stream.TooLong.end() && *tooLong == ++number;
        if (skipped) ++tooLong;
        f(line, skipped);
      };
      if (!m_nulSeparated) {
        filelist::ForEachPathLine(stream.Text, eachKept);
        return true;
      }
      // Each kept line ends with its NUL.
      for (std::size_t start = 0, end = 0; start < stream.Text.size(); start = end + 1) {
        end = stream.Text.find('\0', start);
        eachKept(std::string_view(stream.Text).substr(start, end - start));
      }
      return true;
    };
    std::size_t lines = 0;
    if (read) read = eachLine([&lines](std::string_view, bool) { ++lines; });
    if (read) {
      list.Reserve(list.Entries.size() + lines);
      std::size_t lineNumber = 0;
      const std::string kind = m_folders ? "folder" : "file";
      read = eachLine([&](std::string_view path, bool tooLong) {
        ++lineNumber;
        if (tooLong) {
          std::string note = "--paths-from line " + std::to_string(lineNumber) + ": longer than " +
                             std::to_string(kMaxPathLine) + " bytes (PATH_MAX) and names no " +
                             kind;
          if (lineNumber == stream.GaveUpAt) {
            note += "; no line end in its first " + std::to_string(kStreamLineGiveUp >> 20) +
                    " MiB, so nothing more of " +
                    (*m_pathsFrom == "-" ? "standard input" : "'" + *m_pathsFrom + "'") +
                    " is read";
          }
          m_notTaken.push_back(std::move(note));
          return;
        }
        if (path.find('\0') != std::string_view::npos) {
          // No file name holds a NUL byte; the part before it may name another file.
          m_notTaken.push_back("--paths-from line " + std::to_string(lineNumber) +
                               ": holds a NUL byte and names no " + kind);
          return;
        }
        add(path);
      });
    }
    if (!read) {
      error = "--paths-from: cannot read '" + *m_pathsFrom + "'";
      return false;
    }
  }
  // The ID3 order and the replacement character are the window's, from its Settings dialog.
  settings::GeneralSettings general =
      m_ignoreSettings ? settings::GeneralSettings{}
                       : settings::ReadGeneralSettings(settings::OpenSettings().Load(), true);
  if (m_otherMusicTags) general.OtherMusicTags = *m_otherMusicTags;
  filelist::AnalyseOptions options = filelist::AnalyseOptionsFrom(general);
  if (settings != nullptr) {
    options.AnyCharacter = settings->AnyCharacter;
    options.Needs = engine::FactsOfPass(*settings, list.Entries, options.ReplaceChar,
                                        platform::CurrentDirectory());
  }
  // Nothing a pass shows comes from the analysis: the entries need not be read at all.
  if (options.Needs.Any()) filelist::AnalyseList(list, options);
  if (m_sortByName) {
    // The first column shows the caption, whatever the columns of the window.
    std::vector<engine::ListColumn> columns = std::move(list.Columns);
    list.Columns = {{"Filename", -1}};
    filelist::SortState state{1, false};
    filelist::SortByColumn(list, state, 0, m_naturalSort.value_or(general.NaturalSort));
    list.Columns = std::move(columns);
  }
  // The command's pass adds no paths.
  list.FreePathIndex();
  return true;
}

bool EntryArgs::PrintNotTaken(std::string_view command) const {
  for (const auto& line : m_notTaken) {
    std::fprintf(stderr, "velto-cli %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 line.c_str());
  }
  return !m_notTaken.empty();
}

}  // namespace velto::cli
