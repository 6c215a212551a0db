/*
 * Turns a list of values into pie shares and a scene, and shows two labels over the middle.
 * reloadData computes the totals, indexes and share texts; drawRect later combines them with the
 * values and style to lay out the scene and hands it to the canvas. Resizing, showing and
 * reloading all go through setNeedsDisplay, so the layout runs on a later event-loop turn. The
 * style setters only store, and need a redraw request to show.
 */
#include "QNPDChartView.h"

#include "QNPDChartCanvas.h"
#include "QNPDChartStyle.h"
#include "QNStylePalette.h"

#include <QLabel>

namespace {
constexpr double kPdcPi = 3.14159265358979323846;
} // namespace

QNPDChartView::QNPDChartView(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_canvas(std::make_unique<QNPDChartCanvas>(this))
{
    using namespace QNPDChartStyle;
    setGeometry(frame);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    m_midView = new QWidget(this);
    addMiddleView();

    m_numLabel = new QLabel(m_midView);
    m_numLabel->setGeometry(QRectF(0, kNumLabelTop, m_midView->width(), kLabelHeight).toRect());
    m_numLabel->setFont(systemFont(kNumFontSize, true));
    QNStylePalette::setTextColor(m_numLabel, labelColour());
    m_numLabel->setAlignment(Qt::AlignCenter);

    m_totalLabel = new QLabel(m_midView);
    m_totalLabel->setGeometry(QRectF(0, kTotalLabelTop, m_midView->width(), kLabelHeight).toRect());
    m_totalLabel->setFont(systemFont(kTotalFontSize, false));
    QNStylePalette::setTextColor(m_totalLabel, labelColour());
    m_totalLabel->setAlignment(Qt::AlignCenter);

    setNeedsDisplay();
}

QNPDChartView::~QNPDChartView() = default;

void QNPDChartView::addMiddleView()
{
    // Centred from the frame given at construction, not the current size: a 300 by 200 frame puts
    // the 100-wide view at (100, 50). A later resize does not move it.
    const int size = QNPDChartStyle::kMidViewSize;
    m_midView->setGeometry(QRectF((m_frame.width() - size) / 2.0, (m_frame.height() - size) / 2.0, size, size).toRect());
    m_midView->raise();
}

platform::ChartPieScene QNPDChartView::scene() const { return m_canvas->scene(); }

void QNPDChartView::reloadData()
{
    initData();
    loadScalData();
    setNeedsDisplay();
}

void QNPDChartView::initData()
{
    // Clears only the derived results; m_dataList stays, because loadScalData reads it next.
    m_totalSum = 0;
    m_storeIndexArray.clear();
    m_scalArray.clear();
}

void QNPDChartView::loadScalData()
{
    // drawRect uses these stored indexes together with the live m_dataList, so after setDataList
    // call reloadData before the next pass, or new values meet old indexes.
    const QNPDPieLayout::Shares shares = QNPDPieLayout::shares(m_dataList);
    m_totalSum = shares.totalSum;
    m_storeIndexArray = shares.storeIndexArray;
    m_scalArray = shares.scalArray;
}

double QNPDChartView::valueForChartViewSliceAtIndex(quint64 index) const
{
    return QNPDPieLayout::valueAt(m_dataList, index);
}

void QNPDChartView::total(const QString &num, const QString &name)
{
    m_numLabel->setText(num);
    m_totalLabel->setText(name);
}

void QNPDChartView::drawRect(const QRectF &rect)
{
    // The band is stored only for the getters; the scene below is laid out from rect and style.
    const QNPDPieLayout::Band band = QNPDPieLayout::band(rect, m_centerCircleRadius);
    m_exCircleRadius = band.exCircleRadius;
    m_innerWidth = band.innerWidth;
    m_radius = band.radius;
    m_centerX = band.centerX;
    m_centerY = band.centerY;

    QNPDPieLayout::Style style;
    style.centerCircleRadius = m_centerCircleRadius;
    style.colors = m_colors;
    style.sepColor = m_sepColor;
    style.showSepLine = m_showSepLine;
    const platform::ChartPieScene scene = QNPDPieLayout::scene(rect, style, m_dataList, m_storeIndexArray);
    // With y growing downwards, minus a quarter turn is the top of the circle. These values remain
    // when no slice is drawn.
    m_startAngle = -float(kPdcPi / 2);
    m_endAngle = 0;
    // Otherwise both angles end up where the last arc of the first ring stops.
    if (!m_storeIndexArray.isEmpty() && !scene.rings.isEmpty() && !scene.rings.first().arcs.isEmpty())
        m_startAngle = m_endAngle = float(scene.rings.first().arcs.last().endAngle);
    m_canvas->setScene(scene);
}

void QNPDChartView::setNeedsDisplay()
{
    // rect() is read when the pass runs, so several resizes before it lay out only the final size.
    m_canvas->scheduleDraw([this] { drawRect(QRectF(rect())); });
}

void QNPDChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The surface follows the new size at once; its scene catches up on the queued pass.
    m_canvas->fit();
    setNeedsDisplay();
}

void QNPDChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setNeedsDisplay();
}

#include "moc_QNPDChartView.cpp"
