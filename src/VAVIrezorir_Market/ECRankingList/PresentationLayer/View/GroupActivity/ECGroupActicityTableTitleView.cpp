/*
 * Shows five column titles in a row at fixed offsets from the left, with the reward column tied to
 * the right edge and the total column taking what is left between them. The labels are made once
 * with default texts; setHeaderTitleArr() replaces the texts and leaves the positions to
 * resizeEvent().
 */
#include "ECGroupActicityTableTitleView.h"

#include "ECGroupActivityStyle.h"

#include <QLabel>

ECGroupActicityTableTitleView::ECGroupActicityTableTitleView(QWidget *parent) : QWidget(parent)
{
    subViewInit();
}

void ECGroupActicityTableTitleView::subViewInit()
{
    const auto make = [this](const QString &text, Qt::Alignment alignment) {
        auto *label = new QLabel(text, this);
        label->setFont(ECGroupActivityStyle::systemFont(12));
        ECGroupActivityStyle::setTextColor(label, ECGroupActivityStyle::otherText());
        label->setAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    m_rankLabel = make(QStringLiteral("排名"), Qt::AlignLeft);
    m_brandLabel = make(QStringLiteral("品牌"), Qt::AlignLeft);
    m_roleLabel = make(QStringLiteral("导购"), Qt::AlignLeft);
    m_totalLabel = make(QStringLiteral("实收金额"), Qt::AlignHCenter);
    m_rewardLabel = make(QStringLiteral("预计奖励"), Qt::AlignRight);
}

void ECGroupActicityTableTitleView::setHeaderTitleArr(const QStringList &titles)
{
    m_headerTitleArr = titles;
    const QList<QLabel *> labels{m_rankLabel, m_brandLabel, m_roleLabel, m_totalLabel, m_rewardLabel};
    const QStringList fallbacks{QStringLiteral("排名"), QStringLiteral("品牌"), QStringLiteral("导购"),
                                QStringLiteral("应收金额"), QStringLiteral("预计奖励")};
    // Titles are matched by position, so this order has to follow that of the incoming list. Three
    // titles fill the first three labels and the last two get their fallbacks; titles after the
    // fifth are ignored.
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(i < titles.size() ? titles.at(i) : fallbacks.at(i));
}

void ECGroupActicityTableTitleView::resizeEvent(QResizeEvent *)
{
    const int w = width();
    // Centres the 30-high labels vertically; a row 30 high gives 0.
    const int y = (height() - 30) / 2;
    m_rankLabel->setGeometry(10, y, 35, 30);
    m_brandLabel->setGeometry(55, y, 70, 30);
    m_roleLabel->setGeometry(130, y, 90, 30);
    m_rewardLabel->setGeometry(w - 70, y, 60, 30);
    // At a width of 355 the total column runs from 225 to 280, which leaves 5 before the reward
    // column at 285. At 300 or less its width is 0 and the text disappears.
    m_totalLabel->setGeometry(225, y, qMax(0, w - 75 - 225), 30);
}

#include "moc_ECGroupActicityTableTitleView.cpp"
