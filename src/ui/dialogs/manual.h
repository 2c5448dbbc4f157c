// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TManual: the user guide window. The table of contents is a tree beside an HTML view of the
// topic's document; every navigation of the view, whether from the tree, a link or the view's
// own history, selects the topic it lands on and names it in the heading. The window is handed
// the tree and the tree's width, and hands back, when it closes, which branches are collapsed;
// only its own place it reads and writes itself. At most one exists (see userguide.h).
#include <QDialog>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "settings/guidemenu.h"

class QSplitter;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace velto::ui {

class HeadingBand;

class TManual : public QDialog {
  Q_OBJECT

 public:
  // The designed width of the contents tree, the default of the stored one.
  static constexpr int kDesignedMenuWidth = 230;

  // docFolder: the folder the topics' file names are in.
  TManual(const std::vector<settings::GuideTopic>& topics, const QString& docFolder, int menuWidth,
          QWidget* parent = nullptr);

  // Opens the topic of that name, letter case ignored, or the first topic when none has it.
  // A topic without a document, or whose document is missing, leaves the view as it is.
  void OpenTopic(const QString& name);

  // Shows a file that is no topic of the guide, such as the version log, as plain text.
  void ShowPlainFile(const QString& path);

  // Every topic's name with whether its branch is shown collapsed, in tree order.
  std::vector<std::pair<std::string, bool>> ClosedStates() const;
  int MenuWidth() const;

 protected:
  void done(int result) override;

 private:
  void Navigate(const QString& document);
  void Navigated(const QUrl& url);
  void AddTopics(const std::vector<settings::GuideTopic>& topics, QTreeWidgetItem* parent,
                 const QString& docFolder);

  HeadingBand* m_heading;
  QSplitter* m_splitter;
  QTreeWidget* m_tree;
  QTextBrowser* m_view;
  bool m_selecting = false;
};

}  // namespace velto::ui
