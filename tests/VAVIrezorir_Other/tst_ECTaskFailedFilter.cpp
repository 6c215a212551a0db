// The failed sends' filter as a user meets it from the list, against the sandbox gateway: the
// groups as sections (the first header without separator), one choice per group with the
// choice list in the order the choices were last made, a second tap clearing a choice, confirm
// (the list reloads with "filterList" and its filter icon lights), confirm with nothing chosen,
// cancel and close leaving the list's filter as it was, reset emptying it and reloading, the
// marks kept between showings, and a failed group request.

#include "QNTestMain.h"
#include "ECTaskFailedFilterViewModel.h"
#include "ECTaskFailedFilterViews.h"
#include "ECTaskFailedListFilterController.h"
#include "ECTaskFailedListViewController.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestLines.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "VAVIrezorir_OtherModule.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The two requests whose counts and parameters the tests check: the list of failed sends and the
// filter's groups.
const QString kFailedFilterListApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskFailDetaiList");
const QString kFailedFilterGroupsApi = QStringLiteral("VAVIrezorir.commonTask.selectIssueResultFilterInfo");
// A qint64, because QCOMPARE needs both sides of one type and toInteger() returns that.
constexpr qint64 kFailedFilterTask = 880002;

using FailedFilterTap = QPair<int, int>; // section, option

// One choice as the filter holds it and the list sends it, for example fieldName "failReason" with
// value "2". The value is text, not a number.
QVariantMap failedFilterEntry(const char *field, const char *value)
{
    return {{QStringLiteral("fieldName"), QString::fromUtf8(field)}, {QStringLiteral("value"), QString::fromUtf8(value)}};
}

QVariantList failedFilterSent(const QJsonObject &param)
{
    // A missing "filterList" gives an empty list just as an empty one does, so tests that need the
    // key to be absent ask contains() instead.
    return param.value(QStringLiteral("filterList")).toArray().toVariantList();
}
} // namespace

// Runs against one page harness and its gateway, both set up once and reset before every test or
// data row. A test usually goes through openList(), openFilter() and tapOption(), then closes the
// filter and counts the list requests. The first request is openList()'s own, so a confirmed
// choice shows up as number 2 and a further reload as number 3.
class tst_ECTaskFailedFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // The filter last opened, for cleanup(). The QPointer turns null if the page is destroyed
    // first.
    QPointer<ECTaskFailedListFilterController> m_filter;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Opens the list by its class name with the task's id, then waits for the transition, the
    // first request and the end of the refresh. Returns null if the page never came or its refresh
    // did not end, so callers check it with QVERIFY.
    ECTaskFailedListViewController *openList()
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECTaskFailedListViewController"),
                                          false, {{QStringLiteral("mainTaskId"), kFailedFilterTask}});
        ECTaskFailedListViewController *page = nullptr;
        // The QTRY macros leave a failing function with a plain return, which will not compile in
        // one that returns a pointer; the void lambda gives them a place. A failure leaves only
        // the lambda, so the page is tested again below.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECTaskFailedListViewController *>(nav()->topViewController()))
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
            // Exactly 1, which relies on init() having reset the gateway: a count left from an
            // earlier test would fail here.
            QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 1, QNTestRunner::kPatienceMs);
        }();
        if (page && !readEnded(page))
            return nullptr;
        return page;
    }

    // The list's answer shown and its "正在刷新数据中..." gone, as a user waits for it.
    [[nodiscard]] static bool readEnded(ECTaskFailedListViewController *page)
    {
        // A table without a refresh header has nothing to wait for and counts as ended.
        return QNTestRunner::waitFor([page] {
            const QNRefreshHeader *header = page->tableView()->refreshHeader();
            return !header || !header->isRefreshing();
        });
    }

    // Taps the list's filter icon and waits for the page with its groups.
    ECTaskFailedListFilterController *openFilter(ECTaskFailedListViewController *page, int sections = 2)
    {
        if (!QNTestInput::tap(page->filterButton()))
            return nullptr;
        ECTaskFailedListFilterController *filter = page->filterViewController();
        // Kept before the waits below, so cleanup() can still dismiss the filter if one of them
        // fails.
        m_filter = filter;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(filter->isVisible(), QNTestRunner::kPatienceMs);
            // Waits for the number of groups, not for their cells; the cast gives both sides the
            // type of size(). The default of 2 fits the usual groups, and a test with its own
            // groups passes their number.
            QTRY_COMPARE_WITH_TIMEOUT(filter->viewModel()->filterInfoList.size(), qsizetype(sections), QNTestRunner::kPatienceMs);
        }();
        // Returned even if a wait failed; that failure has already been recorded for the test.
        return filter;
    }

    // Fetches the cells anew for each tap instead of holding them across taps, and returns false
    // for an option past the end.
    static bool tapOption(ECTaskFailedListFilterController *filter, int section, int option)
    {
        const QList<ECTaskFailedFilterCell *> cells = filter->optionCells(section);
        return option < cells.size() && QNTestInput::tap(cells.at(option));
    }

    // The marked options by position, section 0 first, whatever order they were tapped in;
    // filterList() is where the order of choice shows.
    static QList<FailedFilterTap> marked(ECTaskFailedListFilterController *filter)
    {
        QList<FailedFilterTap> chosen;
        // Both sections are read even if there is one group, as in sameValueTwiceInAGroup(), where
        // the second adds nothing.
        for (int section = 0; section < 2; ++section) {
            const QList<ECTaskFailedFilterCell *> cells = filter->optionCells(section);
            for (int i = 0; i < cells.size(); ++i)
                if (cells.at(i)->cellModel().isChoosed)
                    chosen.append({section, i});
        }
        return chosen;
    }

private slots:
    // The gateway pointer is there only after start(), so the business is registered after it. If
    // a check fails here, Qt Test runs none of the tests.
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

    // Runs before every data row too. The tests for bad groups search the recent messages, so a
    // toast left by an earlier row would end their wait too soon.
    void init()
    {
        QVERIFY(m_stage.reset());
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    // Also runs after a failed test, when the filter may still be open. m_filter is null if none
    // was opened or it is already destroyed.
    void cleanup()
    {
        // A page left on screen would cover the next test's list.
        if (m_filter && m_filter->isVisible())
            m_filter->dismiss();
    }

    void groupsAsSections()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QCOMPARE(filter->windowTitle(), QStringLiteral("筛选"));
        // The filter has to ask for the groups of the list's own task.
        QCOMPARE(m_gateway->lastParam(kFailedFilterGroupsApi).value("mainTaskId").toInteger(), kFailedFilterTask);
        QCOMPARE(filter->headerView(0)->itemLabel()->text(), QStringLiteral("失败原因"));
        QCOMPARE(filter->headerView(1)->itemLabel()->text(), QStringLiteral("优惠券"));
        QVERIFY(!filter->headerView(0)->separatedLine()->isVisible());
        QVERIFY(filter->headerView(1)->separatedLine()->isVisible());
        {
            // The separator runs 12.5 in from each side (within the half point whole points round).
            QWidget *header = filter->headerView(1);
            // Drawn at scale 2, so the inset of 12.5 points falls on pixel 25, and 24 to 26 allows
            // for the half point.
            const QImage drawn = QNTestLines::drawn(header, 2);
            const QColor line(0xE1, 0xE0, 0xE6);
            // If no pixel has the line's colour, first stays -1 and fails the range check below.
            int first = -1;
            int last = -1;
            for (int x = 0; x < drawn.width(); ++x) {
                // Only the top pixel row is searched: first keeps the leftmost match, last moves
                // on to the rightmost.
                if (drawn.pixelColor(x, 0) == line) {
                    last = x;
                    if (first < 0)
                        first = x;
                }
            }
            QVERIFY2(first >= 24 && first <= 26, qPrintable(QString::number(first)));
            // The same gap measured from the right: in a picture 750 pixels wide, a last match at
            // 724 leaves 750 - 1 - 724 = 25.
            QVERIFY2(drawn.width() - 1 - last >= 24 && drawn.width() - 1 - last <= 26, qPrintable(QString::number(last)));
            // The title 12.5 in (whole points) and 10 down, half the width, 20 high; the arrow
            // 20 from the right, 15 down, 10 × 10.
            const int w = header->width();
            const QRect title = filter->headerView(1)->itemLabel()->geometry();
            // The geometry is in whole points, so an x of 12 or 13 passes, and for a header 375
            // wide so does a title width of 187 or 188.
            QVERIFY2(qAbs(title.x() - 12.5) <= 0.5 && title.y() == 10 && title.height() == 20 && qAbs(title.width() - w / 2.0) <= 0.5,
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(title.x()).arg(title.y()).arg(title.width()).arg(title.height())));
            // The arrow's place is checked although it is hidden, as the next check after this
            // block shows.
            QCOMPARE(filter->headerView(1)->arrowImg()->geometry(), QRect(w - 20, 15, 10, 10));
        }
        QVERIFY(!filter->headerView(1)->arrowImg()->isVisible());
        QCOMPARE(filter->optionCells(0).size(), 3);
        QCOMPARE(filter->optionCells(1).at(1)->titleLabel()->text(), QStringLiteral("8折券"));
        // Two to a row, 170 x 30 on a 375-point screen.
        const QRect first = filter->optionCells(0).at(0)->geometry();
        const QRect second = filter->optionCells(0).at(1)->geometry();
        // An equal top puts both options in one row.
        QCOMPARE(first.top(), second.top());
        QCOMPARE(first.size(), QSize(170, 30));
        // With nothing chosen the left button cancels; once there is a choice it reads "重置", as
        // the tests below show.
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QCOMPARE(filter->bottomView()->rightBtn()->text(), QStringLiteral("确定"));
    }

    // Taps are pairs of section and option, both from 0. In the sandbox's groups, options 0 to 2
    // of "failReason" have the values "1" to "3", and options 0 and 1 of "couponId" have "501" and
    // "502".
    void choicesAndConfirm_data()
    {
        QTest::addColumn<QList<FailedFilterTap>>("taps");
        QTest::addColumn<QVariantList>("expected");
        QTest::addColumn<QString>("leftTitle");
        QTest::newRow("one option") << QList<FailedFilterTap>{{0, 1}}
                                    << QVariantList{failedFilterEntry("failReason", "2")} << "重置";
        // The second tap in section 0 replaces "1" by "3" and puts that group behind the coupon
        // chosen in between, so the result is 501, then 3.
        QTest::newRow("A, B, then A again moves A last")
            << QList<FailedFilterTap>{{0, 0}, {1, 0}, {0, 2}}
            << QVariantList{failedFilterEntry("couponId", "501"), failedFilterEntry("failReason", "3")} << "重置";
        // Option 0 of section 0 is chosen and cleared again. The coupon 502 remains, so the left
        // button must not fall back to "取消".
        QTest::newRow("second tap clears, left stays reset")
            << QList<FailedFilterTap>{{1, 1}, {0, 0}, {0, 0}}
            << QVariantList{failedFilterEntry("couponId", "502")} << "重置";
    }

    void choicesAndConfirm()
    {
        QFETCH(QList<FailedFilterTap>, taps);
        QFETCH(QVariantList, expected);
        QFETCH(QString, leftTitle);
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        for (const FailedFilterTap &tap : taps)
            QVERIFY(tapOption(filter, tap.first, tap.second));
        // Compares the order too, since the list is sent in the order of the choices.
        QCOMPARE(filter->filterList(), expected);
        // One mark per choice holds here because no two options of a group share a value;
        // sameValueTwiceInAGroup() covers the other case.
        QCOMPARE(marked(filter).size(), expected.size());
        QCOMPARE(filter->bottomView()->leftBtn()->text(), leftTitle);
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        // The list reloads from page 1 with exactly the choices, and lights its icon.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 2, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kFailedFilterListApi);
        QCOMPARE(failedFilterSent(param), expected);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        // The two icon names tell the states apart: this one while a filter is in force,
        // "ECOrderMagageFilter" without one.
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
    }

    // Confirming an unchanged, empty filter must close the page without reading the list again.
    void confirmWithNothingChosen()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        // A reload that must not happen cannot be waited for: the count is 1 already, so a QTRY
        // would pass at once. The pause gives a wrong request time to show up.
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kFailedFilterListApi), 1);
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
    }

    // Tells the filter in force, which the page holds, from the marks being edited, which the
    // filter holds: closing drops the edits and reopening shows the filter in force.
    void cancelKeepsTheListFilter()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QVERIFY(tapOption(filter, 0, 0));
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 2, QNTestRunner::kPatienceMs);
        // The filter must have finished closing before its icon on the list is tapped again.
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);

        // Reopened: the confirmed choice is marked and the left button reads "重置".
        QVERIFY(openFilter(page));
        // Uses the pointer from the first opening, so it relies on the page showing the same
        // filter controller each time.
        QCOMPARE(marked(filter), (QList<FailedFilterTap>{{0, 0}}));
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        // A change given up leaves the list's filter as it was.
        QVERIFY(tapOption(filter, 1, 1));
        // This second tap clears the confirmed reason, so the edited choice is now only coupon
        // 502, while the list still filters by reason "1".
        QVERIFY(tapOption(filter, 0, 0));
        // The left button is the reset one now; a change is given up by closing.
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(!filter->isVisible());
        // Asked of the page, not of the filter: this is what the next list request will carry.
        QCOMPARE(page->filterList(), QVariantList{failedFilterEntry("failReason", "1")});
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kFailedFilterListApi), 2);
        QVERIFY(openFilter(page));
        QCOMPARE(marked(filter), (QList<FailedFilterTap>{{0, 0}}));
        // Pulling the list again still sends the choice in force.
        page->tableHeaderBeginRefreshing();
        // Request 3 comes from the pull alone; closing the filter left the count at 2.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 3, QNTestRunner::kPatienceMs);
        QCOMPARE(failedFilterSent(m_gateway->lastParam(kFailedFilterListApi)),
                 QVariantList{failedFilterEntry("failReason", "1")});
    }

    // Covers both ways out without confirming: the left button while nothing is chosen, and the
    // close button after a choice.
    void cancelButtonLeavesNothingChosen()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QN_TAP(filter->bottomView()->leftBtn());
        QTRY_VERIFY(!filter->isVisible());
        QVERIFY(page->filterList().isEmpty());
        // Choose, then give it up: nothing reaches the list, and the marks go with it.
        QVERIFY(openFilter(page));
        QVERIFY(tapOption(filter, 1, 0));
        // With an option chosen the left button would reset, so giving up goes through the close
        // button.
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(!filter->isVisible());
        QVERIFY(page->filterList().isEmpty());
        // Reopened to see that the abandoned mark is gone and was not kept in the reused filter
        // page.
        QVERIFY(openFilter(page));
        QVERIFY(marked(filter).isEmpty());
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
    }

    // Reset works on its own: it closes the page, empties the filter in force and reads the list
    // again, with no confirm needed.
    void resetEmptiesAndReloads()
    {
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QVERIFY(tapOption(filter, 0, 1));
        QVERIFY(tapOption(filter, 1, 1));
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 2, QNTestRunner::kPatienceMs);
        // The filter has to be fully closed before it is opened again to reach the reset button.
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QVERIFY(openFilter(page));
        QN_TAP(filter->bottomView()->leftBtn()); // "重置"
        QTRY_VERIFY(!filter->isVisible());
        QVERIFY(page->filterList().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 3, QNTestRunner::kPatienceMs);
        // The key itself must be missing; an empty list under it would fail here.
        QVERIFY(!m_gateway->lastParam(kFailedFilterListApi).contains("filterList"));
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QVERIFY(openFilter(page));
        QVERIFY(marked(filter).isEmpty());
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        // The groups were asked for once, however often the page was shown.
        QCOMPARE(m_gateway->count(kFailedFilterGroupsApi), 1);
    }

    // Reset while the filtered read is still under way: the list is read again without the
    // filter (the running read carries the old one).
    void resetWhileTheFilteredReadRunsReadsAgain()
    {
        // The order is what counts: the filtered request is held, the reset is made, a third
        // request must go out, and only then is the held answer released.
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        ECTaskFailedListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        QVERIFY(tapOption(filter, 0, 1));
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Holds a single list request, the filtered one; the read after the reset is answered as
        // usual.
        held.times = 1;
        m_gateway->setBehaviour(kFailedFilterListApi, held);
        QN_TAP(filter->bottomView()->rightBtn());
        // Makes sure the filtered read is really waiting before the reset, or the test would only
        // repeat resetEmptiesAndReloads().
        QTRY_COMPARE(m_gateway->heldCount(kFailedFilterListApi), 1);
        QVERIFY(m_gateway->lastParam(kFailedFilterListApi).contains("filterList"));
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QVERIFY(openFilter(page));
        QN_TAP(filter->bottomView()->leftBtn()); // "重置"
        QTRY_VERIFY(!filter->isVisible());
        // The held request is number 2, so 3 proves that the reset did not wait for it or count on
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFailedFilterListApi), 3, QNTestRunner::kPatienceMs);
        QVERIFY(!m_gateway->lastParam(kFailedFilterListApi).contains("filterList"));
        // The old answer now arrives last; it must not bring back the filter or its lit icon, nor
        // leave the header refreshing.
        m_gateway->release(kFailedFilterListApi);
        QVERIFY(readEnded(page));
        QVERIFY(page->filterList().isEmpty());
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
    }

    // Options are marked by their value, not their position, so two with the same value are marked
    // together.
    void sameValueTwiceInAGroup()
    {
        QJsonObject group{{"fieldName", "failReason"}, {"filterName", "失败原因"}, {"filterType", 9},
                          {"filterValueList", QJsonArray{QJsonObject{{"name", "甲"}, {"value", "7"}},
                                                         QJsonObject{{"name", "乙"}, {"value", "7"}},
                                                         QJsonObject{{"name", "丙"}, {"value", "8"}}}}};
        // Set before the filter is first opened, because the groups are requested once and then
        // kept.
        m_gateway->setFixture(kFailedFilterGroupsApi,
                              {{"errcode", "0"}, {"errmsg", "success"},
                               {"data", QJsonObject{{"filterList", QJsonArray{group}}}}});
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        // One group in this answer, so openFilter() must wait for 1 and not for its default of 2.
        ECTaskFailedListFilterController *filter = openFilter(page, 1);
        QVERIFY(filter);
        QVERIFY(tapOption(filter, 0, 1));
        // A tap on option 1 with value "7" also marks option 0, which has the same value.
        QCOMPARE(marked(filter), (QList<FailedFilterTap>{{0, 0}, {0, 1}}));
        QVERIFY(tapOption(filter, 0, 2));
        // The choice of "8" replaces "7" for the whole group, so both earlier marks go.
        QCOMPARE(marked(filter), (QList<FailedFilterTap>{{0, 2}}));
        QCOMPARE(filter->filterList(), QVariantList{failedFilterEntry("failReason", "8")});
    }

    // Good groups that leave out what the filter maps with a default: a group without options
    // is its title alone and the others' options are chosen as ever; a group without its title
    // has an empty one. An option without its name is no choice to show: still told.
    void sparseGroups_data()
    {
        // "options" gives the expected number of options for each group in order; a "message" that
        // is not empty means that the whole answer is refused.
        QTest::addColumn<QJsonArray>("groups");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<QString>("message");
        // The complete group, used in every row beside the sparse one.
        const QJsonObject coupons{{"fieldName", "couponId"}, {"filterName", "优惠券"},
                                  {"filterValueList", QJsonArray{QJsonObject{{"name", "满减券"}, {"value", "c1"}},
                                                                 QJsonObject{{"name", "8折券"}, {"value", "c2"}}}}};
        QTest::newRow("a group without options")
            << QJsonArray{QJsonObject{{"fieldName", "failReason"}, {"filterName", "失败原因"}}, coupons} << QList<int>{0, 2} << QString();
        // Here "filterName" is missing as well, and null options count the same as none.
        QTest::newRow("a group with null options")
            << QJsonArray{QJsonObject{{"fieldName", "failReason"}, {"filterValueList", QJsonValue::Null}}, coupons}
            << QList<int>{0, 2} << QString();
        // The complete coupon group comes first, yet nothing of it is offered either: one nameless
        // option spoils the whole answer. The options column is not read in this row.
        QTest::newRow("an option without its name")
            << QJsonArray{coupons, QJsonObject{{"fieldName", "failReason"}, {"filterValueList", QJsonArray{QJsonObject{{"value", "7"}}}}}}
            << QList<int>{} << QStringLiteral("筛选项数据异常，请稍后重试");
    }
    void sparseGroups()
    {
        QFETCH(QJsonArray, groups);
        QFETCH(QList<int>, options);
        QFETCH(QString, message);
        m_gateway->setFixture(kFailedFilterGroupsApi, {{"errcode", "0"}, {"errmsg", "success"},
                                                       {"data", QJsonObject{{"filterList", groups}}}});
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        // openFilter() would wait for groups that never come, so the icon is tapped directly and
        // m_filter is set by hand for cleanup().
        if (!message.isEmpty()) {
            QVERIFY(QNTestInput::tap(page->filterButton()));
            m_filter = page->filterViewController();
            // The message may be shown by either presenter, so both are asked.
            QTRY_VERIFY_WITH_TIMEOUT(QNSVP::lastMessage() == message || PZToastPresenter::recentMessages().contains(message),
                                     QNTestRunner::kPatienceMs);
            QVERIFY(m_filter->viewModel()->filterInfoList.isEmpty());
            // With no groups there is no header at all, not even an empty one.
            QVERIFY(!m_filter->headerView(0));
            return;
        }
        ECTaskFailedListFilterController *filter = openFilter(page, int(options.size()));
        QVERIFY(filter);
        // openFilter() waited for the groups only; their cells may follow, so each count is tried
        // for a while.
        for (int section = 0; section < options.size(); ++section)
            QTRY_COMPARE(filter->optionCells(section).size(), options.at(section));
        QCOMPARE(filter->headerView(1)->itemLabel()->text(), QStringLiteral("优惠券"));
        // Tapping in the second section shows that the empty group before it does not shift the
        // sections: option 1 there is "c2".
        QVERIFY(tapOption(filter, 1, 1));
        QCOMPARE(filter->filterList(), QVariantList{failedFilterEntry("couponId", "c2")});
    }

    // Groups that cannot be read (or none given) are told and nothing is offered; a good answer
    // with a group without options is no such answer.
    void failedGroupRequest_data()
    {
        // An empty body stands for an answer with an error code, and an empty message for an
        // answer that must be accepted.
        QTest::addColumn<QByteArray>("rawBody");
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << QByteArray() << "筛选项加载失败";
        // The call itself succeeds, but "filterList" is text where an array is expected.
        QTest::newRow("unreadable groups")
            << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"success\",\"data\":{\"filterList\":\"x\"}}")
            << "筛选项数据异常，请稍后重试";
        // "errmsg" and the first group's options are left out; the groups must still be shown.
        QTest::newRow("good, a group without options")
            << QByteArray("{\"errcode\":\"0\",\"data\":{\"filterList\":[{\"fieldName\":\"failReason\",\"filterName\":\"失败原因\"},"
                          "{\"fieldName\":\"couponId\",\"filterName\":\"优惠券\",\"filterValueList\":[{\"name\":\"满减券\",\"value\":\"c1\"}]}]}}")
            << QString();
    }

    void failedGroupRequest()
    {
        QFETCH(QByteArray, rawBody);
        QFETCH(QString, message);
        SandboxGateway::Behaviour failure;
        if (rawBody.isEmpty()) {
            // The gateway's own error text is the one expected on screen, so the row's message
            // serves as both.
            failure.errcode = QStringLiteral("500100");
            failure.errmsg = message;
        } else {
            failure.rawBody = rawBody;
        }
        // Set before the list is opened, so it is in place when the filter first asks for its
        // groups.
        m_gateway->setBehaviour(kFailedFilterGroupsApi, failure);
        ECTaskFailedListViewController *page = openList();
        QVERIFY(page);
        if (message.isEmpty()) {
            ECTaskFailedListFilterController *filter = openFilter(page);
            QVERIFY(filter);
            QTRY_COMPARE(filter->optionCells(1).size(), 1);
            // The group without options still has its section and title, with no cells under it.
            QCOMPARE(filter->optionCells(0).size(), 0);
            QCOMPARE(filter->headerView(0)->itemLabel()->text(), QStringLiteral("失败原因"));
            return;
        }
        // As in sparseGroups(), the tap is made directly because openFilter() would wait for two
        // groups.
        QVERIFY(QNTestInput::tap(page->filterButton()));
        ECTaskFailedListFilterController *filter = page->filterViewController();
        m_filter = filter;
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::lastMessage() == message || PZToastPresenter::recentMessages().contains(message), QNTestRunner::kPatienceMs);
        QVERIFY(filter->viewModel()->filterInfoList.isEmpty());
        QVERIFY(!filter->headerView(0));
        // Confirm with nothing chosen only closes.
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        // The same pause as in confirmWithNothingChosen(): it gives an unwanted reload time to be
        // counted.
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kFailedFilterListApi), 1);
    }
};

// Supplies the test's main function; the .moc file is included after it because the Q_OBJECT class
// is declared in a .cpp, not in a header.
QN_TEST_MAIN(tst_ECTaskFailedFilter)
#include "tst_ECTaskFailedFilter.moc"
