// A commission plan as the plan sheet draws it: a 12-column, 40-row table with merged rows and
// coloured rows and cells, laid out and painted by ECExcelView into an image, against raw
// QPainter drawing the same border lines and the same centred texts into the same image. One
// figure from interleaved rounds (QNBenchRatio): at most 3x.

#include "ECExcelView.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QScrollArea>

#include <cstdio>

namespace {
constexpr int kEpbRows = 40;
constexpr int kEpbColumns = 12;
constexpr int kEpbRounds = 41;
constexpr int kEpbWidth = 345;
constexpr int kEpbHeight = kEpbRows * 40;

QList<ECExcelModelPtr> epbCells()
{
    QList<ECExcelModelPtr> cells;
    for (int r = 0; r < kEpbRows; ++r) {
        for (int c = 0; c < kEpbColumns; ++c) {
            auto cell = std::make_shared<ECExcelModel>();
            cell->text = r == 0 ? QStringLiteral("档位%1").arg(c + 1) : QStringLiteral("%1.%2%").arg(r).arg(c);
            cell->isBold = r == 0 ? 1 : 0;
            cell->fontSize = r == 0 ? 14 : 0;
            cell->color = c % 3 == 0 ? QStringLiteral("FF5A00") : QString();
            cells << cell;
        }
    }
    return cells;
}

ECExcelView *epbView(const QList<ECExcelModelPtr> &cells)
{
    auto *view = new ECExcelView(QRect(0, 0, kEpbWidth, kEpbHeight), kEpbRows, kEpbColumns, cells);
    // Every fifth row one merged cell; every seventh row coloured, and three cells of their own.
    QList<int> merged;
    QList<int> counts;
    for (int r = 5; r < kEpbRows; r += 5) {
        merged << r;
        counts << 1;
    }
    view->mergeCellrows(merged, counts);
    QList<int> coloured;
    QList<QColor> texts;
    QList<QColor> grounds;
    for (int r = 1; r < kEpbRows; r += 7) {
        coloured << r;
        texts << QColor(0x25, 0x89, 0xFF);
        grounds << QColor(0x25, 0x89, 0xFF, 0x1A);
    }
    view->setColorrows(coloured, texts, grounds);
    return view;
}

// The view's pass: the layout from the data and the tables, then the painted grid.
void epbExcel(ECExcelView &view, QImage &image)
{
    view.showExcel();
    image.fill(Qt::white);
    QWidget *grid = view.excelBgScrollView()->widget();
    grid->render(&image);
}

// The same lines and texts straight through QPainter: what any drawing of the plan must do.
void epbBaseline(const QList<ECExcelView::Cell> &drawn, const QList<ECExcelModelPtr> &cells, QImage &image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPen line(QColor(0xE1, 0xE0, 0xE6), 0.5);
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 13);
    for (const ECExcelView::Cell &cell : drawn) {
        const QRectF r = cell.rect;
        painter.setPen(line);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        const ECExcelModelPtr model = cells.value(cell.index);
        if (!model || model->text.isEmpty())
            continue;
        painter.setPen(QColor(0x61, 0x61, 0x6A));
        painter.setFont(font);
        painter.drawText(r.adjusted(0.5, 0.5, -0.5, -0.5), Qt::AlignCenter | Qt::TextWordWrap, model->text);
    }
}
} // namespace

static void BM_ExcelPlanDrawn(benchmark::State &state)
{
    const QList<ECExcelModelPtr> cells = epbCells();
    std::unique_ptr<ECExcelView> view(epbView(cells));
    QImage image(int(view->contentWidth()) + 1, kEpbHeight + 1, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        epbExcel(*view, image);
}
BENCHMARK(BM_ExcelPlanDrawn)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));

    const QList<ECExcelModelPtr> cells = epbCells();
    std::unique_ptr<ECExcelView> view(epbView(cells));
    QImage excelImage(int(view->contentWidth()) + 1, kEpbHeight + 1, QImage::Format_ARGB32_Premultiplied);
    epbExcel(*view, excelImage);
    const QList<ECExcelView::Cell> drawn = view->cells();
    QImage baselineImage(excelImage.size(), QImage::Format_ARGB32_Premultiplied);
    epbBaseline(drawn, cells, baselineImage);
    // The grid must be the plan: 12 columns, merged rows of one cell, and its width scrolls.
    const int expected = kEpbRows * kEpbColumns - 7 * (kEpbColumns - 1);
    if (drawn.size() != expected || view->contentWidth() <= kEpbWidth) {
        std::fprintf(stderr, "the plan drew %lld cells, %d expected\n", qlonglong(drawn.size()), expected);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("bench_excel_plan: %d rows of %d columns, %d cells drawn\n", kEpbRows, kEpbColumns, expected);
    const qnbench::RatioRun run = qnbench::interleaveCallsRun(
        kEpbRounds, [&] { epbExcel(*view, excelImage); }, [&] { epbBaseline(drawn, cells, baselineImage); });
    qnbench::printRatio("12-column 40-row plan through ECExcelView vs raw QPainter", run, "<=", 3);
    const qnbench::RatioSummary summary = qnbench::summarise(run.ratios);
    return summary.valid && summary.median <= 3 ? 0 : 1;
}
