// The chosen-customer sheet and its rows on the main window, through real input: the count and
// the two buttons following the ticks, the last untick's toast and the refused "确定", the rows
// handed back in list order on "确定", every other way out ticking all again, a row that had no
// check box, and the detail opened from a row's right half without touching its tick.

#include "QNTestMain.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECChooseCustomerCell.h"
#include "ECSelectedCustomerViewController.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes rows with wids from 2001 on. The first has no deal rate, to cover the cell that hides it;
// the others count up in tens.
ECMyCustomerRows sheetRows(int count)
{
    ECMyCustomerRows rows;
    for (int i = 0; i < count; ++i) {
        ECMyCustomerRow row = ECMyCustomerPageListModel::handOff(2001 + i, QStringLiteral("顾客%1").arg(i + 1));
        // The last % has no digit after it, so arg leaves it as text: index 1 gives "10%", index 2
        // gives "20%".
        row->dealRate = i == 0 ? QString() : QStringLiteral("%1%").arg(10 * i);
        rows.append(row);
    }
    return rows;
}
} // namespace

class tst_ECSelectedCustomerViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by all cases; reset runs both before and after each, so a sheet left by a failed case
    // is not carried over.
    QNPageHarness m_stage;
    // One entry per call of the sheet's callback. Its size tells how often the sheet handed rows
    // back, and empty means not once.
    QList<ECMyCustomerRows> m_handedBack;

    // Opens a sheet over the given rows and waits until its table is at rest. Returns null if that
    // does not happen, so callers check the result before using it.
    ECSelectedCustomerViewController *openSheet(const ECMyCustomerRows &rows, qint64 listType = 2)
    {
        // Drops what an earlier sheet handed back, so the list speaks for the sheet opened here.
        m_handedBack.clear();
        // A guarded pointer, because the sheet deletes itself when it is dismissed. The callback
        // captures this, which outlives every sheet of the case.
        QPointer<ECSelectedCustomerViewController> sheet =
            ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
                rows, listType, [this](const ECMyCustomerRows &kept) { m_handedBack << kept; });
        sheet->show();
        if (!QNTestInput::settle(sheet->tableView()))
            return nullptr;
        return sheet;
    }
    // Null when the row has no cell or the cell is of another type. The cases dereference the
    // result at once, so they keep to rows that are on show.
    static ECChooseCustomerCell *cellAt(ECSelectedCustomerViewController *sheet, int row)
    {
        return qobject_cast<ECChooseCustomerCell *>(sheet->tableView()->cellForRowAtIndexPath({0, row}));
    }
    static QString headerCount(ECSelectedCustomerViewController *sheet) { return sheet->headerTitleLabel()->text(); }
    // The bar's background and the confirm button must both be visible; one without the other
    // counts as not shown.
    static bool buttonsShown(ECSelectedCustomerViewController *sheet)
    {
        return sheet->bottomBtnView()->bgView()->isVisible() && sheet->confirmButton()->isVisible();
    }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, so animations finish at once unless a case takes the clock
        // over.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The real customer detail opens inside the sheet.
        QNClassRegistry::instance().registerClass<ECMyCustomerDetailViewController>();
    }
    void cleanupTestCase()
    {
        m_stage.finish();
    }
    void init()
    {
        // A case that failed while the clock stood still leaves it running again.
        PZAnimationClock::setManual(false);
        // Comes after the clock has been released, so the reset does not have to clear a sheet
        // whose animation is standing still.
        QVERIFY(m_stage.reset());
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void ticksDriveTheCountAndTheButtons()
    {
        const ECMyCustomerRows rows = sheetRows(3);
        ECSelectedCustomerViewController *sheet = openSheet(rows);
        QVERIFY(sheet);
        // The lower seven tenths of the window.
        QCOMPARE(sheet->tableView()->mapTo(sheet, QPoint(0, 0)).y(), sheet->height() / 10 * 3);
        QCOMPARE(headerCount(sheet), QStringLiteral("已选客户3人"));
        // The count reads whole, with the close button at the header's right edge.
        QLabel *count = sheet->headerTitleLabel();
        // Polled, since the label gets its final width from the layout. A width below the size
        // hint would cut the text off.
        QTRY_VERIFY(count->width() >= count->sizeHint().width());
        // 15 from the left, 80 narrower than the header, 20 high, centred in its 50.
        QCOMPARE(count->parentWidget()->height(), 50);
        QCOMPARE(count->geometry(), QRect(15, 15, count->parentWidget()->width() - 80, 20));
        QCOMPARE(sheet->closeButton()->size(), QSize(20, 20));
        QCOMPARE(sheet->closeButton()->y(), 15);
        // Maps the button's right edge, not its left, into the table's coordinates: it must lie 15
        // short of the viewport's right side.
        QCOMPARE(sheet->closeButton()->mapTo(sheet->tableView(), QPoint(sheet->closeButton()->width(), 0)).x(),
                 sheet->tableView()->viewport()->width() - 15);
        // With every row still ticked there is no change to confirm, so the buttons stay hidden.
        QVERIFY(!buttonsShown(sheet));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cellAt(sheet, i)->shownState(), ECMyCustomerPageListModel::SelectChosen);
        // Only the last row draws its line; a row without a deal index hides both texts.
        QVERIFY(!cellAt(sheet, 0)->isShowSepLine());
        QVERIFY(cellAt(sheet, 2)->isShowSepLine());
        // Row 0 was made without a deal rate; row 1 below has one and shows it.
        QVERIFY(!cellAt(sheet, 0)->percentageContent()->isVisible());
        QVERIFY(!cellAt(sheet, 0)->percentageTitle()->isVisible());
        QVERIFY(cellAt(sheet, 1)->percentageContent()->isVisible());
        QCOMPARE(cellAt(sheet, 1)->percentageContent()->text(), QStringLiteral("10%"));

        // A tap on the name unticks the row and one on the picture ticks it again; both lie in the
        // half of the row that drives the tick.
        QN_TAP(cellAt(sheet, 1)->titleLabel());
        QCOMPARE(headerCount(sheet), QStringLiteral("已选客户2人"));
        QVERIFY(buttonsShown(sheet));
        // The shared row itself changes at the tap, before any confirmation. That is why the other
        // ways out have to put the ticks back.
        QCOMPARE(rows.at(1)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(cellAt(sheet, 1)->shownState(), ECMyCustomerPageListModel::SelectOffered);

        QN_TAP(cellAt(sheet, 1)->headerImgView());
        QCOMPARE(headerCount(sheet), QStringLiteral("已选客户3人"));
        // The count went 3, 2, 3, so all are ticked again and the buttons disappear.
        QVERIFY(!buttonsShown(sheet));
        // The warning belongs to a count of zero, which this case did not reach.
        QVERIFY(!QNTestToast::shown());
    }

    void lastUntickWarnsAndConfirmRefuses()
    {
        const ECMyCustomerRows rows = sheetRows(2);
        ECSelectedCustomerViewController *sheet = openSheet(rows);
        QVERIFY(sheet);
        // Going from two to one is allowed without a word; the toast is due on the step from one
        // to zero.
        QN_TAP(cellAt(sheet, 0)->titleLabel());
        QVERIFY(!QNTestToast::shown(QStringLiteral("至少选择一个客户")));
        QN_TAP(cellAt(sheet, 1)->titleLabel());
        // Consuming the toast matters: the confirm button shows the same text, and a leftover
        // would hide that it gave no warning of its own.
        QVERIFY(QNTestToast::consume(QStringLiteral("至少选择一个客户")));
        QCOMPARE(headerCount(sheet), QStringLiteral("已选客户0人"));
        // Watches for a sheet that closed after all: it would be deleted, and the raw pointer
        // could no longer be asked.
        QPointer<ECSelectedCustomerViewController> alive(sheet);
        QN_TAP(sheet->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("至少选择一个客户")));
        QVERIFY(alive && alive->isVisible());
        QVERIFY(m_handedBack.isEmpty());
    }

    void confirmHandsBackTheTickedInListOrder()
    {
        const ECMyCustomerRows rows = sheetRows(3);
        QPointer<ECSelectedCustomerViewController> sheet = openSheet(rows);
        QVERIFY(sheet);
        QN_TAP(cellAt(sheet, 1)->titleLabel());
        QN_TAP(sheet->confirmButton());
        // Checked without waiting: the callback has run by the time the tap returns, once and not
        // twice.
        QCOMPARE(m_handedBack.size(), 1);
        // Compares the row handles, so the sheet must return the very rows it was given, with row
        // 1 left out.
        QCOMPARE(m_handedBack.first(), (ECMyCustomerRows{rows.at(0), rows.at(2)}));
        // After confirming, the unticked row stays offered, unlike after the other exits, where it
        // would be chosen again.
        QCOMPARE(rows.at(1)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(rows.at(0)->selectBtnStatus, ECMyCustomerPageListModel::SelectChosen);
        QTRY_VERIFY(!sheet);
    }

    void otherExitsTickAllAgain_data()
    {
        QTest::addColumn<QString>("exit");
        QTest::newRow("取消") << "cancel";
        QTest::newRow("close icon") << "close";
        QTest::newRow("dimmed area") << "dim";
    }
    void otherExitsTickAllAgain()
    {
        QFETCH(QString, exit);
        const ECMyCustomerRows rows = sheetRows(3);
        QPointer<ECSelectedCustomerViewController> sheet = openSheet(rows);
        QVERIFY(sheet);
        // Unticks rows 0 and 2 and leaves row 1, so the restore has to reach more than one row and
        // not disturb a ticked one.
        QN_TAP(cellAt(sheet, 0)->titleLabel());
        QN_TAP(cellAt(sheet, 2)->titleLabel());
        // The dimmed area is tapped at a tenth of the height, above the list, which starts at
        // three tenths: y 70 against 210 in a sheet 700 high.
        if (exit == QLatin1String("cancel"))
            QN_TAP(sheet->cancelButton());
        else if (exit == QLatin1String("close"))
            QN_TAP(sheet->closeButton());
        else
            QN_TAP(sheet, QPoint(sheet->width() / 2, sheet->height() / 10));
        // Wait for the deletion first, so the states below are those left after the whole
        // dismissal.
        QTRY_VERIFY(!sheet);
        QVERIFY(m_handedBack.isEmpty());
        for (const ECMyCustomerRow &row : rows)
            QCOMPARE(row->selectBtnStatus, ECMyCustomerPageListModel::SelectChosen);
    }

    // Presented over the page with the cross-dissolve (it fades in where it stands, no slide);
    // dismissSelf clears the dim at once, then fades the sheet out the same way.
    void presentedAndDismissedWithACrossDissolve()
    {
        // From here animations move only by advance, which makes the opacity at a given moment
        // exact enough to test.
        PZAnimationClock::setManual(true);
        m_handedBack.clear();
        // Opened directly instead of through openSheet, because this case has to look at the sheet
        // in the middle of its fade.
        QPointer<ECSelectedCustomerViewController> sheet =
            ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
                sheetRows(2), 2, [this](const ECMyCustomerRows &kept) { m_handedBack << kept; });
        sheet->show();
        // The navigation is what fades, so its position and opacity are watched; the guarded
        // pointer later shows that it was deleted.
        QPointer<QNNavigationViewController> stack = sheet->sheetNavigation();
        QVERIFY(stack);
        const QPoint place = stack->pos();
        // Gives pending events a turn before the clock is moved.
        QCoreApplication::processEvents();
        // Half opacity after 0.15 s puts the fade at about 0.3 s. The further 0.2 s makes 0.35 s,
        // past the end, so the opacity must then be exactly 1.
        PZAnimationClock::advance(0.15);
        QCOMPARE(stack->pos(), place);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(stack) - 0.5) < 0.05, qPrintable(QString::number(PZViewAnimation::opacityOf(stack))));
        PZAnimationClock::advance(0.2);
        QCOMPARE(PZViewAnimation::opacityOf(stack), 1.0);
        // The dim over the page above the sheet, black at 60 %.
        const auto dimAlpha = [&sheet] {
            // Draws just the children onto a cleared image, without the window background, so the
            // alpha read at y = 10, above the sheet, is that of the dim alone.
            QImage drawn(sheet->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            sheet->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            return drawn.pixelColor(sheet->width() / 2, 10).alpha();
        };
        // 60 % of 255 is 153.
        QCOMPARE(dimAlpha(), 153);

        QN_TAP(sheet->closeButton());
        // The clock has not moved since the tap, so the dim must go at once and not fade along
        // with the sheet.
        QCOMPARE(dimAlpha(), 0);
        // Still visible: the tap starts the fade-out, and hiding the stack right away would skip
        // it.
        QVERIFY(stack->isVisible());
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(stack) - 0.5) < 0.05, qPrintable(QString::number(PZViewAnimation::opacityOf(stack))));
        QCOMPARE(stack->pos(), place);
        PZAnimationClock::advance(0.2);
        // The clock runs again before the wait, so nothing that still depends on it can hold up
        // the deletion.
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!stack);
        QVERIFY(m_handedBack.isEmpty());
    }

    void aRowWithoutACheckBoxIsOfferedFirst()
    {
        ECMyCustomerRows rows = sheetRows(2);
        // Set before the sheet opens, which is how a row without a check box reaches it.
        rows.at(1)->selectBtnStatus = ECMyCustomerPageListModel::SelectNone;
        ECSelectedCustomerViewController *sheet = openSheet(rows);
        QVERIFY(sheet);
        QN_TAP(cellAt(sheet, 1)->titleLabel());
        // The first tap takes the row from no check box to offered, not to chosen. The count falls
        // from 2 to 1, so the sheet had counted the row as chosen.
        QCOMPARE(rows.at(1)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(headerCount(sheet), QStringLiteral("已选客户1人"));
    }

    void detailOpensInsideTheSheetKeepingTheTick()
    {
        const ECMyCustomerRows rows = sheetRows(3);
        // List type 1 differs from the helper's default of 2, so finding it on the detail page
        // proves it was passed on.
        ECSelectedCustomerViewController *sheet = openSheet(rows, 1);
        QVERIFY(sheet);
        QN_TAP(cellAt(sheet, 2)->toDetailActionBtn());
        QNNavigationViewController *stack = sheet->sheetNavigation();
        // Two pages: the sheet's own at the bottom and the detail pushed over it inside the
        // sheet's navigation.
        QTRY_COMPARE(stack->viewControllers().size(), 2);
        auto *detail = qobject_cast<ECMyCustomerDetailViewController *>(stack->topViewController());
        QVERIFY(detail);
        // Index 2 is wid 2001 + 2 = 2003.
        QCOMPARE(detail->queryWid(), qint64(2003));
        QCOMPARE(detail->customerListType(), qint64(1));
        // Opening the detail must not count as a tap on the tick, so the row is still chosen.
        QCOMPARE(rows.at(2)->selectBtnStatus, ECMyCustomerPageListModel::SelectChosen);
        // The detail page shows its bar; the sheet's own page hides it.
        QVERIFY(!QNNavigationViewController::prefersNavigationBarHidden(detail));
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(sheet));
    }
};

QN_TEST_MAIN(tst_ECSelectedCustomerViewController)
#include "tst_ECSelectedCustomerViewController.moc"
