// The column popup of the list headers: hiding a column and showing it again brings it back
// at the right end with its former width; "Name" cannot be hidden.
#include <QHeaderView>
#include <QMenu>
#include <QtTest>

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
  QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
  emit header->customContextMenuRequested(QPoint(5, 5));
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
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(ColumnsTest)
#include "columns_test.moc"
