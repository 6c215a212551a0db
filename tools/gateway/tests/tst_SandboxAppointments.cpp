// The sandbox's store appointments on their own: which routes are theirs, the status and sort
// lists, the list's pages grouped by day with the day's counts, its conditions and sorts, the
// scope taken from the acting store's rights (never from "permiss"), the detail, handling that
// moves an appointment between statuses and is refused out of scope, and the linkable orders.

#include "QNTestMain.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Drives SandboxAppointments directly, with no gateway running. Each test builds a fresh instance
// from the fixtures folder, so a change made in one data row is gone in the next and the expected
// counts hold in whatever order the tests run. Requests are wrapped by satBody, passed to
// answerFor with the acting account, and the nested answer is flattened by satGroups or satIds for
// comparison. Tests that change an appointment then read it back, through the list route or the
// appointment accessor, so an answer claiming success is not enough to pass. The expected ids and
// totals are tied to the fixture data and must change with it.
const QString kSatWid = QStringLiteral("10006");

// Wraps the parameters in the "param" envelope. The store is inserted after the extras are copied,
// so the store argument wins over any storeId a data row puts among them.
QJsonObject satBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// The rows of a list answer, group by group: "<count>:<rows>" per group.
QStringList satGroups(const QJsonObject &answer)
{
    QStringList groups;
    // The first number is the day's count as the server states it, the second the rows really
    // present on this page. They differ when a day is cut by a page border, as in "8:7".
    for (const QJsonValue &group : answer.value("data").toObject().value("pageList").toArray())
        groups.append(QStringLiteral("%1:%2").arg(group.toObject().value("count").toInt()).arg(
            group.toObject().value("reserveOrderList").toArray().size()));
    return groups;
}

// Flattens the day groups but keeps the order of the answer, so comparing the result checks the
// sort as well as the selection. A refused answer has no page list and gives an empty list.
QList<qint64> satIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &group : answer.value("data").toObject().value("pageList").toArray())
        for (const QJsonValue &row : group.toObject().value("reserveOrderList").toArray())
            ids.append(row.toObject().value("reserveOrderId").toInteger());
    return ids;
}
} // namespace

// QTest pairs each function with the one of the same name ending in _data and runs it once per
// row. The column names there must match the QFETCH and QTEST names exactly, and so must the
// column types.
class tst_SandboxAppointments : public QObject
{
    Q_OBJECT

private slots:
    // The same kind of route appears with the host prefix, with a leading slash and bare, and one
    // is a dotted API name, so handles() must accept all these spellings. The two false rows also
    // lie under ec/book/, which means a match on that folder alone would claim too much.
    void claimsOnlyItsOwnRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("handled");
        QTest::newRow("list") << "/zodud/ec/book/queryBookList" << true;
        QTest::newRow("status list") << "ec/book/queryStatusList" << true;
        QTest::newRow("names") << "/ec/book/queryBookNameList" << true;
        QTest::newRow("detail") << "/zodud/ec/book/queryBookDetail" << true;
        QTest::newRow("deal") << "/zodud/ec/book/dealWithBook" << true;
        QTest::newRow("related orders") << "/zodud/ec/book/queryRelatedOrderList" << true;
        QTest::newRow("sort options") << "ZODud.book.queryAppReserveOrderSortReg" << true;
        QTest::newRow("customer bookings") << "/zodud/ec/book/queryCustomerBookInfoList" << false;
        QTest::newRow("customer booking summary") << "/ec/book/queryCustomerBookGeneralInfo" << false;
    }
    void claimsOnlyItsOwnRoutes()
    {
        QFETCH(QString, route);
        const SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        QTEST(appointments.handles(route), "handled");
    }

    void statusAndSortLists()
    {
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        // Store 7005 is refused the appointment list for lack of rights in
        // scopeFromTheStoresRights, yet it gets the status list here: the list of statuses does
        // not depend on those rights.
        const QJsonArray statuses = appointments.answerFor("ec/book/queryStatusList", satBody("7005"), kSatWid)
                                        .value("data").toObject().value("orderStatusList").toArray();
        QStringList texts;
        for (const QJsonValue &s : statuses)
            texts.append(QStringLiteral("%1=%2").arg(s.toObject().value("id").toInt()).arg(s.toObject().value("text").toString()));
        // The order is part of the check: 2 stands before 1, so sorting the statuses by id would
        // fail.
        QCOMPARE(texts, QStringList({"0=待处理", "2=已到店", "1=未到店", "3=已取消"}));
        const QJsonArray sorts = appointments.answerFor("ZODud.book.queryAppReserveOrderSortReg", satBody("7001"), kSatWid)
                                     .value("data").toObject().value("reserveSortReg").toArray();
        QCOMPARE(sorts.size(), 3);
        QCOMPARE(sorts.at(0).toObject().value("title").toString(), QStringLiteral("预约时间正序"));
    }

    // Pages are cut by appointment, not by day. The 25 waiting ones fall on days of 3, 8, 4, 6 and
    // 4; with ten to a page, page 1 takes 3 + 7, page 2 takes 1 + 4 + 5 and page 3 takes 1 + 4.
    void pagesGroupedByDay_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("waiting, page 1") << 0 << 1 << 25 << QStringList({"3:3", "8:7"});
        // The day cut by the page border is opened again as a group of its own. Its count stays
        // the whole day's 8 though only one row is left for this page.
        QTest::newRow("waiting, page 2 continues the 22nd") << 0 << 2 << 25 << QStringList({"8:1", "4:4", "6:5"});
        QTest::newRow("waiting, page 3") << 0 << 3 << 25 << QStringList({"6:1", "4:4"});
        // A page past the end is a normal answer with errcode 0: no groups, but still the full
        // total.
        QTest::newRow("waiting, past the end") << 0 << 4 << 25 << QStringList();
        QTest::newRow("arrived") << 2 << 1 << 6 << QStringList({"2:2", "2:2", "2:2"});
        QTest::newRow("not arrived") << 1 << 1 << 6 << QStringList({"3:3", "3:3"});
        QTest::newRow("cancelled") << 3 << 1 << 3 << QStringList({"3:3"});
    }
    void pagesGroupedByDay()
    {
        QFETCH(int, status);
        QFETCH(int, pageIndex);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = appointments.answerFor(
            "ec/book/queryBookList", satBody("7001", {{"status", status}, {"pageIndex", pageIndex}, {"pageSize", 10}}), kSatWid);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QTEST(answer.value("data").toObject().value("totalCount").toInt(), "total");
        QTEST(satGroups(answer), "groups");
        const QJsonArray groups = answer.value("data").toObject().value("pageList").toArray();
        // The page past the end has no first group, so the header checks would fail there for no
        // reason.
        if (!groups.isEmpty()) {
            QCOMPARE(groups.at(0).toObject().value("dateTitle").toString(), QStringLiteral("预约日期"));
            // The date must arrive as a string of digits. A JSON number would make toString()
            // empty, the conversion 0 and the check fail.
            QVERIFY(groups.at(0).toObject().value("date").toString().toLongLong() > 0);
        }
    }

    void conditionsAndSorts_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QList<qint64>>("ids");
        // No status is sent, so matches from different statuses come back together: 880004 is
        // waiting while 880034 has already come. The expected ids are not in ascending order,
        // which pins the default sort too.
        QTest::newRow("phone digits, every status")
            << QJsonObject{{"userPhone", "139001"}} << QList<qint64>{880026, 880004, 880034};
        // The request asks for status 0 but 880033 has status 2, as detailOfEachOutcome shows. An
        // appointment id therefore overrides the status condition.
        QTest::newRow("one appointment whatever its status")
            << QJsonObject{{"reserveOrderId", 880033}, {"status", 0}} << QList<qint64>{880033};
        // Status, item and time range must all hold at once; 25 appointments are waiting and just
        // two pass all three conditions.
        QTest::newRow("item and evening range")
            << QJsonObject{{"status", 0}, {"reserveId", 501}, {"rangeReserveTimeId", 3}} << QList<qint64>{880005, 880025};
        // The sort value is sent as a string. All three cancelled appointments are expected, so
        // the sort may reorder rows but not drop them.
        QTest::newRow("newest booking first")
            << QJsonObject{{"status", 3}, {"appReserveSort", "2"}} << QList<qint64>{880040, 880039, 880038};
    }
    void conditionsAndSorts()
    {
        QFETCH(QJsonObject, param);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        QTEST(satIds(appointments.answerFor("ec/book/queryBookList", satBody("7001", param), kSatWid)), "ids");
    }

    // The last column counts the rows the store may see among the waiting ones. Where the rights
    // column is empty, the store keeps the rights it has from the fixtures.
    void scopeFromTheStoresRights_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("permiss");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("waiting");
        QTest::newRow("store right, empty permiss") << "7001" << "" << "" << "0" << 25;
        // Asking for the wider "store" scope brings no more than asking for "guide" in the next
        // row: 4 both times, as the store holds just the guide's right.
        QTest::newRow("guide sends store: own only") << "7002" << "" << "store" << "0" << 4;
        QTest::newRow("guide right") << "7002" << "" << "guide" << "0" << 4;
        // With both rights the wider one decides, so the answer grows from 4 to 7 although the
        // request asks for "guide".
        QTest::newRow("both rights: the store's")
            << "7002" << "zoDud#work.reservations;zoDud#work.appointmentguider" << "guide" << "0" << 7;
        QTest::newRow("neither right") << "7005" << "" << "store" << "40301" << 0;
        // Rights must be compared as whole names. A search for the right's name inside the text
        // would accept this longer one and answer instead of refusing.
        QTest::newRow("a right's prefix is no right") << "7002" << "zoDud#work.reservationsX" << "store" << "40301" << 0;
    }
    void scopeFromTheStoresRights()
    {
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(QString, permiss);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        // An empty text means "leave the fixture's rights alone", so a row cannot use it to test a
        // store stripped of its rights.
        if (!rights.isEmpty())
            appointments.setStoreRights(store, rights);
        // The page size of 50 is above the largest expected count of 25. The rows on this one page
        // are therefore the whole scope, and counting them is enough.
        const QJsonObject answer = appointments.answerFor(
            "ec/book/queryBookList", satBody(store, {{"status", 0}, {"pageSize", 50}, {"permiss", permiss}}), kSatWid);
        QTEST(answer.value("errcode").toString(), "errcode");
        // QTEST needs the same type on both sides; the column is int and size() is wider, hence
        // the cast.
        QTEST(int(satIds(answer).size()), "waiting");
    }

    // The rows show which fields go together: consumeType is 0 unless the customer came, then 1
    // without spending, 2 with linked orders and 3 with spending but no orders. Just the type 2
    // row has related orders.
    void detailOfEachOutcome_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("consumeType");
        QTest::addColumn<int>("relatedOrders");
        // The column is declared as qint64, so the id needs the cast; a plain int literal would
        // not match the column's type.
        QTest::newRow("waiting") << qint64(880001) << 0 << 0 << 0;
        QTest::newRow("came without spending") << qint64(880032) << 2 << 1 << 0;
        QTest::newRow("came and spent") << qint64(880033) << 2 << 3 << 0;
        QTest::newRow("came with orders") << qint64(880034) << 2 << 2 << 2;
        QTest::newRow("cancelled") << qint64(880038) << 3 << 0 << 0;
    }
    void detailOfEachOutcome()
    {
        QFETCH(qint64, id);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        const QJsonObject data = appointments.answerFor("ec/book/queryBookDetail", satBody("7001", {{"reserveOrderId", id}}), kSatWid)
                                     .value("data").toObject();
        QCOMPARE(data.value("id").toInteger(), id);
        QTEST(data.value("status").toInt(), "status");
        QTEST(data.value("consumeType").toInt(), "consumeType");
        QTEST(int(data.value("relatedOrderList").toArray().size()), "relatedOrders");
        const QJsonArray rows = data.value("keyValues").toArray();
        // Checked before the rows are indexed below, so a short list fails here with a clear
        // cause.
        QVERIFY(rows.size() >= 6);
        // The first row has no space above it and the second must have some, so the spacing
        // separates rows without pushing the list down.
        QCOMPARE(rows.at(0).toObject().value("upSpacing").toDouble(), 0.0);
        QVERIFY(rows.at(1).toObject().value("upSpacing").toDouble() > 0);
    }

    // Each row is one accepted outcome. The amount is what the list shows afterwards, and it stays
    // 0 where the outcome carries no spending.
    void handlingMovesTheAppointment_data()
    {
        QTest::addColumn<QJsonObject>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("amount");
        QTest::newRow("did not come") << QJsonObject{{"status", 1}} << 1 << 0.0;
        QTest::newRow("came, no spending") << QJsonObject{{"status", 2}, {"consumeType", 1}} << 2 << 0.0;
        QTest::newRow("came, spent") << QJsonObject{{"status", 2}, {"consumeType", 3}, {"consumeAmount", 12.5}} << 2 << 12.5;
        // The order numbers are too large for a 32-bit int, hence qint64. They are accepted for
        // this appointment's customer, while handlingRefused sends the first of them for another
        // appointment and is refused.
        QTest::newRow("came, two orders")
            << QJsonObject{{"status", 2}, {"consumeType", 2}, {"orderNoList", QJsonArray{qint64(2026121900000101), qint64(2026121900000102)}},
                           {"consumeAmount", 30.5}}
            << 2 << 30.5;
    }
    void handlingMovesTheAppointment()
    {
        QFETCH(QJsonObject, outcome);
        QFETCH(int, status);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        outcome.insert("reserveOrderId", 880004); // 张小姐's, waiting on the 22nd
        const QJsonObject answer = appointments.answerFor("ec/book/dealWithBook", satBody("7001", outcome), kSatWid);
        QCOMPARE(answer.value("data").toObject().value("isSucceed").toBool(), true);
        QCOMPARE(appointments.dealt(), 1);
        // Reads the appointment back by its id and without a status, because it has left the
        // waiting list by now. The id leaves one group with one row, so taking the first of each
        // is enough.
        const QJsonObject row = appointments.answerFor("ec/book/queryBookList", satBody("7001", {{"reserveOrderId", 880004}}), kSatWid)
                                    .value("data").toObject().value("pageList").toArray().at(0).toObject()
                                    .value("reserveOrderList").toArray().at(0).toObject();
        QCOMPARE(row.value("status").toInt(), status);
        QTEST(row.value("consumeAmount").toDouble(), "amount");
        const QJsonObject waiting = appointments.answerFor("ec/book/queryBookList", satBody("7001", {{"status", 0}}), kSatWid);
        // One of the 25 waiting appointments was handled, which leaves 24.
        QCOMPARE(waiting.value("data").toObject().value("totalCount").toInt(), 24);
        // The 22nd now counts seven waiting appointments.
        QCOMPARE(satGroups(waiting).at(1), QStringLiteral("7:7"));
    }

    // The codes keep the causes apart: 40301 for a store with neither right, 34001 for an
    // appointment outside the store's scope, 34002 for one whose status no longer allows handling,
    // and 40002 for an outcome that is not acceptable.
    void handlingRefused_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("cancelled") << "7001" << QJsonObject{{"reserveOrderId", 880038}, {"status", 1}} << "34002";
        // The forged "store" scope must not widen what the store may change, just as it does not
        // widen what it may list.
        QTest::newRow("another guide's, forged") << "7002" << QJsonObject{{"reserveOrderId", 880046}, {"status", 1}, {"permiss", "store"}} << "34001";
        QTest::newRow("another store's") << "7002" << QJsonObject{{"reserveOrderId", 880001}, {"status", 1}} << "34001";
        QTest::newRow("no right") << "7005" << QJsonObject{{"reserveOrderId", 880001}, {"status", 1}} << "40301";
        // The spending type needs an amount above 0. The next row shows there is an upper limit as
        // well.
        QTest::newRow("amount 0") << "7001" << QJsonObject{{"reserveOrderId", 880001}, {"status", 2}, {"consumeType", 3}, {"consumeAmount", 0}} << "40002";
        QTest::newRow("amount too large") << "7001" << QJsonObject{{"reserveOrderId", 880001}, {"status", 2}, {"consumeType", 3}, {"consumeAmount", 1000000000}} << "40002";
        QTest::newRow("another customer's order")
            << "7001" << QJsonObject{{"reserveOrderId", 880001}, {"status", 2}, {"consumeType", 2}, {"orderNoList", QJsonArray{qint64(2026121900000101)}}} << "40002";
        QTest::newRow("unknown outcome") << "7001" << QJsonObject{{"reserveOrderId", 880001}, {"status", 0}} << "40002";
    }
    void handlingRefused()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        const qint64 id = param.value("reserveOrderId").toInteger();
        // Read through the accessor, which takes no store, so the status is also known for
        // appointments the acting store may not see.
        const int before = appointments.appointment(id).value("status").toInt();
        QTEST(appointments.answerFor("ec/book/dealWithBook", satBody(store, param), kSatWid).value("errcode").toString(), "errcode");
        QCOMPARE(appointments.appointment(id).value("status").toInt(), before);
        // The counter must stay at 0 as well, since a refused request does not count as handled.
        QCOMPARE(appointments.dealt(), 0);
    }

    // With the switch on, the envelope still says errcode 0 and the failure shows in isSucceed
    // alone. A client that looks just at errcode would take this for a success.
    void failureSwitchAnswersNotSucceeded()
    {
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        appointments.setDealFailure(true);
        const QJsonObject answer =
            appointments.answerFor("ec/book/dealWithBook", satBody("7001", {{"reserveOrderId", 880001}, {"status", 1}}), kSatWid);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        // The default of true makes the check fail when isSucceed is missing, so the field has to
        // be present and false.
        QCOMPARE(answer.value("data").toObject().value("isSucceed").toBool(true), false);
        QCOMPARE(appointments.appointment(880001).value("status").toInt(), 0);
        // Reset also turns the failure switch off: the same request succeeds right after it.
        appointments.reset();
        QVERIFY(appointments.answerFor("ec/book/dealWithBook", satBody("7001", {{"reserveOrderId", 880001}, {"status", 1}}), kSatWid)
                    .value("data").toObject().value("isSucceed").toBool());
    }

    // 25 orders at ten to a page leave 5 for page 3. In the last row the acting store is still
    // 7001 but the orders asked for are those of 7002, and that is refused.
    void relatedOrderPages_data()
    {
        QTest::addColumn<QString>("queryStoreId");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("rows");
        QTest::newRow("page 1") << "7001" << 1 << "0" << 10;
        QTest::newRow("page 3") << "7001" << 3 << "0" << 5;
        QTest::newRow("another store") << "7002" << 1 << "40301" << 0;
    }
    void relatedOrderPages()
    {
        QFETCH(QString, queryStoreId);
        QFETCH(int, pageIndex);
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = appointments.answerFor(
            "ec/book/queryRelatedOrderList",
            satBody("7001", {{"queryWid", 20001}, {"queryStoreId", queryStoreId}, {"pageIndex", pageIndex}, {"pageSize", 10}}), kSatWid);
        QTEST(answer.value("errcode").toString(), "errcode");
        QTEST(int(answer.value("data").toObject().value("pageList").toArray().size()), "rows");
        // The total is compared for accepted requests alone, as a refusal has no page to count.
        if (answer.value("errcode").toString() == QLatin1String("0"))
            QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), 25);
    }

    // No page size is sent. Twelve names with two left on page 2 means the default page holds ten.
    void namesInTwoPages()
    {
        SandboxAppointments appointments(SandboxGateway::defaultFixturesDir());
        const QJsonObject second = appointments.answerFor("ec/book/queryBookNameList", satBody("7001", {{"pageIndex", 2}}), kSatWid)
                                       .value("data").toObject();
        QCOMPARE(second.value("totalCount").toInt(), 12);
        QCOMPARE(second.value("pageList").toArray().size(), 2);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc must be included after it or
// the build fails at linking.
QN_TEST_MAIN(tst_SandboxAppointments)
#include "tst_SandboxAppointments.moc"
