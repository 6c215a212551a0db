// The sandbox's customer payment codes and balance checks on their own: a code only for an
// https link on a known channel, one picture address per link and channel, and each customer
// step pushed with its own check's token, agreeing only on status 4 of a known check.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxPushQueue.h"
#include "SandboxPayQR.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kPayQrHost = QStringLiteral("http://127.0.0.1:9");

QJsonObject payQrAsk(const SandboxPayQR &qr, const QJsonValue &url, const QJsonValue &channel)
{
    QJsonObject param;
    if (!url.isUndefined())
        param.insert(QStringLiteral("url"), url);
    if (!channel.isUndefined())
        param.insert(QStringLiteral("channelType"), channel);
    return qr.answer(QString::fromLatin1(SandboxPayQR::ChannelQRCodeApi), QJsonObject{{"param", param}}, kPayQrHost);
}
} // namespace

class tst_SandboxPayQR : public QObject
{
    Q_OBJECT

private slots:
    void channelCodeOnlyForHttpsLinks_data()
    {
        QTest::addColumn<QJsonValue>("url");
        QTest::addColumn<QJsonValue>("channel");
        QTest::addColumn<QString>("errcode");
        const QJsonValue link("https://shop.example.com/pay?order=1");
        QTest::newRow("official account") << link << QJsonValue(0) << "0";
        QTest::newRow("mini program") << link << QJsonValue(1) << "0";
        QTest::newRow("unknown channel") << link << QJsonValue(2) << "40002";
        QTest::newRow("channel as text") << link << QJsonValue("1") << "40002";
        QTest::newRow("no channel") << link << QJsonValue(QJsonValue::Undefined) << "40002";
        QTest::newRow("plain http") << QJsonValue("http://shop.example.com/pay") << QJsonValue(1) << "40002";
        QTest::newRow("script link") << QJsonValue("javascript:alert(1)") << QJsonValue(0) << "40002";
        QTest::newRow("empty link") << QJsonValue("") << QJsonValue(0) << "40002";
        QTest::newRow("no link") << QJsonValue(QJsonValue::Undefined) << QJsonValue(0) << "40002";
    }
    void channelCodeOnlyForHttpsLinks()
    {
        QFETCH(QJsonValue, url);
        QFETCH(QJsonValue, channel);
        QFETCH(QString, errcode);
        SandboxPayQR qr;
        const QJsonObject answer = payQrAsk(qr, url, channel);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        const QString picture = answer.value("data").toObject().value("qrCodeUrl").toString();
        if (errcode == QLatin1String("0"))
            QVERIFY(picture.startsWith(kPayQrHost + QStringLiteral("/download/")));
        else
            QVERIFY(picture.isEmpty());
    }

    void eachLinkAndChannelHasItsOwnPicture()
    {
        SandboxPayQR qr;
        const QJsonValue a("https://shop.example.com/pay?order=1");
        const QJsonValue b("https://shop.example.com/pay?order=2");
        auto picture = [&](const QJsonValue &url, int channel) {
            return payQrAsk(qr, url, channel).value("data").toObject().value("qrCodeUrl").toString();
        };
        QCOMPARE(picture(a, 1), picture(a, 1));
        QVERIFY(picture(a, 1) != picture(a, 0));
        QVERIFY(picture(a, 1) != picture(b, 1));
    }

    void balanceCheckStepsCarryTheirToken()
    {
        SandboxPayQR qr;
        const QJsonObject first = qr.openBalanceCheck(QStringLiteral("100"), QStringLiteral("12.50"), kPayQrHost);
        const QJsonObject second = qr.openBalanceCheck(QString(), QStringLiteral("3.00"), kPayQrHost);
        const QString token = first.value("checkToken").toString();
        QVERIFY(token.size() >= 32);
        QVERIFY(token != second.value("checkToken").toString());
        QCOMPARE(first.value("point").toString(), QStringLiteral("100"));
        QCOMPARE(first.value("balance").toString(), QStringLiteral("12.50"));
        QVERIFY(!second.contains("point"));
        const QJsonArray codes = first.value("qrCodeUrlList").toArray();
        QVERIFY(!codes.isEmpty());
        for (const QJsonValue &code : codes)
            QVERIFY(code.toObject().value("qrcodeUrl").toString().startsWith(kPayQrHost));

        const std::optional<QJsonObject> scanned = qr.balanceCheckStep(token, 1, QStringLiteral("客户已扫码"));
        QVERIFY(scanned);
        QCOMPARE(scanned->value("kind").toString(), QStringLiteral("instruction"));
        QCOMPARE(scanned->value("type").toInt(), 3);
        const QJsonObject message = QJsonDocument::fromJson(scanned->value("message").toString().toUtf8()).object();
        QCOMPARE(message.value("status").toInt(), 1);
        QCOMPARE(message.value("checkToken").toString(), token);
        QCOMPARE(message.value("message").toString(), QStringLiteral("客户已扫码"));
        QVERIFY(!qr.isBalanceCheckAgreed(token));

        QVERIFY(!qr.balanceCheckStep(QStringLiteral("forged"), 4, QString()));
        QVERIFY(!qr.isBalanceCheckAgreed(QStringLiteral("forged")));
        QVERIFY(qr.balanceCheckStep(token, 4, QString()));
        QVERIFY(qr.isBalanceCheckAgreed(token));
        QVERIFY(!qr.isBalanceCheckAgreed(second.value("checkToken").toString()));
        qr.reset();
        QVERIFY(!qr.isBalanceCheckAgreed(token));
    }

    void gatewayQueuesTheStepForTheDevice()
    {
        SandboxGateway gateway;
        const QString token = gateway.service<SandboxPayQR>().openBalanceCheck(QStringLiteral("0"), QStringLiteral("5.00")).value("checkToken").toString();
        QCOMPARE(gateway.service<SandboxPushQueue>().pending(), 0);
        QVERIFY(!gateway.service<SandboxPayQR>().pushBalanceCheckStep(QStringLiteral("unknown"), 1));
        QCOMPARE(gateway.service<SandboxPushQueue>().pending(), 0);
        QVERIFY(gateway.service<SandboxPayQR>().pushBalanceCheckStep(token, 2));
        QCOMPARE(gateway.service<SandboxPushQueue>().pending(), 1);
    }
};

QN_TEST_MAIN(tst_SandboxPayQR)
#include "tst_SandboxPayQR.moc"
