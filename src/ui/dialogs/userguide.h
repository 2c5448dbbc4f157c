// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way every window asks for help. A window or control names its guide topic in the
// property "helpTopic"; F1 without modifiers in a window that InstallHelpKey was called for
// opens the guide at the topic of the focused control, or of the nearest control around it
// that names one, or of the window. Menus and buttons that open a fixed topic call
// ShowUserGuide. The guide window exists at most once; a second request brings it to the front
// on the new topic.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace velto::ui {

class TManual;

// The guide's files: the folder holding menu.ini and doc/, and the file its collapsed branches
// are kept in.
struct GuideFiles {
  QString HelpFolder;
  QString StateFile;
};
// The guide the program ships with, as the platform finds it.
GuideFiles InstalledGuide();

// Opens the guide on the topic (letter case ignored; an unknown name opens the first topic).
// Returns the guide window, or null when the guide has no topics.
TManual* ShowUserGuide(const QString& topic);
TManual* ShowUserGuide(const QString& topic, const GuideFiles& files);

// Closes the guide window, if one is open: it goes with the main window.
void CloseUserGuide();

// The topic of the focused control or of the nearest control enclosing it up to window, else
// the window's; empty when none names one.
QString HelpTopicFor(const QWidget* window, const QWidget* focused);
void ShowContextHelp(QWidget* window, QWidget* focused);

// Gives the window its topic and the F1 key.
void InstallHelpKey(QWidget* window, const QString& topic);

// Shows a text file in the guide's viewer, for a file the desktop has no program for. Returns
// the guide window, or null when the guide has no topics.
TManual* ShowFileInGuide(const QString& path);

// "&Version Log...": opens the first version log found with the desktop's program for it (the
// guide's viewer where the desktop has none, or it fails), or says that none was found.
void ShowVersionLog(QWidget* parent);
// The same over the given places, in the order they are tried.
void ShowVersionLog(QWidget* parent, const std::vector<std::string>& places);

}  // namespace velto::ui
