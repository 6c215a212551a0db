// The prescription list against the sandbox gateway, acted on as a user does: the list home
// opened by its class name with one tab per status the server names, a tab's groups (time line
// by status, goods rows, operation footer), paging and pulling, the request bodies, the detail
// and review opened from a group, the re-read after a review reported through operationCallback
// (a form still in the tab replaces its group, one that left is removed), reports that do not
// match, pages that are no page class, and operations shown by the permission text but refused
// by the gateway without the review right.

#include "QNTestMain.h"
#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsHeaderView.h"
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListFooterView.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECStoreContext.h"
#include "ECPrescriptionsReviewController.h"
#include "ECPrescriptionsGoodsCell.h"
#include "ECService.h"
#include "ECTestOrders.h"
#include "ECTestPrescriptions.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNIndexPath.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxPrescriptions.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace ECTestPrescriptions;

namespace {
// Drives the real list pages in one harness that is started once for the class, with beginCase run
// before every test function. Most cases open the home, tap a tab and wait for it to settle, then
// compare the groups on screen with the bodies and the number of requests the gateway received.
// Request counts are taken just before an action and compared as "asked + 1", so an extra request
// fails a case as surely as a missing one. Cases change the gateway's answers through fixtures or
// behaviours, which have to be set before the request they are meant for. Reviews go through
// openReview and then review, and the list is read again once its own look-up has settled.
const QString kPrlListApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormList");
const QString kPrlFilterApi = QStringLiteral("VAVIrezorir.order.queryFilterCondition");
const QString kPrlReviewApi = QStringLiteral("VAVIrezorir.order.verifyInquiryInfo");
const QString kPrlDetail = QStringLiteral("ECPrescriptionDetailController");
// The fixture's tab order: 全部 -1, 待开方 1, 待审核 2, 审核通过 3, 审核拒绝 4, 已关闭 5.
constexpr int kPrlAllTab = 0;
// A tab index, not a status. The two agree from 1 to 5 because 全部, whose status is -1, takes index
// 0: index 2 is status 2, and index 0 is the one that needs mapping to -1.
constexpr int kPrlAwaitingTab = 2;
constexpr int kPrlApprovedTab = 3;

// Expects milliseconds and formats them in the machine's local time zone, so expected texts move
// with the zone the test runs in. A value in seconds such as 1797732000 would come out as a day in
// January 1970.
QString prlStamp(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}
} // namespace

class tst_ECPrescriptionsList : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which keeps the temporary directory handed
    // to start alive for as long as the harness.
    QNPageHarness m_harness;

    // Dereferences the harness's pointer at once, so it needs the harness started by initTestCase.
    // Qt Test runs no test function when initTestCase fails, which keeps that order.
    SandboxGateway &gateway() { return *m_harness.gateway(); }

    // Gives null when the tap fails and otherwise passes on what settledTab returns, so callers
    // check the result before using it.
    ECPrescriptionsListController *tab(ECPrescriptionsListHomeController *home, int index)
    {
        if (!tapTab(home, index))
            return nullptr;
        return settledTab(home->tabPages().value(index));
    }

    // The review page's "同意" ("1") or "拒绝" ("2") tapped and confirmed; true once the
    // gateway answered and, when it took the decision, the page has left. `taken` tells which.
    bool review(ECPrescriptionsReviewController *page, const QString &verifyType, bool *taken = nullptr)
    {
        // Any value other than "1" is taken as a refusal and leads to the "拒绝" button.
        const bool agree = verifyType == QLatin1String("1");
        const QString question = agree ? QStringLiteral("确定同意？") : QStringLiteral("确定拒绝？");
        QNButton *button = ECTestOrders::barButton(page->buttonsView(), agree ? QStringLiteral("同意") : QStringLiteral("拒绝"));
        // The count and the cleared messages are the baseline for the wait below. Without them a
        // request or a "操作成功" left from an earlier review in the same case would pass for this
        // one's answer.
        const int sent = gateway().count(kPrlReviewApi);
        QNSVP::clearRecentMessages();
        if (!button || !QNTestInput::tap(button))
            return false;
        if (!QNTestRunner::waitFor([&] { return ECTestOrders::alertShows(question); }, kPatienceMs)
            || !ECTestOrders::answerAlert(question, QStringLiteral("确定")))
            return false;
        // The page may be deleted once it leaves the stack. The guarded pointer then turns null
        // and still differs from the page on top, where a plain pointer would dangle.
        QPointer<ECPrescriptionsReviewController> shown(page);
        // Both conditions are needed: the count shows that the decision reached the gateway, and
        // the message shows that the page has handled the answer.
        if (!QTest::qWaitFor([&] { return gateway().count(kPrlReviewApi) > sent && !QNSVP::recentMessages().isEmpty(); }, kPatienceMs))
            return false;
        const bool ok = QNSVP::recentMessages().contains(QStringLiteral("操作成功"));
        if (taken)
            *taken = ok;
        // A refused decision must leave the review page on top. The function then returns true
        // with *taken false, so its return value tells whether the page behaved and not whether
        // the review was accepted.
        if (!ok)
            return ECTestOrders::topPage(m_harness) == shown;
        return QTest::qWaitFor([&] { return ECTestOrders::stackSettled(m_harness) && ECTestOrders::topPage(m_harness) != shown; },
                               kPatienceMs);
    }

    // The review page opened from form `ID`'s operation button in `list`.
    ECPrescriptionsReviewController *openReview(ECPrescriptionsListController *list, const QString &ID)
    {
        QNButton *button = operationButton(list, ID, QStringLiteral("审核处方"));
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        auto *page = ECTestOrders::pageOnTop<ECPrescriptionsReviewController>(m_harness);
        // The page can be on top before its button bar exists, and review looks its button up in
        // that bar, so the page is handed out once the bar is there.
        if (!page || !QNTestRunner::waitFor([page] { return page->buttonsView() != nullptr; }, kPatienceMs))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase() { QVERIFY(start(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before every data row as well, so rows of one test do not inherit each other's reviews
    // or fixtures. A case that needs other rights calls beginCase again before it opens the home.
    void init()
    {
        QVERIFY(beginCase(m_harness));
        // The service is a shared object whose recorded calls would otherwise carry over into
        // pagesOnlyFromTheRegistry, which inspects them.
        QNMiniAppService::shared()->clearRecordedCalls();
    }

    void tabsFromTheFilterCondition_data()
    {
        QTest::addColumn<QJsonArray>("values"); // empty with "fails": the request fails
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("titles");
        // The values are neither sorted nor of one type: 5 and -1 are numbers, "2" is a string.
        // The third also carries a permissionCode, and its tab is expected all the same, so the
        // code does not hide a tab.
        QTest::newRow("three values in server order")
            << QJsonArray{QJsonObject{{"name", "已关闭"}, {"value", 5}}, QJsonObject{{"name", "全部"}, {"value", -1}},
                          QJsonObject{{"name", "待审核"}, {"value", "2"}, {"permissionCode", "nobody#has"}}}
            << false << QStringList{"已关闭", "全部", "待审核"};
        QTest::newRow("no values: no tabs") << QJsonArray{} << false << QStringList{};
        QTest::newRow("condition refused: no tabs") << QJsonArray{} << true << QStringList{};
    }
    void tabsFromTheFilterCondition()
    {
        QFETCH(QJsonArray, values);
        QFETCH(bool, fails);
        QFETCH(QStringList, titles);
        if (fails) {
            SandboxGateway::Behaviour refusal;
            refusal.errcode = QStringLiteral("50001");
            refusal.errmsg = QStringLiteral("筛选条件暂不可用");
            gateway().setBehaviour(kPrlFilterApi, refusal);
        } else {
            gateway().setFixture(kPrlFilterApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                            {"data", QJsonObject{{"mainFilter", QJsonObject{{"filterValueList", values}}}}}});
        }
        // The second argument is false in the rows that expect no tabs, as in the broken condition
        // case further down. The home itself must still open there.
        ECPrescriptionsListHomeController *home = openHome(m_harness, !titles.isEmpty());
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("处方单列表"));
        QCOMPARE(home->titles(), titles);
        QCOMPARE(home->tabPages().size(), titles.size());
        // The refused condition told the user, sent no "medicalStatus" anywhere, and left no tab.
        if (fails)
            QTRY_VERIFY_WITH_TIMEOUT(toastShows(m_harness, QStringLiteral("筛选条件暂不可用")), kPatienceMs);
        QCOMPARE(QNTestRequests::lastBody(gateway(), kPrlFilterApi).value("param").toObject().value("refer").toString(),
                 QString(""));
        // The guard keeps at(2) inside the list, since the other two rows leave no pages. toString
        // makes the check indifferent to whether filterType holds the number 2 or the string "2".
        if (!titles.isEmpty())
            QCOMPARE(home->tabPages().at(2)->filterType.toString(), QStringLiteral("2"));
    }

    void tabShowsItsStatus_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("firstID");
        // The totals hang together: 3 + 25 + 4 + 2 + 2 forms of the five statuses make the 36 of
        // this row. A form added to the sandbox data changes this total and that of its status.
        QTest::newRow("全部") << kPrlAllTab << 36 << "RX70010036";
        QTest::newRow("待开方") << 1 << 3 << "RX70010028";
        QTest::newRow("待审核") << kPrlAwaitingTab << 25 << "RX70010025";
        QTest::newRow("审核通过") << kPrlApprovedTab << 4 << "RX70010032";
        QTest::newRow("审核拒绝") << 4 << 2 << "RX70010034";
        QTest::newRow("已关闭") << 5 << 2 << "RX70010036";
    }
    void tabShowsItsStatus()
    {
        QFETCH(int, tabIndex);
        QFETCH(int, total);
        QFETCH(QString, firstID);
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        // The first tab is awaited without a tap, because the home loads it on opening.
        ECPrescriptionsListController *list = tabIndex == 0 ? settledTab(home->tabPages().first()) : tab(home, tabIndex);
        QVERIFY(list);
        QCOMPARE(list->viewModel()->allTotalCount, total);
        QCOMPARE(shownForms(list).value(0), firstID);
        // One page of ten is loaded at this point: of 36 forms 10 are shown, of 3 forms all 3. The
        // total above comes from the answer and not from the rows shown.
        QCOMPARE(shownForms(list).size(), qMin(total, 10));
        const QJsonObject body = QNTestRequests::lastBody(gateway(), kPrlListApi).value("param").toObject();
        const QJsonObject query = body.value("queryParameter").toObject();
        QCOMPARE(query.value("medicalStatus").toInt(), QList<int>({-1, 1, 2, 3, 4, 5}).at(tabIndex));
        // The whole object is compared, so an additional key in queryTime fails too. The qint64
        // casts pick one QJsonValue constructor for values that do not fit a 32-bit int.
        QCOMPARE(query.value("queryTime").toObject(),
                 (QJsonObject{{"type", 1}, {"startTime", qint64(1627228800000)}, {"endTime", qint64(32503651200000)}}));
        // These two keys belong to the look-up of a single form after a review. Sent with a plain
        // page they would narrow the tab.
        QVERIFY(!query.contains("searchType"));
        QVERIFY(!query.contains("keyword"));
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        // pageNum repeats the page number next to pageIndex; the number of rows per page travels
        // in pageSize.
        QCOMPARE(body.value("pageNum").toInt(), 1);
        QCOMPARE(body.value("pageSize").toInt(), 10);
        // The merchant scene names no store of its own.
        QCOMPARE(body.value("ecBizStoreId"), QJsonValue(QStringLiteral("0")));
    }

    // An answer whose data is no object is refused with a clear text and loses nothing: no
    // tabs from a broken condition; a broken page keeps the rows already shown.
    void brokenAnswersLoseNothing_data()
    {
        QTest::addColumn<bool>("condition");
        QTest::addColumn<QString>("toast");
        QTest::newRow("filter condition") << true << "处方单筛选条件有误，请稍后重试";
        QTest::newRow("list page") << false << "处方单列表数据有误，请稍后重试";
    }
    void brokenAnswersLoseNothing()
    {
        QFETCH(bool, condition);
        QFETCH(QString, toast);
        // The errcode reports success and data is a string, so the answer passes the error check
        // and fails on the type of data alone.
        const QJsonObject broken{{"errcode", "0"}, {"errmsg", "success"}, {"data", "oops"}};
        if (condition)
            gateway().setFixture(kPrlFilterApi, broken);
        ECPrescriptionsListHomeController *home = openHome(m_harness, !condition);
        QVERIFY(home);
        if (condition) {
            QTRY_VERIFY_WITH_TIMEOUT(toastShows(m_harness, toast), kPatienceMs);
            QVERIFY(home->tabPages().isEmpty());
            return;
        }
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        const QStringList before = shownForms(list);
        // Set after the tab has settled, so that there are rows to lose. The condition's fixture,
        // in contrast, goes in before openHome, because the home asks for it while opening.
        gateway().setFixture(kPrlListApi, broken);
        QVERIFY(pullToRefresh(list->tableView()));
        QTRY_VERIFY_WITH_TIMEOUT(toastShows(m_harness, toast), kPatienceMs);
        QVERIFY(settledTab(list));
        // The failed pull has to end its refreshing state as well. Comparing the rows after that
        // makes sure the refresh is over and cannot change them later.
        QTRY_VERIFY_WITH_TIMEOUT(!list->tableView()->refreshHeader()->isRefreshing(), kPatienceMs);
        QCOMPARE(shownForms(list), before);
    }

    // The header's time line by status, as the user reads it, and the server's status name.
    void headerTimeLineByStatus_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<QString>("ID");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("timeField");
        QTest::addColumn<QString>("statusName");
        QTest::newRow("1: order time") << 1 << "RX70010028" << "下单时间:" << "createTime" << "待开方";
        QTest::newRow("2: prescription time") << kPrlAwaitingTab << "RX70010025" << "开方时间:" << "prescriptionTime" << "待审核";
        // Statuses 3 and 4 share both the label and verifyTime, as a refusal is a review too; the
        // other statuses here have a time field of their own.
        QTest::newRow("3: review time") << kPrlApprovedTab << "RX70010031" << "审核时间:" << "verifyTime" << "审核通过";
        QTest::newRow("4: review time") << 4 << "RX70010033" << "审核时间:" << "verifyTime" << "审核拒绝";
        QTest::newRow("5: close time") << 5 << "RX70010035" << "关闭时间:" << "closeTime" << "已关闭";
    }
    void headerTimeLineByStatus()
    {
        QFETCH(int, tabIndex);
        QFETCH(QString, ID);
        QFETCH(QString, label);
        QFETCH(QString, timeField);
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, tabIndex);
        QVERIFY(list);
        ECPrescriptionsHeaderView *header = headerOf(list, ID);
        QVERIFY(header);
        // The time is read from the gateway's own form, so the test holds no fixed dates. A
        // missing or unreadable field converts to 0, which the check below catches before a wrong
        // text is compared.
        const qint64 stamp = service(m_harness).form(ID).value(timeField).toString().toLongLong();
        QVERIFY(stamp > 0);
        QCOMPARE(header->cellTitleLabel()->text(), label + prlStamp(stamp));
        QTEST(header->cellDetaillabel()->text(), "statusName");
        QVERIFY(header->cellTitleLabel()->isVisible());
    }

    void timeLineOfOtherStatuses_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("prescriptionTime");
        QTest::addColumn<QString>("expected");
        // Milliseconds. The row "2" passes this divided by 1000, that is 1797732000 seconds, and
        // expects the same text, so the header has to accept both units.
        const qint64 at = 1797732000000;
        // Statuses 0 and 6 have no tab in the fixture and fall back to the prescription time. With
        // an empty time the label stands alone, with no date made up for it.
        QTest::newRow("0") << qint64(0) << QString::number(at) << "开方时间:" + prlStamp(at);
        QTest::newRow("2") << qint64(2) << QString::number(at / 1000) << "开方时间:" + prlStamp(at);
        QTest::newRow("6") << qint64(6) << QString::number(at) << "开方时间:" + prlStamp(at);
        QTest::newRow("empty time") << qint64(6) << QString() << "开方时间:";
    }
    void timeLineOfOtherStatuses()
    {
        QFETCH(qint64, status);
        QFETCH(QString, prescriptionTime);
        ECPrescriptionsModel form;
        form.medicalStatus = status;
        form.prescriptionTime = prescriptionTime;
        // A decoy: if the line were built from createTime, it would show a moment near the start
        // of 1970 instead of the expected time.
        form.createTime = QStringLiteral("1");
        QTEST(ECPrescriptionsHeaderView::timeLineText(form), "expected");
    }

    // Three goods lines: rows of 82, 82 and 80 with the spacer on the first two; the footer
    // carries the review button. A reviewed form has a footer of 0.01 and no button.
    void groupRowsAndFooter()
    {
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        QVERIFY(wheelToEnd(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(shownForms(list).size(), 20, kPatienceMs);
        QVERIFY(settledTab(list));
        // indexOf gives -1 for a form that is not shown, so the section is checked before an index
        // path is built from it. It is looked up after the second page has settled and stays valid
        // for the checks below.
        const int section = int(shownForms(list).indexOf(QStringLiteral("RX70010020")));
        QVERIFY(section >= 0);
        QNTableView *table = list->tableView();
        QCOMPARE(table->numberOfRowsInSection(section), 3);
        QList<double> heights;
        for (int row = 0; row < 3; ++row)
            heights << table->rectForRowAtIndexPath({section, row}).height();
        // The spacer accounts for the 2 points between 82 and 80. It separates goods lines, so the
        // last row of a group goes without it.
        QCOMPARE(heights, (QList<double>{82, 82, 80}));
        QVERIFY(operationButton(list, QStringLiteral("RX70010020"), QStringLiteral("审核处方")));
        QList<bool> spacers;
        for (int row = 0; row < 3; ++row) {
            auto *cell = qobject_cast<ECPrescriptionsGoodsCell *>(table->cellForRowAtIndexPath({section, row}));
            QVERIFY(cell);
            spacers << cell->spaceView()->isVisible();
        }
        QCOMPARE(spacers, (QList<bool>{true, true, false}));
        auto *first = qobject_cast<ECPrescriptionsGoodsCell *>(table->cellForRowAtIndexPath({section, 0}));
        const QJsonObject line = service(m_harness).form("RX70010020").value("medicalGoodsInfos").toArray().at(0).toObject();
        QCOMPARE(first->goodsCountLabel()->text(), QStringLiteral("x%1").arg(line.value("skuNum").toInt()));
        QCOMPARE(first->goodsSKULabel()->text(), line.value("unit").toString());

        ECPrescriptionsListController *approved = tab(home, kPrlApprovedTab);
        QVERIFY(approved);
        // Asked of the page directly for section 0, the group of RX70010032. 0.01 stands for "no
        // footer" throughout this file, against 50 for a footer with a button.
        QCOMPARE(approved->tableViewHeightForFooterInSection(approved->tableView(), 0), 0.01f);
        QVERIFY(headerOf(approved, QStringLiteral("RX70010032")));
        auto *footer = qobject_cast<ECPrescriptionsListFooterView *>(approved->tableView()->footerViewForSection(0));
        // Both outcomes are accepted: the table made no footer view at all, or made one without a
        // button bar.
        QVERIFY(!footer || !footer->buttonsView());
    }

    // 25 forms: more after 10 and 20, none after 25; pages 2 and 3 asked as such; a pull after
    // that asks page 1 again and shows the first ten.
    void pagingAndPulling()
    {
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        QNTableView *table = list->tableView();
        QVERIFY(!table->refreshFooter()->isRefreshHidden());
        for (int page = 2; page <= 3; ++page) {
            QVERIFY(wheelToEnd(table));
            // Pages add up until the forms run out: page 2 gives min(25, 20) = 20 groups, page 3
            // gives min(25, 30) = 25.
            QTRY_COMPARE_WITH_TIMEOUT(shownForms(list).size(), qMin(25, page * 10), kPatienceMs);
            const QJsonObject body = QNTestRequests::lastBody(gateway(), kPrlListApi).value("param").toObject();
            QCOMPARE(body.value("pageIndex").toInt(), page);
            QCOMPARE(body.value("pageNum").toInt(), page);
            // The tab must settle before the next turn of the wheel, so that page 3 is asked for
            // after page 2 has been fully taken in.
            QVERIFY(settledTab(list));
        }
        QTRY_COMPARE_WITH_TIMEOUT(table->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData, kPatienceMs);
        QCOMPARE(shownForms(list).constLast(), QStringLiteral("RX70010001"));
        // Counted after NoMoreData is reached, when no further page is due, so the one additional
        // request below can be put down to the pull.
        const int asked = gateway().count(kPrlListApi);
        QVERIFY(pullToRefresh(table));
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kPrlListApi), asked + 1, kPatienceMs);
        QCOMPARE(QNTestRequests::lastBody(gateway(), kPrlListApi).value("param").toObject().value("pageIndex").toInt(), 1);
        // The pull replaces the groups instead of adding to them: the list shrinks from 25 to 10
        // and starts with the highest number again.
        QTRY_COMPARE_WITH_TIMEOUT(shownForms(list).size(), 10, kPatienceMs);
        QCOMPARE(shownForms(list).constFirst(), QStringLiteral("RX70010025"));
    }

    // A row or the header opens the detail with the tab's status, the group's place and the
    // number; the operation button opens the review with the picture as well.
    void rowHeaderAndButtonOpenTheirPages()
    {
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        const int section = int(shownForms(list).indexOf(QStringLiteral("RX70010023")));
        // The awaiting forms run downwards from RX70010025, so ...23 is section 2, ...22 section 3
        // and ...24 section 1. The index paths checked below follow from this order.
        QCOMPARE(section, 2);
        QN_TAP_ROW(list->tableView(), QNIndexPath::indexPathForRow(0, section));
        auto *detail = ECTestOrders::pageOnTop<ECPrescriptionDetailController>(m_harness);
        QVERIFY(detail);
        QCOMPARE(detail->ID, QStringLiteral("RX70010023"));
        QCOMPARE(detail->filterType.toInt(), 2);
        QCOMPARE(detail->indexPath(), QNIndexPath::indexPathForRow(0, section));
        m_harness.navigation()->popViewControllerAnimated(false);
        // The pop has to be finished before the header is tapped, or the tap would meet a stack
        // that is still changing. From here on the old detail pointer must not be used; it is
        // assigned anew below.
        QTRY_VERIFY(ECTestOrders::stackSettled(m_harness));

        ECPrescriptionsHeaderView *header = headerOf(list, QStringLiteral("RX70010022"));
        QVERIFY(header);
        QN_TAP(header);
        detail = ECTestOrders::pageOnTop<ECPrescriptionDetailController>(m_harness);
        QVERIFY(detail);
        QCOMPARE(detail->ID, QStringLiteral("RX70010022"));
        // A header has no row of its own, so it reports row 0 of its section, just as a tap on the
        // first goods row does.
        QCOMPARE(detail->indexPath(), QNIndexPath::indexPathForRow(0, 3));
        m_harness.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(ECTestOrders::stackSettled(m_harness));

        ECPrescriptionsReviewController *reviewPage = openReview(list, QStringLiteral("RX70010024"));
        QVERIFY(reviewPage);
        QCOMPARE(reviewPage->ID, QStringLiteral("RX70010024"));
        QCOMPARE(reviewPage->filterType.toInt(), 2);
        QCOMPARE(reviewPage->indexPath(), QNIndexPath::indexPathForRow(0, 1));
        // The stored form keeps a {{GATEWAY}} placeholder where the server's address belongs. The
        // same replacement is made here with the port of this run, because the page receives the
        // finished address.
        QCOMPARE(reviewPage->prescriptionImgUrl,
                 service(m_harness).form("RX70010024").value("prescriptionInfo").toObject().value("prescriptionImgUrl")
                     .toString().replace("{{GATEWAY}}", QStringLiteral("http://127.0.0.1:%1").arg(gateway().port())));
        // Two empty strings would satisfy the comparison above; this makes sure that a picture
        // address was really passed on.
        QVERIFY(reviewPage->prescriptionImgUrl.endsWith("/download/rx_sheet_3.png"));
    }

    // After a review the tab it was opened from re-reads the form within its status: still
    // there (the all-status tab) it replaces the group with the new status; gone from it (the
    // awaiting tab) it is removed. Other tabs are not asked.
    void reviewReportReReadsTheForm_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<QString>("verifyType");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QString>("statusName");
        QTest::newRow("awaiting tab, agreed: removed") << kPrlAwaitingTab << "1" << false << "";
        QTest::newRow("awaiting tab, refused: removed") << kPrlAwaitingTab << "2" << false << "";
        QTest::newRow("all tab, agreed: the new status shows") << kPrlAllTab << "1" << true << "审核通过";
        QTest::newRow("all tab, refused: the new status shows") << kPrlAllTab << "2" << true << "审核拒绝";
    }
    void reviewReportReReadsTheForm()
    {
        QFETCH(int, tabIndex);
        QFETCH(QString, verifyType);
        QFETCH(bool, stays);
        QFETCH(QString, statusName);
        // The all-status tab lists the closed, refused, approved and waiting forms first: the
        // form awaiting review is on its second page.
        const QString ID = QStringLiteral("RX70010024");
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        // The awaiting tab is loaded too, so both lists are on the stack when the report comes.
        ECPrescriptionsListController *other = tab(home, tabIndex == kPrlAllTab ? kPrlAwaitingTab : kPrlAllTab);
        QVERIFY(other);
        // Opened after the other tab, so that it is the one in front when the operation button is
        // tapped.
        ECPrescriptionsListController *list = tabIndex == kPrlAllTab ? tab(home, kPrlAllTab) : tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        if (tabIndex == kPrlAllTab) {
            // Ahead of the awaiting forms stand 2 closed, 2 refused, 4 approved and 3 waiting, 11
            // in all. RX70010024 is the second awaiting form and so the 13th group, beyond the
            // first ten.
            QVERIFY(wheelToEnd(list->tableView()));
            QTRY_COMPARE_WITH_TIMEOUT(shownForms(list).size(), 20, kPatienceMs);
            QVERIFY(settledTab(list));
        }
        const QStringList before = shownForms(list);
        const QStringList otherBefore = shownForms(other);
        ECPrescriptionsReviewController *reviewPage = openReview(list, ID);
        QVERIFY(reviewPage);
        // Taken after the tabs, the paging and the review page have loaded, so what follows counts
        // the re-read alone.
        const int asked = gateway().count(kPrlListApi);
        QVERIFY(review(reviewPage, verifyType));
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kPrlListApi), asked + 1, kPatienceMs);
        QVERIFY(settledTab(list));
        // One lookup, by number within the tab's status, of one form.
        const QJsonObject lookup = QNTestRequests::lastBody(gateway(), kPrlListApi).value("param").toObject();
        QCOMPARE(lookup.value("pageSize").toInt(), 1);
        QCOMPARE(lookup.value("pageIndex").toInt(), 1);
        QCOMPARE(lookup.value("queryParameter").toObject().value("searchType").toInt(), 1);
        QCOMPARE(lookup.value("queryParameter").toObject().value("keyword").toString(), ID);
        // The look-up asks with the tab's status, not the form's new one. In the awaiting tab the
        // form now has status 3 or 4, a search within 2 finds nothing and the group goes; -1 still
        // finds it and the group is replaced.
        QCOMPARE(lookup.value("queryParameter").toObject().value("medicalStatus").toInt(), tabIndex == kPrlAllTab ? -1 : 2);
        // Built from the list before the review, so the order and the second page already loaded
        // must survive; a reload from page 1 would cut the list to ten.
        QStringList expected = before;
        if (!stays)
            expected.removeOne(ID);
        QTRY_COMPARE_WITH_TIMEOUT(shownForms(list), expected, kPatienceMs);
        if (stays) {
            ECPrescriptionsHeaderView *header = headerOf(list, ID);
            QVERIFY(header);
            QCOMPARE(header->cellDetaillabel()->text(), statusName);
            QVERIFY(header->cellTitleLabel()->text().startsWith(QStringLiteral("审核时间:")));
            // The reviewed form no longer offers an operation, so its footer has to collapse too.
            // This shows that the whole group was replaced and not just its status text.
            QCOMPARE(list->tableViewHeightForFooterInSection(list->tableView(), int(expected.indexOf(ID))), 0.01f);
        }
        // The other tab keeps its groups until it is loaded again: after a review from the all
        // tab, the awaiting tab still lists RX70010024.
        QCOMPARE(shownForms(other), otherBefore);
        // Checked a second time at the end, so that a late request from either tab is noticed.
        QCOMPARE(gateway().count(kPrlListApi), asked + 1);
    }

    // Reports that do not match the tab, the group or the form change nothing and ask nothing.
    void unmatchedReportsChangeNothing_data()
    {
        QTest::addColumn<QVariant>("filterType");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("ID");
        // Every row breaks one condition of the matching report, which is status 2, section 1 and
        // RX70010024. With ten groups shown the last section is 9, so 10 is the first one past the
        // end.
        QTest::newRow("another tab's status") << QVariant(3) << 1 << "RX70010024";
        QTest::newRow("no status") << QVariant() << 1 << "RX70010024";
        QTest::newRow("section past the groups") << QVariant(2) << 10 << "RX70010024";
        QTest::newRow("another form at that section") << QVariant(2) << 1 << "RX70010023";
    }
    void unmatchedReportsChangeNothing()
    {
        QFETCH(QVariant, filterType);
        QFETCH(int, section);
        QFETCH(QString, ID);
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        const QStringList before = shownForms(list);
        const int asked = gateway().count(kPrlListApi);
        QVariantMap report{{"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, section))}, {"ID", ID}};
        // An invalid variant leaves the key out of the report altogether, which differs from
        // sending an empty status.
        if (filterType.isValid())
            report.insert("filterType", filterType);
        list->operationCallback(report);
        // There is no answer to wait for, so the absence is checked in steps: no loading display
        // right after the call, then queued events are run, then no transfer is under way and the
        // count is unchanged.
        QVERIFY(!list->isLoadingShown());
        QCoreApplication::processEvents();
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kPrlListApi), asked);
        QCOMPARE(shownForms(list), before);
    }

    // A failed re-read keeps the list as it was, with no toast of its own.
    void failedReReadKeepsTheList()
    {
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        const QStringList before = shownForms(list);
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("50001");
        refusal.errmsg = QStringLiteral("查询失败");
        // Pages and look-ups use the same API, so the refusal is set once the tab has its rows;
        // set earlier, it would hit the first page.
        gateway().setBehaviour(kPrlListApi, refusal);
        // This report does match, since section 0 of the awaiting tab is RX70010025. The look-up
        // is therefore really sent, and it is the refusal that leaves the list alone.
        list->operationCallback({{"filterType", 2}, {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))},
                                 {"ID", "RX70010025"}});
        QVERIFY(settledTab(list));
        QCOMPARE(shownForms(list), before);
        QVERIFY(!toastShows(m_harness, QStringLiteral("查询失败")));
    }

    // The list home opens from the page registry by its class name; the pages after it are
    // opened typed, whatever the registry holds, and nothing is asked of the mini-program
    // container.
    void pagesOnlyFromTheRegistry()
    {
        QVERIFY(QNClassRegistry::instance().contains(QStringLiteral("ECPrescriptionsListHomeController")));
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = settledTab(home->tabPages().first());
        // Without its registration the detail cannot be found by name. That the tap still opens
        // it, with no fallback message, shows that the list creates the page by type.
        QNClassRegistry::instance().unregisterClass(kPrlDetail);
        QN_TAP_ROW(list->tableView(), QNIndexPath::indexPathForRow(0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECPrescriptionDetailController *>(ECTestOrders::topPage(m_harness)),
                                 kPatienceMs);
        QVERIFY(!toastShows(m_harness, CTMediator::kFallbackMessage));
        // The registry is one shared instance, so the class is put back for whatever looks it up
        // by name later.
        QNClassRegistry::instance().registerClass<ECPrescriptionDetailController>();
        // Other calls to the service are allowed; the check concerns requests for a page by name.
        for (const QNMiniAppService::Call &call : QNMiniAppService::shared()->recordedCalls())
            QVERIFY2(call.operation != QLatin1String("pageNamed"), qPrintable(call.arguments.value(0).toString()));
    }

    // The permission text only decides what shows: without the review code no button (and no
    // footer height); with it forged for a user the gateway does not let review, the button
    // shows but the review is refused and the form stays as it was.
    void permissionTextOnlyGatesTheInterface_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<bool>("buttonShows");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no review code") << "App#work;zoDud#work.prescription#all" << "10006" << false << false;
        // "verifyX" contains the text of the review code, so a plain substring search would show
        // the button. The codes have to be compared as whole entries between the semicolons.
        QTest::newRow("code only as a longer one") << "zoDud#work.prescription#verifyX" << "10006" << false << false;
        QTest::newRow("reviewer") << QString::fromLatin1(kReviewerRights) << "10006" << true << true;
        // The same rights text as in the row above; the wid alone differs, so the refusal can come
        // from nothing but the gateway's own check of the user.
        QTest::newRow("forged for a viewer") << QString::fromLatin1(kReviewerRights) << "10001" << true << false;
    }
    void permissionTextOnlyGatesTheInterface()
    {
        QFETCH(QString, rights);
        QFETCH(QString, wid);
        QFETCH(bool, buttonShows);
        QFETCH(bool, taken);
        // Repeats the reset from init with this row's rights and user. It has to come before
        // openHome, which loads the list for them.
        QVERIFY(beginCase(m_harness, rights, wid));
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        const QString ID = QStringLiteral("RX70010025");
        QVERIFY(headerOf(list, ID));
        QCOMPARE(list->tableViewHeightForFooterInSection(list->tableView(), 0), buttonShows ? 50.0f : 0.01f);
        QNButton *button = operationButton(list, ID, QStringLiteral("审核处方"));
        QCOMPARE(button != nullptr, buttonShows);
        // Without a button there is no review to try, so "taken" is not used in those rows.
        if (!buttonShows)
            return;
        ECPrescriptionsReviewController *reviewPage = openReview(list, ID);
        QVERIFY(reviewPage);
        bool answered = false;
        QVERIFY(review(reviewPage, QStringLiteral("1"), &answered));
        QCOMPARE(answered, taken);
        // Read from the gateway's form and not from the page: 3 after an accepted approval, still
        // 2 after a refused one.
        QCOMPARE(service(m_harness).form(ID).value("medicalStatus").toInt(), taken ? 3 : 2);
        QCOMPARE(service(m_harness).reviewed(), taken ? 1 : 0);
    }

    // A list opened for a store scene keeps sending that store after the store picker moved to
    // the merchant scene meanwhile.
    void listKeepsTheStoreItWasOpenedFor()
    {
        // setStr takes the value first and the key second. The scene has to be stored before the
        // home opens, as that is when the list takes its store.
        QNUserDefaults::setStr(QStringLiteral("2"), QString::fromLatin1(ECStoreSceneTypeKey));
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        ECPrescriptionsListController *list = tab(home, kPrlAwaitingTab);
        QVERIFY(list);
        // Reads the latest list request at the moment it is called, so it has to follow the wait
        // for the request in question.
        auto sentStore = [this] {
            return QNTestRequests::lastBody(gateway(), kPrlListApi).value("param").toObject().value("ecBizStoreId");
        };
        QCOMPARE(sentStore(), QJsonValue(QStringLiteral("7001")));
        QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
        // Proves that the switch took effect. If the current scene were still 2, the checks below
        // would find 7001 without showing that the list kept its own store.
        QCOMPARE(ECStoreContext::current().sceneType, 1);
        const int asked = gateway().count(kPrlListApi);
        QVERIFY(pullToRefresh(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kPrlListApi), asked + 1, kPatienceMs);
        QCOMPARE(sentStore(), QJsonValue(QStringLiteral("7001")));
        QVERIFY(settledTab(list));
        QVERIFY(wheelToEnd(list->tableView()));
        // The pull and the next page are two separate requests, hence asked + 2; both must go on
        // sending 7001.
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kPrlListApi), asked + 2, kPatienceMs);
        QCOMPARE(sentStore(), QJsonValue(QStringLiteral("7001")));
    }

    // Another scene sends the workbench's store as the business store.
    void storeSceneSendsItsStore_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QJsonValue>("bizStore");
        QTest::newRow("merchant 1") << "1" << QJsonValue("0");
        // Scene 6 sends "0" just as the merchant scene does; of the scenes in this table, 2 is the
        // one that sends a store.
        QTest::newRow("6") << "6" << QJsonValue("0");
        QTest::newRow("store 2") << "2" << QJsonValue("7001");
    }
    void storeSceneSendsItsStore()
    {
        QFETCH(QString, scene);
        QFETCH(QJsonValue, bizStore);
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        ECPrescriptionsFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        model.filterType = 2;
        // Built without a page or a request. Comparing JSON values checks the type too: the store
        // goes out as the string "0", and a number 0 would fail.
        QCOMPARE(QJsonValue::fromVariant(model.loadreQuestParams(true).value("ecBizStoreId")), bizStore);
    }
};

QN_TEST_MAIN(tst_ECPrescriptionsList)
#include "tst_ECPrescriptionsList.moc"
