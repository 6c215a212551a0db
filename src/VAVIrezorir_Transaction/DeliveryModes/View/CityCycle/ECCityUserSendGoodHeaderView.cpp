/*
 * Fills a white panel with one remark text box and keeps its margins at every resize. The typed
 * text is read through textView().
 */
#include "ECCityUserSendGoodHeaderView.h"

#include "ECOrderPickupStyle.h"

#include "QNPlaceholderTextView.h"

namespace {
constexpr int kCityUserHeaderSide = 15;
constexpr int kCityUserHeaderTop = 10;
constexpr double kCityUserHeaderFont = 15;
} // namespace

ECCityUserSendGoodHeaderView::ECCityUserSendGoodHeaderView(QWidget *parent)
    : QWidget(parent)
{
    QNStylePalette::setBackground(this, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    // Qt fills a plain child widget from its palette only when this is on.
    setAutoFillBackground(true);
    m_textView = new QNPlaceholderTextView(this);
    m_textView->setObjectName(QStringLiteral("remarkTextView"));
    m_textView->setFont(ECOrderPickupStyle::font(kCityUserHeaderFont));
    m_textView->addPlaceHolder(QStringLiteral("请输入备注内容"));
    m_textView->setFrameShape(QFrame::NoFrame);
}

ECCityUserSendGoodHeaderView *ECCityUserSendGoodHeaderView::xibView()
{
    return new ECCityUserSendGoodHeaderView;
}

void ECCityUserSendGoodHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each margin counts twice: a panel of 375 by 245 gives a box of 345 by 225, and one smaller
    // than its margins gives 0.
    m_textView->setGeometry(kCityUserHeaderSide, kCityUserHeaderTop, qMax(0, width() - 2 * kCityUserHeaderSide),
                            qMax(0, height() - 2 * kCityUserHeaderTop));
}

#include "moc_ECCityUserSendGoodHeaderView.cpp"
