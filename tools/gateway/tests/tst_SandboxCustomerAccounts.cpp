// The sandbox's customer records on their own: each list paged by ten with its summary figures,
// the coupons by status, the points ledger led by the records of the points hook (which move
// its summary), and every refusal: no session, a malformed body or paging, a customer the acting
// user may not see and an unknown one.

#include "QNTestMain.h"
#include "SandboxCustomerAccounts.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Each test sends one request through caAsk, which builds a RequestContext, hands it to
// SandboxCustomerAccounts::answer and parses the reply body, so the checks run on the JSON a
// client would receive. The tables feed route, parameters, session and store into that call, and
// the test bodies compare the error code, the page and the figures beside it. One service object
// is shared by the whole class. Its points hook is the state a test changes here, so it is emptied
// before each run.
QJsonObject caAsk(SandboxCustomerAccounts &accounts, const QString &route, QJsonObject param,
                  const QString &session = QStringLiteral("10006"), const QString &storeId = QStringLiteral("7001"))
{
    // param is a by-value copy, so the caller's object stays as it was. The insert replaces a
    // storeId already in it, which means the store has to be passed as the last argument and not
    // inside param.
    param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    // A fixed address that the service puts in front of picture links.
    // pictureCouponsNameTheGateway looks for exactly this text, so the two must change together.
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:9");
    // A body that is no JSON object parses to an empty object. The error code then reads as empty
    // text and the caller's comparison fails, with no crash on the way.
    return QJsonDocument::fromJson(accounts.answer(request).body).object();
}

// toString() gives empty text for a number, so comparing with "0" also holds the service to
// sending errcode as text.
QString caCode(const QJsonObject &answer) { return answer.value("errcode").toString(); }
} // namespace

// The service is built once from the default fixtures directory and serves all the tests below, so
// anything set on it outlives the test that set it unless init() takes it back.
class tst_SandboxCustomerAccounts : public QObject
{
    Q_OBJECT

    SandboxCustomerAccounts m_accounts{SandboxGateway::defaultFixturesDir()};

private slots:
    // Qt Test calls this before each test function and each data row. Without it, the two records
    // hooked in by pointsHookLeadsTheLedger would stay, and a later points request for customer
    // 1001 would count 15 rows instead of 13.
    void init() { m_accounts.setPointRecords({}); }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxCustomerAccounts>());
        for (const char *route :
             {"/ec/guideCustomer/queryCustomerStoreAccountList", "/zodud/ec/guideCustomer/queryCustomerStoreAccountList",
              "/ec/guideCustomer/queryCustomerTuikeAccountList", "/zodud/ec/guideCustomer/queryCustomerPointList",
              "/ec/guideCustomer/queryCustomerCardList", "/zodud/ec/guideCustomer/queryCustomerGoodsOrderList",
              "/ec/guideCustomer/queryCustomerConsumeOrderList", "/zodud/ec/guideCustomer/queryCustomerTuikeAchievementList"})
            QVERIFY2(m_accounts.handles(QString::fromLatin1(route)), route);
        // A neighbouring route under the same path prefix is not this service's, so matching on
        // the prefix alone would fail here.
        QVERIFY(!m_accounts.handles(QStringLiteral("/ec/guideCustomer/queryCustomerGeneralInfo")));
    }

    void listsPageByTen_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("listKey"); // empty: the page is the data itself
        QTest::addColumn<int>("total");
        // The rows mix routes with and without the /zodud prefix, since both forms have to reach
        // the same lists.
        QTest::newRow("stored value") << "/zodud/ec/guideCustomer/queryCustomerStoreAccountList" << QJsonObject()
                                      << "balanceResultList" << 13;
        QTest::newRow("promoter account") << "/ec/guideCustomer/queryCustomerTuikeAccountList" << QJsonObject()
                                          << "tuikeAccountList" << 13;
        QTest::newRow("points") << "/ec/guideCustomer/queryCustomerPointList" << QJsonObject() << "pointRecodeResultList" << 13;
        // The three coupon rows give the status as a number and as text ("2"), and both forms must
        // be accepted. Each status has its own total: 12, 11 and 11.
        QTest::newRow("unused coupons") << "/ec/guideCustomer/queryCustomerCardList" << QJsonObject{{"status", 1}} << "" << 12;
        QTest::newRow("used coupons") << "/ec/guideCustomer/queryCustomerCardList" << QJsonObject{{"status", "2"}} << "" << 11;
        QTest::newRow("expired coupons") << "/ec/guideCustomer/queryCustomerCardList" << QJsonObject{{"status", 3}} << "" << 11;
        QTest::newRow("goods orders") << "/ec/guideCustomer/queryCustomerGoodsOrderList" << QJsonObject() << "" << 13;
        QTest::newRow("consume orders") << "/ec/guideCustomer/queryCustomerConsumeOrderList" << QJsonObject() << "" << 12;
        QTest::newRow("invited promoters") << "/ec/guideCustomer/queryCustomerTuikeAchievementList" << QJsonObject()
                                           << "paginationData" << 13;
    }
    void listsPageByTen()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, listKey);
        QFETCH(int, total);
        // Fetches one page of ten for a customer. The row's extra parameters are copied first and
        // the customer and paging keys set over them, so a row can add a status but cannot change
        // the page asked for.
        auto page = [&](qint64 wid, qint64 index) {
            QJsonObject param = extra;
            param.insert("queryWid", wid);
            param.insert("pageIndex", index);
            param.insert("pageSize", 10);
            const QJsonObject answer = caAsk(m_accounts, route, param);
            // QCOMPARE leaves its function with a plain return on failure, which would not compile
            // in a lambda that returns an object. The inner lambda returns nothing and so gives
            // the macro a place to return from; the failure is still recorded, and the outer
            // lambda goes on.
            [&] { QCOMPARE(caCode(answer), QStringLiteral("0")); }();
            const QJsonObject data = answer.value("data").toObject();
            return listKey.isEmpty() ? data : data.value(listKey).toObject();
        };
        const QJsonObject first = page(1001, 1);
        QCOMPARE(first.value("pageList").toArray().size(), 10);
        QCOMPARE(first.value("totalCount").toInteger(), total);
        const QJsonObject second = page(1001, 2);
        // The second page holds the remainder: 13 records leave 3, 12 leave 2 and 11 leave 1. This
        // works for totals from 11 to 20, so a fixture list that grows past 20 needs a different
        // expectation here.
        QCOMPARE(second.value("pageList").toArray().size(), total - 10);
        QCOMPARE(second.value("pageNum").toInteger(), 2);
        // Catches a service that ignores pageIndex and sends the first rows again.
        QVERIFY(first.value("pageList").toArray().first() != second.value("pageList").toArray().first());
        // A page past the end is an ordinary answer with an empty list. The lambda has already
        // checked that its error code is "0".
        QCOMPARE(page(1001, 3).value("pageList").toArray().size(), 0);
        // A customer with nothing.
        const QJsonObject none = page(1002, 1);
        QCOMPARE(none.value("pageList").toArray().size(), 0);
        QCOMPARE(none.value("totalCount").toInteger(), 0);
    }

    void summaryFigures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QJsonObject>("figures");
        // Amounts are text with two decimals and the deposit count is text as well, while
        // inviteTuikeNum below is a number. QJsonValue comparison is strict about type, so "6" and
        // 6 would differ.
        QTest::newRow("stored value") << "/ec/guideCustomer/queryCustomerStoreAccountList" << qint64(1001)
                                      << QJsonObject{{"currentBalance", "0.00"}, {"depositAmount", "1200.00"},
                                                     {"totalBalance", "1200.00"}, {"depositCount", "6"}};
        QTest::newRow("promoter account") << "/ec/guideCustomer/queryCustomerTuikeAccountList" << qint64(1001)
                                          << QJsonObject{{"cash", "88.50"}, {"notRecorded", "12.00"},
                                                         {"withdrawal", "300.00"}, {"haveWithdrawal", "1"}};
        QTest::newRow("points") << "/ec/guideCustomer/queryCustomerPointList" << qint64(1001)
                                << QJsonObject{{"currentPoint", "50"}, {"totalPoint", "380"}};
        // Customer 1002 has no points, and the summary keys are then left out altogether, not sent
        // as "0". The empty object states that.
        QTest::newRow("nothing for 1002") << "/ec/guideCustomer/queryCustomerPointList" << qint64(1002) << QJsonObject();
        QTest::newRow("invited count") << "/ec/guideCustomer/queryCustomerTuikeAchievementList" << qint64(1001)
                                       << QJsonObject{{"inviteTuikeNum", 13}};
    }
    void summaryFigures()
    {
        QFETCH(QString, route);
        QFETCH(qint64, wid);
        QFETCH(QJsonObject, figures);
        QJsonObject data = caAsk(m_accounts, route, {{"queryWid", wid}, {"pageIndex", 1}, {"pageSize", 10}}).value("data").toObject();
        // Takes out the page under whichever of the four names it came. Removing a key that is
        // absent does nothing, so one loop serves all the routes and leaves the summary figures
        // behind.
        for (const QString &list : {"balanceResultList", "tuikeAccountList", "pointRecodeResultList", "paginationData"})
            data.remove(list);
        // Where the whole remainder is compared, an unexpected extra key fails the row too. For
        // the promoter route the invited count alone is compared, so other keys beside it do not
        // matter.
        if (!route.contains("Achievement"))
            QCOMPARE(data, figures);
        else
            QCOMPARE(data.value("inviteTuikeNum"), figures.value("inviteTuikeNum"));
    }

    void pointsHookLeadsTheLedger()
    {
        // The hook is called with the customer's wid and returns that customer's records, newest
        // first. An empty array for anyone else leaves their ledger as the fixtures have it.
        m_accounts.setPointRecords([](qint64 wid) {
            if (wid != 1001)
                return QJsonArray();
            return QJsonArray{QJsonObject{{"changeValue", -20}, {"bizChannel", "导购修改"}, {"changeTime", 1766000000}},
                              QJsonObject{{"changeValue", 100}, {"bizChannel", "商家修改"}, {"changeTime", 1765900000}}};
        });
        const QJsonObject data = caAsk(m_accounts, "/ec/guideCustomer/queryCustomerPointList",
                                       {{"queryWid", 1001}, {"pageIndex", 1}, {"pageSize", 10}})
                                     .value("data")
                                     .toObject();
        // The fixtures give 50 current and 380 total points. Both hooked records move the current
        // figure: 50 - 20 + 100 = 130. The total takes up the gain and not the deduction: 380 +
        // 100 = 480.
        QCOMPARE(data.value("currentPoint").toString(), QStringLiteral("130"));
        QCOMPARE(data.value("totalPoint").toString(), QStringLiteral("480"));
        const QJsonObject list = data.value("pointRecodeResultList").toObject();
        // The two hooked records join the 13 of the fixtures in the count, so paging runs over the
        // merged ledger.
        QCOMPARE(list.value("totalCount").toInteger(), 15);
        const QJsonArray rows = list.value("pageList").toArray();
        QCOMPARE(rows.at(0).toObject().value("changeValue").toInteger(), -20);
        QCOMPARE(rows.at(1).toObject().value("changeValue").toInteger(), 100);
        // The third row is the fixtures' first record, which shows that the hooked rows are put in
        // front and replace nothing.
        QCOMPARE(rows.at(2).toObject().value("changeReason").toString(), QStringLiteral("第1笔积分变动"));
        // Other customers and ledgers are untouched.
        QCOMPARE(caAsk(m_accounts, "/ec/guideCustomer/queryCustomerPointList", {{"queryWid", 1002}})
                     .value("data").toObject().value("currentPoint"), QJsonValue(QJsonValue::Undefined));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("code");
        const QString points = "/ec/guideCustomer/queryCustomerPointList";
        // Each row breaks one thing in a request that would otherwise be answered, so the code can
        // be traced to that one cause. Paging keys are left out where they are not the subject.
        QTest::newRow("no session") << points << QJsonObject{{"queryWid", 1001}} << "" << "7001" << "40101";
        QTest::newRow("no customer id") << points << QJsonObject() << "10006" << "7001" << "40002";
        QTest::newRow("id is text that is no number") << points << QJsonObject{{"queryWid", "abc"}} << "10006" << "7001" << "40002";
        QTest::newRow("unknown customer") << points << QJsonObject{{"queryWid", 99999}} << "10006" << "7001" << "32001";
        // Customer 2013 exists in store 7002 but belongs to another guide, hence a code different
        // from that of the unknown customer above.
        QTest::newRow("another guide's customer for a guide")
            << points << QJsonObject{{"queryWid", 2013}} << "10006" << "7002" << "40304";
        // Pages count from 1, so 0 is refused and not read as the first page.
        QTest::newRow("page 0") << points << QJsonObject{{"queryWid", 1001}, {"pageIndex", 0}} << "10006" << "7001" << "40002";
        QTest::newRow("page of 1000") << points << QJsonObject{{"queryWid", 1001}, {"pageSize", 1000}} << "10006" << "7001"
                                      << "40002";
        // A coupon list needs a status from 1 to 3. Neither a missing one nor 4 falls back to a
        // list of all coupons.
        QTest::newRow("coupons of no status") << "/ec/guideCustomer/queryCustomerCardList" << QJsonObject{{"queryWid", 1001}}
                                              << "10006" << "7001" << "40002";
        QTest::newRow("coupons of status 4") << "/ec/guideCustomer/queryCustomerCardList"
                                             << QJsonObject{{"queryWid", 1001}, {"status", 4}} << "10006" << "7001" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, session);
        QFETCH(QString, store);
        QFETCH(QString, code);
        const QJsonObject answer = caAsk(m_accounts, route, param, session, store);
        QCOMPARE(caCode(answer), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // A refusal may leave data out or send it as null, but must not carry figures or rows next
        // to the error.
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
    }

    void guideSeesOwnCustomer()
    {
        // The counterpart of the refused customer 2013: 2001 is this guide's own in the same
        // store. Having no orders gives code "0" and a count of 0, which a client can tell apart
        // from a refusal. The request also shows that pageSize may be left out.
        const QJsonObject answer = caAsk(m_accounts, "/ec/guideCustomer/queryCustomerGoodsOrderList",
                                         {{"queryWid", 2001}, {"pageIndex", 1}}, "10006", "7002");
        QCOMPARE(caCode(answer), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInteger(), 0);
    }

    void pictureCouponsNameTheGateway()
    {
        const QJsonArray rows = caAsk(m_accounts, "/ec/guideCustomer/queryCustomerCardList",
                                      {{"queryWid", 1001}, {"status", 1}, {"pageIndex", 1}})
                                    .value("data").toObject().value("pageList").toArray();
        // The third unused coupon is the fixtures' picture coupon, so the check depends on the
        // order of that list.
        QCOMPARE(rows.at(2).toObject().value("type").toInteger(), 2);
        // The link must start with the address caAsk put into the request, so a client reaches the
        // picture through the gateway it is talking to.
        QVERIFY(rows.at(2).toObject().value("imageUrl").toString().startsWith("http://127.0.0.1:9/download/"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// below it. Without that include the meta-object functions would be undefined when linking.
QN_TEST_MAIN(tst_SandboxCustomerAccounts)
#include "tst_SandboxCustomerAccounts.moc"
