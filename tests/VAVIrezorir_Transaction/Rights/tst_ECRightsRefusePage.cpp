// The refuse-reason page as the merchant uses it, against the sandbox gateway and through real
// input: opened by name over a case's detail with the dispatcher's parameters, it shows the
// title, type name, refund and the order's notice; the reason typed (at most 200 characters,
// an empty one allowed) is sent with the refusal, the detail below is told and reads its case
// again, and the page goes back; a refused request keeps the page and the reason and shows the
// server's message; an exchange shows no refund panel; leaving during the request does not
// cancel it and tells nobody.

#include "ECCurrencySetting.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsOperationViewModel.h"
#include "ECRightsPageTest.h"
#include "ECRightsRefuseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {
const QString kRrpRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
const QString kRrpRefuseRoute = QStringLiteral("/zodud/ec/rights/refuseRights");
const QString kRrpDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
// Case 9102 lies on order 2026121800000004, whose notice the sandbox answers; case 9201 waits
// for the merchant and may be refused.
constexpr qint64 kRrpCase = 9102;
constexpr qint64 kRrpOrder = 2026121800000004;
constexpr qint64 kRrpRefusable = 9201;
constexpr qint64 kRrpRefusableOrder = 2026121800000101;
const QString kRrpNotice = QStringLiteral("该订单有商品正在售后中，核销后将自动取消售后");
constexpr int kRrpWaitMs = ECTestOrders::kPatienceMs;

// The list's rows as the list view model answers them to the dispatcher.
class RrpRows : public ECRightsOperationViewModel
{
public:
    QList<ECRightsModel> rows;
    std::optional<ECRightsModel> rightsRowAt(const QNIndexPath &at) override
    {
        return at.row >= 0 && at.row < rows.size() ? std::optional<ECRightsModel>(rows.at(at.row)) : std::nullopt;
    }
};
} // namespace

class tst_ECRightsRefusePage : public ECRightsPageTest
{
    Q_OBJECT

    // The refuse page as the dispatcher opens it from the detail page.
    ECRightsRefuseViewController *openRefuse(QWidget *from, qint64 rightsType, qint64 orderNo = kRrpRefusableOrder,
                                             qint64 id = kRrpRefusable)
    {
        ECRightsModel model;
        model.rightsId = id;
        model.orderNo = orderNo;
        model.rightsType = rightsType;
        const QVariantMap params{{QStringLiteral("rightsId"), id},
                                 {QStringLiteral("orderNo"), orderNo},
                                 {QStringLiteral("statusString"), QStringLiteral("退货退款")},
                                 {QStringLiteral("refundString"), QStringLiteral("12.50")},
                                 {QStringLiteral("rightsModel"), QVariant::fromValue(model)},
                                 {QStringLiteral("status"), 1},
                                 {QStringLiteral("types"), 0},
                                 // Not a key of the page: never set.
                                 {QStringLiteral("objectName"), QStringLiteral("forged")}};
        if (!QNJumpVCViewModel::viewController(from, QStringLiteral("ECRightsRefuseViewController"), true, params))
            return nullptr;
        ECRightsRefuseViewController *page = settledTop<ECRightsRefuseViewController>();
        return page;
    }

    bool typeReason(ECRightsRefuseViewController *page, const QString &text)
    {
        QNPlaceholderTextView *input = page->textView();
        return QNTestInput::settle(input) && QNTestInput::type(input, text);
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { finishRightsStage(); }

    void init()
    {
        QVERIFY(resetRightsStage(kRrpRights));
    }

    void cleanup()
    {
        m_gateway->releaseAll();
        QNTestToast::clearAll();
    }

    // What the page shows: title, type name, refund, the notice; an exchange has no refund panel.
    void shows_data()
    {
        QTest::addColumn<qint64>("rightsType");
        QTest::addColumn<qint64>("orderNo");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("notice");
        QTest::newRow("refund with notice") << qint64(1) << kRrpOrder << true << kRrpNotice;
        QTest::newRow("exchange") << qint64(5) << kRrpOrder << false << kRrpNotice;
        QTest::newRow("order without notice") << qint64(1) << kRrpRefusableOrder << true << QString();
    }

    void shows()
    {
        QFETCH(qint64, rightsType);
        QFETCH(qint64, orderNo);
        QFETCH(bool, panel);
        QFETCH(QString, notice);
        ECRightsDetailViewController *detail = openDetail(kRrpCase);
        QVERIFY(detail);
        ECRightsRefuseViewController *page = openRefuse(detail, rightsType, orderNo, kRrpCase);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝退货退款"));
        QVERIFY(page->objectName() != QLatin1String("forged"));
        QCOMPARE(page->bottomViewConstraint() == 60 || page->bottomViewConstraint() == 94, true);
        if (panel) {
            QVERIFY(page->refuseView() && page->refuseView()->isVisible());
            QCOMPARE(page->statusLabel()->text(), QStringLiteral("退货退款"));
            QCOMPARE(page->priceLabel()->text(), QStringLiteral("¥12.50"));
        } else {
            QVERIFY(!page->refuseView());
            QVERIFY(!page->statusLabel());
        }
        if (notice.isEmpty()) {
            QVERIFY(!page->noticeVIew()->isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(page->noticeVIew()->isVisible(), kRrpWaitMs);
            QCOMPARE(page->noticeViewLabel()->text(), notice);
        }
        QVERIFY(page->textView()->isPlaceHolderVisible());
    }

    // The reason typed is sent; the detail below reads its case again; the page goes back.
    void refuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a reason") << QStringLiteral("商品已影响二次销售") << QStringLiteral("商品已影响二次销售");
        QTest::newRow("no reason") << QString() << QString();
        const QString longText = QString(210, QLatin1Char('a'));
        QTest::newRow("cut at 200") << longText << longText.left(200);
    }

    void refuses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        ECRightsDetailViewController *detail = openDetail(kRrpRefusable);
        QVERIFY(detail);
        ECRightsRefuseViewController *page = openRefuse(detail, 1);
        QVERIFY(page);
        if (!typed.isEmpty())
            QVERIFY(typeReason(page, typed));
        QCOMPARE(page->textView()->toPlainText(), sent);
        const int reads = m_gateway->count(kRrpDetailRoute);
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->count(kRrpRefuseRoute), 1);
        const QJsonObject param = m_gateway->lastParam(kRrpRefuseRoute);
        QCOMPARE(param.value("id").toVariant().toLongLong(), kRrpRefusable);
        QVERIFY(param.value("refusedReason").isString());
        QCOMPARE(param.value("refusedReason").toString(), sent);
        QCOMPARE(param.value("cancelType").toInt(), 2);
        // The event reached the detail page: it read its case again, now closed.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kRrpDetailRoute) > reads, kRrpWaitMs);
        const std::optional<QJsonObject> record = m_gateway->service<SandboxRights>().listRecord(kRrpRefusable);
        QVERIFY(record);
        QCOMPARE(record->value("rightsStatus").toInt(), 8);
        QTRY_COMPARE_WITH_TIMEOUT(detail->viewModel()->rightsDetailModel().rightsStatus, qint64(8), kRrpWaitMs);
    }

    // The dispatcher's refusal of a list row opens this page, which refuses the case.
    void fromTheDispatcher()
    {
        ECRightsDetailViewController *detail = openDetail(kRrpRefusable);
        QVERIFY(detail);
        const std::optional<QJsonObject> record = m_gateway->service<SandboxRights>().listRecord(kRrpRefusable);
        QVERIFY(record);
        RrpRows rows;
        rows.status = 1;
        rows.types = 0;
        rows.rows = {QNModelMapper::map<ECRightsModel>(*record)};
        QString pageName;
        QVariantMap params;
        rows.operationActionWithLocationType(0, 5, QNIndexPath{0, 0},
                                             [&](quint64 port, const QString &name, const QVariantMap &p) {
                                                 if (port == 1) {
                                                     pageName = name;
                                                     params = p;
                                                 }
                                             });
        QCOMPARE(pageName, QStringLiteral("ECRightsRefuseViewController"));
        // The list adds its own tab before it opens the page.
        params.insert(QStringLiteral("status"), 1);
        params.insert(QStringLiteral("types"), 0);
        QVERIFY(QNJumpVCViewModel::viewController(detail, pageName, true, params));
        ECRightsRefuseViewController *page = settledTop<ECRightsRefuseViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝仅退款"));
        QCOMPARE(page->priceLabel()->text(), QStringLiteral("¥129.00"));
        QVERIFY(typeReason(page, QStringLiteral("已超过售后期")));
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->lastParam(kRrpRefuseRoute).value("refusedReason").toString(), QStringLiteral("已超过售后期"));
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(kRrpRefusable)->value("rightsStatus").toInt(), 8);
    }

    // A refused request: the server's message, the page and its reason stay, no event.
    void refusedKeepsThePage()
    {
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("30021");
        refusal.errmsg = QStringLiteral("售后单状态已变更，请刷新");
        m_gateway->setBehaviour(kRrpRefuseRoute, refusal);
        ECRightsDetailViewController *detail = openDetail(kRrpRefusable);
        QVERIFY(detail);
        ECRightsRefuseViewController *page = openRefuse(detail, 1);
        QVERIFY(page);
        QVERIFY(typeReason(page, QStringLiteral("缺少配件")));
        const int reads = m_gateway->count(kRrpDetailRoute);
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单状态已变更，请刷新")));
        QCOMPARE(settledTop<ECRightsRefuseViewController>(), page);
        QCOMPARE(page->textView()->toPlainText(), QStringLiteral("缺少配件"));
        QCOMPARE(m_gateway->count(kRrpDetailRoute), reads);
        // The merchant tries again once the server takes it.
        m_gateway->clearBehaviours();
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        QCOMPARE(m_gateway->lastParam(kRrpRefuseRoute).value("refusedReason").toString(), QStringLiteral("缺少配件"));
    }

    // Back while the refusal is on its way: it still reaches the server, nobody is told.
    void leavingDoesNotCancel()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kRrpRefuseRoute, hold);
        ECRightsDetailViewController *detail = openDetail(kRrpRefusable);
        QVERIFY(detail);
        ECRightsRefuseViewController *page = openRefuse(detail, 1);
        QVERIFY(page);
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kRrpRefuseRoute), 1, kRrpWaitMs);
        const int reads = m_gateway->count(kRrpDetailRoute);
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() == detail && stackSettled(), kRrpWaitMs);
        // The page is gone, its refusal still on its way.
        QVERIFY(QNTestTransfers::running() > 0);
        m_gateway->release(kRrpRefuseRoute);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRrpWaitMs);
        QCOMPARE(m_gateway->count(kRrpRefuseRoute), 1);
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(kRrpRefusable)->value("rightsStatus").toInt(), 8);
        QCOMPARE(m_gateway->count(kRrpDetailRoute), reads);
    }
};

QN_TEST_MAIN(tst_ECRightsRefusePage)
#include "tst_ECRightsRefusePage.moc"
