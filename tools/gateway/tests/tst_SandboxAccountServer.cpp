// The sandbox's account server, driven over HTTP the way the app drives it: key pairs, RSA
// with the app's own QNStringRSA, the client key, SMS codes and the sign-ins that open the
// gateway session.
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxAccountServer.h"
#include "SandboxTestClient.h"

#include "QNBuildSettings.h"
#include "QNStringRSA.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

using Fixture = SandboxGateway::AccountFixture;

// Every account in these tests is named by phone and country code together; the "other zone" row
// of passwordLogin_data shows that the same phone under another code finds no account.
const QString Zone = QString::fromLatin1(Fixture::CountryCode);
const QString Password = QString::fromLatin1(Fixture::Password);
// The client's own AES key, 16 characters. Each sign-in sends it RSA-encrypted as "encryptKey",
// and the server returns the token, sign salt and refresh token encrypted under it, so the tests
// can open them with aesDecrypt and this same value.
const QString ClientKey = QStringLiteral("AB12CD34EF56GH78");
// The errcode expected wherever a route that needs a session gets no token, an ended one or one
// that does not match.
const QString SessionEndedCode = QStringLiteral("1010920200005");
// The one code the sandbox accepts, whichever phone asked. Since it is the same for every phone,
// only the msgId ties a code to the phone it was requested for.
const QString SmsCode = QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode);

// Gives the exact bytes that are both signed and posted. Serialising a second time with other
// formatting would make the sign cover a different body from the one that arrives.
QByteArray accountCompact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Milliseconds since the epoch as decimal text. It is text because the same characters go into the
// JSON body and into the sign or check code.
QString stamp()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Written from the rule, not from the gateway's code: salt + sorted characters + salt, MD5.
QString expectedCheckCode(const QString &phone, const QString &region, const QString &codeKey, const QString &timestamp)
{
    // Sorting the joined text removes the order and borders of the four fields: "21" + "03" gives
    // "0123", just as "03" + "21" does. The digest therefore cannot tell phone + region from
    // region + phone; that order counts only in the name the code key is issued for.
    QString combined = phone + region + codeKey + timestamp;
    std::sort(combined.begin(), combined.end());
    // The salt is added after the sort, once on each side, and is not sorted itself. toHex()
    // writes lower-case digits, the only form the server takes (see the "upper" row of
    // phoneCodeWantsCheckCode).
    const QByteArray salt(QNBuildSettings::QNSmsCheckCodeSalt);
    return QString::fromLatin1(
        QCryptographicHash::hash(salt + combined.toUtf8() + salt, QCryptographicHash::Md5).toHex());
}

// One answer envelope with shortcuts to its usual fields. The accessors never fail: a missing
// field, or one of another JSON type, reads as an empty string or object. An errcode sent as a
// number would thus read as "" and fail the comparison with "0", so the tests also hold the server
// to sending text.
struct AccountReply
{
    QJsonObject json;
    QString errcode() const { return json.value("errcode").toString(); }
    QString errmsg() const { return json.value("errmsg").toString(); }
    QJsonObject data() const { return json.value("data").toObject(); }
};

// What the client learns of a server key pair: the public half as Base64 DER, and the short name
// it sends back so that the server knows which private key opens the values.
struct KeyPair
{
    QString shortKey;
    QString publicKey;
};

} // namespace

// Each test talks to one in-process gateway over real HTTP and then looks at both sides: the
// reply, and the session or accounts the server now holds. Gateway and network manager live for
// the whole run; accounts, session and request counts are put back before every test, so tests and
// data rows do not depend on their order.
class tst_SandboxAccountServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before all tests, init before every test and again before
    // each of its data rows, and cleanupTestCase once at the end. A slot ending in "_data" fills
    // the table for the slot of the same name.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void checkCodeMatchesKnownValue();
    void answersUnderBothBases_data();
    void answersUnderBothBases();

    void passwordLogin_data();
    void passwordLogin();
    void signInOpensSession();
    void refusesBadKeyMaterial_data();
    void refusesBadKeyMaterial();
    void staleTokenDoesNotBlockSignIn();

    void phoneCodeWantsCheckCode_data();
    void phoneCodeWantsCheckCode();
    void smsLoginRefusals_data();
    void smsLoginRefusals();
    void smsLoginRegistersUnknownPhone();
    void passwordResetFlow();
    void registration();
    void aSignedUpAccountHasItsWorkbench_data();
    void aSignedUpAccountHasItsWorkbench();
    void oneTap_data();
    void oneTap();
    void logoutEndsSession();
    void staffLogin_data();
    void staffLogin();

    void fixtureRoutesNeedNoSession_data();
    void fixtureRoutesNeedNoSession();
    void areasAnswerByParentCode_data();
    void areasAnswerByParentCode();
    void agreementPages_data();
    void agreementPages();

private:
    // With no token the request goes out unsigned, as it does before a sign-in. A token given here
    // is always sent with a sign made from it and `salt`.
    AccountReply post(const QString &path, const QJsonObject &param, const QString &token = {}, const QString &salt = {});
    KeyPair keyPair();
    QString rsa(const QString &text, const QString &publicKey);
    // `type` is the purpose sent along with the request for the code: the sign-ins leave it at 4,
    // the password reset sends 1 and the registration 6.
    QString requestCode(const QString &phone, const QString &region = Zone, int type = 4);
    // Shares its name with the test slot passwordLogin(). It stands outside the slots section and
    // takes arguments, so the test runner does not run it as a test.
    AccountReply passwordLogin(const QString &phone, const QString &password, const QString &region = Zone);
    AccountReply smsLogin(const QString &phone, const QString &msgId, const QString &code, const QString &region = Zone);

    // Shared by all tests. Whatever a test changes in it beyond what init() resets would leak into
    // the next one.
    SandboxGateway m_gateway;
    // Created in initTestCase and owned by the test object through its parent, so nothing deletes
    // it by hand.
    QNetworkAccessManager *m_network = nullptr;
};

// Sends one request and waits for its reply, so the tests read as straight-line code. Failures do
// not surface here: a timeout, a refused connection or a body that is not JSON ends in an empty
// AccountReply, whose errcode "" then fails the caller's comparison.
AccountReply tst_SandboxAccountServer::post(const QString &path, const QJsonObject &param, const QString &token,
                                     const QString &salt)
{
    // Taken once and used for both body and sign. Two calls could fall into different
    // milliseconds, and the sign would no longer fit the body.
    const QString timestamp = stamp();
    const QByteArray body = accountCompact({{"timestamp", timestamp}, {"param", param}});
    QNetworkRequest request(QUrl(m_gateway.baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Sign-in, key and SMS routes are called without either header. The sign needs the token and
    // the salt, so both headers are sent or neither is.
    if (!token.isEmpty()) {
        request.setRawHeader("token", token.toUtf8());
        request.setRawHeader("sign", SandboxGateway::expectedSign(body, token, timestamp, salt).toUtf8());
    }
    QNetworkReply *reply = m_network->post(request, body);
    // The spy may be made after the post, since the reply finishes through the event loop, which
    // does not run between these lines. The isFinished() test still covers a reply that is already
    // done, for which the spy would wait in vain until its limit.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(QNTestRunner::kPatienceMs);
    AccountReply result;
    result.json = QJsonDocument::fromJson(reply->readAll()).object();
    // Deferred deletion, as Qt asks for a network reply: it is removed once control is back in the
    // event loop.
    reply->deleteLater();
    return result;
}

// Asks the server for a key pair. Callers rely on getting a different pair with each call;
// refusesBadKeyMaterial mixes the values of two of them. If the request fails both fields are
// empty, and the sign-in that follows is refused.
KeyPair tst_SandboxAccountServer::keyPair()
{
    const AccountReply reply = post("/manageapp/manage/exceedAuthority/getKeyPair", {});
    return {reply.data().value("shortKey").toString(), reply.data().value("publicKey").toString()};
}

// Uses the app's own encryption, so the tests also prove that the server can open what the app
// produces. A text or key that cannot be encrypted gives an empty string, which reaches the server
// as a bad value and shows up as a refusal there.
QString tst_SandboxAccountServer::rsa(const QString &text, const QString &publicKey)
{
    return QNStringRSA::encryptByRSAPublicKey(text, publicKey).value_or(QString());
}

// Runs the two steps behind an SMS code: first a code key issued under phone + region, then the
// request proving knowledge of that key through the check code. The returned msgId is needed by
// every later step that presents the code; it is empty when either step was refused.
QString tst_SandboxAccountServer::requestCode(const QString &phone, const QString &region, int type)
{
    const AccountReply key = post("/manageapp/manage/exceedAuthority/getCodeKey", {{"key", phone + region}, {"type", 1}});
    // This stamp belongs to the check code and travels inside "param"; the server recomputes the
    // digest from it. The stamp post() puts beside "param" is a separate one and may differ.
    const QString timestamp = stamp();
    const AccountReply code = post("/manageapp/manage/user/getPhoneCode",
                            {{"phone", phone},
                             {"checkCode", expectedCheckCode(phone, region, key.data().value("codeKey").toString(), timestamp)},
                             {"regionCode", region},
                             {"type", type},
                             {"timestamp", timestamp}});
    return code.data().value("msgId").toString();
}

// A whole password sign-in with a fresh key pair. Password and client key are encrypted under the
// same public key, because the single shortKey sent names the pair for both.
AccountReply tst_SandboxAccountServer::passwordLogin(const QString &phone, const QString &password, const QString &region)
{
    const KeyPair pair = keyPair();
    return post("/manageapp/manage/user/login", {{"phone", phone},
                                                 {"password", rsa(password, pair.publicKey)},
                                                 {"countryCode", region},
                                                 {"shortKey", pair.shortKey},
                                                 {"encryptKey", rsa(ClientKey, pair.publicKey)}});
}

// The SMS counterpart of passwordLogin: msgId and code take the place of the password, so the
// client key is the only RSA value. It is still needed, as the session values come back encrypted
// under it.
AccountReply tst_SandboxAccountServer::smsLogin(const QString &phone, const QString &msgId, const QString &code,
                                         const QString &region)
{
    const KeyPair pair = keyPair();
    return post("/manageapp/manage/user/loginByPhoneCode", {{"phone", phone},
                                                            {"countryCode", region},
                                                            {"msgId", msgId},
                                                            {"verifyCode", code},
                                                            {"shortKey", pair.shortKey},
                                                            {"encryptKey", rsa(ClientKey, pair.publicKey)}});
}

void tst_SandboxAccountServer::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, so none of them has to ask whether the
    // gateway is running.
    QVERIFY(m_gateway.start());
    m_network = new QNetworkAccessManager(this);
}

// Puts back the state the tests take for granted: the fixture accounts with their passwords, no
// session, and no counted requests. Without the cleared session the refusal tests would find the
// token of an earlier sign-in, and without the cleared counts the exact count in
// answersUnderBothBases would depend on what ran before.
void tst_SandboxAccountServer::init()
{
    m_gateway.service<SandboxAccountServer>().resetAccounts();
    m_gateway.setSession({});
    m_gateway.clearReceived();
}

void tst_SandboxAccountServer::cleanupTestCase()
{
    m_gateway.stop();
}

// Pins the server's check code to a constant worked out elsewhere. The other tests compare it with
// expectedCheckCode, which would not notice an error made the same way in both.
void tst_SandboxAccountServer::checkCodeMatchesKnownValue()
{
    // The digest depends on the salt built in, so a build with another salt can never reach the
    // constant and is skipped instead of failed.
    if (qstrcmp(QNBuildSettings::QNSmsCheckCodeSalt, "QnDevSmsCheckSalt-000001") != 0)
        QSKIP("the known value belongs to the development salt");
    // Computed with Python's hashlib over the sorted characters.
    QCOMPARE(SandboxAccountServer::checkCode("13800000001", "0086", "a1b2c3d4e5f60718", "1700000000000"),
             QStringLiteral("922680d82484cd39ca58b6ea67193517"));
}

// The same routes must answer with and without the "/manageapp" base, since the tests below use
// both spellings freely.
void tst_SandboxAccountServer::answersUnderBothBases_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("development base") << QStringLiteral("/manageapp");
    QTest::newRow("release root") << QString();
}

void tst_SandboxAccountServer::answersUnderBothBases()
{
    QFETCH(QString, prefix);
    const AccountReply pair = post(prefix + "/manage/exceedAuthority/getKeyPair", {});
    QCOMPARE(pair.errcode(), QStringLiteral("0"));
    const QByteArray der = QByteArray::fromBase64(pair.data().value("publicKey").toString().toLatin1());
    // Rules out an empty or cut key. For comparison, the SubjectPublicKeyInfo of a 1024-bit RSA
    // key takes 162 bytes and that of a 2048-bit key 294.
    QVERIFY(der.size() > 100);
    QCOMPARE(der.at(0), char(0x30)); // a DER sequence: SubjectPublicKeyInfo
    QVERIFY(!pair.data().value("shortKey").toString().isEmpty());
    // The path is given without the base in both rows, so a request made under "/manageapp" has to
    // be counted under the same name as one made at the root.
    QCOMPARE(m_gateway.count("/manage/exceedAuthority/getKeyPair"), 1);

    const AccountReply zones = post(prefix + "/manage/user/getAllZones", {});
    QCOMPARE(zones.errcode(), QStringLiteral("0"));
    // The zones come as an array directly in "data". AccountReply::data() would turn that into an
    // empty object, so the value is read from the envelope.
    QVERIFY(!zones.json.value("data").toArray().isEmpty());
}

// The staff override login: the staff directory account's password RSA-encrypted like a
// merchant's, the merchant user's session AES-encrypted back and then accepted by the token and
// sign check; a wrong staff password or account is refused and opens no session.
void tst_SandboxAccountServer::staffLogin_data()
{
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<QString>("errmsg");
    QTest::newRow("the fixture staff account") << "qa.zhangwei" << "Ldap#Staff2026" << QString::fromLatin1(Fixture::NormalPhone)
                                               << "0" << "success";
    QTest::newRow("a wrong staff password") << "qa.zhangwei" << "Ldap#Staff2025" << QString::fromLatin1(Fixture::NormalPhone)
                                            << "10060" << "ldap账号或密码错误";
    QTest::newRow("an unknown staff account") << "qa.nobody" << "Ldap#Staff2026" << QString::fromLatin1(Fixture::NormalPhone)
                                              << "10060" << "ldap账号或密码错误";
    // The account here is a merchant's with a valid password of its own; it must not pass in the
    // staff password's place.
    QTest::newRow("the merchant's own password") << "qa.zhangwei" << Password << QString::fromLatin1(Fixture::NormalPhone)
                                                 << "10060" << "ldap账号或密码错误";
    // The staff login never creates a user. With correct staff credentials an unknown phone is
    // refused as not registered, where smsLogin would sign the same phone up.
    QTest::newRow("no such merchant user") << "qa.zhangwei" << "Ldap#Staff2026" << QString::fromLatin1(Fixture::UnknownPhone)
                                           << QString::fromLatin1(Fixture::NotRegisteredCode) << "该手机号未注册";
}

void tst_SandboxAccountServer::staffLogin()
{
    QFETCH(QString, staff);
    QFETCH(QString, password);
    QFETCH(QString, phone);
    QFETCH(QString, errcode);
    QFETCH(QString, errmsg);
    // One pair serves both encrypted values, as in the merchant sign-ins; only the field names of
    // the credentials differ.
    const KeyPair pair = keyPair();
    const AccountReply reply = post("/manageapp/manage/exceedAuthority/loginByLdap",
                                    {{"phone", phone},
                                     {"countryCode", Zone},
                                     {"ldapUserName", staff},
                                     {"ldapPassword", rsa(password, pair.publicKey)},
                                     {"shortKey", pair.shortKey},
                                     {"encryptKey", rsa(ClientKey, pair.publicKey)}});
    QCOMPARE(reply.errcode(), errcode);
    QCOMPARE(reply.errmsg(), errmsg);
    // A refusal must leave the gateway without a session. init() cleared it, so any token found
    // here would come from this very request.
    if (errcode != QLatin1String("0")) {
        QVERIFY(m_gateway.session().token.isEmpty());
        return;
    }
    const QJsonObject data = reply.data();
    // The reply names both people: the staff account that signed in and, in "wid", the merchant
    // user it acts for.
    QCOMPARE(data.value("ldapUserName").toString(), staff);
    QCOMPARE(data.value("wid").toString(), QString::fromLatin1(Fixture::NormalWid));
    // aesDecrypt gives no value when the text does not open under the key, so the QVERIFY below
    // has to come before either result is dereferenced.
    const auto token = SandboxGateway::aesDecrypt(data.value("token").toString(), ClientKey);
    const auto salt = SandboxGateway::aesDecrypt(data.value("signSalt").toString(), ClientKey);
    QVERIFY(token && salt);
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, *token, *salt).errcode(), QStringLiteral("0"));
    // The staff sign-out ends that session.
    QCOMPARE(post("/manageapp/manage/exceedAuthority/logoutByLdap", {{"ldapUserName", staff}}).errcode(), QStringLiteral("0"));
    // Same token and salt as in the accepted call above; only the sign-out in between can explain
    // the different answer.
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, *token, *salt).errcode(), SessionEndedCode);
}

// Accepted rows name the wid and the two flags expected. Refused rows leave them at "" and 0,
// because the test returns before reading them. Plain string literals streamed into a row are
// stored as QString and so fit the QString columns.
void tst_SandboxAccountServer::passwordLogin_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<QString>("errmsg");
    QTest::addColumn<QString>("wid");
    QTest::addColumn<int>("isNewAccount");
    QTest::addColumn<int>("isLoginProtection");

    const QString ok = QStringLiteral("0");
    // Wrong password, unknown phone and wrong zone share this code and one message, so the answer
    // does not tell which of them was wrong.
    const QString wrong = QString::fromLatin1(Fixture::WrongPasswordCode);
    QTest::newRow("normal") << Fixture::NormalPhone << Password << Zone << ok << "success" << "10001" << 0 << 0;
    QTest::newRow("new account") << Fixture::NewPhone << Password << Zone << ok << "success" << "10002" << 1 << 0;
    QTest::newRow("login protection") << Fixture::ProtectedPhone << Password << Zone << ok << "success" << "10003" << 0 << 1;
    QTest::newRow("wrong password") << Fixture::NormalPhone << "passw0rd!" << Zone << wrong << "账号或密码错误" << "" << 0 << 0;
    // The right password with one more character must fail, which rules out a comparison of just
    // the beginning.
    QTest::newRow("password with a tail") << Fixture::NormalPhone << Password + "x" << Zone << wrong << "账号或密码错误" << "" << 0 << 0;
    QTest::newRow("unknown phone") << Fixture::UnknownPhone << Password << Zone << wrong << "账号或密码错误" << "" << 0 << 0;
    QTest::newRow("other zone") << Fixture::NormalPhone << Password << "00852" << wrong << "账号或密码错误" << "" << 0 << 0;
    // The empty password only marks the row: the test sends a placeholder for it. The account has
    // its own code and message, pointing the user to the SMS sign-in, whatever password arrives.
    QTest::newRow("no password set") << Fixture::NoPasswordPhone << "" << Zone << QString::fromLatin1(Fixture::NoPasswordCode)
                                     << "该账号未设置密码，请使用验证码登录" << "" << 0 << 0;
}

void tst_SandboxAccountServer::passwordLogin()
{
    QFETCH(QString, phone);
    QFETCH(QString, password);
    QFETCH(QString, region);
    QFETCH(QString, errcode);
    QFETCH(QString, errmsg);
    QFETCH(QString, wid);
    QFETCH(int, isNewAccount);
    QFETCH(int, isLoginProtection);

    // An empty password cannot be RSA-encrypted by the client; send one that is.
    const AccountReply reply = passwordLogin(phone, password.isEmpty() ? QStringLiteral("anything") : password, region);
    QCOMPARE(reply.errcode(), errcode);
    QCOMPARE(reply.errmsg(), errmsg);
    if (errcode != QLatin1String("0")) {
        // A refusal leaves the field out altogether; an empty "data" object would fail here.
        QVERIFY(!reply.json.contains("data"));
        QVERIFY(m_gateway.session().token.isEmpty());
        return;
    }
    const QJsonObject data = reply.data();
    QCOMPARE(data.value("wid").toString(), wid);
    QCOMPARE(data.value("phone").toString(), phone);
    QCOMPARE(data.value("isNewAccount").toInteger(), isNewAccount);
    QCOMPARE(data.value("isLoginProtection").toInteger(), isLoginProtection);
    // Holds for every accepted row, since a password sign-in can only succeed on an account that
    // has one.
    QCOMPARE(data.value("isSetPassword").toBool(), true);
}

// Follows the session values from the encrypted reply to the gateway and back into signed
// requests: what the client decrypts must be what the gateway checks against.
void tst_SandboxAccountServer::signInOpensSession()
{
    const AccountReply reply = passwordLogin(Fixture::NormalPhone, Password);
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    const QJsonObject data = reply.data();
    const std::optional<QString> token = SandboxGateway::aesDecrypt(data.value("token").toString(), ClientKey);
    const std::optional<QString> salt = SandboxGateway::aesDecrypt(data.value("signSalt").toString(), ClientKey);
    const std::optional<QString> refresh = SandboxGateway::aesDecrypt(data.value("refreshToken").toString(), ClientKey);
    QVERIFY(token && salt && refresh);
    QVERIFY(data.value("expiresIn").toInteger() > 0);
    QVERIFY(data.value("timestamp").toInteger() > 0);

    // The gateway keeps the values in clear while the reply carries them encrypted, so the
    // comparison is with the decrypted ones. aesKey shows that the client key itself survived the
    // RSA step.
    const SandboxGateway::Session session = m_gateway.session();
    QCOMPARE(session.token, *token);
    QCOMPARE(session.signSalt, *salt);
    QCOMPARE(session.refreshToken, *refresh);
    QCOMPARE(session.aesKey, ClientKey);
    QCOMPARE(session.wid, QString::fromLatin1(Fixture::NormalWid));

    // Requests signed with the decrypted values pass; the encrypted token as received does not.
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, *token, *salt).errcode(), QStringLiteral("0"));
    // The sign is computed over the same encrypted token that is sent, so it agrees with its own
    // header. The refusal therefore comes from the token, not from a bad sign.
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, data.value("token").toString(), *salt).errcode(),
             SessionEndedCode);
    // A second sign-in replaces the first session.
    QCOMPARE(passwordLogin(Fixture::NormalPhone, Password).errcode(), QStringLiteral("0"));
    // The gateway holds one session at a time. The first token was accepted a moment ago and ends
    // with the second sign-in, without any logout.
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, *token, *salt).errcode(), SessionEndedCode);
}

// Two kinds of refusal: a shortKey that names no pair is reported as an expired key, while a known
// pair whose values do not open, or open to something unusable, is a failed decryption. "fault"
// selects the damage done in the test.
void tst_SandboxAccountServer::refusesBadKeyMaterial_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("errcode");
    QTest::newRow("unknown shortKey") << "shortKey" << QString::fromLatin1(Fixture::KeyExpiredCode);
    QTest::newRow("no shortKey") << "noShortKey" << QString::fromLatin1(Fixture::KeyExpiredCode);
    QTest::newRow("client key under another key pair") << "otherPair" << QString::fromLatin1(Fixture::DecryptFailedCode);
    QTest::newRow("client key not Base64") << "garbageKey" << QString::fromLatin1(Fixture::DecryptFailedCode);
    // This key is encrypted correctly and under the right pair. It is refused for its content,
    // three characters where ClientKey has 16.
    QTest::newRow("client key too short") << "shortClientKey" << QString::fromLatin1(Fixture::DecryptFailedCode);
    QTest::newRow("password cut short") << "cutPassword" << QString::fromLatin1(Fixture::DecryptFailedCode);
    QTest::newRow("password under another key pair") << "otherPairPassword" << QString::fromLatin1(Fixture::DecryptFailedCode);
    QTest::newRow("password in clear") << "clearPassword" << QString::fromLatin1(Fixture::DecryptFailedCode);
}

void tst_SandboxAccountServer::refusesBadKeyMaterial()
{
    QFETCH(QString, fault);
    QFETCH(QString, errcode);
    const KeyPair pair = keyPair();
    const KeyPair other = keyPair();
    // Starts from parameters that would sign in and spoils a single field. The errcode can then
    // only come from that field.
    QJsonObject param{{"phone", Fixture::NormalPhone},
                      {"password", rsa(Password, pair.publicKey)},
                      {"countryCode", Zone},
                      {"shortKey", pair.shortKey},
                      {"encryptKey", rsa(ClientKey, pair.publicKey)}};
    // `other` is a genuine pair of the same server. The "otherPair" cases thus send well-formed
    // RSA text that fails only because shortKey names the first pair.
    if (fault == "shortKey")
        param["shortKey"] = pair.shortKey + "x";
    else if (fault == "noShortKey")
        param.remove("shortKey");
    else if (fault == "otherPair")
        param["encryptKey"] = rsa(ClientKey, other.publicKey);
    else if (fault == "garbageKey")
        param["encryptKey"] = "%%%not base64%%%";
    else if (fault == "shortClientKey")
        param["encryptKey"] = rsa("ABC", pair.publicKey);
    else if (fault == "cutPassword")
        param["password"] = param["password"].toString().left(40);
    else if (fault == "otherPairPassword")
        param["password"] = rsa(Password, other.publicKey);
    else if (fault == "clearPassword")
        param["password"] = Password;

    const AccountReply reply = post("/manageapp/manage/user/login", param);
    QCOMPARE(reply.errcode(), errcode);
    // Has to precede the next check, as at(0) on an empty string is out of range.
    QVERIFY(!reply.errmsg().isEmpty());
    // U+2E80 is where the CJK blocks begin: "账" is U+8D26 and passes, while an ASCII letter lies
    // below U+0080 and fails, so an internal English error text would be caught.
    QVERIFY(reply.errmsg().at(0).unicode() > 0x2E80); // a Chinese message for the user
    QVERIFY(m_gateway.session().token.isEmpty());
}

// A client whose session has ended may still send its old token and sign. The login route must
// ignore them; if it checked them as other routes do, such a client could not sign in again.
void tst_SandboxAccountServer::staleTokenDoesNotBlockSignIn()
{
    const KeyPair pair = keyPair();
    const AccountReply reply = post("/manageapp/manage/user/login",
                             {{"phone", Fixture::NormalPhone},
                              {"password", rsa(Password, pair.publicKey)},
                              {"countryCode", Zone},
                              {"shortKey", pair.shortKey},
                              {"encryptKey", rsa(ClientKey, pair.publicKey)}},
                             QStringLiteral("old-token"), QStringLiteral("old-salt"));
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
}

// Each row changes one input of the check code. The first two must pass, the second showing that
// the stamp may arrive as a JSON number. An errcode other than "0" must also come without a msgId.
void tst_SandboxAccountServer::phoneCodeWantsCheckCode_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("errcode");
    QTest::newRow("right") << "" << "0";
    QTest::newRow("numeric time stamp") << "numericStamp" << "0";
    QTest::newRow("check code over another time stamp") << "otherStamp" << QString::fromLatin1(Fixture::WrongCheckCode);
    QTest::newRow("check code with upper-case hex") << "upper" << QString::fromLatin1(Fixture::WrongCheckCode);
    QTest::newRow("an older code key") << "oldKey" << QString::fromLatin1(Fixture::WrongCheckCode);
    // The digest itself would fit here, since sorting hides the order of phone and zone. What
    // fails is the key: it was issued under zone + phone, and the request is for phone + zone.
    QTest::newRow("key issued for zone first") << "zoneFirst" << "10031";
}

void tst_SandboxAccountServer::phoneCodeWantsCheckCode()
{
    QFETCH(QString, fault);
    QFETCH(QString, errcode);
    const QString phone = QString::fromLatin1(Fixture::NormalPhone);
    const QString keyName = fault == "zoneFirst" ? Zone + phone : phone + Zone;
    // Two keys are requested for the same name so that the "oldKey" row has one that the second
    // request replaced. The two must differ, or that row would send a valid check code and prove
    // nothing.
    const QString oldKey =
        post("/manage/exceedAuthority/getCodeKey", {{"key", keyName}, {"type", 1}}).data().value("codeKey").toString();
    const QString codeKey =
        post("/manage/exceedAuthority/getCodeKey", {{"key", keyName}, {"type", 1}}).data().value("codeKey").toString();
    QVERIFY(!codeKey.isEmpty());
    QVERIFY(codeKey != oldKey);
    // A fixed stamp keeps the rows exact: the "otherStamp" check code is made for a value one
    // millisecond later than the one sent, and that single digit must be enough for a refusal.
    const QString timestamp = QStringLiteral("1700000000000");
    QString check = expectedCheckCode(phone, Zone, fault == "oldKey" ? oldKey : codeKey,
                                      fault == "otherStamp" ? QStringLiteral("1700000000001") : timestamp);
    if (fault == "upper")
        check = check.toUpper();
    // As a number the stamp has to be turned back into the same 13 digits before hashing; any
    // other spelling, such as an exponent, would give another digest.
    const QJsonValue sentStamp = fault == "numericStamp" ? QJsonValue(qint64(1700000000000)) : QJsonValue(timestamp);
    const AccountReply reply = post("/manage/user/getPhoneCode",
                             {{"phone", phone}, {"checkCode", check}, {"regionCode", Zone}, {"type", 4}, {"timestamp", sentStamp}});
    QCOMPARE(reply.errcode(), errcode);
    // Reads as "the msgId is empty exactly when the request was refused": both sides are false on
    // success and true on a refusal.
    QCOMPARE(reply.data().value("msgId").toString().isEmpty(), errcode != "0");
}

// A code fails for its digits, its phone, its msgId or its age. Wrong digits and another phone's
// msgId give the same answer; the other two cases tell the user to request a code, or a new one.
void tst_SandboxAccountServer::smsLoginRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<QString>("errmsg");
    QTest::newRow("wrong code") << "wrongCode" << QString::fromLatin1(Fixture::WrongSmsCode) << "验证码错误";
    QTest::newRow("code of another phone") << "otherPhone" << QString::fromLatin1(Fixture::WrongSmsCode) << "验证码错误";
    QTest::newRow("unknown msgId") << "unknownMsgId" << QString::fromLatin1(Fixture::NoSmsCode) << "请先获取验证码";
    QTest::newRow("expired") << "expired" << QString::fromLatin1(Fixture::ExpiredSmsCode) << "验证码已过期，请重新获取";
}

void tst_SandboxAccountServer::smsLoginRefusals()
{
    QFETCH(QString, fault);
    QFETCH(QString, errcode);
    QFETCH(QString, errmsg);
    // For "otherPhone" the msgId belongs to another account, and the sign-in below still uses the
    // normal phone with the accepted code. Only the link between msgId and phone can refuse it.
    const QString msgId = requestCode(fault == "otherPhone" ? Fixture::NewPhone : Fixture::NormalPhone);
    QVERIFY(!msgId.isEmpty());
    if (fault == "expired")
        m_gateway.service<SandboxAccountServer>().expireSmsCodes();
    // An appended "0" makes a msgId that was never issued, while a real code is still open for the
    // phone.
    const AccountReply reply = smsLogin(Fixture::NormalPhone, fault == "unknownMsgId" ? msgId + "0" : msgId,
                                 fault == "wrongCode" ? QStringLiteral("000000") : SmsCode);
    QCOMPARE(reply.errcode(), errcode);
    QCOMPARE(reply.errmsg(), errmsg);
    QVERIFY(m_gateway.session().token.isEmpty());

    // A code asked for after the expiry works again.
    if (fault == "expired")
        QCOMPARE(smsLogin(Fixture::NormalPhone, requestCode(Fixture::NormalPhone), SmsCode).errcode(), QStringLiteral("0"));
}

// An SMS sign-in doubles as a registration: the first one creates the account, the second finds it
// again under the same wid and no longer calls it new.
void tst_SandboxAccountServer::smsLoginRegistersUnknownPhone()
{
    const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
    // Checks the starting point. Were the phone already known, the rest would test an ordinary
    // sign-in.
    QVERIFY(!m_gateway.service<SandboxAccountServer>().hasAccount(phone));
    const AccountReply first = smsLogin(phone, requestCode(phone), SmsCode);
    QCOMPARE(first.errcode(), QStringLiteral("0"));
    QCOMPARE(first.data().value("isNewAccount").toInteger(), 1);
    // The default is true, so a reply without the field fails here and does not pass as "no
    // password set".
    QCOMPARE(first.data().value("isSetPassword").toBool(true), false);
    QVERIFY(m_gateway.service<SandboxAccountServer>().hasAccount(phone));
    QCOMPARE(m_gateway.session().wid, first.data().value("wid").toString());

    // Requests a code of its own for the second sign-in, so the test does not depend on a msgId
    // being usable twice.
    const AccountReply second = smsLogin(phone, requestCode(phone), SmsCode);
    QCOMPARE(second.errcode(), QStringLiteral("0"));
    QCOMPARE(second.data().value("wid").toString(), first.data().value("wid").toString());
    QCOMPARE(second.data().value("isNewAccount").toInteger(), 0);

    // Checks the reset that init() relies on: an account created at run time must be gone
    // afterwards.
    m_gateway.service<SandboxAccountServer>().resetAccounts();
    QVERIFY(!m_gateway.service<SandboxAccountServer>().hasAccount(phone));
}

// Walks the reset the way a user does: check the code, set the password, sign in with it. The one
// msgId is used for a right check, a wrong check and the change itself, so neither check may use
// up the code.
void tst_SandboxAccountServer::passwordResetFlow()
{
    const QString phone = QString::fromLatin1(Fixture::NormalPhone);
    const QString msgId = requestCode(phone, Zone, 1);
    const QJsonObject check{{"phone", phone}, {"countryCode", Zone}, {"verifyCode", SmsCode}, {"msgId", msgId}, {"type", 1}};
    QCOMPARE(post("/manage/user/verifyCode", check).errcode(), QStringLiteral("0"));
    QJsonObject wrong = check;
    wrong["verifyCode"] = "135791";
    QCOMPARE(post("/manage/user/verifyCode", wrong).errcode(), QString::fromLatin1(Fixture::WrongSmsCode));

    const KeyPair pair = keyPair();
    // Contains Chinese characters on purpose: the password must come through RSA and back
    // unchanged, which text encoded differently on the two sides would not.
    const QString newPassword = QStringLiteral("新密码-2026");
    const AccountReply changed = post("/manage/user/modifyPassword", {{"phone", phone},
                                                               {"password", rsa(newPassword, pair.publicKey)},
                                                               {"countryCode", Zone},
                                                               {"verifyCode", SmsCode},
                                                               {"msgId", msgId},
                                                               {"type", 1},
                                                               {"shortKey", pair.shortKey}});
    QCOMPARE(changed.errcode(), QStringLiteral("0"));
    // Compares with the password the server stored, before a sign-in is tried. A mismatch here
    // points to the change, one further down to the login.
    QCOMPARE(m_gateway.service<SandboxAccountServer>().password(phone), newPassword);
    // The old password must stop working; a change that merely added a second valid password would
    // fail here.
    QCOMPARE(passwordLogin(phone, Password).errcode(), QString::fromLatin1(Fixture::WrongPasswordCode));
    QCOMPARE(passwordLogin(phone, newPassword).errcode(), QStringLiteral("0"));

    // The account without a password gets one the same way.
    const QString bare = QString::fromLatin1(Fixture::NoPasswordPhone);
    const KeyPair second = keyPair();
    QCOMPARE(post("/manage/user/modifyPassword", {{"phone", bare},
                                                  {"password", rsa(newPassword, second.publicKey)},
                                                  {"countryCode", Zone},
                                                  {"verifyCode", SmsCode},
                                                  {"msgId", requestCode(bare, Zone, 1)},
                                                  {"type", 1},
                                                  {"shortKey", second.shortKey}})
                 .errcode(),
             QStringLiteral("0"));
    // The account that passwordLogin_data shows being refused for lack of a password now signs in
    // with one and reports isSetPassword.
    const AccountReply signedIn = passwordLogin(bare, newPassword);
    QCOMPARE(signedIn.errcode(), QStringLiteral("0"));
    QCOMPARE(signedIn.data().value("isSetPassword").toBool(), true);

    // The reset has to restore the passwords of fixture accounts as well, not only drop new
    // accounts; the password sign-ins of the other tests depend on it.
    m_gateway.service<SandboxAccountServer>().resetAccounts();
    QCOMPARE(m_gateway.service<SandboxAccountServer>().password(phone), Password);
}

void tst_SandboxAccountServer::registration()
{
    // Must be a phone the fixtures do not hold, or the first registration would be refused.
    const QString phone = QStringLiteral("13900000123");
    const KeyPair pair = keyPair();
    // Kept as an object because it is sent twice unchanged and then copied for a third request.
    const QJsonObject param{{"phone", phone},
                            {"countryCode", Zone},
                            {"shortKey", pair.shortKey},
                            {"encryptKey", rsa(ClientKey, pair.publicKey)},
                            {"msgId", requestCode(phone, Zone, 6)},
                            {"verifyCode", SmsCode},
                            {"country", "1"},
                            {"province", "330000"},
                            {"city", "330100"},
                            {"region", "330106"},
                            {"address", "浙江省杭州市西湖区"}};
    const AccountReply reply = post("/manage/register/registerAccount", param);
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    QCOMPARE(reply.data().value("isNewAccount").toInteger(), 1);
    QCOMPARE(reply.data().value("city").toString(), QStringLiteral("330100"));
    // Registering signs the user in at once: the session already holds the client key sent with
    // the form.
    QCOMPARE(m_gateway.session().aesKey, ClientKey);

    // Even with the msgId and code of the first request sent again, the answer names the existing
    // account and does not complain about the code.
    const AccountReply again = post("/manage/register/registerAccount", param);
    QCOMPARE(again.errcode(), QString::fromLatin1(Fixture::AlreadyRegisteredCode));
    QJsonObject existing = param;
    existing["phone"] = Fixture::NormalPhone;
    // The fixture phone gets a msgId of its own, so a code of the wrong phone cannot be the reason
    // for the refusal.
    existing["msgId"] = requestCode(Fixture::NormalPhone, Zone, 6);
    QCOMPARE(post("/manage/register/registerAccount", existing).errcode(),
             QString::fromLatin1(Fixture::AlreadyRegisteredCode));
}

// An account the sandbox signed up (or holds without a store) is a merchant of its own with no
// store yet: its organisation's workbench is answered, a store it never made is not its own, and
// a session whose account is gone is refused as unknown.
void tst_SandboxAccountServer::aSignedUpAccountHasItsWorkbench_data()
{
    // The two ways to have an account without a store: one created during the test, one from the
    // fixtures. Some checks apply to the first only, which "signUp" tells apart.
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("signUp");
    QTest::newRow("signed up while the sandbox runs") << QStringLiteral("13900000321") << true;
    QTest::newRow("the cancellation account no store binds") << QStringLiteral("13800000012") << false;
}

void tst_SandboxAccountServer::aSignedUpAccountHasItsWorkbench()
{
    QFETCH(QString, phone);
    QFETCH(bool, signUp);
    AccountReply signedIn;
    if (signUp) {
        const KeyPair pair = keyPair();
        // Sends none of the country, city and address fields that registration() fills in; they
        // are not needed for an account.
        signedIn = post("/manage/register/registerAccount", {{"phone", phone},
                                                             {"countryCode", Zone},
                                                             {"shortKey", pair.shortKey},
                                                             {"encryptKey", rsa(ClientKey, pair.publicKey)},
                                                             {"msgId", requestCode(phone, Zone, 6)},
                                                             {"verifyCode", SmsCode}});
    } else {
        signedIn = passwordLogin(phone, Password);
    }
    QCOMPARE(signedIn.errcode(), QStringLiteral("0"));
    // Read from the session and not from the reply, as it must be the account the gateway takes
    // the next requests to come from.
    const QString wid = m_gateway.session().wid;
    QVERIFY(!wid.isEmpty());

    // The account's own workbench, naming no organisation node.
    const auto workbench = [&](const QJsonObject &extra) {
        // Later keys win: a "wid" in `extra` would replace this one. The callers below pass only
        // store or organisation fields.
        QJsonObject param{{"wid", wid}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            param.insert(it.key(), it.value());
        // signedPost signs with whatever session the gateway holds at that moment, so each call
        // speaks for the account signed in above, even after the accounts are reset.
        return SandboxTestClient::signedPost(m_gateway, QStringLiteral("/api"),
                                             {{"appApiName", "QNMerchantCenter.workbench.getWorkbenchApps"},
                                              {"headers", QJsonObject{{"channelType", 1}}},
                                              {"param", param}});
    };
    const QJsonObject own = workbench({});
    // The workbench may answer in either envelope, a numeric "code" or a text "errcode". The
    // default of -1 keeps a "code" that is no number from counting as success.
    const bool ok = own.contains("code") ? own.value("code").toInt(-1) == 0 : own.value("errcode").toString() == "0";
    QVERIFY2(ok && own.value("data").isObject(), qPrintable(QJsonDocument(own).toJson()));
    // A merchant just signed up belongs to no organisation: an organisation's node is none of its own.
    if (signUp) {
        const QJsonObject node = workbench({{"bosId", "8002"}, {"vid", "7002"}, {"vidType", "1"}});
        QCOMPARE(node.value("errcode").toString(), QStringLiteral("1010920400003"));
    }

    // Asked by both kinds of account: neither owns this store, and the refusal must say so with
    // its own code and message.
    const QJsonObject otherStore = workbench({{"storeId", "7001"}});
    QCOMPARE(otherStore.value("errcode").toString(), QStringLiteral("40005"));
    QCOMPARE(otherStore.value("errmsg").toString(), QStringLiteral("该门店不属于当前商家，请重新选择门店"));

    // The sandbox forgets its sign-ups: the same session now speaks for no account.
    m_gateway.service<SandboxAccountServer>().resetAccounts();
    // Only a sign-up disappears with the reset; the fixture account is back right away. The
    // session itself survives, so the expected code is the one for a missing account and not
    // SessionEndedCode.
    if (signUp) {
        const QJsonObject gone = workbench({});
        QCOMPARE(gone.value("errcode").toString(), QStringLiteral("40004"));
        QCOMPARE(gone.value("errmsg").toString(), QStringLiteral("账号无权访问，请重新登录"));
    }
}

// An empty phone stands for the number the server uses by default, which the test expects to be
// the normal account's.
void tst_SandboxAccountServer::oneTap_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<int>("isNewAccount");
    const QString token = QString::fromLatin1(QNBuildSettings::QNSandboxOneTapToken);
    QTest::newRow("registered number") << QString() << token << "0" << 0;
    QTest::newRow("new number") << "13900000456" << token << "0" << 1;
    QTest::newRow("wrong token") << QString() << token + "x" << QString::fromLatin1(Fixture::OneTapRefusedCode) << 0;
}

void tst_SandboxAccountServer::oneTap()
{
    QFETCH(QString, phone);
    QFETCH(QString, token);
    QFETCH(QString, errcode);
    QFETCH(int, isNewAccount);
    if (!phone.isEmpty())
        m_gateway.service<SandboxAccountServer>().setOneTapPhone(phone);
    const KeyPair pair = keyPair();
    // The request carries no phone number: the server finds it through the token alone, which is
    // why the test sets the number on the server beforehand.
    const AccountReply reply = post("/manage/register/oneClickRegisterAndLogin",
                             {{"mobileToken", token}, {"shortKey", pair.shortKey}, {"encryptKey", rsa(ClientKey, pair.publicKey)}});
    QCOMPARE(reply.errcode(), errcode);
    if (errcode != "0")
        return;
    // The reply is the only place where the client learns which number was signed in, so it must
    // be the one the server was given.
    QCOMPARE(reply.data().value("phone").toString(), phone.isEmpty() ? QString::fromLatin1(Fixture::NormalPhone) : phone);
    QCOMPARE(reply.data().value("isNewAccount").toInteger(), isNewAccount);
    QCOMPARE(m_gateway.session().wid, reply.data().value("wid").toString());
}

// Covers both sides of a logout: a request without the token must leave the session as it was, and
// the signed one must end it for good.
void tst_SandboxAccountServer::logoutEndsSession()
{
    const AccountReply reply = passwordLogin(Fixture::NormalPhone, Password);
    const QString token = *SandboxGateway::aesDecrypt(reply.data().value("token").toString(), ClientKey);
    const QString salt = *SandboxGateway::aesDecrypt(reply.data().value("signSalt").toString(), ClientKey);
    // Without the session's token a logout ends nothing.
    QCOMPARE(post("/manageapp/manage/user/logout", {}).errcode(), SessionEndedCode);
    // Confirms that the refused logout really changed nothing; the errcode alone would not show
    // that.
    QCOMPARE(m_gateway.session().token, token);

    QCOMPARE(post("/manageapp/manage/user/logout", {}, token, salt).errcode(), QStringLiteral("0"));
    QVERIFY(m_gateway.session().token.isEmpty());
    QCOMPARE(post("/manageapp/manage/user/checkMerchantStatus", {}, token, salt).errcode(), SessionEndedCode);
}

// "field" is a key that "data" must hold for a signed-in user; it is empty where no such key is
// checked, as for the zones, whose "data" is an array. "open" says whether the route also answers
// without a session.
void tst_SandboxAccountServer::fixtureRoutesNeedNoSession_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("open");
    QTest::newRow("zones") << "/manage/user/getAllZones" << "" << true;
    QTest::newRow("secret version") << "/manage/version/getSecretVersion" << "secretVersion" << true;
    QTest::newRow("secret versions") << "/manage/version/querySecretVerList" << "secretVerList" << true;
    QTest::newRow("countries") << "/manage/register/queryAllCountry" << "countryInfoList" << true;
    QTest::newRow("one-tap switch") << "/manage/register/getOneClickConfig" << "configStatus" << true;
    QTest::newRow("location") << "/manage/register/ipTransferBySwitch" << "provinceStr" << true;
    QTest::newRow("merchant status") << "/manage/user/checkMerchantStatus" << "errorType" << false;
    QTest::newRow("account health") << "/manage/version/checkAccountHealth" << "" << false;
    QTest::newRow("store status") << "/manage/userV2/checkBosStatus" << "" << false;
}

void tst_SandboxAccountServer::fixtureRoutesNeedNoSession()
{
    QFETCH(QString, path);
    QFETCH(QString, field);
    QFETCH(bool, open);
    // Called before any sign-in, with the session cleared by init(). Open routes still answer "0",
    // the others refuse.
    const AccountReply anonymous = post("/manageapp" + path, {});
    QCOMPARE(anonymous.errcode(), open ? QStringLiteral("0") : SessionEndedCode);

    const AccountReply signedIn = passwordLogin(Fixture::NormalPhone, Password);
    const QString token = *SandboxGateway::aesDecrypt(signedIn.data().value("token").toString(), ClientKey);
    const QString salt = *SandboxGateway::aesDecrypt(signedIn.data().value("signSalt").toString(), ClientKey);
    // The second call shows that a valid token does no harm on an open route and is enough on a
    // closed one.
    const AccountReply reply = post("/manageapp" + path, {}, token, salt);
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    if (!field.isEmpty())
        QVERIFY2(reply.data().contains(field), qPrintable(field));
}

// The column holds a QJsonValue so that a row can choose the JSON type: "1" and 1 must give the
// same three areas.
void tst_SandboxAccountServer::areasAnswerByParentCode_data()
{
    QTest::addColumn<QJsonValue>("areaCode");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("count");
    QTest::newRow("country") << QJsonValue("1") << "上海市" << 3;
    QTest::newRow("country as a number") << QJsonValue(1) << "上海市" << 3;
    QTest::newRow("province") << QJsonValue("330000") << "杭州市" << 2;
    QTest::newRow("city") << QJsonValue("440300") << "南山区" << 2;
    // An unknown or missing code is no error: the answer is "0" with an empty list, so the caller
    // needs no special case.
    QTest::newRow("unknown code") << QJsonValue("999999") << "" << 0;
    QTest::newRow("no code") << QJsonValue() << "" << 0;
}

void tst_SandboxAccountServer::areasAnswerByParentCode()
{
    QFETCH(QJsonValue, areaCode);
    QFETCH(QString, firstName);
    QFETCH(int, count);
    QJsonObject param;
    // A null value stands for the row without a code; the field is then left out and not sent as
    // null.
    if (!areaCode.isNull())
        param.insert("areaCode", areaCode);
    const AccountReply reply = post("/manageapp/manage/register/queryAreaByParentCode", param);
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    const QJsonArray areas = reply.data().value("areaInfoList").toArray();
    QCOMPARE(areas.size(), count);
    if (count > 0)
        QCOMPARE(areas.first().toObject().value("areaName").toString(), firstName);
}

// The agreement pages are served under both bases, like the other routes, and to a plain GET
// without token or sign.
void tst_SandboxAccountServer::agreementPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("service, development base") << "/manageapp/resources/license.html" << 200;
    QTest::newRow("privacy, release root") << "/resources/secret.html" << 200;
    QTest::newRow("registration") << "/manageapp/resources/register.html" << 200;
    QTest::newRow("cancellation") << "/manageapp/resources/logout.html" << 200;
    QTest::newRow("missing page") << "/manageapp/resources/none.html" << 404;
    // "%2E%2E%2F" decodes to "../", which would lead from the pages' folder to a file beside it.
    // It must end in the same 404 as a page that does not exist.
    QTest::newRow("escaping the folder") << "/manageapp/resources/%2E%2E%2Faccounts.json" << 404;
}

void tst_SandboxAccountServer::agreementPages()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    // Fetched directly, since post() would read the answer as JSON and drop the HTTP status this
    // test is about.
    QNetworkReply *reply = m_network->get(QNetworkRequest(QUrl(m_gateway.baseUrl() + path, QUrl::StrictMode)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(QNTestRunner::kPatienceMs);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    // Ties the page text to the status in both directions: each page served must carry this
    // marker, and a 404 must not.
    QCOMPARE(body.contains(QStringLiteral("沙箱版本").toUtf8()), status == 200);
    // Applies to every row. For the escaped path it excludes the file's content and also an error
    // page that repeats the requested name.
    QVERIFY(!body.contains("accounts"));
}

// The class is declared in this .cpp with Q_OBJECT, so its generated .moc has to be included
// below, after the full declaration; without it the slots' meta-object would be missing at link
// time.
QN_TEST_GUILESS_MAIN(tst_SandboxAccountServer)
#include "tst_SandboxAccountServer.moc"
