/*
 * Adds a state text and a transparent button to the title, arrow and line of the base row. Layout
 * runs the base pass first, then measures leftwards from the arrow it placed and shortens the
 * title to fit. The button is exposed through rightBtn(); its tap is not handled here.
 */
#include "AMSystemAuthoritTVCell.h"

#include "AMAccountCentreStyle.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

namespace {
constexpr int kAuthoritStateGap = 2;
constexpr int kAuthoritStateWidth = 90;
} // namespace

AMSystemAuthoritTVCell::AMSystemAuthoritTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : AMPrivacyAuthoritTVCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_rightTitleLabel =
        PZLabel::label(QString(), AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    m_rightTitleLabel->setParent(content);
    m_rightTitleLabel->setObjectName(QStringLiteral("rightTitleLabel"));
    m_rightTitleLabel->setBackgroundColor(std::nullopt);
    m_rightTitleLabel->setTextFormat(Qt::PlainText);
    m_rightTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightBtn = PZButton::button(QString());
    m_rightBtn->setParent(content);
    m_rightBtn->setObjectName(QStringLiteral("rightBtn"));
    m_rightBtn->setFocusPolicy(Qt::NoFocus);
    // Only a tap area: the state text and the arrow under it stay in sight.
    UIView_PZ::setBackgroundColor(m_rightBtn, std::nullopt);
    m_rightBtn->raise();
}

void AMSystemAuthoritTVCell::updateTitle(const QString &title, bool allow)
{
    m_titleLabel->setText(title);
    m_topLineView->show();
    m_rightTitleLabel->setText(allow ? QStringLiteral("允许访问") : QStringLiteral("未允许访问"));
    // Set for both states, so a reused row does not keep the other state's colour.
    m_rightTitleLabel->setTextColor(allow ? AMAccountCentreStyle::textColor() : UIColor_PZ::brandColor(1));
}

void AMSystemAuthoritTVCell::layoutViews()
{
    AMPrivacyAuthoritTVCell::layoutViews();
    // A resize that comes before the constructor has made the label gets the base layout alone.
    if (!m_rightTitleLabel)
        return;
    const int h = contentView()->height();
    const QRect arrow = m_iconArrow->geometry();
    const int right = arrow.left() - kAuthoritStateGap;
    // With the arrow at x 292, right is 290 and the state covers 200 to 289, leaving the gap of 2
    // before the arrow.
    const QRect state(right - kAuthoritStateWidth, 0, kAuthoritStateWidth, h);
    m_rightTitleLabel->setGeometry(state);
    // QRect::right() is the last pixel inside, hence the + 1: for an arrow 14 wide at 292 it is
    // 305, and the width is 306 - 200 = 106, that is 90 + 2 + 14.
    m_rightBtn->setGeometry(state.left(), 0, arrow.right() + 1 - state.left(), h);
    // The title stops where the state begins.
    m_titleLabel->setGeometry(m_titleLabel->x(), 0, qMax(0, state.left() - m_titleLabel->x()), h);
    m_rightBtn->raise();
}

#include "moc_AMSystemAuthoritTVCell.cpp"
