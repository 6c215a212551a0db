// The sandbox's customer filter lists on their own: membership levels and customer tags by
// search type, the two tag lists page by page with their totals, the tag system 2.0 narrowed to
// the kinds asked for, and every route refused outside the customer stores.

#include "QNTestMain.h"
#include "SandboxCustomerFilter.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The store is merged into a copy of param under "storeId", replacing a value already there, and
// the result is wrapped as {"param": ...}, the body shape that answer() is given. Callers that
// name no store ask for 7001.
QJsonObject customerFilterAsk(const char *route, QJsonObject param, const QString &store = QStringLiteral("7001"))
{
    // The test is for null, not for empty: QString() leaves the key out of the body, while ""
    // would still send it with an empty text.
    if (!store.isNull())
        param.insert(QStringLiteral("storeId"), store);
    return SandboxCustomerFilter::answer(SandboxGateway::defaultFixturesDir(), QString::fromLatin1(route), QJsonObject{{"param", param}});
}

// Joins the ids in list order, so one string comparison checks the ids, their number and their
// order. An entry without the key adds "0" instead of vanishing, and an empty list gives an empty
// string.
QString customerFilterIds(const QJsonArray &list, const char *key)
{
    QStringList ids;
    for (const QJsonValue &entry : list)
        ids << QString::number(entry.toObject().value(QLatin1String(key)).toInteger());
    return ids.join(QLatin1Char(','));
}
} // namespace

// Qt Test calls each _data() function first and then runs the slot of the same name once per row,
// so a new case is normally just a new row. The .moc include at the end is needed because Q_OBJECT
// stands in a .cpp.
class tst_SandboxCustomerFilter : public QObject
{
    Q_OBJECT

private slots:
    void routes_data()
    {
        QTest::addColumn<QString>("route");
        // The same path counts with and without the "/zodud" prefix, while a neighbour under
        // "/ec/guideCustomer/" must be left alone, so matching on the common beginning of the path
        // would fail the last row.
        QTest::addColumn<bool>("handled");
        QTest::newRow("sub-information") << "/ec/guideCustomer/queryCustomerConditionSubInfo" << true;
        QTest::newRow("sub-information on the host prefix") << "/zodud/ec/guideCustomer/queryCustomerConditionSubInfo" << true;
        QTest::newRow("customer tags") << "ZODud.guideCustomer.queryCustomerTag" << true;
        QTest::newRow("tag system 2.0") << "ZODud.guideCustomer.queryAllTagList" << true;
        QTest::newRow("the customer list") << "/ec/guideCustomer/queryCustomerList" << false;
    }
    void routes()
    {
        QFETCH(QString, route);
        QFETCH(bool, handled);
        QCOMPARE(SandboxCustomerFilter(SandboxGateway::defaultFixturesDir()).handles(route), handled);
    }

    void subInformationBySearchType_data()
    {
        // The column holds a QJsonValue so that a row decides the JSON type sent: 1 and "1" reach
        // the route as a number and as text, and both must find the same list.
        QTest::addColumn<QJsonValue>("searchType");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("ids");
        QTest::newRow("membership levels") << QJsonValue(1) << "0" << "-1,1,2,3,4";
        QTest::newRow("levels asked as text") << QJsonValue("1") << "0" << "-1,1,2,3,4";
        // 25 ids: -1 and then 301 to 324. The two literals are joined by the language, so the
        // comma after 319 has to stay.
        QTest::newRow("customer tags") << QJsonValue(3) << "0"
                                       << "-1,301,302,303,304,305,306,307,308,309,310,311,312,313,314,315,316,317,318,319,"
                                          "320,321,322,323,324";
        QTest::newRow("no list of that type") << QJsonValue(2) << "40002" << "";
        QTest::newRow("no search type") << QJsonValue() << "40002" << "";
    }
    void subInformationBySearchType()
    {
        QFETCH(QJsonValue, searchType);
        QFETCH(QString, errcode);
        QFETCH(QString, ids);
        QJsonObject param;
        // The row "no search type" holds a null value and stands for a body without the key, not
        // for one with a JSON null.
        if (!searchType.isNull())
            param.insert(QStringLiteral("searchType"), searchType);
        const QJsonObject answer = customerFilterAsk(SandboxCustomerFilter::ConditionSubInfoPath, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal without data passes through here as an empty object and an empty array, which
        // gives the "" its rows expect.
        QCOMPARE(customerFilterIds(answer.value("data").toObject().value("infoList").toArray(), "id"), ids);
        if (errcode != QLatin1String("0"))
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("参数错误"));
    }

    // 25 tags in pages of 10: 10, 10, 5, then nothing; each page says the total.
    void tagPages_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // Both lists page alike, so they share the rows. The route goes into the row name to keep
        // the eight names apart.
        for (const char *route : {SandboxCustomerFilter::CustomerTagApi, SandboxCustomerFilter::AllTagListApi}) {
            // The expected first ids differ by list. The older one starts with -1, so its places
            // are shifted by one: place 0 is -1, place 10 is 310 and place 20 is 320. The other
            // starts at 501, so place 10 is 511 and place 20 is 521.
            const bool old = QLatin1String(route) == QLatin1String(SandboxCustomerFilter::CustomerTagApi);
            QTest::addRow("%s page 1", route) << QString::fromLatin1(route) << 1 << 10 << (old ? "-1" : "501");
            QTest::addRow("%s page 2", route) << QString::fromLatin1(route) << 2 << 10 << (old ? "310" : "511");
            QTest::addRow("%s page 3", route) << QString::fromLatin1(route) << 3 << 5 << (old ? "320" : "521");
            QTest::addRow("%s page 4", route) << QString::fromLatin1(route) << 4 << 0 << "";
        }
    }
    void tagPages()
    {
        QFETCH(QString, route);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(QString, first);
        // One body serves both routes. It names all five tag kinds, because the tag system 2.0
        // returns only the kinds asked for and would otherwise not reach 25.
        const QJsonObject answer = customerFilterAsk(route.toLatin1().constData(),
                                                     {{"pageIndex", page}, {"pageSize", 10},
                                                      {"queryParameter", QJsonObject{{"tagType", QJsonArray{1, 2, 3, 4, 5}}}}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        // The total is that of the whole list, so it stays 25 on page 4, where the list itself is
        // empty.
        QCOMPARE(data.value("totalCount").toInt(), 25);
        const QJsonArray list = data.value("pageList").toArray();
        QCOMPARE(list.size(), count);
        // The two lists name their id differently. With the wrong key customerFilterIds() would
        // return zeros.
        const char *idKey = route == QLatin1String(SandboxCustomerFilter::CustomerTagApi) ? "id" : "tagId";
        // Takes the text before the first comma, which is the first id of the page. On the empty
        // page 4 this is "", as its row expects.
        QCOMPARE(customerFilterIds(list, idKey).section(QLatin1Char(','), 0, 0), first);
    }

    void tagSystemKinds_data()
    {
        QTest::addColumn<QJsonArray>("kinds");
        QTest::addColumn<int>("total");
        QTest::newRow("all five") << QJsonArray{1, 2, 3, 4, 5} << 25;
        QTest::newRow("ranges only") << QJsonArray{4, 5} << 10;
        // A kind may come as text: "1" selects the same kind as 1, five tags.
        QTest::newRow("kinds as text") << QJsonArray{"1"} << 5;
        // A kind that matches nothing and an empty list both give a total of 0; an empty list does
        // not mean "no filter".
        QTest::newRow("an unknown kind") << QJsonArray{9} << 0;
        QTest::newRow("none") << QJsonArray{} << 0;
    }
    void tagSystemKinds()
    {
        QFETCH(QJsonArray, kinds);
        QFETCH(int, total);
        // 50 rows hold all 25 tags on one page, so the loop below looks at each tag counted in the
        // total.
        const QJsonObject answer = customerFilterAsk(SandboxCustomerFilter::AllTagListApi,
                                                     {{"pageIndex", 1}, {"pageSize", 50}, {"queryParameter", QJsonObject{{"tagType", kinds}}}});
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInt(), total);
        for (const QJsonValue &tag : data.value("pageList").toArray()) {
            const QJsonObject object = tag.toObject();
            // QJsonValue compares by type, so a tag of type 1 is not found in ["1"] by the first
            // test. The second one turns the tag's type into text for that row.
            QVERIFY(kinds.contains(object.value("type")) || kinds.contains(QString::number(object.value("type").toInt())));
            // The values come under one of the two keys.
            QVERIFY(object.value("subInfo").isArray() != object.value("tagAttrValues").isArray());
        }
    }

    void refusedOutsideTheCustomerStores_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        for (const char *route : {SandboxCustomerFilter::ConditionSubInfoPath, SandboxCustomerFilter::CustomerTagApi,
                                  SandboxCustomerFilter::AllTagListApi}) {
            QTest::addRow("%s, store 7001", route) << QString::fromLatin1(route) << "7001" << "0";
            QTest::addRow("%s, the guide's store 7002", route) << QString::fromLatin1(route) << "7002" << "0";
            QTest::addRow("%s, another store", route) << QString::fromLatin1(route) << "7003" << "40003";
            // A null QString makes customerFilterAsk() leave the key out. A missing store gets the
            // same code as a wrong one.
            QTest::addRow("%s, no store", route) << QString::fromLatin1(route) << QString() << "40003";
        }
    }
    void refusedOutsideTheCustomerStores()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        // The body carries what any of the three routes needs, the search type for one and page
        // and kinds for the others, so that only the store decides between "0" and 40003.
        const QJsonObject answer = customerFilterAsk(route.toLatin1().constData(),
                                                     {{"searchType", 1}, {"pageIndex", 1}, {"pageSize", 10},
                                                      {"queryParameter", QJsonObject{{"tagType", QJsonArray{1}}}}},
                                                     store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0"))
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("无权查看该门店的客户数据"));
    }

    void badPagesAreRefused_data()
    {
        // Both columns are QJsonValue so that a page can be sent as text.
        QTest::addColumn<QJsonValue>("pageIndex");
        QTest::addColumn<QJsonValue>("pageSize");
        QTest::newRow("page 0") << QJsonValue(0) << QJsonValue(10);
        QTest::newRow("no rows per page") << QJsonValue(1) << QJsonValue(0);
        // 51 is refused here; tagSystemKinds() asks the other tag list for 50 and is answered.
        QTest::newRow("too many per page") << QJsonValue(1) << QJsonValue(51);
        QTest::newRow("page as words") << QJsonValue("first") << QJsonValue(10);
    }
    void badPagesAreRefused()
    {
        QFETCH(QJsonValue, pageIndex);
        QFETCH(QJsonValue, pageSize);
        // The default store 7001 is one the route answers for, so the 40002 comes from the page
        // values and not from the store.
        const QJsonObject answer = customerFilterAsk(SandboxCustomerFilter::CustomerTagApi, {{"pageIndex", pageIndex}, {"pageSize", pageSize}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40002"));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerFilter)
#include "tst_SandboxCustomerFilter.moc"
