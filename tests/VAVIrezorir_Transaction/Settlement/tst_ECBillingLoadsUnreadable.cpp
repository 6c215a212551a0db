// The counter billing's own pages against answers they cannot read, as the cashier opens them:
// each answer is told with the page's message, and nothing of it is shown as rows, figures or a
// choice; a list shows no "暂无数据" under the message.

#include "ECCustomFieldPageController.h"
#include "ECCustomFieldPageList.h"
#include "ECCustomFieldPageListViewModel.h"
#include "ECCustomFieldPageViewModel.h"
#include "ECMultipleTitleView.h"
#include "ECOBMoreLevelCustomFieldViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECPromotionListViewController.h"
#include "ECPromotionListViewModel.h"
#include "ECSelectExpressViewController.h"
#include "ECSelectExpressViewModel.h"
#include "ECSelectPickPointViewController.h"
#include "ECSettlementIDCardInfoViewController.h"
#include "ECSettlementIDCardInfoViewModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECSettlementSelectGuideViewController.h"
#include "ECSettlementSelectGuideViewModel.h"
#include "ECTestCart.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAddressBook.h"
#include "SandboxGateway.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kBluGuideApi = QStringLiteral("ZODud.guideCommon.findCashierGuiderList");
const QString kBluSitesApi = QStringLiteral("VAVIrezorir.common.newPageListSites");
const QString kBluCardsApi = QStringLiteral("ZODud.billing.queryUserIdentifyInfoes");
const QString kBluOptionApi = QStringLiteral("ZODud.billing.queryCustomOptionIfoToC");
const QString kBluPromotionApi = QStringLiteral("ZODud.promotion.queryMajorSpecialActivityList");
// This one is a route path where the others are method names; the gateway takes either as the key
// for a behaviour and for its counts.
const QString kBluAddressRoute = QStringLiteral("/zodud/ec/guideCommon/queryAddressList");
// The member with stored cards and addresses.
constexpr qint64 kBluMember = 5001001;
} // namespace

// The tests share one course: set the bad answer, open the page, wait until the request has been
// counted, then look at the message column. A text there means the answer must be told and leave
// nothing behind, while an empty one means the answer is accepted and its rows appear.
class tst_ECBillingLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // The page underneath, from which some of the tests open theirs. The guarded pointer turns
    // null by itself when a reset destroys the page.
    QPointer<QNBaseViewController> m_root;

    SandboxGateway &gateway() const { return *m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }
    // Has to be called before the page is opened, because the first load goes out on opening. The
    // behaviour stays set until cleanup() removes it.
    void serveBad(const QString &api, int kind)
    {
        gateway().setBehaviour(api, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    // A page of small rows made huge is still within what the app reads: shown as it is.
    static void addKindsShowingHuge(const QString &pageMessage)
    {
        QNTestBadAnswers::Telling telling;
        // The empty text ends up in the message column of the huge row, and that is what sends a
        // test into its early return. Pages that call addRows() directly do without this
        // exemption.
        telling.huge.clear();
        QNTestBadAnswers::addRows(pageMessage, telling);
    }

private slots:
    void initTestCase() { QVERIFY(ECTestCart::startStage(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // The order matters: the stage is reset first, then toasts left over from it are cleared,
        // and the root page is pushed last. Waiting for it to come to rest keeps a test from
        // pushing its own page into a running transition.
        QVERIFY(ECTestCart::resetStage(m_harness));
        QNTestToast::clearAll();
        m_root = m_harness.push(new QNBaseViewController);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        // The bad answers go first, so a load started during the reset or by the next row gets an
        // ordinary one. Leftover toasts are cleared because the next row could take them for its
        // own message.
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_harness.reset());
    }

    // The guide picker's first page: no guides made of it, and no "暂无数据" saying the store
    // has none.
    void guideListIsTold_data() { addKindsShowingHuge(QStringLiteral("导购数据格式错误")); }
    void guideListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kBluGuideApi, kind);
        auto *picker = new ECSettlementSelectGuideViewController;
        m_harness.push(picker);
        QTRY_VERIFY(gateway().count(kBluGuideApi) >= 1);
        if (message.isEmpty()) {
            // Accepting the answer means that guides come of it. How many is left open, since the
            // row is about being read at all.
            QTRY_VERIFY(!picker->guideViewModel()->dataList().isEmpty());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // Only when no transfer is running and the refresh header has stopped is the empty list
        // final. Checked earlier, the lines below would also pass on a page still waiting for its
        // answer.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!picker->tableView()->refreshHeader()->isRefreshing());
        QVERIFY(picker->guideViewModel()->dataList().isEmpty());
        QCOMPARE(picker->tableView()->numberOfRowsInSection(0), 0);
        // The placeholder for an empty list must stay hidden even though there are no rows: an
        // unreadable answer is not the same as a store without guides.
        QVERIFY(!picker->tableView()->isEmptyDataSetVisible());
    }

    // The pickup-point sheet's first page: no sheet of sites made of it; the tint closes on a tap.
    void pickupSitesAreTold_data() { addKindsShowingHuge(QStringLiteral("自提点数据格式错误")); }
    void pickupSitesAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kBluSitesApi, kind);
        auto *sheet = new ECSelectPickPointViewController;
        sheet->setSiteId(0);
        sheet->show();
        // A closing sheet may delete itself. The guarded pointer is tested first in the conditions
        // below, so isPresented() is not called on a sheet that is gone.
        QPointer<ECSelectPickPointViewController> alive(sheet);
        QTRY_VERIFY(sheet->isPresented());
        QTRY_VERIFY(gateway().count(kBluSitesApi) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(!sheet->dataSource().isEmpty() && sheet->bgView() && sheet->cancelButton());
            // The button appears together with the sheet's content, so it is given time to come to
            // rest before the tap.
            QVERIFY(QNTestInput::settle(sheet->cancelButton()));
            QN_TAP(sheet->cancelButton());
            QTRY_VERIFY(!alive || !alive->isPresented());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(sheet->dataSource().isEmpty());
        // The panel with the sites is made only once there is something to list. As it is missing
        // here, a tap in the middle of the sheet lands on the tint and closes it.
        QVERIFY(!sheet->bgView());
        QN_TAP(sheet, QPoint(sheet->width() / 2, sheet->height() / 2));
        QTRY_VERIFY(!alive || !alive->isPresented());
    }

    // The customer's stored ID cards: no cards listed of it; the add button stays, as without
    // a list nothing but a new card can be carried.
    void idCardsAreTold_data() { QNTestBadAnswers::addRows(QStringLiteral("身份证数据格式错误")); }
    void idCardsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECSettlementSelectCustomerModel customer;
        customer.wid = kBluMember;
        // The customer goes into the shared billing state before the page opens, since open() is
        // not given a member here. The check of customerWid further down shows that the request
        // really asked for this one.
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        serveBad(kBluCardsApi, kind);
        ECSettlementIDCardInfoViewController *page = ECSettlementIDCardInfoViewController::open(m_root, {}, false);
        QVERIFY(page);
        QTRY_VERIFY(gateway().count(kBluCardsApi) >= 1);
        // There is no branch for an empty message, unlike in the other tests: each kind of bad
        // answer, the huge one included, has to be told on this page.
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->isLoadingShown());
        // Going through a variant accepts the id whether the request carried it as a number or as
        // text.
        QCOMPARE(gateway().lastParam(kBluCardsApi).value("customerWid").toVariant().toLongLong(), kBluMember);
        QVERIFY(page->viewModel()->dataList().isEmpty());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }

    // A level of a multi-level custom field: no options made of it, and not "选项无内容，请重新
    // 选择" (the level has options; they could not be read).
    void customOptionsAreTold_data() { addKindsShowingHuge(QStringLiteral("选项数据有误，请稍后重试")); }
    void customOptionsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kBluOptionApi, kind);
        // The smallest field that still loads options: one level, whose parent is 0. It gives the
        // pop-up a single page, so the list to look at is the one at index 0.
        const QVariantMap field{{"title", QStringLiteral("包装方式")},
                                {"id", 802},
                                {"level", 1},
                                {"titleInfoList", QVariantList{QVariantMap{{"level", 1}, {"parentId", 0}}}}};
        auto *pop = ECOBMoreLevelCustomFieldViewController::controllerWithParams(field, [](const QVariantMap &) {});
        pop->showFromParentVc(m_root);
        QPointer<ECOBMoreLevelCustomFieldViewController> alive(pop);
        QVERIFY(QNTestInput::settle(pop->titleLabel()));
        QTRY_VERIFY(gateway().count(kBluOptionApi) >= 1);
        ECCustomFieldPageList *list = pop->pageController()->viewModel()->pageControllers.value(0);
        QVERIFY(list);
        if (message.isEmpty()) {
            QTRY_VERIFY(!list->viewModel()->options().isEmpty());
            // The tap lands 30 below the top edge, where the area above the options closes the
            // pop-up.
            QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 30));
            QTRY_VERIFY(!alive || !alive->isPresented());
            return;
        }
        // The message is only looked for here and stays up while the loads finish, so the check
        // for the wrong text sees what is really on show. It is consumed after that.
        QVERIFY(QNTestToast::appears(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("选项无内容，请重新选择")));
        QVERIFY(QNTestToast::consume(message));
        // This table may have no refresh header at all, so the pointer is tested before it is
        // asked whether it is refreshing.
        QTRY_VERIFY(!list->tableView()->refreshHeader() || !list->tableView()->refreshHeader()->isRefreshing());
        QVERIFY(list->viewModel()->options().isEmpty());
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 30));
        QTRY_VERIFY(!alive || !alive->isPresented());
    }

    // The address sheet's first page: no sheet of addresses made of it; the tint closes on a tap.
    void addressSheetIsTold_data() { addKindsShowingHuge(QStringLiteral("收货地址数据有误，请稍后重试")); }
    void addressSheetIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The address book is put back to its initial entries, so the huge row has addresses to
        // show whatever ran before.
        gateway().service<SandboxAddressBook>().reset();
        serveBad(kBluAddressRoute, kind);
        auto *sheet = new ECSelectExpressViewController;
        // The member has to be set before show(), which sets off the first load.
        sheet->viewModel()->ecBizWid = kBluMember;
        sheet->show();
        QPointer<ECSelectExpressViewController> alive(sheet);
        QTRY_VERIFY(gateway().count(kBluAddressRoute) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(sheet->bgView() && !sheet->viewModel()->dataSource.isEmpty() && sheet->cancelButton());
            QVERIFY(QNTestInput::settle(sheet->cancelButton()));
            QN_TAP(sheet->cancelButton());
            // Closing this sheet has to destroy it; merely being hidden is not enough here, in
            // contrast to the pickup sheet.
            QTRY_VERIFY(!alive);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!sheet->isLoadingShown());
        QVERIFY(sheet->viewModel()->dataSource.isEmpty());
        QVERIFY(!sheet->bgView());
        QN_TAP(sheet);
        QTRY_VERIFY(!alive);
    }

    // The counter's promotion tab, opened as the cashier opens it: no suits made of the answer,
    // and no "暂无数据" saying there are none.
    void promotionListIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("促销活动数据有误，请稍后重试")); }
    void promotionListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kBluPromotionApi, kind);
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && container->isVisible());
        QPushButton *tab = container->titleView()->btnsArray().value(1);
        // The tab is picked by position, so its text is checked as well: with another order of
        // tabs the test stops here and does not go on to tap the wrong one.
        QVERIFY(tab && tab->text() == QStringLiteral("促销"));
        QVERIFY(QNTestInput::settle(tab));
        QN_TAP(tab);
        // The cast gives null if the tap did not bring the promotion list to the front, and then
        // no request would be worth waiting for.
        auto *list = qobject_cast<ECPromotionListViewController *>(container->currentTab());
        QVERIFY(list);
        QTRY_VERIFY(gateway().count(kBluPromotionApi) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(!list->viewModel()->dataList().isEmpty());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!list->tableView()->refreshHeader() || !list->tableView()->refreshHeader()->isRefreshing());
        QVERIFY(list->viewModel()->dataList().isEmpty());
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECBillingLoadsUnreadable)
#include "tst_ECBillingLoadsUnreadable.moc"
