// The merchant's e-commerce workbench as the running app wires it: its order counter and its
// order entry both open "订单列表" of the transaction module, through the mediator's
// "orderManage", from the workbench's own stack; the counter's orders to ship are the tab shown.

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
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kOrderManageWaitMs = QNTestRunner::kPatienceMs;
const QString kOrderFilterRoute = QStringLiteral("/zodud/ec/basicMsg/orderFilter");
const QString kOrderListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
} // namespace

namespace WTS = ECWorkbenchTestStage;

// The stage is started once and shared by all the rows. init() resets it before each row, so a row
// that fails before its closing popToRoot() does not hand its open pages to the next one.
class tst_ECWorkbenchOrderManage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory outlives the stage that was
    // started in it.
    QNPageHarness m_stage;
    // Handed to WTS::start() and read back as "target/action" strings, one for a mediator call.
    QStringList m_calls;

    // The button of the counters header that covers the counter titled `title`.
    static QPushButton *counterButton(QWidget *page, const QString &title)
    {
        // The header is found by its exact class name, so a subclass would not match. The loop has
        // no break: of several matches the last is kept.
        QWidget *header = nullptr;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("ECWorkBenchBusinessHeaderController"))
                header = w;
        if (!header)
            return nullptr;
        QLabel *label = nullptr;
        for (QLabel *l : header->findChildren<QLabel *>())
            if (l->text() == title)
                label = l;
        if (!label)
            return nullptr;
        // Label and button are tied by position alone. A 60x20 label at (100, 20) of the header
        // has its centre at (129, 29), which a button of geometry (90, 0, 90, 60) contains.
        // geometry() is relative to the button's parent, so the buttons have to share the header's
        // coordinates.
        const QPoint centre = label->mapTo(header, label->rect().center());
        for (QPushButton *button : header->findChildren<QPushButton *>())
            if (button->geometry().contains(centre))
                return button;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed QVERIFY here ends the set-up, and Qt Test then runs none of the cases.
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3005"), QStringLiteral("5005"), m_calls));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase()
    {
        WTS::finish(m_stage);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        // The merchant's scene.
        ECTestStore::actAsStore();
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
        // Written anew for each row, so no row depends on the codes an earlier one left.
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all"),
                                      QString::fromLatin1(AMJurisdictionKeys));
    }

    void opensOrderManagement_data()
    {
        QTest::addColumn<bool>("counter");
        QTest::newRow("order counter") << true;
        QTest::newRow("order entry") << false;
    }
    void opensOrderManagement()
    {
        QFETCH(bool, counter);
        QWidget *page = WTS::pushWorkbench(m_stage);
        QVERIFY(page);
        // The two rows differ in the widget tapped; from here on they must behave alike.
        QWidget *target = counter ? counterButton(page, QStringLiteral("待发货订单"))
                                  : WTS::entryTile(page, QStringLiteral("订单管理"));
        QVERIFY(target);
        // Opening the workbench may have recorded calls of its own. With the list emptied here,
        // the entry checked below can come from the tap alone.
        m_calls.clear();
        QN_TAP(target);
        // Checked without waiting: the call has to be made while the tap is being handled.
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Transaction/orderManage")));
        QNNavigationViewController *nav = m_stage.navigation();
        // The class is compared by name, so its header is not needed here. The wait also covers
        // the slide-in, because the pop below follows at once.
        QTRY_VERIFY_WITH_TIMEOUT(nav->topViewController()
                                     && QLatin1String(nav->topViewController()->metaObject()->className())
                                            == QLatin1String("ECOrderListHomeController")
                                     && !nav->isTransitionRunning(),
                                 kOrderManageWaitMs);
        QCOMPARE(nav->topViewController()->windowTitle(), QStringLiteral("订单列表"));
        QVERIFY(m_stage.popToRoot());
    }

    // The orders counter asks for the orders to ship (tab value 1): that tab of the server's
    // tabs is selected and is the only one that loads; without such a tab the first one is.
    void counterSelectsDefaultTab_data()
    {
        QTest::addColumn<QJsonArray>("tabs"); // empty: the sandbox's own tabs
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("status");
        const auto tab = [](const char *name, const QJsonValue &value) {
            return QJsonObject{{"name", QString::fromUtf8(name)}, {"value", value}, {"permissionCode", ""}};
        };
        // Position and value differ on purpose: value 1 sits at index 2. A page that took the 1
        // for an index would select "待付款" and fail the row.
        QTest::newRow("tab of value 1")
            << QJsonArray{tab("全部", 0), tab("待付款", 10), tab("待发货", 1), tab("已完成", 40)} << 2 << "待发货" << 1;
        // Value 1 is at index 1 and at index 2; the later one is expected to win.
        QTest::newRow("two tabs of value 1, the last")
            << QJsonArray{tab("全部", 0), tab("待发货", 1), tab("待自提", 1)} << 2 << "待自提" << 1;
        QTest::newRow("no tab of value 1") << QJsonArray() << 0 << "全部" << 0;
    }
    void counterSelectsDefaultTab()
    {
        QFETCH(QJsonArray, tabs);
        QFETCH(int, selected);
        QFETCH(QString, title);
        QFETCH(int, status);
        // The fixture has to be in place before the counter is tapped, as the page takes its tabs
        // from this route. The row with an empty array sets none and relies on no earlier row's
        // fixture still being in force.
        if (!tabs.isEmpty()) {
            const QJsonObject mainFilter{{"filterName", "订单状态"}, {"filterSort", 1}, {"filterType", 1},
                                         {"fieldName", "orderStatuses"}, {"filterValueList", tabs}};
            m_stage.gateway()->setFixture(kOrderFilterRoute,
                                          QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"mainFilter", mainFilter},
                                                                           {"filterList", QJsonArray()}}}});
        }
        QWidget *page = WTS::pushWorkbench(m_stage);
        QVERIFY(page);
        QPushButton *counter = counterButton(page, QStringLiteral("待发货订单"));
        QVERIFY(counter);
        // Requests made before the tap are dropped, so the counts of exactly 1 below cover the
        // opened page alone.
        m_stage.gateway()->clearReceived();
        QN_TAP(counter);

        QNNavigationViewController *nav = m_stage.navigation();
        QNBasePageController *home = nullptr;
        // The assignment is repeated at each poll: home stays null until the top page is of this
        // type, and then its titles must have arrived before an index can be compared.
        QTRY_VERIFY_WITH_TIMEOUT((home = qobject_cast<QNBasePageController *>(nav->topViewController()))
                                     && home->titles().size() > 0 && !nav->isTransitionRunning(),
                                 kOrderManageWaitMs);
        QCOMPARE(home->selectedIndex(), selected);
        QCOMPARE(home->titles().value(selected), title);
        // value() gives null for an index out of range, so a missing tab fails the check below and
        // is not dereferenced.
        auto *list = qobject_cast<QNBaseGeneralTableController *>(home->subControllers().value(selected));
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(kOrderListRoute), 1, kOrderManageWaitMs);
        // Read after the count has reached 1, so this is that one request. For the first row the
        // filter must be the array [1].
        const QJsonObject query = m_stage.gateway()->lastParam(kOrderListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("orderStatuses").toArray(), (QJsonArray{status}));
        // The other tabs wait until they are entered: once the first tab's answer is applied,
        // nothing else has asked.
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        QVERIFY(header);
        QTRY_VERIFY_WITH_TIMEOUT(!header->isRefreshing() && !list->isLoadingShown(), kOrderManageWaitMs);
        // Events the answer has queued are handled first; a second request they cause would then
        // show in the count below.
        QCoreApplication::processEvents();
        QCOMPARE(m_stage.gateway()->count(kOrderListRoute), 1);
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkbenchOrderManage)
#include "tst_ECWorkbenchOrderManage.moc"
