// The recharge page against the sandbox, opened by class name as the picker opens it: the guide
// row hidden until the confirm order says it is offered, the customer row fixed by sourceType 1,
// the grants strip and its coupon fold-out, the pay button's check before any amount was
// accepted, and the customer handed back by membership opening.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECRechargeBottomView.h"
#include "ECRechargeCouponsController.h"
#include "ECRechargeViewModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestNavigation.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRecharge.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QAbstractButton>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRcPageApi = QStringLiteral("ZODud.recharge.updateOrInitRechargeConfirmOrder");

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

QAbstractButton *rcPageButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}
} // namespace

class tst_ECRechargePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    static ECRechargeViewModel *model(QWidget *page)
    {
        return page ? qobject_cast<ECRechargeViewModel *>(page->property("viewModel").value<QObject *>()) : nullptr;
    }
    static QN_Title_Detail_Arrows *row(QWidget *page, int index)
    {
        auto *table = page->findChild<QNTableView *>();
        return table ? qobject_cast<QN_Title_Detail_Arrows *>(table->cellForRowAtIndexPath({0, index})) : nullptr;
    }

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
        gateway().service<SandboxRecharge>().reset();
        ECTestStore::actAsCounter(gateway());
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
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
        QVERIFY(!guide || guide->height() == 0 || !guide->isVisible());
        QVERIFY(rcPageButton(page, QStringLiteral("立即充值")));
        gateway().clearBehaviours();
        QTRY_VERIFY(model(page)->responseModel && QNTestTransfers::running() == 0);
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
        QTRY_VERIFY(bar->giftLabel()->text() == QStringLiteral("100积分，5.00余额，优惠券2张") && QNTestTransfers::running() == 0);
        QCOMPARE(bar->height(), 90);
        QVERIFY(bar->giftArrow()->isVisible());
        QN_SETTLE(bar->giftButton());
        QN_TAP(bar->giftButton());
        ECRechargeCouponsController *coupons = nullptr;
        QTRY_VERIFY((coupons = m_stage.window()->findChild<ECRechargeCouponsController *>()) && coupons->isShown());
        QCOMPARE(coupons->couponsList().size(), 2);
        QCOMPARE(coupons->couponsList().at(1).coupon, QStringLiteral("8折优惠券"));
    }

    void membershipOpeningHandsTheCustomerBack()
    {
        QWidget *page = open();
        QVERIFY(page);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 1002;
        customer.setNickname(QStringLiteral("李伟"));
        customer.mobileNo = QStringLiteral("13900001002");
        QMetaObject::invokeMethod(page, "operationCallback",
                                  Q_ARG(QVariantMap, (QVariantMap{{"type", "updateInfoFromOpenMember"}, {"customer", QVariant::fromValue(customer)}})));
        QTRY_VERIFY(row(page, 1) && row(page, 1)->cellDetail() == QStringLiteral("李伟 / 13900001002"));
        QCOMPARE(model(page)->requestModel().ecBizWid, 1002);
        // Other events change nothing.
        QMetaObject::invokeMethod(page, "operationCallback", Q_ARG(QVariantMap, (QVariantMap{{"type", "cellCallBack"}})));
        QCOMPARE(QNTestTransfers::running(), 0);
    }
};

QN_TEST_MAIN(tst_ECRechargePage)
#include "tst_ECRechargePage.moc"
