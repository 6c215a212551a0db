/*
 * Stacks a title and an amount in two labels that start with placeholder texts; the setters
 * replace the texts as given, with no formatting, so the caller adds the currency sign.
 */
#include "ECGuideRewardInfoItemView.h"

#include "ECGuideRewardStyle.h"

#include <QLabel>

ECGuideRewardInfoItemView::ECGuideRewardInfoItemView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_titleLabel = S::label(this, S::systemFont(15), S::hex(S::kGreyText));
    m_titleLabel->setText(QStringLiteral("未入账"));
    m_contentLabel = S::label(this, S::systemFont(16, true), S::hex(S::kTitleColour));
    m_contentLabel->setText(QStringLiteral("￥0.00"));
}

void ECGuideRewardInfoItemView::setTitleStr(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECGuideRewardInfoItemView::setContentStr(const QString &content)
{
    m_contentLabel->setText(content);
}

void ECGuideRewardInfoItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title hangs from the top and the amount stands on the bottom, so extra height widens the
    // gap; below 82 high the two would overlap.
    m_titleLabel->setGeometry(0, 20, width(), 21);
    m_contentLabel->setGeometry(0, height() - 18 - 23, width(), 23);
}

#include "moc_ECGuideRewardInfoItemView.cpp"
