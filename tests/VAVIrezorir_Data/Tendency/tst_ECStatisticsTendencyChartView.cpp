// The trend chart panel as a user meets it: it rises over the darkened window with the section's
// title, the toggles fill their rows from the right, a tap on a toggle turns its line off (the
// chart shows one line less, the toggle fades) and on again, the chart input for amount, rate and
// mixed lines (rates scaled onto the amount axis and shown as percentages), the fallback colour
// and the curve type, a grid of as many places as the answer has points, and a second opening
// with the same or a new array of lines.

#include "QNTestMain.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsTendencyChartBtnView.h"
#include "ECStatisticsTendencyChartView.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNWave.h"
#include "QNWaveDataManage.h"
#include "QNWavePointModel.h"
#include "QNWaveLineModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each call makes a distinct shared object, even for equal values. The reopening test relies on
// this, since the panel tells old lines from new ones by object. With no times given, a line
// brings no axis labels of its own.
ECStatisticsLineModelPtr tcLine(const QString &name, const QString &colour, bool on, bool rate, double max,
                                const QStringList &values, const QStringList &times = {})
{
    auto line = std::make_shared<ECStatisticsLineModel>();
    line->name = name;
    line->colour = colour;
    line->isDefault = on;
    line->isRate = rate;
    line->maxValue = max;
    line->pointValues = values;
    line->times = times;
    return line;
}

// Labels run from 03-01 upwards, padded to two digits. They are plain texts and not checked dates:
// a count of 45 ends at 03-45.
QStringList tcDays(int count)
{
    QStringList days;
    for (int i = 1; i <= count; ++i)
        days << QStringLiteral("03-%1").arg(i, 2, 10, QLatin1Char('0'));
    return days;
}

// "title max: plotted/shown/real ..." per chart line.
QStringList tcChart(const QNCurveAttributeModelPtr &model, int points = 2)
{
    QStringList lines;
    for (const QNWaveLineModelPtr &line : model->linesArray()) {
        QStringList shown;
        // Reads no further than the points present, so a line with a single value gives one group
        // instead of an out-of-range access.
        for (int i = 0; i < qMin<int>(points, int(line->pointArray().size())); ++i) {
            const auto &p = line->pointArray().at(i);
            shown << QStringLiteral("%1/%2/%3").arg(p->pointValue(), p->disPlayStr(), p->realValue());
        }
        lines << QStringLiteral("%1 %2: %3").arg(line->lineTitle()).arg(line->maxLineValue()).arg(shown.join(' '));
    }
    return lines;
}
} // namespace

// The stage lasts for the whole run, while the page and the panel belong to one test. Both are
// held by QPointer, so a widget destroyed along with its parent reads as null here instead of
// dangling.
class tst_ECStatisticsTendencyChartView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;
    QPointer<ECStatisticsTendencyChartView> m_panel;

    // Creates the page and the panel on the first call of a test and reuses them on later calls,
    // which is what makes a second opening testable. The lines are set before show() and the title
    // after it.
    ECStatisticsTendencyChartView *open(const QList<ECStatisticsLineModelPtr> &lines)
    {
        if (!m_page)
            m_page = m_stage.push(new QNBaseViewController);
        if (!m_panel)
            m_panel = new ECStatisticsTendencyChartView(m_page);
        m_panel->setLines(lines);
        m_panel->show();
        m_panel->setSectionTitle(QStringLiteral("客流趋势"));
        return m_panel;
    }

    // The tests address toggles by the index of their line, so the result is sorted by tag instead
    // of relying on the order of the child widgets. It returns the present children, so call it
    // again after an opening that may have rebuilt them.
    QList<ECStatisticsTendencyChartBtnView *> toggles() const
    {
        QList<ECStatisticsTendencyChartBtnView *> list;
        for (auto *toggle : m_panel->btnsBGView()->findChildren<ECStatisticsTendencyChartBtnView *>(Qt::FindDirectChildrenOnly))
            list << toggle;
        std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->tag() < b->tag(); });
        return list;
    }

    // Reads the model from the panel afresh on each call, so a chart rebuilt by a tap is seen.
    QStringList chartTitles() const
    {
        QStringList titles;
        for (const QNWaveLineModelPtr &line : m_panel->waveLine()->curveAttributeModel()->linesArray())
            titles << line->lineTitle();
        return titles;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Drops the reference without deleting the page, so open() pushes a new one in every test even
    // if the old object still exists.
    void init() { m_page = nullptr; }
    void cleanup()
    {
        QVERIFY(m_stage.reset());
        // Deleting comes after the reset. If the reset has already destroyed the panel together
        // with its page, the pointer is null and the delete does nothing.
        delete m_panel;
    }

    void opensWithTitleAndClosesOnTheSpace()
    {
        open({tcLine("客流量", "2589FF", true, false, 800, {"100", "200"}, tcDays(2))});
        QN_SETTLE(m_panel->sectionHeader());
        QCOMPARE(m_panel->sectionHeader()->titleLabel()->text(), QStringLiteral("客流趋势"));
        QVERIFY(!m_panel->sectionHeader()->tendencyBtn()->isVisible());
        QVERIFY(!m_panel->sectionHeader()->desBtn()->isVisible());
        // The sheet sits on the window's bottom edge: 254 + the toggle area + 34 high.
        QCOMPARE(m_panel->useHeight(), 254 + m_panel->btnsHeightCon() + 34);
        // QRect::bottom() is top + height - 1, hence the 1 added to compare with the window's
        // height.
        QCOMPARE(m_panel->chartBGView()->geometry().bottom() + 1, m_stage.window()->height());
        QCOMPARE(m_panel->chartBGView()->height(), int(m_panel->useHeight()));
        QCOMPARE(m_panel->waveLine()->geometry(), QRect(15, 50, 345, 210));
        // A tap on the sheet keeps it; a tap on the darkened space closes it.
        QN_TAP(m_panel->chartBGView(), QPoint(5, 5));
        QVERIFY(m_panel->isShow());
        QN_TAP(m_panel, QPoint(180, 100));
        // isShow() turns false at the tap itself, while the widget may take longer to hide, so
        // visibility is polled.
        QVERIFY(!m_panel->isShow());
        QTRY_VERIFY(!m_panel->isVisible());
        // Closing leaves the panel a child of its page, ready to be shown again.
        QCOMPARE(m_panel->parentWidget(), m_page.data());
    }

    void togglesFillRowsFromTheRight()
    {
        QList<ECStatisticsLineModelPtr> lines;
        for (int i = 0; i < 5; ++i)
            lines << tcLine(QStringLiteral("线%1").arg(i), "2589FF", true, false, 10, {"1"});
        open(lines);
        const auto list = toggles();
        QCOMPARE(list.size(), 5);
        // Three columns share 375 less two margins of 15 and two gaps of 10: 325 / 3, about
        // 108.33. The columns then start at 15, 133 and 252 after rounding. Rows are 40 apart, a
        // height of 30 and a gap of 10.
        const double w = (375 - 30 - 20) / 3.0;
        const auto at = [w](int column, int y) { return QPoint(qRound(15 + (10 + w) * column), y); };
        const QList<QPoint> expected{at(2, 15), at(1, 15), at(0, 15), at(2, 55), at(1, 55)};
        for (int i = 0; i < 5; ++i) {
            QN_SETTLE(list.at(i));
            QCOMPARE(list.at(i)->geometry().topLeft(), expected.at(i));
            QCOMPARE(list.at(i)->height(), 30);
            // The column width is fractional and widget widths are whole, so one pixel of
            // difference is allowed.
            QVERIFY(qAbs(list.at(i)->width() - w) <= 1);
            QCOMPARE(list.at(i)->titleLabel()->text(), QStringLiteral("线%1").arg(i));
        }
    }

    void toggleOffAndOnRedrawsTheChart()
    {
        const auto flow = tcLine("客流量", "2589FF", true, false, 800, {"100", "200"}, tcDays(7));
        const auto rate = tcLine("转化率", "FF8A00", true, true, 40, {"12.5", "20"}, tcDays(7));
        open({flow, rate});
        // The same toggle pointers are used through all the taps below, so a tap must restyle the
        // toggles in place and not recreate them.
        const auto list = toggles();
        QCOMPARE(list.size(), 2);
        QN_SETTLE(list.at(1));
        QCOMPARE(chartTitles(), (QStringList{"客流量", "转化率"}));
        QCOMPARE(m_panel->waveLine()->allLineLayers().size(), 2);
        QCOMPARE(list.at(1)->titleLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6A));

        QN_TAP(list.at(1));
        // The tap writes to the caller's line object. That shared flag is how a choice outlives
        // the closing of the panel.
        QVERIFY(!rate->isDefault);
        QCOMPARE(chartTitles(), QStringList{"客流量"});
        QCOMPARE(m_panel->waveLine()->allLineLayers().size(), 1);
        QCOMPARE(list.at(1)->titleLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6A, 0x66));
        // Qt writes the alpha first in #AARRGGBB: 66 is 102 of 255, or 40 percent opacity, over
        // the line's own FF8A00.
        QCOMPARE(list.at(1)->circleView()->styleSheet().contains(QStringLiteral("#66ff8a00")), true);

        // The last line off too: an empty chart; then on again.
        QN_TAP(list.at(0));
        // With no line on, the model still exists, but its lines, times and colours are all empty.
        QVERIFY(chartTitles().isEmpty());
        QVERIFY(m_panel->waveLine()->curveAttributeModel()->timesArray().isEmpty());
        QVERIFY(m_panel->waveLine()->curveAttributeModel()->lineColors().isEmpty());
        QN_TAP(list.at(0));
        QCOMPARE(chartTitles(), QStringList{"客流量"});
        QN_TAP(list.at(1));
        QCOMPARE(chartTitles(), (QStringList{"客流量", "转化率"}));
        QCOMPARE(m_panel->waveLine()->allLineLayers().size(), 2);
    }

    void chartInput_data()
    {
        QTest::addColumn<QList<ECStatisticsLineModelPtr>>("lines");
        QTest::addColumn<QStringList>("chart");
        QTest::addColumn<QStringList>("colours");
        // A rate is plotted as that percentage of the largest amount: 12.5 percent of 800 is 100
        // and 40 percent is 320, which also becomes the line's maximum. Labels are rounded to
        // whole percents, 12.5 to 13%. The rate line has no times, so the seven labels come from
        // the amount line.
        QTest::newRow("amount and rate: the rate scaled onto the amounts")
            << QList<ECStatisticsLineModelPtr>{tcLine("成交额", "2589FF", true, false, 800, {"500", "800"}, tcDays(7)),
                                               tcLine("转化率", "FF8A00", true, true, 40, {"12.5", "40"})}
            << QStringList{"成交额 800: 500/500/500 800/800/800", "转化率 320: 100.00/13%/12.5 320.00/40%/40"}
            << QStringList{"#2589ff", "#ff8a00"};
        QTest::newRow("rates only: plotted as they are")
            << QList<ECStatisticsLineModelPtr>{tcLine("转化率", "FF8A00", true, true, 7.5, {"7.5", "2.4"}, tcDays(7))}
            << QStringList{"转化率 7.5: 7.5/8%/7.5 2.4/2%/2.4"} << QStringList{"#ff8a00"};
        // Only lines that are on count for the scaling. With the amount line off, its 800 is
        // ignored and the rate keeps its own maximum of 40.
        QTest::newRow("an amount line off leaves the rates alone")
            << QList<ECStatisticsLineModelPtr>{tcLine("成交额", "2589FF", false, false, 800, {"500"}, tcDays(7)),
                                               tcLine("转化率", "FF8A00", true, true, 40, {"12.5", "7"}, tcDays(7))}
            << QStringList{"转化率 40: 12.5/13%/12.5 7/7%/7"} << QStringList{"#ff8a00"};
        QTest::newRow("no colour: drawn in the fallback blue; no number: 0")
            << QList<ECStatisticsLineModelPtr>{tcLine("客流量", "", true, false, 30, {"abc", "30"}, tcDays(7))}
            << QStringList{"客流量 30: abc/abc/abc 30/30/30"} << QStringList{"#2589ff"};
        QTest::newRow("no line on") << QList<ECStatisticsLineModelPtr>{tcLine("客流量", "2589FF", false, false, 30, {"1"}, tcDays(7))}
                                    << QStringList{} << QStringList{};
    }
    void chartInput()
    {
        QFETCH(QList<ECStatisticsLineModelPtr>, lines);
        QFETCH(QStringList, colours);
        open(lines);
        QN_SETTLE(m_panel->waveLine());
        const QNCurveAttributeModelPtr model = m_panel->waveLine()->curveAttributeModel();
        QTEST(tcChart(model), "chart");
        QStringList names;
        for (const QColor &c : model->lineColors())
            names << c.name();
        QCOMPARE(names, colours);
        QCOMPARE(model->curveAttributeLineType(), 2u);
        // Seven labels: a grid of seven places, not the month's thirty gaps.
        QCOMPARE(model->timesArray().size(), colours.isEmpty() ? 0 : 7);
        // The lines in these rows hold two values at most against seven labels, so the seven
        // places follow the labels.
        if (!colours.isEmpty())
            QCOMPARE(QNWaveDataManage::allSepCount(*model).value(0), 7);
    }

    // The chart is laid out over the points the answer holds: each of them drawn, the last one
    // at the right end of the plot, none padded with zeros and none dropped.
    void gridFollowsThePoints_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a week") << 7;
        QTest::newRow("twelve months") << 12;
        QTest::newRow("thirty days") << 30;
        QTest::newRow("a month of 31") << 31;
        QTest::newRow("a quarter by day") << 45;
    }
    // Values rise by 10 per point, so the last one identifies itself: with 12 points it must read
    // 120. A dropped or zero-padded end would change it.
    void gridFollowsThePoints()
    {
        QFETCH(int, count);
        QStringList values;
        for (int i = 1; i <= count; ++i)
            values << QString::number(i * 10);
        open({tcLine("成交额", "2589FF", true, false, count * 10, values, tcDays(count))});
        QN_SETTLE(m_panel->waveLine());
        const QNCurveAttributeModelPtr model = m_panel->waveLine()->curveAttributeModel();
        // Gaps number one less than points: 7 points leave 6 gaps.
        QCOMPARE(model->getSepCount(), count - 1);
        const QList<QNWavePointModelPtr> &points = model->linesArray().at(0)->pointArray();
        QCOMPARE(points.size(), qsizetype(count));
        QCOMPARE(points.first()->pointValue(), QStringLiteral("10"));
        QCOMPARE(points.last()->pointValue(), QString::number(count * 10));
        // The last point sits at the plot's right end, the first at its left end.
        const double plotLeft = 5 + model->yAxialWidth();
        QCOMPARE(points.first()->point().x(), plotLeft);
        // The spacing is a division of the plot's width, so the last point may miss the right end
        // by a fraction of a pixel.
        QVERIFY(qAbs(points.last()->point().x() - (plotLeft + model->maxXuseWidth())) < 0.5);
    }

    void reopenWithSameOrNewLines()
    {
        const auto a = tcLine("客流量", "2589FF", true, false, 800, {"100"}, tcDays(7));
        const auto b = tcLine("会员", "FF8A00", true, false, 500, {"50"}, tcDays(7));
        open({a, b});
        QN_SETTLE(toggles().at(1));
        // Turns the second line off, which leaves b->isDefault false for the next opening.
        QN_TAP(toggles().at(1));
        QN_TAP(m_panel, QPoint(180, 100));
        QTRY_VERIFY(!m_panel->isVisible());

        // The same line objects: the toggles and the chart as the user left them.
        QNWave *before = m_panel->waveLine();
        // The list is a new one, but it holds the same objects in the same order, and this must
        // not count as a change.
        open({a, b});
        QN_SETTLE(toggles().at(1));
        QVERIFY(!m_panel->isChangeArray());
        QCOMPARE(m_panel->waveLine(), before);
        QVERIFY(!toggles().at(1)->isSelect());
        QCOMPARE(chartTitles(), QStringList{"客流量"});
        QN_TAP(m_panel, QPoint(180, 100));
        QTRY_VERIFY(!m_panel->isVisible());

        // A new array: built again from the lines' isDefault.
        const auto c = tcLine("会员", "FF8A00", true, false, 500, {"50"}, tcDays(7));
        open({a, c});
        QN_SETTLE(toggles().at(1));
        QVERIFY(m_panel->isChangeArray());
        QVERIFY(toggles().at(1)->isSelect());
        QCOMPARE(chartTitles(), (QStringList{"客流量", "会员"}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QN_TEST_MAIN(tst_ECStatisticsTendencyChartView)
#include "tst_ECStatisticsTendencyChartView.moc"
