// The page "商家发起售后" as a merchant uses it against the sandbox gateway: operation 25 on an
// order of the order list opens it; lines are selected (a suit pulls its other half along, with
// the promotion's notice), a line's type, quantity and amount are changed within the server's
// bounds; the submission asks first, then the list reads the order again and shows its lines
// under after-sale; a refused submission shows the server's message and keeps the choices.

#include "ECOrderDetailController.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderListController.h"
#include "ECRightsMerchantsLaunchedRightsController.h"
#include "ECRightsMerchantsLaunchedRightsOpBtn.h"
#include "ECRightsMerchantsLaunchedRightsViewModel.h"
#include "ECRightsPageTest.h"
#include "QNLine.h"
#include "QNTestLines.h"
#include "ECTestLostAnswer.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZToastPresenter.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestMain.h"
#include "UIImageView_QNExtension.h"
#include "UIImageView_ECExtension.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxRightsApply.h"

#include <QPointer>

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {
// Every test works on this one order, and several of them submit the same shoes line, so each
// relies on init() leaving the order as it was before any submission.
const QString kRlPgOrder = QStringLiteral("2026121800000051");
// Counts, recorded parameters and injected behaviour are all looked up by this name. It has to
// match what the page sends: with a wrong name the count stays 0, and the check that "取消" sends
// nothing would pass without proving anything.
const QString kRlPgApply = QStringLiteral("VAVIrezorir.order.applyRights");
// The request read back after a quantity or amount edit, to see which values the page handed to
// the server for recalculation.
const QString kRlPgCashier = QStringLiteral("VAVIrezorir.order.createCashierRightsPage");
const QString kRlPgListInfo = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
// The top and the trousers are the two halves of the suit. The shoes are sold on their own, two
// units at 119.90, which gives the 239.80 the tests expect; a gift goes along when they are
// submitted.
constexpr qint64 kRlPgTop = 800000005101;
constexpr qint64 kRlPgTrousers = 800000005102;
constexpr qint64 kRlPgShoes = 800000005103;
constexpr int kRlPgWaitMs = ECTestOrders::kPatienceMs;
} // namespace

// One stage and one gateway serve all tests: started once, reset before each test, finished at the
// end. Tests therefore share no page, but they do share the gateway's records and the message
// logs, which init() has to empty.
class tst_ECRightsMerchantsLaunchedRightsPage : public ECRightsPageTest
{
    Q_OBJECT

    using Page = ECRightsMerchantsLaunchedRightsController;

    // Opens the page straight from its class name and parameters, without going through a list or
    // detail page. The submit button is titled "提交申请" on a page opened this way, while the way
    // through the order list shows "确认退款".
    Page *openByName()
    {
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECRightsMerchantsLaunchedRightsController"),
                                          {{"orderNo", kRlPgOrder}, {"filterType", 20}});
        return loadedPage();
    }

    Page *loadedPage()
    {
        // The QTRY macros contain a bare return, which does not compile in a function that returns
        // a pointer, so they run inside a void lambda. A timeout leaves only the lambda: the
        // failure is recorded, and the caller still receives whatever was found, null if another
        // page is on top.
        Page *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(top())) && stackSettled(), kRlPgWaitMs);
            // Rows are required as well as silence, because a page whose first request has not
            // left yet also has no transfer running.
            QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0) > 0 && !page->isLoadingShown()
                                         && QNTestTransfers::running() == 0,
                                     kRlPgWaitMs);
        }();
        return page;
    }

    // Waits for the page's request to be answered and its indicator gone.
    static bool answered(Page *page)
    {
        // This also holds when nothing was sent at all. It shows that the page is idle, not that a
        // request took place; tests that need the request itself look at the gateway's count or
        // parameters.
        return QNTestRunner::waitFor([page] { return QNTestTransfers::running() == 0 && !page->isLoadingShown(); });
    }

    // Looks the cell up by line id on each try until it is visible. Tests call this again after an
    // answer instead of keeping the old pointer, since a reload may show the line in another cell.
    // On a timeout the result is null or a cell that is not visible.
    static ECRightsMerchantsLaunchedRightsCell *cell(Page *page, qint64 id)
    {
        ECRightsMerchantsLaunchedRightsCell *found = nullptr;
        (void)QNTestRunner::waitFor([&] { return (found = page->cellOfLine(id)) && found->isVisible(); });
        return found;
    }

    // Hands out the view model's own item, not a display value, so a test can read the choices the
    // page holds and can also write to them, as amountEditBegins() does.
    static ECRightsMLRightsItemPtr line(Page *page, qint64 id) { return page->rightsViewModel()->fillterOlItemModel(id); }

    // The order list's tab scrolled, as a user does, until it shows `orderNo`.
    bool scrollListTo(ECOrderListController *list, const QString &orderNo)
    {
        // A wheel at the end starts the next page; the footer stays refreshing until that page is
        // shown (its request may leave after the wheel returns), so each turn waits for it.
        QNRefreshFooter *footer = list->tableView()->refreshFooter();
        // A list without a footer counts as shown as soon as no transfer is running.
        const auto pageShown = [footer] {
            return QNTestTransfers::running() == 0 && (!footer || !footer->isRefreshing());
        };
        // Twenty turns bound the search, so an order that never appears ends in a failed check
        // instead of an endless loop. No turn is made when the order is already shown.
        for (int turn = 0; turn < 20 && !ECTestOrders::shownOrders(list).contains(orderNo); ++turn) {
            if (!QNTestRunner::waitFor(pageShown))
                return false;
            // With no further page, more wheel turns cannot bring new orders; the final check
            // below then gives the result.
            if (footer && footer->state() == QNRefreshFooter::State::NoMoreData)
                break;
            if (!QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -2400)))
                return false;
            (void)QNTestRunner::waitFor(pageShown);
        }
        return ECTestOrders::shownOrders(list).contains(orderNo);
    }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, so its first transitions are instant as well.
        PZAnimationClock::setInstant(true);
        // When this fails in initTestCase(), Qt Test runs none of the test functions, so they need
        // not check the stage again.
        QVERIFY(startStage());
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")));
        // Requests started by the reset must be finished before the records are cleared. One
        // arriving later would be counted as the test's own and could spoil checks such as
        // "submitted once".
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        m_gateway->clearFixtures();
        // From here the counts start at 0, which lets the tests compare with exact numbers.
        m_gateway->clearReceived();
        QNSVP::dismissAll();
        // The tests search the recent messages with contains(), so an "操作成功" left by an earlier
        // test would satisfy a later one. Both presenters are emptied, because some checks accept
        // a message from either.
        PZToastPresenter::clearRecentMessages();
        QNSVP::clearRecentMessages();
    }

    // The order detail's own entry opens the same page on that order (behind "更多" when the row
    // holds more than three entries).
    void fromTheOrderDetailToAfterSale()
    {
        auto *detail = new ECOrderDetailController;
        detail->orderNo = kRlPgOrder;
        m_stage.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0 && !detail->isLoadingShown()
                                     && QNTestTransfers::running() == 0,
                                 kRlPgWaitMs);
        ECOrderDetailViewModel *model = detail->viewModelDetail();
        std::optional<QNIndexPath> row;
        // The operations row is found by its style, so the test does not depend on how many
        // sections or rows stand above it.
        for (int section = 0; section < model->sepArray.size() && !row; ++section)
            for (int index = 0; index < model->sepArray.at(section).size(); ++index)
                if (model->sepArray.at(section).at(index)->style == ECOrderDetailViewModel::OperationsRow)
                    row = QNIndexPath{section, index};
        // Stops here when there is no such row; the steps below dereference the optional.
        QVERIFY(row);
        // The same entry can sit in the row itself or behind "更多". The model's list of further
        // entries decides which button is tapped first.
        bool behindMore = false;
        for (const QNCommonCellModelPtr &entry : model->opCommonMoreModes)
            behindMore = behindMore || entry->key() == QStringLiteral("商家发起售后");
        // This local hides the helper cell(), which is why the shoes' cell further down is fetched
        // with the class name in front.
        ECOrderDetailOpMultipleCell *cell = nullptr;
        // Scrolling and lookup are repeated together on each try: a table has a cell for a row
        // only once that row is in view, and a layout change in between could move it out again.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     detail->tableView()->scrollToRowAtIndexPath(*row);
                                     cell = qobject_cast<ECOrderDetailOpMultipleCell *>(
                                         detail->tableView()->cellForRowAtIndexPath(*row));
                                     return cell && cell->isVisible();
                                 }()),
                                 kRlPgWaitMs);
        // Only visible buttons count, so a hidden one with the same title cannot be picked and
        // tapped in vain.
        QPushButton *entry = nullptr;
        for (QPushButton *button : cell->buttons())
            if (button->isVisible() && button->text() == (behindMore ? QStringLiteral("更多") : QStringLiteral("商家发起售后")))
                entry = button;
        QVERIFY(entry);
        QN_TAP(entry);
        if (behindMore) {
            // A tap during the sheet's animation could miss the row, as the rows are still moving.
            QTRY_VERIFY(detail->filterViewController() && !detail->filterViewController()->isAnimating());
            const QVariantList titles = detail->filterViewController()->dataList();
            // indexOf() gives -1 for a missing title, so the position is checked before it is used
            // as a row.
            const int at = int(titles.indexOf(QStringLiteral("商家发起售后")));
            QVERIFY(at >= 0);
            QN_TAP_ROW(detail->filterViewController()->tableView(), {0, at});
        }
        Page *page = loadedPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商家发起售后"));
        QCOMPARE(page->orderNo, kRlPgOrder);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);
        QCOMPARE(line(page, kRlPgShoes)->goodsTitle, QStringLiteral("帆布鞋"));
        // The goods picture is the e-commerce default thumbnail of its address (100 × 100 at 70).
        ECRightsMerchantsLaunchedRightsCell *shoes = tst_ECRightsMerchantsLaunchedRightsPage::cell(page, kRlPgShoes);
        // An empty address is ruled out first; otherwise a cell without a picture could match an
        // equally empty expected address.
        QVERIFY(shoes && !line(page, kRlPgShoes)->imageUrl.isEmpty());
        QCOMPARE(UIImageView_QNExtension::currentURLString(shoes->cellImageView()),
                 UIImageView_ECExtension::thumbnailURLString(line(page, kRlPgShoes)->imageUrl, QSizeF(100, 100), 70));
    }

    // The longest path: list, page, selection, type, quantity, amount, submission and back to the
    // list. Each step builds on the one before, so the values sent at the end (type 2, one unit,
    // 100.50) are the sum of the edits made on the way.
    void fromTheOrderListToAfterSale()
    {
        auto *list = new ECOrderListController;
        // The same tab value that openByName() passes as filterType.
        list->filterType = 20;
        m_stage.push(list);
        list->filtrateReloadData();
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).isEmpty() && QNTestTransfers::running() == 0, kRlPgWaitMs);
        QVERIFY(scrollListTo(list, kRlPgOrder));
        // The row's own footer button, scrolled into view and tapped.
        QNButton *entry = ECTestOrders::operationButton(list, kRlPgOrder, QStringLiteral("商家发起售后"));
        QVERIFY(entry);
        // The list has one section per order, so the order's position among those shown is its
        // section. It is taken before the tap, while the list is still in front, and compared with
        // what the page received.
        const int section = int(ECTestOrders::shownOrders(list).indexOf(kRlPgOrder));
        QN_TAP(entry);
        Page *page = loadedPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商家发起售后"));
        // The order of that row, with the row's place in this tab for the list's refresh.
        QCOMPARE(page->orderNo, kRlPgOrder);
        QVERIFY(page->indexPath && page->indexPath->section == section);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);
        QCOMPARE(line(page, kRlPgShoes)->goodsTitle, QStringLiteral("帆布鞋"));
        // Two of the three operations are the user's: a two-button bar.
        QVERIFY(page->bottomBGView() && page->bottomBGView()->isVisible());
        QCOMPARE(page->buttonsView()->buttonsViewStyle(), 0);

        // Nothing chosen yet: no confirmation.
        QN_TAP(barButtonTitled(page->buttonsView(), QStringLiteral("确认退款")));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请先选择商品"));

        ECRightsMerchantsLaunchedRightsCell *shoes = tst_ECRightsMerchantsLaunchedRightsPage::cell(page, kRlPgShoes);
        QVERIFY(shoes);
        QN_TAP(shoes->goodsView());
        QVERIFY(answered(page));
        // The cell is fetched again after the answer, and likewise after each later one in this
        // test.
        shoes = cell(page, kRlPgShoes);
        QVERIFY(line(page, kRlPgShoes)->isSelect);
        QVERIFY(shoes->rightsTypeView()->isVisible());
        {
            // The separator above the amount: half a point, one device pixel.
            QNLineView *amountLine = nullptr;
            // The loop keeps the last visible line among the cell's children; the lines of
            // collapsed parts are hidden and do not count.
            for (QNLineView *lineView : shoes->findChildren<QNLineView *>())
                if (lineView->isVisible())
                    amountLine = lineView;
            QVERIFY(amountLine);
            QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(amountLine, 2), amountLine->color(), 4), 1);
        }
        QCOMPARE(shoes->cellRightsTypeLabel()->text(), QStringLiteral("仅退款"));
        // Outside an edit the field holds the currency sign and the amount together. Both units
        // are chosen at first: 2 × 119.90 = 239.80, which is also the most that can be refunded.
        QCOMPARE(shoes->cellMoneyTextField()->text(), shoes->currencySignStr() + "239.80");
        QCOMPARE(shoes->cellMoneyDesLabel()->text(), QStringLiteral("最多可退￥239.80"));

        // The type from the sheet.
        QN_TAP(shoes->rightsTypeView());
        QNFilterViewController *sheet = nullptr;
        // The sheet is searched for in the whole window and looked up anew on each try, until it
        // is both visible and at rest.
        QTRY_VERIFY((sheet = m_stage.window()->findChild<QNFilterViewController *>()) && sheet->isVisible()
                    && !sheet->isAnimating());
        // Row 1 is the second option, "退货退款"; it reaches the server as rightsType 2, checked in
        // the submission below.
        QN_TAP_ROW(sheet->tableView(), {0, 1});
        QVERIFY(answered(page));
        shoes = cell(page, kRlPgShoes);
        QCOMPARE(shoes->cellRightsTypeLabel()->text(), QStringLiteral("退货退款"));

        // The quantity: above the largest is refused at once, one unit recalculates the amount.
        QN_TAP(shoes->textFieldTouchView());
        // Typing replaces the field's content. The order holds two pairs, so 3 is over the bound
        // and the text goes back to 2.
        QN_TYPE(shoes->returnNumTextField(), QStringLiteral("3"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出最大可售后数量"));
        QCOMPARE(shoes->returnNumTextField()->text(), QStringLiteral("2"));
        QN_TYPE(shoes->returnNumTextField(), QStringLiteral("1"));
        // Return ends the edit and makes the page ask for the new amount.
        QN_KEY(shoes->returnNumTextField(), Qt::Key_Return);
        QVERIFY(answered(page));
        shoes = cell(page, kRlPgShoes);
        // The recalculation request must carry the new quantity; an amount that merely looks right
        // on the page would not prove that. With one unit it falls from 239.80 to 119.90.
        QCOMPARE(m_gateway->lastParam(kRlPgCashier).value("orderItemList").toArray().at(0).toObject().value("rightsSkuNum").toInt(), 1);
        QCOMPARE(shoes->cellMoneyTextField()->text(), shoes->currencySignStr() + "119.90");

        // The amount: a third decimal is refused without a word, above the largest it is lowered.
        QN_TYPE(shoes->cellMoneyTextField(), QStringLiteral("100.505"));
        // The characters arrive one by one: "100.50" is accepted, then the last 5 would be a third
        // decimal and is dropped.
        QCOMPARE(shoes->cellMoneyTextField()->text(), QStringLiteral("100.50"));
        QN_KEY(shoes->cellMoneyTextField(), Qt::Key_Return);
        QVERIFY(answered(page));
        // The amount is kept and sent as text, so its trailing zero survives; as a number it would
        // become 100.5.
        QCOMPARE(line(page, kRlPgShoes)->edditApplyAmount, QStringLiteral("100.50"));
        QCOMPARE(m_gateway->lastParam(kRlPgCashier).value("orderItemList").toArray().at(0).toObject().value("applyAmount").toString(),
                 QStringLiteral("100.50"));

        // "取消" sends nothing; "确定" submits.
        QN_TAP(barButtonTitled(page->buttonsView(), QStringLiteral("确认退款")));
        QVERIFY(answerAlert(QStringLiteral("确认发起售后？"), QStringLiteral("取消")));
        // Checked before the second tap, so the single submission counted below can only come from
        // "确定".
        QCOMPARE(m_gateway->count(kRlPgApply), 0);
        QN_TAP(barButtonTitled(page->buttonsView(), QStringLiteral("确认退款")));
        QVERIFY(answerAlert(QStringLiteral("确认发起售后？"), QStringLiteral("确定")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRlPgApply), 1, kRlPgWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kRlPgApply);
        // The permission flag is true here, where the button reads "确认退款". Submitted through
        // "提交申请", the same order carries false, as refusedSubmissionKeepsTheChoices() checks.
        QCOMPARE(sent.value("confirmPermission").toBool(), true);
        const QJsonArray items = sent.value("orderItemList").toArray();
        QCOMPARE(items.size(), 2); // the shoes and their gift
        // The whole object is compared, so an additional or missing field fails the test too. The
        // shoes must come first, ahead of the gift nobody tapped.
        QCOMPARE(items.at(0).toObject(),
                 (QJsonObject{{"itemId", kRlPgShoes}, {"rightsType", 2}, {"applyAmount", "100.50"}, {"rightsSkuNum", 1}}));

        // Back on the list, which read the order again: its shoes are under after-sale.
        QTRY_VERIFY_WITH_TIMEOUT(top() == list && stackSettled(), kRlPgWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("操作成功")), kRlPgWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kRlPgListInfo) >= 1, kRlPgWaitMs);
        // The order's section is looked up anew on each try, because the refresh may move the row
        // or take it out for a moment; an absent order means "not yet", not a failure. The first
        // line with the shoes' title decides, and both its status number and its status name must
        // have changed.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int section = int(ECTestOrders::shownOrders(list).indexOf(kRlPgOrder));
                if (section < 0)
                    return false;
                for (const auto &goods : list->viewModel()->orderAt(section)->itemList)
                    if (goods.goodsTitle == QStringLiteral("帆布鞋"))
                        return goods.rightsStatus == 1 && goods.rightsStatusName == QStringLiteral("售后中");
                return false;
            }(),
            kRlPgWaitMs);
    }

    // Only one half is tapped each time, and not the same one: the top selects the suit and the
    // trousers release it. This shows that the link works from both sides.
    void suitComesTogetherWithItsNotice()
    {
        Page *page = openByName();
        QVERIFY(page);
        QN_TAP(cell(page, kRlPgTop)->goodsView());
        // The recent messages are searched rather than only the last, so another message shown in
        // the meantime does not hide the notice.
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("优惠套装商品发货前需一同退款")));
        QVERIFY(answered(page));
        QVERIFY(line(page, kRlPgTop)->isSelect && line(page, kRlPgTrousers)->isSelect);
        // The half that was not tapped must also open its return fields, not merely be marked in
        // the model.
        QVERIFY(cell(page, kRlPgTrousers)->returnGoodsView()->isVisible());
        // The suit's quantity is fixed: the field takes no touches.
        QN_TAP(cell(page, kRlPgTrousers)->textFieldTouchView());
        QVERIFY(!cell(page, kRlPgTrousers)->returnNumTextField()->hasFocus());
        // Either half takes the whole suit out.
        QN_TAP(cell(page, kRlPgTrousers)->goodsView());
        QVERIFY(answered(page));
        // The model must hold no selected line at all; a half left behind would be submitted
        // without its partner.
        QVERIFY(page->rightsViewModel()->seletItems().isEmpty());
        QVERIFY(!cell(page, kRlPgTop)->returnGoodsView()->isVisible());
    }

    // The field corrects each character as it comes. "0" gets its point at once, "." gets a zero
    // in front, "1.234" stops at 1.23 and "1a" keeps the 1.
    void amountTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a lone zero") << "0" << "0.";
        QTest::newRow("a point first") << "." << "0.";
        QTest::newRow("third decimal") << "1.234" << "1.23";
        QTest::newRow("letters") << "1a" << "1";
    }
    void amountTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Page *page = openByName();
        QVERIFY(page);
        QN_TAP(cell(page, kRlPgShoes)->goodsView());
        QVERIFY(answered(page));
        QLineEdit *field = cell(page, kRlPgShoes)->cellMoneyTextField();
        // The expected text holds neither the currency sign nor the earlier amount: typing starts
        // from an empty field, not behind "239.80".
        QN_TYPE(field, typed);
        QCOMPARE(field->text(), shown);
        // Applies to the first two rows, which both end in "0.". Backspace must clear the zero
        // along with the point, since a lone "0" is just what the field turns into "0.".
        if (shown == QLatin1String("0.")) {
            // Deleting the point after a single zero empties the field.
            QN_KEY(field, Qt::Key_Backspace);
            QCOMPARE(field->text(), QString());
        }
    }

    // An amount edit begins with what follows the currency prefix as the field's text and last
    // accepted text: the amount, or "-" while the line has none yet.
    void amountEditBegins_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an amount") << "12.30" << "12.30";
        QTest::newRow("no amount yet") << "" << "-";
    }
    void amountEditBegins()
    {
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        Page *page = openByName();
        QVERIFY(page);
        QN_TAP(cell(page, kRlPgShoes)->goodsView());
        QVERIFY(answered(page));
        ECRightsMerchantsLaunchedRightsCell *shoes = tst_ECRightsMerchantsLaunchedRightsPage::cell(page, kRlPgShoes);
        // The amount is written into the model and the cell is filled from it again by hand, so
        // the case without an amount can be shown without the server's part in it.
        line(page, kRlPgShoes)->edditApplyAmount = amount;
        shoes->setBaseModel(line(page, kRlPgShoes));
        // At rest the sign is part of the text, so "12.30" stands behind it and an empty amount
        // becomes the sign and "-". Once the edit begins the sign is gone, as checked below.
        QCOMPARE(shoes->cellMoneyTextField()->text(), shoes->currencySignStr() + (amount.isEmpty() ? "-" : amount));
        QN_TAP(shoes->cellMoneyTextField());
        QTRY_VERIFY(shoes->cellMoneyTextField()->hasFocus());
        QCOMPARE(shoes->cellMoneyTextField()->text(), shown);
        // This text is what the field can fall back on when an input is refused, so it must start
        // without the currency sign too.
        QCOMPARE(shoes->olrPrice, shown);
    }

    // A type option reports a tap only while it is not the chosen one.
    void typeOptionReportsOnce()
    {
        Page *page = openByName();
        QVERIFY(page);
        // The button is tested alone, as a child of the page, so that it has a window to be tapped
        // in.
        auto *option = new ECRightsMerchantsLaunchedRightsOpBtn(page);
        option->setRightsTypeModel({{}, 2, QStringLiteral("退货退款")});
        option->setGeometry(20, 120, 160, 40);
        // Raised above the page's other children, which would otherwise lie over it and take the
        // tap.
        option->raise();
        option->show();
        QList<qint64> reported;
        // The callback writes to the local list by reference, so the list has to outlive the taps.
        option->setRightsOpBtnBlock([&reported](ECRightsMerchantsLaunchedRightsOpBtn *, const ECRightsMLRightsItemRightsTypeModel &type) {
            reported.append(type.lable);
        });
        QCOMPARE(option->titleLabel()->text(), QStringLiteral("退货退款"));
        QN_TAP(option->btn());
        QVERIFY(option->isSelect());
        QN_TAP(option->btn());
        // Two taps but one report: the first chose the option, the second found it chosen already.
        QCOMPARE(reported, QList<qint64>{2});
        delete option;
    }

    // The submission's answer lost (held past the time-out, cut short, reset): the order read
    // again shows the lines under after-sale, so the page goes on as after an answer, told
    // "网络异常，已刷新最新状态"; submitted once.
    void lostAnswerOfASubmission_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfASubmission()
    {
        QFETCH(QString, kind);
        // Stays alive until the test function returns, so its settings cover the submission and
        // the reading of the order after it.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        Page *page = openByName();
        QVERIFY(page);
        // The page may be destroyed once it has left the stack. The guard then turns null, and
        // from there on the raw pointer is only compared, not dereferenced.
        QPointer<Page> guard(page);
        QN_TAP(cell(page, kRlPgShoes)->goodsView());
        QVERIFY(answered(page));
        // Set after the selection has been answered, and for the submission alone: the line's
        // amounts and the later reading of the order must still get through.
        m_gateway->setBehaviour(kRlPgApply, ECTestLostAnswer::behaviour(kind));
        QN_TAP(barButtonTitled(page->buttonsView(), QStringLiteral("提交申请")));
        QVERIFY(answerAlert(QStringLiteral("确认发起售后？"), QStringLiteral("确定")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRlPgApply, kind));
        QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(QStringLiteral("网络异常，已刷新最新状态")),
                                 kRlPgWaitMs);
        // A destroyed page counts as closed; otherwise another page must be on top with the stack
        // at rest.
        QTRY_VERIFY_WITH_TIMEOUT(!guard || (top() != page && stackSettled()), kRlPgWaitMs);
        // The submission had reached the server although its answer was lost, so a second one
        // would be a repeat. The count must stay at exactly 1.
        QCOMPARE(m_gateway->count(kRlPgApply), 1);
        // The order is asked for directly at the sandbox service, which shows the server's state
        // independently of what the page displays.
        const QJsonObject query{{"param", QJsonObject{{"storeId", "7001"}, {"orderNo", kRlPgOrder}, {"operationSource", 3}}}};
        bool shoesUnder = false;
        // The ids exceed 32 bits, so they are compared as 64-bit values; toInt() would give 0 for
        // them. If the shoes are not in the answer, the flag stays false and the check below
        // fails.
        for (const QJsonValue &each : m_gateway->service<SandboxRightsApply>()
                                          .answer(QStringLiteral("VAVIrezorir.order.queryOrderDetailToRights"), query)
                                          .value("data").toObject().value("itemList").toArray())
            if (each.toObject().value("id").toVariant().toLongLong() == kRlPgShoes)
                shoesUnder = each.toObject().value("rightsStatus").toInt() != 0;
        QVERIFY(shoesUnder);
        // None of the usual failure texts may have appeared in either presenter, as the user would
        // take the submission for failed and send it again.
        for (const QString &failure : {QStringLiteral("请求超时，请稍后重试"), QStringLiteral("服务出错，请稍后重试"),
                                       QStringLiteral("无法连接服务器，请稍后重试")})
            QVERIFY(!PZToastPresenter::recentMessages().contains(failure) && !QNSVP::recentMessages().contains(failure));
    }

    void refusedSubmissionKeepsTheChoices()
    {
        Page *page = openByName();
        QVERIFY(page);
        QN_TAP(cell(page, kRlPgShoes)->goodsView());
        QVERIFY(answered(page));
        // Meanwhile the shoes went under after-sale elsewhere.
        const QJsonObject other{{"param", QJsonObject{{"storeId", "7001"},
                                                      {"orderNo", kRlPgOrder},
                                                      {"orderItemList", QJsonArray{QJsonObject{{"itemId", kRlPgShoes}, {"rightsSkuNum", 1}}}}}}};
        // This rival submission goes straight to the service, so the page does not learn of it and
        // still shows the shoes as free. The result code is checked because the page's submission
        // is refused only if this one was accepted.
        QCOMPARE(m_gateway->service<SandboxRightsApply>().answer(kRlPgApply, other).value("errcode").toString(), QStringLiteral("0"));
        QN_TAP(barButtonTitled(page->buttonsView(), QStringLiteral("提交申请")));
        QVERIFY(answerAlert(QStringLiteral("确认发起售后？"), QStringLiteral("确定")));
        // Either presenter may show the server's text; what matters is that it names the goods and
        // the reason.
        QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(QStringLiteral("帆布鞋已在售后中"))
                                     || QNSVP::recentMessages().contains(QStringLiteral("帆布鞋已在售后中")),
                                 kRlPgWaitMs);
        QVERIFY(answered(page));
        // QCOMPARE needs both sides to have the same type, hence the cast to QWidget.
        QCOMPARE(top(), static_cast<QWidget *>(page));
        QVERIFY(line(page, kRlPgShoes)->isSelect);
        // One line only: the gift that goes along in a submission is not counted among the
        // selected items.
        QCOMPARE(page->rightsViewModel()->seletItems().size(), 1);
        QCOMPARE(m_gateway->lastParam(kRlPgApply).value("confirmPermission").toBool(), false);
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so its moc output has to be included below,
// after the class definition.
QN_TEST_MAIN(tst_ECRightsMerchantsLaunchedRightsPage)
#include "tst_ECRightsMerchantsLaunchedRightsPage.moc"
