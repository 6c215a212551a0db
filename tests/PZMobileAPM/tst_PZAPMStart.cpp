// Monitoring as the app starts it: the strategy from the sandbox's "configManage/info" decides
// what runs, and the launch, stall and host records reach its "transaction" route in batches.

#include "QNTestMain.h"
#include "PZAPMTestStage.h"
#include "NetworkAccess.h"
#include "PZAPMNetWorkManager.h"
#include "PZAnalyticsSDK.h"
#include "PZAutoTrackClicks.h"
#include "PZNetworkRecorder.h"
#include "QNPageLifecycle.h"
#include "QNTestInput.h"
#include "Reachability.h"

#include <QElapsedTimer>

#include <algorithm>
#include <QTest>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPushButton>
#include <QWidget>

using namespace PZAPMTestStage;

// Runs the framework end to end against one sandbox gateway shared by the whole class, with a
// fresh framework set up before each test and a reset after it. A start fetches the strategy, the
// stored strategy decides whether the monitors run, and their records pass through the local store
// to the trace server five at a time. Since all of this is asynchronous, the tests poll for each
// stage before they check the next. The remaining tests cover refused, broken and missing
// strategies, and a bad answer that arrives after a good one.
class tst_PZAPMStart : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;

    SandboxMonitoringStrategy &strategyServer() { return m_gateway.service<SandboxMonitoringStrategy>(); }
    SandboxMonitoringTraces &traces() { return m_gateway.service<SandboxMonitoringTraces>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // The override pins the status, so the result does not depend on the machine's own
        // network; the first test expects this same 2 in the configuration after the start.
        platform::Reachability::instance().setOverride(2);
    }
    void cleanupTestCase() { platform::Reachability::instance().clearOverride(); }
    void init()
    {
        freshFramework(m_gateway, m_folder);
        // With the key emptied here, the only key in force is the one a test hands to
        // startWithAppKey.
        PZAPMConfig::sharedConfig().setAppKey(QString());
    }
    // Runs after a failed test too: a failed check returns from the test method early, so a reset
    // at the end of the method would be skipped.
    void cleanup() { PZAPMManager::resetForTesting(); }

    void monitoringStartsWithTheGatewaysStrategyAndUploadsItsRecords()
    {
        QWidget window;
        window.resize(320, 480);
        window.show();
        PZAPMManager::startWithAppKey(appKey(), -1);
        PZAPMManager::registerUserData(QVariantMap{{"wid", 10001}, {"pid", 7}});
        QTRY_VERIFY(PZAPMConfig::sharedConfig().strategy().has_value());
        QCOMPARE(m_gateway.lastParam(kStrategyRoute).value("appKey").toString(), appKey());
        // Taken as a copy, which is valid only because the wait above has seen the optional
        // filled.
        const PZStrategyModel strategy = *PZAPMConfig::sharedConfig().strategy();
        QVERIFY(strategy.canUpload);
        QCOMPARE(strategy.maxCount, 5);
        QVERIFY(PZAPMManager::monitorsStarted());
        QVERIFY(PZAPMConfig::sharedConfig().enableLog());
        QCOMPARE(PZAPMConfig::sharedConfig().reachabilityStatus(), qint64(2));

        // A stall of the GUI thread while the stall monitor runs.
        stallGuiThreadUntil(this, anrStored);
        // Two rows are expected before any host record: the launch and the stall. On failure the
        // message gives the number of rows and the name of the first.
        QTRY_VERIFY2(storedItems().size() >= 2, qPrintable(QString::number(storedItems().size()) + (storedItems().isEmpty() ? QString() : storedItems().first().value("name").toString())));
        // No further stall of a loaded machine joins the batch.
        PZBlockMonitor::sharedMonitor().endMonitor();
        // The two rows already stored plus three host records make exactly the five that send a
        // batch. The nullopt in between must add nothing: if it were stored, the batch would be
        // full at host.two and host.three would stay behind.
        PZAPMManager::insertEvent(QJsonObject{{"name", "host.one"}, {"type", "host"}});
        PZAPMManager::insertEvent(std::nullopt);
        PZAPMManager::insertEvent(QJsonObject{{"name", "host.two"}, {"type", "host"}});
        PZAPMManager::insertEvent(QJsonObject{{"name", "host.three"}, {"type", "host"}});
        QTRY_COMPARE(traces().batches().size(), 1);
        const QJsonArray batch = traces().batches().first();
        const QStringList sent = names(batch);
        QCOMPARE(sent.size(), 5);
        QVERIFY(sent.contains("app.launch"));
        QVERIFY(sent.contains("app.anr"));
        // Launch and stall may take the first two places in either order, so only the order of the
        // host records after them is checked.
        QCOMPARE(sent.mid(2), QStringList({"host.one", "host.two", "host.three"}));
        for (const QJsonValue &record : batch)
            QCOMPARE(record.toObject().value("beat").toObject().value("environment").toString(), QStringLiteral("development"));
        // The server has the batch before the client has handled its answer, so the rows can
        // outlive the check above for a moment.
        QTRY_VERIFY(storedItems().isEmpty());

        // Each return to the active state asks again.
        const int asked = strategyServer().answered();
        PZAPMManager::becomeActive();
        QTRY_COMPARE(strategyServer().answered(), asked + 1);
    }

    void recordsOfEveryKindReachTheTraceServer()
    {
        PZAutoTrackClicks::install();
        QWidget window;
        window.resize(320, 480);
        auto *button = new QPushButton(QStringLiteral("保存"), &window);
        button->setGeometry(20, 20, 200, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PZAPMManager::startWithAppKey(appKey(), -1);
        QTRY_VERIFY(PZAPMManager::monitorsStarted());
        // A stall of the GUI thread.
        stallGuiThreadUntil(this, [this] { return anrStored() || names(traces().records()).contains("app.anr"); });
        QTRY_VERIFY([&] {
            const QList<QJsonObject> stored = storedItems();
            return names(traces().records()).contains("app.anr")
                   || std::any_of(stored.cbegin(), stored.cend(),
                                  [](const QJsonObject &item) { return item.value("name").toString() == "app.anr"; });
        }());
        PZBlockMonitor::sharedMonitor().endMonitor();
        // A page shown and left, a request with a body, a tap.
        QNPageLifecycle::notify(&window, QNPageLifecycle::Step::LoadStart);
        QNPageLifecycle::notify(&window, QNPageLifecycle::Step::LoadEnd);
        QNPageLifecycle::notify(&window, QNPageLifecycle::Step::WillAppear);
        QNPageLifecycle::notify(&window, QNPageLifecycle::Step::DidAppear);
        std::unique_ptr<QNetworkAccessManager> manager(platform::NetworkAccess::make(nullptr));
        manager->setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request{QUrl(m_gateway.baseUrl() + QString::fromLatin1(SandboxGateway::EchoPath))};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = manager->post(request, QByteArray(R"({"param":{}})"));
        QTRY_VERIFY(reply->isFinished());
        reply->deleteLater();
        QN_TAP(button);
        QNPageLifecycle::notify(&window, QNPageLifecycle::Step::DidDisappear);
        // Host records fill the last batch, so everything before them leaves.
        PZAnalyticsSDK::sharedInstance()->drainForTesting();
        PZNetworkRecorder::defaultRecorder().drainForTesting();
        int hostRecords = 0;
        // The lambda runs again at each poll and adds one host record as long as rows remain. With
        // 12 records, two batches take 10 and three host records complete the third. A poll that
        // still sees the rows of a batch in flight adds one too, and the padding then runs on to
        // the next multiple of five.
        QTRY_VERIFY([&] {
            if (storedItems().isEmpty())
                return true;
            PZAPMManager::insertEvent(QJsonObject{{"name", QStringLiteral("host.%1").arg(hostRecords++)}});
            return false;
        }());
        QStringList sent;
        QTRY_VERIFY([&] {
            sent = names(traces().records());
            for (const char *name : {"app.launch", "app.anr", "app.debug", "app.http", "ios.click", "ios.appear", "ios.stay"}) {
                if (!sent.contains(QString::fromLatin1(name)))
                    return false;
            }
            return true;
        }());
        // Everything went in batches of the strategy's five.
        for (const QJsonArray &batch : traces().batches())
            QCOMPARE(batch.size(), 5);
    }

    void whatTheStrategyAnswerStarts_data()
    {
        QTest::addColumn<int>("knob"); // 0 refuse, 1 unparsable, 2 HTTP failure, 3 no app key
        QTest::addColumn<int>("requests");
        // Tells whether a strategy is kept, not whether it allows upload: a refusal is a valid
        // answer and is stored, while an unparsable or failed one leaves none.
        QTest::addColumn<bool>("stored");
        QTest::newRow("upload refused") << 0 << 1 << true;
        QTest::newRow("unparsable jsonConfig") << 1 << 1 << false;
        QTest::newRow("failure") << 2 << 1 << false;
        QTest::newRow("empty app key") << 3 << 0 << false;
    }
    void whatTheStrategyAnswerStarts()
    {
        QFETCH(int, knob);
        QFETCH(int, requests);
        QFETCH(bool, stored);
        if (knob == 0)
            QVERIFY(strategyServer().useStrategy(QStringLiteral("refuse")));
        else if (knob == 1)
            strategyServer().setUnparsable(true);
        SandboxGateway::Behaviour failing;
        failing.httpStatus = 500;
        if (knob == 2)
            m_gateway.setBehaviour(kStrategyRoute, failing);
        // The server's behaviour has to be set before this call, because the start itself sends
        // the strategy request.
        PZAPMManager::startWithAppKey(knob == 3 ? QString() : appKey(), -1);
        if (requests)
            QTRY_COMPARE(m_gateway.count(kStrategyRoute), requests);
        // The answer has been handled once no request of the framework runs.
        QTRY_VERIFY(!PZAPMNetWorkManager::sharedManager().hasOwner(QString()));
        QCOMPARE(PZAPMConfig::sharedConfig().strategy().has_value(), stored);
        QVERIFY(!PZAPMManager::monitorsStarted());
        QVERIFY(!PZAPMConfig::sharedConfig().enableLog());
        PZAPMManager::insertEvent(QJsonObject{{"name", "dropped"}});
        QVERIFY(storedItems().isEmpty());
        // Counted again after the dropped event, so a request beyond the expected number shows up,
        // also in the row that expects none.
        QCOMPARE(m_gateway.count(kStrategyRoute), requests);
        if (knob == 0) {
            // A later strategy that allows upload does not start the monitors either.
            QVERIFY(strategyServer().useStrategy(QStringLiteral("allow")));
            PZAPMManager::becomeActive();
            // The refusing strategy stays in place until the new answer replaces it, hence the
            // poll; the optional is already filled, so reading through it is valid.
            QTRY_VERIFY(PZAPMConfig::sharedConfig().strategy()->canUpload);
            QVERIFY(!PZAPMManager::monitorsStarted());
        }
    }

    void aBadAnswerKeepsTheStrategyInForce()
    {
        PZAPMManager::startWithAppKey(appKey(), -1);
        QTRY_VERIFY(PZAPMConfig::sharedConfig().strategy().has_value());
        strategyServer().setUnparsable(true);
        const int asked = m_gateway.count(kStrategyRoute);
        PZAPMManager::becomeActive();
        QTRY_COMPARE(m_gateway.count(kStrategyRoute), asked + 1);
        // The request count rises before the client has handled the answer. Without this wait the
        // checks below could pass merely because the bad answer had not been looked at yet.
        QTRY_VERIFY(!PZAPMNetWorkManager::sharedManager().hasOwner(QString()));
        QVERIFY(PZAPMConfig::sharedConfig().strategy().has_value());
        QCOMPARE(PZAPMConfig::sharedConfig().strategy()->maxCount, 5);
    }
};

QN_TEST_MAIN(tst_PZAPMStart)
#include "tst_PZAPMStart.moc"
