/*
 * Builds a one-line hint from two flat buttons: one carries the icon and text, the other closes.
 * The close button only calls the stored block; hiding the hint is left to whoever set that block.
 * Positions are worked out on each resize, the close button from the right edge and the text from
 * the left.
 */
#include "ECVerificationOrderStockupTipView.h"

#include "ECVerificationOrderStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

ECVerificationOrderStockupTipView::ECVerificationOrderStockupTipView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    S::setBackground(this, S::hex(S::kTipBackgroundHex));
    const QColor tipColour = S::hex(S::kTipTextHex);
    // The style sheet strips the native button frame and padding, so the buttons' geometry matches
    // their icon and text.
    const QString flat = QStringLiteral("QPushButton { background: transparent; border: none; color: %1; padding: 0;"
                                        " text-align: left; }")
                             .arg(tipColour.name());

    m_tipBtn = new QPushButton(QStringLiteral("同一提货人未备货的商品，可一键操作备货并完成核销"), this);
    m_tipBtn->setFont(S::systemFont(12));
    m_tipBtn->setStyleSheet(flat);
    S::setTextColor(m_tipBtn, tipColour);
    const int iconSide = int(S::kTipIconSide);
    m_tipBtn->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(QN_PICTURE("EC_Order_stockup_tip"), QSize(iconSide, iconSide)))));
    m_tipBtn->setIconSize(QSize(iconSide, iconSide));
    // A hint, not an action.
    m_tipBtn->setFocusPolicy(Qt::NoFocus);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setStyleSheet(flat);
    const int closeSide = int(S::kCloseSide);
    m_closeBtn->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(QN_PICTURE("ECNRGoods_Fitter_close"), QSize(closeSide, closeSide), tipColour))));
    m_closeBtn->setIconSize(QSize(closeSide, closeSide));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        // An empty std::function throws when called, so a click with no block set does nothing.
        if (m_closeBlock) {
            const CloseBlock block = m_closeBlock; // the block may replace itself
            block();
        }
    });
    resize(375, int(S::kTipHeight));
}

void ECVerificationOrderStockupTipView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    const int margin = int(S::kMargin);
    const int closeSide = int(S::kCloseSide);
    const int h = height();
    // At 375 by 32 the close button sits at x = 375 - 14 - 16 = 345 and y = (32 - 16) / 2 = 8.
    m_closeBtn->setGeometry(width() - margin - closeSide, (h - closeSide) / 2, closeSide, closeSide);
    const int tipHeight = qMin(h, m_tipBtn->sizeHint().height());
    // The extra 5 leaves room between icon and text. The cap keeps the text off the close button:
    // at width 375 it is 375 - 28 - 16 = 331, so a text that long ends at 14 + 331 = 345, just
    // where the button starts.
    const int tipWidth = qMin(m_tipBtn->sizeHint().width() + int(S::kTipImageGap),
                              qMax(0, width() - 2 * margin - closeSide));
    m_tipBtn->setGeometry(margin, (h - tipHeight) / 2, tipWidth, tipHeight);
}

#include "moc_ECVerificationOrderStockupTipView.cpp"
