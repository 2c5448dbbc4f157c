// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/renamechains.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>

#include "engine/errortexts.h"

namespace velto::engine {
namespace {

// A folder in memory whose renames refuse a taken name, and fail on the steps asked to.
struct MemoryDisk {
  std::map<std::string, std::string> Files;  // name -> content
  std::set<int> FailingSteps;                // 1-based, counted over every rename tried
  int Steps = 0;

  ChainDisk Disk() {
    return {[this](const std::string& from, const std::string& to) {
              if (FailingSteps.count(++Steps) != 0) return EIO;
              if (Files.count(to) != 0) return EEXIST;
              const auto found = Files.find(from);
              if (found == Files.end()) return ENOENT;
              std::string content = found->second;
              Files.erase(found);
              Files[to] = content;
              return 0;
            },
            [](const std::string&, int attempt) { return "~tmp" + std::to_string(attempt); }};
  }
};

std::string Exact(const std::string& path) {
  return path;
}

struct Outcome {
  std::map<std::string, std::string> Files;
  std::vector<int> Codes;
};

// Each file's content is its name; renames[i] is "from>to".
Outcome RunSet(const std::vector<std::string>& files, const std::vector<std::string>& renames,
               std::set<int> failing = {}) {
  MemoryDisk disk;
  for (const auto& f : files) disk.Files[f] = f;
  disk.FailingSteps = std::move(failing);
  std::vector<ChainEntry> entries;
  for (const auto& r : renames) {
    const auto cut = r.find('>');
    ChainEntry e{r.substr(0, cut), r.substr(cut + 1), kCodeOk, false};
    e.TargetHeldByRun = disk.Files.count(e.To) != 0;
    entries.push_back(e);
  }
  SettleChains(entries, Exact, kCodeExists);
  Outcome out;
  out.Codes.assign(entries.size(), 0);
  ChainReport report;
  report.Settled = [&](std::size_t i, int status, const std::string&) { out.Codes[i] = status; };
  RunChains(entries, Exact, disk.Disk(), report);
  out.Files = disk.Files;
  return out;
}

using FileMap = std::map<std::string, std::string>;
using CodeList = std::vector<int>;

TEST(RenameChains, OrdersChainsSwapsAndCycles) {
  const struct {
    const char* Case;
    std::vector<std::string> Initial;
    std::vector<std::string> Renames;
    FileMap After;
    CodeList Codes;
  } cases[] = {
      {"a chain in the order that fails without resolving",
       {"a", "b"},
       {"a>b", "b>c"},
       {{"b", "a"}, {"c", "b"}},
       {100, 100}},
      {"a swap", {"a", "b"}, {"a>b", "b>a"}, {{"b", "a"}, {"a", "b"}}, {100, 100}},
      {"a cycle of three",
       {"a", "b", "c"},
       {"a>b", "b>c", "c>a"},
       {{"b", "a"}, {"c", "b"}, {"a", "c"}},
       {100, 100, 100}},
      {"a chain into a name held by a file outside the run",
       {"a", "b", "x"},
       {"a>b", "b>x"},
       {{"a", "a"}, {"b", "b"}, {"x", "x"}},
       {105, 105}},
      {"two entries for one free name: the first takes it",
       {"a", "b"},
       {"a>n", "b>n"},
       {{"n", "a"}, {"b", "b"}},
       {100, 105}},
      {"a chain ending in a swap-free tail and a cycle side by side",
       {"a", "b", "p", "q"},
       {"a>b", "p>q", "b>z", "q>p"},
       {{"b", "a"}, {"z", "b"}, {"q", "p"}, {"p", "q"}},
       {100, 100, 100, 100}},
  };
  for (const auto& c : cases) {
    const Outcome out = RunSet(c.Initial, c.Renames);
    EXPECT_EQ(out.Files, c.After) << c.Case;
    EXPECT_EQ(out.Codes, c.Codes) << c.Case;
  }
}

// A cycle a>b>c>a runs as a>~tmp0, c>a, b>c, ~tmp0>b; a fault at any step, and a second fault
// while turning back, leave every file under its old name or its new one, or, only after two
// faults, the first one under the temporary name it is reported at.
TEST(RenameChains, AFaultInsideACycleTurnsItBack) {
  const FileMap before{{"a", "a"}, {"b", "b"}, {"c", "c"}};
  const struct {
    std::set<int> Failing;
    FileMap After;
    CodeList Codes;
  } cases[] = {
      {{1}, before, {101, 105, 105}},
      {{2}, before, {105, 105, 101}},
      {{3}, before, {105, 101, 105}},
      {{4}, before, {101, 105, 105}},
      // Step 4 fails; turning back b (step 5) fails too: b and c keep their new names.
      {{4, 5}, {{"c", "b"}, {"a", "c"}, {"~tmp0", "a"}}, {101, 100, 100}},
      // Step 3 fails; turning back c>a (step 4) fails: c is renamed, a waits at ~tmp0.
      {{3, 4}, {{"b", "b"}, {"a", "c"}, {"~tmp0", "a"}}, {101, 101, 100}},
  };
  for (const auto& c : cases) {
    const Outcome out = RunSet({"a", "b", "c"}, {"a>b", "b>c", "c>a"}, c.Failing);
    EXPECT_EQ(out.Files, c.After) << "failing step " << *c.Failing.begin();
    EXPECT_EQ(out.Codes, c.Codes) << "failing step " << *c.Failing.begin();
  }
}

TEST(RenameChains, ATakenTemporaryNameIsPassedOver) {
  const Outcome out = RunSet({"a", "b", "~tmp0"}, {"a>b", "b>a"});
  EXPECT_EQ(out.Files, (FileMap{{"a", "b"}, {"b", "a"}, {"~tmp0", "~tmp0"}}));
  EXPECT_EQ(out.Codes, (CodeList{100, 100}));
}

TEST(RenameChains, SettlingRefusesWhatWaitsInVain) {
  const struct {
    const char* Case;
    std::vector<int> Statuses;
    std::vector<std::string> Renames;
    CodeList Codes;
  } cases[] = {
      {"the holder is not renamed", {100, 102}, {"a>b", "b>c"}, {105, 102}},
      {"the holder keeps its name", {100, 100}, {"a>b", "b>b"}, {105, 100}},
      {"down a chain", {100, 100, 100, 108}, {"a>b", "b>c", "c>d", "d>"}, {105, 105, 105, 108}},
      {"a swap with one side refused", {100, 104}, {"a>b", "b>a"}, {105, 104}},
      {"a warning still leaves", {100, 112}, {"a>b", "b>c"}, {100, 112}},
      {"a later duplicate target", {100, 100, 100}, {"a>n", "b>n", "n>z"}, {100, 109, 100}},
  };
  for (const auto& c : cases) {
    std::vector<ChainEntry> entries;
    for (std::size_t i = 0; i < c.Renames.size(); ++i) {
      const auto cut = c.Renames[i].find('>');
      entries.push_back(
          {c.Renames[i].substr(0, cut), c.Renames[i].substr(cut + 1), c.Statuses[i], false});
    }
    for (auto& e : entries) {
      for (const auto& other : entries) e.TargetHeldByRun |= &other != &e && other.From == e.To;
    }
    SettleChains(entries, Exact, kCodeDuplicate);
    CodeList codes;
    for (const auto& e : entries) codes.push_back(e.Status);
    EXPECT_EQ(codes, c.Codes) << c.Case;
  }
}

}  // namespace
}  // namespace velto::engine
