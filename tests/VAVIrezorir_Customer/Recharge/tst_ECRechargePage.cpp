// The recharge page against the sandbox, opened by class name as the picker opens it: the guide
// row hidden until the confirm order says it is offered, the customer row fixed by sourceType 1,
// the grants strip and its coupon fold-out, the pay button's check before any amount was
// accepted, and the customer handed back by membership opening; a confirm order whose answer is
// lost (on opening, on choosing an amount) asked again under its kept request id and made once.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECRechargeBottomView.h"
#include "ECRechargeCouponsController.h"
#include "ECRechargeViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRecharge.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Opening the page and choosing an amount both call this one endpoint, so a hold or a lost answer
// set under this name hits whichever of the two comes next.
const QString kRcPageApi = QStringLiteral("ZODud.recharge.updateOrInitRechargeConfirmOrder");

// The keys are property paths into the page's view model. A sourceType of 0 is left out of the map
// instead of being passed, so such a page opens without that key. The guide gets only an id and a
// name here; the "A001" that the guide row shows later is not among these values.
QVariantMap rcPageParams(qint64 sourceType)
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = 1001;
    customer.setNickname(QStringLiteral("王芳"));
    customer.mobileNo = QStringLiteral("13900001001");
    ECSettlementGuideInfoModel guide;
    guide.setGuideWid(6100001);
    guide.setGuideName(QStringLiteral("王芳"));
    QVariantMap params{{"viewModel.customerModel", QVariant::fromValue(customer)}, {"viewModel.guideInfo", QVariant::fromValue(guide)}};
    if (sourceType)
        params.insert("viewModel.sourceType", sourceType);
    return params;
}

// Finds a button by its exact, full title, currency sign included, and skips hidden ones. It gives
// null when nothing matches, and the first match when several do.
QAbstractButton *rcPageButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}
} // namespace

// All tests share one stage and one gateway. Orders, toasts and gateway behaviours would therefore
// carry over from test to test if init() and cleanup() did not clear them.
class tst_ECRechargePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory the stage was started with
    // outlives the stage.
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    // Reaches the view model through the page's "viewModel" property, so the page's own class is
    // not needed here. Null when there is no page or the property holds another type.
    static ECRechargeViewModel *model(QWidget *page)
    {
        return page ? qobject_cast<ECRechargeViewModel *>(page->property("viewModel").value<QObject *>()) : nullptr;
    }
    // Looks in section 0, where row 0 is the guide and row 1 the customer. Null when the table,
    // the cell or the expected cell type is missing, so a test that expects a row checks it first
    // or retries.
    static QN_Title_Detail_Arrows *row(QWidget *page, int index)
    {
        auto *table = page->findChild<QNTableView *>();
        return table ? qobject_cast<QN_Title_Detail_Arrows *>(table->cellForRowAtIndexPath({0, index})) : nullptr;
    }

    // Opens the page from m_start and returns null if it is not on top within 10 seconds. With
    // wait it then gives the confirm order another 10 seconds to arrive and the transfers to end.
    // Pass wait = false when the answer is held or lost, or this second wait stands in the way of
    // what the test wants to see.
    QWidget *open(qint64 sourceType = 0, bool wait = true)
    {
        QWidget *page = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECRechargeController"), true, rcPageParams(sourceType));
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        if (wait && !QTest::qWaitFor([&] { return model(page)->responseModel && QNTestTransfers::running() == 0; }, 10000))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Starts each test without the sandbox orders of the one before, so keys and amounts read
        // from it belong to the running test.
        gateway().service<SandboxRecharge>().reset();
        ECTestStore::actAsCounter(gateway());
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        // The push of the start page has to come to rest first, or a test would open its page in
        // the middle of that transition.
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        // Qt Test runs cleanup() after a failed test too, so a hold or lost answer left behind by
        // an early return ends here and does not reach the next test.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void guideRowWaitsForTheOrder()
    {
        gateway().setBehaviour(kRcPageApi, SandboxGateway::Behaviour{.hold = true});
        QWidget *page = open(0, false);
        QVERIFY(page);
        QTRY_COMPARE(gateway().heldCount(kRcPageApi), 1);
        QCOMPARE(page->windowTitle(), QStringLiteral("充值"));
        QN_Title_Detail_Arrows *guide = row(page, 0);
        // Before the answer the row may have no cell, a cell of height 0 or an invisible one; each
        // counts as hidden.
        QVERIFY(!guide || guide->height() == 0 || !guide->isVisible());
        QVERIFY(rcPageButton(page, QStringLiteral("立即充值")));
        gateway().clearBehaviours();
        QTRY_VERIFY(model(page)->responseModel && QNTestTransfers::running() == 0);
        // The row is fetched anew on every retry, because the table may give another cell once the
        // order has arrived.
        QTRY_VERIFY((guide = row(page, 0)) && guide->isVisible() && guide->height() > 0);
        QCOMPARE(guide->cellTitle(), QStringLiteral("导购"));
        QCOMPARE(guide->cellDetail(), QStringLiteral("王芳 / A001"));
        QCOMPARE(row(page, 1)->cellDetail(), QStringLiteral("王芳 / 13900001001"));
        QVERIFY(row(page, 1)->showArrows());
    }

    void aFixedCustomerHasNoArrowAndNoTap()
    {
        QWidget *page = open(1);
        QVERIFY(page);
        QN_Title_Detail_Arrows *customer = row(page, 1);
        QVERIFY(customer);
        QVERIFY(!customer->showArrows());
        QN_TAP_ROW(page->findChild<QNTableView *>(), {0, 1});
        // Checked straight after the tap: a push that had begun would show as navigation not at
        // rest, before the top page changes.
        QVERIFY(settled());
        QCOMPARE(nav()->topViewController(), page);
    }

    void payChecksBeforeCollecting()
    {
        QWidget *page = open();
        QVERIFY(page);
        QAbstractButton *pay = rcPageButton(page, QStringLiteral("立即充值"));
        QVERIFY(pay);
        QN_SETTLE(pay);
        QN_TAP(pay);
        QVERIFY(QNTestToast::appears(QStringLiteral("请先选择或输入充值金额")));
    }

    void grantsStripOpensTheCoupons()
    {
        QWidget *page = open();
        QVERIFY(page);
        auto *bar = page->findChild<ECRechargeBottomView *>();
        QVERIFY(bar);
        // No grants yet: no strip, the bar 60 high.
        QCOMPARE(bar->giftLineHeight(), 0);
        QCOMPARE(bar->height(), 60);
        QN_TAP(rcPageButton(page, QStringLiteral("￥100")));
        // The strip's text comes with the answer to the tap, so the height is read only after the
        // text is there and no transfer runs. The strip adds 30 to the bar: 60 becomes 90.
        QTRY_VERIFY(bar->giftLabel()->text() == QStringLiteral("100积分，5.00余额，优惠券2张") && QNTestTransfers::running() == 0);
        QCOMPARE(bar->height(), 90);
        QVERIFY(bar->giftArrow()->isVisible());
        QN_SETTLE(bar->giftButton());
        QN_TAP(bar->giftButton());
        ECRechargeCouponsController *coupons = nullptr;
        // Searched from the window, not from the page, so the fold-out is found wherever in the
        // window it is placed. Its two entries match the "2张" in the strip.
        QTRY_VERIFY((coupons = m_stage.window()->findChild<ECRechargeCouponsController *>()) && coupons->isShown());
        QCOMPARE(coupons->couponsList().size(), 2);
        QCOMPARE(coupons->couponsList().at(1).coupon, QStringLiteral("8折优惠券"));
    }

    // The answer of the confirm order is lost after the server made it: the page asks again under
    // the same request id and shows the order the server made, once; the user is told "网络异常，
    // 已刷新最新状态" and no failure.
    void lostAnswerOfTheOrder_data()
    {
        // Each kind of loss gives two rows: false loses the order made on opening, true loses the
        // change of amount on a page that already has its order.
        QTest::addColumn<bool>("choosing");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("opening, ") + kind)) << false << kind;
            QTest::newRow(qPrintable(QStringLiteral("choosing 100, ") + kind)) << true << kind;
        }
    }
    void lostAnswerOfTheOrder()
    {
        QFETCH(bool, choosing);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        SandboxRecharge &orders = gateway().service<SandboxRecharge>();
        QWidget *page = nullptr;
        if (choosing) {
            page = open();
            QVERIFY(page);
            QNTestToast::clearAll();
        }
        const QString keyBefore = orders.lastKey();
        // Forgets the requests sent while opening; otherwise the count of two ids below would
        // include them.
        gateway().clearReceived();
        gateway().setBehaviour(kRcPageApi, ECTestLostAnswer::behaviour(kind));
        if (choosing)
            QN_TAP(rcPageButton(page, QStringLiteral("￥100")));
        else
            QVERIFY((page = open(0, false)));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kRcPageApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(model(page)->responseModel && QNTestTransfers::running() == 0);
        const QString key = orders.lastKey();
        QCOMPARE(model(page)->responseModel->confirmOrderKey, key);
        if (choosing) {
            // Choosing an amount changes the order the page already has, so the key stays and the
            // amount becomes 100 yuan, 10000 cents. Opening makes a new order, so there the key
            // must differ from the earlier one.
            QCOMPARE(key, keyBefore);
            QCOMPARE(orders.orderCents(key), std::optional<qint64>(10000));
            auto *bar = page->findChild<ECRechargeBottomView *>();
            QTRY_COMPARE(bar->giftLabel()->text(), QStringLiteral("100积分，5.00余额，优惠券2张"));
        } else {
            QVERIFY(key != keyBefore);
            QTRY_VERIFY(row(page, 0) && row(page, 0)->isVisible() && row(page, 0)->cellTitle() == QStringLiteral("导购"));
        }
        // Asked twice under one id: one order, made once.
        QStringList ids = QNTestRequests::requestIds(gateway(), kRcPageApi);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // Both the answer and the order asked again are lost: the failure is told, the amount goes
    // back; the second tap resends the same change under the same id, and the order is priced once.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        QWidget *page = open();
        QVERIFY(page);
        SandboxRecharge &orders = gateway().service<SandboxRecharge>();
        const QString key = orders.lastKey();
        gateway().clearReceived();
        SandboxGateway::Behaviour lost = ECTestLostAnswer::behaviour(QStringLiteral("truncated body"));
        // Loses the tap's answer and that of the page's own repeat. The third request, sent by the
        // second tap, is answered normally.
        lost.times = 2;
        gateway().setBehaviour(kRcPageApi, lost);
        QN_TAP(rcPageButton(page, QStringLiteral("￥100")));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        // The server has priced the order although the page reports a failure. This is why the
        // second tap must repeat the old request id instead of taking a new one.
        QCOMPARE(orders.orderCents(key), std::optional<qint64>(10000));
        QNTestToast::clearAll();

        QN_TAP(rcPageButton(page, QStringLiteral("￥100")));
        auto *bar = page->findChild<ECRechargeBottomView *>();
        QTRY_VERIFY(bar->giftLabel()->text() == QStringLiteral("100积分，5.00余额，优惠券2张") && QNTestTransfers::running() == 0);
        QCOMPARE(orders.lastKey(), key);
        QStringList ids = QNTestRequests::requestIds(gateway(), kRcPageApi);
        // The three are the first tap, the page's repeat and the second tap, all under one id.
        QCOMPARE(ids.size(), 3);
        QCOMPARE(ids.at(1), ids.at(0));
        QCOMPARE(ids.at(2), ids.at(0));
    }

    void membershipOpeningHandsTheCustomerBack()
    {
        QWidget *page = open();
        QVERIFY(page);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 1002;
        customer.setNickname(QStringLiteral("李伟"));
        customer.mobileNo = QStringLiteral("13900001002");
        // The page is called by method name with a map whose "type" tells the event. The extra
        // parentheses keep the commas of the map from splitting the macro's arguments.
        QMetaObject::invokeMethod(page, "operationCallback",
                                  Q_ARG(QVariantMap, (QVariantMap{{"type", "updateInfoFromOpenMember"}, {"customer", QVariant::fromValue(customer)}})));
        QTRY_VERIFY(row(page, 1) && row(page, 1)->cellDetail() == QStringLiteral("李伟 / 13900001002"));
        // The new customer must reach the request as well as the row, or the next order would
        // still be made for customer 1001.
        QCOMPARE(model(page)->requestModel().ecBizWid, 1002);
        // Other events change nothing.
        QMetaObject::invokeMethod(page, "operationCallback", Q_ARG(QVariantMap, (QVariantMap{{"type", "cellCallBack"}})));
        QCOMPARE(QNTestTransfers::running(), 0);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the
// class.
QN_TEST_MAIN(tst_ECRechargePage)
#include "tst_ECRechargePage.moc"
