// Membership opening and recharge against load answers they cannot read: each is told, and no
// card offer, balance or amount is made of it, so nothing can be opened or collected for.

#include "QNTestMain.h"
#include "ECOpenMembersController.h"
#include "ECRechargeViewModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kMplCards = QStringLiteral("ZODud.openMemeber.queryCardInfoByOffline");
const QString kMplRecharge = QStringLiteral("ZODud.recharge.updateOrInitRechargeConfirmOrder");

// The customer both pages are opened for, wrapped in a QVariant because the jump takes its
// parameters as a map of variants.
QVariant mplCustomer()
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = 1001;
    customer.setNickname(QStringLiteral("王芳"));
    customer.mobileNo = QStringLiteral("13900001001");
    return QVariant::fromValue(customer);
}
} // namespace

// Each case spoils the one query its page loads from, opens that page by its class name, waits for
// the load to end, and looks at the toast and at the model behind the page.
class tst_ECMemberPageLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The page the cases jump from. It is pushed anew by every init, and as a QPointer it turns
    // null when the stage deletes it.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The kind is an index into QNTestBadAnswers::kinds() and has to be within that list. The
    // behaviour stays on the query until cleanup clears it.
    void serveBad(const QString &api, int kind)
    {
        gateway().setBehaviour(api, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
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
        ECTestStore::actAsCounter(gateway());
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership"));
        // Toasts of the preparation are removed, so the message a case consumes was raised by its
        // own load.
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        // The start page has to be at rest first, or the page under test would be pushed into a
        // running transition.
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        // Cleared before the reset, so that no bad answer is left for whatever loads next.
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    // The card offers: none is shown as a tile, the form stays hidden, so no membership is
    // opened on an offer nobody read.
    void cardOffersLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("会员卡信息格式有误，请稍后重试")); }
    // The row brings the kind of bad answer and the message expected for it. The load must leave
    // the page open, told and without anything to choose from.
    void cardOffersLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The bad answer must be in place before the page is created, since opening it starts the
        // load.
        serveBad(kMplCards, kind);
        auto *page = qobject_cast<ECOpenMembersController *>(QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECOpenMembersController"), false,
            {{"viewModel.customerModel", mplCustomer()}, {"viewModel.sourceType", 2}}));
        // The check for null stands first, so reachedTop is not asked about a page that was not
        // made.
        QVERIFY(page && QNTestNavigation::reachedTop(*nav(), page, 10000));
        // No running transfers is also true before the load has begun. The counted request shows
        // that it was really sent, and the hidden loading sign that the page has dealt with the
        // answer.
        QTRY_VERIFY(gateway().count(kMplCards) >= 1 && QNTestTransfers::running() == 0 && !page->isLoadingShown());
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->cartViews().isEmpty());
        QVERIFY(page->viewModel()->responseModel.cardInfoList.isEmpty());
        QVERIFY(!page->scrollowView()->isVisible());
        // The failed load does not close the page, the user stays on it with the message.
        QCOMPARE(nav()->topViewController(), page);
    }

    // The recharge offer: no balance, amounts or order key are taken from it.
    void rechargeOfferLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("充值信息读取失败，请稍后重试")); }
    // The page has the same kind of check as the card offers, but made on its view model, because
    // a balance and an order key would be held there.
    void rechargeOfferLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kMplRecharge, kind);
        ECSettlementGuideInfoModel guide;
        guide.setGuideWid(6100001);
        QWidget *page = QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECRechargeController"), true,
            {{"viewModel.customerModel", mplCustomer()}, {"viewModel.guideInfo", QVariant::fromValue(guide)}});
        QVERIFY(page && QNTestNavigation::reachedTop(*nav(), page, 10000));
        // The page is known as a plain QWidget here, so its view model is read through the
        // property system. The cast gives null when the property holds something else.
        auto *model = qobject_cast<ECRechargeViewModel *>(page->property("viewModel").value<QObject *>());
        QVERIFY(model);
        QTRY_VERIFY(gateway().count(kMplRecharge) >= 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        // The model must hold no response at all. One filled with defaults would look like an
        // offer with a balance of zero.
        QVERIFY(!model->responseModel);
    }
};

QN_TEST_MAIN(tst_ECMemberPageLoads)
#include "tst_ECMemberPageLoads.moc"
