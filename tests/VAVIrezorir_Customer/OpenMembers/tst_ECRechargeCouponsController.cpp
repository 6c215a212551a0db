// The coupon fold-out of recharge and membership opening, as the guide sees it: its height by
// the number of coupons (four rows in view, the rest scrolled to), the head's count, each row's
// value text (shortened amounts, rates in 折, the picture kind) with its threshold, title,
// validity and scope, and the ways it folds away (backdrop, close control) and opens again.

#include "ECCurrencySetting.h"
#include "ECOpenMemberSingleCouponModel.h"
#include "ECRechargeCouponCell.h"
#include "ECRechargeCouponHeader.h"
#include "ECRechargeCouponsController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"

#include <QAbstractButton>
#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds one coupon without going through JSON. The last two defaults suit the amount tests: a
// rate of 0, and a threshold of 100 that the cell shows as "满100元可用".
ECOpenMemberSingleCouponModel rccCoupon(qint64 type, double amount, double discount = 0, double condition = 100)
{
    ECOpenMemberSingleCouponModel coupon;
    // The type picks which value the row shows: 0 takes cashTicketAmt, 1 takes discount and 2
    // shows the picture with an empty value text. Both numbers are filled in whatever the type.
    coupon.type = type;
    coupon.cashTicketAmt = amount;
    coupon.discount = discount;
    coupon.cashTicketCondition = condition;
    coupon.coupon = QStringLiteral("充值礼券");
    coupon.applyDate = QStringLiteral("2026.12.01-2026.12.31");
    coupon.storeAndGoodsType = QStringLiteral("全部门店，全部商品");
    return coupon;
}

QList<ECOpenMemberSingleCouponModel> rccCoupons(int count)
{
    QList<ECOpenMemberSingleCouponModel> coupons;
    // The amounts run 10, 11, 12 and so on, so no two rows carry the same value. A count of 0
    // gives an empty list.
    for (int i = 0; i < count; ++i)
        coupons << rccCoupon(0, 10 + i);
    return coupons;
}
} // namespace

// Qt Test finds the private slots by name and feeds each function from the slot with the same name
// plus _data, so the two must be renamed together. The init and cleanup slots run around each data
// row, not just around each function.
class tst_ECRechargeCouponsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started on and before the sheet, so destruction runs the
    // other way round: sheet, stage, directory.
    QNPageHarness m_stage;
    // The test owns the sheet even while it has a parent widget. It has to be deleted before that
    // parent: a QWidget then takes itself out of its parent's children and is not deleted a second
    // time.
    std::unique_ptr<ECRechargeCouponsController> m_sheet;

    // Puts a fresh page on the stage and shows a new sheet over it. The list goes in before
    // show(), because showing an empty sheet leaves it hidden. The returned pointer is borrowed
    // and is valid until the next openWith() or cleanup().
    ECRechargeCouponsController *openWith(const QList<ECOpenMemberSingleCouponModel> &coupons)
    {
        m_stage.push(new QNBaseViewController);
        m_sheet = std::make_unique<ECRechargeCouponsController>();
        m_sheet->setCouponsList(coupons);
        m_sheet->show();
        return m_sheet.get();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        // A failure in this slot makes Qt Test skip the test functions, so they can rely on the
        // stage, theme and currency being set up.
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // The expected texts spell out 元, so the currency name is fixed here for the whole run.
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
    }
    void cleanupTestCase()
    {
        m_sheet.reset();
        m_stage.finish();
    }
    void init() { QVERIFY(m_stage.reset()); }
    // Runs even when a check has ended the test function early. The sheet goes here, before the
    // next init() resets the stage.
    void cleanup()
    {
        m_sheet.reset();
        // The inset is global. Left at 34, it would turn the 155 expected for one coupon into 189
        // in a later row.
        QNScreen::setBottomSafeAreaInset(0);
    }

    void heightByCoupons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("height");
        // The heights fit a fixed 50 plus 105 for each coupon, counted up to four: 50 + 105 = 155
        // and 50 + 4 × 105 = 470. Six coupons therefore give 470 too, and a bottom inset of 34 is
        // added on top, making 504.
        QTest::newRow("one coupon") << 1 << 0.0 << 155;
        QTest::newRow("one coupon, bottom safe area") << 1 << 34.0 << 189;
        QTest::newRow("four coupons") << 4 << 0.0 << 470;
        QTest::newRow("six coupons") << 6 << 0.0 << 470;
        QTest::newRow("six coupons, bottom safe area") << 6 << 34.0 << 504;
    }
    void heightByCoupons()
    {
        QFETCH(int, count);
        QFETCH(double, safeArea);
        // Set before the sheet is built, so the inset is already in place when the height is
        // worked out.
        QNScreen::setBottomSafeAreaInset(safeArea);
        ECRechargeCouponsController *sheet = openWith(rccCoupons(count));
        QVERIFY(sheet->isShow());
        // QTEST compares with the named column of the current data row, which is why the height is
        // not fetched above.
        QTEST(sheet->couponsHeight(), "height");
        QNTableView *table = sheet->tableView();
        // The table spans the full width and ends at the sheet's bottom edge, so its top is the
        // sheet's height less the coupons' height. The comparison is retried until the table has
        // arrived there.
        QTRY_COMPARE(table->geometry(), QRect(0, sheet->height() - sheet->couponsHeight(), sheet->width(),
                                              sheet->couponsHeight()));
        QTRY_VERIFY(sheet->header());
        // The head counts the whole list, so six coupons read "共6张" although four are in view.
        QCOMPARE(sheet->header()->cellCountLabel()->text(), QStringLiteral("共%1张").arg(count));
        QCOMPARE(table->numberOfRowsInSection(0), count);
        QN_REACHABLE(table->visibleCells().first());
        // Four rows are in view; the rest are reached by scrolling the sheet's table.
        if (count > 4) {
            QVERIFY(table->contentHeight() > table->viewport()->height());
            table->scrollToRowAtIndexPath({0, count - 1});
            QTRY_VERIFY(table->cellForRowAtIndexPath({0, count - 1}));
        }
    }

    // Amount coupons in 元: the part behind the digits (blank, 元 and any dots) is the 22-point
    // system face, the rest the 30-point display face.
    void amountTexts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tail");
        QTest::newRow("0") << 0.0 << "0 元" << " 元";
        QTest::newRow("10") << 10.0 << "10 元" << " 元";
        QTest::newRow("9.9") << 9.9 << "9.9 元" << " 元";
        QTest::newRow("12.34") << 12.34 << "12.34 元" << " 元";
        QTest::newRow("123.4") << 123.4 << "123.4 元" << " 元";
        // Five characters stay, "123.4", and two dots follow. Cutting 1234.5 at the same place
        // leaves its own decimal point last, so three dots stand after 1234, and the tail takes in
        // all three.
        QTest::newRow("123.45") << 123.45 << "123.4.. 元" << ".. 元";
        QTest::newRow("1000") << 1000.0 << "1000 元" << " 元";
        QTest::newRow("1234.5") << 1234.5 << "1234... 元" << "... 元";
        QTest::newRow("12345") << 12345.0 << "1234... 元" << "... 元";
    }
    void amountTexts()
    {
        QFETCH(double, amount);
        ECRechargeCouponsController *sheet = openWith({rccCoupon(0, amount)});
        QNTableView *table = sheet->tableView();
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 0}));
        // The cast gives null for any other kind of cell, and the check after it ends the test
        // before the pointer is used.
        auto *cell = qobject_cast<ECRechargeCouponCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QVERIFY(cell->couponDiscountBGView()->isVisible());
        QVERIFY(!cell->couponDiscountImage()->isVisible());
        QTEST(cell->couponDiscountLabel()->text(), "shown");
        QTEST(cell->couponDiscountLabel()->value().tail, "tail");
        QCOMPARE(cell->couponDiscountLabel()->value().tailPoints, 22);
        QCOMPARE(cell->couponDiscountLabel()->valueFont().pixelSize(), 30);
        QCOMPARE(cell->couponDiscountSubLabel()->text(), QStringLiteral("满100元可用"));
        QCOMPARE(cell->couponTitleLabel()->text(), QStringLiteral("充值礼券"));
        QCOMPARE(cell->couponTimeTitle()->text(), QStringLiteral("2026.12.01-2026.12.31"));
        QCOMPARE(cell->couponStoreTitle()->text(), QStringLiteral("全部门店，全部商品"));
    }

    void otherKinds_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("condition");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("threshold");
        QTest::newRow("discount 8.5") << qint64(1) << 8.5 << 100.0 << "8.5 折" << "满100元可用";
        // 8.80 and 8.8 are the same double, so the text has no trailing zero. The threshold keeps
        // its fraction.
        QTest::newRow("discount 8.80") << qint64(1) << 8.80 << 99.5 << "8.8 折" << "满99.5元可用";
        QTest::newRow("discount 9") << qint64(1) << 9.0 << 0.0 << "9 折" << "满0元可用";
        // An amount of 12345 is cut to "1234...", while a rate of this length stays whole.
        QTest::newRow("discounts are never shortened") << qint64(1) << 12345.5 << 100.0 << "12345.5 折" << "满100元可用";
        QTest::newRow("a coupon shown by a picture") << qint64(2) << 0.0 << 50.0 << "" << "满50元可用";
    }
    void otherKinds()
    {
        QFETCH(qint64, type);
        QFETCH(double, discount);
        QFETCH(double, condition);
        ECRechargeCouponsController *sheet = openWith({rccCoupon(type, 0, discount, condition)});
        QNTableView *table = sheet->tableView();
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 0}));
        auto *cell = qobject_cast<ECRechargeCouponCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        // The value's background and the picture exclude each other: type 2 shows the picture, the
        // other types the background.
        QCOMPARE(cell->couponDiscountBGView()->isVisible(), type != 2);
        QCOMPARE(cell->couponDiscountImage()->isVisible(), type == 2);
        // The rate's tail is set at 24 points, against 22 for an amount.
        if (type == 1) {
            QCOMPARE(cell->couponDiscountLabel()->value().tail, QStringLiteral(" 折"));
            QCOMPARE(cell->couponDiscountLabel()->value().tailPoints, 24);
        }
        QTEST(cell->couponDiscountLabel()->text(), "shown");
        QTEST(cell->couponDiscountSubLabel()->text(), "threshold");
        QCOMPARE(cell->couponTitleLabel()->text(), QStringLiteral("充值礼券"));
    }

    // The value as the server sent it: absent (or null, or no number) shows nothing, a 0 shows
    // "0 元"; a text holding a number is read as that number.
    void anAbsentValueShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        // The rate of 8 must not stand in for the missing amount; the "rate absent" row checks the
        // reverse with an amount of 10.
        QTest::newRow("amount absent") << QByteArray(R"({"type": 0, "discount": 8})") << "";
        QTest::newRow("amount null") << QByteArray(R"({"type": 0, "cashTicketAmt": null})") << "";
        QTest::newRow("amount no number") << QByteArray(R"({"type": 0, "cashTicketAmt": "abc"})") << "";
        QTest::newRow("amount 0") << QByteArray(R"({"type": 0, "cashTicketAmt": 0})") << "0 元";
        QTest::newRow("amount as text") << QByteArray(R"({"type": 0, "cashTicketAmt": "20"})") << "20 元";
        QTest::newRow("rate absent") << QByteArray(R"({"type": 1, "cashTicketAmt": 10})") << "";
        // The type arrives here under the key couponType instead of type and has to reach the same
        // field.
        QTest::newRow("rate 8.5") << QByteArray(R"({"couponType": 1, "discount": 8.5})") << "8.5 折";
    }
    void anAbsentValueShowsNothing()
    {
        QFETCH(QByteArray, json);
        // The coupon comes through the mapper because rccCoupon() always assigns a number and
        // cannot express an absent one. Keep the JSON well formed: a parse failure yields an empty
        // object, and a row expecting no text could then pass without testing its case.
        ECOpenMemberSingleCouponModel coupon =
            QNModelMapper::map<ECOpenMemberSingleCouponModel>(QJsonDocument::fromJson(json).object());
        coupon.coupon = QStringLiteral("充值礼券");
        ECRechargeCouponsController *sheet = openWith({coupon});
        QNTableView *table = sheet->tableView();
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 0}));
        auto *cell = qobject_cast<ECRechargeCouponCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QVERIFY(cell->couponDiscountBGView()->isVisible());
        QTEST(cell->couponDiscountLabel()->text(), "shown");
    }

    // Backdrop or close control: the sheet folds away and leaves the window; the next opening
    // shows the list handed in then.
    void foldsAwayAndOpensAgain_data()
    {
        QTest::addColumn<bool>("byBackdrop");
        QTest::newRow("backdrop") << true;
        QTest::newRow("close control") << false;
    }
    void foldsAwayAndOpensAgain()
    {
        QFETCH(bool, byBackdrop);
        ECRechargeCouponsController *sheet = openWith(rccCoupons(2));
        QTRY_VERIFY(sheet->header());
        // The backdrop is tapped 40 below its top, at mid-width. Two coupons take 50 + 2 × 105 =
        // 260 at the bottom, so the point lies clear of the table.
        if (byBackdrop)
            QN_TAP(sheet->backdropButton(), QPoint(sheet->width() / 2, 40));
        else
            QN_TAP(sheet->header()->closeButton());
        // isShow() turns false at once, while the widget may take a little longer to hide, hence
        // the retry on the next check.
        QVERIFY(!sheet->isShow());
        QTRY_VERIFY(!sheet->isVisible());
        // Without a parent the folded sheet belongs to the test alone, and the same object can be
        // shown again.
        QCOMPARE(sheet->parentWidget(), nullptr);
        // A tap on the sheet's table does not fold it.
        sheet->setCouponsList(rccCoupons(5));
        sheet->show();
        QVERIFY(sheet->isShow());
        // Five coupons stop at the four-row height of 470. The head must now read 5, not the 2 of
        // the first opening.
        QTRY_COMPARE(sheet->tableView()->y(), sheet->height() - 470);
        QTRY_COMPARE(sheet->header()->cellCountLabel()->text(), QStringLiteral("共5张"));
        QN_TAP(sheet->tableView()->visibleCells().first());
        // No waiting is needed: a fold would have cleared isShow() immediately, as the first half
        // of this test checks.
        QVERIFY(sheet->isShow());
        QVERIFY(sheet->isVisible());
    }

    // An empty list keeps show() from opening the sheet, yet the same sheet opens normally once it
    // is given a coupon.
    void nothingToShow()
    {
        ECRechargeCouponsController *sheet = openWith({});
        QVERIFY(!sheet->isShow());
        QVERIFY(!sheet->isVisible());
        // A second show while up changes nothing.
        sheet->setCouponsList(rccCoupons(1));
        sheet->show();
        // Remembered so that the repeated show() can be seen to leave the sheet under the same
        // parent.
        QWidget *parent = sheet->parentWidget();
        sheet->show();
        QVERIFY(sheet->isShow());
        QCOMPARE(sheet->parentWidget(), parent);
    }
};

QN_TEST_MAIN(tst_ECRechargeCouponsController)
#include "tst_ECRechargeCouponsController.moc"
