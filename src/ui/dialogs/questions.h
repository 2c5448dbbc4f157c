// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's questions before a command that cannot be taken back, each true when the
// user goes on, and the first-start notice, true when the user wants to see the user guide.
class QString;
class QWidget;

namespace velto::ui {

bool AskClearList(QWidget* parent);
bool AskQuitWithEntries(QWidget* parent);
bool AskUndo(QWidget* parent);
// At start-up, when the record of a run that did not finish holds renames.
bool AskUndoInterruptedRun(QWidget* parent, int renames);
bool ShowFirstTimeNotice(QWidget* parent);
// Why Undo left the list alone: none of the last run's entries fits the active list.
void ShowUndoNotHere(QWidget* parent, const QString& text);

}  // namespace velto::ui
