/*
 * Draws one timeline row and computes its height without needing a cell. heightForRecord() and
 * layoutViews() add up the same constants and measure the text with the same helper, so a change
 * to one must be matched in the other. Colour is handled apart from geometry:
 * changeTopHightColor() paints the whole row, then setIndexPath() adjusts the second row's upper
 * line.
 */
#include "ECExtendedTrackingListCell.h"

#include "ECTSPublicStyle.h"
#include "QNRoundedBox.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
constexpr int kETCDot = 6;
constexpr int kETCDotLeft = 14;
constexpr int kETCTimeTop = 20;
constexpr int kETCTimeHeight = 20;
constexpr int kETCGap = 8;
constexpr int kETCRight = 20;
constexpr int kETCContentGap = 4;
constexpr int kETCBottom = 10;


// Left edge of both labels: 14 + 6 + 8 = 28.
int etcTextLeft() { return kETCDotLeft + kETCDot + kETCGap; }

// The font here must stay equal to the one the constructor gives m_contentLabel, or rows get the
// wrong height. The width is kept to at least 1, and the 100000 only leaves the text room to grow
// downwards.
double etcContentHeight(const QString &text, double width)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(ECTSPublicStyle::systemFont(10));
    return metrics.boundingRect(QRectF(0, 0, qMax(1.0, width), 100000), Qt::TextWordWrap | Qt::TextWrapAnywhere, text)
        .height();
}
} // namespace

ECExtendedTrackingListCell::ECExtendedTrackingListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECOrderRecordTimelineCell(style, reuseIdentifier, parent)
{
    m_timeLabel->setFont(ECTSPublicStyle::systemFont(14));
    m_contentLabel->setFont(ECTSPublicStyle::systemFont(10));
    // Gives a new cell a defined colour before any row is assigned. Called from a constructor, it
    // runs this class's version.
    changeTopHightColor(true);
}

void ECExtendedTrackingListCell::changeTopHightColor(bool highlighted)
{
    m_highlighted = highlighted;
    const QColor colour = highlighted ? ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId) : ECTSPublicStyle::hex(kGreyHex);
    // A round dot: the colour painted as a circle (a style-sheet radius on a filled view paints nothing).
    QNRoundedBox::apply(m_topCircleView, {kETCDot / 2.0, colour, 0, QColor(), true});
    setLineColour(m_topFlowLineView, colour);
    setLineColour(m_bottomFlowLineView, colour);
    ECTSPublicStyle::setTextColor(m_timeLabel, colour);
    ECTSPublicStyle::setTextColor(m_contentLabel, colour);
}

void ECExtendedTrackingListCell::setIndexPath(const QNIndexPath &indexPath)
{
    // The base call comes first so that any recolouring it does cannot undo the upper line's
    // colour set below.
    ECOrderRecordTimelineCell::setIndexPath(indexPath);
    // The line that leaves the first, highlighted dot.
    if (indexPath.row == 1)
        setLineColour(m_topFlowLineView, ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId));
}

void ECExtendedTrackingListCell::fill(const ECExtendTrackingListModel &record)
{
    m_timeLabel->setText(record.time);
    m_contentLabel->setText(record.operationContext);
    // The content label's height depends on its text, so the layout has to follow the new text.
    layoutViews();
}

double ECExtendedTrackingListCell::heightForRecord(const ECExtendTrackingListModel &record, double width)
{
    // At a width of 375 the text gets 375 - 28 - 20 = 327. Text 24 high then makes a row of 20 +
    // 20 + 4 + 24 + 10 = 78; an empty text makes 54.
    const double textWidth = width - etcTextLeft() - kETCRight;
    return kETCTimeTop + kETCTimeHeight + kETCContentGap + etcContentHeight(record.operationContext, textWidth) + kETCBottom;
}

void ECExtendedTrackingListCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int textWidth = qMax(1, w - etcTextLeft() - kETCRight);
    m_timeLabel->setGeometry(etcTextLeft(), kETCTimeTop, textWidth, kETCTimeHeight);
    const int contentTop = kETCTimeTop + kETCTimeHeight + kETCContentGap;
    // Adding 0.5 before the cast rounds to the nearest whole: 23.6 becomes 24.
    const int contentHeight = int(etcContentHeight(m_contentLabel->text(), textWidth) + 0.5);
    m_contentLabel->setGeometry(etcTextLeft(), contentTop, textWidth, contentHeight);
    // Centres the dot on the time line: 20 + (20 - 6) / 2 = 27.
    const int dotTop = kETCTimeTop + (kETCTimeHeight - kETCDot) / 2;
    m_topCircleView->setGeometry(kETCDotLeft, dotTop, kETCDot, kETCDot);
    // A view two points wide centred on the dot, its line in the middle.
    const int lineX = kETCDotLeft + kETCDot / 2 - 1;
    m_topFlowLineView->setGeometry(lineX, 0, 2, dotTop);
    // The lower line stops at the row's end or 10 below the text, whichever comes first. With h =
    // 78 and text 24 high it runs from 33 to 78, so 45 long; a cell still too small gets length 0.
    const int lineBottom = qMin(h, contentTop + contentHeight + kETCBottom);
    m_bottomFlowLineView->setGeometry(lineX, dotTop + kETCDot, 2, qMax(0, lineBottom - dotTop - kETCDot));
}

#include "moc_ECExtendedTrackingListCell.cpp"
