// The SKU record and the builder of SKUs from chosen sale attributes: the order of the
// combinations, their display names, custom ids and attribute maps, empty value lists passed
// over, the field rules of a SKU (null-like texts, the derived stock, the default size block)
// and its serialised form.

#include "QNTestMain.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsSKUModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// "Name:id=key/text,key/text": one attribute with its values; "Name:id=" has none.
ECGSSpecificationsModel skuBuilderAttribute(const QString &spec)
{
    ECGSSpecificationsModel attribute;
    const QString head = spec.section(u'=', 0, 0);
    attribute.name = head.section(u':', 0, 0);
    attribute.attributeId = head.section(u':', 1, 1).toLongLong();
    const QString values = spec.section(u'=', 1);
    for (const QString &one : values.split(u',', Qt::SkipEmptyParts)) {
        ECGSSpecificationsValueModel value;
        value.key = one.section(u'/', 0, 0);
        value.value = one.section(u'/', 1, 1);
        value.attributeId = 999; // the builder must replace it by the holding attribute's id
        attribute.attrValueList.append(value);
    }
    return attribute;
}

QList<ECGSSpecificationsModel> skuBuilderAttributes(const QStringList &specs)
{
    QList<ECGSSpecificationsModel> list;
    for (const QString &spec : specs)
        list.append(skuBuilderAttribute(spec));
    return list;
}

QString skuBuilderMap(const ECGSSpecificationsSKUModel &sku)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(sku.skuAttrMap())).toJson(QJsonDocument::Compact));
}

} // namespace

class tst_ECGSDescartesSkuViewModel : public QObject
{
    Q_OBJECT

private slots:
    void combinations_data()
    {
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QStringList>("names");   // display names in order; "<unset>" for none
        QTest::addColumn<QStringList>("ids");     // custom ids in order
        QTest::addColumn<QString>("firstMap");    // the first SKU's attribute map as JSON

        QTest::newRow("no attributes") << QStringList{} << QStringList{} << QStringList{} << QString();
        QTest::newRow("one attribute, three values")
            << QStringList{"颜色:11=c1/red,c2/blue,c3/green"} << QStringList{"red", "blue", "green"}
            << QStringList{"c1", "c2", "c3"} << R"({"11":{"key":"c1","value":"red"}})";
        QTest::newRow("colour by size: first attribute slowest")
            << QStringList{"颜色:11=c1/red,c2/blue", "尺码:12=s1/S,s2/M,s3/L"}
            << QStringList{"red/S", "red/M", "red/L", "blue/S", "blue/M", "blue/L"}
            << QStringList{"c1:s1", "c1:s2", "c1:s3", "c2:s1", "c2:s2", "c2:s3"}
            << R"({"11":{"key":"c1","value":"red"},"12":{"key":"s1","value":"S"}})";
        QTest::newRow("empty list in the middle is passed over")
            << QStringList{"A:1=a1/a1,a2/a2", "B:2=", "C:3=c1/c1"} << QStringList{"a1/c1", "a2/c1"}
            << QStringList{"a1:c1", "a2:c1"} << R"({"1":{"key":"a1","value":"a1"},"3":{"key":"c1","value":"c1"}})";
        QTest::newRow("empty list last keeps the earlier combinations")
            << QStringList{"A:1=a1/x,a2/y", "B:2="} << QStringList{"x", "y"} << QStringList{"a1", "a2"}
            << R"({"1":{"key":"a1","value":"x"}})";
        QTest::newRow("empty list first")
            << QStringList{"B:2=", "A:1=a1/x,a2/y"} << QStringList{"x", "y"} << QStringList{"a1", "a2"}
            << R"({"1":{"key":"a1","value":"x"}})";
        QTest::newRow("every list empty: one unnamed SKU")
            << QStringList{"A:1=", "B:2="} << QStringList{"<unset>"} << QStringList{"<unset>"} << "{}";
        QTest::newRow("three attributes")
            << QStringList{"A:1=a1/a,a2/b", "B:2=b1/x", "C:3=c1/m,c2/n"}
            << QStringList{"a/x/m", "a/x/n", "b/x/m", "b/x/n"} << QStringList{"a1:b1:c1", "a1:b1:c2", "a2:b1:c1", "a2:b1:c2"}
            << R"({"1":{"key":"a1","value":"a"},"2":{"key":"b1","value":"x"},"3":{"key":"c1","value":"m"}})";
        QTest::newRow("ids beyond 32 bits and negative ids")
            << QStringList{"A:9007199254740993=k/v", "B:-4=q/w"} << QStringList{"v/w"} << QStringList{"k:q"}
            << R"({"-4":{"key":"q","value":"w"},"9007199254740993":{"key":"k","value":"v"}})";
    }
    void combinations()
    {
        QFETCH(QStringList, attributes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, ids);
        QFETCH(QString, firstMap);

        QList<ECGSSpecificationsModel> input = skuBuilderAttributes(attributes);
        const QList<ECGSSpecificationsSKUModelPtr> skus = ECGSDescartesSkuViewModel::loadSKUs(input);
        QCOMPARE(skus.size(), names.size());
        QCOMPARE(ECGSDescartesSkuViewModel::combinationCount(skuBuilderAttributes(attributes)), qint64(names.size()));
        for (qsizetype i = 0; i < skus.size(); ++i) {
            const ECGSSpecificationsSKUModel &sku = *skus.at(i);
            QCOMPARE(sku.disPlayName().isNull() ? QStringLiteral("<unset>") : sku.disPlayName(), names.at(i));
            QCOMPARE(sku.customID().isNull() ? QStringLiteral("<unset>") : sku.customID(), ids.at(i));
            // Fresh records: no prices, no stock.
            QCOMPARE(sku.salePrice(), QString());
            QCOMPARE(sku.originalPrice(), QString());
            QCOMPARE(sku.availableStockNum(), QString());
            QCOMPARE(sku.editStockNum(), QString());
        }
        if (!skus.isEmpty())
            QCOMPARE(skuBuilderMap(*skus.first()), firstMap);
        // Every value now names the attribute holding it.
        for (const ECGSSpecificationsModel &attribute : input) {
            for (const ECGSSpecificationsValueModel &value : attribute.attrValueList)
                QCOMPARE(value.attributeId, attribute.attributeId);
        }
    }

    void builtRecordsShareNothing()
    {
        QList<ECGSSpecificationsModel> input = skuBuilderAttributes({"A:1=a1/a,a2/b", "B:2=b1/x"});
        const QList<ECGSSpecificationsSKUModelPtr> skus = ECGSDescartesSkuViewModel::loadSKUs(input);
        QCOMPARE(skus.size(), 2);
        skus.at(0)->setSalePrice(QStringLiteral("5"));
        skus.at(0)->skuAttrMapRef().remove(QStringLiteral("1"));
        QCOMPARE(skus.at(1)->salePrice(), QString());
        QCOMPARE(skus.at(1)->skuAttrMap().size(), 2);
        // A second build starts empty again.
        const QList<ECGSSpecificationsSKUModelPtr> again = ECGSDescartesSkuViewModel::loadSKUs(input);
        QCOMPARE(again.at(0)->salePrice(), QString());
        QCOMPARE(again.at(0)->skuAttrMap().size(), 2);
    }

    void combinationCountStaysBounded()
    {
        // Six attributes of 20 values: 64 million combinations, counted without building any.
        QList<ECGSSpecificationsModel> input;
        for (int a = 0; a < 6; ++a) {
            ECGSSpecificationsModel attribute;
            attribute.attributeId = a + 1;
            for (int v = 0; v < 20; ++v) {
                ECGSSpecificationsValueModel value;
                value.key = QString::number(v);
                attribute.attrValueList.append(value);
            }
            input.append(attribute);
        }
        QVERIFY(ECGSDescartesSkuViewModel::combinationCount(input) > ECGSDescartesSkuViewModel::kMaxSkuCount);
        QVERIFY(ECGSDescartesSkuViewModel::combinationCount(input) > 0);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("null") << "null" << "";
        QTest::newRow("(null)") << "(null)" << "";
        QTest::newRow("<null>") << "<null>" << "";
        QTest::newRow("leading blank kept") << " 12" << " 12";
        QTest::newRow("unchecked text kept") << "abc" << "abc";
        QTest::newRow("decimal kept as typed") << "12.50" << "12.50";
    }
    void typedTexts()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        ECGSSpecificationsSKUModel sku;
        sku.setSalePrice(given);
        sku.setOriginalPrice(given);
        sku.setAvailableStockNum(given);
        sku.setEditStockNum(given);
        QCOMPARE(sku.salePrice(), stored);
        QCOMPARE(sku.originalPrice(), stored);
        QCOMPARE(sku.availableStockNum(), stored);
        QCOMPARE(sku.editStockNum(), stored);
        QVERIFY(!sku.salePrice().isNull());
    }

    void currentStock_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("change");
        QTest::addColumn<qint64>("current");
        QTest::newRow("new record") << "" << "" << qint64(0);
        QTest::newRow("12 less 3") << "12" << "-3" << qint64(9);
        QTest::newRow("letters count as 0") << "12" << "abc" << qint64(12);
        QTest::newRow("leading blanks and trailing text") << "  7 pieces" << "+2" << qint64(9);
        QTest::newRow("past 32 bits") << "3000000000" << "3000000000" << qint64(6000000000);
        QTest::newRow("past 64 bits stays at the end")
            << "9223372036854775807" << "10" << std::numeric_limits<qint64>::max();
    }
    void currentStock()
    {
        QFETCH(QString, available);
        QFETCH(QString, change);
        QFETCH(qint64, current);
        ECGSSpecificationsSKUModel sku;
        sku.setAvailableStockNum(available);
        sku.setEditStockNum(change);
        sku.setCurrentStockNum(5); // derived: assigning it changes nothing
        QCOMPARE(sku.currentStockNum(), current);
    }

    void serialisedNewRecord()
    {
        const ECGSSpecificationsSKUModel sku;
        const QJsonObject expected = QJsonDocument::fromJson(R"({"b2cSku":{"volume":0,"weight":0},"cellHeight":-1,
            "availableStockNum":"","currentStockNum":0,"editStockNum":"","originalPrice":"","salePrice":"",
            "skuAttrMap":{}})").object();
        QCOMPARE(sku.toJson(), expected);
        // The default size block is made afresh on every read.
        QCOMPARE(sku.b2cSku(), (QVariantMap{{"weight", 0}, {"volume", 0}}));
    }

    void serialisedRoundTrip()
    {
        // A stored SKU entry as the server sends it: numbers as numbers and as text, a null.
        const QJsonObject stored = QJsonDocument::fromJson(R"({"salePrice":12.5,"originalPrice":"null",
            "availableStockNum":"20","editStockNum":3,"currentStockNum":99,"disPlayName":"red/S","customID":"c1:s1",
            "skuAttrMap":{"11":{"key":"c1","value":"red"}},"b2cSku":{"weight":2,"volume":5}})").object();
        const ECGSSpecificationsSKUModel sku = ECGSSpecificationsSKUModel::fromJson(stored);
        QCOMPARE(sku.salePrice(), QStringLiteral("12.5"));
        QCOMPARE(sku.originalPrice(), QString());
        QCOMPARE(sku.editStockNum(), QStringLiteral("3"));
        QCOMPARE(sku.currentStockNum(), qint64(23));
        QCOMPARE(sku.b2cSku().value("weight").toInt(), 2);
        const QJsonObject written = sku.toJson();
        QCOMPARE(written.value("currentStockNum").toInteger(), 23);
        QCOMPARE(written.value("disPlayName").toString(), QStringLiteral("red/S"));
        QCOMPARE(written.value("customID").toString(), QStringLiteral("c1:s1"));
        QCOMPARE(written.value("skuAttrMap").toObject().value("11").toObject().value("value").toString(),
                 QStringLiteral("red"));
        QCOMPARE(ECGSSpecificationsSKUModel::fromJson(written), sku);
        // The serialised form is the mapper's, field for field.
        QCOMPARE(written, QNModelMapper::toJson(sku));
        QJsonObject unnamed = QNModelMapper::toJson(ECGSSpecificationsSKUModel());
        unnamed.remove("disPlayName");
        unnamed.remove("customID");
        QCOMPARE(ECGSSpecificationsSKUModel().toJson(), unnamed);
    }
};

QN_TEST_MAIN(tst_ECGSDescartesSkuViewModel)
#include "tst_ECGSDescartesSkuViewModel.moc"
