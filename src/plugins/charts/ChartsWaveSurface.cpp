/*
 * Draws curves, their gradient fills and extra strokes as a wave chart, and keeps the result as a
 * pixmap. A new scene passes from the surface to its canvas, which compares it with the one it
 * holds; only a different scene drops the pixmap and asks for a repaint. The next paint event then
 * redraws the scene at the screen's pixel density, and later ones copy just the exposed part. The
 * surface and the parent widget can both delete the canvas, so the surface reaches it through a
 * guarded pointer.
 */
#include "ChartsSurfaces.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>

// The wave chart drawn with QPainter into a picture kept until the scene changes: a touch's
// marker and pop-over repaint over the chart many times a second, and each of those repaints
// only copies the kept picture under them instead of stroking every curve again.
namespace ChartsWaveSurfaceInternal {

// The fill is opaque white tinted by the gradient colour; blending here gives the same look as
// white under the tint, in one fill instead of two.
QColor overWhite(const QColor &tint)
{
    if (!tint.isValid())
        return Qt::white;
    // Blends each channel as 1 - a + c * a. Red at alpha 0.5 gives red 0.5 + 0.5 = 1 and green and
    // blue 0.5 + 0 = 0.5, an opaque pink.
    const double a = tint.alphaF();
    const auto mix = [a](double c) { return 1 - a + c * a; };
    return QColor::fromRgbF(float(mix(tint.redF())), float(mix(tint.greenF())), float(mix(tint.blueF())));
}

// Dash lengths come in the painter's units and alternate dash and gap, so the list needs an even
// count. An invalid colour gives a pen that draws nothing.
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
        // Lengths 6 and 4 at width 2 become 3 and 2. A width of 0 is Qt's one-pixel pen, so the
        // lengths pass unchanged instead of being divided by zero.
        for (const qreal length : dashes)
            pattern.append(width > 0 ? length / width : length);
        pen.setDashPattern(pattern);
    }
    return pen;
}

// A field added to the curve and drawn must be compared here too, or a change in that field alone
// would leave the old picture on screen.
bool sameCurve(const platform::ChartWaveCurve &a, const platform::ChartWaveCurve &b)
{
    return a.points == b.points && a.colour == b.colour && a.width == b.width && a.filled == b.filled
        && a.fillLeft == b.fillLeft && a.fillRight == b.fillRight && a.fillBottom == b.fillBottom
        && a.gradientTop == b.gradientTop && a.gradientBottom == b.gradientBottom
        && a.gradientTopColour == b.gradientTopColour && a.gradientBottomColour == b.gradientBottomColour;
}

bool sameStroke(const platform::ChartWaveStroke &a, const platform::ChartWaveStroke &b)
{
    return a.segments == b.segments && a.colour == b.colour && a.width == b.width && a.dashes == b.dashes;
}

bool sameScene(const platform::ChartWaveScene &a, const platform::ChartWaveScene &b)
{
    // The four-iterator form of std::equal also compares the lengths, so a scene that gained or
    // lost a curve or stroke counts as different.
    return a.size == b.size && a.plotRect == b.plotRect && a.maxValue == b.maxValue
        && std::equal(a.curves.cbegin(), a.curves.cend(), b.curves.cbegin(), b.curves.cend(), sameCurve)
        && std::equal(a.strokes.cbegin(), a.strokes.cend(), b.strokes.cbegin(), b.strokes.cend(), sameStroke);
}

// Every fill under every curve (later fills cover earlier ones), the curves in order, then the
// strokes in order, as the scene's contract says.
void drawScene(QPainter &painter, const platform::ChartWaveScene &scene)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const platform::ChartWaveCurve &curve : scene.curves) {
        if (curve.points.isEmpty() || !curve.filled)
            continue;
        QPolygonF region;
        // The four extra points are the left and right ends at the curve's height and the two
        // bottom corners: 3 curve points make a region of 7.
        region.reserve(curve.points.size() + 4);
        region << QPointF(curve.fillLeft, curve.points.first().y());
        for (const QPointF &point : curve.points)
            region << point;
        region << QPointF(curve.fillRight, curve.points.last().y()) << QPointF(curve.fillRight, curve.fillBottom)
               << QPointF(curve.fillLeft, curve.fillBottom);
        // Both ends have x = 0, so the colour changes only with height. Above the top and below
        // the bottom the end colours carry on.
        QLinearGradient gradient(QPointF(0, curve.gradientTop), QPointF(0, curve.gradientBottom));
        gradient.setColorAt(0, overWhite(curve.gradientTopColour));
        gradient.setColorAt(1, overWhite(curve.gradientBottomColour));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPolygon(region);
    }
    painter.setBrush(Qt::NoBrush);
    for (const platform::ChartWaveCurve &curve : scene.curves) {
        // A curve with an invalid colour gets no line, though its fill was already drawn if it
        // asked for one.
        if (curve.points.isEmpty() || !curve.colour.isValid())
            continue;
        QPen pen(curve.colour, curve.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(curve.points.constData(), int(curve.points.size()));
    }
    for (const platform::ChartWaveStroke &stroke : scene.strokes) {
        if (!stroke.colour.isValid() || stroke.segments.isEmpty())
            continue;
        painter.setPen(strokePen(stroke.colour, stroke.width, stroke.dashes));
        painter.drawLines(stroke.segments.constData(), int(stroke.segments.size()));
    }
}

class WaveCanvas : public QWidget
{
public:
    explicit WaveCanvas(QWidget *parent) : QWidget(parent)
    {
        // The picture stays transparent where nothing is drawn, so whatever lies behind the canvas
        // shows through.
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
    }

    void setScene(const platform::ChartWaveScene &scene)
    {
        // The flag lets the first scene in even if it equals a default-made one.
        if (m_hasScene && sameScene(scene, m_scene))
            return;
        m_scene = scene;
        m_hasScene = true;
        // Without a picture the next paint event has to draw the scene again; update() alone would
        // only copy the old one.
        m_picture = QPixmap();
        update();
    }

    // Counts pictures built, not repaints: a resize adds one, a plain repaint none.
    int sceneDraws() const { return m_sceneDraws; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_scene.curves.isEmpty() && m_scene.strokes.isEmpty())
            return;
        const qreal ratio = devicePixelRatioF();
        // A 200 by 100 widget at ratio 1.5 needs 300 by 150 pixels. A resize or a move to a screen
        // of another density changes this size and forces a redraw.
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_picture.isNull() || m_picture.size() != pixels) {
            m_picture = QPixmap(pixels);
            m_picture.setDevicePixelRatio(ratio);
            m_picture.fill(Qt::transparent);
            // This painter ends with the block, before the pixmap it paints on is itself drawn
            // below.
            QPainter picture(&m_picture);
            drawScene(picture, m_scene);
            ++m_sceneDraws;
        }
        QPainter painter(this);
        const QRect area = event->rect();
        // The target is in widget units and the source in pixmap pixels: at ratio 2 an area at
        // (10, 20) of 30 by 40 copies from (20, 40), 60 by 80.
        painter.drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }

private:
    platform::ChartWaveScene m_scene;
    bool m_hasScene = false;
    QPixmap m_picture;
    int m_sceneDraws = 0;
};

class WaveSurface : public platform::ChartWaveSurface
{
public:
    explicit WaveSurface(QWidget *parent) : m_canvas(new WaveCanvas(parent)) {}

    ~WaveSurface() override { delete m_canvas.data(); }

    QWidget *widget() const override { return m_canvas; }

    void setScene(const platform::ChartWaveScene &scene) override
    {
        if (m_canvas)
            m_canvas->setScene(scene);
    }

    int sceneDraws() const override { return m_canvas ? m_canvas->sceneDraws() : 0; }

private:
    // Turns null if the parent deletes the canvas first; then scenes are ignored, the count reads
    // 0 and the destructor deletes nothing.
    QPointer<WaveCanvas> m_canvas;
};

} // namespace ChartsWaveSurfaceInternal

std::unique_ptr<platform::ChartWaveSurface> qnMakeWaveSurface(QWidget *parent)
{
    return std::make_unique<ChartsWaveSurfaceInternal::WaveSurface>(parent);
}
