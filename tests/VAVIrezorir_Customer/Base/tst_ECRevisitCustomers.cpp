// The customers of a revisit task against the sandbox, as the guide meets them: the to-visit and
// visited tabs of the task (the request per tab, the count bar, the rows), a revisit call that
// the server records before the number is dialled and that moves the customer to the visited
// tab, a customer without a number, only digits, "+" and "-" dialled, coupons sent to one
// customer, and the batch page: the rows handed over, the choice kept by customer in the order
// made, the chosen customers handed to the coupon page, a pull starting the choice afresh; a call
// whose answer is lost judged by the visited customers read again, recorded once.

#include "QNTestMain.h"
#include "QNMarkupLabel.h"
#include "ECMyCustomerPageListModel.h"
#include "ECRevisitAllCustomerCell.h"
#include "ECRevisitAllCustomerController.h"
#include "ECRevisitBatchOperationController.h"
#include "ECRevisitBatchOperationView.h"
#include "ECRevisitCategoryContainer.h"
#include "ECCusmainSearchController.h"
#include "ECSearchBar.h"
#include "ECSendCouponsPageController.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNCallManagerVC.h"
#include "QNCommonSearchBar.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNRoundedBox.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuideTaskCustomers.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {
// Drives the revisit pages by taps and compares what the screen shows with the requests the
// sandbox gateway received. A typical case opens a task by its id, waits for a tab to load, acts
// on a row and then looks at request counts, last parameters, toasts and dialled numbers. The
// routes named here are the keys for counting requests, for fixtures and for injected faults.
// Pages and answers arrive through the event loop, so the cases wait for a state before they read
// it. The gateway and the stage are shared, which is why counts and toasts mean something only
// after init() has run.
const QString kRevisitListRoute = QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList");
const QString kRevisitSettingRoute = QStringLiteral("ZODud.guideReturnVisit.getVisitSetting");
const QString kRevisitCallRoute = QStringLiteral("ZODud.guideReturnVisit.visitCall");

// The customers the coupon sending page was handed, by wid.
QList<qint64> revisitCouponWids(ECSendCouponsPageController *page)
{
    QList<qint64> out;
    // A page that was handed no list gives an empty result. The order of the rows is kept, so a
    // caller can compare the order of choice as well as the customers.
    if (const ECSendCouponsCustomerList &rows = page->selectedCustomerArr()) {
        for (const ECMyCustomerRow &row : *rows)
            out << row->wid;
    }
    return out;
}

// The wids come in row order, so an index into the result is also a row number for customerAt()
// and cellAt().
QList<qint64> revisitWids(ECRevisitAllCustomerViewModel *vm)
{
    QList<qint64> wids;
    for (int row = 0; row < vm->dataList().size(); ++row)
        wids << vm->customerAt(row)->customerWid;
    return wids;
}
} // namespace

// One stage with one window and one gateway serves all cases, and init() and cleanup() reset it
// around each. The helpers report failure by null or false instead of asserting, because a failed
// QVERIFY only leaves the function it stands in. A case therefore has to check what a helper
// returns before going on.
class tst_ECRevisitCustomers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage in initTestCase(); nothing here deletes it.
    SandboxGateway *m_gateway = nullptr;
    // The URLs that calls asked to open, in order. init() empties the list, so a size of 1 means
    // one call within the present case.
    QList<QUrl> m_dialled;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Both flags must be clear before the top controller can be taken as the page the user has
    // arrived at.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Waits until a visible Page is on top with no transition running, and gives null if that does
    // not happen in time. The pointer is taken anew on each poll, so a page passed over during a
    // transition is not kept. The result goes through `found`, because the last poll may have left
    // a page that was not visible yet.
    template<class Page>
    Page *topOf()
    {
        Page *page = nullptr;
        const bool found = QNTestRunner::waitFor([&] {
            page = settled() ? qobject_cast<Page *>(nav()->topViewController()) : nullptr;
            return page && page->isVisible();
        });
        return found ? page : nullptr;
    }

    // True once the list shows exactly `rows` rows and nothing is still under way. The row count
    // alone could be left from an earlier load, so the refresh header and the running transfers
    // are checked too. A list with rows must also have its first cell, which the cases go on to
    // read or tap; with 0 rows no cell is expected.
    static bool loaded(QNBaseGeneralTableController *list, int rows)
    {
        return QNTestRunner::waitFor([list, rows] {
            QNRefreshHeader *header = list->tableView()->refreshHeader();
            return list->isVisible() && (!header || !header->isRefreshing()) && QNTestTransfers::running() == 0
                   && list->tableView()->numberOfRowsInSection(0) == rows
                   && (rows == 0 || list->tableView()->cellForRowAtIndexPath({0, 0}));
        });
    }

    // The page is asked for by class name with a parameter map, not constructed here. The result
    // is null if it does not come to the top.
    ECRevisitCategoryContainer *openTask(qint64 taskId, const QString &title)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRevisitCategoryContainer"),
                                          {{"title", title}, {"revisitTaskId", taskId}});
        return topOf<ECRevisitCategoryContainer>();
    }

    // Index 0 is the tab of customers still to visit and index 1 that of the visited ones,
    // matching the visitStatus each sends. An index out of range gives null, as does a controller
    // of another type.
    static ECRevisitAllCustomerController *tab(ECRevisitCategoryContainer *page, int index)
    {
        return qobject_cast<ECRevisitAllCustomerController *>(page->subViewControllerArray.value(index));
    }

    // Reports only that the tap was made; the tab's rows may still be loading, so callers go on to
    // wait with loaded().
    bool tapTab(QNBasePageController *page, int index)
    {
        QNPageMenuView *bar = page->menuView();
        return bar && QNTestInput::tap(bar, bar->itemRect(index).center().toPoint());
    }

    // Looks the sheet up among the window's children and waits until it stands still with the
    // expected number of rows. `rows` includes the closing "取消", so three methods make a sheet of
    // 4.
    QNFilterViewController *sheet(int rows)
    {
        QNFilterViewController *found = nullptr;
        if (!QNTestRunner::waitFor([&] {
                // Cleared on each poll, since a sheet found earlier may have been hidden or
                // destroyed while waiting.
                found = nullptr;
                for (auto *each : m_stage.window()->findChildren<QNFilterViewController *>())
                    if (each->isVisible())
                        found = each;
                return found && !found->isAnimating() && found->tableView()->numberOfRowsInSection(0) == rows;
            }))
            return nullptr;
        return found;
    }

    // Taps the row's revisit button and picks `title` from the sheet of `rows` methods.
    [[nodiscard]] bool revisit(ECRevisitAllCustomerController *list, int row, const QString &title, int rows)
    {
        ECRevisitAllCustomerCell *cell = list->cellAt(row);
        if (!cell || !QNTestInput::tap(cell->revisitButton()))
            return false;
        QNFilterViewController *filter = sheet(rows);
        if (!filter)
            return false;
        // The row is found by its text because the order of the methods follows the server's
        // answer. A title that is not offered leaves -1, and the helper fails instead of tapping
        // another method.
        int index = -1;
        for (int i = 0; i < filter->dataList().size(); ++i)
            if (filter->dataList().at(i).toString() == title)
                index = i;
        if (index < 0 || !QNTestTable::tapRow(filter->tableView(), {0, index}))
            return false;
        // The sheet must be gone before this counts as done; otherwise the next tap of the case
        // could land on the sheet and not on the page.
        return QNTestRunner::waitFor([this] {
            for (auto *each : m_stage.window()->findChildren<QNFilterViewController *>())
                if (each->isVisible())
                    return false;
            return true;
        });
    }

    // Offers modes 1, 2 and 3, which revisitMethods() shows to be "打电话", "发消息" and "送券"; with "取消"
    // the sheet has 4 rows. Call it before the first revisit tap, because a usable list is kept by
    // the view model and not asked for again.
    void allowAllMethods()
    {
        m_gateway->setFixture(kRevisitSettingRoute, {{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"visitMode", QJsonArray{1, 2, 3}}}}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        m_gateway = m_stage.gateway();
        // Records the URL and answers that it was opened, so the app goes on as after a real call
        // while nothing is dialled.
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled.append(url);
            return true;
        });
    }

    void cleanupTestCase()
    {
        // The opener captured this object, so it is taken back before the object goes away.
        QNCallManagerVC::setUrlOpener(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // The revisits of the case before are forgotten.
        m_gateway->service<SandboxGuideTaskCustomers>().reset();
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.guider#all;zoDud#work.mycustomer"));
        // The session is copied, changed in its wid alone and put back, so its other fields keep
        // their values.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
        // A toast or a number left from another case would upset checks such as "not shown" or
        // "dialled once".
        QNTestToast::clearAll();
        m_dialled.clear();
    }

    // Pages are taken down right after their case; init() resets once more, which also covers the
    // first case.
    void cleanup() { QVERIFY(m_stage.reset()); }

    // A task's customers over a first page the tab cannot read: told, no rows, no
    // "暂无待回访客户".
    void firstPageIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Names are shown as written, markup and all. A page keeping only its first key
        // ("isFinished") is the page an empty task sends with its empty list left out: no
        // customers, the empty state.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        // Each row carries an index into kinds(), and the case looks the fault up again by it, so
        // the order must be the same in both places. An empty message means that nothing is to be
        // told.
        for (int k = 0; k < all.size(); ++k)
            QTest::newRow(all.at(k).name) << k
                                          << (all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly
                                                  ? QString()
                                                  : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("回访客户数据有误，请稍后重试"), telling));
    }
    void firstPageIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Set before the page opens, because the first tab asks for its customers without any tap.
        m_gateway->setBehaviour(kRevisitListRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(toVisit);
        // The count comes first for a reason: before the request is sent nothing is running
        // either, and the other two conditions could hold too early.
        QTRY_VERIFY(m_gateway->count(kRevisitListRoute) >= 1 && QNTestTransfers::running() == 0
                    && !toVisit->tableView()->refreshHeader()->isRefreshing());
        m_gateway->clearBehaviours();
        // No message covers two outcomes. The page with only its first key is read as a task
        // without customers and shows the empty state; with the other kinds the page stays
        // readable and its rows appear.
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("回访客户数据有误，请稍后重试")));
            if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::FirstKeyOnly)
                QTRY_VERIFY(toVisit->tableView()->isEmptyDataSetVisible());
            else
                QTRY_VERIFY(toVisit->tableView()->numberOfRowsInSection(0) > 0);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(toVisit->tableView()->numberOfRowsInSection(0), 0);
        // A page that could not be read must not look like a task without customers, so the empty
        // state stays hidden and only the toast speaks.
        QVERIFY(!toVisit->tableView()->isEmptyDataSetVisible());
    }

    // A revisit setting the tab cannot read: told, and no sheet of methods opens.
    void unreadableSettingOpensNoSheet()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // Set on the setting route only after the list has loaded, so the tap on the revisit
        // button is what meets the fault.
        m_gateway->setBehaviour(kRevisitSettingRoute, QNTestBadAnswers::behaviour(SandboxGateway::DataFault::NoData));
        ECRevisitAllCustomerCell *cell = toVisit->cellAt(0);
        QVERIFY(cell);
        QN_TAP(cell->revisitButton());
        QTRY_VERIFY(m_gateway->count(kRevisitSettingRoute) >= 1 && QNTestTransfers::running() == 0);
        m_gateway->clearBehaviours();
        QVERIFY(QNTestToast::consume(QStringLiteral("回访方式数据有误，请稍后重试")));
        // A hidden sheet may still be among the children, so visibility is what counts, not
        // existence.
        for (auto *each : m_stage.window()->findChildren<QNFilterViewController *>())
            QVERIFY(!each->isVisible());
    }

    void theTwoTabsOfATask()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // The request for the first page: status 0, page 1 of 10 rows. The search key is left out
        // altogether, not sent empty.
        const QJsonObject sent = m_gateway->lastParam(kRevisitListRoute);
        QCOMPARE(sent.value("cyclicQuestId").toInteger(), 97001);
        QCOMPARE(sent.value("visitStatus").toInt(), 0);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QVERIFY(!sent.contains("customerSearch"));
        QCOMPARE(revisitWids(toVisit->viewModel()), (QList<qint64>{2008, 2009, 2010}));
        QVERIFY(toVisit->batchView() && toVisit->batchView()->isVisible());
        QTRY_COMPARE(toVisit->batchView()->batchTip()->text(), QStringLiteral("共3个客户"));
        ECRevisitAllCustomerCell *cell = toVisit->cellAt(0);
        QVERIFY(cell->revisitButton()->isEnabled());
        // The revisit button: rounded by 12.5 and cut to it.
        const QNRoundedBox *pill = QNRoundedBox::of(cell->revisitButton());
        QVERIFY(pill);
        QCOMPARE(pill->look().radius, 12.5);
        QVERIFY(pill->look().clip);
        QVERIFY(!cell->selectedButton()->isVisible());
        QCOMPARE(cell->latelyLabel()->text(), QStringLiteral("-"));
        // One bulleted line per task the customer belongs to.
        const ECRevisitAllCustomerModelPtr first = toVisit->viewModel()->customerAt(0);
        QVERIFY(!first->relateCyclicQuest.isEmpty());
        // Builds the expected text from the titles, with the break put before each line but the
        // first. Titles A and B give "· A", a line break and "· B", with none at the end.
        QString lines;
        for (const QString &title : first->relateCyclicQuest)
            lines += (lines.isEmpty() ? QStringLiteral("· ") : QStringLiteral("\n· ")) + title;
        QCOMPARE(first->taskContent, lines);
        // Shown as those lines, 5 points apart, in #8A8A8F: no markup in sight.
        QNMarkupLabel *content = cell->contentLabel();
        QCOMPARE(content->shownText(), lines);
        QCOMPARE(content->lineSpacing(), 5.0);
        QCOMPARE(content->palette().color(QPalette::WindowText), QColor(QStringLiteral("#8A8A8F")));

        QVERIFY(tapTab(page, 1));
        ECRevisitAllCustomerController *visited = tab(page, 1);
        QVERIFY(loaded(visited, 1));
        QCOMPARE(m_gateway->lastParam(kRevisitListRoute).value("visitStatus").toInt(), 1);
        // The visited tab is built without the batch bar, so the pointer is null and not merely
        // hidden.
        QVERIFY(!visited->batchView());
        ECRevisitAllCustomerCell *done = visited->cellAt(0);
        QCOMPARE(done->latelyLabel()->text(), QStringLiteral("最近回访：2026-12-17 11:20"));
        QVERIFY(!done->revisitButton()->isEnabled());
        // A visited row opens nothing.
        QN_TAP_ROW(visited->tableView(), {0, 0});
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(nav()->topViewController(), page);

        // A customer still to visit opens the customer's detail.
        QVERIFY(tapTab(page, 0));
        QVERIFY(loaded(toVisit, 3));
        QN_TAP_ROW(toVisit->tableView(), {0, 0});
        // The detail page is held as a plain widget and judged by its class name and its queryWid
        // property, so its header is not needed here.
        QWidget *detail = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] {
            // The task page stays on top until the push begins, so a settled stage alone is not
            // enough; the top must also be another page.
            detail = settled() ? nav()->topViewController() : nullptr;
            return detail && detail != page;
        }));
        QCOMPARE(QString::fromLatin1(detail->metaObject()->className()), QStringLiteral("ECMyCustomerDetailViewController"));
        QCOMPARE(detail->property("queryWid").toLongLong(), 2008);
    }

    void aCallIsRecordedThenDialled()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        QVERIFY(revisit(toVisit, 0, QStringLiteral("打电话"), 3));
        QTRY_COMPARE(m_dialled.size(), 1);
        // Read without waiting, right after the number came out: the record must already have been
        // sent by then. A record sent after dialling could still be missing here.
        QCOMPARE(m_gateway->count(kRevisitCallRoute), 1);
        QCOMPARE(m_gateway->lastParam(kRevisitCallRoute).value("customerWids").toArray(), QJsonArray{2008});
        QCOMPARE(m_dialled.first().path(), QStringLiteral("13900002008"));
        // The server now counts the customer as visited: both tabs show it so.
        QVERIFY(tapTab(page, 1));
        // The two tabs move together: 3 and 1 customers before the call, 2 and 2 after it. Both
        // have to load again when shown, since the rows they held before are out of date.
        QVERIFY(loaded(tab(page, 1), 2));
        QVERIFY(revisitWids(tab(page, 1)->viewModel()).contains(2008));
        QVERIFY(tapTab(page, 0));
        QVERIFY(loaded(toVisit, 2));
        QTRY_COMPARE(toVisit->batchView()->batchTip()->text(), QStringLiteral("共2个客户"));
    }

    // The answer of the call's record is lost after the server made it: the visited customers read
    // again show it, the user is told "网络异常，已刷新最新状态" and no failure, the number is
    // dialled and the call recorded once. With the re-read down too, the failure is told and a
    // second tap resends the same call under the same request id.
    void lostAnswerOfACall_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rereadDown");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind << false;
        QTest::newRow("truncated body, its re-read down, then a second tap") << QStringLiteral("truncated body") << true;
    }
    void lostAnswerOfACall()
    {
        QFETCH(QString, kind);
        QFETCH(bool, rereadDown);
        // Named so that it lives to the end of the case; an unnamed temporary would be destroyed
        // on this very line.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // Set after the list has loaded, as is the list fault below. Set earlier, the single
        // failing list answer would be used up by the opening of the page and the re-read would
        // succeed.
        m_gateway->setBehaviour(kRevisitCallRoute, ECTestLostAnswer::behaviour(kind));
        if (rereadDown) {
            SandboxGateway::Behaviour listDown;
            listDown.httpStatus = 502;
            listDown.malformedBody = true;
            // One failure only: the re-read after the lost answer gets it, while the later reads
            // for the tabs are answered normally.
            listDown.times = 1;
            m_gateway->setBehaviour(QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList"), listDown);
        }
        QVERIFY(revisit(toVisit, 0, QStringLiteral("打电话"), 3));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRevisitCallRoute, kind));
        if (rereadDown) {
            QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            // While it is unknown whether the server recorded the call, the number is held back.
            QVERIFY(m_dialled.isEmpty());
            // This text claims a refreshed state, which would be untrue after a failed re-read.
            QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
            // The failed re-read left the rows as they were, so row 0 is still customer 2008 and
            // the second tap repeats the same call.
            QVERIFY(revisit(toVisit, 0, QStringLiteral("打电话"), 3));
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
            // The user hears one thing only: once the re-read has settled the matter, no failure
            // text may stand beside the notice.
            for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
                QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
        }
        QTRY_COMPARE(m_dialled.size(), 1);
        QCOMPARE(m_dialled.first().path(), QStringLiteral("13900002008"));
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kRevisitCallRoute);
        // With one request, last and first are the same entry and the comparison below holds by
        // itself. It tells something in the case of the second tap, where two requests must carry
        // one id.
        QCOMPARE(ids.size(), rereadDown ? 2 : 1);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QVERIFY(tapTab(page, 1));
        QVERIFY(loaded(tab(page, 1), 2));
        QVERIFY(revisitWids(tab(page, 1)->viewModel()).contains(2008));
    }

    void aCustomerWithoutNumber()
    {
        ECRevisitCategoryContainer *page = openTask(95001, QStringLiteral("沉睡客户回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        // The number of customers in this task is not fixed here, so the table is compared with
        // the size of its own model. The check for a non-empty list keeps 0 rows against 0
        // customers from passing before the first answer.
        QVERIFY(QNTestRunner::waitFor([&] { return loaded(toVisit, int(toVisit->viewModel()->dataList().size())) && !toVisit->viewModel()->dataList().isEmpty(); }));
        // indexOf gives -1 if the customer is not in the list, which the next check catches before
        // it is used as a row.
        const int row = int(revisitWids(toVisit->viewModel()).indexOf(2001));
        QVERIFY(row >= 0);
        QVERIFY(toVisit->viewModel()->customerAt(row)->customerPhone.isEmpty());
        QVERIFY(revisit(toVisit, row, QStringLiteral("打电话"), 3));
        QVERIFY(QNTestToast::appears(QStringLiteral("该客户暂未绑定手机号")));
        // The missing number stops the revisit before anything is sent, so the customer is not
        // counted as visited for a call that was never made.
        QCOMPARE(m_gateway->count(kRevisitCallRoute), 0);
        QVERIFY(m_dialled.isEmpty());
    }

    void onlyDigitsPlusAndDashAreDialled_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("plain") << "13900002008" << "13900002008";
        // The space goes while the plus sign and both dashes stay: 17 characters become 16.
        QTest::newRow("country code and dashes") << "+86 139-0000-2008" << "+86139-0000-2008";
        // The letters and the colon are dropped, so only the digits of such a text remain and it
        // cannot bring a scheme of its own.
        QTest::newRow("another scheme") << "sms:10086" << "10086";
        QTest::newRow("command text") << "138;ls&x" << "138";
        // The result is empty, not the text as it came, so a caller can tell that there is nothing
        // to dial.
        QTest::newRow("nothing dialable") << "暂无" << "";
    }
    void onlyDigitsPlusAndDashAreDialled()
    {
        QFETCH(QString, phone);
        QFETCH(QString, dialled);
        QCOMPARE(ECRevisitAllCustomerController::dialableNumber(phone), dialled);
    }

    // The methods the merchant allows, in the order sent, "取消" last; a list without any is not
    // kept, so the next revisit asks again, while a kept one serves without a request.
    void revisitMethods_data()
    {
        QTest::addColumn<QJsonArray>("modes");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("all three") << QJsonArray{1, 2, 3} << QStringList{"打电话", "发消息", "送券", "取消"};
        // The modes 3, 1 give "送券" before "打电话": the server's order is kept and not sorted by
        // number.
        QTest::newRow("in the order sent") << QJsonArray{3, 1} << QStringList{"送券", "打电话", "取消"};
        QTest::newRow("unknown skipped") << QJsonArray{9, 2} << QStringList{"发消息", "取消"};
        // With no usable method "取消" is left out as well; the list is empty instead of holding a
        // lone way out.
        QTest::newRow("none usable") << QJsonArray{7} << QStringList{};
        QTest::newRow("empty") << QJsonArray{} << QStringList{};
    }
    void revisitMethods()
    {
        QFETCH(QJsonArray, modes);
        QFETCH(QStringList, methods);
        m_gateway->setFixture(kRevisitSettingRoute, {{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"visitMode", modes}}}});
        // A model of its own for each data row, so that no list kept from the row before can
        // answer.
        ECRevisitAllCustomerViewModel model;
        for (int ask = 1; ask <= 2; ++ask) {
            // Tells "not answered yet" from "answered with an empty list", which the last two rows
            // expect. A failed answer leaves it unset, and the wait below runs out.
            std::optional<QStringList> got;
            model.queryRevisitMethodsWithCompletion([&got](const QStringList &list, bool ok) {
                if (ok)
                    got = list;
            });
            QTRY_VERIFY(got.has_value());
            QCOMPARE(*got, methods);
            // For "all three" the count is 1 after both asks, since the second is served from the
            // kept list. For "empty" it is 1 and then 2.
            QCOMPARE(m_gateway->count(kRevisitSettingRoute), methods.isEmpty() ? ask : 1);
        }
    }

    void aMessageIsRecorded()
    {
        const QString messagePath = QStringLiteral("/zodud/ec/guideCustomer/customerMessage");
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        QVERIFY(revisit(toVisit, 2, QStringLiteral("发消息"), 3));
        // A message has its own request, counted under its path; the route that records calls must
        // stay untouched, as the last check of the case shows.
        QTRY_COMPARE(m_gateway->count(messagePath), 1);
        QCOMPARE(m_gateway->lastParam(messagePath).value("customerWid").toInteger(), 2010);
        QCOMPARE(m_gateway->lastParam(messagePath).value("terminal").toInt(), 2);
        QCOMPARE(m_gateway->count(kRevisitCallRoute), 0);
    }

    void couponsForOneCustomer()
    {
        allowAllMethods();
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // Four rows, because allowAllMethods() has added to what the sheet offers in the other
        // cases; a wrong count makes sheet() wait in vain.
        QVERIFY(revisit(toVisit, 1, QStringLiteral("送券"), 4));
        auto *coupons = topOf<ECSendCouponsPageController>();
        QVERIFY(coupons);
        QCOMPARE(revisitCouponWids(coupons), QList<qint64>{2009});
        const ECMyCustomerRows &rows = *coupons->selectedCustomerArr();
        QCOMPARE(rows.first()->nickname, QStringLiteral("周洋"));
        // Status 2 is what ECMyCustomerPageListModel::handOff() gives a row, so the customer
        // arrives on the coupon page already chosen.
        QCOMPARE(rows.first()->selectBtnStatus, 2u);
        QCOMPARE(coupons->from(), 2u);
        // Sent outside a coupon task: the page serves no task.
        QCOMPARE(coupons->viewModel()->cyclicQuestId, 0);
        QCOMPARE(m_gateway->count(kRevisitCallRoute), 0);
    }

    void batchChoice()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // The baseline for two later checks: opening the batch page must not raise it, and the
        // pull must.
        const int asked = m_gateway->count(kRevisitListRoute);
        QN_TAP(toVisit->batchView());
        ECRevisitBatchOperationController *batch = topOf<ECRevisitBatchOperationController>();
        QVERIFY(batch);
        // The rows the list held, nothing chosen, nothing asked.
        QVERIFY(loaded(batch, 3));
        QCOMPARE(m_gateway->count(kRevisitListRoute), asked);
        QCOMPARE(batch->windowTitle(), QStringLiteral("已选0位待访客户"));
        QVERIFY(!batch->batchView()->sendCouponButton()->isEnabled());
        QVERIFY(batch->cellAt(0)->selectedButton()->isVisible());
        QVERIFY(!batch->cellAt(0)->revisitButton()->isVisible());
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(batch));

        QN_TAP_ROW(batch->tableView(), {0, 0});
        QN_TAP_ROW(batch->tableView(), {0, 1});
        QTRY_COMPARE(batch->windowTitle(), QStringLiteral("已选2位待访客户"));
        QVERIFY(batch->batchView()->sendCouponButton()->isEnabled());
        QVERIFY(batch->cellAt(0)->itemIsSelected());
        // Unchosen and chosen again: once, at the end.
        QN_TAP_ROW(batch->tableView(), {0, 0});
        QTRY_COMPARE(batch->windowTitle(), QStringLiteral("已选1位待访客户"));
        QN_TAP_ROW(batch->tableView(), {0, 0});
        QTRY_COMPARE(batch->windowTitle(), QStringLiteral("已选2位待访客户"));
        // Both were chosen as 2008, 2009. Taking 2008 out leaves 2009, and choosing it again
        // appends it, which gives 2009, 2008. The coupon page must receive them in this order, not
        // in row order.
        QCOMPARE(batch->viewModel()->didSelectCustomerWids, (QList<qint64>{2009, 2008}));

        QN_TAP(batch->batchView()->sendCouponButton());
        auto *coupons = topOf<ECSendCouponsPageController>();
        QVERIFY(coupons);
        QCOMPARE(revisitCouponWids(coupons), (QList<qint64>{2009, 2008}));
        QCOMPARE(coupons->from(), 2u);
        QVERIFY(nav()->popViewControllerAnimated(false));
        // Fetched again through topOf(), which waits until the batch page is back on top and
        // visible before it is swiped.
        batch = topOf<ECRevisitBatchOperationController>();
        QVERIFY(batch);

        // A pull reloads the customers from the server; the choice starts afresh.
        QVERIFY(QNTestInput::swipe(batch->tableView()->viewport(), QPoint(0, 400)));
        // The new request has to be seen first. The three rows from before are still in the table,
        // so loaded(batch, 3) on its own could pass without any reload.
        QTRY_VERIFY(m_gateway->count(kRevisitListRoute) > asked);
        QVERIFY(loaded(batch, 3));
        QTRY_COMPARE(batch->windowTitle(), QStringLiteral("已选0位待访客户"));
        QVERIFY(!batch->batchView()->sendCouponButton()->isEnabled());
        QVERIFY(!batch->cellAt(0)->itemIsSelected());

        // Only "取消" leaves.
        QVERIFY(batch->cancelItem());
        QN_TAP(batch->cancelItem()->customView());
        QVERIFY(topOf<ECRevisitCategoryContainer>());
    }

    // A chosen row is filled again alone: its new circle fades in, the row beside it stays.
    void batchRowFadesAsItIsChosen()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        QN_TAP(toVisit->batchView());
        ECRevisitBatchOperationController *batch = topOf<ECRevisitBatchOperationController>();
        QVERIFY(batch);
        QVERIFY(loaded(batch, 3));
        QNTableView *table = batch->tableView();
        // Kept to compare by address later: a table that filled this row again with another cell
        // would give a different pointer.
        QNTableViewCell *beside = table->cellForRowAtIndexPath({0, 1});
        QVERIFY(beside);

        // With instant animations the fade could be over before it is looked at, so they run in
        // real time here.
        PZAnimationClock::setInstant(false);
        // A failed QVERIFY returns at once, so the guard is what turns instant animations on again
        // for the cases that follow.
        const auto instantAgain = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        QN_TAP_ROW(table, {0, 0});
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 0}));
        // The effect is on the cell only while it fades, so what matters is read now and checked
        // after the fade. A duration of -1 stands for no animation found.
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(table->cellForRowAtIndexPath({0, 0})->graphicsEffect());
        const QPropertyAnimation *in = fade ? fade->findChild<QPropertyAnimation *>() : nullptr;
        const int duration = in ? in->duration() : -1;
        const bool besideStill = table->cellForRowAtIndexPath({0, 1}) == beside && !beside->graphicsEffect();
        // Waits for the effect to be removed. From here on `fade` may point to a destroyed object,
        // so it is only tested for null and not used.
        QTRY_VERIFY(!table->cellForRowAtIndexPath({0, 0})->graphicsEffect());
        QVERIFY2(fade, "the chosen row fades in");
        QCOMPARE(duration, 250);
        QVERIFY(besideStill);
        QVERIFY(batch->cellAt(0)->itemIsSelected());
        QCOMPARE(batch->windowTitle(), QStringLiteral("已选1位待访客户"));
    }

    void searchKeepsTheTabsTaskAndStatus()
    {
        ECRevisitCategoryContainer *page = openTask(97001, QStringLiteral("新客首次回访"));
        QVERIFY(page);
        ECRevisitAllCustomerController *toVisit = tab(page, 0);
        QVERIFY(loaded(toVisit, 3));
        // Drops the request that filled the tab, so the count of 0 further down speaks for the
        // search page alone.
        m_gateway->clearReceived();
        QN_TAP(toVisit->searchBar());
        ECCusmainSearchController *search = topOf<ECCusmainSearchController>();
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索待访客户"));
        QCOMPARE(search->searchView()->searchBar()->placeholder(), QStringLiteral("请输入客户昵称、手机号搜索"));
        // The results are shown by the same kind of controller as the tab, set up with the tab's
        // task and status. The flag for search keeps it from loading by itself, and it has no
        // search bar since the page around it provides one.
        auto *results = qobject_cast<ECRevisitAllCustomerController *>(search->subViewController());
        QVERIFY(results);
        QCOMPARE(results->viewModel()->cyclicQuestId, 97001);
        QCOMPARE(results->viewModel()->visitStatus, 0);
        QCOMPARE(results->viewModel()->searchType, 100);
        QVERIFY(results->viewModel()->isFromSearchController);
        QVERIFY(!results->searchBar());
        // On screen, it still waits for a search.
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kRevisitListRoute), 0);
        QN_TYPE(search->searchView()->searchBar()->searchBarField(), QStringLiteral("黄"));
        QN_TAP(search->searchView()->searchBtn());
        // Exactly one request: showing the results list and typing the text must not have sent any
        // of their own.
        QTRY_COMPARE(m_gateway->count(kRevisitListRoute), 1);
        const QJsonObject sent = m_gateway->lastParam(kRevisitListRoute);
        // The search text comes in addition to the task and the status, so the search stays within
        // the customers still to visit of this task.
        QCOMPARE(sent.value("customerSearch").toString(), QStringLiteral("黄"));
        QCOMPARE(sent.value("cyclicQuestId").toInteger(), 97001);
        QCOMPARE(sent.value("visitStatus").toInt(), 0);
    }
};

QN_TEST_MAIN(tst_ECRevisitCustomers)
#include "tst_ECRevisitCustomers.moc"
