// The mini-program container as the running app wires it for the sandbox merchant 13800000001:
// the merged workbench's route "page://vantor/report" (a container application marked for
// fetching ahead) reaches the container through QNMWBVantorPort, which fetches the package from
// the sandbox's container server, checks it and unpacks it; a start through the port runs it.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "PZAnimationClock.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "QNAdvertAlertContentView.h"
#include "PZAlertController.h"
#include "QNMWBAlert.h"
#include "QNAppLaunch.h"
#include "QNBuildSettings.h"
#include "QNMWBController.h"
#include "QNMWBApplyCell.h"
#include "QNMWBApplyController.h"
#include "QNMWBTileGrid.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNButton.h"
#include "QNMWBVantorPort.h"
#include "QNMWBViewModel.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "QNWayInTestStage.h"
#include "SandboxContainerServer.h"

#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class tst_ContainerRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QPointer<QNMWBController> m_workbench;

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

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*m_gateway);
        // The sandbox merchant 13800000001, whose organisation offers the report app.
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        QNMediatorRegistration::registerMediatorModule();
        QNAppLaunch::registerModules();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
        m_gateway->setFixture(QStringLiteral("/sdk/version/getNewestVersion"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        // The launch registers the container with the development key; its server is the sandbox.
        PZPAppletSDK::registerSDKWithKey(QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA),
                                         QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA));
        PZPAppConfig::sharedConfig().setServerAddress(m_gateway->baseUrl() + QLatin1Char('/'));

        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench);
        m_workbench = workbench;
        QVERIFY(m_workbench);
        QTRY_VERIFY_WITH_TIMEOUT(m_workbench->viewModel()->rowCount() > 0, QNTestRunner::kPatienceMs);
        (void)QNTestRunner::waitFor([&] { return !m_window->findChildren<PZAlertController *>().isEmpty(); }, 3000);
        (void)answerPopUps();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // The route table marks the report app for fetching ahead: the workbench's deployment asks
    // the container through its port, and the package lands before the merchant opens it.
    void reportAppIsFetchedAhead()
    {
        const auto preDownloaded = [] {
            for (const PZPAppPtr &app : PZPAppManager::sharedManager().preDownloadApps) {
                if (app->appInfo.appId == QLatin1String("reportApp"))
                    return app;
            }
            return PZPAppPtr();
        };
        QTRY_VERIFY_WITH_TIMEOUT(preDownloaded(), QNTestRunner::kPatienceMs);
        const PZPAppPtr app = preDownloaded();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(app->packageBaseDir() + QStringLiteral("/index.html")), QNTestRunner::kPatienceMs);
        QFile page(app->packageBaseDir() + QStringLiteral("/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("数据报表"));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->service<SandboxContainerServer>().downloadCount(QStringLiteral("reportApp")), 1,
                                  QNTestRunner::kPatienceMs);
    }

    QNButton *tabButton(const QString &title) const
    {
        for (QNTabBarViewController *bar : m_window->findChildren<QNTabBarViewController *>()) {
            for (QNButton *button : bar->tabBarButtons()) {
                if (bar->isVisible() && button->titleForState(QNControlState::Normal) == title)
                    return button;
            }
        }
        return nullptr;
    }

    QPair<QNMWBTileGrid *, int> appTile(const QString &name) const
    {
        auto *tab = m_window->findChild<QNMWBApplyController *>();
        if (!tab || !tab->isVisible())
            return {nullptr, -1};
        for (QNTableViewCell *cell : tab->tableView()->visibleCells()) {
            auto *row = qobject_cast<QNMWBApplyCell *>(cell);
            for (int i = 0; row && row->applyModel() && i < row->applyModel()->menuList.size(); ++i) {
                if (row->applyModel()->menuList.at(i).name == name)
                    return {row->collectionView(), i};
            }
        }
        return {nullptr, -1};
    }

    // "应用" → "数据报表": the route table names a container app, the container's login is
    // exchanged with the sandbox, and the container starts it through the workbench's port on the
    // workbench's navigation.
    void reportTileStartsTheMiniProgram()
    {
        QNButton *apps = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!answerPopUps() && (apps = tabButton(QStringLiteral("应用"))), QNTestRunner::kPatienceMs);
        QN_TAP(apps);
        QPair<QNMWBTileGrid *, int> tile{nullptr, -1};
        QTRY_VERIFY_WITH_TIMEOUT((tile = appTile(QStringLiteral("数据报表"))).first, QNTestRunner::kPatienceMs);
        QN_SETTLE(tile.first);
        QN_TAP(tile.first, tile.first->frameForItem(tile.second).center());
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppManager::sharedManager().currentApp(), QNTestRunner::kPatienceMs);
        const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
        QCOMPARE(app->appInfo.appId, QStringLiteral("reportApp"));
        QCOMPARE(app->appInfo.appPath, QStringLiteral("index.html"));
        QCOMPARE(app->appInfo.userId, QStringLiteral("10001"));
        // The container app's own login, exchanged for the session's, travels with the start.
        QVERIFY(app->appInfo.userInfo.value(QStringLiteral("token")).toString().startsWith(QLatin1String("vt-")));
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/token/vantorLogin")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(app->isPackageExist(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(), QNTestRunner::kPatienceMs);
        // The mini program's page came over the tabs; its back button leaves it.
        const auto shownPage = [this]() -> QWidget * {
            for (QWidget *widget : m_workbench->window()->findChildren<QWidget *>()) {
                if (widget->inherits("PZPPageController") && widget->isVisible())
                    return widget;
            }
            return nullptr;
        };
        QWidget *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = shownPage()), QNTestRunner::kPatienceMs);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
        QVERIFY(nav);
        QTRY_VERIFY_WITH_TIMEOUT(!nav->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY_WITH_TIMEOUT(!shownPage(), QNTestRunner::kPatienceMs);
        QNButton *home = tabButton(QStringLiteral("工作台"));
        QVERIFY(home);
        QN_TAP(home);
        QTRY_VERIFY_WITH_TIMEOUT(m_workbench->isVisible(), QNTestRunner::kPatienceMs);
    }

    // A container entry starts through the port as the workbench starts it, on the workbench's
    // navigation: the app runs, and the package fetched ahead is not fetched again.
    void portStartsTheMiniProgram()
    {
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_workbench);
        QVERIFY(nav);
        QNMWBVantorPort::AppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.appPath = QStringLiteral("index.html");
        info.userId = QStringLiteral("10001");
        QVERIFY(QNMWBVantorPort::shared().startAppWithInfo(info, nav));
        const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
        QVERIFY(app);
        QCOMPARE(app->appInfo.appId, QStringLiteral("reportApp"));
        QVERIFY(app->isPackageExist());
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/vantorApi/sdk/getMiniVerInfo")) >= 2, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(), QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->service<SandboxContainerServer>().downloadCount(QStringLiteral("reportApp")), 1);
        // The app without its credentials is refused by the container, and the port says so.
        info.appId = QStringLiteral("../escape");
        QVERIFY(!QNMWBVantorPort::shared().startAppWithInfo(info, nav));
        // The started app's page is on top once its push has ended; closing them all pops it.
        QTRY_VERIFY_WITH_TIMEOUT(nav->topViewController()->inherits("PZPPageController") && !nav->isTransitionRunning(),
                                 QNTestRunner::kPatienceMs);
        PZPAppletSDK::closeAll();
        QTRY_COMPARE(nav->topViewController(), static_cast<QWidget *>(m_workbench.data()));
    }
};

QN_TEST_MAIN(tst_ContainerRoad)
#include "tst_ContainerRoad.moc"
