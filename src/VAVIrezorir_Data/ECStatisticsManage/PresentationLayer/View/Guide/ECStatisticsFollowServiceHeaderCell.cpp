/*
 * Shows a fixed caption with a count below it on a rounded card cell. The constructor makes both
 * labels in the content view, setServiceClientNum changes just the count, and resizeEvent places
 * the two at fixed heights.
 */
#include "ECStatisticsFollowServiceHeaderCell.h"

#include "ECStatisticsGuideStyle.h"

#include <QLabel>

using namespace ECStatisticsGuideStyle;

ECStatisticsFollowServiceHeaderCell::ECStatisticsFollowServiceHeaderCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_caption = new QLabel(QStringLiteral("服务客户数"), contentView());
    m_caption->setFont(systemFont(12));
    setTextColor(m_caption, secondaryText());
    m_count = new QLabel(contentView());
    m_count->setObjectName(QStringLiteral("countTabel"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setFont(systemFont(18, true));
    setTextColor(m_count, titleText());
}

void ECStatisticsFollowServiceHeaderCell::setServiceClientNum(const QString &count)
{
    // The page's text as it is: an empty count stays empty.
    m_count->setText(count);
}

void ECStatisticsFollowServiceHeaderCell::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first, then the labels are placed in its content view.
    ECGuideRoundCornersCell::resizeEvent(event);
    // Card inset plus padding, so both labels share one left edge inside the card.
    const int left = kCardInset + kCardPadding;
    m_caption->setGeometry(left, 8, 120, 18);
    m_count->setGeometry(left, 28, 200, 26);
}

#include "moc_ECStatisticsFollowServiceHeaderCell.cpp"
