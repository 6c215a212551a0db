#include "ECGoodsBeatchedGoodsHCell.h"

#include "ECShipGoodsStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QScrollArea>

ECGoodsBeatchedGoodsHCell::ECGoodsBeatchedGoodsHCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECShipGoodsStyle;
    setBackground(contentView(), hex(kWhiteHex));
    m_strip = new QScrollArea(contentView());
    m_strip->setObjectName(QStringLiteral("stripView"));
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setWidgetResizable(false);
    m_stripContent = new QWidget;
    setBackground(m_stripContent, hex(kWhiteHex));
    m_strip->setWidget(m_stripContent);
    setBackground(m_strip->viewport(), hex(kWhiteHex));
}

void ECGoodsBeatchedGoodsHCell::setDataList(const QList<ECOrderGoodsModel> &lines)
{
    m_dataList = lines;
    rebuild();
}

void ECGoodsBeatchedGoodsHCell::setShowCount(bool show)
{
    m_showCount = show;
    rebuild();
}

PZImageView *ECGoodsBeatchedGoodsHCell::imageViewAt(int index) const
{
    return index >= 0 && index < m_images.size() ? m_images.at(index) : nullptr;
}

QLabel *ECGoodsBeatchedGoodsHCell::countLabelAt(int index) const
{
    return index >= 0 && index < m_counts.size() ? m_counts.at(index) : nullptr;
}

void ECGoodsBeatchedGoodsHCell::rebuild()
{
    using namespace ECShipGoodsStyle;
    const int count = int(m_dataList.size());
    while (m_images.size() < count) {
        auto *image = new PZImageView(m_stripContent);
        image->setObjectName(QStringLiteral("goodsImage"));
        auto *label = new QLabel(image);
        label->setObjectName(QStringLiteral("goodsCount"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(shipFont(11));
        setTextColor(label, hex(kWhiteHex));
        setBackground(label, hex(kDimHex));
        m_images << image;
        m_counts << label;
    }
    for (int i = 0; i < m_images.size(); ++i) {
        PZImageView *image = m_images.at(i);
        QLabel *label = m_counts.at(i);
        if (i >= count) {
            image->hide();
            continue;
        }
        const ECOrderGoodsModel &line = m_dataList.at(i);
        image->setGeometry(i * (kStripPicture + kStripSpacing), 0, kStripPicture, kStripPicture);
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(image, line.imageUrl);
        label->setText(QStringLiteral("%1件").arg(line.deliverySkuNum));
        label->setGeometry(0, kStripPicture - 16, kStripPicture, 16);
        label->setVisible(m_showCount);
        image->show();
    }
    const int width = count > 0 ? count * kStripPicture + (count - 1) * kStripSpacing : 0;
    m_stripContent->resize(width, kStripPicture);
}

void ECGoodsBeatchedGoodsHCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_strip->setGeometry(ECShipGoodsStyle::kMargin, 10, qMax(0, contentView()->width() - 2 * ECShipGoodsStyle::kMargin),
                         ECShipGoodsStyle::kStripPicture);
}
