// The goods tab of counter billing against the sandbox gateway, driven by taps: groups first and
// only then goods, "全部" chosen at the start, pages of goods, a group chosen on the bar or on the
// group page (with a sub-group), search results, adding goods through the add button into the
// server cart (count and badge), the refusals of goods that cannot be added, and the end of the
// cart when the billing container is left or billing starts again.

#include "ECTestStore.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECTestCart.h"
#include "SandboxCarts.h"
#include "ECAlertController.h"
#include "ECMultipleTitleView.h"
#include "ECDisplaySearchBarView.h"
#include "ECGoodsStepper.h"
#include "ECOBGoodsCategoryCell.h"
#include "ECOBGoodsCategoryHeaderView.h"
#include "ECOBGoodsCategoryViewController.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBadgeView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {
// These names are the keys for everything the tests ask of the gateway: how often a call was made,
// its last parameters, how many calls are held, and the behaviour set for it. A count and a
// behaviour concern the same call only if both use the same string.
const QString kGoodsListSearchApi = QStringLiteral("ZODud.billing.searchGoodsForApp");
const QString kGoodsListClassifyApi = QStringLiteral("ZODud.billing.queryClassifyInfoList");
const QString kGoodsListAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kGoodsListClearApi = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
} // namespace

// One harness, and so one gateway, serves all the test methods, and init() brings it back to a
// known state before each of them. Most methods open a container through openContainer(), tap, and
// then compare three things: what the list shows, what the gateway was sent, and what the shared
// cart object holds. Counts are often compared with fixed numbers such as 0 or 1, so a test must
// not depend on requests made by the one before it.
class tst_ECOpenBillGoodsList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir because members are destroyed in reverse order: the directory handed to
    // start() outlives the harness that was started with it.
    QNPageHarness m_harness;

    // Borrowed from the harness. The tests go through this accessor instead of keeping a pointer
    // of their own.
    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Relies on the goods tab being the first page of the container. The result is null when there
    // are no pages or when the first one is of another type, so callers check it before use.
    static ECOpenBillGoodsListViewController *goodsTab(ECOpenBillMainContainer *container)
    {
        // The emptiness check has to come first, since first() on an empty list is not allowed.
        return container->subViewControllerArray().isEmpty()
            ? nullptr
            : qobject_cast<ECOpenBillGoodsListViewController *>(container->subViewControllerArray().first());
    }

    // The list's load over as the user sees it: no loading view, and neither the pull-down
    // header nor the load-more footer still running (a pull then starts nothing).
    [[nodiscard]] static bool loadEnded(ECOpenBillGoodsListViewController *list)
    {
        // All three conditions must hold in the same look at the list. A missing header or footer
        // counts as not running, so lists without one of them do not wait until the time runs out.
        // This is also true before a load has begun, which is why callers that expect new rows
        // wait for the row count first.
        return QNTestRunner::waitFor([list] {
            const QNRefreshHeader *header = list->tableView()->refreshHeader();
            const QNRefreshFooter *footer = list->tableView()->refreshFooter();
            return !list->isLoadingShown() && (!header || !header->isRefreshing()) && (!footer || !footer->isRefreshing());
        });
    }

    // A container on the stack whose goods tab has its groups and first page.
    ECOpenBillMainContainer *openContainer()
    {
        // Builds a new container on every call, so a test may call this again after leaving the
        // first one. Null means that the tab, the groups or the first page did not arrive, and
        // callers turn that into a failure with QVERIFY.
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        if (!list)
            return nullptr;
        // The sandbox has 4 entries on the group bar, "全部" included, and the first page holds 10
        // goods. Both are awaited together, because goods are requested only after the groups and
        // either count alone would not show that the opening sequence is complete.
        if (!QNTestRunner::waitFor([&] { return list->classifyHeader()->cells().size() == 4 && list->dataList().size() == 10; }))
            return nullptr;
        // The rows can be there while the loading view or the refresh header is still up, so the
        // page is handed out only when these have gone too.
        if (!loadEnded(list))
            return nullptr;
        return container;
    }

    // Matches the title in the cell's model, not the text it draws. With a sub-group chosen the
    // cell reads "上衣" with "/衬衫" behind it, yet it is still found under "上衣". Cells without a
    // model are skipped, and null is returned if no title matches.
    static ECOBGoodsNavTitleCell *barCell(ECOpenBillGoodsListViewController *list, const QString &title)
    {
        for (ECOBGoodsNavTitleCell *cell : list->classifyHeader()->cells()) {
            if (cell->model() && cell->model()->title == title)
                return cell;
        }
        return nullptr;
    }

    // The add button of the row showing `goodsId`, scrolled into view.

    QJsonObject lastQuery() const
    {
        // The goods conditions (group, search text, type, sorting) travel in the nested
        // "queryParameter" object, while pageIndex and pageSize sit beside it. Tests therefore
        // read paging from lastParam() directly and the conditions from here.
        return gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("queryParameter")).toObject();
    }

    // `rows` must differ from the number of rows now on show, or the wait would be satisfied by
    // the old rows. After openContainer() there are 10, and the groups chosen this way have 5, 6
    // or 7.
    bool chooseBarGroup(ECOpenBillGoodsListViewController *list, const QString &title, int rows)
    {
        ECOBGoodsNavTitleCell *cell = barCell(list, title);
        if (!cell || !QNTestInput::tap(cell))
            return false;
        // The order matters: the new row count proves that the answer has arrived, and only then
        // does the end of the load mean the end of this load. Asked the other way round,
        // loadEnded() could succeed before the tap had started anything.
        return QNTestRunner::waitFor([&] { return list->dataList().size() == rows; }) && loadEnded(list);
    }

private slots:
    void initTestCase()
    {
        // Set once for the whole run, before any page exists, so that animations do not add their
        // duration to each wait.
        PZAnimationClock::setInstant(true);
        // The harness has to be started before the next line, which registers the business on the
        // gateway it provides.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // A failure here makes Qt Test skip the test method itself, so no test runs on a harness
        // that was not reset.
        QVERIFY(m_harness.reset());
        // Empties the sandbox's own carts. Tests compare cartCount() with exact numbers, and a
        // cart left by an earlier test, such as the one whose clearing was refused, would be
        // counted as well.
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsStore();
        // The device's side of the cart lives in a shared object that is not owned by any page of
        // the test, so its count and cart key would otherwise carry over into the next test.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        QNSVP::dismissAll();
    }

    // Shows the order of the two opening requests by holding the first one back, then checks the
    // bar, the first goods request field by field, the first row as drawn and the step to page 2.
    void groupsComeFirstThenPages()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        // The behaviour must be in place before the container is pushed, since opening the page
        // sends the group request.
        gateway()->setBehaviour(kGoodsListClassifyApi, held);
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(list);
        QCOMPARE(container->titleArray(), QStringList({QStringLiteral("商品"), QStringLiteral("促销")}));
        QCOMPARE(container->currentTab(), list);
        // Waiting until the group request is really held gives the next check its meaning: at this
        // moment the page has asked for groups and has had no answer, so any goods request would
        // be out of order.
        QTRY_COMPARE(gateway()->heldCount(kGoodsListClassifyApi), 1);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), 0); // no goods before the groups
        gateway()->release(kGoodsListClassifyApi);
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 10, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->lastParam(kGoodsListClassifyApi).value(QStringLiteral("sceneFilterHiddenClassify")).toInt(), 1);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), 1);
        // "全部" is the first of the 4 entries and the only one compared as selected. Matching that,
        // the query below carries no group id at all, not an empty one.
        const QList<ECOBGoodsNavTitleCell *> cells = list->classifyHeader()->cells();
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.first()->model()->title, QStringLiteral("全部"));
        QVERIFY(cells.first()->model()->isSelected);
        QVERIFY(!cells.at(1)->model()->isSelected);
        const QJsonObject query = lastQuery();
        QVERIFY(!query.contains(QStringLiteral("goodsClassifyId")));
        QVERIFY(!query.contains(QStringLiteral("search")));
        QCOMPARE(query.value(QStringLiteral("searchType")).toInt(), 5);
        QCOMPARE(query.value(QStringLiteral("goodsBizTypeList")).toArray(), QJsonArray({1, 3}));
        for (const auto &[key, value] : {std::pair{"goodsShowType", 0}, std::pair{"sort", 0}, std::pair{"sortType", 1}}) {
            // toInt() gives 0 for a missing key too, so comparing goodsShowType and sort with 0
            // would pass even if they were not sent. isDouble() first proves that the key is there
            // and holds a number.
            QVERIFY2(query.value(QLatin1String(key)).isDouble(), key);
            QCOMPARE(query.value(QLatin1String(key)).toInt(), value);
        }
        QCOMPARE(gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("pageIndex")).toInt(), 1);
        QCOMPARE(gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("pageSize")).toInt(), 10);
        // The first page came back full, 10 rows for a pageSize of 10, and the list still expects
        // more.
        QVERIFY(list->haveMoreDatas());

        // The first row as drawn (once the table has laid the rows out): code in brackets, tag,
        // price and stock.
        ECOpenBillSingleGoodsCell *cell = nullptr;
        // The row's cell exists only after the table has laid itself out, so the assignment is
        // part of the retried condition: each attempt looks the cell up again, and the pointer is
        // set when the macro succeeds.
        QTRY_VERIFY_WITH_TIMEOUT((cell = qobject_cast<ECOpenBillSingleGoodsCell *>(list->tableView()->cellForRowAtIndexPath(
                                      QNIndexPath::indexPathForRow(0, 0)))),
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(cell->titleText(), QStringLiteral("[A1]经典白T恤"));
        QCOMPARE(cell->priceLabel()->text(), QStringLiteral("￥59.9"));
        QCOMPARE(cell->stockNumLabel()->text(), QStringLiteral(" | 库存120"));
        QCOMPARE(cell->stepper()->stepperStyle(), 0);
        QCOMPARE(list->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 90.0);

        // Pulling up past the end loads page 2, the last.
        QNTableView *table = list->tableView();
        // A pull during a running load starts nothing, so the first load must be over before the
        // swipes begin.
        QVERIFY(loadEnded(list));
        // A swipe that only reaches the end scrolls there; the next one pulls past it.
        for (int i = 0; i < 3 && list->dataList().size() < 18; ++i) {
            // Ten rows of 90 points make 900, so one swipe of this length covers the first page at
            // most. The loop allows up to three swipes and stops as soon as page 2 has brought the
            // list to 18 rows.
            QN_SWIPE(table->viewport(), QPoint(0, -900));
            QVERIFY(loadEnded(list));
        }
        // 18 is the first page's 10 rows plus 8 more: page 2 is appended to the rows already there
        // and does not replace them.
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 18, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("pageIndex")).toInt(), 2);
        QTRY_VERIFY(!list->haveMoreDatas());
    }

    // Taps one group and then the same group again. The first tap must reload from page 1 with the
    // group's id, and the second must leave both the request count and the rows alone.
    void groupBarChoosesAndKeepsTheChoice()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        // Measured before the tap, while the cell is still unselected, so that it can be compared
        // with the width after selection.
        const double narrow = barCell(list, QStringLiteral("饮品"))->width();
        QVERIFY(chooseBarGroup(list, QStringLiteral("饮品"), 5));
        QCOMPARE(lastQuery().value(QStringLiteral("goodsClassifyId")).toString(), QStringLiteral("102"));
        QCOMPARE(gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("pageIndex")).toInt(), 1);
        QVERIFY(barCell(list, QStringLiteral("饮品"))->model()->isSelected);
        QVERIFY(!barCell(list, QStringLiteral("全部"))->model()->isSelected);
        QVERIFY(barCell(list, QStringLiteral("饮品"))->width() > narrow); // bold 16 is wider than grey 14
        // The chosen group again: nothing is asked.
        const int before = gateway()->count(kGoodsListSearchApi);
        QN_TAP(barCell(list, QStringLiteral("饮品")));
        // That no request is sent cannot be waited for as an event, so the test leaves 100 ms in
        // which an unwanted one would show up in the count.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), before);
        QCOMPARE(list->dataList().size(), 5);
    }

    // Goes through the group page three times in a row, each visit building on the choice of the
    // one before: a sub-group (10102), then the whole group above it (101), then the same whole
    // group again. The order of the visits must be kept, because the expected cell styles and
    // request counts depend on it.
    void groupPageChoosesSubGroupsAndWholeGroups()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QN_TAP(list->classifyHeader()->switchButton());
        // categoryPage() is non-null while the group page is open and turns null when it closes.
        // The test uses this both to wait for the page and to see it go.
        QTRY_VERIFY(list->categoryPage());
        ECOBGoodsCategoryViewController *page = list->categoryPage();
        QN_SETTLE(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("所有分组"));
        QCOMPARE(page->headers().size(), 4);
        QVERIFY(page->headers().first()->itemView()->cellStyle() == 1); // "全部" is the whole choice
        QVERIFY(!page->headers().first()->separatedLine()->isVisible());
        QVERIFY(page->headers().at(1)->separatedLine()->isVisible());
        // Sections are numbered like the headers, with "全部" as section 0. Only section 1, "上衣", is
        // expected to have sub-groups here; a group without any still has its header but no cells.
        QCOMPARE(page->cellsOfSection(0).size(), 0);
        QCOMPARE(page->cellsOfSection(1).size(), 2);
        QCOMPARE(page->cellsOfSection(2).size(), 0);
        QVERIFY(page->footerView());
        QCOMPARE(page->footerView()->height(), 20);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. The two gaps of 20
        // and 10 are scaled to the page width and cut to whole numbers separately: at a width of
        // 400 they give 21 + 10 = 31, while scaling 30 in one go would give 32.
        QCOMPARE(page->footerView()->geometry().top(), page->headers().last()->geometry().bottom() + 1
                                                           + int(20 * page->width() / 375.0) + int(10 * page->width() / 375.0));

        // A sub-group: the page closes and the list reloads with the sub-group.
        QN_TAP(page->cellsOfSection(1).at(1));
        QTRY_VERIFY(!list->categoryPage());
        // The page closes before the answer arrives, so the request and then the 2 rows are
        // awaited one after the other.
        QTRY_COMPARE_WITH_TIMEOUT(lastQuery().value(QStringLiteral("goodsClassifyId")).toString(), QStringLiteral("10102"), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 2, QNTestRunner::kPatienceMs);
        ECOBGoodsNavTitleCell *tops = barCell(list, QStringLiteral("上衣"));
        QVERIFY(tops->text().contains(QStringLiteral("上衣")));
        // The bar has no entry of its own for a sub-group. The parent's cell stays the selected
        // place and shows the sub-group's name after a slash.
        QVERIFY(tops->text().contains(QStringLiteral("/衬衫")));

        // Opened again it shows the sub-group chosen and its group's name unchosen.
        QN_TAP(list->classifyHeader()->switchButton());
        QTRY_VERIFY(list->categoryPage());
        page = list->categoryPage();
        QN_SETTLE(page);
        // Styles 0 and 1 are a group name unchosen and chosen, 2 and 3 a sub-group unchosen and
        // chosen. With 10102 chosen, only the second sub-group has its chosen style; neither its
        // parent nor "全部" does.
        QCOMPARE(page->headers().at(1)->itemView()->cellStyle(), 0);
        QCOMPARE(page->cellsOfSection(1).at(1)->cellStyle(), 3);
        QCOMPARE(page->cellsOfSection(1).at(0)->cellStyle(), 2);
        QCOMPARE(page->headers().first()->itemView()->cellStyle(), 0);

        // The whole group while its sub-group is chosen: reloads with the group's own id.
        const int before = gateway()->count(kGoodsListSearchApi);
        ECOBGoodsCategoryHeaderView *header = page->headers().at(1);
        // The tap goes to the header at the centre of its item view, not to the centre of the
        // header itself.
        QN_TAP(header, header->itemView()->geometry().center());
        QTRY_VERIFY(!list->categoryPage());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGoodsListSearchApi), before + 1, QNTestRunner::kPatienceMs);
        QCOMPARE(lastQuery().value(QStringLiteral("goodsClassifyId")).toString(), QStringLiteral("101"));
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 7, QNTestRunner::kPatienceMs);
        // Choosing the whole group takes the sub-group's name off the bar cell again.
        QVERIFY(!barCell(list, QStringLiteral("上衣"))->text().contains(QStringLiteral("/衬衫")));

        // The same whole group again, or the close button: no request.
        QN_TAP(list->classifyHeader()->switchButton());
        QTRY_VERIFY(list->categoryPage());
        page = list->categoryPage();
        QN_SETTLE(page);
        header = page->headers().at(1);
        QN_TAP(header, header->itemView()->geometry().center());
        QTRY_VERIFY(!list->categoryPage());
        // Still the count reached by the second visit: choosing what is already chosen closes the
        // page without asking for goods.
        QTRY_COMPARE(gateway()->count(kGoodsListSearchApi), before + 1);
    }

    // The group page's last footer takes the bottom safe area under its 20 points.
    void groupPageFooterTakesTheSafeArea_data()
    {
        // The expected height is the footer's own 20 points plus the inset, so 34 gives 54 and 0
        // leaves it at 20.
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("height");
        QTest::newRow("no safe area") << 0.0 << 20;
        QTest::newRow("a bottom safe area") << 34.0 << 54;
    }
    void groupPageFooterTakesTheSafeArea()
    {
        QFETCH(double, inset);
        QFETCH(int, height);
        // Set before the group page is opened, so the footer is built with the inset already in
        // force.
        QNScreen::setBottomSafeAreaInset(inset);
        // The inset is shared by the whole run, and a failing QVERIFY or QCOMPARE returns from the
        // method at once. The guard puts it back to 0 on every way out, so later tests measure
        // without it.
        const auto restore = qScopeGuard([] { QNScreen::setBottomSafeAreaInset(0); });
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QN_TAP(list->classifyHeader()->switchButton());
        QTRY_VERIFY(list->categoryPage());
        ECOBGoodsCategoryViewController *page = list->categoryPage();
        QN_SETTLE(page);
        QVERIFY(page->footerView());
        QCOMPARE(page->footerView()->height(), height);
        // "全部" is already chosen here, so this tap serves to close the page before the inset is
        // put back.
        QN_TAP(page->headers().first(), page->headers().first()->itemView()->geometry().center());
        QTRY_VERIFY(!list->categoryPage());
    }

    // Follows two adds from the tap to the server's cart. Each add first asks for the goods' SKU
    // details and then sends the add request; afterwards the badge, the amount and the sandbox's
    // own cart must agree.
    void addingGoodsFillsTheServerCart()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QNBadgeView *badge = list->cartView()->badgeView();
        QVERIFY(!badge->isVisible());
        QN_TAP(ECTestCart::plusButtonOf(list, 80001));
        // Once the shared cart counts the goods, both requests of this add have been answered, so
        // the parameters read below belong to it.
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        const QJsonObject sku = gateway()->lastParam(QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp"));
        QCOMPARE(sku.value(QStringLiteral("goodsId")).toInteger(), 80001);
        QCOMPARE(sku.value(QStringLiteral("frontSaleChannelType")).toInt(), 2);
        QCOMPARE(sku.value(QStringLiteral("skuBarCode")).toString(), QStringLiteral("6900010001"));
        QJsonObject add = gateway()->lastParam(kGoodsListAddApi);
        QVERIFY(!add.contains(QStringLiteral("cartKey"))); // the first add opens a cart
        QCOMPARE(add.value(QStringLiteral("operationSource")).toInt(), 3);
        QCOMPARE(add.value(QStringLiteral("goodsList")).toArray().first().toObject().value(QStringLiteral("buyNum")).toInt(), 1);
        // Kept in order to show that the second add names the cart opened by the first.
        const QString cartKey = ECOpenBillGoodsSingleton::shareInstance()->cartKey;
        QVERIFY(!cartKey.isEmpty());
        QTRY_COMPARE(badge->shownText(), QStringLiteral("1"));
        QVERIFY(badge->isVisible());
        QCOMPARE(list->cartView()->amountLabel()->text(), QStringLiteral("59.90"));
        // The first add must be completely over, its loading view included, before the next button
        // is tapped.
        QTRY_VERIFY(!list->isLoadingShown());

        QN_TAP(ECTestCart::plusButtonOf(list, 80005));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 2, QNTestRunner::kPatienceMs);
        add = gateway()->lastParam(kGoodsListAddApi);
        QCOMPARE(add.value(QStringLiteral("cartKey")).toString(), cartKey);
        // One cart after two adds: the second went into the existing cart and did not open
        // another.
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1);
        QTRY_COMPARE(badge->shownText(), QStringLiteral("2"));
        // 59.90 for the first goods plus 12.50 for the second gives 72.40, always drawn with two
        // decimals.
        QCOMPARE(list->cartView()->amountLabel()->text(), QStringLiteral("72.40"));
        QCOMPARE(gateway()->service<SandboxCarts>().cart(cartKey).value(QStringLiteral("totalGoodsNum")).toInt(), 2);
    }

    // `rows` is the size of the group and is needed by chooseBarGroup(). An empty toast or alert
    // means that this row does not check for one; the row with several SKUs has neither, because
    // it opens the SKU choice.
    void goodsThatCannotBeAdded_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("alert");
        // The casts to qint64 matter: Qt Test requires the type of the data to match the column
        // exactly, and a plain int would stop the run.
        QTest::newRow("zero stock") << "零食" << 6 << qint64(80014) << "超出库存，不能购买" << "";
        QTest::newRow("not for billing") << "上衣" << 7 << qint64(80016) << "该商品已下架" << "";
        QTest::newRow("not in the store's stock") << "上衣" << 7 << qint64(80017) << "该商品未入库" << "";
        QTest::newRow("limited") << "饮品" << 5 << qint64(80015) << "" << "此商品限购，需选择客户才能购买~";
        QTest::newRow("virtual goods") << "零食" << 6 << qint64(80018) << "" << "虚拟商品（付费券）需选择客户才能下单";
        QTest::newRow("several SKUs") << "上衣" << 7 << qint64(80013) << "" << "";
    }
    // The refusals share one course: choose the goods' group, tap add, see one SKU query go out,
    // then see the toast, the alert or the SKU choice. Whatever was shown, the end is the same: no
    // add request, a count of 0 and no badge.
    void goodsThatCannotBeAdded()
    {
        QFETCH(QString, group);
        QFETCH(int, rows);
        QFETCH(qint64, goodsId);
        QFETCH(QString, toast);
        QFETCH(QString, alert);
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(chooseBarGroup(list, group, rows));
        // Each refusal is decided after the SKU details have been asked for, so the test expects
        // exactly one more query even for goods that are turned away.
        const int skuQueries = gateway()->count(QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp"));
        QN_TAP(ECTestCart::plusButtonOf(list, goodsId));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp")),
                                  skuQueries + 1, QNTestRunner::kPatienceMs);
        // The query's loading view has to go before the messages are checked and anything is
        // tapped.
        QTRY_VERIFY(!list->isLoadingShown());
        if (!toast.isEmpty())
            QTRY_COMPARE(QNSVP::lastMessage(), toast);
        if (!alert.isEmpty()) {
            // Waited for before the pointer is taken, since lastPresented() is null as long as no
            // alert is up. It is null again after the tap, which is how the test sees the alert
            // close.
            QTRY_VERIFY(ECAlertController::lastPresented());
            ECAlertController *shown = ECAlertController::lastPresented();
            QCOMPARE(shown->titleText(), alert);
            QCOMPARE(shown->cancelButtonTitle(), QStringLiteral("不选了"));
            QCOMPARE(shown->confirmButtonTitle(), QStringLiteral("选择客户"));
            QN_TAP(shown->buttonWithTag(0));
            QTRY_VERIFY(!ECAlertController::lastPresented());
        }
        if (goodsId == 80013) {
            // Several SKUs open the SKU choice; closed unchosen, nothing is added.
            ECOpenBillGoodsSkuPopController *pop = nullptr;
            // The search and the presented state are retried together. The && keeps isPresented()
            // from being called while no pop-up has been found.
            QTRY_VERIFY((pop = m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>()) && pop->isPresented());
            // Aimed 20 points below the top at half the width, instead of at the button's centre,
            // which is where a tap without a point would go.
            QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 20));
            QTRY_VERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
        }
        // Gives an add request that should not happen a moment to appear before its count is
        // compared with 0.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kGoodsListAddApi), 0);
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
        QVERIFY(!list->cartView()->badgeView()->isVisible());
    }

    // Uses the list on its own, without a container or a search page, and feeds it through
    // handleSearchResult(). That method takes either a map with text and type or bare text.
    void searchResultsList()
    {
        auto *results = new ECOpenBillGoodsListViewController;
        // Set before the push, so the page already comes up without search bar and group bar and
        // sends no request by itself; its cart view is there all the same.
        results->setIsSearchResultContainer(true);
        m_harness.push(results);
        QTest::qWait(100);
        QVERIFY(!results->searchBar());
        QVERIFY(!results->classifyHeader());
        QVERIFY(results->cartView());
        QCOMPARE(gateway()->count(kGoodsListClassifyApi), 0);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), 0);

        // Searching replaces the group as the condition: the query carries the text and the type
        // but no group id.
        results->handleSearchResult(QVariantMap{{QStringLiteral("searchText"), QStringLiteral("T恤")},
                                                {QStringLiteral("type"), 0}});
        QTRY_COMPARE_WITH_TIMEOUT(results->dataList().size(), 2, QNTestRunner::kPatienceMs);
        QJsonObject query = lastQuery();
        QCOMPARE(query.value(QStringLiteral("search")).toString(), QStringLiteral("T恤"));
        QCOMPARE(query.value(QStringLiteral("searchType")).toInt(), 0);
        QVERIFY(!query.contains(QStringLiteral("goodsClassifyId")));

        // SKU bar code: type 3.
        results->handleSearchResult(QVariantMap{{QStringLiteral("searchText"), QStringLiteral("6900130002")},
                                                {QStringLiteral("type"), 3}});
        QTRY_COMPARE_WITH_TIMEOUT(results->dataList().size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(results->viewModel()->goodsAt(0)->goodsId, 80013);
        // Bare text keeps the type.
        results->handleSearchResult(QStringLiteral("6900060001"));
        // This wait looks at the goods and not at the row count, because the list has 1 row both
        // before and after the search and a count would match the old result.
        QTRY_COMPARE_WITH_TIMEOUT(results->viewModel()->goodsAt(0)->goodsId, 80006, QNTestRunner::kPatienceMs);
        QCOMPARE(lastQuery().value(QStringLiteral("searchType")).toInt(), 3);

        // Blank text empties the list without a request.
        const int before = gateway()->count(kGoodsListSearchApi);
        results->handleSearchResult(QVariantMap{{QStringLiteral("searchText"), QStringLiteral("   ")},
                                                {QStringLiteral("type"), 0}});
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), before);
        // The old result must go as well: three spaces count as no search text, so the row of the
        // previous search may not stay on screen.
        QCOMPARE(results->dataList().size(), 0);
        QTRY_VERIFY(results->tableView()->isEmptyDataSetVisible());

        // Destroying a result list leaves the billing's cart alone.
        ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsSumCount = 3;
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        QVERIFY(m_harness.popToRoot());
        // Asked before shareInstance(), which hands out an instance even after a clear and would
        // hide that the old one had gone. The pointer and the mark then show that it is the same
        // object, unchanged.
        QVERIFY(ECOpenBillGoodsSingleton::hasInstance());
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance(), cart);
        QCOMPARE(cart->selectedGoodsSumCount, 3);
    }

    // Takes the whole way from the tab's search area through the search page to its result list,
    // adds goods there, and checks that tab and result list work on one cart.
    void searchFromTheGoodsTab()
    {
        // Opened from the workbench, which hides the stack's bar: the container draws its own top
        // bar, and the search page it pushes gets the stack's bar (title and back) again.
        m_harness.navigation()->setNavigationBarHidden(true);
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        QVERIFY(!m_harness.navigation()->navigationBar()->isVisible());
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QPushButton *searchArea = list->searchBar()->searchButton();
        QN_TAP(searchArea);
        // The top page is read only after the push has finished, so that it is the search page and
        // not one in transition.
        QTRY_VERIFY(!m_harness.navigation()->isTransitionRunning());
        auto *search = qobject_cast<ECOpenBillSerachGoodsViewController *>(m_harness.navigation()->topViewController());
        QVERIFY(search);
        QVERIFY(m_harness.navigation()->navigationBar()->isVisible());
        QCOMPARE(m_harness.navigation()->navigationBar()->title(), QStringLiteral("搜索商品"));
        // The search page brings its own result list, which is the same class as the goods tab,
        // switched to showing search results.
        auto *results = qobject_cast<ECOpenBillGoodsListViewController *>(search->resultViewController());
        QVERIFY(results);
        QVERIFY(results->isSearchResultContainer());
        QN_SETTLE(search->inputView());
        QN_TYPE(search->inputView(), QStringLiteral("衬衫"));
        QN_TAP(search->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(results->dataList().size(), 2, QNTestRunner::kPatienceMs);
        QCOMPARE(lastQuery().value(QStringLiteral("search")).toString(), QStringLiteral("衬衫"));
        QCOMPARE(lastQuery().value(QStringLiteral("searchType")).toInt(), 0); // the first type, goods name
        // A result row adds into the same billing's cart.
        QN_TAP(ECTestCart::plusButtonOf(results, 80004));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        // The badge checked here belongs to the goods tab underneath, though the goods were added
        // from the result list. The two meet only in the shared cart object.
        QTRY_COMPARE(list->cartView()->badgeView()->shownText(), QStringLiteral("1"));
        // Back from the search page: the result list goes, the cart stays.
        QPointer<ECOpenBillGoodsListViewController> gone(results);
        m_harness.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(!gone);
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1);
    }

    // Collects the log while a page is opened, a group chosen and goods added, then looks for the
    // report of each step. The comparison is on text, so the reported keys must stay next to each
    // other in the order written here.
    void tapsAreReported()
    {
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(chooseBarGroup(list, QStringLiteral("饮品"), 5));
        QN_TAP(ECTestCart::plusButtonOf(list, 80005));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        // Taken off before the lines are read, so that the collected list no longer grows while it
        // is being searched.
        QNLogging::setSink({});
        QStringList events;
        // as_const keeps the range-for from detaching the Qt list, which would copy it.
        for (const QString &line : std::as_const(lines)) {
            // Only the billing lines are kept, so a failing check prints those and not the whole
            // log.
            if (line.contains(QLatin1String("openbill")))
                events << line;
        }
        const QString log = events.join(QLatin1Char('\n'));
        QVERIFY2(log.contains(QLatin1String("\"elementid\":\"pv\",\"eventtype\":\"view\",\"pagename\":\"openbill\"")),
                 qPrintable(log));
        QVERIFY2(log.contains(QLatin1String("\"elementid\":\"goodsgroup\",\"eventtype\":\"tap\"")), qPrintable(log));
        QVERIFY2(log.contains(QLatin1String("\"elementid\":\"appcart\"")), qPrintable(log));
        QVERIFY2(log.contains(QLatin1String("\"goodsid\":80005")), qPrintable(log));
    }

    // The goods tab first; "促销" and back bring each page to the front, the same two pages
    // throughout (neither is rebuilt, neither loads again), and a tap on the shown title changes
    // nothing.
    void tabsSwitchWithoutRebuilding()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        const QList<QWidget *> pages = container->subViewControllerArray();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(container->currentTab(), pages.at(0));
        // Taken after the first page has loaded, so any further goods request caused by switching
        // tabs shows as a difference at the end.
        const int goodsReads = gateway()->count(kGoodsListSearchApi);
        const QList<QPushButton *> titles = container->titleView()->btnsArray();
        QCOMPARE(titles.size(), 2);
        // Qt keeps sibling widgets in stacking order with the topmost last, so the walk goes
        // backwards. The first visible sibling that overlaps the page decides: if it is the page
        // itself, nothing covers it. Siblings elsewhere, which do not overlap, are passed over.
        // False is also the answer when the page is not visible.
        const auto onTop = [container](QWidget *page) {
            const QObjectList siblings = page->parentWidget()->children();
            for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
                auto *widget = qobject_cast<QWidget *>(siblings.at(i));
                if (widget && widget->isVisible() && widget->geometry().intersects(page->geometry()))
                    return widget == page;
            }
            return false;
        };
        QN_SETTLE(titles.at(1));
        QN_TAP(titles.at(1));
        QTRY_COMPARE(container->currentTab(), pages.at(1));
        QVERIFY(onTop(pages.at(1)));
        QN_TAP(titles.at(0));
        QTRY_COMPARE(container->currentTab(), pages.at(0));
        QVERIFY(onTop(pages.at(0)));
        // The list is compared by pointer, so an equal list means the very same two pages in the
        // same order.
        QCOMPARE(container->subViewControllerArray(), pages);
        QN_TAP(titles.at(0));
        QCOMPARE(container->currentTab(), pages.at(0));
        QVERIFY(onTop(pages.at(0)));
        QCOMPARE(gateway()->count(kGoodsListSearchApi), goodsReads);
    }

    // Leaves three times: with an empty cart, with goods but cancelled, and with goods and
    // confirmed. The clear request may be sent only in the last case, so its count is checked
    // after each step.
    void leavingTheContainer()
    {
        // An empty cart: back leaves at once. The back button is the only way: no swipe back.
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        QVERIFY(!m_harness.navigation()->edgeDragArea()->isVisible());
        // The title area is 250 wide on a width of 375 and grows with the container, rounded to
        // the nearest whole number: a width of 400 gives 266.67, so 267.
        QCOMPARE(container->titleView()->width(), qRound(250 * container->width() / 375.0));
        // QRect::center() works in whole numbers, so an even and an odd width can put the two
        // centres one apart. That one pixel is allowed.
        QVERIFY(qAbs(container->titleView()->geometry().center().x() - container->rect().center().x()) <= 1);
        QN_TAP(container->backButton());
        QTRY_VERIFY(!m_harness.navigation()->viewControllers().contains(container));
        // The pop has to be finished before openContainer() pushes the next container on the same
        // stack.
        QTRY_VERIFY(!m_harness.navigation()->isTransitionRunning());
        QCOMPARE(gateway()->count(kGoodsListClearApi), 0);

        // With goods: asked first; "取消" keeps everything.
        container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QN_TAP(ECTestCart::plusButtonOf(list, 80002));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        // Saved now because the session forgets its key on leaving, and the clear request must be
        // compared with it afterwards.
        const QString cartKey = ECOpenBillGoodsSingleton::shareInstance()->cartKey;
        QN_TAP(container->backButton());
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("取消")));
        // The alert may be hidden or already deleted after the tap. The QPointer lets the wait
        // accept either without reading a deleted object.
        QPointer<QNAlertController> asked(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY(!asked || !asked->isVisible());
        QTRY_VERIFY(!m_harness.navigation()->isTransitionRunning());
        QVERIFY(m_harness.navigation()->viewControllers().contains(container));
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1);
        QCOMPARE(gateway()->count(kGoodsListClearApi), 0);

        // "确定" empties the server cart, then leaves; the cart session ends with the goods tab.
        QN_TAP(container->backButton());
        QTRY_VERIFY(QNAlertView::lastPresented());
        // Fetched again, as this is the alert of the second tap on back; the pointer from before
        // belongs to the cancelled one.
        alert = QNAlertView::lastPresented();
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_harness.navigation()->viewControllers().contains(container), QNTestRunner::kPatienceMs);
        // Exactly one clear request for the whole test, naming the cart that was filled above.
        QCOMPARE(gateway()->count(kGoodsListClearApi), 1);
        QCOMPARE(gateway()->lastParam(kGoodsListClearApi).value(QStringLiteral("cartKey")).toString(), cartKey);
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 0);
        QTRY_COMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
        QVERIFY(ECOpenBillGoodsSingleton::shareInstance()->cartKey.isEmpty());
    }

    // Same course as a confirmed leave, but the server refuses to empty the cart. The user must
    // not be kept on the page by that: the container goes and the device forgets its cart key.
    void failedClearStillLeavesAndEndsTheSession()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        QN_TAP(ECTestCart::plusButtonOf(goodsTab(container), 80002));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50009");
        refuse.errmsg = QStringLiteral("清空失败");
        // Only the clear request is refused; the add above and everything else are answered as
        // usual.
        gateway()->setBehaviour(kGoodsListClearApi, refuse);
        QN_TAP(container->backButton());
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_harness.navigation()->viewControllers().contains(container), QNTestRunner::kPatienceMs);
        // The server kept its cart; the device's session ended with the goods tab.
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1);
        QTRY_VERIFY(ECOpenBillGoodsSingleton::shareInstance()->cartKey.isEmpty());
    }

    // Starts billing again with goods in the cart and a group chosen. The cart session is dropped,
    // while the chosen group survives and is loaded anew from its first page.
    void continueBillingClearsAndReloads()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(chooseBarGroup(list, QStringLiteral("饮品"), 5));
        QN_TAP(ECTestCart::plusButtonOf(list, 80006));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        const int before = gateway()->count(kGoodsListSearchApi);
        // Calls the method by name through Qt's meta-object system. QVERIFY catches a name that
        // cannot be found, since invokeMethod() then returns false. The list lives in this thread,
        // so the call has run to its end when it returns and the cart can be compared at once
        // without waiting.
        QVERIFY(QMetaObject::invokeMethod(list, "reStartOperation"));
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
        QVERIFY(ECOpenBillGoodsSingleton::shareInstance()->cartKey.isEmpty());
        QTRY_COMPARE(list->cartView()->badgeView()->isVisible(), false);
        // One request only: the restart reloads the goods a single time, with group 102 still in
        // the query.
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGoodsListSearchApi), before + 1, QNTestRunner::kPatienceMs);
        QCOMPARE(lastQuery().value(QStringLiteral("goodsClassifyId")).toString(), QStringLiteral("102"));
        QCOMPARE(gateway()->lastParam(kGoodsListSearchApi).value(QStringLiteral("pageIndex")).toInt(), 1);
    }

    // Every goods row on screen shows its own picture once it has arrived, rows first drawn and
    // rows brought in by scrolling alike (every goods of the sandbox has one): what is drawn in
    // the picture's place is not the placeholder.
    void rowsOnScreenShowTheirPictures()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QNTableView *table = list->tableView();
        QWidget *viewport = table->viewport();
        QSet<QString> seen;
        QImage placeholderShown;
        // Each round checks the rows on screen and then scrolls on by up to 300 points, a little
        // over three rows of 90. The first round sees the rows as first drawn, the later ones
        // those brought in by scrolling.
        for (int swipe = 0; swipe < 3; ++swipe) {
            QList<ECOpenBillSingleGoodsCell *> onScreen;
            for (QNTableViewCell *visible : table->visibleCells()) {
                auto *cell = qobject_cast<ECOpenBillSingleGoodsCell *>(visible);
                if (!cell || !cell->isVisible())
                    continue;
                // The icon's place is worked out in the viewport's coordinates, because it is
                // nested inside the cell. Rows whose picture is cut off by the edge are left out
                // and get their turn after the next swipe.
                const QRect icon(cell->goodsIcon()->mapTo(viewport, QPoint(0, 0)), cell->goodsIcon()->size());
                if (viewport->rect().contains(icon))
                    onScreen << cell;
            }
            QVERIFY(!onScreen.isEmpty());
            // Drawn once and used for all rows, as the icons are taken to have one size.
            if (placeholderShown.isNull()) {
                // The placeholder as a picture place of that size draws it.
                PZImageView place;
                // Must have the icon's size: images of different sizes are never equal, and the
                // check below would then pass with the placeholder still showing.
                place.resize(onScreen.first()->goodsIcon()->size());
                place.setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
                // Both sides are converted to the same format, because QImage also treats images
                // of different formats as unequal.
                placeholderShown = place.grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
            for (ECOpenBillSingleGoodsCell *cell : onScreen) {
                const QString title = cell->titleText();
                PZImageView *icon = cell->goodsIcon();
                // The icon is grabbed anew at each attempt, so the wait ends as soon as the
                // arrived picture has been drawn. The title names the row if it never does.
                QTRY_VERIFY2_WITH_TIMEOUT(icon->grab().toImage().convertToFormat(QImage::Format_RGB32) != placeholderShown,
                                          qPrintable(title), QNTestRunner::kPatienceMs);
                // A set counts each title once, so a row that stays on screen over two rounds does
                // not add to the number compared at the end.
                seen << title;
            }
            QN_SWIPE(viewport, QPoint(0, -300));
            QVERIFY(loadEnded(list));
        }
        // Rows past the first screen were checked too.
        QVERIFY(seen.size() > 7);
    }

    // An unreadable answer after a group is chosen must not cost the user the rows on show, but
    // the choice itself stays: the next pull asks for the new group and not the old one.
    void brokenGoodsAnswerKeepsTheRows()
    {
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        // Set after openContainer(), which needs proper answers for its first page.
        gateway()->setBehaviour(kGoodsListSearchApi, broken);
        const int before = gateway()->count(kGoodsListSearchApi);
        // Tapped directly and not through chooseBarGroup(), which waits for the group's rows and
        // would fail here, as they do not come.
        QN_TAP(barCell(list, QStringLiteral("零食")));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGoodsListSearchApi), before + 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!list->tableView()->refreshHeader()->isRefreshing());
        // Still the 10 rows of "全部", although "零食" has been tapped.
        QCOMPARE(list->dataList().size(), 10);
        // The user must be told in some way; either of the two message channels will do.
        QTRY_VERIFY(!QNSVP::lastMessage().isEmpty() || !PZToastPresenter::recentMessages().isEmpty());
        // The next pull loads the chosen group.
        gateway()->clearBehaviours();
        // A swipe downwards at the top of the list pulls the refresh header. The 6 rows and the id
        // 103 show that it loads "零食".
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 6, QNTestRunner::kPatienceMs);
        QCOMPARE(lastQuery().value(QStringLiteral("goodsClassifyId")).toString(), QStringLiteral("103"));
    }

    // Without groups the page asks for no goods of its own accord. It stays empty until the user
    // pulls, and then shows the first 10 goods without a group condition.
    void failedGroupRequestWaitsForAPull()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50010");
        refuse.errmsg = QStringLiteral("分组查询失败");
        // In place before the push, as opening the page sends the group request at once.
        gateway()->setBehaviour(kGoodsListClassifyApi, refuse);
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGoodsListClassifyApi), 1, QNTestRunner::kPatienceMs);
        QVERIFY(loadEnded(list));
        // Leaves time for a goods request that should not follow the refusal; only then is its
        // count compared with 0.
        QTest::qWait(100);
        QCOMPARE(list->classifyHeader()->cells().size(), 0);
        QCOMPARE(gateway()->count(kGoodsListSearchApi), 0);
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE_WITH_TIMEOUT(list->dataList().size(), 10, QNTestRunner::kPatienceMs);
        QVERIFY(!lastQuery().contains(QStringLiteral("goodsClassifyId")));
    }
};

QN_TEST_MAIN(tst_ECOpenBillGoodsList)
#include "tst_ECOpenBillGoodsList.moc"
