// The sandbox's goods catalogue on its own: the category tree and each top-level category's
// children (one without any), unknown categories refused, freight templates with the goods'
// own for an edited goods item, the city-delivery template only for one, and delivery types.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoodsCatalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// answer() is static and is given the fixtures directory on each call, so no state passes from one
// test to the next. Unlike the helpers of the store-bound services, this one sends no storeId.
QJsonObject catalogueAsk(const char *route, const QJsonObject &param = {})
{
    return SandboxGoodsCatalogue::answer(SandboxGateway::defaultFixturesDir(), QString::fromLatin1(route),
                                         QJsonObject{{"param", param}});
}

// An entry without a title still adds an empty text, so the length of the result matches the
// number of entries.
QStringList catalogueTitles(const QJsonArray &list)
{
    QStringList titles;
    for (const QJsonValue &entry : list)
        titles.append(entry.toObject().value("title").toString());
    return titles;
}
} // namespace

class tst_SandboxGoodsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void topLevelCategories()
    {
        const QJsonObject answer = catalogueAsk(SandboxGoodsCatalogue::CategoryTreeApi);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(catalogueTitles(answer.value("data").toObject().value("categoryList").toArray()),
                 (QStringList{"服装", "食品", "图书"}));
    }

    // The id column is a QJsonValue so that rows can pass a number, a text, an object or nothing.
    // Undefined stands for leaving the field out.
    void childrenOfACategory_data()
    {
        QTest::addColumn<QJsonValue>("categoryId");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("number") << QJsonValue(9001) << "0" << QStringList{"T恤", "外套", "裤子"};
        // Ids are accepted as text as well as numbers; 9001 above covers the numeric form.
        QTest::newRow("text") << QJsonValue("9002") << "0" << QStringList{"零食", "饮料"};
        // A known category without children is a success with an empty list, unlike the unknown id
        // in the next row, which is refused.
        QTest::newRow("no children") << QJsonValue("9003") << "0" << QStringList{};
        QTest::newRow("unknown") << QJsonValue(1234) << "40002" << QStringList{};
        // 900101 exists as a category for goods, but not at the top level, so it gets the same
        // refusal as an unknown id.
        QTest::newRow("a child is no top level") << QJsonValue(900101) << "40002" << QStringList{};
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "40002" << QStringList{};
        QTest::newRow("wrong type") << QJsonValue(QJsonObject{{"id", 9001}}) << "40002" << QStringList{};
    }
    void childrenOfACategory()
    {
        QFETCH(QJsonValue, categoryId);
        QFETCH(QString, errcode);
        QFETCH(QStringList, titles);
        QJsonObject param;
        if (!categoryId.isUndefined())
            param.insert("categoryId", categoryId);
        const QJsonObject answer = catalogueAsk(SandboxGoodsCatalogue::ChildrenCategoryApi, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // The refusals share one message, whether the id is unknown, missing or of the wrong type.
        // The return skips the title check, as there is no list to compare.
        if (errcode != QLatin1String("0")) {
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("类目不存在"));
            return;
        }
        QCOMPARE(catalogueTitles(answer.value("data").toObject().value("categoryList").toArray()), titles);
    }

    // The two flags say whether the goods' own template is expected from the freight route and
    // from the city route. Both depend on a goodsId being sent, in either form.
    void freightTemplates_data()
    {
        QTest::addColumn<QJsonValue>("goodsId");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("city");
        QTest::newRow("new goods") << QJsonValue(QJsonValue::Undefined) << false << false;
        QTest::newRow("edited goods, id as text") << QJsonValue("600001") << true << true;
        QTest::newRow("edited goods, id as number") << QJsonValue(600001) << true << true;
    }
    void freightTemplates()
    {
        QFETCH(QJsonValue, goodsId);
        QFETCH(bool, selected);
        QFETCH(bool, city);
        QJsonObject param;
        if (!goodsId.isUndefined())
            param.insert("goodsId", goodsId);
        const QJsonObject data = catalogueAsk(SandboxGoodsCatalogue::FreightTemplateApi, param).value("data").toObject();
        QCOMPARE(data.value("defaultFreightTemplate").toObject().value("templateName").toString(),
                 QStringLiteral("全国包邮"));
        QCOMPARE(data.value("freightTemplateList").toArray().size(), 2);
        // The presence of the key is what is compared: for new goods it has to be left out, not
        // sent as an empty object.
        QCOMPARE(data.contains("selectedFreightTemplate"), selected);
        // 7001 is a template id here, not the store of the same number in the other tests.
        if (selected)
            QCOMPARE(data.value("selectedFreightTemplate").toObject().value("templateId").toInt(), 7001);
        // The same parameters go to the second route, so one row checks both answers for the same
        // goods.
        const QJsonObject cityData =
            catalogueAsk(SandboxGoodsCatalogue::CityFreightTemplateApi, param).value("data").toObject();
        QCOMPARE(cityData.contains("selectedCityFreightTemplateDetail"), city);
    }

    void deliveryTypes()
    {
        const QJsonObject answer = catalogueAsk(SandboxGoodsCatalogue::DeliveryTypeApi);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray types = answer.value("data").toObject().value("deliveryTypeList").toArray();
        QCOMPARE(types.size(), 3);
        // The two fields differ in type: deliveryId is text and deliveryType a number. QJsonValue
        // does not convert between them, so a changed type would read as an empty text or 0 and
        // fail here.
        QCOMPARE(types.at(0).toObject().value("deliveryId").toString(), QStringLiteral("801"));
        QCOMPARE(types.at(0).toObject().value("deliveryType").toInt(), 1);
    }

    // The refused names share their prefix with the accepted ones, so matching on the prefix would
    // not pass. handles() needs an object, although answer() does not.
    void onlyItsRoutes()
    {
        SandboxGoodsCatalogue catalogue(SandboxGateway::defaultFixturesDir());
        QVERIFY(catalogue.handles("VAVIrezorir.goods.queryCategoryTree"));
        QVERIFY(catalogue.handles("VAVIrezorir.goods.findDeliveryTypeList"));
        QVERIFY(!catalogue.handles("VAVIrezorir.goods.createGoods"));
        QVERIFY(!catalogue.handles("VAVIrezorir.goods.queryCategoryAttrInfo"));
    }
};

QN_TEST_MAIN(tst_SandboxGoodsCatalogue)
#include "tst_SandboxGoodsCatalogue.moc"
