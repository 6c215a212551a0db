// The signed tool's body sign as fixed vectors, and against the sandbox's container server: the
// token's lifetime as the server gives it decides when the next call fetches a new one, a
// forged sign or init signature is refused, and an initialisation that succeeds without a
// record fails every waiting call instead of keeping it.

#include "QNTestMain.h"
#include "PZPAppGlobal.h"
#include "PZPHttpTool.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "SandboxContainerServer.h"
#include "SandboxGateway.h"
#include "PZPTestApiStage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

class tst_PZPHttpToolSigning : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxGateway> m_gateway;

    SandboxContainerServer &server() { return m_gateway->service<SandboxContainerServer>(); }

    // One call through the gate; answers the error text, or "ok".
    QString post(const QString &path)
    {
        QString outcome;
        PZPHttpTool::postWithUrl(path, {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                 [&outcome](const PZPResponse &) { outcome = QStringLiteral("ok"); },
                                 [&outcome](const std::optional<PZPResponse> &response, const QString &error) {
                                     outcome = response ? response->errcode : error;
                                 });
        if (!QTest::qWaitFor([&outcome] { return !outcome.isEmpty(); }, QNTestRunner::kPatienceMs))
            return QStringLiteral("no answer");
        return outcome;
    }

    // A raw POST to the container server with the given headers.
    QJsonObject raw(const QString &path, const QByteArray &body, const QMap<QByteArray, QByteArray> &headers)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_gateway->baseUrl() + QLatin1Char('/') + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        for (auto it = headers.cbegin(); it != headers.cend(); ++it)
            request.setRawHeader(it.key(), it.value());
        QNetworkReply *reply = manager.post(request, body);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, QNTestRunner::kPatienceMs))
            return {};
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
    }

    void init()
    {
        server().reset();
        m_gateway->clearReceived();
        QNClock::reset();
        PZPTestApiStage::registerContainer(*m_gateway);
    }

    void cleanup()
    {
        QTRY_VERIFY(PZPHttpTool::runningCount() == 0 && PZPHttpTool::waitingCount() == 0);
    }

    // sign = md5 hex(md5 hex(compact body JSON + token + body timestamp) + salt), a missing
    // token or salt reading "(null)"; the token header only when there is a token.
    void signVectors_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("sign");
        const QVariantMap body{{QStringLiteral("appId"), QStringLiteral("reportApp")}, {QStringLiteral("timestamp"), QStringLiteral("1700000000000")}};
        QTest::newRow("token and salt") << "tk-1" << "salt-1" << body << "78f0c06ddc14d7fe31ce7a7a8e16d718";
        QTest::newRow("first start: neither") << "" << "" << body << "94a44fb6aacd6ce9db1c03c457230296";
        QTest::newRow("text beyond ASCII, as UTF-8")
            << "tk-1" << "salt-1" << QVariantMap{{QStringLiteral("a"), QStringLiteral("中")}, {QStringLiteral("timestamp"), QStringLiteral("1")}}
            << "ed53ae756ae6ae74e64235307e735ace";
    }
    void signVectors()
    {
        QFETCH(QString, token);
        QFETCH(QString, salt);
        QFETCH(QVariantMap, body);
        QFETCH(QString, sign);
        PZPSDKInfo &info = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
        info.accessToken = token;
        info.signSalt = salt;
        const QMap<QString, QString> headers = PZPHttpTool::headersWithParams(body);
        QCOMPARE(headers.value(QStringLiteral("sign")), sign);
        QCOMPARE(headers.contains(QStringLiteral("token")), !token.isEmpty());
        if (!token.isEmpty())
            QCOMPARE(headers.value(QStringLiteral("token")), token);
    }

    // The server's lifetime is kept: with 601 seconds the next call goes with the same token,
    // with 599 it fetches a new one first.
    void lifetimeFromTheServer_data()
    {
        QTest::addColumn<int>("expiresIn");
        QTest::addColumn<int>("inits");
        QTest::newRow("601 seconds") << 601 << 1;
        QTest::newRow("599 seconds") << 599 << 2;
    }
    void lifetimeFromTheServer()
    {
        QFETCH(int, expiresIn);
        QFETCH(int, inits);
        server().setExpiresIn(expiresIn);
        QCOMPARE(post(QString::fromLatin1(HTTP_API_DOMAINLIST)), QStringLiteral("ok"));
        QCOMPARE(PZPHttpTool::storedSdkInfo()->expiresIn, qint64(expiresIn));
        QCOMPARE(post(QString::fromLatin1(HTTP_API_DOMAINLIST)), QStringLiteral("ok"));
        QCOMPARE(server().initCount(), inits);
    }

    // An initialisation that succeeds with no record fails every waiting call; nothing is sent
    // for them and nothing stays waiting.
    void initWithoutDataFailsTheWaitingCalls()
    {
        server().setInitWithoutData(true);
        QStringList outcomes;
        for (int i = 0; i < 3; ++i) {
            PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                     [&outcomes](const PZPResponse &) { outcomes.append(QStringLiteral("ok")); },
                                     [&outcomes](const std::optional<PZPResponse> &, const QString &error) { outcomes.append(error); });
        }
        QTRY_COMPARE(outcomes.size(), 3);
        QCOMPARE(outcomes, QStringList(3, QStringLiteral("小程序服务初始化失败，请稍后重试")));
        QCOMPARE(server().initCount(), 1);
        QCOMPARE(m_gateway->count(QStringLiteral("/vantorApi/sdk/queryMiniDomainList")), 0);
        QVERIFY(!PZPHttpTool::storedSdkInfo());
        // The next call tries again.
        server().setInitWithoutData(false);
        QCOMPARE(post(QString::fromLatin1(HTTP_API_DOMAINLIST)), QStringLiteral("ok"));
        QCOMPARE(server().initCount(), 2);
    }

    // The server checks the sign over the body's own bytes and the init's signature: a forged
    // one of either is refused.
    void forgeriesRefused()
    {
        QCOMPARE(post(QString::fromLatin1(HTTP_API_DOMAINLIST)), QStringLiteral("ok"));
        const PZPSDKInfo info = *PZPHttpTool::storedSdkInfo();
        const QByteArray body = R"({"appId":"reportApp","timestamp":"1700000000000"})";
        const QVariantMap parsed = QJsonDocument::fromJson(body).toVariant().toMap();
        const QByteArray good = PZPHttpTool::headersWithParams(parsed).value(QStringLiteral("sign")).toLatin1();
        const QByteArray token = info.accessToken.toLatin1();
        QCOMPARE(raw(QString::fromLatin1(HTTP_API_DOMAINLIST), body, {{"token", token}, {"sign", good}}).value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("0"));
        // The same fields in other bytes (a space): the sign no longer fits.
        QByteArray spaced = body;
        spaced.replace(",", ", ");
        QCOMPARE(raw(QString::fromLatin1(HTTP_API_DOMAINLIST), spaced, {{"token", token}, {"sign", good}}).value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40003"));
        QCOMPARE(raw(QString::fromLatin1(HTTP_API_DOMAINLIST), body, {{"token", token}, {"sign", QByteArray(32, 'a')}}).value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40003"));
        QCOMPARE(raw(QString::fromLatin1(HTTP_API_DOMAINLIST), body, {{"token", "vtk-forged"}, {"sign", good}}).value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40002"));
        const QJsonObject init{{QStringLiteral("sdkKey"), QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA)},
                               {QStringLiteral("deviceId"), QStringLiteral("D")},
                               {QStringLiteral("bundleId"), QStringLiteral("B")},
                               {QStringLiteral("timestamp"), QStringLiteral("1")},
                               {QStringLiteral("nonce"), QStringLiteral("N")},
                               {QStringLiteral("signature"), QString(64, QLatin1Char('0'))}};
        QCOMPARE(raw(QString::fromLatin1(HTTP_API_SDKINIT), QJsonDocument(init).toJson(QJsonDocument::Compact), {}).value(QStringLiteral("errcode")).toString(),
                 QStringLiteral("40001"));
    }
};

QN_TEST_MAIN(tst_PZPHttpToolSigning)
#include "tst_PZPHttpToolSigning.moc"
