// The customer list as a merchant and a guide use it against the sandbox gateway: customer
// management opened the way the workbench's entry opens it (pages of 10, 10 and 5, the summary
// under the list), the sort menu (a chosen option sends its "orderBy" and empties the
// conditions; a menu closed without a choice keeps them), the filter page (closed without "筛选"
// the query stays as it was; "筛选" commits and refreshes from page 1 with the sort title back
// on its first option), a customer group's list (its plain title, its group in the query), a
// row tap opening the detail, batch choice with its refusals, and route parameters that set
// only what the page declares.

#include "QNTestMain.h"
#include "QNElidedText.h"
#include "CTMediator.h"
#include "ECBatchProcessingBatchView.h"
#include "ECBatchProcessingCancelView.h"
#include "ECBatchProcessingView.h"
#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterCell.h"
#include "ECCustomerFiliterCollectionViewCell.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerListTestStage.h"
#include "ECMyCustomerCell.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerViewController.h"
#include "ECNavTitleView.h"
#include "PZImageView.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
using namespace ECCustomerListTestStage;

// The ids come in list order, so comparing with customerListRange() checks the order and the
// absence of duplicates as well as which customers are there.
QList<qint64> customerListWids(ECMyCustomerViewController *list)
{
    QList<qint64> wids;
    for (const ECMyCustomerRow &row : list->viewModel()->customers())
        wids << row->wid;
    return wids;
}

// What a customer row shows: its name, deal index and six lines.
QStringList customerRowTexts(ECMyCustomerCell *cell)
{
    // Name and deal index come first, then the lines in the cell's order.
    // pullDownKeepsUnchangedRows() compares these lists whole for kept rows and searches them for
    // the new text in a changed one.
    QStringList texts{cell->titleLabel()->text(), cell->percentageLabel()->text()};
    for (const ECMyCustomerCellLine &line : cell->lines())
        texts << line.text;
    return texts;
}

// Both ends are included: 1001 to 1010 gives ten ids, one page. A from above to gives an empty
// list.
QList<qint64> customerListRange(qint64 from, qint64 to)
{
    QList<qint64> wids;
    for (qint64 wid = from; wid <= to; ++wid)
        wids << wid;
    return wids;
}
} // namespace

// All cases share one harness and one sandbox gateway, started once and reset before each case.
// The helpers open a page or move it on and report failure as null or false, so a case has to
// verify their result before using it. The cases then check both sides: what the page shows and
// what the gateway recorded of its requests.
class tst_ECMyCustomerViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which matters because start() is given that
    // directory.
    QNPageHarness m_stage;
    // Taken from m_stage in initTestCase() and not deleted here; it is null until then.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Through the router's action as the workbench's "客户管理" entry dispatches it.
    ECMyCustomerViewController *openFromWorkbench(const QVariantMap &extra = {})
    {
        // The action is named twice, here under "frameWorkAction" and again as the first argument
        // of performAction(). The list type 2 given here is what the cases later look for in the
        // request and on the detail page.
        QVariantMap entry{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                          {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                          {QStringLiteral("action"), QStringLiteral("CustomerManage")},
                          {QStringLiteral("customerListType"), 2}};
        // Inserting a map replaces entries with the same key, so a case can override a default
        // such as customerListType as well as add parameters.
        entry.insert(extra);
        CTMediator::sharedInstance()->performAction(QStringLiteral("dispenseModules:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), entry});
        // Null when the list did not load in time; callers verify it first.
        return loadedTop();
    }

    // The list page on top, its first load shown.
    ECMyCustomerViewController *loadedTop()
    {
        // Filled by the lambda and read after the wait. It stays null while a push is running, so
        // a page still sliding in is not handed to a case that would tap it.
        ECMyCustomerViewController *page = nullptr;
        const bool loaded = QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<ECMyCustomerViewController *>(nav()->topViewController());
            return page && !page->tableView()->refreshHeader()->isRefreshing() && !page->viewModel()->dataList().isEmpty()
                   && page->cellAt(0);
        });
        // After a timeout page may point at a list that never showed a row, hence the explicit
        // null. An answer without customers can't satisfy the wait either, which is why
        // emptyAnswerHidesTheBar() waits on its own terms.
        return loaded ? page : nullptr;
    }

    // This also holds before a refresh has begun, while the old rows are still shown. A case that
    // needs the new answer first waits until the gateway has counted the request, as
    // sortChoiceSendsItsOption() does.
    static bool refreshed(ECMyCustomerViewController *page)
    {
        return QNTestRunner::waitFor([page] { return !page->tableView()->refreshHeader()->isRefreshing() && page->cellAt(0); });
    }

    // Pull up until the next page has arrived (the footer ignores wheels while it loads).
    bool pullUp(ECMyCustomerViewController *page, int expected)
    {
        // expected is the total number of rows afterwards, not the number added: 20 and then 25
        // for a list of 25.
        QNRefreshFooter *footer = page->tableView()->refreshFooter();
        // The footer offers more once the last page's answer is shown.
        if (!QNTestRunner::waitFor([footer] { return !footer->isRefreshHidden() && !footer->isRefreshing(); }))
            return false;
        // One wheel turn may not reach the end of the rows, so it scrolls until the footer starts
        // loading or the rows are already there. The bound of 40 turns makes a footer that never
        // reacts a failure instead of an endless loop.
        for (int turn = 0; turn < 40 && !footer->isRefreshing() && page->viewModel()->dataList().size() < expected; ++turn) {
            if (!QNTestInput::scroll(page->tableView()->viewport(), QPoint(0, -1200)))
                return false;
        }
        // The count has to match exactly, so a page that is appended twice fails here rather than
        // passing as enough rows.
        return QNTestRunner::waitFor([&] { return page->viewModel()->dataList().size() == expected && !footer->isRefreshing(); });
    }

    QNFilterViewController *openSortMenu(ECMyCustomerViewController *page)
    {
        // Null if the tap fails, if no menu came up or if its table did not come to rest; a row
        // tapped while the menu still moves could miss its target.
        if (!QNTestInput::tap(page->navTitleView()))
            return nullptr;
        QNFilterViewController *menu = page->sortMenu();
        return menu && QNTestInput::settle(menu->tableView()) ? menu : nullptr;
    }

private slots:
    void initTestCase()
    {
        // When this fails Qt Test runs none of the cases, so they can rely on m_gateway being set.
        QVERIFY(ECCustomerListTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    // Runs once after the last case, the counterpart of start().
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // Runs before every case. Overrides, fixtures, held routes and open pages belong to a
        // single case, and the ones after it count on starting from the reset stage.
        QVERIFY(m_stage.reset());
        // The store is the default role; guideSeesOnlyOwnCustomers() switches to the guide after
        // this and need not switch back.
        actAsStore(*m_gateway);
        // A toast left from an earlier case could otherwise be taken by consume() as the one
        // expected now.
        QNTestToast::clearAll();
    }

    // ---- the store's list, page by page

    void managementPagesTenTenFive()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户管理"));
        QCOMPARE(page->navTitleView()->title(), QStringLiteral("客户管理"));
        QCOMPARE(customerListWids(page), customerListRange(1001, 1010));
        // Copied before the first pull-up, since lastParam() gives the latest request and page 2
        // would replace it.
        const QJsonObject first = m_gateway->lastParam(kListRoute);
        QCOMPARE(first.value("pageIndex").toInt(), 1);
        QCOMPARE(first.value("pageSize").toInt(), 10);
        QCOMPARE(first.value("customerListType").toInt(), 2);
        // Without conditions or a sort choice the keys are left out altogether, rather than sent
        // empty.
        QVERIFY(!first.contains("queryParameter"));
        QVERIFY(!first.contains("orderBy"));
        // The summary under the list, with the batch button.
        ECBatchProcessingView *bar = page->batchProcessingView();
        QVERIFY(bar->isVisible());
        // Only the ends of the summary are fixed: the total of 25 is known here, while the number
        // of members in the middle is left open.
        QVERIFY2(bar->title().startsWith(QStringLiteral("共25客户，其中会员")), qPrintable(bar->title()));
        QVERIFY(bar->title().endsWith(QStringLiteral("人")));

        QVERIFY(pullUp(page, 20));
        QCOMPARE(m_gateway->lastParam(kListRoute).value("pageIndex").toInt(), 2);
        QVERIFY(pullUp(page, 25));
        QCOMPARE(m_gateway->lastParam(kListRoute).value("pageIndex").toInt(), 3);
        QCOMPARE(customerListWids(page), customerListRange(1001, 1025));
        // 10 + 10 + 5 makes up the 25 customers, so the list must know by now that it is complete.
        QVERIFY(!page->haveMoreDatas());
        // No fourth page is asked for.
        const int asked = m_gateway->count(kListRoute);
        QN_SCROLL(page->tableView()->viewport(), QPoint(0, -1200));
        QVERIFY(!page->tableView()->refreshFooter()->isRefreshing());
        QCOMPARE(m_gateway->count(kListRoute), asked);
    }

    void rowShowsItsCustomer()
    {
        // A customer of this case's own whose name holds markup, too long for its row.
        const QString marked = QStringLiteral("<b>郭</b><img src=\"http://127.0.0.1/x.png\">&amp;马");
        // Set before the page opens, because the opening request is the one that reads the
        // customer.
        m_gateway->service<SandboxCustomerBook>().overrideCustomer(1004, {{"nickname", marked}});
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        // Rows follow the ids from 1001, so cellAt(0) is 1001, cellAt(3) is the overridden 1004
        // and cellAt(4) is 1005.
        ECMyCustomerCell *cell = page->cellAt(0);
        QVERIFY(cell && cell->isVisible());
        const ECMyCustomerRow row = page->viewModel()->customers().first();
        QCOMPARE(cell->titleLabel()->text(), row->nickname);
        QCOMPARE(cell->percentageLabel()->text(), row->dealRate);
        QCOMPARE(cell->lines().size(), 6);
        QCOMPARE(cell->lines().at(2).text, QStringLiteral("复购次数：    %1").arg(row->rePurchasNum));
        QVERIFY(cell->arrowImage()->isVisible());
        // The inset outside batch mode, with the arrow shown; batchChoiceAndItsRefusals() expects
        // 15 once the arrow is hidden.
        QCOMPARE(cell->percentageRightCon(), 35);
        // A customer whose answer names it only under "nickName" is still named; a name with
        // markup reads as written.
        const ECMyCustomerRow only = page->viewModel()->customerWithWid(1005);
        QVERIFY(only && only->nickname.isEmpty() && !only->nickName.isEmpty());
        QCOMPARE(page->cellAt(4)->titleLabel()->text(), only->nickName);
        // Too long for its row: the start of the name as written, ended by "…".
        QCOMPARE(page->viewModel()->customerWithWid(1004)->nickname, marked);
        const QString shown = page->cellAt(3)->titleLabel()->text();
        // The label's own text is already cut, so the whole name has to be asked from
        // QNElidedText.
        QCOMPARE(QNElidedText::fullText(page->cellAt(3)->titleLabel()), marked);
        // 0x2026 is the "…" character. Chopping that one character must leave a true beginning of
        // the name, tags included; had the markup been interpreted or stripped, the prefix would
        // no longer match.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && marked.startsWith(shown.chopped(1)), qPrintable(shown));
        // Plain text is what makes the label draw "<b>" and "&amp;" as letters instead of
        // formatting them or looking for the picture named in the tag.
        QCOMPARE(page->cellAt(3)->titleLabel()->textFormat(), Qt::PlainText);
    }

    // Pulled down again, the list reads its first page anew: a row whose customer came back
    // unchanged keeps its cell as drawn (the same cell, not filled again), the row of a customer
    // who changed in a field the row shows is drawn anew, and the window then shows what
    // painting it whole shows.
    void pullDownKeepsUnchangedRows_data()
    {
        // An empty change means that row 1 must be kept like the others. An empty "shown" beside a
        // change means that only the redraw is checked, since a new picture alters none of the
        // row's texts.
        QTest::addColumn<QJsonObject>("change"); // for the second customer (wid 1002)
        QTest::addColumn<QString>("shown");      // what its row shows now
        QTest::newRow("the same answer") << QJsonObject() << QString();
        QTest::newRow("another name") << QJsonObject{{"nickname", "李伟伟"}} << "李伟伟";
        QTest::newRow("another deal index") << QJsonObject{{"dealRate", "99"}} << "99";
        QTest::newRow("more repeat purchases") << QJsonObject{{"rePurchasNum", 7}} << QStringLiteral("复购次数：    7");
        // The number arrives as text and still has to read like the whole number, so both kinds
        // lead to the same line.
        QTest::newRow("repeat purchases as text") << QJsonObject{{"rePurchasNum", "8"}} << QStringLiteral("复购次数：    8");
        QTest::newRow("another joint rate") << QJsonObject{{"jointRate", "55%"}} << QStringLiteral("连带率：    55%");
        // A null leaves the line in place with its label and no value, and the row counts as
        // changed.
        QTest::newRow("spending power gone") << QJsonObject{{"consumptivePower", QJsonValue()}} << QStringLiteral("消费力：    ");
        QTest::newRow("another picture") << QJsonObject{{"headUrl", "http://127.0.0.1:1/none.png"}} << QString();
    }
    void pullDownKeepsUnchangedRows()
    {
        QFETCH(QJsonObject, change);
        QFETCH(QString, shown);
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        // Changed only after the page has loaded, so the old values are on screen and the
        // pull-down is what brings the new ones.
        if (!change.isEmpty())
            m_gateway->service<SandboxCustomerBook>().overrideCustomer(1002, change);
        // The pull itself moves the rows (and may hand them other cells): what they show is
        // taken while the answer waits.
        m_gateway->clearReceived();
        // With the answer held the list stays on its old rows after the swipe, which gives a
        // settled moment to record cells, fill counts and texts.
        m_gateway->setBehaviour(kListRoute, {.hold = true});
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(m_gateway->heldCount(kListRoute), 1);
        // Enough to have unchanged rows on both sides of the changed one at index 1, yet few
        // enough to be visible together, as the loop requires.
        constexpr int kRows = 4;
        QList<ECMyCustomerCell *> before;
        QList<int> fills;
        QList<QStringList> texts;
        for (int row = 0; row < kRows; ++row) {
            ECMyCustomerCell *cell = page->cellAt(row);
            QVERIFY(cell && cell->isVisible());
            before << cell;
            // The fill count is needed beside the pointer: a cell filled a second time with the
            // same data would be the same object showing the same texts.
            fills << cell->dataFillCount();
            texts << customerRowTexts(cell);
        }
        QCOMPARE(page->viewModel()->customers().at(1)->wid, qint64(1002));
        // Dropping the behaviours lets the held answer go. The wait for a count of 1 also shows
        // that one pull made a single request.
        m_gateway->clearBehaviours();
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        QVERIFY(refreshed(page));

        for (int row = 0; row < kRows; ++row) {
            ECMyCustomerCell *cell = page->cellAt(row);
            QVERIFY(cell && cell->isVisible());
            const ECMyCustomerRow now = page->viewModel()->customers().at(row);
            // This goes for kept cells too: leaving the drawing alone must not leave the cell
            // attached to a row the view model no longer has.
            QVERIFY(cell->row() == now);
            QVERIFY(cell->baseModel() == page->viewModel()->dataList().at(row));
            // Kept means the same cell object and no further fill. Either a swapped cell or a
            // refill in place makes it false.
            const bool kept = cell == before.at(row) && cell->dataFillCount() == fills.at(row);
            if (row == 1 && !change.isEmpty()) {
                QVERIFY2(!kept, "the changed customer's row was not drawn anew");
                if (!shown.isEmpty()) {
                    const QStringList drawn = customerRowTexts(cell);
                    QVERIFY2(drawn.contains(shown), qPrintable(drawn.join(u'|')));
                }
            } else {
                QVERIFY2(kept, qPrintable(QStringLiteral("row %1 was filled again").arg(row)));
                QCOMPARE(customerRowTexts(cell), texts.at(row));
            }
        }
        // repaint() paints at once, so the comparison is not made against an update still waiting
        // in the event queue. difference() is empty when the window matches a full paint, which
        // catches a row whose data moved on while its pixels did not.
        nav()->window()->repaint();
        const QString difference = QNTestFrames::difference(nav()->window());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // ---- the guide's own list

    void guideSeesOnlyOwnCustomers()
    {
        // Has to come before the page opens, since the role decides which customers the first
        // request returns.
        actAsGuide(*m_gateway);
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECCustomer_CustomerList:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root), QVariantMap()});
        ECMyCustomerViewController *page = loadedTop();
        QVERIFY(page);
        // Opened without parameters: the page's defaults, no list type sent.
        QCOMPARE(page->windowTitle(), QStringLiteral("我的客户"));
        QVERIFY(!m_gateway->lastParam(kListRoute).contains("customerListType"));
        // The guide has twelve customers, 2001 to 2012, so the second page brings just two and the
        // pull-up below expects 12 rows rather than 20.
        QCOMPARE(customerListWids(page), customerListRange(2001, 2010));
        QVERIFY(pullUp(page, 12));
        QCOMPARE(customerListWids(page), customerListRange(2001, 2012));
    }

    // ---- sort

    void sortChoiceSendsItsOption()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        bool sorted = false;
        int sortReports = 0;
        // The flag alone would not show a report made twice or not at all, so the calls are
        // counted too.
        page->sortFinishedBlock = [&](bool flag) {
            sorted = flag;
            ++sortReports;
        };
        const QStringList options = page->sortDataList();
        QVERIFY(options.size() > 1);
        QCOMPARE(options.first(), QStringLiteral("默认排序"));
        QNFilterViewController *menu = openSortMenu(page);
        QVERIFY(menu);
        QCOMPARE(menu->dataList().size(), options.size());
        // Clears the opening request away, so that the count of 1 below belongs to the choice
        // alone.
        m_gateway->clearReceived();
        // The pair is section and row, counted from 0, so this is the second option,
        // options.at(1).
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        QVERIFY(refreshed(page));
        const QJsonObject orderBy = m_gateway->lastParam(kListRoute).value("orderBy").toObject();
        QVERIFY(!orderBy.value("code").toString().isEmpty());
        // The option's code is sent under both names, "code" and "field"; the check before it
        // keeps two empty texts from passing as equal.
        QCOMPARE(orderBy.value("field").toString(), orderBy.value("code").toString());
        QCOMPARE(m_gateway->lastParam(kListRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(page->navTitleView()->subTitle(), options.at(1));
        QCOMPARE(page->sortSelectedIndex(), 1);
        QCOMPARE(sortReports, 1);
        QVERIFY(sorted);

        // Back to the first option: no "orderBy", the report says unsorted.
        menu = openSortMenu(page);
        QVERIFY(menu);
        m_gateway->clearReceived();
        QN_TAP_ROW(menu->tableView(), {0, 0});
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        // The first option is expressed by leaving the key out, not by sending its code. The same
        // holds after confirming the filter, which also puts the sort back to this option.
        QVERIFY(!m_gateway->lastParam(kListRoute).contains("orderBy"));
        QCOMPARE(sortReports, 2);
        QVERIFY(!sorted);
    }

    void sortMenuEmptiesConditionsOnlyOnAChoice()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        // The conditions are put straight into the view model, with no request and no filter page,
        // so the case depends on the menu alone.
        page->viewModel()->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        page->viewModel()->setQueryParameterDic({{QStringLiteral("gender"), 1}});
        QNFilterViewController *menu = openSortMenu(page);
        QVERIFY(menu);
        // Closed on the dimmed area below the rows, without a choice.
        QN_TAP(menu, QPoint(menu->width() / 2, menu->height() - 20));
        QTRY_VERIFY(!menu->isVisible());
        // Both the conditions and the mode have to survive: the mode tells the view model whether
        // it is querying or sorting, and the choice made further down changes it from isQuery() to
        // isSort().
        QCOMPARE(page->viewModel()->queryParameterDic(), (QVariantMap{{QStringLiteral("gender"), 1}}));
        QVERIFY(page->viewModel()->isQuery());
        QVERIFY(!page->navTitleView()->isDown());

        menu = openSortMenu(page);
        QVERIFY(menu);
        QN_TAP_ROW(menu->tableView(), {0, 1});
        // Waited for, because the choice may take effect only after the tap has returned.
        QTRY_VERIFY(page->viewModel()->queryParameterDic().isEmpty());
        QVERIFY(page->viewModel()->isSort());
    }

    // ---- filter

    void filterClosedWithoutConfirmKeepsTheQuery()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        page->viewModel()->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        page->viewModel()->setQueryParameterDic({{QStringLiteral("gender"), 1}});
        QN_TAP(page->filterButton());
        // Read after the tap on the button; the pointer is then used for the rest of the case.
        ECCustomerFiliterController *filter = page->filiterViewController();
        QVERIFY(filter);
        // The button has to be at rest before it is tapped, or the tap could land where it no
        // longer is.
        QN_SETTLE(filter->closeButton());
        // The filter opens with the page's current conditions, so closing it is tested with
        // something to lose.
        QCOMPARE(filter->queryParameterDic(), (QVariantMap{{QStringLiteral("gender"), 1}}));
        m_gateway->clearReceived();
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(!filter->isVisible());
        QCOMPARE(page->viewModel()->queryParameterDic(), (QVariantMap{{QStringLiteral("gender"), 1}}));
        // The record was cleared just before closing, so zero means that closing made no request
        // of its own.
        QCOMPARE(m_gateway->count(kListRoute), 0);
    }

    // A sort choice drops the conditions: the reopened filter no longer shows them chosen.
    void sortChoiceClearsTheFilterChips()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        QN_TAP(page->filterButton());
        ECCustomerFiliterController *filter = page->filiterViewController();
        QVERIFY(filter);
        // The chips may appear after the page itself, so the cell and its chips are waited for
        // before first() is called, which must not be used on an empty list.
        QTRY_VERIFY(filter->conditionCell(2) && !filter->conditionCell(2)->chips().isEmpty());
        QN_TAP(filter->conditionCell(2)->chips().first());
        QTRY_VERIFY(filter->conditionCell(2)->chips().first()->isChipSelected());
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        QVERIFY(refreshed(page));
        // Makes sure that the chip really became a condition; without this the later check for an
        // empty query would prove nothing.
        QVERIFY(!page->viewModel()->queryParameterDic().isEmpty());

        QNFilterViewController *menu = openSortMenu(page);
        QVERIFY(menu);
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_VERIFY(page->viewModel()->queryParameterDic().isEmpty());
        QVERIFY(refreshed(page));

        QN_TAP(page->filterButton());
        // The pointer from the first opening is used again, so this also expects the page to bring
        // back the same controller. That is why a chip chosen earlier could still be marked in it.
        QTRY_VERIFY(filter->isVisible());
        QTRY_VERIFY(filter->conditionCell(2) && !filter->conditionCell(2)->chips().isEmpty());
        // The chip's look and the filter's own conditions are checked separately, as one can be
        // reset without the other.
        QVERIFY(!filter->conditionCell(2)->chips().first()->isChipSelected());
        QVERIFY(filter->queryParameterDic().isEmpty());
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(!filter->isVisible());
    }

    void filterConfirmCommitsAndRefreshes()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        // Starts true, so that the false expected at the end can come only from a call of the
        // block.
        bool reported = true;
        page->filterFinishedBlock = [&](bool flag) { reported = flag; };
        // A sorted list first: confirming the filter puts the sort title back.
        QNFilterViewController *menu = openSortMenu(page);
        QVERIFY(menu);
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QVERIFY(refreshed(page));
        QN_TAP(page->filterButton());
        ECCustomerFiliterController *filter = page->filiterViewController();
        QVERIFY(filter);
        QN_SETTLE(filter->bottomView()->rightBtn());
        // The sort choice made a request of its own; clearing here leaves the filter's to be
        // counted alone.
        m_gateway->clearReceived();
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        const QJsonObject sent = m_gateway->lastParam(kListRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        // No chip was chosen, yet the key is sent: confirming puts the list into query mode even
        // with nothing selected, unlike the plain opening, which omits the key.
        QVERIFY(sent.contains("queryParameter"));
        QVERIFY(!sent.contains("orderBy"));
        QVERIFY(page->viewModel()->isQuery());
        // Index and subtitle must go back together, otherwise the bar would name an order that the
        // request no longer carries.
        QCOMPARE(page->sortSelectedIndex(), 0);
        QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("默认排序"));
        // Confirmed with nothing chosen, so the block reports false and the button keeps the
        // picture checked below.
        QVERIFY(!reported);
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
    }

    // ---- a group's list

    void groupListKeepsItsTitleAndGroup()
    {
        // Two parameters of different reach: the dotted key goes to the page's view model, the
        // plain "title" to the page itself. Both are applied here, in contrast to the names tried
        // in routeParametersSetDeclaredPropertiesOnly().
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECMyCustomerViewController"), true,
                                          {{QStringLiteral("viewModel.crowdIdList"), QVariantList{3005}},
                                           {QStringLiteral("title"), QStringLiteral("客户分组05")}});
        ECMyCustomerViewController *page = loadedTop();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户分组05"));
        QVERIFY(!page->navTitleView()->isVisible());
        // The page must leave the bar's title place empty, not just hide the sort title, so that
        // its plain title can show there.
        QCOMPARE(QNNavigationViewController::titleView(page), nullptr);
        const QJsonObject sent = m_gateway->lastParam(kListRoute);
        // The group travels inside "queryParameter", as a list of numbers, and not as a key at the
        // top of the request.
        QCOMPARE(sent.value("queryParameter").toObject().value("crowdIdList").toArray(), (QJsonArray{3005}));
        QVERIFY(!sent.contains("customerListType"));
        QCOMPARE(customerListWids(page), customerListRange(1001, 1010));
    }

    // ---- row taps

    void rowTapOpensTheDetail()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), {0, 2});
        ECMyCustomerDetailViewController *detail = nullptr;
        // The cast is made inside the condition and tried again on each turn, so detail is set
        // only once the push has ended and the detail page is on top.
        QTRY_VERIFY(!nav()->isTransitionRunning()
                    && (detail = qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController())));
        // Row 2 counted from 0 is the third customer, 1001 + 2 = 1003. The list type from the
        // opening parameters has to be handed on as well.
        QCOMPARE(detail->queryWid(), 1003);
        QCOMPARE(detail->customerListType(), 2);
    }

    void batchChoiceAndItsRefusals()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        ECBatchProcessingView *bar = page->batchProcessingView();
        QCOMPARE(bar->customBtnTitleArr(), (QStringList{QStringLiteral("送优惠券"), QStringLiteral("打标签")}));
        QN_TAP(bar->batchView()->batchBtn());
        QTRY_VERIFY(bar->isBatchFace());
        QVERIFY(page->isBatch());
        // The bar items go in batch mode.
        QVERIFY(!page->searchButton() || !page->searchButton()->isVisible());
        // In batch mode the avatar's place shows the choice: this picture while the row is merely
        // offered, the one ending in HL once it is chosen.
        QCOMPARE(page->cellAt(0)->avatarImageName(), QStringLiteral("ECSendCoupons_select_NL"));
        QVERIFY(!page->cellAt(0)->arrowImage()->isVisible());
        QCOMPARE(page->cellAt(0)->percentageRightCon(), 15);

        // An action without a choice.
        QNButton *coupons = nullptr;
        // The button is found by its title among the children of the bar's button area, so the
        // text must stay the same as in the title list checked above.
        for (QNButton *button : bar->cancelView()->customBtnBgView()->findChildren<QNButton *>())
            if (button->titleForState(QNControlState::Normal) == QStringLiteral("送优惠券"))
                coupons = button;
        QVERIFY(coupons);
        QN_TAP(coupons);
        QVERIFY(QNTestToast::consume(QStringLiteral("请选择客户")));

        // A tap chooses instead of opening the detail; a second tap releases.
        QN_TAP_ROW(page->tableView(), {0, 0});
        QCOMPARE(page->selectedCustomerArr().size(), 1);
        QCOMPARE(page->cellAt(0)->avatarImageName(), QStringLiteral("ECSendCoupons_select_HL"));
        QCOMPARE(bar->selectTitle(), QStringLiteral("已选1个客户"));
        // In batch mode a tap must not navigate; the list page is still on top.
        QVERIFY(!qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController()));
        QN_TAP_ROW(page->tableView(), {0, 0});
        QCOMPARE(page->selectedCustomerArr().size(), 0);
        QCOMPARE(bar->selectTitle(), QStringLiteral("已选0个客户"));

        // Twenty across two pages; the 21st is refused and stays unchosen.
        QVERIFY(pullUp(page, 20));
        // The 21st customer is the first row of the third page, so all 25 have to be loaded to
        // have one to refuse.
        QVERIFY(pullUp(page, 25));
        // Rows 0 to 20 are 21 taps: the first twenty fill the choice and the last one, customer
        // 1021, meets the limit.
        for (int row = 0; row < 21; ++row)
            QN_TAP_ROW(page->tableView(), {0, row});
        QVERIFY(QNTestToast::consume(QStringLiteral("最多只能选择 20 位客户")));
        QCOMPARE(page->selectedCustomerArr().size(), 20);
        // The refused row goes back to being offered, not to SelectNone, because batch mode is
        // still on.
        QCOMPARE(page->viewModel()->customers().at(20)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(bar->selectTitle(), QStringLiteral("已选20个客户"));

        // Cancel: every row normal again, the choice gone from the rows.
        QN_TAP(bar->cancelView()->cancelBtn());
        QTRY_VERIFY(!bar->isBatchFace());
        QVERIFY(!page->isBatch());
        // All 25 rows are checked in the view model, not just the visible cells, since a row
        // scrolled away would show a leftover state when it comes back.
        for (const ECMyCustomerRow &row : page->viewModel()->customers())
            QCOMPARE(row->selectBtnStatus, ECMyCustomerPageListModel::SelectNone);
        QVERIFY(page->searchButton() && page->searchButton()->isVisible());
    }

    // Back from the search (whose result list is a list page too), the list's own sort title is
    // on its bar again, whole.
    void sortTitleStaysAfterTheSearch()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        QN_TAP(page->searchButton());
        // This local hides the class's nav() helper for the rest of the case.
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
        QTRY_VERIFY(nav->topViewController() != page && !nav->isTransitionRunning());
        QWidget *search = nav->topViewController();
        // The class is compared by its name at run time, so the case needs no header for the
        // search page.
        QCOMPARE(QString::fromLatin1(search->metaObject()->className()), QStringLiteral("ECSearchCustomerViewController"));
        // The search's own result list is a list page too; its sort title never shows over the rows.
        for (ECMyCustomerViewController *embedded : search->findChildren<ECMyCustomerViewController *>())
            QVERIFY(!embedded->navTitleView() || !embedded->navTitleView()->isVisible());
        QN_TAP(QNNavigationViewController::leftBarButtonItem(search)->customView());
        QTRY_VERIFY(nav->topViewController() == page && !nav->isTransitionRunning());
        ECNavTitleView *title = page->navTitleView();
        QTRY_VERIFY(title->isVisible());
        // A title can be visible and still have no width after it was taken off the bar and put
        // back, and then nothing of it would show.
        QVERIFY2(title->width() > 0, qPrintable(QString::number(title->width())));
        QCOMPARE(title->title(), QStringLiteral("客户管理"));
    }

    void pullDownEmptiesTheChoice()
    {
        ECMyCustomerViewController *page = openFromWorkbench();
        QVERIFY(page);
        ECBatchProcessingView *bar = page->batchProcessingView();
        QN_TAP(bar->batchView()->batchBtn());
        QTRY_VERIFY(bar->isBatchFace());
        QN_TAP_ROW(page->tableView(), {0, 1});
        QCOMPARE(page->selectedCustomerArr().size(), 1);
        // A page more keeps it.
        QVERIFY(pullUp(page, 20));
        // Loading further rows adds to the list and leaves the choice alone; only the refresh from
        // page 1 further down drops it.
        QCOMPARE(page->selectedCustomerArr().size(), 1);
        // Index 15 is on the page that has just arrived: rows loaded during batch mode must join
        // it as offered, or they would look like normal rows among selectable ones.
        QCOMPARE(page->viewModel()->customers().at(15)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        // A pull-down at the top refreshes from the first page and empties it.
        for (int turn = 0; turn < 20 && page->tableView()->contentOffsetY() > 0; ++turn)
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, 1200));
        // The list has to stand at its very top, since a swipe further down would only scroll the
        // rows and start no refresh.
        QCOMPARE(page->tableView()->contentOffsetY(), 0);
        m_gateway->clearReceived();
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        // The order matters: first the request, then the end of the refresh, then the emptied
        // choice, so that the last checks do not read the state from before the pull.
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        QCOMPARE(m_gateway->lastParam(kListRoute).value("pageIndex").toInt(), 1);
        QVERIFY(refreshed(page));
        QTRY_COMPARE(page->selectedCustomerArr().size(), 0);
        // Batch mode itself goes on, with the bar counting from zero again.
        QCOMPARE(bar->selectTitle(), QStringLiteral("已选0个客户"));
    }

    // ---- what an opener may set

    void routeParametersSetDeclaredPropertiesOnly()
    {
        ECMyCustomerViewController *page = openFromWorkbench(
            {{QStringLiteral("viewModel.searchKey"), QStringLiteral("王")},
             {QStringLiteral("objectName"), QStringLiteral("forged")},
             {QStringLiteral("viewModel.requestVCName"), QStringLiteral("other")},
             {QStringLiteral("windowTitle"), QStringLiteral("伪造")}});
        QVERIFY(page);
        // isNull() is stricter than isEmpty(): even an empty text assigned by the route would fail
        // here.
        QVERIFY(page->viewModel()->searchKey().isNull());
        QVERIFY(page->objectName() != QStringLiteral("forged"));
        QCOMPARE(page->windowTitle(), QStringLiteral("客户管理"));
        QVERIFY(page->viewModel()->requestVCName() != QStringLiteral("other"));
        // The declared parameter sent in the same map still arrived, so the others were passed
        // over one by one and not because the whole map was refused.
        QCOMPARE(page->customerListType(), 2);
    }

    // ---- failures

    void emptyAnswerHidesTheBar()
    {
        // The fixture must be in place before the page opens, as the opening request is the one it
        // answers.
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"memberShipCount", 0},
                                                                           {"sortFild", QJsonArray()},
                                                                           {"userListInfoResultList",
                                                                            QJsonObject{{"pageList", QJsonArray()},
                                                                                        {"totalCount", 0}}}}}});
        // openFromWorkbench() can't be used here: it waits for a first row, which this answer
        // never brings, and would return null after its timeout.
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("dispenseModules:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                         {QStringLiteral("action"), QStringLiteral("CustomerManage")},
                         {QStringLiteral("customerListType"), 2}}});
        ECMyCustomerViewController *page = nullptr;
        // The header is idle before the load begins as well, so the counted request is part of the
        // condition; both together mean that the answer has been dealt with.
        QTRY_VERIFY(!nav()->isTransitionRunning()
                    && (page = qobject_cast<ECMyCustomerViewController *>(nav()->topViewController()))
                    && m_gateway->count(kListRoute) == 1 && !page->tableView()->refreshHeader()->isRefreshing());
        QTRY_VERIFY(page->tableView()->emptyDataSetSource());
        QVERIFY(!page->batchProcessingView()->isVisible());
        // The hidden bar's text is brought up to date all the same, with both counts at zero.
        QCOMPARE(page->batchProcessingView()->title(), QStringLiteral("共0客户，其中会员0人"));
    }
};

// The include below brings in the moc output for the class above, which has Q_OBJECT and is
// declared in a .cpp; linking needs it.
QN_TEST_MAIN(tst_ECMyCustomerViewController)
#include "tst_ECMyCustomerViewController.moc"
