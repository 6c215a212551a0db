// One page of orders against the sandbox gateway, as a merchant meets it: a tab that loads only
// when asked, each order a section (header, one goods row per line, footer), paging ten at a
// time, opening an order's detail with the keys it reports back with, and the refresh report of
// another page, matched by tab and order number, replacing or dropping that one order.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "ECGoodsCell.h"
#include "ECGoodsCellViewModel.h"
#include "ECOrderDetailController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderListHeaderView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_TransactionModule.h"
#include "QNRefreshControl.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOrderListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kOrderInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
constexpr int kOrderListWaitMs = QNTestRunner::kPatienceMs;

// One goods line, with skuNum sent as text and price as a number. goodsType 0 is shown in the
// ordinary layout; ordersAsSections expects 3 to be shown as virtual goods.
QJsonObject orderListLine(const QString &title, int goodsType = 0)
{
    return {{"goodsTitle", title}, {"skuNum", "1"}, {"goodsType", goodsType}, {"price", 9.9}, {"skuName", "默认"}};
}

QJsonObject orderListOrder(const QString &orderNo, int status, int lines, bool enableDelivery = false)
{
    QJsonArray items;
    // Index 1, the second line, gets goodsType 3 and the others 0, so an order needs at least two
    // lines before a virtual-goods cell can be expected.
    for (int i = 0; i < lines; ++i)
        items.append(orderListLine(QStringLiteral("商品%1-%2").arg(orderNo).arg(i + 1), i == 1 ? 3 : 0));
    return {{"orderNo", orderNo},
            {"orderStatus", status},
            {"orderStatusName", status == 1 ? "待发货" : "已完成"},
            {"enableDelivery", enableDelivery},
            {"createTime", "1714528800000"},
            {"channelTypeName", "微商城"},
            {"paymentAmount", 12.5},
            {"deliveryTypeName", "快递发货"},
            {"itemList", items}};
}

// total is passed apart from the orders because a page may announce more than it carries: ten
// orders with a total of 25 tell the list that more pages follow.
QJsonObject orderListAnswer(const QJsonArray &orders, int total)
{
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"totalCount", total}, {"pageList", orders}}}};
}

// Page `page` (from 1) of `total` orders numbered E0001…, ten a page.
QJsonObject orderListPage(int page, int total)
{
    QJsonArray orders;
    // Zero-based indexes of this page, the upper one excluded. With 25 orders page 3 runs from 20
    // to 24 and gives E0021 to E0025; a page past the end gives an empty pageList under the same
    // total.
    for (int i = (page - 1) * 10; i < qMin(total, page * 10); ++i)
        orders.append(orderListOrder(QStringLiteral("E%1").arg(i + 1, 4, 10, QLatin1Char('0')), 1, 1));
    return orderListAnswer(orders, total);
}

// Page `page` of `total` orders, each placed a minute after the one before, so every header
// tells its order apart.
QJsonObject orderListDatedPage(int page, int total)
{
    QJsonArray orders;
    for (int i = (page - 1) * 10; i < qMin(total, page * 10); ++i) {
        QJsonObject order = orderListOrder(QStringLiteral("E%1").arg(i + 1, 4, 10, QLatin1Char('0')), 1, 1);
        // i counts through the whole list, not through the page, so the time stays unique across
        // pages and equals orderListPlaced(i) for the section the order lands in.
        order.insert("createTime", QString::number(1714528800000 + qint64(i) * 60000));
        order.insert("paymentAmount", 10 + i);
        orders.append(order);
    }
    return orderListAnswer(orders, total);
}

// Expected header text for the order at a zero-based index. Base time and step must stay equal to
// those in orderListDatedPage. The time is formatted in the machine's local zone, so the text is
// computed rather than written out.
QString orderListPlaced(int index)
{
    return QStringLiteral("下单时间:")
           + QDateTime::fromMSecsSinceEpoch(1714528800000 + qint64(index) * 60000).toString("yyyy.MM.dd HH:mm:ss");
}

QJsonObject orderInfoAnswer(const QJsonObject &order)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", order}};
}

} // namespace

// Tests give the gateway its answers, put a page on the stage's navigation stack and act on it,
// then check both what is shown and what was asked of the gateway. A slot ending in _data feeds
// the test of the same name.
class tst_ECOrderListController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, on which it is started, so it is destroyed first and the directory
    // outlives it.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECOrderListController *pushTab(const QVariant &filterType)
    {
        auto *page = new ECOrderListController;
        page->filterType = filterType;
        return m_stage.push(page);
    }

    static QLabel *headerTitle(ECOrderListController *page, int section)
    {
        auto *header = qobject_cast<ECOrderListHeaderView *>(page->tableView()->headerViewForSection(section));
        return header ? header->cellTitleLabel() : nullptr;
    }

    // Sixteen turns of 720 make up to 11520 of scrolling, without looking whether the end was
    // reached. A failed turn is passed back as false, because QVERIFY expands to a bare return and
    // does not fit a function with a result.
    static bool wheelToEnd(QNTableView *table)
    {
        for (int turn = 0; turn < 16; ++turn)
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, -720)))
                return false;
        return true;
    }

    // Takes the section count from the table and the numbers from the view model, so the two must
    // agree: orderAt is dereferenced for each section the table reports.
    static QStringList shownOrders(ECOrderListController *page)
    {
        QStringList numbers;
        for (int section = 0; section < page->tableView()->numberOfSections(); ++section)
            numbers << page->viewModel()->orderAt(section)->orderNo;
        return numbers;
    }

    // Three orders of tab 1: two lines, none, one line.
    ECOrderListController *loadedTab(const QVariant &filterType = 1)
    {
        // The fixture has to be in place before filtrateReloadData asks for it. The total equals
        // the three orders sent, so the answer announces no further page.
        m_gateway->setFixture(kOrderListRoute,
                              orderListAnswer({orderListOrder("E0001", 1, 2), orderListOrder("E0002", 1, 0),
                                               orderListOrder("E0003", 1, 1)},
                                              3));
        ECOrderListController *page = pushTab(filterType);
        page->filtrateReloadData();
        // The macro returns without a value on failure, so it runs inside a lambda. A timeout is
        // recorded as a failure and leaves just the lambda; the page is returned all the same.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 3, kOrderListWaitMs); }();
        return page;
    }

private slots:
    // When a check fails here, Qt Test skips the test functions. The gateway is fetched once the
    // stage has started, and the two businesses are then registered on it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each test function and before each row of a data-driven one. The tests rely on
    // the reset for request counts that start at zero, since they compare with fixed numbers such
    // as 0 and 1.
    void init() { QVERIFY(m_stage.reset()); }

    void tabLoadsOnlyWhenAsked()
    {
        m_gateway->setFixture(kOrderListRoute, orderListAnswer({orderListOrder("E0001", 1, 2)}, 1));
        ECOrderListController *page = pushTab(1);
        QN_SETTLE(page->tableView()->viewport());
        // A request that must not come cannot be polled for, so the test lets 200 ms pass and then
        // counts. The fixture is already set, so an early load would also show a section.
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kOrderListRoute), 0);
        QCOMPARE(page->tableView()->numberOfSections(), 0);

        page->filtrateReloadData();
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 1, kOrderListWaitMs);
        QCOMPARE(m_gateway->count(kOrderListRoute), 1);
        const QJsonObject param = m_gateway->lastParam(kOrderListRoute);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        // The tab value 1 travels as a one-element array. wid belongs to a customer's list, so the
        // key must be absent here and not just empty.
        const QJsonObject query = param.value("queryParameter").toObject();
        QCOMPARE(query.value("orderStatuses").toArray(), (QJsonArray{1}));
        QCOMPARE(query.value("orderTypes").toArray(), (QJsonArray{-1}));
        QVERIFY(!query.contains("wid"));
    }

    void ordersAsSections()
    {
        ECOrderListController *page = loadedTab();
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 0); // an order without lines: header and footer only
        QCOMPARE(table->numberOfRowsInSection(2), 1);
        QVERIFY(headerTitle(page, 0));
        const QString placed = QDateTime::fromMSecsSinceEpoch(1714528800000).toString("yyyy.MM.dd HH:mm:ss");
        QCOMPARE(headerTitle(page, 0)->text(), QStringLiteral("下单时间:") + placed);
        QVERIFY(headerTitle(page, 1));
        QVERIFY(table->footerViewForSection(1));
        // The second line is virtual goods: its own layout; each line's height is measured once
        // and kept on the line.
        auto *ordinary = qobject_cast<ECGoodsCell *>(table->cellForRowAtIndexPath({0, 0}));
        auto *virtualGoods = qobject_cast<ECGoodsCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(ordinary && virtualGoods);
        QCOMPARE(ordinary->reuseIdentifier(), QString::fromLatin1(ECGoodsCell::kGoodsIdentifier));
        QCOMPARE(virtualGoods->reuseIdentifier(), QString::fromLatin1(ECGoodsCell::kVirtualGoodsIdentifier));
        const ECOrderModelPtr first = page->viewModel()->orderAt(0);
        QVERIFY(first->itemList.at(0).cellHeight > 0);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), first->itemList.at(0).cellHeight);
        QVERIFY(!ordinary->viewModel()->showMoney);
        QVERIFY(!ordinary->viewModel()->showBottomRight);
    }

    void pagingTenAtATime()
    {
        m_gateway->setFixture(kOrderListRoute, orderListPage(1, 25));
        ECOrderListController *page = pushTab(1);
        page->filtrateReloadData();
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 10, kOrderListWaitMs);
        QTRY_VERIFY(page->haveMoreDatas());
        // A fixture answers by route whatever pageIndex is asked, so the next page is put in place
        // before the scroll that requests it. Left alone, the gateway would serve E0001 to E0010
        // again.
        m_gateway->setFixture(kOrderListRoute, orderListPage(2, 25));
        QVERIFY(wheelToEnd(page->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 20, kOrderListWaitMs);
        QCOMPARE(m_gateway->lastParam(kOrderListRoute).value("pageIndex").toInteger(), 2);
        m_gateway->setFixture(kOrderListRoute, orderListPage(3, 25));
        QVERIFY(wheelToEnd(page->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 25, kOrderListWaitMs);
        QCOMPARE(m_gateway->lastParam(kOrderListRoute).value("pageIndex").toInteger(), 3);
        QTRY_VERIFY(!page->haveMoreDatas());
        QCOMPARE(shownOrders(page).last(), QStringLiteral("E0025"));
        const int asked = m_gateway->count(kOrderListRoute);
        QVERIFY(wheelToEnd(page->tableView()));
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kOrderListRoute), asked);
        // A new filling starts again from page 1.
        m_gateway->setFixture(kOrderListRoute, orderListPage(1, 25));
        page->filtrateReloadData();
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOrderListRoute), asked + 1, kOrderListWaitMs);
        QCOMPARE(m_gateway->lastParam(kOrderListRoute).value("pageIndex").toInteger(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 10, kOrderListWaitMs);
    }

    // Every header and footer in view shows the order of its own section, however often it was
    // recycled; what is wrong in the first one found is returned.
    static QString sectionViewsMismatch(ECOrderListController *page)
    {
        QNTableView *table = page->tableView();
        // Counts the views compared, so that a table showing no header or footer is reported as a
        // mismatch instead of passing for lack of anything to compare.
        int checked = 0;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            auto *header = qobject_cast<ECOrderListHeaderView *>(table->headerViewForSection(section));
            auto *footer = qobject_cast<ECOrderListFooterView *>(table->footerViewForSection(section));
            if (header) {
                ++checked;
                // The section a view remembers is checked beside its text, because a recycled view
                // could have one updated without the other.
                if (!header->isVisible() || header->section != section
                    || header->cellTitleLabel()->text() != orderListPlaced(section))
                    return QStringLiteral("header of section %1 shows %2").arg(section).arg(header->cellTitleLabel()->text());
            }
            if (footer) {
                ++checked;
                // Amounts start at 10 and grow by one per section, so section 12 must read 22.00;
                // a footer still holding its former order shows another number.
                if (!footer->isVisible() || footer->section != section
                    || footer->amountText() != QStringLiteral("%1.00").arg(10 + section))
                    return QStringLiteral("footer of section %1 shows %2").arg(section).arg(footer->amountText());
            }
        }
        return checked > 0 ? QString() : QStringLiteral("no section view in view");
    }

    // Paging appends the new orders' sections: the orders in view stay where they were, and the
    // new ones show their own headers, lines and footers.
    void appendedPageShowsNewSections()
    {
        m_gateway->setFixture(kOrderListRoute, orderListDatedPage(1, 25));
        ECOrderListController *page = pushTab(1);
        page->filtrateReloadData();
        QNTableView *table = page->tableView();
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfSections(), 10, kOrderListWaitMs);
        QVERIFY(wheelToEnd(table));
        const QList<QNIndexPath> before = table->indexPathsForVisibleRows();
        QVERIFY(!before.isEmpty());
        QNTableViewCell *lastShown = table->cellForRowAtIndexPath(before.last());
        const int offset = table->contentOffsetY();
        m_gateway->setFixture(kOrderListRoute, orderListDatedPage(2, 25));
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfSections(), 20, kOrderListWaitMs);
        QTRY_VERIFY(!table->refreshFooter()->isRefreshing());
        // Nothing in view moved or was handed out again.
        QCOMPARE(table->contentOffsetY(), offset);
        // Compares pointers, not contents: the row must still be served by the same cell object,
        // which a full reload could exchange for another.
        QCOMPARE(table->cellForRowAtIndexPath(before.last()), lastShown);
        QCOMPARE(sectionViewsMismatch(page), QString());

        QVERIFY(wheelToEnd(table));
        // Section 19 is the last of the 20 now loaded and holds the order of index 19, E0020,
        // whose single line is titled 商品E0020-1.
        QVERIFY(table->headerViewForSection(19));
        QCOMPARE(sectionViewsMismatch(page), QString());
        auto *line = qobject_cast<ECGoodsCell *>(table->cellForRowAtIndexPath({19, 0}));
        QVERIFY(line && line->isVisible());
        QVERIFY(line->viewModel()->goodsModel.has_value());
        QCOMPARE(line->viewModel()->goodsModel->goodsTitle, QStringLiteral("商品E0020-1"));
    }

    // Headers and footers are recycled as the list scrolls: only a handful exist, each shows its
    // own order, and a tap on one opens that order.
    void recycledHeadersShowTheirOrder()
    {
        m_gateway->setFixture(kOrderListRoute, orderListDatedPage(1, 25));
        ECOrderListController *page = pushTab(1);
        page->filtrateReloadData();
        QNTableView *table = page->tableView();
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfSections(), 10, kOrderListWaitMs);
        // Loads pages 2 and 3 in turn; the expected count is 20, then qMin(25, 30), which is 25.
        // The loading footer must be at rest before the next round.
        for (int next = 2; next <= 3; ++next) {
            m_gateway->setFixture(kOrderListRoute, orderListDatedPage(next, 25));
            QVERIFY(wheelToEnd(table));
            QTRY_COMPARE_WITH_TIMEOUT(table->numberOfSections(), qMin(25, next * 10), kOrderListWaitMs);
            QTRY_VERIFY(!table->refreshFooter()->isRefreshing());
        }
        // Back up to the top a little at a time, then down again.
        for (int turn = 0; turn < 60 && table->contentOffsetY() > 0; ++turn) {
            // Checked after each small step, since a view bound to the wrong order may show at a
            // single position. The cap of 60 turns ends the loop if the table stops moving, and
            // the comparison with 0 then fails.
            QVERIFY(QNTestInput::scroll(table->viewport(), QPoint(0, 120)));
            QCOMPARE(sectionViewsMismatch(page), QString());
        }
        QCOMPARE(table->contentOffsetY(), 0);
        for (int turn = 0; turn < 60 && table->contentOffsetY() < table->verticalScrollBar()->maximum(); ++turn) {
            QVERIFY(QNTestInput::scroll(table->viewport(), QPoint(0, -120)));
            QCOMPARE(sectionViewsMismatch(page), QString());
        }
        // With 25 orders a view for each header and footer would make 50; a limit of 16 shows that
        // they are reused.
        QVERIFY(table->headerFooterViewCount() <= 16);

        // The last header wholly in view.
        QWidget *header = nullptr;
        // Searched from the bottom up. A header counts only when the viewport contains it whole,
        // so that the tap does not aim at a cut-off part. The loop leaves section at the match,
        // and the expected number is section + 1: section 24 means E0025.
        int section = table->numberOfSections() - 1;
        for (; section >= 0; --section) {
            QWidget *candidate = table->headerViewForSection(section);
            if (candidate && table->viewport()->rect().contains(candidate->geometry())) {
                header = candidate;
                break;
            }
        }
        QVERIFY(header);
        QN_TAP(header);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->orderNo, QStringLiteral("E%1").arg(section + 1, 4, 10, QLatin1Char('0')));
    }

    void tappingAnOrderOpensItsDetail_data()
    {
        QTest::addColumn<bool>("onHeader");
        QTest::newRow("goods row") << false;
        QTest::newRow("header") << true;
    }

    void tappingAnOrderOpensItsDetail()
    {
        QFETCH(bool, onHeader);
        // The tab value is 2 although the orders in the fixture have status 1: the detail page
        // must be handed the tab's value, not the order's status.
        ECOrderListController *page = loadedTab(2);
        QNTableView *table = page->tableView();
        if (onHeader) {
            QN_TAP(table->headerViewForSection(2));
        } else {
            QN_TAP(table->cellForRowAtIndexPath({0, 1}));
        }
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->orderNo, onHeader ? QStringLiteral("E0003") : QStringLiteral("E0001"));
        QCOMPARE(detail->filterType.toInt(), 2);
        const QNIndexPath indexPath = detail->indexPath;
        // A header has no row of its own and reports row 0 of its section, so {2, 0} stands for
        // E0003; a goods row reports its exact path.
        const QNIndexPath expected = onHeader ? QNIndexPath{2, 0} : QNIndexPath{0, 1};
        QVERIFY(indexPath == expected);
    }

    // The report of a page that changed an order reaches every tab; only the tab the order was
    // opened from, still showing that order in that section, re-reads it.
    void refreshReport_data()
    {
        // An invalid reportedType leaves the key out of the report. section and orderNo are what
        // the report claims, the two fresh values shape the re-read order, and shown with reread
        // are the expected outcome. The orders start with status 1 and no delivery flag, so
        // another fresh value makes the tab drop the order.
        QTest::addColumn<QVariant>("reportedType");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<int>("freshStatus");
        QTest::addColumn<bool>("freshDelivery");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("reread");
        const QStringList all{"E0001", "E0002", "E0003"};
        QTest::newRow("same status: replaced in place") << QVariant(1) << 1 << "E0002" << 1 << false << all << true;
        QTest::newRow("status changed: dropped") << QVariant(1) << 1 << "E0002" << 3 << false
                                                 << QStringList{"E0001", "E0003"} << true;
        QTest::newRow("delivery flag changed: dropped") << QVariant(1) << 0 << "E0001" << 1 << true
                                                        << QStringList{"E0002", "E0003"} << true;
        // The text 1 must match the tab's number 1, so the comparison cannot depend on the
        // variant's type.
        QTest::newRow("tab value as text still matches") << QVariant(QStringLiteral("1")) << 1 << "E0002" << 3 << false
                                                         << QStringList{"E0001", "E0003"} << true;
        QTest::newRow("another tab") << QVariant(2) << 1 << "E0002" << 3 << false << all << false;
        QTest::newRow("no tab reported") << QVariant() << 1 << "E0002" << 3 << false << all << false;
        QTest::newRow("section beyond the list") << QVariant(1) << 7 << "E0002" << 3 << false << all << false;
        // Section 0 exists but holds E0001, not E0002. Section and number must both fit before
        // anything is asked.
        QTest::newRow("other order at that section") << QVariant(1) << 0 << "E0002" << 3 << false << all << false;
    }

    void refreshReport()
    {
        QFETCH(QVariant, reportedType);
        QFETCH(int, section);
        QFETCH(QString, orderNo);
        QFETCH(int, freshStatus);
        QFETCH(bool, freshDelivery);
        QFETCH(QStringList, shown);
        QFETCH(bool, reread);
        ECOrderListController *page = loadedTab(1);
        QJsonObject fresh = orderListOrder(orderNo, freshStatus, 3, freshDelivery);
        fresh.insert("orderStatusName", "新状态");
        m_gateway->setFixture(kOrderInfoRoute, orderInfoAnswer(fresh));
        QVariantMap report{{"orderNo", orderNo}, {"indexPath", QVariant::fromValue(QNIndexPath{section, 0})}};
        if (reportedType.isValid())
            report.insert("filterType", reportedType);
        // As the detail page sends it, from a page pushed above the list.
        auto *sender = m_stage.push(new QNBaseViewController);
        // The report names its receivers by class. The list lies below the sender on the stack,
        // and no detail page is open here, which must not disturb delivery.
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, report);
        if (!reread) {
            QTest::qWait(200);
            QCOMPARE(m_gateway->count(kOrderInfoRoute), 0);
            QCOMPARE(shownOrders(page), shown);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOrderInfoRoute), 1, kOrderListWaitMs);
        const QJsonObject param = m_gateway->lastParam(kOrderInfoRoute);
        QCOMPARE(param.value("orderNo").toString(), orderNo);
        QCOMPARE(param.value("searchType").toInteger(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(shownOrders(page), shown, kOrderListWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        if (shown.contains(orderNo)) {
            const int at = int(shown.indexOf(orderNo));
            QCOMPARE(page->viewModel()->orderAt(at)->orderStatusName, QStringLiteral("新状态"));
            QCOMPARE(page->tableView()->numberOfRowsInSection(at), 3);
        }
    }

    // A customer's orders: the page loads at once, titled, with the customer's id, and a
    // refreshed order always replaces its section.
    void customerOrders()
    {
        m_gateway->setFixture(kOrderListRoute,
                              orderListAnswer({orderListOrder("E0001", 1, 1), orderListOrder("E0002", 1, 1)}, 2));
        QVariantMap params{{"wid", "88001"}};
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderList", params, false);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *page = qobject_cast<ECOrderListController *>(nav()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户订单"));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 2, kOrderListWaitMs);
        // The page was opened without a call to filtrateReloadData, so this one request is its own
        // doing.
        QCOMPARE(m_gateway->count(kOrderListRoute), 1);
        const QJsonObject query = m_gateway->lastParam(kOrderListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("wid").toString(), QStringLiteral("88001"));
        QVERIFY(!query.contains("orderStatuses"));

        m_gateway->setFixture(kOrderInfoRoute, orderInfoAnswer(orderListOrder("E0002", 5, 2, true)));
        auto *sender = m_stage.push(new QNBaseViewController);
        // Tab value 9 differs from anything the page was given, and status 5 with delivery on
        // would drop the order from a tab. Here neither counts: E0002 stays in section 1 with its
        // new status.
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, {QStringLiteral("ECOrderListController")},
            {{"orderNo", "E0002"}, {"filterType", 9}, {"indexPath", QVariant::fromValue(QNIndexPath{1, 0})}});
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->orderAt(1)->orderStatus, qint64(5), kOrderListWaitMs);
        QCOMPARE(shownOrders(page), (QStringList{"E0001", "E0002"}));
    }

    // The list changes while an order is being read: the answer finds its order by number.
    void refreshedOrderFoundAgainByNumber()
    {
        ECOrderListController *page = loadedTab(1);
        SandboxGateway::Behaviour held;
        // Keeps the gateway's answer back until release(), which opens a gap between request and
        // answer in which the list can change.
        held.hold = true;
        m_gateway->setBehaviour(kOrderInfoRoute, held);
        m_gateway->setFixture(kOrderInfoRoute, orderInfoAnswer(orderListOrder("E0003", 3, 1)));
        // Section 2 is E0003 now. The fresh answer has status 3 where the list has 1, so this read
        // will end in a removal.
        page->opListModelIndexPath({2, 0});
        // Meanwhile a refresh puts another order first.
        m_gateway->setFixture(kOrderListRoute,
                              orderListAnswer({orderListOrder("E0009", 1, 1), orderListOrder("E0003", 1, 1),
                                               orderListOrder("E0001", 1, 1)},
                                              3));
        page->filtrateReloadData();
        QTRY_COMPARE_WITH_TIMEOUT(shownOrders(page), (QStringList{"E0009", "E0003", "E0001"}), kOrderListWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kOrderInfoRoute), 1, kOrderListWaitMs);
        QCOMPARE(m_gateway->count(kOrderInfoRoute), 1);
        // By now section 2 holds E0001. Removing by the old section would leave E0009 and E0003;
        // going by number leaves E0009 and E0001.
        m_gateway->release(kOrderInfoRoute);
        // E0003 left the tab: its own section goes, not the one it had when the read began.
        QTRY_COMPARE_WITH_TIMEOUT(shownOrders(page), (QStringList{"E0009", "E0001"}), kOrderListWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
    }

    void failedRereadKeepsTheList()
    {
        ECOrderListController *page = loadedTab(1);
        // An error answer with no data at all: the order must neither be dropped nor overwritten,
        // and loading must still end.
        m_gateway->setFixture(kOrderInfoRoute, QJsonObject{{"errcode", "50001"}, {"errmsg", "订单不存在"}});
        page->opListModelIndexPath({1, 0});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOrderInfoRoute), 1, kOrderListWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(shownOrders(page), (QStringList{"E0001", "E0002", "E0003"}));
        // A section outside the list asks nothing.
        page->opListModelIndexPath({5, 0});
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kOrderInfoRoute), 1);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QN_TEST_MAIN(tst_ECOrderListController)
#include "tst_ECOrderListController.moc"
