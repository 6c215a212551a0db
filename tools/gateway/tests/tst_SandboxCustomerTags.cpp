// The sandbox's customer tags on their own: both back ends' libraries paged and searched, a
// customer's tags read, marked and removed (each read showing the change), and the refusals the
// platform gives: an 11th tag, an attribute tag without a value, a text over 15 characters, a
// customer the account may not see, a store without the right, and a forged guide's request. The
// state survives a save and restore.

#include "QNTestMain.h"
#include "SandboxCustomerTags.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Asks the service directly, without a gateway. Store and session fall back to the shared
// defaults; rows about rights pass another store, and one check passes an empty session.
QJsonObject ctAsk(SandboxCustomerTags &tags, const QString &route, const QJsonObject &param,
                  const QString &storeId = SandboxTestService::kStoreId, const QString &session = SandboxTestService::kSessionWid)
{
    return SandboxTestService::ask(tags, route, param, storeId, session);
}

QString ctCode(const QJsonObject &answer) { return answer.value("errcode").toString(); }

// Reads the ids through QVariant, so 81008 and "81008" both come out as 81008. Order and
// duplicates are kept, which lets the tests check the sequence of rows and count the values held
// per tag. The key can be changed to read attrId instead.
QList<qint64> ctIds(const QJsonArray &rows, const char *key = "tagId")
{
    QList<qint64> ids;
    for (const QJsonValue &row : rows)
        ids.append(row.toObject().value(QLatin1String(key)).toVariant().toLongLong());
    return ids;
}

// Builds one entry of the add and remove lists: ctEntry(81002, {810023}) names tag 81002 with the
// value 810023. An empty list still yields an empty listAttrId array, which is a different request
// from one that leaves the field out; the refusals cover both.
QJsonObject ctEntry(qint64 tagId, const QList<qint64> &attrIds)
{
    QJsonArray ids;
    for (qint64 id : attrIds)
        ids.append(id);
    return {{"tagId", tagId}, {"listAttrId", ids}};
}
} // namespace

// All tests share one m_tags, and init() puts it back to the fixtures before each of them. Changes
// are made through the routes and then checked by a second read or by the direct accessors. Two
// tag sets live side by side: the 2.0 tags, numbered 81xxx and holding values, and the old tags,
// numbered 82xxx and held without values.
class tst_SandboxCustomerTags : public QObject
{
    Q_OBJECT

    SandboxCustomerTags m_tags{SandboxGateway::defaultFixturesDir()};

    // Reads a customer's 2.0 tags through the route and not from the accessors, so that a change
    // is seen the way a client would see it. The page size of 50 keeps the rows of the fixture
    // customers on one page, even where a tag takes one row per value.
    QJsonArray userTags(qint64 wid)
    {
        return ctAsk(m_tags, "VAVIrezorir.guideCustomer.queryTagAttrByUser", {{"customerWid", wid}, {"pageSize", 50}})
            .value("data").toObject().value("userTagInfoList").toArray();
    }

private slots:
    // Qt Test calls init() before every test function and every data row, so marks left by one row
    // cannot alter the next.
    void init() { m_tags.reset(); }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxCustomerTags>());
        // The routes come in several spellings: without a leading slash, with one, and behind the
        // /zodud prefix. The service has to recognise each of them.
        for (const char *route : {"ZODud.guideCustomer.queryAllTagList", "ZODud.guideCustomer.addTagAttr",
                                  "ZODud.guideCustomer.addUserTag", "ZODud.guideCustomer.removeUserTag",
                                  "VAVIrezorir.guideCustomer.queryTagAttrByUser", "ec/guideCustomer/queryCustomerTagList",
                                  "/ec/guideCustomer/queryCustomerBusinessTagList", "/zodud/ec/guideCustomer/addCustomerBusinessTag",
                                  "/ec/guideCustomer/markCustomerTag", "/zodud/ec/guideCustomer/deleteCustomerTag"})
            QVERIFY2(m_tags.handles(QString::fromLatin1(route)), route);
        // A route of the same family that belongs elsewhere must not be taken.
        QVERIFY(!m_tags.handles(QStringLiteral("ZODud.guideCustomer.checkUpgradeStatus")));
        // The customer filter's tag list of the same name stays the filter's.
        RequestContext filter;
        // Both requests below use the same route key, so claims() has to decide by the body: kinds
        // 1 to 5 are left to the filter, while kinds 1 to 3 with hideEnabled are taken.
        filter.routeKey = QStringLiteral("ZODud.guideCustomer.queryAllTagList");
        filter.json = QJsonObject{{"param", QJsonObject{{"queryParameter", QJsonObject{{"tagType", QJsonArray{1, 2, 3, 4, 5}}}}}}};
        QVERIFY(!m_tags.claims(filter));
        filter.json = QJsonObject{{"param", QJsonObject{{"queryParameter", QJsonObject{{"tagType", QJsonArray{1, 2, 3}}, {"hideEnabled", 1}}}}}};
        QVERIFY(m_tags.claims(filter));
    }

    // The total counts every match over all pages. The last column lists only the leading ids of
    // the page, so a row may name fewer ids than the page holds.
    void libraries_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("first");
        QTest::newRow("2.0 page 1: kinds 1-3 only") << "ZODud.guideCustomer.queryAllTagList"
            << QJsonObject{{"pageIndex", 1}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"tagType", QJsonArray{1, 2, 3}}}}}
            << qint64(14) << QList<qint64>{81001, 81002, 81003};
        // 14 tags at 10 a page leave 4 for page 2, and all four are named.
        QTest::newRow("2.0 page 2") << "ZODud.guideCustomer.queryAllTagList"
            << QJsonObject{{"pageIndex", 2}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"tagType", QJsonArray{1, 2, 3}}}}}
            << qint64(14) << QList<qint64>{81011, 81012, 81013, 81014};
        // The page index is sent as text and the page size is left out; both must be accepted. The
        // search matches part of a name.
        QTest::newRow("2.0 search") << "ZODud.guideCustomer.queryAllTagList"
            << QJsonObject{{"pageIndex", "1"}, {"queryParameter", QJsonObject{{"tagName", "喜"}, {"tagType", QJsonArray{1, 2, 3}}}}}
            << qint64(2) << QList<qint64>{81001, 81008};
        // 12 old tags at 10 a page leave two for page 2.
        QTest::newRow("old business tags page 2") << "/ec/guideCustomer/queryCustomerBusinessTagList"
            << QJsonObject{{"pageIndex", 2}, {"pageSize", 10}} << qint64(12) << QList<qint64>{82011, 82012};
        QTest::newRow("old search") << "ec/guideCustomer/queryCustomerBusinessTagList"
            << QJsonObject{{"tagName", "客"}} << qint64(6) << QList<qint64>{82002, 82003, 82006};
        // This route lists the tags one customer holds, while queryCustomerBusinessTagList above
        // lists the store's whole library.
        QTest::newRow("old customer's tags") << "/zodud/ec/guideCustomer/queryCustomerTagList"
            << QJsonObject{{"queryWid", 1001}, {"pageIndex", 1}} << qint64(3) << QList<qint64>{82001, 82002, 82008};
        // A customer without tags is a normal answer with code 0 and a total of 0, not a refusal.
        QTest::newRow("old customer with none") << "ec/guideCustomer/queryCustomerTagList"
            << QJsonObject{{"queryWid", "1002"}} << qint64(0) << QList<qint64>{};
    }
    void libraries()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, first);
        const QJsonObject answer = ctAsk(m_tags, route, param);
        QCOMPARE(ctCode(answer), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInteger(), total);
        // The page is cut to the length of the expected list before comparing. For an empty list
        // this compares nothing with nothing, and the total above carries the check.
        QCOMPARE(ctIds(data.value("pageList").toArray()).mid(0, first.size()), first);
    }

    void attributeValuesAreListed()
    {
        // No kinds are asked for here, so the list also has to work without a queryParameter.
        const QJsonObject data = ctAsk(m_tags, "ZODud.guideCustomer.queryAllTagList", {{"pageSize", 10}}).value("data").toObject();
        const QJsonObject colour = data.value("pageList").toArray().first().toObject();
        QCOMPARE(colour.value("type").toInteger(), 1);
        // In these fixtures a value's id is its tag's id times ten plus a running number: 81001
        // has 810011 to 810014. The refusal rows build their ids on this pattern.
        QCOMPARE(ctIds(colour.value("tagAttrValues").toArray(), "attrId"), (QList<qint64>{810011, 810012, 810013, 810014}));
    }

    void customerTagsWithValues()
    {
        // Customer 1001 holds four tags but gets five rows, because 81001 has two values.
        const QJsonArray rows = userTags(1001);
        // One row per held value.
        QCOMPARE(ctIds(rows), (QList<qint64>{81001, 81001, 81002, 81003, 81010}));
        QCOMPARE(rows.at(1).toObject().value("attrInfo").toObject().value("text").toString(), QStringLiteral("蓝色"));
        QCOMPARE(rows.at(3).toObject().value("attrInfo").toObject().value("text").toString(), QStringLiteral("喜欢喝咖啡"));
        QVERIFY(userTags(1002).isEmpty());
        // Customer 1004 sits exactly at the limit of ten in both sets. The rows for an 11th tag
        // rely on this, so a fixture change here would take the meaning from them.
        QCOMPARE(m_tags.tagIds(1004).size(), 10);
        QCOMPARE(m_tags.oldTagIds(1004).size(), 10);
    }

    void markingShowsInTheNextRead()
    {
        // One request marks two customers, one of them given as text, with two tags each. 1002
        // starts with no tags and 1001 already holds 81002, so both adding and replacing are
        // covered.
        QJsonObject answer = ctAsk(m_tags, "ZODud.guideCustomer.addUserTag",
                                   {{"customerWid", QJsonArray{1002, "1001"}},
                                    {"listAddUserTagInfo", QJsonArray{ctEntry(81005, {810052, 810053}), ctEntry(81002, {810023})}}});
        QCOMPARE(ctCode(answer), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toBool(), true);
        QCOMPARE(m_tags.tagIds(1002), (QList<qint64>{81005, 81002}));
        // Kind 2 takes the one value in place of the held one; kind 1 adds values.
        QCOMPARE(m_tags.attrIds(1001, 81002), QList<qint64>{810023});
        // Tag 81005 was marked with two values and fills two rows; 81002 follows with its one.
        QCOMPARE(ctIds(userTags(1002), "tagId"), (QList<qint64>{81005, 81005, 81002}));

        // The old back end marks by tag id alone and answers with an isSuccess field, where the
        // 2.0 route answers with a bare true.
        answer = ctAsk(m_tags, "/ec/guideCustomer/markCustomerTag", {{"customerWids", QJsonArray{1002}}, {"tagIds", QJsonArray{82004, "82005"}}});
        QCOMPARE(answer.value("data").toObject().value("isSuccess").toBool(), true);
        QCOMPARE(ctIds(ctAsk(m_tags, "ec/guideCustomer/queryCustomerTagList", {{"queryWid", 1002}}).value("data").toObject().value("pageList").toArray()),
                 (QList<qint64>{82004, 82005}));
    }

    // A tag that takes free text needs two requests in this order: addTagAttr turns the text into
    // a value and returns its id, then addUserTag marks the customer with that id.
    void textValuesAreCreated()
    {
        const QJsonObject answer = ctAsk(m_tags, "ZODud.guideCustomer.addTagAttr",
                                         {{"tagInfoList", QJsonArray{QJsonObject{{"tagId", 81008}, {"tagName", "喜好口味"}, {"tagType", 3},
                                                                                 {"attrInfoList", QJsonArray{QJsonObject{{"text", "微辣"}}}}}}}});
        QCOMPARE(ctCode(answer), QStringLiteral("0"));
        const QJsonObject row = answer.value("data").toArray().first().toObject();
        // The tag id must come back as text, since toString gives an empty string for a number.
        // The value's id below must be a number for the matching reason.
        QCOMPARE(row.value("tagId").toString(), QStringLiteral("81008"));
        const qint64 attrId = row.value("attrInfoList").toArray().first().toObject().value("attrId").toInteger();
        // New value ids start at 890101, clear of the fixture ids such as 810011, so a created
        // value cannot be mistaken for a listed one.
        QVERIFY(attrId >= 890101);
        QCOMPARE(ctCode(ctAsk(m_tags, "ZODud.guideCustomer.addUserTag",
                              {{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{QJsonObject{{"tagId", "81008"}, {"listAttrId", QJsonArray{attrId}}}}}})),
                 QStringLiteral("0"));
        // Customer 1002 had no tags before, so the first row can only be the text just marked.
        QCOMPARE(userTags(1002).first().toObject().value("attrInfo").toObject().value("text").toString(), QStringLiteral("微辣"));
    }

    void removalShowsInTheNextRead()
    {
        // One value of a tag with two; then a whole tag.
        QJsonObject answer = ctAsk(m_tags, "ZODud.guideCustomer.removeUserTag",
                                   {{"customerWid", 1001}, {"listRemoveUserTagInfo", QJsonArray{ctEntry(81001, {810011})}}});
        QCOMPARE(answer.value("data").toBool(), true);
        // 81001 was held with 810011 and 810012; removing one value leaves the tag in place with
        // the other.
        QCOMPARE(m_tags.attrIds(1001, 81001), QList<qint64>{810012});
        // The value id 0 stands for the whole tag: 81010 goes without its values being named.
        answer = ctAsk(m_tags, "ZODud.guideCustomer.removeUserTag",
                       {{"customerWid", 1001}, {"listRemoveUserTagInfo", QJsonArray{ctEntry(81010, {0})}}});
        QCOMPARE(answer.value("data").toBool(), true);
        QCOMPARE(ctIds(userTags(1001)), (QList<qint64>{81001, 81002, 81003}));
        // A tag the customer does not hold: false, nothing changes.
        answer = ctAsk(m_tags, "ZODud.guideCustomer.removeUserTag",
                       {{"customerWid", 1001}, {"listRemoveUserTagInfo", QJsonArray{ctEntry(81014, {0})}}});
        QCOMPARE(ctCode(answer), QStringLiteral("0"));
        // The default of true keeps a missing result from passing as the expected false.
        QCOMPARE(answer.value("data").toBool(true), false);

        answer = ctAsk(m_tags, "/ec/guideCustomer/deleteCustomerTag", {{"customerWid", 1001}, {"tagIds", QJsonArray{82002}}});
        QCOMPARE(answer.value("data").toObject().value("isSuccess").toBool(), true);
        QCOMPARE(m_tags.oldTagIds(1001), (QList<qint64>{82001, 82008}));
        // Deleting the same tag a second time finds nothing to remove, so isSuccess turns false.
        answer = ctAsk(m_tags, "/ec/guideCustomer/deleteCustomerTag", {{"customerWid", 1001}, {"tagIds", QJsonArray{82002}}});
        QCOMPARE(answer.value("data").toObject().value("isSuccess").toBool(true), false);
    }

    void businessTagCreation_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonValue>("name");
        QTest::addColumn<QString>("code");
        // Ten characters are the most a name may have. These take three bytes each in UTF-8, so
        // the limit must count characters and not the 30 bytes.
        QTest::newRow("ten characters") << "7001" << QJsonValue("一二三四五六七八九十") << "0";
        QTest::newRow("eleven characters") << "7001" << QJsonValue("一二三四五六七八九十一") << "40002";
        QTest::newRow("blank") << "7001" << QJsonValue("  ") << "40002";
        QTest::newRow("given already") << "7001" << QJsonValue("VIP") << "40002";
        // The name itself would be accepted, so the refusal comes from the store's missing right.
        QTest::newRow("guide's store has no right") << "7002" << QJsonValue("新标签") << "40301";
    }
    void businessTagCreation()
    {
        QFETCH(QString, store);
        QFETCH(QJsonValue, name);
        QFETCH(QString, code);
        const QJsonObject answer = ctAsk(m_tags, "/ec/guideCustomer/addCustomerBusinessTag", {{"tagName", name}, {"sortIndex", 0}}, store);
        QCOMPARE(ctCode(answer), code);
        if (code == QLatin1String("0")) {
            const qint64 id = answer.value("data").toObject().value("tagId").toInteger();
            // Created tags are numbered from 82101, above the fixture tags that end at 82012.
            QVERIFY(id >= 82101);
            QCOMPARE(m_tags.oldTagNamed(name.toString()), id);
            // The new tag must also turn up in the library search, and just once.
            QCOMPARE(ctAsk(m_tags, "ec/guideCustomer/queryCustomerBusinessTagList", {{"tagName", name}}).value("data").toObject().value("totalCount").toInteger(), 1);
        } else {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
        }
    }

    // Refusals change nothing, for any of the customers named.
    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("code");
        // Eleven different tags, each with its first value, such as 810011 for 81001. Tags 81003
        // and 81008 are left out because their values are texts. Every entry is valid alone, so
        // only the number of tags can cause the refusal.
        QJsonArray eleven;
        for (qint64 id : {81001, 81002, 81004, 81005, 81006, 81007, 81009, 81010, 81012, 81013, 81014})
            eleven.append(ctEntry(id, {id * 10 + 1}));
        QTest::newRow("11 tags at once") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", eleven}} << "7001" << "32101";
        // 1002 has room and 1004 does not. The whole request is refused, and the state comparison
        // shows that 1002 was not marked either.
        QTest::newRow("an 11th tag for 1004") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002, 1004}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81014, {810141})}}} << "7001" << "32101";
        // The limit counts each set by itself: 1004 may hold ten old tags beside ten 2.0 tags, and
        // this would be the 11th old one.
        QTest::newRow("an 11th old tag for 1004") << "/ec/guideCustomer/markCustomerTag"
            << QJsonObject{{"customerWids", QJsonArray{1002, 1004}}, {"tagIds", QJsonArray{82012}}} << "7001" << "32101";
        QTest::newRow("attribute tag without a value") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81001, {})}}} << "7001" << "40002";
        // Here the value list is missing altogether, where the row above sends an empty one; both
        // count as no value.
        QTest::newRow("attribute tag with no value list") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{QJsonObject{{"tagId", 81001}}}}} << "7001" << "40002";
        // 810021 is a real value, but it belongs to 81002, so an id that merely exists is not
        // enough.
        QTest::newRow("value of another tag") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81001, {810021})}}} << "7001" << "40002";
        QTest::newRow("two values for a one-value tag") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81002, {810021, 810022})}}} << "7001" << "40002";
        // The text has 16 characters, one over the limit.
        QTest::newRow("text over 15 characters") << "ZODud.guideCustomer.addTagAttr"
            << QJsonObject{{"tagInfoList", QJsonArray{QJsonObject{{"tagId", 81003}, {"attrInfoList", QJsonArray{QJsonObject{{"text", "一二三四五六七八九十一二三四五六"}}}}}}}} << "7001" << "40002";
        QTest::newRow("blank text") << "ZODud.guideCustomer.addTagAttr"
            << QJsonObject{{"tagInfoList", QJsonArray{QJsonObject{{"tagId", 81003}, {"attrInfoList", QJsonArray{QJsonObject{{"text", " "}}}}}}}} << "7001" << "40002";
        // 2001 is this guide's own customer and can be tagged alone, as guideTagsOwnCustomer
        // shows. Adding 2013 to the list is enough to refuse both.
        QTest::newRow("guide marks another guide's customer") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{2001, 2013}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81014, {810141})}}} << "7002" << "40304";
        QTest::newRow("guide removes another guide's tag") << "ZODud.guideCustomer.removeUserTag"
            << QJsonObject{{"customerWid", 2013}, {"listRemoveUserTagInfo", QJsonArray{ctEntry(81001, {810011})}}} << "7002" << "40304";
        QTest::newRow("old delete of another guide's tag") << "/ec/guideCustomer/deleteCustomerTag"
            << QJsonObject{{"customerWid", 2013}, {"tagIds", QJsonArray{82004}}} << "7002" << "40304";
        QTest::newRow("store without the tagging right") << "ZODud.guideCustomer.addUserTag"
            << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81014, {810141})}}} << "7003" << "40301";
        // Reading needs the right too: the same customer's tags are readable at the default store.
        QTest::newRow("store without the right reads") << "VAVIrezorir.guideCustomer.queryTagAttrByUser"
            << QJsonObject{{"customerWid", 1001}} << "7003" << "40301";
        QTest::newRow("unknown customer") << "/ec/guideCustomer/markCustomerTag"
            << QJsonObject{{"customerWids", QJsonArray{999999}}, {"tagIds", QJsonArray{82001}}} << "7001" << "32001";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, code);
        // The whole state is taken before the request and compared afterwards, so a change to any
        // customer or library would show, not just one to the customers named.
        const QJsonObject state = m_tags.state();
        const QJsonObject answer = ctAsk(m_tags, route, param, store);
        QCOMPARE(ctCode(answer), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        QCOMPARE(m_tags.state(), state);
    }

    void guideTagsOwnCustomer()
    {
        const QJsonObject answer = ctAsk(m_tags, "ZODud.guideCustomer.addUserTag",
                                         {{"customerWid", QJsonArray{2001}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81014, {810141})}}}, "7002");
        QCOMPARE(ctCode(answer), QStringLiteral("0"));
        // The new tag is added behind the one already held.
        QCOMPARE(m_tags.tagIds(2001), (QList<qint64>{81004, 81014}));
        // The request is empty as well as without a session. The session's code comes back, so it
        // is checked before the fields.
        QCOMPARE(ctCode(ctAsk(m_tags, "ZODud.guideCustomer.addUserTag", {}, "7001", QString())), QStringLiteral("40101"));
    }

    void stateIsSavedAndRestored()
    {
        // One mark and one created tag are made, so that both customer data and library data have
        // to survive the trip.
        ctAsk(m_tags, "ZODud.guideCustomer.addUserTag",
              {{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", QJsonArray{ctEntry(81012, {810121})}}});
        ctAsk(m_tags, "/ec/guideCustomer/addCustomerBusinessTag", {{"tagName", "周末客"}});
        const QJsonObject saved = m_tags.state();
        // A second service starts from the same fixtures and knows neither change until the state
        // is restored, so what it shows afterwards came from the saved object.
        SandboxCustomerTags restored{SandboxGateway::defaultFixturesDir()};
        restored.restoreState(saved);
        QCOMPARE(restored.tagIds(1002), QList<qint64>{81012});
        QVERIFY(restored.oldTagNamed(QStringLiteral("周末客")) >= 82101);
        QCOMPARE(restored.state(), saved);
        // A reset goes back to the fixtures and not to the restored state: the mark is gone and
        // the created name gives 0, which means no such tag.
        restored.reset();
        QVERIFY(restored.tagIds(1002).isEmpty());
        QCOMPARE(restored.oldTagNamed(QStringLiteral("周末客")), qint64(0));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerTags)
#include "tst_SandboxCustomerTags.moc"
