// What the launch leaves until its first scene is on screen: settings written during the launch
// reach the file only afterwards, in one go, or when the app quits before its first paint; and
// statistics recorded during the launch reach the store only once the scene is shown.

#include "QNTestMain.h"
#include "PZStatistics.h"
#include "QNLaunchDeferral.h"
#include "QNUserDefaults.h"
#include "Reachability.h"
#include "SystemPermissions.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInformation>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
