// Deployment of the workbench's SDKs and route handlers (QNMWBDeployment and the tab bar's
// QNMergeDeploySDKViewModel): web addresses and who gets the session token (QNMWBWebAddress),
// the container login exchange and its cache (QNMWBContainerLogin), resolving mini programs'
// jumps off the main thread, the container's handlers and the pretreat block.

#include "QNTestMain.h"
#include "QNTestBadAnswers.h"
#include "ASCollectionData.h"
#include "CTMediator.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkDomainManager.h"
#include "PZDataBIConfig.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNMWBContainerLogin.h"
#include "QNMWBDeployment.h"
#include "QNMWBScanController.h"
#include "QNMWBWebAddress.h"
#include "QNMWBVantorPort.h"
#include "QNMergeDeploySDKViewModel.h"
#include "QNMergeWorkBenchModule.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNSVP.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

namespace {
// The route the login exchange is posted to. Cases set its answer here and count its requests to
// tell a fresh exchange from a cached one.
const QString kExchangeRoute = QStringLiteral("/manage/token/vantorLogin");

// Builds one entry of the route table. In this file type 0 goes with tavelo addresses, 2 with
// container apps and 3 with web pages. Container items also carry an app key.
PZAppConfigRouterItemPtr routeItem(const QString &virtualUrl, quint64 implType, const QString &realUrl,
                                   const QString &appKey = QString())
{
    auto item = PZAppConfigRouterItemModel::create();
    item->virtualUrl = virtualUrl;
    item->implType = implType;
    item->realUrl = realUrl;
    item->setAppKey(appKey);
    return item;
}

// Runs a blocking call on a thread of its own, as the container does, while this thread
// keeps serving the main queue.
template<class Result, class Fn>
Result offMainThread(Fn fn)
{
    // Written by the worker and read here only after join(), which orders the two accesses; the
    // atomic flag is what this thread polls in the meantime.
    Result result{};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = fn();
        done = true;
    });
    // Waiting has to come before join(). The call may itself wait for work on the main thread, and
    // joining at once would stop the main queue and leave both threads stuck. The wait is bounded
    // at 30 seconds.
    const bool finished = QNTestRunner::waitFor([&] { return done.load(); }, 30000);
    worker.join();
    Q_UNUSED(finished);
    return result;
}

// Carries the return value and the out-parameter of prepareJumpWithPath() back from the worker as
// one value.
struct Jump
{
    bool found = false;
    PZAppConfigRouterItemPtr item;
};

// What the deployment did, in order. Calls that reach an outside party (the mediator's message
// notice, the mini-app SDK) are noted as they happen; calls that only leave state behind are
// noted at the first later moment that sees the state, in the order they are listed.
struct DeployOrderJournal
{
    // Names in the order they were noted; compared whole with the expected list at the end.
    QStringList entries;
    // Each name goes with a test that turns true once its step has left its mark. The list order
    // decides the order of steps first seen in the same pass.
    QList<std::pair<QString, std::function<bool()>>> stateSteps;

    // Can be called any number of times: a name already listed is skipped, so each state is
    // entered once, at the first pass that sees it.
    void catchUp()
    {
        for (const auto &[name, done] : std::as_const(stateSteps))
            if (!entries.contains(name) && done())
                entries.append(name);
    }
    // Looks for finished states first, so whatever was set before this call is listed ahead of it.
    // If the message notice were asked before the event maps were loaded, its name would come
    // first and the final comparison would fail.
    void note(const QString &event)
    {
        catchUp();
        entries.append(event);
    }
    // Returns a reference to the pointer so the case can set and clear it. It is null outside the
    // deployment order case.
    static DeployOrderJournal *&current()
    {
        static DeployOrderJournal *journal = nullptr;
        return journal;
    }
};

// Notes each call and then passes it on, so the base service still does its own work. It uses the
// journal without a null check, so it may be installed only while a journal is set.
class DeployOrderMiniAppService : public QNMiniAppService
{
public:
    void startAppkey(const QString &appKey, int envType) override
    {
        DeployOrderJournal::current()->note(QStringLiteral("mini-app SDK started as ") + appKey);
        QNMiniAppService::startAppkey(appKey, envType);
    }
    void registerExtensionAPIs(const QVariantList &apis) override
    {
        // Both extension tables arrive through this one call. A single row with the workbench's
        // jump class is enough to mark the table as the workbench's.
        bool workbench = false;
        for (const QVariant &row : apis)
            workbench |= row.toMap().value(QStringLiteral("apiClassName")).toString()
                         == QLatin1String("QNMergeWorkBenchRouterJumpApi");
        DeployOrderJournal::current()->note(workbench ? QStringLiteral("workbench extension table registered")
                                                      : QStringLiteral("mini-app extension table registered"));
        QNMiniAppService::registerExtensionAPIs(apis);
    }
};

// Stands in for the message-notice module, which is not part of this system.
class DeployOrderMessageNoticeTarget : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor and the action into the meta-object, which is what lets
    // them be found by name at run time.
    Q_INVOKABLE DeployOrderMessageNoticeTarget() = default;
    Q_INVOKABLE QVariant Action_messageNoticInitialize(const QVariantMap &)
    {
        // Unlike the service above, the target copes with having no journal and then simply
        // answers with an empty value.
        if (DeployOrderJournal::current())
            DeployOrderJournal::current()->note(QStringLiteral("message notice asked"));
        return {};
    }
};
} // namespace

class tst_QNMWBDeploy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The local server that the cases talk to. It lives for the whole run, so init() has to clear
    // what the case before left in it.
    std::unique_ptr<SandboxGateway> m_gateway;

    static void resetToast()
    {
        QNSVP::dismissAll();
    }

    // A successful exchange answer. The token, refresh token, salt and key are enciphered and the
    // user name is plain, so a case that reads T1 has also shown that the value was deciphered.
    // The key is optional, to cover answers with and without it.
    static QJsonObject exchangeAnswer(bool withEncryptKey)
    {
        QJsonObject data{{QStringLiteral("token"), *PZNetworkTool::AESKeyEncrypt(QStringLiteral("T1"))},
                         {QStringLiteral("refreshToken"), *PZNetworkTool::AESKeyEncrypt(QStringLiteral("R1"))},
                         {QStringLiteral("signSalt"), *PZNetworkTool::AESKeyEncrypt(QStringLiteral("S1"))},
                         {QStringLiteral("userName"), QStringLiteral("server")}};
        if (withEncryptKey)
            data.insert(QStringLiteral("encryptKey"), *PZNetworkTool::AESKeyEncrypt(QStringLiteral("K1")));
        return {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("data"), data}};
    }

    // Holds the latest answer of the login callback and how often it came. The callback writes to
    // it by reference, so it must outlive the request.
    struct Started
    {
        int calls = 0;
        bool success = false;
        std::optional<QNMWBVantorPort::AppInfo> info;
        QString message;
    };

    static void start(QNMWBContainerLogin &model, Started &started, const QVariantMap &extra = {})
    {
        // Counting from the value before the call lets one Started serve several runs. A failed
        // wait returns from this helper only, so the caller's own checks still run.
        const int before = started.calls;
        model.getAppInfoWithAppId(QStringLiteral("app1"), QStringLiteral("pages/index"), extra,
                                  [&started](bool ok, const std::optional<QNMWBVantorPort::AppInfo> &info,
                                             const QString &message) {
                                      ++started.calls;
                                      started.success = ok;
                                      started.info = info;
                                      started.message = message;
                                  });
        QTRY_COMPARE(started.calls, before + 1);
    }

    // Sets up a session in which only the refresh token varies. The wid stays 9 and the token
    // tok-1, values that later cases expect to find again.
    static void setRefreshToken(const QString &refreshToken)
    {
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", refreshToken, 7200,
                                                 double(QDateTime::currentMSecsSinceEpoch()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The gateway comes first because every address set below is built from its base URL.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        // Both business names lead to the same gateway, one under a path of its own and one at the
        // root, so requests of either kind can be answered and counted there.
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("manageapp"),
                                   {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl() + "/manageapp")});
        domains.setNetworkBusiness(QStringLiteral("lumexor"),
                                   {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        // The leading dot makes this a suffix of whole host labels: bi.example.invalid may get the
        // token, example.invalid.other.test may not. The webAddress() rows rely on it.
        QNMWBWebAddress::setTokenHostsForTesting({QStringLiteral(".example.invalid")});
        QNMergeWorkBenchModule::registerModule();
    }

    // Runs before every row as well as every case, so request counts start from zero and no answer
    // or fault carries over.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        resetToast();
        // The logout cases end the session: every case starts from a full one.
        setRefreshToken(QStringLiteral("refresh-1"));
        // These ids come back in later checks: bosId 1001, vid v1, vidType 10 and merchantId m1.
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("p1"), QStringLiteral("1001"), QStringLiteral("店"),
                                                 QString(), QString());
        QNNetworkGlobal::sharedInstance().setVid(QStringLiteral("v1"), QStringLiteral("门店"), QStringLiteral("10"),
                                                 QString(), QString(), QStringLiteral("m1"));
        // Every case starts with refresh-1, so a login left in the cache would be reused and the
        // expected request would not be sent.
        QNMWBContainerLogin::removeVantorLoginInfo();
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("expected");

        // Covers the choice of parameters in one map: name is not a listed key and vid is empty,
        // so neither is sent. The others appear as menuId, vidType, bosId, which is not the map's
        // own sorted order, so the order comes from the address builder.
        const QVariantMap ids{{QStringLiteral("bosId"), QStringLiteral("1001")},
                              {QStringLiteral("name"), QStringLiteral("not sent")},
                              {QStringLiteral("vid"), QString()},
                              {QStringLiteral("menuId"), QStringLiteral("7")},
                              {QStringLiteral("vidType"), QStringLiteral("10")}};
        QTest::newRow("listed keys in order")
            << "https://bi.example.invalid/menu" << ids
            << "https://bi.example.invalid/menu?token=tok-1&menuId=7&vidType=10&bosId=1001";
        // The address has a query already, so the token is joined on with & and not with a second
        // question mark.
        QTest::newRow("path with query")
            << "https://bi.example.invalid/menu?a=1" << QVariantMap{{QStringLiteral("wid"), QStringLiteral("9")}}
            << "https://bi.example.invalid/menu?a=1&token=tok-1&wid=9";
        // The value holds characters that have a meaning in a query. Left as it is, its & would
        // end menuId early and begin another parameter; encoded, it becomes %26 and stays part of
        // the value.
        QTest::newRow("values fully encoded")
            << "https://bi.example.invalid/m" << QVariantMap{{QStringLiteral("menuId"), QStringLiteral("a&b=c d?门")}}
            << "https://bi.example.invalid/m?token=tok-1&menuId=a%26b%3Dc%20d%3F%E9%97%A8";
        // Only text values are passed on. The number 7 is dropped, while the token is still added.
        QTest::newRow("numbers are not sent")
            << "https://bi.example.invalid/m" << QVariantMap{{QStringLiteral("menuId"), 7}}
            << "https://bi.example.invalid/m?token=tok-1";
        QTest::newRow("no token over http")
            << "http://bi.example.invalid/m" << QVariantMap{{QStringLiteral("menuId"), QStringLiteral("7")}}
            << "http://bi.example.invalid/m?menuId=7";
        QTest::newRow("no token to other hosts")
            << "https://pages.other.test/m" << QVariantMap{{QStringLiteral("menuId"), QStringLiteral("7")}}
            << "https://pages.other.test/m?menuId=7";
        // The host contains the permitted name but does not end with it. With no token and no
        // parameters left, the address comes back without a question mark.
        QTest::newRow("no token to look-alike hosts")
            << "https://example.invalid.other.test/m" << QVariantMap() << "https://example.invalid.other.test/m";
        QTest::newRow("not a url") << "ht tp://bad url" << QVariantMap() << QString();
        QTest::newRow("empty") << QString() << QVariantMap() << QString();
    }

    void webAddress()
    {
        QFETCH(QString, path);
        QFETCH(QVariantMap, params);
        QFETCH(QString, expected);
        const QUrl url = QNMWBWebAddress::webAddressForItem(path, params, QStringLiteral("tok-1"));
        // Fully encoded text keeps the percent signs visible; Qt's default form would show some of
        // them decoded and hide a difference. An invalid address is compared as an empty string.
        QCOMPARE(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), expected);
    }

    void webItemsOpenOnTheCurrentStackOrSayWhy_data()
    {
        QTest::addColumn<QString>("realUrl");
        QTest::addColumn<int>("pushed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("valid") << "https://bi.example.invalid/menu" << 1 << QString();
        QTest::newRow("invalid") << "ht tp://bad url" << 0 << QStringLiteral("跳转Url解析错误");
    }

    void webItemsOpenOnTheCurrentStackOrSayWhy()
    {
        QFETCH(QString, realUrl);
        QFETCH(int, pushed);
        QFETCH(QString, toast);
        QNNavigationViewController nav(new QWidget());
        QNMergeDeploySDKViewModel model;
        model.getCurrentNavBlock = [&nav] { return &nav; };
        // The block is called directly with the type and the item, as the router would do once it
        // has matched a route.
        model.registerOtherPushBlock()(3, routeItem(QStringLiteral("page://web"), 3, realUrl));
        // The stack begins with its root page, so a valid address makes it 2 and an invalid one
        // leaves it at 1.
        QCOMPARE(nav.viewControllers().size(), 1 + pushed);
        if (!toast.isEmpty())
            QTRY_COMPARE(QNSVP::lastMessage(), toast);
    }

    void containerItemsStartWithTheirLoginDataOrSayWhy_data()
    {
        QTest::addColumn<bool>("exchangeWorks");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QString>("toast");
        QTest::newRow("exchanged") << true << 1 << QString();
        QTest::newRow("refused") << false << 0 << QStringLiteral("应用授权失败");
    }

    void containerItemsStartWithTheirLoginDataOrSayWhy()
    {
        QFETCH(bool, exchangeWorks);
        QFETCH(int, starts);
        QFETCH(QString, toast);
        m_gateway->setFixture(kExchangeRoute, exchangeAnswer(false));
        // The behaviour goes on top of the fixture and makes the server refuse. The expected toast
        // is also the server's error text, so the row shows that the user sees the server's
        // reason.
        if (!exchangeWorks) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("1001");
            refuse.errmsg = toast;
            m_gateway->setBehaviour(kExchangeRoute, refuse);
        }
        QList<std::pair<QNMWBVantorPort::AppInfo, QObject *>> started;
        QNMWBVantorPort::Operations operations;
        // Takes the place of the real container: it notes what would be started and from where,
        // and reports success.
        operations.startAppWithInfo = [&started](const QNMWBVantorPort::AppInfo &info, QObject *entrance) {
            started.append({info, entrance});
            return true;
        };
        QNMWBVantorPort::shared().installOperations(operations);
        QNNavigationViewController nav(new QWidget());
        QNMergeDeploySDKViewModel model;
        model.getCurrentNavBlock = [&nav] { return &nav; };
        auto item = routeItem(QStringLiteral("page://vantor/report"), 2, QStringLiteral("reportApp"),
                              QStringLiteral("reportApp"));
        // The item's own parameters must reach the mini program next to the exchanged login data,
        // which the check on "from" shows.
        item->useParams = {{QStringLiteral("from"), QStringLiteral("workbench")}};
        model.registerOtherPushBlock()(2, item);
        // Both rows wait for the request first. Without that, the refused row could find nothing
        // started simply because the exchange had not happened yet.
        QTRY_COMPARE(m_gateway->count(kExchangeRoute), 1);
        if (starts) {
            QTRY_COMPARE(started.size(), starts);
            QCOMPARE(started.first().first.appId, QStringLiteral("reportApp"));
            QCOMPARE(started.first().first.userInfo.value(QStringLiteral("token")).toString(), QStringLiteral("T1"));
            QCOMPARE(started.first().first.userInfo.value(QStringLiteral("from")).toString(), QStringLiteral("workbench"));
            QCOMPARE(started.first().second, &nav);
        } else {
            QTRY_COMPARE(QNSVP::lastMessage(), toast);
            QVERIFY(started.isEmpty());
        }
        // The installed operation refers to this case's local list, so it is taken out before the
        // list goes.
        QNMWBVantorPort::shared().reset();
    }

    void containerLoginIsExchangedOncePerRefreshToken()
    {
        m_gateway->setFixture(kExchangeRoute, exchangeAnswer(false));
        QNMWBContainerLogin model;
        Started started;
        // The server also sends a userName. The caller's value is expected to win, so extra
        // parameters are laid over the login data.
        start(model, started, {{QStringLiteral("userName"), QStringLiteral("caller")}});
        QVERIFY(started.success);
        QCOMPARE(m_gateway->count(kExchangeRoute), 1);
        const QVariantMap userInfo = started.info->userInfo;
        QCOMPARE(userInfo.value(QStringLiteral("token")).toString(), QStringLiteral("T1"));
        QCOMPARE(userInfo.value(QStringLiteral("refreshToken")).toString(), QStringLiteral("R1"));
        QCOMPARE(userInfo.value(QStringLiteral("signSalt")).toString(), QStringLiteral("S1"));
        // The answer had no key, so the entry must be left out altogether and not be there as an
        // empty value.
        QVERIFY(!userInfo.contains(QStringLiteral("encryptKey")));
        QCOMPARE(userInfo.value(QStringLiteral("userName")).toString(), QStringLiteral("caller"));
        QCOMPARE(started.info->appId, QStringLiteral("app1"));
        QCOMPARE(started.info->userId, QStringLiteral("9"));

        // The request carries the app and the refresh token enciphered with its time stamp.
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway).value(QStringLiteral("param")).toObject();
        // The stamp is appended to the refresh token before enciphering: with a stamp of 123 the
        // deciphered text would be refresh-1123. The same stamp is also sent in the open.
        const QString sent = body.value(QStringLiteral("refreshToken")).toString();
        const QString timestamp = body.value(QStringLiteral("timestamp")).toString();
        QCOMPARE(body.value(QStringLiteral("vantorAppId")).toString(), QStringLiteral("app1"));
        QCOMPARE(PZNetworkTool::AESKeyDecrypt(sent).value_or(QString()), QStringLiteral("refresh-1") + timestamp);

        // Same app and same refresh token, so the cache answers and the count stays at 1. The
        // userName is the server's again, which shows that the first caller's extras were not
        // stored with the login.
        start(model, started);
        QVERIFY(started.success);
        QCOMPARE(m_gateway->count(kExchangeRoute), 1);
        QCOMPARE(started.info->userInfo.value(QStringLiteral("userName")).toString(), QStringLiteral("server"));

        // A new refresh token makes the cached entry stale even though the app is the same, so a
        // second request is sent.
        setRefreshToken(QStringLiteral("refresh-2"));
        start(model, started);
        QCOMPARE(m_gateway->count(kExchangeRoute), 2);
        // The cache is keyed by app id, and each entry keeps the refresh token it was made with;
        // that is how a stale one is recognised.
        const QVariantMap entry = QNMWBContainerLogin::vantorLoginInfo().value(QStringLiteral("app1")).toMap();
        QCOMPARE(entry.value(QStringLiteral("refreshToken")).toString(), QStringLiteral("refresh-2"));
    }

    void loginCacheStaysOutOfDefaultsAndEndsWithTheSession_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::newRow("logout") << QNAccountLogoutNotificationName;
        QTest::newRow("account change") << QNAccountChangeNotificationName;
    }

    void loginCacheStaysOutOfDefaultsAndEndsWithTheSession()
    {
        QFETCH(QString, notification);
        // The answer includes the key here, so the cache holds the fullest login data when its
        // storage is looked at.
        m_gateway->setFixture(kExchangeRoute, exchangeAnswer(true));
        // Subscribes before the notification is posted further down.
        QNMWBContainerLogin::observeSessionEnd();
        QNMWBContainerLogin model;
        Started started;
        start(model, started);
        QCOMPARE(started.info->userInfo.value(QStringLiteral("encryptKey")).toString(), QStringLiteral("K1"));
        // The cache must be in secure storage and must not be in the defaults under the same key.
        QVERIFY(platform::SecureStorage::instance().read(QNMWBContainerLogin::kVantorLoginInfoDic));
        QVERIFY(!QNUserDefaults::idForKey(QNMWBContainerLogin::kVantorLoginInfoDic).isValid());
        // Looks through the raw file too, which would show the token under any other key. If the
        // file cannot be opened, for instance because nothing was written yet, there is nothing to
        // search.
        QFile defaults(QNUserDefaults::standardPath());
        if (defaults.open(QIODevice::ReadOnly))
            QVERIFY(!defaults.readAll().contains("T1"));

        QNNotificationCenter::defaultCenter().postNotificationName(notification);
        // Checked without waiting, so the cache has to be cleared while the notification is being
        // delivered, not some time later.
        QVERIFY(QNMWBContainerLogin::vantorLoginInfo().isEmpty());
        start(model, started);
        // A second request shows that the login was exchanged anew and not served from a copy kept
        // in memory.
        QCOMPARE(m_gateway->count(kExchangeRoute), 2);
    }

    void failedExchangeSaysWhyAndCachesNothing_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "1001" << false << QStringLiteral("登录换取失败");
        QTest::newRow("malformed") << QString() << true << QStringLiteral("服务出错，请稍后重试");
    }

    // A refusal must hand on the server's own words. For a malformed body the server's text cannot
    // be read, so only the presence of some message is required.
    void failedExchangeSaysWhyAndCachesNothing()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        SandboxGateway::Behaviour behaviour;
        behaviour.errcode = errcode;
        behaviour.errmsg = message;
        behaviour.malformedBody = malformed;
        m_gateway->setFixture(kExchangeRoute, exchangeAnswer(false));
        m_gateway->setBehaviour(kExchangeRoute, behaviour);
        QNMWBContainerLogin model;
        Started started;
        start(model, started);
        QVERIFY(!started.success);
        QVERIFY(!started.info);
        QVERIFY(!started.message.isEmpty());
        if (!malformed)
            QCOMPARE(started.message, message);
        // A failure must not be remembered, or the next start with the same refresh token could be
        // answered from it.
        QVERIFY(QNMWBContainerLogin::vantorLoginInfo().isEmpty());
    }

    // Login data it cannot read starts nothing and caches nothing: the mini program is told
    // why, never started signed out as a success. Made huge it holds no list: the data as it is.
    void unreadableExchangeSaysWhy_data()
    {
        // Clearing the huge entry gives that row an empty message, which the case below takes as
        // the sign that the exchange should succeed.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("登录数据有误，请稍后重试"), telling);
    }
    void unreadableExchangeSaysWhy()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_gateway->setFixture(kExchangeRoute, exchangeAnswer(false));
        // The row carries an index into kinds(), and the fault found there is applied to an
        // otherwise good answer.
        m_gateway->setBehaviour(kExchangeRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QNMWBContainerLogin model;
        Started started;
        start(model, started);
        m_gateway->clearBehaviours();
        // The row without a message: the data is still readable, so the login must succeed with
        // the real token.
        if (message.isEmpty()) {
            QVERIFY(started.success);
            QCOMPARE(started.info->userInfo.value(QStringLiteral("token")).toString(), QStringLiteral("T1"));
            return;
        }
        QVERIFY(!started.success);
        QVERIFY(!started.info);
        QCOMPARE(started.message, message);
        QVERIFY(QNMWBContainerLogin::vantorLoginInfo().isEmpty());
    }

    void jumpsResolveOffTheMainThreadWithTheSessionsIds()
    {
        auto &router = PZAppConfigRouter::sharedInstance();
        // One route has bosId and key segments and one has neither, which gives the keyless case
        // at the end something to match.
        router.routerModel().setRouterList(
            {routeItem(QStringLiteral("page://{bosId}/{key}/scan"), 0,
                       QStringLiteral("tavelo://QNMergeWorkBench/QNMWBScanController")),
             routeItem(QStringLiteral("page://orders"), 0, QStringLiteral("tavelo://VAVIrezorir/orderList"))});
        // The list was put in by hand, so the flag that a configuration pull would raise is raised
        // by hand as well.
        router.hasConfigInfo = true;

        PZAppConfigRouterItemPtr item;
        // On the main thread the lookup is refused outright, although the same path resolves from
        // a worker just below. The call blocks, and blocking here would hold up the main queue.
        QVERIFY(!QNMWBDeployment::prepareJumpWithPath(QStringLiteral("page://555/{key}/scan"), {}, &item));

        const Jump jump = offMainThread<Jump>([] {
            Jump j;
            j.found = QNMWBDeployment::prepareJumpWithPath(
                QStringLiteral("page://555/{key}/scan?bosId=999&wid=1&vid=forged&extra=q"),
                QVariantMap{{QStringLiteral("merchantId"), QStringLiteral("m9")}, {QStringLiteral("own"), 1}}, &j.item);
            return j;
        });
        QVERIFY(jump.found);
        QVERIFY(jump.item);
        const QVariantMap params = jump.item->useParams;
        QCOMPARE(params.value(QStringLiteral("bosId")).toString(), QStringLiteral("1001"));
        QCOMPARE(params.value(QStringLiteral("wid")).toString(), QStringLiteral("9"));
        QCOMPARE(params.value(QStringLiteral("vid")).toString(), QStringLiteral("v1"));
        QCOMPARE(params.value(QStringLiteral("merchantId")).toString(), QStringLiteral("m1"));
        QCOMPARE(params.value(QStringLiteral("extra")).toString(), QStringLiteral("q"));
        QCOMPARE(params.value(QStringLiteral("own")).toInt(), 1);

        // An unmatched path must leave the out-parameter empty too, so a caller cannot go on with
        // an item by mistake.
        const Jump unknown = offMainThread<Jump>([] {
            Jump j;
            j.found = QNMWBDeployment::prepareJumpWithPath(QStringLiteral("page://nowhere/x/y"), {}, &j.item);
            return j;
        });
        QVERIFY(!unknown.found);
        QVERIFY(!unknown.item);

        // A known path without a key segment still opens; the lookup says why it has no ids.
        const Jump keyless = offMainThread<Jump>([] {
            Jump j;
            j.found = QNMWBDeployment::prepareJumpWithPath(QStringLiteral("page://orders"), {}, &j.item);
            return j;
        });
        QVERIFY(keyless.found);
        QVERIFY(keyless.item);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("key值不存在"));
    }

    // The six deployment steps run in their fixed order, each call of a step in its own order.
    void deploymentRunsInItsFixedOrder()
    {
        const QString productInstances = QStringLiteral("/sdk/routing/getSdkProductInstanceList");
        auto &router = PZAppConfigRouter::sharedInstance();
        auto &port = QNMWBVantorPort::shared();
        ASCollectionData *statistics = ASCollectionData::sharedASCollectionData();
        // The singletons may still hold what an earlier case deployed. Each is given a marker that
        // the deployment has to overwrite, so a state test is false at first and turns true only
        // when its step runs in this case.
        const QVariantMap sentinel{{QStringLiteral("sentinel"), true}};
        statistics->loadConfigurationDic(QVariantMap{{QStringLiteral("PageDic"), sentinel}});
        statistics->updateCommonParams(sentinel);
        PZDataBIConfig::sharedInstance().webBaseUrl = QStringLiteral("sentinel");
        port.reset();
        PZAppConfigClass::sharedInstance().wid = QStringLiteral("sentinel");
        // A non-null block is the sign that the route table was deployed, so it has to start out
        // null.
        router.registerPretreatBlock = nullptr;

        DeployOrderJournal journal;
        // These ten states and the four calls noted as they happen make up the fourteen expected
        // entries. A new step needs its test put at the matching place here and its name in the
        // expected list.
        journal.stateSteps = {
            {"event maps loaded", [statistics] { return statistics->pageDic() != QVariantMap{{"sentinel", true}}; }},
            {"statistics common parameters set", [statistics] { return !statistics->commonParams().contains("sentinel"); }},
            {"BI environment set", [] { return PZDataBIConfig::sharedInstance().webBaseUrl != QLatin1String("sentinel"); }},
            {"container login-status handler", [&port] { return bool(port.loginStatusHandler()); }},
            {"container page-jump handler", [&port] { return bool(port.pageJumpHandler()); }},
            {"container mini-program-jump handler", [&port] { return bool(port.miniProgramJumpHandler()); }},
            {"container extension APIs", [&port] { return port.extensionAPIs().size() == 3; }},
            {"route configuration wid set", [] { return PZAppConfigClass::sharedInstance().wid == QLatin1String("9"); }},
            {"route table deployed", [&router] { return bool(router.registerPretreatBlock); }},
            {"product instances asked", [this, productInstances] { return m_gateway->count(productInstances) > 0; }},
        };
        // Must be set before the service is installed, because the service notes into it without
        // checking.
        DeployOrderJournal::current() = &journal;
        QNClassRegistry::instance().registerClass(QStringLiteral("Target_QNMessageNotice"),
                                                  &DeployOrderMessageNoticeTarget::staticMetaObject,
                                                  [] { return new DeployOrderMessageNoticeTarget; });
        QNMiniAppService::install(new DeployOrderMiniAppService);

        QNNavigationViewController nav(new QWidget());
        QNMergeDeploySDKViewModel model;
        model.getCurrentNavBlock = [&nav] { return &nav; };
        model.deploySDK();
        // The first pass enters everything that deploySDK() left behind before returning. The
        // product instance request reaches the gateway later, so it is waited for and picked up by
        // a second pass.
        journal.catchUp();
        QTRY_VERIFY(m_gateway->count(productInstances) > 0);
        journal.catchUp();

        // Taken down in the reverse sense of the setup: the noting parties go first and the
        // journal pointer last. It is done before the comparison, so a wrong order does not leave
        // them in place for the next case.
        QNMiniAppService::install(nullptr);
        QNClassRegistry::instance().unregisterClass(QStringLiteral("Target_QNMessageNotice"));
        DeployOrderJournal::current() = nullptr;

        const QStringList expected{"event maps loaded",
                                   "statistics common parameters set",
                                   "message notice asked",
                                   "BI environment set",
                                   "mini-app SDK started as QNMergeWorkBench",
                                   "mini-app extension table registered",
                                   "workbench extension table registered",
                                   "container login-status handler",
                                   "container page-jump handler",
                                   "container mini-program-jump handler",
                                   "container extension APIs",
                                   "route configuration wid set",
                                   "route table deployed",
                                   "product instances asked"};
        QCOMPARE(journal.entries, expected);
        // The product instances are asked for with the session's ids.
        const QJsonObject asked = m_gateway->lastParam(productInstances);
        QCOMPARE(asked.value(QStringLiteral("bosId")).toString(), QStringLiteral("1001"));
        QCOMPARE(asked.value(QStringLiteral("vid")).toString(), QStringLiteral("v1"));
        QCOMPARE(asked.value(QStringLiteral("vidType")).toString(), QStringLiteral("10"));
        QTRY_VERIFY(PZAppConfigRouter::sharedInstance().hasConfigInfo); // the pull settles before the next case
    }

    void containerHandlersAnswerAndOpenOnTheMainThread()
    {
        QNNavigationViewController nav(new QWidget());
        QNMergeDeploySDKViewModel model;
        model.getCurrentNavBlock = [&nav] { return &nav; };
        // The service is shared, so old calls are removed to make the first recorded call the one
        // from this deployment.
        QNMiniAppService::shared()->clearRecordedCalls();
        model.deploySDK();

        QNMWBVantorPort &port = QNMWBVantorPort::shared();
        QStringList apis;
        for (const QVariant &row : port.extensionAPIs())
            apis.append(row.toMap().value(QStringLiteral("apiKey")).toString());
        QCOMPARE(apis, (QStringList{QStringLiteral("openExternalApps"), QStringLiteral("goAppWorkbench"),
                                    QStringLiteral("openWeChatMiniProgram")}));
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().operation, QStringLiteral("startAppkey"));
        QCOMPARE(calls.first().arguments.value(0).toString(), QStringLiteral("QNMergeWorkBench"));

        // Wait for the deploy-time pull, then put the routes of this test in place.
        QTRY_VERIFY(PZAppConfigRouter::sharedInstance().hasConfigInfo);
        QTest::qWait(100);
        auto &router = PZAppConfigRouter::sharedInstance();
        router.routerModel().setRouterList({routeItem(QStringLiteral("page://{bosId}/{key}/scan"), 0,
                                                      QStringLiteral("tavelo://QNMergeWorkBench/QNMWBScanController"))});

        // The handler answers with an optional text. The "none" default tells no answer at all
        // apart from the empty answer that is expected for an empty address.
        const std::optional<QString> empty =
            offMainThread<std::optional<QString>>([&port] { return port.pageJumpHandler()(QString()); });
        QCOMPARE(empty.value_or(QStringLiteral("none")), QString());
        const bool unknown = offMainThread<bool>(
            [&port] { return port.miniProgramJumpHandler()(QStringLiteral("wxapp"), QStringLiteral("page://a/b/c"), {}); });
        QVERIFY(!unknown);
        // A failed lookup must not open a page, so only the root is left on the stack.
        QCOMPARE(nav.viewControllers().size(), 1);

        // Called from a worker, as the container would. It returns true once the route is found,
        // while the page is pushed on the main thread and may appear later, hence the wait.
        const bool known = offMainThread<bool>([&port] {
            return port.miniProgramJumpHandler()(QStringLiteral("wxapp"), QStringLiteral("page://1001/{key}/scan"), {});
        });
        QVERIFY(known);
        QTRY_COMPARE(nav.viewControllers().size(), 2);
        QVERIFY(qobject_cast<QNMWBScanController *>(nav.viewControllers().last()));
    }

    void loginStatusChangeLogsOutWithAMessage_data()
    {
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<QString>("message");
        const QString fallback = QStringLiteral("账号异常，请重新登录");
        // The parameters may come as a map or as JSON text holding the same key; both give the
        // message.
        QTest::newRow("text") << QVariant(QVariantMap{{QStringLiteral("errmsg"), QStringLiteral("会话已过期")}})
                              << QStringLiteral("会话已过期");
        QTest::newRow("json text") << QVariant(QStringLiteral("{\"errmsg\":\"请重新登录\"}")) << QStringLiteral("请重新登录");
        QTest::newRow("missing") << QVariant(QVariantMap()) << fallback;
        QTest::newRow("empty") << QVariant(QVariantMap{{QStringLiteral("errmsg"), QString()}}) << fallback;
        // Only text counts as a message. The number 5 is not turned into "5" but replaced by the
        // fallback, like missing, empty and unreadable input.
        QTest::newRow("number") << QVariant(QVariantMap{{QStringLiteral("errmsg"), 5}}) << fallback;
        QTest::newRow("broken json") << QVariant(QStringLiteral("{errmsg")) << fallback;
    }

    void loginStatusChangeLogsOutWithAMessage()
    {
        QFETCH(QVariant, params);
        QFETCH(QString, message);
        QStringList seen;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(
            &context, QNAccountLogoutNotificationName, [&seen](const QNNotification &n) { seen.append(n.object.toString()); });
        QNMWBContainerLogin::loginStatusChange(params);
        // Comparing the whole list checks the wording and also that exactly one logout was
        // announced.
        QCOMPARE(seen, QStringList{message});
    }

    void pretreatPreparesOnlyItsKinds()
    {
        // Port and service are shared with the earlier cases, so both are emptied to make the
        // checks for "nothing happened" mean something.
        QNMWBVantorPort::shared().reset();
        QNMiniAppService::shared()->clearRecordedCalls();
        const auto pretreat = QNMWBDeployment::registerPretreatBlock();
        // Type 3 is a web page, which needs no preparation, so neither side may be touched.
        pretreat(3, {QStringLiteral("web")});
        QVERIFY(QNMWBVantorPort::shared().preDownloadedAppIds().isEmpty());
        QVERIFY(QNMiniAppService::shared()->recordedCalls().isEmpty());
        pretreat(2, {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(QNMWBVantorPort::shared().preDownloadedAppIds(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        pretreat(1, {QStringLiteral("m")});
        // A count of exactly 1 also shows that the type 2 call before it did not reach the
        // mini-app service.
        QCOMPARE(QNMiniAppService::shared()->recordedCalls().size(), 1);
        // The ids are handed over together as one list in the first argument, not one call per id.
        QCOMPARE(QNMiniAppService::shared()->recordedCalls().first().arguments.value(0).toStringList(),
                 QStringList{QStringLiteral("m")});
    }
};

// Two classes in this file carry Q_OBJECT, one of them in an unnamed namespace that no other
// source file can reach, so the moc output must be compiled as part of this one.
QN_TEST_MAIN(tst_QNMWBDeploy)
#include "tst_QNMWBDeploy.moc"
