// The coupon-sending page on the main window against the sandbox gateway, as a user: the bottom
// area and the list's side by the opener's entry, the choice with its totals in the band and the
// bar, a tab change emptying the choice, the nothing-chosen toast, a send to the chosen customers,
// a guide task's coupons sent to the task's customers through the customer picker, and a send
// whose answer was lost sent once by the second tap.

#include "QNTestMain.h"
#include "ECFaceSendViewController.h"
#include "ECSearchCouponsListViewController.h"
#include "ECSearchCouponsViewController.h"
#include "ECSearchCustomerBottomView.h"
#include "QNBarButtonItem.h"
#include "QNCommonSearchBar.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectedCouponsInfoView.h"
#include "ECSendCouponsBottomView.h"
#include "ECSendCouponsCell.h"
#include "ECSendCouponsPageController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAlertController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerSends.h"
#include "VAVIrezorir_CustomerModule.h"
#include "QNMainWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kScpListRoute = QStringLiteral("/zodud/ec/guideCoupon/queryGuideCouponList");
const QString kScpBatchApi = QStringLiteral("VAVIrezorir.customer.batchSendCoupon");
const QString kScpAppointApi = QStringLiteral("ZODud.guideTask.sendAppointCustomerMsgNew");
const QString kScpRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.customermanage#sendCoupons,zoDud#work.sendticket#all");

bool scpIdle()
{
    return QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, ECTestCustomerDetail::kPatienceMs);
}
} // namespace

class tst_ECSendCouponsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool navIdle() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The page opened by class name as its openers do, its tabs in and the first list loaded.
    ECSendCouponsPageController *openPage(const QVariantMap &params)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECSendCouponsPageController"), params);
        ECSendCouponsPageController *page = nullptr;
        if (!QTest::qWaitFor([&] { return navIdle() && (page = qobject_cast<ECSendCouponsPageController *>(nav()->topViewController())); },
                             ECTestCustomerDetail::kPatienceMs))
            return nullptr;
        if (!QTest::qWaitFor([&] { return page->currentList() && page->currentList()->dataList().size() > 1; },
                             ECTestCustomerDetail::kPatienceMs)
            || !scpIdle())
            return nullptr;
        return page;
    }
    static ECSendCouponsCell *cellAt(ECSendCouponsViewController *list, int row)
    {
        return qobject_cast<ECSendCouponsCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }
    static ECMyCustomerRows oneCustomer(qint64 wid, const QString &name)
    {
        return {ECMyCustomerPageListModel::handOff(wid, name)};
    }
    // A plus tap on a row, then the row drawn again.
    static bool plus(ECSendCouponsViewController *list, int row)
    {
        ECSendCouponsCell *cell = cellAt(list, row);
        if (!cell || !QNTestInput::tap(cell->addButton()))
            return false;
        return QTest::qWaitFor([&] { return cellAt(list, row) != nullptr; }, 2000);
    }

    // One customer's send page with one coupon chosen, its bar ready to send.
    ECSendCouponsBottomView *sendBarForOneCustomer()
    {
        ECSendCouponsPageController *page =
            openPage({{"from", 2}, {"selectedCustomerArr", QVariant::fromValue(oneCustomer(1001, QStringLiteral("王芳")))}});
        if (!page)
            return nullptr;
        ECSendCouponsViewController *list = page->currentList();
        if (!plus(list, 0))
            return nullptr;
        ECSendCouponsBottomView *bar = list->bottomView();
        return QTest::qWaitFor([bar] { return !bar->sendCouponsBtnState(); }, ECTestCustomerDetail::kPatienceMs) ? bar : nullptr;
    }

    // The request ids of every batch send the gateway received.
    QStringList batchIds() const
    {
        return QNTestRequests::requestIds(*m_stage.gateway(), kScpBatchApi);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QStringLiteral("10006");
        m_stage.gateway()->setSession(session);
        ECTestStore::actAsStore(kScpRights);
        QCOMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // from 0: the two buttons; from 1 and 2: the sending bar with its customer line. The list
    // asks with bizType from `from` (0 decides by the user, who is no shopping guide here: 1).
    void bottomAreaAndSideByEntry_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<int>("bizType");
        QTest::newRow("no customers chosen") << 0 << false << 1;
        QTest::newRow("the store's customers") << 1 << true << 1;
        QTest::newRow("a guide's customers") << 2 << true << 2;
    }
    void bottomAreaAndSideByEntry()
    {
        QFETCH(int, from);
        QFETCH(bool, bar);
        QFETCH(int, bizType);
        QVariantMap params{{"from", from}};
        if (bar)
            params.insert("selectedCustomerArr", QVariant::fromValue(oneCustomer(1001, QStringLiteral("王芳"))));
        ECSendCouponsPageController *page = openPage(params);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("送券"));
        QCOMPARE(page->titles(), QStringList({"全部", "代金券", "折扣券"}));
        ECSendCouponsViewController *list = page->currentList();
        const QJsonObject param = QNTestRequests::lastBody(*m_stage.gateway(), kScpListRoute).value("param").toObject();
        QCOMPARE(param.value("bizType").toVariant().toInt(), bizType);
        QCOMPARE(param.value("type").toVariant().toInt(), -1);
        QCOMPARE(param.value("tabType").toVariant().toInt(), 1);
        QVERIFY(!param.contains("cyclicQuestId"));
        if (bar) {
            // The list ends where the sending bar begins: no coupon's button lies under it.
            QVERIFY(list->bottomView());
            QCOMPARE(list->tableView()->geometry().bottom() + 1, list->bottomView()->y());
            QVERIFY(list->bottomView() && list->bottomView()->isVisible());
            QVERIFY(!list->bottomBtnView());
            QCOMPARE(list->bottomView()->customerContentLabel()->text(), QStringLiteral("客户：已选1人"));
            QVERIFY(list->bottomView()->sendCouponsBtnState());
            // The bar's shadow, 10 high, stands over the content above the bar, its bottom one
            // point below the bar's top: seen whole, not cut at the bar's edge.
            QWidget *shadow = list->bottomView()->shadowImgView();
            QVERIFY(shadow->isVisible());
            const QRect drawn(shadow->mapTo(list, QPoint(0, 0)), shadow->size());
            QCOMPARE(drawn.height(), 10);
            QCOMPARE(drawn.bottom() + 1, list->bottomView()->y() + 1);
            QVERIFY(shadow->visibleRegion().boundingRect().height() >= 9);
        } else {
            QVERIFY(!list->bottomView());
            QTRY_VERIFY(list->bottomBtnView()->bgView()->isVisible());
            QVERIFY(list->bottomBtnView()->getButtonWithoperationType("online")->isVisible());
            QVERIFY(list->bottomBtnView()->getButtonWithoperationType("offline")->isVisible());
            QVERIFY(!list->couponsInfoView()->isVisible());
            // Nothing chosen: both buttons answer with the toast.
            QN_TAP(list->bottomBtnView()->getButtonWithoperationType("online"));
            QVERIFY(QNTestToast::appears(QStringLiteral("请选择优惠券")));
        }
    }

    // Two copies of one coupon and one of another: 2 kinds, 3 coupons in the bar; a tab change
    // and back empties the choice; then one coupon goes to the chosen customer.
    void choiceTotalsTabsAndSend()
    {
        ECSendCouponsPageController *page =
            openPage({{"from", 2}, {"selectedCustomerArr", QVariant::fromValue(oneCustomer(1001, QStringLiteral("王芳")))}});
        QVERIFY(page);
        ECSendCouponsViewController *list = page->currentList();
        QVERIFY(plus(list, 0));
        QVERIFY(plus(list, 0));
        QVERIFY(plus(list, 1));
        ECSendCouponsBottomView *bar = list->bottomView();
        QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选2种，共计3张券"));
        QVERIFY(!bar->sendCouponsBtnState());
        QCOMPARE(cellAt(list, 0)->numLabel()->text(), QStringLiteral("2"));

        // Another tab and back: the first list's choice is gone and it loads again.
        const qsizetype loadsBefore = QNTestRequests::params(*m_stage.gateway(), kScpListRoute).size();
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_VERIFY(page->currentList() && page->currentList() != list);
        QVERIFY(scpIdle());
        QN_TAP(page->menuView(), page->menuView()->itemRect(0).center().toPoint());
        QTRY_COMPARE(page->currentList(), list);
        QVERIFY(scpIdle());
        QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选0种，共计0张券"));
        QVERIFY(bar->sendCouponsBtnState());
        QVERIFY(QNTestRequests::params(*m_stage.gateway(), kScpListRoute).size() >= loadsBefore + 2);
        QTRY_VERIFY(cellAt(list, 0) && !cellAt(list, 0)->numLabel()->isVisible());

        QVERIFY(plus(list, 0));
        QTRY_VERIFY(!bar->sendCouponsBtnState());
        QN_TAP(bar->sendCouponsBtn());
        QVERIFY(scpIdle());
        const QJsonObject sent = QNTestRequests::lastBody(*m_stage.gateway(), kScpBatchApi).value("param").toObject();
        QCOMPARE(sent.value("issueWidList").toArray(), QJsonArray({1001}));
        const QJsonArray coupons = sent.value("couponBatchIssueNumVoList").toArray();
        QCOMPARE(coupons.size(), 1);
        QCOMPARE(coupons.at(0).toObject().value("number").toInt(), 1);
        QCOMPARE(sent.value("acquireChannel").toInt(), 944);
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_stage.window()).contains(QStringLiteral("优惠券赠送成功")));
        QTRY_VERIFY(QNTestAlert::button(m_stage.window(), QStringLiteral("确认")));
    }

    // A send has no record any page reads back: a lost answer is asked for again under the same
    // request id, which the gateway answers as the first time, so the coupon goes out once and
    // the page shows the server's own answer, told "网络异常，已刷新最新状态", never a failure.
    void lostSendIsAskedAgainAndSentOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostSendIsAskedAgainAndSentOnce()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_stage.gateway(), 0);
        ECSendCouponsBottomView *bar = sendBarForOneCustomer();
        QVERIFY(bar);
        SandboxCustomerSends &sends = m_stage.gateway()->service<SandboxCustomerSends>();
        const qsizetype sentBefore = sends.sends().size();
        m_stage.gateway()->setBehaviour(kScpBatchApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(bar->sendCouponsBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_stage.gateway(), kScpBatchApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_stage.window()).contains(QStringLiteral("优惠券赠送成功")));
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
        const QStringList ids = batchIds();
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    // Lost again when asked again: the failure is told and the page stays; the second tap
    // carries the same request id, so the coupon still goes out once.
    void sendLostTwiceIsToldAndTheSecondTapSendsOnce()
    {
        ECSendCouponsBottomView *bar = sendBarForOneCustomer();
        QVERIFY(bar);
        SandboxCustomerSends &sends = m_stage.gateway()->service<SandboxCustomerSends>();
        const qsizetype sentBefore = sends.sends().size();
        SandboxGateway::Behaviour cut;
        cut.truncateBody = true;
        cut.times = 2;
        m_stage.gateway()->setBehaviour(kScpBatchApi, cut);
        QN_TAP(bar->sendCouponsBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(scpIdle());
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        QVERIFY(!QNTestAlert::visibleTexts(m_stage.window()).contains(QStringLiteral("优惠券赠送成功")));

        QTRY_VERIFY(!bar->sendCouponsBtnState());
        QN_TAP(bar->sendCouponsBtn());
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_stage.window()).contains(QStringLiteral("优惠券赠送成功")));
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        const QStringList ids = batchIds();
        QCOMPARE(ids.size(), 3);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.count(ids.first()), 3);
    }

    // A guide task's coupons: the opener's title stays, the list asks with the task, and the
    // coupons go to the task's customers through the customer picker in task mode.
    void taskCouponsGoToTheTasksCustomers()
    {
        ECSendCouponsPageController *page = openPage(
            {{"title", QStringLiteral("发券任务")}, {"viewModel.cyclicQuestId", QStringLiteral("95002")}, {"isAppointCustomer", true}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("发券任务"));
        QVERIFY(page->taskProgressView());
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway(), kScpListRoute).value("param").toObject().value("cyclicQuestId").toVariant().toLongLong(),
                 qint64(95002));
        ECSendCouponsViewController *list = page->currentList();
        QVERIFY(plus(list, 0));
        QVERIFY(plus(list, 0));
        QTRY_VERIFY(list->couponsInfoView()->isVisible());
        QCOMPARE(list->selectionText(), QStringLiteral("已选1种，共计2张券"));
        QN_TAP(list->bottomBtnView()->getButtonWithoperationType("online"));
        ECSearchCustomerViewController *picker = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return navIdle() && (picker = qobject_cast<ECSearchCustomerViewController *>(nav()->topViewController())); },
                                ECTestCustomerDetail::kPatienceMs));
        QVERIFY(scpIdle());
        QCOMPARE(picker->windowTitle(), QStringLiteral("任务客户"));
        QCOMPARE(picker->selectCouponsMArr().size(), 1);
        ECSearchCustomerBottomView *bottom = picker->listViewController()->bottomView();
        QTRY_VERIFY(bottom->sendCouponsBtn()->isVisible());
        QN_TAP(bottom->sendCouponsBtn());
        QVERIFY(scpIdle());
        const QJsonObject sent = QNTestRequests::lastBody(*m_stage.gateway(), kScpAppointApi).value("param").toObject();
        QCOMPARE(sent.value("cyclicQuestId").toVariant().toLongLong(), qint64(95002));
        QCOMPARE(sent.value("msgType").toInt(), 3);
        QCOMPARE(sent.value("couponList").toArray().at(0).toObject().value("couponNum").toInt(), 2);
        // The result alert; its button goes back to the sending page.
        QAbstractButton *known = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (known = QNTestAlert::button(m_stage.window(), QStringLiteral("知道了"))) != nullptr; },
                                ECTestCustomerDetail::kPatienceMs));
        QN_TAP(known);
        QTRY_VERIFY(navIdle() && nav()->topViewController() == page);
    }

    // "当面送" asks for the codes of the choice with the tab and opens them over the window.
    void faceToFaceFromTheList()
    {
        ECSendCouponsPageController *page = openPage({{"from", 0}});
        QVERIFY(page);
        ECSendCouponsViewController *list = page->currentList();
        QVERIFY(plus(list, 0));
        QN_TAP(list->bottomBtnView()->getButtonWithoperationType("offline"));
        QVERIFY(scpIdle());
        const QJsonObject param =
            QNTestRequests::lastBody(*m_stage.gateway(), "/zodud/ec/guideCoupon/getGuideSendCouponsQrCode").value("param").toObject();
        QCOMPARE(param.value("tabType").toVariant().toInt(), 1);
        QCOMPARE(param.value("couponBatchIssueNumVoList").toArray().size(), 1);
        ECFaceSendViewController *face = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (face = m_stage.window()->findChild<ECFaceSendViewController *>()) && face->isVisible(); },
                                ECTestCustomerDetail::kPatienceMs));
        QCOMPARE(face->countLabel()->text(), QStringLiteral("已选择1种，共计1张券"));
        QCOMPARE(face->codeViews().size(), 1);
        QVERIFY(!face->nextBtn()->isVisible());
    }

    // Before any hand-over to the customer picker its chosen-coupon list is empty: the list
    // appearing again (back from the coupon search) empties its choice, the rows lose their
    // counts and the bar shows nothing chosen.
    void appearingBeforeAHandOverEmptiesTheChoice()
    {
        ECSendCouponsPageController *page =
            openPage({{"from", 2}, {"selectedCustomerArr", QVariant::fromValue(oneCustomer(1001, QStringLiteral("王芳")))}});
        QVERIFY(page);
        ECSendCouponsViewController *list = page->currentList();
        QVERIFY(plus(list, 0));
        QVERIFY(plus(list, 1));
        ECSendCouponsBottomView *bar = list->bottomView();
        QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选2种，共计2张券"));
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(item);
        QN_TAP(qobject_cast<QWidget *>(item->customView()));
        QVERIFY(QTest::qWaitFor([&] { return navIdle() && qobject_cast<ECSearchCouponsViewController *>(nav()->topViewController()); },
                                ECTestCustomerDetail::kPatienceMs));
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(navIdle() && nav()->topViewController() == page);
        QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选0种，共计0张券"));
        QVERIFY(list->sendCouponsViewModel()->selectCouponsMArr().isEmpty());
        QVERIFY(bar->sendCouponsBtnState());
        QTRY_VERIFY(cellAt(list, 0) && !cellAt(list, 0)->numLabel()->isVisible());
        QVERIFY(!cellAt(list, 1)->numLabel()->isVisible());
    }

    // The search: nothing loads before a search, a blank text searches nothing, a name is sent as
    // typed with the sending page's tab, and the bar shows the page's customers.
    void searchByName()
    {
        ECSendCouponsPageController *page =
            openPage({{"from", 2}, {"selectedCustomerArr", QVariant::fromValue(oneCustomer(1001, QStringLiteral("王芳")))}});
        QVERIFY(page);
        const qsizetype loads = QNTestRequests::params(*m_stage.gateway(), kScpListRoute).size();
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(item);
        QN_TAP(qobject_cast<QWidget *>(item->customView()));
        ECSearchCouponsViewController *search = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return navIdle() && (search = qobject_cast<ECSearchCouponsViewController *>(nav()->topViewController())); },
                                ECTestCustomerDetail::kPatienceMs));
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索券"));
        QCOMPARE(search->searchBar()->placeholder(), QStringLiteral("搜索券名称"));
        ECSearchCouponsListViewController *list = search->listViewController();
        QCOMPARE(list->bottomView()->customerContentLabel()->text(), QStringLiteral("客户：已选1人"));
        QVERIFY(QNTestInput::type(search->searchBar()->searchBarField(), QStringLiteral("   ")));
        QTest::keyClick(search->searchBar()->searchBarField(), Qt::Key_Return);
        QVERIFY(scpIdle());
        QCOMPARE(QNTestRequests::params(*m_stage.gateway(), kScpListRoute).size(), loads);
        QVERIFY(QNTestInput::type(search->searchBar()->searchBarField(), QStringLiteral(" 满减 ")));
        QTest::keyClick(search->searchBar()->searchBarField(), Qt::Key_Return);
        QVERIFY(scpIdle());
        const QJsonObject param = QNTestRequests::lastBody(*m_stage.gateway(), kScpListRoute).value("param").toObject();
        QCOMPARE(param.value("couponTitle").toString(), QStringLiteral(" 满减 "));
        QCOMPARE(param.value("tabType").toVariant().toInt(), 1);
        QCOMPARE(param.value("bizType").toVariant().toInt(), 2);
        QCOMPARE(QNTestRequests::params(*m_stage.gateway(), kScpListRoute).size(), loads + 1);
    }
};

QN_TEST_MAIN(tst_ECSendCouponsPage)
#include "tst_ECSendCouponsPage.moc"
