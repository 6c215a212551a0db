// The after-sale detail's operation bar as the merchant uses it, against the sandbox's cases:
// agreeing after the question (cancel sends nothing), agreeing a refund from a case opened
// from its list (the case is read again and the list below is told, so it drops the row that
// left its tab), refusing with a reason on the refuse page, the missing return address, a
// refused request, and what a page opened from the bar receives of the detail's own list tab.
// An agree or refusal whose answer is lost is judged by the case read again: moved on once,
// told "网络异常，已刷新最新状态".

#include "ECRightsDetailCommonTableViewCell.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsListViewController.h"
#include "ECRightsListViewModel.h"
#include "ECRightsPageTest.h"
#include "ECRightsRefuseViewController.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"
#include "UIResponder_Callback.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString kRdoDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
const QString kRdoInfoRoute = QStringLiteral("/zodud/ec/rights/rightsInfo");
const QString kRdoAgreeRoute = QStringLiteral("/zodud/ec/rights/agreeRights");
const QString kRdoRefuseRoute = QStringLiteral("/zodud/ec/rights/refuseRights");
const QString kRdoRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
constexpr int kRdoWaitMs = ECTestOrders::kPatienceMs;
} // namespace

class tst_ECRightsDetailOperations : public ECRightsPageTest
{
    Q_OBJECT

    template<class Page>
    Page *settledTop()
    {
        Page *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr && stackSettled(),
                                     kRdoWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdoWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdoWaitMs);
        }();
        QCoreApplication::processEvents();
        return page;
    }

    ECRightsDetailViewController *openCase(qint64 id, const QVariantMap &extra = {})
    {
        QVariantMap params = extra;
        params.insert(QStringLiteral("rightsId"), QString::number(id));
        if (!QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"),
                                               true, params))
            return nullptr;
        return settledTop<ECRightsDetailViewController>();
    }

    static QNButton *barButton(ECRightsDetailViewController *page, const QString &title)
    {
        return ECTestOrders::barButton(page->buttonsView(), title);
    }

    static QString statusShown(ECRightsDetailViewController *page)
    {
        page->tableView()->scrollToRowAtIndexPath({0, 0});
        QCoreApplication::processEvents();
        auto *cell = qobject_cast<ECRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        return cell ? cell->rightsStatusLabel()->text() : QString();
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kRdoRights));
        m_gateway->service<SandboxRights>().reset();
        QNTestToast::clearAll();
    }

    void cleanup() { QNTestToast::clearAll(); }

    // A return agreed after its question: cancelling sends nothing; confirming agrees, the
    // case is read again and its bar now offers the return logistics.
    void agreeAfterTheQuestion()
    {
        ECRightsDetailViewController *page = openCase(9203);
        QVERIFY(page);
        QCOMPARE(statusShown(page), QStringLiteral("待商家处理"));
        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("取消")));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdoWaitMs);
        QCOMPARE(m_gateway->count(kRdoAgreeRoute), 0);

        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoAgreeRoute), 1, kRdoWaitMs);
        QCOMPARE(m_gateway->lastParam(kRdoAgreeRoute).value("id").toVariant().toLongLong(), qint64(9203));
        QCOMPARE(m_gateway->lastParam(kRdoAgreeRoute).value("rightsType").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoDetailRoute), 2, kRdoWaitMs);
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QCOMPARE(statusShown(page), QStringLiteral("待买家退货"));
        QVERIFY(barButton(page, QStringLiteral("填写退货物流")));
        QVERIFY(!barButton(page, QStringLiteral("同意退货")));
    }

    // From the list of its tab: the refund agreed on the detail, which reads the case again
    // and tells the list; the list reads the case and drops it, as it left the tab. A re-read
    // for another page's event tells the list nothing.
    void agreeFromTheListTellsTheList()
    {
        ECRightsListViewController *list = ECRightsListViewController::initWithStatus(qint64(1), QVariant(), ECStoreContext::current());
        m_stage.push(list);
        list->beginPullRefresh();
        QTRY_VERIFY_WITH_TIMEOUT(list->listViewModel()->rowOfRights(9213) >= 0, kRdoWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdoWaitMs);
        const int row = int(list->listViewModel()->rowOfRights(9213));
        QN_TAP_ROW(list->tableView(), {0, row});
        ECRightsDetailViewController *page = settledTop<ECRightsDetailViewController>();
        QVERIFY(page);
        QCOMPARE(page->rightsId, QStringLiteral("9213"));
        QCOMPARE(page->rightsModel().rightsId, qint64(9213));
        QCOMPARE(page->status().toInt(), 1);

        // The return-logistics entry's event of this case: read again, the list not told.
        auto *above = new QNBaseViewController;
        m_stage.push(above);
        QTRY_VERIFY(stackSettled());
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {QStringLiteral("ECRightsDetailViewController")},
            {{QStringLiteral("operationType"), QStringLiteral("commomRefresh")}, {QStringLiteral("rightsId"), qint64(9213)},
             {QStringLiteral("status"), qint64(1)}, {QStringLiteral("types"), qint64(0)}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoDetailRoute), 2, kRdoWaitMs);
        nav()->popViewControllerAnimated(false);
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QCOMPARE(m_gateway->count(kRdoInfoRoute), 0);

        QN_TAP(barButton(page, QStringLiteral("同意退款")));
        QVERIFY(answerAlert(QStringLiteral("确认退款后, 12.50元现金 / 5.00元余额 / 100积分 将会退返至买家账户"),
                            QStringLiteral("确认退款")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoAgreeRoute), 1, kRdoWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoDetailRoute), 3, kRdoWaitMs);
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QCOMPARE(statusShown(page), QStringLiteral("退款成功"));
        // Nothing left to do: no bar, the table takes the whole page.
        QVERIFY(!page->buttonsView());
        QCOMPARE(page->tableView()->height(), page->height());
        // The list below heard of its row and read it again.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoInfoRoute), 1, kRdoWaitMs);
        QCOMPARE(m_gateway->lastParam(kRdoInfoRoute).value("id").toVariant().toLongLong(), qint64(9213));
        QTRY_VERIFY_WITH_TIMEOUT(list->listViewModel()->rowOfRights(9213) < 0, kRdoWaitMs);
    }

    // Refused with a reason on the refuse page, which is handed the detail's list tab and row;
    // the detail reads the case again for the page's event.
    void refuseWithAReason()
    {
        ECRightsModel row;
        row.rightsId = 9201;
        row.orderNo = 2026121800000101;
        ECRightsDetailViewController *page =
            openCase(9201, {{QStringLiteral("status"), qint64(1)}, {QStringLiteral("types"), qint64(0)},
                            {QStringLiteral("rightsModel"), QVariant::fromValue(row)}});
        QVERIFY(page);
        QN_TAP(barButton(page, QStringLiteral("拒绝退款")));
        auto *refuse = settledTop<ECRightsRefuseViewController>();
        QVERIFY(refuse);
        QCOMPARE(refuse->rightsId, qint64(9201));
        QCOMPARE(refuse->status.toInt(), 1);
        QCOMPARE(refuse->types.toInt(), 0);
        QVERIFY(refuse->rightsModel);
        QCOMPARE(refuse->rightsModel->rightsId, qint64(9201));
        QN_TYPE(refuse->textView(), QStringLiteral("商品已影响二次销售"));
        QN_TAP(refuse->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoRefuseRoute), 1, kRdoWaitMs);
        QCOMPARE(m_gateway->lastParam(kRdoRefuseRoute).value("refusedReason").toString(),
                 QStringLiteral("商品已影响二次销售"));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdoDetailRoute), 2, kRdoWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(statusShown(page), QStringLiteral("售后关闭"), kRdoWaitMs);
        QVERIFY(!page->buttonsView());
    }

    static void lostAnswerKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }

    // The answer of an agree is lost after the server agreed: the case read again has moved on,
    // the page shows it as after a success, with "网络异常，已刷新最新状态" and no failure text.
    void lostAnswerOfAnAgree_data() { lostAnswerKinds(); }
    void lostAnswerOfAnAgree()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRightsDetailViewController *page = openCase(9203);
        QVERIFY(page);
        m_gateway->setBehaviour(kRdoAgreeRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRdoAgreeRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(statusShown(page), QStringLiteral("待买家退货"), kRdoWaitMs);
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QVERIFY(barButton(page, QStringLiteral("填写退货物流")));
        QCOMPARE(m_gateway->count(kRdoAgreeRoute), 1);
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(9203)->value("rightsStatus").toInt(), 2);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // The answer of a refusal is lost after the server closed the case: the detail shows the
    // closed case, told "网络异常，已刷新最新状态"; refused once.
    void lostAnswerOfARefusal_data() { lostAnswerKinds(); }
    void lostAnswerOfARefusal()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRightsDetailViewController *page = openCase(9201);
        QVERIFY(page);
        QN_TAP(barButton(page, QStringLiteral("拒绝退款")));
        auto *refuse = settledTop<ECRightsRefuseViewController>();
        QVERIFY(refuse);
        QN_TYPE(refuse->textView(), QStringLiteral("已超出售后期限"));
        m_gateway->setBehaviour(kRdoRefuseRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(refuse->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRdoRefuseRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(settledTop<ECRightsDetailViewController>(), page);
        QTRY_COMPARE_WITH_TIMEOUT(statusShown(page), QStringLiteral("售后关闭"), kRdoWaitMs);
        QCOMPARE(m_gateway->count(kRdoRefuseRoute), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // Lost before the server acted (held past the time-out): the case still offers the agree,
    // so the failure is told and the page stays as it was; agreeing again resends under the same
    // request id, and the late first request changes nothing more.
    void agreeNotMadeIsToldAndResentOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRightsDetailViewController *page = openCase(9203);
        QVERIFY(page);
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kRdoAgreeRoute, held);
        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::timeOutHeldRequest(*m_gateway, kRdoAgreeRoute));
        QVERIFY(QNTestToast::consume(QStringLiteral("请求超时，请稍后重试")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdoWaitMs);
        QCOMPARE(statusShown(page), QStringLiteral("待商家处理"));
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(9203)->value("rightsStatus").toInt(), 1);

        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(statusShown(page), QStringLiteral("待买家退货"), kRdoWaitMs);
        m_gateway->release(kRdoAgreeRoute); // the first request arrives late
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kRdoAgreeRoute), 0, kRdoWaitMs);
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kRdoAgreeRoute);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(9203)->value("rightsStatus").toInt(), 2);
        QVERIFY(!QNTestToast::shown(QStringLiteral("售后单状态已变更，请刷新")));
    }

    // Opened from the order detail the page has no list: an opened page gets 0, 0 and an
    // empty record.
    void openedFromTheOrderDetailHandsOnNoList()
    {
        ECRightsDetailViewController *page = openCase(9201, {{QStringLiteral("isEnterOrderDetail"), true}});
        QVERIFY(page);
        QN_TAP(barButton(page, QStringLiteral("拒绝退款")));
        auto *refuse = settledTop<ECRightsRefuseViewController>();
        QVERIFY(refuse);
        QCOMPARE(refuse->rightsId, qint64(9201));
        QCOMPARE(refuse->status.toInt(), 0);
        QVERIFY(refuse->status.isValid());
        QCOMPARE(refuse->types.toInt(), 0);
        QVERIFY(refuse->rightsModel);
        QCOMPARE(refuse->rightsModel->rightsId, qint64(0));
    }

    // A return of a store without a default return address: the toast, nothing asked or sent.
    void noReturnAddress()
    {
        ECRightsDetailViewController *page = openCase(9204);
        QVERIFY(page);
        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(QNTestToast::appears(QStringLiteral("您未设置退货收货地址,请在pc后台设置后处理")));
        QVERIFY(!ECTestOrders::alertShows(QStringLiteral("确认同意买家的退货退款申请？")));
        QCOMPARE(m_gateway->count(kRdoAgreeRoute), 0);
        QCOMPARE(m_gateway->count(kRdoDetailRoute), 1);
    }

    // A refused operation: the server's message, the loading gone, the case as it was.
    void refusedOperation()
    {
        ECRightsDetailViewController *page = openCase(9203);
        QVERIFY(page);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("30025");
        refuse.errmsg = QStringLiteral("售后单状态已变更，请刷新");
        m_gateway->setBehaviour(kRdoAgreeRoute, refuse);
        QN_TAP(barButton(page, QStringLiteral("同意退货")));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单状态已变更，请刷新")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdoWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdoWaitMs);
        QCOMPARE(m_gateway->count(kRdoDetailRoute), 1);
        QCOMPARE(statusShown(page), QStringLiteral("待商家处理"));
        QVERIFY(barButton(page, QStringLiteral("同意退货")));
    }
};

QN_TEST_MAIN(tst_ECRightsDetailOperations)
#include "tst_ECRightsDetailOperations.moc"
