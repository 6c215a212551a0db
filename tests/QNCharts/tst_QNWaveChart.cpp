#include "QNTestMain.h"
#include "QNTestLines.h"

#include "Haptics.h"
#include "QNTestInput.h"
#include "QNWave.h"
#include "QNWavePoperRowView.h"
#include "QNWavePoperView.h"

#include <QImage>
#include <QPointingDevice>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tstQNWaveChart {

// Colours as a page gives them.
const QColor kBlue(0x25, 0x89, 0xFF);
const QColor kGreen(0x00, 0xC9, 0xA9);
const QColor kPurple(0x6A, 0x42, 0xFF);

QNWaveLineModelPtr makeLine(const QString &title, const QStringList &values, double maximum, const QString &unit = {})
{
    auto line = std::make_shared<QNWaveLineModel>();
    line->setLineTitle(title);
    line->setUnitStr(unit);
    line->setMaxLineValue(maximum);
    for (const QString &value : values)
        line->addOnePoint(value);
    return line;
}

struct ChartSetup
{
    uint lineType = 0;
    uint timeType = 0;
    uint contextType = 0;
    int lines = 1;
    QStringList times{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    QString average;
    QString averageTitle;
};

// A page's chart: line i has values (i + 1) x {10, 40, 20, 80, 30, 60, 50} and maximum 80 (i + 1).
QNCurveAttributeModelPtr makeModel(const ChartSetup &setup)
{
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setCurveAttributeLineType(setup.lineType);
    model->setCurveAttributeTimeType(setup.timeType);
    model->setCurveAttributeContextType(setup.contextType);
    model->setLineColors({kBlue, kGreen, kPurple});
    model->setSaverageValue(setup.average);
    model->setSaverageTitle(setup.averageTitle);
    QList<QNWaveLineModelPtr> lines;
    const QList<int> base{10, 40, 20, 80, 30, 60, 50};
    for (int i = 0; i < setup.lines; ++i) {
        QStringList values;
        for (const int v : base)
            values << QString::number(v * (i + 1));
        lines << makeLine(QStringLiteral("线%1").arg(i + 1), values, 80.0 * (i + 1));
    }
    model->setTimesArray(setup.times);
    model->setLinesArray(lines);
    return model;
}

// Whether a pixel near `at` (within two pixels) shows `colour`.
bool showsColourNear(const QImage &image, QPoint at, const QColor &colour, int tolerance = 40)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue()) < tolerance)
                return true;
        }
    }
    return false;
}

QStringList rowTexts(const QNWavePoperView *card)
{
    QStringList texts;
    for (const QNWavePoperRowView *row : card->rowsArrays())
        texts << (row->isVisible() ? row->titleLabel()->text() : QStringLiteral("<hidden>"));
    return texts;
}

} // namespace tstQNWaveChart

using namespace tstQNWaveChart;

class tst_QNWaveChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void curvesAreDrawn();
    void xLabels_data();
    void xLabels();
    void yAxis();
    void dashedLines();
    void touchSelectsThePosition_data();
    void touchSelectsThePosition();
    void dragTellsTheHost();
    void fingerOnTheChart();
    void popOverRows_data();
    void popOverRows();
    void popOverRowsFollowTheLines();
    void popOverStaysInside_data();
    void popOverStaysInside();
    void compactModeTicks();
    void redrawClearsTheSelection();
    void curvesDrawnOncePerDataSet();
    void cornersClipAtRadius8();

private:
    // A phone-sized window with the chart at 15, 100, 345 x 210, as the statistics pages place it.
    QNWave *showChart(const QNCurveAttributeModelPtr &model);
    QPoint pointOf(const QNWaveLineModelPtr &line, int index) const;

    std::unique_ptr<QWidget> m_window;
    QNWave *m_chart = nullptr;
    platform::CountingHaptics *m_haptics = nullptr;
};

void tst_QNWaveChart::init()
{
    auto haptics = std::make_unique<platform::CountingHaptics>();
    m_haptics = haptics.get();
    platform::Haptics::setShared(std::move(haptics));
    m_window = std::make_unique<QWidget>();
    m_window->resize(375, 812);
    m_chart = new QNWave(QRect(15, 100, 345, 210), m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_QNWaveChart::cleanup()
{
    m_window.reset();
    m_chart = nullptr;
    platform::Haptics::setShared(nullptr);
    m_haptics = nullptr;
}

QNWave *tst_QNWaveChart::showChart(const QNCurveAttributeModelPtr &model)
{
    m_chart->setCurveAttributeModel(model);
    m_chart->strokePath();
    return m_chart;
}

QPoint tst_QNWaveChart::pointOf(const QNWaveLineModelPtr &line, int index) const
{
    return line->pointArray().at(index)->point().toPoint();
}

void tst_QNWaveChart::curvesAreDrawn()
{
    ChartSetup setup;
    setup.lineType = 2;
    setup.lines = 2;
    QNCurveAttributeModelPtr model = makeModel(setup);
    showChart(model);
    QVERIFY2(m_chart->hasSurface(), "the charts plugin gives the chart a surface");
    // Every data point of both lines shows its line's colour; the maximum sits at the plot's top.
    const QNWaveLineModelPtr first = model->linesArray().at(0);
    const QNWaveLineModelPtr second = model->linesArray().at(1);
    QCOMPARE(second->pointArray().at(3)->point(), QPointF(172, 7));
    QTRY_VERIFY(showsColourNear(m_chart->grab().toImage(), pointOf(second, 3), kGreen));
    const QImage image = m_chart->grab().toImage();
    for (int i = 0; i < 7; ++i) {
        QVERIFY2(showsColourNear(image, pointOf(first, i), kBlue), qPrintable(QStringLiteral("blue point %1").arg(i)));
        QVERIFY2(showsColourNear(image, pointOf(second, i), kGreen), qPrintable(QStringLiteral("green point %1").arg(i)));
    }
    // Above the highest curve the ground stays clear; under a curve the fill is tinted white.
    QVERIFY(!showsColourNear(image, QPoint(172, 2), kGreen));
    const QColor underCurve = image.pixelColor(172, 150);
    QVERIFY2(underCurve.alpha() == 255 && underCurve.red() > 200 && underCurve.blue() > underCurve.red(),
             qPrintable(underCurve.name(QColor::HexArgb)));
    // The baseline in E1E0E6 at y 190.
    QVERIFY(showsColourNear(image, QPoint(100, 190), QColor(0xE1, 0xE0, 0xE6), 12));
}

// The view clips to its bounds with corners rounded 8, after a resize too.
void tst_QNWaveChart::cornersClipAtRadius8()
{
    const auto clipped = [this](const QPoint &p) { return !m_chart->mask().contains(p); };
    for (const QSize size : {QSize(345, 210), QSize(300, 160)}) {
        m_chart->resize(size);
        const int r = size.width() - 1, b = size.height() - 1;
        for (const QPoint &corner : {QPoint(1, 1), QPoint(r - 1, 1), QPoint(1, b - 1), QPoint(r - 1, b - 1)})
            QVERIFY2(clipped(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // Inside the radius-8 arc, and along the edges past it, the chart shows.
        for (const QPoint &in : {QPoint(3, 3), QPoint(r - 3, b - 3), QPoint(8, 0), QPoint(0, 8), QPoint(r / 2, b)})
            QVERIFY2(!clipped(in), qPrintable(QStringLiteral("%1,%2").arg(in.x()).arg(in.y())));
        // The pixel at (2, 1) lies outside the radius-8 arc (a radius of 6 would show it).
        QVERIFY(clipped(QPoint(2, 1)) && clipped(QPoint(1, 2)));
    }
}

void tst_QNWaveChart::xLabels_data()
{
    QTest::addColumn<uint>("contextType");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("week") << 0u << QStringList{"周一", "周二", "周三", "周四", "周五", "周六", "周日"}
                          << QStringList{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    QTest::newRow("fewer labels than positions") << 0u << QStringList{"1日", "2日", "3日"}
                                                 << QStringList{"1日", "2日", "3日", "/", "/", "/", "/"};
    QTest::newRow("compact leaves the last out") << 1u << QStringList{"1日", "2日", "3日", "4日", "5日", "6日", "7日"}
                                                 << QStringList{"1日", "2日", "3日", "4日", "5日", "6日"};
}

void tst_QNWaveChart::xLabels()
{
    QFETCH(uint, contextType);
    QFETCH(QStringList, times);
    ChartSetup setup;
    setup.contextType = contextType;
    setup.times = times;
    showChart(makeModel(setup));
    QStringList shown;
    for (const QLabel *label : m_chart->allTitleLabel()) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->y(), 190);
        shown << label->text();
    }
    QTEST(shown, "shown");
    // The first label starts at its tick, the last ends at its tick.
    QCOMPARE(m_chart->allTitleLabel().first()->x(), 4);
    if (contextType == 0)
        QCOMPARE(m_chart->allTitleLabel().last()->geometry().right() + 1, 340);
    // The labels' text is "595961" also where the chart sits on a table's white rows (a host
    // whose ground is the Base role, whose text role is then Text).
    m_window->setBackgroundRole(QPalette::Base);
    const QLabel *first = m_chart->allTitleLabel().first();
    const QImage drawn = QNTestLines::drawn(m_window.get(), 2, Qt::white);
    const QRect area(first->mapTo(m_window.get(), QPoint(0, 0)) * 2, first->size() * 2);
    QColor darkest(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (drawn.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = drawn.pixelColor(x, y);
    QCOMPARE(darkest, QColor(0x59, 0x59, 0x61));
}

void tst_QNWaveChart::yAxis()
{
    QNCurveAttributeModelPtr model = makeModel(ChartSetup());
    model->setYAxialWidth(30);
    model->setShouYAxial(true);
    model->setYDataArray({"80", "40", "0"});
    showChart(model);
    // x labels first, then the y labels right-aligned in the 30-wide column, a third of 168 apart.
    QList<QLabel *> yLabels = m_chart->allTitleLabel().mid(7);
    QCOMPARE(yLabels.size(), 3);
    const QList<QRect> frames{QRect(5, 5, 30, 20), QRect(5, 71, 30, 20), QRect(5, 127, 30, 20)};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(yLabels.at(i)->text(), model->yDataArray().at(i));
        QCOMPARE(yLabels.at(i)->geometry(), frames.at(i));
        QVERIFY(yLabels.at(i)->alignment() & Qt::AlignRight);
    }
    // The axis line at x 35 down to the baseline, in E1E0E6, is the scene's last stroke.
    const platform::ChartWaveStroke axis = m_chart->allAddLayer().strokes.last();
    QCOMPARE(axis.segments, (QList<QLineF>{QLineF(35, 0, 35, 190)}));
    QCOMPARE(axis.colour, QColor(0xE1, 0xE0, 0xE6));
    // The first x label moves right with the plot.
    QCOMPARE(m_chart->allTitleLabel().first()->x(), 35);
}

void tst_QNWaveChart::dashedLines()
{
    ChartSetup setup;
    setup.lineType = 1;
    setup.contextType = 1;
    setup.average = QStringLiteral("40");
    showChart(makeModel(setup));
    const QList<platform::ChartWaveStroke> &strokes = m_chart->allAddLayer().strokes;
    // The average line (black, 2 wide), the four guide lines (D6D5DB, 0.5 wide), the baseline
    // and the ticks; the dashed lines run from x 4 to the plot width (336) + 5.
    QCOMPARE(strokes.size(), 7);
    // Compact plot: 183 high from y 7, so 40 of 80 sits at 98.5.
    QCOMPARE(strokes.at(0).segments, (QList<QLineF>{QLineF(4, 98.5, 341, 98.5)}));
    QCOMPARE(strokes.at(0).colour, QColor(Qt::black));
    QCOMPARE(strokes.at(0).width, 2.0);
    QCOMPARE(strokes.at(0).dashes, (QList<qreal>{4, 4}));
    const QList<double> guideYs{0, 47.5, 95, 142.5};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(strokes.at(1 + i).segments, (QList<QLineF>{QLineF(4, guideYs.at(i), 341, guideYs.at(i))}));
        QCOMPARE(strokes.at(1 + i).colour, QColor(0xD6, 0xD5, 0xDB));
        QCOMPARE(strokes.at(1 + i).width, 0.5);
    }
    QCOMPARE(strokes.at(5).segments, (QList<QLineF>{QLineF(4, 190, 340, 190)}));
    // Seven ticks, all labelled in the week grid: 9 up, 1 down.
    QCOMPARE(strokes.at(6).segments.size(), 7);
    QCOMPARE(strokes.at(6).segments.at(1), QLineF(60, 181, 60, 191));
    // The dashed average shows on screen.
    QTRY_VERIFY(showsColourNear(m_chart->grab().toImage(), QPoint(10, 98), QColor(Qt::black), 60));
}

void tst_QNWaveChart::touchSelectsThePosition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("selected");

    QTest::newRow("left margin selects nothing") << 2 << -1;
    QTest::newRow("on a position") << 60 << 1;
    QTest::newRow("halfway takes the higher") << 144 << 3;
    QTest::newRow("just below halfway") << 143 << 2;
    QTest::newRow("beyond the last point") << 344 << 6;
}

void tst_QNWaveChart::touchSelectsThePosition()
{
    QFETCH(int, x);
    QFETCH(int, selected);
    QNCurveAttributeModelPtr model = makeModel(ChartSetup());
    showChart(model);
    QList<int> told;
    m_chart->setTouchBlock([&told](bool ended, int index) { told << (ended ? 1000 + index : index); });
    QN_TAP(m_chart, QPoint(x, 120));
    // Both phases are told, with the selected index.
    QCOMPARE(told, (QList<int>{selected, 1000 + selected}));
    QCOMPARE(m_chart->currentSelectIndex(), selected);
    if (selected < 0) {
        QVERIFY(!m_chart->existingWavePoperView() || !m_chart->existingWavePoperView()->isVisible());
        QVERIFY(m_chart->allSelectLayers().isEmpty());
        return;
    }
    QNWavePoperView *card = m_chart->existingWavePoperView();
    QVERIFY(card && card->isVisible());
    const QString value = model->linesArray().first()->pointArray().at(selected)->pointValue();
    const QString time = model->timesArray().at(selected);
    QCOMPARE(rowTexts(card), (QStringList{QStringLiteral("线1:") + value, time}));
    // The ring on the point and the marker in A8D0FF are drawn over the curve.
    const QImage image = m_chart->grab().toImage();
    const QPoint point = pointOf(model->linesArray().first(), selected);
    QVERIFY(showsColourNear(image, QPoint(point.x(), 185), QColor(0xA8, 0xD0, 0xFF), 12) || selected == 3);
    QCOMPARE(m_chart->allSelectLayers().size(), 2);
}

void tst_QNWaveChart::dragTellsTheHost()
{
    QNCurveAttributeModelPtr model = makeModel(ChartSetup());
    showChart(model);
    QList<bool> moves;
    QList<int> indices;
    m_chart->setMoveBlock([&moves](bool ended) { moves << ended; });
    m_chart->setTouchBlock([&indices](bool, int index) { indices << index; });
    // From the middle (x 172, position 3) 112 to the right (position 5), in three steps.
    QN_SWIPE(m_chart, QPoint(112, 0));
    QCOMPARE(moves.first(), false);
    QCOMPARE(moves.last(), true);
    QVERIFY(moves.size() >= 3);
    QCOMPARE(indices.first(), 3);
    QCOMPARE(indices.last(), 5);
    QCOMPARE(m_chart->currentSelectIndex(), 5);
    // The selection stays after the finger lifts.
    QVERIFY(m_chart->existingWavePoperView()->isVisible());
    QCOMPARE(rowTexts(m_chart->existingWavePoperView()).last(), QStringLiteral("周六"));
}

void tst_QNWaveChart::fingerOnTheChart()
{
    static QPointingDevice *finger = QTest::createTouchDevice();
    QNCurveAttributeModelPtr model = makeModel(ChartSetup());
    showChart(model);
    QN_REACHABLE(m_chart);
    QList<bool> moves;
    m_chart->setMoveBlock([&moves](bool ended) { moves << ended; });
    QWidget *window = m_window.get();
    const auto at = [this, window](int x) { return m_chart->mapTo(window, QPoint(x, 120)); };
    QTest::touchEvent(window, finger).press(0, at(60));
    QCOMPARE(m_chart->currentSelectIndex(), 1);
    QTest::touchEvent(window, finger).move(0, at(228));
    QCOMPARE(m_chart->currentSelectIndex(), 4);
    QTest::touchEvent(window, finger).release(0, at(228));
    QCOMPARE(moves, (QList<bool>{false, false, true}));
    QCOMPARE(rowTexts(m_chart->existingWavePoperView()), (QStringList{QStringLiteral("线1:30"), QStringLiteral("周五")}));
}

void tst_QNWaveChart::popOverRows_data()
{
    QTest::addColumn<uint>("lineType");
    QTest::addColumn<uint>("timeType");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QSize>("size");

    // Position 1: line i has 40 (i + 1).
    QTest::newRow("single line") << 0u << 0u << 1 << QString() << QStringList{"线1:40", "周二"} << QStringList{"40", ""}
                                 << QSize(80, 48);
    QTest::newRow("two lines") << 2u << 0u << 2 << QString() << QStringList{"线1:40", "线2:80", "周二"}
                               << QStringList{"40", "80", ""} << QSize(140, 67);
    QTest::newRow("with the average") << 1u << 0u << 1 << QString() << QStringList{"线1:40", "均值:55.5", "周二"}
                                      << QStringList{"40", "55.5", ""} << QSize(150, 67);
    QTest::newRow("money layout") << 2u << 1u << 1 << QStringLiteral("12345678")
                                  << QStringList{"周二", QStringLiteral("线1:1,234.56万元")}
                                  << QStringList{"", QStringLiteral("1,234.56万元")} << QSize(165, 48);
    QTest::newRow("untitled money") << 2u << 1u << 1 << QStringLiteral("untitled")
                                    << QStringList{"周二", QStringLiteral("40.00元")}
                                    << QStringList{"", QStringLiteral("40.00元")} << QSize(165, 48);
}

void tst_QNWaveChart::popOverRows()
{
    QFETCH(uint, lineType);
    QFETCH(uint, timeType);
    QFETCH(int, lines);
    QFETCH(QString, firstValue);
    ChartSetup setup;
    setup.lineType = lineType;
    setup.timeType = timeType;
    setup.lines = lines;
    setup.average = QStringLiteral("55.5");
    setup.averageTitle = QStringLiteral("均值");
    QNCurveAttributeModelPtr model = makeModel(setup);
    if (firstValue == QLatin1String("untitled"))
        model->linesArray().first()->setLineTitle(QString());
    else if (!firstValue.isEmpty())
        model->linesArray().first()->pointArray()[1]->setDisPlayStr(firstValue);
    showChart(model);
    QN_TAP(m_chart, QPoint(60, 120));
    QNWavePoperView *card = m_chart->existingWavePoperView();
    QVERIFY(card && card->isVisible());
    QTEST(rowTexts(card), "rows");
    QTEST(card->size(), "size");
    QFETCH(QStringList, values);
    for (int i = 0; i < card->rowsArrays().size(); ++i) {
        const QNWavePoperRowView *row = card->rowsArrays().at(i);
        QCOMPARE(row->isTime(), values.at(i).isEmpty());
        if (row->isTime()) {
            QVERIFY(!row->cirleView());
            QCOMPARE(row->titleLabel()->textColour(), QColor(0, 0, 0));
            continue;
        }
        // The value is picked out in black on the grey row text, the ring in the line's colour.
        QCOMPARE(row->titleLabel()->pickedPart(), values.at(i));
        QCOMPARE(row->titleLabel()->pickedColour(), QColor(0, 0, 0));
        QCOMPARE(row->titleLabel()->textColour(), QColor(0xAF, 0xAF, 0xB6));
        QCOMPARE(row->titleLabel()->x(), timeType == 1 ? 24 : 18);
        const bool average = lineType == 1 && i == card->rowsArrays().size() - 2;
        QCOMPARE(row->cirleColour(), average ? QColor(0x61, 0x61, 0x6A) : model->linesArray().at(i - int(timeType))->pathColor());
    }
}

void tst_QNWaveChart::popOverRowsFollowTheLines()
{
    ChartSetup setup;
    setup.lineType = 2;
    setup.lines = 2;
    showChart(makeModel(setup));
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(rowTexts(m_chart->existingWavePoperView()), (QStringList{"线1:40", "线2:80", "周二"}));

    // The same chart view redrawn with three lines: every line gets its row, the time row stays last.
    setup.lines = 3;
    showChart(makeModel(setup));
    QN_TAP(m_chart, QPoint(116, 120));
    QNWavePoperView *card = m_chart->existingWavePoperView();
    QCOMPARE(rowTexts(card), (QStringList{"线1:20", "线2:40", "线3:60", "周三"}));
    QCOMPARE(card->height(), 10 + 4 * 19);

    // And back to one line: no row is left over from before.
    setup.lines = 1;
    showChart(makeModel(setup));
    QN_TAP(m_chart, QPoint(172, 120));
    QCOMPARE(rowTexts(card), (QStringList{"线1:80", "周四"}));
    QCOMPARE(card->height(), 10 + 2 * 19);

    // Redrawn as a chart with an average: the card follows the new line type.
    setup.lineType = 1;
    setup.average = QStringLiteral("35");
    setup.averageTitle = QStringLiteral("均值");
    showChart(makeModel(setup));
    QN_TAP(m_chart, QPoint(172, 120));
    card = m_chart->existingWavePoperView();
    QCOMPARE(rowTexts(card), (QStringList{"线1:80", "均值:35", "周四"}));
    QCOMPARE(card->size(), QSize(150, 67));
}

void tst_QNWaveChart::popOverStaysInside_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("side");

    // Position 0 at x 4, position 6 at x 340; the values place the point high or low.
    QTest::newRow("left, low point: right of and above the point") << 4 << "0" << "right-above";
    QTest::newRow("right edge: left of the point") << 340 << "80" << "left-below";
    QTest::newRow("top-left corner: origin not below 0") << 4 << "80" << "corner";
}

void tst_QNWaveChart::popOverStaysInside()
{
    QFETCH(int, x);
    QFETCH(QString, values);
    QFETCH(QString, side);
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setLineColors({kBlue});
    model->setTimesArray({"1", "2", "3", "4", "5", "6", "7"});
    QStringList all;
    for (int i = 0; i < 7; ++i)
        all << values;
    model->setLinesArray({makeLine(QStringLiteral("线1"), all, 80)});
    showChart(model);
    QN_TAP(m_chart, QPoint(x, 100));
    QNWavePoperView *card = m_chart->existingWavePoperView();
    QVERIFY(card && card->isVisible());
    const QPoint point = pointOf(model->linesArray().first(), m_chart->currentSelectIndex());
    const QRect frame = card->geometry();
    QVERIFY(m_chart->rect().contains(frame.topLeft()));
    if (side == QLatin1String("right-above")) {
        // Point (4, 175): 48 high card does not fit in the 35 below it.
        QCOMPARE(frame.topLeft(), QPoint(point.x() + 8, point.y() - 48 - 8));
    } else if (side == QLatin1String("left-below")) {
        QCOMPARE(frame.topLeft(), QPoint(point.x() - 80 - 8, point.y() - 8 < 0 ? 0 : point.y() - 8));
    } else {
        QCOMPARE(frame.topLeft(), QPoint(point.x() + 8, 0));
    }
}

void tst_QNWaveChart::compactModeTicks()
{
    ChartSetup setup;
    setup.contextType = 1;
    showChart(makeModel(setup));
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(m_haptics->ticks, 1);
    // The same position again is no new selection.
    QN_TAP(m_chart, QPoint(62, 120));
    QCOMPARE(m_haptics->ticks, 1);
    QN_TAP(m_chart, QPoint(116, 120));
    QCOMPARE(m_haptics->ticks, 2);

    // The standard layout does not tick.
    showChart(makeModel(ChartSetup()));
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(m_chart->currentSelectIndex(), 1);
    QCOMPARE(m_haptics->ticks, 2);
}

void tst_QNWaveChart::redrawClearsTheSelection()
{
    QNCurveAttributeModelPtr model = makeModel(ChartSetup());
    showChart(model);
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(m_chart->currentSelectIndex(), 1);
    m_chart->strokePath();
    QCOMPARE(m_chart->currentSelectIndex(), -1);
    QVERIFY(!m_chart->existingWavePoperView()->isVisible());
    QVERIFY(m_chart->allSelectLayers().isEmpty());
    // The same position can be selected again.
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(m_chart->currentSelectIndex(), 1);
    QVERIFY(m_chart->existingWavePoperView()->isVisible());

    // Emptied by its page: nothing drawn, a touch selects nothing, the host is still told.
    m_chart->resetData();
    m_chart->setCurveAttributeModel(nullptr);
    QVERIFY(m_chart->allTitleLabel().isEmpty());
    QVERIFY(m_chart->allAddLayer().curves.isEmpty());
    int told = 0;
    m_chart->setMoveBlock([&told](bool) { ++told; });
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(told, 2);
    QCOMPARE(m_chart->currentSelectIndex(), -1);
}


// The curves are drawn once per data set and size: a finger moving the marker and its pop-over
// over the chart, and any repaint, copy that drawing; the next data set draws again.
void tst_QNWaveChart::curvesDrawnOncePerDataSet()
{
    ChartSetup setup;
    setup.lineType = 2;
    setup.lines = 3;
    QNCurveAttributeModelPtr model = makeModel(setup);
    showChart(model);
    QVERIFY(m_chart->hasSurface());
    QTRY_VERIFY(showsColourNear(m_chart->grab().toImage(), pointOf(model->linesArray().at(2), 3), kPurple));
    const int drawn = m_chart->surfaceSceneDraws();
    QCOMPARE(drawn, 1);

    QN_SWIPE(m_chart, QPoint(112, 0));
    QN_TAP(m_chart, QPoint(60, 120));
    QCOMPARE(m_chart->currentSelectIndex(), 1);
    QNWavePoperView *card = m_chart->existingWavePoperView();
    QVERIFY(card && card->isVisible());
    const QImage touched = m_chart->grab().toImage();
    // The marker shows over curves that are still there.
    QVERIFY(showsColourNear(touched, QPoint(pointOf(model->linesArray().first(), 1).x(), 185), QColor(0xA8, 0xD0, 0xFF), 12));
    QVERIFY(showsColourNear(touched, pointOf(model->linesArray().at(2), 3), kPurple));
    m_chart->update();
    QVERIFY(!m_chart->grab().isNull());
    QCOMPARE(m_chart->surfaceSceneDraws(), drawn);

    // The same data laid out again keeps the drawing; new data draws once more.
    m_chart->strokePath();
    QVERIFY(!m_chart->grab().isNull());
    QCOMPARE(m_chart->surfaceSceneDraws(), drawn);
    setup.lines = 1;
    showChart(makeModel(setup));
    const QImage next = m_chart->grab().toImage();
    QCOMPARE(m_chart->surfaceSceneDraws(), drawn + 1);
    QVERIFY(!showsColourNear(next, pointOf(model->linesArray().at(2), 3), kPurple));
}

QN_TEST_MAIN(tst_QNWaveChart)
#include "tst_QNWaveChart.moc"
