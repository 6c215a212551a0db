// The coupon-sending bar on the main window, through real input and against the sandbox: the
// count, "查看" and the send button by count and flags, the coupon summary, the send-goods look;
// then sends from it as a result list makes them (a background task, one at once with failed
// sends, one fully sent, one over the limits) with their result alerts, and the chosen-coupon
// sheet opened from the coupon strip, removing coupons.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECAlertController.h"
#include "ECBatchSendCouponsResultAlert.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSelectedCouponsViewController.h"
#include "ECSendCouponsCell.h"
#include "ECSendCouponsFailedListController.h"
#include "ECTestCouponSend.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCustomerSends.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A result list in coupon mode as far as the bar goes: the chosen customers and coupons, the
// bar pinned to the bottom, the send through the batch send view model.
class ECSendBarTestPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // resizeEvent uses this with no null check, so it has to exist before the page gets its first
    // resize; the constructor creates it.
    ECSearchCustomerBottomView *bar = nullptr;
    // Rows are shared pointers: the coupon sheet works on these same objects, so a quantity
    // changed there shows here at once, before the sheet hands anything back.
    ECSendCouponsRows coupons;
    // Kept in step with the count on the bar by choose(); the bar itself holds no ids here.
    QList<qint64> wids;
    // Every action the bar reports, in order. Tests compare the raw numbers: 0 for the coupon
    // strip, 1 for "查看", 2 for send.
    QList<quint64> actions;
    // One entry for each time the sheet hands back its list, so an empty answer can be told from
    // no answer at all.
    QList<ECSendCouponsRows> sheetAnswers;
    std::unique_ptr<ECBatchSendCouponsViewModel> sendCouponsViewModel =
        QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);

    ECSendBarTestPage()
    {
        bar = new ECSearchCustomerBottomView(this);
        sendCouponsViewModel->bizType = 1;
        // The action is recorded before it is acted on. Tests that only watch the bar replace this
        // block, and a tap then neither opens the sheet nor sends.
        bar->onClickCustomerBottomActionBlock = [this](quint64 action) {
            actions << action;
            if (action == ECSearchCustomerBottomView::kActionShowCoupons)
                openCouponSheet();
            if (action == ECSearchCustomerBottomView::kActionSend)
                send();
        };
    }

    void openCouponSheet()
    {
        // The sheet answers later, when it closes, and the page may be gone by then; the guarded
        // pointer turns that case into a no-op.
        QPointer<ECSendBarTestPage> self(this);
        ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList(
            coupons, [self](const ECSendCouponsRows &left) {
                if (!self)
                    return;
                // The bar does not read the page's list, so the summary has to be set again after
                // the list is replaced.
                self->sheetAnswers << left;
                self->coupons = left;
                self->bar->setSelectCouponsMArr(left);
            })
            ->show();
    }
    void send()
    {
        // Coupons and customers are handed over at each send instead of when chosen, so a send
        // uses whatever the sheet last left in the list.
        sendCouponsViewModel->fillCouponList(coupons);
        sendCouponsViewModel->widList = wids;
        QPointer<ECSendBarTestPage> self(this);
        // The result comes back through a callback, hence the same guard as for the sheet: no
        // alert is presented on a page that has been destroyed.
        sendCouponsViewModel->batchIssueCouponSuccessBlock(
            [self](const ECBatchSendCouponsDataModel &result) {
                if (self)
                    ECBatchSendCouponsResultAlert::present(self, result);
            },
            {});
    }
    // Ids run up from 1001, so choose(2) gives 1001 and 1002. The list and the bar's count are set
    // together; setting just one would let the button's look and the actual send disagree.
    void choose(int customers)
    {
        wids.clear();
        for (int i = 0; i < customers; ++i)
            wids << 1001 + i;
        bar->setCustomerCount(customers);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class handles the event first, then the bar is laid along the bottom edge: with
        // a page 700 high and a bar of 100, it starts at y = 600.
        QNBaseViewController::resizeEvent(event);
        const int h = int(bar->viewHeight());
        bar->setGeometry(0, height() - h, width(), h);
    }
};

// Makes a new coupon object on each call. A test that keeps the returned row can watch the
// quantity change while the bar or the sheet uses it.
ECSendCouponsRow sendBarCoupon(qint64 id, qint64 count, const QString &title)
{
    auto coupon = std::make_shared<ECSendCouponsPageListModel>();
    coupon->couponTemplateId = id;
    coupon->couponTitle = title;
    coupon->checkNumber = count;
    // Plenty in stock, so only the choice's own limits apply.
    coupon->stock = 100;
    coupon->userTakeLimit = 20;
    return coupon;
}

// The task record centre is a page of another module, reached through the mediator: this
// module's runner does not have it, so the app answers with the fallback page, which names the
// target and action asked for.
const QString kSendBarTasksName = QStringLiteral("ECTaskRecordCenterController");
const QString kSendBarTasksAction = QStringLiteral("VAVIrezorir_Other/TaskRecordCenter");

// True for the real page, matched by class name, or for the fallback page that stands in for it.
// The task centre is compared by its target and action, other names as they are; a null page gives
// false.
bool sendBarIsPage(QWidget *page, const QString &name)
{
    const QString missing = name == kSendBarTasksName ? kSendBarTasksAction : name;
    return page
        && (QString::fromLatin1(page->metaObject()->className()) == name
            || (qobject_cast<CTMediatorFallbackPage *>(page) && page->property("missingName").toString() == missing));
}
} // namespace

class tst_ECSearchCustomerBottomView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory, so it is destroyed before the directory it was
    // started with is removed.
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    // The page goes on top of the harness's first page, so the navigation stack holds two
    // controllers afterwards; later tests count on that number.
    ECSendBarTestPage *pushPage() { return m_stage.push(new ECSendBarTestPage); }
    QWidget *topPage() const { return m_stage.navigation()->topViewController(); }

private slots:
    void initTestCase()
    {
        // Set before any page is shown, so that pushes, alerts and sheets do not hold up the taps
        // that follow.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // The module's pages as the app registers them; a page missing from the app answers
        // with the fallback page, as at launch.
        VAVIrezorir_CustomerModule::registerModule();
        QNMediatorRegistration::registerMediatorModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Runs before every test and every data row. Clearing the sandbox's sends as well lets
        // each test check the number of sends from zero.
        QVERIFY(m_stage.reset());
        gateway().service<SandboxCustomerSends>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage#all"));
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void countFlagsAndSendButton_data()
    {
        QTest::addColumn<bool>("alwaysShow");
        QTest::addColumn<bool>("alwaysShowForCoupon");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("showList");
        QTest::addColumn<bool>("sends");
        // The rows pin down two separate rules: "查看" needs a count above zero, whatever the flags,
        // while sending needs a count above zero or one of the flags. A count of -1 is shown as it
        // is but enables nothing.
        QTest::newRow("nobody") << false << false << 0 << "已选 0 人" << false << false;
        QTest::newRow("a negative count") << false << false << -1 << "已选 -1 人" << false << false;
        QTest::newRow("three") << false << false << 3 << "已选 3 人" << true << true;
        QTest::newRow("always shown, nobody") << true << false << 0 << "已选 0 人" << false << true;
        QTest::newRow("a task's coupons, nobody") << false << true << 0 << "" << false << true;
    }
    void countFlagsAndSendButton()
    {
        QFETCH(bool, alwaysShow);
        QFETCH(bool, alwaysShowForCoupon);
        QFETCH(int, count);
        QFETCH(QString, label);
        QFETCH(bool, showList);
        QFETCH(bool, sends);
        ECSendBarTestPage *page = pushPage();
        ECSearchCustomerBottomView *bar = page->bar;
        // A fresh bar: nobody counted, the send button in its disabled look.
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("已选 0 人"));
        // Selected is the disabled look only: the button still takes taps, which is how it can
        // answer with a toast when nobody is chosen.
        QVERIFY(bar->sendCouponsBtn()->isSelected());
        QCOMPARE(bar->height(), 100);
        // Both flags come before the count, because the count setter is what applies them.
        bar->setIsAlwaysShow(alwaysShow);
        bar->setIsAlwaysShowForCoupon(alwaysShowForCoupon);
        // Replaces the page's own block, so an enabled tap is just recorded and does not start a
        // send with no coupons.
        bar->onClickCustomerBottomActionBlock = [page](quint64 action) { page->actions << action; };
        bar->setCustomerCount(count);
        QCOMPARE(bar->customerContentLabel()->text(), label);
        QCOMPARE(bar->showListBtn()->isVisible(), showList);
        QCOMPARE(bar->sendCouponsBtn()->isSelected(), !sends);
        QN_TAP(bar->sendCouponsBtn());
        if (sends) {
            QCOMPARE(page->actions, QList<quint64>{2});
        } else {
            QVERIFY(QNTestToast::consume(QStringLiteral("当前未选择任何客户")));
            QVERIFY(page->actions.isEmpty());
        }
        if (showList) {
            QN_TAP(bar->showListBtn());
            // Only the last entry is compared, as the send tap above has already added its own:
            // for three customers the list is 2, then 1.
            QCOMPARE(page->actions.last(), quint64(1));
        }
    }

    void couponSummaryAndLateFlags()
    {
        ECSendBarTestPage *page = pushPage();
        ECSearchCustomerBottomView *bar = page->bar;
        bar->setSelectCouponsMArr({});
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("优惠券：已选 0 种，共 0 张券"));
        // Kinds are the number of rows and pieces the sum of their quantities: two rows of 2 and 3
        // give 2 kinds and 5 pieces.
        bar->setSelectCouponsMArr({sendBarCoupon(60001, 2, QStringLiteral("甲")), sendBarCoupon(60004, 3, QStringLiteral("乙"))});
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("优惠券：已选 2 种，共 5 张券"));
        bar->onClickCustomerBottomActionBlock = [page](quint64 action) { page->actions << action; };
        QN_TAP(bar->showCouponsBtn());
        QCOMPARE(page->actions, QList<quint64>{0});
        // A flag set after the count changes nothing until the next update.
        bar->setCustomerCount(0);
        bar->setIsAlwaysShow(true);
        QVERIFY(bar->sendCouponsBtn()->isSelected());
        // The same count as before, on purpose: the setter must redo its work even when the number
        // has not changed, or the flag would stay without effect.
        bar->setCustomerCount(0);
        QVERIFY(!bar->sendCouponsBtn()->isSelected());
    }

    void sendGoodsLookKeepsOnlyTheSendButton()
    {
        ECSendBarTestPage *page = pushPage();
        ECSearchCustomerBottomView *bar = page->bar;
        bar->setCouponsLabelHidden(true);
        bar->setSendBtnTitle(QStringLiteral("发送"));
        QVERIFY(!bar->topView()->isVisible());
        QVERIFY(!bar->customerContentLabel()->isVisible());
        QVERIFY(!bar->showListBtn()->isVisible());
        QVERIFY(bar->sendCouponsBtn()->isVisible());
        QCOMPARE(bar->sendCouponsBtn()->currentTitle(), QStringLiteral("发送"));
        // The button takes the page's width less 20, now that it has the bar to itself.
        QCOMPARE(bar->sendCouponsBtn()->width(), page->width() - 20);
        bar->onClickCustomerBottomActionBlock = [page](quint64 action) { page->actions << action; };
        // Hiding the rest does not enable the send: with nobody counted it still refuses with the
        // toast.
        QN_TAP(bar->sendCouponsBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("当前未选择任何客户")));
        QVERIFY(page->actions.isEmpty());
        // Customers counted later enable the send, and "查看" stays away with its hidden count.
        bar->setCustomerCount(2);
        QVERIFY(!bar->showListBtn()->isVisible());
        QN_TAP(bar->sendCouponsBtn());
        QCOMPARE(page->actions, QList<quint64>{2});
    }

    void backgroundTaskSendShowsTheTaskAlert_data()
    {
        QTest::addColumn<int>("runningTasks");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("task started") << 0 << "任务发起成功" << "当前任务数量过大\n 请稍后至任务列表查看处理结果";
        // With two tasks already running the sandbox refuses a third, so this row expects no
        // recorded send, though the button leads to the task list all the same.
        QTest::newRow("too many tasks") << 2 << "温馨提示" << "当前进行的发券任务已达上限，\n请稍后重试";
    }
    void backgroundTaskSendShowsTheTaskAlert()
    {
        QFETCH(int, runningTasks);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Has to come before the send, which is judged against this number; init() clears it again
        // for the next row.
        gateway().service<SandboxCustomerSends>().restoreState(QJsonObject{{"running", runningTasks}});
        ECSendBarTestPage *page = pushPage();
        page->coupons = {sendBarCoupon(60001, 3, QStringLiteral("满100减10元券"))};
        page->bar->setSelectCouponsMArr(page->coupons);
        // Twenty customers turn the send into a background task, where the two customers of the
        // later tests are served at once. It is also the largest number accepted: 21 is refused in
        // overTheLimitsOnlyToasts.
        page->choose(20);
        QN_TAP(page->bar->sendCouponsBtn());
        ECAlertController *alert = ECTestCouponSend::resultAlert();
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), title);
        QCOMPARE(alert->message(), message);
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("查看任务"));
        // Tag 1 is the confirming button and tag 0 "取消", here and in the sheet's questions.
        QN_TAP(alert->buttonWithTag(1));
        QTRY_VERIFY(sendBarIsPage(topPage(), kSendBarTasksName));
        QCOMPARE(gateway().service<SandboxCustomerSends>().sends().size(), runningTasks == 0 ? 1 : 0);
    }

    void sendAtOnceWithFailuresOpensTheDetail()
    {
        ECSendBarTestPage *page = pushPage();
        // The sandbox runs short of this coupon for the second customer. The stock of 100 set on
        // the local model plays no part in that.
        page->coupons = {sendBarCoupon(60003, 2, QStringLiteral("新客专享5元券"))};
        page->bar->setSelectCouponsMArr(page->coupons);
        page->choose(2);
        QN_TAP(page->bar->sendCouponsBtn());
        ECAlertController *alert = ECTestCouponSend::resultAlert();
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), QStringLiteral("操作完成"));
        QCOMPARE(alert->message(), QStringLiteral("赠送优惠券成功（1）失败（1)"));
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("查看明细"));
        QN_TAP(alert->buttonWithTag(1));
        ECSendCouponsFailedListController *failures = nullptr;
        // The macro evaluates its expression again on each try, so the cast is repeated until the
        // list is on top, and the pointer is set once it passes.
        QTRY_VERIFY((failures = qobject_cast<ECSendCouponsFailedListController *>(topPage())));
        QCOMPARE(failures->failureVoList().size(), 1);
        QCOMPARE(failures->failureVoList().first()->wid, qint64(1002));
        QCOMPARE(failures->failureVoList().first()->reason, QStringLiteral("优惠券库存不足"));
    }

    void fullySentGoesBackToTheFirstPage()
    {
        ECSendBarTestPage *page = pushPage();
        page->coupons = {sendBarCoupon(60001, 1, QStringLiteral("满100减10元券"))};
        page->bar->setSelectCouponsMArr(page->coupons);
        page->choose(2);
        QN_TAP(page->bar->sendCouponsBtn());
        ECAlertController *alert = ECTestCouponSend::resultAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), QStringLiteral("优惠券赠送成功"));
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("确认"));
        QN_TAP(alert->buttonWithTag(1));
        // Down from two controllers to one: confirming a full success also takes away the page
        // that sent.
        QTRY_COMPARE(m_stage.navigation()->viewControllers().size(), 1);
    }

    void overTheLimitsOnlyToasts()
    {
        ECSendBarTestPage *page = pushPage();
        page->coupons = {sendBarCoupon(60001, 1, QStringLiteral("满100减10元券"))};
        page->bar->setSelectCouponsMArr(page->coupons);
        // One customer more than the 20 that pass above, with just one piece each, so it is the
        // number of customers that goes over.
        page->choose(21);
        QN_TAP(page->bar->sendCouponsBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("超过客户和优惠券数量上限")));
        QVERIFY(gateway().service<SandboxCustomerSends>().sends().isEmpty());
        // The page is still on the stack, so the choice can be corrected and sent again.
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
    }

    void couponSheetRemovesCoupons()
    {
        ECSendBarTestPage *page = pushPage();
        // Both rows are kept here to read their quantities directly, since the sheet changes these
        // very objects.
        const ECSendCouponsRow first = sendBarCoupon(60001, 1, QStringLiteral("满100减10元券"));
        const ECSendCouponsRow second = sendBarCoupon(60004, 2, QStringLiteral("会员日立减券"));
        page->coupons = {first, second};
        page->bar->setSelectCouponsMArr(page->coupons);
        QN_TAP(page->bar->showCouponsBtn());
        QPointer<ECSelectedCouponsViewController> sheet;
        // The sheet is looked up under the window because it is not a page on the navigation
        // stack. The guarded pointer becomes null when it is deleted, which the end of the test
        // waits for.
        QTRY_VERIFY((sheet = qobject_cast<ECSelectedCouponsViewController *>(
                         page->window()->findChild<ECSelectedCouponsViewController *>())));
        QN_SETTLE(sheet->tableView());
        // The cell is fetched anew for every tap: rows move up after a removal, and an earlier
        // pointer could belong to another row or to none.
        auto cell = [&](int row) { return qobject_cast<ECSendCouponsCell *>(sheet->tableView()->cellForRowAtIndexPath({0, row})); };
        QCOMPARE(cell(1)->numLabel()->text(), QStringLiteral("2"));
        // One more of the second is counted in the opener's own coupon.
        QN_TAP(cell(1)->addButton());
        QCOMPARE(second->checkNumber, qint64(3));

        // Lowering one of two to 0 asks with the shorter question; "取消" keeps it with one piece.
        QN_TAP(cell(0)->subButton());
        ECAlertController *ask = ECTestCouponSend::resultAlert();
        QVERIFY(ask);
        QCOMPARE(ask->titleText(), QStringLiteral("确认删除？"));
        QCOMPARE(ask->message(), QStringLiteral("确认删除“满100减10元券“优惠券吗？"));
        QN_TAP(ask->buttonWithTag(0));
        QTRY_COMPARE(first->checkNumber, qint64(1));
        // Cancelling must leave the same coupon objects in the same order, not merely the same
        // number of rows.
        QCOMPARE(sheet->couponsList(), (ECSendCouponsRows{first, second}));

        // Again, "确定": the row goes.
        QN_TAP(cell(0)->subButton());
        ask = ECTestCouponSend::resultAlert();
        QVERIFY(ask);
        QN_TAP(ask->buttonWithTag(1));
        // From here the second coupon is at row 0.
        QTRY_COMPARE(sheet->tableView()->numberOfRowsInSection(0), 1);

        // The last one asks with the longer question and closes the sheet with nothing left.
        QN_TAP(cell(0)->subButton());
        QN_TAP(cell(0)->subButton());
        QN_TAP(cell(0)->subButton());
        ask = ECTestCouponSend::resultAlert();
        QVERIFY(ask);
        QCOMPARE(ask->message(), QStringLiteral("若删除“会员日立减券“优惠券\n将会返回券列表重新选择优惠券，确认删除么？"));
        QN_TAP(ask->buttonWithTag(1));
        QTRY_VERIFY(!sheet);
        // Two coupons were removed but there is a single answer: the sheet reports on closing, not
        // after each removal.
        QCOMPARE(page->sheetAnswers.size(), 1);
        QVERIFY(page->sheetAnswers.first().isEmpty());
        QCOMPARE(page->bar->titleLabel()->text(), QStringLiteral("优惠券：已选 0 种，共 0 张券"));
    }

    void closingTheCouponSheetHandsBackTheSame()
    {
        ECSendBarTestPage *page = pushPage();
        page->coupons = {sendBarCoupon(60001, 1, QStringLiteral("甲")), sendBarCoupon(60004, 2, QStringLiteral("乙"))};
        // A copy of the list, because the answer overwrites page->coupons and comparing with that
        // would prove nothing.
        const ECSendCouponsRows given = page->coupons;
        page->bar->setSelectCouponsMArr(page->coupons);
        QN_TAP(page->bar->showCouponsBtn());
        QPointer<ECSelectedCouponsViewController> sheet;
        QTRY_VERIFY((sheet = page->window()->findChild<ECSelectedCouponsViewController *>()));
        QN_SETTLE(sheet->closeButton());
        QN_TAP(sheet->closeButton());
        QTRY_VERIFY(!sheet);
        // Closing hands back the list even when nothing was changed, and does so exactly once.
        QCOMPARE(page->sheetAnswers, QList<ECSendCouponsRows>{given});
    }
};

// The moc output is included below because classes with Q_OBJECT are declared in this .cpp and not
// in a header.
QN_TEST_MAIN(tst_ECSearchCustomerBottomView)
#include "tst_ECSearchCustomerBottomView.moc"
