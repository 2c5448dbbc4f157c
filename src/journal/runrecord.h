// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write-ahead record of a rename run, kept next to the journal while the run goes on
// (undo.dat.run beside undo.dat). Each rename is announced in it before it is tried, and a
// rename that fails is marked so, so that a run killed, crashed or cut off by a power loss
// leaves the renames it did on record. A run that ends saves the journal and removes the
// record; a record found later belongs to a run that did not finish, and Undo turns it into
// the journal that run would have written.
//
// File: the 8 bytes "VELTORUN", then one record per announcement: a type byte ('f' a file,
// 'd' a folder, 'x' the rename announced last failed), the old and the new full path, each as
// a 32-bit length (least significant byte first) and its bytes, and the CRC-32 of the bytes
// before it in the record. A record cut off or damaged, or a zero byte where a record would
// start (the room reserved ahead), ends the file.
//
// A batch of renames, done several folders at a time, is announced whole: a 'p' record (empty
// paths), then its announcements in list order. Each rename of the batch that did not happen
// is then marked by an 'x' that names its old path, and a 'q' record (empty paths) says that
// every other rename of the batch was done. A batch without its 'q' was cut short: each folder
// renames its entries in order, so in each folder its renames up to the last one the disk shows
// done were done, less those marked. In a batch, an 'n' record announces the rename of a file
// within its folder: its second field is the new name alone.
//
// An 'm' record (the folder's path, an empty second path) announces a folder the run is about to
// make for a new name that leads into it; an 'x' right after it says the folder was not made.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "journal/undofile.h"
#include "journal/undojournal.h"
#include "platform/appendfile.h"

namespace velto::journal {

class RunRecord {
 public:
  // 0 or the errno that kept the file from being created.
  int Create(const std::string& path);
  bool IsOpen() const { return m_file.IsOpen(); }
  // Before a rename of oldPath to newPath; 0 or the errno that kept the announcement from the
  // record, and then the rename must not happen.
  int Announce(const std::string& oldPath, const std::string& newPath, bool isFolder);
  // Before the run makes the folder at path; 0 or the errno that kept the announcement from
  // the record, and then the folder must not be made.
  int AnnounceFolder(const std::string& path);
  // The rename or the folder announced last did not happen.
  void Failed();
  // A batch: its announcements, made by AddAnnouncement, appended at once; then the renames
  // that did not happen, marked from any thread; then its end.
  // A batch renames files only.
  static void AddAnnouncement(std::string& batch, const std::string& oldPath,
                              const std::string& newPath);
  // 0 or the errno that kept them from the record; then none of the batch may be renamed.
  int AnnounceBatch(std::string_view announcements, std::size_t count);
  void NotDoneInBatch(const std::string& oldPath);
  void EndBatch();
  // Syncs and closes the record: 0 when every announcement reached the disk.
  int Close();
  // Closes and removes the record without waiting for the disk: its run has its journal.
  void Discard();

 private:
  int Write(char type, const std::string& oldPath, const std::string& newPath,
            std::size_t records = 1);
  static void Encode(std::string& out, char type, std::string_view oldPath,
                     std::string_view newPath);

  platform::AppendFile m_file;
  std::mutex m_mutex;
};

// The journal of the run the record at path belongs to: one row per file the run moved, from
// where it was to where it is, in the order of the first moves, the folders' rows following
// their moves as in a run. A rename announced last without an outcome counts when its old path
// is gone and its new path is there. Damage inside the record (a whole record after a broken
// one) is described in *damage, and the intact records after it still count. Nothing when
// there is no record.
std::optional<UndoJournal> ReadRunRecord(const std::string& path, std::string* damage = nullptr);
// The same from the bytes of a record.
UndoJournal RunRecordJournal(std::string_view bytes, std::string* damage = nullptr);

// A record left by a run that did not finish, turned into the journal beside it, with its
// facts; nothing when there is no record. The record is removed once the journal is saved;
// when the journal cannot be saved, the record stays and is read again by the next undo.
std::optional<UndoJournal> RecoverInterruptedRun(const std::string& journalPath,
                                                 std::string* damage = nullptr);

}  // namespace velto::journal
