// The sandbox's customer book on its own: lists per store and guide, every condition of the
// query, sorting with stamps in seconds and milliseconds alike, paging with the counts, the
// guide-task list, the tag-system status switch, the code lookup, and the refusals of forged
// requests (a guide asking for the store-wide list or another guide's customers).

#include "QNTestMain.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Most tests send a request body straight to SandboxCustomerBook::answer through cbAsk and reduce
// the reply to the list of customer wids, which is compared with the expected wids in order.
// cbResult and cbWids unpack the reply, and cbAll asks for one page large enough to hold a whole
// store. One book object is shared and put back by reset() before each run, because overridden
// customers and the switched status live in it. The last tests call the static functions, which
// take the fixtures directory in place of a book.
const QString kCbList = QStringLiteral("/ec/guideCustomer/queryCustomerList");
const QString kCbAppointed = QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers");
const QString kCbLookup = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
const QString kCbStatus = QStringLiteral("ZODud.guideCustomer.checkUpgradeStatus");
const QString kCbSession = QStringLiteral("10006");

// Stamps of the fixture customers, as the fixture file states them (milliseconds, +08:00 days).
constexpr qint64 kCbDay = 86400000;
// The three bases are midnight at +08:00, which is 16:00 UTC on the day before. Adding n * kCbDay
// gives the start of a later day, and taking 1 off gives the last millisecond of the day before
// it.
constexpr qint64 kCbCreateBase = 1735660800000;  // 2025-01-01
constexpr qint64 kCbMemberBase = 1748707200000;  // 2025-06-01
constexpr qint64 kCbConsumeBase = 1793462400000; // 2026-11-01

// The defaults are the store where the acting user holds the store-wide right. Passing 7002 with
// the same session makes that user a plain guide.
QJsonObject cbAsk(const SandboxCustomerBook &book, const QString &route, QJsonObject param,
                  const QString &storeId = QStringLiteral("7001"), const QString &session = kCbSession)
{
    // An empty storeId leaves the key out of the request, which is how the refusal for a missing
    // store is reached.
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return book.answer(route, QJsonObject{{"param", param}}, session);
}

// Missing levels turn into empty objects, so a refused answer gives an empty list here and no
// error. A test that expects an empty list therefore needs a look at errcode as well.
QJsonObject cbResult(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("userListInfoResultList").toObject();
}

// Keeps the order of the rows, so comparing two such lists checks the sorting along with the
// selection. A wid sent as text would read as 0 and fail the comparison.
QList<qint64> cbWids(const QJsonObject &answer)
{
    QList<qint64> wids;
    for (const QJsonValue &row : cbResult(answer).value("pageList").toArray())
        wids << row.toObject().value("wid").toInteger();
    return wids;
}

// Both ends are included: cbRange(1001, 1025) gives 25 wids. A last below first gives an empty
// list.
QList<qint64> cbRange(qint64 first, qint64 last)
{
    QList<qint64> wids;
    for (qint64 w = first; w <= last; ++w)
        wids << w;
    return wids;
}

// Every matching wid of a store-wide query, all pages at once.
QList<qint64> cbAll(const SandboxCustomerBook &book, QJsonObject param, const QString &storeId = QStringLiteral("7001"))
{
    // These two keys replace any paging in param. A page of 100 holds the whole list because the
    // largest store list expected here has 25 customers.
    param.insert("pageSize", 100);
    param.insert("pageIndex", 1);
    const QJsonObject answer = cbAsk(book, kCbList, param, storeId);
    // The function returns a list, so it cannot use QCOMPARE. The refusal is printed instead, and
    // the caller's failed comparison with an empty list then has its reason in the log.
    if (answer.value("errcode").toString() != QLatin1String("0"))
        qWarning() << answer;
    return cbWids(answer);
}
} // namespace

// The tests come in pairs, a _data function that fills a table and a test of the same name that
// runs once per row. A new case is usually one more row.
class tst_SandboxCustomerBook : public QObject
{
    Q_OBJECT

private:
    SandboxCustomerBook m_book{SandboxGateway::defaultFixturesDir()};

private slots:
    // Runs before each test function and each data row, so a customer overridden or a status
    // switched in one run cannot reach the next, even when that run stopped at a failed check.
    void init() { m_book.reset(); }

    // The gateway answers the book's routes through this service.
    void registeredInTheGateway()
    {
        // The book under test here is the gateway's own instance, not m_book, so this also covers
        // that the gateway has the service registered.
        SandboxGateway gateway;
        SandboxCustomerBook &book = gateway.service<SandboxCustomerBook>();
        for (const QString &route : {kCbList, QStringLiteral("/zodud") + kCbList, kCbAppointed, kCbLookup, kCbStatus})
            QVERIFY2(book.handles(route), qPrintable(route));
        QVERIFY(!book.handles(QStringLiteral("/ec/goods/queryGoodsList")));
    }

    // Whose customers a list holds: the store's with the store-wide right, else the guide's own.
    void listsPerStoreAndGuide_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QList<qint64>>("wids");
        // The acting user holds the store-wide right in 7001. List type 2 gives all 25 customers,
        // type 1 the 8 of their own, and no type at all gives the whole store.
        QTest::newRow("customer management: the whole store") << "7001" << QJsonObject{{"customerListType", 2}} << cbRange(1001, 1025);
        QTest::newRow("store-wide account, its own customers") << "7001" << QJsonObject{{"customerListType", 1}} << cbRange(1001, 1008);
        QTest::newRow("store-wide account, no list type") << "7001" << QJsonObject{} << cbRange(1001, 1025);
        // 10007 has customers 1009 to 1025, which together with the 8 of the acting user make up
        // the 25 of the store. The wid is given as text here and as a number further down.
        QTest::newRow("store-wide account narrows to a guide")
            << "7001" << QJsonObject{{"customerListType", 2}, {"guiderWid", "10007"}} << cbRange(1009, 1025);
        QTest::newRow("guide: own customers only") << "7002" << QJsonObject{{"customerListType", 1}} << cbRange(2001, 2012);
        // Without the store-wide right, a missing list type falls back to the guide's own
        // customers, while in 7001 it meant everyone.
        QTest::newRow("guide without list type: still own only") << "7002" << QJsonObject{} << cbRange(2001, 2012);
        // A guide may name themself. Naming another guide in the same place is refused, see
        // refusals_data.
        QTest::newRow("guide naming themself") << "7002" << QJsonObject{{"customerListType", "1"}, {"guiderWid", 10006}}
                                               << cbRange(2001, 2012);
    }
    void listsPerStoreAndGuide()
    {
        QFETCH(QString, storeId);
        QFETCH(QJsonObject, param);
        QFETCH(QList<qint64>, wids);
        // Compared in order, so the rows also fix that an unsorted list comes by rising wid.
        QCOMPARE(cbAll(m_book, param, storeId), wids);
    }

    // Pages of 10 with the counts: 25 customers, 17 of them members.
    void pagesWithCounts_data()
    {
        // The column holds a QJsonValue so that a row can send the page number as a number or as
        // text.
        QTest::addColumn<QJsonValue>("pageIndex");
        QTest::addColumn<QList<qint64>>("wids");
        QTest::newRow("page 1") << QJsonValue(1) << cbRange(1001, 1010);
        QTest::newRow("page 2 as text") << QJsonValue("2") << cbRange(1011, 1020);
        QTest::newRow("page 3") << QJsonValue(3) << cbRange(1021, 1025);
        QTest::newRow("beyond the end") << QJsonValue(4) << QList<qint64>{};
    }
    void pagesWithCounts()
    {
        QFETCH(QJsonValue, pageIndex);
        QFETCH(QList<qint64>, wids);
        // The prefixed and the plain route must give the same answer to the same request.
        for (const QString &route : {kCbList, QStringLiteral("/zodud") + kCbList}) {
            const QJsonObject answer = cbAsk(m_book, route, {{"pageSize", 10}, {"pageIndex", pageIndex}, {"customerListType", 2}});
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
            QCOMPARE(cbWids(answer), wids);
            const QJsonObject result = cbResult(answer);
            // The total counts the customers of the whole list, not the rows of the page: page 3
            // has 5 rows and page 4 none, and both still report 25.
            QCOMPARE(result.value("totalCount").toInteger(), 25);
            QCOMPARE(result.value("pageSize").toInteger(), 10);
            // The page number sent is echoed as a number. toVariant().toLongLong() brings 2 and
            // "2" to the same value for the comparison.
            QCOMPARE(result.value("pageNum").toInteger(), pageIndex.toVariant().toLongLong());
            // This count sits in data, beside the list and not inside it, and covers all pages. Of
            // 25 customers the 8 with wids 1003, 1006 and so on to 1024 are no members, which
            // leaves 17.
            QCOMPARE(answer.value("data").toObject().value("memberShipCount").toInteger(), 17);
        }
    }

    // The rows as the list sends them: the book's own keys stay inside; the edge cases are there.
    void rowsAsTheListSendsThem()
    {
        const QJsonObject answer = cbAsk(m_book, kCbList, {{"pageSize", 10}, {"pageIndex", 1}, {"customerListType", 2}});
        const QJsonArray rows = cbResult(answer).value("pageList").toArray();
        QCOMPARE(rows.size(), 10);
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            // These keys decide whose list a customer is in and which conditions match, so they
            // exist in the book but must not reach a client.
            for (const char *hidden : {"storeId", "guiderWid", "code", "filters"})
                QVERIFY2(!row.contains(QLatin1String(hidden)), hidden);
            // The key has to be there as text even for a customer who never traded; such a
            // customer has empty text, as row 2 below shows.
            QVERIFY(row.contains("lastConsumeTime") && row.value("lastConsumeTime").isString());
        }
        const QJsonObject first = rows.at(0).toObject();
        QJsonArray kinds;
        for (const QJsonValue &tag : first.value("customerTagList").toArray())
            kinds.append(tag.toObject().value("tagType"));
        // The first customer carries one tag of each kind from 1 to 5, in this order, so a client
        // meets all of them on its first row.
        QCOMPARE(kinds, (QJsonArray{1, 2, 3, 4, 5}));
        QCOMPARE(first.value("userOperationList").toArray().size(), 1);
        // Customer 1003 is the sparse record: no phone, no last trade and, further down, a rank of
        // -1 because 1003 is no member. Other tests build on these gaps.
        QCOMPARE(rows.at(2).toObject().value("phone").toString(), QString());
        QCOMPARE(rows.at(2).toObject().value("lastConsumeTime").toString(), QString());
        // The first page a shop owner sees names its customers plainly.
        for (const QJsonValue &value : rows)
            QVERIFY2(!value.toObject().value("nickname").toString().contains(QLatin1Char('<')), qPrintable(value.toObject().value("nickname").toString()));
        // Customer 1005 has an empty nickname and carries the name under nickName. A client has to
        // read both keys, and so does the search in conditionsNarrow_data.
        QCOMPARE(rows.at(4).toObject().value("nickname").toString(), QString());
        QVERIFY(!rows.at(4).toObject().value("nickName").toString().isEmpty());
        QCOMPARE(rows.at(2).toObject().value("cardRankId").toString(), QStringLiteral("-1"));
        // 13 digits are milliseconds and 10 digits are seconds. Neighbouring customers differ on
        // purpose of the test, so sorting and ranges have to bring both to one unit.
        QCOMPARE(rows.at(0).toObject().value("lastConsumeTime").toString().size(), 13);
        QCOMPARE(rows.at(1).toObject().value("lastConsumeTime").toString().size(), 10);
    }

    // A test's own customer: fields given for one wid answer in the list and the look-up, the
    // other customers and the filters keep the fixture's, and reset() drops them.
    void overriddenCustomer()
    {
        // The name holds tags and an entity. The book must hand it on character for character,
        // neither escaped nor stripped, so that a client's own handling of such a name can be
        // tested.
        const QString marked = QStringLiteral("<b>郭</b><img src=\"http://127.0.0.1/x.png\">&amp;马");
        // A null value takes the key out of the row and does not send null, as the missing phone
        // below shows.
        m_book.overrideCustomer(1004, {{"nickname", marked}, {"phone", QJsonValue::Null}});
        // Looks through page 1 with its 10 rows, so it finds wids 1001 to 1010. For others it
        // returns an empty object.
        auto rowOf = [this](qint64 wid) {
            const QJsonObject answer = cbAsk(m_book, kCbList, {{"pageSize", 10}, {"pageIndex", 1}, {"customerListType", 2}});
            for (const QJsonValue &row : cbResult(answer).value("pageList").toArray()) {
                if (row.toObject().value("wid").toInteger() == wid)
                    return row.toObject();
            }
            return QJsonObject();
        };
        // This check comes before the one for the phone: an empty object from rowOf would also
        // have no phone, and the name proves that the row was found.
        QCOMPARE(rowOf(1004).value("nickname").toString(), marked);
        QVERIFY(!rowOf(1004).contains("phone"));
        QCOMPARE(rowOf(1003).value("nickname").toString(), QStringLiteral("张娜"));
        // The look-up by code reads the same overridden fields as the list, so both views of a
        // customer agree.
        const QJsonObject found = cbAsk(m_book, kCbLookup, {{"searchWid", "QNCUST1004"}}).value("data").toObject();
        QCOMPARE(found.value("nickname").toString(), marked);
        // Called within the test to see the fixture values come back, the removed phone included.
        m_book.reset();
        QCOMPARE(rowOf(1004).value("nickname").toString(), QStringLiteral("郭晓马"));
        QCOMPARE(rowOf(1004).value("phone").toString(), QStringLiteral("13900001004"));
    }

    // Every condition key of the query, alone and combined, over the 25 customers of store 7001.
    void conditionsNarrow_data()
    {
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<QList<qint64>>("wids");
        // In the tables below, wids run by a pattern, such as all even ones or each third one.
        // That makes an expected list easy to check against the rows around it.
        QTest::newRow("search a name") << QJsonObject{{"searchKey", 8}, {"searchKeyWord", "李伟"}} << QList<qint64>{1002};
        // 1005 has an empty nickname, so this hit can come only from nickName.
        QTest::newRow("search the second name key") << QJsonObject{{"searchKey", 8}, {"searchKeyWord", "陈静"}} << QList<qint64>{1005};
        // A part of the number is enough. The phones end in the wid: 13900001010 contains 0000101,
        // and so do the numbers up to 13900001019, while 13900001009 does not.
        QTest::newRow("search part of a phone") << QJsonObject{{"searchKey", "8"}, {"searchKeyWord", "0000101"}} << cbRange(1010, 1019);
        // A word without searchKey is ignored, and so is an empty word with one. Neither gives an
        // empty list.
        QTest::newRow("search word without search key") << QJsonObject{{"searchKeyWord", "李伟"}} << cbRange(1001, 1025);
        QTest::newRow("empty search word") << QJsonObject{{"searchKey", 8}, {"searchKeyWord", ""}} << cbRange(1001, 1025);
        QTest::newRow("search finds nobody") << QJsonObject{{"searchKey", 8}, {"searchKeyWord", "不存在"}} << QList<qint64>{};
        QTest::newRow("group 3005") << QJsonObject{{"crowdIdList", QJsonArray{3005}}} << cbRange(1001, 1010);
        QTest::newRow("group 3001") << QJsonObject{{"crowdIdList", QJsonArray{3001}}}
                                    << QList<qint64>{1001, 1005, 1009, 1013, 1017, 1021, 1025};
        // A group that does not belong to this store matches nobody. It is not treated as a
        // malformed request.
        QTest::newRow("another store's group") << QJsonObject{{"crowdIdList", QJsonArray{3021}}} << QList<qint64>{};
        QTest::newRow("guide task 9102") << QJsonObject{{"cyclicQuestId", 9102}} << cbRange(1001, 1012);
        QTest::newRow("mini-program channel")
            << QJsonObject{{"channelIdList", QJsonArray{1}}}
            << QList<qint64>{1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020, 1022, 1024};
        // An empty id list means no condition. Reading it as "in none of these" would empty the
        // list whenever a client sends its unused filters along.
        QTest::newRow("no channel chosen") << QJsonObject{{"channelIdList", QJsonArray{}}} << cbRange(1001, 1025);
        QTest::newRow("members") << QJsonObject{{"membership", 1}}
                                 << QList<qint64>{1001, 1002, 1004, 1005, 1007, 1008, 1010, 1011, 1013, 1014, 1016, 1017,
                                                  1019, 1020, 1022, 1023, 1025};
        // Ranks split the 17 members: 9 have rank 101. The -1 in the next row stands for every
        // rank and gives all 17 again.
        QTest::newRow("members of rank 101") << QJsonObject{{"membership", 1}, {"membershipRankList", QJsonArray{101}}}
                                             << QList<qint64>{1001, 1004, 1007, 1010, 1013, 1016, 1019, 1022, 1025};
        QTest::newRow("members of every rank (-1)")
            << QJsonObject{{"membership", 1}, {"membershipRankList", QJsonArray{-1}}}
            << QList<qint64>{1001, 1002, 1004, 1005, 1007, 1008, 1010, 1011, 1013, 1014, 1016, 1017, 1019, 1020, 1022, 1023, 1025};
        // The flag acts when it is 1. A 0 does not select the non-members; cardType 0 further down
        // does that.
        QTest::newRow("membership 0 filters nothing") << QJsonObject{{"membership", 0}} << cbRange(1001, 1025);
        QTest::newRow("promoters") << QJsonObject{{"tuike", 1}} << QList<qint64>{1001, 1006, 1011, 1016, 1021};
        QTest::newRow("promoters of rank 202") << QJsonObject{{"tuike", 1}, {"tuikeRankIdList", QJsonArray{202}}}
                                               << QList<qint64>{1006, 1016};
        // The identity flags are joined with "or": 1003 is no promoter and 1006 is one, and both
        // are listed. Conditions of different kinds, such as gender and membership, are joined
        // with "and".
        QTest::newRow("fans or promoters") << QJsonObject{{"fans", 1}, {"tuike", 1}}
                                           << QList<qint64>{1001, 1003, 1005, 1006, 1007, 1009, 1011, 1013, 1015, 1016, 1017,
                                                            1019, 1021, 1023, 1025};
        // The 8 non-members without 1006 and 1021, who are promoters. 1003 stays in.
        QTest::newRow("ordinary customers") << QJsonObject{{"generalCustomer", 1}} << QList<qint64>{1003, 1009, 1012, 1015, 1018, 1024};
        // Identity 3 in the list form selects the same customers as the flag tuike.
        QTest::newRow("identity promoter") << QJsonObject{{"customerIdentityList", QJsonArray{3}}}
                                           << QList<qint64>{1001, 1006, 1011, 1016, 1021};
        QTest::newRow("old tag 15") << QJsonObject{{"tagIdList", QJsonArray{15}}} << QList<qint64>{1005, 1010, 1015, 1020, 1025};
        // The tag is matched by tagId. The name "x" belongs to no real choice and must not change
        // the result.
        QTest::newRow("tag-2.0 tag 18") << QJsonObject{{"tagAttrList", QJsonArray{QJsonObject{{"tagId", 18}, {"tagName", "x"}}}}}
                                        << QList<qint64>{1003, 1006, 1009, 1012, 1015, 1018, 1021, 1024};
        QTest::newRow("women") << QJsonObject{{"gender", 2}}
                               << QList<qint64>{1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020, 1022, 1024};
        // Three conditions at once leave the customers who meet all of them. 1016 is in the list
        // of women and in the list of members, and is the one left by the age.
        QTest::newRow("women members of age 1")
            << QJsonObject{{"gender", 2}, {"membership", 1}, {"age", 1}} << QList<qint64>{1016};
        QTest::newRow("income and education") << QJsonObject{{"income", 3}, {"education", "4"}}
                                              << QList<qint64>{1003, 1007, 1011, 1015, 1019, 1023};
        QTest::newRow("province and city") << QJsonObject{{"provinceCode", 330000}, {"cityCode", 330100}}
                                           << QList<qint64>{1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020, 1022, 1024};
        // Range bounds may be numbers or text, mixed within one range. Of the ten further
        // customers up to 2000 and beyond, those below 1000 and above 1500 drop out and five
        // remain.
        QTest::newRow("points 1000 to 1500") << QJsonObject{{"startPoint", 1000}, {"endPoint", "1500"}} << cbRange(1011, 1015);
        // Bounds with decimals are accepted in both forms, and the narrower range keeps the first
        // two of the five above.
        QTest::newRow("points with decimal bounds") << QJsonObject{{"startPoint", 1049.5}, {"endPoint", "1150.5"}}
                                                    << QList<qint64>{1011, 1012};
        QTest::newRow("points from 2000 (no upper bound)") << QJsonObject{{"startPoint", 2000}} << cbRange(1021, 1025);
        // Empty text leaves that side open, like a missing key. Text that is no number is refused
        // instead, see refusals_data.
        QTest::newRow("empty bound is no bound") << QJsonObject{{"startPoint", ""}, {"endPoint", 150}} << QList<qint64>{1001, 1002};
        QTest::newRow("balance up to 2000") << QJsonObject{{"endBalance", 2000}} << cbRange(1001, 1003);
        QTest::newRow("consumption amount from 30000") << QJsonObject{{"startConsumeAmount", 30000}} << cbRange(1022, 1025);
        // Equal bounds pick one exact value, which shows that both ends of a range are included.
        QTest::newRow("consumption count 7") << QJsonObject{{"startConsumeNum", 7}, {"endConsumeNum", 7}}
                                             << QList<qint64>{1007, 1014, 1021};
        QTest::newRow("average order price from 15000") << QJsonObject{{"startAverageOrderPrice", "15000"}} << QList<qint64>{1015, 1022, 1023};
        QTest::newRow("recharge amount from 20000")
            << QJsonObject{{"startTotalRechargeAmount", 20000}}
            << QList<qint64>{1003, 1004, 1007, 1008, 1011, 1012, 1015, 1016, 1019, 1020, 1023, 1024};
        QTest::newRow("three recharges") << QJsonObject{{"startTotalRechargeNum", 3}, {"endTotalRechargeNum", 3}}
                                         << QList<qint64>{1004, 1008, 1012, 1016, 1020, 1024};
        // Two different ranges with one bound each, a count from below and an amount from above. A
        // customer has to meet both.
        QTest::newRow("two safeguards") << QJsonObject{{"startRightSafeguardNum", 2}, {"endRightSafeguardAmount", 1000}}
                                        << QList<qint64>{1003, 1006, 1009, 1012, 1015, 1018, 1021, 1024};
        // Here 0 is a value to match, unlike membership 0, and gives the 8 customers who are no
        // members.
        QTest::newRow("card type 0 (non-members)") << QJsonObject{{"cardType", 0}}
                                                   << QList<qint64>{1003, 1006, 1009, 1012, 1015, 1018, 1021, 1024};
        // The upper bound is the last millisecond of the seventh day, 2025-01-07 at +08:00, so a
        // customer created at the next midnight would be out.
        QTest::newRow("became a customer in the first week")
            << QJsonObject{{"customerStartTime", kCbCreateBase}, {"customerEndTime", kCbCreateBase + 7 * kCbDay - 1}}
            << QList<qint64>{1001, 1002, 1003};
        QTest::newRow("became a member in the first days")
            << QJsonObject{{"membershipStartTime", kCbMemberBase}, {"membershipEndTime", kCbMemberBase + 3 * kCbDay}}
            << QList<qint64>{1001, 1002};
        // Days count from 0 at the base. The range starts at midnight of day 3 and ends one
        // millisecond before day 6. The matching customers have stamps in both units, so each has
        // to be converted before comparing.
        QTest::newRow("last trade on days 3 to 5, bounds in ms")
            << QJsonObject{{"startConsumeTime", kCbConsumeBase + 3 * kCbDay}, {"endConsumeTime", kCbConsumeBase + 6 * kCbDay - 1}}
            << QList<qint64>{1004, 1005, 1006};
        // The same range in seconds: 1793721600 to 1793980799. The integer division turns the last
        // millisecond of day 5 into its last second. The end is sent as text, and the result must
        // equal that of the row above.
        QTest::newRow("last trade on days 3 to 5, bounds in s")
            << QJsonObject{{"startConsumeTime", (kCbConsumeBase + 3 * kCbDay) / 1000},
                           {"endConsumeTime", QString::number((kCbConsumeBase + 6 * kCbDay - 1) / 1000)}}
            << QList<qint64>{1004, 1005, 1006};
        // A lower bound of 0 lets in any real stamp. 1003 has an empty one, which must count as no
        // trade and not as time 0, so 24 of the 25 remain.
        QTest::newRow("no last trade never matches a trade range")
            << QJsonObject{{"startConsumeTime", 0}} << (QList<qint64>{1001, 1002} + cbRange(1004, 1025));
    }
    void conditionsNarrow()
    {
        QFETCH(QJsonObject, query);
        QFETCH(QList<qint64>, wids);
        // The conditions travel in queryParameter, beside the list type. Type 2 makes all 25
        // customers the starting set for each row.
        QCOMPARE(cbAll(m_book, {{"customerListType", 2}, {"queryParameter", query}}), wids);
    }

    // The sort options of the list and the order they give; stamps in seconds and milliseconds
    // compare as the same instants.
    void sorting_data()
    {
        QTest::addColumn<QJsonValue>("orderBy");
        // Holds just the first few wids, enough to tell the order without spelling out the whole
        // list.
        QTest::addColumn<QList<qint64>>("firstWids");
        // Builds an option as a client sends it back, with code and field alike. The name is a
        // filler, since the order must not depend on the label.
        const auto option = [](const char *code, const char *sort) {
            return QJsonValue(QJsonObject{{"name", "x"}, {"code", code}, {"sort", sort}, {"field", code}});
        };
        QTest::newRow("no option") << QJsonValue() << QList<qint64>{1001, 1002, 1003};
        QTest::newRow("default") << option("default", "1") << QList<qint64>{1001, 1002, 1003};
        // Were raw numbers compared, each 13-digit stamp would come before each 10-digit one, and
        // milliseconds would always look newer. Converted to one unit, the order is by day.
        QTest::newRow("last trade, newest first") << option("lastConsumeTime", "1") << QList<qint64>{1025, 1024, 1023};
        QTest::newRow("consumption amount") << option("consumeAmount", "1") << QList<qint64>{1025, 1024, 1023};
        // These three share the count of 7, as the condition row for count 7 shows. Customers who
        // tie stay in the order of their wids.
        QTest::newRow("consumption count") << option("consumeCount", "1") << QList<qint64>{1007, 1014, 1021};
        QTest::newRow("points") << option("point", "1") << QList<qint64>{1025, 1024, 1023};
        // A sort of "0" puts the smallest value first, and "1" the largest in the rows above.
        QTest::newRow("balance, least first") << option("balance", "0") << QList<qint64>{1001, 1002, 1003};
        // An option without field is still understood by its code.
        QTest::newRow("code without field") << QJsonValue(QJsonObject{{"code", "point"}, {"sort", "1"}}) << QList<qint64>{1025, 1024};
    }
    void sorting()
    {
        QFETCH(QJsonValue, orderBy);
        QFETCH(QList<qint64>, firstWids);
        QJsonObject param{{"customerListType", 2}};
        // The null of the first row stands for "no option", so the key is left out and not sent as
        // null.
        if (!orderBy.isNull())
            param.insert("orderBy", orderBy);
        // Compares the start of the list with the expected wids. A list that came back too short
        // fails as well.
        QCOMPARE(cbAll(m_book, param).mid(0, firstWids.size()), firstWids);
    }

    void sortOptionsPerList()
    {
        const QJsonObject store = cbAsk(m_book, kCbList, {{"customerListType", 2}});
        QStringList names;
        for (const QJsonValue &option : store.value("data").toObject().value("sortFild").toArray())
            names << option.toObject().value("name").toString();
        // The options are offered in this order, and the names are what the user reads. The key
        // sortFild is spelled as the answer has it.
        QCOMPARE(names, (QStringList{"默认排序", "最近消费", "消费金额最高", "消费次数最多", "积分最多", "余额最少"}));
        const QJsonObject guide = cbAsk(m_book, kCbList, {{"customerListType", 1}}, QStringLiteral("7002"));
        // A guide's own list offers 4 of these options. Sorting by points is not among them, and
        // refusals_data checks that it is refused there.
        QCOMPARE(guide.value("data").toObject().value("sortFild").toArray().size(), 4);
    }

    // The customers a guide task appoints, still only the guide's own.
    void appointedCustomers_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QList<qint64>>("wids");
        // Task 9101 appoints customers of this guide, so all six are visible to them.
        QTest::newRow("guide's task") << "7002" << QJsonObject{{"customerListType", 1}, {"queryParameter", QJsonObject{{"cyclicQuestId", 9101}}}}
                                      << cbRange(2001, 2006);
        // The task covers 1001 to 1012, as the condition row for 9102 shows, but the test asks for
        // a page of 10 and so sees the list end at 1010.
        QTest::newRow("store's task") << "7001" << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{{"cyclicQuestId", "9102"}}}}
                                      << cbRange(1001, 1010);
        // On this route a missing task id gives an empty list. On the ordinary list the same
        // missing condition would leave everyone in.
        QTest::newRow("no task id lists nobody") << "7002" << QJsonObject{{"customerListType", 1}} << QList<qint64>{};
    }
    void appointedCustomers()
    {
        QFETCH(QString, storeId);
        QFETCH(QJsonObject, param);
        QFETCH(QList<qint64>, wids);
        param.insert("pageSize", 10);
        param.insert("pageIndex", 1);
        const QJsonObject answer = cbAsk(m_book, kCbAppointed, param, storeId);
        // Checked before the wids because a refusal would also read as an empty list and could
        // pass for the row that expects nobody.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(cbWids(answer), wids);
    }

    // Forged or malformed requests are refused with a Chinese message, never narrowed silently.
    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        // The right is looked at per store: the same session gets the store-wide list in 7001 and
        // is refused in 7002.
        QTest::newRow("guide asks for the store-wide list")
            << kCbList << "7002" << kCbSession << QJsonObject{{"customerListType", 2}} << SandboxCustomerBook::NoRightCode;
        QTest::newRow("guide names another guide")
            << kCbList << "7002" << kCbSession << QJsonObject{{"customerListType", 1}, {"guiderWid", "10008"}}
            << SandboxCustomerBook::OtherGuideCode;
        // The other guide can also be named inside queryParameter. Both places have to be checked,
        // or the condition would be a way around the refusal above.
        QTest::newRow("another guide inside the conditions")
            << kCbList << "7002" << kCbSession << QJsonObject{{"queryParameter", QJsonObject{{"guiderWid", 10008}}}}
            << SandboxCustomerBook::OtherGuideCode;
        // The task route applies the same right as the ordinary list, even though the task itself
        // is one this guide may see.
        QTest::newRow("forged store-wide task list")
            << kCbAppointed << "7002" << kCbSession
            << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{{"cyclicQuestId", 9101}}}}
            << SandboxCustomerBook::NoRightCode;
        QTest::newRow("no session") << kCbList << "7001" << QString() << QJsonObject{} << SandboxCustomerBook::NoSessionCode;
        // cbAsk leaves the key out for the empty text, so the book receives a request without a
        // store.
        QTest::newRow("no store") << kCbList << QString() << kCbSession << QJsonObject{} << SandboxCustomerBook::NoStoreCode;
        QTest::newRow("store without customer rights") << kCbList << "7003" << kCbSession << QJsonObject{}
                                                       << SandboxCustomerBook::NoRightCode;
        // Numbers may come as text, but the text has to be a number: "1" is accepted in
        // listsPerStoreAndGuide_data and "abc" is not.
        QTest::newRow("list type no number") << kCbList << "7001" << kCbSession << QJsonObject{{"customerListType", "abc"}}
                                             << SandboxCustomerBook::BadRequestCode;
        QTest::newRow("conditions no object") << kCbList << "7001" << kCbSession << QJsonObject{{"queryParameter", "x"}}
                                              << SandboxCustomerBook::BadRequestCode;
        // An unreadable bound is refused. Dropping it would quietly return more customers than
        // were asked for.
        QTest::newRow("range bound no number") << kCbList << "7001" << kCbSession
                                               << QJsonObject{{"queryParameter", QJsonObject{{"startPoint", "abc"}}}}
                                               << SandboxCustomerBook::BadRequestCode;
        QTest::newRow("id list of texts") << kCbList << "7001" << kCbSession
                                          << QJsonObject{{"queryParameter", QJsonObject{{"tagIdList", QJsonArray{"a"}}}}}
                                          << SandboxCustomerBook::BadRequestCode;
        // Sort options are matched against the ones the list offers, and anything else is refused,
        // not ignored.
        QTest::newRow("unknown sort option") << kCbList << "7001" << kCbSession
                                             << QJsonObject{{"orderBy", QJsonObject{{"code", "wid; drop"}, {"field", "wid; drop"}}}}
                                             << SandboxCustomerBook::BadRequestCode;
        // The same option is valid for the list of store 7001. What may be sorted by depends on
        // the list the user gets.
        QTest::newRow("sort option the guide's list lacks")
            << kCbList << "7002" << kCbSession
            << QJsonObject{{"customerListType", 1}, {"orderBy", QJsonObject{{"code", "point"}, {"field", "point"}}}}
            << SandboxCustomerBook::BadRequestCode;
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QString, storeId);
        QFETCH(QString, session);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        const QJsonObject answer = cbAsk(m_book, route, param, storeId, session);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // Data may be present, but the customer list must not be in it.
        QVERIFY(!answer.contains("data") || answer.value("data").toObject().value("userListInfoResultList").isUndefined());
        const QString message = answer.value("errmsg").toString();
        // The first character has to lie above 0x2e80, where the CJK blocks of Unicode begin, so a
        // message in Latin letters fails. The test for empty text comes first because at(0) needs
        // a character.
        QVERIFY2(!message.isEmpty() && message.at(0).unicode() > 0x2e80, qPrintable(message));
    }

    // The tag-system status a test can switch; reset goes back to the tag system 2.0.
    void upgradeStatusSwitches()
    {
        // The body is empty: this route needs neither a store nor other parameters. The default -9
        // is no expected status, so a missing or non-numeric one fails the comparison.
        const auto status = [this] {
            return m_book.answer(kCbStatus, QJsonObject{}, kCbSession).value("data").toObject().value("status").toInt(-9);
        };
        QCOMPARE(status(), 2);
        m_book.setUpgradeStatus(1);
        QCOMPARE(status(), 1);
        // The getter and the answer on the route must agree after the switch.
        QCOMPARE(m_book.upgradeStatus(), 1);
        m_book.reset();
        QCOMPARE(status(), 2);
    }

    // Codes (and wids, phones) to customers, within what the acting user may see.
    void lookup_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        // A wid of 0 marks the rows that expect a refusal, and lookup() branches on it.
        QTest::addColumn<qint64>("wid");
        QTest::newRow("store code") << "7001" << QJsonObject{{"searchWid", "QNCUST1012"}} << "0" << qint64(1012);
        QTest::newRow("wid as code") << "7001" << QJsonObject{{"searchWid", "1020"}} << "0" << qint64(1020);
        QTest::newRow("guide's own customer") << "7002" << QJsonObject{{"searchWid", "QNCUST2003"}} << "0" << qint64(2003);
        // The customer exists but belongs to another guide. The code differs from that for an
        // unknown customer.
        QTest::newRow("another guide's customer")
            << "7002" << QJsonObject{{"searchWid", "QNCUST2015"}} << SandboxCustomerBook::NotVisibleCode << qint64(0);
        // With searchType 1 the same code is answered, so a guide can bill a customer who is not
        // their own.
        QTest::newRow("another guide's customer for billing")
            << "7002" << QJsonObject{{"searchWid", "QNCUST2015"}, {"searchType", 1}} << "0" << qint64(2015);
        // A customer of another store gives the same error as a code that does not exist.
        QTest::newRow("another store's code") << "7001" << QJsonObject{{"searchWid", "QNCUST2003"}}
                                              << SandboxCustomerBook::NoCustomerCode << qint64(0);
        QTest::newRow("by phone") << "7001" << QJsonObject{{"mobileNo", "13900001007"}, {"searchType", 1}} << "0" << qint64(1007);
        QTest::newRow("unknown code") << "7001" << QJsonObject{{"searchWid", "QNCUST9999"}} << SandboxCustomerBook::NoCustomerCode
                                      << qint64(0);
        // With neither code nor phone the answer is "no customer", not a malformed request.
        QTest::newRow("nothing to look for") << "7001" << QJsonObject{} << SandboxCustomerBook::NoCustomerCode << qint64(0);
    }
    void lookup()
    {
        QFETCH(QString, storeId);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(qint64, wid);
        const QJsonObject answer = cbAsk(m_book, kCbLookup, param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (wid == 0) {
            // A refused row ends after this check, since there is no customer to compare.
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("wid").toInteger(), wid);
        // The answer says that the customer has a guide and names them. Both are checked because a
        // client may rely on either.
        QVERIFY(data.value("bindGuide").toBool());
        QVERIFY(!data.value("guideWid").toString().isEmpty());
    }

    // The helpers other services use.
    void helpers()
    {
        const QString dir = SandboxGateway::defaultFixturesDir();
        // Other than a row of the list, this record keeps storeId and guiderWid, which a caller
        // needs to judge who may see the customer. The matching data under filters is still taken
        // out.
        const QJsonObject customer = SandboxCustomerBook::customer(dir, 2013);
        QCOMPARE(customer.value("storeId").toString(), QStringLiteral("7002"));
        QCOMPARE(customer.value("guiderWid").toString(), QStringLiteral("10008"));
        QCOMPARE(customer.value("wid").toInteger(), 2013);
        QVERIFY(!customer.contains("filters"));
        // An unknown wid gives an empty object, so callers can test with isEmpty().
        QVERIFY(SandboxCustomerBook::customer(dir, 999999).isEmpty());

        // Rights belong to a store: 7001 holds the store-wide entry, while 7002 holds entries for
        // a guide's own customers.
        QVERIFY(SandboxCustomerBook::storeHolds(dir, "7001", "zoDud#work.customermanage#all"));
        QVERIFY(SandboxCustomerBook::storeHolds(dir, "7001", "zoDud#work.customermanage#tagging"));
        QVERIFY(!SandboxCustomerBook::storeHolds(dir, "7002", "zoDud#work.customermanage#all"));
        QVERIFY(SandboxCustomerBook::storeHolds(dir, "7002", "zoDud#work.mycustomer#tagging"));
        QVERIFY(SandboxCustomerBook::storeHolds(dir, "7002", "zoDud#work.sendticket#all"));
        // A whole entry, not a part of one.
        QVERIFY(!SandboxCustomerBook::storeHolds(dir, "7001", "zoDud#work.customer"));
        // An empty name is held by no store, so a caller without a name does not get a yes.
        QVERIFY(!SandboxCustomerBook::storeHolds(dir, "7001", QString()));
    }

    void canSee_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("session");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<bool>("visible");
        // Customer 1020 belongs to guide 10007. The acting user sees them through the store-wide
        // right.
        QTest::newRow("store-wide: another guide's customer") << "7001" << "10006" << qint64(1020) << true;
        QTest::newRow("guide: own customer") << "7002" << "10006" << qint64(2012) << true;
        // This row and the next ask for the same customer with two sessions. Only the guide who
        // has the customer gets true.
        QTest::newRow("guide: another guide's customer") << "7002" << "10006" << qint64(2013) << false;
        QTest::newRow("the other guide: own customer") << "7002" << "10008" << qint64(2013) << true;
        QTest::newRow("another store's customer") << "7001" << "10006" << qint64(2001) << false;
        // Without a store or a session the answer is false even though customer 1001 exists, so
        // missing details never open access.
        QTest::newRow("no store") << "" << "10006" << qint64(1001) << false;
        QTest::newRow("no session") << "7001" << "" << qint64(1001) << false;
        QTest::newRow("unknown customer") << "7001" << "10006" << qint64(5) << false;
    }
    void canSee()
    {
        QFETCH(QString, storeId);
        QFETCH(QString, session);
        QFETCH(qint64, wid);
        QFETCH(bool, visible);
        // canSee takes its session and store from the request, so a bare context with these two
        // parts is enough here.
        RequestContext request;
        request.sessionWid = session;
        QJsonObject param;
        // The row without a store sends no key at all, the same shape as in cbAsk.
        if (!storeId.isEmpty())
            param.insert("storeId", storeId);
        request.json = QJsonObject{{"param", param}};
        QCOMPARE(SandboxCustomerBook::canSee(SandboxGateway::defaultFixturesDir(), request, wid), visible);
    }
};

// As the class has Q_OBJECT and lives in this .cpp, the moc output is included after it, where the
// full class is known.
QN_TEST_MAIN(tst_SandboxCustomerBook)
#include "tst_SandboxCustomerBook.moc"
