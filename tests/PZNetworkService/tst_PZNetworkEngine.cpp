// The request engine against the sandbox gateway on loopback: entry forms, no-network and
// transport failures, cancellation by page name and the token gate; a change's request id in
// the body, and which failed answers count as lost (the change may have been made).

#include "QNTestMain.h"
#include "QNBuildSettings.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkOperateManager.h"
#include "PZNetworkServiceManager.h"
#include "QNUserDefaults.h"
#include "Reachability.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(SandboxGateway::Behaviour)

namespace {
struct Answer
{
    bool called = false;
    int calls = 0;
    bool succeeded = false;
    PZNetworkResponseModel response;
};

PZNetworkServiceManager::FinishBlock recorder(Answer &answer)
{
    return [&answer](bool ok, const PZNetworkResponseModel &response) {
        answer.called = true;
        ++answer.calls;
        answer.succeeded = ok;
        answer.response = response;
    };
}

// Hooks whose refresh decision the test controls; the refresh request goes to a gateway route
// whose behaviour the test sets.
struct GateHooks : PZNetworkRequestResponseRefactor
{
    bool due = false;
    int refreshes = 0;
    bool isExecuteRefreshToken() override { return due; }
    // Reads just the code, so a refusal of the refresh route is a failure.
    void responseModelUpdateFinishStatus(PZNetworkResponseModel &response) override
    {
        if (response.responseDictionary.contains("errcode"))
            response.errcode = response.responseDictionary.value("errcode").toString();
    }
    PZNetworkRequestModelPtr refreshTokenModelWithFinish(RefreshCompletion completion) override
    {
        ++refreshes;
        auto model = PZNetworkRequestModel::create();
        model->business = QStringLiteral("gw");
        model->path = QStringLiteral("/test/refresh");
        model->needAutoRecycle = false;
        model->params = QJsonObject{{"refresh", true}};
        model->finishBlock = [this, completion](bool ok, const PZNetworkResponseModel &response) {
            if (ok)
                due = false; // the new token is valid
            completion(ok, response);
        };
        return model;
    }
};
} // namespace

class tst_PZNetworkEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    void post(const QString &path, const QString &page, Answer &answer, const QVariantMap &common = {})
    {
        PZNetworkServiceManager::POST(QStringLiteral("gw"), path, page, {}, common, recorder(answer));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start(0));
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("gw"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        domains.setCurrentNetworkEnvironment(0);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        platform::Reachability::instance().clearOverride();
        PZNetworkServiceManager::sharedManager().setHooks(nullptr);
        PZNetworkServiceManager::sharedManager().setJsonTimeoutMs(10000);
        PZNetworkServiceManager::sharedManager().setJsonDeadlineMs(PZNetworkServiceManager::kDefaultJsonDeadlineMs);
    }

    void defaultHooksSendCommonParamsOnly()
    {
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x1"), answer, {{"appApiName", "A.b.c"}});
        QTRY_VERIFY(answer.called);
        QVERIFY(answer.succeeded);
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(received.first().body).object(), QJsonObject({{"appApiName", "A.b.c"}}));
        QCOMPARE(received.first().headers.value("content-type"), QStringLiteral("application/json; encoding=utf-8"));
        QVERIFY(!received.first().headers.contains("token"));
        QVERIFY(!received.first().headers.contains("sign"));
        QVERIFY(!PZNetworkOperateManager::hasCachedTasks(QStringLiteral("0x1"))); // unregistered when done
    }

    void failuresReachTheCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("HTTP 500 with a JSON body") << 500 << false << "-1011";
        QTest::newRow("2xx body that is not JSON") << 0 << true << "-1011";
    }
    void failuresReachTheCallback()
    {
        QFETCH(int, status);
        QFETCH(bool, malformed);
        QFETCH(QString, errcode);
        SandboxGateway::Behaviour b;
        b.httpStatus = status;
        b.malformedBody = malformed;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), b);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x2"), answer);
        QTRY_VERIFY(answer.called);
        QVERIFY(!answer.succeeded);
        QCOMPARE(answer.response.errcode, errcode);
        QVERIFY(answer.response.message.startsWith(QStringLiteral("服务出错，请稍后重试")));
        QCOMPARE(answer.calls, 1);
    }

    // A JSON answer carries the body it was read from (for readers that find their parts in
    // it); a failed one carries none.
    void answersCarryTheirBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<bool>("hasBody");
        QTest::newRow("JSON answer") << 0 << false << true;
        QTest::newRow("HTTP 500 with a JSON body") << 500 << false << false;
        QTest::newRow("2xx body that is not JSON") << 0 << true << false;
    }
    void answersCarryTheirBody()
    {
        QFETCH(int, status);
        QFETCH(bool, malformed);
        QFETCH(bool, hasBody);
        SandboxGateway::Behaviour b;
        b.httpStatus = status;
        b.malformedBody = malformed;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), b);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x2"), answer);
        QTRY_VERIFY(answer.called);
        QCOMPARE(answer.succeeded, hasBody);
        QCOMPARE(!answer.response.rawBody.isEmpty(), hasBody);
        if (hasBody) {
            QVERIFY(!answer.response.responseDictionary.isEmpty());
            QCOMPARE(QJsonDocument::fromJson(answer.response.rawBody).object(), answer.response.responseDictionary);
        }
    }

    // Answers broken on the way: each fails once with its own code, and a trickle whose
    // pieces come faster than the idle time-out still ends at the request's deadline.
    void brokenTransfersFail_data()
    {
        QTest::addColumn<SandboxGateway::Behaviour>("behaviour");
        QTest::addColumn<QString>("errcode");
        // Only the trickle is judged by the transfer's deadline; the others fail by what arrives
        // (however long a loaded machine takes to move it) and keep the usual limits.
        QTest::addColumn<bool>("shortLimits");
        SandboxGateway::Behaviour b;
        b.truncateBody = true;
        QTest::newRow("half a body") << b << "-1011" << false;
        b = {};
        b.oversizeBytes = 5 * 1024 * 1024;
        QTest::newRow("5 MB that is no object") << b << "-1011" << false;
        b = {};
        b.dropConnection = true;
        QTest::newRow("connection dropped after the headers") << b << "-1004" << false;
        b = {};
        b.trickleMs = 100;
        QTest::newRow("trickle past the deadline") << b << "-1001" << true;
    }
    void brokenTransfersFail()
    {
        QFETCH(SandboxGateway::Behaviour, behaviour);
        QFETCH(QString, errcode);
        QFETCH(bool, shortLimits);
        if (shortLimits) {
            PZNetworkServiceManager::sharedManager().setJsonTimeoutMs(1000);
            PZNetworkServiceManager::sharedManager().setJsonDeadlineMs(800);
        }
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), behaviour);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x6"), answer);
        QTRY_VERIFY(answer.called);
        QVERIFY(!answer.succeeded);
        // What the client saw, should the code differ (HTTP status, message).
        QVERIFY2(answer.response.errcode == errcode,
                 qPrintable(QStringLiteral("%1 (HTTP %2: %3)")
                                .arg(answer.response.errcode)
                                .arg(answer.response.response.statusCode)
                                .arg(answer.response.message)));
        QVERIFY(!answer.response.message.isEmpty());
        QTest::qWait(50); // a second answer would come now
        QCOMPARE(answer.calls, 1);
    }

    // A change's request id goes out as a top-level parameter of the body (inside what is
    // signed) and into the request record; ids are made anew per action.
    void changeCarriesItsRequestId()
    {
        const QString id = PZNetworkServiceManager::makeRequestId();
        QVERIFY(!id.isEmpty());
        QVERIFY(id != PZNetworkServiceManager::makeRequestId());
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x9"), answer, {{"requestId", id}});
        QTRY_VERIFY(answer.called);
        const QJsonObject body = QJsonDocument::fromJson(m_gateway->received().constLast().body).object();
        QCOMPARE(body.value("requestId").toString(), id);
    }

    // Which failures are lost answers: whatever came back says nothing of whether the server
    // acted. A refusal the server gave, no network and a cancellation are not.
    void lostOrGivenAnswers_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("lost");
        QTest::newRow("timed out") << int(PZNetworkErrors::kTimedOut) << "-1001" << true;
        QTest::newRow("connection closed") << int(PZNetworkErrors::kCannotConnect) << "-1004" << true;
        QTest::newRow("unreadable or truncated") << int(PZNetworkErrors::kBadServerResponse) << "-1011" << true;
        QTest::newRow("too large") << int(PZNetworkErrors::kDataLengthExceedsMaximum) << "-1103" << true;
        QTest::newRow("a code of another kind") << 0 << R"({"a":1})" << true;
        QTest::newRow("the server refused") << 0 << "30025" << false;
        QTest::newRow("no network") << int(PZNetworkErrors::kNoNetwork) << "-1" << false;
        QTest::newRow("cancelled") << int(PZNetworkErrors::kCancelled) << "-999" << false;
        QTest::newRow("succeeded") << 0 << "0" << false;
    }
    void lostOrGivenAnswers()
    {
        QFETCH(int, error);
        QFETCH(QString, errcode);
        PZNetworkResponseModel response;
        if (error != 0)
            response = PZNetworkResponseModel::modelWithError(PZNetworkErrors::make(error, QStringLiteral("x")));
        response.errcode = errcode;
        QTEST(PZNetworkServiceManager::isAnswerLost(response), "lost");
    }

    // The same through the wire: each way an answer is lost after the server acted.
    void transportFaultsAreLost_data()
    {
        QTest::addColumn<SandboxGateway::Behaviour>("behaviour");
        SandboxGateway::Behaviour b;
        b.holdAnswer = true;
        QTest::newRow("held past the time-out") << b;
        b = {};
        b.truncateBody = true;
        QTest::newRow("truncated body") << b;
        b = {};
        b.dropConnection = true;
        QTest::newRow("reset after the change") << b;
        b = {};
        b.oversizeBytes = 256 * 1024;
        QTest::newRow("too large") << b;
    }
    void transportFaultsAreLost()
    {
        QFETCH(SandboxGateway::Behaviour, behaviour);
        PZNetworkServiceManager::sharedManager().setJsonTimeoutMs(300);
        PZNetworkServiceManager::sharedManager().setJsonAnswerLimitBytes(64 * 1024);
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), behaviour);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xa"), answer, {{"requestId", "lost-1"}});
        QTRY_VERIFY_WITH_TIMEOUT(answer.called, QNTestRunner::kPatienceMs);
        PZNetworkServiceManager::sharedManager().setJsonAnswerLimitBytes(0);
        m_gateway->releaseAll();
        QVERIFY(!answer.succeeded);
        QVERIFY2(PZNetworkServiceManager::isAnswerLost(answer.response), qPrintable(answer.response.errcode));
    }

    // A JSON answer is read up to a limit (16 MiB unless set otherwise): past it the request
    // fails with a clear text instead of buffering the whole body and taking it for success.
    void answersPastTheLimitFail_data()
    {
        QTest::addColumn<qint64>("limit"); // 0: the default
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("17 MiB past the default") << qint64(0) << qint64(17) * 1024 * 1024 << false;
        QTest::newRow("1 MiB within the default") << qint64(0) << qint64(1024 * 1024) << true;
        QTest::newRow("64 KiB past a 32 KiB setting") << qint64(32 * 1024) << qint64(64 * 1024) << false;
        QTest::newRow("exactly a 32 KiB setting") << qint64(32 * 1024) << qint64(32 * 1024) << true;
    }
    void answersPastTheLimitFail()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, succeeds);
        auto &engine = PZNetworkServiceManager::sharedManager();
        engine.setJsonAnswerLimitBytes(limit);
        if (limit == 0)
            QCOMPARE(engine.jsonAnswerLimitBytes(), qint64(16) * 1024 * 1024);
        // A well-formed success envelope: only its size is wrong.
        const QByteArray head = "{\"errcode\":\"0\",\"errmsg\":\"ok\",\"data\":\"";
        const QByteArray tail = "\"}";
        SandboxGateway::Behaviour big;
        big.rawBody = head + QByteArray(bodyBytes - head.size() - tail.size(), 'x') + tail;
        QCOMPARE(qint64(big.rawBody->size()), bodyBytes);
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), big);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x8"), answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.called, QNTestRunner::kPatienceMs);
        engine.setJsonAnswerLimitBytes(0);
        QCOMPARE(answer.calls, 1);
        QCOMPARE(answer.succeeded, succeeds);
        if (!succeeds) {
            QCOMPARE(answer.response.errcode, QStringLiteral("-1103"));
            QCOMPARE(answer.response.message, QStringLiteral("服务返回的数据过大，请稍后重试"));
        }
    }

    // The limit is a build setting (QNJsonAnswerLimitBytes): a whole positive number of bytes is
    // taken as it is; left out, empty or anything else, the limit stays 16 MiB.
    void answerLimitSetting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("reported");
        QTest::newRow("as shipped") << QByteArray("16777216") << qint64(16777216) << false;
        QTest::newRow("1 MiB") << QByteArray("1048576") << qint64(1048576) << false;
        QTest::newRow("64 MiB, spaces around") << QByteArray(" 67108864 ") << qint64(67108864) << false;
        QTest::newRow("left out") << QByteArray() << qint64(16777216) << false;
        QTest::newRow("empty") << QByteArray("  ") << qint64(16777216) << false;
        QTest::newRow("zero") << QByteArray("0") << qint64(16777216) << true;
        QTest::newRow("negative") << QByteArray("-1048576") << qint64(16777216) << true;
        QTest::newRow("with a unit") << QByteArray("16MB") << qint64(16777216) << true;
        QTest::newRow("fraction") << QByteArray("1.5") << qint64(16777216) << true;
        QTest::newRow("words") << QByteArray("unlimited") << qint64(16777216) << true;
        QTest::newRow("past 64 bits") << QByteArray("99999999999999999999") << qint64(16777216) << true;
    }
    void answerLimitSetting()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, limit);
        QFETCH(bool, reported);
        if (reported)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QNJsonAnswerLimitBytes .* is not a whole positive number")));
        QCOMPARE(PZNetworkServiceManager::jsonAnswerLimitFromSetting(text), limit);
    }

    // The engine reads the setting at start and goes back to it when a test's limit is undone:
    // with this build's settings file (config/build-settings.ini), 16 MiB.
    void engineUsesTheConfiguredLimit()
    {
        auto &engine = PZNetworkServiceManager::sharedManager();
        QCOMPARE(engine.jsonAnswerLimitBytes(), qint64(16777216));
        QCOMPARE(engine.jsonAnswerLimitBytes(), QByteArray(QNBuildSettings::QNJsonAnswerLimitBytes).trimmed().toLongLong());
        engine.setJsonAnswerLimitBytes(4096);
        QCOMPARE(engine.jsonAnswerLimitBytes(), qint64(4096));
        engine.setJsonAnswerLimitBytes(0);
        QCOMPARE(engine.jsonAnswerLimitBytes(), qint64(16777216));
    }

    // Files saved to disk are not JSON answers: the limit does not apply to them.
    void downloadsAreNotBoundByTheAnswerLimit()
    {
        auto &engine = PZNetworkServiceManager::sharedManager();
        engine.setJsonAnswerLimitBytes(1024);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("thumb.jpg"));
        Answer answer;
        PZNetworkServiceManager::downloadWithUrl(m_gateway->baseUrl() + QStringLiteral("/download/img_thumb.jpg"), path,
                                                 false, {}, recorder(answer));
        QTRY_VERIFY(answer.called);
        engine.setJsonAnswerLimitBytes(0);
        QVERIFY(answer.succeeded);
        QVERIFY(QFileInfo(path).size() > 1024);
    }

    void noNetworkAnswersAtOnce()
    {
        platform::Reachability::instance().setOverride(0);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x3"), answer);
        QVERIFY(answer.called); // synchronously, before POST returned
        QCOMPARE(answer.response.errcode, QStringLiteral("-1"));
        QCOMPARE(answer.response.message, QStringLiteral("网络连接失败，请检查网络"));
        QVERIFY(!PZNetworkOperateManager::hasCachedTasks(QStringLiteral("0x3")));
        QCOMPARE(m_gateway->received().size(), 0);
    }

    void unknownReachabilitySends()
    {
        platform::Reachability::instance().setOverride(-1);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x4"), answer);
        QTRY_VERIFY(answer.called);
        QVERIFY(answer.succeeded);
    }

    void timeoutIsAFailure()
    {
        PZNetworkServiceManager::sharedManager().setJsonTimeoutMs(150);
        SandboxGateway::Behaviour b; // no answer within the time-out, however slow the machine
        b.hold = true;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), b);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0x5"), answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.called, QNTestRunner::kPatienceMs);
        QCOMPARE(answer.response.errcode, QStringLiteral("-1001"));
        QVERIFY(!answer.response.message.isEmpty());
    }

    void unregisteredBusinessFailsWithoutSending()
    {
        Answer answer;
        PZNetworkServiceManager::POST(QStringLiteral("nobody"), QStringLiteral("/test/echo"), QStringLiteral("0x6"), {},
                                      recorder(answer));
        QVERIFY(answer.called);
        QVERIFY(!answer.succeeded);
        QCOMPARE(answer.response.errcode, QStringLiteral("-1000"));
        QCOMPARE(m_gateway->received().size(), 0);
    }

    void recyclingRules()
    {
        // Method 3 sends nothing and never answers; an empty page name is sent but not kept.
        Answer never;
        PZNetworkServiceManager::requestBusiness(QStringLiteral("gw"), 3, QStringLiteral("/test/echo"),
                                                 QStringLiteral("0x7"), {}, {}, true, true, 0, recorder(never));
        Answer unnamed;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {},
                                      recorder(unnamed));
        QVERIFY(!PZNetworkOperateManager::hasCachedTasks(QString()));
        QTRY_VERIFY(unnamed.called);
        QTest::qWait(50);
        QVERIFY(!never.called);
        QCOMPARE(m_gateway->received().size(), 1);
    }

    // Requests sent while transfers are held (the launch, until its first scene is painted)
    // reach the gateway only at the release; a page's held request
    // stopped meanwhile never leaves and tells its caller, on a later turn, it was cancelled.
    void heldTransfersLeaveAtTheRelease()
    {
        PZNetworkServiceManager::holdTransfers();
        QVERIFY(PZNetworkServiceManager::isHoldingTransfers());
        Answer first, stopped, second;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xfirst"), first, {{"order", 1}});
        post(QStringLiteral("/test/echo"), QStringLiteral("0xstopped"), stopped, {{"order", 9}});
        post(QStringLiteral("/test/echo"), QStringLiteral("0xsecond"), second, {{"order", 2}});
        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(QStringLiteral("0xstopped"));
        QVERIFY(!stopped.called);
        QTRY_VERIFY(stopped.called);
        QCOMPARE(stopped.response.errcode, QStringLiteral("-999"));
        QCoreApplication::processEvents();
        QVERIFY(!first.called && !second.called);
        QCOMPARE(m_gateway->received().size(), 0);

        PZNetworkServiceManager::releaseTransfers();
        QVERIFY(!PZNetworkServiceManager::isHoldingTransfers());
        QTRY_VERIFY(first.called && second.called);
        QVERIFY(first.succeeded && second.succeeded);
        QCOMPARE(stopped.calls, 1);
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 2);
        // They leave together on connections of their own: which arrives first is the network's.
        QSet<int> orders;
        for (const auto &request : received)
            orders << QJsonDocument::fromJson(request.body).object().value("order").toInt();
        QCOMPARE(orders, (QSet<int>{1, 2}));
    }

    void stoppingAPageCancelsOnlyItsRequests()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), held);
        Answer a1, a2, other;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xpage"), a1);
        post(QStringLiteral("/test/echo"), QStringLiteral("0xpage"), a2);
        post(QStringLiteral("/test/echo"), QStringLiteral("0xother"), other);
        QCOMPARE(PZNetworkOperateManager::cachedTaskCount(QStringLiteral("0xpage")), 2);

        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(QStringLiteral("0xpage"));
        // Not from inside the stop: a page stops its requests while it is being destroyed.
        QVERIFY(!a1.called && !a2.called);
        QTRY_VERIFY(a1.called && a2.called);
        QCOMPARE(a1.response.errcode, QStringLiteral("-999"));
        QCOMPARE(a2.response.errcode, QStringLiteral("-999"));
        QCOMPARE(a1.calls + a2.calls, 2);
        QVERIFY(!PZNetworkOperateManager::hasCachedTasks(QStringLiteral("0xpage")));

        QVERIFY(!other.called);
        m_gateway->clearBehaviours(); // the other page's request answers now
        QTRY_VERIFY_WITH_TIMEOUT(other.called, QNTestRunner::kPatienceMs);
        QVERIFY(other.succeeded);
        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(QStringLiteral("0xnothing")); // no-op
    }

    // A reply that reports its end twice (an abort racing the transfer's own end) answers its
    // caller once.
    void aReplyEndingTwiceAnswersOnce()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), held);
        Answer answer;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xtwice"), answer);
        // Held by the server before it is stopped: a request still on its way when the test
        // ends would reach the server in the next test, and be counted there.
        QTRY_COMPARE(m_gateway->heldCount(QStringLiteral("/test/echo")), 1);
        QList<QNetworkReply *> replies = PZNetworkServiceManager::sharedManager().findChildren<QNetworkReply *>();
        replies.removeIf([](QNetworkReply *reply) { return !reply->isRunning(); });
        QCOMPARE(replies.size(), 1);
        const QPointer<QNetworkReply> reply = replies.constFirst();
        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(QStringLiteral("0xtwice"));
        QVERIFY(reply);
        emit reply->finished();
        QTRY_VERIFY(answer.called);
        m_gateway->clearBehaviours();
        QTRY_VERIFY(!reply);
        QCOMPARE(answer.calls, 1);
        QCOMPARE(answer.response.errcode, QStringLiteral("-999"));
    }

    void gateHoldsAndResendsAfterRefresh()
    {
        auto hooks = std::make_shared<GateHooks>();
        hooks->due = true;
        PZNetworkServiceManager::sharedManager().setHooks(hooks);
        m_gateway->setFixture(QStringLiteral("/test/refresh"), QJsonObject{{"errcode", "0"}});
        SandboxGateway::Behaviour slow;
        slow.delayMs = 200;
        m_gateway->setBehaviour(QStringLiteral("/test/refresh"), slow);

        Answer a, b;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xA"), a, {{"n", "A"}});
        post(QStringLiteral("/test/echo"), QStringLiteral("0xB"), b, {{"n", "B"}});
        QVERIFY(PZNetworkServiceManager::sharedManager().isRefreshRunning());
        QCOMPARE(hooks->refreshes, 1); // one refresh for both
        QCOMPARE(PZNetworkOperateManager::cachedRequestsForTokenExpire().size(), 2);

        QTRY_VERIFY(a.called && b.called);
        QVERIFY(a.succeeded && b.succeeded);
        QCOMPARE(a.calls, 1);
        QCOMPARE(b.calls, 1);
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 3);
        QCOMPARE(received.at(0).path, QStringLiteral("/test/refresh"));
        // Both held requests are resent once; over parallel connections either may land first.
        QStringList resent{QJsonDocument::fromJson(received.at(1).body).object().value("n").toString(),
                           QJsonDocument::fromJson(received.at(2).body).object().value("n").toString()};
        resent.sort();
        QCOMPARE(resent, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(!PZNetworkServiceManager::sharedManager().isRefreshRunning());
        QVERIFY(PZNetworkOperateManager::cachedRequestsForTokenExpire().isEmpty());
    }

    void failedRefreshAnswersEveryHeldRequestOnce()
    {
        auto hooks = std::make_shared<GateHooks>();
        hooks->due = true;
        PZNetworkServiceManager::sharedManager().setHooks(hooks);
        SandboxGateway::Behaviour refuse;
        refuse.delayMs = 100;
        refuse.errcode = QStringLiteral("1010920200006");
        refuse.errmsg = QStringLiteral("登录凭证失效");
        m_gateway->setBehaviour(QStringLiteral("/test/refresh"), refuse);

        Answer a, b;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xA"), a);
        post(QStringLiteral("/test/echo"), QStringLiteral("0xB"), b);
        QTRY_VERIFY(a.called && b.called);
        QTest::qWait(50);
        QCOMPARE(a.calls, 1);
        QCOMPARE(b.calls, 1);
        QCOMPARE(a.response.errcode, QStringLiteral("1010920200006"));
        QCOMPARE(b.response.errcode, QStringLiteral("1010920200006"));
        QCOMPARE(m_gateway->count(QStringLiteral("/test/echo")), 0); // nothing was resent
        QVERIFY(!PZNetworkServiceManager::sharedManager().isRefreshRunning());

        // The gate is free: a later refresh starts normally and never resends A or B.
        m_gateway->clearBehaviours();
        m_gateway->setFixture(QStringLiteral("/test/refresh"), QJsonObject{{"errcode", "0"}});
        Answer c;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xC"), c);
        QTRY_VERIFY(c.called);
        QVERIFY(c.succeeded);
        QCOMPARE(hooks->refreshes, 2);
        QCOMPARE(m_gateway->count(QStringLiteral("/test/echo")), 1);
    }

    void waitOnlyRecordPassesTheGateWithoutATransfer_data()
    {
        QTest::addColumn<bool>("refreshSucceeds");
        QTest::newRow("refresh succeeds") << true;
        QTest::newRow("refresh fails") << false;
    }

    void waitOnlyRecordPassesTheGateWithoutATransfer()
    {
        QFETCH(bool, refreshSucceeds);
        auto hooks = std::make_shared<GateHooks>();
        hooks->due = true;
        PZNetworkServiceManager::sharedManager().setHooks(hooks);
        SandboxGateway::Behaviour slow;
        slow.delayMs = 100;
        if (!refreshSucceeds)
            slow.errcode = QStringLiteral("1010920200006");
        else
            m_gateway->setFixture(QStringLiteral("/test/refresh"), QJsonObject{{"errcode", "0"}});
        m_gateway->setBehaviour(QStringLiteral("/test/refresh"), slow);

        Answer waiter;
        auto record = PZNetworkRequestModel::create();
        record->waitsForRefreshOnly = true;
        record->needAutoRecycle = false;
        record->finishBlock = recorder(waiter);
        PZNetworkServiceManager::requestWithModel(record);
        QVERIFY(PZNetworkServiceManager::sharedManager().isRefreshRunning());
        QTRY_VERIFY(waiter.called);
        QTest::qWait(50);
        QCOMPARE(waiter.calls, 1);
        QCOMPARE(waiter.succeeded, refreshSucceeds);
        QCOMPARE(hooks->refreshes, 1);
        QCOMPARE(m_gateway->received().size(), 1); // the refresh only
    }

    void noRefreshDueLeavesGateAlone()
    {
        auto hooks = std::make_shared<GateHooks>();
        PZNetworkServiceManager::sharedManager().setHooks(hooks);
        Answer a;
        post(QStringLiteral("/test/echo"), QStringLiteral("0xA"), a);
        QVERIFY(!PZNetworkServiceManager::sharedManager().isRefreshRunning());
        QVERIFY(PZNetworkOperateManager::cachedRequestsForTokenExpire().isEmpty());
        QTRY_VERIFY(a.called);
        QCOMPARE(hooks->refreshes, 0);
    }
};

QN_TEST_GUILESS_MAIN(tst_PZNetworkEngine)
#include "tst_PZNetworkEngine.moc"
