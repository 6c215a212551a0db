// The e-commerce workbench's customer entries as the running app wires them: "客户管理" of the
// store with customer management opens the store's customer list through the customer target
// (pages of 10, 10 and 5 as the user pulls up), "我的客户" of the guide's store opens the page
// with its customers and groups tabs; each entry is offered only with its right.

#include "ECTestStore.h"
#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNWorkbenchFooterItem.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both list tests read the last request on this route: customerListType is 2 for the store's list
// and 1 for the guide's own customers.
const QString kCustomerBookListRoute = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerList");
} // namespace

namespace WTS = ECWorkbenchTestStage;

// Each test acts as a store with given rights, pushes the workbench, taps a tile and then checks
// two things: the router call recorded in m_calls and the page on top. The stage is shared by the
// tests, while init() resets the pages and the recorded calls.
class tst_ECWorkbenchCustomerBook : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Handed to WTS::start() once and read by the tests as "target/action" strings. It is cleared
    // before each test, or an earlier call could satisfy a later contains().
    QStringList m_calls;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The workbench of the acting store, its entries judged by the store's rights.
    QWidget *workbench()
    {
        return WTS::pushWorkbench(m_stage);
    }

    // Must run before workbench(), because the tiles are judged by the rights in force. The
    // gateway's session is copied, given the test store's wid and set back, which leaves its other
    // fields as they were.
    void actIn(const QString &storeId, const QString &rights)
    {
        ECTestStore::actAsStoreOf(storeId, rights);
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_stage.gateway()->setSession(session);
    }

    // expected is the total number of rows after the pull, not the size of the page: going from 10
    // rows to 20 takes 20.
    bool pullUp(QNBaseGeneralTableController *list, int expected)
    {
        QNRefreshFooter *footer = list->tableView()->refreshFooter();
        // The footer offers more once the last page's answer is shown.
        if (!QNTestRunner::waitFor([footer] { return !footer->isRefreshHidden() && !footer->isRefreshing(); }))
            return false;
        // Scrolls until the footer starts loading or the rows are already there. The limit of 40
        // turns ends the loop when the footer never reacts, and the wait below then fails.
        for (int turn = 0; turn < 40 && !footer->isRefreshing() && list->viewModel()->dataList().size() < expected; ++turn) {
            if (!QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -1200)))
                return false;
        }
        // The count must be exact and the footer at rest, so a page added twice makes this time
        // out.
        return QNTestRunner::waitFor([&] { return list->viewModel()->dataList().size() == expected && !footer->isRefreshing(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3006"), QStringLiteral("5006"), m_calls));
        VAVIrezorir_CustomerModule::registerModule();
    }

    void cleanupTestCase()
    {
        WTS::finish(m_stage);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        QNTestToast::clearAll();
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
    }

    void customerManagementPagesThroughTheStore()
    {
        actIn(QStringLiteral("7001"), QStringLiteral("App#work;zoDud#work.customermanage;zoDud#work.customermanage#all"));
        QWidget *page = workbench();
        QVERIFY(page);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(page, QStringLiteral("客户管理"))));
        QN_TAP(tile);
        // Checked right after the tap without waiting: the tile is expected to call the router
        // within the tap itself.
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Customer/CustomerManage")));
        QNBaseGeneralTableController *list = nullptr;
        // The order matters: the cast gives null for any other page, which stops the condition
        // before list is used. The first page of 10 rows must be in before pulling starts.
        QTRY_VERIFY(!nav()->isTransitionRunning()
                    && (list = qobject_cast<QNBaseGeneralTableController *>(nav()->topViewController()))
                    && list->viewModel()->dataList().size() == 10);
        QCOMPARE(QLatin1String(list->metaObject()->className()), QLatin1String("ECMyCustomerViewController"));
        QCOMPARE(list->windowTitle(), QStringLiteral("客户管理"));
        QCOMPARE(m_stage.gateway()->lastParam(kCustomerBookListRoute).value("customerListType").toInt(), 2);
        QVERIFY(pullUp(list, 20));
        QVERIFY(pullUp(list, 25));
        // 25 customers in pages of 10 take three requests, 10 + 10 + 5, so the last one asked for
        // page 3 and the list knows that no more follow.
        QCOMPARE(m_stage.gateway()->lastParam(kCustomerBookListRoute).value("pageIndex").toInt(), 3);
        QVERIFY(!list->haveMoreDatas());
    }

    void myCustomersOfTheGuide()
    {
        actIn(QStringLiteral("7002"), QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.mycustomer"));
        QWidget *page = workbench();
        QVERIFY(page);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(page, QStringLiteral("我的客户"))));
        QN_TAP(tile);
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Customer/MyCustomer")));
        QNBasePageController *customers = nullptr;
        QTRY_VERIFY(!nav()->isTransitionRunning()
                    && (customers = qobject_cast<QNBasePageController *>(nav()->topViewController())));
        QCOMPARE(QLatin1String(customers->metaObject()->className()), QLatin1String("ECMyCustomerPageController"));
        QCOMPARE(customers->windowTitle(), QStringLiteral("我的客户"));
        QCOMPARE(customers->titles(), (QStringList{QStringLiteral("客户"), QStringLiteral("客群")}));
        // Polled, because the page can be on top before its first tab has sent the request.
        QTRY_COMPARE(m_stage.gateway()->lastParam(kCustomerBookListRoute).value("customerListType").toInt(), 1);
    }

    void entryWithoutItsRightIsRefused()
    {
        // Store 7001 without customer management: the tile says so and opens nothing.
        actIn(QStringLiteral("7001"), QStringLiteral("App#work;zoDud#work.order#all"));
        QWidget *page = workbench();
        QVERIFY(page);
        QWidget *tile = nullptr;
        // The tile is present even without the right; the refusal comes only from the tap.
        QTRY_VERIFY((tile = WTS::entryTile(page, QStringLiteral("客户管理"))));
        QN_TAP(tile);
        // The toast is awaited first, so the missing call and the unchanged top page are judged
        // after the tile has answered.
        QVERIFY(QNTestToast::appears());
        QVERIFY(!m_calls.contains(QStringLiteral("VAVIrezorir_Customer/CustomerManage")));
        QCOMPARE(nav()->topViewController(), page);
    }
};

QN_TEST_MAIN(tst_ECWorkbenchCustomerBook)
#include "tst_ECWorkbenchCustomerBook.moc"
