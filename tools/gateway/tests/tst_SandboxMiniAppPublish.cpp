// The mini-app publishing server: an update when the client names no version or another one,
// none for the published version or an unknown app key, batch entries in the items' order with
// their app keys, the package bytes with their digest, and refused bodies.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxMiniAppPublish.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

class tst_SandboxMiniAppPublish : public QObject
{
    Q_OBJECT

    SandboxMiniAppPublish m_service{SandboxGateway::defaultFixturesDir()};

    SandboxAnswer ask(const QString &path, const QJsonObject &body = {})
    {
        RequestContext request;
        request.method = body.isEmpty() ? QStringLiteral("GET") : QStringLiteral("POST");
        request.path = path;
        request.routeKey = path;
        request.json = body;
        request.gatewayAddress = QStringLiteral("http://127.0.0.1:1");
        return m_service.answer(request);
    }
    QJsonObject data(const SandboxAnswer &answer)
    {
        return QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("data")).toObject();
    }

private slots:
    void init() { m_service.reset(); }

    void singleCheck_data()
    {
        QTest::addColumn<QString>("appKey");
        QTest::addColumn<QJsonValue>("packageVersion");
        QTest::addColumn<bool>("isUpdate");
        QTest::newRow("no version") << "shopApp" << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("older version") << "shopApp" << QJsonValue(2) << true;
        QTest::newRow("published version") << "shopApp" << QJsonValue(3) << false;
        QTest::newRow("published version as text") << "shopApp" << QJsonValue(QStringLiteral("3")) << false;
        QTest::newRow("unknown app") << "nothing" << QJsonValue(QJsonValue::Undefined) << false;
    }
    void singleCheck()
    {
        QFETCH(QString, appKey);
        QFETCH(QJsonValue, packageVersion);
        QFETCH(bool, isUpdate);
        QJsonObject body{{QStringLiteral("appKey"), appKey}, {QStringLiteral("env"), 0}};
        if (!packageVersion.isUndefined())
            body.insert(QStringLiteral("packageVersion"), packageVersion);
        const QJsonObject answer = data(ask(QString::fromLatin1(SandboxMiniAppPublish::SinglePath), body));
        QCOMPARE(answer.value(QStringLiteral("isUpdate")).toBool(), isUpdate);
        if (isUpdate) {
            QCOMPARE(answer.value(QStringLiteral("updateVersion")).toInt(), 3);
            QCOMPARE(answer.value(QStringLiteral("packageUrl")).toString(),
                     QStringLiteral("http://127.0.0.1:1/miniapp/package/shopApp.zip"));
        }
    }

    void packageBytesMatchTheirDigest()
    {
        const SandboxAnswer zip = ask(QStringLiteral("/miniapp/package/shopApp.zip"));
        QCOMPARE(zip.status, 200);
        QCOMPARE(zip.contentType, QByteArray("application/zip"));
        QVERIFY(zip.body.startsWith("PK"));
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(zip.body, QCryptographicHash::Md5).toHex());
        QCOMPARE(m_service.publishedMd5(QStringLiteral("shopApp")), md5);
        // The same package published with its digest in capitals.
        QCOMPARE(m_service.publishedMd5(QStringLiteral("shopAppUpper")), md5.toUpper());
        QCOMPARE(ask(QStringLiteral("/miniapp/package/nothing.zip")).status, 404);
        QCOMPARE(ask(QStringLiteral("/miniapp/package/shopApp")).status, 404);
    }

    void batchAnswersInOrder()
    {
        const QJsonArray items{QJsonObject{{QStringLiteral("appkey"), QStringLiteral("shopApp")}, {QStringLiteral("packageVersion"), 3}},
                               QJsonObject{{QStringLiteral("appkey"), QStringLiteral("parentEntry")}}};
        const QJsonArray list = data(ask(QString::fromLatin1(SandboxMiniAppPublish::BatchPath),
                                         {{QStringLiteral("sdkRequestList"), items}}))
                                    .value(QStringLiteral("sdkResponseList")).toArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value(QStringLiteral("appKey")).toString(), QStringLiteral("shopApp"));
        QVERIFY(!list.at(0).toObject().value(QStringLiteral("isUpdate")).toBool());
        QCOMPARE(list.at(1).toObject().value(QStringLiteral("appKey")).toString(), QStringLiteral("parentEntry"));
        QVERIFY(list.at(1).toObject().value(QStringLiteral("isUpdate")).toBool());
    }

    void badBodiesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("single without app key") << SandboxMiniAppPublish::SinglePath << QJsonObject{{"env", 0}};
        QTest::newRow("single with numeric app key") << SandboxMiniAppPublish::SinglePath << QJsonObject{{"appKey", 5}};
        QTest::newRow("batch list not an array") << SandboxMiniAppPublish::BatchPath << QJsonObject{{"sdkRequestList", "x"}};
    }
    void badBodiesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QCOMPARE(QJsonDocument::fromJson(ask(path, body).body).object().value(QStringLiteral("errcode")).toString(),
                 QString::fromLatin1(SandboxMiniAppPublish::BadRequestCode));
    }
};

QN_TEST_MAIN(tst_SandboxMiniAppPublish)
#include "tst_SandboxMiniAppPublish.moc"
