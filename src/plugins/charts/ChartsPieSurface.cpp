#include "ChartsSurfaces.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Rings of arcs drawn with QPainter into a picture kept until the scene or the size changes, so
// a repaint over the chart (a touch's highlight, a scroll) copies the picture instead of
// building every band again.
namespace QnPieSurfaceInternal {

constexpr double kPi = 3.14159265358979323846;

// The scene's radians (y down, 0 to the right, growing clockwise) as QPainterPath's degrees
// (growing counter-clockwise on screen).
double toQtDegrees(double radians) { return -radians * 180.0 / kPi; }

// One arc of a band from the ring's inner radius out to its outer one; no hole: a sector.
QPainterPath bandPath(const platform::ChartRing &ring, const platform::ChartArc &arc)
{
    const double outer = ring.outerRadius;
    const double inner = std::clamp(ring.innerRadius, 0.0, outer);
    const double span = std::min(arc.endAngle - arc.startAngle, 2 * kPi);
    const QRectF outerBox(ring.centre.x() - outer, ring.centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(ring.centre.x() - inner, ring.centre.y() - inner, 2 * inner, 2 * inner);
    const double from = toQtDegrees(arc.startAngle);
    const double sweep = toQtDegrees(arc.startAngle + span) - from;
    QPainterPath path;
    if (inner > 0) {
        path.arcMoveTo(outerBox, from);
        path.arcTo(outerBox, from, sweep);
        path.arcTo(innerBox, from + sweep, -sweep);
    } else {
        path.moveTo(ring.centre);
        path.arcTo(outerBox, from, sweep);
    }
    path.closeSubpath();
    return path;
}

void drawScene(QPainter &painter, const platform::ChartPieScene &scene, const QRect &area)
{
    if (scene.background.alpha() > 0)
        painter.fillRect(area, scene.background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const platform::ChartRing &ring : scene.rings) {
        if (!(ring.outerRadius > 0))
            continue;
        for (const platform::ChartArc &arc : ring.arcs) {
            if (!(arc.endAngle > arc.startAngle) || !arc.colour.isValid() || arc.colour.alpha() == 0)
                continue;
            painter.setBrush(arc.colour);
            painter.drawPath(bandPath(ring, arc));
        }
    }
}

class PieCanvas : public QWidget
{
public:
    explicit PieCanvas(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The canvas that owns this surface hands on only a scene that differs from the last.
    void setPieScene(const platform::ChartPieScene &scene)
    {
        m_scene = scene;
        m_picture = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_picture.isNull() || m_picture.size() != pixels) {
            m_picture = QPixmap(pixels);
            m_picture.setDevicePixelRatio(ratio);
            m_picture.fill(Qt::transparent);
            QPainter picture(&m_picture);
            drawScene(picture, m_scene, rect());
        }
        QPainter painter(this);
        const QRect area = event->rect();
        painter.drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }

private:
    platform::ChartPieScene m_scene;
    QPixmap m_picture;
};

class PieSurface : public platform::ChartPieSurface
{
public:
    explicit PieSurface(QWidget *parent) : m_view(new PieCanvas(parent)) {}
    ~PieSurface() override { delete m_view.data(); }
    QWidget *widget() const override { return m_view; }
    void setScene(const platform::ChartPieScene &scene) override
    {
        if (m_view)
            m_view->setPieScene(scene);
    }

private:
    QPointer<PieCanvas> m_view;
};

} // namespace QnPieSurfaceInternal

std::unique_ptr<platform::ChartPieSurface> qnMakePieSurface(QWidget *parent)
{
    return std::make_unique<QnPieSurfaceInternal::PieSurface>(parent);
}
