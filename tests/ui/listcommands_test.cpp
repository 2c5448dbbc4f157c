// SPDX-License-Identifier: GPL-3.0-or-later
// The list commands in the window: moving with Ctrl+Up, dropping a dragged entry, sorting by a
// header click, Delete, Clear List's question and the popup's enabling rules.
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "filelist/listops.h"
#include "support/temptree.h"
#include "ui/main/mainwindow.h"
#include "ui/models/entrylistmodel.h"
#include "ui/widgets/entrylistview.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

QStringList Names(const velto::engine::EntryList& list) {
  QStringList names;
  for (const auto& entry : list.Entries)
    names << QString::fromStdString(std::string(entry.BaseName()));
  return names;
}

}  // namespace

class ListCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_home = std::make_unique<velto::test::PrivateHome>();
    m_tree = std::make_unique<velto::test::TempTree>();
    m_answerer = std::make_unique<velto::test::MessageBoxAnswerer>(QMessageBox::Cancel);
    std::vector<std::string> paths;
    for (const char* name : {"A.txt", "B.txt", "C.txt", "D.txt"})
      paths.push_back(m_tree->File(name));
    m_window = std::make_unique<TMain>(paths);
    QSignalSpy batches(m_window.get(), &TMain::BatchFinished);
    m_window->show();
    QTRY_COMPARE(batches.count(), 1);
    QTest::qWait(20);
    m_view = velto::test::View(*m_window, velto::ui::kFilesTab);
  }
  void cleanup() {
    m_window.reset();
    m_answerer.reset();
    m_tree.reset();
    m_home.reset();
  }

  void ctrlUpMovesTheSelectedBlockAndPreviewsAfterTheDelay() {
    QSignalSpy previews(m_window.get(), &TMain::PreviewFinished);
    m_view->SelectRows({false, true, true, false});
    m_view->SetCurrentRow(2);  // C, the row the keyboard is at
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"),
                          QStringLiteral("D")}));
    QCOMPARE(m_view->SelectedRows(), (std::vector<bool>{true, true, false, false}));
    QCOMPARE(m_view->currentIndex().row(), 1);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D")}));
    QCOMPARE(m_view->currentIndex().row(), 2);
    QTest::qWait(300);
    QCOMPARE(previews.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 2000);
  }

  void aRowCountsAsSelectedOnlyWhenAllItsColumnsAre() {
    QItemSelectionModel* selection = m_view->selectionModel();
    const QAbstractItemModel* model = m_view->model();
    const int last = model->columnCount() - 1;
    QItemSelection ranges;
    ranges.select(model->index(0, 0), model->index(0, 1));  // row 0 in two parts
    ranges.select(model->index(0, 2), model->index(0, last));
    ranges.select(model->index(1, 0), model->index(1, last - 1));  // row 1 without its last
    ranges.select(model->index(2, 0), model->index(3, last));      // rows 2 and 3 whole
    selection->select(ranges, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(m_view->SelectedRows(), (std::vector<bool>{true, false, true, true}));
    m_view->SelectRows({true, true, false, true});
    QCOMPARE(selection->selection().size(), 2);  // one range per run of rows
    QCOMPARE(m_view->SelectedRows(), (std::vector<bool>{true, true, false, true}));
  }

  void aClickInTheListRenewsTheItemCount() {
    QCOMPARE(velto::test::StatusText(*m_window, 0), QStringLiteral("4 Items"));
    velto::test::FilesList(*m_window).Entries.pop_back();
    velto::test::Model(*m_window, velto::test::ActiveTab(*m_window))->Reset();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->visualRect(m_view->model()->index(0, 0)).center());
    QCOMPARE(velto::test::StatusText(*m_window, 0), QStringLiteral("3 Items"));
  }

  void droppingAnEntryPutsItBeforeTheTarget() {
    QSignalSpy previews(m_window.get(), &TMain::PreviewFinished);
    emit m_view->EntryDropped(0, 2);
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"),
                          QStringLiteral("D")}));
    QTRY_COMPARE(previews.count(), 1);
  }

  void aHeaderClickSortsAndPreviews() {
    QSignalSpy previews(m_window.get(), &TMain::PreviewFinished);
    QHeaderView* header = m_view->header();
    const auto click = [&](int logical) {
      QTest::qWait(QApplication::doubleClickInterval() + 20);  // two clicks, not a double click
      const QPoint at(header->sectionViewportPosition(logical) + 5, header->height() / 2);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    click(0);  // the list starts sorted by Name, ascending: this click turns it round
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"),
                          QStringLiteral("A")}));
    QTRY_COMPARE(previews.count(), 1);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    click(0);
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D")}));
    QTRY_COMPARE(previews.count(), 2);
    const int newName =
        velto::engine::ColumnIndexOf(velto::test::FilesList(*m_window).Columns, "NewName");
    m_view->scrollTo(m_view->model()->index(0, newName));
    click(newName);  // cannot be sorted by: nothing happens
    QTest::qWait(50);
    QCOMPARE(previews.count(), 2);
    QCOMPARE(Names(velto::test::FilesList(*m_window)),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D")}));
    // The mark still tells the order the list is in, until an entry is moved out of it.
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    emit m_view->EntryDropped(0, 2);
    QVERIFY(!header->isSortIndicatorShown());
  }

  // Fewer entries going than staying, as many, and more: the list keeps the others in order
  // and knows only their paths.
  void deleteRemovesTheSelectedEntries_data() {
    QTest::addColumn<std::vector<bool>>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one") << std::vector<bool>{false, false, true, false}
                         << QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("D")};
    QTest::newRow("half") << std::vector<bool>{true, false, true, false}
                          << QStringList{QStringLiteral("B"), QStringLiteral("D")};
    QTest::newRow("all but one") << std::vector<bool>{true, true, false, true}
                                 << QStringList{QStringLiteral("C")};
    QTest::newRow("all") << std::vector<bool>(4, true) << QStringList{};
  }

  void deleteRemovesTheSelectedEntries() {
    QFETCH(std::vector<bool>, selected);
    QFETCH(QStringList, left);
    velto::engine::EntryList& list = velto::test::FilesList(*m_window);
    std::vector<std::string> paths;
    for (const auto& entry : list.Entries) paths.push_back(entry.FullPath);
    m_view->SelectRows(selected);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(Names(list), left);
    for (std::size_t i = 0; i < paths.size(); ++i) QCOMPARE(list.HasPath(paths[i]), !selected[i]);
    QCOMPARE(velto::test::StatusText(*m_window, 0),
             QString::fromStdString(velto::filelist::ItemCountText(list.Entries.size())));
  }

  void clearListAsksAndCancelKeepsTheList() {
    const auto asked = m_answerer->Texts.size();
    emit m_view->PopupRequested(QPoint(0, 0));
    auto* popup = velto::test::Child<QMenu>(*m_window, "ListPopup");
    QVERIFY(popup != nullptr);
    QStringList captions;
    for (const QAction* item : popup->actions()) captions << item->text();
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Add..."), QStringLiteral("Remove"), QString(),
                          QStringLiteral("Run"), QStringLiteral("Properties..."), QString(),
                          QStringLiteral("Load List..."), QStringLiteral("Save List..."),
                          QStringLiteral("Clear List"), QString(), QStringLiteral("Refresh")}));
    // Nothing is selected; the list has entries.
    for (const char* name : {"Remove", "Run", "Properties"})
      QVERIFY2(!velto::test::Action(*m_window, name)->isEnabled(), name);
    for (const char* name : {"PopupSaveList", "PopupClearList", "PopupAdd"})
      QVERIFY2(velto::test::Action(*m_window, name)->isEnabled(), name);
    popup->hide();
    velto::test::Action(*m_window, "PopupClearList")->trigger();
    QCOMPARE(m_answerer->Texts.size(), asked + 1);
    QCOMPARE(m_answerer->Titles.last(), QStringLiteral("Clear List"));
    QCOMPARE(
        m_answerer->Texts.last(),
        QStringLiteral("You are about to clear all files from the list.\n\nSure to continue?"));
    QCOMPARE(velto::test::FilesList(*m_window).Entries.size(), std::size_t{4});
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
  std::unique_ptr<velto::test::TempTree> m_tree;
  std::unique_ptr<velto::test::MessageBoxAnswerer> m_answerer;
  std::unique_ptr<TMain> m_window;
  velto::ui::EntryListView* m_view = nullptr;
};

QTEST_MAIN(ListCommandsTest)
#include "listcommands_test.moc"
