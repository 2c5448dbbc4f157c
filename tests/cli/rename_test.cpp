// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of velto-cli rename and undo: the built program on real files, with its
// journal in a data folder of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "clirun.h"
#include "journal/runrecord.h"
#include "platform/fs.h"
#include "support/deepfolders.h"
#include "support/photoshapes.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using test::CliResult;

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder))
    names.insert(item.path().filename().string());
  return names;
}

class RenameCommand : public ::testing::Test {
 protected:
  // Runs velto-cli in the tree's folder, so relative paths name its files.
  CliResult Cli(std::vector<std::string> args, const std::vector<std::string>& wrapper = {}) {
    return test::RunCli(std::move(args), m_tree.Root(), m_dataDir, m_io.Root(), {}, wrapper);
  }

  // Starts "velto-cli rename --pattern n_<Name>" on the paths listed in the file, writing its
  // standard output into the descriptor; the child closes the other one.
  pid_t StartRename(const std::string& paths, int out, int other = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (other >= 0) close(other);
      dup2(out, 1);
      setenv("VELTO_DATA_DIR", m_dataDir.c_str(), 1);
      if (chdir(m_tree.Root().c_str()) != 0) _exit(126);
      execl(VELTO_CLI_PATH, VELTO_CLI_PATH, "rename", "--pattern", "n_<Name>", "--paths-from",
            paths.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  test::TempTree m_tree;
  test::TempTree m_data;
  std::string m_dataDir = m_data.Root();
  // The journal of the nth run velto-cli kept, counted from the first.
  std::string HistoryJournal(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "cli-history/run-%06d.dat", n);
    return m_data.Path(name);
  }
  test::TempTree m_io;
};

TEST_F(RenameCommand, RenameThenUndoThenUndoAgain) {
  m_tree.File("a.txt", "A");
  m_tree.File("b.txt", "B");
  const auto renamed = Cli({"rename", "--pattern", "n<IncNr:1>.<Ext>", "a.txt", "b.txt"});
  EXPECT_EQ(renamed.Out, "100 OK\tn1.txt\ta.txt\n100 OK\tn2.txt\tb.txt\n");
  EXPECT_EQ(renamed.Err, "Renamed Files: 2\nTotal Errors: 0\n");
  EXPECT_EQ(renamed.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("n1.txt")).value_or(""), "A");
  EXPECT_TRUE(platform::FileExists(HistoryJournal(1)));

  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Out, "100 OK\tb.txt\t" + m_tree.Path("n2.txt") + "\n100 OK\ta.txt\t" +
                            m_tree.Path("n1.txt") + "\n");
  EXPECT_EQ(undone.Err, "Renamed Files: 2\nTotal Errors: 0\n");
  EXPECT_EQ(undone.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("a.txt")).value_or(""), "A");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("b.txt")).value_or(""), "B");

  const auto again = Cli({"undo", "--json"});
  EXPECT_EQ(again.Out.substr(0, again.Out.find('\n')),
            "{\"FullPath\":\"" + m_tree.Path("a.txt") +
                "\",\"NewName\":\"n1.txt\",\"ErrorCode\":100,\"ErrorText\":\"OK\"}");
  EXPECT_EQ(again.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("n2.txt")).value_or(""), "B");
  EXPECT_EQ(platform::ListDirectory(m_tree.Root())->size(), 2u);
}

TEST_F(RenameCommand, MethodsJoinedByThenAreOneRunAndOneUndo) {
  m_tree.File("My File.TXT", "A");
  const auto renamed = Cli({"rename", "--method", "replace", "--find", " ", "--with", "_", "--then",
                            "--method", "new-case", "--case", "lower", "My File.TXT"});
  EXPECT_EQ(renamed.Out, "100 OK\tmy_file.txt\tMy File.TXT\n");
  EXPECT_EQ(renamed.Status, 0) << renamed.Err;
  const auto history = Cli({"history"});
  EXPECT_NE(history.Out.find("replace ' ' with '_' then new-case"), std::string::npos)
      << history.Out;
  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Out, "100 OK\tMy File.TXT\t" + m_tree.Path("my_file.txt") + "\n");
  EXPECT_EQ(NamesIn(m_tree.Root()), std::set<std::string>{"My File.TXT"});
}

TEST_F(RenameCommand, FilesSortedIntoNewFoldersComeBackAndTheFoldersGo) {
  m_tree.File("a.txt", "A");
  m_tree.File("b.txt", "B");
  const auto preview =
      Cli({"preview", "--json", "--make-folders", "--pattern", "sorted/<Name>.<Ext>", "a.txt"});
  EXPECT_NE(preview.Out.find("\"NewName\":\"sorted/a.txt\""), std::string::npos) << preview.Out;
  const auto renamed = Cli(
      {"rename", "--make-folders", "--pattern", "sorted/<IncNr:1>/<Name>.<Ext>", "a.txt", "b.txt"});
  EXPECT_EQ(renamed.Out, "100 OK\tsorted/1/a.txt\ta.txt\n100 OK\tsorted/2/b.txt\tb.txt\n");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("sorted/2/b.txt")).value_or(""), "B");
  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Status, 0) << undone.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), (std::set<std::string>{"a.txt", "b.txt"}));
}

TEST_F(RenameCommand, RefusesToGuessTheMethod) {
  m_tree.File("a.txt");
  const auto bare = Cli({"rename", "a.txt"});
  EXPECT_EQ(bare.Status, 2);
  EXPECT_NE(bare.Err.find("the saved settings would rename with --method new-name --pattern "
                          "'Prefix_<IncNr:1>.<Ext>'"),
            std::string::npos)
      << bare.Err;
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_EQ(Cli({"rename", "--ignore-settings", "a.txt"}).Status, 2);

  const auto asSaved = Cli({"rename", "--use-settings", "a.txt"});
  EXPECT_EQ(asSaved.Out, "100 OK\tPrefix_1.txt\ta.txt\n");
  // An option that only one method has names the method.
  const auto replace = Cli({"rename", "--find", "Prefix", "--with", "P", "Prefix_1.txt"});
  EXPECT_EQ(replace.Out, "100 OK\tP_1.txt\tPrefix_1.txt\n");
}

// A name the regular expression gives up on keeps its name and is named on standard error, in
// a preview and in a run; the entries after it are renamed.
TEST_F(RenameCommand, ANameTooCostlyForTheExpressionIsNamedAndTheNextRenamed) {
  const std::string xs(40, 'x');
  m_tree.File(xs);
  m_tree.File("x1");
  const std::string reason =
      ": the regular expression is too costly for this name (PCRE2 gave up matching it)\n";
  for (const char* command : {"preview", "rename"}) {
    const auto r = Cli(
        {command, "--method", "replace", "--regex", "--find", "(x+)+\\d", "--with", "y", xs, "x1"});
    EXPECT_EQ(r.Out, "110 Renaming method is not valid\t\t" + xs + "\n100 OK\ty\tx1\n") << command;
    EXPECT_EQ(r.Err.substr(0, r.Err.find('\n') + 1),
              "velto-cli " + std::string(command) + ": " + xs + reason)
        << command;
    EXPECT_EQ(r.Status, 1) << command;
  }
  EXPECT_EQ(NamesIn(m_tree.Root()), (std::set<std::string>{xs, "y"}));
}

TEST_F(RenameCommand, PathsNotTakenAreNamedAndTheOthersRenamed) {
  m_tree.File("a.txt");
  m_tree.File("dir/b.txt");
  const struct {
    std::vector<std::string> Args;
    const char* Path;
    const char* Reason;
  } cases[] = {
      {{"missing.txt"}, "missing.txt", "no such file or folder"},
      {{"a.txt/x"}, "a.txt/x", "no such file or folder"},
      {{"dir"}, "dir", "is a folder (folders are listed with --folders)"},
      {{"--folders", "a.txt"}, "a.txt", "is not a folder (files are listed without --folders)"},
  };
  for (const auto& c : cases) {
    const bool folders = c.Args[0] == "--folders";
    auto args = c.Args;
    args.insert(args.begin(), {"rename", "--pattern", "<Name>_n"});
    args.push_back(folders ? "dir" : "dir/b.txt");
    const auto r = Cli(args);
    EXPECT_EQ(r.Status, 1) << c.Path;
    EXPECT_EQ(r.Err.substr(0, r.Err.find('\n') + 1),
              std::string("velto-cli rename: '") + c.Path + "': " + c.Reason + "\n");
    EXPECT_EQ(r.Out, folders ? "100 OK\tdir_n\tdir\n" : "100 OK\tb_n\tdir/b.txt\n");
    EXPECT_EQ(NamesIn(m_tree.Root()), (std::set<std::string>{"a.txt", folders ? "dir_n" : "dir"}));
    EXPECT_EQ(Cli(folders ? std::vector<std::string>{"undo", "--folders"}
                          : std::vector<std::string>{"undo"})
                  .Status,
              0);
  }
  EXPECT_EQ(NamesIn(m_tree.Path("dir")), (std::set<std::string>{"b.txt"}));
}

TEST_F(RenameCommand, FailuresExitOneAndWarningsOnlyWhenStrict) {
  m_tree.File("a.txt");
  m_tree.File("taken.txt");
  m_tree.File("c.txt");
  const std::string names = m_data.File("names.txt", "taken.txt\nc2.txt\n");
  const auto r = Cli({"rename", "--method", "list", "--names", names, "a.txt", "c.txt"});
  EXPECT_EQ(r.Out, "105 File allready exists\ttaken.txt\ta.txt\n100 OK\tc2.txt\tc.txt\n");
  EXPECT_EQ(r.Err, "Renamed Files: 1\nTotal Errors: 1\n");
  EXPECT_EQ(r.Status, 1);

  // A warning is renamed and counts among the errors, but fails the command only with --strict.
  const auto warned = Cli({"rename", "--pattern", "<IMG Width>w.txt", "c2.txt"});
  EXPECT_EQ(warned.Out, "111 Not valid image format\tw.txt\tc2.txt\n");
  EXPECT_EQ(warned.Err, "Renamed Files: 1\nTotal Errors: 1\n");
  EXPECT_EQ(warned.Status, 0);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("w.txt")));
  const auto strict = Cli({"rename", "--strict", "-q", "--pattern", "<IMG Width>s.txt", "w.txt"});
  EXPECT_EQ(strict.Err, "");
  EXPECT_EQ(strict.Status, 1);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("s.txt")));
}

// Videos named like photos once took the whole run down in the EXIF reader; each now costs only
// its own value, with the warning of a photo without one.
TEST_F(RenameCommand, VideosNamedLikePhotosWarnAndThePhotoBesideThemIsRenamed) {
  for (const auto& shape : test::ForeignShapes()) {
    if (shape.Name == "quicktime-userdata-overflow") m_tree.File("clip.jpg", shape.Bytes);
    if (shape.Name == "asf") m_tree.File("clip.cr2", shape.Bytes);
  }
  m_tree.File("clip.heic", test::NestedQuickTimeReferences(100000));
  m_tree.File("photo.jpg", test::JpegWithExif("Canon", "2004:05:06 07:08:09"));
  const auto r = Cli({"rename", "--pattern", "<EXIF Year>_<Name>.<Ext>", "clip.jpg", "clip.cr2",
                      "clip.heic", "photo.jpg"});
  EXPECT_EQ(r.Out,
            "112 No EXIF value found\t_clip.jpg\tclip.jpg\n"
            "112 No EXIF value found\t_clip.cr2\tclip.cr2\n"
            "112 No EXIF value found\t_clip.heic\tclip.heic\n"
            "100 OK\t2004_photo.jpg\tphoto.jpg\n");
  EXPECT_EQ(r.Err, "Renamed Files: 4\nTotal Errors: 3\n");
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(NamesIn(m_tree.Root()),
            (std::set<std::string>{"_clip.jpg", "_clip.cr2", "_clip.heic", "2004_photo.jpg"}));
}

// With --skip-missing a photo without its date keeps its name and stays out of the journal;
// the one with its date is renamed and undone.
TEST_F(RenameCommand, EntriesWithMissingFactsKeepTheirNamesAndTheOthersAreUndone) {
  m_tree.File("scan.jpg", "not a photo");
  m_tree.File("photo.jpg", test::JpegWithExif("Canon", "2004:05:06 07:08:09"));
  const auto r = Cli({"rename", "--pattern", "<EXIF Date:%Y-%m-%d>_<Name>.<Ext>", "--skip-missing",
                      "scan.jpg", "photo.jpg"});
  EXPECT_EQ(r.Out,
            "112 not renamed: no value for <EXIF Date:%Y-%m-%d>\tscan.jpg\tscan.jpg\n"
            "100 OK\t2004-05-06_photo.jpg\tphoto.jpg\n");
  EXPECT_EQ(r.Err, "Renamed Files: 1\nTotal Errors: 1\n");
  // Left alone as asked, with a warning: the run did what it was told.
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(NamesIn(m_tree.Root()), (std::set<std::string>{"scan.jpg", "2004-05-06_photo.jpg"}));
  const auto undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), (std::set<std::string>{"scan.jpg", "photo.jpg"}));
}

// No rename happens before it is on record, so a data folder that cannot hold the record
// keeps the run from renaming anything.
TEST_F(RenameCommand, ADataFolderThatCannotHoldTheRecordRenamesNothing) {
  m_tree.File("a.txt");
  m_dataDir = m_data.File("not-a-folder");
  const auto r = Cli({"rename", "--pattern", "b.txt", "a.txt"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_NE(r.Err.find("nothing renamed"), std::string::npos) << r.Err;
}

// Names that Linux allows and new names may not hold: the run gives them up and its undo
// gives every one of them back.
TEST_F(RenameCommand, UndoGivesBackNamesWithAnyCharacter) {
  const std::vector<std::string> names = {
      "12:30 meeting.txt", "a*b?.txt", "q\"<>|\\.txt", "tab\tx", "nl\nx", "cr\rx", "esc\x1b[0m"};
  std::vector<std::string> args = {"rename", "--pattern", "n<IncNr:1>.txt"};
  for (const auto& name : names) args.push_back(m_tree.File(name, name));
  const auto before = NamesIn(m_tree.Root());
  ASSERT_EQ(Cli(args).Status, 0);
  const auto undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Out << undo.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), before);
}

// An undo that fails for an entry (an I/O error at its rename) keeps the journal as it was,
// and the next undo restores what is left.
TEST_F(RenameCommand, AFailedUndoCanBeTriedAgain) {
  if (system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs strace";
  m_tree.File("a.txt");
  m_tree.File("b.txt");
  const auto before = NamesIn(m_tree.Root());
  ASSERT_EQ(Cli({"rename", "--pattern", "n_<Name>.<Ext>", "a.txt", "b.txt"}).Status, 0);
  const std::string journal = platform::ReadFile(HistoryJournal(1)).value_or("");
  const auto failed =
      Cli({"undo"}, {"strace", "-o", "/dev/null", "-e", "inject=renameat2:error=EIO:when=1"});
  EXPECT_EQ(failed.Status, 1);
  EXPECT_EQ(failed.Out.substr(0, 4), "101 ") << failed.Out;
  EXPECT_EQ(platform::ReadFile(HistoryJournal(1)).value_or(""), journal);
  EXPECT_FALSE(platform::PathExists(HistoryJournal(2))) << "an undo with failures adds no run";
  const auto again = Cli({"undo"});
  EXPECT_EQ(again.Status, 0) << again.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), before);
}

// A data folder turned read-only holds the journal of the last run: a new run would leave it
// there for undo to replay, so the run is refused unless it is asked to keep no journal.
TEST_F(RenameCommand, RefusedWhenTheLastJournalWouldStayInItsPlace) {
  if (mount("tmpfs", m_dataDir.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  m_tree.File("a.txt");
  m_tree.File("c.txt");
  const bool ran = Cli({"rename", "--pattern", "b.txt", "a.txt"}).Status == 0;
  const bool readOnly =
      mount(nullptr, m_dataDir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  const auto refused = Cli({"rename", "--pattern", "d.txt", "c.txt"});
  const auto anyway = Cli({"rename", "--no-undo", "--pattern", "d.txt", "c.txt"});
  umount2(m_dataDir.c_str(), MNT_DETACH);
  if (!readOnly) GTEST_SKIP() << "cannot remount the tmpfs read-only here";
  ASSERT_TRUE(ran);
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Out, "");
  EXPECT_NE(refused.Err.find("--no-undo"), std::string::npos) << refused.Err;
  EXPECT_EQ(anyway.Status, 0) << anyway.Err;
  EXPECT_TRUE(platform::FileExists(m_tree.Path("d.txt")));
}

TEST_F(RenameCommand, AReportThatCannotBeWrittenFailsTheRun) {
  m_tree.File("a.txt");
  const auto r =
      Cli({"rename", "--pattern", "b.txt", "a.txt"}, {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("cannot write the report"), std::string::npos) << r.Err;
  EXPECT_TRUE(platform::FileExists(m_tree.Path("b.txt")));
}

// The renamed file is no longer hidden when its folder's list cannot be rewritten: the run says
// so for that file. The list is a link into a folder that the user may not write.
TEST_F(RenameCommand, AHiddenListThatCannotFollowTheRenameIsReported) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  m_tree.File("secret.txt");
  const std::string list = m_data.File("locked/list", "secret.txt\n");
  ASSERT_EQ(symlink(list.c_str(), m_tree.Path(".hidden").c_str()), 0);
  for (const auto& folder : {m_tree.Root(), m_data.Root(), m_io.Root()})
    chmod(folder.c_str(), 0777);
  const auto r = Cli({"rename", "--pattern", "public.txt", "secret.txt"},
                     {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  EXPECT_TRUE(platform::FileExists(m_tree.Path("public.txt")));
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("public.txt: renamed, but the .hidden list"), std::string::npos) << r.Err;
}

TEST_F(RenameCommand, APathsFromLineWithANulByteNamesNoFile) {
  m_tree.File("a.txt");
  m_tree.File("b.txt");
  const std::string paths = m_data.File("paths", std::string("a.txt\0junk\nb.txt\n", 17));
  const auto r = Cli({"rename", "--pattern", "n_<Name>.<Ext>", "--paths-from", paths});
  EXPECT_EQ(r.Out, "100 OK\tn_b.txt\tb.txt\n");
  EXPECT_NE(r.Err.find("line 1: holds a NUL byte"), std::string::npos) << r.Err;
  EXPECT_EQ(r.Status, 1);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
}

TEST_F(RenameCommand, OneFileInSeveralSpellingsIsOneEntry) {
  m_tree.File("d/a.txt");
  const auto r = Cli({"rename", "--pattern", "b.txt", "d/a.txt", "./d/a.txt", "d//a.txt",
                      "d/../d/a.txt", m_tree.Path("d/a.txt")});
  EXPECT_EQ(r.Out, "100 OK\tb.txt\td/a.txt\n");
  EXPECT_EQ(r.Status, 0);
  // The full path first: the other spellings find the entry by its own path.
  const std::string full = m_tree.File("e/a.txt");
  const auto f = Cli({"rename", "--pattern", "b.txt", full, "e/a.txt", "./e/../e/a.txt",
                      m_tree.Root() + "//e/a.txt", full + "/"});
  EXPECT_EQ(f.Out, "100 OK\tb.txt\t" + full + "\n");
  EXPECT_EQ(f.Status, 0);
}

// A file whose full path is longer than PATH_MAX, renamed by a path relative to a folder
// halfway down and undone from the top.
TEST_F(RenameCommand, PathsLongerThanPathMaxAreRenamedAndUndoneFromAnyFolder) {
  const std::string deep = test::MakeDeepFolders(m_tree.Root(), 20, "deep");
  const std::size_t half = m_tree.Root().size() + 10 * 251;
  const std::string middle = deep.substr(0, half);
  const std::string relative = deep.substr(half + 1) + "/f";
  const auto renamed =
      test::RunCli({"rename", "--pattern", "g", relative}, middle, m_dataDir, m_io.Root());
  EXPECT_EQ(renamed.Status, 0) << renamed.Err;
  EXPECT_TRUE(platform::FileExists(deep + "/g"));
  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Status, 0) << undone.Err;
  EXPECT_TRUE(platform::FileExists(deep + "/f"));
  test::RemoveTree(m_tree.Path(std::string(250, 'a')));
}

// A working folder deeper than PATH_MAX, which getcwd cannot name: the journal's paths are
// still whole, so the undo from another folder finds every file.
TEST_F(RenameCommand, ARunFromAFolderDeeperThanPathMaxIsUndoneFromAnyFolder) {
  const std::string deep = test::MakeDeepFolders(m_tree.Root(), 20, "deep");
  const std::size_t half = m_tree.Root().size() + 10 * 251;
  const std::string middle = deep.substr(0, half);
  const auto renamed = test::RunCli(
      {"rename", "--pattern", "g", "f"}, middle, m_dataDir, m_io.Root(), {},
      // A folder at a time: a shell's cd would name the whole path.
      {"perl", "-e", "chdir $_ or die for split m{/}, shift; exec @ARGV", deep.substr(half + 1)});
  EXPECT_EQ(renamed.Status, 0) << renamed.Err;
  EXPECT_TRUE(platform::FileExists(deep + "/g"));
  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Status, 0) << undone.Err;
  EXPECT_TRUE(platform::FileExists(deep + "/f"));
  test::RemoveTree(m_tree.Path(std::string(250, 'a')));
}

// Every rename is on record before it happens. Held just after its k-th rename (strace
// delays renameat2's return), the run's record already holds k renames, so a kill at that
// moment loses none. Folders are renamed one at a time, each announced alone.
TEST_F(RenameCommand, EachRenameIsOnRecordBeforeItHappens) {
  if (system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs strace";
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) names.push_back("d" + std::to_string(k) + std::to_string(i));
    for (const auto& name : names) m_tree.Folder(name);
    const std::string delay = "inject=renameat2:delay_exit=1s:when=" + std::to_string(k);
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("VELTO_DATA_DIR", m_dataDir.c_str(), 1);
      if (chdir(m_tree.Root().c_str()) != 0) _exit(126);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      execlp("strace", "strace", "-qq", "-o", "/dev/null", "-e", "trace=renameat2", "-e",
             delay.c_str(), VELTO_CLI_PATH, "rename", "--folders", "--pattern", "<Name>_x",
             names[0].c_str(), names[1].c_str(), names[2].c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string renamed = m_tree.Path(names[k - 1] + "_x");
    for (int wait = 0; wait < 5000 && !platform::PathExists(renamed); ++wait) usleep(1000);
    ASSERT_TRUE(platform::PathExists(renamed));
    const std::string record = platform::ReadFile(HistoryJournal(k) + ".run").value_or("");
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(journal::RunRecordJournal(record).RowCount(), k);
  }
}

// SIGKILL gives the run no chance to write its journal: the record it kept while it went on
// lets undo give back every name it changed.
TEST_F(RenameCommand, AKilledRunCanBeUndone) {
  std::string paths;
  for (int i = 0; i < 20000; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    m_tree.File(name);
    paths += name + "\n";
  }
  const auto before = NamesIn(m_tree.Root());
  const std::string list = m_data.File("paths.txt", paths);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = StartRename(list, out[1], out[0]);
  close(out[1]);
  char buffer[4096];
  if (read(out[0], buffer, sizeof buffer) > 0) kill(pid, SIGKILL);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  EXPECT_FALSE(platform::FileExists(HistoryJournal(1)));
  ASSERT_NE(NamesIn(m_tree.Root()), before);
  const auto undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), before);
}

// A script that pipes the run into a reader which stops early (head, grep -q) must not leave
// the run half done and without a journal.
TEST_F(RenameCommand, ReaderLeavingEarlyStopsNeitherTheRunNorTheJournal) {
  std::string paths;
  for (int i = 0; i < 1500; ++i) {
    const std::string name = "a-file-with-a-rather-long-name-" + std::to_string(i) + ".txt";
    m_tree.File(name);
    paths += name + "\n";
  }
  const std::string list = m_data.File("paths.txt", paths);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  close(out[0]);
  const pid_t pid = StartRename(list, out[1]);
  close(out[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("n_a-file-with-a-rather-long-name-1499")));
  EXPECT_TRUE(platform::FileExists(HistoryJournal(1)));
}

// Ctrl+C in the middle of a long run: the renames done so far can still be undone.
TEST_F(RenameCommand, InterruptedRunKeepsTheJournalOfTheRenamesDone) {
  std::string paths;
  for (int i = 0; i < 20000; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    m_tree.File(name);
    paths += name + "\n";
  }
  const auto before = NamesIn(m_tree.Root());
  const std::string list = m_data.File("paths.txt", paths);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = StartRename(list, out[1], out[0]);
  close(out[1]);
  // The first lines show that renames are under way.
  char buffer[4096];
  bool interrupted = false;
  while (read(out[0], buffer, sizeof buffer) > 0) {
    if (!interrupted) kill(pid, SIGINT);
    interrupted = true;
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WEXITSTATUS(status) == 128 + SIGINT || WEXITSTATUS(status) == 0);
  ASSERT_TRUE(platform::FileExists(HistoryJournal(1)));
  const auto undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(NamesIn(m_tree.Root()), before);
}

TEST_F(RenameCommand, UndoWithoutJournal) {
  const auto r = Cli({"undo"});
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "velto-cli undo: No undo information found. (velto-cli has no run to undo.)\n");
  EXPECT_EQ(r.Status, 1);
}

TEST_F(RenameCommand, UndoOfADamagedJournalSaysSo) {
  m_data.File("cli-history/run-000001.dat", "damaged");
  const auto r = Cli({"undo"});
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err.rfind("velto-cli undo: The undo information cannot be read: ", 0), 0u) << r.Err;
  EXPECT_EQ(r.Status, 1);
}

TEST_F(RenameCommand, FoldersAreUndoneFromTheFoldersList) {
  m_tree.File("old/inside", "I");
  ASSERT_EQ(Cli({"rename", "--folders", "--pattern", "new", "old"}).Status, 0);
  const auto asFiles = Cli({"undo"});
  EXPECT_EQ(asFiles.Status, 1);
  EXPECT_NE(asFiles.Err.find("--folders"), std::string::npos);
  const auto asFolders = Cli({"undo", "--folders"});
  EXPECT_EQ(asFolders.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("old/inside")).value_or(""), "I");
}

}  // namespace
}  // namespace velto::cli
