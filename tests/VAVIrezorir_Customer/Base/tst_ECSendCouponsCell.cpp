// The coupon row and the sending bar. The row's stepper through real taps in the chosen-coupon
// sheet, where a coupon's own limit (stock, per-customer limit, 20) meets the choice's limits
// (100 coupons, 10 kinds); the row's texts and value runs by coupon kind, also when a row is
// reused; the bottom bar's texts and its two actions, the send button ignoring taps while it
// looks disabled.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECSelectedCouponsInfoView.h"
#include "ECSelectedCouponsViewController.h"
#include "ECSendCouponsBottomView.h"
#include "ECSendCouponsCell.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The row is a shared pointer, so the sheet, the cell and the test work on one object, and a test
// reads the new count from its own copy of the pointer. Kind and sub-kind keep the model's
// defaults unless a test sets them.
ECSendCouponsRow scCellCoupon(qint64 id, qint64 stock, qint64 limit, qint64 count)
{
    auto coupon = std::make_shared<ECSendCouponsPageListModel>();
    coupon->couponTemplateId = id;
    coupon->couponTitle = QStringLiteral("满100减10元券");
    coupon->stock = stock;
    coupon->userTakeLimit = limit;
    coupon->checkNumber = count;
    coupon->cashTicketAmt = QStringLiteral("10");
    coupon->cashTicketCondition = QStringLiteral("100");
    return coupon;
}

// A bare page that carries the bar and the band and records the bar's action numbers in the order
// they arrive, so a test can compare the whole sequence, including a tap that must report nothing.
class ECSendCouponsBarTestPage : public QNBaseViewController
{
    Q_OBJECT
public:
    ECSendCouponsBarTestPage()
    {
        bar = new ECSendCouponsBottomView(this);
        band = new ECSelectedCouponsInfoView(this);
        bar->setOnClickCustomerBottomActionBlock([this](quint64 action) { actions << action; });
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        // The bar hangs from the bottom edge by its own height: with a height of 100 on a page 600
        // high it starts at 500. The base class has handled the resize before this, so the page's
        // new size is used.
        bar->setGeometry(0, height() - int(bar->viewHeight()), width(), int(bar->viewHeight()));
        band->setGeometry(0, 0, width(), ECSelectedCouponsInfoView::kBandHeight);
    }
    ECSendCouponsBottomView *bar = nullptr;
    ECSelectedCouponsInfoView *band = nullptr;
    QList<quint64> actions;
};
} // namespace

class tst_ECSendCouponsCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Shows the sheet and looks it up by type among the main window's children, since it appears
    // there on its own. It waits up to 10 seconds for the sheet to be visible with a cell in its
    // first row. After a timeout the result can be null, or a sheet without that cell, so callers
    // check the cell as well.
    ECSelectedCouponsViewController *openSheet(const ECSendCouponsRows &coupons)
    {
        ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList(coupons, {})->show();
        ECSelectedCouponsViewController *sheet = nullptr;
        [[maybe_unused]] const bool shown = QTest::qWaitFor([&] {
            sheet = m_stage.window()->findChild<ECSelectedCouponsViewController *>();
            return sheet && sheet->isVisible() && sheet->tableView()->cellForRowAtIndexPath({0, 0});
        }, 10000);
        return sheet;
    }
    // Gives null when the row has no cell at the moment or when the cell is of another class.
    static ECSendCouponsCell *cellAt(ECSelectedCouponsViewController *sheet, int row)
    {
        return qobject_cast<ECSendCouponsCell *>(sheet->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // The unit in the value and condition texts, such as "10 元", comes from this setting, so
        // it is fixed before any row is built.
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void stepperLimits_data()
    {
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("others"); // pieces of other coupons already chosen
        QTest::addColumn<int>("otherKinds");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("toast");
        // Whether the plus button looks used up after the tap. This is so when the coupon's own
        // limit stops it, and not when the 100 coupons in all do.
        QTest::addColumn<bool>("noMoreLook");
        // The coupon's own limit is the smallest of stock, per-customer limit and 20, here min(8,
        // 5, 20) = 5, so 2 may grow to 3.
        QTest::newRow("below every limit") << qint64(8) << qint64(5) << qint64(2) << qint64(0) << 0 << qint64(3) << QString() << false;
        // Here min(30, 50, 20) = 20: neither the stock nor the customer's limit is reached, only
        // the fixed 20.
        QTest::newRow("at 20 per send") << qint64(30) << qint64(50) << qint64(20) << qint64(0) << 0 << qint64(20)
                                        << QStringLiteral("单个优惠券最多选择20张") << true;
        QTest::newRow("at the stock") << qint64(3) << qint64(5) << qint64(3) << qint64(0) << 0 << qint64(3)
                                      << QStringLiteral("单个优惠券最多选择3张") << true;
        QTest::newRow("at the per-customer limit") << qint64(8) << qint64(2) << qint64(2) << qint64(0) << 0 << qint64(2)
                                                   << QStringLiteral("单个优惠券最多选择2张") << true;
        // A count already above the limit is not lowered by the tap: it stays at 1 although the
        // limit is 0.
        QTest::newRow("out of stock") << qint64(0) << qint64(5) << qint64(1) << qint64(0) << 0 << qint64(1)
                                      << QStringLiteral("单个优惠券最多选择0张") << true;
        // 1 + 98 = 99 pieces, so exactly one more fits below the bound, which is itself allowed.
        QTest::newRow("99 in all takes one more") << qint64(50) << qint64(20) << qint64(1) << qint64(98) << 5 << qint64(2)
                                                  << QString() << false;
        // 1 + 99 = 100 pieces. The coupon's own limit of 20 is far off, so only the message tells
        // the user, and the button keeps its normal look.
        QTest::newRow("100 in all") << qint64(50) << qint64(20) << qint64(1) << qint64(99) << 5 << qint64(1)
                                    << QStringLiteral("最多选择100张优惠券") << false;
        // One more piece of a kind already chosen adds no kind, so ten kinds do not block it; the
        // total goes from 10 to 11.
        QTest::newRow("10 kinds, one of them grows") << qint64(50) << qint64(20) << qint64(1) << qint64(9) << 9 << qint64(2)
                                                     << QString() << false;
        // 10 + 90 = 100 pieces over ten kinds: the total stops the tap, and the message names the
        // pieces and not the kinds.
        QTest::newRow("10 kinds and 100 in all") << qint64(50) << qint64(20) << qint64(10) << qint64(90) << 9 << qint64(10)
                                                 << QStringLiteral("最多选择100张优惠券") << false;
    }
    void stepperLimits()
    {
        QFETCH(qint64, stock);
        QFETCH(qint64, limit);
        QFETCH(qint64, count);
        QFETCH(qint64, others);
        QFETCH(int, otherKinds);
        QFETCH(qint64, after);
        QFETCH(QString, toast);
        QFETCH(bool, noMoreLook);
        const ECSendCouponsRow coupon = scCellCoupon(60001, stock, limit, count);
        ECSendCouponsRows chosen{coupon};
        for (int kind = 0; kind < otherKinds; ++kind) {
            // Spreads the pieces evenly and gives the remainder to the first kinds: 98 over 5 is
            // 19 each with 3 left, so 20, 20, 20, 19, 19. With no other kinds the loop does not
            // run, so nothing is divided by zero.
            const qint64 pieces = others / otherKinds + (kind < others % otherKinds ? 1 : 0);
            // Stock and limit are far above the pieces given, so only the coupon under test can
            // meet a limit of its own. The ids start at 60100 to stay apart from 60001.
            chosen << scCellCoupon(60100 + kind, 1000, 100, pieces);
        }
        ECSelectedCouponsViewController *sheet = openSheet(chosen);
        QVERIFY(sheet);
        ECSendCouponsCell *cell = cellAt(sheet, 0);
        QVERIFY(cell);
        QN_SETTLE(cell->addButton());
        QCOMPARE(cell->numLabel()->text(), QString::number(count));
        // Before a tap only a coupon without stock looks used up. One that stands at its limit,
        // such as 20 of 20, still looks normal here and changes with the refused tap.
        QCOMPARE(cell->addButton()->isSelected(), stock == 0);
        QN_TAP(cell->addButton());
        if (toast.isEmpty())
            QVERIFY(!QNTestToast::shown());
        else
            QVERIFY(QNTestToast::appears(toast));
        // Read through the shared row, so this checks the model itself; the next line checks that
        // the table shows the same number.
        QCOMPARE(coupon->checkNumber, after);
        // The cell is looked up again after the tap, so the check does not depend on the cell held
        // from before a possible reload of the table.
        QTRY_COMPARE(cellAt(sheet, 0)->numLabel()->text(), QString::number(after));
        QCOMPARE(cellAt(sheet, 0)->addButton()->isSelected(), noMoreLook);
        // A tap on plus neither adds a kind nor removes one.
        QCOMPARE(sheet->couponsList().size(), otherKinds + 1);
    }

    // Minus from 1 sets the count to 0 and still reports the change (the sheet then asks).
    void minusToNothingIsReported()
    {
        const ECSendCouponsRow coupon = scCellCoupon(60001, 10, 5, 1);
        // The cell stands alone, without sheet or stage, and is never shown. Its click method is
        // therefore called directly, and visibility is asked with isVisibleTo(), because
        // isVisible() is false for children of a window that is not shown.
        ECSendCouponsCell cell;
        cell.resize(375, 105);
        cell.setCoupon(coupon);
        QList<qint64> reported;
        // The count is read inside the block, so the 0 in the list proves that the row was changed
        // before the change was reported.
        cell.changeCouponsNumEventActionBlock = [&](const ECSendCouponsRow &changed) { reported << changed->checkNumber; };
        QVERIFY(cell.subButton()->isVisibleTo(&cell));
        QVERIFY(cell.numLabel()->isVisibleTo(&cell));
        cell.subBtnClick();
        QCOMPARE(reported, QList<qint64>{0});
        QCOMPARE(coupon->isAddCoupons, false);
        // A row at 0 shows no count and no minus button.
        QVERIFY(!cell.subButton()->isVisibleTo(&cell));
        QVERIFY(!cell.numLabel()->isVisibleTo(&cell));
        QVERIFY(!QNTestToast::shown());
    }

    void rowTextsByKind_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<quint64>("subType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("value");
        // The part of the value drawn smaller. An empty one skips the font checks in the test, as
        // for whole numbers and for the range.
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("condition");
        // Trailing zeros are dropped: "10.00" shows as 10, and "10.50" in the next row as 10.5.
        QTest::newRow("cash 10.00") << quint64(0) << quint64(0) << QStringLiteral("10.00") << QStringLiteral("10 元") << QString()
                                    << false << QStringLiteral("满100元可用");
        QTest::newRow("cash 10.50") << quint64(0) << quint64(0) << QStringLiteral("10.50") << QStringLiteral("10.5 元")
                                    << QStringLiteral(".5") << false << QStringLiteral("满100元可用");
        // Sub-kind 3 turns the condition into "每满" for a cash coupon. The discount row below has
        // the same sub-kind and keeps "满", so both numbers count.
        QTest::newRow("cash, every step") << quint64(0) << quint64(3) << QStringLiteral("10") << QStringLiteral("10 元") << QString()
                                          << false << QStringLiteral("每满100元可用");
        QTest::newRow("discount 8.5") << quint64(1) << quint64(3) << QStringLiteral("8.5") << QStringLiteral("8.5 折")
                                      << QStringLiteral(".5") << false << QStringLiteral("满100元可用");
        QTest::newRow("picture") << quint64(2) << quint64(0) << QString() << QString() << QString() << true
                                 << QStringLiteral("满100元可用");
        // Both ends are trimmed like a single amount: "5" and "20.00" become 5~20, with the unit
        // once at the end.
        QTest::newRow("range") << quint64(5) << quint64(0) << QStringLiteral("5") << QStringLiteral("5~20 元") << QString() << false
                               << QStringLiteral("满100元可用");
        // A kind the row does not know shows neither value nor picture, though an amount is set;
        // the title, the limits and the condition still appear.
        QTest::newRow("other kind") << quint64(7) << quint64(0) << QStringLiteral("10") << QString() << QString() << false
                                    << QStringLiteral("满100元可用");
    }
    void rowTextsByKind()
    {
        QFETCH(quint64, type);
        QFETCH(quint64, subType);
        QFETCH(QString, amount);
        QFETCH(QString, value);
        QFETCH(QString, fraction);
        QFETCH(bool, picture);
        QFETCH(QString, condition);
        ECSendCouponsCell cell;
        cell.resize(375, 105);
        // First a cash coupon of 10.50, then the row is reused for the coupon under test.
        cell.setCoupon(scCellCoupon(60001, 30, 5, 0));
        const ECSendCouponsRow coupon = scCellCoupon(60002, 30, 5, 0);
        coupon->type = type;
        coupon->subCouponType = subType;
        coupon->cashTicketAmt = amount;
        // One test amount goes into the cash, the discount and the lower range field, since the
        // coupon's kind decides which of them is shown. The upper end of the range is the same for
        // all rows.
        coupon->discount = amount;
        coupon->minCashTicketAmt = amount;
        coupon->maxCashTicketAmt = QStringLiteral("20.00");
        coupon->expireDateString = QStringLiteral("领取后30天内有效");
        // The same cell takes a second coupon, so a text, font run or picture left over from the
        // first one would show in the checks below.
        cell.setCoupon(coupon);
        QCOMPARE(cell.titleBtn()->currentTitle(), QStringLiteral("满100减10元券"));
        QCOMPARE(cell.timeLabel()->text(), QStringLiteral("领取后30天内有效"));
        QCOMPARE(cell.countLabel()->text(), QStringLiteral("库存：30张"));
        QCOMPARE(cell.limitLabel()->text(), QStringLiteral("限领：5张/人"));
        QCOMPARE(cell.disCountLabel()->text(), condition);
        QCOMPARE(cell.valueText().string, value);
        QCOMPARE(cell.valueShowsPicture(), picture);
        if (!fraction.isEmpty()) {
            // The fractional part is the 22-point run, the number 30 points, the unit 14.
            const qsizetype at = value.indexOf(fraction);
            // In "10.5 元" the fraction starts at index 2, the number at 0, and the unit is the
            // last character at 5, so these three positions meet the three runs.
            QCOMPARE(cell.valueText().fontAt(at)->pointSize, 22.0);
            QCOMPARE(cell.valueText().fontAt(0)->pointSize, 30.0);
            QCOMPARE(cell.valueText().fontAt(value.size() - 1)->pointSize, 14.0);
        }
        // A row without a value must not keep the font runs of the coupon shown before it.
        if (value.isEmpty())
            QVERIFY(cell.valueText().attributes.isEmpty());
        // An absent validity shows nothing.
        coupon->expireDateString.clear();
        cell.setCoupon(coupon);
        QCOMPARE(cell.timeLabel()->text(), QString());
    }

    // A value wider than the stub shrinks into it, whatever the coupon's kind: no digit is cut at
    // either end.
    void largeValueFitsTheStub_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QString>("amount");
        // The test needs texts too wide for the stub at full size: ten digits for the cash amount,
        // and for the range twice seven digits with "~" between them.
        QTest::newRow("cash") << quint64(0) << QStringLiteral("5678901234.00");
        QTest::newRow("range") << quint64(5) << QStringLiteral("5678901");
    }
    void largeValueFitsTheStub()
    {
        QFETCH(quint64, type);
        QFETCH(QString, amount);
        ECSendCouponsCell cell;
        cell.resize(375, 105);
        const ECSendCouponsRow coupon = scCellCoupon(60003, 30, 5, 0);
        coupon->type = type;
        coupon->cashTicketAmt = amount;
        coupon->minCashTicketAmt = amount;
        coupon->maxCashTicketAmt = amount;
        cell.setCoupon(coupon);
        auto *value = cell.findChild<QWidget *>(QStringLiteral("couponValue"));
        // The width matters as well as the pointer: the pixel checks read the column width - 1,
        // which does not exist in an empty image.
        QVERIFY(value && value->width() > 0);
        // grab() renders the widget without showing it. The loops use the image's own size and not
        // the widget's, since the two differ when the screen has a scale factor.
        const QImage shot = value->grab().toImage();
        // The corner pixel stands for the plain background. Any other colour in the first or last
        // column means that the drawing touches the edge and may be cut there.
        const QColor ground = shot.pixelColor(0, 0);
        bool drawn = false;
        for (int y = 0; y < shot.height(); ++y) {
            QCOMPARE(shot.pixelColor(0, y), ground);
            QCOMPARE(shot.pixelColor(shot.width() - 1, y), ground);
            // Only the inner columns are searched, and the search ends at the first pixel that
            // differs from the background.
            for (int x = 1; x < shot.width() - 1 && !drawn; ++x)
                drawn = shot.pixelColor(x, y) != ground;
        }
        // Without this a stub that draws nothing would pass, as its edges are clean too.
        QVERIFY(drawn);
    }

    void bottomBarAndBand()
    {
        auto *page = new ECSendCouponsBarTestPage;
        ECSendCouponsBottomView *bar = page->bar;
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("已选 0 人"));
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("已选 0 张券"));
        // True stands for the disabled look, and a new bar starts with it, as nothing has been
        // chosen yet.
        QVERIFY(bar->sendCouponsBtnState());
        QCOMPARE(bar->viewHeight(), 100.0);
        // The texts above are the bar's starting values and need no window; the taps below do, so
        // the page is pushed only now.
        m_stage.push(page);
        QN_SETTLE(bar->sendCouponsBtn());
        QCOMPARE(bar->sendCouponsBtn()->currentTitle(), QStringLiteral("立即赠送"));

        // The disabled look takes no tap; the customer area always answers 1.
        QN_TAP(bar->sendCouponsBtn());
        QN_TAP(bar->showCustomerBtn());
        // The list holds the 1 of the customer area alone, which proves that the earlier tap on
        // the send button reported nothing.
        QCOMPARE(page->actions, QList<quint64>{1});
        bar->setSendCouponsBtnState(false);
        QN_TAP(bar->sendCouponsBtn());
        // With the disabled look taken away the same button answers 2.
        QCOMPARE(page->actions, (QList<quint64>{1, 2}));

        bar->setSelectCouponsTitle(QStringLiteral("已选 2 种，共 3 张券"));
        bar->setSelectCustomerTitle(QStringLiteral("客户：已选 4 人"));
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("已选 2 种，共 3 张券"));
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("客户：已选 4 人"));
        // An empty title does not blank the label but brings a text with zeros. For the coupons
        // this differs from the starting text: "已选 0 种，共 0 张券" against "已选 0 张券".
        bar->setSelectCouponsTitle(QString());
        bar->setSelectCustomerTitle(QString());
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("已选 0 种，共 0 张券"));
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("客户：已选 0 人"));

        page->band->setText(QStringLiteral("已选2种，共计3张券"));
        QCOMPARE(page->band->infoLabel()->text(), QStringLiteral("已选2种，共计3张券"));
        // The label spans the band, whose width was set by the page's resizeEvent().
        QCOMPARE(page->band->infoLabel()->width(), page->band->width());
    }
};

QN_TEST_MAIN(tst_ECSendCouponsCell)
#include "tst_ECSendCouponsCell.moc"
