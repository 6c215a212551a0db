// What the launch leaves until its first scene is on screen: settings written during the launch
// reach the file only afterwards, in one go, or when the app quits before its first paint; and
// statistics recorded during the launch reach the store only once the scene is shown; the
// monitoring framework's requests leave only then.

#include "QNTestMain.h"
#include "PZAPMConfig.h"
#include "PZAPMNetWorkManager.h"
#include "PZNetworkServiceManager.h"
#include "PZStatistics.h"
#include "QNBuildSettings.h"
#include "QNLaunchDeferral.h"
#include "QNUserDefaults.h"
#include "Reachability.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QNetworkInformation>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {
// The statistics store, counting what reaches it; nothing leaves the process.
class LaunchDeferralStore : public IStatisticsCache
{
public:
    qint64 insertOneStatistics(const StatisticsObject &) override { return ++inserted; }
    QList<StatisticsObject> queryAllStatistics() override { return {}; }
    bool updateStatisticsDataFailCount(const QList<StatisticsObject> &) override { return true; }
    bool removeStatistics(const QStringList &) override { return true; }
    int inserted = 0;
};

// The file as another process would read it.
QString launchDeferralStoredText(const QString &path, const QString &key)
{
    const QSettings file(path, QSettings::IniFormat);
    return file.value(key).toString();
}
} // namespace

class tst_QNLaunchDeferral : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("QNUserDefaults.ini")));
    }

    void cleanup()
    {
        QNLaunchDeferral::firstSceneShown();
        PZStatistics::sharedManager()->resetForTesting();
        QNUserDefaults::setStandardPathForTesting(QString());
        m_dir.reset();
    }

    void launchSettingsReachTheFile_data()
    {
        QTest::addColumn<bool>("quitsBeforeFirstPaint");
        QTest::newRow("first scene shown") << false;
        QTest::newRow("quit before the first paint") << true;
    }

    void launchSettingsReachTheFile()
    {
        QFETCH(bool, quitsBeforeFirstPaint);
        const QString path = QNUserDefaults::standardPath();
        QNLaunchDeferral::begin();
        QVERIFY(QNLaunchDeferral::isDeferring());
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("门店"), QStringLiteral("launchStore")));
        QVERIFY(QNUserDefaults::setBool(true, QStringLiteral("launchFlag")));
        // The launch reads what it wrote...
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("launchStore")), std::optional<QString>(QStringLiteral("门店")));
        QVERIFY(QNUserDefaults::boolForKey(QStringLiteral("launchFlag")));
        // ...before any of it is on disk.
        QVERIFY(launchDeferralStoredText(path, QStringLiteral("launchStore")).isEmpty());

        if (quitsBeforeFirstPaint) // as the application's quit announces it
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        else
            QNLaunchDeferral::firstSceneShown();
        QVERIFY(!QNLaunchDeferral::isDeferring());
        QVERIFY(QFile::exists(path));
        QCOMPARE(launchDeferralStoredText(path, QStringLiteral("launchStore")), QStringLiteral("门店"));
        QVERIFY(!launchDeferralStoredText(path, QStringLiteral("launchFlag")).isEmpty());
        // Later writes go to the file at once.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("later"), QStringLiteral("afterLaunch")));
        QCOMPARE(launchDeferralStoredText(path, QStringLiteral("afterLaunch")), QStringLiteral("later"));
    }

    // Nothing of the network plugins loads for the first scene; they start with it shown.
    void networkBackendWaitsForTheFirstScene()
    {
        QVERIFY(!platform::Reachability::backendStarted());
        QNLaunchDeferral::begin();
        platform::Reachability &reachability = platform::Reachability::instance();
        QCOMPARE(reachability.status(), -1);
        QVERIFY(reachability.isReachable());
        QVERIFY(!platform::Reachability::backendStarted());
        QVERIFY(!QNetworkInformation::instance());

        QNLaunchDeferral::firstSceneShown();
        QTRY_VERIFY(platform::Reachability::backendStarted());
    }

    // A permission check at launch (the mini-program SDK asks for notifications) starts no pool
    // thread and no session-bus connection for the first scene: it is answered once it is shown.
    void permissionProbesWaitForTheFirstScene()
    {
        platform::SystemPermissions::setInstance(platform::makeDesktopSystemPermissions());
        QNLaunchDeferral::begin();
        int answers = 0;
        int status = -1;
        platform::SystemPermissions::instance().statusWhenKnown(platform::SystemPermissions::Kind::Notification,
                                                                [&answers, &status](int now) {
                                                                    ++answers;
                                                                    status = now;
                                                                });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
        QCOMPARE(platform::SystemPermissions::instance().status(platform::SystemPermissions::Kind::Notification),
                 int(platform::SystemPermissions::NotificationNotDetermined));

        QNLaunchDeferral::firstSceneShown();
        QTRY_COMPARE(answers, 1);
        QVERIFY(status == platform::SystemPermissions::NotificationAuthorized
                || status == platform::SystemPermissions::NotificationDenied);
    }

    // The strategy the monitoring framework asks for at launch leaves once the scene is shown, so
    // the first paint makes no network client or transfer thread; a request cancelled meanwhile
    // never leaves and still tells its caller it was cancelled.
    void monitoringRequestsWaitForTheFirstScene()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        const QString route = QStringLiteral("/apm/configManage/info");
        qputenv("QN_GATEWAY_PORT", QByteArray::number(gateway.port()));
        PZAPMConfig &config = PZAPMConfig::sharedConfig();
        config.setAppKey(QString::fromLatin1(QNBuildSettings::QNApmAppKeyA));
        config.setEnvType(-1);
        const QString url = PZAPMConfig::getStrategyUrl(QStringLiteral("configManage/info"));
        const QJsonObject body{{QStringLiteral("param"), QJsonObject{{QStringLiteral("appKey"), config.appKey()}}}};

        QNLaunchDeferral::begin();
        QVERIFY(PZAPMNetWorkManager::isSendingHeld());
        // The app's own requests wait too (the engine's hold is tested with the engine).
        QVERIFY(PZNetworkServiceManager::isHoldingTransfers());
        int answered = 0;
        std::optional<int> cancelledCode;
        PZAPMService::postWithUrl(
            url, body, [&answered](const PZAPMResponse &) { ++answered; },
            [&answered](const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &) { ++answered; });
        PZAPMService::postWithUrl(
            url, QStringLiteral("launchDeferralOwner"), body, [](const PZAPMResponse &) {},
            [&cancelledCode](const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &error) {
                cancelledCode = error ? error->code : 0;
            });
        PZAPMService::stopNeedAutoRecycleRequestWithclassName(QStringLiteral("launchDeferralOwner"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(gateway.count(route), 0);
        QCOMPARE(answered, 0);
        QVERIFY(!cancelledCode);

        QNLaunchDeferral::firstSceneShown();
        QTRY_COMPARE(answered, 1);
        QCOMPARE(gateway.count(route), 1);
        QCOMPARE(cancelledCode, std::optional<int>(PZAPMError::kCancelled));
        QVERIFY(!PZAPMNetWorkManager::isSendingHeld());
        QVERIFY(!PZNetworkServiceManager::isHoldingTransfers());
        qunsetenv("QN_GATEWAY_PORT");
        gateway.stop();
    }

    void launchStatisticsWaitForTheFirstScene()
    {
        auto store = std::make_shared<LaunchDeferralStore>();
        auto configuration = std::make_shared<StatisticsConfiguration>();
        configuration->cacheFolder = m_dir->filePath(QStringLiteral("statistics"));
        configuration->setCache(store);
        configuration->url = QStringLiteral("http://127.0.0.1:9/pz/post");
        configuration->supportGPRS = false;
        configuration->setLimitCount(quint64(1) << 40);
        PZStatistics *core = PZStatistics::sharedManager();
        core->resetForTesting();
        core->setReachabilityStatus(PZStatistics::ReachabilityStatus::NotReachable);

        QNLaunchDeferral::begin();
        QVERIFY(core->isRecordingHeld());
        core->registerConfiguration(configuration);
        core->addStatistic(StatisticsObject::makeObjectWithParams({{QStringLiteral("elementid"), QStringLiteral("pv")}}),
                           QStringLiteral("custom"), QStringLiteral("launch"));
        // Every turn of the loop the launch takes: the event waits in memory.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(store->inserted, 0);

        QNLaunchDeferral::firstSceneShown();
        QVERIFY(!core->isRecordingHeld());
        QTRY_COMPARE(store->inserted, 1);
    }
};

QN_TEST_MAIN(tst_QNLaunchDeferral)
#include "tst_QNLaunchDeferral.moc"
