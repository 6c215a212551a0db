/*
 * Shows a picture that fills the widget, with a text band created on demand as a child of the
 * picture. The text and the visibility are stored in members whether or not the band exists, so
 * the setters may run in any order and a band made later picks up the current values.
 */
#include "ECGoodsBeatchedGoodsItem.h"

#include "ECShipGoodsStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

namespace {
constexpr int kGoodsItemBandHeight = 16;
constexpr double kGoodsItemBandFont = 10;
} // namespace

ECGoodsBeatchedGoodsItem::ECGoodsBeatchedGoodsItem(QWidget *parent)
    : QWidget(parent)
{
    m_cellImageView = new PZImageView(this);
    m_cellImageView->setObjectName(QStringLiteral("goodsImage"));
    // Laid out now as well: a picture made hidden gets its resize only once shown.
    resize(ECShipGoodsStyle::kStripPicture, ECShipGoodsStyle::kStripPicture);
    m_cellImageView->setGeometry(rect());
}

QLabel *ECGoodsBeatchedGoodsItem::countLabel()
{
    if (!m_countLabel) {
        using namespace ECShipGoodsStyle;
        m_countLabel = new QLabel(m_cellImageView);
        m_countLabel->setObjectName(QStringLiteral("goodsCount"));
        m_countLabel->setTextFormat(Qt::PlainText);
        m_countLabel->setAlignment(Qt::AlignCenter);
        m_countLabel->setFont(shipFont(kGoodsItemBandFont));
        setTextColor(m_countLabel, hex(kWhiteHex));
        // RGB (33, 33, 33) at 80 %.
        setBackground(m_countLabel, ECShipGoodsStyle::kBatchCountBadgeColor);
        // Catches up with whatever the setters stored before the band existed.
        m_countLabel->setText(m_countText);
        m_countLabel->setVisible(m_showCount);
        layoutBand();
    }
    return m_countLabel;
}

void ECGoodsBeatchedGoodsItem::setImageUrl(const QString &url)
{
    m_imageUrl = url;
    UIImageView_QNExtension::qn_setImageWithURLString(m_cellImageView, url);
}

void ECGoodsBeatchedGoodsItem::setCountText(const QString &text)
{
    m_countText = text;
    if (m_countLabel)
        m_countLabel->setText(text);
}

void ECGoodsBeatchedGoodsItem::setShowCount(bool show)
{
    m_showCount = show;
    // Hiding a band that does not exist must not go through countLabel(), which would create it.
    if (show || m_countLabel)
        countLabel()->setVisible(show);
}

void ECGoodsBeatchedGoodsItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture is sized first because layoutBand measures from it.
    m_cellImageView->setGeometry(rect());
    layoutBand();
}

void ECGoodsBeatchedGoodsItem::layoutBand()
{
    // In a picture 60 high the band starts at 44 and is 16 high; in one lower than 16 it starts at
    // 0.
    if (m_countLabel)
        m_countLabel->setGeometry(0, qMax(0, m_cellImageView->height() - kGoodsItemBandHeight),
                                  m_cellImageView->width(), kGoodsItemBandHeight);
}

#include "moc_ECGoodsBeatchedGoodsItem.cpp"
