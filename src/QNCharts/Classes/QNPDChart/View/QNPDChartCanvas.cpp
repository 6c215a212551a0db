/*
 * Lazily creates a chart surface for the owner widget and passes it scenes, skipping a scene equal
 * to the last one. scheduleDraw queues the owner's layout callback, which is expected to end in
 * setScene. There the surface is made on the first call, fitted to the owner and then given the
 * scene. The last scene is kept even when there is no surface, so scene() still answers.
 */
#include "QNPDChartCanvas.h"

#include "HeavyModules.h"

#include <QMetaObject>
#include <QWidget>

QNPDChartCanvas::QNPDChartCanvas(QWidget *owner) : m_owner(owner) {}

QNPDChartCanvas::~QNPDChartCanvas() = default;

bool QNPDChartCanvas::sameScene(const platform::ChartPieScene &a, const platform::ChartPieScene &b)
{
    // The counts must match before the loops, which index both lists with the same i.
    if (a.background != b.background || a.rings.size() != b.rings.size())
        return false;
    for (qsizetype i = 0; i < a.rings.size(); ++i) {
        const platform::ChartRing &x = a.rings.at(i);
        const platform::ChartRing &y = b.rings.at(i);
        if (x.centre != y.centre || x.innerRadius != y.innerRadius || x.outerRadius != y.outerRadius
            || x.arcs.size() != y.arcs.size())
            return false;
        for (qsizetype k = 0; k < x.arcs.size(); ++k) {
            const platform::ChartArc &p = x.arcs.at(k);
            const platform::ChartArc &q = y.arcs.at(k);
            if (p.startAngle != q.startAngle || p.endAngle != q.endAngle || p.colour != q.colour)
                return false;
        }
    }
    return true;
}

void QNPDChartCanvas::setScene(const platform::ChartPieScene &scene)
{
    if (!m_owner)
        return;
    // Set before the attempt, so a missing plugin is asked for once and not at every pass.
    if (!m_tried) {
        m_tried = true;
        if (platform::ChartsService *charts = platform::HeavyModules::charts())
            m_surface = charts->createPieSurface(m_owner);
        if (m_surface && m_surface->widget()) {
            QWidget *surface = m_surface->widget();
            // The chart only draws: touches belong to whatever holds it.
            surface->setAttribute(Qt::WA_TransparentForMouseEvents);
            surface->lower();
            surface->show();
        }
    }
    // Comes before the early return, so an unchanged scene still gets the owner's current size.
    fit();
    // Without m_drawn, a first scene equal to the default-constructed one would count as already
    // handed over.
    if (m_drawn && sameScene(scene, m_scene))
        return;
    m_scene = scene;
    m_drawn = true;
    if (m_surface)
        m_surface->setScene(m_scene);
}

void QNPDChartCanvas::fit()
{
    if (m_owner && m_surface && m_surface->widget())
        m_surface->widget()->setGeometry(m_owner->rect());
}

void QNPDChartCanvas::scheduleDraw(std::function<void()> draw)
{
    // While a pass is pending a new callable is discarded; the one queued first runs, so it should
    // read its state when it runs.
    if (!m_owner || m_drawPending)
        return;
    m_drawPending = true;
    QMetaObject::invokeMethod(
        m_owner.data(),
        [this, draw = std::move(draw)] {
            // Cleared before draw, so a request made while drawing queues a further pass.
            m_drawPending = false;
            draw();
        },
        Qt::QueuedConnection);
}
