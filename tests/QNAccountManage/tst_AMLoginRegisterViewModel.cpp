// The sign-in, registration and code flows of the account view model against the sandbox
// gateway's account server: input checks that send nothing, password / SMS / one-tap sign-in end
// to end, the failures that must store nothing (wrong password, expired code, key exchange,
// server codes, answers that do not decrypt), login protection, the SMS-code answer, the
// location lookup and the registration body.

#include "QNTestMain.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMNetworkTool.h"
#include "AMPrivacyConsent.h"
#include "AMStatisticsPoint.h"
#include "AMUserInfoModel.h"
#include "AMZoneInfoModel.h"
#include "InstallAttribution.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNNetworkGlobal.h"
#include "QNTestBadAnswers.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxAccountServer.h"
#include "SecureStorage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using Flow = std::function<void(AMLoginRegisterViewModel &, AMLoginRegisterViewModel::Finish)>;
// A Flow is one model operation with its arguments bound, which leaves the model and the callback
// open. Data tables store their cells as QVariant, so both this function type and the gateway
// behaviour have to be declared as metatypes before a column or QVariant::fromValue can hold them.
Q_DECLARE_METATYPE(Flow)
Q_DECLARE_METATYPE(SandboxGateway::Behaviour)

namespace {
using Fixture = SandboxGateway::AccountFixture;
// Being at namespace scope, these strings can be used inside the capture-less lambdas that the
// tests pass as flows. A local copy would have to be captured by each of them.
const QString kPassword = QString::fromLatin1(Fixture::Password);
const QString kNormal = QString::fromLatin1(Fixture::NormalPhone);
using QNTestSession::kSmsCode;

// What a callback reported. The count is kept beside the outcome, so a test can tell an answer
// that never came (0) from one that came twice (2), which the last message alone would not show.
struct Result
{
    int calls = 0;
    bool success = false;
    QString message;
};

// Makes the callback that fills a Result. It holds a bare pointer, so the Result has to outlive
// the operation; a second call overwrites the outcome and raises the count.
AMLoginRegisterViewModel::Finish recordInto(Result *result)
{
    return [result](bool success, const QString &message) {
        ++result->calls;
        result->success = success;
        result->message = message;
    };
}

// Gives the gateway a complete answer body. The caller writes errcode, errmsg and data itself, so
// bodies with a missing or null part can be produced, which the account server's own answers are
// not used for here.
SandboxGateway::Behaviour answering(const QJsonObject &body)
{
    SandboxGateway::Behaviour behaviour;
    behaviour.rawBody = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return behaviour;
}

// Unlike answering(), this sets just the code and message and leaves the body to the gateway. It
// stands for a request the server understood and refused.
SandboxGateway::Behaviour failing(const QString &code, const QString &message)
{
    SandboxGateway::Behaviour behaviour;
    behaviour.errcode = code;
    behaviour.errmsg = message;
    return behaviour;
}
} // namespace

// One gateway serves all tests of the class, and init() puts the accounts, the session and the
// recorded requests back before each of them. Helpers that use QVERIFY return from themselves on
// failure, not from the test that called them, so the test goes on with its next statement.
class tst_AMLoginRegisterViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with still
    // exists while it shuts down.
    std::unique_ptr<SandboxGateway> m_gateway;
    QObject m_page;
    // Filled by the observer set in initTestCase() and emptied by init(), so its size is the
    // number of analytics events of the running test.
    QList<QVariantMap> m_events;
    // Not owned: the object belongs to platform::InstallAttribution after initTestCase(), and this
    // pointer is kept to read its reports.
    platform::RecordingInstallAttribution *m_attribution = nullptr;

    // Each call gives a fresh model with no msgId, region path or pending session of its own, all
    // tied to the same page object. Tests that need two independent sign-ins call it twice.
    std::unique_ptr<AMLoginRegisterViewModel> makeModel()
    {
        return QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(&m_page);
    }

    // Starts an operation and turns the event loop until its callback has come, so asynchronous
    // flows read like plain calls. Tests that must act while the operation is still waiting, or
    // that expect an immediate answer, call the model directly instead.
    Result run(AMLoginRegisterViewModel &model, const Flow &flow)
    {
        Result result;
        flow(model, recordInto(&result));
        // The QTRY macros leave the function with a bare return on failure, which does not compile
        // in a function that returns a Result. The lambda gives them a void function to leave.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(result.calls, 1, QNTestRunner::kPatienceMs); }();
        return result;
    }

    QJsonObject paramOfLast(const QString &route) const { return m_gateway->lastParam(route); }

    // Asks for an SMS code of the given type; the model keeps its msgId.
    bool requestCode(AMLoginRegisterViewModel &model, const QString &phone, quint64 type)
    {
        // The region is fixed to 0086 and the type is passed through: the callers use 1 for a
        // password reset, 4 for a sign-in and 6 for a registration.
        const Result result = run(model, [&](auto &m, auto f) { m.getPhoneCodePhone(phone, "0086", type, f); });
        return result.success;
    }

    // Compares with the state init() sets up. No user, phone or stored token may exist, while the
    // older session (wid 9, tok-1 and the client key) must still be in place, so a half-finished
    // sign-in that replaced one of them is noticed.
    void verifyNothingStored()
    {
        QVERIFY(!AMUserInfoModel::userInfo().has_value());
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("QNUserPhone")).has_value());
        QVERIFY(!platform::SecureStorage::instance().read(QStringLiteral("QNTokenKey")).has_value());
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), QStringLiteral("9"));
        QCOMPARE(QNNetworkGlobal::sharedInstance().token(), QStringLiteral("tok-1"));
        QCOMPARE(PZNetworkTool::getAESKey(), std::optional<QString>(QString::fromLatin1(QNTestSession::kClientKey)));
    }

    // The stored session is the gateway's, and nothing secret sits in the defaults file.
    void verifySessionStored(const QString &wid)
    {
        const auto user = AMUserInfoModel::userInfo();
        // The optional is dereferenced below, so the helper has to stop here when there is no
        // user.
        QVERIFY(user.has_value());
        QCOMPARE(user->wid, wid);
        // The record is the user's data as kept for later, and these three keys must be gone from
        // it even though the user object still offers its token and salt as members.
        for (const char *secret : {"token", "signSalt", "refreshToken"})
            QVERIFY2(!user->record.contains(QString::fromLatin1(secret)), secret);
        // A successful sign-in gives the gateway a new session, so the expected values are read
        // from it now and not taken from init(). Matching both sides shows that the client
        // decrypted what the server issued.
        const auto gatewaySession = m_gateway->session();
        const auto &session = QNNetworkGlobal::sharedInstance();
        QCOMPARE(session.wid(), wid);
        QCOMPARE(session.token(), gatewaySession.token);
        QCOMPARE(session.signSalt(), gatewaySession.signSalt);
        QCOMPARE(session.refreshToken(), gatewaySession.refreshToken);
        QCOMPARE(PZNetworkTool::getAESKey(), std::optional<QString>(gatewaySession.aesKey));
        QVERIFY(platform::SecureStorage::instance().read(QStringLiteral("QNTokenKey")).has_value());
        // The file is read directly below, so pending writes have to reach the disk first;
        // otherwise a secret could be missed because it was not written yet.
        QNUserDefaults::synchronize();
        QFile defaults(QNUserDefaults::standardPath());
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        const QByteArray text = defaults.readAll();
        // Looks for the decrypted session values, for the token and salt as the user object holds
        // them, and for the AES key. An empty value fails as well, since searching for it would
        // say nothing about the file.
        for (const QString &secret : {gatewaySession.token, gatewaySession.signSalt, gatewaySession.refreshToken,
                                      user->token, user->signSalt, gatewaySession.aesKey})
            QVERIFY(!secret.isEmpty() && !text.contains(secret.toUtf8()));
        // The next signed request is accepted by the gateway.
        Result zones;
        // A harmless signed request serves as the final proof: token, salt and key may each look
        // right, yet the gateway accepts the request only if they work together.
        AMNetworkService::getAllZonesWithRequestVCName(QString(), [&](bool ok, const PZNetworkResponseModel &) {
            ++zones.calls;
            zones.success = ok;
        });
        QTRY_COMPARE(zones.calls, 1);
        QVERIFY(zones.success);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // The observer stays installed for the whole run and appends to the member list, so tests
        // look at m_events and need no setup of their own.
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) { m_events.append(event); });
        auto attribution = std::make_unique<platform::RecordingInstallAttribution>(QStringLiteral("device-7"));
        // The pointer must be taken before the move below, which leaves the unique_ptr empty.
        m_attribution = attribution.get();
        platform::InstallAttribution::setInstance(std::move(attribution));
    }

    // Brings the client and the gateway back to the same known, older session before each test and
    // data row. loginProtection() also calls it by hand to start its second half afresh.
    void init()
    {
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        // The stored user, phone and area are removed so that a value found later was written by
        // the test itself. The default zone 0086 in the sign-in checks also depends on the missing
        // area.
        AMUserInfoModel::removeUserInfo();
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200,
                                                 double(QDateTime::currentMSecsSinceEpoch()));
        PZNetworkTool::saveAESKey(QString::fromLatin1(QNTestSession::kClientKey));
        // Has to repeat the wid, token, salt, refresh token and key given to the client just
        // above. If the two sides differed, signed requests would not match the gateway's session.
        m_gateway->setSession({"9", "tok-1", "salt-1", "refresh-1", QString::fromLatin1(QNTestSession::kClientKey), 7200});
        // Undoes password changes, restored accounts and new registrations of earlier tests, so
        // the order in which tests run does not matter.
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        m_gateway->clearBehaviours();
        // count(), lastParam() and received() look at this record, so clearing it lets the tests
        // compare with exact numbers of requests.
        m_gateway->clearReceived();
        // Consent is on by default here because the event checks need it; loginEventNeedsConsent()
        // turns it off and relies on this line for the tests after it.
        AMPrivacyConsent::setAgreeSecret(true);
        m_events.clear();
        m_attribution->clearReports();
    }

    // Empty inputs report at once, with the operation's own text, and send nothing.
    void inputChecks_data()
    {
        QTest::addColumn<Flow>("flow");
        QTest::addColumn<QString>("message");
        // Each row leaves exactly one input empty and fills the others, so the message can be
        // blamed on that input. The texts are compared exactly, and they differ: sign-in and code
        // requests end with an exclamation mark, the other operations do not.
        QTest::newRow("login phone") << Flow([](auto &m, auto f) { m.loginWithPhone("", "pw", f); }) << "请输入手机号!";
        QTest::newRow("login password") << Flow([](auto &m, auto f) { m.loginWithPhone("138", "", f); }) << "请输入密码!";
        QTest::newRow("sms login phone") << Flow([](auto &m, auto f) { m.loginByPhoneCode("", "1", f); })
                                         << "请输入手机号!";
        QTest::newRow("sms login code") << Flow([](auto &m, auto f) { m.loginByPhoneCode("138", "", f); })
                                        << "请输入验证码!";
        QTest::newRow("code request phone") << Flow([](auto &m, auto f) { m.getPhoneCodePhone("", "0086", 4, f); })
                                            << "请输入手机号!";
        QTest::newRow("new phone code phone")
            << Flow([](auto &m, auto f) { m.getPhoneCodePhoneOldPhone("", "138", "0086", f); }) << "请输入手机号!";
        QTest::newRow("code check phone") << Flow([](auto &m, auto f) { m.verifyCodeWithPhone("", "1", f); })
                                          << "请输入手机号";
        QTest::newRow("code check code") << Flow([](auto &m, auto f) { m.verifyCodeWithPhone("138", "", f); })
                                         << "请输入验证码";
        QTest::newRow("password change phone")
            << Flow([](auto &m, auto f) { m.modifyPasswordWithPhone("", "1", "m", "pw", f); }) << "请输入手机号";
        QTest::newRow("password change code")
            << Flow([](auto &m, auto f) { m.modifyPasswordWithPhone("138", "", "m", "pw", f); }) << "请输入验证码";
        QTest::newRow("password change without password")
            << Flow([](auto &m, auto f) { m.modifyPasswordWithPhone("138", "1", "m", "", f); }) << "请输入密码";
        // The two phones, the code and the msgId are filled in, so the check reached here is the
        // one for the missing password.
        QTest::newRow("phone change password") << Flow([](auto &m, auto f) {
            m.modifyPhoneWithOldPhone("138", "0086", "139", "0086", "1", "m", "", f);
        }) << "请输入密码";
        QTest::newRow("registration phone") << Flow([](auto &m, auto f) { m.registerAccountPhone("", "1", f); })
                                            << "请输入手机号";
        QTest::newRow("registration code") << Flow([](auto &m, auto f) { m.registerAccountPhone("138", "", f); })
                                           << "请输入验证码";
    }
    void inputChecks()
    {
        QFETCH(Flow, flow);
        QFETCH(QString, message);
        auto model = makeModel();
        Result result;
        // Called directly and not through run(), which would wait and so hide a message that
        // arrives late. The count must be 1 before the event loop has turned.
        flow(*model, recordInto(&result));
        QCOMPARE(result.calls, 1); // at once
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // Lets events that are already queued run once, so a request scheduled by the operation
        // would get its chance to leave before the record is checked.
        QTest::qWait(0);
        QVERIFY(m_gateway->received().isEmpty());
    }

    // Password sign-in: RSA-encrypted password and client key, the session stored from the
    // answer decrypted with this sign-in's own key, the login event reported.
    void passwordLogin()
    {
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) { m.loginWithPhone(kNormal, kPassword, f); });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("登录成功"));
        const QJsonObject param = paramOfLast(QStringLiteral("/manage/user/login"));
        QCOMPARE(param.value("phone").toString(), kNormal);
        QCOMPARE(param.value("countryCode").toString(), QStringLiteral("0086"));
        QVERIFY(!param.value("password").toString().isEmpty());
        // The encrypted text is not compared with a fixed value, because the password is encrypted
        // afresh for each request. It must be present and must not contain the clear password.
        QVERIFY(!param.value("password").toString().contains(kPassword));
        QVERIFY(!param.value("encryptKey").toString().isEmpty());
        QVERIFY(!param.value("shortKey").toString().isEmpty());
        verifySessionStored(QString::fromLatin1(Fixture::NormalWid));
        QCOMPARE(model->signedInUser()->wid, QString::fromLatin1(Fixture::NormalWid));
        QCOMPARE(AMUserInfoModel::userInfo()->phone, kNormal);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNUserPhone")), std::optional<QString>(kNormal));
        // This account has no login protection, so the session is committed at once and nothing
        // may be left waiting in the model.
        QVERIFY(!model->hasPendingSession());
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("pagename").toString(), QStringLiteral("TaveloLoginView"));
        QCOMPARE(m_events.first().value("elementid").toString(), QStringLiteral("UserLogin"));
        QCOMPARE(m_events.first().value("accountId").toString(), QString::fromLatin1(Fixture::NormalWid));
        QCOMPARE(m_events.first().value("type").toString(), QStringLiteral("Default"));
        // The id given to the recording attribution in initTestCase(), so the event takes its
        // device id from there.
        QCOMPARE(m_events.first().value("DeviceId").toString(), QStringLiteral("device-7"));
        using Report = platform::InstallAttribution::Report;
        const Report expected{Report::Kind::Login, QString::fromLatin1(Fixture::NormalWid), QStringLiteral("Default")};
        // Checked for exactly one report before the first is read, which also rules out a sign-in
        // that is reported twice.
        QCOMPARE(m_attribution->reports().size(), 1);
        QVERIFY(m_attribution->reports().first() == expected);
    }

    // Without consent the sign-in still works but no analytics event is recorded.
    void loginEventNeedsConsent()
    {
        AMPrivacyConsent::setAgreeSecret(false);
        auto model = makeModel();
        QVERIFY(run(*model, [](auto &m, auto f) { m.loginWithPhone(kNormal, kPassword, f); }).success);
        QVERIFY(m_events.isEmpty());
        QCOMPARE(m_attribution->reports().size(), 1); // attribution does not wait for consent
    }

    // Two sign-ins at once each decrypt their own answer with their own key.
    void concurrentSignInsKeepTheirOwnKeys()
    {
        auto first = makeModel();
        auto second = makeModel();
        Result a;
        Result b;
        // Both calls return before the event loop turns, so the two sign-ins are under way
        // together. With run() the second would start after the first had finished and nothing
        // would overlap.
        first->loginWithPhone(kNormal, kPassword, recordInto(&a));
        second->loginWithPhone(QString::fromLatin1(Fixture::NewPhone), kPassword, recordInto(&b));
        // Waits for the sum, as either may finish first. The two success checks below then make
        // sure that each of them was answered.
        QTRY_COMPARE_WITH_TIMEOUT(a.calls + b.calls, 2, QNTestRunner::kPatienceMs);
        QVERIFY2(a.success, qPrintable(a.message));
        QVERIFY2(b.success, qPrintable(b.message));
        QCOMPARE(first->signedInUser()->wid, QStringLiteral("10001"));
        QCOMPARE(second->signedInUser()->wid, QStringLiteral("10002"));
        // Whichever committed last, its record, token and key belong together.
        const auto user = AMUserInfoModel::userInfo();
        QVERIFY(user.has_value());
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), user->wid);
        // Decrypts the token of the stored user with the stored key and compares it with the
        // session's token. If one sign-in's record had been saved with the other's key, the result
        // would not match. A missing key becomes an empty string and fails too.
        QCOMPARE(PZNetworkTool::decrypt(user->token, PZNetworkTool::getAESKey().value_or(QString())),
                 std::optional<QString>(QNNetworkGlobal::sharedInstance().token()));
    }

    // Every failed sign-in reports its message and stores nothing (not even its client key).
    void signInFailures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("behaviour");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loginSent");
        auto b = [](const SandboxGateway::Behaviour &behaviour) { return QVariant::fromValue(behaviour); };
        // An empty route means that no fault is planted: the account server itself refuses the
        // password. The other rows replace the answer of the named route and send the right
        // password.
        QTest::newRow("wrong password") << QString() << QVariant() << "Wrong-1" << "账号或密码错误" << true;
        // The server's own text is passed on when it refuses the key pair, while the two rows
        // below, where the answer arrives but cannot be used, expect the client's text. In all
        // three the sign-in request must never be sent.
        QTest::newRow("key pair refused") << "/manage/exceedAuthority/getKeyPair" << b(failing("500", "系统繁忙"))
                                          << kPassword << "系统繁忙" << false;
        QTest::newRow("key pair without shortKey")
            << "/manage/exceedAuthority/getKeyPair"
            << b(answering({{"errcode", "0"}, {"data", QJsonObject{{"publicKey", "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQ"}}}}))
            << kPassword << "获取密钥失败，请重试" << false;
        QTest::newRow("unusable public key")
            << "/manage/exceedAuthority/getKeyPair"
            << b(answering({{"errcode", "0"}, {"data", QJsonObject{{"shortKey", "k"}, {"publicKey", "not a key"}}}}))
            << kPassword << "获取密钥失败，请重试" << false;
        QTest::newRow("server failure code") << "/manage/user/login" << b(failing("9999", "服务维护中")) << kPassword
                                             << "服务维护中" << true;
        // The code says success, but the three secrets are not encrypted with this sign-in's key.
        // The flow has to treat the answer as a failure although the server reported none.
        QTest::newRow("secrets that do not decrypt")
            << "/manage/user/login"
            << b(answering({{"errcode", "0"},
                            {"data", QJsonObject{{"wid", "10001"}, {"phone", "13800000001"}, {"token", "AAAA"},
                                                 {"signSalt", "BBBB"}, {"refreshToken", "CCCC"}}}}))
            << kPassword << "登录失败，请重试" << true;
        // Has a user id and nothing else, so a model that trusted the wid alone would sign the
        // user in without a session.
        QTest::newRow("answer without secrets")
            << "/manage/user/login" << b(answering({{"errcode", "0"}, {"data", QJsonObject{{"wid", "10001"}}}}))
            << kPassword << "登录失败，请重试" << true;
        QTest::newRow("answer without data") << "/manage/user/login" << b(answering({{"errcode", "0"}})) << kPassword
                                             << "登录失败，请重试" << true;
    }
    void signInFailures()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, behaviour);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, loginSent);
        if (!route.isEmpty())
            m_gateway->setBehaviour(route, behaviour.value<SandboxGateway::Behaviour>());
        auto model = makeModel();
        const Result result = run(*model, [&](auto &m, auto f) { m.loginWithPhone(kNormal, password, f); });
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // Separates failures before the sign-in request from those after it: 0 when the key
        // exchange failed, 1 when the server was asked.
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/user/login")), loginSent ? 1 : 0);
        verifyNothingStored();
        QVERIFY(!model->signedInUser().has_value());
        QVERIFY(m_events.isEmpty());
        QVERIFY(m_attribution->reports().isEmpty());
    }

    // A sign-in answer that cannot be read as a user and a session signs nobody in and says so.
    // It holds no list, so the huge answer is the answer itself.
    void unreadableSignInAnswers_data()
    {
        // The column holds the position in kinds(), not the fault, since an int needs no metatype;
        // the test looks the fault up again by that position.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            // The default text applies to answers that arrive whole but make no sense. It is
            // cleared for the huge answer, which is expected to succeed, and replaced for faults
            // in the bytes themselves, whose text QNTestBadAnswers gives.
            QString message = QStringLiteral("登录失败，请重试");
            if (fault == SandboxGateway::DataFault::HugeRows)
                message.clear();
            else if (QNTestBadAnswers::unreadableBytes(fault))
                message = QNTestBadAnswers::toldFor(fault, message);
            QTest::newRow(all.at(k).name) << k << message;
        }
    }
    void unreadableSignInAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_gateway->setBehaviour(QStringLiteral("/manage/user/login"),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) { m.loginWithPhone(kNormal, kPassword, f); });
        // An empty message marks the row that is expected to succeed. It ends here, because the
        // checks below are about a sign-in that stored nothing.
        if (message.isEmpty()) {
            QVERIFY2(result.success, qPrintable(result.message));
            return;
        }
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        verifyNothingStored();
        QVERIFY(!model->signedInUser().has_value());
        QVERIFY(m_events.isEmpty());
    }

    // The located region is shown and registered as it comes: one that cannot be read fills
    // nothing in and says so. (The first key alone is a country code, which reads.)
    void unreadableLocation_data()
    {
        using F = SandboxGateway::DataFault;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const F fault = all.at(k).fault;
            // Two kinds are expected to be read: the huge one, as the region holds no list, and
            // the one with the first key alone. They get an empty message, which the test takes as
            // success.
            const bool read = fault == F::HugeRows || fault == F::FirstKeyOnly;
            QTest::newRow(all.at(k).name)
                << k << (read ? QString() : QNTestBadAnswers::toldFor(fault, QStringLiteral("所在地区数据有误，请稍后重试")));
        }
    }
    void unreadableLocation()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The region is complete and mixes numbers with numeric strings, as in province 330000 and
        // city "330100". The fault is then added to this good answer, so a failure comes from the
        // fault and not from the body.
        SandboxGateway::Behaviour behaviour = answering(
            {{"errcode", "0"},
             {"data", QJsonObject{{"country", "1"}, {"countryStr", "中国"}, {"province", 330000}, {"provinceStr", "浙江省"},
                                  {"city", "330100"}, {"cityStr", "杭州市"}, {"area", 330106}, {"areaStr", "西湖区"}}}});
        behaviour.dataFault = QNTestBadAnswers::kinds().at(kind).fault;
        m_gateway->setBehaviour(QStringLiteral("/manage/register/ipTransferBySwitch"), behaviour);
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) { m.ipTransferBySwitchFinish(f); });
        if (message.isEmpty()) {
            QVERIFY2(result.success, qPrintable(result.message));
            return;
        }
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // A region that was read in part must not stay behind, since registration builds its
        // request from this array.
        QVERIFY(model->areaArray().isEmpty());
    }

    // A user record whose texts carry markup signs nobody in, however well its secrets decrypt:
    // the record is stored and its name shown as it comes.
    void userWithMarkupSignsNobodyIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "nickName";
        QTest::newRow("picture") << "headImg";
    }
    void userWithMarkupSignsNobodyIn()
    {
        QFETCH(QString, field);
        QJsonObject account{{"phone", "13900000077"}, {"password", kPassword}, {"wid", "10077"},
                            {"nickName", "店长"}, {"isSetPassword", true}};
        // Replaces the nickname for the first row and adds a picture for the second, so one text
        // carries markup each time and the rest of the account stays ordinary.
        account.insert(field, QStringLiteral("<img src=x onerror=alert(1)>"));
        // The account is placed in the server, which then issues a real session with proper
        // secrets. That leaves the marked-up text as the reason for the refusal.
        m_gateway->service<SandboxAccountServer>().restoreState({{"accounts", QJsonArray{account}}});
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) { m.loginWithPhone("13900000077", kPassword, f); });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("登录失败，请重试"));
        // The request was sent and answered, so it is the client that turns the user away and not
        // an input check before sending.
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/user/login")), 1);
        verifyNothingStored();
        QVERIFY(!model->signedInUser().has_value());
        QVERIFY(m_events.isEmpty());
    }

    // SMS sign-in: the code request passes the gateway's check code, the sign-in sends the
    // model's msgId without gid and deviceToken, and reports no login event.
    void smsLogin()
    {
        auto model = makeModel();
        // The code request has to come first, because the sign-in below sends the msgId the model
        // keeps from its answer.
        QVERIFY(requestCode(*model, kNormal, 4));
        QCOMPARE(model->type(), quint64(4));
        QVERIFY(!model->msgId().isEmpty());
        const QJsonObject codeKey = paramOfLast(QStringLiteral("/manage/exceedAuthority/getCodeKey"));
        QCOMPARE(codeKey.value("key").toString(), kNormal + QStringLiteral("0086"));
        // The type of the code-key request is 1 here although the code itself is requested with
        // type 4, so the two must not be mixed up.
        QCOMPARE(codeKey.value("type"), QJsonValue(1));
        const QJsonObject code = paramOfLast(QStringLiteral("/manage/user/getPhoneCode"));
        QCOMPARE(code.value("type"), QJsonValue(4));
        QCOMPARE(code.value("regionCode").toString(), QStringLiteral("0086"));
        // The old phone belongs to the new-phone request, which newPhoneCode() checks; an ordinary
        // code request leaves the key out altogether.
        QVERIFY(!code.contains("oldPhone"));

        const Result result = run(*model, [](auto &m, auto f) { m.loginByPhoneCode(kNormal, kSmsCode, f); });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("登录成功!"));
        const QJsonObject login = paramOfLast(QStringLiteral("/manage/user/loginByPhoneCode"));
        QCOMPARE(login.value("msgId").toString(), model->msgId());
        QVERIFY(!login.contains("gid"));
        QVERIFY(!login.contains("deviceToken"));
        QVERIFY(!login.contains("password"));
        verifySessionStored(QString::fromLatin1(Fixture::NormalWid));
        // Differs from passwordLogin(), where the same account produces one event.
        QVERIFY(m_events.isEmpty());
    }

    // The gateway checks the check code, so the successful code requests above prove ours.
    void forgedCheckCodeIsRefused()
    {
        bool done = false;
        // Starts as true, so the test passes only if the callback really reports a failure; done
        // tells when it has come.
        bool ok = true;
        // Goes past the model, which would compute a correct check code, and hands the service a
        // text of the right length and alphabet that was not computed from these inputs.
        AMNetworkService::getPhoneCodeWithRequestVCName(QString(), kNormal, QStringLiteral("0123456789abcdef0123456789abcdef"),
                                                        "0086", 4, QString(), QString(),
                                                        PZNetworkTool::nowDateToTimestamp(),
                                                        [&](bool success, const PZNetworkResponseModel &) {
                                                            done = true;
                                                            ok = success;
                                                        });
        QTRY_VERIFY(done);
        QVERIFY(!ok);
    }

    void smsLoginFailures_data()
    {
        QTest::addColumn<bool>("expire");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("expired code") << true << kSmsCode << "验证码已过期，请重新获取";
        // The text must differ from the code the sandbox sends. The code request itself succeeds
        // in both rows, so the failure comes from the sign-in.
        QTest::newRow("wrong code") << false << "000000" << "验证码错误";
    }
    void smsLoginFailures()
    {
        QFETCH(bool, expire);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto model = makeModel();
        QVERIFY(requestCode(*model, kNormal, 4));
        // Has to follow the request: there is no code to expire before it.
        if (expire)
            m_gateway->service<SandboxAccountServer>().expireSmsCodes();
        const Result result = run(*model, [&](auto &m, auto f) { m.loginByPhoneCode(kNormal, code, f); });
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        verifyNothingStored();
    }

    // An SMS-code answer without a usable msgId is a failure and keeps the previous msgId; a
    // failed code-key request sends no code request at all.
    void codeRequestFailures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("behaviour");
        QTest::addColumn<int>("codeRequests");
        auto b = [](const SandboxGateway::Behaviour &behaviour) { return QVariant::fromValue(behaviour); };
        // The first three rows answer with errcode 0, so the missing msgId alone makes them
        // failures. Each answer carries the same errmsg, which lets the test expect one text for
        // all rows.
        QTest::newRow("msgId null") << "/manage/user/getPhoneCode"
                                    << b(answering({{"errcode", "0"}, {"errmsg", "短信发送失败"},
                                                    {"data", QJsonObject{{"msgId", QJsonValue::Null}}}}))
                                    << 1;
        QTest::newRow("msgId empty") << "/manage/user/getPhoneCode"
                                     << b(answering({{"errcode", "0"}, {"errmsg", "短信发送失败"},
                                                     {"data", QJsonObject{{"msgId", ""}}}}))
                                     << 1;
        QTest::newRow("no data") << "/manage/user/getPhoneCode"
                                 << b(answering({{"errcode", "0"}, {"errmsg", "短信发送失败"}})) << 1;
        QTest::newRow("code refused") << "/manage/user/getPhoneCode" << b(failing("10030", "短信发送失败")) << 1;
        // The code key comes before the code, so with the key refused the second request must not
        // be sent, hence 0.
        QTest::newRow("code key refused") << "/manage/exceedAuthority/getCodeKey" << b(failing("500", "短信发送失败"))
                                          << 0;
    }
    void codeRequestFailures()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, behaviour);
        QFETCH(int, codeRequests);
        m_gateway->setBehaviour(route, behaviour.value<SandboxGateway::Behaviour>());
        auto model = makeModel();
        // Gives the model a value that a failed request could overwrite. Without it, an untouched
        // msgId and a cleared one would look the same.
        model->setMsgId(QStringLiteral("previous"));
        const Result result = run(*model, [](auto &m, auto f) { m.getPhoneCodePhone(kNormal, "0086", 1, f); });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("短信发送失败"));
        QCOMPARE(model->msgId(), QStringLiteral("previous"));
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/user/getPhoneCode")), codeRequests);
    }

    // The new-phone code: type 2, the stored zone, and the old phone and zone beside it.
    void newPhoneCode()
    {
        AMZoneInfoModel zone;
        zone.zoneName = QStringLiteral("中国香港");
        zone.displayName = QStringLiteral("+852");
        zone.zone = QStringLiteral("00852");
        // The call below names a region for the old phone only; the new phone's region is read
        // from this stored zone.
        AMZoneInfoModel::saveZoneInfoModel(zone);
        auto model = makeModel();
        // The new phone comes first, then the old one with its region. The result is not looked
        // at, as the test is about the two requests and what they carry.
        run(*model, [](auto &m, auto f) { m.getPhoneCodePhoneOldPhone("61234567", kNormal, "0086", f); });
        QCOMPARE(model->type(), quint64(2));
        // The key is the new phone followed by its region without a separator: 61234567 and 00852
        // give 6123456700852.
        QCOMPARE(paramOfLast(QStringLiteral("/manage/exceedAuthority/getCodeKey")).value("key").toString(),
                 QStringLiteral("6123456700852"));
        const QJsonObject code = paramOfLast(QStringLiteral("/manage/user/getPhoneCode"));
        QCOMPARE(code.value("type"), QJsonValue(2));
        QCOMPARE(code.value("regionCode").toString(), QStringLiteral("00852"));
        QCOMPARE(code.value("oldPhone").toString(), kNormal);
        QCOMPARE(code.value("oldRegionCode").toString(), QStringLiteral("0086"));
        QVERIFY(!code.value("checkCode").toString().isEmpty());
    }

    // With login protection on, the decrypted session waits in the model until the protection
    // step commits it; the protection page's own model commits at once.
    void loginProtection()
    {
        const QString phone = QString::fromLatin1(Fixture::ProtectedPhone);
        auto model = makeModel();
        // Reports success although the sign-in is not complete, so a caller has to ask
        // hasPendingSession() before it treats the user as signed in.
        QVERIFY(run(*model, [&](auto &m, auto f) { m.loginWithPhone(phone, kPassword, f); }).success);
        QVERIFY(model->hasPendingSession());
        QCOMPARE(model->signedInUser()->isLoginProtection, qint64(1));
        QCOMPARE(model->signedInUser()->wid, QStringLiteral("10003"));
        // The user is known to the model by now, but the older session must still be the one in
        // use until the commit.
        verifyNothingStored();
        model->commitPendingSession();
        QVERIFY(!model->hasPendingSession());
        verifySessionStored(QStringLiteral("10003"));

        // The first half has stored wid 10003, which the second half expects as well. Without a
        // reset its final check would pass on what was left over.
        init();
        auto protectionStep = makeModel();
        // Marks the model as the one of the protection step. The same protected account then
        // commits its session straight from the sign-in answer, so nothing is pending afterwards.
        protectionStep->setCompletesProtection(true);
        QVERIFY(requestCode(*protectionStep, phone, 4));
        QVERIFY(run(*protectionStep, [&](auto &m, auto f) { m.loginByPhoneCode(phone, kSmsCode, f); }).success);
        QVERIFY(!protectionStep->hasPendingSession());
        verifySessionStored(QStringLiteral("10003"));
    }

    // Registration: the code of type 6, the region path of the location lookup (blank levels
    // left out), the session stored and the register event reported.
    void registration()
    {
        m_gateway->setBehaviour(QStringLiteral("/manage/register/ipTransferBySwitch"),
                                answering({{"errcode", "0"},
                                           {"data", QJsonObject{{"country", "1"}, {"countryStr", "中国"},
                                                                {"province", 330000}, {"provinceStr", "浙江省"},
                                                                {"city", "330100"}, {"cityStr", "杭州市"},
                                                                {"area", 330106}, {"areaStr", ""}}}}));
        // This phone has no account yet, so finding one after the registration proves that the
        // server created it.
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        auto model = makeModel();
        QVERIFY(run(*model, [](auto &m, auto f) { m.ipTransferBySwitchFinish(f); }).success);
        // One entry for each level: country, province, city and area. The country keeps its code
        // and name in its own two fields, the lower levels use areaCode and name.
        QCOMPARE(model->areaArray().size(), 4);
        QCOMPARE(model->areaArray().at(0).country, QStringLiteral("1"));
        QCOMPARE(model->areaArray().at(0).countryName, QStringLiteral("中国"));
        // The province was sent as the number 330000 and is kept as text, just like the city that
        // was sent as a string.
        QCOMPARE(model->areaArray().at(1).areaCode, QStringLiteral("330000"));
        QCOMPARE(model->areaArray().at(1).name, QStringLiteral("浙江省"));
        QCOMPARE(model->areaArray().at(2).areaCode, QStringLiteral("330100"));
        QVERIFY(model->areaArray().at(3).areaCode.isNull());
        QVERIFY(model->areaArray().at(3).name.isNull());

        // Type 6 is the registration's code. The msgId kept from this answer is compared with the
        // one in the registration request further down.
        QVERIFY(requestCode(*model, phone, 6));
        model->setAddress(QStringLiteral("文三路 1 号"));
        const Result result = run(*model, [&](auto &m, auto f) { m.registerAccountPhone(phone, kSmsCode, f); });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.message, QString());
        const QJsonObject param = paramOfLast(QStringLiteral("/manage/register/registerAccount"));
        QCOMPARE(param.value("country").toString(), QStringLiteral("1"));
        QCOMPARE(param.value("province").toString(), QStringLiteral("330000"));
        QCOMPARE(param.value("city").toString(), QStringLiteral("330100"));
        // The area had the code 330106 but an empty name, so its level was blanked and its key has
        // to be missing, not empty.
        QVERIFY(!param.contains("region"));
        QCOMPARE(param.value("address").toString(), QStringLiteral("文三路 1 号"));
        QCOMPARE(param.value("msgId").toString(), model->msgId());
        QVERIFY(!param.value("encryptKey").toString().isEmpty());
        QVERIFY(m_gateway->service<SandboxAccountServer>().hasAccount(phone));
        // The server chooses the id of a new account, so the expected wid is read from the model
        // instead of the fixture.
        verifySessionStored(model->signedInUser()->wid);
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("pagename").toString(), QStringLiteral("TaveloRegistView"));
        QCOMPARE(m_events.first().value("elementid").toString(), QStringLiteral("UserRegister"));
        QCOMPARE(m_attribution->reports().size(), 1);
        QCOMPARE(m_attribution->reports().first().kind, platform::InstallAttribution::Report::Kind::Register);
    }

    // A registration page that supplies fewer than four levels still registers.
    void registrationWithoutRegions()
    {
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        auto model = makeModel();
        QVERIFY(requestCode(*model, phone, 6));
        // Puts a single placeholder in place of the whole path. Reading the province, city and
        // area by position would go past the end of such an array, so the registration has to cope
        // with the missing levels.
        model->setAreaArray({QNAreaModel::placeholder()});
        const Result result = run(*model, [&](auto &m, auto f) { m.registerAccountPhone(phone, kSmsCode, f); });
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject param = paramOfLast(QStringLiteral("/manage/register/registerAccount"));
        // The address was never set either. All five keys must be absent, because a blank value
        // would not count as left out.
        for (const char *key : {"country", "province", "city", "region", "address"})
            QVERIFY2(!param.contains(key), key);
    }

    // The second request of a flow reads msgId and the region path when it starts, not when
    // the operation was called.
    void registrationReadsStateWhenItSends()
    {
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        auto model = makeModel();
        QVERIFY(requestCode(*model, phone, 6));
        const QString msgId = model->msgId();
        // A wrong msgId is in the model at the moment of the call. If the operation copied it
        // there, this value would be sent and the comparison at the end would fail.
        model->setMsgId(QStringLiteral("stale"));
        Result result;
        // Called without run(), since that would wait for the end and leave no moment in which to
        // change the model.
        model->registerAccountPhone(phone, kSmsCode, recordInto(&result));
        // Still waiting for the key pair: the page updates the model meanwhile.
        model->setMsgId(msgId);
        QNAreaModel country;
        country.country = QStringLiteral("1");
        model->setAreaArray({country});
        // The event loop turns from here on, so the key-pair answer is handled after both changes
        // above and the registration request is built from the new values.
        QTRY_COMPARE_WITH_TIMEOUT(result.calls, 1, QNTestRunner::kPatienceMs);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject param = paramOfLast(QStringLiteral("/manage/register/registerAccount"));
        QCOMPARE(param.value("msgId").toString(), msgId);
        QCOMPARE(param.value("country").toString(), QStringLiteral("1"));
    }

    // Any failed key exchange of a registration reports the registration's own text.
    void registrationKeyExchangeFailure_data()
    {
        QTest::addColumn<QVariant>("behaviour");
        auto b = [](const SandboxGateway::Behaviour &behaviour) { return QVariant::fromValue(behaviour); };
        // The server's text in this row must not be shown. The password sign-in behaves
        // differently and passes the same refusal text on, as its "key pair refused" row expects.
        QTest::newRow("refused") << b(failing("500", "系统繁忙"));
        QTest::newRow("unusable key")
            << b(answering({{"errcode", "0"}, {"data", QJsonObject{{"shortKey", "k"}, {"publicKey", ""}}}}));
    }
    void registrationKeyExchangeFailure()
    {
        QFETCH(QVariant, behaviour);
        m_gateway->setBehaviour(QStringLiteral("/manage/exceedAuthority/getKeyPair"),
                                behaviour.value<SandboxGateway::Behaviour>());
        auto model = makeModel();
        // Set by hand, so no code request is needed to reach the key exchange with a msgId in the
        // model.
        model->setMsgId(QStringLiteral("m1"));
        const Result result = run(*model, [](auto &m, auto f) { m.registerAccountPhone("13900000009", "1", f); });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("获取临时码错误!"));
        // The key exchange comes first, so its failure must stop the flow before an account could
        // be created.
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/register/registerAccount")), 0);
        verifyNothingStored();
    }

    // One-tap: the carrier token signs the account in without a password.
    void oneClickRegisterAndLogin()
    {
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) {
            // The token comes from the sandbox build settings, and the sandbox ties it to the
            // normal account, whose wid is expected below.
            m.oneClickRegisterAndLogin(QString::fromUtf8(QNBuildSettings::QNSandboxOneTapToken), f);
        });
        QVERIFY2(result.success, qPrintable(result.message));
        verifySessionStored(QString::fromLatin1(Fixture::NormalWid));
        QVERIFY(m_events.isEmpty());
    }

    // Password reset: the new password reaches the server RSA-encrypted with the code's msgId.
    void passwordReset()
    {
        auto model = makeModel();
        QVERIFY(requestCode(*model, kNormal, 1));
        const QString msgId = model->msgId();
        // Checking the code must not use it up, because the same code and msgId are sent again
        // with the new password.
        QVERIFY(run(*model, [](auto &m, auto f) { m.verifyCodeWithPhone(kNormal, kSmsCode, f); }).success);
        QCOMPARE(paramOfLast(QStringLiteral("/manage/user/verifyCode")).value("type"), QJsonValue(1));
        const Result result = run(*model, [&](auto &m, auto f) {
            m.modifyPasswordWithPhone(kNormal, kSmsCode, msgId, QStringLiteral("NewPassw0rd!"), f);
        });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("重置成功"));
        const QJsonObject param = paramOfLast(QStringLiteral("/manage/user/modifyPassword"));
        QCOMPARE(param.value("type"), QJsonValue(1));
        // A reset makes no session, so unlike a sign-in it has no client key to send.
        QVERIFY(!param.contains("encryptKey"));
        // The server holds the clear password after decrypting it, which proves that the right
        // public key was used and that the text arrived unchanged.
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(kNormal), std::optional<QString>(QStringLiteral("NewPassw0rd!")));
        verifyNothingStored(); // a reset signs nobody in
    }

    // A reset whose answer was lost (the server changed the password) has no record to read
    // again: it is asked for again under the same request id, which the server answers as the
    // first time, so the reset is told done and made once. Lost again too, it is told failed and
    // the same reset sent once more is the same action: the same request id though the password
    // travels freshly encrypted. Another password is another action with an id of its own.
    void passwordResetAgainAfterALostAnswerIsOneChange()
    {
        const QString route = QStringLiteral("/manage/user/modifyPassword");
        auto model = makeModel();
        QVERIFY(requestCode(*model, kNormal, 1));
        const QString msgId = model->msgId();
        SandboxGateway::Behaviour cut;
        cut.truncateBody = true;
        // Cuts one answer and then lets the route work normally, so the model's own second attempt
        // gets through.
        cut.times = 1;
        m_gateway->setBehaviour(route, cut);
        const auto reset = [&](const QString &password) {
            return run(*model, [&](auto &m, auto f) { m.modifyPasswordWithPhone(kNormal, kSmsCode, msgId, password, f); });
        };
        // A function and not a stored list, because the gateway's record grows with each reset and
        // has to be read again.
        const auto ids = [&] {
            return QNTestRequests::requestIds(*m_gateway, route);
        };
        const Result asked = reset(QStringLiteral("NewPassw0rd!"));
        QVERIFY2(asked.success, qPrintable(asked.message));
        QCOMPARE(asked.message, QStringLiteral("重置成功"));
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(kNormal), std::optional<QString>(QStringLiteral("NewPassw0rd!")));
        // One reset, two requests: the one whose answer was cut and the repeat, which must carry
        // the same id so that the server does not take it for a new change.
        QCOMPARE(ids().size(), 2);
        QVERIFY(!ids().first().isEmpty());
        QCOMPARE(ids().at(1), ids().first());

        // Now the repeat is cut as well, so the reset is told as failed although the server has
        // already taken the new password, as the next check shows.
        cut.times = 2;
        m_gateway->setBehaviour(route, cut);
        QVERIFY(!reset(QStringLiteral("ThirdPassw0rd!")).success);
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(kNormal), std::optional<QString>(QStringLiteral("ThirdPassw0rd!")));
        const Result again = reset(QStringLiteral("ThirdPassw0rd!"));
        QVERIFY2(again.success, qPrintable(again.message));
        QCOMPARE(again.message, QStringLiteral("重置成功"));
        QVERIFY(reset(QStringLiteral("OtherPassw0rd!")).success);
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(kNormal), std::optional<QString>(QStringLiteral("OtherPassw0rd!")));
        // The six ids in order: positions 0 and 1 are the first password, 2 and 3 the third
        // password with both answers cut, 4 the same reset sent again by the caller, and 5 the
        // other password. So 2, 3 and 4 must agree, while 0, 2 and 5 differ from each other.
        const QStringList all = ids();
        QCOMPARE(all.size(), 6);
        const QString third = all.at(2);
        QVERIFY(!third.isEmpty() && third != all.first());
        QCOMPARE(all.at(3), third);
        QCOMPARE(all.at(4), third);
        QVERIFY(!all.last().isEmpty() && all.last() != third && all.last() != all.first());
    }

    // The one-tap configuration is kept only from an answer that carries it.
    void oneClickConfig_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("success");
        // A QVariant column can be empty, which stands for a status that was never set; a number
        // could not express that.
        QTest::addColumn<QVariant>("status");
        QTest::newRow("status") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"configStatus", 1}}}} << true
                                << QVariant(1.0);
        QTest::newRow("status null")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "未配置"}, {"data", QJsonObject{{"configStatus", QJsonValue::Null}}}}
            << false << QVariant();
        QTest::newRow("refused") << QJsonObject{{"errcode", "500"}, {"errmsg", "未配置"}} << false << QVariant();
    }
    void oneClickConfig()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, success);
        QFETCH(QVariant, status);
        m_gateway->setBehaviour(QStringLiteral("/manage/register/getOneClickConfig"), answering(answer));
        auto model = makeModel();
        const Result result = run(*model, [](auto &m, auto f) { m.getOneClickConfig(1, f); });
        QCOMPARE(result.success, success);
        QCOMPARE(result.message, success ? QString() : QStringLiteral("未配置"));
        QCOMPARE(model->configStatus().toDouble(), status.toDouble());
        // An invalid QVariant also converts to 0, so the comparison above would accept a null
        // status stored as 0. Comparing the validity tells the two apart.
        QCOMPARE(model->configStatus().isValid(), status.isValid());
    }

    // The check code is the one the account server computes from the same inputs.
    void checkCode_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("codeKey");
        QTest::addColumn<QString>("timestamp");
        QTest::newRow("mainland") << "13800000001" << "0086" << "ck-91Az" << "1700000000123";
        QTest::newRow("hong kong") << "61234567" << "00852" << "Zz09" << "1";
        // A missing code key must still give a full code, as the checks on length and lower case
        // apply to this row too.
        QTest::newRow("empty key") << "13800000001" << "0086" << "" << "1700000000123";
    }
    void checkCode()
    {
        QFETCH(QString, phone);
        QFETCH(QString, region);
        QFETCH(QString, codeKey);
        QFETCH(QString, timestamp);
        const QString code = AMNetworkTool::handleParamsWithPhone(phone, region, codeKey, timestamp);
        // The server's own function is the reference, so no fixed code is written down here. A
        // change of the rule on one side alone makes the rows fail.
        QCOMPARE(code, SandboxAccountServer::checkCode(phone, region, codeKey, timestamp));
        QCOMPARE(code.size(), 32);
        QCOMPARE(code, code.toLower());
        // Another time stamp gives another code.
        QVERIFY(code != AMNetworkTool::handleParamsWithPhone(phone, region, codeKey, timestamp + QStringLiteral("1")));
    }

    void sortString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sorted");
        // Sorts by character code, where digits come before capitals and capitals before small
        // letters: b1A0a becomes 0, 1, A, a, b.
        QTest::newRow("digits and letters") << "b1A0a" << "01Aab";
        // Repeated characters are kept, so the result has the length of the input.
        QTest::newRow("repeats") << "3311" << "1133";
        QTest::newRow("empty") << "" << "";
    }
    void sortString()
    {
        QFETCH(QString, text);
        QFETCH(QString, sorted);
        QCOMPARE(AMNetworkTool::sortString(text), sorted);
    }
};

QN_TEST_GUILESS_MAIN(tst_AMLoginRegisterViewModel)
#include "tst_AMLoginRegisterViewModel.moc"
