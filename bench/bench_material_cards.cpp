// A 100-material page of the content material library on the real material list ("内容素材"),
// from the answer to the painted frame, against one QJsonDocument parse of the same body. A round
// is what the list does once its first page arrives: the answer parsed and mapped into the
// material records (media entries, goods cards with their price and period texts, share
// counts), the rows replaced, the table reloading (every card's height: folded text, picture
// grid or video cover, goods card) and the window painting the cards in view. The two sides
// alternate which goes first round by round (QNBenchRatio's interleave). Target: at most 5x the
// parse.

#include "ECMContentMaterialDataModel.h"
#include "ECMContentMaterialVC.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTableView.h"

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

namespace {
constexpr int kMaterialCount = 100;
constexpr int kMaterialRounds = 41;
constexpr qint64 kMaterialDay = 1797732000000;

QJsonObject materialMedia(int n, int i, bool video)
{
    QJsonObject media{{"id", QString::number(n * 100 + i)},
                      {"coverPicUrl", QStringLiteral("https://img.example.test/m/%1-%2.jpg").arg(n).arg(i)},
                      {"width", 750 + (n % 3) * 100},
                      {"height", 1000 - (i % 2) * 250}};
    if (video) {
        media.insert("url", QStringLiteral("https://img.example.test/v/%1.mp4").arg(n));
        media.insert("duration", 15 + n % 40);
    }
    return media;
}

// Every kind of card the list shows: one picture, two to nine pictures, a video, several goods,
// with and without a goods or activity card, short texts and texts long enough to fold.
QByteArray materialPage()
{
    QJsonArray rows;
    for (int n = 0; n < kMaterialCount; ++n) {
        const int kind = n % 6;
        const bool video = kind == 2;
        const bool severalGoods = kind == 4;
        QJsonArray media;
        const int pictures = video ? 1 : kind == 0 ? 1 : 2 + (n % 8);
        for (int i = 0; i < pictures; ++i)
            media.append(materialMedia(n, i, video));
        QString text = QStringLiteral("今日上新：春季新品限时折扣，到店扫码领券再减 %1 元。").arg(n % 30);
        if (n % 3 == 0)
            text = text.repeated(6);
        QJsonObject row{{"id", QString::number(560000 + n)},
                        {"title", QStringLiteral("门店素材 %1").arg(n)},
                        {"shareContent", text},
                        {"mediaType", video ? 2 : 1},
                        {"relatedType", n % 2 ? 1 : 2},
                        {"relatedGoodsType", severalGoods ? 2 : 1},
                        {"mediaList", media},
                        {"dateDesc", "3天前"},
                        {"collectNum", n * 3},
                        {"shareNum", n * 7},
                        {"isCollected", n % 4 == 0}};
        if (severalGoods) {
            QJsonArray goods;
            for (int i = 0; i < 3; ++i)
                goods.append(QJsonObject{{"id", QString::number(n * 10 + i)},
                                         {"bizId", QString::number(800000 + n * 10 + i)},
                                         {"picType", 1 + i % 2},
                                         {"picUrl", QStringLiteral("https://img.example.test/g/%1-%2.jpg").arg(n).arg(i)},
                                         {"styleType", 1}});
            row.insert("linkDataList", goods);
        }
        if (kind != 5) {
            QJsonObject link{{"tag", n % 2 ? "商品" : "活动"},
                             {"title", QStringLiteral("春季新款连衣裙 %1 号").arg(n)},
                             {"picUrl", QStringLiteral("https://img.example.test/l/%1.jpg").arg(n)},
                             {"h5Url", QStringLiteral("https://shop.example.test/goods/%1").arg(n)}};
            if (n % 2) {
                link.insert("minPrice", 99.5 + n);
                link.insert("maxPrice", n % 4 == 1 ? 99.5 + n : 199.0 + n);
                if (n % 3)
                    link.insert("commission", 12.34);
            } else {
                link.insert("startDate", double(kMaterialDay - 86400000LL * (n % 5)));
                link.insert("endDate", double(kMaterialDay + 86400000LL * (n % 9)));
            }
            row.insert("linkDataVo", link);
        }
        rows.append(row);
    }
    const QJsonObject data{{"pageList", QJsonObject{{"pageList", rows}, {"totalCount", kMaterialCount}}},
                           {"mediaList", QJsonArray{QJsonObject{{"code", "1"}, {"name", "图片"}},
                                                    QJsonObject{{"code", "2"}, {"name", "视频"}}}},
                           {"orderByList", QJsonArray{QJsonObject{{"code", 1}, {"name", "最新发布"}},
                                                      QJsonObject{{"code", 2}, {"name", "分享最多"}}}}};
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

// The list's work on its first page's answer, up to the painted window; answers the seconds it
// took, or -1 when a material went missing.
double materialAnswerToFrame(const QByteArray &body, ECMContentMaterialVC &list, QWidget &window)
{
    ECMContentMaterialViewModel *model = list.viewModel();
    QElapsedTimer timer;
    timer.start();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    model->respondModel = ECMContentMaterialDataModel::modelWithJson(document.object().value(QStringLiteral("data")));
    if (!model->respondModel || model->respondModel->pageList.size() != kMaterialCount)
        return -1;
    model->dataList().clear();
    for (const ECMContentMaterialListItemModelPtr &item : std::as_const(model->respondModel->pageList))
        model->dataList().append(item);
    list.tableView()->reloadData();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}
} // namespace

static void BM_MaterialCardsParse(benchmark::State &state)
{
    const QByteArray body = materialPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_MaterialCardsParse)->Unit(benchmark::kMicrosecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray body = materialPage();
    // The list loads only when its host asks, so the rounds alone feed it.
    auto *list = harness.push(new ECMContentMaterialVC);
    QWidget *window = harness.window();
    QCoreApplication::processEvents();
    // The cards' first build is the open's, not a round's; it also shows that every material mapped.
    if (materialAnswerToFrame(body, *list, *window) < 0 || list->tableView()->numberOfSections() != kMaterialCount) {
        std::fprintf(stderr, "the page did not map into %d material cards\n", kMaterialCount);
        return 1;
    }
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kMaterialRounds, [&] { return materialAnswerToFrame(body, *list, *window); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qnbench::printRatio("material list answer to painted frame vs parse " + std::to_string(kMaterialCount) + " materials",
                        run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
