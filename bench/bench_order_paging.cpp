// Paging the real order tab (ECOrderListController) on the in-process sandbox gateway, ten
// orders a page: what appending page 1,000 (the list then holds 10,000 orders) costs against
// appending page 10 (100 orders), from the load-more request to the window painted, and what the
// page keeps per order. Each round appends page 10 to the list cut back to 90 orders, then page
// 1,000 to the list cut back to 9,990 (the cuts are not timed); the per-round ratios give
// min/median/max. Targets: a page at 10,000 orders at most 1.5x a page at 100; at most 2 KiB
// kept per order (heap in use, glibc's count, after 9,990 orders against after 10; the
// sandbox's own record of the requests it received left out).

#include "ECOrderListController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include "QNBenchRatio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString kOrderPagingRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
constexpr int kOrderPagingRounds = 15;
constexpr int kOrderPagingPages = 1000;
constexpr int kOrderPagingTotal = 100000; // the server has more pages than are read

QJsonObject orderPagingOrder(int number)
{
    const QString orderNo = QStringLiteral("E%1").arg(number, 8, 10, QLatin1Char('0'));
    const QJsonArray items{QJsonObject{{"goodsTitle", QStringLiteral("纯棉T恤 %1").arg(number)},
                                       {"skuNum", "2"},
                                       {"goodsType", 0},
                                       {"price", 59.9},
                                       {"skuName", "白色;XL"},
                                       {"skuCode", QStringLiteral("C%1").arg(number)},
                                       {"imageUrl", "https://img.example.invalid/goods.png"}}};
    return {{"orderNo", orderNo},
            {"orderStatus", 1},
            {"orderStatusName", "待发货"},
            {"enableDelivery", true},
            {"createTime", "1714528800000"},
            {"channelTypeName", "微商城"},
            {"paymentAmount", 119.8},
            {"deliveryTypeName", "快递发货"},
            {"receiverName", "张三"},
            {"receiverMobile", "13800000000"},
            {"receiverAddress", "上海市浦东新区世纪大道100号"},
            {"buyerRemark", "请尽快发货"},
            {"itemList", items}};
}

// Page `page` (from 1) of ten orders.
QJsonObject orderPagingAnswer(int page)
{
    QJsonArray orders;
    for (int i = (page - 1) * 10; i < page * 10; ++i)
        orders.append(orderPagingOrder(i + 1));
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"totalCount", kOrderPagingTotal}, {"pageList", orders}}}};
}

size_t orderPagingHeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double orderPagingMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class OrderPagingBench
{
public:
    bool start()
    {
        PZAnimationClock::setInstant(true);
        if (!m_dir.isValid() || !m_harness.start(m_dir))
            return false;
        SandboxGateway *gateway = m_harness.gateway();
        QNTestSession::registerBusiness(*gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
        PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"));
        VAVIrezorir_TransactionModule::registerModule();
        m_page = new ECOrderListController;
        m_page->filterType = 1;
        m_harness.push(m_page.data());
        gateway->setFixture(kOrderPagingRoute, orderPagingAnswer(1));
        m_page->filtrateReloadData();
        return waitUntil([this] { return sections() == 10 && !refreshing(); });
    }

    void finish() { m_harness.finish(); }

    // Loads pages 2.. up to `pages` as the user does, untimed; the heap in use per order added.
    // The in-process sandbox keeps the requests it received (for the tests' checks): that is
    // the server's memory, not the page's, so it is let go after each page.
    double fill(int pages)
    {
        m_harness.gateway()->clearReceived();
        const size_t before = orderPagingHeapInUse();
        const int from = sections();
        for (int page = from / 10 + 1; page <= pages; ++page) {
            if (!appendPage(page))
                return -1;
            m_harness.gateway()->clearReceived();
        }
        return double(orderPagingHeapInUse() - before) / double(sections() - from);
    }

    bool keepOrders()
    {
        m_orders = m_page->viewModel()->dataList();
        return m_orders.size() == kOrderPagingPages * 10;
    }

    // The list cut back to `orders` and shown again at its end (untimed), then one page appended.
    double timedPageAfter(int orders)
    {
        cutBackTo(orders);
        QElapsedTimer timer;
        timer.start();
        if (!appendPage(orders / 10 + 1))
            return -1;
        return double(timer.nsecsElapsed());
    }

private:
    int sections() const { return m_page->tableView()->numberOfSections(); }
    bool refreshing() const
    {
        const QNTableView *table = m_page->tableView();
        return (table->refreshHeader() && table->refreshHeader()->isRefreshing())
               || (table->refreshFooter() && table->refreshFooter()->isRefreshing());
    }

    template<class Condition>
    bool waitUntil(Condition condition)
    {
        QElapsedTimer guard;
        guard.start();
        QTimer wake;
        wake.start(50);
        while (!condition()) {
            if (guard.elapsed() > 60000) {
                std::fprintf(stderr, "the order tab did not settle\n");
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // As the user scrolls to the end: the load-more footer asks for the page; done once the
    // page's orders are shown and the window has painted.
    bool appendPage(int page)
    {
        const int expected = page * 10;
        m_harness.gateway()->setFixture(kOrderPagingRoute, orderPagingAnswer(page));
        QNTableView *table = m_page->tableView();
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        table->refreshFooter()->beginRefreshing();
        if (!waitUntil([&] { return sections() == expected && !refreshing(); }))
            return false;
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        m_harness.window()->repaint();
        return true;
    }

    void cutBackTo(int orders)
    {
        ECOrderFilterViewModel *model = m_page->viewModel();
        model->dataList() = m_orders.mid(0, orders);
        model->loadTotalCount = orders;
        m_page->tableView()->reloadData();
        m_page->tableView()->verticalScrollBar()->setValue(m_page->tableView()->verticalScrollBar()->maximum());
        m_harness.window()->repaint();
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<ECOrderListController> m_page;
    QList<QNBaseModelPtr> m_orders;
};

// The medians and the fill time, for the reader; the result lines come from QNBenchRatio.
void printOrderPagingNote(const std::vector<double> &large, const std::vector<double> &small, double fillSeconds)
{
    std::printf("bench_order_paging: median %.2f ms at 10000 orders vs %.2f ms at 100; paging to 10000 orders took %.1f s\n",
                orderPagingMedian(large) / 1e6, orderPagingMedian(small) / 1e6, fillSeconds);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QN_SECURE_STORAGE_BACKEND", "memory");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    OrderPagingBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the order tab did not load its first page\n");
        return 1;
    }
    QElapsedTimer fillTimer;
    fillTimer.start();
    const double perOrder = bench.fill(kOrderPagingPages);
    const double fillSeconds = fillTimer.nsecsElapsed() / 1e9;
    if (perOrder < 0 || !bench.keepOrders()) {
        std::fprintf(stderr, "the order tab did not page to %d orders\n", kOrderPagingPages * 10);
        return 1;
    }
    std::vector<double> ratios;
    std::vector<double> small;
    std::vector<double> large;
    for (int round = 0; round < kOrderPagingRounds; ++round) {
        const double at100 = bench.timedPageAfter(90);
        const double at10000 = bench.timedPageAfter(kOrderPagingPages * 10 - 10);
        if (at100 <= 0 || at10000 <= 0)
            return 1;
        small.push_back(at100);
        large.push_back(at10000);
        ratios.push_back(at10000 / at100);
    }
    printOrderPagingNote(large, small, fillSeconds);
    qnbench::printRatio("page at 10000 vs page at 100 orders", ratios, "<=", 1.5);
    // An absolute figure: the line's ratio holds the KiB kept per order.
    qnbench::printRatio("heap per order KiB", {perOrder / 1024.0}, "<=", 2);
    bench.finish();
    return 0;
}
