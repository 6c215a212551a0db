// The way to order management as the running app wires it: the e-commerce merchant signs in,
// chooses the e-commerce account, taps the counter store in the store picker the workbench opens,
// and taps the workbench's orders counter; the transaction
// module's router target opens "订单列表" with the server's tabs, its first tab selected and
// loading alone.

#include "ECTestStorePicker.h"
#include "QNTestMain.h"
#include "AMLoginVC.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMAgreeOptionView.h"
#include "AMSelectAccountVC.h"
#include "ECService.h"
#include "PZAnimationClock.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNAccountManageModule.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNBarButtonItem.h"
#include "QNBuildSettings.h"
#include "QNGlobalVariable.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNWayInTestStage.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_PublicModule.h"
#include "VAVIrezorir_TransactionModule.h"
#include "QNNavigationBar.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
const QString kWayOrderListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
constexpr int kWayOrderWaitMs = QNTestRunner::kPatienceMs;

template<class T>
T *wayOrderVisible(QWidget *window, const char *className = nullptr)
{
    for (T *page : window->findChildren<T *>())
        if (page->isVisible() && (!className || qstrcmp(page->metaObject()->className(), className) == 0))
            return page;
    return nullptr;
}
} // namespace

class tst_OrderManagementWayIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        AMNetworkService::amNetworkServiceConfig();
        ECService::ecnetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*m_gateway);
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorirModule::registerModule();
        QNMediatorRegistration::registerMediatorModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void ordersCounterOpensOrderManagement()
    {
        // Sign in as the e-commerce merchant.
        auto *login = new AMLoginVC;
        m_stage.setRoot(new QNNavigationViewController(login));
        login->loadViewIfNeeded();
        QCoreApplication::processEvents();
        QN_TYPE(login->phoneNumberView()->phoneTextFiled()->searchTextFiled(), QStringLiteral("13800000006"));
        QN_TYPE(login->passwordView()->passwordTextFiled()->searchTextFiled(), QStringLiteral("Passw0rd!"));
        QN_TAP(login->agreeOptionView()->agreeBtn());
        QN_TAP(login->loginBtn());

        // The store list: its first account is the e-commerce one.
        AMSelectAccountVC *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = wayOrderVisible<AMSelectAccountVC>(m_window)) && list->dataList().size() > 0,
                                 kWayOrderWaitMs);
        QTRY_VERIFY(!QNNavigationViewController::navigationControllerOf(list)->isTransitionRunning());
        QNTableView *stores = list->tableView();
        QN_TAP_ROW(stores, {0, 0});
        // No store chosen yet: the workbench opens the store picker, where the counter store is
        // tapped; the store's rights arrive with the workbench.
        QVERIFY(ECTestStorePicker::chooseStore(m_window, 7001));
        // The workbench's counters header (the e-commerce module's, found by name): its left
        // half is the orders counter, showing the orders waiting.
        QWidget *header = nullptr;
        const auto counterShown = [&] {
            header = wayOrderVisible<QWidget>(m_window, "ECWorkBenchBusinessHeaderController");
            const QString keys =
                QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
            if (!header || !keys.contains(QLatin1String("zoDud#work.order#all")))
                return false;
            const QList<QLabel *> labels = header->findChildren<QLabel *>();
            return std::any_of(labels.begin(), labels.end(), [](const QLabel *l) { return l->text().toInt() > 0; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(counterShown(), kWayOrderWaitMs);
        QPushButton *orders = header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly).value(0);
        QVERIFY(orders);
        QVERIFY(orders->geometry().center().x() < header->width() / 2);
        QN_SETTLE(orders);
        m_gateway->clearReceived();
        QN_TAP(orders);

        // The transaction module's pages, by class name: the app reaches them only by name.
        QNBasePageController *home = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((home = wayOrderVisible<QNBasePageController>(m_window, "ECOrderListHomeController"))
                                     && home->titles().size() > 0,
                                 kWayOrderWaitMs);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(home);
        QVERIFY(nav);
        QTRY_VERIFY(!nav->isTransitionRunning());
        QCOMPARE(nav->topViewController(), home);
        QCOMPARE(home->windowTitle(), QStringLiteral("订单列表"));
        QVERIFY(nav->navigationBar()->isVisible());
        QCOMPARE(home->titles().first(), QStringLiteral("全部"));
        // The workbench asks for tab value 1, which the server's tabs do not have: the first.
        QCOMPARE(home->selectedIndex(), 0);
        auto *shown = qobject_cast<QNBaseGeneralTableController *>(home->subControllers().value(0));
        QVERIFY(shown);
        QCOMPARE(shown->metaObject()->className(), "ECOrderListController");
        QTRY_VERIFY_WITH_TIMEOUT(shown->tableView()->numberOfSections() > 0, kWayOrderWaitMs);
        QN_REACHABLE(shown->tableView()->viewport());
        // Only the shown tab has loaded.
        QCOMPARE(m_gateway->count(kWayOrderListRoute), 1);
        const QJsonObject query = m_gateway->lastParam(kWayOrderListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("orderStatuses").toArray(), (QJsonArray{0}));
        // The bar offers the search (and, with the merchant's rights, the filter).
        QNBarButtonItem *bar = QNNavigationViewController::rightBarButtonItem(home);
        QVERIFY(bar && bar->customView());
        QCOMPARE(bar->customView()->findChildren<QAbstractButton *>().size(), 2);
        for (QAbstractButton *button : bar->customView()->findChildren<QAbstractButton *>())
            QN_REACHABLE(button);
    }
};

QN_TEST_MAIN(tst_OrderManagementWayIn)
#include "tst_OrderManagementWayIn.moc"
