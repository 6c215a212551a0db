#include "ChartsSurfaces.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

// Rings of arcs drawn as QtCharts donuts: one pie series per ring with its hole, each arc a
// slice in its colour and every gap between arcs a transparent slice, so the slices of a series
// always fill one full turn and QtCharts' proportional angles are the arcs' own. All series share
// one square plot area around the rings; a series' size, hole and centre are relative to it.
namespace QnPieSurfaceInternal {

constexpr double kPi = 3.14159265358979323846;

// Radians (y down, -pi/2 at the top, clockwise) to QtCharts' degrees (0 at the top, clockwise).
double toDegrees(double radians) { return (radians + kPi / 2) * 180.0 / kPi; }

class PieView : public QChartView
{
public:
    explicit PieView(QWidget *parent) : QChartView(new QChart, parent)
    {
        QChart *c = chart();
        c->legend()->hide();
        c->setMargins(QMargins());
        if (c->layout())
            c->layout()->setContentsMargins(0, 0, 0, 0);
        c->setBackgroundRoundness(0);
        c->setBackgroundPen(Qt::NoPen);
        c->setDropShadowEnabled(false);
        c->setPlotAreaBackgroundVisible(false);
        c->setAnimationOptions(QChart::NoAnimation);
        setFrameShape(QFrame::NoFrame);
        setRenderHint(QPainter::Antialiasing);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // What lies below shows through wherever the scene draws nothing.
        setBackgroundBrush(Qt::NoBrush);
        QPalette clear = palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        clear.setColor(QPalette::Window, Qt::transparent);
        setPalette(clear);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setPieScene(const platform::ChartPieScene &scene)
    {
        m_scene = scene;
        rebuild();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QChartView::resizeEvent(event);
        rebuild();
    }

private:
    void rebuild()
    {
        QChart *c = chart();
        c->removeAllSeries();
        c->setBackgroundVisible(m_scene.background.alpha() > 0);
        c->setBackgroundBrush(m_scene.background);

        // The square that holds every ring, centred on their bounds.
        QRectF bounds;
        for (const platform::ChartRing &ring : std::as_const(m_scene.rings)) {
            if (!(ring.outerRadius > 0) || ring.arcs.isEmpty())
                continue;
            const QRectF r(ring.centre.x() - ring.outerRadius, ring.centre.y() - ring.outerRadius,
                           2 * ring.outerRadius, 2 * ring.outerRadius);
            bounds = bounds.isNull() ? r : bounds.united(r);
        }
        if (bounds.isNull()) {
            c->setPlotArea(QRectF(rect()));
            return;
        }
        const double side = std::max(bounds.width(), bounds.height());
        const QRectF square(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
        c->setPlotArea(square);

        for (const platform::ChartRing &ring : std::as_const(m_scene.rings)) {
            if (!(ring.outerRadius > 0) || ring.arcs.isEmpty())
                continue;
            auto *series = new QPieSeries;
            QList<platform::ChartArc> arcs = ring.arcs;
            std::stable_sort(arcs.begin(), arcs.end(), [](const platform::ChartArc &a, const platform::ChartArc &b) {
                return a.startAngle < b.startAngle;
            });
            const double base = toDegrees(arcs.first().startAngle);
            const double full = base + 360.0;
            double cursor = base;
            auto addSlice = [series](double span, const QColor &colour) {
                QPieSlice *slice = series->append(QString(), span);
                slice->setPen(Qt::NoPen);
                slice->setBrush(colour);
                slice->setLabelVisible(false);
            };
            for (const platform::ChartArc &arc : std::as_const(arcs)) {
                const double start = std::max(cursor, toDegrees(arc.startAngle));
                const double end = std::min(full, toDegrees(arc.endAngle));
                if (!(end > start))
                    continue;
                if (start > cursor)
                    addSlice(start - cursor, Qt::transparent);
                addSlice(end - start, arc.colour);
                cursor = end;
            }
            if (cursor < full)
                addSlice(full - cursor, Qt::transparent);
            series->setPieStartAngle(base);
            series->setPieEndAngle(full);
            series->setHorizontalPosition((ring.centre.x() - square.left()) / side);
            series->setVerticalPosition((ring.centre.y() - square.top()) / side);
            series->setPieSize(std::clamp(2 * ring.outerRadius / side, 0.0, 1.0));
            series->setHoleSize(std::clamp(2 * std::max(0.0, ring.innerRadius) / side, 0.0, 1.0));
            c->addSeries(series);
        }
    }

    platform::ChartPieScene m_scene;
};

class PieSurface : public platform::ChartPieSurface
{
public:
    explicit PieSurface(QWidget *parent) : m_view(new PieView(parent)) {}
    ~PieSurface() override
    {
        if (m_view)
            delete m_view.data();
    }
    QWidget *widget() const override { return m_view; }
    void setScene(const platform::ChartPieScene &scene) override
    {
        if (m_view)
            m_view->setPieScene(scene);
    }

private:
    QPointer<PieView> m_view;
};

} // namespace QnPieSurfaceInternal

std::unique_ptr<platform::ChartPieSurface> qnMakePieSurface(QWidget *parent)
{
    return std::make_unique<QnPieSurfaceInternal::PieSurface>(parent);
}
