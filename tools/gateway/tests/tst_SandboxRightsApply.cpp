// The merchant-started refund on its own: the order as offered, the recalculation of a selection
// (linked goods and gifts come along, amounts stay within what was paid), and the submission,
// which puts the lines under after-sale and opens one case, or refuses and changes nothing.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxRights.h"
#include "SandboxRightsApply.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSraTQuery = QStringLiteral("VAVIrezorir.order.queryOrderDetailToRights");
const QString kSraTCashier = QStringLiteral("VAVIrezorir.order.createCashierRightsPage");
const QString kSraTApply = QStringLiteral("VAVIrezorir.order.applyRights");
const QString kSraTOrder = QStringLiteral("2026121800000051");
const QString kSraTTop = QStringLiteral("800000005101");
const QString kSraTTrousers = QStringLiteral("800000005102");
const QString kSraTShoes = QStringLiteral("800000005103");
const QString kSraTSocks = QStringLiteral("800000005104");
const QString kSraTGift = QStringLiteral("800000005105");
const QString kSraTCap = QStringLiteral("800000005106");

QJsonObject sraTBody(const QJsonArray &items, const QString &store = QStringLiteral("7001"),
                     const QString &orderNo = kSraTOrder)
{
    return {{"param", QJsonObject{{"storeId", store}, {"orderNo", orderNo}, {"operationSource", 3}, {"orderItemList", items}}}};
}

QJsonObject sraTItem(const QString &id, qint64 type, const QString &amount, qint64 quantity)
{
    QJsonObject item{{"itemId", id.toLongLong()}, {"rightsType", type}, {"rightsSkuNum", quantity}};
    if (!amount.isEmpty())
        item.insert("applyAmount", amount);
    return item;
}

QJsonObject sraTGood(const QJsonObject &answer, const QString &id)
{
    for (const QJsonValue &good : answer.value("data").toObject().value("goodsList").toArray()) {
        if (good.toObject().value("id").toString() == id)
            return good.toObject();
    }
    return {};
}

QString SandboxJsonTextOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString::number(value.toInteger());
}

QJsonObject sraTLine(const SandboxOrders &orders, const QString &id)
{
    for (const QJsonValue &line : orders.order(kSraTOrder)->value("itemList").toArray()) {
        if (line.toObject().value("id").toString() == id)
            return line.toObject();
    }
    return {};
}
} // namespace

class tst_SandboxRightsApply : public QObject
{
    Q_OBJECT

private slots:
    void queryOffersTheOrder()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        const QJsonObject answer = apply.answer(kSraTQuery, {{"param", QJsonObject{{"storeId", "7001"}, {"orderNo", kSraTOrder}}}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("orderNo").toString(), kSraTOrder);
        QCOMPARE(data.value("orderStatus").toInt(), 1);
        QCOMPARE(data.value("itemList").toArray().size(), 6);
        QCOMPARE(data.value("operationList").toArray().size(), 3);
        QCOMPARE(data.value("paymentInfo").toObject().value("paymentType").toInt(), 1);
        // An order the fixtures offer no merchant refund for.
        QCOMPARE(apply.answer(kSraTQuery, {{"param", QJsonObject{{"storeId", "7001"}, {"orderNo", "2026121800000001"}}}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxRightsApply::NotOfferedCode));
    }

    void selectionBringsLinkedGoodsAndGifts()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        const QJsonObject suit = apply.answer(kSraTCashier, sraTBody({QJsonObject{{"itemId", kSraTTop}}}));
        QCOMPARE(suit.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray goods = suit.value("data").toObject().value("goodsList").toArray();
        QCOMPARE(goods.size(), 2);
        QCOMPARE(goods.at(0).toObject().value("id").toString(), kSraTTop);
        QCOMPARE(goods.at(1).toObject().value("id").toString(), kSraTTrousers);
        QCOMPARE(sraTGood(suit, kSraTTop).value("maxPrice").toString(), QStringLiteral("100.00"));
        QVERIFY(!suit.value("data").toObject().value("hasBeenAllRights").toBool());

        const QJsonObject shoes = apply.answer(kSraTCashier, sraTBody({sraTItem(kSraTShoes, 2, "", 1)}));
        QCOMPARE(sraTGood(shoes, kSraTGift).value("id").toString(), kSraTGift);
        // One of two units of 239.80 paid.
        QCOMPARE(sraTGood(shoes, kSraTShoes).value("maxPrice").toString(), QStringLiteral("119.90"));
        QCOMPARE(sraTGood(shoes, kSraTShoes).value("applyAmount").toString(), QStringLiteral("119.90"));
        QCOMPARE(sraTGood(shoes, kSraTShoes).value("maxRightsSkuNum").toInt(), 2);
    }

    void amountsStayWithinWhatWasPaid_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<QString>("granted");
        QTest::newRow("lower amount kept") << kSraTShoes << "50.5" << qint64(2) << "50.50";
        QTest::newRow("above the bound lowered") << kSraTShoes << "300.00" << qint64(2) << "239.80";
        QTest::newRow("one unit bound") << kSraTShoes << "200" << qint64(1) << "119.90";
        QTest::newRow("quantity out of bounds takes the largest") << kSraTShoes << "" << qint64(5) << "239.80";
        QTest::newRow("fixed amount not editable") << kSraTSocks << "1.00" << qint64(1) << "39.90";
    }
    void amountsStayWithinWhatWasPaid()
    {
        QFETCH(QString, line);
        QFETCH(QString, asked);
        QFETCH(qint64, quantity);
        QFETCH(QString, granted);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        const QJsonObject answer = apply.answer(kSraTCashier, sraTBody({sraTItem(line, 1, asked, quantity)}));
        QCOMPARE(sraTGood(answer, line).value("applyAmount").toString(), granted);
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("line under after-sale") << sraTBody({sraTItem(kSraTCap, 1, "", 1)}) << "30030";
        QTest::newRow("type the line does not take") << sraTBody({sraTItem(kSraTSocks, 2, "", 1)}) << "30031";
        QTest::newRow("quantity above the bound") << sraTBody({sraTItem(kSraTShoes, 1, "", 3)}) << "30032";
        QTest::newRow("quantity under the bound") << sraTBody({sraTItem(kSraTShoes, 1, "", 0)}) << "30032";
        QTest::newRow("amount above what was paid") << sraTBody({sraTItem(kSraTShoes, 1, "119.91", 1)}) << "30033";
        QTest::newRow("malformed amount") << sraTBody({sraTItem(kSraTShoes, 1, "1e3", 1)}) << "40002";
        QTest::newRow("suit without its other half") << sraTBody({sraTItem(kSraTTop, 1, "", 1)}) << "30034";
        QTest::newRow("no lines") << sraTBody({}) << "40002";
        QTest::newRow("line of no such order") << sraTBody({sraTItem(QStringLiteral("800000003101"), 1, "", 1)}) << "40002";
        // Store 7002 lacks the after-sale right: a forged request in its name is refused.
        QTest::newRow("forged store") << sraTBody({sraTItem(kSraTShoes, 1, "", 1)}, QStringLiteral("7002")) << "40301";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        int opened = 0;
        apply.setCaseOpener([&opened](const QJsonObject &) { ++opened; return qint64(0); });
        const std::optional<QJsonObject> before = orders.order(kSraTOrder);
        const QJsonObject answer = apply.answer(kSraTApply, body);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        QCOMPARE(orders.order(kSraTOrder), before);
        QCOMPARE(opened, 0);
    }

    void submissionPutsLinesUnderAfterSale()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        QList<QJsonObject> cases;
        apply.setCaseOpener([&cases](const QJsonObject &record) {
            cases.append(record);
            return qint64(9999);
        });
        QJsonObject body = sraTBody({sraTItem(kSraTShoes, 2, "100.10", 1), sraTItem(kSraTGift, 1, "0.00", 1)});
        QJsonObject param = body.value("param").toObject();
        param.insert("refundMethod", 1);
        param.insert("rightsType", 2);
        param.insert("rightsCauseType", 9);
        body.insert("param", param);
        const QJsonObject answer = apply.answer(kSraTApply, body);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sraTLine(orders, kSraTShoes).value("rightsStatus").toInt(), 1);
        QCOMPARE(sraTLine(orders, kSraTShoes).value("rightsStatusName").toString(), QStringLiteral("售后中"));
        QCOMPARE(sraTLine(orders, kSraTGift).value("rightsStatus").toInt(), 1);
        QCOMPARE(sraTLine(orders, kSraTSocks).value("rightsStatus").toInt(), 0);
        QCOMPARE(cases.size(), 1);
        QCOMPARE(apply.lastCaseId(), 9999);
        QCOMPARE(cases.first().value("orderNo").toString(), kSraTOrder);
        QCOMPARE(cases.first().value("refundAmount").toString(), QStringLiteral("100.10"));
        QCOMPARE(cases.first().value("goods").toObject().value("goodsTitle").toString(), QStringLiteral("帆布鞋"));
        QCOMPARE(sraTLine(orders, kSraTShoes).value("rightsOrderId").toString(), QString::number(apply.lastCaseId()));

        // The same line again: already under after-sale.
        QCOMPARE(apply.answer(kSraTApply, sraTBody({sraTItem(kSraTShoes, 1, "", 1)})).value("errcode").toString(),
                 QString::fromLatin1(SandboxRightsApply::UnderRightsCode));
        // A selection now marks it so.
        QVERIFY(sraTGood(apply.answer(kSraTCashier, sraTBody({sraTItem(kSraTShoes, 1, "", 1)})), kSraTShoes)
                    .value("alreadyRights").toBool());
    }

    void submissionOpensACaseInTheLists()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        apply.setCaseOpener([&rights](const QJsonObject &record) { return rights.openMerchantCase(record); });
        QCOMPARE(apply.answer(kSraTApply, sraTBody({sraTItem(kSraTSocks, 1, "", 1)})).value("errcode").toString(),
                 QStringLiteral("0"));
        const std::optional<QJsonObject> opened = rights.listRecord(apply.lastCaseId());
        QVERIFY(opened);
        QCOMPARE(SandboxJsonTextOf(opened->value("orderNo")), kSraTOrder);
        QCOMPARE(sraTLine(orders, kSraTSocks).value("rightsOrderId").toString(), QString::number(apply.lastCaseId()));
    }

    void everyLineRefundedIsAllRights()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRightsApply apply(SandboxGateway::defaultFixturesDir(), orders);
        QCOMPARE(apply.answer(kSraTApply, sraTBody({sraTItem(kSraTTop, 1, "", 1), sraTItem(kSraTTrousers, 1, "", 1),
                                                   sraTItem(kSraTShoes, 1, "", 2), sraTItem(kSraTSocks, 1, "", 1)}))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        const QJsonObject answer = apply.answer(kSraTCashier, sraTBody({sraTItem(kSraTShoes, 1, "", 1)}));
        QVERIFY(answer.value("data").toObject().value("hasBeenAllRights").toBool());
    }
};

QN_TEST_MAIN(tst_SandboxRightsApply)
#include "tst_SandboxRightsApply.moc"
