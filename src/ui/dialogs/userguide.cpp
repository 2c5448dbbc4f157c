// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/userguide.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "platform/datafolder.h"
#include "platform/helpfiles.h"
#include "settings/dialogsettings.h"
#include "settings/guidemenu.h"
#include "settings/inistore.h"
#include "ui/dialogs/manual.h"
#include "ui/support/keepabove.h"
#include "ui/support/qtext.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

namespace {

const char kTopicProperty[] = "helpTopic";

QPointer<TManual>& OpenGuide() {
  static QPointer<TManual> guide;
  return guide;
}

// Kept when the window closes: which branches were collapsed, and the contents' width.
void StoreGuideState(const TManual& guide, const GuideFiles& files) {
  const auto closed = guide.ClosedStates();
  try {
    settings::IniStore(ToStd(files.StateFile), platform::Links::Refuse)
        .Edit([&](settings::IniDocument& states) { settings::WriteGuideClosed(states, closed); });
  } catch (const settings::WriteError&) {
    // The branches open as before next time; the guide itself is unharmed.
  }
  try {
    SettledSettings().Edit([&](settings::IniDocument& ini) {
      settings::WriteManualMenuWidth(ini, guide.MenuWidth());
    });
  } catch (const settings::WriteError&) {
  }
}

// A file the desktop could not open goes to the guide's viewer; without a guide, the user is told.
void ShowUnopened(const QString& path) {
  if (ShowFileInGuide(path) != nullptr) return;
  QMessageBox box(QMessageBox::Critical, QApplication::translate("TMain", "Error"),
                  QApplication::translate("TMain", "Error\n\nNo program opens \"%1\".").arg(path),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// The desktop's program for the file, as xdg-open finds it. Where the desktop has none for it,
// or it fails (xdg-open says so only by its exit status), the guide's viewer shows the file.
void OpenWithDesktop(const QString& path) {
  // Not a child of a window: the program it starts outlives the window that asked for it.
  auto* opener = new QProcess;
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({path});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, path](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) ShowUnopened(path);
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, path](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     ShowUnopened(path);
                     opener->deleteLater();
                   });
  opener->start();
}

}  // namespace

TManual* ShowFileInGuide(const QString& path) {
  TManual* guide = ShowUserGuide(QString());
  if (guide != nullptr) guide->ShowPlainFile(path);
  return guide;
}

GuideFiles InstalledGuide() {
  const std::string help = platform::HelpFolder();
  return {FromStd(help), FromStd(platform::GuideStateFile(help, platform::DataFolder()))};
}

TManual* ShowUserGuide(const QString& topic) {
  return ShowUserGuide(topic, InstalledGuide());
}

TManual* ShowUserGuide(const QString& topic, const GuideFiles& files) {
  QPointer<TManual>& guide = OpenGuide();
  if (guide.isNull()) {
    const QString menuPath = files.HelpFolder + QStringLiteral("/menu.ini");
    const settings::IniDocument menu = settings::IniStore(ToStd(menuPath)).Load();
    const std::vector<settings::GuideTopic> topics = settings::ReadGuideMenu(
        menu,
        files.StateFile == menuPath ? menu : settings::IniStore(ToStd(files.StateFile)).Load());
    if (topics.empty()) return nullptr;
    const int menuWidth =
        settings::ReadManualMenuWidth(SettledSettings().Load(), TManual::kDesignedMenuWidth);
    guide = new TManual(topics, files.HelpFolder + QStringLiteral("/doc"), menuWidth);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    TManual* window = guide;
    QObject::connect(window, &QDialog::finished, window,
                     [window, files] { StoreGuideState(*window, files); });
  }
  // A dialog that keeps the other windows from input asked for help: the guide becomes that
  // dialog's own window, so it shows above it and can be read and clicked while it is open.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != guide)
    KeepAbove(*guide, *modal->window());
  guide->show();
  guide->raise();
  guide->activateWindow();
  guide->OpenTopic(topic);
  return guide;
}

void CloseUserGuide() {
  if (QPointer<TManual>& guide = OpenGuide(); !guide.isNull()) guide->close();
}

QString HelpTopicFor(const QWidget* window, const QWidget* focused) {
  for (const QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    const QString topic = w->property(kTopicProperty).toString();
    if (!topic.isEmpty()) return topic;
    if (w == window) return {};
  }
  return window != nullptr ? window->property(kTopicProperty).toString() : QString();
}

void ShowContextHelp(QWidget* window, QWidget* focused) {
  ShowUserGuide(HelpTopicFor(window, focused));
}

void InstallHelpKey(QWidget* window, const QString& topic) {
  window->setProperty(kTopicProperty, topic);
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  // Only while the focus is in this window itself: a tool window it owns (Insert Tag) answers F1
  // with its own topic.
  key->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(key, &QShortcut::activated, window, [window] {
    QWidget* focused = QApplication::focusWidget();
    ShowContextHelp(window, focused != nullptr && window->isAncestorOf(focused) ? focused : window);
  });
}

void ShowVersionLog(QWidget* parent) {
  const std::string executable = platform::ExecutableFolder();
  ShowVersionLog(parent, platform::VersionLogPlaces(executable, platform::HelpFolderFor(executable),
                                                    platform::DataFolder()));
}

void ShowVersionLog(QWidget* parent, const std::vector<std::string>& places) {
  const std::string log = platform::FindVersionLog(places);
  if (!log.empty()) {
    OpenWithDesktop(FromStd(log));
    return;
  }
  QMessageBox box(QMessageBox::Critical, QApplication::translate("TMain", "Error"),
                  QApplication::translate("TMain", "Error\n\nCannot the file \"versions.txt\"."),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace velto::ui
