// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts kept beside a journal (undo.dat.facts beside undo.dat): when its run was, what it
// did in a few words, and for each row the inode of the file it renamed and a checksum of the
// row's two paths. The journal's table format has no checksum of its own, so a changed byte in
// it would make undo rename a file the run never touched, or give one a name it never had;
// with these facts every row is checked before anything is renamed.
//
// File: the 8 bytes "VELTOFCT", a version byte (1), the time (seconds since 1970, 64 bits), the
// description (a 32-bit length and its bytes), a byte that is 1 for an interrupted run, the
// damage of its record (a 32-bit length and its bytes), the row count (64 bits), then per row the
// inode (64 bits) and the CRC-32 of the old path, a zero byte and the new path (and, for a row
// whose rename made folders, a zero byte and its field "3") (32 bits); last, the
// CRC-32 of every byte before it. All integers least significant byte first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/undofile.h"

namespace velto::journal {

class UndoJournal;

struct RowFacts {
  std::uint64_t Inode = 0;  // 0: not known (a journal made from the record of a killed run)
  std::uint32_t PathsCrc = 0;
};

struct RunFacts {
  std::int64_t Time = 0;
  std::string Description;
  // The run did not get to its end: its journal was made from its record, which was damaged
  // when RecordDamage says so.
  bool Interrupted = false;
  std::string RecordDamage;
  std::vector<RowFacts> Rows;
};

// With folders (field "3" of the row, the folders its rename made), a zero byte and them follow.
std::uint32_t RowPathsCrc(std::string_view oldPath, std::string_view newPath,
                          std::string_view folders = {});
RunFacts FactsOf(const UndoJournal& journal, std::int64_t time, std::string description);

std::string EncodeRunFacts(const RunFacts& facts);
// Nothing when the bytes are not a whole, intact facts file.
std::optional<RunFacts> DecodeRunFacts(std::string_view bytes);

// 0 or the errno of the failure; the file is written without following a link.
int SaveRunFacts(const std::string& path, const RunFacts& facts);
enum class FactsRead { Ok, Missing, Damaged };
FactsRead LoadRunFacts(const std::string& path, RunFacts& facts);

}  // namespace velto::journal
