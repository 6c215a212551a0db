// The SDK's two requests as its one builder fills them, and where they go.
#include "PZMiniAppConfig.h"
#include "PZMiniAppHttpTool.h"
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include <QList>
#include <QTemporaryDir>
#include <QTest>

// Each test checks the recorded request first and then waits for the answer, whichever kind it is;
// what the gateway replies isn't compared.
class tst_PZMiniAppRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SandboxGateway m_gateway;
    // Filled by the observer in the order of the requests, and emptied before each test so that
    // the counts start at zero.
    QList<PZRequest> m_seen;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_gateway.start(0));
        // Set once the gateway runs, since its address is needed. The final slash is needed
        // because a post's path is added as it is: ".../miniapp/" and
        // "sdkPublish/publishNewestVersion".
        PZMiniAppConfig::sharedConfig().serverAddress = m_gateway.baseUrl() + QStringLiteral("/miniapp/");
        // The observer holds this object's pointer, so cleanupTestCase takes it away again.
        PZMiniAppHttpTool::setRequestObserverForTesting([this](const PZRequest &request) { m_seen << request; });
    }
    void cleanupTestCase()
    {
        PZMiniAppHttpTool::setRequestObserverForTesting({});
        m_gateway.stop();
    }
    void init() { m_seen.clear(); }

    // A post: method 1, a JSON body (1), answer kind 1, its parameters, the path after the
    // server address as it is, no save path.
    void postRecord()
    {
        // Both callbacks write to this local by reference, so the test waits for one of them
        // before it ends.
        bool answered = false;
        PZMiniAppNetWorkService::postWithUrl(QStringLiteral("sdkPublish/publishNewestVersion"), {{QStringLiteral("appKey"), QStringLiteral("shopApp")}},
                                             [&answered](const PZResponse &) { answered = true; },
                                             [&answered](const std::optional<PZResponse> &, const std::optional<QString> &) { answered = true; });
        // No waiting here: the request is observed before postWithUrl returns.
        QCOMPARE(m_seen.size(), 1);
        const PZRequest &record = m_seen.first();
        QCOMPARE(record.methodType, 1u);
        QCOMPARE(record.requestType, 1u);
        QCOMPARE(record.responseType, 1u);
        QCOMPARE(record.url, m_gateway.baseUrl() + QStringLiteral("/miniapp/sdkPublish/publishNewestVersion"));
        // The extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(record.params, (QVariantMap{{QStringLiteral("appKey"), QStringLiteral("shopApp")}}));
        QVERIFY(record.saveToPath.isEmpty());
        QTRY_VERIFY(answered);
    }

    // A download: method 3, form encoding (2), answer kind 3, and no parameters.
    void downloadRecord()
    {
        bool answered = false;
        const QString folder = m_dir.path();
        // The address is complete here, unlike the post's. The folder is recorded as given, with
        // no file name added, and the flag shows up as isUseSuggestedFilename.
        PZMiniAppNetWorkService::downloadWithUrl(m_gateway.baseUrl() + QStringLiteral("/miniapp/package/none.zip"), folder, true, {},
                                                 [&answered](const PZResponse &) { answered = true; },
                                                 [&answered](const std::optional<PZResponse> &, const std::optional<QString> &) { answered = true; });
        QCOMPARE(m_seen.size(), 1);
        const PZRequest &record = m_seen.first();
        QCOMPARE(record.methodType, 3u);
        QCOMPARE(record.requestType, 2u);
        QCOMPARE(record.responseType, 3u);
        QVERIFY(record.params.isEmpty());
        QCOMPARE(record.saveToPath, folder);
        QVERIFY(record.isUseSuggestedFilename);
        QTRY_VERIFY(answered);
    }

    // The builder keeps parameters only for a post, whatever it is handed.
    void builderKeepsParametersOfPostsOnly()
    {
        int answers = 0;
        const QVariantMap params{{QStringLiteral("appKey"), QStringLiteral("shopApp")}};
        // Both rounds get the same parameters. Method 1 goes with encoding 1 and answer kind 1,
        // method 3 with 2 and 3, as in the two records above.
        for (unsigned method : {1u, 3u}) {
            PZMiniAppNetWorkService::requestWithUrl(m_gateway.baseUrl() + QStringLiteral("/miniapp/package/none.zip"), m_dir.path(), false,
                                                    method == 1u, method, method == 1u ? 1u : 2u, method, params, {},
                                                    [&answers](const PZResponse &) { ++answers; },
                                                    [&answers](const std::optional<PZResponse> &, const std::optional<QString> &) { ++answers; });
        }
        // Position 0 is the post and 1 the download, in the loop's order.
        QCOMPARE(m_seen.size(), 2);
        QCOMPARE(m_seen.at(0).params, params);
        QVERIFY(m_seen.at(1).params.isEmpty());
        // One answer per request. Waiting for both also keeps the counter alive for the callbacks
        // that refer to it.
        QTRY_COMPARE(answers, 2);
    }
};

QN_TEST_MAIN(tst_PZMiniAppRequests)
#include "tst_PZMiniAppRequests.moc"
