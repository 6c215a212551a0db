/*
 * Builds one row of the goods ranking, in which a single button carries the rank either as a
 * picture or as a number. rankTitle decides which: showRanking asks for a picture name only when
 * the title is empty. The rank comes with the record, so dataFill needs nothing set beforehand.
 */
#include "ECGroupBuyGoodsCell.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyGoodsModel.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECGroupBuyGoodsCell::ECGroupBuyGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_rankBtn = new QNButton(content);
    m_rankBtn->setTitleFont(ECGroupBuyDataStyle::systemFont(16, true));
    m_rankBtn->setTitleColor(ECGroupBuyDataStyle::hex(ECGroupBuyDataStyle::kRankTitleColor));
    // Lets a tap on the rank reach the row instead of the button.
    m_rankBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellImageView = new PZImageView(content);
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setFont(ECGroupBuyDataStyle::systemFont(14));
    ECGroupBuyDataStyle::setTextColor(m_cellTitleLabel, ECGroupBuyDataStyle::titleText());
}

QString ECGroupBuyGoodsCell::rankImageName(qint64 sellSort)
{
    if (sellSort >= 1 && sellSort <= 3)
        return QStringLiteral("EC_GroupBuyActivity_fire_%1").arg(sellSort);
    return {};
}

QString ECGroupBuyGoodsCell::rankTitle(qint64 sellSort)
{
    // This range must stay the same as in rankImageName, or a rank could end up with neither
    // picture nor number. So 2 gives "", 4 gives "04" and 10 gives "10".
    if (sellSort >= 1 && sellSort <= 3)
        return {};
    if (sellSort >= 4 && sellSort <= 9)
        return QStringLiteral("0%1").arg(sellSort);
    return QString::number(sellSort);
}

void ECGroupBuyGoodsCell::showRanking(qint64 sellSort)
{
    const QString title = rankTitle(sellSort);
    // A title clears the picture; no title shows it.
    m_rankImage = title.isEmpty() ? rankImageName(sellSort) : QString();
    m_rankBtn->setTitle(title);
    // The empty image matters for reused cells: a row going from rank 1 to rank 5 must lose its
    // old picture.
    m_rankBtn->setImage(m_rankImage.isEmpty() ? QImage() : QNImageAsset::imageNamed(m_rankImage));
}

void ECGroupBuyGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // An unchecked cast, so the model must be an ECGroupBuyGoodsModel; null leaves the row as it
    // was.
    const auto record = std::static_pointer_cast<ECGroupBuyGoodsModel>(model);
    if (!record)
        return;
    showRanking(record->sellSort);
    m_cellTitleLabel->setText(record->goodsName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, record->goodsImgUrl);
}

void ECGroupBuyGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // Button (15 + 30 + 15) and picture (8 + 44 + 8) are centred in the 60 high row. The name ends
    // 15 from the right edge, at 360 for a width of 375.
    m_rankBtn->setGeometry(10, 15, 30, 30);
    m_cellImageView->setGeometry(50, 8, 44, 44);
    m_cellTitleLabel->setGeometry(104, 8, qMax(40, w - 119), 44);
}

#include "moc_ECGroupBuyGoodsCell.cpp"
