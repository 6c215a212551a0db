// The sandbox's new-retail store prices on their own: SKU pages with prices, bounds and stock
// (from the stock hook once set), the head store's switch by store, and the price change with
// its right, switch, lock, stale-price and advised-range checks (a forged price outside the
// range changes nothing), kept across the state file.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Wraps the parameters in the "param" envelope and calls the service's answer() directly, so no
// HTTP server or gateway takes part. The default store 7006 owns the goods most of these tests ask
// about.
QJsonObject nrpAsk(SandboxNewRetailPrices &prices, const char *api, QJsonObject param,
                   const QString &storeId = QStringLiteral("7006"))
{
    // An empty store id leaves the key out of the request altogether instead of sending empty
    // text. The "no store" row relies on this to get 40001.
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return prices.answer(QString::fromLatin1(api), QJsonObject{{"param", param}});
}

// The page size is fixed at ten here, and the row counts in skuPagesOfTen depend on it. The goods
// id travels inside queryParameter, not beside the paging fields.
QJsonObject nrpPage(SandboxNewRetailPrices &prices, qint64 goodsId, int pageIndex, const QString &storeId = QStringLiteral("7006"))
{
    return nrpAsk(prices, SandboxNewRetailPrices::SkuListApi,
                  {{"pageSize", 10}, {"pageIndex", pageIndex}, {"queryParameter", QJsonObject{{"goodsId", goodsId}}}},
                  storeId);
}

// Both prices are taken as QJsonValue, so a row decides exactly what goes into the JSON. The
// original price is what the caller believes is current; the service compares it with its own and
// refuses a stale one.
QJsonObject nrpChange(SandboxNewRetailPrices &prices, qint64 goodsId, qint64 skuId, const QJsonValue &original,
                      const QJsonValue &price, const QString &storeId = QStringLiteral("7006"))
{
    const QJsonObject entry{{"skuId", skuId}, {"originalPrice", original}, {"salePrice", price}};
    return nrpAsk(prices, SandboxNewRetailPrices::UpdatePriceApi,
                  {{"goodsId", goodsId}, {"updateStorePrice", 1}, {"skuList", QJsonArray{entry}}}, storeId);
}

// A catalogue of one list goods with one SKU, as the goods list keeps it.
std::optional<QJsonObject> nrpCatalogue(qint64 goodsId)
{
    // Returning nullopt means the catalogue does not know the goods. Goods such as 560001 are
    // still priced in these tests, so their figures come from the fixtures directory and not from
    // here.
    if (goodsId != 560123)
        return std::nullopt;
    // The record names store 7006 as owner, which matches the helpers' default store. The SKU id
    // follows the goods id: 560123 * 10 + 1 = 5601231.
    return QJsonObject{{"goodsId", goodsId}, {"storeId", "7006"},
                       {"skuList", QJsonArray{QJsonObject{{"skuId", 5601231}, {"skuName", "默认"}}}}};
}
} // namespace

// Each test builds its own price service from the fixtures, so a changed price or switch never
// reaches the next test or data row. The slots ending in _data feed Qt Test, which runs the
// matching slot once per row.
class tst_SandboxNewRetailPrices : public QObject
{
    Q_OBJECT

private slots:
    void skuPageCarriesPricesBoundsAndStock()
    {
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        const QJsonObject answer = nrpPage(prices, 560001, 1);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInteger(), 3);
        const QJsonArray rows = data.value("pageList").toArray();
        QCOMPARE(rows.size(), 3);
        const QJsonObject first = rows.at(0).toObject();
        // The checks go by position, so the order of the SKUs in the fixture matters: the first
        // row is the one with both bounds, the third one has no upper bound.
        QCOMPARE(first.value("skuId").toInteger(), 5600011);
        QCOMPARE(first.value("goodsId").toInteger(), 560001);
        // Prices are text with two decimals, so a number or "12.5" would fail here.
        QCOMPARE(first.value("salePrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(first.value("adviseSalePriceMin").toString(), QStringLiteral("10.00"));
        QCOMPARE(first.value("adviseSalePriceMax").toString(), QStringLiteral("20.00"));
        // Stock figures are text too. 165 equals the sum of this SKU's three warehouses in the
        // stock tests, 120 + 40 + 5 online.
        QCOMPARE(first.value("onlineStockNum").toString(), QStringLiteral("165"));
        // A missing bound is an explicit JSON null. isNull() is false for an absent key, so
        // leaving the field out would fail this check.
        QVERIFY(rows.at(2).toObject().value("adviseSalePriceMax").isNull());

        // A catalogue goods gets one row per catalogue SKU.
        const QJsonArray listed = nrpPage(prices, 560123, 1).value("data").toObject().value("pageList").toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).toObject().value("skuId").toInteger(), 5601231);
        // The catalogue's single skuName comes back as an array of one text.
        QCOMPARE(listed.at(0).toObject().value("skuInfoList").toArray(), QJsonArray{"默认"});

        // The stock hook's figures replace the fixture's; a SKU it does not know keeps them.
        prices.setStockFigures([](qint64 skuId) -> std::optional<std::pair<qint64, qint64>> {
            // The pair holds the online figure first and the offline figure second; the checks
            // below read 7 and 3 in that order.
            if (skuId == 5600011)
                return std::make_pair(qint64(7), qint64(3));
            return std::nullopt;
        });
        // The page is asked again from the same object, which shows that the hook takes effect
        // without rebuilding the service.
        const QJsonArray hooked = nrpPage(prices, 560001, 1).value("data").toObject().value("pageList").toArray();
        QCOMPARE(hooked.at(0).toObject().value("onlineStockNum").toString(), QStringLiteral("7"));
        QCOMPARE(hooked.at(0).toObject().value("offlineStockNum").toString(), QStringLiteral("3"));
        QCOMPARE(hooked.at(1).toObject().value("onlineStockNum").toString(), QStringLiteral("70"));
    }

    void skuPagesOfTen_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("rows");
        // The goods has 25 SKUs, so pages of ten hold 10, 10 and 5 rows, and a fourth page holds
        // none.
        QTest::newRow("first") << 1 << 10;
        QTest::newRow("second") << 2 << 10;
        QTest::newRow("third") << 3 << 5;
        QTest::newRow("past the end") << 4 << 0;
    }
    void skuPagesOfTen()
    {
        QFETCH(int, pageIndex);
        QFETCH(int, rows);
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        const QJsonObject data = nrpPage(prices, 560900, pageIndex).value("data").toObject();
        // The total covers the whole goods and not the page, so it stays 25 even on the empty page
        // past the end.
        QCOMPARE(data.value("totalCount").toInteger(), 25);
        QCOMPARE(data.value("pageList").toArray().size(), rows);
    }

    void skuPageOnlyForTheStoresGoods_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("own goods") << qint64(560001) << "7006" << "0";
        // A goods of another store is answered with the same code as an unknown goods, 31001.
        QTest::newRow("another store") << qint64(560001) << "7002" << "31001";
        QTest::newRow("unknown goods") << qint64(999) << "7006" << "31001";
        QTest::newRow("no store") << qint64(560001) << "" << "40001";
    }
    void skuPageOnlyForTheStoresGoods()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, storeId);
        QFETCH(QString, errcode);
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        const QJsonObject answer = nrpPage(prices, goodsId, 1, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal needs a message as well as a code.
        if (errcode != QLatin1String("0"))
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
    }

    void storeSwitchByStore()
    {
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        // Returns the raw QJsonValue instead of a bool. A missing field would then be undefined
        // and fail the comparison with false, where toBool() would hide it.
        const auto config = [&prices](const QString &store) {
            return nrpAsk(prices, SandboxNewRetailPrices::StoreConfigApi, {}, store)
                .value("data").toObject().value("storeGoodsPriceConfig");
        };
        QCOMPARE(config("7006"), QJsonValue(true));
        QCOMPARE(config("7002"), QJsonValue(false));
        // Sets the switch for one store over its default; reset() below drops that setting and
        // brings the default back.
        prices.setPriceSwitch(QStringLiteral("7006"), false);
        QCOMPARE(config("7006"), QJsonValue(false));
        prices.reset();
        QCOMPARE(config("7006"), QJsonValue(true));
    }

    // Every rule of a price change; a refused change leaves the price as it was.
    void priceChangeRules_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("skuId");
        QTest::addColumn<QJsonValue>("original");
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("priceAfter");
        // The current price of SKU 5600011, sent as the original price wherever staleness is not
        // the point of the row. Its advised range is 10.00 to 20.00.
        const QJsonValue old("12.50");
        QTest::newRow("inside the range") << qint64(560001) << qint64(5600011) << old << QJsonValue("15.00") << "7006" << true << "0" << "15.00";
        QTest::newRow("the lower bound") << qint64(560001) << qint64(5600011) << old << QJsonValue("10.00") << "7006" << true << "0" << "10.00";
        // The bounds themselves are allowed. The price arrives as "20" and is kept as "20.00", so
        // accepted prices are brought to two decimals.
        QTest::newRow("the upper bound") << qint64(560001) << qint64(5600011) << old << QJsonValue("20") << "7006" << true << "0" << "20.00";
        QTest::newRow("forged above the range") << qint64(560001) << qint64(5600011) << old << QJsonValue("25.00") << "7006" << true << "31002" << "12.50";
        QTest::newRow("forged below the range") << qint64(560001) << qint64(5600011) << old << QJsonValue("9.99") << "7006" << true << "31002" << "12.50";
        // 15.001 lies inside the range, so 40002 comes from the form of the price and not from the
        // bounds.
        QTest::newRow("three decimals") << qint64(560001) << qint64(5600011) << old << QJsonValue("15.001") << "7006" << true << "40002" << "12.50";
        // -1 is below the range as well, yet the answer is 40002 and not 31002: the form is
        // checked before the range.
        QTest::newRow("negative") << qint64(560001) << qint64(5600011) << old << QJsonValue("-1") << "7006" << true << "40002" << "12.50";
        // 15.00 would be allowed, but the caller's 11.00 differs from the current 12.50, so the
        // change is refused with 31004.
        QTest::newRow("stale original") << qint64(560001) << qint64(5600011) << QJsonValue("11.00") << QJsonValue("15.00") << "7006" << true << "31004" << "12.50";
        // The switch is turned on for 7002 in this row, so the refusal can only come from the
        // missing right.
        QTest::newRow("another store without the right") << qint64(560001) << qint64(5600011) << old << QJsonValue("15.00") << "7002" << true << "40301" << "12.50";
        QTest::newRow("switch off") << qint64(560001) << qint64(5600011) << old << QJsonValue("15.00") << "7006" << false << "40303" << "12.50";
        // SKU 5600021 belongs to goods 560002. Naming it under 560001 is refused, although its
        // original price of 8.80 is correct.
        QTest::newRow("SKU of another goods") << qint64(560001) << qint64(5600021) << QJsonValue("8.80") << QJsonValue("9.00") << "7006" << true << "31001" << "8.80";
        // With no upper bound, a price far above the current 13.00 passes.
        QTest::newRow("only a lower bound") << qint64(560001) << qint64(5600012) << QJsonValue("13.00") << QJsonValue("999999.99") << "7006" << true << "0" << "999999.99";
        // A SKU with neither bound cannot be repriced at all; a missing range does not mean that
        // any price is allowed.
        QTest::newRow("no bound at all") << qint64(560001) << qint64(5600013) << QJsonValue("15.80") << QJsonValue("15.00") << "7006" << true << "31002" << "15.80";
        // With no lower bound, the price may go down to zero, which is kept as "0.00".
        QTest::newRow("only an upper bound") << qint64(560002) << qint64(5600021) << QJsonValue("8.80") << QJsonValue("0") << "7006" << true << "0" << "0.00";
        // A price of 0 would fit a range from 0 to 0, but the change is refused, so two zero
        // bounds count as no range.
        QTest::newRow("bounds 0 and 0") << qint64(560002) << qint64(5600022) << QJsonValue("16.00") << QJsonValue("0") << "7006" << true << "31002" << "16.00";
        // The store's switch is on here, so the lock of the goods itself gives 40303, the same
        // code as a switch that is off.
        QTest::newRow("locked by the head store") << qint64(560007) << qint64(5600071) << QJsonValue("6.00") << QJsonValue("7.00") << "7006" << true << "40303" << "6.00";
    }
    void priceChangeRules()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, skuId);
        QFETCH(QJsonValue, original);
        QFETCH(QJsonValue, price);
        QFETCH(QString, storeId);
        QFETCH(bool, switchOn);
        QFETCH(QString, errcode);
        QFETCH(QString, priceAfter);
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        // Set for every row, because the defaults differ by store: 7006 starts on and 7002 starts
        // off.
        prices.setPriceSwitch(storeId, switchOn);
        const QJsonObject answer = nrpChange(prices, goodsId, skuId, original, price, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0"))
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // The price is read from the service and not from the answer, so a refusal that still
        // wrote the price would show. An unknown SKU gives empty text, which matches no row.
        QCOMPARE(prices.salePrice(skuId).value_or(QString()), priceAfter);
    }

    // Over the goods list's own catalogue: its generated goods carry one SKU each, of the store's,
    // at the catalogue's price (560200: 9.90).
    void listCatalogueGoodsArePriced()
    {
        // Declared before the price service that is built over it, so it is destroyed after that
        // service.
        SandboxNewRetailGoods goods(SandboxGateway::defaultFixturesDir());
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), goods);
        const QJsonObject data = nrpPage(prices, 560200, 1).value("data").toObject();
        QCOMPARE(data.value("totalCount").toInteger(), 1);
        const QJsonObject sku = data.value("pageList").toArray().at(0).toObject();
        QCOMPARE(sku.value("skuId").toInteger(), 5602001);
        QCOMPARE(sku.value("salePrice").toString(), QStringLiteral("9.90"));
        // The catalogue's owner store is checked too, with the same 31001 as for fixture goods.
        QCOMPARE(nrpPage(prices, 560200, 1, QStringLiteral("7002")).value("errcode").toString(), QStringLiteral("31001"));
        // 25.00 is out of range for SKU 5600011 but accepted here: the advised range belongs to
        // the SKU.
        QCOMPARE(nrpChange(prices, 560200, 5602001, "9.90", "25.00").value("errcode").toString(), QStringLiteral("0"));
        // With a single SKU the lowest and the highest price are the same.
        QCOMPARE(prices.priceRange(560200), std::make_optional(std::make_pair(QStringLiteral("25.00"), QStringLiteral("25.00"))));
    }

    void changedPriceShowsInPagesRangeAndState()
    {
        SandboxNewRetailPrices prices(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        // The range spans the goods' three SKUs, priced 12.50, 13.00 and 15.80.
        QCOMPARE(prices.priceRange(560001), std::make_optional(std::make_pair(QStringLiteral("12.50"), QStringLiteral("15.80"))));
        QCOMPARE(nrpChange(prices, 560001, 5600011, "12.50", "19.99").value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray rows = nrpPage(prices, 560001, 1).value("data").toObject().value("pageList").toArray();
        QCOMPARE(rows.at(0).toObject().value("salePrice").toString(), QStringLiteral("19.99"));
        // Both ends move after one change: with 19.99, 13.00 and 15.80 the lowest price is now the
        // second SKU's and the highest is the changed one.
        QCOMPARE(prices.priceRange(560001), std::make_optional(std::make_pair(QStringLiteral("13.00"), QStringLiteral("19.99"))));
        QVERIFY(!prices.priceRange(999).has_value());

        SandboxNewRetailPrices restarted(SandboxGateway::defaultFixturesDir(), nrpCatalogue);
        // A second service stands in for a restarted gateway. It starts from the fixture prices
        // and learns of the change through the saved state alone.
        restarted.restoreState(prices.state());
        QCOMPARE(restarted.salePrice(5600011), std::make_optional(QStringLiteral("19.99")));
        // reset() also drops restored prices, so the fixture's 12.50 returns.
        restarted.reset();
        QCOMPARE(restarted.salePrice(5600011), std::make_optional(QStringLiteral("12.50")));
    }
};

QN_TEST_MAIN(tst_SandboxNewRetailPrices)
#include "tst_SandboxNewRetailPrices.moc"
