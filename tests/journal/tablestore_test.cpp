// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/tablestore.h"

#include <gtest/gtest.h>

#include "journal/undojournal.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::journal {
namespace {

std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

TMlb2 Journal() {
  TMlb2 store;
  store.AddField("1");
  store.AddField("2");
  return store;
}

TMlb2 WorkedExample() {
  TMlb2 store = Journal();
  store.AddRow();
  store.SetField(1, "/a/x.txt");
  store.SetField(2, "/a/y.txt");
  return store;
}

const char kWorkedExampleHex[] =
    "4D 4C 42 02 00 01 01 00 00 00 00 00 36 00 00 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 "
    "00 01 00 00 00 31 00 01 00 00 00 32 18 00 00 00 08 00 00 00 2F 61 2F 78 2E 74 78 74 08 00 "
    "00 00 2F 61 2F 79 2E 74 78 74";

TEST(TableFile, WritesTheDocumentedBytes) {
  EXPECT_EQ(Hex(TMlb2().ToBytes(std::endian::little)),
            "4D 4C 42 02 00 01 01 00 00 00 00 00 0E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00");
  const std::string noRows = Journal().ToBytes(std::endian::little);
  EXPECT_EQ(noRows.size(), 42u);
  EXPECT_EQ(Hex(noRows.substr(12, 4)), "1A 00 00 00");
  EXPECT_EQ(Hex(WorkedExample().ToBytes(std::endian::little)), kWorkedExampleHex);
}

// The journal writes its rows straight into the file's bytes, without a store in between.
TEST(TableFile, UndoJournalWritesTheBytesOfItsStore) {
  if (std::endian::native != std::endian::little) GTEST_SKIP() << "the example is little-endian";
  test::TempTree tree;
  const std::string path = tree.Path("undo.dat");
  UndoJournal journal;
  ASSERT_EQ(journal.Save(path), 0);
  EXPECT_EQ(platform::ReadFile(path), Journal().ToBytes());
  journal.Record("/a/x.txt", "/a/y.txt");
  ASSERT_EQ(journal.Save(path), 0);
  EXPECT_EQ(Hex(platform::ReadFile(path).value_or("")), kWorkedExampleHex);
}

// New paths that share all, some or none of their old path's start, old paths in a folder met
// again, in the root or in none, and rows moved with their folder, come back from the file as
// they were recorded.
TEST(UndoJournalFile, KeepsEveryPathWhateverItSharesWithTheOldOne) {
  test::TempTree tree;
  const std::string path = tree.Path("undo.dat");
  UndoJournal journal;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"/p/d/IMG_1.jpg", "/p/d/IMG_1_1.jpg"},
      {"/p/d/long name.txt", "/p/d/long"},
      {"/p/d/a.txt", "/q/other/b.txt"},
      {"/p/d/same.txt", "/p/d/same.txt"},
      {"/p/d/x", "/p/d/x/y"},
      {"/q/e/b.txt", "/q/e/c.txt"},
      {"/p/d/back.txt", "/p/d/front.txt"},
      {"loose", "loose 2"},
      {"/top.txt", "/top 2.txt"},
      {"/p/d/", "/p/e"},
  };
  for (const auto& [from, to] : rows) journal.Record(from, to);
  journal.Record("/p/d/x/y/in.txt", "/p/d/x/y/out.txt");
  journal.Record("/p/d/x/y", "/p/d/x/z");
  journal.FolderMoved("/p/d/x/y", "/p/d/x/z");
  ASSERT_EQ(journal.Save(path), 0);
  EXPECT_EQ(platform::ReadFile(path), journal.Store().ToBytes());
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromFile(path));
  const int moved = static_cast<int>(rows.size()) + 1;
  ASSERT_EQ(store.RowCount(), moved + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(store.GetCell(1, row), rows[i].first) << row;
    EXPECT_EQ(store.GetCell(2, row), rows[i].second) << row;
  }
  EXPECT_EQ(store.GetCell(1, moved), "/p/d/x/y/in.txt");
  EXPECT_EQ(store.GetCell(2, moved), "/p/d/x/z/out.txt");
  EXPECT_EQ(store.GetCell(2, moved + 1), "/p/d/x/z");
}

TEST(TableFile, WritesBigEndianWithOrderByteZero) {
  const std::string bytes = WorkedExample().ToBytes(std::endian::big);
  EXPECT_EQ(Hex(bytes.substr(0, 30)),
            "4D 4C 42 02 00 00 00 01 00 00 00 00 00 00 00 36 00 00 00 00 00 00 00 00 00 02 00 00 "
            "00 01");
  EXPECT_EQ(Hex(bytes.substr(42, 8)), "00 00 00 18 00 00 00 08");
}

TEST(TableFile, LoadsEitherByteOrder) {
  for (const auto order : {std::endian::little, std::endian::big}) {
    TMlb2 store;
    ASSERT_TRUE(store.LoadFromBytes(WorkedExample().ToBytes(order)));
    EXPECT_EQ(store.FieldCount(), 2);
    EXPECT_EQ(store.FieldName(2), "2");
    EXPECT_EQ(store.FieldType(1), "STRING");
    ASSERT_EQ(store.RowCount(), 1);
    EXPECT_EQ(store.GetCell(1, 1), "/a/x.txt");
    EXPECT_EQ(store.GetCell(2, 1), "/a/y.txt");
  }
}

TEST(TableFile, SavesAndLoadsThroughTheDisk) {
  test::TempTree tree;
  const std::string path = tree.Path("undo.dat");
  TMlb2 written = WorkedExample();
  ASSERT_TRUE(written.SaveToFile(path));
  EXPECT_EQ(Hex(platform::ReadFile(path).value_or("")), kWorkedExampleHex);
  TMlb2 read;
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(read.GetCell(2, 1), "/a/y.txt");

  EXPECT_FALSE(written.SaveToFile(tree.Path("missing/undo.dat")));
  EXPECT_EQ(written.LastErrorCode(), kTableCannotOpen);
  EXPECT_EQ(written.LastErrorText(), "1-Unable to open the file for writing");
  EXPECT_FALSE(read.LoadFromFile(tree.Path("missing.dat")));
  EXPECT_EQ(read.LastErrorCode(), kTableCannotOpen);
  EXPECT_EQ(read.LastErrorText(), "4-Unable to open file for reading");
  EXPECT_EQ(read.RowCount(), 1);
  ASSERT_TRUE(read.SaveToFile(path));
  EXPECT_EQ(read.LastErrorCode(), kTableOk);
  EXPECT_EQ(read.LastErrorText(), "");
}

TEST(TableFile, HeaderFaultsLeaveTheStoreAsItWas) {
  const std::string good = WorkedExample().ToBytes(std::endian::little);
  struct Case {
    const char* Name;
    std::size_t Offset;
    char Byte;
    const char* Text;
  };
  const Case cases[] = {
      {"signature", 2, 'X', "1-File's Signature must be MLB"},
      {"table count zero", 6, 0, "2-number of tables must be at least 1"},
      {"block type not a table", 10, 1, "3-First Block must be a TABLE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes = good;
    bytes[c.Offset] = c.Byte;
    TMlb2 store = Journal();
    store.AddRow();
    store.SetField(1, "kept");
    EXPECT_FALSE(store.LoadFromBytes(bytes));
    EXPECT_EQ(store.LastErrorCode(), kTableInvalid);
    EXPECT_EQ(store.LastErrorText(), c.Text);
    EXPECT_EQ(store.GetCell(1, 1), "kept");
  }
}

TEST(TableFile, EveryShortFileFailsAndLeavesNoHalfTable) {
  const std::string good = WorkedExample().ToBytes(std::endian::little);
  for (std::size_t size = 0; size < good.size(); ++size) {
    SCOPED_TRACE(size);
    TMlb2 store = Journal();
    EXPECT_FALSE(store.LoadFromBytes(std::string_view(good).substr(0, size)));
    EXPECT_EQ(store.LastErrorCode(), kTableInvalid);
    if (size >= 16) {
      EXPECT_EQ(store.FieldCount(), 0);
    }
    EXPECT_EQ(store.RowCount(), 0);
  }
}

TEST(TableFile, HugeCountsAndLengthsFailWithoutReadingPastTheEnd) {
  const std::string good = WorkedExample().ToBytes(std::endian::little);
  struct Case {
    const char* Name;
    std::size_t Offset;
  };
  const Case cases[] = {
      {"table name", 18}, {"field count", 22}, {"row count", 26}, {"field name", 31}, {"cell", 46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes = good;
    bytes.replace(c.Offset, 4, "\xF0\xFF\xFF\x7F");
    TMlb2 store;
    EXPECT_FALSE(store.LoadFromBytes(bytes));
    EXPECT_EQ(store.LastErrorCode(), kTableInvalid);
  }
}

TEST(TableFile, ToleratesWhatTheReaderIgnores) {
  std::string bytes = WorkedExample().ToBytes(std::endian::little);
  bytes[3] = 7;                         // version
  bytes[6] = 2;                         // a second table that is never read
  bytes[30] = 1;                        // field 1 FLOAT
  bytes[36] = 9;                        // unknown type reads as STRING
  bytes.replace(42, 4, "\0\0\0\0", 4);  // row size
  bytes += "trailing block";
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromBytes(bytes));
  EXPECT_EQ(store.FieldType(1), "FLOAT");
  EXPECT_EQ(store.FieldType(2), "STRING");
  EXPECT_EQ(store.GetCell(2, 1), "/a/y.txt");
  // FLOAT survives a save; the row size is written anew.
  const std::string saved = store.ToBytes(std::endian::little);
  EXPECT_EQ(saved[30], 1);
  EXPECT_EQ(saved.size(), 70u);
  EXPECT_EQ(saved[42], 24);
}

TEST(TableFile, NegativeCountsMeanNone) {
  std::string bytes = TMlb2().ToBytes(std::endian::little);
  bytes.replace(22, 8, "\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF");
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromBytes(bytes));
  EXPECT_EQ(store.FieldCount(), 0);
  EXPECT_EQ(store.RowCount(), 0);
}

TEST(TableFile, RefusedFieldNamesKeepOtherCellsInPlace) {
  TMlb2 written;
  written.AddField("a");
  written.AddField("b");
  written.AddRow();
  written.SetField(1, "under a");
  written.SetField(2, "under b");
  std::string bytes = written.ToBytes(std::endian::little);
  bytes[35] = 'b';  // both descriptors now name "b"
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromBytes(bytes));
  ASSERT_EQ(store.FieldCount(), 1);
  EXPECT_EQ(store.GetCell(1, 1), "under a");
}

TEST(TableFile, ZeroByteCutsAStringOnLoad) {
  TMlb2 written = Journal();
  written.AddRow();
  written.SetField(1, std::string_view("ab\0cd", 5));
  EXPECT_EQ(written.GetCell(1, 1).size(), 5u);
  TMlb2 read;
  ASSERT_TRUE(read.LoadFromBytes(written.ToBytes()));
  EXPECT_EQ(read.GetCell(1, 1), "ab");
}

TEST(TableStore, AddFieldRefusesBlankAndRepeatedNames) {
  TMlb2 store;
  EXPECT_FALSE(store.AddField(""));
  EXPECT_FALSE(store.AddField("   "));
  EXPECT_TRUE(store.AddField("name"));
  EXPECT_FALSE(store.AddField("name"));
  EXPECT_TRUE(store.AddField(" name"));
  EXPECT_TRUE(store.AddField("Name"));
  EXPECT_EQ(store.FieldCount(), 3);
  EXPECT_EQ(store.FieldName(2), " name");
  EXPECT_EQ(store.FieldType(3), "STRING");
  EXPECT_EQ(store.FieldName(4), "");
}

TEST(TableStore, CurrentRowAndCells) {
  TMlb2 store;
  store.AddField("1");
  EXPECT_FALSE(store.SetField(1, "x"));  // no row yet
  store.AddRow();
  store.AddRow();
  EXPECT_TRUE(store.SetField(1, "second"));
  EXPECT_FALSE(store.SetField(0, "x"));
  EXPECT_FALSE(store.SetField(2, "x"));
  // A field added later gives every row an empty cell.
  store.AddField("2");
  EXPECT_TRUE(store.SetField(2, "late"));
  EXPECT_EQ(store.GetCell(1, 1), "");
  EXPECT_EQ(store.GetCell(2, 1), "");
  EXPECT_EQ(store.GetCell(1, 2), "second");
  EXPECT_EQ(store.GetCell(2, 2), "late");
  EXPECT_EQ(store.GetCell(3, 2), "");
  EXPECT_EQ(store.GetCell(1, 3), "");

  store.SetTableName("kept");
  store.Clear();
  EXPECT_EQ(store.FieldCount(), 0);
  EXPECT_EQ(store.RowCount(), 0);
  EXPECT_EQ(store.TableName(), "kept");
  EXPECT_FALSE(store.SetField(1, "x"));
}

TEST(TableStore, LastLoadedRowIsCurrent) {
  TMlb2 written = WorkedExample();
  written.AddRow();
  written.SetField(1, "row 2");
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromBytes(written.ToBytes()));
  EXPECT_TRUE(store.SetField(2, "changed"));
  EXPECT_EQ(store.GetCell(2, 2), "changed");
  EXPECT_EQ(store.GetCell(2, 1), "/a/y.txt");
}

TEST(CursorList, WalksFromTheNearestPoint) {
  CursorList<int> list;
  for (int i = 1; i <= 10; ++i) list.Append(i);
  EXPECT_EQ(list.RememberedIndex(), 1u);  // the first element appended
  struct Step {
    std::size_t Target;
    std::size_t Steps;
  };
  // Each walk starts from where the one before ended and takes the shortest way.
  const Step walk[] = {
      {9, 1},  // from the last element
      {5, 4},  // from the remembered one (the first is as far)
      {2, 1},  // from the first
      {8, 2},  // from the last
      {6, 2},  // from the remembered one
  };
  for (const auto& s : walk) {
    SCOPED_TRACE(s.Target);
    EXPECT_EQ(list.At(s.Target), static_cast<int>(s.Target));
    EXPECT_EQ(list.LastSteps(), s.Steps);
    EXPECT_EQ(list.RememberedIndex(), s.Target);
  }
}

TEST(CursorList, ReadingInOrderTakesOneStepEach) {
  TMlb2 store = Journal();
  for (int i = 0; i < 1000; ++i) {
    store.AddRow();
    store.SetField(1, std::to_string(i));
  }
  for (int row = 1; row <= 1000; ++row) {
    ASSERT_EQ(store.GetCell(1, row), std::to_string(row - 1));
  }
  CursorList<int> list;
  for (int i = 1; i <= 1000; ++i) list.Append(i);
  for (std::size_t k = 1; k <= 1000; ++k) {
    list.At(k);
    ASSERT_LE(list.LastSteps(), 1u) << k;
  }
}

}  // namespace
}  // namespace velto::journal
