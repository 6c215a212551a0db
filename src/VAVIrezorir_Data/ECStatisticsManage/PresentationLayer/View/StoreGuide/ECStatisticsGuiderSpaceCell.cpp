/*
 * Ties a spacer's height and its rounded end to one flag: setIsTopSpace marks the row as the
 * card's first or its last, and spaceHeight reads the same flag, so the two agree.
 */
#include "ECStatisticsGuiderSpaceCell.h"

#include "ECStatisticsGuideStyle.h"

ECStatisticsGuiderSpaceCell::ECStatisticsGuiderSpaceCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    setIsTopSpace(false);
}

void ECStatisticsGuiderSpaceCell::setIsTopSpace(bool top)
{
    m_isTopSpace = top;
    setIsFirst(top);
    setIsLast(!top);
}

int ECStatisticsGuiderSpaceCell::spaceHeight() const
{
    return m_isTopSpace ? ECStatisticsGuideStyle::kTopSpaceHeight : ECStatisticsGuideStyle::kBottomSpaceHeight;
}

#include "moc_ECStatisticsGuiderSpaceCell.cpp"
