#include "ECActivitySectionHeaderView.h"

#include "ECRankingViewStyle.h"
#include "QNScreen.h"

#include <QLabel>

namespace {
QLabel *ecSectionTitle(QWidget *parent, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECRankingViewStyle::systemFont(12));
    label->setAlignment(alignment | Qt::AlignVCenter);
    ECRankingViewStyle::setTextColor(label, ECRankingViewStyle::theme(ECRankingViewStyle::kTextTheme));
    return label;
}
} // namespace

ECActivitySectionHeaderView::ECActivitySectionHeaderView(QWidget *parent) : QWidget(parent)
{
    subViewInit();
}

ECActivitySectionHeaderView::~ECActivitySectionHeaderView() = default;

void ECActivitySectionHeaderView::subViewInit()
{
    using namespace ECRankingViewStyle;
    plate(this, hex(kHeaderBackground));
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("ecRankHeaderStrip"));
    m_contentView->setAttribute(Qt::WA_StyledBackground, true);
    // Only the strip's top corners are round.
    m_contentView->setStyleSheet(QStringLiteral("#ecRankHeaderStrip { background-color: %1; border-top-left-radius: 10px;"
                                                " border-top-right-radius: 10px; }")
                                     .arg(hex(kHeaderStrip).name()));
    m_rankLabel = ecSectionTitle(m_contentView, QStringLiteral("排名"), Qt::AlignHCenter);
    m_roleLabel = ecSectionTitle(m_contentView, QStringLiteral("导购"), Qt::AlignLeft);
    m_totalLabel = ecSectionTitle(m_contentView, QStringLiteral("排行金额"), Qt::AlignHCenter);
    m_rewardLabel = ecSectionTitle(m_contentView, QStringLiteral("预计奖励"), Qt::AlignHCenter);
    layoutTitles();
}

void ECActivitySectionHeaderView::setAmountTypeDesc(const QString &amountTypeDesc)
{
    m_amountTypeDesc = amountTypeDesc;
}

void ECActivitySectionHeaderView::setRankType(qint64 rankType)
{
    m_rankType = rankType;
    m_totalLabel->setText(rankType == 1 ? m_amountTypeDesc : QStringLiteral("开卡数"));
}

void ECActivitySectionHeaderView::setStatus(qint64 status)
{
    m_status = status;
    m_rewardLabel->setText(status == 3 ? QStringLiteral("奖励金") : QStringLiteral("预计奖励"));
}

void ECActivitySectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTitles();
}

void ECActivitySectionHeaderView::layoutTitles()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_contentView->setGeometry(0, 0, screenWidth, 30);
    m_rankLabel->setGeometry(5, 0, 70, 30);
    m_roleLabel->setGeometry(75, 0, 100, 30);
    const int rewardLeft = screenWidth - 10 - 95;
    m_rewardLabel->setGeometry(rewardLeft, 0, 95, 30);
    m_totalLabel->setGeometry(175, 0, qMax(0, rewardLeft - 175), 30);
}

#include "moc_ECActivitySectionHeaderView.cpp"
