#include "ECVirtualGoodsDeliveryTypeCell.h"

#include "ECSettlementDeliveryStyle.h"

#include <QLabel>

namespace {
constexpr int kVgTop = 15;
constexpr int kVgDeliveryHeight = 19;
constexpr int kVgDetailGap = 5;
constexpr int kVgDetailHeight = 17;
} // namespace

ECVirtualGoodsDeliveryTypeCell::ECVirtualGoodsDeliveryTypeCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_titleLabel = new QLabel(QStringLiteral("配送方式"), contentView());
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kTitleText));
    m_deliveryLabel = new QLabel(QStringLiteral("自动发货"), contentView());
    m_deliveryLabel->setFont(S::systemFont(15));
    m_deliveryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_deliveryLabel, S::hex(S::kDetailText));
    m_detailLabel = new QLabel(QStringLiteral("支付成功后自动发放优惠券"), contentView());
    m_detailLabel->setFont(S::systemFont(12));
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_detailLabel, S::hex(S::kDetailText));
}

void ECVirtualGoodsDeliveryTypeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECVirtualGoodsDeliveryTypeCell::placeViews()
{
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int half = qMax(0, w / 2 - S::kSide);
    m_titleLabel->setGeometry(S::kSide, 0, half, h);
    const int rightWidth = qMax(0, w - 2 * S::kSide - half);
    const int rightX = w - S::kSide - rightWidth;
    m_deliveryLabel->setGeometry(rightX, kVgTop, rightWidth, kVgDeliveryHeight);
    m_detailLabel->setGeometry(rightX, kVgTop + kVgDeliveryHeight + kVgDetailGap, rightWidth, kVgDetailHeight);
}

#include "moc_ECVirtualGoodsDeliveryTypeCell.cpp"
