// Scrolling the recycling table through a 10,000-row list offscreen: the time of one frame
// (move the offset, lay out the rows that came into view, render the viewport) and the number
// of cell widgets alive, which must stay near the number of visible rows. Result line: the
// most cells alive in each round of 200 frames against the rows visible, target at most 1.5.

#include "QNBaseModel.h"
#include "QNBaseTableViewCell.h"
#include "QNTableView.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// One list row's data; the title is the only text that differs from row to row.
struct BenchRow : QNBaseModel
{
    QString title;
};

class BenchCell : public QNBaseTableViewCell
{
public:
    using QNBaseTableViewCell::QNBaseTableViewCell;

protected:
    // Runs again whenever a cell is handed another row, so it must overwrite whatever the previous
    // row left in the labels.
    void dataFill(const QNBaseModelPtr &model) override
    {
        // The labels are built on the first fill only; a recycled cell keeps them and just gets
        // new text.
        if (!m_label) {
            auto *layout = new QVBoxLayout(contentView());
            layout->setContentsMargins(15, 12, 15, 12);
            m_label = new QLabel(contentView());
            m_detail = new QLabel(contentView());
            layout->addWidget(m_label);
            layout->addWidget(m_detail);
        }
        // Unchecked cast: it holds because Rows passes nothing but BenchRow objects to
        // setBaseModel.
        const auto row = std::static_pointer_cast<BenchRow>(model);
        m_label->setText(row->title);
        m_detail->setText(QStringLiteral("¥128.00 · 已付款"));
    }

private:
    QLabel *m_label = nullptr;
    QLabel *m_detail = nullptr;
};

// Serves as both data source and delegate; it is declared before the table in each function, so it
// is destroyed after it.
class Rows : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    explicit Rows(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<BenchRow>();
            row->title = QStringLiteral("订单 %1").arg(202612170000LL + i);
            m_rows << row;
        }
    }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(m_rows.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &ip) override
    {
        // The identifier must match the one given to the constructor below, or finished cells
        // would not be found again and the live count would grow with scrolling.
        auto *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("bench"));
        if (!cell)
            cell = new BenchCell(QNTableViewCell::CellStyle::Default, QStringLiteral("bench"));
        static_cast<BenchCell *>(cell)->setBaseModel(m_rows.at(ip.row));
        return cell;
    }
    // The scroll limits below repeat this 64 as a literal, so change them together.
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 64; }

private:
    QList<std::shared_ptr<BenchRow>> m_rows;
};
} // namespace

static void BM_ScrollTenThousandRows(benchmark::State &state)
{
    Rows rows(10000);
    QNTableView table;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.resize(375, 812);
    table.show();
    table.reloadData();
    QImage frame(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int step = 37; // a finger flick moves a few rows per frame
    int y = 0;
    int maxCells = 0;
    // 640,000 px of rows less one 812 px view gives 639,188; the modulo keeps y below that and
    // wraps it back near the top.
    const int maxY = 10000 * 64 - 812;
    for (auto _ : state) {
        y = (y + step) % maxY;
        table.setContentOffsetY(y);
        // No event loop runs between frames, so posted events are delivered here, before the
        // render and inside the timed frame.
        QCoreApplication::sendPostedEvents();
        QPainter painter(&frame);
        table.viewport()->render(&painter);
        painter.end();
        maxCells = std::max(maxCells, table.cellCount());
    }
    state.counters["live_cells_max"] = maxCells;
    // Read once, at the final offset; 812 / 64 is about 12.7, so 13 or 14 rows show.
    state.counters["visible_rows"] = double(table.indexPathsForVisibleRows().size());
}
BENCHMARK(BM_ScrollTenThousandRows)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform plugin while being constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Rows rows(10000);
    QNTableView table;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.resize(375, 812);
    table.show();
    table.reloadData();
    QImage frame(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    int y = 0;
    // Each round scrolls faster, from 37 px a frame up to 37 * 21 = 777 px, still under the 812 px
    // view, so successive frames overlap except at the wrap.
    for (int round = 0; round < 21; ++round) {
        int maxCells = 0;
        for (int f = 0; f < 200; ++f) {
            y = (y + 37 * (round + 1)) % (10000 * 64 - 812);
            table.setContentOffsetY(y);
            QCoreApplication::sendPostedEvents();
            QPainter painter(&frame);
            table.viewport()->render(&painter);
            painter.end();
            maxCells = std::max(maxCells, table.cellCount());
        }
        const double visible = double(table.indexPathsForVisibleRows().size());
        // Skips a round with no visible rows, which would divide by zero. With 13 visible, 19
        // cells give 1.46 and 20 give 1.54.
        if (visible > 0)
            ratios.push_back(maxCells / visible);
    }
    qnbench::printRatio("cells alive vs visible rows while scrolling", ratios, "<=", 1.5);
    return 0;
}
