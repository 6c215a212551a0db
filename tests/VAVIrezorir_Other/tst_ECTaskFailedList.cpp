// The failed sends of a task against the sandbox gateway, through real taps: the cards and
// their count, paging, a single resend (sent, or failed again), batch mode with its limits of
// 10 customers and 20 sends, a batch resend that partly fails (the dialog, then the list of
// sends that failed again, then back in normal mode) or fully succeeds, a tap beside the
// dialog, a failed resend request, the search by customer number, and the roads to the failed
// sends and the detail from the task record centre's rows.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECAlertController.h"
#include "ECTaskRecordCell.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordSubController.h"
#include "ECTaskRecordTaskDetailController.h"
#include "QNPageMenuView.h"
#include "ECTaskFailedCells.h"
#include "ECTaskFailedListViewController.h"
#include "ECTaskFailedResultListController.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "VAVIrezorir_OtherModule.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway keeps its counts, last parameters, fixtures, held answers and behaviours per API
// name, so the checks on loading and on resending stay separate.
const QString kFailedListApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskFailDetaiList");
const QString kFailedRetryApi = QStringLiteral("VAVIrezorir.commonTask.batchRetrySendCoupon");
// Passed to the page on opening and compared with the mainTaskId of the requests it sends, so it
// is kept non-zero: toInteger() gives 0 for an absent field.
constexpr qint64 kFailedTestTask = 880001;

// 25 failed sends: rows 0-9 of customers 1-10, row 10 of customer 11, rows 11-24 of customers
// 1-10 again.
QJsonObject failedTestManyRows()
{
    QJsonArray rows;
    for (int i = 0; i < 25; ++i) {
        // i = 9 gives customer 10, i = 10 gives 11, i = 11 gives (11 - 11) % 10 + 1 = 1, i = 20
        // gives 10, and i = 21 wraps round to customer 1. choiceLimits taps by these numbers, so a
        // change here shifts which limit each tap meets.
        const int customer = i < 10 ? i + 1 : i == 10 ? 11 : (i - 11) % 10 + 1;
        // The id is 70000 plus the row, so an id in a check names its row: 70020 is row 20. Every
        // row may be resent and none has been yet, which leaves the two limits as the only grounds
        // for a refusal.
        rows.append(QJsonObject{{"id", QString::number(70000 + i)}, {"wid", QString::number(customer)},
                                {"wName", QStringLiteral("客户%1").arg(customer)}, {"templateName", "满100减20元券"},
                                {"reason", "已达个人领取上限"}, {"supportResend", 1}, {"isRepeat", 0}});
    }
    // All 25 rows come in one answer although the page asks for 10 at a time, so the test that
    // uses them needs no paging.
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"totalCount", 25}, {"pageList", rows}}}};
}
} // namespace

// Each test starts from a reset stage, opens the list with openList(), acts through taps, wheel
// turns and swipes, then checks the page's state together with what reached the gateway.
class tst_ECTaskFailedList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory it was started with
    // outlives it.
    QNPageHarness m_stage;
    // Borrowed from m_stage once that has started; never deleted here.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Polls until the top page has the wanted class and no transition runs, since a page still
    // sliding in is no steady target for taps. It looks at the class, not the instance: where the
    // old and the new page share a class, as in the search test, the caller must compare the
    // pointers too.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        // The QTRY macros leave the enclosing function with a bare return, which a function
        // returning a pointer cannot compile. The lambda takes that return; the failure is
        // recorded all the same and the caller goes on to its own null check.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // Opens the page by its class name, as a jump from the current top page, and hands it over
    // only when it has stopped loading. The default of 10 rows is one full page of the sandbox's
    // 13; a test with its own fixture passes its own number. Null means that no page came or that
    // loading did not end.
    ECTaskFailedListViewController *openList(int rows = 10)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECTaskFailedListViewController"),
                                          false, {{QStringLiteral("mainTaskId"), kFailedTestTask}});
        auto *page = waitForTop<ECTaskFailedListViewController>();
        if (!page)
            return nullptr;
        // A wrong number of rows is recorded as a failure but does not return from openList(),
        // because the macro only leaves the lambda.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), rows, QNTestRunner::kPatienceMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->bottomView()->showNumberLabel()->text().isEmpty(), QNTestRunner::kPatienceMs); }();
        if (!loadEnded(page))
            return nullptr;
        return page;
    }

    // The rows and the label come with the answer; the header's "正在刷新数据中..." goes a moment
    // later, and until then a pull starts nothing: wait for it as a user would.
    [[nodiscard]] static bool loadEnded(ECTaskFailedListViewController *page)
    {
        // An absent header or footer counts as idle, so a table without one of them does not hold
        // the wait until it times out.
        return QNTestRunner::waitFor([page] {
            const QNRefreshHeader *header = page->tableView()->refreshHeader();
            const QNRefreshFooter *footer = page->tableView()->refreshFooter();
            return (!header || !header->isRefreshing()) && (!footer || !footer->isRefreshing());
        });
    }

    // The row's card scrolled into reach by wheel turns.
    static ECTaskFailedCell *reachRow(ECTaskFailedListViewController *page, int row)
    {
        QNTableView *table = page->tableView();
        // The bound of 40 turns ends the search for a row that never comes into reach; the result
        // is then null.
        for (int turn = 0; turn < 40; ++turn) {
            // Two points of the card must be free: (40, 40), where tapCard() taps, and (40, 80)
            // near the lower edge of the 95 high card. A card that is half cut off or covered is
            // scrolled further.
            ECTaskFailedCell *cell = page->visibleCell(row);
            if (cell && QNUserInput::whyUnreachable(cell->contentBG(), QPoint(40, 40)).isEmpty()
                && QNUserInput::whyUnreachable(cell->contentBG(), QPoint(40, 80)).isEmpty())
                return cell;
            // Starts above any row number used here, so with no visible rows the wheel turns back
            // towards the top. With row 3 first on screen, row 7 scrolls on (-120), while row 3
            // itself, cut off at the top, scrolls back (+120).
            int first = 1000;
            for (const QNIndexPath &path : table->indexPathsForVisibleRows())
                first = qMin(first, path.row);
            // A wheel turn that cannot be delivered ends the search at once instead of using up
            // the remaining turns.
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, row > first ? -120 : 120)))
                return nullptr;
        }
        return nullptr;
    }

    // True says only that the tap was delivered to the card, not that the row was chosen: a row
    // already sent again and one beyond a limit give true as well. The caller checks the choice
    // itself.
    static bool tapCard(ECTaskFailedListViewController *page, int row)
    {
        ECTaskFailedCell *cell = reachRow(page, row);
        return cell && QNTestInput::tap(cell->contentBG(), QPoint(40, 40));
    }

    // One label serves both modes: the server's total in normal mode ("共 13 条"), the number chosen
    // in batch mode ("已选 3 条").
    static QString labelOf(ECTaskFailedListViewController *page)
    {
        return page->bottomView()->showNumberLabel()->text();
    }

    // Needed before every test, and inside a test between two steps that each wait for a toast, so
    // that a toast of the earlier step is not taken for one of the later.
    void clearToasts()
    {
        // A toast asked for a moment ago comes in through the event loop: let it arrive, then
        // take every toast off.
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

    // Keeps the order of the request. An id sent as a string would come out as 0, because
    // toInteger() converts numbers only, so the comparisons also hold the page to sending numeric
    // ids. No "ids" at all gives an empty list.
    static QList<qint64> sentIds(const QJsonObject &param)
    {
        QList<qint64> ids;
        for (const QJsonValue &id : param.value("ids").toArray())
            ids.append(id.toInteger());
        return ids;
    }

private slots:
    // The order matters: the stage needs the directory, the gateway is taken from the started
    // stage, and the business is registered on that gateway. If a check fails here, Qt Test runs
    // none of the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each test and each data row. The tests compare request counts with absolute
    // numbers, such as one resend or two loads, so nothing may be carried over from the test
    // before.
    void init()
    {
        QVERIFY(m_stage.reset());
        clearToasts();
    }

    // Qt Test calls this after a failed test too. A failed check returns at once and can leave its
    // dialog up, which would then cover the pages of the next test.
    void cleanup()
    {
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
    }

    // ---- the list

    void cardsAndCount()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("失败明细"));
        // The total reported by the server, not the 10 rows loaded so far.
        QCOMPARE(labelOf(page), QStringLiteral("共 13 条"));
        const QJsonObject param = m_gateway->lastParam(kFailedListApi);
        QCOMPARE(param.value("mainTaskId").toInteger(), kFailedTestTask);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        // Without a search or a filter the two keys are left out altogether rather than sent
        // empty; searchByCustomerNumber relies on the same rule for text without a number.
        QVERIFY(!param.contains("issueWid"));
        QVERIFY(!param.contains("filterList"));
        // The table: (0, 10, width, height − 50).
        QCOMPARE(page->tableView()->geometry(), QRect(0, 10, page->width(), page->height() - 50));
        ECTaskFailedCell *first = page->visibleCell(0);
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("张晓梅"));
        QCOMPARE(first->contentLabel()->text(), QStringLiteral("满100减20元券"));
        QCOMPARE(first->failedDecTitle()->text(), QStringLiteral("失败原因：已达个人领取上限"));
        QCOMPARE(first->retryBtn()->text(), QStringLiteral("重新发放"));
        QVERIFY(first->retryBtn()->isVisible());
        // The row is 10 higher than its card (105 against 95), which leaves the gap between two
        // cards.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 105.0);
        QCOMPARE(first->contentBG()->height(), 95);
        // Not to be sent again: no button. Sent again already: "已重发".
        QVERIFY(!reachRow(page, 4)->retryBtn()->isVisible());
        // reachRow() scrolls when needed, so the cell is asked for again for each row and the
        // earlier pointer is not used after scrolling.
        QCOMPARE(reachRow(page, 7)->retryBtn()->text(), QStringLiteral("已重发"));
        // Normal mode: search and filter in the bar, "批量处理" below.
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QN_REACHABLE(page->searchButton());
        QN_REACHABLE(page->filterButton());
        QN_REACHABLE(page->bottomView()->batchOperationBtn());
        QVERIFY(!page->bottomView()->batchRetrySendBtn()->isVisible());
    }

    // The first page holds 10 of 13 rows, the second the remaining 3. Scrolling to the end must
    // ask for page 2 once, add its rows below the others, and then stop asking.
    void laterPagesAppendUntilTheCount()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        for (int turn = 0; turn < 12; ++turn)
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, -360));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 13, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kFailedListApi).value("pageIndex").toInteger(), 2);
        QCOMPARE(labelOf(page), QStringLiteral("共 13 条"));
        // Waited for before the count is noted: from here on the page knows that the list is
        // complete, so a further request could only come from the scrolling below.
        QTRY_VERIFY(!page->haveMoreDatas());
        const int asked = m_gateway->count(kFailedListApi);
        for (int turn = 0; turn < 4; ++turn)
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, -360));
        // That something does not happen cannot be polled for. The fixed wait gives an unwanted
        // request time to arrive before the count is compared.
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kFailedListApi), asked);
    }

    // ---- single resend

    void singleResendSent()
    {
        // The card changes on the spot when the answer comes. The sandbox's ids follow the rows:
        // row 0 has 60001, row 1 has 60002, row 3 has 60004.
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedCell *first = page->visibleCell(0);
        QN_TAP(first->retryBtn());
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("重发成功")), QNTestRunner::kPatienceMs);
        QCOMPARE(sentIds(m_gateway->lastParam(kFailedRetryApi)), QList<qint64>{60001});
        // Asked for again because the table may have rebuilt its cells when the answer came, and
        // the pointer from before the tap could be out of date.
        ECTaskFailedCell *again = page->visibleCell(0);
        QCOMPARE(again->retryBtn()->text(), QStringLiteral("已重发"));
        QCOMPARE(again->retryBtn()->palette().color(QPalette::ButtonText), QColor(0x97, 0x97, 0xA1));
        // A single resend uses the same request as a batch, with one id, but must leave nothing
        // behind in the batch choice. Otherwise the next batch would start with a row the user
        // never chose.
        QVERIFY(page->retryMutArr().isEmpty());
        // Sent again already: a second tap sends nothing.
        QN_TAP(again->retryBtn());
        // Leaves time for a second request to show up, so that the count of 1 means something.
        QTest::qWait(50);
        QCOMPARE(m_gateway->count(kFailedRetryApi), 1);
        // Not reloaded from the server.
        QCOMPARE(m_gateway->count(kFailedListApi), 1);
    }

    // The request itself succeeds, but the answer lists the send as failed. The reason appears as
    // a toast and the button keeps its first text, so the user can try again.
    void singleResendFailedAgain()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->visibleCell(1)->retryBtn());
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("已达个人上限")), QNTestRunner::kPatienceMs);
        QCOMPARE(sentIds(m_gateway->lastParam(kFailedRetryApi)), QList<qint64>{60002});
        QCOMPARE(page->visibleCell(1)->retryBtn()->text(), QStringLiteral("重新发放"));
        QVERIFY(page->retryMutArr().isEmpty());
    }

    // The list is pulled again while a resend is under way and the resent row moves down: the
    // answer marks that row, not the one now standing where it was tapped.
    void resendAnswerFindsItsRowAfterARefresh()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        // Holds back the answer to the resend, and to that one only, so the refresh can overtake
        // it.
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kFailedRetryApi, held);
        const auto failedRow = [](const char *id, const char *wid, const char *name) {
            return QJsonObject{{"id", id}, {"wid", wid}, {"wName", name}, {"templateName", "满100减20元券"},
                               {"reason", "已达个人领取上限"}, {"supportResend", 1}, {"isRepeat", 0}};
        };
        // Set after openList(), so the first load still brings the usual list and only the refresh
        // brings this one. Row 60001 comes with isRepeat 0, so "已重发" on it at the end can stem
        // from the resend's answer alone and not from the reloaded data.
        m_gateway->setFixture(
            kFailedListApi,
            {{"errcode", "0"},
             {"errmsg", "success"},
             {"data", QJsonObject{{"totalCount", 2},
                                  {"pageList", QJsonArray{failedRow("60099", "900099", "新来的客户"),
                                                          failedRow("60001", "900001", "张晓梅")}}}}});
        QN_TAP(page->visibleCell(0)->retryBtn());
        // The request must have reached the gateway before the pull starts, or the order of the
        // two would be left to chance.
        QTRY_COMPARE(m_gateway->heldCount(kFailedRetryApi), 1);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 160));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 2, QNTestRunner::kPatienceMs);
        // The answer is released only once the refresh is over and the new rows stand; released
        // earlier, it could still meet the old order and the test would prove nothing.
        QVERIFY(loadEnded(page));
        m_gateway->release(kFailedRetryApi);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("重发成功")), QNTestRunner::kPatienceMs);
        QCOMPARE(sentIds(m_gateway->lastParam(kFailedRetryApi)), QList<qint64>{60001});
        // Row 0 was tapped, but now holds another send: it must keep its button, and the mark must
        // be on row 1, where 60001 has moved.
        QCOMPARE(page->visibleCell(0)->titleLabel()->text(), QStringLiteral("新来的客户"));
        QCOMPARE(page->visibleCell(0)->retryBtn()->text(), QStringLiteral("重新发放"));
        QCOMPARE(page->visibleCell(1)->titleLabel()->text(), QStringLiteral("张晓梅"));
        QCOMPARE(page->visibleCell(1)->retryBtn()->text(), QStringLiteral("已重发"));
    }

    // Names, coupon names and reasons come from the server (a customer picks the name): markup
    // in them is shown as written, taking the room of its characters.
    void serverTextsShownAsWritten()
    {
        const QString name = QStringLiteral("<b>客户</b><img src=\"x.png\">");
        const QString coupon = QStringLiteral("<i>满100减20元券</i>");
        m_gateway->setFixture(
            kFailedListApi,
            {{"errcode", "0"},
             {"errmsg", "success"},
             {"data", QJsonObject{{"totalCount", 1},
                                  {"pageList", QJsonArray{QJsonObject{{"id", "60001"}, {"wid", "900001"},
                                                                      {"wName", name}, {"templateName", coupon},
                                                                      {"reason", "<u>已达上限</u>"},
                                                                      {"supportResend", 1}, {"isRepeat", 0}}}}}}});
        // Waits for the single row of this fixture instead of the usual 10.
        ECTaskFailedListViewController *page = openList(1);
        QVERIFY(page);
        ECTaskFailedCell *card = page->visibleCell(0);
        QVERIFY(card);
        // The reason is expected with its prefix, since the page puts "失败原因：" in front of the
        // server's text.
        const QList<QPair<QLabel *, QString>> shown{{card->titleLabel(), name},
                                                    {card->contentLabel(), coupon},
                                                    {card->failedDecTitle(), QStringLiteral("失败原因：<u>已达上限</u>")}};
        // Comparing text() alone is not enough: a QLabel gives back the same string even when it
        // draws it as rich text. Drawn that way the tags take up no room and the label turns out
        // narrower than the plain characters, which the width check notices.
        for (const auto &[label, text] : shown) {
            QCOMPARE(label->text(), text);
            QVERIFY2(label->sizeHint().width() >= QFontMetrics(label->font()).horizontalAdvance(text),
                     qPrintable(text));
        }
    }

    // ---- batch

    void batchModeLooks()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        QVERIFY(page->isBatch());
        QCOMPARE(labelOf(page), QStringLiteral("已选 0 条"));
        QN_REACHABLE(page->bottomView()->batchRetrySendBtn());
        QN_REACHABLE(page->cancelBatchButton());
        // In batch mode the search button does not exist at all, while in normal mode it is in the
        // bar; code that uses it must allow for null.
        QVERIFY(!page->searchButton());
        ECTaskFailedCell *first = page->visibleCell(0);
        QVERIFY(first->chooseImg()->isVisible());
        QVERIFY(!first->retryBtn()->isVisible());
        // The title moves to x = 50 to make room for the choice mark on its left.
        QCOMPARE(first->titleLabel()->x(), 50);
        QCOMPARE(first->chooseImageName(), QStringLiteral("EC_ob_guide_normal"));
        // Nothing chosen: nothing is sent.
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("请选择需要重发的任务")));
        // A row sent again already cannot be chosen; the label still follows.
        QVERIFY(tapCard(page, 7));
        QCOMPARE(page->visibleCell(7)->chooseImageName(), QStringLiteral("EC_SystemTaskRecord_cantChoosed"));
        // The tap on row 7 was delivered but added no id, so the row keeps its own image and the
        // label will not count it.
        QVERIFY(page->retryMutArr().isEmpty());
        // A row that can be resent, tapped right after the refused one: the label shows 1, not 2.
        QVERIFY(tapCard(page, 2));
        QCOMPARE(labelOf(page), QStringLiteral("已选 1 条"));
        QCOMPARE(page->visibleCell(2)->chooseImageName(), QStringLiteral("EC_ob_guide_selected"));
        // "取消" leaves batch mode with a refresh and no choice.
        QN_TAP(page->cancelBatchButton());
        // The mode and the choice are gone as soon as the tap is handled; the new load and the
        // label follow with the gateway's answer and are waited for.
        QVERIFY(!page->isBatch());
        QVERIFY(page->retryMutArr().isEmpty());
        // One load from opening the page and one from "取消".
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedListApi), 2, QNTestRunner::kPatienceMs);
        QTRY_COMPARE(labelOf(page), QStringLiteral("共 13 条"));
    }

    // Of the three rows sent, row 0 goes through and rows 1 and 2 fail again, so the list of
    // results holds two. The page must keep its choice until the user comes back from that list
    // and only then tidy up.
    void batchPartlyFailedShowsTheResults()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        for (int row : {0, 1, 2})
            QVERIFY(tapCard(page, row));
        QCOMPARE(labelOf(page), QStringLiteral("已选 3 条"));
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        ECAlertController *alert = nullptr;
        // The pointer is set anew on each poll, so after the wait it is the dialog now on screen.
        // Both conditions are needed, as a dialog may exist before it is visible.
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        // All chosen ids go out in one request, in the order of the taps.
        QCOMPARE(sentIds(m_gateway->lastParam(kFailedRetryApi)), (QList<qint64>{60001, 60002, 60003}));
        QCOMPARE(alert->titleText(), QStringLiteral("操作完成"));
        QCOMPARE(alert->message(), QStringLiteral("批量重发部分成功，点击查看失败记录"));
        QCOMPARE(alert->buttonWithTag(1)->text(), QStringLiteral("查看"));
        // The choice stays until the results have been seen.
        QCOMPARE(page->retryMutArr().size(), 3);
        QN_TAP(alert->buttonWithTag(1));
        auto *results = waitForTop<ECTaskFailedResultListController>();
        QVERIFY(results);
        // This flag is on while the results are shown; coming back from them is what ends batch
        // mode here, unlike closing the dialog.
        QVERIFY(page->isShowFailedResult());
        QCOMPARE(results->windowTitle(), QStringLiteral("失败明细"));
        QCOMPARE(results->tableView()->numberOfRowsInSection(0), 2);
        // Results use a card class of their own, so the cast also proves which kind of cell the
        // table built. Null here means a wrong class or no cell.
        auto *card = qobject_cast<ECTaskRetrySendFailedCell *>(results->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(card);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("王芳"));
        QCOMPARE(card->contentLabel()->text(), QStringLiteral("新客立减10元"));
        QCOMPARE(card->failedDecTitle()->text(), QStringLiteral("失败原因：优惠券库存不足"));
        QCOMPARE(results->tableView()->rectForRowAtIndexPath({0, 1}).height(), 105.0);
        // Tapping a card changes nothing.
        QN_TAP(card->contentBG());
        QCOMPARE(nav()->topViewController(), results);
        // Back: normal mode, no choice, the list loaded again.
        const int loads = m_gateway->count(kFailedListApi);
        // The item belongs to the results page, not to the navigation controller, and its custom
        // view is the widget that takes the tap.
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(results);
        QVERIFY(back);
        QN_TAP(back->customView());
        // The same instance must come back to the top, not a new list; the checks that follow are
        // about the state it kept.
        QVERIFY(waitForTop<ECTaskFailedListViewController>() == page);
        QVERIFY(!page->isBatch());
        QVERIFY(page->retryMutArr().isEmpty());
        // The set of customers must be emptied together with the ids. Left filled, it would use up
        // places in the next batch's limit of 10.
        QVERIFY(page->retryCustomerMutSet().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedListApi), loads + 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE(labelOf(page), QStringLiteral("共 13 条"));
    }

    // Shows the two ways out of the success dialog: a tap beside the card only closes it, and "确认"
    // reloads the list. The same two sends therefore go out twice.
    void batchFullySent()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        QVERIFY(tapCard(page, 3));
        QVERIFY(tapCard(page, 5));
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        ECAlertController *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(alert->titleText(), QStringLiteral("操作完成"));
        QCOMPARE(alert->message(), QStringLiteral("批量重发成功"));
        QCOMPARE(alert->buttonWithTag(1)->text(), QStringLiteral("确认"));
        // A tap beside the card closes it and keeps the choice.
        QN_TAP(alert, QPoint(20, 20));
        // The first dialog must be gone before the next resend, or the wait for the second dialog
        // could be met by the first.
        QTRY_VERIFY(!ECAlertController::lastPresented());
        QCOMPARE(page->retryMutArr(), (QList<qint64>{60004, 60006}));
        QCOMPARE(labelOf(page), QStringLiteral("已选 2 条"));
        // Sent again; "确认" reloads and stays in batch mode with nothing chosen.
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        // Noted while the dialog is still open, so the one further load is caused by "确认".
        const int loads = m_gateway->count(kFailedListApi);
        QN_TAP(alert->buttonWithTag(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedListApi), loads + 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE(labelOf(page), QStringLiteral("已选 0 条"));
        QVERIFY(page->isBatch());
        QVERIFY(page->retryMutArr().isEmpty());
        QCOMPARE(page->bottomView()->batchRetrySendBtn()->property("selected").toBool(), true);
    }

    // With the answer held back the page stays in the sending state for as long as the test needs,
    // and a second tap in that time must not send the same coupons twice.
    void secondTapWhileSendingSendsNothing()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        QVERIFY(tapCard(page, 3));
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway->setBehaviour(kFailedRetryApi, held);
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        // Makes sure that the first request is under way; two taps before that would test
        // something else.
        QTRY_COMPARE(m_gateway->heldCount(kFailedRetryApi), 1);
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        m_gateway->release(kFailedRetryApi);
        ECAlertController *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        // Counted after the dialog has come, when a request from the second tap would have been
        // counted as well.
        QCOMPARE(m_gateway->count(kFailedRetryApi), 1);
        // Once answered, the next resend goes out again.
        QN_TAP(alert, QPoint(20, 20));
        QTRY_VERIFY(!ECAlertController::lastPresented());
        // Takes off the hold, so the next answer comes without a release.
        m_gateway->clearBehaviours();
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedRetryApi), 2, QNTestRunner::kPatienceMs);
        // Its answer brings the alert again; closed here, so it covers no later page.
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        QN_TAP(alert, QPoint(20, 20));
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // Two kinds of failure, an error code from the server and a body that cannot be read, must
    // both end in a toast, with no dialog and with the choice kept for another try.
    void failedResendRequestKeepsTheChoice()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        QVERIFY(tapCard(page, 0));
        SandboxGateway::Behaviour failure;
        failure.errcode = QStringLiteral("500300");
        failure.errmsg = QStringLiteral("重发失败，请稍后再试");
        m_gateway->setBehaviour(kFailedRetryApi, failure);
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("重发失败，请稍后再试")), QNTestRunner::kPatienceMs);
        QVERIFY(!ECAlertController::lastPresented());
        QCOMPARE(page->retryMutArr(), QList<qint64>{60001});
        QCOMPARE(labelOf(page), QStringLiteral("已选 1 条"));
        // An unreadable answer is no success either.
        clearToasts();
        // Clears the error code and message of the first case, so the second one answers with the
        // raw body alone.
        failure = {};
        // The code says success, but failureCouponList is a string and not a list. Taken as an
        // empty list it would look like a batch without failures, and the user would be told that
        // everything was sent.
        failure.rawBody = QByteArray(R"({"errcode":"0","errmsg":"success","data":{"failureCouponList":"张晓梅"}})");
        m_gateway->setBehaviour(kFailedRetryApi, failure);
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("数据异常，请稍后重试")), QNTestRunner::kPatienceMs);
        QVERIFY(!ECAlertController::lastPresented());
        QCOMPARE(page->retryMutArr(), QList<qint64>{60001});
    }

    // Customers and sends are limited separately: 10 and 20. A row is refused when it would bring
    // an eleventh customer or a twenty-first send, and a customer stays counted as long as one of
    // its rows is chosen.
    void choiceLimits()
    {
        // Set before the page is opened, as the first load already has to bring these rows.
        m_gateway->setFixture(kFailedListApi, failedTestManyRows());
        ECTaskFailedListViewController *page = openList(25);
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        for (int row = 0; row < 10; ++row)
            QVERIFY(tapCard(page, row));
        // Rows 0 to 9 belong to ten different customers, so the customer limit is reached with
        // only 10 of the 20 sends.
        QCOMPARE(page->retryCustomerMutSet().size(), 10);
        // An eleventh customer is refused.
        QVERIFY(tapCard(page, 10));
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("最多只能选择 10 个客户")));
        // The tap on row 10 was delivered and answered with a toast, but its id must not slip into
        // the choice.
        QVERIFY(!page->retryMutArr().contains(70010));
        // Rows of the ten customers are taken up to 20.
        for (int row = 11; row < 21; ++row)
            QVERIFY(tapCard(page, row));
        // 10 rows from the first round and rows 11 to 20 from the second make 20 sends, still of
        // 10 customers.
        QCOMPARE(page->retryMutArr().size(), 20);
        QCOMPARE(page->retryCustomerMutSet().size(), 10);
        clearToasts();
        // Row 21 belongs to customer 1, who is already counted, so only the limit of 20 sends can
        // refuse it.
        QVERIFY(tapCard(page, 21));
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("最多只能选择 20 个任务")));
        QCOMPARE(page->retryMutArr().size(), 20);
        QCOMPARE(labelOf(page), QStringLiteral("已选 20 条"));
        // A chosen row can always be unchosen; its customer still counts through row 11.
        QVERIFY(tapCard(page, 0));
        QCOMPARE(page->retryMutArr().size(), 19);
        // Rows 0 and 11 are both of customer 1. With row 0 gone the customer stays through row 11;
        // the next tap takes row 11 away too, and only then does the customer leave the set.
        // Dropping it on the first tap would let an extra customer in.
        QVERIFY(page->retryCustomerMutSet().contains(1));
        QVERIFY(tapCard(page, 11));
        QVERIFY(!page->retryCustomerMutSet().contains(1));
        QCOMPARE(labelOf(page), QStringLiteral("已选 18 条"));
        // The ids go out in the order chosen.
        QN_TAP(page->bottomView()->batchRetrySendBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedRetryApi), 1, QNTestRunner::kPatienceMs);
        // What remains is rows 1 to 9 and rows 12 to 20, so 9 + 9 = 18 ids, from 70001 to 70020.
        const QList<qint64> ids = sentIds(m_gateway->lastParam(kFailedRetryApi));
        QCOMPARE(ids.size(), 18);
        QCOMPARE(ids.first(), 70001);
        QCOMPARE(ids.last(), 70020);
        // After "取消" the next batch starts with nobody counted.
        ECAlertController *alert = nullptr;
        // The dialog lies over the page and has to be closed before "取消" can be tapped.
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        QN_TAP(alert, QPoint(20, 20));
        QTRY_VERIFY(!ECAlertController::lastPresented());
        QN_TAP(page->cancelBatchButton());
        QVERIFY(page->retryCustomerMutSet().isEmpty());
    }

    // A refresh and a later page are treated differently: the refresh replaces the rows and so
    // drops the choice, while the later page only adds rows below and must leave it alone. Neither
    // ends batch mode.
    void refreshInBatchModeKeepsTheMode()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->bottomView()->batchOperationBtn());
        QVERIFY(tapCard(page, 0));
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 160));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedListApi), 2, QNTestRunner::kPatienceMs);
        // The header must be idle again before the next tap and the scrolling, which start another
        // load.
        QVERIFY(loadEnded(page));
        QTRY_COMPARE(labelOf(page), QStringLiteral("已选 0 条"));
        QVERIFY(page->isBatch());
        QVERIFY(page->retryMutArr().isEmpty());
        // A later page keeps the choice.
        QVERIFY(tapCard(page, 1));
        for (int turn = 0; turn < 12; ++turn)
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, -360));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 13, QNTestRunner::kPatienceMs);
        QCOMPARE(page->retryMutArr(), QList<qint64>{60002});
        QTRY_COMPARE(labelOf(page), QStringLiteral("已选 1 条"));
    }

    // The answer has code 0, but its data is an array where the list needs an object. The page
    // must not read that as an empty list and clear what the user sees.
    void failedLoadKeepsRowsAndLabel()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        SandboxGateway::Behaviour failure;
        failure.rawBody = QByteArray(R"({"errcode":"0","errmsg":"success","data":["张晓梅"]})");
        // Set only after the first load, so there are rows and a total to keep.
        m_gateway->setBehaviour(kFailedListApi, failure);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 160));
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("发送失败明细数据异常，请稍后重试")), QNTestRunner::kPatienceMs);
        // A failed load must also end the refreshing state, or no later pull could start.
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(labelOf(page), QStringLiteral("共 13 条"));
    }

    // ---- the road from the task record centre

    void resendRoadFromTheCentre()
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        auto *centre = waitForTop<ECTaskRecordCenterController>();
        QVERIFY(centre);
        // More than 2, because the sub page with index 2 is used below; asking at() for an index
        // out of range would stop the program.
        QTRY_VERIFY_WITH_TIMEOUT(centre->subVcArr().size() > 2, QNTestRunner::kPatienceMs);
        // The menu's items and subVcArr() share one order: item 2 shows the sub page at index 2.
        QN_TAP(centre->menuView(), centre->menuView()->itemRect(2).center().toPoint());
        ECTaskRecordSubController *done = centre->subVcArr().at(2);
        // At least two rows, since the button tapped next is on row 1.
        QTRY_VERIFY_WITH_TIMEOUT(done->tableView()->numberOfRowsInSection(0) > 1, QNTestRunner::kPatienceMs);
        auto *row = qobject_cast<ECTaskRecordCell *>(done->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(row);
        QN_SETTLE(row->failListBtn());
        QN_TAP(row->failListBtn());
        auto *failed = waitForTop<ECTaskFailedListViewController>();
        QVERIFY(failed);
        QTRY_COMPARE_WITH_TIMEOUT(failed->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kFailedListApi).value("mainTaskId").toInteger(), failed->mainTaskId());
        // Without this the comparison above could pass on nothing: an absent mainTaskId reads as 0
        // and would equal a page that never received its task.
        QVERIFY(failed->mainTaskId() != 0);
        QN_TAP(failed->bottomView()->batchOperationBtn());
        // The same three rows as in batchPartlyFailedShowsTheResults, again with two failures,
        // this time on a page that was reached from the centre and not by a direct jump.
        for (int card : {0, 1, 2})
            QVERIFY(tapCard(failed, card));
        QN_TAP(failed->bottomView()->batchRetrySendBtn());
        ECAlertController *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), QNTestRunner::kPatienceMs);
        QN_TAP(alert->buttonWithTag(1));
        auto *results = waitForTop<ECTaskFailedResultListController>();
        QVERIFY(results);
        QCOMPARE(results->tableView()->numberOfRowsInSection(0), 2);
    }

    void detailRoadFromTheCentre()
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        auto *centre = waitForTop<ECTaskRecordCenterController>();
        QVERIFY(centre);
        QTRY_VERIFY_WITH_TIMEOUT(centre->subVcArr().size() > 2, QNTestRunner::kPatienceMs);
        QN_TAP(centre->menuView(), centre->menuView()->itemRect(2).center().toPoint());
        ECTaskRecordSubController *done = centre->subVcArr().at(2);
        QTRY_VERIFY_WITH_TIMEOUT(done->tableView()->numberOfRowsInSection(0) > 1, QNTestRunner::kPatienceMs);
        // The rect is in the table's content coordinates. Subtracting the scroll offset gives the
        // viewport's: a row with its top at 10 is tapped at y = 40 unscrolled, and at y = 35 when
        // scrolled by 5.
        const QRectF rect = done->tableView()->rectForRowAtIndexPath({0, 0});
        QN_TAP(done->tableView()->viewport(),
               QPoint(int(rect.left()) + 40, int(rect.top()) + 30 - done->tableView()->contentOffsetY()));
        auto *detail = waitForTop<ECTaskRecordTaskDetailController>();
        QVERIFY(detail);
        // Zero would also be the reading of an absent mainTaskId, so the comparison at the end
        // needs a real id here.
        QVERIFY(detail->taskId() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskDetail"))
                     .value("mainTaskId")
                     .toInteger(),
                 detail->taskId());
    }

    // ---- search

    void searchByCustomerNumber_data()
    {
        // The second column is the number expected in the request. It is taken from the digits at
        // the start of the text; 0 stands for no number, in which case the request carries no
        // issueWid.
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("issueWid");
        QTest::newRow("leading zeros") << "00123" << qint64(123);
        QTest::newRow("digits then letters") << "900002ab" << qint64(900002);
        QTest::newRow("letters first: everything") << "abc" << qint64(0);
    }

    // Runs once for each data row, on a fresh stage. The search page is a second instance of the
    // list's class with the same task, and it loads everything before the first search.
    void searchByCustomerNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, issueWid);
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        QN_TAP(page->searchButton());
        auto *search = waitForTop<ECTaskFailedListViewController>();
        // Both pages have the same class, so waitForTop() would accept the old one; the pointers
        // must differ.
        QVERIFY(search && search != page);
        QVERIFY(search->isSearch());
        QCOMPARE(search->mainTaskId(), kFailedTestTask);
        QTRY_COMPARE_WITH_TIMEOUT(search->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        // No bar items outside batch mode.
        QVERIFY(!search->searchButton());
        QVERIFY(!search->filterButton());
        QCOMPARE(search->searchBarTextFild()->placeholderText(), QStringLiteral("请输入客户编号"));
        // The field's left view: 40 × 30 with the magnifier, the text 40 in.
        auto *leftView = search->searchBarTextFild()->findChild<QLabel *>(QStringLiteral("searchLeftView"));
        QVERIFY(leftView && leftView->isVisible());
        QCOMPARE(leftView->geometry(), QRect(0, 0, 40, 30));
        QVERIFY(!leftView->pixmap().isNull());
        QCOMPARE(search->searchBarTextFild()->textMargins().left(), 40);
        // The table below the strip: (0, 60, width, height − 50 − 50).
        QCOMPARE(search->tableView()->geometry(), QRect(0, 60, search->width(), search->height() - 50 - 50));
        // The page's own first load is already over, so a change in this count comes from the
        // search button.
        const int loads = m_gateway->count(kFailedListApi);
        // With an empty field the button only shows a toast, and the count must stay as it is.
        QN_TAP(search->searchBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("请输入客户编号")));
        QCOMPARE(m_gateway->count(kFailedListApi), loads);
        QN_TYPE(search->searchBarTextFild(), text);
        QN_TAP(search->searchBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedListApi), loads + 1, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kFailedListApi);
        // A new search starts from the first page again, whatever had been loaded before.
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        // Only the absence of the key shows that the search was dropped; sent as 0 it would ask
        // for a customer with that number.
        if (issueWid == 0)
            QVERIFY(!param.contains("issueWid"));
        else
            QCOMPARE(param.value("issueWid").toInteger(), issueWid);
    }
};

// Supplies the main function for this test class. The moc file included after it is needed because
// a class with Q_OBJECT is defined in a source file and not in a header.
QN_TEST_MAIN(tst_ECTaskFailedList)
#include "tst_ECTaskFailedList.moc"
