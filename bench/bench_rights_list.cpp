// 50 pages of after-sale list rows, each case offering four operations, on the real after-sale
// list page, from the answers to the painted frame, against one JSON parse of the same pages. A
// round is what the list does with its answers: each page parsed and mapped into its rows
// (ECRightsModel: the operations filtered by the user's codes, the suit kind and the row height
// derived) and appended; once all pages are in, one row replaced by its re-read case; then the
// table reloading (every row's height read) and the window painting the rows in view. The two
// sides alternate which goes first round by round (QNBenchRatio's interleave). Target: at most 5x
// the parse.

#include "ECRightsListViewController.h"
#include "ECStoreContext.h"
#include "ECRightsListViewModel.h"
#include "ECRightsModel.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNUserDefaults.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
constexpr int kRlbPages = 50;
constexpr int kRlbPageSize = 10;
constexpr int kRlbRounds = 41;
constexpr qint64 kRlbStatus = 1;

QJsonObject rlbCase(int i)
{
    const QJsonArray operations{
        QJsonObject{{"name", "同意退款"}, {"operationType", 1}, {"permissionCode", "zoDud#work.rights#all"}, {"uiType", 1}},
        QJsonObject{{"name", "拒绝退款"}, {"operationType", 5}, {"permissionCode", "zoDud#work.rights#all"}, {"uiType", 1}},
        QJsonObject{{"name", "重新退款"}, {"operationType", 6}, {"permissionCode", "zoDud#work.rights#refund"}, {"uiType", 1}},
        QJsonObject{{"name", "线下转账"}, {"operationType", 7}, {"permissionCode", ""}, {"uiType", 1}}};
    QJsonArray biz{QJsonObject{{"bizType", 1}, {"subBizType", 0}}};
    if (i % 9 == 0)
        biz.append(QJsonObject{{"bizType", 12}, {"subBizType", 1}});
    QJsonObject row{{"id", QString::number(880000 + i)},
                    {"orderNo", QStringLiteral("2026121800%1").arg(i, 6, 10, QLatin1Char('0'))},
                    {"rightsTypeLabel", i % 2 ? "退货退款" : "仅退款"},
                    {"rightsType", i % 2 ? 1 : 2},
                    {"orderRightsSource", 0},
                    {"refundMethod", i % 3 == 0 ? 1 : 0},
                    {"imageUrl", QStringLiteral("https://img.example.com/goods/%1.png").arg(i)},
                    {"goodTitle", QStringLiteral("纯棉圆领短袖 T 恤 %1").arg(i)},
                    {"skuName", "白色;XL"},
                    {"skuNum", 1 + i % 3},
                    {"refundAmount", "59.90"},
                    {"refundBalance", 0},
                    {"refundPoints", 100},
                    {"rightsStatus", kRlbStatus},
                    {"actualRightsStatus", 1},
                    {"rightsStatusName", "待商家处理"},
                    {"operationList", operations},
                    {"amountReturnFailCode", i % 5 == 0 ? "NOTENOUGH" : ""},
                    {"bizType", 1},
                    {"bizInfoList", biz},
                    {"tagInfo", QJsonObject{{"insteadPrice", i % 4 == 0}, {"insteadPriceDes", "代付价"}}},
                    {"defaultAddressType", 1},
                    {"rightsOuterCustomFieldVo", QJsonObject{{"cloudCustom", i % 6 == 0 ? R"([{"name":"刻字","value":"A"}])" : ""}}},
                    {"showFreightInsuranceInfo", i % 2 == 0}};
    if (i % 8 == 0)
        row.insert("distributionRightsStatusName", "分销商处理中");
    return row;
}

std::vector<QByteArray> rlbPages()
{
    std::vector<QByteArray> pages;
    for (int p = 0; p < kRlbPages; ++p) {
        QJsonArray rows;
        for (int k = 0; k < kRlbPageSize; ++k)
            rows.append(rlbCase(p * kRlbPageSize + k));
        const QJsonObject data{{"pageList", rows}, {"totalCount", kRlbPages * kRlbPageSize}};
        pages.push_back(QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}})
                            .toJson(QJsonDocument::Compact));
    }
    return pages;
}

QByteArray rlbReRead()
{
    QJsonObject row = rlbCase(123);
    row.insert("rightsStatusName", "待买家退货");
    row.insert("operationList", QJsonArray{QJsonObject{{"name", "确认收货"}, {"operationType", 3}, {"permissionCode", ""}}});
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", row}}).toJson(QJsonDocument::Compact);
}

// The yardstick: the JSON of every page parsed, nothing more. Answers the pages read.
size_t rlbParse(const std::vector<QByteArray> &pages)
{
    size_t read = 0;
    for (const QByteArray &page : pages)
        read += QJsonDocument::fromJson(page).isObject() ? 1 : 0;
    return read;
}

// The list page's work on its answers, up to the painted window; answers the seconds it took,
// or -1 when a page did not map.
double rlbAnswersToFrame(ECRightsListViewController &page, const std::vector<QByteArray> &pages,
                         const QByteArray &reRead, QWidget &window)
{
    ECRightsListViewModel *list = page.listViewModel();
    QElapsedTimer timer;
    timer.start();
    bool first = true;
    for (const QByteArray &body : pages) {
        const std::optional<ECRightsListViewModel::Page> rows =
            ECRightsListViewModel::pageOfAnswer(QJsonDocument::fromJson(body).object().value(QStringLiteral("data")));
        if (!rows)
            return -1;
        list->applyPage(*rows, first);
        first = false;
    }
    const ECRightsModel fresh =
        QNModelMapper::map<ECRightsModel>(QJsonDocument::fromJson(reRead).object().value(QStringLiteral("data")).toObject());
    const qsizetype at = list->rowOfRights(fresh.rightsId);
    list->handleRefreshListWithRightsModel(fresh, QNIndexPath{0, int(at)}, [](int) {});
    page.tableView()->reloadData();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}
} // namespace

static void BM_RightsListParse(benchmark::State &state)
{
    const std::vector<QByteArray> pages = rlbPages();
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(rlbParse(pages));
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_RightsListParse)->Unit(benchmark::kMicrosecond);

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
    // The rows' operation filter reads the signed-in user's codes, as in the app.
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.rights#all"), QString::fromLatin1(AMJurisdictionKeys));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::vector<QByteArray> pages = rlbPages();
    const QByteArray reRead = rlbReRead();
    auto *page = harness.push(ECRightsListViewController::initWithStatus(QVariant(kRlbStatus), QVariant(), ECStoreContext::current()));
    QWidget *window = harness.window();
    QCoreApplication::processEvents();
    // The rows' first build is the open's, not a round's; it also shows that every case mapped.
    if (rlbAnswersToFrame(*page, pages, reRead, *window) < 0
        || page->listViewModel()->dataList().size() != kRlbPages * kRlbPageSize
        || page->tableView()->totalRows() != kRlbPages * kRlbPageSize) {
        std::fprintf(stderr, "the pages did not map into %d rows of the list\n", kRlbPages * kRlbPageSize);
        return 1;
    }
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kRlbRounds, [&] { return rlbAnswersToFrame(*page, pages, reRead, *window); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(rlbParse(pages));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qint64 bytes = 0;
    for (const QByteArray &body : pages)
        bytes += body.size();
    std::printf("bench_rights_list: %d pages of %d cases, %lld bytes\n", kRlbPages, kRlbPageSize,
                static_cast<long long>(bytes));
    qnbench::printRatio("after-sale list answers to painted frame vs parse " + std::to_string(kRlbPages) + " pages", run,
                        "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
