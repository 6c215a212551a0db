// The guide's sales services: the trades and commissioned goods by page with their filters and
// search, another guide's records only for the manager of the store they work at, the
// contribution list by page and search and the own figures by cycle for the session's guide
// only, and the task analysis of one whole day by status.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideContribution.h"
#include "SandboxGuideSalesDetail.h"
#include "SandboxGuideTaskAnalysis.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Handed to answerFor as the session's wid. A guide named in the body is a separate value, and
// several rows set the two against each other.
const QString kSgsWid = QStringLiteral("10006");

// Copies extra before adding the store, so the row's data stays as it was, and a storeId inside
// extra is overwritten.
QJsonObject sgsBody(const QString &store, const QJsonObject &extra)
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

QString sgsCode(const QJsonObject &answer)
{
    return answer.value("errcode").toString();
}

// Fits the sales detail answers, which keep totalCount and pageList under paginationData. The
// contribution and task answers have pageList directly under data and are read without this
// helper.
QJsonObject sgsPage(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("paginationData").toObject();
}
} // namespace

// Every test builds its own const service from the fixtures and calls answerFor directly, with no
// gateway running. Nothing carries over between rows, so there is no init() to reset state and the
// rows can run in any order.
class tst_SandboxGuideSales : public QObject
{
    Q_OBJECT

private slots:
    // The trade list's pages and filters for the session's guide.
    void tradeList_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("onPage");
        QTest::newRow("first page") << QJsonObject{{"pageIndex", 1}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"tradeType", 0}}}} << 25 << 10;
        // 25 trades at 10 to a page leave 5 on page 3. Page 4 in the next row is empty, but still
        // answers with code 0 and the full total.
        QTest::newRow("last page") << QJsonObject{{"pageIndex", 3}, {"pageSize", 10}} << 25 << 5;
        QTest::newRow("past the end") << QJsonObject{{"pageIndex", 4}, {"pageSize", 10}} << 25 << 0;
        QTest::newRow("category 3") << QJsonObject{{"queryParameter", QJsonObject{{"performanceType", 3}}}} << 8 << 8;
        // No page is asked for, so the defaults apply: the first page, 10 rows long. 12 trades
        // match the source and 10 of them are returned, which shows that the total counts matches
        // and not returned rows.
        QTest::newRow("online source") << QJsonObject{{"queryParameter", QJsonObject{{"orderSource", 2}}}} << 12 << 10;
        QTest::newRow("after-sale records") << QJsonObject{{"queryParameter", QJsonObject{{"tradeType", 2}}}} << 1 << 1;
        // One searchValue field serves both searches: here it matches goods, in the next row a
        // trade number.
        QTest::newRow("goods searched") << QJsonObject{{"queryParameter", QJsonObject{{"searchValue", "咖啡"}}}} << 5 << 5;
        QTest::newRow("trade number searched") << QJsonObject{{"queryParameter", QJsonObject{{"searchValue", "R10006002"}}}} << 1 << 1;
        // Naming the session's own guide is allowed and gives the same 25 trades as naming nobody.
        QTest::newRow("own guide named") << QJsonObject{{"queryParameter", QJsonObject{{"guiderWid", "10006"}}}} << 25 << 10;
    }
    void tradeList()
    {
        QFETCH(QJsonObject, param);
        const SandboxGuideSalesDetail service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(SandboxGuideSalesDetail::TradeListApi, sgsBody("7021", param), kSgsWid);
        QCOMPARE(sgsCode(answer), QStringLiteral("0"));
        QTEST(int(sgsPage(answer).value("totalCount").toInteger()), "total");
        QTEST(int(sgsPage(answer).value("pageList").toArray().size()), "onPage");
        const QJsonObject data = answer.value("data").toObject();
        // The filter choices must be complete in every row, even when the page is empty or a
        // filter is set, so they cannot be gathered from the trades being returned.
        QCOMPARE(data.value("categoryList").toArray().size(), 3);
        QCOMPARE(data.value("orderSourceList").toArray().size(), 2);
    }

    // Another guide's records: only to a session with the store's statistics right where the
    // guide works; never answered as the session's own.
    void anotherGuide_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("total");
        QTest::newRow("manager, the store's guide") << "7020" << "20001" << "0" << 3;
        // The same guide is answered at store 7020 in the row above. Only the store differs here,
        // so the refusal comes from where the request is made.
        QTest::newRow("guide of another store forged") << "7021" << "20001" << "40301" << 0;
        QTest::newRow("guide statistics only") << "7022" << "20001" << "40301" << 0;
        // A guide who does not exist gets the same code as one the session may not see, so the
        // answer does not tell the two apart.
        QTest::newRow("unknown guide") << "7020" << "99999" << "40301" << 0;
    }
    // The session is the same guide in every row; the store and the guide named inside
    // queryParameter decide the outcome. A refusal has to be an error code, since falling back to
    // the session's own records would look like a valid answer for the wrong guide.
    void anotherGuide()
    {
        QFETCH(QString, store);
        QFETCH(QString, guide);
        const SandboxGuideSalesDetail service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(
            SandboxGuideSalesDetail::CommissionGoodsApi,
            sgsBody(store, {{"queryParameter", QJsonObject{{"guiderWid", guide}}}}), kSgsWid);
        QTEST(sgsCode(answer), "code");
        if (sgsCode(answer) == QLatin1String("0"))
            QCOMPARE(int(sgsPage(answer).value("totalCount").toInteger()), 2);
    }

    void badRequests_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::newRow("page size 0") << QJsonObject{{"pageSize", 0}};
        // A string where an object belongs is refused, not treated as a query without filters.
        QTest::newRow("query no object") << QJsonObject{{"queryParameter", "x"}};
    }
    void badRequests()
    {
        QFETCH(QJsonObject, param);
        const SandboxGuideSalesDetail service(SandboxGateway::defaultFixturesDir());
        // Each bad body is sent twice. With a session the parameters are found wrong, 40002;
        // without one the same body gives 40101, so the session has to be checked before the
        // parameters.
        QCOMPARE(sgsCode(service.answerFor(SandboxGuideSalesDetail::TradeListApi, sgsBody("7021", param), kSgsWid)),
                 QStringLiteral("40002"));
        QCOMPARE(sgsCode(service.answerFor(SandboxGuideSalesDetail::TradeListApi, sgsBody("7021", param), QString())),
                 QStringLiteral("40101"));
    }

    // The contribution list by page and search, for the session's guide whatever the body says.
    void contributionList_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("onPage");
        QTest::newRow("first page") << QJsonObject{{"pageIndex", 1}} << kSgsWid << 25 << 10;
        // The rows send no pageSize, so the default of 10 applies: two full pages of the 25
        // customers leave 5 here.
        QTest::newRow("third page") << QJsonObject{{"pageIndex", 3}} << kSgsWid << 25 << 5;
        QTest::newRow("empty search") << QJsonObject{{"searchKey", ""}} << kSgsWid << 25 << 10;
        QTest::newRow("name searched") << QJsonObject{{"searchKey", "王小明"}} << kSgsWid << 1 << 1;
        QTest::newRow("phone searched") << QJsonObject{{"searchKey", "13800130007"}} << kSgsWid << 1 << 1;
        // The body names guide 10006 under two keys while the session is 10099. Were either key
        // used, the total would be 25; 0 shows the list belongs to the session's guide. The
        // request still succeeds, as the extra keys are ignored and not refused.
        QTest::newRow("forged guide ignored") << QJsonObject{{"guiderWid", "10006"}, {"guideId", "10006"}} << "10099" << 0 << 0;
    }
    void contributionList()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, session);
        const SandboxGuideContribution service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(SandboxGuideContribution::CustomerListPath, sgsBody("7021", param), session);
        QCOMPARE(sgsCode(answer), QStringLiteral("0"));
        // The total and the rows are read straight from data, with no paginationData level
        // between.
        const QJsonObject data = answer.value("data").toObject();
        QTEST(int(data.value("totalCount").toInteger()), "total");
        QTEST(int(data.value("pageList").toArray().size()), "onPage");
    }

    void ownFigures_data()
    {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("setting");
        QTest::newRow("december") << "2026M12" << "12680.50" << 0;
        QTest::newRow("november") << "2026M11" << "9860.00" << 3;
        QTest::newRow("another cycle") << "2024Q1" << "" << 0;
    }
    // The cycle selects the sales amount and the setting. The customer total and the customer
    // shown are checked with fixed values, since they must stay the same whatever cycle is asked
    // for, even one without figures.
    void ownFigures()
    {
        QFETCH(QString, cycle);
        const SandboxGuideContribution service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(SandboxGuideContribution::SaleInfoPath,
                                                     sgsBody("7021", {{"cycleId", cycle}}), kSgsWid);
        const QJsonObject data = answer.value("data").toObject();
        QTEST(data.value("shopGuidePerformDetailData").toObject().value("salesPerformanceAmount").toString(), "amount");
        QTEST(int(data.value("shopGuideSetting").toInteger()), "setting");
        // The total is a JSON string here, although the contribution list gives its 25 as a
        // number. toString() on a number would return an empty string, so a change of type fails
        // the test.
        QCOMPARE(data.value("total").toString(), QStringLiteral("25"));
        QCOMPARE(data.value("customerData").toObject().value("customerName").toString(), QStringLiteral("王小明"));
    }

    // One whole day by status; anything else refused.
    void taskAnalysis_data()
    {
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tasks");
        // A whole day runs from 00:00:00 to 23:59:59 of the same date. Status 1 finds 2 tasks on
        // that day and status 2 finds 1.
        QTest::newRow("ended") << QJsonObject{{"startTime", "2026-12-19 00:00:00"}, {"endTime", "2026-12-19 23:59:59"}, {"status", 1}} << "0" << 2;
        QTest::newRow("in progress") << QJsonObject{{"startTime", "2026-12-19 00:00:00"}, {"endTime", "2026-12-19 23:59:59"}, {"status", 2}} << "0" << 1;
        QTest::newRow("other status") << QJsonObject{{"startTime", "2026-12-19 00:00:00"}, {"endTime", "2026-12-19 23:59:59"}, {"status", 3}} << "40002" << 0;
        // Both times are well formed and lie on day borders, so what is refused is the end falling
        // on the next date.
        QTest::newRow("two days") << QJsonObject{{"startTime", "2026-12-19 00:00:00"}, {"endTime", "2026-12-20 23:59:59"}, {"status", 1}} << "40002" << 0;
        QTest::newRow("no day") << QJsonObject{{"status", 1}} << "40002" << 0;
    }
    void taskAnalysis()
    {
        QFETCH(QJsonObject, query);
        QFETCH(int, tasks);
        const SandboxGuideTaskAnalysis service(SandboxGateway::defaultFixturesDir());
        // This service takes no api name, unlike the other two, and the day and status go inside
        // queryParameter.
        const QJsonObject answer = service.answerFor(sgsBody("7021", {{"queryParameter", query}}), kSgsWid);
        QTEST(sgsCode(answer), "code");
        const QJsonArray list = answer.value("data").toObject().value("pageList").toArray();
        // A refused answer without a pageList reads as an empty array, which is why the refused
        // rows expect 0 tasks.
        QCOMPARE(int(list.size()), tasks);
        // The refused rows have no first task, and comparing its time would fail them.
        if (tasks > 0)
            QCOMPARE(list.first().toObject().value("taskTime").toString(), QStringLiteral("2026-12-19 09:00-21:00"));
    }
};

QN_TEST_MAIN(tst_SandboxGuideSales)
#include "tst_SandboxGuideSales.moc"
