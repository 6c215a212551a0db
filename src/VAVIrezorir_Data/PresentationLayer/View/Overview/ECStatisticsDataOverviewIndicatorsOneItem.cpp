/*
 * Shows one indicator as a name above a bold value, both starting at the same left inset.
 * setLeftType() picks that inset, and layoutTexts() applies it whenever the inset or the item's
 * size changes.
 */
#include "ECStatisticsDataOverviewIndicatorsOneItem.h"

#include "ECStatisticsDataOverviewStyle.h"

#include <QLabel>

using namespace ECStatisticsDataOverviewStyle;

ECStatisticsDataOverviewIndicatorsOneItem::ECStatisticsDataOverviewIndicatorsOneItem(const QRect &frame,
                                                                                     QWidget *parent)
    : QWidget(parent), m_myframe(frame)
{
    m_cellName = new QLabel(this);
    m_cellName->setObjectName(QStringLiteral("cellName"));
    m_cellName->setTextFormat(Qt::PlainText);
    m_cellName->setFont(systemFont(kItemNameFontSize));
    setTextColor(m_cellName, theme(kSecondText));
    m_cellValue = new QLabel(this);
    m_cellValue->setObjectName(QStringLiteral("cellValue"));
    m_cellValue->setTextFormat(Qt::PlainText);
    m_cellValue->setFont(systemFont(kItemValueFontSize, true));
    setTextColor(m_cellValue, theme(kTitleText));
    setGeometry(frame);
    // Called directly, since a widget that is not yet shown gets no resize event from
    // setGeometry().
    layoutTexts();
}

// A null model blanks both texts. No new layout is needed, because the label widths follow the
// item and not the text.
void ECStatisticsDataOverviewIndicatorsOneItem::setIndicatorssModel(const ECStatisticsDataOverIndicatorssModelPtr &model)
{
    m_indicatorssModel = model;
    m_cellName->setText(model ? model->indexName : QString());
    m_cellValue->setText(model ? model->indexValue : QString());
}

// Types 0, 1 and 2 each have their own inset. Another value is stored but keeps the inset and
// layout as they were.
void ECStatisticsDataOverviewIndicatorsOneItem::setLeftType(qint64 leftType)
{
    m_leftType = leftType;
    switch (leftType) {
    case 0: m_leftCon = kLeftInsetFirst; break;
    case 1: m_leftCon = kLeftInsetSecond; break;
    case 2: m_leftCon = kLeftInsetThird; break;
    default: return;
    }
    layoutTexts();
}

// Held at zero when the item is narrower than its inset and right margin together.
int ECStatisticsDataOverviewIndicatorsOneItem::textWidth() const
{
    return qMax(0, width() - m_leftCon - kItemRight);
}

void ECStatisticsDataOverviewIndicatorsOneItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTexts();
}

void ECStatisticsDataOverviewIndicatorsOneItem::layoutTexts()
{
    m_cellName->setGeometry(m_leftCon, kItemNameTop, textWidth(), kItemNameHeight);
    m_cellValue->setGeometry(m_leftCon, kItemValueTop, textWidth(), kItemValueHeight);
}

#include "moc_ECStatisticsDataOverviewIndicatorsOneItem.cpp"
