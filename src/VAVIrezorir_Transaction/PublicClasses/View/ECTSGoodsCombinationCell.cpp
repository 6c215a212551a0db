/*
 * Shows one component of a combined product: picture, title, product code and quantity above a
 * thin line at the bottom. The constructor creates the views, resizeEvent() places them and
 * dataFill() only exchanges their contents; as no position depends on the texts, a refill needs no
 * new layout.
 */
#include "ECTSGoodsCombinationCell.h"

#include "ECTSPublicStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECTSGoodsCombinationCell::ECTSGoodsCombinationCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The cell draws its own line, m_cellSpeLine, instead of the base class's separator.
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_cellImageView = new PZImageView(content);
    m_cellTitle = new QLabel(content);
    m_cellTitle->setFont(ECTSPublicStyle::systemFont(14));
    m_cellSubTitle = new QLabel(content);
    m_cellSubTitle->setFont(ECTSPublicStyle::systemFont(12));
    m_cellCount = new QLabel(content);
    m_cellCount->setFont(ECTSPublicStyle::systemFont(12));
    m_cellCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {m_cellTitle, m_cellSubTitle, m_cellCount}) {
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        ECTSPublicStyle::setTextColor(label, label == m_cellTitle ? ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex)
                                                                  : ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex));
    }
    m_cellSpeLine = new QWidget(content);
    // A plain QWidget paints its palette's Window colour only with this switched on; without it
    // the line would not show.
    m_cellSpeLine->setAutoFillBackground(true);
    QPalette line = m_cellSpeLine->palette();
    line.setColor(QPalette::Window, ECTSPublicStyle::hex(ECTSPublicStyle::kLineHex));
    m_cellSpeLine->setPalette(line);
}

void ECTSGoodsCombinationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    m_cellImageView->setGeometry(15, 10, 60, 60);
    m_cellCount->setGeometry(w - 75, 14, 60, 20);
    // At width 375 the title is 210 wide and ends at 295, 5 before the count at 300.
    m_cellTitle->setGeometry(85, 14, qMax(0, w - 85 - 80), 20);
    m_cellSubTitle->setGeometry(85, 46, qMax(0, w - 100), 18);
    m_cellSpeLine->setGeometry(15, contentView()->height() - 1, qMax(0, w - 15), 1);
}

void ECTSGoodsCombinationCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so callers must pass an ECTSGoodsCombinationModel. A null model
    // leaves the previous contents standing.
    const auto goods = std::static_pointer_cast<ECTSGoodsCombinationModel>(model);
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, goods->imageUrl);
    m_cellTitle->setText(goods->singleProductTitle);
    m_cellCount->setText(QStringLiteral("x%1").arg(goods->singleProductNum));
    m_cellSubTitle->setText(QStringLiteral("编码:%1").arg(goods->productCode));
}

#include "moc_ECTSGoodsCombinationCell.cpp"
