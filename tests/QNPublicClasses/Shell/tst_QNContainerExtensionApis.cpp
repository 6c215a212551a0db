/*
 * Runs the container's extension calls directly, each with a parameter map, mostly built by
 * call(), and an ExtensionApiAnswer that records what comes back. Storage, AES keys, the gateway's
 * address and the class registry are set once for the process, while init() renews the session and
 * the refresh hooks before each row, because a refresh changes the token. Most calls answer before
 * they return; the user info call may first have to wait for a token refresh, which RefreshHooks
 * switches on and sends to the gateway. Effects that bypass the answer are seen through logout
 * notifications, the calls recorded by QNMiniAppService and the toast.
 */
#include "QNTestMain.h"
#include "PZDecryptDataApi.h"
#include "PZEncryptDataApi.h"
#include "PZGetBizPermissionApi.h"
#include "PZLogoutApi.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "PZWechatShareApi.h"
#include "QNClassRegistry.h"
#include "QNContainerExtensionApis.h"
#include "QNMiniAppCallerPolicy.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPZGetUserInfoApi.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The app key that the session calls accept. It is the default in call(), so a test has to pass
// another key, or an empty one, to be refused.
const QString kInHouse = QStringLiteral("QNMergeWorkBench");

struct ExtensionApiAnswer
{
    int calls = 0;
    QVariant result;
    QVariant error;
    // The closure points back at this object, so the answer must outlive every call that may still
    // use its handler.
    PZMiniAppApiProtocol::CompletionHandler handler()
    {
        return [this](const QVariant &r, const QVariant &e) {
            ++calls;
            result = r;
            error = e;
        };
    }
    // Reads the result as JSON text. A missing result, or text that is not a JSON object, gives an
    // empty map, so lookups on it return invalid values and do not crash.
    QVariantMap json() const { return QJsonDocument::fromJson(result.toString().toUtf8()).object().toVariantMap(); }
};

// Builds the map a mini app's call arrives with. The raw text is always passed on, but vueParams
// is added only if that text is a JSON object: "{}" gives an empty map, while "13800001111" gives
// no vueParams at all. An empty appKey leaves the entry out, which is how the "no app key" rows
// are made.
QVariantMap call(const QString &paramsString, const QString &appKey = kInHouse)
{
    QVariantMap params{{"event", "x"}, {"paramsString", paramsString}, {"callbackId", "1"}};
    const QJsonDocument doc = QJsonDocument::fromJson(paramsString.toUtf8());
    if (doc.isObject())
        params.insert("vueParams", doc.object().toVariantMap());
    if (!appKey.isEmpty())
        params.insert("appKey", appKey);
    return params;
}

// Hooks whose refresh decision the test controls; the refresh goes to the loopback gateway.
struct RefreshHooks : PZNetworkRequestResponseRefactor
{
    // Set by a test to make the next call need a refresh. A successful refresh resets it, so later
    // calls see a valid token; after a failed one it stays set.
    bool due = false;
    int refreshes = 0;
    bool isExecuteRefreshToken() override { return due; }
    void responseModelUpdateFinishStatus(PZNetworkResponseModel &response) override
    {
        // The code is copied only if the reply has one, so a reply without it keeps the value
        // already in the model. The message is overwritten either way and becomes empty if errmsg
        // is absent.
        if (response.responseDictionary.contains("errcode"))
            response.errcode = response.responseDictionary.value("errcode").toString();
        response.message = response.responseDictionary.value("errmsg").toString();
    }
    PZNetworkRequestModelPtr refreshTokenModelWithFinish(RefreshCompletion completion) override
    {
        // Counts how often a refresh is asked for, which lets a test compare this with the
        // requests the gateway really received.
        ++refreshes;
        auto model = PZNetworkRequestModel::create();
        model->business = QStringLiteral("gw");
        model->path = QStringLiteral("/test/refresh");
        model->needAutoRecycle = false;
        model->params = QJsonObject{{"refresh", true}};
        // Captures this object, so the hooks must still exist when the reply arrives; m_hooks
        // keeps them alive for the length of the test.
        model->finishBlock = [this, completion](bool ok, const PZNetworkResponseModel &response) {
            if (ok) {
                due = false;
                // The new token is stored before completion runs, so callers that were waiting
                // read "tok-new" and not "tok-1". On failure the session is left alone and
                // completion still gets the reply.
                QNNetworkGlobal::sharedInstance().setWid("9", "tok-new", "salt-new", "r", 7200, 0);
            }
            completion(ok, response);
        };
        return model;
    }
};
} // namespace

class tst_QNContainerExtensionApis : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::shared_ptr<RefreshHooks> m_hooks;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Points the defaults at a file in the temporary directory, so the tests neither read nor
        // change the user's real settings.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        // Memory-only storage is put in place before the AES keys are saved, which keeps them out
        // of the platform's own store.
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        // Both key texts are 16 bytes long, the size of an AES-128 key.
        PZNetworkTool::setDefoutAesKey(QStringLiteral("DefaultKey123456"));
        PZNetworkTool::saveAESKey(QStringLiteral("ClientKey1234567"));
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start(0));
        // The base URL is asked for only after start() has succeeded.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("gw"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        QNContainerExtensionApis::registerClasses();
    }
    void init()
    {
        // A new object for each row brings due back to false and the refresh count back to zero.
        m_hooks = std::make_shared<RefreshHooks>();
        PZNetworkServiceManager::sharedManager().setHooks(m_hooks);
        m_gateway->clearBehaviours();
        m_gateway->setFixture(QStringLiteral("/test/refresh"), QJsonObject{{"errcode", "0"}});
        QNMiniAppService::install(nullptr);
        auto &session = QNNetworkGlobal::sharedInstance();
        // A refresh in an earlier test may have left "tok-new" behind, so the starting token is
        // written again.
        session.setWid("9", "tok-1", "salt-1", "refresh-1", 7200, 0);
        session.setPid("42", "bos-7", "店", QString(), QString());
    }
    void cleanupTestCase()
    {
        PZNetworkServiceManager::sharedManager().setHooks(nullptr);
        m_gateway->stop();
    }

    // --- registration
    // Every row's class is registered by this layer, except the workbench's route jump, which
    // its own module registers (checked with the workbench).
    void classesAreFoundByName()
    {
        const auto rows = QNContainerExtensionApis::extensionApiTables();
        QVERIFY(!rows.isEmpty());
        QStringList elsewhere;
        for (const QVariant &row : rows) {
            const QString className = row.toMap().value("apiClassName").toString();
            // The caller owns what the registry creates. Null means that no class is registered
            // under the name, which is collected here and not failed at once, so that one run
            // shows every such row.
            std::unique_ptr<QObject> api(QNClassRegistry::instance().create(className));
            if (!api) {
                elsewhere.append(className);
                continue;
            }
            // A class can be registered and still not offer the extension interface; the class
            // name in the message tells which row it was.
            QVERIFY2(QNContainerExtensionApis::protocolOf(api.get()), qPrintable(className));
        }
        // Compares the whole list, so a new table row without a registered class fails here, as
        // does a workbench class that this layer starts to register.
        QCOMPARE(elsewhere, QStringList{QStringLiteral("QNMergeWorkBenchRouterJumpApi")});
    }

    // --- in-house callers only
    void sessionCallsRefuseOtherMiniApps_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("appKey");
        // Four classes with two kinds of caller each make eight rows. An absent app key has to be
        // refused just like a foreign one.
        for (const char *name : {"PZDecryptDataApi", "PZEncryptDataApi", "PZLogoutApi", "QNPZGetUserInfoApi"}) {
            QTest::addRow("%s, foreign app", name) << name << "someone-else";
            QTest::addRow("%s, no app key", name) << name << "";
        }
    }
    void sessionCallsRefuseOtherMiniApps()
    {
        QFETCH(QString, className);
        QFETCH(QString, appKey);
        int logouts = 0;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QNAccountLogoutNotificationName,
                                                          [&logouts](const QNNotification &) { ++logouts; });
        std::unique_ptr<QObject> api(QNClassRegistry::instance().create(className));
        ExtensionApiAnswer answer;
        // The same parameters go to all four classes. The errmsg matters for the logout call,
        // which would post it if the caller were accepted, and the logouts count would then show
        // it.
        QNContainerExtensionApis::protocolOf(api.get())->extCallApiWithParams(call(R"({"errmsg":"x"})", appKey),
                                                                             answer.handler());
        // A refusal is still an answer: it arrives once, during the call, with an error and no
        // result.
        QCOMPARE(answer.calls, 1);
        QVERIFY(!answer.result.isValid());
        QVERIFY(answer.error.isValid());
        QCOMPARE(logouts, 0);
        QVERIFY(QNMiniAppService::shared()->recordedCalls().isEmpty());
    }

    // --- crypto
    void decryptTakesTheQuotedText_data()
    {
        QTest::addColumn<bool>("quoted");
        QTest::newRow("JSON string") << true;
        QTest::newRow("bare text") << false;
    }
    void decryptTakesTheQuotedText()
    {
        QFETCH(bool, quoted);
        ExtensionApiAnswer encrypted;
        // The call object is a temporary that is gone at the end of the statement, so the answer
        // has to come within the call. The number is not a JSON object and therefore travels only
        // as the raw text.
        PZEncryptDataApi().extCallApiWithParams(call("13800001111"), encrypted.handler());
        const QString cipher = encrypted.json().value("encryptedParam").toString();
        QVERIFY(!cipher.isEmpty());
        ExtensionApiAnswer plain;
        // The cipher text is sent once inside JSON quotes and once bare; both must lead back to
        // the same number.
        PZDecryptDataApi().extCallApiWithParams(call(quoted ? "\"" + cipher + "\"" : cipher), plain.handler());
        QCOMPARE(plain.result.toString(), QString("13800001111"));
        ExtensionApiAnswer broken;
        // The opening quote is never closed and the rest is no cipher text. The caller must still
        // hear back, but without a result.
        PZDecryptDataApi().extCallApiWithParams(call("\"not-a-cipher"), broken.handler());
        QCOMPARE(broken.calls, 1);
        QVERIFY(!broken.result.isValid());
    }

    void permissionsAnswer()
    {
        // Starts from a missing entry, for which the answer is an empty object and not one with an
        // empty permissions field.
        QNUserDefaults::removeObjectForKey("AMJurisdictionKeys");
        ExtensionApiAnswer none;
        PZGetBizPermissionApi().extCallApiWithParams(call("{}"), none.handler());
        QCOMPARE(none.result.toString(), QString("{}"));
        // The value is stored encrypted and must come back readable, as the one string "a;b" and
        // not split into a list.
        QNUserDefaults::setEncryptStr("a;b", "AMJurisdictionKeys");
        ExtensionApiAnswer some;
        PZGetBizPermissionApi().extCallApiWithParams(call("{}"), some.handler());
        QCOMPARE(some.json().value("permissions").toString(), QString("a;b"));
    }

    void logoutPostsTheMessage_data()
    {
        QTest::addColumn<QString>("paramsString");
        QTest::addColumn<QVariantMap>("userInfo");
        // The errmsg becomes the notification's object and the errcode goes into its userInfo.
        // Without a code the map must be empty, not hold a blank errcode.
        QTest::newRow("with code") << R"({"errcode":"401","errmsg":"请重新登录"})" << QVariantMap{{"errcode", "401"}};
        QTest::newRow("without code") << R"({"errmsg":"请重新登录"})" << QVariantMap{};
    }
    void logoutPostsTheMessage()
    {
        QFETCH(QString, paramsString);
        QFETCH(QVariantMap, userInfo);
        QVariant object;
        QVariantMap info;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(
            &context, QNAccountLogoutNotificationName, [&](const QNNotification &notification) {
                object = notification.object;
                info = notification.userInfo;
            });
        ExtensionApiAnswer answer;
        PZLogoutApi().extCallApiWithParams(call(paramsString), answer.handler());
        // Checked straight after the call, so the notification has to be delivered before the call
        // returns.
        QCOMPARE(object.toString(), QString("请重新登录"));
        QCOMPARE(info, userInfo);
        QCOMPARE(answer.calls, 1);
        QVERIFY(!answer.result.isValid());
    }

    void shareDecodesTheImage_data()
    {
        QTest::addColumn<bool>("dataUrl");
        QTest::addColumn<QVariant>("scene");
        QTest::addColumn<quint64>("shareType");
        // A missing scene and scene 0 both give share type 0, while scene 2 gives 1, so the scene
        // number is mapped and not passed through.
        QTest::newRow("data URL, no scene") << true << QVariant() << quint64(0);
        QTest::newRow("bare, scene 0") << false << QVariant(0) << quint64(0);
        QTest::newRow("scene 2 means moments") << true << QVariant(2) << quint64(1);
    }
    void shareDecodesTheImage()
    {
        QFETCH(bool, dataUrl);
        QFETCH(QVariant, scene);
        QFETCH(quint64, shareType);
        // Width and height differ, so the size check would also notice swapped sides.
        QImage source(4, 3, QImage::Format_RGB32);
        source.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, "PNG");
        QString base64 = QString::fromLatin1(png.toBase64());
        base64.insert(10, QLatin1Char('\n')); // outside the alphabet: skipped
        // The data URL prefix has to be cut off before decoding. Its letters belong to the base64
        // alphabet, so a decoder that skips foreign characters would take them for image data.
        QVariantMap vue{{"imgBase64", dataUrl ? "data:image/png;base64," + base64 : base64}};
        if (scene.isValid())
            vue.insert("scene", scene);
        QImage shared;
        // None of the rows expects 99, so a handler that was not called cannot pass for a correct
        // type.
        quint64 type = 99;
        PZWechatShareApi::setShareHandler([&](const QImage &image, quint64 t) {
            shared = image;
            type = t;
        });
        ExtensionApiAnswer answer;
        PZWechatShareApi().extCallApiWithParams({{"vueParams", vue}}, answer.handler());
        // The handler is static and refers to local variables, so it is taken away before the
        // checks, which may leave the function early.
        PZWechatShareApi::setShareHandler({});
        QCOMPARE(shared.size(), QSize(4, 3));
        QCOMPARE(type, shareType);
        QCOMPARE(answer.calls, 0);
    }

    // --- user info
    void userInfoWithValidToken()
    {
        // Stored first so the answer can be seen to join the container's data with the session's.
        // The recorded calls are cleared afterwards, because this store is itself recorded and
        // would spoil the check for an empty list below.
        QNMiniAppService::shared()->setUserInfo({{"fromContainer", "yes"}});
        QNMiniAppService::shared()->clearRecordedCalls();
        ExtensionApiAnswer answer;
        QNPZGetUserInfoApi api;
        api.extCallApiWithParams(call("{}"), answer.handler());
        QCOMPARE(answer.calls, 1);
        const QVariantMap info = answer.json();
        QCOMPARE(info.value("fromContainer").toString(), QString("yes"));
        QCOMPARE(info.value("wid").toString(), QString("9"));
        QCOMPARE(info.value("pid").toString(), QString("42"));
        QCOMPARE(info.value("bosId").toString(), QString("bos-7"));
        QCOMPARE(info.value("token").toString(), QString("tok-1"));
        QVERIFY(info.contains("isPhoneX"));
        QVERIFY(info.contains("serveType"));
        QVERIFY(info.contains("osType"));
        QCOMPARE(info.value("isOpenLog").toBool(), true);
        QVERIFY(!info.contains("salt"));
        QVERIFY(!info.contains("vid")); // absent in the session: left out
        QVERIFY(QNMiniAppService::shared()->recordedCalls().isEmpty()); // no refresh: container data kept
        // init() does not clear the gateway's received requests, so tests that refresh belong
        // after this one.
        QCOMPARE(m_gateway->count(QStringLiteral("/test/refresh")), 0);
    }

    void userInfoWaitsForTheOneRefresh()
    {
        m_hooks->due = true;
        SandboxGateway::Behaviour slow;
        // Holds the reply back for 100 ms, so the second call and the isRefreshRunning() check
        // fall within the first call's refresh.
        slow.delayMs = 100;
        m_gateway->setBehaviour(QStringLiteral("/test/refresh"), slow);
        // These are named objects and not temporaries, as they have to live until their late
        // answers arrive.
        QNPZGetUserInfoApi first;
        QNPZGetUserInfoApi second;
        ExtensionApiAnswer a, b;
        first.extCallApiWithParams(call("{}"), a.handler());
        second.extCallApiWithParams(call("{}"), b.handler());
        QVERIFY(PZNetworkServiceManager::sharedManager().isRefreshRunning());
        QTRY_VERIFY(a.calls == 1 && b.calls == 1);
        // Two waiting callers share one refresh: the hook is asked once, the gateway gets one
        // request, and both handlers are called.
        QCOMPARE(m_hooks->refreshes, 1);
        QCOMPARE(m_gateway->count(QStringLiteral("/test/refresh")), 1);
        QCOMPARE(a.json().value("token").toString(), QString("tok-new"));
        QVERIFY(!a.json().contains("salt"));
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QVERIFY(!calls.isEmpty());
        // After a refresh the container receives the renewed user info as well, unlike with a
        // valid token, and the salt is left out there too.
        QCOMPARE(calls.last().operation, QString("setUserInfo"));
        QVERIFY(!calls.last().arguments.first().toMap().contains("salt"));
    }

    void failedRefreshEndsTheSession()
    {
        m_hooks->due = true;
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("1010920200006");
        refuse.errmsg = QStringLiteral("登录凭证失效");
        m_gateway->setBehaviour(QStringLiteral("/test/refresh"), refuse);
        QWidget window; // the toast needs a window to stand on
        window.resize(375, 812);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVariant object;
        QVariantMap info;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(
            &context, QNAccountLogoutNotificationName, [&](const QNNotification &notification) {
                object = notification.object;
                info = notification.userInfo;
            });
        ExtensionApiAnswer answer;
        QNPZGetUserInfoApi api;
        api.extCallApiWithParams(call("{}"), answer.handler());
        // The notification is the first sign that the refused reply has been handled. Its text is
        // the gateway's message with the request to log in again added, and the code travels in
        // userInfo.
        QTRY_VERIFY(object.isValid());
        QCOMPARE(object.toString(), QString("登录凭证失效，请重新登录!"));
        QCOMPARE(info.value("errcode").toString(), QString("1010920200006"));
        // The mini app gets no answer in this case; the logout takes its place.
        QCOMPARE(answer.calls, 0);
        // The toast shows the gateway's message without the added request. It has its own wait, so
        // it may appear after the notification.
        QTRY_COMPARE(QNSVP::lastMessage(), QString("登录凭证失效"));
        QVERIFY(QNSVP::touchesPassThrough());
        QVERIFY(QNSVP::currentOffsetY() > 0); // below the centre
        // The window is local, so the toast is dismissed before the window is destroyed.
        QNSVP::dismiss();
    }
};

QN_TEST_MAIN(tst_QNContainerExtensionApis)
#include "tst_QNContainerExtensionApis.moc"
