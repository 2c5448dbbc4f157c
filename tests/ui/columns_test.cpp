// The column popup of the list headers: hiding a column and showing it again brings it back
// at the right end with its former width; "Name" cannot be hidden.
#include <QHeaderView>
#include <QMenu>
#include <QtTest>

#include "settings/columns.h"
#include "settings/settingsfile.h"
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
