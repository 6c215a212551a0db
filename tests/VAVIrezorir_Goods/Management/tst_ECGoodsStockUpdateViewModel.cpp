// The data side of the price and stock change against the sandbox gateway: the query's body by
// goods source, the SKUs as answered (the goods' type copied into each), the save list built
// from the pending edits, and what the store holds after a save: the stock moved by the signed
// change from what the store has now, the price set. A forged price outside a distribution
// goods' range, a store without the goods right and another store's goods are refused and
// change nothing; an answer that cannot be read says so in Chinese.

#include "QNTestMain.h"
#include "ECGoodsListModel.h"
#include "ECGoodsStockUpdateViewModel.h"
#include "ECTestStore.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGoods.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kVmQueryRoute = QStringLiteral("/zodud/ec/goods/queryStockAndPrice");
const QString kVmSaveRoute = QStringLiteral("/zodud/ec/goods/saveStockAndPrice");

ECGoodsListModel vmRow(qint64 goodsId, qint64 source)
{
    ECGoodsListModel row;
    row.goodsId = goodsId;
    row.source = source;
    return row;
}

QJsonObject vmStoredSku(SandboxGateway &gateway, qint64 goodsId, qint64 skuId)
{
    for (const QJsonValue &sku : gateway.service<SandboxGoods>().goods(goodsId)->value("skuList").toArray()) {
        if (sku.toObject().value("skuId").toVariant().toLongLong() == skuId)
            return sku.toObject();
    }
    return {};
}
} // namespace

class tst_ECGoodsStockUpdateViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // The view model of `row` once its query answered (or failed: null).
    std::unique_ptr<ECGoodsStockUpdateViewModel> loaded(const ECGoodsListModel &row, QString *error = nullptr)
    {
        auto model = std::make_unique<ECGoodsStockUpdateViewModel>();
        model->setRequestVCName(QStringLiteral("tst_ECGoodsStockUpdateViewModel"));
        model->setListModel(row);
        bool done = false;
        bool ok = false;
        model->queryStockAndPriceSuccessBlock([&](const QVariant &) { done = ok = true; },
                                              [&](const QString &message) {
                                                  done = true;
                                                  if (error)
                                                      *error = message;
                                              });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return nullptr;
        return ok ? std::move(model) : nullptr;
    }

    // Runs a save; the error text, or a null text on success.
    static QString save(ECGoodsStockUpdateViewModel &model)
    {
        bool done = false;
        QString error;
        model.saveStockAndPriceSuccessBlock([&](const QVariant &) { done = true; },
                                            [&](const QString &message) {
                                                error = message.isNull() ? QStringLiteral("") : message;
                                                done = true;
                                            });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return QStringLiteral("no answer");
        return error;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxGoods>().reset();
        ECTestStore::actAsStore();
        QNTestToast::clearAll();
    }

    // Distribution goods ask for the supplier's stock; other goods send only the id.
    void queryBodyBySource_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("source");
        QTest::addColumn<bool>("asksSupplierStock");
        QTest::newRow("distribution") << qint64(81003) << qint64(2) << true;
        QTest::newRow("own goods") << qint64(81001) << qint64(1) << false;
        QTest::newRow("source 0") << qint64(81001) << qint64(0) << false;
    }
    void queryBodyBySource()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, source);
        QFETCH(bool, asksSupplierStock);
        auto model = loaded(vmRow(goodsId, source));
        QVERIFY(model);
        const QJsonObject param = m_gateway->lastParam(kVmQueryRoute);
        QCOMPARE(param.value("goodsId").toVariant().toLongLong(), goodsId);
        QCOMPARE(param.contains("queryDistributorGoodsStock"), asksSupplierStock);
        if (asksSupplierStock)
            QCOMPARE(param.value("queryDistributorGoodsStock"), QJsonValue(true));
        QCOMPARE(model->queryDistributorGoodsStock(), asksSupplierStock);
    }

    // The answer's SKUs in order, numbers sent as text read as numbers, and the goods' type in
    // every SKU whatever the SKU said.
    void skusAsAnswered()
    {
        auto model = loaded(vmRow(81002, 1));
        QVERIFY(model);
        QCOMPARE(model->skuCount(), 3);
        QCOMPARE(model->dataModel()->isMultiSku, 1);
        QCOMPARE(model->skuAt(0)->skuId, 810021);
        QCOMPARE(model->skuAt(0)->skuAttrValueNameList, QStringList{QStringLiteral("S")});
        QCOMPARE(model->skuAt(0)->salePrice(), QStringLiteral("8.50"));
        QCOMPARE(model->skuAt(2)->availableStockNum, 7);

        m_gateway->setFixture(kVmQueryRoute, QJsonDocument::fromJson(R"({"errcode": "0", "data": {
            "goodsId": 5, "isMultiSku": 0, "goodsBizType": 3, "subGoodsType": 301,
            "skuList": [{"skuId": 1, "salePrice": 12.5, "goodsBizType": 1, "subGoodsType": 0},
                        {"skuId": 2, "salePrice": 7}]}})").object());
        model = loaded(vmRow(5, 1));
        QVERIFY(model);
        for (qsizetype i = 0; i < model->skuCount(); ++i) {
            QCOMPARE(model->skuAt(i)->goodsBizType, 3);
            QCOMPARE(model->skuAt(i)->subGoodsType, 301);
            QVERIFY(model->skuAt(i)->isVirtualGoods());
        }
        QCOMPARE(model->skuAt(0)->salePrice(), QStringLiteral("12.50"));
        QCOMPARE(model->skuAt(1)->salePrice(), QStringLiteral("7.00"));
    }

    // An answer without a usable "data" says so in Chinese, and the records stay absent.
    void unreadableAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("data is a list") << QByteArray(R"({"errcode": "0", "data": [1, 2]})")
                                        << "商品库存信息读取失败，请稍后重试";
        QTest::newRow("no data") << QByteArray(R"({"errcode": "0"})") << "商品库存信息读取失败，请稍后重试";
        QTest::newRow("success false") << QByteArray(R"({"errcode": "0", "data": {"success": false, "failReason": "商品已删除"}})")
                                       << "商品已删除";
    }
    void unreadableAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        m_gateway->setFixture(kVmQueryRoute, QJsonDocument::fromJson(answer).object());
        QString error;
        QVERIFY(!loaded(vmRow(81001, 1), &error));
        QCOMPARE(error, message);
        QVERIFY(QNTestToast::appears(message));
    }

    // A refused query hands its message on; nothing is kept.
    void failedQueryKeepsNothing()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("31001");
        refuse.errmsg = QStringLiteral("商品不存在");
        m_gateway->setBehaviour(kVmQueryRoute, refuse);
        QString error;
        QVERIFY(!loaded(vmRow(81001, 1), &error));
        QCOMPARE(error, QStringLiteral("商品不存在"));
    }

    // The save list: only edited SKUs, the pending price or else the stored one, the signed change
    // beside the stock shown, the business record back unchanged, "operateType" always 0.
    void saveList_data()
    {
        QTest::addColumn<QString>("editPrice");
        QTest::addColumn<QString>("editStock");
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("sentPrice"); // empty: no entry
        QTest::addColumn<qint64>("sentChange");
        QTest::newRow("not edited") << "" << "" << qint64(0) << false << "" << qint64(0);
        QTest::newRow("reduce 5, no price") << "" << "5" << qint64(1) << true << "12.50" << qint64(-5);
        QTest::newRow("reduce, no amount") << "" << "" << qint64(1) << true << "12.50" << qint64(0);
        QTest::newRow("add 5") << "" << "5" << qint64(0) << true << "12.50" << qint64(5);
        QTest::newRow("price typed") << "13.8" << "" << qint64(0) << true << "13.8" << qint64(0);
        QTest::newRow("price typed then emptied") << "" << "" << qint64(0) << true << "12.50" << qint64(0);
    }
    void saveList()
    {
        QFETCH(QString, editPrice);
        QFETCH(QString, editStock);
        QFETCH(qint64, direction);
        QFETCH(bool, edited);
        QFETCH(QString, sentPrice);
        QFETCH(qint64, sentChange);
        auto model = loaded(vmRow(81001, 1));
        QVERIFY(model);
        const ECGoodsSkuItemModelPtr sku = model->skuAt(0);
        sku->editPrice = editPrice;
        sku->editStock = editStock;
        sku->moreLessIndex = direction;
        sku->isEdited = edited;
        const QJsonObject body = QJsonObject::fromVariantMap(model->saveParams());
        QCOMPARE(body.value("goodsId").toVariant().toLongLong(), 81001);
        QCOMPARE(body.value("operateType"), QJsonValue(0));
        const QJsonArray list = body.value("skuList").toArray();
        QVERIFY(body.value("skuList").isArray());
        if (sentPrice.isEmpty()) {
            QVERIFY(list.isEmpty());
            return;
        }
        QCOMPARE(list.size(), 1);
        const QJsonObject entry = list.first().toObject();
        QCOMPARE(entry.value("skuId").toVariant().toLongLong(), 810011);
        QCOMPARE(entry.value("goodsId").toVariant().toLongLong(), 81001);
        QCOMPARE(entry.value("salePrice"), QJsonValue(sentPrice));
        QCOMPARE(entry.value("editStockNum").toVariant().toLongLong(), sentChange);
        QCOMPARE(entry.value("availableStockNum").toVariant().toLongLong(), 20);
        QVERIFY(!entry.contains("bizSkuVo"));
    }

    // The coupon record goes back exactly as it came, every key included.
    void businessRecordSentBackUnchanged()
    {
        auto model = loaded(vmRow(81004, 1));
        QVERIFY(model);
        const ECGoodsSkuItemModelPtr sku = model->skuAt(0);
        sku->isEdited = true;
        sku->editStock = QStringLiteral("1");
        QCOMPARE(save(*model), QString());
        const QJsonObject entry = m_gateway->lastParam(kVmSaveRoute).value("skuList").toArray().first().toObject();
        QCOMPARE(entry.value("bizSkuVo").toObject(), QJsonDocument::fromJson(R"({"virtualSkuVo":
            {"couponVoList": [{"couponId": 501, "couponStockNum": 10, "issueNum": 3}], "validDays": 30},
            "bizCode": "coupon"})").object());
        QCOMPARE(vmStoredSku(*m_gateway, 81004, 810041).value("availableStockNum").toVariant().toLongLong(), 3);
    }

    // The store's stock moves by the change from what it holds now, whatever stock the page
    // showed; the price is set. The next query shows it.
    void saveMovesTheStockFromWhatTheStoreHolds()
    {
        auto model = loaded(vmRow(81002, 1));
        QVERIFY(model);
        // Someone else sold two of size L meanwhile: the store holds 5, the page still shows 7.
        QVERIFY(m_gateway->service<SandboxGoods>().updateGoods(81002, [](QJsonObject &record) {
            QJsonArray skus = record.value("skuList").toArray();
            QJsonObject large = skus.at(2).toObject();
            large.insert("availableStockNum", 5);
            skus[2] = large;
            record.insert("skuList", skus);
        }));
        const ECGoodsSkuItemModelPtr large = model->skuAt(2);
        large->isEdited = true;
        large->editStock = QStringLiteral("3");
        large->moreLessIndex = 1;
        large->editPrice = QStringLiteral("11.9");
        QCOMPARE(save(*model), QString());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QCOMPARE(vmStoredSku(*m_gateway, 81002, 810023).value("availableStockNum").toVariant().toLongLong(), 2);
        QCOMPARE(vmStoredSku(*m_gateway, 81002, 810023).value("salePrice").toString(), QStringLiteral("11.90"));
        auto again = loaded(vmRow(81002, 1));
        QVERIFY(again);
        QCOMPARE(again->skuAt(2)->availableStockNum, 2);
        QCOMPARE(again->skuAt(2)->salePrice(), QStringLiteral("11.90"));
        QCOMPARE(again->skuAt(0)->availableStockNum, 3);
    }

    // Requests the page would never send are refused by the store, and nothing changes: a price
    // outside the advised range, more stock than the supplier's bound, a store without the goods
    // right, another store's goods.
    void forgedSavesChangeNothing_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("message"); // the store's own words
        QTest::newRow("price above the advised range") << qint64(81003) << "7001" << "9.01" << "" << "售价需在5.00~9.00之间";
        QTest::newRow("price below the advised range") << qint64(81003) << "7001" << "4.99" << "" << "售价需在5.00~9.00之间";
        QTest::newRow("more than the supplier's stock") << qint64(81003) << "7001" << "" << "51" << "增加的库存不能超过供应商库存";
        QTest::newRow("store without the right") << qint64(81003) << "7002" << "6.50" << "" << "当前账号在该门店没有商品管理的权限";
        QTest::newRow("another store's goods") << qint64(89001) << "7001" << "6.50" << "" << "无权操作其他门店的商品";
    }
    void forgedSavesChangeNothing()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, storeId);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        QFETCH(QString, message);
        m_gateway->setFixture(kVmQueryRoute, QJsonDocument::fromJson(R"({"errcode": "0", "data": {
            "goodsId": 0, "isMultiSku": 1, "skuList": [{"skuId": 810031, "salePrice": "6.00", "availableStockNum": 10,
            "supplierStockMax": 50, "lockPriceStatus": 1, "adviseSalePriceMin": "5.00", "adviseSalePriceMax": "9.00"}]}})")
                                                 .object());
        auto model = loaded(vmRow(goodsId, 2));
        QVERIFY(model);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
        const QJsonObject before = *m_gateway->service<SandboxGoods>().goods(goodsId);
        const ECGoodsSkuItemModelPtr sku = model->skuAt(0);
        sku->isEdited = true;
        sku->editPrice = price;
        sku->editStock = stock;
        QCOMPARE(save(*model), message);
        QCOMPARE(m_gateway->count(kVmSaveRoute), 1);
        QCOMPARE(*m_gateway->service<SandboxGoods>().goods(goodsId), before);
        QCOMPARE(QNTestToast::shown(QStringLiteral("修改成功")), false);
        QVERIFY(!sku->editPrice.isNull() || price.isEmpty());
        QVERIFY(sku->isEdited);
    }

    // A failed save keeps every edit so the merchant can confirm again; the second try goes out.
    void failedSaveKeepsTheEdits()
    {
        auto model = loaded(vmRow(81001, 1));
        QVERIFY(model);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50000");
        refuse.errmsg = QStringLiteral("系统繁忙");
        refuse.times = 1;
        m_gateway->setBehaviour(kVmSaveRoute, refuse);
        const ECGoodsSkuItemModelPtr sku = model->skuAt(0);
        sku->isEdited = true;
        sku->editStock = QStringLiteral("4");
        QCOMPARE(save(*model), QStringLiteral("系统繁忙"));
        QCOMPARE(sku->editStock, QStringLiteral("4"));
        QCOMPARE(vmStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 20);
        QCOMPARE(save(*model), QString());
        QCOMPARE(vmStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 24);
    }

    // A save answered with a refusal flag is a failure, with the answer's reason.
    void refusalFlagIsAFailure()
    {
        auto model = loaded(vmRow(81001, 1));
        QVERIFY(model);
        m_gateway->setFixture(kVmSaveRoute, QJsonDocument::fromJson(
            R"({"errcode": "0", "data": {"success": false, "failReason": "库存已锁定"}})").object());
        model->skuAt(0)->isEdited = true;
        QCOMPARE(save(*model), QStringLiteral("库存已锁定"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
    }

    // A second confirm while the first save is on its way sends nothing: the stock moves once.
    void oneSaveAtATime()
    {
        auto model = loaded(vmRow(81001, 1));
        QVERIFY(model);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kVmSaveRoute, hold);
        const ECGoodsSkuItemModelPtr sku = model->skuAt(0);
        sku->isEdited = true;
        sku->editStock = QStringLiteral("1");
        int successes = 0;
        model->saveStockAndPriceSuccessBlock([&](const QVariant &) { ++successes; }, {});
        QVERIFY(QNTestRunner::waitFor([&] { return m_gateway->heldCount(kVmSaveRoute) == 1; }));
        QVERIFY(model->isSaving());
        model->saveStockAndPriceSuccessBlock([&](const QVariant &) { ++successes; }, {});
        m_gateway->release(kVmSaveRoute);
        QVERIFY(QNTestRunner::waitFor([&] { return successes == 1 && !model->isSaving(); }));
        QCOMPARE(m_gateway->count(kVmSaveRoute), 1);
        QCOMPARE(vmStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 21);
    }

    // Folding or unfolding every SKU sets the count without telling its observers; the setter tells.
    void foldAllSetsTheCountQuietly()
    {
        auto model = loaded(vmRow(81002, 1));
        QVERIFY(model);
        QSignalSpy changes(model.get(), &ECGoodsStockUpdateViewModel::unFoldNumChanged);
        model->setCloseStatus(false);
        QCOMPARE(model->unFoldNum(), 3);
        for (qsizetype i = 0; i < model->skuCount(); ++i)
            QVERIFY(model->skuAt(i)->isUnfold);
        model->setCloseStatus(true);
        QCOMPARE(model->unFoldNum(), 0);
        QVERIFY(!model->skuAt(1)->isUnfold);
        QCOMPARE(changes.count(), 0);
        model->setUnFoldNum(1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toLongLong(), 1);
        QCOMPARE(changes.first().at(1).toLongLong(), 0);
    }
};

QN_TEST_MAIN(tst_ECGoodsStockUpdateViewModel)
#include "tst_ECGoodsStockUpdateViewModel.moc"
