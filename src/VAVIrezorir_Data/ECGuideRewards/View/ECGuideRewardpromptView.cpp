/*
 * Draws a fixed bar from two icon-and-text buttons that share one transparent style, placed by
 * hand in resizeEvent instead of by a layout. The left one is only a note. The right one forwards
 * its click to guideRewardpromptDescBlock, which is looked up at click time, so the owner may set
 * it after construction or leave it empty.
 */
#include "ECGuideRewardpromptView.h"

#include "ECGuideRewardStyle.h"
#include "QNImageAsset.h"

#include <QPushButton>

ECGuideRewardpromptView::ECGuideRewardpromptView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setObjectName(QStringLiteral("rewardPromptBar"));
    S::card(this, S::hex(S::kPromptBar), 5);
    const QString buttonSheet = S::boxSheet("QPushButton", Qt::transparent, S::hex(S::kPromptText), QColor(), 0, QStringLiteral("text-align: left;"));
    m_contentButton = new QPushButton(QStringLiteral("仅支持特殊商品提成"), this);
    m_contentButton->setFont(S::systemFont(13));
    m_contentButton->setStyleSheet(buttonSheet);
    m_contentButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_Guide_Yellow_!_Icon")))));
    m_contentButton->setFocusPolicy(Qt::NoFocus);
    // The note is a button only to get an icon beside its text; with mouse events passing through,
    // it can't be pressed.
    m_contentButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_promptButton = new QPushButton(QStringLiteral("结算说明"), this);
    m_promptButton->setFont(S::systemFont(13));
    m_promptButton->setStyleSheet(buttonSheet);
    m_promptButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECStatistics_Des")))));
    m_promptButton->setLayoutDirection(Qt::RightToLeft); // the picture right of the title
    connect(m_promptButton, &QPushButton::clicked, this, [this] {
        if (guideRewardpromptDescBlock)
            guideRewardpromptDescBlock();
    });
}

void ECGuideRewardpromptView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_contentButton->setGeometry(5, (height() - 22) / 2, 150, 22);
    // Measured from the right edge: a bar 375 wide and 40 high puts this button at x 285, y 9.
    m_promptButton->setGeometry(width() - 10 - 80, (height() - 22) / 2, 80, 22);
}

#include "moc_ECGuideRewardpromptView.cpp"
