// The gateway's state file: a restarted gateway still knows the signed-in session and what the
// stateful services hold (an order moved on, a committed payment), a file that does not read is
// kept aside and the gateway starts from the fixtures, and without the file (a fresh start) the
// fixtures hold.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxPayments.h"
#include "SandboxTestClient.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSfOrderNo = QStringLiteral("2026121800000003"); // 25 待自提 in the fixture
const QString kSfChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");

SandboxGateway::Session sfSession()
{
    return {QStringLiteral("10006"), QStringLiteral("tok-state-1"), QStringLiteral("salt-state-1"),
            QStringLiteral("refresh-state-1"), QStringLiteral("K1234567890ABCDE"), 7200};
}

qint64 sfOrderStatus(const SandboxGateway &gateway)
{
    return gateway.service<SandboxOrders>().order(kSfOrderNo).value_or(QJsonObject()).value(QStringLiteral("orderStatus")).toInteger();
}

} // namespace

class tst_SandboxStateFile : public QObject
{
    Q_OBJECT

private slots:
    void restartKeepsSessionAndServices()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gateway-state.json"));
        qint64 committed = 0;
        {
            SandboxGateway gateway;
            QVERIFY(gateway.setStateFile(path));
            QVERIFY(gateway.start(0));
            gateway.setSession(sfSession());
            const QJsonObject param{{"storeId", "7001"}, {"orderList", QJsonArray{QJsonObject{{"orderNo", kSfOrderNo}}}}};
            QCOMPARE(SandboxTestClient::signedPost(gateway, kSfChargeOff, {{"param", param}}).value("errcode").toString(), QStringLiteral("0"));
            const QJsonObject commit{{"sceneSource", 2}, {"channelType", "9"}, {"sourceType", 0}, {"bizLineType", 6},
                                     {"orderAmount", "10.00"}, {"confirmOrderKey", "CK"}, {"productCode", 888}};
            const QJsonObject answer = SandboxTestClient::signedPost(gateway, QStringLiteral("/gateway"),
                                              {{"appApiName", "ZODud.billing.commitOrder"}, {"param", commit}});
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
            committed = gateway.service<SandboxPayments>().lastParentOrderNo();
            QVERIFY(committed > 0);
            // A crash now (no stop) keeps all of it: the file is written as the requests are answered.
            QVERIFY(QFile::exists(path));
            // It holds the session's tokens: readable by its owner only.
            QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                                 | QFileDevice::WriteOther),
                     QFileDevice::Permissions());
            gateway.stop();
        }
        SandboxGateway restarted;
        QVERIFY(restarted.setStateFile(path));
        QCOMPARE(restarted.session().token, sfSession().token);
        QCOMPARE(restarted.session().wid, sfSession().wid);
        QCOMPARE(sfOrderStatus(restarted), 40);
        QCOMPARE(restarted.service<SandboxPayments>().order(committed).value_or(QJsonObject()).value("status").toString(),
                 QStringLiteral("paid"));
        // The app's token is still good: the next signed request is answered, not "登录已失效".
        QVERIFY(restarted.start(0));
        const QJsonObject again = SandboxTestClient::signedPost(restarted, kSfChargeOff,
                                         {{"param", QJsonObject{{"storeId", "7001"},
                                                                {"orderList", QJsonArray{QJsonObject{{"orderNo", kSfOrderNo}}}}}}});
        QVERIFY2(again.value("errmsg").toString() != QStringLiteral("登录已失效，请重新登录"), qPrintable(again.value("errmsg").toString()));

        // A fresh start: no file, the fixtures and no session.
        restarted.stop();
        QVERIFY(QFile::remove(path));
        SandboxGateway fresh;
        QVERIFY(fresh.setStateFile(path));
        QVERIFY(fresh.session().token.isEmpty());
        QCOMPARE(sfOrderStatus(fresh), 25);
    }

    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray whole = QByteArrayLiteral(R"({"session":{"wid":"10006","token":"tok-x"},"orders":{"orders":[]}})");
        QTest::newRow("truncated") << whole.left(whole.size() / 2);
        QTest::newRow("zero-filled") << QByteArray(4096, '\0');
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\xff\xfe not json at all", 27);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a list, not an object") << QByteArrayLiteral("[1,2,3]");
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gateway-state.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();

        SandboxGateway gateway;
        QVERIFY(!gateway.setStateFile(path));
        QVERIFY(gateway.session().token.isEmpty());
        QCOMPARE(sfOrderStatus(gateway), 25);
        QFile kept(path + QStringLiteral(".corrupt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QVERIFY(!QFile::exists(path));
        // The next change writes a good file again.
        gateway.setSession(sfSession());
        SandboxGateway next;
        QVERIFY(next.setStateFile(path));
        QCOMPARE(next.session().token, sfSession().token);
    }
};

QN_TEST_MAIN(tst_SandboxStateFile)
#include "tst_SandboxStateFile.moc"
