// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the lists: the header popup hides a column and shows it again at the right
// end with its former width ("Name" cannot be hidden); its "&Customize..." item opens the
// Customize Columns dialog on the active list; dragged headers keep their order over a restart.
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "settings/columns.h"
#include "settings/settingsfile.h"
#include "support/diskfull.h"
#include "support/temptree.h"
#include "ui/dialogs/customizecols.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/entrylistview.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

QStringList Captions(const velto::engine::EntryList& list) {
  QStringList captions;
  for (const auto& column : list.Columns) captions << QString::fromStdString(column.Caption);
  return captions;
}

// Opens the header popup and chooses the item of that caption, noting what the popup held.
void ChooseInPopup(TMain& window, const QString& caption, QStringList* items = nullptr) {
  QTimer::singleShot(50, &window, [caption, items] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions()) {
      if (items != nullptr && !action->isSeparator())
        *items << action->text() + (action->isChecked() ? QStringLiteral("+") : QString()) +
                      (action->isEnabled() ? QString() : QStringLiteral("!"));
      if (action->text() == caption) chosen = action;
    }
    if (chosen == nullptr) {
      popup->close();
      return;
    }
    popup->setActiveAction(chosen);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  QHeaderView* header = velto::test::View(window, velto::test::ActiveTab(window))->header();
  emit header->customContextMenuRequested(QPoint(5, 5));
}

// Once the Customize Columns dialog is open, asks for help with F1, unticks the entries of
// those captions and presses Enter; notes the captions it listed.
void CustomizeFromPopup(TMain& window, const QStringList& untick, QStringList* listed) {
  velto::test::WhenModal<velto::ui::CustomizeCols>(&window, [untick, listed](QDialog& dialog) {
    auto* columns = dialog.findChild<QListWidget*>(QStringLiteral("Columns"));
    QTest::keyClick(columns, Qt::Key_F1);
    for (int row = 0; row < columns->count(); ++row) {
      listed->append(columns->item(row)->text());
      if (!untick.contains(columns->item(row)->text())) continue;
      columns->setCurrentRow(row);
      QTest::keyClick(columns, Qt::Key_Space);
    }
    QTest::keyClick(columns, Qt::Key_Return);
  });
  ChooseInPopup(window, QStringLiteral("&Customize..."));
}

// What each row shows, column by column under its caption.
QMap<QString, QStringList> ShownCells(TMain& window, int tab) {
  QMap<QString, QStringList> shown;
  const QAbstractItemModel* model = velto::test::Model(window, tab);
  for (int column = 0; column < model->columnCount(); ++column) {
    const QString caption = model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row)
      shown[caption] << model->data(model->index(row, column)).toString();
  }
  return shown;
}

QStringList Stored(const char* section) {
  const auto ini = velto::settings::OpenSettings().Load();
  QStringList values;
  for (const auto& [key, value] : ini.ReadSectionValues(section))
    values << QString::fromStdString(value);
  return values;
}

}  // namespace

class ColumnsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void hidingAndShowingAColumnKeepsItsWidth() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
    QCOMPARE(Captions(velto::test::FilesList(window)),
             (QStringList{QStringLiteral("Name"), QStringLiteral("Extension"),
                          QStringLiteral("Directory"), QStringLiteral("Size"),
                          QStringLiteral("Date Created"), QStringLiteral("NewName"),
                          QStringLiteral("ErrorCode"), QStringLiteral("Error Desc")}));
    header->resizeSection(2, 143);

    QStringList items;
    ChooseInPopup(window, QStringLiteral("Directory"), &items);
    QCOMPARE(items.mid(0, 3), (QStringList{QStringLiteral("Name+!"), QStringLiteral("Extension+"),
                                           QStringLiteral("Directory+")}));
    QCOMPARE(items.at(8), QStringLiteral("Date Modified"));  // hidden ones follow, unticked
    QVERIFY(!Captions(velto::test::FilesList(window)).contains(QStringLiteral("Directory")));

    ChooseInPopup(window, QStringLiteral("Directory"));
    QCOMPARE(Captions(velto::test::FilesList(window)).last(), QStringLiteral("Directory"));
    QCOMPARE(header->sectionSize(header->count() - 1), 143);

    // The next start shows the same.
    QVERIFY(window.close());
    TMain again;
    QHeaderView* againHeader = velto::test::View(again, velto::ui::kFilesTab)->header();
    QCOMPARE(Captions(velto::test::FilesList(again)).last(), QStringLiteral("Directory"));
    QCOMPARE(againHeader->sectionSize(againHeader->count() - 1), 143);
  }

  // Unticking "Directory" in the middle of the shown columns: every other column keeps showing
  // its own values, each with its own cell.
  void customizeRebuildsTheActiveListsColumns() {
    velto::test::TempTree tree;
    const std::string a = tree.File("a.txt", "abc");
    const std::string b = tree.File("sub/b.jpeg", "0123456789");
    // Ok also lets the window close with its entries.
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TMain window({a, b});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QTRY_VERIFY(
        !ShownCells(window, velto::ui::kFilesTab)[QStringLiteral("NewName")].first().isEmpty());
    QMap<QString, QStringList> before = ShownCells(window, velto::ui::kFilesTab);
    QStringList listed;
    QSignalSpy help(&window, &TMain::HelpRequested);
    CustomizeFromPopup(window, {QStringLiteral("Directory")}, &listed);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("columns"));
    QCOMPARE(listed.size(), qsizetype(velto::settings::AllColumnNames(true).size()));
    const QStringList after = {QStringLiteral("Name"),      QStringLiteral("Extension"),
                               QStringLiteral("Size"),      QStringLiteral("Date Created"),
                               QStringLiteral("NewName"),   QStringLiteral("ErrorCode"),
                               QStringLiteral("Error Desc")};
    QCOMPARE(Captions(velto::test::FilesList(window)), after);
    for (std::size_t i = 0; i < velto::test::FilesList(window).Columns.size(); ++i)
      QCOMPARE(velto::test::FilesList(window).Columns[i].CellIndex, int(i) - 1);
    before.remove(QStringLiteral("Directory"));
    QTRY_COMPARE(ShownCells(window, velto::ui::kFilesTab), before);
    QCOMPARE(before[QStringLiteral("Extension")],
             (QStringList{QStringLiteral("txt"), QStringLiteral("jpeg")}));

    // On the Folders tab the dialog works on the folders' columns.
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    listed.clear();
    CustomizeFromPopup(window, {QStringLiteral("ErrorCode")}, &listed);
    QCOMPARE(listed.size(), qsizetype(velto::settings::AllColumnNames(false).size()));
    QVERIFY(!Captions(velto::test::FoldersList(window)).contains(QStringLiteral("ErrorCode")));
    QCOMPARE(Captions(velto::test::FilesList(window)), after);

    // The exit stores the new columns, so the next start shows them.
    QVERIFY(window.close());
    TMain again;
    QCOMPARE(Captions(velto::test::FilesList(again)), after);
    QVERIFY(!Captions(velto::test::FoldersList(again)).contains(QStringLiteral("ErrorCode")));
  }

  // A dragged header is stored at once; at the next start "Name" is first again.
  void draggedHeadersKeepTheirOrderOverARestart() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
      header->moveSection(3, 2);  // "Size" before "Directory"
      QCOMPARE(Stored("Main-Columns").mid(0, 4),
               (QStringList{QStringLiteral("Name"), QStringLiteral("Extension"),
                            QStringLiteral("Size"), QStringLiteral("Directory")}));
    }
    {
      TMain window;
      QCOMPARE(Captions(velto::test::FilesList(window)).mid(0, 4),
               (QStringList{QStringLiteral("Name"), QStringLiteral("Extension"),
                            QStringLiteral("Size"), QStringLiteral("Directory")}));
      QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
      header->moveSection(0, 2);  // "Name" to the third place
      QCOMPARE(Stored("Main-Columns").mid(0, 3),
               (QStringList{QStringLiteral("Extension"), QStringLiteral("Size"),
                            QStringLiteral("Name")}));
    }
    TMain window;
    QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
    QCOMPARE(Captions(velto::test::FilesList(window)).mid(0, 4),
             (QStringList{QStringLiteral("Name"), QStringLiteral("Extension"),
                          QStringLiteral("Size"), QStringLiteral("Directory")}));
    QCOMPARE(header->logicalIndex(0), 0);
    QCOMPARE(velto::test::FilesList(window).Columns[0].CellIndex, -1);
  }

  // A drag the disk refuses to store is reported; the file and the order shown stay.
  void aRefusedDragIsReported() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TMain window;
    const QStringList before = Stored("Main-Columns");
    QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
    {
      const velto::test::DiskFull full;
      header->moveSection(3, 2);
    }
    QCOMPARE(answerer.Texts.last(), QStringLiteral("Unable to write to ") + m_home->DataDir() +
                                        QStringLiteral("/settings.ini"));
    QCOMPARE(Stored("Main-Columns"), before);
    QCOMPARE(header->logicalIndex(2), 3);
  }

  // Without stored widths the designed ones grow with the font and never cut a caption; once
  // stored, a width is shown as it stands, however narrow.
  void aFirstStartFitsTheWidthsToTheFontAndStoredOnesStay() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPixelSize(20);
    QApplication::setFont(large);
    {
      TMain window;
      window.show();
      QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
      const double scale = header->fontMetrics().height() / 13.0;
      for (int logical = 0; logical < header->count(); ++logical) {
        const auto& column =
            velto::test::FilesList(window).Columns[static_cast<std::size_t>(logical)];
        const QString caption = QString::fromStdString(column.Caption);
        QVERIFY2(header->sectionSize(logical) > header->fontMetrics().horizontalAdvance(caption),
                 qPrintable(caption));
        QVERIFY2(header->sectionSize(logical) >=
                     static_cast<int>(velto::settings::DesignedColumnWidth(column.Caption).Width *
                                      scale),
                 qPrintable(caption));
      }
    }
    velto::settings::OpenSettings().Edit([](velto::settings::IniDocument& ini) {
      ini.WriteString(velto::settings::LayoutSections(true).Widths, "Date Created", "60,left");
    });
    {
      TMain window;
      window.show();
      QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
      QCOMPARE(header->sectionSize(4), 60);
    }
    QApplication::setFont(before);
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(ColumnsTest)
#include "columns_test.moc"
