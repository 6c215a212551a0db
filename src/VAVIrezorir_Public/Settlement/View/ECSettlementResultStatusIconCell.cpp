/*
 * Shows a payment's outcome as an icon, a bold status line and a smaller description, stacked and
 * centred. changeUIWithStatus picks texts, colour, picture and icon size from the status together
 * with cellType and isVirtualGoods, then lays the row out again. setQrCodeUrl may afterwards
 * replace the picture, and preferredHeight follows the icon size chosen last.
 */
#include "ECSettlementResultStatusIconCell.h"

#include "ECSettlementResultRowStyle.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

namespace {
// Sets both text roles, so the colour holds whichever of them the label draws with.
void ecResultStatusColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

// Plain text keeps the wording literal, and the parent owns the returned label.
QLabel *ecResultStatusLabel(QWidget *parent, int pixels, bool bold)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

ECSettlementResultStatusIconCell::ECSettlementResultStatusIconCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_icon = new PZImageView(contentView());
    m_statusLabel = ecResultStatusLabel(contentView(), ECSettlementResultRowStyle::kStatusPixels, true);
    m_descLabel = ecResultStatusLabel(contentView(), ECSettlementResultRowStyle::kDescPixels, false);
    m_descLabel->setWordWrap(true);
    ecResultStatusColor(m_descLabel, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    setShowsSeparator(false);
    // The content view takes its size from the cell's layout after the cell's own resize.
    contentView()->installEventFilter(this);
    layoutSubviews();
}

// Only watches the resize: the event still goes on to the base, so the content view handles it as
// usual.
bool ECSettlementResultStatusIconCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == contentView() && event->type() == QEvent::Resize)
        layoutSubviews();
    return QNBaseTableViewCell::eventFilter(watched, event);
}

// Reads cellType and isVirtualGoods at the time of the call, so set them first; changing them
// later has no effect on the row until this runs again.
void ECSettlementResultStatusIconCell::changeUIWithStatus(qint64 status)
{
    using namespace ECSettlementResultRowStyle;
    // Starts from the normal size each time, otherwise a row that once showed the membership card
    // would keep the large icon for another state.
    m_iconWidth = kIconWidth;
    m_iconTop = kIconTop;
    QString text;
    QString desc;
    QColor color;
    if (status == 0) {
        color = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        m_iconName = QN_PICTURE("collect_success_icon");
        if (cellType == OpenCard) {
            text = QStringLiteral("开通会员成功");
            desc = QStringLiteral("客户微信扫一扫，查看会员卡");
            m_iconName = QN_PICTURE("qn_public_image_placehoder");
            m_iconWidth = kCardIconWidth;
            m_iconTop = kCardIconTop;
        } else {
            text = cellType == Recharge ? QStringLiteral("充值成功") : QStringLiteral("收款成功");
        }
        // Runs after the type's own choice, so for virtual goods this line also replaces the
        // membership card's description.
        if (isVirtualGoods)
            desc = QStringLiteral("优惠券将自动发放至客户个人账户");
    } else if (status == 1) {
        color = hex(kWaitingHex);
        m_iconName = QN_PICTURE("EC_ob_waitingpay");
        if (cellType == OpenCard) {
            text = QStringLiteral("开通会员未完成");
            desc = QStringLiteral("支付待确认，请手动查询支付状态或重新支付");
        } else {
            // Recharge and collection share this wording while waiting; only their success and
            // failure texts differ.
            text = QStringLiteral("已发起支付请求，请手动查询收款状态");
            desc = QStringLiteral("也可在订单详情页查询");
        }
    } else {
        // Every status other than 0 and 1 lands here, not just 2. The description stays empty,
        // which clears one left from an earlier state.
        color = hex(kFailedHex);
        m_iconName = QN_PICTURE("collect_fail_icon");
        if (cellType == OpenCard)
            text = QStringLiteral("开通会员未完成");
        else
            text = cellType == Recharge ? QStringLiteral("充值失败") : QStringLiteral("收款失败");
    }
    // Replaces whatever picture the icon holds, a QR picture included, so setQrCodeUrl belongs
    // after this call.
    m_icon->setImage(QNImageAsset::imageNamed(m_iconName));
    m_statusLabel->setText(text);
    ecResultStatusColor(m_statusLabel, color);
    m_descLabel->setText(desc);
    layoutSubviews();
}

void ECSettlementResultStatusIconCell::setQrCodeUrl(const QString &url)
{
    // A blank address leaves the current picture in place instead of clearing it.
    if (url.trimmed().isEmpty())
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_icon, url);
}

int ECSettlementResultStatusIconCell::preferredHeight() const
{
    using namespace ECSettlementResultRowStyle;
    // Adds up the same constants layoutSubviews uses: 25 + 90 + 15 + 24 + 6 + 20 + 20 = 200
    // normally. Ask again after changeUIWithStatus, since the icon size may have changed.
    return m_iconTop + m_iconWidth + kStatusGap + kStatusHeight + kDescGap + kDescHeight + kBottom;
}

void ECSettlementResultStatusIconCell::layoutSubviews()
{
    using namespace ECSettlementResultRowStyle;
    // Before the content view has a width, the cell's own is used.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    // At width 375 the normal icon starts at (375 - 90) / 2 = 142 and the card icon at 110.
    m_icon->setGeometry((width - m_iconWidth) / 2, m_iconTop, m_iconWidth, m_iconWidth);
    const int statusTop = m_iconTop + m_iconWidth + kStatusGap;
    m_statusLabel->setGeometry(kSideInset, statusTop, width - 2 * kSideInset, kStatusHeight);
    m_descLabel->setGeometry(kSideInset, statusTop + kStatusHeight + kDescGap, width - 2 * kSideInset, kDescHeight);
}

#include "moc_ECSettlementResultStatusIconCell.cpp"
