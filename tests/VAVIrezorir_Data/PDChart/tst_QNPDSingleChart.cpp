// The ring chart as drawn: the track, the arcs over it from the top, cut after one turn, the
// centre view rebuilt at each pass, and the pop-over's picture and label.

#include "QNTestMain.h"
#include "ECPDSingleChartCenter.h"
#include "ECPDSingleChartPoper.h"
#include "ECTestStage.h"
#include "QNBaseViewController.h"
#include "QNPDSingleChart.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// Test angles are multiples of this. With y pointing down they grow clockwise from 3 o'clock, so
// the top of the ring is -0.5 * kScPi, or 1.5 * kScPi after one full turn.
constexpr double kScPi = 3.14159265358979323846;

QColor scHex(const char *text) { return QColor(QString::fromLatin1("#") + QLatin1String(text)); }

// Compares channel by channel with a slack of 6, which still tells the two arc colours apart:
// 2589FF and 1ADCE5 differ by 11 in red and 83 in green. Alpha is not compared.
bool scNear(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}
} // namespace

class tst_QNPDSingleChart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, while the directory it was started
    // with still exists.
    QNPageHarness m_stage;
    // Turns null if the page is destroyed, so it cannot dangle between cases.
    QPointer<QNBaseViewController> m_page;

    // A 100 x 100 ring at (20, 20) of the page.
    QNPDSingleChart *shownRing(const QStringList &scals, const QStringList &colours)
    {
        // The page is the parent and owns the chart, so no case deletes it. The values are set
        // after show(), which makes these cases cover changes to a visible chart.
        auto *chart = new QNPDSingleChart(QRect(20, 20, 100, 100), m_page);
        chart->setTitle(QStringLiteral("完成率"));
        chart->show();
        chart->setScals(scals);
        chart->setScalLineColors(colours);
        chart->setSubTitle(QStringLiteral("80%"));
        return chart;
    }

    // The colour on screen at `angle` (radians, y down) and `radius` from the ring's centre.
    QColor at(QNPDSingleChart *chart, double angle, double radius) const
    {
        // grab() renders the chart alone, so the point is in the chart's own coordinates and its
        // (20, 20) offset plays no part. 50 is half the side: angle -0.5 * kScPi at radius 45
        // gives (50, 5).
        const QPoint p(int(std::lround(50 + radius * std::cos(angle))), int(std::lround(50 + radius * std::sin(angle))));
        return chart->grab().toImage().pixelColor(p);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestStage::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        m_page = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(m_page->isVisible());
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void ringAndCentreGeometry()
    {
        auto *chart = new QNPDSingleChart(QRect(0, 0, 100, 100), m_page);
        // Until the chart is shown its measures are 0 and it has no centre view; only the track
        // colour is already set.
        QCOMPARE(chart->ourLineRadius(), 0.0);
        QCOMPARE(chart->lineWidth(), 0.0);
        QVERIFY(!chart->centerView());
        QCOMPARE(chart->scalOutsideLineColor(), scHex("DADADA"));
        chart->setTitle(QStringLiteral("目标"));
        chart->setSubTitle(QStringLiteral("1,280"));
        chart->show();
        QTRY_VERIFY(chart->centerView() && chart->centerView()->isVisible());
        // Half of the 100 side. Less the line width of 10 this leaves the inner radius of 40, and
        // the 70 wide centre sits at (100 - 70) / 2 = 15.
        QCOMPARE(chart->ourLineRadius(), 50.0);
        QCOMPARE(chart->lineWidth(), 10.0);
        QCOMPARE(chart->insideCircleRadius(), 40.0);
        ECPDSingleChartCenter *centre = chart->centerView();
        QCOMPARE(centre->geometry(), QRect(15, 15, 70, 70));
        QCOMPARE(centre->titleLabel()->geometry(), QRect(0, 17, 70, 18));
        QCOMPARE(centre->subTitleLabel()->geometry(), QRect(0, 25, 70, 35));
        QCOMPARE(centre->titleLabel()->text(), QStringLiteral("目标"));
        QCOMPARE(centre->subTitleLabel()->text(), QStringLiteral("1,280"));
        QCOMPARE(centre->titleLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_three"));
        QCOMPARE(centre->titleLabel()->alignment(), Qt::AlignCenter);
        // A centre's own colour setters reach its labels.
        centre->setSubTitleColor(scHex("2589FF"));
        QCOMPARE(centre->subTitleLabel()->palette().color(QPalette::WindowText), scHex("2589FF"));
    }

    // The figure keeps its 12 px face while it fits the 70 wide centre; a longer one shrinks to
    // fit rather than being cut.
    void centreFigureFitsTheInnerCircle_data()
    {
        QTest::addColumn<QString>("figure");
        // Whether the label's font must end up below 12 px for this figure.
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("short") << QStringLiteral("1,280") << false;
        QTest::newRow("a target in the hundreds of thousands") << QStringLiteral("500000.00") << true;
        QTest::newRow("a target in the millions") << QStringLiteral("12345678.00") << true;
    }
    void centreFigureFitsTheInnerCircle()
    {
        QFETCH(QString, figure);
        QFETCH(bool, shrunk);
        auto *chart = new QNPDSingleChart(QRect(0, 0, 100, 100), m_page);
        chart->setTitle(QStringLiteral("业绩目标(元)"));
        chart->setSubTitle(figure);
        chart->show();
        QTRY_VERIFY(chart->centerView() && chart->centerView()->isVisible());
        QLabel *label = chart->centerView()->subTitleLabel();
        QCOMPARE(label->text(), figure);
        // Measured with the font the label ended up with, so a shrunk face has to fit as well as
        // be smaller.
        QVERIFY(label->fontMetrics().horizontalAdvance(figure) <= label->width());
        QCOMPARE(label->font().pixelSize() < 12, shrunk);
    }

    void arcsArePaintedOverTheTrack_data()
    {
        QTest::addColumn<QStringList>("scals");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("expected");

        const QStringList two{"2589FF", "1ADCE5"};
        // A share s sweeps 2 * s * pi clockwise from the top. 0.3 runs from -0.5 to 0.1 pi and 0.5
        // from there to 1.1 pi, leaving the track up to 1.5 pi. The probes at -0.2, 0.6 and 1.3 pi
        // lie in the middle of those three stretches.
        QTest::newRow("0.3: first arc") << QStringList{"0.3", "0.5"} << two << -0.2 * kScPi << "2589FF";
        QTest::newRow("0.5: second arc") << QStringList{"0.3", "0.5"} << two << 0.6 * kScPi << "1ADCE5";
        QTest::newRow("the last fifth shows the track") << QStringList{"0.3", "0.5"} << two << 1.3 * kScPi << "DADADA";
        // 0.8 ends at 1.1 pi and only a fifth of the turn is left, so the second arc fills it up
        // to 1.5 pi instead of running over the first.
        QTest::newRow("0.5 after 0.8 stops at the top") << QStringList{"0.8", "0.5"} << two << 1.3 * kScPi << "1ADCE5";
        // The empty share still uses up its colour: the 0.5 arc takes the second one and covers
        // -0.5 to 0.5 pi, so 0.7 pi is track again.
        QTest::newRow("0 draws nothing, the next starts at the top")
            << QStringList{"0", "0.5"} << two << -0.3 * kScPi << "1ADCE5";
        QTest::newRow("...and ends at the bottom") << QStringList{"0", "0.5"} << two << 0.7 * kScPi << "DADADA";
        // 0.5 pi lies in the third arc, which runs from 0.1 to 0.7 pi and has no colour of its own
        // in the list.
        QTest::newRow("one colour for three arcs") << QStringList{"0.1", "0.2", "0.3"} << QStringList{"2589FF"}
                                                   << 0.5 * kScPi << "2589FF";
    }
    void arcsArePaintedOverTheTrack()
    {
        QFETCH(QStringList, scals);
        QFETCH(QStringList, colours);
        QFETCH(double, angle);
        QFETCH(QString, expected);
        QNPDSingleChart *chart = shownRing(scals, colours);
        const QColor wanted = scHex(expected.toLatin1().constData());
        // Radius 45 is the middle of the band between 40 and 50, away from its edges. The check
        // polls because painting follows the setters later.
        QTRY_VERIFY2(scNear(at(chart, angle, 45), wanted), qPrintable(at(chart, angle, 45).name()));
        // The ring is 10 wide: inside it and in the corners the ground shows.
        QVERIFY(scNear(at(chart, angle, 30), QNStyleKit::theme("kAssist_sex")));
        // (2, 2) is about 68 from the centre, well outside the radius of 50.
        QVERIFY(scNear(chart->grab().toImage().pixelColor(2, 2), QNStyleKit::theme("kAssist_sex")));
        QCOMPARE(chart->centerView()->subTitleLabel()->text(), QStringLiteral("80%"));
    }

    void newScalsReplaceTheArcs()
    {
        QNPDSingleChart *chart = shownRing({"0.3", "0.5"}, {"2589FF", "1ADCE5"});
        QTRY_VERIFY(scNear(at(chart, 0.6 * kScPi, 45), scHex("1ADCE5")));
        QCOMPARE(chart->subLayers().size(), 3); // the track and two arcs
        // The colours are not set again, so the one arc left must still take the first of the old
        // ones. It ends at -0.3 pi, which turns 0.6 pi back into track.
        chart->setScals({"0.1"});
        QTRY_VERIFY(scNear(at(chart, 0.6 * kScPi, 45), scHex("DADADA")));
        QVERIFY(scNear(at(chart, -0.45 * kScPi, 45), scHex("2589FF")));
        QCOMPARE(chart->subLayers().size(), 2);
    }

    void poperPictureAndLabel()
    {
        auto *poper = new ECPDSingleChartPoper(QRect(0, 0, 40, 40), m_page);
        poper->show();
        poper->setTitle(QStringLiteral("80%"));
        QTRY_VERIFY(poper->titlelabel()->isVisible());
        QCOMPARE(poper->poperImage()->geometry(), QRect(0, 0, 40, 40));
        QVERIFY(!poper->poperImage()->pixmap().isNull());
        QCOMPARE(poper->titlelabel()->geometry(), QRect(0, 4, 40, 20));
        QCOMPARE(poper->titlelabel()->text(), QStringLiteral("80%"));
        // family() returns the family asked for, not the one the system resolved, so this holds
        // without the font installed.
        QCOMPARE(poper->titlelabel()->font().family(), QStringLiteral("DINAlternate-Bold"));
        QCOMPARE(poper->titlelabel()->font().pixelSize(), 12);
        // Masked to the horizontal part, so the vertical alignment is left open.
        QCOMPARE(poper->titlelabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(poper->title(), QStringLiteral("80%"));
    }
};

QN_TEST_MAIN(tst_QNPDSingleChart)
#include "tst_QNPDSingleChart.moc"
