/*
 * Builds the bar from child widgets that are each created on first request by their own getter, so
 * any method can use a getter without checking for null. The constructor calls the getters once in
 * stacking order and then layoutBar(), which places every child except the shadow by plain
 * arithmetic. The setters push the owner's values into labels and buttons, and those that change a
 * width or the send button's shape run layoutBar() again. Taps leave through the single action
 * block, with the send button passing through sendCouponsEvent() first.
 */
#include "ECSearchCustomerBottomView.h"

#include "ECBarShadow.h"
#include "ECCustomerBatchStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNButton.h"
#include "QNSVP.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QImage>
#include <QEvent>
#include <QLabel>

using namespace ECCustomerBatchStyle;

namespace {
// Wraps one colour in a 1x1 image, because the send button takes its per-state backgrounds as
// images and not as colours.
QImage sendBarColourImage(const QColor &colour)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}
} // namespace

ECSearchCustomerBottomView::ECSearchCustomerBottomView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECSearchCustomerBottomView"));
    // Views first, in the order they stack, then the layout.
    shadowImgView();
    // topView() and bottomView() are the parents of the labels and buttons. showCouponsBtn() has
    // to follow the title and the arrow, since later siblings lie on top and it must catch taps
    // across the whole strip.
    topView();
    titleLabel();
    arrowImageView();
    showCouponsBtn();
    lineView();
    bottomView();
    sendCouponsBtn();
    customerContentLabel();
    showListBtn();
    layoutBar();
}

double ECSearchCustomerBottomView::viewHeight() const
{
    return PZIphoneAdaptation::isIPhoneX() ? kSendBarSafeHeight : kSendBarHeight;
}

// The label lives on another widget and can be deleted with it. The QPointer then reads null, and
// the next call attaches a new shadow instead of returning a dangling pointer.
QLabel *ECSearchCustomerBottomView::shadowImgView()
{
    // 10 high above the bar, its bottom 1 pt below the coupon strip's top.
    if (!m_shadowImgView)
        m_shadowImgView = ECBarShadow::attach(this, QPixmap::fromImage(QNImageAsset::imageNamed(kPictureBarShadow)), 10, 1);
    return m_shadowImgView;
}

QWidget *ECSearchCustomerBottomView::topView()
{
    if (!m_topView) {
        m_topView = new QWidget(this);
        m_topView->setObjectName(QStringLiteral("couponStrip"));
        // A child QWidget fills itself from its palette only with autoFillBackground on.
        m_topView->setAutoFillBackground(true);
        setBackground(m_topView, hex(kWhiteHex));
    }
    return m_topView;
}

QWidget *ECSearchCustomerBottomView::lineView()
{
    if (!m_lineView) {
        m_lineView = new QWidget(this);
        m_lineView->setAutoFillBackground(true);
        setBackground(m_lineView, hex(kLineHex));
    }
    return m_lineView;
}

QWidget *ECSearchCustomerBottomView::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new QWidget(this);
        m_bottomView->setObjectName(QStringLiteral("customerStrip"));
        m_bottomView->setAutoFillBackground(true);
        setBackground(m_bottomView, hex(kWhiteHex));
    }
    return m_bottomView;
}

QLabel *ECSearchCustomerBottomView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(topView());
        m_titleLabel->setFont(batchFont(12));
        setTextColor(m_titleLabel, hex(kTitleHex));
    }
    return m_titleLabel;
}

QLabel *ECSearchCustomerBottomView::arrowImageView()
{
    if (!m_arrowImageView) {
        m_arrowImageView = new QLabel(topView());
        m_arrowImageView->setAlignment(Qt::AlignCenter);
        m_arrowImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureArrow, QSize(kCheckSize, kCheckSize))));
    }
    return m_arrowImageView;
}

QNButton *ECSearchCustomerBottomView::showCouponsBtn()
{
    if (!m_showCouponsBtn) {
        m_showCouponsBtn = new QNButton(topView());
        m_showCouponsBtn->setObjectName(QStringLiteral("showCouponsBtn"));
        // The block is read at tap time, so the owner may set or replace it after construction.
        // The check matters because calling an empty std::function throws.
        connect(m_showCouponsBtn, &QNButton::clicked, this, [this] {
            if (onClickCustomerBottomActionBlock)
                onClickCustomerBottomActionBlock(kActionShowCoupons);
        });
    }
    return m_showCouponsBtn;
}

QNButton *ECSearchCustomerBottomView::sendCouponsBtn()
{
    if (!m_sendCouponsBtn) {
        m_sendCouponsBtn = new QNButton(bottomView());
        m_sendCouponsBtn->setObjectName(QStringLiteral("sendCouponsBtn"));
        m_sendCouponsBtn->setTitle(QStringLiteral("立即赠送"));
        m_sendCouponsBtn->setTitleFont(batchFont(13, true));
        m_sendCouponsBtn->setTitleColor(hex(kWhiteHex));
        // Rounded 20 and cut to it, in either state.
        m_sendCouponsBtn->setCornerRadius(20);
        m_sendCouponsBtn->setBackgroundImage(sendBarColourImage(theme(kMainOneId)));
        m_sendCouponsBtn->setBackgroundImage(sendBarColourImage(hex(kSendDisabledHex)), QNControlState::Selected);
        // Disabled look until customers are counted.
        m_sendCouponsBtn->setSelected(true);
        connect(m_sendCouponsBtn, &QNButton::clicked, this, &ECSearchCustomerBottomView::sendCouponsEvent);
    }
    return m_sendCouponsBtn;
}

QLabel *ECSearchCustomerBottomView::customerContentLabel()
{
    if (!m_customerContentLabel) {
        m_customerContentLabel = new QLabel(m_isAlwaysShowForCoupon ? QString() : QStringLiteral("已选 0 人"), bottomView());
        m_customerContentLabel->setObjectName(QStringLiteral("customerContentLabel"));
        m_customerContentLabel->setFont(batchFont(14));
        setTextColor(m_customerContentLabel, hex(kCountHex));
    }
    return m_customerContentLabel;
}

QNButton *ECSearchCustomerBottomView::showListBtn()
{
    if (!m_showListBtn) {
        m_showListBtn = new QNButton(bottomView());
        m_showListBtn->setObjectName(QStringLiteral("showListBtn"));
        m_showListBtn->setTitle(QStringLiteral("查看"));
        m_showListBtn->setTitleFont(batchFont(14));
        m_showListBtn->setTitleColor(theme(kMainOneId));
        // No customer is counted yet. An explicit hide() also holds when the bar itself is shown
        // later, so the button waits for setCustomerCount().
        m_showListBtn->hide();
        connect(m_showListBtn, &QNButton::clicked, this, [this] {
            if (onClickCustomerBottomActionBlock)
                onClickCustomerBottomActionBlock(kActionShowCustomers);
        });
    }
    return m_showListBtn;
}

void ECSearchCustomerBottomView::setSelectCouponsMArr(const ECSendCouponsRows &coupons)
{
    m_selectCouponsMArr = coupons;
    // Null entries add nothing to the total but still count as a kind, because the kinds come from
    // the list size. Rows with 2, null and 3 coupons give 3 kinds and 5 coupons.
    qint64 total = 0;
    for (const ECSendCouponsRow &coupon : coupons) {
        if (coupon)
            total += coupon->checkNumber;
    }
    titleLabel()->setText(QStringLiteral("优惠券：已选 %1 种，共 %2 张券").arg(coupons.size()).arg(total));
    if (m_isAlwaysShowForCoupon)
        sendCouponsBtn()->setSelected(false);
}

void ECSearchCustomerBottomView::setCustomerCount(qint64 count)
{
    customerContentLabel()->setText(m_isAlwaysShowForCoupon ? QString() : QStringLiteral("已选 %1 人").arg(count));
    // In the send-goods look the count and "查看" stay hidden: a count update must not bring
    // "查看" back beside a hidden count.
    showListBtn()->setHidden(count <= 0 || m_couponsLabelHidden);
    sendCouponsBtn()->setSelected(count <= 0);
    // This must come after the line above, which greys the button at zero: with either flag on and
    // a count of 0, the button ends up enabled and a tap reports kActionSend. The flag setters
    // only store their value, so set the flags before handing over the count.
    if (m_isAlwaysShow || m_isAlwaysShowForCoupon)
        sendCouponsBtn()->setSelected(false);
    // The count label is as wide as its text and the list button sits right after it, so both move
    // when the number gains or loses a digit.
    layoutBar();
}

// Only visibility changes here: the lower strip keeps its place below the hidden one, and the send
// button stays visible. The stored flag lets setCustomerCount() respect this state later.
void ECSearchCustomerBottomView::setCouponsLabelHidden(bool hidden)
{
    m_couponsLabelHidden = hidden;
    topView()->setHidden(hidden);
    lineView()->setHidden(hidden);
    showListBtn()->setHidden(hidden);
    customerContentLabel()->setHidden(hidden);
}

// Any call switches the send button to full width, and nothing in the class switches it back. The
// wide button covers the area of the count and the list button, so the caller should also hide
// those with setCouponsLabelHidden(true).
void ECSearchCustomerBottomView::setSendBtnTitle(const QString &title)
{
    sendCouponsBtn()->setTitle(title);
    m_fullWidthSend = true;
    layoutBar();
}

void ECSearchCustomerBottomView::sendCouponsEvent()
{
    // The grey look is the selected state and not a disabled button, so the tap still arrives here
    // and can be answered with a message.
    if (sendCouponsBtn()->isSelected()) {
        QNSVP::showSVPWithType(1, QStringLiteral("当前未选择任何客户"), 2, true, {});
        return;
    }
    if (onClickCustomerBottomActionBlock)
        onClickCustomerBottomActionBlock(kActionSend);
}

void ECSearchCustomerBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void ECSearchCustomerBottomView::layoutBar()
{
    // A width or height of zero falls back to the screen width and viewHeight(), which keeps the
    // subtractions below from producing negative sizes.
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const int h = height() > 0 ? height() : int(viewHeight());
    topView()->setGeometry(0, 0, w, 40);
    titleLabel()->setGeometry(10, 10, w / 2, 20);
    arrowImageView()->setGeometry(w - 10 - kCheckSize, 10, kCheckSize, kCheckSize);
    // Uses the strip's own rectangle, so the strip's geometry has to be set first.
    showCouponsBtn()->setGeometry(topView()->rect());
    lineView()->setGeometry(10, 40, w - 20, 1);
    // 41 is the 40 high coupon strip plus the 1 high line. A 100 high bar leaves 59 for this
    // strip, where the button takes 10 to 50.
    bottomView()->setGeometry(0, 41, w, h - 41);
    if (m_fullWidthSend)
        sendCouponsBtn()->setGeometry(10, 10, w - 20, 40);
    else
        sendCouponsBtn()->setGeometry(w - 10 - 100, 10, 100, 40);
    QLabel *count = customerContentLabel();
    const int countWidth = QFontMetrics(count->font()).horizontalAdvance(count->text());
    // Centres the 17 high text on the 40 high send button: 10 + 23 / 2 gives y = 21 in integer
    // arithmetic.
    count->setGeometry(10, 10 + (40 - 17) / 2, countWidth, 17);
    // QRect::right() is x + width - 1, so the 1 restores the true edge and the 5 is the gap. A
    // count 60 wide ends at 69, which puts the button at x = 75.
    showListBtn()->setGeometry(count->geometry().right() + 1 + 5, count->y(), 30, 17);
}

#include "moc_ECSearchCustomerBottomView.cpp"
