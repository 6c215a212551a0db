// The order changes whose answer is lost after the server made them (held past the time-out, cut
// short, the connection reset): the order is read again, the page goes on as after a success
// with "网络异常，已刷新最新状态" and no failure, the server made the change once; a lost answer
// whose re-read fails too is told as a failure, and the second tap is the same action, done once.

#include "ECOrderCalcelController.h"
#include "ECOrderCalcelReasonController.h"
#include "ECCancleReasonCell.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderListController.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Route keys as the sandbox gateway knows them. One key serves both to set a behaviour and to
// count or read the requests, so the tap and the checks must use the same constant.
const QString kLaCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kLaConfirmRoute = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kLaCancelLogisticsApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kLaInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kLaDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kLaUnpaidOrder = QStringLiteral("2026121800000011");
// Confirm receipt and cancel logistics both start from this order in tab 30 and move it on, to 40
// or to 20. The next row therefore depends on the reset in init().
const QString kLaShippedOrder = QStringLiteral("2026121800000006"); // one logistics order
// Limit for the longer waits. The QTRY macros used without a time-out wait Qt's default of five
// seconds.
constexpr int kLaWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// Drives the real pages against the sandbox gateway. A test sets how the change's route
// misbehaves, taps through the page with tapChange() or openCancelWithReason(), then compares
// three things: the toasts, the page on top, and what the server holds and counted. The behaviour
// has to be set before the tap that sends the change, since the answer is lost on that very
// request.
class tst_ECOrderLostAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Gives the top page only when it is a `Page` and no transition runs. Null thus has two
    // meanings, "another page" and "still moving", so a check that a page has gone must also test
    // isTransitionRunning().
    template<class Page>
    Page *settledTop() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<Page *>(nav()->topViewController());
    }

    // Looks the button up by its title among the visible ones only. Null also covers a detail
    // whose button bar is not there yet, so callers poll this until it gives a button.
    static QNButton *detailBarButton(ECOrderDetailController *page, const QString &title)
    {
        if (!page->buttonsView())
            return nullptr;
        for (QNButton *button : page->buttonsView()->findChildren<QNButton *>())
            if (button->currentTitle() == title && button->isVisible())
                return button;
        return nullptr;
    }

    // The cancel page of the unpaid order, its first reason chosen as a user chooses it.
    ECOrderCalcelController *openCancelWithReason()
    {
        // Only the order number is filled in; the cancel page is opened directly by its class
        // name, without going through the list.
        ECOrderModel order;
        order.orderNo = kLaUnpaidOrder;
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECOrderCalcelController"),
                                          {{"orderModel", QVariant::fromValue(order)},
                                           {"paymentStatus", 0},
                                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))}});
        ECOrderCalcelController *page = nullptr;
        // A failed QTRY macro does a bare `return;`, which does not compile in a function that
        // returns a pointer. The lambda takes that return, so the failure is recorded but this
        // function runs on, and the null check after it is needed.
        [&] { QTRY_VERIFY((page = settledTop<ECOrderCalcelController>())); }();
        if (!page || !QNTestInput::tap(page->reasonRow()))
            return nullptr;
        ECOrderCalcelReasonController *reasons = nullptr;
        [&] { QTRY_VERIFY((reasons = settledTop<ECOrderCalcelReasonController>())); }();
        if (!reasons)
            return nullptr;
        // Looks the cell up afresh at each poll, because the row may not exist until the reasons
        // have loaded and a pointer kept from earlier could be out of date.
        auto cell = [reasons] {
            return qobject_cast<ECCancleReasonCell *>(reasons->tableView()->cellForRowAtIndexPath({0, 0}));
        };
        [&] { QTRY_VERIFY_WITH_TIMEOUT(cell() && cell()->isVisible(), kLaWaitMs); }();
        if (!cell() || !QNTestInput::tap(cell()))
            return nullptr;
        // Choosing a reason must lead back to the same page instance, not to a new one; the caller
        // goes on to tap this page's button.
        [&] { QTRY_COMPARE(settledTop<ECOrderCalcelController>(), page); }();
        return page;
    }

    // The question's button `title`, tapped once it shows.
    static bool tapAlertButton(const QString &title)
    {
        QPushButton *button = nullptr;
        // The assignment inside the condition is intended: each poll fetches the button again and
        // keeps the last one found for the tap.
        if (!QNTestRunner::waitFor([&] { return (button = ECTestOrders::alertButton(title)) && button->isVisible(); }))
            return false;
        // The button is left to settle first, so that the tap does not land while the alert is
        // still moving.
        return QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    // Taps the change `change` as a user does, up to its send.
    bool tapChange(const QString &change)
    {
        if (change == QLatin1String("cancel order")) {
            ECOrderCalcelController *page = openCancelWithReason();
            // Cancelling an order has no question to confirm: the page's own button sends it. The
            // other two changes are sent from an alert.
            return page && QNTestInput::tap(page->sureButton());
        }
        if (change == QLatin1String("confirm receipt")) {
            ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kLaShippedOrder);
            if (!detail)
                return false;
            QNButton *button = nullptr;
            if (!QNTestRunner::waitFor([&] { return (button = detailBarButton(detail, QStringLiteral("确认收货"))); }))
                return false;
            return QNTestInput::tap(button) && tapAlertButton(QStringLiteral("确认"));
        }
        if (change == QLatin1String("cancel logistics")) {
            ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, kLaShippedOrder);
            QNButton *button = ECTestOrders::operationButton(list, kLaShippedOrder, QStringLiteral("取消物流"));
            return button && QNTestInput::tap(button) && tapAlertButton(QStringLiteral("取消物流"));
        }
        return false;
    }

    // Any name other than the first two gives the cancel logistics route, so a new change needs a
    // branch here as well as in tapChange().
    QString routeOf(const QString &change) const
    {
        if (change == QLatin1String("cancel order"))
            return kLaCancelRoute;
        if (change == QLatin1String("confirm receipt"))
            return kLaConfirmRoute;
        return kLaCancelLogisticsApi;
    }

    // The order's status as the server now holds it.
    int statusNow(const QString &orderNo) const
    {
        // Asks the sandbox's order service rather than the page, so the checks see what the server
        // did even when the page was told of a failure. An order that is not found gives -1, which
        // matches none of the expected statuses.
        const auto order = m_gateway->service<SandboxOrders>().order(orderNo);
        return order ? order->value("orderStatus").toInt() : -1;
    }

    static void verifyNoFailureTold()
    {
        // The texts cover the general network failures and those of the single changes. Each is
        // also the failure message, so the log names the toast that was wrongly shown.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试",
                                 "取消失败，请稍后重试", "确认收货失败，请稍后重试", "取消失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before each data row, not just each function. Waiting for the running
    // transfers to end keeps a late request of the previous row out of this row's counts and
    // toasts.
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        // Runs after failed rows too, when a question may still be open. deleteLater() leaves the
        // deletion to the event loop, so an alert still handling its tap is not destroyed under
        // it.
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismissAll();
    }

    // Each change x each way its answer is lost: made once, the order read again, the page as
    // after a success, no failure told.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        for (const char *change : {"cancel order", "confirm receipt", "cancel logistics"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::newRow(qPrintable(QString::fromLatin1(change) + QStringLiteral(", ") + kind))
                    << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // Declared before anything else, so it lasts to the end of the function, including the
        // early return of a failed check.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const QString route = routeOf(change);
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QVERIFY(tapChange(change));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        // Exactly one request: the page must find out the result by reading the order, not by
        // sending the change again.
        QCOMPARE(m_gateway->count(route), 1);
        if (change == QLatin1String("cancel order")) {
            QCOMPARE(statusNow(kLaUnpaidOrder), 99);
            QVERIFY(m_gateway->count(kLaInfoRoute) >= 1);
            // Both halves are needed. While the page slides out settledTop() is already null, so
            // the first half alone would pass before the page has really gone.
            QTRY_VERIFY_WITH_TIMEOUT(!settledTop<ECOrderCalcelController>() && !nav()->isTransitionRunning(), kLaWaitMs);
        } else if (change == QLatin1String("confirm receipt")) {
            QCOMPARE(statusNow(kLaShippedOrder), 40);
            // Opening the detail page reads this route once; the read after the lost answer makes
            // it two.
            QVERIFY(m_gateway->count(kLaDetailRoute) >= 2);
            QTRY_VERIFY_WITH_TIMEOUT(!settledTop<ECOrderDetailController>() && !nav()->isTransitionRunning(), kLaWaitMs);
        } else {
            // Cancelling the logistics takes the order from 30 back to 20, which is why it must
            // vanish from the tab. The list itself stays on top, unlike the pages of the other two
            // changes.
            QCOMPARE(statusNow(kLaShippedOrder), 20);
            auto *list = settledTop<ECOrderListController>();
            QVERIFY(list);
            // The shipped tab read the order again: to ship again, it has left the tab.
            QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains(kLaShippedOrder), kLaWaitMs);
            QTRY_VERIFY(!list->isLoadingShown());
        }
        // Comes last, after the waits above, so that a failure toast following the success one is
        // caught too.
        verifyNoFailureTold();
    }

    // The lost answer's order read again comes back unreadable (each bad answer): it tells
    // neither that the change was made nor that it was not; the failure is told, the page stays.
    void lostAnswerWithAnUnreadableReread_data()
    {
        QTest::addColumn<QString>("change");
        // The kind is an index into QNTestBadAnswers::kinds(), which the test calls again to find
        // the fault.
        QTest::addColumn<int>("kind");
        for (const char *change : {"cancel order", "cancel logistics"}) {
            const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
            for (int kind = 0; kind < kinds.size(); ++kind)
                QTest::newRow(qPrintable(QString::fromLatin1(change) + QStringLiteral(", ")
                                         + QString::fromLatin1(kinds.at(kind).name)))
                    << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerWithAnUnreadableReread()
    {
        QFETCH(QString, change);
        QFETCH(int, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const QString route = routeOf(change);
        const SandboxGateway::Behaviour badRead =
            QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);
        // The steps of tapChange() are done by hand here, because the checks below need the page
        // itself to prove that it stayed.
        if (change == QLatin1String("cancel order")) {
            ECOrderCalcelController *page = openCancelWithReason();
            QVERIFY(page);
            m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
            // Broken only once the page is open and the reason chosen, so the bad answer meets the
            // read that follows the lost answer.
            m_gateway->setBehaviour(kLaInfoRoute, badRead);
            QN_TAP(page->sureButton());
            QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
            QTRY_VERIFY(!page->isLoadingShown());
            QCOMPARE(nav()->topViewController(), page);
            QVERIFY(m_gateway->count(kLaInfoRoute) >= 1);
        } else {
            m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
            // This change starts from the list, so the detail route can be broken before the page
            // is opened.
            m_gateway->setBehaviour(kLaDetailRoute, badRead);
            QVERIFY(tapChange(change));
            QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
            QVERIFY(m_gateway->count(kLaDetailRoute) >= 1);
        }
        QCOMPARE(m_gateway->count(route), 1);
        // With the re-read unreadable, neither the "refreshed" toast nor a success toast may
        // appear, even though the change was sent.
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("已取消")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("取消成功")));
        m_gateway->clearBehaviours();
    }

    // The lost answer's re-read fails too: the failure is told and the page stays; the second tap
    // sends the same action (the same request id) and the server, which made it the first time,
    // does not make it again.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECOrderCalcelController *page = openCancelWithReason();
        QVERIFY(page);
        m_gateway->setBehaviour(kLaCancelRoute, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        // Fails a single read: the one after the first tap uses it up, and later reads of the
        // route are answered normally.
        readDown.times = 1;
        m_gateway->setBehaviour(kLaInfoRoute, readDown);
        QN_TAP(page->sureButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        // The server already holds 99 although the user was just told of a failure. This is the
        // state that makes the second tap a repeat.
        QCOMPARE(statusNow(kLaUnpaidOrder), 99);
        // Clears the first tap's toasts, so the next check can only be met by the second tap.
        QNTestToast::clearAll();

        QN_TAP(page->sureButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("已取消")));
        QTRY_VERIFY_WITH_TIMEOUT(!settledTop<ECOrderCalcelController>() && !nav()->isTransitionRunning(), kLaWaitMs);
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kLaCancelRoute);
        QCOMPARE(ids.size(), 2);
        // Without this check, two requests that both lack an id would compare as equal and pass.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(statusNow(kLaUnpaidOrder), 99);
    }
};

// The Q_OBJECT class lives in a .cpp file, so its generated .moc has to be included after the
// class definition.
QN_TEST_MAIN(tst_ECOrderLostAnswers)
#include "tst_ECOrderLostAnswers.moc"
