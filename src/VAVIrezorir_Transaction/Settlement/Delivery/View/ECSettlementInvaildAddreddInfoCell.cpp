/*
 * Displays an icon with one line of text taken from the row's content. The geometry depends on the
 * cell's size alone, so filling only swaps the text and resizing only moves the views.
 */
#include "ECSettlementInvaildAddreddInfoCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kIaIconSize = 20;
constexpr int kIaGap = 4;
} // namespace

ECSettlementInvaildAddreddInfoCell::ECSettlementInvaildAddreddInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_icon = new QLabel(contentView());
    m_icon->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("ExclamationMark"), QSize(kIaIconSize, kIaIconSize))));
    m_icon->setScaledContents(true);
    m_infoLabel = new QLabel(contentView());
    m_infoLabel->setObjectName(QStringLiteral("invalidAddressInfo"));
    m_infoLabel->setFont(S::systemFont(12));
    S::setTextColor(m_infoLabel, S::hex(S::kDetailText));
}

// A null model clears the text, so a reused cell does not go on showing an earlier row's warning.
// Any other model must be a delivery row, since the cast is unchecked.
void ECSettlementInvaildAddreddInfoCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(model.get());
    m_infoLabel->setText(row ? row->content : QString());
}

void ECSettlementInvaildAddreddInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_icon->setGeometry(S::kSide, (h - kIaIconSize) / 2, kIaIconSize, kIaIconSize);
    const int x = S::kSide + kIaIconSize + kIaGap;
    // The text starts at 15 + 20 + 4 = 39, so a row 375 wide leaves it 375 - 15 - 39 = 321. Word
    // wrap is not switched on, so plain text beyond that width is cut off, not continued on a
    // second line.
    m_infoLabel->setGeometry(x, 0, qMax(0, w - S::kSide - x), h);
}

#include "moc_ECSettlementInvaildAddreddInfoCell.cpp"
