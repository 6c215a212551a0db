// The sandbox's sale attributes on their own: a category's attributes as the fixtures hold them,
// a store's own attributes and values seen at the next read and by that store only, the
// category's own ones never deleted, the limits and malformed parameters refused, and the
// additions kept through the state file.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoodsAttributes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Wraps the parameters in the {"param": ...} envelope that answer() takes. The object comes in by
// value, so adding storeId leaves the caller's copy alone, and a storeId already in it would be
// replaced.
QJsonObject goodsAttrsAsk(SandboxGoodsAttributes &service, const char *api, QJsonObject param,
                          const QString &store = QStringLiteral("7001"))
{
    if (!store.isNull())
        param.insert(QStringLiteral("storeId"), store);
    return service.answer(QString::fromLatin1(api), QJsonObject{{"param", param}});
}

// Reads a category through the query route, so the tests see what a client would see rather than
// the service's internals. A missing data or saleAttrList turns into an empty array on the way, so
// a refused query reads the same as a category without attributes.
QJsonArray goodsAttrsList(SandboxGoodsAttributes &service, const QString &category,
                          const QString &store = QStringLiteral("7001"))
{
    const QJsonObject answer = goodsAttrsAsk(service, SandboxGoodsAttributes::QueryApi, {{"categoryId", category}}, store);
    return answer.value("data").toObject().value("saleAttrList").toArray();
}

// Flattens the attributes to one text per attribute, so that a single QCOMPARE covers names,
// values and the order of both.
QStringList goodsAttrsNames(const QJsonArray &list)
{
    QStringList names;
    for (const QJsonValue &attribute : list) {
        QStringList values;
        for (const QJsonValue &value : attribute.toObject().value("attrValueList").toArray())
            values << value.toObject().value("value").toString();
        // An attribute without values keeps its equals sign: 款式 with an empty attrValueList gives
        // "款式=", which differs from the attribute being absent.
        names << attribute.toObject().value("name").toString() + QLatin1Char('=') + values.join(u',');
    }
    return names;
}

} // namespace

// Each test function builds its own service from the default fixtures, and a data-driven one does
// so for each row, so additions made in one place cannot change the result of another.
class tst_SandboxGoodsAttributes : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts mirror the fixtures, order included, so a change to the fixture
    // categories has to be made here as well. Other tests lean on the same content: 1002 starting
    // out empty, and 颜色 holding eight values.
    void categoryAttributes_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("eight, three and no values")
            << "1001" << QStringList{"颜色=红色,橙色,黄色,绿色,青色,蓝色,紫色,黑色", "尺码=S,M,L", "款式="};
        QTest::newRow("no attributes") << "1002" << QStringList{};
        QTest::newRow("shoes") << "1003" << QStringList{"尺码=38,39,40", "颜色=白色,黑色"};
    }
    void categoryAttributes()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, names);
        SandboxGoodsAttributes service(SandboxGateway::defaultFixturesDir());
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, category)), names);
    }

    // The parameters are JSON text so that a row can choose the type of a field, such as an id as
    // number or text, or leave the field out. The store has a column of its own because
    // goodsAttrsAsk() adds it. The codes separate the cases: 40001 no store, 40301 no right, 40002
    // malformed or out of range, 40003 in conflict with what exists, 40004 not found.
    void refusals_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("param"); // JSON
        QTest::addColumn<QString>("store"); // "<none>": no store sent
        QTest::addColumn<QString>("errcode");
        const QString query = QString::fromLatin1(SandboxGoodsAttributes::QueryApi);
        const QString add = QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi);
        const QString del = QString::fromLatin1(SandboxGoodsAttributes::DeleteAttributeApi);
        const QString addValue = QString::fromLatin1(SandboxGoodsAttributes::AddValueApi);
        const QString delValue = QString::fromLatin1(SandboxGoodsAttributes::DeleteValueApi);
        QTest::newRow("no store") << query << R"({"categoryId":"1001"})" << "<none>" << "40001";
        QTest::newRow("store without goods rights") << query << R"({"categoryId":"1001"})" << "7005" << "40301";
        QTest::newRow("unknown category") << query << R"({"categoryId":"4711"})" << "7001" << "40004";
        QTest::newRow("no category") << query << R"({})" << "7001" << "40002";
        // The name is one blank rather than "", so this row fails if blanks start to count as a
        // name.
        QTest::newRow("empty name") << add << R"({"categoryId":"1001","attrName":" ","attrType":"2"})" << "7001" << "40002";
        QTest::newRow("six-character name") << add << R"({"categoryId":"1001","attrName":"一二三四五六","attrType":"2"})"
                                            << "7001" << "40002";
        // A number is not turned into text for a name, although attribute ids are accepted in both
        // forms.
        QTest::newRow("name as number") << add << R"({"categoryId":"1001","attrName":5,"attrType":"2"})" << "7001" << "40002";
        // Type 2 is the one the successful additions below send, as text and as number; type 1 is
        // refused as a bad parameter.
        QTest::newRow("other attribute type") << add << R"({"categoryId":"1001","attrName":"材质","attrType":"1"})"
                                              << "7001" << "40002";
        // The request is well formed, but 颜色 already exists in the category, so the answer is
        // 40003 and not 40002.
        QTest::newRow("name of the category's attribute")
            << add << R"({"categoryId":"1001","attrName":"颜色","attrType":"2"})" << "7001" << "40003";
        // Attribute 11 is found but belongs to the category, hence 40003; the unknown id 77
        // further down gives 40004 for the same route.
        QTest::newRow("deleting the category's attribute")
            << del << R"({"categoryId":"1001","attrId":11})" << "7001" << "40003";
        // The text "13" has to be read as an id first. Were text refused, the code would be 40002,
        // as it is for "x".
        QTest::newRow("deleting the category's attribute given as text")
            << del << R"({"categoryId":"1001","attrId":"13"})" << "7001" << "40003";
        QTest::newRow("deleting an unknown attribute") << del << R"({"categoryId":"1001","attrId":77})" << "7001" << "40004";
        QTest::newRow("attribute id not a number") << del << R"({"categoryId":"1001","attrId":"x"})" << "7001" << "40002";
        QTest::newRow("value of an unknown attribute")
            << addValue << R"({"categoryId":"1001","attrId":77,"attrValueList":[{"value":"金"}]})" << "7001" << "40004";
        // 红色 is among the values that attribute 11 has in the fixtures, so adding it again is a
        // conflict.
        QTest::newRow("value already there")
            << addValue << R"({"categoryId":"1001","attrId":11,"attrValueList":[{"value":"红色"}]})" << "7001" << "40003";
        // Attribute 12 has three values, far from the limit on their number, so the length of the
        // text is what gets this refused.
        QTest::newRow("value of 21 characters")
            << addValue << R"({"categoryId":"1001","attrId":12,"attrValueList":[{"value":"一二三四五六七八九十一二三四五六七八九十一"}]})"
            << "7001" << "40002";
        QTest::newRow("no value list") << addValue << R"({"categoryId":"1001","attrId":12})" << "7001" << "40002";
        // Key c1 exists but is the category's own, giving 40003. The next row uses a key that does
        // not exist on the same attribute and gets 40004.
        QTest::newRow("deleting the category's value")
            << delValue << R"({"categoryId":"1001","attrId":11,"key":"c1"})" << "7001" << "40003";
        QTest::newRow("deleting an unknown value")
            << delValue << R"({"categoryId":"1001","attrId":11,"key":"cv999"})" << "7001" << "40004";
    }
    // Runs one refused request against a new service, then reads category 1001 as store 7001,
    // whatever store or category the row used, to see that its attributes are as before.
    void refusals()
    {
        QFETCH(QString, api);
        QFETCH(QString, param);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        SandboxGoodsAttributes service(SandboxGateway::defaultFixturesDir());
        const QByteArray name = api.toLatin1();
        // Text that does not parse would arrive as an empty object and be refused for another
        // reason than the row's, so the JSON in the rows has to be valid. The bytes behind
        // constData() belong to the local name, which outlives the call.
        const QJsonObject answer = goodsAttrsAsk(service, name.constData(), QJsonDocument::fromJson(param.toUtf8()).object(),
                                                 store == QLatin1String("<none>") ? QString() : store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // Nothing changed.
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1001")).size(), 3);
        // Index 0 is 颜色, the attribute that several rows try to extend or shorten; its eight
        // fixture values have to be there still.
        QCOMPARE(goodsAttrsList(service, "1001").at(0).toObject().value("attrValueList").toArray().size(), 8);
    }

    // One service goes through the whole life of an addition: add, read, refuse another store,
    // restore, delete, reset. The order matters, since later steps use the id and key handed out
    // by the earlier ones.
    void additionsShowAtTheNextReadOfTheirStoreOnly()
    {
        SandboxGoodsAttributes service(SandboxGateway::defaultFixturesDir());
        // Category 1002 has no attributes in the fixtures, so what a later read of it shows can
        // come from these additions alone.
        const QJsonObject added = goodsAttrsAsk(service, SandboxGoodsAttributes::AddAttributeApi,
                                                {{"categoryId", "1002"}, {"attrName", "材质"}, {"attrType", "2"}});
        QCOMPARE(added.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject attribute = added.value("data").toObject();
        QCOMPARE(attribute.value("name").toString(), QStringLiteral("材质"));
        QCOMPARE(attribute.value("isCustomDefined").toInt(), 1);
        // The service chooses the id, so it is taken from the answer and not assumed. toInteger()
        // gives 0 for a value that is not a number, so the check below covers a missing or textual
        // id too.
        const qint64 id = attribute.value("attributeId").toInteger();
        QVERIFY(id > 0);

        // Values are sent as a list and come back as one: data is an array here, where adding an
        // attribute answered with a single object.
        const QJsonObject values = goodsAttrsAsk(service, SandboxGoodsAttributes::AddValueApi,
                                                 {{"categoryId", "1002"}, {"attrId", id},
                                                  {"attrValueList", QJsonArray{QJsonObject{{"value", "纯棉"}}}}});
        QCOMPARE(values.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject value = values.value("data").toArray().at(0).toObject();
        QCOMPARE(value.value("value").toString(), QStringLiteral("纯棉"));
        QCOMPARE(value.value("isCustomDefined").toInt(), 1);
        // The key is what DeleteValueApi identifies a value by, so an empty one would leave the
        // value impossible to delete.
        QVERIFY(!value.value("key").toString().isEmpty());
        // A value of the store's own on one of the category's attributes, too.
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::AddValueApi,
                               {{"categoryId", "1001"}, {"attrId", "12"}, {"attrValueList", QJsonArray{QJsonObject{{"value", "XL"}}}}})
                     .value("errcode").toString(),
                 QStringLiteral("0"));

        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1002")), QStringList{"材质=纯棉"});
        // The store's value comes after the category's own three, so the fixture order is kept and
        // XL lands at the end.
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1001")).at(1), QStringLiteral("尺码=S,M,L,XL"));
        // Store 7002 sees the category as the fixtures hold it, and cannot delete 7001's.
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1002", "7002")), QStringList{});
        // The answer is 40004 and not 40003: to store 7002 the attribute does not exist at all,
        // rather than being protected from deletion.
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::DeleteAttributeApi, {{"categoryId", "1002"}, {"attrId", id}}, "7002")
                     .value("errcode").toString(),
                 QStringLiteral("40004"));
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::DeleteValueApi,
                               {{"categoryId", "1002"}, {"attrId", id}, {"key", value.value("key")}}, "7002")
                     .value("errcode").toString(),
                 QStringLiteral("40004"));
        // A refusal code alone would not show that the data survived, so store 7001 reads its
        // attribute and value again.
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1002")), QStringList{"材质=纯棉"});

        // The state file keeps them.
        SandboxGoodsAttributes restored(SandboxGateway::defaultFixturesDir());
        // The state passes directly from one service to the other, with no file written here. The
        // second service starts from the same fixtures, so the additions it shows come from the
        // restored state.
        restored.restoreState(service.state());
        QCOMPARE(goodsAttrsNames(goodsAttrsList(restored, "1002")), QStringList{"材质=纯棉"});

        // Deleted by their store: gone at the next read; the attribute takes its values along.
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::DeleteValueApi,
                               {{"categoryId", "1002"}, {"attrId", id}, {"key", value.value("key")}})
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        // Deleting the last value leaves the attribute itself in place, now with an empty list.
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1002")), QStringList{"材质="});
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::DeleteAttributeApi, {{"categoryId", "1002"}, {"attrId", id}})
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1002")), QStringList{});
        // XL on category 1001 was not deleted above, so its absence after this call is the work of
        // reset().
        service.reset();
        QCOMPARE(goodsAttrsNames(goodsAttrsList(service, "1001")).at(1), QStringLiteral("尺码=S,M,L"));
    }

    // Fills both limits to the brim with additions that must succeed, then expects the next one to
    // be refused with 40003. Taking the bounds from the service's constants keeps the test in step
    // when a limit changes.
    void limits()
    {
        SandboxGoodsAttributes service(SandboxGateway::defaultFixturesDir());
        // The counter keeps the names distinct, 规格0, 规格1 and so on, so no addition is refused as a
        // duplicate before the limit is reached.
        for (int i = 0; i < SandboxGoodsAttributes::MaxOwnAttributes; ++i) {
            QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::AddAttributeApi,
                                   {{"categoryId", "1002"}, {"attrName", QStringLiteral("规格%1").arg(i)}, {"attrType", 2}})
                         .value("errcode").toString(),
                     QStringLiteral("0"));
        }
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::AddAttributeApi,
                               {{"categoryId", "1002"}, {"attrName", "再一个"}, {"attrType", "2"}})
                     .value("errcode").toString(),
                 QStringLiteral("40003"));
        // Values up to fifty per attribute: 颜色 has eight.
        for (int i = 8; i < SandboxGoodsAttributes::MaxValues; ++i) {
            QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::AddValueApi,
                                   {{"categoryId", "1001"}, {"attrId", 11},
                                    {"attrValueList", QJsonArray{QJsonObject{{"value", QStringLiteral("色%1").arg(i)}}}}})
                         .value("errcode").toString(),
                     QStringLiteral("0"));
        }
        // The value is new and short, so the full attribute is the reason left for refusing it.
        QCOMPARE(goodsAttrsAsk(service, SandboxGoodsAttributes::AddValueApi,
                               {{"categoryId", "1001"}, {"attrId", 11}, {"attrValueList", QJsonArray{QJsonObject{{"value", "多"}}}}})
                     .value("errcode").toString(),
                 QStringLiteral("40003"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated meta-object code has to be
// included at the end, after the class is complete.
QN_TEST_MAIN(tst_SandboxGoodsAttributes)
#include "tst_SandboxGoodsAttributes.moc"
