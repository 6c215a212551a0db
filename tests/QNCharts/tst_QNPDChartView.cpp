// The pie chart as drawn: its centre view and labels, the share texts it makes, and the pixels of
// the slices where the ring puts them (drawn by the charts plugin over the chart's parent).

#include "QNTestMain.h"
#include "QNPDChartView.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {
constexpr double kPdvPi = 3.14159265358979323846;
constexpr double kPdvGap = 0.034906585;

QColor pdHex(const char *text) { return QColor(QString::fromLatin1("#") + QLatin1String(text)); }

bool pdNear(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

// The point at `angle` (radians, y down) and `radius` around (100, 100).
QPoint pdAt(double angle, double radius)
{
    return QPoint(int(std::lround(100 + radius * std::cos(angle))), int(std::lround(100 + radius * std::sin(angle))));
}
} // namespace

class tst_QNPDChartView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_ground;
    QPointer<QNPDChartView> m_chart;
    const QList<QColor> m_four{pdHex("4B9EFF"), pdHex("FFBB13"), pdHex("CBCDD1"), pdHex("85D958")};

    // A 200 x 200 chart with the page's settings on a black ground, shown.
    QNPDChartView *shownChart(const QVariantList &values)
    {
        m_ground = std::make_unique<QWidget>();
        m_ground->resize(220, 220);
        QPalette palette = m_ground->palette();
        palette.setColor(QPalette::Window, Qt::black);
        m_ground->setPalette(palette);
        m_ground->setAutoFillBackground(true);
        m_chart = new QNPDChartView(QRect(0, 0, 200, 200), m_ground.get());
        m_chart->setColors(m_four);
        m_chart->setCenterCircleRadius(55);
        m_chart->setDataList(values);
        m_chart->reloadData();
        m_ground->show();
        return m_chart;
    }

    QColor pixel(const QPoint &at) const { return m_ground->grab().toImage().pixelColor(at); }

private slots:
    void cleanup() { m_ground.reset(); }

    void creation()
    {
        QNPDChartView *chart = shownChart({});
        QCOMPARE(chart->sepColor(), QColor(Qt::white));
        QVERIFY(chart->showSepLine());
        QVERIFY(chart->scalArray().isEmpty());
        QCOMPARE(chart->midView()->geometry(), QRect(50, 50, 100, 100));
        // 27.5 and 52.5 in whole pixels.
        QVERIFY(std::abs(chart->numLabel()->y() - 27.5) <= 0.5);
        QVERIFY(std::abs(chart->totalLabel()->y() - 52.5) <= 0.5);
        QCOMPARE(chart->numLabel()->size(), QSize(100, 20));
        QCOMPARE(chart->numLabel()->palette().color(QPalette::WindowText), pdHex("61616A"));
        QCOMPARE(chart->totalLabel()->palette().color(QPalette::WindowText), pdHex("61616A"));
        QVERIFY(chart->numLabel()->font().bold());
        QCOMPARE(chart->numLabel()->alignment(), Qt::AlignCenter);

        chart->total(QStringLiteral("1280"), QStringLiteral("会员数"));
        QTRY_VERIFY(chart->numLabel()->isVisible());
        QCOMPARE(chart->numLabel()->text(), QStringLiteral("1280"));
        QCOMPARE(chart->totalLabel()->text(), QStringLiteral("会员数"));
        // Before any values: the full no-data ring.
        QTRY_VERIFY(pdNear(pixel(pdAt(0.3, 77.5)), pdHex("4B9EFF")));
        QTRY_VERIFY(pdNear(pixel(pdAt(2.5, 77.5)), pdHex("4B9EFF")));
    }

    void drawingPassState()
    {
        QNPDChartView *chart = shownChart({30, 0, 70});
        QTRY_COMPARE(chart->exCircleRadius(), 100.0);
        QCOMPARE(chart->innerWidth(), 45.0);
        QCOMPARE(chart->radius(), 77.5);
        QCOMPARE(chart->centerX(), 100.0);
        QCOMPARE(chart->centerY(), 100.0);
        QCOMPARE(chart->totalSum(), 100.0);
        QCOMPARE(chart->storeIndexArray(), (QStringList{"0", "2"}));
        QCOMPARE(chart->scalArray(), (QStringList{"30%", "0%", "70%"}));
        // Setting values alone changes nothing until the next reload.
        chart->setDataList({1, 1, 1});
        QCOMPARE(chart->scalArray(), (QStringList{"30%", "0%", "70%"}));
    }

    void slicesArePaintedWhereTheRingPutsThem()
    {
        shownChart({30, 0, 70});
        const double room = 2 * kPdvPi - 2 * kPdvGap;
        const double top = -kPdvPi / 2;
        const double firstMid = top + 0.15 * room;
        const double firstSeparator = top + 0.3 * room + kPdvGap / 2;
        const double secondMid = top + 0.3 * room + kPdvGap + 0.35 * room;
        const double lastSeparator = 3 * kPdvPi / 2 - kPdvGap / 2;

        QTRY_VERIFY2(pdNear(pixel(pdAt(firstMid, 77.5)), pdHex("4B9EFF")), qPrintable(pixel(pdAt(firstMid, 77.5)).name()));
        // The second slice is value 2's and takes colour 2; the zero between used up colour 1.
        QVERIFY2(pdNear(pixel(pdAt(secondMid, 77.5)), pdHex("CBCDD1")), qPrintable(pixel(pdAt(secondMid, 77.5)).name()));
        QVERIFY(pdNear(pixel(pdAt(secondMid, 60)), pdHex("CBCDD1")));
        QVERIFY(pdNear(pixel(pdAt(secondMid, 97)), pdHex("CBCDD1")));
        // The separators are white, wide enough at the band's outer part to show a white pixel.
        QVERIFY2(pdNear(pixel(pdAt(firstSeparator, 96)), Qt::white), qPrintable(pixel(pdAt(firstSeparator, 96)).name()));
        QVERIFY2(pdNear(pixel(pdAt(lastSeparator, 96)), Qt::white), qPrintable(pixel(pdAt(lastSeparator, 96)).name()));
        // The centre circle and what lies outside the band show the ground.
        QVERIFY(pdNear(pixel(pdAt(firstMid, 45)), Qt::black));
        QVERIFY(pdNear(pixel(QPoint(4, 4)), Qt::black));
        QVERIFY(pdNear(pixel(QPoint(205, 100)), Qt::black));
    }

    void nothingToShareDrawsTheNoDataRing_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("all zero") << QVariantList{0, 0, 0};
        QTest::newRow("zero sum") << QVariantList{40, -40};
        QTest::newRow("negative only") << QVariantList{-10};
    }
    void nothingToShareDrawsTheNoDataRing()
    {
        QFETCH(QVariantList, values);
        QNPDChartView *chart = shownChart({30, 0, 70});
        QTRY_VERIFY(pdNear(pixel(pdAt(-kPdvPi / 2 + 0.5 * 2 * kPdvPi, 77.5)), pdHex("CBCDD1")));
        chart->setDataList(values);
        chart->reloadData();
        QTRY_VERIFY(pdNear(pixel(pdAt(-kPdvPi / 2 + 0.5 * 2 * kPdvPi, 77.5)), pdHex("4B9EFF")));
        QVERIFY(pdNear(pixel(pdAt(0.2, 77.5)), pdHex("4B9EFF")));
        QCOMPARE(chart->scalArray().size(), values.size());
    }
};

QN_TEST_MAIN(tst_QNPDChartView)
#include "tst_QNPDChartView.moc"
