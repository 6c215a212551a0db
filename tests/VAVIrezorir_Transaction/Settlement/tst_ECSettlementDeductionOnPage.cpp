// The deduction block on the counter-billing settlement page against the sandbox gateway: points
// typed above the most usable re-price with the most; coupons chosen on the coupon page re-price
// with those coupons in their order; stored-value cards confirmed in their sheet re-price with
// those cards and without points.

#include "ECTestStore.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECPresentationOverlay.h"
#include "ECSettlementCouponCell.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementCouponListViewController.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementFreightCell.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementStoreCardPopController.h"
#include "ECSettlementStoreCardViewModel.h"
#include "ECSettlementCouponListContainerViewModel.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxManagerAuth.h"
#include "ECWholeOrderDiscountPermissionsViewController.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Gateway method that the page's pricing goes through. The tests set its fixture, count its calls
// and read back its last request body, so all three must use this same key.
const QString kDeductSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

// Builds a coupon without `isSelected` or `order`, meaning it is on offer but not in use. The
// coupon test adds those two keys itself when it plays the server's preview.
QJsonObject deductCoupon(const QString &code)
{
    return {{"code", code}, {"name", QStringLiteral("券") + code}, {"type", 0}, {"cashTicketAmt", 5},
            {"isValid", true}, {"activityType", 6}};
}

// `selected` is the state the card arrives with. The card test relies on it and confirms the sheet
// without tapping a card first.
QJsonObject deductCard(const QString &no, bool selected)
{
    return {{"giftCardNo", no}, {"name", QStringLiteral("储值卡") + no}, {"isValid", true}, {"enableSelect", true},
            {"isSelected", selected}, {"balance", 50}, {"faceValue", 100}, {"expireDateType", 3}};
}

// A priced order offering points (3000 at most), coupons and stored-value cards.
QJsonObject deductData(const QJsonArray &cards)
{
    // The points figures are chosen to separate two limits: a typed 5000 is below the 5200 the
    // user holds but above the 3000 allowed, so an answer of 3000 can only come from
    // `maxUsePoints`. An empty `cards` still leaves the stored-value row enabled.
    return QJsonObject{
        {"confirmOrderKey", "CK-D"},
        {"tradeTrackId", "TT-D"},
        {"orderAmount", "88"},
        {"buyerInfo", QJsonObject{{"wid", 501}}},
        {"validBizResult", QJsonObject{{"validSuccess", true}}},
        {"commitOrderSwitches", QJsonObject{{"enableCommit", true}}},
        {"paymentInfo",
         QJsonObject{{"enableUsePoints", true},
                     {"maxUsePoints", 3000},
                     {"userPoints", 5200},
                     {"enableUseCoupon", true},
                     {"enableStoredValueCard", true},
                     {"discountCombinationInfo",
                      QJsonObject{{"discountActivityValidResult", QJsonObject{{"validSuccess", true}}},
                                  {"validCouponList", QJsonArray{deductCoupon("A"), deductCoupon("B")}},
                                  {"storedValueCardList", cards}}}}},
        {"confirmOrderBizInfo",
         QJsonObject{{"deliveryTypeList", QJsonArray{QJsonObject{{"deliveryType", 1}, {"isSelected", true}}}}}},
    };
}

QJsonObject deductEnvelope(const QJsonObject &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}
} // namespace

// Each test opens a settlement page on prepared data, works one row of the block, waits for the
// gateway's call count to move and then inspects the last body sent. The harness, its window and
// its gateway are shared by all tests, so `init()` must clear what one test leaves behind.
class tst_ECSettlementDeductionOnPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after `m_dir` on purpose: members are destroyed in reverse order, so the directory
    // handed to `start()` outlives the harness.
    QNPageHarness m_harness;
    // A guarded pointer, because the page can be destroyed while this object lives on; it then
    // turns null instead of dangling. `init()` sets it anew for each test.
    QPointer<QNBaseViewController> m_root;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Opens the page on `data` and returns it once it is idle, or null when any step fails.
    // QVERIFY cannot be used here because it returns without a value, so callers must check the
    // result themselves.
    ECOpenBillSettlementViewController *openPage(const QJsonObject &data)
    {
        // The same data serves as the gateway's answer and as the model the page is opened with,
        // so a request made while opening gets figures that agree with the model. The fixture
        // therefore has to be set before `open()`.
        gateway()->setFixture(kDeductSettleApi, deductEnvelope(data));
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(data);
        if (!answer)
            return nullptr;
        ECOpenBillSettlementViewController::open(m_root, {*answer, nullptr});
        // The top controller is read only after the transition has ended, when the new page has
        // taken its place.
        if (!QNTestRunner::waitFor([&] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        auto *page = qobject_cast<ECOpenBillSettlementViewController *>(nav()->topViewController());
        // `isRequesting()` alone is not enough: a page that has not begun its first request is
        // idle too. `isFirstLoad()` rules that moment out, so counts taken by the tests start from
        // a settled page.
        if (!page || !QNTestRunner::waitFor([&] { return !page->isRequesting() && !page->isFirstLoad(); }))
            return nullptr;
        return page;
    }

    // The visible row of the deduction block showing `cls`, scrolled into view.
    template<class Cell>
    Cell *deductionRow(ECOpenBillSettlementViewController *page, const QString &title = QString())
    {
        // Searching inside the block's own module keeps cells of the same class elsewhere on the
        // page from matching. `titleLabel()` is compiled for whatever `Cell` is given, so the type
        // needs one even when no title is passed.
        auto *module = page->findChild<ECSettlementDeductionInfoVC *>();
        if (!module)
            return nullptr;
        for (Cell *cell : module->findChildren<Cell *>()) {
            if (!cell->isVisible())
                continue;
            // Several rows share one cell class, for example the coupon, stored-value and
            // whole-order rows, and only the title tells them apart. An empty title accepts the
            // first visible cell.
            if (!title.isEmpty() && cell->titleLabel()->text() != title)
                continue;
            // A widget scrolled out of the viewport still counts as visible in Qt, so the row is
            // brought into view with a 60 pixel vertical margin before a test taps it.
            if (auto *scroll = page->findChild<QScrollArea *>())
                scroll->ensureWidgetVisible(cell, 0, 60);
            return cell;
        }
        return nullptr;
    }

    // Returns whichever request was sent last, so wait for the page to stop requesting before
    // reading it.
    QJsonObject lastBody() const { return gateway()->lastParam(kDeductSettleApi); }

private slots:
    // Runs once, before all tests. If the harness fails to start, Qt Test runs none of them.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before each test and leaves a lone root page on the stack. A failed reset keeps the
    // test from running on a dirty state.
    void init()
    {
        // Sheets hang off the shared window and the tests find them with `findChild()` on it, so
        // one left over from an earlier test could be picked up in place of the new one.
        qDeleteAll(m_harness.window()->findChildren<ECPresentationOverlay *>());
        qDeleteAll(m_harness.window()->findChildren<QNFilterViewController *>());
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->clearBehaviours();
        ECTestStore::actAsCounterStore();
        ECOpenBillGoodsSingleton::clearInstance();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        // Lets the event loop run briefly so that work still queued by the steps above is handled
        // before the messages are cleared.
        QTest::qWait(10);
        QNSVP::dismissAll();
        // The whole-order test waits for a text among the recent messages; an old copy of it would
        // satisfy that wait at once.
        QNSVP::clearRecentMessages();
        m_root = m_harness.push(new QNBaseViewController);
    }

    void pointsAboveTheMostRepriceWithTheMost()
    {
        ECOpenBillSettlementViewController *page = openPage(deductData({}));
        QVERIFY(page);
        auto *points = deductionRow<ECSettlementDeductionInfoPointCell>(page);
        QVERIFY(points);
        // Taken before typing, so the typing and the Return key together must account for the one
        // added request.
        const int before = gateway()->count(kDeductSettleApi);
        QN_TYPE(points->inputView()->textField(), QStringLiteral("5000"));
        QN_KEY(points->inputView()->textField(), Qt::Key_Return);
        QTRY_COMPARE(gateway()->count(kDeductSettleApi), before + 1);
        QTRY_VERIFY(!page->isRequesting());
        // Going through a variant makes the check hold whether the points are sent as a number or
        // as a string.
        QCOMPARE(lastBody().value("discountInfo").toObject().value("usedPoint").toVariant().toString(), QStringLiteral("3000"));
    }

    // Walks the whole path: coupon row, option sheet, coupon page, preview of the chosen coupon,
    // confirm, and back to a re-priced settlement page.
    void couponsChosenOnTheCouponPage()
    {
        ECOpenBillSettlementViewController *page = openPage(deductData({}));
        QVERIFY(page);
        auto *row = deductionRow<ECSettlementPersonnelInfoCell>(page, QStringLiteral("优惠券/码"));
        QVERIFY(row);
        QN_TAP(row);
        QNFilterViewController *sheet = nullptr;
        // The macro evaluates its expression repeatedly, so the assignment inside it looks the
        // sheet up afresh on each try. The null check comes first to guard `isVisible()`.
        QTRY_VERIFY((sheet = m_harness.window()->findChild<QNFilterViewController *>()) != nullptr && sheet->isVisible());
        QNTableViewCell *first = nullptr;
        QTRY_VERIFY((first = sheet->tableView()->cellForRowAtIndexPath({0, 0})) != nullptr);
        QN_SETTLE(first);
        QN_TAP(first);
        ECSettlementCouponListContainer *coupons = nullptr;
        // The coupon page must finish loading from the first fixture, with A and B both unused,
        // before the fixture is replaced below.
        QTRY_VERIFY((coupons = qobject_cast<ECSettlementCouponListContainer *>(nav()->topViewController())) != nullptr
                    && !nav()->isTransitionRunning() && !coupons->isRequesting() && !coupons->isLoadingShown());
        auto *list = qobject_cast<ECSettlementCouponListViewController *>(coupons->subControllers().value(0));
        QVERIFY(list);
        // The server's preview: coupon B in use.
        QJsonObject previewed = deductData({});
        // `value()` returns copies, so changing a nested object does not touch its parent. The
        // edited pieces are put back from the inside out: combination into payment, then payment
        // into the whole.
        QJsonObject payment = previewed.value("paymentInfo").toObject();
        QJsonObject combination = payment.value("discountCombinationInfo").toObject();
        QJsonObject inUse = deductCoupon("B");
        inUse.insert("isSelected", true);
        inUse.insert("order", 0);
        combination.insert("inputCouponList", QJsonArray{inUse});
        payment.insert("discountCombinationInfo", combination);
        previewed.insert("paymentInfo", payment);
        // Set before the tap, since the tap is what asks for the preview.
        gateway()->setFixture(kDeductSettleApi, deductEnvelope(previewed));
        // Row 1 is coupon B, as the valid list holds A and then B.
        auto *second = list->tableView()->cellForRowAtIndexPath({0, 1});
        QVERIFY(second);
        QN_SETTLE(second);
        QN_TAP(second);
        QTRY_VERIFY(!coupons->isRequesting() && !coupons->isLoadingShown());
        QCOMPARE(coupons->viewModel()->usedCouponList.size(), 1);
        // Counted after the preview has been answered, so that request is not mistaken for the
        // re-pricing.
        const int before = gateway()->count(kDeductSettleApi);
        QN_SETTLE(coupons->confirmButton());
        QN_TAP(coupons->confirmButton());
        // The cast gives both sides the same pointer type, which QCOMPARE requires.
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(page));
        // The page also prices on coming back into view; the last body carries the choice.
        QTRY_VERIFY(gateway()->count(kDeductSettleApi) > before);
        // More than one request may follow the return. The first wait covers the one in flight,
        // the pause gives another time to start, and the second wait lets that one end before the
        // body is read.
        QTRY_VERIFY(!page->isRequesting());
        QTest::qWait(100);
        QTRY_VERIFY(!page->isRequesting());
        const QJsonArray sent = lastBody().value("discountInfo").toObject().value("usedCouponList").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).toObject().value("code").toString(), QStringLiteral("B"));
        QCOMPARE(sent.at(0).toObject().value("order").toInt(), 0);
    }

    // S1 arrives selected and S2 does not, so confirming the untouched sheet must send S1 alone.
    void storedValueCardsConfirmed()
    {
        ECOpenBillSettlementViewController *page = openPage(deductData({deductCard("S1", true), deductCard("S2", false)}));
        QVERIFY(page);
        auto *row = deductionRow<ECSettlementPersonnelInfoCell>(page, QStringLiteral("储值卡"));
        QVERIFY(row);
        QN_TAP(row);
        ECSettlementStoreCardPopController *sheet = nullptr;
        QTRY_VERIFY((sheet = m_harness.window()->findChild<ECSettlementStoreCardPopController *>()) != nullptr
                    && sheet->isPresented());
        // The sheet's request is the page's last one.
        QVERIFY(sheet->viewModel()->commonRequestModel.contains("confirmBizInfoReq"));
        const int before = gateway()->count(kDeductSettleApi);
        QN_SETTLE(sheet->confirmButton());
        QN_TAP(sheet->confirmButton());
        QTRY_COMPARE(gateway()->count(kDeductSettleApi), before + 1);
        QTRY_VERIFY(!page->isRequesting());
        const QJsonArray cards = lastBody().value("discountInfo").toObject().value("storedValueCardList").toArray();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.at(0).toObject().value("giftCardNo").toString(), QStringLiteral("S1"));
        // Checks that the key is absent; a `usedPoint` of zero would fail too.
        QVERIFY(!lastBody().value("discountInfo").toObject().contains("usedPoint"));
    }

    // The whole-order row opens the permission step; without a permission the step refuses and
    // the block drops the whole-order discount, which re-prices the order.
    void wholeOrderRefusedDropsTheDiscount()
    {
        // The stored user is 9, while the only role set up below belongs to 42. Its discount of 5
        // therefore does not apply to this user, and the step refuses.
        QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("9")}}, QString::fromLatin1(AMUserInfoModelKey));
        SandboxManagerAuth::Permissions none;
        SandboxManagerAuth::Role other;
        other.wid = QStringLiteral("42");
        other.discount = 5;
        none.operatorRole = other;
        gateway()->service<SandboxManagerAuth>().setPermissions(none);
        ECOpenBillSettlementViewController *page = openPage(deductData({}));
        QVERIFY(page);
        auto *row = deductionRow<ECSettlementPersonnelInfoCell>(page, QStringLiteral("整单优惠"));
        QVERIFY(row);
        // The row shows no discount beforehand, so the request counted below comes from the
        // refusal and not from a discount already in place.
        QCOMPARE(row->detailField()->text(), QString());
        const int before = gateway()->count(kDeductSettleApi);
        QN_TAP(row);
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("没有整单优惠权限，请联系管理员")), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kDeductSettleApi) > before, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isRequesting());
        QVERIFY(!lastBody().value("discountInfo").toObject().contains("usedEntireOrderDiscountInfo"));
    }

    // The freight row as the page shows it: its amount stands on its title's line (the
    // amount's digits on the title's baseline, never above it) and its divider runs the row's
    // whole width, under the amount too.
    void freightRowLinesUp()
    {
        // Freight is switched on and priced in the data before the page opens. The amount "10" is
        // then expected as ￥10.00, with the currency sign set in `init()`.
        QJsonObject data = deductData({});
        QJsonObject biz = data.value("confirmOrderBizInfo").toObject();
        biz.insert("enableFreight", true);
        data.insert("confirmOrderBizInfo", biz);
        QJsonObject payment = data.value("paymentInfo").toObject();
        payment.insert("orderFreightAmount", "10");
        data.insert("paymentInfo", payment);
        ECOpenBillSettlementViewController *page = openPage(data);
        QVERIFY(page);
        auto *freight = deductionRow<ECSettlementFreightCell>(page);
        QVERIFY(freight);
        QTRY_COMPARE(freight->inputView()->textField()->text(), QStringLiteral("￥10.00"));
        QCOMPARE(freight->titleLabel()->text(), QStringLiteral("运费"));
        QTRY_VERIFY(freight->isVisible() && freight->height() > 0);
        // Pixels of this image are addressed with widget coordinates, which presumes one image
        // pixel per widget unit.
        const QImage shot = freight->grab().toImage();
        // The lowest row of dark pixels within a widget's columns.
        auto lowestInk = [&shot, freight](const QWidget *w) {
            // The widget's rectangle is mapped into the row's coordinates, because the picture is
            // of the whole row.
            const QRect r(w->mapTo(freight, QPoint(0, 0)), w->size());
            // Scans upwards from the bottom, so the first dark pixel met is the lowest. Starting
            // no lower than `height - 2` leaves out the last line, where the divider would count
            // as ink.
            for (int y = qMin(r.bottom(), shot.height() - 2); y >= r.top(); --y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < 128)
                        return y;
            // No dark pixel found; the check on both results below rejects this value.
            return -1;
        };
        // A larger y is lower on the row. With the title ending at 30, an amount ending at 28 to
        // 30 passes, 27 is too high and 31 is below the title.
        const int titleBottom = lowestInk(freight->titleLabel());
        const int valueBottom = lowestInk(freight->inputView()->textField());
        QVERIFY(titleBottom > 0 && valueBottom > 0);
        // Chinese strokes reach a little below the digits' baseline.
        QVERIFY2(titleBottom - valueBottom >= 0 && titleBottom - valueBottom <= 2,
                 qPrintable(QStringLiteral("title ends at %1, amount at %2").arg(titleBottom).arg(valueBottom)));
        // The divider: the row's last pixel line, not white from the row's inset to its end.
        const int y = shot.height() - 1;
        // Both ends are inclusive. In a row 375 wide with insets of 12 and 0, the scan runs from
        // 12 to 374, which is 363 pixels, hence the `+ 1` in the failure message.
        const int from = freight->separatorInset().left();
        const int to = shot.width() - 1 - freight->separatorInset().right();
        QVERIFY(freight->showsSeparator());
        // Counts the white pixels instead of stopping at the first, so a failure tells how much of
        // the line is missing.
        int white = 0;
        for (int x = from; x <= to; ++x)
            if (QColor(shot.pixel(x, y)) == QColor(Qt::white))
                ++white;
        QVERIFY2(white == 0, qPrintable(QStringLiteral("%1 of the divider's %2 pixels white").arg(white).arg(to - from + 1)));
    }
};

QN_TEST_MAIN(tst_ECSettlementDeductionOnPage)
#include "tst_ECSettlementDeductionOnPage.moc"
