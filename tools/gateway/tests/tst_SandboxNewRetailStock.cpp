// The sandbox's sellable stock of the new-retail store on its own: the inventory detail of one
// channel (several SKUs, a single SKU, a non-editable and an unknown warehouse, a SKU without
// warehouses, sold-out goods), the stock change with every refusal (rights, other store, stale
// stock, below zero, non-editable warehouse, unknown warehouse), the sums per channel and the
// catalogue hook.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailStock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <limits>

namespace {
// Calls the service directly with the "param" envelope. The store id is part of the parameters
// here, so the two helpers below put it in themselves.
QJsonObject nrStockAsk(SandboxNewRetailStock &stock, const char *route, const QJsonObject &param)
{
    return stock.answer(QString::fromLatin1(route), QJsonObject{{"param", param}});
}

// Channel 1 is online and 2 is offline. The store id is sent even when empty, so the "no store"
// row tests empty text and not a missing key.
QJsonObject nrStockDetail(SandboxNewRetailStock &stock, qint64 goodsId, int channel, const char *store = "7006")
{
    return nrStockAsk(stock, SandboxNewRetailStock::QueryApi,
                      {{"goodsId", goodsId}, {"channelType", channel}, {"storeId", store}});
}

// "real" is the stock the caller last saw and "edit" is the signed amount to add, not the new
// stock: 120 and 15 give 135. A "real" that differs from the current stock is refused as stale.
QJsonObject nrStockChange(SandboxNewRetailStock &stock, qint64 skuId, qint64 warehouseId, qint64 singleProductId,
                          qint64 real, qint64 edit, int channel, const char *store = "7006")
{
    return nrStockAsk(stock, SandboxNewRetailStock::UpdateApi,
                      {{"skuId", skuId},
                       {"warehouseId", warehouseId},
                       {"singleProductId", singleProductId},
                       {"realStockNum", real},
                       {"editStockNum", edit},
                       {"channelType", channel},
                       {"storeId", store}});
}
} // namespace

// Each test or row loads the fixtures into its own stock service, so the starting stock is known:
// SKU 5600011 has 120 online and 80 offline in warehouse 8001.
class tst_SandboxNewRetailStock : public QObject
{
    Q_OBJECT

private slots:
    void detailByChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<qint64>("firstStock");
        // Both rows read the same warehouse entry; only the channel differs, so 120 and 80 show
        // that the channels are counted apart.
        QTest::newRow("online") << 1 << qint64(120);
        QTest::newRow("offline") << 2 << qint64(80);
    }
    void detailByChannel()
    {
        QFETCH(int, channel);
        QFETCH(qint64, firstStock);
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = nrStockDetail(stock, 560001, channel);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject detail = answer.value("data").toObject().value("detailVo").toObject();
        QCOMPARE(detail.value("goodsTitle").toString(), QStringLiteral("鲜榨橙汁 330ml"));
        // The flag is the number 1 or 0 and not a bool. It is 1 here for three SKUs and 0 for the
        // single-SKU goods below.
        QCOMPARE(detail.value("isMutiSku").toInt(), 1);
        const QJsonArray skus = detail.value("skuStockList").toArray();
        QCOMPARE(skus.size(), 3);
        const QJsonArray first = skus.at(0).toObject().value("warehouseInfoList").toArray();
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(0).toObject().value("stockNum").toInteger(), firstStock);
        // The single product id belongs to one SKU in one warehouse. A stock change has to send it
        // together with the matching warehouse id.
        QCOMPARE(first.at(0).toObject().value("singleProductId").toInteger(), qint64(560001101));
        // A warehouse whose stock may not be edited is still listed, with the flag telling the
        // caller so.
        QCOMPARE(first.at(1).toObject().value("isModifyStock").toBool(), false);
        QCOMPARE(first.at(2).toObject().value("warehouseRelationType").toInt(), 4);
        // A SKU without warehouses keeps its place in the list with an empty array, so callers
        // must not assume a first entry.
        QVERIFY(skus.at(2).toObject().value("warehouseInfoList").toArray().isEmpty());
    }

    void singleSkuAndSoldOut_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("online");
        QTest::newRow("generated") << qint64(560100) << qint64(100);
        QTest::newRow("sold out") << qint64(560006) << qint64(0);
    }
    void singleSkuAndSoldOut()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, online);
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        const QJsonObject detail = nrStockDetail(stock, goodsId, 1).value("data").toObject().value("detailVo").toObject();
        QCOMPARE(detail.value("isMutiSku").toInt(), 0);
        const QJsonArray skus = detail.value("skuStockList").toArray();
        QCOMPARE(skus.size(), 1);
        // Generated SKU ids are the goods id with a 1 appended: 560100 * 10 + 1 = 5601001.
        QCOMPARE(skus.at(0).toObject().value("skuId").toInteger(), goodsId * 10 + 1);
        QCOMPARE(skus.at(0).toObject().value("warehouseInfoList").toArray().at(0).toObject().value("stockNum").toInteger(),
                 online);
        const auto sums = stock.sellable(goodsId * 10 + 1);
        // QVERIFY leaves the test when the optional is empty, so the dereference below is never
        // reached without a value.
        QVERIFY(sums);
        // The sum covers all warehouses, unlike the first entry checked above: for goods 560100
        // that entry holds 100 online and the sum is 120. The sold-out goods has 0 in both.
        QCOMPARE(sums->first, goodsId == 560006 ? 0 : 120);
    }

    void queryRefused_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        QTest::newRow("other store") << qint64(560001) << 1 << "7002" << "无权查看其他门店的商品";
        QTest::newRow("no such goods") << qint64(990001) << 1 << "7006" << "商品不存在";
        // Channel 0 is neither online nor offline and is refused as if no channel was chosen, with
        // no fallback to a default.
        QTest::newRow("no channel") << qint64(560001) << 0 << "7006" << "请选择销售渠道";
        QTest::newRow("no store") << qint64(560001) << 1 << "" << "请先选择门店";
    }
    void queryRefused()
    {
        QFETCH(qint64, goodsId);
        QFETCH(int, channel);
        QFETCH(QString, store);
        QFETCH(QString, message);
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        // The temporary byte array lives until the end of this statement, which keeps the pointer
        // valid during the call. Storing the pointer first and calling later would leave it
        // dangling.
        const QJsonObject answer = nrStockDetail(stock, goodsId, channel, store.toLatin1().constData());
        // The rows are told apart by message; for the code it is enough that it is not the success
        // value.
        QVERIFY(answer.value("errcode").toString() != QStringLiteral("0"));
        QCOMPARE(answer.value("errmsg").toString(), message);
    }

    void changeKeptPerChannel()
    {
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        // Seen stock 120 plus 15 is accepted because 120 is the current online figure.
        QCOMPARE(nrStockChange(stock, 5600011, 8001, 560001101, 120, 15, 1).value("data").toObject().value("result"),
                 QJsonValue(true));
        QCOMPARE(stock.stock(5600011, 8001, 1), std::optional<qint64>(135));
        // The offline stock of the same warehouse must stay at 80, so the change went to one
        // channel.
        QCOMPARE(stock.stock(5600011, 8001, 2), std::optional<qint64>(80));
        // Down to exactly 0 passes.
        QCOMPARE(nrStockChange(stock, 5600011, 8001, 560001101, 80, -80, 2).value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(stock.stock(5600011, 8001, 2), std::optional<qint64>(0));
        // Sums over the three warehouses: 135 + 40 + 5 online, 0 + 30 + 2 offline.
        QCOMPARE(stock.sellable(5600011), std::optional(std::make_pair(qint64(180), qint64(32))));
        // The re-read shows the change.
        const QJsonObject detail = nrStockDetail(stock, 560001, 1).value("data").toObject().value("detailVo").toObject();
        QCOMPARE(detail.value("skuStockList").toArray().at(0).toObject().value("warehouseInfoList").toArray().at(0)
                     .toObject().value("stockNum").toInteger(),
                 qint64(135));
        // Drops both changes and returns to the fixture's stock.
        stock.reset();
        QCOMPARE(stock.stock(5600011, 8001, 1), std::optional<qint64>(120));
    }

    void changeRefused_data()
    {
        QTest::addColumn<qint64>("skuId");
        QTest::addColumn<qint64>("warehouseId");
        QTest::addColumn<qint64>("singleProductId");
        QTest::addColumn<qint64>("real");
        QTest::addColumn<qint64>("edit");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        // The fixture holds 120, so a caller who saw 119 is out of date. The added 1 would
        // otherwise be harmless.
        QTest::newRow("stale stock") << qint64(5600011) << qint64(8001) << qint64(560001101) << qint64(119)
                                     << qint64(1) << "7006" << "库存已变化，请刷新后重试";
        // The seen stock is right, but 120 - 121 = -1. A removal of 120 would be the largest
        // allowed one.
        QTest::newRow("below zero") << qint64(5600011) << qint64(8001) << qint64(560001101) << qint64(120)
                                    << qint64(-121) << "7006" << "库存不足，减少后库存不能小于0";
        // Seen stock and single product both fit warehouse 8002, so nothing but its edit flag can
        // cause the refusal.
        QTest::newRow("not editable") << qint64(5600011) << qint64(8002) << qint64(560001102) << qint64(40)
                                      << qint64(1) << "7006" << "该仓库的库存不可在此修改";
        QTest::newRow("unknown warehouse") << qint64(5600011) << qint64(8005) << qint64(560001105) << qint64(0)
                                           << qint64(1) << "7006" << "仓库不存在";
        // Warehouse 8001 and single product 560001103 are not a pair, since 8001 goes with
        // 560001101. The mismatch is answered like an unknown warehouse.
        QTest::newRow("single product of another warehouse")
            << qint64(5600011) << qint64(8001) << qint64(560001103) << qint64(120) << qint64(1) << "7006"
            << "仓库不存在";
        // The same figures would pass for 7006, so the refusal depends on the store alone.
        QTest::newRow("store without the right") << qint64(5600011) << qint64(8001) << qint64(560001101)
                                                 << qint64(120) << qint64(1) << "7002"
                                                 << "当前账号在该门店没有修改库存的权限";
        // 120 plus the largest 64-bit value does not fit in 64 bits. Signed overflow is undefined
        // in C++, so the limit has to be checked before the addition and not on its result.
        QTest::newRow("beyond 64 bits") << qint64(5600011) << qint64(8001) << qint64(560001101) << qint64(120)
                                        << std::numeric_limits<qint64>::max() << "7006" << "库存超出范围";
    }
    void changeRefused()
    {
        QFETCH(qint64, skuId);
        QFETCH(qint64, warehouseId);
        QFETCH(qint64, singleProductId);
        QFETCH(qint64, real);
        QFETCH(qint64, edit);
        QFETCH(QString, store);
        QFETCH(QString, message);
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        // Every row changes the online channel, the one the checks below read back.
        const QJsonObject answer =
            nrStockChange(stock, skuId, warehouseId, singleProductId, real, edit, 1, store.toLatin1().constData());
        QVERIFY(answer.value("errcode").toString() != QStringLiteral("0"));
        QCOMPARE(answer.value("errmsg").toString(), message);
        // Nothing changed.
        QCOMPARE(stock.stock(5600011, 8001, 1), std::optional<qint64>(120));
        // Warehouse 8002 is checked as well, because the "not editable" row aims at it and not at
        // 8001.
        QCOMPARE(stock.stock(5600011, 8002, 1), std::optional<qint64>(40));
    }

    void otherStoreGoodsThroughCatalogue()
    {
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        // The hook gives goods 560010 a different owner, title and SKU list; the checks below
        // expect these values in the detail.
        stock.setCatalogue([](qint64 goodsId) -> std::optional<QJsonObject> {
            if (goodsId != 560010)
                return std::nullopt;
            return QJsonObject{{"storeId", "7001"}, {"title", "别家商品"},
                               {"skuList", QJsonArray{QJsonObject{{"skuId", 5600101}, {"skuName", "红"}},
                                                      QJsonObject{{"skuId", 5600102}, {"skuName", "蓝"}}}}};
        });
        // Store 7001 may read the goods because the catalogue names it as the owner.
        const QJsonObject own = nrStockDetail(stock, 560010, 1, "7001").value("data").toObject().value("detailVo").toObject();
        QCOMPARE(own.value("goodsTitle").toString(), QStringLiteral("别家商品"));
        // The SKU's title is the catalogue's skuName, in the catalogue's order.
        QCOMPARE(own.value("skuStockList").toArray().at(1).toObject().value("title").toString(), QStringLiteral("蓝"));
        // Sent for the default store 7006, which has the right to change stock. The message
        // therefore names the goods' store, unlike the one for store 7002, which lacks the right
        // itself.
        const QJsonObject refused = nrStockChange(stock, 5600101, 8001, 560010101, 100, 1, 1);
        QCOMPARE(refused.value("errmsg").toString(), QStringLiteral("无权操作其他门店的商品"));
    }

    void stateSurvivesRestart()
    {
        SandboxNewRetailStock stock(SandboxGateway::defaultFixturesDir());
        // Uses the second SKU and warehouse 8003: 10 in stock plus 7 gives the 17 expected after
        // the restore.
        QCOMPARE(nrStockChange(stock, 5600012, 8003, 560001202, 10, 7, 1).value("errcode").toString(),
                 QStringLiteral("0"));
        SandboxNewRetailStock again(SandboxGateway::defaultFixturesDir());
        // The second service has loaded the plain fixtures and never saw the change, so 17 can
        // only come from the saved state.
        again.restoreState(stock.state());
        QCOMPARE(again.stock(5600012, 8003, 1), std::optional<qint64>(17));
    }
};

QN_TEST_MAIN(tst_SandboxNewRetailStock)
#include "tst_SandboxNewRetailStock.moc"
