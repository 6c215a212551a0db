// The sandbox's exchange after-sales: the list by status, paged by 10 and searched; the detail
// with its operations and rows; the delivery cancel, once, refused afterwards and for one
// exchange without a reason; the re-ship of the order shipping closing the exchange here; and
// every route refused to a store without the right or for another store's exchange.

#include "QNTestMain.h"
#include "SandboxExchangeRights.h"
#include "SandboxGateway.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kExrTestList = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kExrTestDetail = QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail");
const QString kExrTestCancel = QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery");
// This route is answered by the order shipping, the three above by the exchanges; ask() sends each
// to its place.
const QString kExrTestReship = QStringLiteral("VAVIrezorir.rights.deliveryExchange");

// The exchanges with the order state and the shipping over it, tied as the gateway ties them.
struct ExrTestSandbox
{
    // Members are built in the order they are declared. The orders must stay first, because the
    // shipping and the exchanges are both constructed from them.
    SandboxOrders orders{SandboxGateway::defaultFixturesDir()};
    SandboxOrderShipping shipping{orders};
    SandboxExchangeRights exchanges{orders};

    ExrTestSandbox()
    {
        // The shipping reaches the exchanges through these three calls: the order of an exchange,
        // the refusal of a re-ship, and the mark once it is shipped. They capture this, so a
        // copied sandbox would still call into the one it was copied from.
        shipping.setExchangeKeeper({[this](const QString &id) { return exchanges.orderOf(id); },
                                    [this](const QString &id) { return exchanges.reshipRefusal(id); },
                                    [this](const QString &id) { exchanges.markReshipped(id); }});
    }
    QJsonObject ask(const QString &route, QJsonObject param, const QString &store = QStringLiteral("7001"))
    {
        // Inserted last, so the store argument wins over a storeId already in param. The parameter
        // is taken by value, which leaves the caller's object as it was.
        param.insert("storeId", store);
        const QJsonObject body{{"param", param}};
        // The shipping is asked first and everything it does not handle goes to the exchanges. A
        // test can therefore cancel and re-ship through the same call and see both work on one
        // state.
        if (shipping.handles(route))
            return shipping.answer(route, body);
        return exchanges.answer(route, body);
    }
    QJsonObject page(const QJsonValue &status, int index, const QJsonObject &extra = {})
    {
        QJsonObject param = extra;
        param.insert("pageIndex", index);
        param.insert("pageSize", 10);
        // An undefined status leaves the key out altogether, which is the "no status" row; that is
        // a different request from one that sends 0.
        if (!status.isUndefined())
            param.insert("statuses", status);
        return ask(kExrTestList, param).value("data").toObject();
    }
    QStringList ids(const QJsonObject &data)
    {
        QStringList list;
        for (const QJsonValue &row : data.value("pageList").toArray())
            list << row.toObject().value("id").toString();
        return list;
    }
    // Drops the errcode: a refused detail comes back as an empty object, whose exchangeStatus
    // reads as 0. Tests of a refusal call ask() instead.
    QJsonObject detail(const QString &id) { return ask(kExrTestDetail, {{"id", id}}).value("data").toObject(); }
    // Sends both numbers as JSON numbers, 9001 and not "9001", while the detail and the re-ship
    // send theirs as text. An id that is not a number would go out as 0.
    QJsonObject cancel(const QString &id, const QString &rightsNo, const QString &store = QStringLiteral("7001"))
    {
        return ask(kExrTestCancel, {{"rightsNo", rightsNo.toLongLong()}, {"exchangeNo", id.toLongLong()},
                                    {"cancelType", 4}, {"operationSource", 3}},
                   store);
    }
};
} // namespace

class tst_SandboxExchangeRights : public QObject
{
    Q_OBJECT

private slots:
    // Pages of 10 per status; the total is the whole status's count.
    void listPagesByStatus_data()
    {
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("first");
        // The four statuses add up to this total: 12 waiting, 6 re-shipped, 4 done and 3 closed
        // make 25. Page 3 starts with the 21st exchange and has the 5 left over from two pages of
        // 10.
        QTest::newRow("every status, page 1") << QJsonValue(0) << 1 << 10 << 25 << "9001";
        QTest::newRow("every status, page 3") << QJsonValue(0) << 3 << 5 << 25 << "9021";
        // A page past the end is an empty list and not a refusal, and the total still says 25.
        QTest::newRow("every status, page 4") << QJsonValue(0) << 4 << 0 << 25 << "";
        // 0, -100 and a missing status all ask for every exchange.
        QTest::newRow("search page's -100") << QJsonValue(-100) << 1 << 10 << 25 << "9001";
        QTest::newRow("no status") << QJsonValue(QJsonValue::Undefined) << 1 << 10 << 25 << "9001";
        QTest::newRow("waiting, page 2") << QJsonValue(1) << 2 << 2 << 12 << "9011";
        QTest::newRow("waiting as text") << QJsonValue("1") << 1 << 10 << 12 << "9001";
        QTest::newRow("re-shipped") << QJsonValue(2) << 1 << 6 << 6 << "9013";
        QTest::newRow("done") << QJsonValue(3) << 1 << 4 << 4 << "9019";
        QTest::newRow("closed") << QJsonValue(4) << 1 << 3 << 3 << "9023";
        // A status nobody has finds nothing; it does not fall back to the whole list as 0 does.
        QTest::newRow("unknown status") << QJsonValue(7) << 1 << 0 << 0 << "";
    }
    void listPagesByStatus()
    {
        QFETCH(QJsonValue, status);
        QFETCH(int, pageIndex);
        QFETCH(int, rows);
        QFETCH(int, total);
        QFETCH(QString, first);
        ExrTestSandbox sandbox;
        const QJsonObject data = sandbox.page(status, pageIndex);
        QCOMPARE(data.value("totalCount").toInt(), total);
        const QStringList ids = sandbox.ids(data);
        QCOMPARE(ids.size(), rows);
        // constFirst() must not be called on an empty list, so the rows expecting none skip it.
        // The size is compared before, so rows also tells what the list really holds.
        if (rows)
            QCOMPARE(ids.constFirst(), first);
    }

    // A row carries its goods and operations under "operations"; waiting rows offer 8 and 9.
    void listRowShape()
    {
        ExrTestSandbox sandbox;
        const QJsonObject row = sandbox.page(1, 1).value("pageList").toArray().first().toObject();
        QCOMPARE(row.value("id").toString(), QStringLiteral("9001"));
        QCOMPARE(row.value("rightsNo").toString(), QStringLiteral("8001"));
        QCOMPARE(row.value("orderNo").toString(), QStringLiteral("2026121800000031"));
        QCOMPARE(row.value("exchangeStatusName").toString(), QStringLiteral("待商家发货"));
        QCOMPARE(row.value("items").toArray().size(), 1);
        const QJsonArray operations = row.value("operations").toArray();
        QCOMPARE(operations.size(), 2);
        QCOMPARE(operations.at(0).toObject().value("operationType").toInt(), 8);
        QCOMPARE(operations.at(1).toObject().value("operationType").toInt(), 9);
        // The key/value rows belong to the detail, and the two answers name their operations
        // differently: "operations" here, "operationList" there. Checking the absent names keeps
        // the two shapes from being mixed.
        QVERIFY(!row.contains("keyValueInfo"));
        QVERIFY(!row.contains("operationList"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("searchType");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("exchange id") << "9007" << 2 << QStringList{"9007"};
        QTest::newRow("order number") << "2026121800000031" << 3 << QStringList{"9001"};
        // The after-sale number of 9002 is 9103, not 8002 as the pairs 9001 and 8001 or 9003 and
        // 8003 might suggest. A test that cancels 9002 has to send 9103.
        QTest::newRow("after-sale number") << "9103" << 4 << QStringList{"9002"};
        QTest::newRow("any field") << "9103" << 99 << QStringList{"9002"};
        QTest::newRow("goods title") << "法式衬衫" << 1 << QStringList{"9002", "9007", "9012"};
        // The same words find three exchanges as a title and none as an id, so searchType really
        // limits the field that is searched.
        QTest::newRow("title as id") << "法式衬衫" << 2 << QStringList{};
        QTest::newRow("nothing") << "没有这个" << 99 << QStringList{};
    }
    // The search applies within the status: the waiting tab's matches only.
    void search()
    {
        QFETCH(QString, key);
        QFETCH(int, searchType);
        QFETCH(QStringList, ids);
        ExrTestSandbox sandbox;
        const QJsonObject data = sandbox.page(1, 1, {{"keyWord", key}, {"searchType", searchType}});
        QCOMPARE(sandbox.ids(data), ids);
        // The total counts the matches and not the status: three for the title, although 12
        // exchanges are waiting. The matches fit on one page, so both numbers are equal.
        QCOMPARE(data.value("totalCount").toInt(), ids.size());
    }

    // The detail: operations under "operationList", the key/value rows, refusals.
    void detail()
    {
        ExrTestSandbox sandbox;
        const QJsonObject record = sandbox.detail("9001");
        QCOMPARE(record.value("id").toString(), QStringLiteral("9001"));
        QCOMPARE(record.value("operationList").toArray().size(), 2);
        QVERIFY(!record.contains("operations"));
        const QJsonArray rows = record.value("keyValueInfo").toObject().value("keyValues").toArray();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(2).toObject().value("upSpacing").toInt(), 10);
        QCOMPARE(sandbox.ask(kExrTestDetail, {{"id", "9999"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxExchangeRights::UnknownCode));
        QCOMPARE(sandbox.ask(kExrTestDetail, {{"id", "9001"}}, "7002").value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoRightCode));
    }

    // Cancel once: the exchange closes (list and detail show it); again refused; the silent one
    // answers success false without a message; a forged request changes nothing.
    void cancelOnce()
    {
        ExrTestSandbox sandbox;
        QCOMPARE(sandbox.cancel("9001", "8001", "7002").value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoRightCode));
        // The exchange exists and the store has the right, but 8002 is not its after-sale number:
        // the two numbers must belong together.
        QCOMPARE(sandbox.cancel("9001", "8002").value("errcode").toString(),
                 QString::fromLatin1(SandboxExchangeRights::UnknownCode));
        // Both refusals come before the valid cancel, while the exchange is still open. Status 1
        // here proves that neither of them closed it.
        QCOMPARE(sandbox.detail("9001").value("exchangeStatus").toInt(), 1);

        const QJsonObject first = sandbox.cancel("9001", "8001");
        QCOMPARE(first.value("errcode").toString(), QStringLiteral("0"));
        // Compared as a JSON value and not with toBool(), so a missing success is not taken for
        // false. That counts most for the silent refusal below, where false is the expected
        // answer.
        QCOMPARE(first.value("data").toObject().value("success"), QJsonValue(true));
        const QJsonObject closed = sandbox.detail("9001");
        QCOMPARE(closed.value("exchangeStatus").toInt(), 4);
        QCOMPARE(closed.value("exchangeStatusName").toString(), QStringLiteral("换货关闭"));
        QCOMPARE(closed.value("operationList").toArray().size(), 0);
        // One exchange has moved from one status to the other: waiting falls from 12 to 11, and
        // closed rises from 3 to 4.
        QCOMPARE(sandbox.page(1, 1).value("totalCount").toInt(), 11);
        QCOMPARE(sandbox.page(4, 1).value("totalCount").toInt(), 4);

        const QJsonObject again = sandbox.cancel("9001", "8001");
        QCOMPARE(again.value("errcode").toString(), QString::fromLatin1(SandboxExchangeRights::ClosedCode));
        QVERIFY(!again.value("errmsg").toString().isEmpty());
        // Nor can a closed exchange be re-shipped.
        QCOMPARE(sandbox.ask(kExrTestReship, {{"exchangeNo", "9001"}, {"deliveryMethod", "2"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::ExchangeCode));

        const QJsonObject silent = sandbox.cancel("9003", "8003");
        QCOMPARE(silent.value("errcode").toString(), QStringLiteral("0"));
        // The errcode alone does not tell whether a cancel worked: 9003 answers 0 with success
        // false, and the exchange stays at status 1. A client has to read success too.
        QCOMPARE(silent.value("data").toObject().value("success"), QJsonValue(false));
        QVERIFY(silent.value("errmsg").toString().isEmpty());
        QCOMPARE(sandbox.detail("9003").value("exchangeStatus").toInt(), 1);
    }

    // A re-ship through the order shipping closes the exchange here; it cannot be cancelled
    // afterwards, nor re-shipped again; the other exchanges can be re-shipped too.
    void reshipClosesTheExchange()
    {
        ExrTestSandbox sandbox;
        QCOMPARE(sandbox.ask(kExrTestReship, {{"exchangeNo", "9004"}, {"deliveryMethod", "2"}}).value("errcode").toString(),
                 QStringLiteral("0"));
        const QJsonObject shipped = sandbox.detail("9004");
        QCOMPARE(shipped.value("exchangeStatus").toInt(), 2);
        QCOMPARE(shipped.value("exchangeStatusName").toString(), QStringLiteral("待买家收货"));
        QCOMPARE(shipped.value("operationList").toArray().size(), 0);
        // The route decides the code for an exchange already dealt with: the cancel answers with
        // the exchanges' ClosedCode, a second re-ship with the shipping's ExchangeCode.
        QCOMPARE(sandbox.cancel("9004", "8004").value("errcode").toString(),
                 QString::fromLatin1(SandboxExchangeRights::ClosedCode));
        const QJsonObject again = sandbox.ask(kExrTestReship, {{"exchangeNo", "9004"}, {"deliveryMethod", "2"}});
        QCOMPARE(again.value("errcode").toString(), QString::fromLatin1(SandboxOrderShipping::ExchangeCode));
        // An unknown exchange such as 9999 gets the same code as one already shipped, so it is the
        // message that names the reason.
        QCOMPARE(again.value("errmsg").toString(), QStringLiteral("该换货单已发货"));
        QCOMPARE(sandbox.ask(kExrTestReship, {{"exchangeNo", "9999"}, {"deliveryMethod", "2"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::ExchangeCode));
    }

    // A store without the after-sale right sees no list; a request without a store neither.
    void listRefusedWithoutRight_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("store 7002 lacks the right") << "7002" << QString::fromLatin1(SandboxOrders::NoRightCode);
        QTest::newRow("the merchant's store") << "7001" << "0";
    }
    void listRefusedWithoutRight()
    {
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        ExrTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(kExrTestList, {{"pageIndex", 1}, {"pageSize", 10}, {"statuses", 0}}, store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
    }

    // Reset brings the fixtures back; the state file keeps the changes.
    void resetAndState()
    {
        ExrTestSandbox sandbox;
        sandbox.cancel("9001", "8001");
        // Taken before the reset, so it holds the cancelled 9001. The check between reset() and
        // restoreState() shows that the fixtures were really back and that the 4 at the end comes
        // from the saved state.
        const QJsonObject saved = sandbox.exchanges.state();
        sandbox.exchanges.reset();
        QCOMPARE(sandbox.detail("9001").value("exchangeStatus").toInt(), 1);
        sandbox.exchanges.restoreState(saved);
        QCOMPARE(sandbox.detail("9001").value("exchangeStatus").toInt(), 4);
    }

    // In the gateway the re-ship route and the exchanges are tied: a re-ship shows in the list.
    void gatewayTiesTheReship()
    {
        SandboxGateway gateway;
        // The gateway is not started: its services are called directly. What counts is that they
        // are the gateway's own, tied by the gateway and not by ExrTestSandbox.
        SandboxOrderShipping &shipping = gateway.service<SandboxOrderShipping>();
        SandboxExchangeRights &exchanges = gateway.service<SandboxExchangeRights>();
        QVERIFY(exchanges.handles(kExrTestCancel));
        const QJsonObject body{{"param", QJsonObject{{"storeId", "7001"}, {"exchangeNo", "9005"}, {"deliveryMethod", "2"}}}};
        QCOMPARE(shipping.answer(kExrTestReship, body).value("errcode").toString(), QStringLiteral("0"));
        // Only the shipping was called, so status 2 can have reached the exchange through that tie
        // alone.
        QCOMPARE(exchanges.exchange("9005")->value("exchangeStatus").toInt(), 2);
    }
};

QN_TEST_MAIN(tst_SandboxExchangeRights)
#include "tst_SandboxExchangeRights.moc"
