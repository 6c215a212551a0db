// Changes done once by the gateway's generic layer: the marked routes, a repeated request id
// answered with its first answer and nothing done again (whatever happened to the first
// answer on its way back), another id or another account doing the change anew, and an
// unmarked route never replayed.

#include "QNTestMain.h"
#include "SandboxChangingRoutes.h"
#include "SandboxCouponCodes.h"
#include "SandboxGateway.h"
#include "SandboxService.h"
#include "SandboxTestClient.h"

#include <QJsonObject>
#include <QTest>

namespace {
const QString kOnceConsume = QStringLiteral("/zodud/ec/coupon/consumeCoupon");
const QString kOnceCheck = QStringLiteral("/zodud/ec/coupon/checkConsumeCouponByCode");
const QString kOnceCode = QStringLiteral("880023456789");

QJsonObject onceBody(const QString &requestId, const QString &code = kOnceCode)
{
    QJsonObject body{{"param", QJsonObject{{"storeId", "7001"}, {"code", code}}}};
    if (!requestId.isEmpty())
        body.insert("requestId", requestId);
    return body;
}

SandboxGateway::Session onceSession(const QString &wid)
{
    SandboxGateway::Session session;
    session.wid = wid;
    session.token = QStringLiteral("once-token-0123456789");
    session.signSalt = QStringLiteral("once-salt");
    return session;
}
} // namespace

class tst_SandboxChangeOnce : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

private slots:
    void initTestCase() { QVERIFY(m_gateway.start()); }
    void init()
    {
        m_gateway.clearBehaviours();
        m_gateway.service<SandboxCouponCodes>().reset();
        m_gateway.setSession(onceSession(QStringLiteral("10001")));
    }
    void cleanupTestCase() { m_gateway.stop(); }

    // The list names routes as the gateway keys them, with or without the host prefix.
    void markedRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("marked");
        QTest::newRow("ship, prefixed path") << "/zodud/ec/order/deliveryOrder" << true;
        QTest::newRow("ship, bare path") << "ec/order/deliveryOrder" << true;
        QTest::newRow("coupon consume") << "/ec/coupon/consumeCoupon" << true;
        QTest::newRow("remark add") << "/zodud/ec/guideCustomer/addCustomerRemark" << true;
        QTest::newRow("remark delete") << "/zodud/ec/guideCustomer/deleteCustomerRemark" << true;
        QTest::newRow("after-sale agree") << "/zodud/ec/rights/agreeRights" << true;
        QTest::newRow("after-sale refuse") << "/zodud/ec/rights/refuseRights" << true;
        QTest::newRow("price edit") << "VAVIrezorir.goods.updatePrice" << true;
        QTest::newRow("stock change") << "VAVIrezorir.goods.updateSingleProductStock" << true;
        QTest::newRow("stock and price") << "/zodud/ec/goods/saveStockAndPrice" << true;
        QTest::newRow("counter pay") << "/zodud/ec/guideOpenBill/payOperate" << true;
        QTest::newRow("a read") << "/zodud/ec/coupon/checkConsumeCouponByCode" << false;
        QTest::newRow("a case re-read") << "/zodud/ec/rights/rightsInfo" << false;
        QTest::newRow("a prefix alone") << "/zodud/ec/order/deliveryOrderX" << false;
    }
    void markedRoutes()
    {
        QFETCH(QString, route);
        QTEST(SandboxChangingRoutes::contains(route), "marked");
    }

    // However the first answer was lost on its way back, the resend with the same id gets the
    // first answer and the code is verified once: one history line.
    void repeatedIdDoesNothingAgain_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("answered") << "none";
        QTest::newRow("truncated body") << "truncate";
        QTest::newRow("reset after the change") << "drop";
        QTest::newRow("unreadable body") << "wrongTypes";
        QTest::newRow("502 after the change") << "502";
    }
    void repeatedIdDoesNothingAgain()
    {
        QFETCH(QString, fault);
        SandboxCouponCodes &codes = m_gateway.service<SandboxCouponCodes>();
        const int lines = codes.logCount("7001");
        SandboxGateway::Behaviour lost;
        lost.truncateBody = fault == QLatin1String("truncate");
        lost.dropConnection = fault == QLatin1String("drop");
        lost.wrongTypes = fault == QLatin1String("wrongTypes");
        lost.statusAfterChange = fault == QLatin1String("502") ? 502 : 0;
        lost.times = 1;
        if (fault != QLatin1String("none"))
            m_gateway.setBehaviour(kOnceConsume, lost);
        // Ids are never forgotten while the gateway runs: each row has its own.
        const QString id = QStringLiteral("first-") + QString::fromUtf8(QTest::currentDataTag());
        const QJsonObject first = SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody(id));
        if (fault == QLatin1String("none"))
            QCOMPARE(first.value("errcode").toString(), QStringLiteral("0"));
        else if (fault == QLatin1String("502"))
            QVERIFY(first.isEmpty()); // the proxy's page, no envelope
        QCOMPARE(codes.isUsed("7001", kOnceCode), std::optional<bool>(true));
        QCOMPARE(codes.logCount("7001"), lines + 1);

        const QJsonObject again = SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody(id));
        QCOMPARE(again.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(again.value("data"), QJsonValue(true));
        QCOMPARE(codes.logCount("7001"), lines + 1);

        // Another id is another verification: refused, as the code is used now.
        const QJsonObject other = SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody(id + QStringLiteral("-other")));
        QCOMPARE(other.value("errcode").toString(), QStringLiteral("34002"));
        QCOMPARE(codes.logCount("7001"), lines + 1);
    }

    // The first answer is replayed as it was, a refusal too; ids are the account's own; a
    // change without an id and an unmarked route are never replayed.
    void firstAnswerPerAccountAndId()
    {
        SandboxCouponCodes &codes = m_gateway.service<SandboxCouponCodes>();
        const QJsonObject refused = SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody("r-1", "123456"));
        QCOMPARE(refused.value("errcode").toString(), QStringLiteral("34001"));
        const QJsonObject replayed = SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody("r-1", kOnceCode));
        QCOMPARE(replayed, refused);
        QCOMPARE(codes.isUsed("7001", kOnceCode), std::optional<bool>(false));

        QCOMPARE(SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody("a-1")).value("errcode").toString(),
                 QStringLiteral("0"));
        // The same id from another account (another owner of the merchant) is that account's own
        // first request.
        m_gateway.setSession(onceSession(QStringLiteral("10003")));
        QCOMPARE(SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody("a-1")).value("errcode").toString(),
                 QStringLiteral("34002"));
        m_gateway.setSession(onceSession(QStringLiteral("10001")));
        // Without an id every request is carried out.
        QCOMPARE(SandboxTestClient::signedPost(m_gateway, kOnceConsume, onceBody(QString())).value("errcode").toString(),
                 QStringLiteral("34002"));
        // A read with an id is answered anew each time.
        const int checks = m_gateway.count(kOnceCheck);
        QCOMPARE(SandboxTestClient::signedPost(m_gateway, kOnceCheck, onceBody("c-1")).value("errcode").toString(),
                 QStringLiteral("34002"));
        QCOMPARE(SandboxTestClient::signedPost(m_gateway, kOnceCheck, onceBody("c-1", "880012345678"))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(m_gateway.count(kOnceCheck), checks + 2);
    }

    // Every marked change, of a store or of the account, sent twice with one request id by a
    // member of the store: the repeat gets the first answer, whatever it was, and no service's
    // state moves again.
    void everyMarkedChangeIsDoneOncePerId_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : SandboxChangingRoutes::all() + SandboxChangingRoutes::ofAccount())
            QTest::newRow(qPrintable(route)) << route;
    }
    void everyMarkedChangeIsDoneOncePerId()
    {
        QFETCH(QString, route);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(onceSession(QStringLiteral("10006")));
        const bool api = !route.contains(QLatin1Char('/'));
        const QString path = api ? QStringLiteral("/api")
                                 : route.startsWith(QLatin1String("manage/")) ? QLatin1Char('/') + route
                                                                              : QStringLiteral("/zodud/") + route;
        QJsonObject body{{"param", QJsonObject{{"storeId", "7001"}}}, {"requestId", "every-" + route}};
        if (api)
            body.insert("appApiName", route);
        const auto state = [&gateway] {
            QJsonObject all;
            for (const SandboxService *service : gateway.services()) {
                if (const QString key = service->stateKey(); !key.isEmpty())
                    all.insert(key, service->state());
            }
            return all;
        };
        const QJsonObject first = SandboxTestClient::signedPost(gateway, path, body);
        QVERIFY2(!first.isEmpty(), "no answer");
        const QJsonObject after = state();
        const QJsonObject again = SandboxTestClient::signedPost(gateway, path, body);
        QCOMPARE(again, first);
        QCOMPARE(state(), after);
        gateway.stop();
    }
};

QN_TEST_MAIN(tst_SandboxChangeOnce)
#include "tst_SandboxChangeOnce.moc"
