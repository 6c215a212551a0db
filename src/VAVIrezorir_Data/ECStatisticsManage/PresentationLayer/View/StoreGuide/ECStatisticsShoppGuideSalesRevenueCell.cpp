/*
 * Draws the sales performance card in two layouts, with and without a target ring.
 * cellFromTableView picks the layout by reuse identifier and calls setUp to create the labels and,
 * with a target, the chart; until then the part pointers are null and the filling and layout
 * methods return early. dataFill turns the two shares into short decimal texts kept in m_segments,
 * which feed both the ring and the pop-over's position. layoutParts and placePoper run again on a
 * resize, so the pop-over follows the ring.
 */
#include "ECStatisticsShoppGuideSalesRevenueCell.h"

#include "ECPDSingleChartPoper.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideModel.h"
#include "QNPDSingleChart.h"
#include "QNTableView.h"

#include <QLabel>

#include <charconv>
#include <cmath>

using namespace ECStatisticsGuideStyle;

namespace {
QLabel *ecSrcLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    setTextColor(label, colour);
    return label;
}

// "%.2f" in the C locale, whatever the user's.
QString ecSrcTwoDecimals(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
} // namespace

// The card is a single row, so it is first and last at once.
ECStatisticsShoppGuideSalesRevenueCell::ECStatisticsShoppGuideSalesRevenueCell(CellStyle style, const QString &reuseIdentifier,
                                                                               QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    setIsFirst(true);
    setIsLast(true);
}

ECStatisticsShoppGuideSalesRevenueCell *ECStatisticsShoppGuideSalesRevenueCell::cellFromTableView(QNTableView *tableView,
                                                                                                 bool hasSalesTarget,
                                                                                                 const QString &currencyName)
{
    // The layouts differ in the widgets they own, and setUp is not run on a dequeued cell, so each
    // needs its own identifier. The currency name too is only applied to a new cell.
    const QString identifier = hasSalesTarget ? QStringLiteral("ECStatisticsShoppGuideSalesRevenueCell")
                                              : QStringLiteral("ECStatisticsShoppGuideNOhasSalesTargetCell");
    auto *cell = tableView
                     ? qobject_cast<ECStatisticsShoppGuideSalesRevenueCell *>(tableView->dequeueReusableCellWithIdentifier(identifier))
                     : nullptr;
    if (!cell) {
        cell = new ECStatisticsShoppGuideSalesRevenueCell(CellStyle::Default, identifier);
        cell->setUp(hasSalesTarget, currencyName);
    }
    return cell;
}

// Creates the widgets, so it should run only once per cell; a second call would leave the earlier
// labels behind as children of the content view.
void ECStatisticsShoppGuideSalesRevenueCell::setUp(bool hasSalesTarget, const QString &currencyName)
{
    m_hasTarget = hasSalesTarget;
    m_unit = ecSrcLabel(contentView(), "unitLabel", 12, false, secondaryText());
    m_unit->setText(QStringLiteral("业绩(%1)").arg(currencyName));
    m_performance = ecSrcLabel(contentView(), "performanceCountLabel", 22, true, titleText());
    m_singleUnit = ecSrcLabel(contentView(), "singleUnitlabel", 12, false, secondaryText());
    m_singleUnit->setText(currencyName);
    m_saleUnit = ecSrcLabel(contentView(), "saleUnitLabel", 12, false, secondaryText());
    m_saleUnit->setText(QStringLiteral("销售业绩(%1)").arg(currencyName));
    m_sales = ecSrcLabel(contentView(), "salesPerformanceLabel", 14, true, titleText());
    m_sendUnit = ecSrcLabel(contentView(), "sendUnitLabel", 12, false, secondaryText());
    m_sendUnit->setText(QStringLiteral("发货业绩(%1)").arg(currencyName));
    m_send = ecSrcLabel(contentView(), "sendGood", 14, true, titleText());
    m_rank = ecSrcLabel(contentView(), "rank", 12, false, secondaryText());
    if (hasSalesTarget) {
        m_panBG = new QWidget(contentView());
        m_panBG->setObjectName(QStringLiteral("panBGView"));
        m_chart = new QNPDSingleChart(QRect(0, 0, kRingSize, kRingSize), m_panBG);
        m_chart->setTitle(QStringLiteral("业绩目标(%1)").arg(currencyName));
        m_chart->setSubTitle(QStringLiteral("-"));
        // The colours stand in the order in which segmentsOf lists the shares: sales, then
        // delivery.
        m_chart->setScalLineColors({QString::fromLatin1(kSalesSegment), QString::fromLatin1(kDeliverySegment)});
    }
}

// 45.678 percent becomes 0.45678 and is written "0.46".
QStringList ECStatisticsShoppGuideSalesRevenueCell::segmentsOf(double saleRate, double deliveryRate)
{
    return {ecSrcTwoDecimals(saleRate / 100.0), ecSrcTwoDecimals(deliveryRate / 100.0)};
}

// Works on the rounded texts rather than the raw rates, so the pointer meets the end of the ring
// as drawn. Subtracting 90 degrees moves the start to the top, and as y grows downwards, a growing
// angle runs clockwise. For "0.30" and "0.20" around (50, 50) with radius 50, the sum 0.5 gives 90
// degrees and the point (50, 100). A sum above 1 is held at the top.
QPointF ECStatisticsShoppGuideSalesRevenueCell::poperPoint(const QStringList &segments, const QPointF &centre, double radius)
{
    double sum = 0;
    for (const QString &segment : segments)
        sum += segment.toDouble();
    sum = std::min(sum, 1.0);
    const double angle = (360.0 * sum - 90.0) * M_PI / 180.0;
    return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}

// Cut, not rounded: 87.9 gives "87%". There is no upper limit, so 120.5 gives "120%".
QString ECStatisticsShoppGuideSalesRevenueCell::completionText(double rate)
{
    return QStringLiteral("%1%").arg(qint64(std::trunc(rate)));
}

void ECStatisticsShoppGuideSalesRevenueCell::dataFill(const QNBaseModelPtr &model)
{
    const auto figures = std::static_pointer_cast<ECStatisticsShoppGuideModel>(model);
    if (!figures || !m_performance)
        return;
    // Set before layoutParts, which also places an existing pop-over from these segments.
    m_segments = segmentsOf(figures->saleAmountRate, figures->deliveryAmountRate);
    m_performance->setText(figures->salesPerformanceAmount);
    // The figure's width follows its text.
    layoutParts();
    m_sales->setText(figures->saleAmount);
    m_send->setText(figures->deliveryAmount);
    m_rank->setText(QStringLiteral("业绩排名:%1").arg(figures->saleAmountRanking));
    // Without a target m_chart is null, so nothing below may run.
    if (!m_hasTarget)
        return;
    m_chart->setScals(m_segments);
    m_chart->setSubTitle(figures->sellingProgramAmount);
    // Made on the first fill and kept for later ones. Its parent is the content view, not the
    // ring's panel, as a child widget is clipped to its parent and this one reaches past the ring.
    // show() is needed because a child added to a visible parent stays hidden.
    if (!m_poper) {
        m_poper = new ECPDSingleChartPoper(QRect(0, 0, kPoperSize, kPoperSize), contentView());
        m_poper->setObjectName(QStringLiteral("poperView"));
        m_poper->show();
    }
    m_poper->setTitle(completionText(figures->sellingCompleteRate));
    // layoutParts above could not place a pop-over that did not exist yet, so the first fill
    // depends on this call.
    placePoper();
}

void ECStatisticsShoppGuideSalesRevenueCell::placePoper()
{
    if (!m_poper || !m_chart)
        return;
    // The chart lies inside m_panBG while the pop-over lies in the content view, so the centre has
    // to be mapped between them.
    const QPointF centre = m_chart->mapTo(contentView(), QPointF(m_chart->width() / 2.0, m_chart->height() / 2.0));
    const QPointF point = poperPoint(m_segments, centre, m_chart->width() / 2.0);
    m_poper->move(int(std::lround(point.x() - 25)), int(std::lround(point.y() - 21)));
    m_poper->raise();
}

void ECStatisticsShoppGuideSalesRevenueCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    layoutParts();
}

void ECStatisticsShoppGuideSalesRevenueCell::layoutParts()
{
    if (!m_performance)
        return;
    const int left = kCardInset + kCardPadding;
    const int right = width() - kCardInset - kCardPadding;
    // At width 375 the texts get 315, or 195 beside the ring, after its 100 and a gap of 20.
    const int textWidth = m_hasTarget ? right - left - kRingSize - 20 : right - left;
    m_unit->setGeometry(left, 15, textWidth, 18);
    // The figure as wide as its text, the bare currency name right after it.
    const int unitWidth = m_singleUnit->fontMetrics().horizontalAdvance(m_singleUnit->text()) + 4;
    // The cap keeps room for the currency name: a very long figure is clipped rather than pushing
    // the name out of the text column.
    const int figureWidth = qMin(m_performance->fontMetrics().horizontalAdvance(m_performance->text()) + 4, textWidth - unitWidth);
    m_performance->setGeometry(left, 35, qMax(0, figureWidth), 30);
    m_singleUnit->setGeometry(left + qMax(0, figureWidth), 45, unitWidth, 18);
    m_saleUnit->setGeometry(left, 72, textWidth / 2, 18);
    m_sendUnit->setGeometry(left + textWidth / 2, 72, textWidth / 2, 18);
    m_sales->setGeometry(left, 92, textWidth / 2, 20);
    m_send->setGeometry(left + textWidth / 2, 92, textWidth / 2, 20);
    m_rank->setGeometry(left, m_hasTarget ? 130 : 92 + 24, textWidth, 18);
    if (m_panBG) {
        m_panBG->setGeometry(right - kRingSize, 30, kRingSize, kRingSize);
        placePoper();
    }
}

#include "moc_ECStatisticsShoppGuideSalesRevenueCell.cpp"
