// The merged workbench's apps tab with 300 apps in 30 products: the page made, its groups put
// in, laid out at the phone's size and painted offscreen (every group row with its grid of
// icon tiles, every product's header) — against a bare QListView in icon mode built, laid out
// and painted over the same titles and icons. The two sides run in interleaved rounds
// (QNBenchRatio); target: at most 3x the list view.

#include "QNImageAsset.h"
#include "QNMWBApplyController.h"
#include "QNTableView.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

#include <cstdio>

namespace {
constexpr int kAtbProducts = 30;
constexpr int kAtbAppsPerProduct = 10;
constexpr int kAtbRounds = 31;
const char *const kAtbIcons[] = {"QNMWB_Quick_Billing", "QNMWB_Quick_Verify", "QNMWB_Entry_Order", "QNMWB_Entry_Customer",
                                 "QNMWB_Entry_Pay"};

// The tab with the groups given in place of its first load: the bench measures the page, not
// the network.
class AtbAppsTab : public QNMWBApplyController
{
public:
    void tableHeaderBeginRefreshing() override {}
};

QList<QNBaseModelPtr> atbGroups()
{
    QList<QNBaseModelPtr> groups;
    for (int p = 0; p < kAtbProducts; ++p) {
        auto group = std::make_shared<QNMWBApplyModel>();
        group->productName = QStringLiteral("产品%1").arg(p + 1);
        for (int a = 0; a < kAtbAppsPerProduct; ++a) {
            QNMWBItemBaseModel entry;
            entry.name = QStringLiteral("应用%1-%2").arg(p + 1).arg(a + 1);
            entry.icon = QString::fromLatin1(kAtbIcons[(p + a) % 5]);
            group->menuList.append(entry);
        }
        groups.append(group);
    }
    std::static_pointer_cast<QNMWBApplyModel>(groups.last())->isHideUnderLine = true;
    return groups;
}

// Whole tab: made, filled, laid out as tall as its content so every tile is placed, painted.
int atbTab(const QList<QNBaseModelPtr> &groups, QImage &canvas)
{
    AtbAppsTab tab;
    tab.resize(375, 812);
    tab.setAttribute(Qt::WA_DontShowOnScreen);
    tab.show();
    tab.viewModel()->setDataList(groups);
    tab.tableView()->reloadData();
    const int height = int(tab.tableView()->contentHeight()) + 54;
    tab.resize(375, height);
    QCoreApplication::sendPostedEvents();
    canvas = QImage(375, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    tab.render(&painter);
    return tab.tableView()->numberOfSections();
}

int atbList(const QList<QNBaseModelPtr> &groups, const QHash<QString, QIcon> &icons, QImage &canvas)
{
    QStandardItemModel model;
    for (const QNBaseModelPtr &row : groups) {
        for (const QNMWBItemBaseModel &entry : std::static_pointer_cast<QNMWBApplyModel>(row)->menuList)
            model.appendRow(new QStandardItem(icons.value(entry.icon), entry.name));
    }
    QListView list;
    list.setViewMode(QListView::IconMode);
    list.setGridSize(QSize(75, 80));
    list.setIconSize(QSize(32, 32));
    list.setModel(&model);
    list.setAttribute(Qt::WA_DontShowOnScreen);
    const int height = (model.rowCount() / 5 + 1) * 80;
    list.resize(375, height);
    list.show();
    QCoreApplication::sendPostedEvents();
    canvas = QImage(375, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    list.render(&painter);
    return model.rowCount();
}
} // namespace

static void BM_AppsTab(benchmark::State &state)
{
    const QList<QNBaseModelPtr> groups = atbGroups();
    QImage canvas;
    for (auto _ : state)
        benchmark::DoNotOptimize(atbTab(groups, canvas));
}
BENCHMARK(BM_AppsTab)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    const QList<QNBaseModelPtr> groups = atbGroups();
    QHash<QString, QIcon> icons;
    // The same pictures the tiles show, as the list view is handed them.
    for (const char *name : kAtbIcons)
        icons.insert(QString::fromLatin1(name), QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(name)))));
    QImage canvas;
    if (atbTab(groups, canvas) != kAtbProducts || atbList(groups, icons, canvas) != kAtbProducts * kAtbAppsPerProduct) {
        std::fprintf(stderr, "the tab did not show %d products of %d apps\n", kAtbProducts, kAtbAppsPerProduct);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QImage subjectCanvas;
    QImage baselineCanvas;
    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        kAtbRounds, [&] { benchmark::DoNotOptimize(atbTab(groups, subjectCanvas)); },
        [&] { benchmark::DoNotOptimize(atbList(groups, icons, baselineCanvas)); });
    std::printf("bench_apps_tab: %d products of %d apps\n", kAtbProducts, kAtbAppsPerProduct);
    qnbench::printRatio("apps tab of 300 tiles vs icon list view", ratios, "<=", 3);
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 3 ? 0 : 1;
}
