// The order search page against the sandbox's orders, driven by taps and typing: opening by
// class name with the first type, the type picker, searching by order number (and with an empty
// field), reloading a tab only when its keyword or type changed, searching by store through the
// store lookup (name and number), clearing, and a failed tab request.

#include "ECTestStore.h"
#include "ECStoreContext.h"
#include "QNTestMain.h"
#include "ECGlobalVariable.h"
#include "ECOrderListController.h"
#include "ECOrderSearchController.h"
#include "ECOrderSearchListHomeController.h"
#include "ECOrderSearchRetrievalCell.h"
#include "ECOrderSearchRetrievalController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSearchFilterRoute = QStringLiteral("/zodud/ec/basicMsg/orderFilter");
const QString kSearchListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kSearchStoreRoute = QStringLiteral("VAVIrezorir.store.queryStoreListWithDepartment");
constexpr int kSearchWaitMs = QNTestRunner::kPatienceMs;

QStringList searchShownOrders(ECOrderListController *page)
{
    QStringList numbers;
    for (int section = 0; section < page->tableView()->numberOfSections(); ++section)
        numbers << page->viewModel()->orderAt(section)->orderNo;
    return numbers;
}
} // namespace

class tst_ECOrderSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    ECOrderManageTypesModelPtr m_types;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // As the order-management page opens it: with its tab definition.
    ECOrderSearchController *open(int sourceType = 0)
    {
        m_types = std::make_shared<ECOrderManageTypesModel>();
        auto *page = ECOrderSearchController::open(m_harness.navigation()->topViewController(),
                                                   {quint64(sourceType), m_types, ECStoreContext::current()}, false);
        if (!page || !QNTestInput::settle(page->textField()))
            return nullptr;
        return page;
    }

    // Opens the picker unless it is open, and taps the type's row.
    [[nodiscard]] static bool chooseType(ECOrderSearchController *page, const QString &title)
    {
        QNFilterViewController *picker = page->filterViewController();
        if ((!picker || !picker->isVisible()) && !QNTestInput::tap(page->typeBtn()))
            return false;
        picker = page->filterViewController();
        const int row = int(page->viewModel()->fillerTitleArray().indexOf(title));
        if (!picker || row < 0) {
            qWarning() << "no picker or no type" << title << page->viewModel()->fillerTitleArray();
            return false;
        }
        // The list shows six rows at most: the user scrolls to the later ones.
        QNTableView *list = picker->tableView();
        QNTableViewCell *cell = nullptr;
        if (!QNTestRunner::waitFor([&] { return !picker->isAnimating() && list->viewport()->height() > 0; })) {
            qWarning() << "the picker never opened";
            return false;
        }
        for (int turn = 0; turn < 6; ++turn) {
            QTest::qWait(20);
            cell = list->cellForRowAtIndexPath({0, row});
            if (cell && list->viewport()->rect().contains(cell->geometry()))
                break;
            if (!QNTestInput::scroll(list->viewport(), QPoint(0, -120)))
                return false;
        }
        if (!cell) {
            qWarning() << "no row" << row;
            return false;
        }
        if (!QNTestInput::settle(cell) || !QNTestInput::tap(cell))
            return false;
        if (!QNTestRunner::waitFor([picker] { return !picker->isVisible(); })) {
            qWarning() << "the picker stays";
            return false;
        }
        return true;
    }

    [[nodiscard]] static bool lookupSettled(ECOrderSearchController *page)
    {
        ECOrderSearchRetrievalViewModel *lookup = page->retrievalController()->viewModel();
        const bool idle = QNTestRunner::waitFor([lookup] { return !lookup->isLoading() && !lookup->needRewLoad(); }, kSearchWaitMs);
        QTest::qWait(5);
        return idle;
    }

    [[nodiscard]] static bool tapStore(ECOrderSearchController *page, const QString &name)
    {
        ECOrderSearchRetrievalController *lookup = page->retrievalController();
        int row = -1;
        if (!QNTestRunner::waitFor([&] {
                for (qsizetype i = 0; i < lookup->viewModel()->dataList().size(); ++i) {
                    if (lookup->viewModel()->storeAt(i)->storeName == name)
                        row = int(i);
                }
                return row >= 0 && lookup->tableView()->cellForRowAtIndexPath({0, row});
            }, kSearchWaitMs))
            return false;
        return QNTestInput::tap(lookup->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // The results' current tab once its list request number `listRequests` went out and the
    // answer to its latest request is shown (its refresh header gone, as the user sees it).
    ECOrderListController *currentTab(ECOrderSearchController *page, int listRequests)
    {
        if (!QNTestRunner::waitFor([&] { return page->listHomeController() && !page->listHomeController()->subViewControllersArray().isEmpty(); },
                             kSearchWaitMs))
            return nullptr;
        ECOrderSearchListHomeController *results = page->listHomeController();
        if (!QNTestRunner::waitFor([&] { return gateway()->count(kSearchListRoute) >= listRequests; }, kSearchWaitMs))
            return nullptr;
        ECOrderListController *tab = nullptr;
        if (!QNTestRunner::waitFor([&] {
                tab = results->subViewControllersArray().value(results->selectedIndex());
                const QNRefreshHeader *header = tab ? tab->tableView()->refreshHeader() : nullptr;
                return tab && !results->isLoadingShown() && (!header || !header->isRefreshing());
            }, kSearchWaitMs))
            return nullptr;
        return tab;
    }

    int listRequests() const { return gateway()->count(kSearchListRoute); }

    QJsonObject lastListQuery() const
    {
        return gateway()->lastParam(kSearchListRoute).value(QStringLiteral("queryParameter")).toObject();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        // The merchant's store 7001 on the retail line: all nine types.
        QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("1")}, {QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez")}},
                                QStringLiteral("AMSelAccountModel"));
        ECTestStore::actAsStore();
    }

    void cleanup()
    {
        QNSVP::dismiss();
        QVERIFY(m_harness.reset());
    }

    // Opens with the first type, the keyboard on the field; the picker offers the nine types,
    // a store-linked one shows the lookup (empty: nothing asked), another hides it again.
    void opensAndPicksTypes()
    {
        ECOrderSearchController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索订单"));
        QVERIFY(page->textField()->hasFocus());
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入外部订单号"));
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("外部订单号"));
        QVERIFY(page->retrievalController()->isHidden());
        QVERIFY(page->celarBtn()->isHidden());
        QVERIFY(!page->listHomeController());
        QCOMPARE(page->orderManageTypesModel(), m_types);

        QN_TAP(page->typeBtn());
        QVERIFY(page->typeArrowBtn()->isSelected());
        QVERIFY(!page->textField()->hasFocus());
        QCOMPARE(page->filterViewController()->dataList().size(), 9);
        QTest::keyClick(page->window(), Qt::Key_Escape); // nothing: the picker closes by a choice or a tap
        QVERIFY(chooseType(page, QStringLiteral("门店编号")));
        QVERIFY(!page->typeArrowBtn()->isSelected());
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("门店编号"));
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入门店编号"));
        QVERIFY(page->retrievalController()->isVisible());
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kSearchStoreRoute), 0);

        QVERIFY(chooseType(page, QStringLiteral("手机号")));
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入客户手机号"));
        QVERIFY(page->retrievalController()->isHidden());
    }

    // An empty field searches with the empty keyword; the order number finds its order; the
    // same search again reloads nothing, another type reloads the current tab, and a tab is
    // loaded when entered, with the search's keyword and type.
    void searchesByOrderNumber()
    {
        ECOrderSearchController *page = open();
        QVERIFY(page);
        QN_TAP(page->searchButton());
        // An empty field searches the empty keyword; only the answer to the latest request counts.
        ECOrderListController *tab = currentTab(page, 1);
        QVERIFY(tab);
        QCOMPARE(gateway()->count(kSearchFilterRoute), 1);
        QCOMPARE(page->listHomeController()->titlesArray(),
                 (QStringList{QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("待发货"),
                              QStringLiteral("待自提"), QStringLiteral("已发货"), QStringLiteral("已完成")}));
        QCOMPARE(lastListQuery().value(QStringLiteral("searchType")).toInteger(), 18);
        QCOMPARE(lastListQuery().value(QStringLiteral("keyword")).toString(), QString());
        QCOMPARE(tab->orderManageTypesModel(), m_types);
        // The empty keyword searched again: the tab is up to date, no reload starts.
        QN_TAP(page->searchButton());
        QVERIFY(!tab->tableView()->refreshHeader()->isRefreshing());

        QVERIFY(chooseType(page, QStringLiteral("订单编号")));
        QN_TYPE(page->textField(), QStringLiteral("  2026121800000003 "));
        QVERIFY(page->celarBtn()->isVisible());
        QCOMPARE(page->textFieldRightCon(), 25.0);
        const int firstSearch = listRequests();
        QN_KEY(page->textField(), Qt::Key_Return);
        QVERIFY(page->celarBtn()->isHidden());
        tab = currentTab(page, firstSearch + 1);
        QVERIFY(tab);
        QCOMPARE(lastListQuery().value(QStringLiteral("searchType")).toInteger(), 4);
        QCOMPARE(lastListQuery().value(QStringLiteral("keyword")).toString(), QStringLiteral("2026121800000003"));
        QTRY_COMPARE_WITH_TIMEOUT(searchShownOrders(tab), QStringList{QStringLiteral("2026121800000003")}, kSearchWaitMs);
        QCOMPARE(gateway()->count(kSearchFilterRoute), 1); // the tabs load once
        const int listed = listRequests();
        QCOMPARE(listed, firstSearch + 1);

        QN_TAP(page->searchButton());
        QTest::qWait(300);
        QCOMPARE(gateway()->count(kSearchListRoute), listed);

        QVERIFY(chooseType(page, QStringLiteral("商品名称")));
        QCOMPARE(page->textField()->text(), QStringLiteral("  2026121800000003 ")); // a new type keeps the text
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kSearchListRoute), listed); // and searches nothing by itself
        QN_TAP(page->searchButton());
        QVERIFY(currentTab(page, listed + 1));
        QCOMPARE(lastListQuery().value(QStringLiteral("searchType")).toInteger(), 1);

        QNPageMenuView *menu = page->listHomeController()->menuView();
        QN_TAP(menu, menu->itemRect(1).center().toPoint());
        QVERIFY(currentTab(page, listed + 2));
        QCOMPARE(page->listHomeController()->selectedIndex(), 1);
        QCOMPARE(lastListQuery().value(QStringLiteral("orderStatuses")).toArray(), (QJsonArray{10}));
        QCOMPARE(lastListQuery().value(QStringLiteral("searchType")).toInteger(), 1);
        QCOMPARE(lastListQuery().value(QStringLiteral("keyword")).toString(), QStringLiteral("2026121800000003"));
        // Back on the first tab, already up to date: nothing reloads.
        QN_TAP(menu, menu->itemRect(0).center().toPoint());
        QTest::qWait(300);
        QCOMPARE(gateway()->count(kSearchListRoute), listed + 2);
    }

    // A store-linked type searches orders only once a store is picked: typing asks the lookup,
    // the search button reloads it, a picked store's name goes into the field and the tabs list
    // that store's orders; the store-number type too; clearing reloads the lookup empty.
    void searchesByStore()
    {
        ECOrderSearchController *page = open();
        QVERIFY(page);
        QVERIFY(chooseType(page, QStringLiteral("门店名称")));
        QN_TYPE(page->textField(), QStringLiteral("宁波"));
        QVERIFY(lookupSettled(page));
        QCOMPARE(gateway()->lastParam(kSearchStoreRoute).value(QStringLiteral("queryParameter")).toObject()
                     .value(QStringLiteral("storeName")).toString(),
                 QStringLiteral("宁波"));
        const int lookups = gateway()->count(kSearchStoreRoute);
        QVERIFY(lookups >= 1 && lookups <= 2); // the second keystroke waits for the first answer

        QN_TAP(page->searchButton());
        QVERIFY(lookupSettled(page));
        QCOMPARE(gateway()->count(kSearchStoreRoute), lookups + 1);
        QVERIFY(!page->listHomeController());
        QCOMPARE(gateway()->count(kSearchListRoute), 0);

        QVERIFY(tapStore(page, QStringLiteral("宁波天一店")));
        QVERIFY(page->retrievalController()->isHidden());
        QCOMPARE(page->textField()->text(), QStringLiteral("宁波天一店"));
        ECOrderListController *tab = currentTab(page, 1);
        QVERIFY(tab);
        QCOMPARE(gateway()->lastParam(kSearchListRoute).value(QStringLiteral("ecBizStoreId")).toString(), QStringLiteral("7002"));
        QVERIFY(!lastListQuery().contains(QStringLiteral("keyword")));
        QTRY_COMPARE_WITH_TIMEOUT(searchShownOrders(tab),
                                  (QStringList{QStringLiteral("2026121800000021"), QStringLiteral("2026121800000022")}),
                                  kSearchWaitMs);
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kSearchStoreRoute), lookups + 1); // the name put in asks nothing

        // The number type: the field's text is looked up as a number at once; clearing asks
        // for an empty number; the picked store's name (not its number) goes into the field and
        // the current tab reloads for the new type.
        QVERIFY(chooseType(page, QStringLiteral("门店编号")));
        QVERIFY(page->retrievalController()->isVisible());
        QVERIFY(lookupSettled(page));
        QCOMPARE(gateway()->lastParam(kSearchStoreRoute).value(QStringLiteral("queryParameter")).toObject()
                     .value(QStringLiteral("storeNumber")).toString(),
                 QStringLiteral("宁波天一店"));
        QN_TAP(page->textField());
        QN_TAP(page->celarBtn());
        QVERIFY(page->textField()->text().isEmpty());
        QVERIFY(lookupSettled(page));
        const QJsonObject cleared = gateway()->lastParam(kSearchStoreRoute).value(QStringLiteral("queryParameter")).toObject();
        QVERIFY(cleared.contains(QStringLiteral("storeNumber")));
        QCOMPARE(cleared.value(QStringLiteral("storeNumber")).toString(), QString());

        QN_TYPE(page->textField(), QStringLiteral("7002"));
        QVERIFY(lookupSettled(page));
        const int byName = listRequests();
        QVERIFY(tapStore(page, QStringLiteral("宁波天一店")));
        QCOMPARE(page->textField()->text(), QStringLiteral("宁波天一店"));
        QVERIFY(currentTab(page, byName + 1));
        QCOMPARE(gateway()->lastParam(kSearchListRoute).value(QStringLiteral("ecBizStoreId")).toString(), QStringLiteral("7002"));
        QCOMPARE(tab->searchType, 1002);
    }

    // Opened for a guide's own orders, every result tab asks for the signed-in user's orders only.
    void guideSearchesOwnOrders()
    {
        const QVariantMap signedIn = QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel")).value_or(QVariantMap());
        auto restore = qScopeGuard([signedIn] { QNUserDefaults::setDict(signedIn, QStringLiteral("AMUserInfoModel")); });
        QVariantMap guide = signedIn;
        guide.insert(QStringLiteral("wid"), 10001);
        QNUserDefaults::setDict(guide, QStringLiteral("AMUserInfoModel"));
        ECOrderSearchController *page = open(1);
        QVERIFY(page);
        QCOMPARE(page->sourceType, quint64(1));
        QN_TYPE(page->textField(), QStringLiteral("E1"));
        QN_TAP(page->searchButton());
        ECOrderListController *tab = currentTab(page, 1);
        QVERIFY(tab);
        QCOMPARE(tab->guiderWid, QStringLiteral("10001"));
        QCOMPARE(lastListQuery().value(QStringLiteral("guiderWid")).toString(), QStringLiteral("10001"));
        QCOMPARE(page->listHomeController()->subViewControllersArray().last()->guiderWid, QStringLiteral("10001"));
    }

    // Without tabs (the request failed) the results stay empty, and later searches show nothing.
    void failedTabRequestShowsNothing()
    {
        SandboxGateway::Behaviour failing;
        failing.errcode = QStringLiteral("500");
        failing.errmsg = QStringLiteral("系统繁忙");
        gateway()->setBehaviour(kSearchFilterRoute, failing);
        ECOrderSearchController *page = open();
        QVERIFY(page);
        QN_TYPE(page->textField(), QStringLiteral("E1"));
        QN_TAP(page->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSearchFilterRoute), 1, kSearchWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->listHomeController()->isLoadingShown(), kSearchWaitMs);
        QVERIFY(page->listHomeController()->titlesArray().isEmpty());
        QN_TYPE(page->textField(), QStringLiteral("E2"));
        QN_TAP(page->searchButton());
        QTest::qWait(300);
        QCOMPARE(gateway()->count(kSearchFilterRoute), 1);
        QCOMPARE(gateway()->count(kSearchListRoute), 0);
    }
};

QN_TEST_MAIN(tst_ECOrderSearch)
#include "tst_ECOrderSearch.moc"
