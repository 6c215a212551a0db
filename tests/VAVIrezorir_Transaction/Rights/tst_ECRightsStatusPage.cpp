// The suit confirmation page as the merchant uses it, against the sandbox gateway and through
// real input: opened by name over a case's detail (the sandbox's suit S1: cases 9207, 9208 and
// the gift 9209 on order 2026121800000110; case 9201 alone), it lists the group (the current goods, the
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
#include "ECTestLostAnswer.h"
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
constexpr qint64 kRspSuit = 9207;
constexpr qint64 kRspSuitOrder = 2026121800000110;
constexpr qint64 kRspAlone = 9201;
constexpr qint64 kRspAloneOrder = 2026121800000101;
const QString kRspMessage = QStringLiteral("以下商品为组合商品，需与当前商品一起处理");
const QString kRspSentence = QStringLiteral("确认退款后, 199.00元现金 / 0元余额 / 0积分 将会退返至买家账户");
constexpr int kRspWaitMs = ECTestOrders::kPatienceMs;
} // namespace

class tst_ECRightsStatusPage : public ECRightsPageTest
{
    Q_OBJECT

    // The page as the dispatcher opens it (plus the opener's status, types and record).
    ECRightsStatusViewController *openStatus(QWidget *from, int rightsStatus, qint64 id = kRspSuit,
                                             qint64 orderNo = kRspSuitOrder, qint64 rightsType = 2)
    {
        ECRightsModel model;
        model.rightsId = id;
        model.orderNo = orderNo;
        model.rightsType = rightsType;
        QVariantMap params{{QStringLiteral("rightsStatus"), rightsStatus},
                           {QStringLiteral("rightsId"), id},
                           {QStringLiteral("orderNo"), orderNo},
                           {QStringLiteral("rightsModel"), QVariant::fromValue(model)},
                           {QStringLiteral("status"), 1},
                           {QStringLiteral("types"), 0}};
        if (rightsStatus == 1) {
            params.insert(QStringLiteral("agreeTitle"), kRspSentence);
        } else {
            params.insert(QStringLiteral("statusString"), QStringLiteral("仅退款"));
            params.insert(QStringLiteral("refundString"), QStringLiteral("199.00"));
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

    qint64 statusOf(qint64 id) const
    {
        const std::optional<QJsonObject> record = m_gateway->service<SandboxRights>().listRecord(id);
        return record ? record->value("rightsStatus").toVariant().toLongLong() : -1;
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

    void cleanupTestCase() { finishRightsStage(); }

    void init()
    {
        QVERIFY(resetRightsStage(kRspRights));
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
    }

    void cleanup() { QNTestToast::clearAll(); }

    // The suit of three on the agree page: rows, lines, texts, header and buttons.
    void groupOfThree()
    {
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("同意退款"));
        const QJsonObject query = m_gateway->lastParam(kRspQueryRoute);
        QCOMPARE(query.value("rightsId").toVariant().toLongLong(), kRspSuit);
        QCOMPARE(query.value("orderNo").toVariant().toLongLong(), kRspSuitOrder);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        QCOMPARE(page->headerView()->titleLabel()->text(), kRspSentence);
        QVERIFY(page->headerView()->isVisible());
        ECRightsGroupGoodsCell *current = goodsAt(page, {0, 0});
        QVERIFY(current);
        QCOMPARE(current->goodsNameLabel()->text(), QStringLiteral("秋冬套装 · 连帽卫衣"));
        QCOMPARE(current->goodsStyleLabel()->text(), QStringLiteral("黑色 L"));
        QCOMPARE(current->goodsPriceLabel()->text(), QStringLiteral("¥199.00"));
        QCOMPARE(current->goodsCountLabel()->text(), QStringLiteral("x1"));
        QVERIFY(current->lineView()->isVisible());
        auto *text = qobject_cast<ECRightsGroupTextCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(text);
        QCOMPARE(text->titleLabel()->text(), kRspMessage);
        ECRightsGroupGoodsCell *second = goodsAt(page, {1, 0});
        QVERIFY(second);
        QCOMPARE(second->goodsNameLabel()->text(), QStringLiteral("秋冬套装 · 羊毛围巾"));
        QVERIFY(second->lineView()->isVisible());
        ECRightsGroupGoodsCell *gift = goodsAt(page, {1, 1});
        QVERIFY(gift);
        QCOMPARE(gift->goodsNameLabel()->text(), QStringLiteral("【赠品】礼品盒"));
        QCOMPARE(gift->goodsPriceLabel()->text(), QStringLiteral("¥0.00"));
        QVERIFY(!gift->lineView()->isVisible());
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("仅处理当前商品")));
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("全部处理")));
    }

    // Agree with the current case or the whole suit; each ends on the detail, read again, and
    // the server moved exactly those cases.
    void agree_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QList<qint64>>("moved");
        QTest::newRow("the current case") << QStringLiteral("仅处理当前商品") << kRspAgreeRoute
                                          << QList<qint64>{kRspSuit};
        QTest::newRow("the whole suit") << QStringLiteral("全部处理") << kRspBatchAgreeRoute
                                        << QList<qint64>{kRspSuit, 9208, 9209};
    }

    void agree()
    {
        QFETCH(QString, button);
        QFETCH(QString, route);
        QFETCH(QList<qint64>, moved);
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1);
        QVERIFY(page);
        const int reads = m_gateway->count(kRspDetailRoute);
        QVERIFY(tapBar(page, button));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(route), 1);
        const QJsonObject sent = m_gateway->lastParam(route);
        if (route == kRspAgreeRoute) {
            QCOMPARE(sent.value("id").toVariant().toLongLong(), kRspSuit);
            QCOMPARE(sent.value("rightsType").toInt(), 2);
        } else {
            QCOMPARE(idsOf(sent.value("agreeRightsOrderInputVoList").toArray()), moved);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kRspDetailRoute) > reads, kRspWaitMs);
        // Agreed refunds are paid back at once (7); the rest still waits (1).
        for (const qint64 id : {kRspSuit, qint64(9208), qint64(9209)})
            QCOMPARE(statusOf(id), moved.contains(id) ? 7 : 1);
    }

    // The whole suit agreed or refused with its answer lost (held past the time-out, cut short,
    // reset): the cases read again have moved on, so the page ends on the detail as after an
    // answer, told "网络异常，已刷新最新状态", the suit moved once.
    void lostAnswerOfTheWholeSuit_data()
    {
        QTest::addColumn<int>("rightsStatus");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("moved");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("agree, %s", qPrintable(kind)) << 1 << kRspBatchAgreeRoute << 7 << kind;
            QTest::addRow("refuse, %s", qPrintable(kind)) << 2 << kRspBatchRefuseRoute << 8 << kind;
        }
    }
    void lostAnswerOfTheWholeSuit()
    {
        QFETCH(int, rightsStatus);
        QFETCH(QString, route);
        QFETCH(int, moved);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, rightsStatus);
        QVERIFY(page);
        if (rightsStatus == 2)
            QVERIFY(typeReason(page, QStringLiteral("组合商品需整套退回")));
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(route), 1);
        for (const qint64 id : {kRspSuit, qint64(9208), qint64(9209)})
            QCOMPARE(statusOf(id), moved);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // The whole suit is sent with each case's own kind, whatever the current record says.
    void agreeAllSendsEachKind()
    {
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1, kRspSuit, kRspSuitOrder, 1);
        QVERIFY(page);
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        const QJsonArray list = m_gateway->lastParam(kRspBatchAgreeRoute).value("agreeRightsOrderInputVoList").toArray();
        QCOMPARE(list.size(), 3);
        for (const QJsonValue &each : list)
            QCOMPARE(each.toObject().value("rightsType").toInt(), 2);
    }

    // A case alone on the refuse page: one goods row without its line, "取消" / "确认".
    void refuseOne()
    {
        ECRightsDetailViewController *detail = openDetail(kRspAlone);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2, kRspAlone, kRspAloneOrder);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝退款"));
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
        ECRightsGroupGoodsCell *only = goodsAt(page, {0, 0});
        QVERIFY(only);
        QCOMPARE(only->goodsNameLabel()->text(), QStringLiteral("羊毛围巾"));
        QVERIFY(!only->lineView()->isVisible());
        ECRightsStatusFooterView *footer = page->footerView();
        QCOMPARE(footer->statusLabel()->text(), QStringLiteral("仅退款"));
        QCOMPARE(footer->priceLabel()->text(), QStringLiteral("¥199.00"));
        // This order has no notice: its panel stays hidden.
        QVERIFY(!footer->noticeBgView()->isVisible());
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("取消")));
        QVERIFY(typeReason(page, QStringLiteral("商品已拆封")));
        QVERIFY(tapBar(page, QStringLiteral("确认")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        const QJsonObject sent = m_gateway->lastParam(kRspRefuseRoute);
        QCOMPARE(sent.value("id").toVariant().toLongLong(), kRspAlone);
        QCOMPARE(sent.value("refusedReason").toString(), QStringLiteral("商品已拆封"));
        QCOMPARE(sent.value("cancelType").toInt(), 2);
        QCOMPARE(statusOf(kRspAlone), 8);
    }

    // The whole suit refused with one reason; an empty reason is sent empty.
    void refuseAll_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("reason") << QStringLiteral("组合商品需整套退回");
        QTest::newRow("no reason") << QString();
    }

    void refuseAll()
    {
        QFETCH(QString, reason);
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2);
        QVERIFY(page);
        QVERIFY(barButtonTitled(page->buttonsView(), QStringLiteral("仅拒处理前商品")));
        if (!reason.isEmpty())
            QVERIFY(typeReason(page, reason));
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        const QJsonArray list = m_gateway->lastParam(kRspBatchRefuseRoute).value("cancelRightsOrderInputVoList").toArray();
        QCOMPARE(idsOf(list), (QList<qint64>{kRspSuit, 9208, 9209}));
        for (const QJsonValue &each : list) {
            QVERIFY(each.toObject().value("refusedReason").isString());
            QCOMPARE(each.toObject().value("refusedReason").toString(), reason);
            QCOMPARE(each.toObject().value("cancelType").toInt(), 2);
        }
        for (const qint64 id : {kRspSuit, qint64(9208), qint64(9209)})
            QCOMPARE(statusOf(id), 8);
    }

    // "取消" goes back and sends nothing.
    void cancel()
    {
        ECRightsDetailViewController *detail = openDetail(kRspAlone);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1, kRspAlone, kRspAloneOrder);
        QVERIFY(page);
        QVERIFY(tapBar(page, QStringLiteral("取消")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(kRspAgreeRoute), 0);
        QCOMPARE(statusOf(kRspAlone), 1);
    }

    // A failed query (an order that is not the case's, refused by the server): no bar.
    void queryFails()
    {
        ECRightsDetailViewController *detail = openDetail(kRspAlone);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 1, kRspAlone, kRspSuitOrder);
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("订单与售后单不符")));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->buttonsView());
    }

    // A refused operation: the message, the page and the reason stay; a second try goes through.
    void operationFails()
    {
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("30021");
        refusal.errmsg = QStringLiteral("售后单状态已变更");
        refusal.times = 1;
        m_gateway->setBehaviour(kRspBatchRefuseRoute, refusal);
        ECRightsDetailViewController *detail = openDetail(kRspSuit);
        QVERIFY(detail);
        ECRightsStatusViewController *page = openStatus(detail, 2);
        QVERIFY(page);
        QVERIFY(typeReason(page, QStringLiteral("不同意")));
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单状态已变更")));
        QCOMPARE(settledTop<ECRightsStatusViewController>(), page);
        QCOMPARE(page->footerView()->textView()->toPlainText(), QStringLiteral("不同意"));
        QCOMPARE(statusOf(kRspSuit), 1);
        QVERIFY(tapBar(page, QStringLiteral("全部处理")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(kRspBatchRefuseRoute), 2);
        QCOMPARE(statusOf(kRspSuit), 8);
    }
};

QN_TEST_MAIN(tst_ECRightsStatusPage)
#include "tst_ECRightsStatusPage.moc"
