#include "ECSettlementAddAddressCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
constexpr int kAaIconSize = 20;
} // namespace

ECSettlementAddAddressCell::ECSettlementAddAddressCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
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
    m_arrow = new QLabel(contentView());
    m_arrow->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("qn_public_rightarrows"), QSize(S::kArrowSize, S::kArrowSize))));
    m_arrow->setScaledContents(true);
    for (QWidget *view : contentView()->findChildren<QWidget *>())
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECSettlementAddAddressCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_icon->setGeometry(S::kSide, (h - kAaIconSize) / 2, kAaIconSize, kAaIconSize);
    const int textX = S::kSide + kAaIconSize + 8;
    m_textLabel->setGeometry(textX, 0, qMax(0, w - textX - S::kSide - S::kArrowSize), h);
    m_arrow->setGeometry(w - S::kSide - S::kArrowSize, (h - S::kArrowSize) / 2, S::kArrowSize, S::kArrowSize);
}

void ECSettlementAddAddressCell::mousePressEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mousePressEvent(event);
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(baseModel().get());
    if (!row || event->button() != Qt::LeftButton)
        return;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSettlementDeliveryExtensionVC")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}
