// Push messages from the channel to the pages: an opened notice reaches the router target's
// dispatch from the page on top and opens its page; an instruction posts its notification; the
// desktop channel long-polls the gateway's queue for the signed-in session only and skips what
// it cannot read.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxPushQueue.h"
#include "CTMediator.h"
#include "ECGlobalVariable.h"
#include "ECPushDispatcher.h"
#include "PZAnimationClock.h"
#include "PushChannel.h"
#include "QNClock.h"
#include "QNConfig.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationNames.h"
#include "QNBaseViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "VAVIrezorirModule.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
constexpr int kPushWaitMs = QNTestRunner::kPatienceMs;

struct PushCall
{
    QString name;
    QVariantMap params;
};
} // namespace

class tst_ECPushDispatcher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<PushCall> m_calls;

    // The polls the gateway received with `token`.
    int polls(const QString &token) const
    {
        int count = 0;
        for (const SandboxGateway::Received &request : m_stage.gateway()->received())
            count += request.routeKey == QLatin1String("/push/poll") && request.headers.value(QStringLiteral("x-session-token")) == token;
        return count;
    }
    // Another device signs in and completes three long polls of 100 ms: time in which a channel
    // still polling with an old token would have sent it again.
    void awaitAnotherDevice(const QString &token)
    {
        SandboxGateway *gateway = m_stage.gateway();
        SandboxGateway::Session session = gateway->session();
        session.token = token;
        gateway->setSession(session);
        std::unique_ptr<platform::PushChannel> device = platform::makeDesktopPushChannel(100, 50);
        device->start(gatewayEndpoint(token));
        QTRY_VERIFY_WITH_TIMEOUT(polls(token) >= 4, kPushWaitMs);
        device->stop();
        gateway->setSession({});
    }

    platform::PushChannel::Endpoint gatewayEndpoint(const QString &token) const
    {
        return {QUrl(m_stage.gateway()->baseUrl()), [token] { return token; }};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        VAVIrezorirModule::registerModule();
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        platform::PushChannel::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        ECGlobalVariable::sharedECGlobalVariable().isPlug_in = false;
        ECTestStore::actAsStore();
    }

    // A tapped notice opens its page from the page the user is looking at.
    void noticeOpensItsPage()
    {
        auto owned = std::make_unique<platform::TestPushChannel>();
        platform::TestPushChannel *channel = owned.get();
        platform::PushChannel::setInstance(std::move(owned));
        QVERIFY(ECPushDispatcher::forAppChannel());
        auto *page = m_stage.push(new QNBaseViewController);
        m_calls.clear();
        channel->deliverNotice({{QStringLiteral("orderType"), QStringLiteral("ec_rights_order")},
                                {QStringLiteral("orderNum"), QStringLiteral("R2024")},
                                {QStringLiteral("extra"), QStringLiteral("ignored")}});
        QCOMPARE(m_calls.size(), 2);
        QCOMPARE(m_calls.at(0).name, QStringLiteral("VAVIrezorir/PushIntoDetails"));
        QVERIFY(!m_calls.at(0).params.contains(QStringLiteral("extra")));
        QCOMPARE(m_calls.at(1).name, QStringLiteral("VAVIrezorir_Transaction/rightDetail"));
        QCOMPARE(m_calls.at(1).params.value(QStringLiteral("rightsId")).toString(), QStringLiteral("R2024"));
        QCOMPARE(qvariant_cast<QObject *>(m_calls.at(1).params.value(QStringLiteral("superController"))), page);

        // An instruction wakes the page waiting for it.
        QObject context;
        QVariantMap received;
        QNNotificationCenter::defaultCenter().addObserver(&context, QStringLiteral("TransactionExternalPass"),
                                                          [&received](const QNNotification &n) { received = n.userInfo; });
        channel->deliverInstruction({{QStringLiteral("type"), 4004},
                                     {QStringLiteral("message"), QStringLiteral("{\"result\":true,\"ticket\":\"T9\"}")}});
        QNNotificationCenter::defaultCenter().removeObserver(&context);
        QCOMPARE(received.value(QStringLiteral("ticket")).toString(), QStringLiteral("T9"));
        QVERIFY(received.value(QStringLiteral("result")).toBool());
        QVERIFY(m_stage.popToRoot());
        platform::PushChannel::setInstance(nullptr);
    }

    // The desktop channel: what the push service queued for this session arrives, in order, as
    // notices and instructions; entries it cannot read are skipped.
    void desktopChannelPollsTheGateway()
    {
        std::unique_ptr<platform::PushChannel> channel = platform::makeDesktopPushChannel(400, 100);
        QSignalSpy notices(channel.get(), &platform::PushChannel::noticeOpened);
        QSignalSpy instructions(channel.get(), &platform::PushChannel::instructionReceived);
        channel->start(gatewayEndpoint(m_stage.gateway()->session().token));
        QVERIFY(channel->isRunning());
        SandboxGateway *gateway = m_stage.gateway();
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E77"}});
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "something else"}, {"orderType", "ec_delivery_order"}});
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "instruction"}, {"type", 4003}, {"message", "{\"scannerList\":[]}"}});
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "instruction"}, {"type", "3"}, {"message", QJsonObject{{"status", 1}}}});
        QTRY_COMPARE_WITH_TIMEOUT(instructions.size(), 2, kPushWaitMs);
        QCOMPARE(notices.size(), 1);
        const QVariantMap notice = notices.first().first().toMap();
        QCOMPARE(notice.value(QStringLiteral("orderType")).toString(), QStringLiteral("ec_delivery_order"));
        QCOMPARE(notice.value(QStringLiteral("orderNum")).toString(), QStringLiteral("E77"));
        const QVariantMap first = instructions.at(0).first().toMap();
        QCOMPARE(first.value(QStringLiteral("type")).toInt(), 4003);
        QCOMPARE(first.value(QStringLiteral("message")).toString(), QStringLiteral("{\"scannerList\":[]}"));
        const QVariantMap second = instructions.at(1).first().toMap();
        QCOMPARE(second.value(QStringLiteral("type")).toString(), QStringLiteral("3"));
        QCOMPARE(second.value(QStringLiteral("message")).toString(), QStringLiteral("{\"status\":1}"));

        // It keeps polling: a later message arrives too.
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "bind_guider"}, {"orderNum", "w1"}});
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, kPushWaitMs);
        // The next poll acknowledges what arrived; only then does the queue let it go.
        QTRY_COMPARE_WITH_TIMEOUT(gateway->service<SandboxPushQueue>().pending(), 0, kPushWaitMs);
        channel->stop();
        QVERIFY(!channel->isRunning());
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E78"}});
        QTest::qWait(300);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(gateway->service<SandboxPushQueue>().pending(), 1);
    }

    // A message whose poll was cut off before it arrived is handed out again, and a message
    // handed out twice arrives once.
    void desktopChannelLosesNothing()
    {
        SandboxGateway *gateway = m_stage.gateway();
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E3"}});
        // The first answer never reaches the channel.
        SandboxGateway::Behaviour cut;
        cut.dropConnection = true;
        cut.times = 1;
        gateway->setBehaviour(QStringLiteral("/push/poll"), cut);
        std::unique_ptr<platform::PushChannel> channel = platform::makeDesktopPushChannel(200, 50);
        QSignalSpy notices(channel.get(), &platform::PushChannel::noticeOpened);
        channel->start(gatewayEndpoint(gateway->session().token));
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, kPushWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(gateway->service<SandboxPushQueue>().pending(), 0, kPushWaitMs);
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E4"}});
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, kPushWaitMs);
        QTest::qWait(300);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices.at(0).first().toMap().value(QStringLiteral("orderNum")).toString(), QStringLiteral("E3"));
        QCOMPARE(notices.at(1).first().toMap().value(QStringLiteral("orderNum")).toString(), QStringLiteral("E4"));
        channel->stop();
    }

    // Another session's token gets nothing, and the queue keeps the message for its device.
    void desktopChannelNeedsTheSession_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("wrong token") << "not-the-session";
        QTest::newRow("no token") << "";
    }
    void desktopChannelNeedsTheSession()
    {
        QFETCH(QString, token);
        std::unique_ptr<platform::PushChannel> channel = platform::makeDesktopPushChannel(200, 50);
        QSignalSpy notices(channel.get(), &platform::PushChannel::noticeOpened);
        m_stage.gateway()->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E1"}});
        channel->start(gatewayEndpoint(token));
        QTest::qWait(400);
        QCOMPARE(notices.size(), 0);
        QCOMPARE(m_stage.gateway()->service<SandboxPushQueue>().pending(), 1);
        channel->stop();
    }

    // The app's channel follows the session: sign-out stops it and the ended session's token
    // is never sent again; sign-in starts it with the new one. A session the queue refused (ended
    // at the server, as a cancelled account's) is polled once and then no more.
    void appChannelFollowsTheSession()
    {
        SandboxGateway *gateway = m_stage.gateway();
        const QString address = QNConfig::sharedQNConfig().serverAddress();
        QNConfig::sharedQNConfig().setServerAddress(gateway->baseUrl() + QStringLiteral("/"));
        platform::PushChannel::setInstance(platform::makeDesktopPushChannel(100, 50));
        QVERIFY(ECPushDispatcher::forAppChannel());
        ECPushDispatcher::startForApp();
        platform::PushChannel &channel = platform::PushChannel::instance();
        QVERIFY(channel.isRunning());
        QSignalSpy notices(&channel, &platform::PushChannel::noticeOpened);
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "S1"}});
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, kPushWaitMs);
        const SandboxGateway::Session signedIn = gateway->session();

        // The session ends at the server, then the app signs out; another device signs in.
        gateway->setSession({});
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
        QVERIFY(!channel.isRunning());
        const int ended = polls(signedIn.token);
        awaitAnotherDevice(QStringLiteral("tok-other"));
        QCOMPARE(polls(signedIn.token), ended);
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "S2"}});

        // Signed in again, with the new session's token: what is queued arrives.
        SandboxGateway::Session next = signedIn;
        next.token = QStringLiteral("tok-2");
        gateway->setSession(next);
        QNNetworkGlobal::sharedInstance().setWid(next.wid, next.token, next.signSalt, next.refreshToken, 7200, double(QNClock::nowMs()));
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
        QVERIFY(channel.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, kPushWaitMs);
        QCOMPARE(notices.at(1).first().toMap().value(QStringLiteral("orderNum")).toString(), QStringLiteral("S2"));

        // The session ends at the server alone: its token is refused once, then not sent again.
        gateway->setSession({});
        const int atEnd = polls(next.token);
        QTRY_COMPARE_WITH_TIMEOUT(polls(next.token), atEnd + 1, kPushWaitMs);
        awaitAnotherDevice(QStringLiteral("tok-other-2"));
        QCOMPARE(polls(next.token), atEnd + 1);

        gateway->setSession(signedIn);
        QNNetworkGlobal::sharedInstance().setWid(signedIn.wid, signedIn.token, signedIn.signSalt, signedIn.refreshToken, 7200,
                                                 double(QNClock::nowMs()));
        QNNotificationCenter::defaultCenter().removeObserver(ECPushDispatcher::forAppChannel());
        platform::PushChannel::setInstance(nullptr);
        QNConfig::sharedQNConfig().setServerAddress(address);
    }

    // A gateway that answers garbage or fails is retried, not given up on.
    void desktopChannelRetriesAfterAFault()
    {
        SandboxGateway *gateway = m_stage.gateway();
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        broken.times = 2;
        gateway->setBehaviour(QStringLiteral("/push/poll"), broken);
        std::unique_ptr<platform::PushChannel> channel = platform::makeDesktopPushChannel(200, 50);
        QSignalSpy notices(channel.get(), &platform::PushChannel::noticeOpened);
        gateway->service<SandboxPushQueue>().enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E2"}});
        channel->start(gatewayEndpoint(gateway->session().token));
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, kPushWaitMs);
        QVERIFY(gateway->count(QStringLiteral("/push/poll")) >= 3);
        channel->stop();
    }
};

QN_TEST_MAIN(tst_ECPushDispatcher)
#include "tst_ECPushDispatcher.moc"
