// The analytics facade: start-up, event codes, the page and button tables, and the record that
// reaches the statistics core.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "PZAutoTrackAnalyticsSDK.h"
#include "PZStatistics.h"
#include "QNClock.h"
#include "QNUserDefaults.h"
#include "STLLog.h"
#include "SandboxGateway.h"
#include "StatisticsTestCapture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// File-level because qInstallMessageHandler takes a plain function pointer, so collectMessages
// cannot capture anything and needs a place it can reach without an object. Only the text is kept;
// message type and context are dropped.
QStringList g_messages;
void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message) { g_messages << message; }

using StatisticsTest::Capture;
} // namespace

// Drives the facade through its shared instance and judges it by what comes out at the far end:
// the records that the statistics core completes and hands to the capture. Registration happens
// once in initTestCase, with a preparer that points the configuration at a temporary folder, the
// local gateway and the capture. Facade and core are shared by all test functions, so init empties
// the capture, tables and common parameters and fixes the clock before each one. Recording
// finishes later than the call that asks for it, so tests wait for records instead of reading them
// at once.
class tst_ASCollectionData : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    // Holds both the settings file and the statistics cache, so a run neither reads nor leaves
    // data outside it. QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir m_dir;
    // Shared with the configuration as its life cycle watcher; the copy here lets the tests read
    // and clear the same list.
    std::shared_ptr<Capture> m_capture;

    ASCollectionData *data() { return ASCollectionData::sharedASCollectionData(); }
    // Waits for a record to arrive, then takes the newest one off the list; older records stay,
    // which matters to tests that later check for an empty list. On a timeout the result is an
    // empty map, so the comparisons that follow fail on missing values instead of reading from an
    // empty list.
    QVariantMap lastRecord()
    {
        if (!QNTestRunner::waitFor([this] { return !m_capture->records.isEmpty(); }))
            return {};
        return m_capture->records.isEmpty() ? QVariantMap() : m_capture->records.takeLast();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        m_capture = std::make_shared<Capture>();
        // Set before the first registration so that the configuration made there already carries
        // these values. parameterPrint registers again without setting it and still expects its
        // records in the capture, so it has to serve later registrations too.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_gateway.baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_capture);
        });
        // As the app does at launch, but without automatic tracking.
        ASCollectionData::registerWithServerType(0, false, true);
        // Set by hand so that the hand-over does not depend on the network of the machine running
        // the test. It follows the registration here and is repeated after the registrations in
        // parameterPrint.
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void init()
    {
        m_capture->records.clear();
        data()->loadConfigurationDic(std::nullopt);
        data()->updateCommonParams({});
        // Milliseconds. customEventStampsTheCallersDictionary compares the stamped text with
        // exactly this number, so changing one means changing the other.
        QNClock::setFixed(1700000000123);
    }
    void cleanup() { QNClock::reset(); }

    void startUp()
    {
        StatisticsConfiguration *configuration = PZStatistics::sharedManager()->configuration();
        QVERIFY(configuration);
        QVERIFY(configuration->requestBodyGZiped);
        QCOMPARE(configuration->maxConcurrentOperationCount, quint64(3));
        QCOMPARE(configuration->maxRetryCount, quint64(5));
        QCOMPARE(configuration->limitCount(), quint64(1));
        QVERIFY(!configuration->enableLog); // the log argument is for automatic tracking only
        QVERIFY(!PZAutoTrackAnalyticsSDK::sharedInstance()); // isAutoTrack NO starts no tracking
        // The trailing slash is part of the check: type -1 must end in "/pz/post/", which an
        // address ending in "/pz/post" would fail, while types 0 and 3 must end without it.
        QVERIFY(ASCollectionData::uploadUrlForServerType(-1).endsWith("/pz/post/"));
        QVERIFY(ASCollectionData::uploadUrlForServerType(0).endsWith("/pz/post"));
        QVERIFY(ASCollectionData::uploadUrlForServerType(3).endsWith("/pz/post"));
    }

    void codes_data()
    {
        QTest::addColumn<int>("etType");
        QTest::addColumn<int>("enType");
        QTest::addColumn<QString>("et");
        QTest::addColumn<QString>("en");
        // The first number selects "et" (1 is "custom", 0 is "autotrack") and the second selects
        // "en" (0 "pageshow", 1 "sdk_tap", 2 "background", 4 "finishlaunching").
        QTest::newRow("custom tap") << 1 << 1 << "custom" << "sdk_tap";
        QTest::newRow("custom page show") << 1 << 0 << "custom" << "pageshow";
        QTest::newRow("autotrack launch") << 0 << 4 << "autotrack" << "finishlaunching";
        QTest::newRow("background") << 0 << 2 << "autotrack" << "background";
        // An unmapped code leaves the pair incomplete: the parameters' own "et" stays.
        QTest::newRow("et 5 keeps the caller's") << 5 << 1 << "mine" << "";
        // The mirror case: 1 alone would give "custom", but since 9 maps to nothing the known half
        // is not applied either, and the caller's "mine" stays.
        QTest::newRow("en 9") << 1 << 9 << "mine" << "";
    }
    void codes()
    {
        QFETCH(int, etType);
        QFETCH(int, enType);
        QFETCH(QString, et);
        QFETCH(QString, en);
        // Put in place before the event, so that the last comparison can show the common
        // parameters reaching the record beside the caller's own.
        data()->updateCommonParams({{"StatType", "saasapp"}});
        data()->collectionData({{"button_name", "保存"}, {"et", "mine"}}, etType, enType);
        const QVariantMap record = lastRecord();
        QCOMPARE(record.value("et").toString(), et);
        // A missing key also reads as an empty string, so the rows expecting "" accept a record
        // without "en".
        QCOMPARE(record.value("en").toString(), en);
        QCOMPARE(record.value("button_name").toString(), QStringLiteral("保存"));
        QCOMPARE(record.value("StatType").toString(), QStringLiteral("saasapp"));
    }

    // Parameters may carry personal data: printed only with the statistics log on, and never
    // in a release environment.
    void parameterPrint_data()
    {
        QTest::addColumn<qint64>("serverType");
        QTest::addColumn<bool>("logOn");
        QTest::addColumn<bool>("printed");
        QTest::newRow("development, log on") << qint64(-1) << true << true;
        QTest::newRow("test, log on") << qint64(0) << true << true;
        QTest::newRow("release, log on") << qint64(2) << true << false;
        QTest::newRow("development, log off") << qint64(-1) << false << false;
    }
    void parameterPrint()
    {
        QFETCH(qint64, serverType);
        QFETCH(bool, logOn);
        QFETCH(bool, printed);
        ASCollectionData::registerWithServerType(serverType, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
        STLLog::sharedLog()->setEnableLog(logOn);
        g_messages.clear();
        // Collects around this one call only, so the parameter line has to be printed before
        // collectionData returns. The previous handler is put back before any check, because a
        // failing QTest macro leaves the function at once and would otherwise leave
        // collectMessages installed.
        const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        data()->collectionData({{"phone", "13800001111"}}, 1, 1);
        qInstallMessageHandler(previous);
        STLLog::sharedLog()->setEnableLog(false);
        // The fixed text of the parameter line decides whether it was printed; the parameters
        // themselves cannot serve as the marker because the number is masked.
        const bool found = std::any_of(g_messages.cbegin(), g_messages.cend(),
                                       [](const QString &line) { return line.contains(QStringLiteral("拼装参数上报")); });
        QCOMPARE(found, printed);
        // Covers every collected line, not just the parameter line, and runs in the rows where
        // nothing should be printed as well.
        for (const QString &line : std::as_const(g_messages))
            QVERIFY2(!line.contains(QStringLiteral("13800001111")), qPrintable(line)); // masked
        QVERIFY(!lastRecord().isEmpty()); // recorded either way
        // Goes back to the type used in initTestCase, so that the next row or test does not run
        // under this row's server type.
        ASCollectionData::registerWithServerType(0, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void customEventStampsTheCallersDictionary()
    {
        // Passed by address: the facade writes "timestamp" into the caller's own map, as text,
        // which is why it can be read back from params right after the call.
        QVariantMap params{{"pagename", "LoginPage"}};
        data()->collectionData(&params);
        QCOMPARE(params.value("timestamp").toString(), QStringLiteral("1700000000123"));
        QCOMPARE(lastRecord().value("pagename").toString(), QStringLiteral("LoginPage"));
        data()->collectionData(nullptr); // nothing recorded
        // An absent event cannot be waited for, so the test gives a wrongly queued one 50 ms to
        // show up before checking the list.
        QTest::qWait(50);
        QVERIFY(m_capture->records.isEmpty());
    }

    void tables()
    {
        // Pages are found by class name and tag, buttons by class name, action and tag, joined
        // with underscores: page "HomeVC" with tag 0 reads "HomeVC_0", and action "buy:" with tag
        // 2 on that page reads "HomeVC_buy:_2". Each page entry covers a different case: complete,
        // without "en", and with an empty "et".
        data()->loadConfigurationDic(QVariantMap{
            {"PageDic", QVariantMap{{"HomeVC_0", QVariantMap{{"page_name", "首页"}, {"et", "custom"}, {"en", "pageshow"}}},
                                    {"HalfVC_3", QVariantMap{{"page_name", "半"}, {"et", "custom"}}},
                                    {"BlankVC_4", QVariantMap{{"page_name", "空"}, {"et", ""}, {"en", "pageshow"}}}}},
            {"ActionDic", QVariantMap{{"HomeVC_buy:_2", QVariantMap{{"button_name", "购买"}, {"et", "custom"}, {"en", "sdk_tap"}}}}}});
        QCOMPARE(data()->spotPageDict().size(), 3);

        data()->pageWillAppear("HomeVC", 0);
        QVariantMap record = lastRecord();
        QCOMPARE(record.value("page_name").toString(), QStringLiteral("首页"));
        QCOMPARE(record.value("en").toString(), QStringLiteral("pageshow"));

        // "et" without "en": the hook took "et" out and the pair is incomplete.
        data()->pageWillAppear("HalfVC", 3);
        record = lastRecord();
        QVERIFY(!record.contains("et"));

        // Only a non-empty "et" or "en" is taken out: an empty "et" stays in the parameters.
        data()->pageWillAppear("BlankVC", 4);
        record = lastRecord();
        QCOMPARE(record.value("page_name").toString(), QStringLiteral("空"));
        QVERIFY(record.contains("et"));
        QCOMPARE(record.value("et").toString(), QString());

        // Two buttons with the same action and tag on a page share one entry; the entry's own
        // "et"/"en" stay in the parameters.
        data()->buttonDidSendAction("HomeVC", "buy:", 2);
        data()->buttonDidSendAction("HomeVC", "buy:", 2);
        // Waits for both records before indexing; neither tap may be swallowed as a repeat of the
        // other.
        QTRY_COMPARE(m_capture->records.size(), 2);
        QCOMPARE(m_capture->records.at(0).value("button_name").toString(), QStringLiteral("购买"));
        QCOMPARE(m_capture->records.at(1).value("en").toString(), QStringLiteral("sdk_tap"));
        m_capture->records.clear();

        // No entry, no event; the table entry itself is not changed by recording.
        data()->pageWillAppear("Unknown", 0);
        // Tag 3 asks for "HomeVC_buy:_3", which is not in the table; the matching action alone is
        // not enough.
        data()->buttonDidSendAction("HomeVC", "buy:", 3);
        QTest::qWait(50);
        QVERIFY(m_capture->records.isEmpty());
        QVERIFY(!data()->getLiefViewControllerIdentificationWithKey("HomeVC_0")->contains("timestamp"));

        // A table without "PageDic" installs none; a file that cannot be read installs nothing.
        data()->loadConfigurationDic(QVariantMap{{"ActionDic", QVariantMap()}});
        // The three pages loaded earlier are gone, so loading replaces the tables and does not
        // merge into them.
        QVERIFY(data()->spotPageDict().isEmpty());
        data()->loadConfiguration(m_dir.filePath("missing.plist"));
        QVERIFY(data()->spotDict().isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included at the end.
QN_TEST_MAIN(tst_ASCollectionData)
#include "tst_ASCollectionData.moc"
