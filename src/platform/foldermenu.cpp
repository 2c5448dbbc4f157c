// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/foldermenu.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::platform {
namespace {

constexpr const char* kMenuText = "Add Files to Velto";
constexpr const char* kThunarId = "<unique-id>velto-add</unique-id>";

std::string XdgFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return JoinPath(home != nullptr && *home != '\0' ? home : "/tmp", fallback);
}

// A word of a command line that the file managers split as a POSIX shell does (GLib's
// g_shell_parse_argv): in single quotes, each quote written as '\''.
std::string ShellWord(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A word of a desktop entry's Exec key: in double quotes with ", `, $ and \ escaped, then the
// string value's own escaping of the backslash, and % doubled.
std::string DesktopExecWord(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '%')
      value += "%%";
    else
      value += c;
  }
  return value;
}

// A value of a GLib key file (Nemo's actions): backslashes doubled.
std::string KeyFileValue(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string KdeEntry(const std::string& executable) {
  return std::string("[Desktop Entry]\nType=Service\nName=") + kMenuText +
         "\nMimeType=inode/directory;\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
         "Actions=veltoAdd;\n\n[Desktop Action veltoAdd]\nName=" +
         kMenuText + "\nIcon=velto\nExec=" + DesktopExecWord(executable) + " %f\n";
}

// Nautilus and Caja run a script with the chosen paths in an environment variable, one a line;
// a folder of a remote location has none, and then the argument names it in the working folder.
// Once the program is gone (its package removed, the entries left in the user's home) the script
// does nothing instead of failing with a message.
std::string ScriptEntry(const std::string& executable, const char* selectedVariable) {
  const std::string program = ShellWord(executable);
  return "#!/bin/sh\n"
         "# Written by Velto's Settings dialog; untick \"Directory Context Menu\" there, or run "
         "velto --remove-folder-menus, to remove it.\n"
         "[ -x " +
         program + " ] || exit 0\nfolder=$(printf '%s\\n' \"$" + selectedVariable +
         "\" | head -n 1)\n"
         "[ -n \"$folder\" ] || folder=\"$PWD/$1\"\n"
         "exec " +
         program + " \"$folder\"\n";
}

// Through a small shell, so that the action does nothing once the program is gone.
std::string NemoEntry(const std::string& executable) {
  return std::string("[Nemo Action]\nName=") + kMenuText +
         "\nComment=Adds the files of the folder to Velto\nExec=" +
         KeyFileValue("sh -c '[ -x \"$0\" ] || exit 0; exec \"$0\" \"$@\"' " +
                      ShellWord(executable)) +
         " %F\nIcon-Name=velto\nSelection=s\nExtensions=dir;\n";
}

std::string ThunarAction(const std::string& executable) {
  return std::string("<action>\n\t<icon>velto</icon>\n\t<name>") + kMenuText +
         "</name>\n\t<submenu></submenu>\n\t" + kThunarId + "\n\t<command>" +
         XmlText(ShellWord(executable)) +
         " %f</command>\n\t<description>Adds the files of the folder to "
         "Velto</description>\n\t<range></range>\n\t<patterns>*</patterns>\n\t<directories/>\n"
         "</action>\n";
}

void WriteEntry(const std::string& path, const std::string& content, bool executable) {
  MakeFolders(ParentFolder(path));
  if (WriteFileAtomic(path, content) != 0) return;
  if (executable) chmod(path.c_str(), 0755);
}

// The span of Velto's action in an action list, its line end included.
std::optional<std::pair<std::size_t, std::size_t>> ThunarActionSpan(const std::string& actions) {
  const std::size_t id = actions.find(kThunarId);
  if (id == std::string::npos) return std::nullopt;
  const std::size_t begin = actions.rfind("<action>", id);
  std::size_t end = actions.find("</action>", id);
  if (begin == std::string::npos || end == std::string::npos) return std::nullopt;
  end += 9;
  if (end < actions.size() && actions[end] == '\n') ++end;
  return std::pair{begin, end};
}

}  // namespace

FolderMenuFiles FolderMenuPaths() {
  const std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
  const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
  return {JoinPath(data, "kio/servicemenus/velto-add.desktop"),
          JoinPath(data, "nautilus/scripts/Add Files to Velto"),
          JoinPath(data, "nemo/actions/velto-add.nemo_action"), JoinPath(config, "Thunar/uca.xml"),
          JoinPath(config, "caja/scripts/Add Files to Velto")};
}

std::string ThunarActionsWith(const std::string& actions, const std::string& executable) {
  std::string without = ThunarActionsWithout(actions);
  if (without.empty()) return {};
  const std::size_t close = without.rfind("</actions>");
  return without.insert(close, ThunarAction(executable));
}

std::string ThunarActionsWithout(const std::string& actions) {
  if (actions.find("<actions>") == std::string::npos ||
      actions.rfind("</actions>") == std::string::npos) {
    return {};
  }
  std::string out = actions;
  while (auto span = ThunarActionSpan(out)) out.erase(span->first, span->second - span->first);
  return out;
}

bool FolderMenuInstalled() {
  return FileExists(FolderMenuPaths().Kde);
}

void InstallFolderMenu(const std::string& executable) {
  const FolderMenuFiles files = FolderMenuPaths();
  WriteEntry(files.Kde, KdeEntry(executable), true);
  WriteEntry(files.Nautilus, ScriptEntry(executable, "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"), true);
  WriteEntry(files.Caja, ScriptEntry(executable, "CAJA_SCRIPT_SELECTED_FILE_PATHS"), true);
  WriteEntry(files.Nemo, NemoEntry(executable), false);
  std::optional<std::string> actions = ReadRegularFile(files.ThunarActions);
  if (!actions) {
    if (PathExists(files.ThunarActions)) return;
    actions = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";
  }
  std::string merged = ThunarActionsWith(*actions, executable);
  if (!merged.empty()) WriteEntry(files.ThunarActions, merged, false);
}

void RemoveFolderMenu() {
  const FolderMenuFiles files = FolderMenuPaths();
  for (const std::string* path : {&files.Kde, &files.Nautilus, &files.Nemo, &files.Caja}) {
    DeleteFile(*path);
  }
  std::optional<std::string> actions = ReadRegularFile(files.ThunarActions);
  if (!actions || !ThunarActionSpan(*actions)) return;
  std::string without = ThunarActionsWithout(*actions);
  if (!without.empty()) WriteFileAtomic(files.ThunarActions, without);
}

}  // namespace velto::platform
