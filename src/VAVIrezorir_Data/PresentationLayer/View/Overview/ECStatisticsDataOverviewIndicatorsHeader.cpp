/*
 * Shows a section title with its explanation button on the left and a text for the update time on
 * the right. setUpdateTime() is the one way the text changes here, and it lays the row out again
 * because the button's width follows its text. Taps on the explanation button go through
 * desAction() to the block, if one is set.
 */
#include "ECStatisticsDataOverviewIndicatorsHeader.h"

#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewStyle.h"
#include "ECStatisticsDataOverviewViews.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPushButton>

using namespace ECStatisticsDataOverviewStyle;

ECStatisticsDataOverviewIndicatorsHeader::ECStatisticsDataOverviewIndicatorsHeader(QWidget *parent) : QWidget(parent)
{
    setBackground(this, white());
    resize(UIView_Extension::screenWidth(), int(ECStatisticsDataOverViewModel::kSectionHeaderHeight));
    m_titleLabel = ECStatisticsDataOverviewViews::headerTitle(this, QStringLiteral("核心指标"));
    m_desBtn = ECStatisticsDataOverviewViews::desButton(this);
    connect(m_desBtn, &QPushButton::clicked, this, [this] { desAction(m_desBtn); });
    m_timeBtn = new QPushButton(this);
    m_timeBtn->setObjectName(QStringLiteral("timeBtn"));
    m_timeBtn->setFlat(true);
    m_timeBtn->setFocusPolicy(Qt::NoFocus);
    m_timeBtn->setFont(systemFont(kUpdateTimeFontSize));
    m_timeBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; text-align: right; }")
                                 .arg(theme(kLightText).name()));
    // Hidden until setUpdateTime() brings a text that is not empty.
    m_timeBtn->hide();
    layoutViews();
}

void ECStatisticsDataOverviewIndicatorsHeader::setUpdateTime(const QString &updateTime)
{
    m_updateTime = updateTime;
    m_timeBtn->setText(updateTime);
    m_timeBtn->setVisible(!updateTime.isEmpty());
    layoutViews();
}

void ECStatisticsDataOverviewIndicatorsHeader::desAction(QPushButton *button)
{
    if (desActionBlock)
        desActionBlock(button);
}

void ECStatisticsDataOverviewIndicatorsHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

// The time is set against the right margin but never starts left of the title's end. If the title
// ends at 150 and the time would start at 120, it starts at 150 and loses 30 of its width instead
// of covering the title.
void ECStatisticsDataOverviewIndicatorsHeader::layoutViews()
{
    const int titleRight = ECStatisticsDataOverviewViews::layoutTitle(this, m_titleLabel, m_desBtn);
    const int timeWidth = m_timeBtn->fontMetrics().horizontalAdvance(m_updateTime) + 4;
    const int left = qMax(titleRight, width() - kHeaderRight - timeWidth);
    m_timeBtn->setGeometry(left, 0, qMax(0, width() - kHeaderRight - left), height());
}

#include "moc_ECStatisticsDataOverviewIndicatorsHeader.cpp"
