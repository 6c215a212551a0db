// Choosing customers for coupons on the search result list through real input against the
// sandbox gateway: the bar counts the chosen, its "查看" sheet hands back the customers left
// ticked, and "立即赠送" sends the chosen wids in list order with the chosen coupons, each
// answer shown as the batch send's alert (sent at once, some failed, a background task).

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "ECTestCouponSend.h"
#include "QNButton.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNMainWindow.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

namespace {
// The key under which the gateway counts the coupon sends, keeps their parameters and takes a
// fixed answer.
const QString kCouponSendRoute = QStringLiteral("VAVIrezorir.customer.batchSendCoupon");
} // namespace

class tst_ECSearchCustomerCouponSend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves the whole class: started once, reset after each case and data row,
    // finished at the end.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Finds the sheet among the window's descendants and skips hidden ones, so a sheet that is
    // closed but not yet deleted does not count. Null means no sheet is up, which lets the same
    // call be polled for both opening and closing.
    ECSelectedCustomerViewController *shownSheet() const
    {
        for (auto *sheet : m_harness.window()->findChildren<ECSelectedCustomerViewController *>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip every case, so no case runs on a half-started stage.
        QVERIFY(ECTestCouponSend::startStage(m_harness, m_dir));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Runs before each data row too. The checks for exactly one send need the route's count to
        // start at zero.
        ECTestCouponSend::resetCase(*gateway());
    }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // The sheet: unticking one and confirming unchecks its row and lowers the count.
    void theSheetHandsBackTheCustomersLeft()
    {
        // Each pair is a coupon's template id and the number per customer, as the request body in
        // sendShowsTheAnswer shows. One pair with number 1 reads as one kind, one coupon in the
        // bar.
        ECSearchCustomerViewController *page = ECTestCouponSend::pushForCoupons(m_harness, ECTestCouponSend::coupons({{60001, 1}}));
        QVERIFY(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        ECSearchCustomerBottomView *bar = list->bottomView();
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("优惠券：已选 1 种，共 1 张券"));
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("已选 0 人"));
        // With nobody chosen there is nothing to view, so the button stays hidden until a row is
        // ticked.
        QVERIFY(!bar->showListBtn()->isVisible());
        QN_TAP_ROW(list->tableView(), {0, 0});
        QN_TAP_ROW(list->tableView(), {0, 1});
        QN_TAP_ROW(list->tableView(), {0, 2});
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("已选 3 人"));
        QN_TAP(bar->showListBtn());
        // The sheet is looked up again after the wait, because the polled pointer is not kept by
        // the macro.
        QTRY_VERIFY(shownSheet());
        ECSelectedCustomerViewController *sheet = shownSheet();
        // The row's left half ticks and unticks (the right half opens the detail).
        QWidget *second = sheet->tableView()->cellForRowAtIndexPath({0, 1});
        QVERIFY(second);
        QN_TAP(second, QPoint(40, second->height() / 2));
        // The sheet shows its buttons only once a tick has been taken away, so the confirm button
        // needs to come to rest before it can be tapped.
        QN_SETTLE(sheet->confirmButton());
        QN_TAP(sheet->confirmButton());
        // Wait for the sheet to be gone first; the bar and the list are then read without further
        // waiting.
        QTRY_VERIFY(!shownSheet());
        QCOMPARE(bar->customerContentLabel()->text(), QStringLiteral("已选 2 人"));
        QList<qint64> chosen;
        for (const ECMyCustomerRow &row : list->choosedCustomerMutArr())
            chosen << row->wid;
        const ECMyCustomerRows rows = list->viewModel()->customers();
        // Rows 0, 1 and 2 were ticked and row 1 was unticked in the sheet, leaving the wids of
        // rows 0 and 2 in list order.
        QCOMPARE(chosen, (QList<qint64>{rows.at(0)->wid, rows.at(2)->wid}));
        // The list's own row is back to offered, not left looking chosen, so it can be ticked
        // again.
        QCOMPARE(rows.at(1)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        // The list page counts against the same choice.
        QCOMPARE(list->selectedCustomerArr().size(), 2);
    }

    void sendShowsTheAnswer_data()
    {
        QTest::addColumn<qint64>("coupon");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<int>("customers");
        QTest::addColumn<QString>("title");
        // Only the beginning of the message is compared, so the rest of the text is not pinned by
        // these cases.
        QTest::addColumn<QString>("messageStart");
        QTest::addColumn<QString>("button");
        // The sends come to 1 x 2 = 2, 2 x 2 = 4 and 15 x 3 = 45 coupons. The last one expects the
        // task alert, the first two the completed one.
        QTest::newRow("sent at once") << qint64(60001) << qint64(1) << 2 << QStringLiteral("操作完成")
                                      << QStringLiteral("优惠券赠送成功") << QStringLiteral("确认");
        QTest::newRow("some failed, out of stock") << qint64(60003) << qint64(2) << 2 << QStringLiteral("操作完成")
                                                   << QStringLiteral("赠送优惠券成功（") << QStringLiteral("查看明细");
        QTest::newRow("a background task") << qint64(60001) << qint64(15) << 3 << QStringLiteral("任务发起成功")
                                           << QStringLiteral("当前任务数量过大") << QStringLiteral("查看任务");
    }
    void sendShowsTheAnswer()
    {
        QFETCH(qint64, coupon);
        QFETCH(qint64, number);
        QFETCH(int, customers);
        QFETCH(QString, title);
        QFETCH(QString, messageStart);
        QFETCH(QString, button);
        ECSearchCustomerViewController *page = ECTestCouponSend::pushForCoupons(m_harness, ECTestCouponSend::coupons({{coupon, number}}));
        QVERIFY(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        // Taps from the bottom row up: with three customers the order is 2, 1, 0. The body must
        // still list the wids as 0, 1, 2, which shows that tap order does not reach the request.
        for (int row = customers - 1; row >= 0; --row)
            QN_TAP_ROW(list->tableView(), {0, row});
        QN_TAP(list->bottomView()->sendCouponsBtn());
        // The request leaves asynchronously, so its parameters can be read only after the count
        // has reached one. A count of two would fail here as a double send.
        QTRY_COMPARE(gateway()->count(kCouponSendRoute), 1);
        const QJsonObject body = gateway()->lastParam(kCouponSendRoute);
        // Built from the list's rows in display order, as the expected value of issueWidList.
        QJsonArray wids;
        for (int row = 0; row < customers; ++row)
            wids << list->viewModel()->customers().at(row)->wid;
        QCOMPARE(body.value("issueWidList").toArray(), wids);
        // Compares the whole array, so an extra coupon or an extra field in the entry fails too.
        QCOMPARE(body.value("couponBatchIssueNumVoList").toArray(),
                 (QJsonArray{QJsonObject{{"cardTemplateId", coupon}, {"number", number}}}));
        // The answer comes after the request was counted, so the alert needs a wait of its own
        // before its pointer is taken.
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), title);
        QVERIFY2(alert->message().startsWith(messageStart), qPrintable(alert->message()));
        QCOMPARE(alert->confirmButtonTitle(), button);
        // A tap outside the card closes it, nothing more: the page stays where it was.
        QWidget *before = m_harness.navigation()->topViewController();
        // The alert may be deleted once it closes, so a guarded pointer watches it: either null or
        // no longer presented counts as closed.
        QPointer<ECAlertController> shown(alert);
        QN_TAP(alert->blankAreaButton(), QPoint(10, 10));
        QTRY_VERIFY(!shown || !shown->isPresented());
        // The same page on top shows that closing this way did not open the details or the task
        // list named on the confirm button.
        QCOMPARE(m_harness.navigation()->topViewController(), before);
    }

    // A send the server made a background task: its code names the alert's title and message,
    // and a code the list does not know leaves both empty above "查看任务".
    void backgroundTaskByItsCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("started") << 0 << QStringLiteral("任务发起成功")
                                 << QStringLiteral("当前任务数量过大\n 请稍后至任务列表查看处理结果");
        QTest::newRow("too many tasks") << 1 << QStringLiteral("温馨提示") << QStringLiteral("当前进行的发券任务已达上限，\n请稍后重试");
        // A null QString compares equal to an empty one, so this row accepts either for the title
        // and the message.
        QTest::newRow("another code") << 3 << QString() << QString();
    }
    void backgroundTaskByItsCode()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Replaces the sandbox's own answer for this route, so it must be set before the send is
        // tapped. isAsync makes it a background task; both counts are zero, so just the code
        // varies between the rows.
        gateway()->setFixture(kCouponSendRoute,
                              QJsonObject{{"errcode", "0"},
                                          {"errmsg", "success"},
                                          {"data", QJsonObject{{"successCount", 0},
                                                               {"failedCount", 0},
                                                               {"isAsync", true},
                                                               {"sendCouponErrorCode", code}}}});
        ECSearchCustomerViewController *page = ECTestCouponSend::pushForCoupons(m_harness, ECTestCouponSend::coupons({{60001, 1}}));
        QVERIFY(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        QN_TAP_ROW(list->tableView(), {0, 0});
        QN_TAP(list->bottomView()->sendCouponsBtn());
        QTRY_COMPARE(gateway()->count(kCouponSendRoute), 1);
        // Cleared only after the send has arrived, because the request needs the fixture; clearing
        // it here keeps it out of the next data row.
        gateway()->clearFixtures();
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), title);
        QCOMPARE(alert->message(), message);
        // The button does not depend on the code: all three rows expect the same title.
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("查看任务"));
    }
};

QN_TEST_MAIN(tst_ECSearchCustomerCouponSend)
#include "tst_ECSearchCustomerCouponSend.moc"
