// The e-commerce tracking helper: the fields it fixes on page-view and tap events, the guide's
// user id, what the caller keeps, and calls that record nothing, as the statistics pipeline
// receives them.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "ECCollectionDataViewModel.h"
#include "PZStatistics.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Keeps the parameters of every event record the pipeline completes.
class ECDotCapture : public IStatisticLifeCycle
{
public:
    // Holds what the current `recorded()` call has caught so far. It is cleared before each batch
    // and is complete only once the sentinel record is last.
    QList<QVariantMap> records;
    // The life cycle callback appends a copy of the finished parameter map, so a record does not
    // depend on the statistics object afterwards.
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};

// `recorded()` finds the end of a batch by this page name alone, so no test may record an event
// named "sentinel": such an event could end the wait too early.
const QVariantMap kECDotSentinel{{"pagename", "sentinel"}};
} // namespace

// Each test calls the helper inside `recorded()`. The helper's event goes through the shared
// collection object into the pipeline, the watcher installed in `initTestCase()` catches the
// finished parameters, and the test compares the returned list. User state comes from the
// persisted defaults, which `init()` sets before every test.
class tst_ECCollectionData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory, so on destruction the gateway goes before the folder
    // it was started with.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Shared because the statistics configuration receives the same object as its watcher, while
    // the tests go on reading its records here.
    std::shared_ptr<ECDotCapture> m_capture = std::make_shared<ECDotCapture>();

    // The events recorded by `act`, in order. A sentinel event follows them through the same
    // serial pipeline, so once it arrived everything `act` recorded has arrived too.
    QList<QVariantMap> recorded(const std::function<void()> &act)
    {
        // Records of an earlier batch, including its sentinel, must go first. A leftover sentinel
        // would satisfy the wait below before any new event had arrived.
        m_capture->records.clear();
        act();
        // `collectionData` takes a pointer to a mutable map, so it gets a local copy and the
        // shared constant stays as it is.
        QVariantMap sentinel = kECDotSentinel;
        ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
        const bool arrived = QNTestRunner::waitFor(
            [this] {
                // The empty check guards `last()`, which must not be called on an empty list.
                return !m_capture->records.isEmpty()
                    && m_capture->records.last().value("pagename") == QLatin1String("sentinel");
            });
        // A timeout yields one map with only an "error" key. Tests that expect no events, or
        // several, then fail on the size; tests that expect one fail on the first field they
        // compare.
        if (!arrived)
            return {QVariantMap{{"error", "sentinel never arrived"}}};
        // Only the trailing sentinel is dropped: two events from `act` give three records and a
        // returned list of two.
        QList<QVariantMap> events = m_capture->records;
        events.removeLast();
        return events;
    }

    // Permissions and user id are stored in both cases and only the scene differs, "2" for a guide
    // and "1" otherwise. A test acting as a non-guide therefore shows that the scene alone
    // withholds the guide's id.
    static void actAsGuide(bool guide)
    {
        QNUserDefaults::setStr(guide ? QStringLiteral("2") : QStringLiteral("1"),
                               QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.guider#all"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::setDict({{"wid", "10001"}}, QString::fromLatin1(AMUserInfoModelKey));
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Installed before the registration below so that it can take up the temporary cache
        // folder, the sandbox address and the capturing watcher. The lambda captures `this`, so it
        // relies on the test object being alive whenever it runs.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_gateway->baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_capture);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Every test starts as a non-guide. Those that need a guide call `actAsGuide(true)`
    // themselves, and this resets the scene for the next one.
    void init() { actAsGuide(false); }

    // A missing or empty event type becomes "view", while a given one such as "signin" stays. The
    // last two rows pass an element id and a page name that the helper must overwrite;
    // `pageView()` checks those two against fixed values, so they need no column.
    void pageView_data()
    {
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<QString>("eventtype");
        QTest::newRow("no event type") << QVariantMap{{"storeid", "5001"}} << "view";
        QTest::newRow("empty event type") << QVariantMap{{"eventtype", ""}} << "view";
        QTest::newRow("signin kept") << QVariantMap{{"eventtype", "signin"}} << "signin";
        QTest::newRow("element id replaced") << QVariantMap{{"elementid", "banner"}} << "view";
        QTest::newRow("page name replaced") << QVariantMap{{"pagename", "other"}} << "view";
    }

    void pageView()
    {
        QFETCH(QVariantMap, given);
        QFETCH(QString, eventtype);
        // A value copy taken before the call, so a change made to `given` through the helper would
        // show as a difference.
        const QVariantMap kept = given;
        const auto events = recorded([&] {
            ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QStringLiteral("goodsPoster"), given);
        });
        QCOMPARE(given, kept); // the caller's dictionary is not changed
        QCOMPARE(events.size(), 1);
        const QVariantMap &event = events.first();
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("goodsPoster"));
        QCOMPARE(event.value("elementid").toString(), QStringLiteral("pv"));
        QCOMPARE(event.value("eventtype").toString(), eventtype);
        // The permission and the id are stored here too; the guide's id stays out because `init()`
        // selected scene "1".
        QVERIFY(!event.contains("guiderwid"));
        QVERIFY(!event.value("timestamp").toString().isEmpty());
        // Only the first row gives a store id. It shows that parameters the helper does not fix
        // reach the event unchanged.
        if (given.contains("storeid"))
            QCOMPARE(event.value("storeid").toString(), QStringLiteral("5001"));
    }

    // The element id in the parameters wins when it is not empty, otherwise the separate argument
    // is used: "message" beats "switchStore", but "" gives way to it.
    void tap_data()
    {
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("elementid");
        QTest::newRow("argument") << QVariantMap{{"eventtype", "view"}} << "switchStore" << "switchStore";
        QTest::newRow("parameters win") << QVariantMap{{"elementid", "message"}} << "switchStore" << "message";
        QTest::newRow("empty in parameters") << QVariantMap{{"elementid", ""}} << "switchStore" << "switchStore";
    }

    void tap()
    {
        QFETCH(QVariantMap, given);
        QFETCH(QString, argument);
        QFETCH(QString, elementid);
        const auto events = recorded([&] {
            ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("workbench"), argument, given);
        });
        QCOMPARE(events.size(), 1);
        // The first row passes "view" as event type, so this also shows that a tap overwrites the
        // caller's value.
        QCOMPARE(events.first().value("eventtype").toString(), QStringLiteral("tap"));
        QCOMPARE(events.first().value("elementid").toString(), elementid);
        QCOMPARE(events.first().value("pagename").toString(), QStringLiteral("workbench"));
    }

    void workbenchEvents()
    {
        // The two batches separate "no dictionary" from "empty dictionary": `nullopt` records
        // nothing in any of the five calls, while an empty map still produces a full page-view
        // event.
        auto events = recorded([] {
            ECCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(std::nullopt);
            ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(std::nullopt);
            ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QStringLiteral("x"), std::nullopt);
            ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("x"), QStringLiteral("y"),
                                                                             std::nullopt);
            ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(std::nullopt);
        });
        QCOMPARE(events.size(), 0); // no parameters, no event

        events = recorded([] {
            ECCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(QVariantMap());
            ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(QVariantMap{{"storeid", "5001"}});
            ECCollectionDataViewModel::dotSigninAndawakenAppAction(QStringLiteral("awaken"));
        });
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(0).value("pagename").toString(), QStringLiteral("workbench"));
        QCOMPARE(events.at(0).value("elementid").toString(), QStringLiteral("pv"));
        QCOMPARE(events.at(0).value("eventtype").toString(), QStringLiteral("view"));
        // The tap was given no element id. An absent value also converts to an empty string, so
        // this accepts both a missing and an empty field.
        QCOMPARE(events.at(1).value("elementid").toString(), QString(""));
        QCOMPARE(events.at(1).value("eventtype").toString(), QStringLiteral("tap"));
        QCOMPARE(events.at(2).value("eventtype").toString(), QStringLiteral("awaken"));
        QCOMPARE(events.at(2).value("elementid").toString(), QStringLiteral("pv"));
    }

    void passThroughAddsNothing()
    {
        // Acting as a guide matters here: the missing guide id below is then due to the
        // pass-through call and not to the scene.
        actAsGuide(true);
        const auto events = recorded([] {
            ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(QVariantMap{{"pagename", "poster"},
                                                                                      {"elementid", "share"}});
        });
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().value("elementid").toString(), QStringLiteral("share"));
        QVERIFY(!events.first().contains("eventtype"));
        QVERIFY(!events.first().contains("guiderwid"));
    }

    void guideGetsTheirId()
    {
        actAsGuide(true);
        const auto events = recorded([] {
            ECCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(QVariantMap());
            ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(QVariantMap{{"elementid", "task"}});
        });
        QCOMPARE(events.size(), 2);
        // Page view and tap both take the id from the stored user dictionary, whose "wid" is
        // "10001".
        for (const QVariantMap &event : events)
            QCOMPARE(event.value("guiderwid").toString(), QStringLiteral("10001"));
    }
};

QN_TEST_MAIN(tst_ECCollectionData)
#include "tst_ECCollectionData.moc"
