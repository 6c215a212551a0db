// The suit confirmation page as the merchant uses it, against the sandbox gateway and through
// real input: opened by name over a case's detail, it lists the group (the current goods, the
// explanation, the others; only the last row without its line) with the refund sentence or the
// refuse footer; the current case alone or the whole group is agreed or refused (each case with
// its own kind, every one with the reason), the detail below reads its case again and the page
// goes back; "取消" sends nothing; a failed query leaves no bar; a refused operation keeps the
// page and its reason and shows the server's message.

#include "ECCurrencySetting.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsGroupGoodsCell.h"
#include "ECRightsGroupTextCell.h"
#include "ECRightsPageTest.h"
#include "ECRightsStatusFooterView.h"
#include "ECRightsStatusHeaderView.h"
#include "ECRightsStatusViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kRspRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
const QString kRspQueryRoute = QStringLiteral("/zodud/ec/rights/queryRelatedRightsOrder");
const QString kRspAgreeRoute = QStringLiteral("/zodud/ec/rights/agreeRights");
const QString kRspBatchAgreeRoute = QStringLiteral("/zodud/ec/rights/batchAgreeRightsOrder");
const QString kRspRefuseRoute = QStringLiteral("/zodud/ec/rights/refuseRights");
const QString kRspBatchRefuseRoute = QStringLiteral("/zodud/ec/rights/batchCancelRightsOrder");
const QString kRspDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
constexpr qint64 kRspCase = 9102;
constexpr qint64 kRspOrder = 2026121800000004;
const QString kRspMessage = QStringLiteral("以下商品与当前商品为组合商品，需一起处理");
const QString kRspSentence = QStringLiteral("确认退款后, 30.00元现金 / 0元余额 / 0积分 将会退返至买家账户");
constexpr int kRspWaitMs = ECTestOrders::kPatienceMs;

QJsonObject rspOk()
{
    return QJsonDocument::fromJson(R"({"errcode":"0","errmsg":"ok","data":true})").object();
}

// A group answer of `count` cases, the current one first; the gift (the third) carries a
// substitute price note.
QJsonObject rspGroup(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QJsonObject goods{{"id", kRspCase + i * 100},
                          {"orderNo", QString::number(kRspOrder)},
                          {"rightsType", i == 1 ? 1 : 2},
                          {"goodsTitle", QStringLiteral("组合商品%1").arg(i + 1)},
                          {"skuName", QStringLiteral("规格%1").arg(i + 1)},
                          {"refundAmount", 30.0 - 10 * i},
                          {"skuNum", i + 1},
                          {"bizInfoList", QJsonArray{QJsonObject{{"bizType", 32}}}}};
        if (i == 2)
            goods.insert("tagInfo", QJsonObject{{"insteadPrice", true}, {"insteadPriceDes", QStringLiteral("赠品")}});
        list.append(goods);
    }
    return {{"errcode", "0"},
            {"errmsg", "ok"},
            {"data", QJsonObject{{"bizMessage", kRspMessage}, {"rightsOrderDetailVoList", list}}}};
}
} // namespace

class tst_ECRightsStatusPage : public ECRightsPageTest
{
    Q_OBJECT

    template<class Page>
    Page *settledTop()
    {
        Page *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && stackSettled(),
                                     kRspWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRspWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRspWaitMs);
        }();
        return page;
    }

    ECRightsDetailViewController *openDetail()
    {
        if (!QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"),
                                               true, {{QStringLiteral("rightsId"), QString::number(kRspCase)}}))
            return nullptr;
        return settledTop<ECRightsDetailViewController>();
    }

    // The page as the dispatcher opens it (plus the opener's status, types and record).
    ECRightsStatusViewController *openStatus(QWidget *from, int rightsStatus)
    {
        ECRightsModel model;
        model.rightsId = kRspCase;
        model.orderNo = kRspOrder;
        model.rightsType = 2;
        QVariantMap params{{QStringLiteral("rightsStatus"), rightsStatus},
                           {QStringLiteral("rightsId"), kRspCase},
                           {QStringLiteral("orderNo"), kRspOrder},
                           {QStringLiteral("rightsModel"), QVariant::fromValue(model)},
                           {QStringLiteral("status"), 1},
                           {QStringLiteral("types"), 0}};
        if (rightsStatus == 1) {
            params.insert(QStringLiteral("agreeTitle"), kRspSentence);
        } else {
            params.insert(QStringLiteral("statusString"), QStringLiteral("仅退款"));
            params.insert(QStringLiteral("refundString"), QStringLiteral("30.00"));
        }
        if (!QNJumpVCViewModel::viewController(from, QStringLiteral("ECRightsStatusViewController"), true, params))
            return nullptr;
        return settledTop<ECRightsStatusViewController>();
    }

    static ECRightsGroupGoodsCell *goodsAt(ECRightsStatusViewController *page, QNIndexPath at)
    {
        page->tableView()->scrollToRowAtIndexPath(at);
        QCoreApplication::processEvents();
        return qobject_cast<ECRightsGroupGoodsCell *>(page->tableView()->cellForRowAtIndexPath(at));
    }

    bool tapBar(ECRightsStatusViewController *page, const QString &title)
    {
        QAbstractButton *button = barButtonTitled(page->buttonsView(), title);
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    bool typeReason(ECRightsStatusViewController *page, const QString &text)
    {
        QNPlaceholderTextView *input = page->footerView()->textView();
        // The reason sits in the table's footer, below the goods.
        page->tableView()->verticalScrollBar()->setValue(page->tableView()->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        return QNTestInput::settle(input) && QNTestInput::type(input, text);
    }

    static QList<qint64> idsOf(const QJsonArray &list)
    {
        QList<qint64> ids;
        for (const QJsonValue &each : list)
            ids << each.toObject().value("id").toVariant().toLongLong();
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase()
    {
        ECCurrencySetting::sharedmanager().resetForTesting();
        m_stage.finish();
    }

    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRspWaitMs);
        QVERIFY(ECTestOrders::resetStage(m_stage, kRspRights));
        m_gateway->service<SandboxRights>().reset();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
        for (const QString &route : {kRspAgreeRoute, kRspBatchAgreeRoute, kRspRefuseRoute, kRspBatchRefuseRoute})
            m_gateway->setFixture(route, rspOk());
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void cleanup() { QNTestToast::clearAll(); }

    // A group of three on the agree page: rows, lines, texts, header and buttons.
    void groupOfThree()
    {
        m_gateway->setFixture(kRspQueryRoute, rspGroup(3));
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("同意退款"));
        const QJsonObject query = m_gateway->lastParam(kRspQueryRoute);
        QCOMPARE(query.value("rightsId").toVariant().toLongLong(), kRspCase);
        QCOMPARE(query.value("orderNo").toVariant().toLongLong(), kRspOrder);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        QCOMPARE(page->headerView()->titleLabel()->text(), kRspSentence);
        QVERIFY(page->headerView()->isVisible());
        ECRightsGroupGoodsCell *current = goodsAt(page, {0, 0});
        QVERIFY(current);
        QCOMPARE(current->goodsNameLabel()->text(), QStringLiteral("组合商品1"));
        QCOMPARE(current->goodsStyleLabel()->text(), QStringLiteral("规格1"));
        QCOMPARE(current->goodsPriceLabel()->text(), QStringLiteral("¥30.00"));
        QCOMPARE(current->goodsCountLabel()->text(), QStringLiteral("x1"));
        QVERIFY(current->lineView()->isVisible());
        auto *text = qobject_cast<ECRightsGroupTextCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(text);
        QCOMPARE(text->titleLabel()->text(), kRspMessage);
        ECRightsGroupGoodsCell *second = goodsAt(page, {1, 0});
        QVERIFY(second);
        QCOMPARE(second->goodsNameLabel()->text(), QStringLiteral("组合商品2"));
        QCOMPARE(second->goodsPriceLabel()->text(), QStringLiteral("¥20.00"));
        QVERIFY(second->lineView()->isVisible());
        ECRightsGroupGoodsCell *gift = goodsAt(page, {1, 1});
        QVERIFY(gift);
        QCOMPARE(gift->goodsPriceLabel()->text(), QStringLiteral("赠品"));
        QCOMPARE(gift->goodsCountLabel()->text(), QStringLiteral("x3"));
        QVERIFY(!gift->lineView()->isVisible());
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("仅处理当前商品")));
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("全部处理")));
    }

    // Agree with the current case or the whole group; each ends on the detail, read again.
    void agree_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        QTest::newRow("the current case") << QStringLiteral("仅处理当前商品") << kRspAgreeRoute;
        QTest::newRow("the whole group") << QStringLiteral("全部处理") << kRspBatchAgreeRoute;
    }

    void agree()
    {
        QFETCH(QString, button);
        QFETCH(QString, route);
        m_gateway->setFixture(kRspQueryRoute, rspGroup(3));
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        const int reads = m_gateway->count(kRspDetailRoute);
        QVERIFY(tapBar(page, button));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(route), 1);
        const QJsonObject sent = m_gateway->lastParam(route);
        if (route == kRspAgreeRoute) {
            QCOMPARE(sent.value("id").toVariant().toLongLong(), kRspCase);
            QCOMPARE(sent.value("rightsType").toInt(), 2);
        } else {
            // Every case of the group, each with its own kind.
            const QJsonArray list = sent.value("agreeRightsOrderInputVoList").toArray();
            QCOMPARE(idsOf(list), (QList<qint64>{kRspCase, kRspCase + 100, kRspCase + 200}));
            QCOMPARE(list.at(0).toObject().value("rightsType").toInt(), 2);
            QCOMPARE(list.at(1).toObject().value("rightsType").toInt(), 1);
            QCOMPARE(list.at(2).toObject().value("rightsType").toInt(), 2);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kRspDetailRoute) > reads, kRspWaitMs);
    }

    // A group of one on the refuse page: one goods row without its line, "取消" / "确认".
    void refuseOne()
    {
        m_gateway->setFixture(kRspQueryRoute, rspGroup(1));
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝退款"));
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
        ECRightsGroupGoodsCell *only = goodsAt(page, {0, 0});
        QVERIFY(only);
        QVERIFY(!only->lineView()->isVisible());
        ECRightsStatusFooterView *footer = page->footerView();
        QCOMPARE(footer->statusLabel()->text(), QStringLiteral("仅退款"));
        QCOMPARE(footer->priceLabel()->text(), QStringLiteral("¥30.00"));
        QTRY_VERIFY_WITH_TIMEOUT(footer->noticeBgView()->isVisible(), kRspWaitMs);
        QCOMPARE(footer->noticeLabel()->text(), QStringLiteral("该订单有商品正在售后中，核销后将自动取消售后"));
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("取消")));
        QVERIFY(typeReason(page, QStringLiteral("商品已拆封")));
        QVERIFY(tapBar(page, QStringLiteral("确认")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        const QJsonObject sent = m_gateway->lastParam(kRspRefuseRoute);
        QCOMPARE(sent.value("id").toVariant().toLongLong(), kRspCase);
        QCOMPARE(sent.value("refusedReason").toString(), QStringLiteral("商品已拆封"));
        QCOMPARE(sent.value("cancelType").toInt(), 2);
    }

    // The whole group refused with one reason; an empty reason is sent empty.
    void refuseAll_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("reason") << QStringLiteral("组合商品需整套退回");
        QTest::newRow("no reason") << QString();
    }

    void refuseAll()
    {
        QFETCH(QString, reason);
        m_gateway->setFixture(kRspQueryRoute, rspGroup(3));
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2);
        QVERIFY(page);
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("仅拒处理前商品")));
        if (!reason.isEmpty())
            QVERIFY(typeReason(page, reason));
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        const QJsonArray list = m_gateway->lastParam(kRspBatchRefuseRoute).value("cancelRightsOrderInputVoList").toArray();
        QCOMPARE(idsOf(list), (QList<qint64>{kRspCase, kRspCase + 100, kRspCase + 200}));
        for (const QJsonValue &each : list) {
            QVERIFY(each.toObject().value("refusedReason").isString());
            QCOMPARE(each.toObject().value("refusedReason").toString(), reason);
            QCOMPARE(each.toObject().value("cancelType").toInt(), 2);
        }
    }

    // "取消" goes back and sends nothing.
    void cancel()
    {
        m_gateway->setFixture(kRspQueryRoute, rspGroup(1));
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        QVERIFY(tapBar(page, QStringLiteral("取消")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(kRspAgreeRoute), 0);
    }

    // A failed query: nothing to handle, no bar.
    void queryFails()
    {
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("30020");
        refusal.errmsg = QStringLiteral("售后单不存在");
        m_gateway->setBehaviour(kRspQueryRoute, refusal);
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单不存在")));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->buttonsView());
    }

    // A refused operation: the message, the page and the reason stay; a second try goes through.
    void operationFails()
    {
        m_gateway->setFixture(kRspQueryRoute, rspGroup(3));
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("30021");
        refusal.errmsg = QStringLiteral("售后单状态已变更");
        m_gateway->setBehaviour(kRspBatchRefuseRoute, refusal);
        ECRightsDetailViewController *detail = openDetail();
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2);
        QVERIFY(page);
        QVERIFY(typeReason(page, QStringLiteral("不同意")));
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单状态已变更")));
        QCOMPARE(settledTop<ECRightsStatusViewController>(), page);
        QCOMPARE(page->footerView()->textView()->toPlainText(), QStringLiteral("不同意"));
        m_gateway->clearBehaviours();
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(kRspBatchRefuseRoute), 2);
    }
};

QN_TEST_MAIN(tst_ECRightsStatusPage)
#include "tst_ECRightsStatusPage.moc"
