// The sandbox's monitoring servers over HTTP: the monitoring sign, the strategy and its knobs,
// and the trace upload keeping only the batches it accepted.

#include "QNTestMain.h"
#include "QNBuildSettings.h"
#include "SandboxGateway.h"
#include "SandboxMonitoringServices.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

namespace {
QJsonObject monitoringPost(SandboxGateway &gateway, const QString &path, const QByteArray &body, const QString &appKey)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(gateway.baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; encoding=utf-8"));
    if (!appKey.isEmpty())
        request.setRawHeader("sign", QCryptographicHash::hash(body + appKey.left(10).toUtf8(), QCryptographicHash::Md5).toHex());
    QNetworkReply *reply = manager.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

const QString kMonStrategy = QString::fromLatin1(SandboxMonitoringStrategy::Path);
const QString kMonTraces = QString::fromLatin1(SandboxMonitoringTraces::Path);
const QByteArray kMonStrategyBody = R"({"param":{"appKey":"k"}})";
} // namespace

class tst_SandboxMonitoring : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;

    QString keyA() const { return QString::fromLatin1(QNBuildSettings::QNApmAppKeyA); }
    QString keyB() const { return QString::fromLatin1(QNBuildSettings::QNApmAppKeyB); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }
    void init()
    {
        m_gateway.clearBehaviours();
        m_gateway.service<SandboxMonitoringStrategy>().reset();
        m_gateway.service<SandboxMonitoringTraces>().reset();
    }

    void signIsChecked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key"); // empty: no sign
        QTest::addColumn<QString>("errcode");
        QTest::newRow("strategy, development key") << kMonStrategy << keyA() << "0";
        QTest::newRow("strategy, production key") << kMonStrategy << keyB() << "0";
        QTest::newRow("strategy, other key") << kMonStrategy << QStringLiteral("other-key-123") << "401";
        QTest::newRow("strategy, unsigned") << kMonStrategy << QString() << "401";
        QTest::newRow("traces, other key") << kMonTraces << QStringLiteral("other-key-123") << "401";
    }
    void signIsChecked()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, errcode);
        const QByteArray body = path == kMonStrategy ? kMonStrategyBody : QByteArray(R"([{"name":"app.launch"}])");
        QCOMPARE(monitoringPost(m_gateway, path, body, key).value("errcode").toString(), errcode);
        if (path == kMonTraces)
            QVERIFY(m_gateway.service<SandboxMonitoringTraces>().batches().isEmpty());
    }

    void strategies_data()
    {
        QTest::addColumn<QString>("name"); // empty: unparsable
        QTest::addColumn<bool>("canUpload");
        QTest::addColumn<int>("maxCount");
        QTest::newRow("allow") << "allow" << true << 5;
        QTest::newRow("refuse") << "refuse" << false << 20;
        QTest::newRow("unparsable") << "" << false << 0;
    }
    void strategies()
    {
        QFETCH(QString, name);
        QFETCH(bool, canUpload);
        QFETCH(int, maxCount);
        SandboxMonitoringStrategy &strategy = m_gateway.service<SandboxMonitoringStrategy>();
        if (name.isEmpty())
            strategy.setUnparsable(true);
        else
            QVERIFY(strategy.useStrategy(name));
        const QJsonObject answer = monitoringPost(m_gateway, kMonStrategy, kMonStrategyBody, keyA());
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QString text = answer.value("data").toObject().value("jsonConfig").toString();
        const QJsonDocument config = QJsonDocument::fromJson(text.toUtf8());
        QCOMPARE(config.isObject(), !name.isEmpty());
        if (name.isEmpty())
            return;
        QCOMPARE(config.object().value("canUpload").toBool(), canUpload);
        QCOMPARE(config.object().value("maxCount").toInt(), maxCount);
        QVERIFY(!strategy.useStrategy(QStringLiteral("unknown")));
    }

    void theStrategyNeedsAnAppKey()
    {
        QCOMPARE(monitoringPost(m_gateway, kMonStrategy, R"({"param":{}})", keyA()).value("errcode").toString(),
                 QString::fromLatin1(SandboxMonitoringStrategy::BadRequestCode));
    }

    void batchesAreKeptOnlyWhenAccepted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("knob"); // errcode behaviour, or empty
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("kept");
        QTest::newRow("two records") << QByteArray(R"([{"name":"a"},{"name":"b"}])") << "" << "0" << 1;
        QTest::newRow("errcode 1 knob") << QByteArray(R"([{"name":"a"}])") << "1" << "1" << 0;
        QTest::newRow("not an array") << QByteArray(R"({"name":"a"})") << "" << "40002" << 0;
        QTest::newRow("not records") << QByteArray(R"([1,2])") << "" << "40002" << 0;
        QTest::newRow("not JSON") << QByteArray("[{") << "" << "40002" << 0;
    }
    void batchesAreKeptOnlyWhenAccepted()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, knob);
        QFETCH(QString, errcode);
        QFETCH(int, kept);
        if (!knob.isEmpty()) {
            SandboxGateway::Behaviour behaviour;
            behaviour.errcode = knob;
            m_gateway.setBehaviour(kMonTraces, behaviour);
        }
        QCOMPARE(monitoringPost(m_gateway, kMonTraces, body, keyA()).value("errcode").toString(), errcode);
        const QList<QJsonArray> batches = m_gateway.service<SandboxMonitoringTraces>().batches();
        QCOMPARE(batches.size(), kept);
        if (kept)
            QCOMPARE(m_gateway.service<SandboxMonitoringTraces>().records().size(), 2);
    }
};

QN_TEST_MAIN(tst_SandboxMonitoring)
#include "tst_SandboxMonitoring.moc"
