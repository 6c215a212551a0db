/*
 * Adds a third row to the plain item: a comparison text with an arrow behind it. A model goes
 * through the base class first, then sets the text and picks the arrow, and layoutTexts places
 * both. The arrow's position depends on the measured text, so a changed text has to be followed by
 * layoutTexts.
 */
#include "ECStatisticsDataOverviewIndicatorsTwoItem.h"

#include "ECStatisticsDataOverviewStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

using namespace ECStatisticsDataOverviewStyle;

ECStatisticsDataOverviewIndicatorsTwoItem::ECStatisticsDataOverviewIndicatorsTwoItem(const QRect &frame,
                                                                                     QWidget *parent)
    : ECStatisticsDataOverviewIndicatorsOneItem(frame, parent)
{
    m_cellRato = new QLabel(this);
    m_cellRato->setObjectName(QStringLiteral("cellRato"));
    m_cellRato->setTextFormat(Qt::PlainText);
    m_cellRato->setFont(systemFont(kItemRatioFontSize));
    setTextColor(m_cellRato, theme(kLightText));
    m_cellImageView = new PZImageView(this);
    m_cellImageView->setObjectName(QStringLiteral("cellImageView"));
    m_cellImageView->hide();
    // Virtual calls made while the base constructor runs don't reach this class's override, so the
    // new row gets its first placement here.
    layoutTexts();
}

void ECStatisticsDataOverviewIndicatorsTwoItem::setIndicatorssModel(const ECStatisticsDataOverIndicatorssModelPtr &model)
{
    ECStatisticsDataOverviewIndicatorsOneItem::setIndicatorssModel(model);
    m_cellRato->setText(model ? model->indexRatio : QString());
    const qint64 flag = model ? model->indexFlag : 0;
    // A missing model counts as flag 0 and hides the arrow. 1 shows up, and every other value,
    // negative ones included, shows down.
    if (flag == 0) {
        m_arrowName.clear();
        m_cellImageView->hide();
    } else {
        m_arrowName = flag == 1 ? QN_PICTURE("ECStatistics_Indicators_up") : QN_PICTURE("ECStatistics_Indicators_down");
        m_cellImageView->setImage(QNImageAsset::imageNamed(m_arrowName));
        m_cellImageView->show();
    }
    layoutTexts();
}

void ECStatisticsDataOverviewIndicatorsTwoItem::layoutTexts()
{
    ECStatisticsDataOverviewIndicatorsOneItem::layoutTexts();
    if (!m_cellRato)
        return;
    // The arrow follows the comparison text.
    const int ratioWidth = qMin(textWidth() - kItemArrowSize - kItemArrowGap,
                                m_cellRato->fontMetrics().horizontalAdvance(m_cellRato->text()));
    // With a text width of 100 the ratio gets at most 86, so a long text is cut and the arrow
    // still fits. A text 60 wide at inset 15 puts the arrow at x 77, y 66.
    m_cellRato->setGeometry(leftCon(), kItemRatioTop, qMax(0, ratioWidth), kItemRatioHeight);
    m_cellImageView->setGeometry(leftCon() + qMax(0, ratioWidth) + kItemArrowGap,
                                 kItemRatioTop + (kItemRatioHeight - kItemArrowSize) / 2, kItemArrowSize, kItemArrowSize);
}

#include "moc_ECStatisticsDataOverviewIndicatorsTwoItem.cpp"
