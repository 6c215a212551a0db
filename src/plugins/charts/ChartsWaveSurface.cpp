#include "ChartsSurfaces.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QLinearGradient>
#include <QLineSeries>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QSplineSeries>
#include <QValueAxis>

// The wave chart on QtCharts: each line's gradient fill as an area series and its curve as a
// spline series over the flattened curve the scene carries, the average and guide lines as
// dashed line series, and the baseline's ticks as one path item over the plot. Two hidden value
// axes span the surface's pixels (y downwards), so the scene's coordinates are the chart's
// values and nothing is laid out again here.
namespace ChartsWaveSurfaceInternal {

// The fill is opaque white tinted by the gradient colour; blending here gives the same look as
// white under the tint, with one series instead of two.
QColor overWhite(const QColor &tint)
{
    if (!tint.isValid())
        return Qt::white;
    const double a = tint.alphaF();
    const auto mix = [a](double c) { return 1 - a + c * a; };
    return QColor::fromRgbF(float(mix(tint.redF())), float(mix(tint.greenF())), float(mix(tint.blueF())));
}

QPen strokePen(const QColor &colour, double width, const QList<qreal> &dashes)
{
    if (!colour.isValid())
        return QPen(Qt::NoPen);
    QPen pen(colour, width);
    if (dashes.isEmpty()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // QPen counts dash lengths in pen widths.
        QList<qreal> pattern;
        for (const qreal length : dashes)
            pattern.append(width > 0 ? length / width : length);
        pen.setDashPattern(pattern);
    }
    return pen;
}

class WaveSurface : public platform::ChartWaveSurface
{
public:
    explicit WaveSurface(QWidget *parent)
    {
        m_chart = new QChart;
        m_chart->legend()->hide();
        m_chart->setBackgroundVisible(false);
        m_chart->setPlotAreaBackgroundVisible(false);
        m_chart->setMargins(QMargins());
        m_chart->setBackgroundRoundness(0);
        m_chart->layout()->setContentsMargins(0, 0, 0, 0);
        m_chart->setAnimationOptions(QChart::NoAnimation);
        m_x = new QValueAxis;
        m_y = new QValueAxis;
        m_y->setReverse(true);
        for (QValueAxis *axis : {m_x, m_y}) {
            axis->setVisible(false);
            axis->setGridLineVisible(false);
            axis->setLabelsVisible(false);
        }
        m_chart->addAxis(m_x, Qt::AlignBottom);
        m_chart->addAxis(m_y, Qt::AlignLeft);
        m_view = new QChartView(m_chart, parent);
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setInteractive(false);
        m_view->setBackgroundBrush(Qt::NoBrush);
        m_view->setStyleSheet(QStringLiteral("background: transparent"));
        m_view->viewport()->setAutoFillBackground(false);
        m_ticks = new QGraphicsPathItem(m_chart);
        m_ticks->setZValue(100);
    }

    ~WaveSurface() override { delete m_view.data(); }

    QWidget *widget() const override { return m_view; }

    void setScene(const platform::ChartWaveScene &scene) override
    {
        if (!m_view)
            return;
        m_chart->removeAllSeries();
        const QRectF area(QPointF(0, 0), scene.size);
        m_chart->resize(scene.size);
        m_chart->setPlotArea(area);
        m_x->setRange(0, qMax(1.0, scene.size.width()));
        m_y->setRange(0, qMax(1.0, scene.size.height()));
        for (const platform::ChartWaveCurve &curve : scene.curves) {
            if (curve.points.isEmpty())
                continue;
            if (curve.filled)
                addFill(curve);
            if (curve.colour.isValid())
                addCurve(curve);
        }
        QPainterPath multi;
        QPen multiPen(Qt::NoPen);
        for (const platform::ChartWaveStroke &stroke : scene.strokes) {
            if (!stroke.colour.isValid() || stroke.segments.isEmpty())
                continue;
            if (stroke.segments.size() == 1) {
                auto *series = new QLineSeries;
                series->append(stroke.segments.first().p1());
                series->append(stroke.segments.first().p2());
                series->setPen(strokePen(stroke.colour, stroke.width, stroke.dashes));
                attach(series);
                continue;
            }
            // Many short segments (the ticks): one path instead of a series each.
            for (const QLineF &segment : stroke.segments) {
                multi.moveTo(segment.p1());
                multi.lineTo(segment.p2());
            }
            multiPen = strokePen(stroke.colour, stroke.width, stroke.dashes);
        }
        m_ticks->setPath(multi);
        m_ticks->setPen(multiPen);
        // Lay the chart out now, so a grab right after this call shows the new scene.
        m_chart->layout()->activate();
    }

private:
    void attach(QAbstractSeries *series)
    {
        m_chart->addSeries(series);
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }

    void addFill(const platform::ChartWaveCurve &curve)
    {
        auto *upper = new QLineSeries;
        upper->append(curve.fillLeft, curve.points.first().y());
        upper->append(curve.points);
        upper->append(curve.fillRight, curve.points.last().y());
        auto *lower = new QLineSeries;
        lower->append(curve.fillLeft, curve.fillBottom);
        lower->append(curve.fillRight, curve.fillBottom);
        auto *area = new QAreaSeries(upper, lower);
        upper->setParent(area);
        lower->setParent(area);
        area->setPen(QPen(Qt::NoPen));
        QLinearGradient gradient(QPointF(0, curve.gradientTop), QPointF(0, curve.gradientBottom));
        gradient.setColorAt(0, overWhite(curve.gradientTopColour));
        gradient.setColorAt(1, overWhite(curve.gradientBottomColour));
        area->setBrush(gradient);
        attach(area);
    }

    void addCurve(const platform::ChartWaveCurve &curve)
    {
        auto *series = new QSplineSeries;
        series->append(curve.points);
        QPen pen(curve.colour, curve.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        series->setPen(pen);
        attach(series);
    }

    QChart *m_chart = nullptr;
    QValueAxis *m_x = nullptr;
    QValueAxis *m_y = nullptr;
    QGraphicsPathItem *m_ticks = nullptr;
    QPointer<QChartView> m_view;
};

} // namespace ChartsWaveSurfaceInternal

std::unique_ptr<platform::ChartWaveSurface> qnMakeWaveSurface(QWidget *parent)
{
    return std::make_unique<ChartsWaveSurfaceInternal::WaveSurface>(parent);
}
