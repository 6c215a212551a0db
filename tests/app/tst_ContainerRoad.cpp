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
#include "QNAlertController.h"
#include "QNAppLaunch.h"
#include "QNBuildSettings.h"
#include "QNMWBController.h"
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
        bool any = false;
        for (QNAlertController *alert : m_window->findChildren<QNAlertController *>()) {
            if (alert->isVisible() && QNUserInput::tap(alert->buttons().value(0)).isEmpty())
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
        (void)QNTestRunner::waitFor([&] { return !m_window->findChildren<QNAlertController *>().isEmpty(); }, 3000);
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
        PZPAppletSDK::closeAll();
        QTRY_COMPARE(nav->topViewController(), static_cast<QWidget *>(m_workbench.data()));
    }
};

QN_TEST_MAIN(tst_ContainerRoad)
#include "tst_ContainerRoad.moc"
