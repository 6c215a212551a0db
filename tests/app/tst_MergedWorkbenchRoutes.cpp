// The merged workbench's entries of the sandbox merchant (its quick operations and common
// functions) as the running app wires them:
// each tap goes through the route table to the route action of the module that owns the page
// and opens that page — counter billing, coupon-code verification, the consume amount entry
// (for "收款" and "消费"), goods management, the store's customers and the order-management
// home — never the missing-page fallback.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelectAccountVC.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_QNRouterJump.h"
#include "PZAnimationClock.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "QNAccountManageModule.h"
#include "QNAdvertAlertContentView.h"
#include "QNMWBAlert.h"
#include "PZAlertController.h"
#include "QNBuildSettings.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBViewModel.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "QNWayInTestStage.h"
#include "VAVIrezorir_CustomerModule.h"
#include "VAVIrezorir_GoodsModule.h"
#include "VAVIrezorir_MarketModule.h"
#include "VAVIrezorir_OtherModule.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class tst_MergedWorkbenchRoutes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QPointer<QNMWBController> m_workbench;

    // Notices and the advert the workbench puts up on arrival are answered as the merchant would.
    bool answerPopUps()
    {
        // A message of the workbench comes in over the page a moment after it was asked for.
        bool any = QNMWBAlert::currentAlert() && !QNMWBAlert::currentAlert()->isVisible();
        for (PZAlertController *alert : m_window->findChildren<PZAlertController *>()) {
            if (alert->findChild<QNAdvertAlertContentView *>() || !alert->isVisible() || !alert->isShowIng())
                continue;
            PZButton *first = alert->cancelButton() ? alert->cancelButton() : alert->sureButton();
            if (first && QNUserInput::tap(first).isEmpty())
                any = true;
        }
        for (QNAdvertAlertContentView *advert : m_window->findChildren<QNAdvertAlertContentView *>()) {
            if (advert->isVisible() && QNUserInput::tap(advert->closeButton()).isEmpty())
                any = true;
        }
        return any;
    }

    // The entry titled `title` of any card where a tap reaches it, or null.
    QWidget *workbenchEntry(const QString &title) const
    {
        if (!m_workbench)
            return nullptr;
        for (QNMWBCell *cell : m_workbench->findChildren<QNMWBCell *>()) {
            for (int item = 0; cell->isVisible() && item < cell->itemCount(); ++item) {
                QWidget *entry = cell->itemWidget(item);
                if (!entry || !QNUserInput::whyUnreachable(entry).isEmpty())
                    continue;
                for (const QLabel *label : entry->findChildren<QLabel *>())
                    if (label->text() == title)
                        return entry;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*m_gateway);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        VAVIrezorir_OtherModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
        VAVIrezorir_MarketModule::registerModule();
        VAVIrezorir_GoodsModule::registerModule();
        VAVIrezorir_CustomerModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
        // The app is up to date, so an entry's version check lets it through at once.
        m_gateway->setFixture(QStringLiteral("/sdk/version/getNewestVersion"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});

        // The merchant chooses the first store of the list: its merged workbench comes up.
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench);
        m_workbench = workbench;
        QVERIFY(m_workbench);
        QTRY_VERIFY_WITH_TIMEOUT(m_workbench->viewModel()->rowCount() > 0, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(workbenchEntry(QStringLiteral("开单")), QNTestRunner::kPatienceMs);
        (void)QNTestRunner::waitFor([&] { return !m_window->findChildren<PZAlertController *>().isEmpty(); }, 3000);
        (void)answerPopUps();
    }

    void cleanupTestCase()
    {
        m_gateway->clearFixtures();
        m_stage.finish();
    }

    void init() { QNTestToast::clearAll(); }

    void entryOpensItsPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("counter billing") << "开单" << "ECOpenBillMainContainer";
        QTest::newRow("coupon verification") << "核销" << "ECVerificationPageController";
        QTest::newRow("collect") << "收款" << "ECConsumeHomeViewController";
        QTest::newRow("goods") << "商品" << "ECGoodsListManagerController";
        QTest::newRow("customers") << "客户" << "ECMyCustomerViewController";
        QTest::newRow("orders") << "订单" << "ECOrderListHomeController";
        QTest::newRow("consume") << "消费" << "ECConsumeHomeViewController";
    }
    void entryOpensItsPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, page);
        QVERIFY(m_workbench);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_workbench);
        QVERIFY(nav);
        QTRY_COMPARE(nav->topViewController(), static_cast<QWidget *>(m_workbench.data()));
        QWidget *entry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!answerPopUps() && (entry = workbenchEntry(title)), QNTestRunner::kPatienceMs);
        QN_SETTLE(entry);
        QN_TAP(entry);
        QWidget *top = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!nav->isTransitionRunning() && (top = nav->topViewController()) && top != m_workbench,
                                 QNTestRunner::kPatienceMs);
        QVERIFY(!qobject_cast<CTMediatorFallbackPage *>(top));
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        QVERIFY(!QNTestToast::shown(CTMediator::kFallbackMessage));
        QVERIFY(!QNTestToast::shown(QStringLiteral("找不到该应用，请联系客服")));
        // The customers a route opens are the store's, whatever the route table says.
        if (page == QLatin1String("ECMyCustomerViewController"))
            QCOMPARE(top->property("customerListType").toLongLong(), 2);
        (void)answerPopUps();
        (void)nav->popToRootViewControllerAnimated(false);
        QTRY_COMPARE(nav->topViewController(), static_cast<QWidget *>(m_workbench.data()));
    }

    // Route tables are the server's: a route naming another page of a module that takes routes
    // opens nothing, not even the fallback page.
    void routeToAnUnofferedPageOpensNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        QTest::newRow("collection without an order") << "VAVIrezorir_Transaction" << "ECScanCollectViewController";
        QTest::newRow("billing in other letter case") << "VAVIrezorir_Transaction" << "ecopenbillmaincontainer";
        QTest::newRow("goods creation") << "VAVIrezorir_Goods" << "ECGSCreatGoodsController";
        QTest::newRow("a guide's customers") << "VAVIrezorir_Customer" << "ECMyCustomerPageController";
        QTest::newRow("coupon editor") << "VAVIrezorir_Market" << "ECUpdateCouponsViewController";
    }
    void routeToAnUnofferedPageOpensNothing()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_workbench);
        QVERIFY(nav);
        QTRY_COMPARE(nav->topViewController(), static_cast<QWidget *>(m_workbench.data()));
        const QList<QWidget *> before = nav->viewControllers();
        CTMediator_QNRouterJump::routerJumpWithTarget(target, nav, path, QVariantMap());
        QCOMPARE(nav->viewControllers(), before);
        QVERIFY(!QNTestToast::shown(CTMediator::kFallbackMessage));
    }
};

QN_TEST_MAIN(tst_MergedWorkbenchRoutes)
#include "tst_MergedWorkbenchRoutes.moc"
