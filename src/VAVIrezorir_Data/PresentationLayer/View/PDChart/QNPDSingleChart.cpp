/*
 * Turns the stored fractions and colours into a ring scene and hands it to the canvas. New scals,
 * a resize or showing the widget schedule a pass, and drawRect then computes the geometry, sets
 * the scene and rebuilds the centre. The other setters only store their value, so a change made
 * through them alone appears at the next pass.
 */
#include "QNPDSingleChart.h"

#include "ECPDSingleChartCenter.h"
#include "ECPDSingleChartStyle.h"
#include "QNPDChartCanvas.h"
#include "QNPDRingLayout.h"
#include "QNStyleKit.h"


QNPDSingleChart::QNPDSingleChart(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_canvas(std::make_unique<QNPDChartCanvas>(this))
{
    setGeometry(frame);
    setAutoFillBackground(false);
    setNeedsDisplay();
}

// Defined here because the header only forward-declares the canvas, and unique_ptr needs the
// complete type to delete it.
QNPDSingleChart::~QNPDSingleChart() = default;

void QNPDSingleChart::setScals(const QStringList &scals)
{
    m_scals = scals;
    m_subLayers.clear();
    setNeedsDisplay();
}

QColor QNPDSingleChart::scalOutsideLineColor()
{
    if (!m_scalOutsideLineColor.isValid())
        m_scalOutsideLineColor = ECPDSingleChartStyle::defaultTrack();
    return m_scalOutsideLineColor;
}

// Both values come from the last drawRect, so the result is 0 before the first pass.
double QNPDSingleChart::insideCircleRadius() const { return m_ourLineRadius - m_lineWidth; }

void QNPDSingleChart::drawRect(const QRectF &rect)
{
    const QNPDRingLayout::Geometry g = QNPDRingLayout::geometry(rect, QSizeF(size()));
    m_lineWidth = g.lineWidth;
    m_ourLineRadius = g.ourLineRadius;

    // An arc's colour text reads the kit's way: no colour text, or none that reads, is clear.
    QList<QColor> colours;
    // An unreadable colour still adds an entry, which keeps the colours in step with their
    // positions in the list.
    for (const QString &text : std::as_const(m_scalLineColors))
        colours.append(QNStyleKit::hex(text, QColor(Qt::transparent)));
    const platform::ChartPieScene scene = QNPDRingLayout::scene(rect, QSizeF(size()), m_scals, colours,
                                                                scalOutsideLineColor(), ECPDSingleChartStyle::ground());
    m_subLayers.clear();
    for (const platform::ChartRing &ring : scene.rings)
        m_subLayers.append(ring.arcs);
    m_canvas->setScene(scene);
    addCenterView();
}

void QNPDSingleChart::addCenterView()
{
    // The centre fixes its texts and layout when constructed, so it is replaced rather than
    // updated. The QPointer turns null on deletion and never dangles.
    if (m_centerView)
        delete m_centerView.data();
    const QRectF frame = QNPDRingLayout::geometry(QRectF(rect()), QSizeF(size())).centerFrame;
    m_centerView = new ECPDSingleChartCenter(frame.toRect(), m_title, m_subTitle, this);
    // A child added to a parent that is already visible stays hidden until shown.
    m_centerView->show();
}

void QNPDSingleChart::setNeedsDisplay()
{
    // The rectangle is read when the pass runs, not when it is requested, so the pass uses the
    // size current at that moment.
    m_canvas->scheduleDraw([this] { drawRect(QRectF(rect())); });
}

void QNPDSingleChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_canvas->fit();
    setNeedsDisplay();
}

void QNPDSingleChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setNeedsDisplay();
}

#include "moc_QNPDSingleChart.cpp"
