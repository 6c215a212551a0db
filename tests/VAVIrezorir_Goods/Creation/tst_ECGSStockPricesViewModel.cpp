// The price and stock summary and the stock and prices data: the summary's "0" readings and its
// stock sum, SKUs rebuilt on a new choice keeping what was entered for surviving combinations,
// remembered SKUs restored at load, the input check, the price ranges and the total stock
// (64-bit), the SKU list assembled on save, and the choice above the SKU cap refused.

#include "QNTestMain.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSStockPricesModel.h"
#include "ECGSStockPricesViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// "id=key/text,key/text"
ECGSSpecificationsModel stockAttribute(qint64 id, const QString &values)
{
    // For example, "s1/S,s2/M" with id 12 gives attribute 12 with two selected values, keys s1 and
    // s2, texts S and M. The values' own attributeId is left unset; the view model fills it in.
    ECGSSpecificationsModel attribute;
    attribute.attributeId = id;
    attribute.name = QStringLiteral("规格%1").arg(id);
    // Empty parts are skipped, so an empty text gives an attribute without values and not one
    // nameless value.
    for (const QString &one : values.split(u',', Qt::SkipEmptyParts)) {
        ECGSSpecificationsValueModel value;
        value.key = one.section(u'/', 0, 0);
        value.value = one.section(u'/', 1, 1);
        value.isSelect = true;
        attribute.attrValueList.append(value);
    }
    return attribute;
}

// "sale|market|available|change" for each SKU in order.
void stockFill(ECGSStockPricesViewModel &vm, const QStringList &rows)
{
    // On a mismatch the macro returns from this helper, so the loop never indexes past the SKU
    // list.
    QCOMPARE(vm.skuSpecifications.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // "10||5|1" reads as sale price 10, no market price, available stock 5 and change 1. Empty
        // parts are kept, because the position decides the field.
        const QStringList parts = rows.at(i).split(u'|');
        // value() gives an empty text for a part that is not there, where at() would assert.
        vm.skuSpecifications.at(i)->setSalePrice(parts.value(0));
        vm.skuSpecifications.at(i)->setOriginalPrice(parts.value(1));
        vm.skuSpecifications.at(i)->setAvailableStockNum(parts.value(2));
        vm.skuSpecifications.at(i)->setEditStockNum(parts.value(3));
    }
}

QStringList stockRows(const ECGSStockPricesViewModel &vm)
{
    // One text per SKU, customID first and then the fields in the order stockFill takes them. A
    // single comparison of the lists so checks number, order and content at once, and "c3||||" is
    // a SKU with nothing entered.
    QStringList rows;
    for (const ECGSSpecificationsSKUModelPtr &sku : vm.skuSpecifications)
        rows << QStringList{sku->customID(), sku->salePrice(), sku->originalPrice(), sku->availableStockNum(),
                            sku->editStockNum()}
                    .join(u'|');
    return rows;
}

} // namespace

// Each test builds its own view model on the stack and no state is shared, so the tests can run in
// any order or alone. No page is opened: the SKU fields are set directly, as typing would do on
// the page.
class tst_ECGSStockPricesViewModel : public QObject
{
    Q_OBJECT

private slots:
    void summaryReadings()
    {
        ECGSStockPricesModel summary;
        QCOMPARE(summary.minPrice(), QStringLiteral("0"));
        QCOMPARE(summary.maxPrice(), QStringLiteral("0"));
        QCOMPARE(summary.originalMinPrice(), QStringLiteral("0"));
        // The one reading here that stays empty when nothing was set; the others fall back to "0".
        QCOMPARE(summary.originalMaxPrice(), QString());
        QCOMPARE(summary.stockNum(), QStringLiteral("0"));
        QCOMPARE(summary.availableStockNum(), QStringLiteral("0"));
        QCOMPARE(summary.editStockNum(), QStringLiteral("0"));
        QCOMPARE(summary.currentStockNum(), qint64(0));
        // The literal text "null" is treated like a missing price.
        summary.setMinPrice(QStringLiteral("null"));
        QCOMPARE(summary.minPrice(), QStringLiteral("0"));
    }

    void summaryStock_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("stockNum");
        QTest::addColumn<qint64>("current");
        QTest::newRow("20 and 7") << "20" << "7" << "27" << qint64(27);
        // The change is signed: 20 - 5 = 15.
        QTest::newRow("20 less 5") << "20" << "-5" << "15" << qint64(15);
        // Setting an empty change still brings the sum up to date, with the change counted as 0.
        QTest::newRow("20 and nothing") << "20" << "" << "20" << qint64(20);
        // 2147483647 is the largest signed 32-bit number, so adding 1 would overflow an int.
        QTest::newRow("past 32 bits") << "2147483647" << "1" << "2147483648" << qint64(2147483648);
        QTest::newRow("billions") << "4000000000" << "4000000000" << "8000000000" << qint64(8000000000);
    }
    void summaryStock()
    {
        QFETCH(QString, available);
        QFETCH(QString, change);
        QFETCH(QString, stockNum);
        QFETCH(qint64, current);
        ECGSStockPricesModel summary;
        summary.setAvailableStockNum(available);
        QCOMPARE(summary.stockNum(), QStringLiteral("0")); // the available stock alone moves nothing
        // Setting the change is what computes the stock, so it has to come after the available
        // stock: 20 and then 7 give 27.
        summary.setEditStockNum(change);
        QCOMPARE(summary.stockNum(), stockNum);
        QCOMPARE(summary.currentStockNum(), current);
    }

    void loadRestoresRememberedSkus()
    {
        ECGSStockPricesViewModel vm;
        // Must be set before the choice, since setCurSpecifications builds SKUs only in multi
        // mode.
        vm.isMultiSku = true;
        // Three shapes of a remembered record: a map, a text that is no record at all, and a JSON
        // object with a number in place of a text.
        vm.curSkuMap = {{"c1:s1", QVariantMap{{"salePrice", "12.5"}, {"editStockNum", "3"}, {"availableStockNum", "0"}}},
                        {"c1:s2", QStringLiteral("malformed")},
                        {"c1:s3", QVariant(QJsonObject{{"salePrice", ""}, {"editStockNum", 1}})}};
        // One colour and three sizes make three SKUs, each looked up in the remembered map by its
        // ID, such as "c1:s2".
        vm.setCurSpecifications({stockAttribute(11, "c1/红"), stockAttribute(12, "s1/S,s2/M,s3/L")});
        // The malformed record costs only its own SKU, which stays in the list with empty fields.
        // In the third, the empty sale price reads "0", the number 1 becomes the text "1", and the
        // fields that were not remembered stay empty.
        QCOMPARE(stockRows(vm), (QStringList{"c1:s1|12.5||0|3", "c1:s2||||", "c1:s3|0|||1"}));
        // The name joins the values' texts with a slash, while the ID joins their keys with a
        // colon.
        QCOMPARE(vm.skuSpecifications.at(0)->disPlayName(), QStringLiteral("红/S"));
        // The restored record takes the builder's attribute map when it has none.
        QCOMPARE(vm.skuSpecifications.at(0)->skuAttrMap().value("12").toMap().value("key").toString(), QStringLiteral("s1"));
    }

    void singleModeBuildsNothing()
    {
        ECGSStockPricesViewModel vm;
        // isMultiSku is false by default, so the choice alone makes no SKUs.
        vm.setCurSpecifications({stockAttribute(11, "c1/红")});
        QVERIFY(vm.skuSpecifications.isEmpty());
    }

    void newChoiceKeepsSurvivingCombinations_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("rows");
        // The SKUs are matched by ID: c1 and c2 exist before and after the change, c3 is new.
        QTest::newRow("a value added keeps red and blue, green starts empty")
            << false << QStringList{"c1|10|12||5", "c2|20|||6", "c3||||"};
        // For c3 both prices stay empty, while the available stock and the change are "0".
        QTest::newRow("an edited goods starts green at stock 0")
            << true << QStringList{"c1|10|12|4|5", "c2|20||0|6", "c3|||0|0"};
    }
    void newChoiceKeepsSurvivingCombinations()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, rows);
        ECGSStockPricesViewModel vm;
        vm.isEditGoods = edit;
        // A non-empty choice switches to multi mode by itself; the flag was not set before.
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red,c2/blue")}));
        QVERIFY(vm.isMultiSku);
        // Only an edited goods gets an available stock here: red becomes "10|12|4|5" when editing
        // and "10|12||5" for a new goods.
        stockFill(vm, {QStringLiteral("10|12|%1|5").arg(edit ? "4" : ""), QStringLiteral("20||%1|6").arg(edit ? "0" : "")});
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red,c2/blue,c3/green")}));
        QCOMPARE(stockRows(vm), rows);
        QCOMPARE(vm.selectedSaleAttrIdList, QList<qint64>{11});
        if (edit) {
            // "0" is not empty: every SKU of the edited goods is remembered.
            vm.updateCurSkuMap();
            // The new c3 counts too, because of the "0" in its stock fields.
            QCOMPARE(vm.curSkuMap.size(), 3);
        }
    }

    void newAttributeStartsEverySkuEmpty()
    {
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red,c2/blue")}));
        stockFill(vm, {"10||5|1", "20||6|2"});
        // The IDs change from c1 and c2 to c1:s1 and c2:s1. No old ID survives, so nothing is
        // carried over, although both colours are still chosen.
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red,c2/blue"), stockAttribute(12, "s1/S")}));
        QCOMPARE(stockRows(vm), (QStringList{"c1:s1||||", "c2:s1||||"}));
        QCOMPARE(vm.selectedSaleAttrIdList, (QList<qint64>{11, 12}));
        // The helper left this unset, so the 12 comes from the view model, which passes the
        // attribute's ID on to its values.
        QCOMPARE(vm.curSpecifications().at(1).attrValueList.at(0).attributeId, qint64(12));
    }

    void emptyChoiceGoesBackToOneSku_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("stockNum");
        QTest::addColumn<QString>("available");
        QTest::newRow("new goods") << false << "0" << "0";
        // The server's stock of the one SKU is kept, not lost to "0".
        QTest::newRow("edited goods keeps the server's stock") << true << "20" << "20";
    }
    void emptyChoiceGoesBackToOneSku()
    {
        QFETCH(bool, edit);
        QFETCH(QString, stockNum);
        QFETCH(QString, available);
        ECGSStockPricesViewModel vm;
        vm.isEditGoods = edit;
        ECGSStockPricesModel given;
        given.setAvailableStockNum(QStringLiteral("20"));
        // Available 20 and change 4 make a stock of 24 before the first choice.
        given.setEditStockNum(QStringLiteral("4"));
        vm.setStockPricesModel(given);
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red")}));
        // Going to several SKUs clears the one-SKU stock, as each SKU now has its own.
        QCOMPARE(vm.stockPricesModel()->stockNum(), QStringLiteral("0"));
        // An empty choice is accepted and not refused: it switches multi mode off and drops the
        // SKUs.
        QVERIFY(vm.upDateSelectSpecifications({}));
        QVERIFY(!vm.isMultiSku);
        QVERIFY(vm.skuSpecifications.isEmpty());
        QCOMPARE(vm.stockPricesModel()->stockNum(), stockNum);
        // The entered change of 4 is gone in both cases. An edited goods is left with 20 + 0 = 20,
        // a new one with 0.
        QCOMPARE(vm.stockPricesModel()->editStockNum(), QStringLiteral("0"));
        // Fills skuList, which in single mode holds exactly one record.
        vm.assemblingSkuListAndselectedSaleAttrList();
        QCOMPARE(vm.skuList.size(), 1);
        if (edit)
            QCOMPARE(vm.skuList.at(0).toMap().value("availableStockNum").toString(), available);
        // The page worked on its own copy.
        QCOMPARE(given.editStockNum(), QStringLiteral("4"));
    }

    void choiceAboveTheCapIsRefused()
    {
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "c1/red")}));
        // Something entered beforehand, so that a refused choice can be seen to leave it alone.
        vm.skuSpecifications.at(0)->setSalePrice(QStringLiteral("9"));
        // Eleven values, "v0/0" to "v10/10", used for all three attributes.
        QStringList many;
        for (int i = 0; i < 11; ++i)
            many << QStringLiteral("v%1/%1").arg(i);
        // 11 × 11 × 11 = 1,331 SKUs: more than one goods may have.
        const QList<ECGSSpecificationsModel> tooMany{stockAttribute(1, many.join(u',')), stockAttribute(2, many.join(u',')),
                                                     stockAttribute(3, many.join(u','))};
        QVERIFY(ECGSDescartesSkuViewModel::combinationCount(tooMany) > 1000);
        // The refusal is all or nothing: the checks after it find the old SKU with its price and
        // the old single attribute.
        QVERIFY(!vm.upDateSelectSpecifications(tooMany));
        QCOMPARE(stockRows(vm), QStringList{"c1|9|||"});
        QCOMPARE(vm.curSpecifications().size(), 1);
        // Exactly at the cap is allowed: 10 × 10 × 10.
        many.removeLast();
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(1, many.join(u',')), stockAttribute(2, many.join(u',')),
                                               stockAttribute(3, many.join(u','))}));
        // The limit itself is included: 1,000 SKUs are built, 1,331 are not.
        QCOMPARE(vm.skuSpecifications.size(), 1000);
    }

    void rememberedSkus()
    {
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "a/A,b/B,c/C,d/D")}));
        // One case per SKU: a has only a space as stock change, b only a market price, c only a
        // sale price and d only an available stock.
        stockFill(vm, {"||| ", "|15||", "10|||", "||3|"});
        // The map is built anew from the SKUs shown, so an entry without a SKU must disappear.
        vm.curSkuMap = {{"gone", QVariantMap{{"salePrice", "1"}}}};
        vm.updateCurSkuMap();
        // A market price alone is not remembered; SKUs no longer shown are forgotten.
        const QVariantMap expected{
            {"a", QVariantMap{{"availableStockNum", "0"}, {"salePrice", "0"}, {"originalPrice", ""}, {"editStockNum", " "}}},
            {"c", QVariantMap{{"availableStockNum", "0"}, {"salePrice", "10"}, {"originalPrice", ""}, {"editStockNum", "0"}}},
            {"d", QVariantMap{{"availableStockNum", "3"}, {"salePrice", "0"}, {"originalPrice", ""}, {"editStockNum", "0"}}}};
        // Empty sale prices and stocks are remembered as "0", while an empty market price stays
        // empty. The space of a counts as entered and is kept as it is.
        QCOMPARE(vm.curSkuMap, expected);
    }

    void inputCheck_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("rows"); // sale|market|available|change of red/S, then blue/S
        QTest::addColumn<QString>("message");
        // Equal prices pass, although the message asks for a higher market price; only a lower one
        // such as 9.99 against 10 is refused.
        QTest::newRow("equal market price passes") << false << QStringList{"10|10||1", "5|||2"} << "";
        QTest::newRow("no market price passes") << false << QStringList{"10|||1", "5|||2"} << "";
        QTest::newRow("market price below sale price")
            << false << QStringList{"10|9.99||1", "5|||2"} << "'red/S' 市场价需大于销售价";
        QTest::newRow("no sale price") << false << QStringList{"|||1", "5|||2"} << "请输入 'red/S' 销售价格";
        QTest::newRow("no stock for a new goods") << false << QStringList{"10|||", "5|||2"} << "请输入 'red/S' 库存";
        // Blue lacks both price and stock. The price is checked first, so that is the one message
        // given.
        QTest::newRow("only the first failing SKU")
            << false << QStringList{"10|||1", "|||"} << "请输入 'blue/S' 销售价格";
        // An empty change is no error when editing, so the check moves on to blue and stops at its
        // missing price.
        QTest::newRow("no stock change of an edited goods goes on")
            << true << QStringList{"10||4|", "|||"} << "请输入 'blue/S' 销售价格";
    }
    void inputCheck()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        ECGSStockPricesViewModel vm;
        vm.isEditGoods = edit;
        // Two colours and one size give the names red/S and blue/S, which the messages quote.
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "r/red,b/blue"), stockAttribute(12, "s/S")}));
        stockFill(vm, rows);
        // The check returns the message of the first failing SKU, or an empty text when all pass.
        QCOMPARE(vm.checkSkuInput(), message);
        // The check also writes: it replaces the empty change with "0".
        if (edit)
            QCOMPARE(vm.skuSpecifications.at(0)->editStockNum(), QStringLiteral("0"));
    }

    void priceRanges_data()
    {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("area");
        QTest::newRow("10, 25.5 and 8") << QStringList{"10", "25.5", "8"} << "8.00" << "25.50" << "8.00 - 25.50";
        // When the lowest and highest price are equal, one number is shown and not a range.
        QTest::newRow("all 9.9") << QStringList{"9.9", "9.9", "9.9"} << "9.90" << "9.90" << "9.90";
        // A missing price counts as 0 and so becomes the minimum.
        QTest::newRow("one without a price") << QStringList{"10", "", "20"} << "0.00" << "20.00" << "0.00 - 20.00";
        // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; formatting rounds it to
        // the even digit, 0.12.
        QTest::newRow("C rounding of halves") << QStringList{"0.125", "0.125", "0.125"} << "0.12" << "0.12" << "0.12";
    }
    void priceRanges()
    {
        QFETCH(QStringList, prices);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, area);
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "a/a,b/b,c/c")}));
        QStringList rows;
        // The same number serves as sale and market price, as in "10|10||1", so one set of
        // expected texts covers both ranges.
        for (const QString &price : prices)
            rows << price + QStringLiteral("|") + price + QStringLiteral("||1");
        stockFill(vm, rows);
        vm.upDateRriceArea();
        vm.upDateOriginaRriceArea();
        QCOMPARE(vm.minPriceArea, min);
        QCOMPARE(vm.maxPriceArea, max);
        QCOMPARE(vm.priceArea, area);
        QCOMPARE(vm.originaMinPriceArea, min);
        QCOMPARE(vm.originaMaxPriceArea, max);
        QCOMPARE(vm.originaPriceArea, area);
    }

    void rangesWithoutSkus()
    {
        ECGSStockPricesViewModel vm;
        vm.isMultiSku = true;
        // In multi mode an empty SKU list still gives a price text, "0.00".
        vm.upDateRriceArea();
        QCOMPARE(vm.priceArea, QStringLiteral("0.00"));
        vm.isMultiSku = false;
        // In single mode without any price the same call clears the text again.
        vm.upDateRriceArea();
        QCOMPARE(vm.priceArea, QString());
    }

    void totalStock_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // (5 + 1) + (0 + 4) + (2 - 2) = 10.
        QTest::newRow("5, 0 and 2 with 1, 4 and -2") << QStringList{"||5|1", "||0|4", "||2|-2"} << "10";
        // 4000000000 + 2000000000 + 1; the first SKU alone is already past 32 bits.
        QTest::newRow("past 32 bits")
            << QStringList{"||2000000000|2000000000", "||2000000000|0", "||0|1"} << "6000000001";
        // "x" is not a number and counts as 0 like an empty text, so only the 7 is left.
        QTest::newRow("empty texts count as 0") << QStringList{"|||", "|||", "||x|7"} << "7";
    }
    void totalStock()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "a/a,b/b,c/c")}));
        stockFill(vm, rows);
        vm.upDateTotalStock();
        QCOMPARE(vm.totalStock, total);
    }

    void loadTexts_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("priceArea");
        QTest::addColumn<QString>("marketArea");
        QTest::addColumn<QString>("totalStock");
        QTest::newRow("new single, nothing yet") << false << false << "" << "" << "0" << "" << "" << "";
        // Unlike a single SKU, several SKUs show "0" for prices not given yet.
        QTest::newRow("new multi, nothing yet") << true << false << "" << "" << "0" << "0" << "0" << "";
        // At load the prices appear as given, "8 - 25.5"; the two decimals come only when the
        // range is worked out from the SKUs.
        QTest::newRow("range") << true << false << "8" << "25.5" << "12" << "8 - 25.5" << "0" << "12";
        QTest::newRow("single price") << false << false << "9.9" << "9.9" << "3" << "9.9" << "" << "3";
        // A stock of "0" is shown for an edited goods but left empty for a new one, as in the
        // first row.
        QTest::newRow("edited keeps a stock of 0") << false << true << "5" << "5" << "0" << "5" << "" << "0";
    }
    void loadTexts()
    {
        QFETCH(bool, multi);
        QFETCH(bool, edit);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, stock);
        QFETCH(QString, priceArea);
        QFETCH(QString, marketArea);
        QFETCH(QString, totalStock);
        ECGSStockPricesViewModel vm;
        vm.isMultiSku = multi;
        vm.isEditGoods = edit;
        ECGSStockPricesModel given;
        given.setMinPrice(min);
        given.setMaxPrice(max);
        given.setStockNum(stock);
        // Must come before the init call, which makes its texts from this summary.
        vm.setStockPricesModel(given);
        vm.initRriceAreaStockNumber();
        QCOMPARE(vm.priceArea, priceArea);
        QCOMPARE(vm.originaPriceArea, marketArea);
        QCOMPARE(vm.totalStock, totalStock);
    }

    void saveOneSku_data()
    {
        QTest::addColumn<bool>("openedMulti");
        QTest::addColumn<QString>("available");
        // In single mode the init call turns the missing available stock into "0".
        QTest::newRow("opened with one SKU: available stock filled at load") << false << "0";
        QTest::newRow("switched from several SKUs: available stock never filled") << true << "";
    }
    void saveOneSku()
    {
        QFETCH(bool, openedMulti);
        QFETCH(QString, available);
        ECGSStockPricesViewModel vm;
        vm.isMultiSku = openedMulti;
        vm.initRriceAreaStockNumber();
        // An empty choice leads from multi to single mode, and the init call is not repeated after
        // it, so the available stock stays empty.
        if (openedMulti)
            QVERIFY(vm.upDateSelectSpecifications({}));
        // With one SKU the summary is also the input: its minimum price is saved as the sale
        // price.
        vm.stockPricesModel()->setMinPrice(QStringLiteral("10"));
        vm.stockPricesModel()->setEditStockNum(QStringLiteral("6"));
        vm.assemblingSkuListAndselectedSaleAttrList();
        QCOMPARE(vm.skuList.size(), 1);
        const QVariantMap sku = vm.skuList.at(0).toMap();
        QCOMPARE(sku.value("salePrice").toString(), QStringLiteral("10"));
        // No market price was set, so the summary's "0" reading is what gets saved.
        QCOMPARE(sku.value("originalPrice").toString(), QStringLiteral("0"));
        QCOMPARE(sku.value("availableStockNum").toString(), available);
        QCOMPARE(sku.value("editStockNum").toString(), QStringLiteral("6"));
        // One SKU stands for no combination of values, so its record has no ID.
        QVERIFY(!sku.contains("customID"));
    }

    void saveSeveralSkus()
    {
        ECGSStockPricesViewModel vm;
        QVERIFY(vm.upDateSelectSpecifications({stockAttribute(11, "r/red,b/blue")}));
        // Each stock is above the 32-bit range by itself, and blue has no market price.
        stockFill(vm, {"10|12||3000000000", "25.5|||3000000000"});
        // The ranges and the total are refreshed before saving, as the summary checked below
        // carries their values: "10.00" for a typed 10.
        vm.upDateRriceArea();
        vm.upDateOriginaRriceArea();
        vm.upDateTotalStock();
        QCOMPARE(vm.checkSkuInput(), QString());
        vm.assemblingSkuListAndselectedSaleAttrList();
        const ECGSStockPricesModelPtr &summary = vm.stockPricesModel();
        QCOMPARE(summary->minPrice(), QStringLiteral("10.00"));
        QCOMPARE(summary->maxPrice(), QStringLiteral("25.50"));
        // Blue's missing market price counts as 0, so the range runs from 0.00 to 12.00.
        QCOMPARE(summary->originalMinPrice(), QStringLiteral("0.00"));
        QCOMPARE(summary->originalMaxPrice(), QStringLiteral("12.00"));
        QCOMPARE(summary->stockNum(), QStringLiteral("6000000000"));
        QCOMPARE(vm.skuList.size(), 2);
        const QVariantMap first = vm.skuList.at(0).toMap();
        QCOMPARE(first.value("customID").toString(), QStringLiteral("r"));
        QCOMPARE(first.value("disPlayName").toString(), QStringLiteral("red"));
        // Read as a 64-bit number, since 3000000000 does not fit an int.
        QCOMPARE(first.value("currentStockNum").toLongLong(), 3000000000LL);
        // Saving refreshes the remembered SKUs too. The map sorts its keys, so b comes before r
        // although red is the first SKU.
        QCOMPARE(vm.curSkuMap.keys(), (QStringList{"b", "r"}));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included here
// as well.
QN_TEST_MAIN(tst_ECGSStockPricesViewModel)
#include "tst_ECGSStockPricesViewModel.moc"
