/*
 * Shows the card with the values of the selected position next to a point in a host view. The
 * constructor sizes the card for the expected rows and leaves it hidden and without rows. Each
 * call of show then makes the row count match the data, fills the rows, moves the card into the
 * host view and places it beside the point. The arrowsHeight given at construction serves as the
 * row height, and arrowsLeftWidth is taken off the rows' width.
 */
#include "QNWavePoperView.h"

#include "QNWalveColorHex.h"
#include "QNWavePoperRowView.h"
#include "QNWaveStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace QNWavePoperViewInternal {

// The white content view with rounded corners that carries the rows.
class ContentView : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect(), QNWaveStyle::kPoperCornerRadius, QNWaveStyle::kPoperCornerRadius);
    }
};

} // namespace QNWavePoperViewInternal

QNWavePoperView::QNWavePoperView(const QRectF &, double arrowsLeftWidth, double arrowsHeight, uint type,
                                 uint timeType, int lines, QWidget *parent)
    : QWidget(parent),
      m_arrowsLeftWidth(arrowsLeftWidth),
      m_arrowsHeight(arrowsHeight),
      m_curveAttributeLineType(type),
      m_curveAttributeTimeType(timeType)
{
    // Lines, plus the time row, plus the average's row for a chart with one.
    const int rows = std::max(lines, 0) + (type == 1 ? 2 : 1);
    m_selfSize = cardSize(type, timeType, rows, arrowsHeight);
    setGeometry(QRectF(QPointF(0, 0), m_selfSize).toRect());
    addPopSubview();
    showShadow();
    QWidget::hide();
}

// The type is tested first, so timeType 1 widens the card only for types other than 0 and 1. With
// a row height of 17 and a spacing of 2, three rows give 10 + 3 x 19 = 67.
QSizeF QNWavePoperView::cardSize(uint type, uint timeType, int rows, double rowHeight)
{
    double width = 140;
    if (type == 0)
        width = 80;
    else if (type == 1)
        width = 150;
    else if (timeType == 1)
        width = 165;
    return QSizeF(width, 10 + rows * (rowHeight + QNWaveStyle::kPoperRowSpacing));
}

// Takes its size from rect(), so the card's geometry must be set before this runs.
void QNWavePoperView::addPopSubview()
{
    m_contentView = new QNWavePoperViewInternal::ContentView(this);
    m_contentView->setGeometry(rect());
}

void QNWavePoperView::showShadow()
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    QColor colour = QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kPoperShadowColour));
    colour.setAlphaF(float(QNWaveStyle::kPoperShadowOpacity));
    shadow->setColor(colour);
    shadow->setOffset(0, QNWaveStyle::kPoperShadowOffsetY);
    shadow->setBlurRadius(QNWaveStyle::kPoperShadowBlur);
    setGraphicsEffect(shadow);
}

// Stops the card at the left and top edges only; keeping it off the other two is up to the side
// chosen in show.
void QNWavePoperView::upSelfFrame(double x, double y)
{
    setGeometry(QRectF(std::max(x, 0.0), std::max(y, 0.0), m_selfSize.width(), m_selfSize.height()).toRect());
}

void QNWavePoperView::buildRows(int count)
{
    qDeleteAll(m_rowsArrays);
    m_rowsArrays.clear();
    // The card grows or shrinks with its rows, so every entry has its row and nothing is left
    // over from a selection with more entries.
    m_selfSize = cardSize(m_curveAttributeLineType, m_curveAttributeTimeType, count, m_arrowsHeight);
    resize(m_selfSize.toSize());
    m_contentView->setGeometry(rect());
    // Time type 1 puts the time row first, otherwise it comes last; show fills the rows by the
    // same rule, so both must change together.
    const int timeRow = m_curveAttributeTimeType == 1 ? 0 : count - 1;
    for (int i = 0; i < count; ++i) {
        QNWavePoperRowView *row = QNWavePoperRowView::rowViewIndex(i, m_selfSize.width() - m_arrowsLeftWidth, i == timeRow,
                                                                   m_arrowsHeight, m_curveAttributeTimeType, m_contentView);
        // A child added to a parent that is already visible stays hidden until shown, as happens
        // when the count changes while the card is up.
        row->show();
        m_rowsArrays.append(row);
    }
}

void QNWavePoperView::show(QWidget *view, QPointF point, const QList<QNWaveLineModelPtr> &datas, const QString &timeTitle)
{
    if (!view)
        return;
    const int entries = int(datas.size());
    // One row per entry plus the time row. Rows are reused while the count stays the same, so
    // moving along the chart only changes their contents.
    if (m_rowsArrays.size() != entries + 1)
        buildRows(entries + 1);
    for (int i = 0; i < m_rowsArrays.size(); ++i) {
        QNWavePoperRowView *row = m_rowsArrays.at(i);
        if (m_curveAttributeTimeType == 1) {
            if (i == 0)
                row->loadTimedateTimeStr(timeTitle);
            else
                row->loadDataLineModel(datas.at(i - 1));
        } else if (i == entries) {
            row->loadTimedateTimeStr(timeTitle);
        } else {
            row->loadDataLineModel(datas.at(i));
        }
    }
    // setParent hides the widget and moves it to the new parent's origin, so showing and placing
    // have to come after it.
    if (parentWidget() != view)
        setParent(view);
    m_popSupView = view;
    QWidget::show();
    raise();
    const double width = view->width();
    const double height = view->height();
    point.setX(std::clamp(point.x(), 0.0, width));
    point.setY(std::clamp(point.y(), 0.0, height));
    const double cardWidth = m_selfSize.width();
    const double cardHeight = m_selfSize.height();
    const double gap = QNWaveStyle::kPoperGap;
    // If the card is taller than the room below the point it goes above it, otherwise its top sits
    // one gap above the point. In a view 200 high with a card of 67, a point at 150 leaves 50, so
    // y is 83 less the gap; a point at 50 gives 50 less the gap.
    const double y = cardHeight > height - point.y() ? point.y() - cardHeight - gap : point.y() - gap;
    // Sideways the card prefers the right of the point and changes to the left when its width plus
    // the reserved room does not fit there.
    const double x = cardWidth + QNWaveStyle::kPoperRightRoom > width - point.x() ? point.x() - cardWidth - gap
                                                                                 : point.x() + gap;
    upSelfFrame(x, y);
}

void QNWavePoperView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

#include "moc_QNWavePoperView.cpp"
