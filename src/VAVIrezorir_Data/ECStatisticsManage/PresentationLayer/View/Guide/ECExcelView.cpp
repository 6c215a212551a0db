/*
 * Paints a table of text cells into a canvas inside a sideways scroll area and highlights the row
 * that is tapped. The merge and colour setters only fill lookup tables; showExcel() must follow to
 * lay the cells out and repaint. drawList() does both layout and painting and returns the cell
 * rectangles, which the canvas uses to turn a mouse release into a cell index for labelClick().
 * Data, colours and taps share one running index over the drawn cells, so merging a row shifts the
 * index of every cell after it. Merges therefore have to be set before row colours, which are
 * resolved to cell indexes at once.
 */
#include "ECExcelView.h"

#include "ECStatisticsGuideStyle.h"
#include "QNSidewaysScroll.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace ECStatisticsGuideStyle;

// Nested in the view so that it can reach the private tables and the cell list directly.
class ECExcelView::Canvas : public QWidget
{
public:
    explicit Canvas(ECExcelView *owner) : QWidget(nullptr), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Each paint also renews the cell list, so taps are matched against what was last drawn.
        m_owner->m_cells = drawList(&painter, QRectF(0, 0, m_owner->m_contentW, m_owner->m_contentH), m_owner->m_column,
                                    m_owner->m_row, m_owner->m_datas, m_owner->m_textColorInfo, m_owner->m_lineInfo,
                                    m_owner->m_backgroundColorInfo, devicePixelRatioF());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        for (const Cell &cell : m_owner->m_cells) {
            // Edges count as inside, so a release exactly on a shared border goes to the cell
            // drawn first, the upper or left one.
            if (cell.rect.contains(event->position())) {
                m_owner->labelClick(cell.index);
                // Leaving at once is required: labelClick() may call showExcel(), which replaces
                // the list this loop is walking.
                return;
            }
        }
    }

private:
    ECExcelView *m_owner;
};

namespace {
// Half a pixel down or right where the edge falls on an odd pixel, so the hairline is crisp.
double ecExcelSnap(double v, double scale)
{
    // At scale 1, 13 becomes 13.5 and 12 stays 12; at scale 2, 10.5 is device pixel 21, odd, and
    // becomes 10.75.
    return (qint64(std::floor(v * scale)) % 2 != 0) ? v + 1.0 / (2 * scale) : v;
}
} // namespace

ECExcelView::ECExcelView(const QRect &frame, int row, int column, const QList<ECExcelModelPtr> &datas, QWidget *parent)
    : QWidget(parent), m_row(qMax(0, row)), m_column(qMax(0, column)), m_datas(datas)
{
    setGeometry(frame);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("excelBgScrollView"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // No indicators unless asked for: the grid keeps the view's whole height, and a vertical
    // wheel over it goes on to the page.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QNSidewaysScroll::passVerticalWheel(m_scroll);
    m_scroll->setGeometry(rect());
    m_canvas = new Canvas(this);
    m_canvas->setObjectName(QStringLiteral("excelGrid"));
    // The scroll area takes ownership of the canvas here.
    m_scroll->setWidget(m_canvas);
    // A 300 wide frame with 2 columns keeps a 300 wide grid; with 5 columns each gets 300 / 2.5 =
    // 120, so the grid is 600 wide and scrolls.
    m_contentW = m_column <= defaultColumn ? frame.width() : frame.width() / defaultColumn * m_column;
    m_contentH = frame.height();
    // Rounded up so that a fractional content size does not lose its last border.
    m_canvas->resize(int(std::ceil(m_contentW)), int(std::ceil(m_contentH)));
    m_indicator = new QWidget(this);
    m_indicator->setObjectName(QStringLiteral("excelScrollIndicator"));
    // Taps on the thin bar pass through to the grid beneath it.
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->setAttribute(Qt::WA_StyledBackground);
    m_indicator->setStyleSheet(QStringLiteral("background: #%1; border-radius: %2px;")
                                   .arg(QLatin1String(ECStatisticsGuideStyle::kExcelIndicatorHex))
                                   .arg(ECStatisticsGuideStyle::kExcelIndicatorThickness / 2));
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeIndicator(); });
    // The range matters as well as the value, because the bar's place is the value divided by the
    // maximum.
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { placeIndicator(); });
    placeIndicator();
}

void ECExcelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeIndicator();
}

QWidget *ECExcelView::horizontalScrollIndicator() const
{
    // Asks for the bar's own hidden flag, so the answer does not depend on whether the view itself
    // is on screen yet.
    return m_indicator && !m_indicator->isHidden() ? m_indicator : nullptr;
}

void ECExcelView::placeIndicator()
{
    namespace S = ECStatisticsGuideStyle;
    if (!m_indicator)
        return;
    const double visible = width();
    // The half pixel of tolerance keeps rounding in the content width from showing a bar on a grid
    // that fits.
    if (!m_showsHorizontal || visible <= 0 || m_contentW <= visible + 0.5) {
        m_indicator->hide();
        return;
    }
    // With 300 visible of 600 the bar is 300 * 300 / 600 = 150 long, unless the minimum is larger.
    // Scrolled halfway it starts at (300 - 150) * 0.5 = 75, and at the end its right edge meets
    // the view's.
    const double length = std::max(double(S::kExcelIndicatorMinLength), visible * visible / m_contentW);
    const QScrollBar *bar = m_scroll->horizontalScrollBar();
    // A maximum of 0 means there is nothing to scroll yet; the bar then stays at the left instead
    // of dividing by zero.
    const double share = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0;
    const int thickness = S::kExcelIndicatorThickness;
    m_indicator->setGeometry(int(std::lround((visible - length) * share)), height() - thickness - S::kExcelIndicatorMargin,
                             int(std::lround(length)), thickness);
    m_indicator->show();
    m_indicator->raise();
}

void ECExcelView::showExcel()
{
    // The cells follow the data and the tables: laid out at once, painted on the next pass.
    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A throwaway painter with an empty clip: only the returned cells are wanted, so taps and
    // cells() are up to date before the next paint.
    QPainter measure(&none);
    measure.setClipRect(QRect(0, 0, 0, 0));
    m_cells = drawList(&measure, QRectF(0, 0, m_contentW, m_contentH), m_column, m_row, m_datas, m_textColorInfo, m_lineInfo,
                       m_backgroundColorInfo, devicePixelRatioF());
    m_canvas->update();
}

QList<ECExcelView::Cell> ECExcelView::drawList(QPainter *painter, const QRectF &rect, int columns, int rows,
                                               const QList<ECExcelModelPtr> &datas, const QHash<int, QColor> &colorInfo,
                                               const QHash<int, int> &lineInfo, const QHash<int, QColor> &backgroundColorInfo,
                                               double scale)
{
    QList<Cell> cells;
    // Returns before the divisions below when there is nothing to lay out.
    if (rows <= 0 || columns <= 0)
        return cells;
    const double h = rect.height() / rows;
    const QPen line(hex(ECStatisticsGuideStyle::kExcelLineHex), 0.5);
    QFont regular = systemFont(13);
    int k = 0;
    for (int i = 0; i < rows; ++i) {
        // A merged row is split into its own number of equal cells, at least one. In a 600 wide
        // grid of 5 columns with row 0 merged to 2, row 0 has cells 0 and 1, each 300 wide, and
        // row 1 starts at index 2 with cells 120 wide.
        const int n = qMax(1, lineInfo.value(i, columns));
        const double w = rect.width() / n;
        for (int j = 0; j < n; ++j, ++k) {
            const QRectF cellRect(rect.x() + w * j, rect.y() + h * i, w, h);
            cells.append({cellRect, k, i});
            // The data holds one model per drawn cell, not per column position. Past its end
            // value() gives null, and the cell keeps its ground and borders without text.
            const ECExcelModelPtr model = datas.value(k);
            const QRectF label(cellRect.x() + 0.5, cellRect.y() + 0.5, w - 1, h - 1);
            // Filled before the borders are drawn, so the ground does not cover this cell's lines.
            if (const auto bg = backgroundColorInfo.constFind(k); bg != backgroundColorInfo.cend())
                painter->fillRect(label, *bg);
            const double x = ecExcelSnap(cellRect.x(), scale);
            const double y = ecExcelSnap(cellRect.y(), scale);
            painter->setPen(line);
            painter->drawLine(QPointF(x, y), QPointF(x + w, y));
            painter->drawLine(QPointF(x + w, y), QPointF(x + w, y + h));
            painter->drawLine(QPointF(x, y + h), QPointF(x + w, y + h));
            painter->drawLine(QPointF(x, y), QPointF(x, y + h));
            if (!model || model->text.isEmpty())
                continue;
            const auto text = colorInfo.constFind(k);
            // A colour from the table wins over the model's own, which is how a highlighted row
            // changes its text.
            painter->setPen(text != colorInfo.cend() ? *text : hex(model->shownColor().toLatin1().constData()));
            painter->setFont(model->isBold != 0 ? systemFont(model->shownFontSize(), true) : regular);
            painter->drawText(label, Qt::AlignCenter | Qt::TextWordWrap, model->text);
        }
    }
    return cells;
}

void ECExcelView::mergeCellrow(int row, int count)
{
    // Each call replaces all earlier merges; use mergeCellrows() to have several at once. Surplus
    // entries in the longer of its two lists are ignored.
    m_lineInfo.clear();
    m_lineInfo.insert(row, count);
}

void ECExcelView::mergeCellrows(const QList<int> &rows, const QList<int> &counts)
{
    m_lineInfo.clear();
    for (qsizetype k = 0; k < rows.size() && k < counts.size(); ++k)
        m_lineInfo.insert(rows.at(k), counts.at(k));
}

void ECExcelView::setColorrow(int row, const QColor &textColor, const QColor &bgColor)
{
    setColorrows({row}, {textColor}, {bgColor});
}

void ECExcelView::setColorrows(const QList<int> &rows, const QList<QColor> &textColors, const QList<QColor> &bgColors)
{
    // Clearing both tables is what keeps a single highlight: the previously tapped row loses its
    // colours here, as do colours given by setColorCells().
    m_textColorInfo.clear();
    m_backgroundColorInfo.clear();
    for (qsizetype k = 0; k < rows.size(); ++k) {
        // The drawn cells of that row, merged or not.
        int first = 0;
        // Sums the cells of the rows above. With 5 columns and row 0 merged to 2, row 1 begins at
        // 2 and covers indexes 2 to 6.
        for (int r = 0; r < rows.at(k); ++r)
            first += m_lineInfo.value(r, m_column);
        const int count = m_lineInfo.value(rows.at(k), m_column);
        for (int index = first; index < first + count; ++index) {
            m_textColorInfo.insert(index, textColors.value(k));
            m_backgroundColorInfo.insert(index, bgColors.value(k));
        }
    }
}

void ECExcelView::setColorCells(const QList<int> &cells, const QList<QColor> &textColors, const QList<QColor> &bgColors)
{
    // Shares its tables with setColorrows(), so the later of the two calls decides all colours.
    m_textColorInfo.clear();
    m_backgroundColorInfo.clear();
    for (qsizetype k = 0; k < cells.size(); ++k) {
        m_textColorInfo.insert(cells.at(k), textColors.value(k));
        m_backgroundColorInfo.insert(cells.at(k), bgColors.value(k));
    }
}

void ECExcelView::setShowsHorizontalScrollIndicator(bool shows)
{
    // The thin bar stands for the indicator: a desktop scroll bar would take the grid's height.
    m_showsHorizontal = shows;
    placeIndicator();
}

void ECExcelView::setShowsVerticalScrollIndicator(bool shows)
{
    m_scroll->setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QColor ECExcelView::textColorOf(int index) const
{
    // Looks in the same order as drawList(): the table first, then the model, and the default
    // colour when the index has no model.
    if (const auto it = m_textColorInfo.constFind(index); it != m_textColorInfo.cend())
        return *it;
    const ECExcelModelPtr model = m_datas.value(index);
    return hex(model ? model->shownColor().toLatin1().constData() : ECStatisticsGuideStyle::kExcelDefaultTextHex);
}

QColor ECExcelView::backgroundColorOf(int index) const
{
    return m_backgroundColorInfo.value(index, QColor(Qt::transparent));
}

void ECExcelView::labelClick(int index)
{
    // The tapped cell's own row: counting by the default columns would miss after a merged row.
    int row = -1;
    for (const Cell &cell : m_cells) {
        if (cell.index == index)
            row = cell.row;
    }
    // An index that is not among the drawn cells, as before the first layout, is ignored.
    if (row < 0)
        return;
    // Asked before anything changes, so a refused tap leaves the former highlight standing.
    if (clickBlock && !clickBlock(row))
        return;
    setColorrow(row, accent(), hex(ECStatisticsGuideStyle::kExcelSelectedRowHex));
    // The setter above only changed the tables; this makes the highlight visible.
    showExcel();
}

#include "moc_ECExcelView.cpp"
