// The customer search page through real input against the sandbox gateway: a search by name or
// phone lists the matching customers (the list query with "searchKey" 8 and the text as typed,
// no sort), blank text is refused on the button and ignored on the return key, the scan button
// by mode, the router's "aggregation" taking the scan back to the scanner, task mode covering
// the search area, the list's filter button in the page's bar, and a new result set emptying the
// choice of the one before.

#include "QNTestSession.h"
#include "QNTestMain.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECQueryMemberViewController.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECTestCodePhoto.h"
#include "ECTestCouponSend.h"
#include "ECTestStore.h"
#include "QNBarButtonItem.h"
#include "QNScanFrameSource.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSearchPageListRoute = QStringLiteral("/ec/guideCustomer/queryCustomerList");
const QString kSearchPageTaskRoute = QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers");
// The rights the workbench keeps for store 7001's store-wide customer management.
const QString kSearchPageStoreRights = QStringLiteral(
    "zoDud#work.customermanage,zoDud#work.customermanage#all,zoDud#work.customermanage#tagging,"
    "zoDud#work.customermanage#sendCoupons,zoDud#work.customermanage#sendMessage");

QList<qint64> searchPageWids(ECSearchCustomerListViewController *list)
{
    QList<qint64> wids;
    for (const ECMyCustomerRow &row : list->viewModel()->customers())
        wids << row->wid;
    return wids;
}
} // namespace

class tst_ECSearchCustomerViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The account 10006 on both sides, at store 7001 with store-wide customer management.
    void actAsStoreManager()
    {
        QNTestSession::signInAs(*gateway(), QStringLiteral("10006"));
        ECTestStore::actAsStore(kSearchPageStoreRights);
    }

    // The page as an opener makes it, pushed; its list's first page loaded.
    ECSearchCustomerViewController *openSearch(const ECSearchCustomerViewController::Args &args, int firstRows = 10)
    {
        auto *page = new ECSearchCustomerViewController;
        page->setArgs(args);
        m_harness.push(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        if (!QTest::qWaitFor([&] { return list->viewModel()->customers().size() == firstRows && !list->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    // The list has taken its latest answer: the refresh over, the table showing the rows.
    static bool resultsShown(ECSearchCustomerListViewController *list)
    {
        return QTest::qWaitFor([list] {
            QNRefreshHeader *header = list->tableView()->refreshHeader();
            return header && !header->isRefreshing()
                && list->tableView()->numberOfRowsInSection(0) == list->viewModel()->customers().size();
        });
    }

    // Pulls the list up, as a user does to reach the next page, until it holds `rows` rows.
    static bool loadMore(ECSearchCustomerListViewController *list, int rows)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!QNTestInput::scroll(list->tableView(), QPoint(0, -1200)))
                return false;
            if (QTest::qWaitFor([&] { return list->viewModel()->customers().size() == rows
                                              && list->tableView()->numberOfRowsInSection(0) == rows; }, 500))
                return true;
        }
        return false;
    }

    QJsonObject lastQueryParameter(const QString &route = kSearchPageListRoute) const
    {
        return gateway()->lastParam(route).value("queryParameter").toObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCouponSend::startStage(m_harness, m_dir));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        actAsStoreManager();
        gateway()->service<SandboxCustomerBook>().reset();
        gateway()->clearReceived();
    }
    void cleanup() { QVERIFY(m_harness.reset()); }

    void searchByNameOrPhone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byReturnKey");
        QTest::addColumn<QList<qint64>>("wids");
        QTest::newRow("a name, button") << QStringLiteral("王芳") << false << QList<qint64>{1001};
        QTest::newRow("a name, return key") << QStringLiteral("李伟") << true << QList<qint64>{1002};
        QTest::newRow("a phone number") << QStringLiteral("13900001007") << false << QList<qint64>{1007};
        QTest::newRow("part of a name") << QStringLiteral("郭") << false << QList<qint64>{1004, 1018};
        QTest::newRow("nobody") << QStringLiteral("没有这个人") << false << QList<qint64>{};
    }
    void searchByNameOrPhone()
    {
        QFETCH(QString, text);
        QFETCH(bool, byReturnKey);
        QFETCH(QList<qint64>, wids);
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2, .from = 0});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索客户"));
        QCOMPARE(page->searchBarTextFild()->placeholderText(), QStringLiteral("请输入客户昵称、手机号"));
        // The first page was the whole list, without a search.
        QVERIFY(!gateway()->lastParam(kSearchPageListRoute).contains("queryParameter"));
        QN_TYPE(page->searchBarTextFild(), text);
        if (byReturnKey)
            QN_KEY(page->searchBarTextFild(), Qt::Key_Return);
        else
            QN_TAP(page->searchBtn());
        ECSearchCustomerListViewController *list = page->listViewController();
        QTRY_COMPARE(searchPageWids(list), wids);
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), int(wids.size()));
        const QJsonObject body = gateway()->lastParam(kSearchPageListRoute);
        QCOMPARE(lastQueryParameter(), (QJsonObject{{"searchKey", 8}, {"searchKeyWord", text}}));
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.value("customerListType").toInt(), 2);
        QVERIFY(!body.contains("orderBy"));
        if (wids.isEmpty())
            QTRY_VERIFY(list->tableView()->isEmptyDataSetVisible());
    }

    // The text goes out as typed, spaces and all.
    void theTextIsNotTrimmed()
    {
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2});
        QVERIFY(page);
        QN_TYPE(page->searchBarTextFild(), QStringLiteral(" 王芳 "));
        QN_TAP(page->searchBtn());
        QTRY_COMPARE(lastQueryParameter().value("searchKeyWord").toString(), QStringLiteral(" 王芳 "));
    }

    // Blank text: the button says what to type; the return key does nothing at all.
    void blankTextIsNoSearch_data()
    {
        QTest::addColumn<QString>("blanks");
        QTest::addColumn<bool>("byReturnKey");
        QTest::newRow("spaces, button") << QStringLiteral("   ") << false;
        QTest::newRow("nothing, button") << QString() << false;
        QTest::newRow("spaces, return key") << QStringLiteral("   ") << true;
        QTest::newRow("an ideographic space, return key") << QStringLiteral("\u3000") << true;
    }
    void blankTextIsNoSearch()
    {
        QFETCH(QString, blanks);
        QFETCH(bool, byReturnKey);
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2});
        QVERIFY(page);
        const int sent = gateway()->count(kSearchPageListRoute);
        if (blanks.isEmpty())
            QN_TAP(page->searchBarTextFild());
        else
            QN_TYPE(page->searchBarTextFild(), blanks);
        if (byReturnKey) {
            QN_KEY(page->searchBarTextFild(), Qt::Key_Return);
            QTest::qWait(0);
            QVERIFY(!QNTestToast::shown());
        } else {
            QN_TAP(page->searchBtn());
            QVERIFY(QNTestToast::consume(QStringLiteral("请输入客户昵称、手机号")));
        }
        QCOMPARE(gateway()->count(kSearchPageListRoute), sent);
        QCOMPARE(searchPageWids(page->listViewController()).size(), 10);
    }

    void scanButtonByMode_data()
    {
        QTest::addColumn<quint64>("from");
        QTest::addColumn<bool>("shown");
        QTest::newRow("plain search") << quint64(0) << true;
        QTest::newRow("choosing for a send") << quint64(1) << false;
    }
    void scanButtonByMode()
    {
        QFETCH(quint64, from);
        QFETCH(bool, shown);
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2, .from = from});
        QVERIFY(page);
        QCOMPARE(page->scanBtn()->isVisible(), shown);
        QCOMPARE(page->listViewController()->isBatch(), from == 1);
        if (shown)
            QN_REACHABLE(page->scanBtn());
    }

    // Opened by the router from the workbench scanner's manual input: the scan goes back.
    void aggregationScanGoesBackToTheScanner()
    {
        QWidget *root = m_harness.navigation()->topViewController();
        auto *scanner = new QNBaseViewController;
        m_harness.push(scanner);
        QWidget *pushed = QNJumpVCViewModel::viewController(scanner, QStringLiteral("ECSearchCustomerViewController"),
                                                            false, {{"aggregation", true}, {"customerListType", 2},
                                                                    {"from", 0}, {"superController", "ignored"}});
        auto *page = qobject_cast<ECSearchCustomerViewController *>(pushed);
        QVERIFY(page);
        QVERIFY(page->aggregation());
        QCOMPARE(page->customerListType(), qint64(2));
        QTRY_VERIFY(page->isVisible());
        QN_TAP(page->scanBtn());
        QTRY_COMPARE(m_harness.navigation()->topViewController(), scanner);
        QVERIFY(root != scanner);
    }

    // Task mode: the task's customers under the navigation bar, no search area, no filter.
    void taskModeListsTheTasksCustomers()
    {
        ECSearchCustomerViewController *page = openSearch(
            {.customerListType = 2, .from = 1, .cyclicQuestId = 9102, .isAppointCustomerForCoupon = true});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("任务客户"));
        QVERIFY(!page->searchView()->isVisible());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        ECSearchCustomerListViewController *list = page->listViewController();
        QCOMPARE(list->mapTo(page, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(list->size(), page->size());
        QCOMPARE(lastQueryParameter(kSearchPageTaskRoute).value("cyclicQuestId").toInt(), 9102);
        // The task's customers come without check boxes, and a tap does nothing.
        for (const ECMyCustomerRow &row : list->viewModel()->customers())
            QCOMPARE(row->selectBtnStatus, ECMyCustomerPageListModel::SelectNone);
        QN_TAP_ROW(list->tableView(), {0, 0});
        QTest::qWait(0);
        QCOMPARE(m_harness.navigation()->topViewController(), page);
        QVERIFY(list->choosedCustomerMutArr().isEmpty());
    }

    // The filter button the list built is the one in the page's navigation bar.
    void theListsFilterButtonIsInTheBar()
    {
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2});
        QVERIFY(page);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(item);
        QCOMPARE(item, page->listViewController()->filiterItem());
        QVERIFY(item->customView() && item->customView()->isVisible());
    }

    // Choosing for a send: rows of later pages count towards the same 20, the 21st is refused,
    // and a new search empties the choice, so twenty can be chosen again.
    void aNewResultSetEmptiesTheChoice()
    {
        ECSearchCustomerViewController *page = openSearch({.customerListType = 2, .from = 1});
        QVERIFY(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("139000010"));
        QN_TAP(page->searchBtn());
        // 1003 has no phone: the results are not the whole list's first page.
        QTRY_VERIFY(searchPageWids(list).contains(1011));
        QVERIFY(resultsShown(list));
        for (int row = 0; row < 10; ++row)
            QN_TAP_ROW(list->tableView(), {0, row});
        QVERIFY(loadMore(list, 20));

        for (int row = 10; row < 20; ++row)
            QN_TAP_ROW(list->tableView(), {0, row});
        QTRY_COMPARE(list->choosedCustomerMutArr().size(), 20);
        QVERIFY(loadMore(list, 24));
        QN_TAP_ROW(list->tableView(), {0, 20});
        QVERIFY(QNTestToast::consume(QStringLiteral("最多只能选择 20 位客户")));
        QCOMPARE(list->choosedCustomerMutArr().size(), 20);
        QCOMPARE(list->viewModel()->customers().at(20)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        // In list order.
        QList<qint64> chosen;
        for (const ECMyCustomerRow &row : list->choosedCustomerMutArr())
            chosen << row->wid;
        QCOMPARE(chosen, searchPageWids(list).mid(0, 20));

        // A new search: nothing chosen, and the first tap is no 21st.
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("1390000101"));
        QN_TAP(page->searchBtn());
        QTRY_COMPARE(lastQueryParameter().value("searchKeyWord").toString(), QStringLiteral("1390000101"));
        QTRY_VERIFY(list->choosedCustomerMutArr().isEmpty());
        QTRY_COMPARE(searchPageWids(list).first(), qint64(1010));
        QVERIFY(resultsShown(list));
        QVERIFY(list->selectedCustomerArr().isEmpty());
        QN_TAP_ROW(list->tableView(), {0, 0});
        QVERIFY(!QNTestToast::shown(QStringLiteral("最多只能选择 20 位客户")));
        QCOMPARE(list->choosedCustomerMutArr().size(), 1);
        QCOMPARE(list->viewModel()->customers().first()->selectBtnStatus, ECMyCustomerPageListModel::SelectChosen);
    }

    // The scan button opens the member query scanner (search type by list type); the scanned
    // customer's detail opens from the search page with the same list type.
    void aScannedCustomerOpensItsDetail_data()
    {
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<quint64>("searchType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("wid");
        QTest::newRow("the store's customers") << qint64(2) << quint64(3) << QStringLiteral("QNCUST1015") << qint64(1015);
        QTest::newRow("my customers") << qint64(1) << quint64(1) << QStringLiteral("QNCUST1002") << qint64(1002);
    }
    void aScannedCustomerOpensItsDetail()
    {
        QFETCH(qint64, listType);
        QFETCH(quint64, searchType);
        QFETCH(QString, code);
        QFETCH(qint64, wid);
        ECSearchCustomerViewController *page = openSearch({.customerListType = listType, .from = 0},
                                                          listType == 1 ? 8 : 10);
        QVERIFY(page);
        QN_TAP(page->scanBtn());
        ECQueryMemberViewController *scanner = nullptr;
        QTRY_VERIFY((scanner = qobject_cast<ECQueryMemberViewController *>(m_harness.navigation()->topViewController())));
        QCOMPARE(scanner->searchType(), searchType);
        QVERIFY(QNTestNavigation::finishTransition(*m_harness.navigation()));
        // No camera here: the customer's code is handed in as a picture.
        auto *source = new QNImageFrameSource;
        scanner->setFrameSource(source);
        scanner->startScan();
        source->feed(ECTestCodePhoto::photo(code));
        ECMyCustomerDetailViewController *detail = nullptr;
        QTRY_VERIFY2((detail = qobject_cast<ECMyCustomerDetailViewController *>(m_harness.navigation()->topViewController())),
                     m_harness.navigation()->topViewController()->metaObject()->className());
        QCOMPARE(detail->queryWid(), wid);
        QCOMPARE(detail->customerListType(), listType);
        // The scanner is gone: back from the detail is the search page.
        const QList<QWidget *> stack = m_harness.navigation()->viewControllers();
        QCOMPARE(stack.at(stack.size() - 2), page);
    }

    // A search made while the first page is still on its way is not lost: its answer is shown.
    void aSearchDuringTheFirstLoadIsKept()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway()->setBehaviour(kSearchPageListRoute, hold);
        auto *page = new ECSearchCustomerViewController;
        page->setArgs({.customerListType = 2});
        m_harness.push(page);
        QTRY_COMPARE(gateway()->heldCount(kSearchPageListRoute), 1);
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("王芳"));
        QN_TAP(page->searchBtn());
        QTRY_COMPARE(gateway()->count(kSearchPageListRoute), 2);
        gateway()->release(kSearchPageListRoute);
        ECSearchCustomerListViewController *list = page->listViewController();
        QTRY_COMPARE(searchPageWids(list), QList<qint64>{1001});
        QVERIFY(resultsShown(list));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(searchPageWids(list), QList<qint64>{1001});
    }
};

QN_TEST_MAIN(tst_ECSearchCustomerViewController)
#include "tst_ECSearchCustomerViewController.moc"
