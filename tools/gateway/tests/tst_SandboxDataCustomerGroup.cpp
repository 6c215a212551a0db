// The customer group answer: only its own route, the statistics scope (rights by view, no
// session), answers keyed by the view and the chosen options (the most specific entry wins),
// the zero-sum and the two distributions, and the trip through a running gateway.

#include "QNTestMain.h"
#include "SandboxDataCustomerGroup.h"
#include "SandboxGateway.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSdcgWid = QStringLiteral("10006");

// The store is inserted last, so it wins over a storeId that might be among the extra fields. The
// caller's object is copied and stays unchanged.
QJsonObject sdcgBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// The values of a distribution's first line, in order.
QStringList sdcgValues(const QJsonObject &data, const char *key)
{
    QStringList values;
    const QJsonArray lines = data.value(QLatin1String(key)).toObject().value("data").toArray();
    // A chart without lines gives an empty list. The guide's row expects exactly this for
    // recharge, which differs from a line whose values are all "0".
    if (lines.isEmpty())
        return values;
    // Each point is a pair whose second element is the value. It has to be text, since toString
    // gives an empty string for a number.
    for (const QJsonValue &pair : lines.first().toObject().value("data").toArray())
        values.append(pair.toArray().at(1).toString());
    return values;
}
} // namespace

// Most tests call answerFor on a service built from the default fixtures, which keeps rights and
// figures apart from signing and transport. The last test sends two of the same questions through
// a running gateway.
class tst_SandboxDataCustomerGroup : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyItsOwnRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("handled");
        QTest::newRow("prefixed") << "/zodud/ec/data/queryClientGroupAnalyze" << true;
        QTest::newRow("plain") << "ec/data/queryClientGroupAnalyze" << true;
        QTest::newRow("selection page") << "/zodud/ec/data/querySelectionPage" << false;
        QTest::newRow("passenger flow") << "/zodud/ec/data/queryClientFlowIndex" << false;
        QTest::newRow("customer groups of the customer module") << "/zodud/ec/customer/queryGroupList" << false;
    }
    void claimsOnlyItsOwnRoute()
    {
        QFETCH(QString, route);
        const SandboxDataCustomerGroup service(SandboxGateway::defaultFixturesDir());
        // QTEST compares with the column of that name directly, so this column needs no QFETCH.
        QTEST(service.handles(route), "handled");
        RequestContext api;
        api.routeKey = route;
        api.isApi = true;
        // Marked as an API request, even the service's own path must not be claimed.
        QVERIFY(!service.claims(api));
    }

    void scopeByRightsAndView_data()
    {
        // The view is chosen by bizType: 0 is the store's data, 1 the guide's own and -1 the date
        // range. Which right a store needs depends on that view.
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("bizType");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("manager, store data") << "7020" << 0 << kSdcgWid << "0";
        QTest::newRow("manager, date range") << "7020" << -1 << kSdcgWid << "0";
        QTest::newRow("guide only, own data") << "7022" << 1 << kSdcgWid << "0";
        // The row above passes with the same store and session, so only the change of view from 1
        // to 0 causes the refusal.
        QTest::newRow("guide only, store data refused") << "7022" << 0 << kSdcgWid << "40301";
        QTest::newRow("no statistics right") << "7001" << 0 << kSdcgWid << "40301";
        // A view that does not exist is a bad parameter, 40002, and not a missing right, 40301.
        QTest::newRow("unknown view") << "7020" << 5 << kSdcgWid << "40002";
        QTest::newRow("no session") << "7020" << 0 << QString() << "40101";
    }
    void scopeByRightsAndView()
    {
        QFETCH(QString, store);
        QFETCH(int, bizType);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const SandboxDataCustomerGroup service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(sdcgBody(store, {{"bizType", bizType}}), session);
        QCOMPARE(answer.value("errcode").toString(), code);
        // Data must be there exactly when the code is 0, so a refusal cannot leak figures.
        QCOMPARE(answer.value("data").toObject().isEmpty(), code != "0");
    }

    void answersKeyedByViewAndOptions_data()
    {
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QString>("clientNum");
        QTest::addColumn<QString>("fans");
        QTest::addColumn<QStringList>("payment");
        QTest::addColumn<QStringList>("recharge");

        // Three rows share these shares, which add up to 100: no options, the last seven days and
        // the date range view. They must all lead to the same entry.
        const QStringList payment7{"42.5", "30", "20", "7.5"};
        QTest::newRow("store, no options") << QJsonObject{{"bizType", 0}} << "12860" << "35.2" << payment7
                                           << QStringList{"40", "35", "25", "0"};
        QTest::newRow("store, 近7天") << QJsonObject{{"bizType", 0}, {"dateType", 2}} << "12860" << "35.2" << payment7
                                      << QStringList{"40", "35", "25", "0"};
        // The date type is sent as text here. The recharge line is still present with four zeros,
        // so a sum of zero must not make it disappear.
        QTest::newRow("store, 今日: a zero-sum recharge")
            << QJsonObject{{"bizType", 0}, {"dateType", "0"}} << "12873" << "0" << QStringList{"60", "40", "0", "0"}
            << QStringList{"0", "0", "0", "0"};
        // Six categories instead of four, again adding up to 100, so the number of categories is
        // not fixed.
        QTest::newRow("store, 近30天: six payment categories")
            << QJsonObject{{"bizType", 0}, {"dateType", 3}} << "13120" << "120"
            << QStringList{"10", "15", "25", "20", "18", "12"} << QStringList{"50", "30", "15", "5"};
        // Only the channel is given, so an entry must be found without a date type.
        QTest::newRow("store, 线下") << QJsonObject{{"bizType", 0}, {"channel", 2}} << "8020" << "22.4"
                                     << QStringList{"20", "40", "30", "10"} << QStringList{"55", "30", "15", "0"};
        QTest::newRow("date range view is the store's") << QJsonObject{{"bizType", -1}} << "12860" << "35.2" << payment7
                                                        << QStringList{"40", "35", "25", "0"};
        QTest::newRow("guide: no recharge line") << QJsonObject{{"bizType", 1}, {"dateType", 0}} << "326" << "41.7"
                                                 << QStringList{"35", "45", "15", "5"} << QStringList{};
    }
    void answersKeyedByViewAndOptions()
    {
        QFETCH(QJsonObject, options);
        const SandboxDataCustomerGroup service(SandboxGateway::defaultFixturesDir());
        // The guide's view is asked at store 7022, which has only that right, and the other views
        // at 7020, so every row gets past the rights check and reaches the figures.
        const QString store = options.value("bizType").toInt() == 1 ? QStringLiteral("7022") : QStringLiteral("7020");
        const QJsonObject answer = service.answerFor(sdcgBody(store, options), kSdcgWid);
        QCOMPARE(answer.value("errcode").toString(), "0");
        const QJsonObject data = answer.value("data").toObject();
        QTEST(data.value("clientNum").toString(), "clientNum");
        QTEST(data.value("fansClientRate").toString(), "fans");
        QTEST(sdcgValues(data, "clientLevelChartVo"), "payment");
        QTEST(sdcgValues(data, "balanceAmountChartVo"), "recharge");
        // Every answer explains its four blocks.
        for (const char *key : {"accumulativeCustomer", "consumptionAttribute", "consumptionLevel", "newCustomerDesc"})
            QVERIFY2(!data.value(QLatin1String(key)).toArray().isEmpty(), key);
    }

    void throughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // The session is set by hand, without a login. Its first field is the same wid that the
        // direct tests pass as the session.
        gateway.setSession({kSdcgWid, QStringLiteral("tok-cg-1"), QStringLiteral("salt-cg-1"), QStringLiteral("refresh-cg-1"),
                            QStringLiteral("K1234567890ABCDE"), 7200});
        // Store 7001 has no statistics right, and the refusal must come through the gateway with
        // the same code as from the direct call.
        const QJsonObject refused = SandboxTestClient::signedPost(gateway, "/zodud/ec/data/queryClientGroupAnalyze",
                                                                  sdcgBody("7001", {{"bizType", 0}}));
        QCOMPARE(refused.value("errcode").toString(), "40301");
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, "/zodud/ec/data/queryClientGroupAnalyze",
                                                                 sdcgBody("7020", {{"bizType", 0}, {"dateType", 3}}));
        QCOMPARE(answer.value("errcode").toString(), "0");
        // 13120 belongs to date type 3, while a request without options would give 12860, so this
        // also proves that the options reach the service.
        QCOMPARE(answer.value("data").toObject().value("clientNum").toString(), "13120");
    }
};

QN_TEST_MAIN(tst_SandboxDataCustomerGroup)
#include "tst_SandboxDataCustomerGroup.moc"
