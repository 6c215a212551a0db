/*
 * Shows a centred title and a "不使用" button at the right edge, and passes clicks on the button to a
 * block set by the owner. It knows nothing about cards, so different sheets can share it.
 * Positions depend only on the widget's own size and are computed again on each resize.
 */
#include "ECSettlementGiftCardHeaderView.h"

#include "ECSettlementDeductionStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kGiftHeaderUnuseWidth = 50;
constexpr int kGiftHeaderUnuseHeight = 22;
constexpr int kGiftHeaderUnuseRight = 16;
} // namespace

ECSettlementGiftCardHeaderView::ECSettlementGiftCardHeaderView(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECSettlementDeductionStyle;
    S::setBackground(this, S::theme(S::kAssistSexId));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("giftCardHeaderTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::systemFont(15, true));
    S::setTextColor(m_titleLabel, S::hex(S::kBlack));
    m_unuseButton = new QPushButton(QStringLiteral("不使用"), this);
    m_unuseButton->setObjectName(QStringLiteral("giftCardHeaderUnuse"));
    m_unuseButton->setFlat(true);
    m_unuseButton->setFont(S::systemFont(15));
    m_unuseButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;}")
                                     .arg(S::hex(S::kBlack).name()));
    // The block is looked up at the moment of the click, so the owner can set it after
    // construction; without one a click does nothing.
    connect(m_unuseButton, &QPushButton::clicked, this, [this] {
        if (onClickUnuseBlock)
            onClickUnuseBlock();
    });
    placeViews();
}

void ECSettlementGiftCardHeaderView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ECSettlementGiftCardHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeViews();
}

void ECSettlementGiftCardHeaderView::placeViews()
{
    const int w = width();
    const int h = height();
    // For a header of 375 by 50 the button starts at x 375 - 16 - 50 = 309 and y 14. The title
    // keeps 66 free on both sides and is 375 - 132 = 243 wide, ending exactly where the button
    // begins.
    m_unuseButton->setGeometry(w - kGiftHeaderUnuseRight - kGiftHeaderUnuseWidth, (h - kGiftHeaderUnuseHeight) / 2,
                               kGiftHeaderUnuseWidth, kGiftHeaderUnuseHeight);
    // Centred in the whole header, clear of the button on either side.
    const int side = kGiftHeaderUnuseRight + kGiftHeaderUnuseWidth;
    // Below a width of 132 nothing is left for the title, and its width is held at 0.
    m_titleLabel->setGeometry(side, 0, qMax(0, w - 2 * side), h);
}

#include "moc_ECSettlementGiftCardHeaderView.cpp"
