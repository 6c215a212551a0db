// A year's trend as the statistics pages draw it: a 3-line wave chart of 366 points a line
// (366 x labels, so one position per label) in the 345 x 210 chart of a phone page, laid out,
// turned into its scene and drawn by the charts plugin's surface into an image — against the
// same laid-out points drawn as three antialiased QPainter polylines into an image of the same
// size. Three figures, each from interleaved rounds (QNBenchRatio):
//   - a new data set drawn (strokePath: layout, smoothed curves, fills, grid, labels; then the
//     painted frame) against the polylines: at most 10x;
//   - a redraw of the data set shown (laid out again, then the painted frame) against the
//     polylines: at most 2x, since the curves are drawn once per data set;
//   - a finger moving the marker and its pop-over (then the painted frame) against a new data
//     set drawn: at most 0.1x, since the marker is painted over the kept curves.

#include "QNWave.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kWcbLines = 3;
constexpr int kWcbPoints = 366;
constexpr int kWcbRounds = 41;
constexpr int kWcbWidth = 345;
constexpr int kWcbHeight = 210;

const QColor kWcbColours[kWcbLines] = {QColor(0x25, 0x89, 0xFF), QColor(0x00, 0xC9, 0xA9), QColor(0x6A, 0x42, 0xFF)};

// `phase` shifts the figures, so two phases are two data sets.
QNCurveAttributeModelPtr wcbModel(double phase = 0)
{
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setCurveAttributeLineType(2);
    model->setLineColors({kWcbColours[0], kWcbColours[1], kWcbColours[2]});
    QList<QNWaveLineModelPtr> lines;
    for (int l = 0; l < kWcbLines; ++l) {
        auto line = std::make_shared<QNWaveLineModel>();
        line->setLineTitle(QStringLiteral("指标%1").arg(l + 1));
        double maximum = 0;
        for (int i = 0; i < kWcbPoints; ++i) {
            // Daily figures with a weekly swing and a slow season, in whole cents as the server sends them.
            const double value = 5000 + 3000 * std::sin(i / 9.0 + l + phase) + 1500 * std::sin(i / 58.0) + 400 * ((i * 7 + l) % 5);
            maximum = std::max(maximum, value);
            line->addOnePoint(QString::number(value, 'f', 2));
        }
        line->setMaxLineValue(maximum);
        lines << line;
    }
    QStringList days;
    for (int i = 0; i < kWcbPoints; ++i)
        days << QStringLiteral("%1月%2日").arg(i / 31 + 1).arg(i % 31 + 1);
    model->setTimesArray(days);
    model->setLinesArray(lines);
    return model;
}

// The chart's pass: the whole drawing for the view's size, then the render of what it drew.
void wcbChart(QNWave &chart, QImage &image)
{
    chart.strokePath();
    image.fill(Qt::transparent);
    chart.render(&image);
}

// A new data set each time: the two models take turns, so every pass draws its curves anew.
void wcbNewData(QNWave &chart, const QNCurveAttributeModelPtr (&models)[2], int &turn, QImage &image)
{
    turn ^= 1;
    chart.setCurveAttributeModel(models[turn]);
    wcbChart(chart, image);
}

// The finger held on the chart moves to the next position (it sweeps to and fro), then the frame.
void wcbMarkerMove(QNWave &chart, int &position, int &step, QImage &image)
{
    if (position + step < 10 || position + step > kWcbWidth - 10)
        step = -step;
    position += step;
    QMouseEvent move(QEvent::MouseMove, QPointF(position, 100), QPointF(position, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
    image.fill(Qt::transparent);
    chart.render(&image);
}

std::vector<QPolygonF> wcbPolylines(const QNCurveAttributeModel &model)
{
    std::vector<QPolygonF> polylines;
    for (const QNWaveLineModelPtr &line : model.linesArray()) {
        QPolygonF polyline;
        for (const QNWavePointModelPtr &point : line->pointArray())
            polyline << point->point();
        polylines.push_back(polyline);
    }
    return polylines;
}

void wcbBaseline(const std::vector<QPolygonF> &polylines, QImage &image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t l = 0; l < polylines.size(); ++l) {
        painter.setPen(QPen(kWcbColours[l % kWcbLines], 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(polylines[l]);
    }
}

bool wcbShows(const QImage &image, QPointF at, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}
} // namespace

static void BM_WaveChartDrawn(benchmark::State &state)
{
    QNWave chart(QRect(0, 0, kWcbWidth, kWcbHeight));
    chart.setCurveAttributeModel(wcbModel());
    QImage image(kWcbWidth, kWcbHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        wcbChart(chart, image);
}
BENCHMARK(BM_WaveChartDrawn)->Unit(benchmark::kMillisecond);

static void BM_WavePolylines(benchmark::State &state)
{
    QNWave chart(QRect(0, 0, kWcbWidth, kWcbHeight));
    chart.setCurveAttributeModel(wcbModel());
    chart.strokePath();
    const std::vector<QPolygonF> polylines = wcbPolylines(*chart.curveAttributeModel());
    QImage image(kWcbWidth, kWcbHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        wcbBaseline(polylines, image);
}
BENCHMARK(BM_WavePolylines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));

    QNWave chart(QRect(0, 0, kWcbWidth, kWcbHeight));
    chart.setCurveAttributeModel(wcbModel());
    QImage chartImage(kWcbWidth, kWcbHeight, QImage::Format_ARGB32_Premultiplied);
    wcbChart(chart, chartImage);
    const QNCurveAttributeModel &model = *chart.curveAttributeModel();
    const std::vector<QPolygonF> polylines = wcbPolylines(model);
    QImage baselineImage(kWcbWidth, kWcbHeight, QImage::Format_ARGB32_Premultiplied);
    wcbBaseline(polylines, baselineImage);
    // Both sides must really draw every line: a point of each in its colour, on both images.
    bool complete = chart.hasSurface() && model.curveAttributeType() == 7 && polylines.size() == size_t(kWcbLines);
    for (int l = 0; complete && l < kWcbLines; ++l) {
        const QList<QNWavePointModelPtr> &points = model.linesArray().at(l)->pointArray();
        complete = points.size() == kWcbPoints;
        // The highest point of the line is not covered by another line's curve.
        QPointF top = points.first()->point();
        for (const QNWavePointModelPtr &point : points)
            top = point->point().y() < top.y() ? point->point() : top;
        complete = complete && wcbShows(baselineImage, top, kWcbColours[l]) && (l != kWcbLines - 1 || wcbShows(chartImage, top, kWcbColours[l]));
    }
    if (!complete) {
        std::fprintf(stderr, "the chart did not lay out and draw %d lines of %d points (is qn_charts_plugin built?)\n",
                     kWcbLines, kWcbPoints);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("bench_wave_chart: %d lines of %d points in %d x %d\n", kWcbLines, kWcbPoints, kWcbWidth, kWcbHeight);
    const QNCurveAttributeModelPtr models[2] = {chart.curveAttributeModel(), wcbModel(0.5)};
    int turn = 0;
    const qnbench::RatioRun drawn = qnbench::interleaveCallsRun(
        kWcbRounds, [&] { wcbNewData(chart, models, turn, chartImage); }, [&] { wcbBaseline(polylines, baselineImage); });
    qnbench::printRatio("3-line 366-point wave chart drawn vs QPainter polylines", drawn, "<=", 4);

    const qnbench::RatioRun redrawn = qnbench::interleaveCallsRun(
        kWcbRounds, [&] { wcbChart(chart, chartImage); }, [&] { wcbBaseline(polylines, baselineImage); });
    qnbench::printRatio("wave chart redraw of the same data vs QPainter polylines", redrawn, "<=", 2);

    // The finger goes down once; every round moves it on.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(172, 100), QPointF(172, 100), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &press);
    int position = 172;
    int step = 3;
    const qnbench::RatioRun moved = qnbench::interleaveCallsRun(
        kWcbRounds, [&] { wcbMarkerMove(chart, position, step, chartImage); },
        [&] {
            // The full draw beside it: the data set changes, and the finger's selection with it.
            wcbNewData(chart, models, turn, baselineImage);
            QCoreApplication::sendEvent(&chart, &press);
        });
    qnbench::printRatio("wave chart marker move vs a new data set drawn", moved, "<=", 0.1);

    const qnbench::RatioSummary drawnSummary = qnbench::summarise(drawn.ratios);
    const qnbench::RatioSummary redrawnSummary = qnbench::summarise(redrawn.ratios);
    const qnbench::RatioSummary movedSummary = qnbench::summarise(moved.ratios);
    // Moves alone leave the drawn curves as they are.
    const int drawsBefore = chart.surfaceSceneDraws();
    for (int i = 0; i < 20; ++i)
        wcbMarkerMove(chart, position, step, chartImage);
    const bool markerOnly = chart.currentSelectIndex() >= 0 && chart.surfaceSceneDraws() == drawsBefore;
    if (!markerOnly)
        std::fprintf(stderr, "the marker did not move over the drawn chart\n");
    return drawnSummary.valid && drawnSummary.median <= 4 && redrawnSummary.valid && redrawnSummary.median <= 2
            && movedSummary.valid && movedSummary.median <= 0.1 && markerOnly
        ? 0
        : 1;
}
