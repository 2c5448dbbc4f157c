// SPDX-License-Identifier: GPL-3.0-or-later
// Random rename sets through the chain resolver, on a folder in memory whose renames refuse a
// taken name, optionally ignoring letter case, with faults injected into chosen renames. Whatever
// the set and the faults: nothing is replaced; without faults every accepted entry ends under
// its new name and every other under its old one; with faults every entry ends under its old
// name, its new one, or the temporary name it is reported at; and the renames reported, undone
// as one run, give back the folder as it was.
// Input: byte 0 the number of files and the case switch, byte 1 a fault mask over the first
// eight renames, then two bytes per entry (which file, which new name and whether the checks
// refused it).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/errortexts.h"
#include "engine/renamechains.h"

namespace {

using velto::engine::ChainEntry;

const char* const kNames[] = {"a", "b", "c", "d", "A", "B", "ab", "aB", "~t0", "~t1"};
constexpr std::size_t kNameCount = sizeof kNames / sizeof kNames[0];

struct Folder {
  bool IgnoreCase = false;
  std::map<std::string, std::pair<std::string, int>> Files;  // key -> spelling, file id
  unsigned FaultMask = 0;
  int Steps = 0;
  int RefusedTaken = 0;

  std::string Key(const std::string& name) const {
    if (!IgnoreCase) return name;
    std::string key = name;
    for (char& c : key) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return key;
  }
  int IdAt(const std::string& name) const {
    const auto found = Files.find(Key(name));
    return found == Files.end() || found->second.first != name ? -1 : found->second.second;
  }
  int Rename(const std::string& from, const std::string& to) {
    const int step = Steps++;
    if (step < 8 && (FaultMask >> step & 1u) != 0) return EIO;
    const auto source = Files.find(Key(from));
    if (source == Files.end() || source->second.first != from) return ENOENT;
    if (Key(to) != Key(from) && Files.count(Key(to)) != 0) {
      if (to.rfind("~t", 0) != 0) ++RefusedTaken;
      return EEXIST;
    }
    const int id = source->second.second;
    Files.erase(source);
    Files[Key(to)] = {to, id};
    return 0;
  }
};

struct Settled {
  int Status = 0;
  std::string Path;
  int Times = 0;
};

std::vector<Settled> Run(Folder& folder, std::vector<ChainEntry> entries) {
  const velto::engine::PathKeyFunction key = [&](const std::string& p) { return folder.Key(p); };
  velto::engine::SettleChains(entries, key, velto::engine::kCodeExists);
  std::vector<Settled> settled(entries.size());
  velto::engine::ChainDisk disk{
      [&](const std::string& from, const std::string& to) { return folder.Rename(from, to); },
      [](const std::string&, int attempt) { return "~t" + std::to_string(attempt); }};
  velto::engine::ChainReport report;
  report.Settled = [&](std::size_t i, int status, const std::string& path) {
    settled[i] = {status, path, settled[i].Times + 1};
  };
  velto::engine::RunChains(entries, key, disk, report);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (settled[i].Times != 1) std::abort();
    const bool accepted = velto::engine::MayRename(entries[i].Status);
    if (folder.FaultMask == 0) {
      // Nothing asked for a taken name, and each entry is where its code says.
      if (folder.RefusedTaken != 0) std::abort();
      const bool moved = accepted && velto::engine::MayRename(settled[i].Status);
      if (settled[i].Path != (moved ? entries[i].To : entries[i].From)) std::abort();
    }
  }
  return settled;
}

// The checks of the pass as the resolver needs them: a taken target stops the entry unless an
// entry of the run holds it.
void Check(const Folder& folder, std::vector<ChainEntry>& entries) {
  for (auto& e : entries) {
    if (!velto::engine::MayRename(e.Status)) continue;
    if (folder.Files.count(folder.Key(e.To)) == 0 || folder.Key(e.To) == folder.Key(e.From)) {
      continue;
    }
    bool held = false;
    for (const auto& other : entries)
      held |= &other != &e && folder.Key(other.From) == folder.Key(e.To);
    if (held) {
      e.TargetHeldByRun = true;
    } else {
      e.Status = velto::engine::kCodeExists;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Folder folder;
  folder.IgnoreCase = (data[0] & 0x80) != 0;
  folder.FaultMask = data[1];
  const std::size_t fileCount = 1 + (data[0] & 0x07);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < kNameCount && files.size() < fileCount; ++i) {
    const std::string name = kNames[(i * 7 + data[0]) % kNameCount];
    if (folder.Files.count(folder.Key(name)) != 0) continue;
    folder.Files[folder.Key(name)] = {name, static_cast<int>(files.size())};
    files.push_back(name);
  }
  const Folder before = folder;

  std::vector<ChainEntry> entries;
  std::vector<bool> used(files.size(), false);
  for (std::size_t i = 2; i + 1 < size && entries.size() < files.size(); i += 2) {
    const std::size_t file = data[i] % files.size();
    if (used[file]) continue;
    used[file] = true;
    const int status = data[i + 1] & 0x80 ? velto::engine::kCodeForbiddenChar : 100;
    entries.push_back({files[file], kNames[data[i + 1] % kNameCount], status, false});
  }
  Check(folder, entries);
  const std::vector<Settled> settled = Run(folder, entries);

  // Every file is still there, under its entry's old or new name or the reported temporary.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int id = before.IdAt(entries[i].From);
    const std::string& path = settled[i].Path;
    const bool known = path == entries[i].From || path == entries[i].To || path.rfind("~t", 0) == 0;
    if (!known || folder.IdAt(path) != id) std::abort();
  }
  if (folder.Files.size() != before.Files.size()) std::abort();

  // Undo: each moved entry back to its old name, in one resolved run without faults.
  std::vector<ChainEntry> undo;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (settled[i].Path != entries[i].From)
      undo.push_back({settled[i].Path, entries[i].From, 100, false});
  }
  folder.FaultMask = 0;
  folder.Steps = 0;
  Check(folder, undo);
  Run(folder, undo);
  if (folder.Files != before.Files) std::abort();
  return 0;
}
