// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/foldermenu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

// Points the XDG folders of the file managers into the test's own tree.
class FolderMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", m_tree.Path("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", m_tree.Path("config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
  }

  static bool IsExecutable(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
  }
  static std::string Read(const std::string& path) { return ReadFile(path).value_or("<none>"); }
  static std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }
  static int Sh(const std::string& script) {
    return std::system(("sh -c " + Quote(script) + " >/dev/null 2>&1").c_str());
  }
  // The text between two markers of a file's content.
  static std::string Between(const std::string& text, const std::string& from,
                             const std::string& to) {
    std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    start += from.size();
    return text.substr(start, text.find(to, start) - start);
  }

  test::TempTree m_tree;
};

TEST_F(FolderMenu, EveryFileManagerGetsItsEntryAndLosesItAgain) {
  const FolderMenuFiles files = FolderMenuPaths();
  EXPECT_EQ(files.Kde, m_tree.Path("data/kio/servicemenus/velto-add.desktop"));
  EXPECT_EQ(files.ThunarActions, m_tree.Path("config/Thunar/uca.xml"));
  EXPECT_FALSE(FolderMenuInstalled());
  InstallFolderMenu("/usr/bin/velto");
  EXPECT_TRUE(FolderMenuInstalled());
  for (const std::string* path :
       {&files.Kde, &files.Nautilus, &files.Nemo, &files.ThunarActions, &files.Caja}) {
    EXPECT_NE(Read(*path).find("velto"), std::string::npos) << *path;
  }
  EXPECT_TRUE(IsExecutable(files.Kde));
  EXPECT_TRUE(IsExecutable(files.Nautilus));
  EXPECT_TRUE(IsExecutable(files.Caja));
  EXPECT_EQ(Read(files.Kde),
            "[Desktop Entry]\nType=Service\nName=Add Files to Velto\nMimeType=inode/directory;\n"
            "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\nActions=veltoAdd;\n\n"
            "[Desktop Action veltoAdd]\nName=Add Files to Velto\nIcon=velto\n"
            "Exec=\"/usr/bin/velto\" %f\n");
  const std::string nemo = Read(files.Nemo);
  EXPECT_NE(nemo.find("\nSelection=s\n"), std::string::npos);
  EXPECT_NE(nemo.find("\nExtensions=dir;\n"), std::string::npos);
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    // The validator knows applications; the keys a service menu lives by are the only ones it
    // may question.
    EXPECT_EQ(Sh("desktop-file-validate " + Quote(files.Kde) +
                 " | grep -v 'but the type is \"Service\"' | grep ."),
              256);
  }
  if (std::system("command -v python3 >/dev/null") == 0) {
    EXPECT_EQ(Sh("python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " +
                 Quote(files.ThunarActions)),
              0);
  }

  RemoveFolderMenu();
  EXPECT_FALSE(FolderMenuInstalled());
  for (const std::string* path : {&files.Kde, &files.Nautilus, &files.Nemo, &files.Caja}) {
    EXPECT_FALSE(PathExists(*path)) << *path;
  }
  EXPECT_EQ(Read(files.ThunarActions).find("velto"), std::string::npos);
}

// Thunar's file holds the user's own actions: they survive both steps byte for byte, and a
// second install replaces Velto's action rather than adding another.
TEST_F(FolderMenu, ThunarActionsOfTheUserStayUntouched) {
  const std::string own =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n"
      "\t<icon>utilities-terminal</icon>\n\t<name>Open Terminal Here</name>\n"
      "\t<unique-id>1234-1</unique-id>\n\t<command>exo-open --working-directory %f "
      "--launch TerminalEmulator</command>\n\t<description>A &amp; B</description>\n"
      "\t<patterns>*</patterns>\n\t<startup-notify/>\n\t<directories/>\n</action>\n</actions>\n";
  const std::string uca = m_tree.File("config/Thunar/uca.xml", own);
  InstallFolderMenu("/usr/bin/velto");
  InstallFolderMenu("/usr/bin/velto");
  const std::string merged = Read(uca);
  EXPECT_EQ(merged.find("Open Terminal Here"), own.find("Open Terminal Here"));
  const std::size_t first = merged.find("velto-add");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(merged.find("velto-add", first + 1), std::string::npos);
  RemoveFolderMenu();
  EXPECT_EQ(Read(uca), own);

  // A file that is no action list is never rewritten.
  const std::string odd = m_tree.File("config/Thunar/uca.xml", "not xml <actions");
  InstallFolderMenu("/usr/bin/velto");
  EXPECT_EQ(Read(odd), "not xml <actions");
  RemoveFolderMenu();
  EXPECT_EQ(Read(odd), "not xml <actions");
}

// Each entry, started as its file manager starts it, hands the chosen folder to the executable
// as its one argument, however odd the executable's path and the folder's name.
TEST_F(FolderMenu, EachEntryStartsTheExecutableWithTheFolder) {
  const std::string program =
      m_tree.File("my apps/it's \"velto\" $HOME `x` \\ 100%",
                  "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n");
  chmod(program.c_str(), 0755);
  const std::string folder = m_tree.Folder("photos/it's \"a\" $b");
  const std::string args = m_tree.Path("my apps/args");
  const std::string expected = "1|" + folder + "|";
  InstallFolderMenu(program);
  const FolderMenuFiles files = FolderMenuPaths();

  auto started = [&](const std::string& how) {
    DeleteFile(args);
    EXPECT_EQ(Sh(how), 0) << how;
    return Read(args);
  };
  EXPECT_EQ(started("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS=" + Quote(folder + "\n") + " " +
                    Quote(files.Nautilus)),
            expected);
  EXPECT_EQ(
      started("CAJA_SCRIPT_SELECTED_FILE_PATHS=" + Quote(folder + "\n") + " " + Quote(files.Caja)),
      expected);
  // A remote folder has no path in the variable; the argument names it in the working folder.
  EXPECT_EQ(started("cd " + Quote(m_tree.Path("photos")) + " && " + Quote(files.Nautilus) + " " +
                    Quote("it's \"a\" $b")),
            expected);

  // Thunar and Nemo split their command line as a shell does and put the quoted path in place
  // of %f and %F.
  std::string thunar = Between(Read(files.ThunarActions), "<command>", "</command>");
  for (auto [entity, text] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = thunar.find(entity)) != std::string::npos;) {
      thunar.replace(at, std::string(entity).size(), text);
    }
  }
  thunar.replace(thunar.find("%f"), 2, Quote(folder));
  EXPECT_EQ(started(thunar), expected);
  std::string nemo = Between(Read(files.Nemo), "\nExec=", "\n");
  for (std::size_t at = 0; (at = nemo.find("\\\\", at)) != std::string::npos; ++at) {
    nemo.replace(at, 2, "\\");
  }
  nemo.replace(nemo.find("%F"), 2, Quote(folder));
  EXPECT_EQ(started(nemo), expected);

  // A desktop entry's Exec value: the string escapes first, then double quotes whose escapes
  // are those of the shell, and %% for a percent sign.
  std::string kde = Between(Read(files.Kde), "\nExec=", "\n");
  std::string unescaped;
  for (std::size_t i = 0; i < kde.size(); ++i) {
    if (kde[i] == '\\' && i + 1 < kde.size() && kde[i + 1] == '\\') ++i;
    if (kde[i] == '%' && i + 1 < kde.size() && kde[i + 1] == '%') ++i;
    unescaped += kde[i];
  }
  unescaped.replace(unescaped.find("%f"), 2, Quote(folder));
  EXPECT_EQ(started(unescaped), expected);

  // With the program gone, the entries that can look for it first do nothing, quietly.
  DeleteFile(program);
  for (const std::string& how :
       {"NAUTILUS_SCRIPT_SELECTED_FILE_PATHS=" + Quote(folder + "\n") + " " + Quote(files.Nautilus),
        "CAJA_SCRIPT_SELECTED_FILE_PATHS=" + Quote(folder + "\n") + " " + Quote(files.Caja),
        nemo}) {
    EXPECT_EQ(started(how), "<none>") << how;
  }
}

}  // namespace
}  // namespace velto::platform
