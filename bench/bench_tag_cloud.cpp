// A 500-tag cloud as the tag collection page shows the library: 50 pages of ten tags as the
// gateway answers them (a third attribute tags with values), from the answers to the painted
// frame — each page parsed and mapped into the tag records, the cloud view laying them out
// (every pill measured, the flow layout, the rows aligned on copies, the lines banded for the
// table) and the window painting it — against a plain JSON parse of the same pages.
// The two sides run in interleaved rounds (QNBenchRatio); the ratio compares one pass of each.
// Target: at most 5x the parse.

#include "ECCTagsDataModel.h"
#include "ECCustomerTagsView.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <vector>

namespace {
constexpr int kTcbPages = 50;
constexpr int kTcbPageSize = 10;
constexpr int kTcbRounds = 41;

QJsonObject tcbTag(int i)
{
    const qint64 id = 81001 + i;
    const int kind = i % 3 + 1;
    QJsonArray values;
    if (kind != 3) {
        for (int v = 0; v < 2 + i % 4; ++v)
            values.append(QJsonObject{{"attrId", id * 10 + v}, {"text", QStringLiteral("属性值%1").arg(v + 1)}, {"isSelected", false}});
    }
    return QJsonObject{{"tagId", id},
                       {"tagName", QStringLiteral("%1标签%2").arg(i % 5 ? QStringLiteral("客户") : QStringLiteral("高价值会员"))
                                       .arg(i + 1)},
                       {"hasSub", kind != 3},
                       {"type", kind},
                       {"textColor", "#2589FF"},
                       {"borderColor", "#2589FF"},
                       {"backgroundColor", "#E9F3FF"},
                       {"tagAttrValues", values}};
}

std::vector<QByteArray> tcbPages()
{
    std::vector<QByteArray> pages;
    for (int p = 0; p < kTcbPages; ++p) {
        QJsonArray tags;
        for (int k = 0; k < kTcbPageSize; ++k)
            tags.append(tcbTag(p * kTcbPageSize + k));
        const QJsonObject data{{"pageList", tags}, {"pageSize", kTcbPageSize}, {"totalCount", kTcbPages * kTcbPageSize},
                               {"pageNum", p + 1}};
        pages.push_back(QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}})
                            .toJson(QJsonDocument::Compact));
    }
    return pages;
}

// The yardstick: the JSON of every page parsed, nothing more. Answers the pages read.
size_t tcbParse(const std::vector<QByteArray> &pages)
{
    size_t read = 0;
    for (const QByteArray &page : pages)
        read += QJsonDocument::fromJson(page).isObject() ? 1 : 0;
    return read;
}

// The pages as the cloud's records: every page parsed and mapped, appended.
ECCTagsPageListModelList tcbMap(const std::vector<QByteArray> &pages)
{
    ECCTagsPageListModelList tags;
    for (const QByteArray &page : pages) {
        const QJsonObject data = QJsonDocument::fromJson(page).object().value(QStringLiteral("data")).toObject();
        tags.append(ECCTagsDataModel::fromJson(data).pageList);
    }
    return tags;
}

// The cloud's layout of the records. Answers the lines laid out, so nothing is optimised away.
size_t tcbLayOut(ECCustomerTagsView &cloud, const ECCTagsPageListModelList &tags)
{
    cloud.setTagsArr(tags);
    cloud.ensureLayout();
    return cloud.bands().size();
}

// From the answers to the painted frame of the shown cloud.
size_t tcbAnswersToFrame(ECCustomerTagsView &cloud, const std::vector<QByteArray> &pages)
{
    const size_t lines = tcbLayOut(cloud, tcbMap(pages));
    QCoreApplication::sendPostedEvents();
    cloud.repaint();
    return lines;
}
} // namespace

static void BM_TagCloudParse(benchmark::State &state)
{
    const std::vector<QByteArray> pages = tcbPages();
    for (auto _ : state)
        benchmark::DoNotOptimize(tcbParse(pages));
}
BENCHMARK(BM_TagCloudParse)->Unit(benchmark::kMicrosecond);

static void BM_TagCloudLayOut(benchmark::State &state)
{
    const ECCTagsPageListModelList tags = tcbMap(tcbPages());
    ECCustomerTagsView cloud;
    cloud.resize(375, 600);
    for (auto _ : state)
        benchmark::DoNotOptimize(tcbLayOut(cloud, tags));
}
BENCHMARK(BM_TagCloudLayOut)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);

    const std::vector<QByteArray> pages = tcbPages();
    const ECCTagsPageListModelList tags = tcbMap(pages);
    ECCustomerTagsView cloud;
    cloud.resize(375, 600);
    cloud.show();
    QCoreApplication::processEvents();
    const size_t lines = tcbAnswersToFrame(cloud, pages);
    if (tags.size() != kTcbPages * kTcbPageSize || lines < 50 || cloud.itemFrame(499).isEmpty()) {
        std::fprintf(stderr, "the pages did not map into %d tags, or the cloud did not lay them out\n",
                     kTcbPages * kTcbPageSize);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        kTcbRounds, [&] { benchmark::DoNotOptimize(tcbAnswersToFrame(cloud, pages)); },
        [&] { benchmark::DoNotOptimize(tcbParse(pages)); });
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    std::printf("bench_tag_cloud: %d pages of %d tags, %lld bytes, %zu lines\n", kTcbPages, kTcbPageSize,
                static_cast<long long>(bytes), lines);
    qnbench::printRatio("500-tag cloud laid out vs parse " + std::to_string(kTcbPages) + " tag pages", ratios, "<=", 5);
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 5 ? 0 : 1;
}
