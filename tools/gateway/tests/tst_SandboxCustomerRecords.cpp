// The sandbox's customer behaviour and booking records on their own: pages of visits and
// bookings, a visit's steps, the booking summary, and who may read them (a guide only their own
// customers, a store only its own; a forged guide field changes nothing).

#include "QNTestMain.h"
#include "SandboxCustomerRecords.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
QJsonObject recordsAsk(const SandboxCustomerRecords &records, const QString &route, QJsonObject param,
                       const QString &storeId, const QString &sessionWid = QStringLiteral("10006"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.isApi = !route.startsWith(QLatin1Char('/'));
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = sessionWid;
    return records.answerEnvelope(request);
}

const QString kVisitsApi = QStringLiteral("ZODud.Customer.BehaviourRecordList");
const QString kStepsApi = QStringLiteral("ZODud.Customer.GetRecordDetailBySession");
const QString kBookingsPath = QStringLiteral("/ec/book/queryCustomerBookInfoList");
const QString kSummaryPath = QStringLiteral("/ec/book/queryCustomerBookGeneralInfo");
} // namespace

class tst_SandboxCustomerRecords : public QObject
{
    Q_OBJECT

    SandboxCustomerRecords m_records{SandboxGateway::defaultFixturesDir()};

private slots:
    void claimsItsFourRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("visits") << kVisitsApi << true;
        QTest::newRow("steps") << kStepsApi << true;
        QTest::newRow("bookings") << kBookingsPath << true;
        QTest::newRow("bookings under the host prefix") << QStringLiteral("/zodud/ec/book/queryCustomerBookInfoList") << true;
        QTest::newRow("summary") << kSummaryPath << true;
        QTest::newRow("another book path") << QStringLiteral("/ec/book/queryBookList") << false;
        QTest::newRow("another customer call") << QStringLiteral("ZODud.Customer.BasicInfoAddress") << false;
    }
    void claimsItsFourRoutes()
    {
        QFETCH(QString, route);
        QFETCH(bool, claimed);
        QCOMPARE(m_records.handles(route), claimed);
    }

    // Who reads which customer: the store's customers with the store-wide right, a guide only
    // their own, nobody another store's; the customer always comes from the request's key.
    void onlyVisibleCustomersAnswer_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("store-wide, own store") << kVisitsApi << QJsonObject{{"customerWid", 1001}} << "7001" << "0";
        QTest::newRow("customer as digits") << kVisitsApi << QJsonObject{{"customerWid", "1001"}} << "7001" << "0";
        QTest::newRow("guide, own customer") << kVisitsApi << QJsonObject{{"customerWid", 2001}} << "7002" << "0";
        QTest::newRow("guide, another guide's customer") << kVisitsApi << QJsonObject{{"customerWid", 2013}} << "7002" << "40301";
        QTest::newRow("forged guide field") << kVisitsApi << QJsonObject{{"customerWid", 2013}, {"guiderWid", 10099}} << "7002" << "40301";
        QTest::newRow("another store's customer") << kVisitsApi << QJsonObject{{"customerWid", 1001}} << "7002" << "40301";
        QTest::newRow("no store") << kVisitsApi << QJsonObject{{"customerWid", 1001}} << "" << "40301";
        QTest::newRow("no customer") << kVisitsApi << QJsonObject{} << "7001" << "40002";
        QTest::newRow("customer 0") << kVisitsApi << QJsonObject{{"customerWid", 0}} << "7001" << "40002";
        QTest::newRow("steps of another guide's customer")
            << kStepsApi << QJsonObject{{"customerWid", 2013}, {"sessionId", "s2013-01"}} << "7002" << "40301";
        QTest::newRow("bookings of another guide's customer") << kBookingsPath << QJsonObject{{"queryWid", 2013}} << "7002" << "40301";
        QTest::newRow("summary of another guide's customer") << kSummaryPath << QJsonObject{{"queryWid", 2013}} << "7002" << "40301";
        QTest::newRow("summary keyed as the tab sends it") << kSummaryPath << QJsonObject{{"queryWid", 2001}} << "7002" << "0";
        QTest::newRow("bookings under the behaviour key") << kBookingsPath << QJsonObject{{"customerWid", 1001}} << "7001" << "40002";
    }
    void onlyVisibleCustomersAnswer()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, storeId);
        QFETCH(QString, errcode);
        const QJsonObject answer = recordsAsk(m_records, route, param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0")) {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            QVERIFY(!answer.contains("data"));
        }
    }

    void visitsAndBookingsComeInPagesOfTen_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::newRow("visits, page 1") << kVisitsApi << "customerWid" << qint64(1001) << 1 << 10 << 12;
        QTest::newRow("visits, page 2") << kVisitsApi << "customerWid" << qint64(1001) << 2 << 2 << 12;
        QTest::newRow("visits, past the end") << kVisitsApi << "customerWid" << qint64(1001) << 3 << 0 << 12;
        QTest::newRow("visits, a customer without any") << kVisitsApi << "customerWid" << qint64(1002) << 1 << 0 << 0;
        QTest::newRow("bookings, page 1") << kBookingsPath << "queryWid" << qint64(1001) << 1 << 10 << 12;
        QTest::newRow("bookings, page 2") << kBookingsPath << "queryWid" << qint64(1001) << 2 << 2 << 12;
        QTest::newRow("bookings, a customer without any") << kBookingsPath << "queryWid" << qint64(1002) << 1 << 0 << 0;
    }
    void visitsAndBookingsComeInPagesOfTen()
    {
        QFETCH(QString, route);
        QFETCH(QString, key);
        QFETCH(qint64, wid);
        QFETCH(int, pageIndex);
        QFETCH(int, rows);
        QFETCH(int, total);
        const QJsonObject answer = recordsAsk(m_records, route, {{key, wid}, {"pageSize", 10}, {"pageIndex", pageIndex}}, "7001");
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("pageList").toArray().size(), rows);
        QCOMPARE(data.value("totalCount").toInt(), total);
    }

    void pagesFollowEachOther()
    {
        const auto titles = [this](int pageIndex) {
            QStringList out;
            const QJsonObject answer = recordsAsk(m_records, kBookingsPath, {{"queryWid", 1001}, {"pageSize", 10}, {"pageIndex", pageIndex}}, "7001");
            for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
                out << row.toObject().value("reserveTitle").toString();
            return out;
        };
        const QStringList first = titles(1);
        const QStringList second = titles(2);
        QCOMPARE(first.first(), QStringLiteral("到店试衣预约1"));
        QCOMPARE(second, (QStringList{"到店试衣预约11", "到店试衣预约12"}));
    }

    // The platform sends stamps in seconds and in milliseconds; the fixtures carry both.
    void visitStampsInSecondsAndMilliseconds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("startDigits");
        QTest::addColumn<int>("endDigits");
        QTest::newRow("seconds") << 0 << 10 << 10;
        QTest::newRow("milliseconds") << 1 << 13 << 13;
        QTest::newRow("seconds, no end") << 2 << 10 << 1;
    }
    void visitStampsInSecondsAndMilliseconds()
    {
        QFETCH(int, row);
        QFETCH(int, startDigits);
        QFETCH(int, endDigits);
        const QJsonObject answer = recordsAsk(m_records, kVisitsApi, {{"customerWid", 1001}, {"pageIndex", 1}}, "7001");
        const QJsonObject visit = answer.value("data").toObject().value("pageList").toArray().at(row).toObject();
        QCOMPARE(QString::number(visit.value("startTime").toInteger()).size(), startDigits);
        QCOMPARE(QString::number(visit.value("endTime").toInteger()).size(), endDigits);
    }

    void stepsBelongToTheirCustomer_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QJsonValue>("session");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("steps");
        QTest::newRow("a visit with steps") << qint64(1001) << "7001" << QJsonValue("s1001-01") << "0" << 3;
        QTest::newRow("a long visit") << qint64(1001) << "7001" << QJsonValue("s1001-02") << "0" << 40;
        QTest::newRow("a visit without steps") << qint64(1001) << "7001" << QJsonValue("s1001-03") << "0" << 0;
        QTest::newRow("another customer's visit") << qint64(1001) << "7001" << QJsonValue("s2001-01") << "0" << 0;
        QTest::newRow("the guide's customer") << qint64(2001) << "7002" << QJsonValue("s2001-01") << "0" << 1;
        QTest::newRow("no visit id") << qint64(1001) << "7001" << QJsonValue(QJsonValue::Undefined) << "40002" << 0;
        QTest::newRow("visit id as a number") << qint64(1001) << "7001" << QJsonValue(5) << "40002" << 0;
    }
    void stepsBelongToTheirCustomer()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, storeId);
        QFETCH(QJsonValue, session);
        QFETCH(QString, errcode);
        QFETCH(int, steps);
        QJsonObject param{{"customerWid", wid}};
        if (!session.isUndefined())
            param.insert("sessionId", session);
        const QJsonObject answer = recordsAsk(m_records, kStepsApi, param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(answer.value("data").toObject().value("records").toArray().size(), steps);
    }

    void summaryAnswersFiguresOrZeros_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("inStore");
        QTest::addColumn<double>("amount");
        QTest::newRow("bookings and an amount") << qint64(1001) << qint64(12) << qint64(6) << 12.5;
        QTest::newRow("zero figures") << qint64(1002) << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("no summary kept") << qint64(1010) << qint64(0) << qint64(0) << 0.0;
    }
    void summaryAnswersFiguresOrZeros()
    {
        QFETCH(qint64, wid);
        QFETCH(qint64, total);
        QFETCH(qint64, inStore);
        QFETCH(double, amount);
        const QJsonObject data = recordsAsk(m_records, kSummaryPath, {{"queryWid", wid}}, "7001").value("data").toObject();
        QCOMPARE(data.value("totalOrderNum").toInteger(), total);
        QCOMPARE(data.value("inStoreOrderNum").toInteger(), inStore);
        QCOMPARE(data.value("consumeAmount").toDouble(), amount);
    }

    // The account comes from the session: another account at the guide's store sees none of
    // guide 10006's customers, and the gateway's table holds the service.
    void theSessionsAccountDecides()
    {
        const QJsonObject param{{"customerWid", 2001}};
        QCOMPARE(recordsAsk(m_records, kVisitsApi, param, "7002", "10006").value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(recordsAsk(m_records, kVisitsApi, param, "7002", "10007").value("errcode").toString(), QStringLiteral("40301"));
        SandboxGateway gateway;
        QVERIFY(gateway.service<SandboxCustomerRecords>().handles(kVisitsApi));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerRecords)
#include "tst_SandboxCustomerRecords.moc"
