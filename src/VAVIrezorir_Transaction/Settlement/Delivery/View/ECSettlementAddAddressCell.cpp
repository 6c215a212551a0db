/*
 * Lays out an icon and a fixed caption by hand, so no model text is read here and no fill step is
 * overridden. The arrow and the touch message come from the base row cell.
 */
#include "ECSettlementAddAddressCell.h"

#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kAaIconSize = 20;
} // namespace

ECSettlementAddAddressCell::ECSettlementAddAddressCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECSettlementAddressRowCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_icon = new QLabel(contentView());
    m_icon->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("ec_settlement_add_address"), QSize(kAaIconSize, kAaIconSize))));
    m_icon->setScaledContents(true);
    m_textLabel = new QLabel(QStringLiteral("添加收货地址"), contentView());
    m_textLabel->setObjectName(QStringLiteral("addAddressText"));
    m_textLabel->setFont(S::systemFont(15));
    S::setTextColor(m_textLabel, S::hex(S::kTitleText));
    // Has to follow the creation of both labels, because the call reaches just the child views
    // that exist at that moment.
    passTouchesToRow();
}

void ECSettlementAddAddressCell::resizeEvent(QResizeEvent *event)
{
    ECSettlementAddressRowCell::resizeEvent(event);
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_icon->setGeometry(S::kSide, (h - kAaIconSize) / 2, kAaIconSize, kAaIconSize);
    const int textX = S::kSide + kAaIconSize + 8;
    // With a content width of 375 the text starts at 15 + 20 + 8 = 43 and is 375 - 43 - 15 - 22 =
    // 295 wide, ending at 338 where the arrow begins.
    m_textLabel->setGeometry(textX, 0, qMax(0, w - textX - S::kSide - S::kArrowSize), h);
    placeArrow();
}

#include "moc_ECSettlementAddAddressCell.cpp"
