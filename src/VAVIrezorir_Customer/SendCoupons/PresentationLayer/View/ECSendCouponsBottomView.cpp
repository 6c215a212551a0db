/*
 * Builds a two-part bar: a customer line on top, covered by one wide button, and below it the
 * totals and the send button. Both buttons report through a single callback, which gets the
 * action's number. The page pushes texts and the send state in through the setters; the bar keeps
 * no counts of its own. The send button's selected flag is both its disabled look and the state
 * that the click handler and sendCouponsBtnState read.
 */
#include "ECSendCouponsBottomView.h"

#include "ECBarShadow.h"
#include "ECSendCouponsStyle.h"
#include "NSLayoutConstraint_Xib.h"
#include "QNButton.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace ECSendCouponsStyle;

namespace {
constexpr int kSbInset = 10;
constexpr int kSbLineTop = 40;
constexpr int kSbSendWidth = 100;
constexpr int kSbSendHeight = 40;
constexpr int kSbArrow = 20;
constexpr int kSbShadowHeight = 10;

// Draws at twice the size for sharp edges: the image has 200 x 80 pixels, but with a pixel ratio
// of 2 the painter works in 100 x 40 points. The radius of 20 is half the height, so the ends are
// full half circles.
QImage sbFilled(const QColor &color)
{
    // A plain rounded fill; the button draws it as its background per state.
    QImage image(QSize(kSbSendWidth, kSbSendHeight) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so the corners outside the rounded shape must be
    // cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(0, 0, kSbSendWidth, kSbSendHeight), 20, 20);
    return image;
}
} // namespace

ECSendCouponsBottomView::ECSendCouponsBottomView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackground(this, hex(kWhiteHex));

    m_customerContentLabel = new QLabel(QStringLiteral("已选 0 人"), this);
    m_customerContentLabel->setTextFormat(Qt::PlainText);
    m_customerContentLabel->setFont(couponFont(14));
    setTextColor(m_customerContentLabel, hex(kCustomerLineHex));

    m_arrowImageView = new QLabel(this);
    m_arrowImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureArrow, QSize(kSbArrow, kSbArrow))));

    m_lineView = new QWidget(this);
    m_lineView->setAutoFillBackground(true);
    setBackground(m_lineView, hex(kDividerHex));

    // Made after the label, the arrow and the line, so it lies above them and takes the taps on
    // the whole customer line.
    m_showCustomerBtn = new QNButton(this);
    m_showCustomerBtn->setObjectName(QStringLiteral("showCustomerBtn"));
    connect(m_showCustomerBtn, &QNButton::clicked, this, [this] {
        if (m_onClickCustomerBottomActionBlock)
            m_onClickCustomerBottomActionBlock(CustomerAction);
    });

    m_sendCouponsBtn = new QNButton(this);
    m_sendCouponsBtn->setObjectName(QStringLiteral("sendCouponsBtn"));
    m_sendCouponsBtn->setTitle(QStringLiteral("立即赠送"));
    m_sendCouponsBtn->setTitleColor(hex(kWhiteHex));
    m_sendCouponsBtn->setTitleFont(couponFont(13, true));
    m_sendCouponsBtn->setBackgroundImage(sbFilled(theme(kMainOneId)));
    m_sendCouponsBtn->setBackgroundImage(sbFilled(hex(kSendDisabledHex)), QNControlState::Selected);
    // The bar starts in the disabled look and sends nothing until the page calls
    // setSendCouponsBtnState(false).
    m_sendCouponsBtn->setSelected(true);
    connect(m_sendCouponsBtn, &QNButton::clicked, this, [this] {
        // Selected is only a look and does not stop the clicked signal, so the tap has to be
        // dropped here.
        if (m_sendCouponsBtn->isSelected())
            return;
        if (m_onClickCustomerBottomActionBlock)
            m_onClickCustomerBottomActionBlock(SendAction);
    });

    m_titleLabel = new QLabel(QStringLiteral("已选 0 张券"), this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(couponFont(12));
    setTextColor(m_titleLabel, hex(kTitleHex));

    // Its bottom one point below the bar's top.
    m_shadowImgView = ECBarShadow::attach(
        this,
        QPixmap::fromImage(QNImageAsset::imageNamed(kPictureBottomShadow, QSize(int(QNScreen::mainScreenWidth()), kSbShadowHeight))),
        kSbShadowHeight, 1);
    resize(int(QNScreen::mainScreenWidth()), int(viewHeight()));
}

ECSendCouponsBottomView::~ECSendCouponsBottomView() = default;

void ECSendCouponsBottomView::setSelectCouponsTitle(const QString &title)
{
    m_titleLabel->setText(title.isEmpty() ? QStringLiteral("已选 0 种，共 0 张券") : title);
}

void ECSendCouponsBottomView::setSelectCustomerTitle(const QString &title)
{
    m_customerContentLabel->setText(title.isEmpty() ? QStringLiteral("客户：已选 0 人") : title);
}

void ECSendCouponsBottomView::setSendCouponsBtnState(bool disabled)
{
    m_sendCouponsBtn->setSelected(disabled);
}

bool ECSendCouponsBottomView::sendCouponsBtnState() const
{
    return m_sendCouponsBtn->isSelected();
}

// Only the height differs between the two cases. The content is placed from the top and ends at 90
// (40 + 10 + 40), so any extra height stays empty below the send button.
double ECSendCouponsBottomView::viewHeight() const
{
    return NSLayoutConstraint_Xib::homeIndicatorMargin() > 0 ? kBarHeightHomeIndicator : kBarHeight;
}

// Replaces the former block, as there is one receiver at a time. An empty block is allowed: both
// click handlers test it before the call.
void ECSendCouponsBottomView::setOnClickCustomerBottomActionBlock(std::function<void(quint64 action)> block)
{
    m_onClickCustomerBottomActionBlock = std::move(block);
}

// Right-hand items follow the bar's own width, while the texts and the line are sized from the
// screen's. With both at 375, the line is 355 wide at x = 10 and the send button stands at x =
// 265, y = 50.
void ECSendCouponsBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int screen = int(QNScreen::mainScreenWidth());
    m_customerContentLabel->setGeometry(kSbInset, kSbInset, screen / 2, 20);
    m_arrowImageView->setGeometry(w - kSbInset - kSbArrow, kSbInset, kSbArrow, kSbArrow);
    m_lineView->setGeometry((w - (screen - 20)) / 2, kSbLineTop, screen - 20, 1);
    // Reaches one point past the line's top so that it covers the line too; it ends at 41, clear
    // of the send button at 50.
    m_showCustomerBtn->setGeometry(0, 0, w, kSbLineTop + 1);
    m_sendCouponsBtn->setGeometry(w - kSbInset - kSbSendWidth, kSbLineTop + kSbInset, kSbSendWidth, kSbSendHeight);
    // Centres the 17-point text on the send button: 50 + (40 - 17) / 2 gives y = 61. It reads the
    // button's y, so the button must be placed first.
    m_titleLabel->setGeometry(kSbInset, m_sendCouponsBtn->y() + (kSbSendHeight - 17) / 2, screen / 2, 17);
}

#include "moc_ECSendCouponsBottomView.cpp"
