// The self-pickup operations and the confirmed order operations against the sandbox gateway's
// order state: what stock-up and charge-off send, that each operation moves its order on so the
// single-order re-read shows it, and that the gateway refuses what the acting store may not do.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECCancleLogisticsViewModel.h"
#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderCommomOpViewModel.h"
#include "ECOrderOpBtnListViewModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECOrderSingliInfoViewModel.h"
#include "ECSweepCodeBuyViewModel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Records which callback an operation fired and the last text it brought. These are counts rather
// than flags, so a callback that fires twice shows up as 2; both staying 0 means that nothing
// arrived before the wait in run() ended.
struct ECCommonOpOutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
};

// Builds a chosen goods line with just the three fields these tests depend on. The count goes in
// through the edit setter and is what goodsSelectionBody() later sends as deliverySkuNum: 2 here
// gives 2 there.
ECOrderGoodsModel ecCommonOpLine(const char *itemId, qint64 count, qint64 rightsStatus)
{
    ECOrderGoodsModel line;
    line.itemId = QString::fromLatin1(itemId);
    line.setEditDeliverySkuNum(count);
    line.rightsStatus = rightsStatus;
    return line;
}

// Goes through the JSON mapper like gatewayOrder(), so the nested delivery detail has the shape of
// a mapped answer. With no referIds the pickup detail is still there, but its logisticsOrderList
// is empty.
ECOrderModel ecCommonOpPickupOrder(const QString &orderNo, const QStringList &referIds)
{
    QJsonArray list;
    for (const QString &id : referIds)
        list.append(QJsonObject{{"referId", id}});
    return QNModelMapper::map<ECOrderModel>(QJsonObject{
        {"orderNo", orderNo},
        {"deliveryDetail", QJsonObject{{"deliveryType", 3},
                                       {"selfPickupDetail", QJsonObject{{"logisticsOrderList", list}}}}}});
}
} // namespace

// Qt Test runs the private slots in declaration order and calls init() before each data row as
// well as before each plain test. A slot ending in _data fills the table for the slot of the same
// name, and its column names and types must match the QFETCH lines there.
class tst_ECOrderCommomOp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory it is started with, so it is destroyed first and the
    // directory still exists at that moment.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Turns a callback-style operation into a plain return value: `send` gets a success and a
    // failure callback, starts the request, and run() spins the event loop until one of them has
    // fired. Each call starts from a fresh outcome, so counts do not add up across two operations
    // in one test.
    template<class Send>
    ECCommonOpOutcome run(Send send)
    {
        ECCommonOpOutcome outcome;
        send([&](const QString &text) { ++outcome.successes; outcome.text = text; },
             [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        // On a timeout the QTRY macro leaves its function with a bare return, which does not
        // compile in a function that returns a value. The void lambda takes that return; the
        // failure is recorded and run() goes on with both counts at 0.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.successes + outcome.failures > 0, QNTestRunner::kPatienceMs); }();
        // Gives a second, unwanted callback time to arrive. Without this pause a check such as
        // successes == 1 could pass before a duplicate came in.
        QTest::qWait(20);
        return outcome;
    }

    // The order as the gateway keeps it, built the way the list builds it.
    ECOrderModel gatewayOrder(const QString &orderNo) const
    {
        // An order number the gateway does not know maps an empty object instead of stopping here,
        // so a mistyped number shows up later as a failed comparison.
        return QNModelMapper::map<ECOrderModel>(gateway()->service<SandboxOrders>().order(orderNo).value_or(QJsonObject()));
    }

    // The order as the single-order re-read brings it back to the page.
    ECOrderModelPtr reread(const QString &orderNo)
    {
        // Unlike gatewayOrder(), which looks straight into the gateway's records, this sends a
        // real request through the page's view model. It therefore also proves that the changed
        // status reaches the client.
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSingliInfoViewModel>(this);
        model->orderNo = orderNo;
        ECOrderModelPtr got;
        bool done = false;
        // A failed re-read sets `done` too, so the wait ends at once and the caller gets a null
        // pointer. `got` alone could not tell a failure from an answer still on its way.
        model->orderSingleInfoSuccessBlock([&](const ECOrderModelPtr &order) { got = order; done = true; },
                                           [&](const QString &) { done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return got;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // The operations change the gateway's orders. stockUpAndChargeOff() leaves order
        // 2026121800000002 at status 40, and stockUpWithChosenLines() then needs the same order to
        // be ready for stock-up again.
        gateway()->service<SandboxOrders>().reset();
        // refusedOperations() switches to another store, so the default one is set again before
        // each case.
        ECTestStore::actAsStore();
        // Several tests compare the complete list of recent toasts, so a message left from an
        // earlier case would make them fail.
        PZToastPresenter::clearRecentMessages();
    }

    // ---- Bodies

    void simpleBody_data()
    {
        // The `order` column holds just the inner object; simpleBody() wraps it in the orderList
        // array before comparing.
        QTest::addColumn<QStringList>("referIds");
        QTest::addColumn<QJsonObject>("order");
        QTest::newRow("one pickup order") << QStringList{"SP1"}
                                          << QJsonObject{{"selfPickupOrderIdList", QJsonArray{"SP1"}}, {"orderNo", "E1"}};
        QTest::newRow("two: only the first") << QStringList{"SP1", "SP2"}
                                             << QJsonObject{{"selfPickupOrderIdList", QJsonArray{"SP1"}},
                                                            {"orderNo", "E1"}};
        // Without a pickup id the key is left out altogether, not sent as an empty array. The
        // comparison covers the whole object, so an extra key would fail it.
        QTest::newRow("none") << QStringList() << QJsonObject{{"orderNo", "E1"}};
    }
    void simpleBody()
    {
        QFETCH(QStringList, referIds);
        QFETCH(QJsonObject, order);
        ECOrderCommomOpViewModel model;
        model.model = ecCommonOpPickupOrder(QStringLiteral("E1"), referIds);
        QCOMPARE(QJsonObject::fromVariantMap(model.simpleBody()), (QJsonObject{{"orderList", QJsonArray{order}}}));
    }

    // Reused for a second order, the view model never sends the first order's pickup id; without
    // an order the owner's values go as they are.
    void simpleBodyReused()
    {
        ECOrderCommomOpViewModel model;
        model.model = ecCommonOpPickupOrder(QStringLiteral("E1"), {QStringLiteral("SP1")});
        // The result is dropped on purpose. The call makes the view model work with SP1 once, so
        // that an id it had kept would turn up in the body for E2 below.
        model.simpleBody();
        model.model = ecCommonOpPickupOrder(QStringLiteral("E2"), {});
        QCOMPARE(QJsonObject::fromVariantMap(model.simpleBody()),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", "E2"}}}}}));
        model.model.reset();
        model.orderNo = QStringLiteral("E3");
        model.selfPickupOrderId = QStringLiteral("SP3");
        QCOMPARE(QJsonObject::fromVariantMap(model.simpleBody()),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"selfPickupOrderIdList", QJsonArray{"SP3"}},
                                                                    {"orderNo", "E3"}}}}}));
    }

    void goodsSelectionBody_data()
    {
        QTest::addColumn<QList<ECOrderGoodsModel>>("lines");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QJsonObject>("order");
        // The item ids appear twice, as a flat list and together with their counts, both in the
        // order of choosing. operationSource is the string "3"; the number 3 would not compare
        // equal.
        QTest::newRow("two lines with a remark")
            << QList<ECOrderGoodsModel>{ecCommonOpLine("I1", 2, 0), ecCommonOpLine("I2", 1, 0)} << "放前台" << true
            << QJsonObject{{"itemIds", QJsonArray{"I1", "I2"}},
                           {"deliveryRemark", "放前台"},
                           {"orderNo", "E1"},
                           {"operationSource", "3"},
                           {"isSplitPackage", true},
                           {"deliveryOrderItemList", QJsonArray{QJsonObject{{"itemId", "I1"}, {"deliverySkuNum", 2}},
                                                                QJsonObject{{"itemId", "I2"}, {"deliverySkuNum", 1}}}}};
        // The empty cases differ: itemIds and deliveryRemark disappear from the body, while
        // deliveryOrderItemList stays as an empty array and isSplitPackage is sent even when
        // false.
        QTest::newRow("nothing chosen, no remark")
            << QList<ECOrderGoodsModel>() << QString() << false
            << QJsonObject{{"orderNo", "E1"},
                           {"operationSource", "3"},
                           {"isSplitPackage", false},
                           {"deliveryOrderItemList", QJsonArray()}};
    }
    void goodsSelectionBody()
    {
        QFETCH(QList<ECOrderGoodsModel>, lines);
        QFETCH(QString, remark);
        QFETCH(bool, split);
        QFETCH(QJsonObject, order);
        ECOrderCommomOpViewModel model;
        // A decoy: if the body took its number or pickup id from this order, OTHER or SP9 would
        // appear in it and the comparison would fail.
        model.model = ecCommonOpPickupOrder(QStringLiteral("OTHER"), {QStringLiteral("SP9")}); // not read
        model.orderNo = QStringLiteral("E1");
        model.remarkStr = remark;
        model.isSplitPackage = split;
        model.selectGoodsListArr = lines;
        QCOMPARE(QJsonObject::fromVariantMap(model.goodsSelectionBody()), (QJsonObject{{"orderList", QJsonArray{order}}}));
    }

    // A non-zero rightsStatus is not enough to count as after-sale: the second row has a line with
    // 2 and still expects false. The third row mixes 0, 1 and 3 and expects true, so one matching
    // line among others decides the result.
    void activistGoods_data()
    {
        QTest::addColumn<QList<ECOrderGoodsModel>>("lines");
        QTest::addColumn<bool>("has");
        QTest::newRow("none chosen") << QList<ECOrderGoodsModel>() << false;
        QTest::newRow("no after-sale") << QList<ECOrderGoodsModel>{ecCommonOpLine("I1", 1, 0), ecCommonOpLine("I2", 1, 2)}
                                       << false;
        QTest::newRow("one under after-sale")
            << QList<ECOrderGoodsModel>{ecCommonOpLine("I1", 1, 0), ecCommonOpLine("I2", 1, 1), ecCommonOpLine("I3", 1, 3)}
            << true;
    }
    void activistGoods()
    {
        QFETCH(QList<ECOrderGoodsModel>, lines);
        QFETCH(bool, has);
        ECOrderCommomOpViewModel model;
        model.selectGoodsListArr = lines;
        QCOMPARE(model.hasActivistGoods(), has);
    }

    // ---- Against the gateway's orders

    void stockUpAndChargeOff()
    {
        const QString stockUp = QStringLiteral("2026121800000002");
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
        model->model = gatewayOrder(stockUp);
        // Checks the precondition first: with an empty pickup id simpleBody() would leave out
        // selfPickupOrderIdList, and the test would no longer cover a request that names the
        // pickup order.
        QVERIFY(!model->model->deliveryDetail->selfPickupDetail.selfPickupOrderId().isEmpty());
        ECCommonOpOutcome outcome = run([&](auto ok, auto fail) { model->loadPrepareSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("备货成功"));
        ECOrderModelPtr after = reread(stockUp);
        QVERIFY(after);
        QCOMPARE(after->orderStatus, 25);

        // The same view model, now for the order the buyer collects.
        model->model = *after;
        // The view model now holds the re-read order with status 25, so the charge-off starts from
        // what the stock-up really left behind. The expected path is 25 after the first operation
        // and 40 after this one.
        outcome = run([&](auto ok, auto fail) { model->loadVericationSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("核销完成"));
        after = reread(stockUp);
        QVERIFY(after);
        QCOMPARE(after->orderStatus, 40);
        // Success texts travel through the callback alone. A toast here would mean that one of the
        // two operations or re-reads had also reported something by itself.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
    }

    // Here the view model is given no order, just the number and one chosen line. The order must
    // end at 25, the same status the plain stock-up reaches.
    void stockUpWithChosenLines()
    {
        const ECOrderModel order = gatewayOrder(QStringLiteral("2026121800000002"));
        QVERIFY(!order.itemList.isEmpty());
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
        model->orderNo = order.orderNo;
        model->selectGoodsListArr = {order.itemList.first()};
        QVERIFY(!model->hasActivistGoods());
        const ECCommonOpOutcome outcome = run([&](auto ok, auto fail) { model->newLoadPrepareSuccessBlock(ok, fail); });
        QCOMPARE(outcome.text, QStringLiteral("备货成功"));
        QCOMPARE(reread(order.orderNo)->orderStatus, 25);
    }

    void refusedOperations_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("message");
        // The guide's store holds no pickup right, even for its own order.
        QTest::newRow("no right at the store") << QByteArray("7002") << "2026121800000021"
                                               << "当前账号在该门店没有此操作的权限";
        QTest::newRow("another store's order") << QByteArray("7002") << "2026121800000003"
                                               << "当前账号在该门店没有此操作的权限";
        // This store gets a different message from the two rows above: the refusal is about the
        // order's state, not about a missing right.
        QTest::newRow("not ready for collection") << QByteArray("7001") << "2026121800000001"
                                                  << "订单状态已变更，请刷新后重试";
    }
    // A charge-off the interface would not offer, sent all the same: the gateway refuses it, the
    // merchant reads why, and the order stays as it was.
    void refusedOperations()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, orderNo);
        QFETCH(QString, message);
        ECTestStore::actAsStoreOf(QString::fromLatin1(store));
        // Read from the gateway's own records, so neither this value nor the check at the end
        // depends on whether the acting store may query the order.
        const qint64 before = gatewayOrder(orderNo).orderStatus;
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
        model->orderNo = orderNo;
        const ECCommonOpOutcome outcome = run([&](auto ok, auto fail) { model->loadVericationSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.text, message);
        // The same reason must arrive twice, once through the failure callback and once as a
        // toast. Comparing the whole list also catches a toast shown two times.
        QTRY_COMPARE(PZToastPresenter::recentMessages(), QStringList{message});
        QCOMPARE(gatewayOrder(orderNo).orderStatus, before);
    }

    void handover()
    {
        const QString orderNo = QStringLiteral("2026121800000005");
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        ECCommonOpOutcome outcome = run([&](auto ok, auto fail) { model->sendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.text, QStringLiteral("发货成功"));
        QCOMPARE(reread(orderNo)->orderStatus, 30);
        // Twice is once too many: the server says why.
        outcome = run([&](auto ok, auto fail) { model->sendGoodsSuccess(ok, fail); });
        // The first handover moved the order to 30, so the repeat with the same view model and
        // number is refused. The count is 1 because run() returned a new outcome.
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.text, QStringLiteral("订单状态已变更，请刷新后重试"));
    }

    void cancelLogistics()
    {
        const QString orderNo = QStringLiteral("2026121800000006");
        const ECOrderModel order = gatewayOrder(orderNo);
        // This reference points into `order`, which is why the order is kept in a named local.
        // Taken directly from the result of gatewayOrder(), it would dangle after this statement.
        const auto &packages = order.deliveryDetail->logisticsDeliveryDetail.logisticsOrderList;
        QCOMPARE(packages.size(), 1);
        auto model = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
        model->orderNo = orderNo;
        model->deliveryId = packages.first().ID;
        model->referId = packages.first().referId;
        model->deliveryNo = packages.first().deliveryNo;
        ECCommonOpOutcome outcome = run([&](auto ok, auto fail) { model->cancelLogisticsOrderSuccessBlock(ok, fail); });
        QCOMPARE(outcome.text, QStringLiteral("取消成功"));
        QCOMPARE(reread(orderNo)->orderStatus, 20);

        // An order without logistics orders: the server's reason, and nothing moves.
        const QString bare = QStringLiteral("2026121800000007");
        // The view model is reused, so the three package values of the first order have to be
        // cleared along with the new number; otherwise the request would still carry them.
        model->orderNo = bare;
        model->deliveryId.clear();
        model->referId.clear();
        model->deliveryNo.clear();
        outcome = run([&](auto ok, auto fail) { model->cancelLogisticsOrderSuccessBlock(ok, fail); });
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.text, QStringLiteral("物流单不存在或已取消"));
        QCOMPARE(reread(bare)->orderStatus, 30);
    }

    void sweepCodeBuy_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<qint64>("status");
        QTest::newRow("verified") << "2026121800000009" << "核销成功" << QStringList() << qint64(40);
        // Two texts for one refusal: the callback gets a general failure text, while the server's
        // reason goes to the toast. In refusedOperations() both carry the same message.
        QTest::newRow("refused") << "2026121800000010" << "扫码购核销失败" << QStringList{"商品未出库，无法核销"}
                                 << qint64(20);
    }
    // A failed verification shows the server's own reason.
    void sweepCodeBuy()
    {
        QFETCH(QString, orderNo);
        QFETCH(QString, text);
        QFETCH(QStringList, toasts);
        QFETCH(qint64, status);
        const ECOrderModel order = gatewayOrder(orderNo);
        auto model = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
        const ECCommonOpOutcome outcome = run([&](auto ok, auto fail) {
            model->orderVericationOrderNo(order.orderNo, order.deliveryNo, order.deliveryOrderId, ok, fail);
        });
        QCOMPARE(outcome.text, text);
        QTRY_COMPARE(PZToastPresenter::recentMessages(), toasts);
        QCOMPARE(reread(orderNo)->orderStatus, status);
    }

    // The sandbox's pre-sale order ships from 2100 on: shipping it now needs the merchant's word,
    // a re-shipment by city delivery does not; an ordinary order never does.
    void preSaleOrderNotYetDue()
    {
        const ECOrderModel preSale = gatewayOrder(QStringLiteral("2026121800000008"));
        const ECOrderModel plain = gatewayOrder(QStringLiteral("2026121800000001"));
        ECOrderOpListModel ship;
        ship.operationType = 3;
        ECOrderOpListModel again;
        again.operationType = 9;
        ECOrderOpBtnListViewModel dispatcher;
        // True means the merchant has to be asked first. The three checks change one input at a
        // time: pre-sale with type 3 asks, the same order with type 9 does not, and neither does
        // an ordinary order with type 3.
        QVERIFY(dispatcher.cancleDeliveryinAdvance(preSale, ship));
        QVERIFY(!dispatcher.cancleDeliveryinAdvance(preSale, again));
        QVERIFY(!dispatcher.cancleDeliveryinAdvance(plain, ship));
    }

    void noticeOfAnOrder()
    {
        QStringList notices;
        for (const char *orderNo : {"2026121800000004", "2026121800000003"})
            ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(QString::fromLatin1(orderNo),
                                                                     [&](const QString &text) { notices << text; });
        // Both lookups are sent without waiting in between, so their answers may come in either
        // order and the checks below do not rely on it. An order without a notice must call back
        // too, with an empty text, or the count would stay at 1 and the wait would fail.
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, QNTestRunner::kPatienceMs);
        QVERIFY(notices.contains(QString()));
        // removeAll() drops each empty text, so a size of 1 afterwards proves that exactly one of
        // the two orders had a notice.
        notices.removeAll(QString());
        QCOMPARE(notices.size(), 1);
        QVERIFY(!notices.first().isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included below, after the
// class definition; without it the program does not link.
QN_TEST_MAIN(tst_ECOrderCommomOp)
#include "tst_ECOrderCommomOp.moc"
