// The sellable-stock service against the sandbox gateway: what a detail answer leaves in the
// view model (single-SKU goods take the first SKU's warehouses, an answer for several SKUs or an
// unknown kind leaves them, a missing detail gives the empty one), the update's "result" handed
// on as present or absent, and an older query answered after a newer one dropped.

#include "QNTestMain.h"
#include "ECGoodsModifyInventoryViewModel.h"
#include "NRGoodsTestStage.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace {
// An unnamed namespace keeps names apart only between translation units, so tests built together
// as one still need file-level names that differ; the prefix does that here.
const QString kNrStockVmQuery = QStringLiteral("VAVIrezorir.goods.queryGoodsInventoryDetail");
const QString kNrStockVmUpdate = QStringLiteral("VAVIrezorir.goods.updateSingleProductStock");

// Takes any JSON value as "data", not only an object, so a row can send a bare true through the
// same successful envelope.
QJsonObject nrStockVmAnswer(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// Each warehouse entry gets a product id built from both ids: SKU 71 in warehouse 7 gives 71 * 100
// + 7 = 7107. These stay distinct while warehouse ids are below 100.
QJsonObject nrStockVmSku(qint64 skuId, const QList<qint64> &warehouses)
{
    QJsonArray list;
    for (const qint64 id : warehouses)
        list.append(QJsonObject{{"warehouseId", id}, {"singleProductId", skuId * 100 + id}, {"stockNum", 3},
                                {"warehouseRelationType", 1}, {"isModifyStock", true}});
    return {{"skuId", skuId}, {"title", QString::number(skuId)}, {"warehouseInfoList", list}};
}
} // namespace

class tst_ECGoodsModifyInventoryViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory outlasts the stage started on
    // it.
    QNPageHarness m_stage;
    // Borrowed from m_stage, and null until initTestCase() has started it.
    SandboxGateway *m_gateway = nullptr;

    // Runs one query to its end; false when it failed.
    static bool queried(ECGoodsModifyInventoryViewModel &model, qint64 goodsId)
    {
        // 0 while waiting, 1 once answered, 2 once failed. A failure therefore ends the wait as
        // promptly as an answer and still yields false.
        int outcome = 0;
        model.getQueryGoodsDetailGoodId(goodsId, 1, [&outcome](const ECGoodsModifyInventoryModel &) { outcome = 1; },
                                        [&outcome](const QString &) { outcome = 2; });
        return QNTestRunner::waitFor([&outcome] { return outcome != 0; }) && outcome == 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Needed before each case: detailLeaves() replaces the query's answer, while
        // olderAnswerDropped() counts on the sandbox's own goods for the same route.
        QVERIFY(NRGoodsTestStage::resetAsStore(m_stage));
        QNTestToast::clearAll();
        // Also waits for running transfers to reach zero, which olderAnswerDropped() later uses as
        // its signal.
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
    }

    // A second answer after one for single-SKU goods with warehouses 1 and 2.
    void detailLeaves_data()
    {
        // "data" is the second answer's payload; "skus" and "warehouses" are what the view model
        // must hold after it.
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<int>("skus");
        QTest::addColumn<QList<qint64>>("warehouses");
        // Both SKUs stay in the list, but only 71 supplies warehouses, so 8 from SKU 72 must not
        // appear.
        QTest::newRow("single SKU: its first SKU's warehouses")
            << QJsonValue(QJsonObject{{"detailVo", QJsonObject{{"isMutiSku", 0},
                                                               {"skuStockList", QJsonArray{nrStockVmSku(71, {7}), nrStockVmSku(72, {8})}}}}})
            << 2 << QList<qint64>{7};
        // An empty SKU list clears warehouses 1 and 2 instead of keeping them.
        QTest::newRow("single SKU without SKUs: none")
            << QJsonValue(QJsonObject{{"detailVo", QJsonObject{{"isMutiSku", 0}, {"skuStockList", QJsonArray{}}}}}) << 0
            << QList<qint64>{};
        // The SKU list is still replaced, from 61 to 71; only the warehouses stay.
        QTest::newRow("several SKUs: left as they were")
            << QJsonValue(QJsonObject{{"detailVo", QJsonObject{{"isMutiSku", 1}, {"skuStockList", QJsonArray{nrStockVmSku(71, {7})}}}}})
            << 1 << QList<qint64>{1, 2};
        QTest::newRow("an unknown kind: left as they were")
            << QJsonValue(QJsonObject{{"detailVo", QJsonObject{{"isMutiSku", 5}, {"skuStockList", QJsonArray{nrStockVmSku(71, {7})}}}}})
            << 1 << QList<qint64>{1, 2};
        // The call itself succeeds here, so the empty detail arrives through the success callback.
        QTest::newRow("no detail: the empty one") << QJsonValue(QJsonObject{}) << 0 << QList<qint64>{};
    }
    void detailLeaves()
    {
        QFETCH(QJsonValue, data);
        QFETCH(int, skus);
        QFETCH(QList<qint64>, warehouses);
        ECGoodsModifyInventoryViewModel model;
        // The seed: warehouses 1 and 2 for the "left as they were" rows, and a title that none of
        // the second answers carries.
        m_gateway->setFixture(kNrStockVmQuery,
                              nrStockVmAnswer(QJsonObject{{"detailVo", QJsonObject{{"isMutiSku", 0},
                                                                                   {"goodsTitle", "旧"},
                                                                                   {"skuStockList", QJsonArray{nrStockVmSku(61, {1, 2})}}}}}));
        QVERIFY(queried(model, 1));
        // Without this check, a seed that never arrived could pass for a list that was cleared.
        QCOMPARE(model.warehouseInfoList.size(), 2);
        m_gateway->setFixture(kNrStockVmQuery, nrStockVmAnswer(data));
        QVERIFY(queried(model, 1));
        QCOMPARE(model.skuStockList.size(), skus);
        // The view model exposes the SKUs twice, directly and inside the detail, and both must
        // follow the latest answer.
        QCOMPARE(model.inventoryInfoModel.skuStockList.size(), skus);
        QList<qint64> ids;
        for (const ECGoodswarehouseInfoModel &w : std::as_const(model.warehouseInfoList))
            ids.append(w.warehouseId);
        QCOMPARE(ids, warehouses);
        // Holds in the rows that keep their warehouses too: the detail is replaced as a whole, not
        // merged into the old one.
        QVERIFY(model.inventoryInfoModel.goodsTitle != QStringLiteral("旧"));
    }

    // A slow first query answered after a later one changes nothing.
    void olderAnswerDropped()
    {
        ECGoodsModifyInventoryViewModel model;
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // One hold only, so the first query waits at the gateway and the second is answered
        // straight away.
        hold.times = 1;
        m_gateway->setBehaviour(kNrStockVmQuery, hold);
        // Both callbacks raise the same counter, so zero at the end means the dropped query
        // reported neither success nor failure.
        int firstCalls = 0;
        model.getQueryGoodsDetailGoodId(560001, 1, [&firstCalls](const ECGoodsModifyInventoryModel &) { ++firstCalls; },
                                        [&firstCalls](const QString &) { ++firstCalls; });
        // The second query goes out only after the first has used up the single hold; otherwise
        // the order of the answers would not be certain.
        QTRY_COMPARE(m_gateway->heldCount(kNrStockVmQuery), 1);
        QVERIFY(queried(model, 560100));
        QCOMPARE(model.inventoryInfoModel.goodsId, qint64(560100));
        m_gateway->release(kNrStockVmQuery);
        // A dropped answer leaves nothing to observe in the model, so the end of its transfer is
        // what shows it has come in.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(model.inventoryInfoModel.goodsId, qint64(560100));
        QCOMPARE(model.skuStockList.size(), 1);
    }

    // The update hands on whatever "result" holds, or that there is none.
    void updateResult_data()
    {
        // Kept apart from "result" because false is a present value: the "false" row expects a
        // filled optional holding false, the "absent" row an empty one.
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QJsonValue>("result");
        QTest::newRow("true") << QJsonValue(QJsonObject{{"result", true}}) << true << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(QJsonObject{{"result", false}}) << true << QJsonValue(false);
        // The value keeps its JSON type; 3 is not turned into true.
        QTest::newRow("a number") << QJsonValue(QJsonObject{{"result", 3}}) << true << QJsonValue(3);
        QTest::newRow("absent") << QJsonValue(QJsonObject{}) << false << QJsonValue();
        QTest::newRow("data not an object") << QJsonValue(true) << false << QJsonValue();
    }
    void updateResult()
    {
        QFETCH(QJsonValue, data);
        QFETCH(bool, present);
        QFETCH(QJsonValue, result);
        ECGoodsModifyInventoryViewModel model;
        m_gateway->setFixture(kNrStockVmUpdate, nrStockVmAnswer(data));
        bool called = false;
        std::optional<QJsonValue> got;
        // Six different numbers, so two arguments swapped on their way into the request would fail
        // a check below. The failure callback does nothing, so a failed update shows as "called"
        // never turning true.
        model.updateSingleProductStockeditStockNum(-2, 11, 5, 2, 8001, 5600011,
                                                   [&](const std::optional<QJsonValue> &r) { called = true; got = r; },
                                                   [](const QString &) {});
        QTRY_VERIFY(called);
        QCOMPARE(got.has_value(), present);
        // An empty optional must not be dereferenced, so the absent rows end at the has_value()
        // check.
        if (present)
            QCOMPARE(*got, result);
        const QJsonObject sent = m_gateway->lastParam(kNrStockVmUpdate);
        // toInteger() gives 0 for a value that is not a number, so an id sent as text would fail
        // here as well.
        QCOMPARE(sent.value("editStockNum").toInteger(), qint64(-2));
        QCOMPARE(sent.value("singleProductId").toInteger(), qint64(11));
        QCOMPARE(sent.value("realStockNum").toInteger(), qint64(5));
        QCOMPARE(sent.value("channelType").toInteger(), qint64(2));
        QCOMPARE(sent.value("warehouseId").toInteger(), qint64(8001));
        QCOMPARE(sent.value("skuId").toInteger(), qint64(5600011));
    }
};

QN_TEST_MAIN(tst_ECGoodsModifyInventoryViewModel)
#include "tst_ECGoodsModifyInventoryViewModel.moc"
