// Automatic events mapped into statistics events.

#include "QNTestMain.h"
#include "PZAutoTrackAnalyticsSDK.h"
#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "StatisticsTestCapture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
using StatisticsTest::Capture;
} // namespace

// Checks automatic tracking in two steps. The mapping test calls the static statisticsParams
// directly, without a started SDK or a core, and compares the resulting parameters row by row. The
// second test registers a core with a capture, starts the shared SDK instance and follows launch,
// page views and a click through to completed records, mainly to see which page each one names as
// its referrer. It resets both shared objects at the end.
class tst_PZAutoTrackAnalyticsSDK : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_dir;
    // Created with the test object, as there is no init function here; the configuration shares it
    // as its watcher.
    std::shared_ptr<Capture> m_capture = std::make_shared<Capture>();

private Q_SLOTS:
    void mapping_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QVariant>("en"); // invalid: no "en"
        QTest::addColumn<QVariant>("duration"); // invalid: no "pg_duration_time"
        // Both launch rows use the same event name; only "$resume_from_background" decides between
        // "finishlaunching" and "foreground".
        QTest::newRow("cold launch") << "$AppStart" << QVariantMap{{"$resume_from_background", false}} << QVariant("finishlaunching") << QVariant();
        QTest::newRow("resume") << "$AppStart" << QVariantMap{{"$resume_from_background", true}} << QVariant("foreground") << QVariant();
        QTest::newRow("background") << "$AppEnd" << QVariantMap() << QVariant("background") << QVariant();
        QTest::newRow("page view") << "$AppViewScreen" << QVariantMap{{"$url", "A"}} << QVariant("sdk_pv") << QVariant();
        // The duration comes in as seconds and goes out as milliseconds with the fraction dropped
        // first: 2.7 becomes 2, then 2000, not 2700.
        QTest::newRow("leave 2.7 s") << "$AppPageLeave" << QVariantMap{{"event_duration", 2.7}} << QVariant("sdk_pv") << QVariant(2000);
        // Here 0.4 truncates to 0, and a zero duration is left out altogether instead of being
        // sent as 0.
        QTest::newRow("leave 0.4 s") << "$AppPageLeave" << QVariantMap{{"event_duration", 0.4}} << QVariant("sdk_pv") << QVariant();
        QTest::newRow("click") << "$AppClick" << QVariantMap() << QVariant("sdk_tap") << QVariant();
        // An unknown name still gets "et" set to "autotrack", over the "x" passed in, but no "en".
        QTest::newRow("unknown name") << "$AppStartPassively" << QVariantMap{{"et", "x"}} << QVariant() << QVariant();
    }
    void mapping()
    {
        QFETCH(QString, event);
        QFETCH(QVariantMap, properties);
        QFETCH(QVariant, en);
        QFETCH(QVariant, duration);
        const QVariantMap params = PZAutoTrackAnalyticsSDK::statisticsParams(event, properties, QString());
        QCOMPARE(params.value("et").toString(), QStringLiteral("autotrack"));
        // Presence is compared separately, because value() gives an invalid QVariant for a missing
        // key and its text would look like an empty entry.
        QCOMPARE(params.contains("en"), en.isValid());
        if (en.isValid())
            QCOMPARE(params.value("en").toString(), en.toString());
        QCOMPARE(params.contains("pg_duration_time"), duration.isValid());
        if (duration.isValid())
            QCOMPARE(params.value("pg_duration_time").toLongLong(), duration.toLongLong());
        // Every property must come through unchanged under its own key. "et" is the exception,
        // since the mapping overwrites it.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            if (it.key() != "et")
                QCOMPARE(params.value(it.key()), it.value());
        }
    }

    void tapsCarryTheLastPageAsReferrer()
    {
        QVERIFY(m_gateway.start(0));
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        auto configuration = std::make_shared<StatisticsConfiguration>();
        configuration->cacheFolder = m_dir.path();
        configuration->url = m_gateway.baseUrl() + QStringLiteral("/pz/post");
        configuration->setLifeCycleWatcher(m_capture);
        // The core has to be registered before the SDK starts: starting already produces the
        // launch event, and that must land in this capture.
        PZStatistics::sharedManager()->registerConfiguration(configuration);

        PZAutoTrackConfigOptions options;
        // Differs from the default options on purpose of the check below, which reads 15 back
        // after the second start.
        options.autoTrackEventType = 15;
        options.enableTrackPageLeave = true;
        PZAutoTrackAnalyticsSDK::startWithConfigOptions(options);
        PZAutoTrackConfigOptions ignored; // later starts change nothing
        PZAutoTrackAnalyticsSDK::startWithConfigOptions(ignored);
        PZAutoTrackAnalyticsSDK *sdk = PZAutoTrackAnalyticsSDK::sharedInstance();
        QVERIFY(sdk);
        QCOMPARE(sdk->configOptions().autoTrackEventType, qint64(15));

        // Waiting for the launch first fixes it at index 0, so the later records can be addressed
        // by position.
        QTRY_COMPARE(m_capture->records.size(), 1); // the launch
        QCOMPARE(m_capture->records.at(0).value("en").toString(), QStringLiteral("finishlaunching"));
        QCOMPARE(m_capture->records.at(0).value("$is_first_time").toBool(), true);

        // No address is given here, so "$url" falls back to the page name. The click then names
        // this page as referrer, and so does the next view: OrderDetailVC reports the page before
        // it, not itself.
        sdk->trackViewScreen("OrderListVC", "订单", QString());
        sdk->trackClick({{"$element_content", "发货"}});
        sdk->trackViewScreen("OrderDetailVC", "详情", "app://order/detail");
        QTRY_COMPARE(m_capture->records.size(), 4);
        QCOMPARE(m_capture->records.at(1).value("$url").toString(), QStringLiteral("OrderListVC"));
        QCOMPARE(m_capture->records.at(2).value("en").toString(), QStringLiteral("sdk_tap"));
        QCOMPARE(m_capture->records.at(2).value("$referrer").toString(), QStringLiteral("OrderListVC"));
        QCOMPARE(m_capture->records.at(3).value("$referrer").toString(), QStringLiteral("OrderListVC"));
        // Uploads still running use the core and its store, so they have to end before the resets
        // below.
        QTRY_VERIFY(PZStatistics::sharedManager()->session()->taskArray().isEmpty());
        PZAutoTrackAnalyticsSDK::resetForTesting();
        PZStatistics::sharedManager()->resetForTesting();
    }
};

QN_TEST_MAIN(tst_PZAutoTrackAnalyticsSDK)
#include "tst_PZAutoTrackAnalyticsSDK.moc"
