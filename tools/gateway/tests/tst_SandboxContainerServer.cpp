// The sandbox's mini-program container server: the token it issues only for a right signature
// of known credentials, every other call refused without its token and sign, the version
// answers with their digest knobs, the packages with their suggested names and failures, and
// the login exchange that needs the app's own session.

#include "QNTestMain.h"
#include "QNBuildSettings.h"
#include "SandboxContainerServer.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTest>

namespace {
// toHex() writes lower-case digits, so versions() can get the upper-case digest simply with
// toUpper().
QString containerTestHex(QCryptographicHash::Algorithm algorithm, const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// Stands in for a parsed HTTP request: json and body hold the same object, because signatures are
// made over the body's text while fields are read from the JSON. The fixed gatewayAddress is not
// contacted; it comes back as the start of the package address that versions() expects.
RequestContext containerTestCall(const QString &path, const QJsonObject &body, const QMap<QString, QString> &headers = {})
{
    RequestContext request;
    request.method = QStringLiteral("POST");
    request.path = path;
    request.routeKey = path;
    request.json = body;
    // QJsonObject keeps its keys sorted, so the same object gives the same compact text again. The
    // signing code relies on this when it digests its own copy of the text.
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.headers = headers;
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:1");
    return request;
}
} // namespace

// One server object lives through the whole class. The private helpers play the app's side of the
// protocol, and the init() slot clears the server before each test function and each data row.
class tst_SandboxContainerServer : public QObject
{
    Q_OBJECT

    SandboxContainerServer m_server{SandboxGateway::defaultFixturesDir()};

    // The signature is the SHA-256 of key, device, bundle, time stamp, nonce and secret, joined in
    // this order without separators. The whole answer is returned, refusals included, so the
    // caller has to look at errcode before it relies on data. This overload takes parameters and
    // is no slot, so QtTest does not run it.
    QJsonObject init(const QString &key, const QString &secret)
    {
        QJsonObject body{{"sdkKey", key}, {"deviceId", "D1"}, {"bundleId", "com.test"}, {"timestamp", "1000"}, {"nonce", "N1"}};
        body.insert(QStringLiteral("signature"),
                    containerTestHex(QCryptographicHash::Sha256, (key + "D1" + "com.test" + "1000" + "N1" + secret).toUtf8()));
        return QJsonDocument::fromJson(m_server.answer(containerTestCall(QStringLiteral("/vantorApi/sdk/sdkInit"), body)).body).object();
    }

    // A signed call with the token and salt of a fresh initialisation.
    QJsonObject signedCall(const QString &path, const QJsonObject &params, bool rightSign = true)
    {
        // Every signed call initialises again, which raises initCount(), so a test that counts
        // initialisations cannot use this helper in between.
        const QJsonObject data = init(QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA),
                                      QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA))
                                     .value(QStringLiteral("data")).toObject();
        const QString token = data.value(QStringLiteral("accessToken")).toString();
        const QString salt = data.value(QStringLiteral("signSalt")).toString();
        QJsonObject body = params;
        // The time stamp has to be in the body before the text is taken. It counts twice in the
        // digest: inside the JSON text and once more after the token.
        body.insert(QStringLiteral("timestamp"), QStringLiteral("2000"));
        const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
        // Signing takes two rounds: MD5 over text, token and time stamp, then MD5 over that result
        // and the salt. The second round takes the 32 hex characters of the first, not its 16 raw
        // bytes.
        const QString inner = containerTestHex(QCryptographicHash::Md5, text + token.toUtf8() + "2000");
        // For a wrong sign just the salt is replaced. The token stays valid, so the refusal comes
        // from the sign and not from the token.
        const QString sign = containerTestHex(QCryptographicHash::Md5, (inner + (rightSign ? salt : QStringLiteral("x"))).toUtf8());
        RequestContext request = containerTestCall(path, body, {{"token", token}, {"sign", sign}});
        return QJsonDocument::fromJson(m_server.answer(request).body).object();
    }

private slots:
    // Without this the digest mode, the bumped version or the failing download of one row would
    // still hold in the next, and the expected ids and counts would be off.
    void init() { m_server.reset(); }

    void initialisation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("development key") << QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA)
                                         << QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA) << "0";
        QTest::newRow("release key") << QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyB)
                                     << QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretB) << "0";
        // A wrong secret and an unknown key get the same errcode, so the answer does not tell
        // which of the two was wrong.
        QTest::newRow("wrong secret") << QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA) << "nope" << "40001";
        QTest::newRow("unknown key") << "unknown" << "" << "40001";
    }

    void initialisation()
    {
        QFETCH(QString, key);
        QFETCH(QString, secret);
        QFETCH(QString, errcode);
        const QJsonObject answer = init(key, secret);
        QCOMPARE(answer.value(QStringLiteral("errcode")).toString(), errcode);
        // A refused answer may have no data at all; toObject() then gives an empty object and
        // contains() is false, as these rows expect.
        QCOMPARE(answer.value(QStringLiteral("data")).toObject().contains(QStringLiteral("accessToken")), errcode == "0");
        // Refused initialisations are not counted. The exact 1 holds because the server was reset
        // before this row.
        QCOMPARE(m_server.initCount(), errcode == "0" ? 1 : 0);
    }

    // A token issued before the gateway started again still signs calls: the app keeps it.
    void tokensSurviveARestart()
    {
        const QJsonObject data = init(QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA),
                                      QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA))
                                     .value(QStringLiteral("data")).toObject();
        const QString token = data.value(QStringLiteral("accessToken")).toString();
        const QString salt = data.value(QStringLiteral("signSalt")).toString();
        QVERIFY(!token.isEmpty());
        QVERIFY(m_server.changesState());
        // The state goes through JSON text and back, as it would through a file, so a value that
        // JSON cannot carry would be lost here and show up below.
        const QJsonObject saved = QJsonDocument::fromJson(QJsonDocument(m_server.state()).toJson()).object();

        // This second server has issued no token itself, so it can know the token from the
        // restored state alone.
        SandboxContainerServer again{SandboxGateway::defaultFixturesDir()};
        again.restoreState(saved);
        // The call is signed by hand because signedCall() would fetch a new token from m_server,
        // and the old one would go untested.
        const QJsonObject body{{"appId", "reportApp"}, {"timestamp", "2000"}};
        const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
        const QString inner = containerTestHex(QCryptographicHash::Md5, text + token.toUtf8() + "2000");
        const QString sign = containerTestHex(QCryptographicHash::Md5, (inner + salt).toUtf8());
        const QJsonObject answer = QJsonDocument::fromJson(
            again.answer(containerTestCall(QStringLiteral("/vantorApi/sdk/getMiniVerInfo"), body, {{"token", token}, {"sign", sign}})).body).object();
        QCOMPARE(answer.value(QStringLiteral("errcode")).toString(), QStringLiteral("0"));
        // A broken state file gives no token, and no crash.
        SandboxContainerServer broken{SandboxGateway::defaultFixturesDir()};
        // Two broken entries: a number where an object belongs, and a well-formed entry under an
        // empty token. Both have to be dropped on restoring.
        broken.restoreState(QJsonObject{{"tokens", QJsonObject{{"t1", 5}, {"", QJsonObject{{"salt", "s"}}}}}});
        QVERIFY(broken.state().value(QStringLiteral("tokens")).toObject().isEmpty());
    }

    void callsNeedTokenAndSign()
    {
        // Neither token nor sign is sent, which gives 40002. A known token with a wrong sign gives
        // 40003, so the two cases can be told apart.
        RequestContext bare = containerTestCall(QStringLiteral("/vantorApi/sdk/getMiniVerInfo"), {{"appId", "reportApp"}});
        QCOMPARE(QJsonDocument::fromJson(m_server.answer(bare).body).object().value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40002"));
        QCOMPARE(signedCall(QStringLiteral("/vantorApi/sdk/getMiniVerInfo"), {{"appId", "reportApp"}}, false)
                     .value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40003"));
        // Token and sign are right here, so the call gets past both checks and is refused for its
        // unknown app.
        QCOMPARE(signedCall(QStringLiteral("/vantorApi/sdk/getMiniVerInfo"), {{"appId", "nope"}}).value(QStringLiteral("errmsg")).toString(),
                 QStringLiteral("小程序不存在"));
    }

    void versions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bump");
        QTest::addColumn<qint64>("id");
        // The mode travels as an int and is cast back in versions(), so the enum needs no meta
        // type of its own. The id is 1 after a reset, and one bump makes it 2.
        QTest::newRow("as served") << int(SandboxContainerServer::Md5Mode::Right) << false << qint64(1);
        QTest::newRow("upper case") << int(SandboxContainerServer::Md5Mode::UpperCase) << false << qint64(1);
        QTest::newRow("wrong") << int(SandboxContainerServer::Md5Mode::Wrong) << false << qint64(1);
        QTest::newRow("bumped") << int(SandboxContainerServer::Md5Mode::Right) << true << qint64(2);
    }

    void versions()
    {
        QFETCH(int, mode);
        QFETCH(bool, bump);
        QFETCH(qint64, id);
        m_server.setMd5Mode(QStringLiteral("reportApp"), SandboxContainerServer::Md5Mode(mode));
        if (bump)
            m_server.bumpVersion(QStringLiteral("reportApp"));
        const QJsonObject data =
            signedCall(QStringLiteral("/vantorApi/sdk/getMiniVerInfo"), {{"appId", "reportApp"}}).value(QStringLiteral("data")).toObject();
        QCOMPARE(data.value(QStringLiteral("id")).toInteger(), id);
        // The digest is computed from the package as it stands after the mode and the bump were
        // set, so it covers the bytes served now.
        const QString digest = containerTestHex(QCryptographicHash::Md5, m_server.package(QStringLiteral("reportApp")));
        const QString md5Key = data.value(QStringLiteral("md5Key")).toString();
        // The wrong digest is compared without regard to case; otherwise the right digest in upper
        // case would pass as a wrong one.
        if (mode == int(SandboxContainerServer::Md5Mode::Right))
            QCOMPARE(md5Key, digest);
        else if (mode == int(SandboxContainerServer::Md5Mode::UpperCase))
            QCOMPARE(md5Key, digest.toUpper());
        else
            QVERIFY(md5Key.compare(digest, Qt::CaseInsensitive) != 0);
        // The version id is also the file name: id 1 gives reportApp/1.zip, and after a bump
        // reportApp/2.zip.
        QCOMPARE(data.value(QStringLiteral("url")).toString(), QStringLiteral("http://127.0.0.1:1/vantor/package/reportApp/%1.zip").arg(id));
    }

    void packages()
    {
        // The helper builds a POST, so the method is changed afterwards. No token or sign is sent:
        // packages are served without them.
        RequestContext get = containerTestCall(QStringLiteral("/vantor/package/reportApp/1.zip"), {});
        get.method = QStringLiteral("GET");
        const SandboxAnswer ok = m_server.answer(get);
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.body, m_server.package(QStringLiteral("reportApp")));
        // Zip files begin with the letters PK.
        QVERIFY(ok.body.startsWith("PK"));
        QCOMPARE(ok.headers.value(0).second, QByteArray("attachment; filename=\"reportApp_1.zip\""));
        m_server.setDownloadFailing(QStringLiteral("reportApp"), true);
        QCOMPARE(m_server.answer(get).status, 500);
        // Just the path changes, while routeKey still names reportApp, whose downloads fail by
        // now. The 404 instead of a 500 shows that the answer goes by the path.
        get.path = QStringLiteral("/vantor/package/nope/1.zip");
        QCOMPARE(m_server.answer(get).status, 404);
        // The served and the failing download of reportApp both count; the request for the unknown
        // app does not.
        QCOMPARE(m_server.downloadCount(QStringLiteral("reportApp")), 2);
        // The hostile packages hold what their names say.
        QVERIFY(m_server.package(QStringLiteral("escapeApp")).contains("../escape.txt"));
        QVERIFY(m_server.package(QStringLiteral("linkApp")).contains("data"));
    }

    void loginExchangeNeedsTheSession()
    {
        // No session source has been set in this test yet and the refresh token is not enciphered,
        // so the exchange is refused.
        RequestContext request = containerTestCall(QStringLiteral("/manage/token/vantorLogin"),
                                                   {{"param", QJsonObject{{"vantorAppId", "reportApp"}, {"timestamp", "1"},
                                                                          {"refreshToken", "forged"}}}});
        QVERIFY(m_server.claims(request));
        QCOMPARE(QJsonDocument::fromJson(m_server.answer(request).body).object().value(QStringLiteral("errmsg")).toString(),
                 QStringLiteral("应用授权失败"));
        const QString key = QStringLiteral("0123456789abcdef");
        // The server keeps this callback after the test function has returned, so the key is
        // captured by value; a reference would dangle.
        m_server.setSessionSource([key] {
            return QJsonObject{{"wid", "10001"}, {"aesKey", key}, {"refreshToken", "R1"}};
        });
        request.sessionToken = QStringLiteral("T");
        // The enciphered text is the session's refresh token followed by the time stamp: R1 and 77
        // give R177. Only json is replaced; the body keeps the older text, so the exchange is
        // judged by json.
        request.json = QJsonObject{{"param", QJsonObject{{"vantorAppId", "reportApp"}, {"timestamp", "77"},
                                                         {"refreshToken", SandboxGateway::aesEncrypt(QStringLiteral("R177"), key)}}}};
        const QJsonObject data = QJsonDocument::fromJson(m_server.answer(request).body).object().value(QStringLiteral("data")).toObject();
        // The new token comes back enciphered with the same session key. A failed decryption gives
        // an empty string here, which fails the prefix check.
        QVERIFY(SandboxGateway::aesDecrypt(data.value(QStringLiteral("token")).toString(), key).value_or(QString()).startsWith("vt-"));
        // Another time stamp than the one enciphered: refused.
        request.json = QJsonObject{{"param", QJsonObject{{"vantorAppId", "reportApp"}, {"timestamp", "78"},
                                                         {"refreshToken", SandboxGateway::aesEncrypt(QStringLiteral("R177"), key)}}}};
        // With time stamp 78 the text would have to be R178, but R177 was enciphered, so the two
        // no longer agree.
        QCOMPARE(QJsonDocument::fromJson(m_server.answer(request).body).object().value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("1001"));
    }
};

QN_TEST_GUILESS_MAIN(tst_SandboxContainerServer)
#include "tst_SandboxContainerServer.moc"
