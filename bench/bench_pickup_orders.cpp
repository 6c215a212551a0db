// A pickup person's 100 self-pickup orders on the real verification tab of the order page
// ("核销订单"), from the answer to the painted frame, against one QJsonDocument parse of the same
// body. The page runs on the in-process sandbox gateway (its first search goes through it); a
// round is what the tab does once the search's answer arrives: the body parsed, every order
// mapped into its record (goods lines with their derived after-sale flag and line ids, the
// delivery detail copied into the pickup fields), the rows arranged around the separator row,
// the default selection, the table reloading its cards and the window painting (the cards in
// view). The two sides alternate which goes first round by round (QNBenchRatio's interleave).
// Target: at most 5x the parse.

#include "ECTestStore.h"
#include "ECVerificationOrderListController.h"
#include "ECVerificationOrderListModel.h"
#include "ECVerificationOrderListViewModel.h"
#include "ECVerificationOrderPageController.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
constexpr int kPickupOrderCount = 100;
constexpr int kPickupRounds = 41;

// One answer of the pickup person's search: orders of one to four goods lines, some under
// after-sale, a third of them carrying the searched code, every one with its delivery detail.
QByteArray pickupAnswer()
{
    QJsonArray orders;
    for (int n = 0; n < kPickupOrderCount; ++n) {
        QJsonArray lines;
        const int count = 1 + n % 4;
        for (int i = 0; i < count; ++i) {
            const bool refund = (n + i) % 7 == 0;
            lines.append(QJsonObject{{"id", QString::number(700000000000LL + n * 10 + i)},
                                     {"goodsId", QString::number(5000 + n)},
                                     {"skuId", QString::number(90000 + n * 10 + i)},
                                     {"goodsTitle", QStringLiteral("春季新款纯棉连衣裙 %1 号").arg(n)},
                                     {"imageUrl", QStringLiteral("https://img.example.test/g/%1-%2.jpg").arg(n).arg(i)},
                                     {"skuName", QStringLiteral("蓝色 M 码")},
                                     {"skuNum", QString::number(1 + i)},
                                     {"price", 59.9 + n},
                                     {"skuAmount", QString::number(59.9 + n, 'f', 2)},
                                     {"rightsStatus", refund ? 1 : 0},
                                     {"rightsStatusName", refund ? "退款中" : ""},
                                     {"unDeliveryItemNum", 1 + i},
                                     {"hadDeliveryItemNum", 0}});
        }
        const QJsonObject pickup{{"selfPickupUser", "李明"},
                                 {"selfPickupMobile", "13900000201"},
                                 {"selfPickupSiteName", "文三路自提点"},
                                 {"selfPickupSiteAddress", "杭州市西湖区文三路 90 号"},
                                 {"selfPickupTime", "2026.12.20 10:00-2026.12.21 18:00"}};
        orders.append(QJsonObject{{"orderNo", QString::number(2026122000010000LL + n)},
                                  {"selfPickupCode", n % 3 == 0 ? "ZT0201" : QStringLiteral("ZT%1").arg(1000 + n)},
                                  {"selfPickupOrderId", QStringLiteral("SP%1").arg(2026122000010000LL + n)},
                                  {"orderStatus", 25},
                                  {"orderStatusName", "待核销"},
                                  {"selfPickupOrderStatus", 2},
                                  {"paymentType", 1},
                                  {"paymentAmount", QString::number(59.9 * count + n, 'f', 2)},
                                  {"isSpitDelivery", n % 5 == 0},
                                  {"enableHandle", n % 2 == 0},
                                  {"selfPickupStartTime", "1797732000000"},
                                  {"selfPickupEndTime", "1797818400000"},
                                  {"itemList", lines},
                                  {"deliveryDetail", QJsonObject{{"deliveryTypeName", "到店自提"},
                                                                 {"selfPickupDetail", pickup}}}});
    }
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", orders}})
        .toJson(QJsonDocument::Compact);
}

// The tab's work on the search's answer, as its view model and table do it, up to the painted
// window; answers the seconds it took.
double pickupAnswerToFrame(const QByteArray &body, ECVerificationOrderListController &tab, QWidget &window)
{
    ECVerificationOrderListViewModel *model = tab.viewModel();
    QElapsedTimer timer;
    timer.start();
    const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
    QList<QNBaseModelPtr> rows;
    rows.reserve(data.size());
    for (const QJsonValue &element : data) {
        auto order = std::make_shared<ECVerificationOrderListModel>();
        QNModelMapper::mapInto(order.get(), ECVerificationOrderListModel::staticMetaObject, element.toObject());
        rows.append(order);
    }
    model->totalCount = rows.size();
    rows = model->handleVerificationCheckListModel(rows);
    model->selectedSet().clear();
    model->dataList().clear();
    model->dataList().append(rows);
    model->handleDefaultSelected();
    tab.tableView()->reloadData();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}
} // namespace

static void BM_PickupOrdersParse(benchmark::State &state)
{
    const QByteArray body = pickupAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_PickupOrdersParse)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    VAVIrezorir_TransactionModule::registerModule();
    ECTestStore::actAsStoreOf(QStringLiteral("7010"),
                              QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder,zoDud#work.ztdestroy"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray body = pickupAnswer();
    harness.gateway()->setFixture(QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList"),
                                  QJsonDocument::fromJson(body).object());
    ECVerificationOrderPageController::Args args;
    args.code = QStringLiteral("ZT0201");
    args.phone = QStringLiteral("13900000201");
    args.searchPhone = false;
    args.store = ECStoreContext::current();
    auto *page = new ECVerificationOrderPageController;
    page->setArgs(args);
    harness.push(page);
    ECVerificationOrderListController *tab = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        tab = page->subViewControllerArray().value(0);
        return tab && !tab->tableView()->refreshHeader()->isRefreshing()
               && tab->viewModel()->dataList().size() > kPickupOrderCount;
    }, 30000);
    if (!shown) {
        std::fprintf(stderr, "the verification tab did not show the %d orders\n", kPickupOrderCount);
        return 1;
    }
    QWidget *window = harness.window();
    const auto answerToFrame = [&] { return pickupAnswerToFrame(body, *tab, *window); };
    const auto parse = [&] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
        return double(timer.nsecsElapsed()) / 1e9;
    };
    answerToFrame(); // the cards' first build is the open's, not a round's
    const qnbench::RatioRun run = qnbench::interleaveRun(kPickupRounds, answerToFrame, parse);
    // 100 orders and the separator row: anything less means an order went missing.
    if (tab->viewModel()->dataList().size() != kPickupOrderCount + 1) {
        std::fprintf(stderr, "the verification tab lost orders (%d rows)\n", int(tab->viewModel()->dataList().size()));
        return 1;
    }
    qnbench::printRatio("pickup tab answer to painted frame vs parse " + std::to_string(kPickupOrderCount) + " orders",
                        run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
