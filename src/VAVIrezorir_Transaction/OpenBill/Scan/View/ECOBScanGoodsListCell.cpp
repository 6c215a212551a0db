/*
 * Builds one row's views once, fills them from a goods value and places them by hand on each
 * resize. Rows are reused, so setGoodsModel() overwrites picture, title, tags and price together
 * and leaves nothing of the goods shown before. A press on the button runs didClickItemBlock,
 * which the list view sets anew whenever it hands the row out; the cell itself does not know its
 * position.
 */
#include "ECOBScanGoodsListCell.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillStyle.h"
#include "PZImageView.h"
#include "QNLabelView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr const char *kScanListPriceId = "kMain_two";
constexpr const char *kScanListAccentId = "kMain_one";
using ECOpenBillStyle::kScanListWhiteHex;
} // namespace

ECOBScanGoodsListCell::ECOBScanGoodsListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(kScanListWhiteHex));
    QWidget *content = contentView();
    m_goodsImageView = new PZImageView(content);
    m_goodsTitleLabel = new QNLabelView(content);
    m_goodsPriceLabel = new QLabel(content);
    // By default a QLabel guesses whether its text is markup; plain text shows the price string
    // exactly as it comes.
    m_goodsPriceLabel->setTextFormat(Qt::PlainText);
    m_goodsPriceLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    ECOpenBillStyle::setTextColor(m_goodsPriceLabel, ECOpenBillStyle::theme(kScanListPriceId));
    m_selectButton = new QPushButton(QStringLiteral("选择"), content);
    m_selectButton->setObjectName(QStringLiteral("scanGoodsSelectButton"));
    m_selectButton->setFont(ECOpenBillStyle::systemFont(13));
    // The selector matches the object name set above, so the two change together. Radius 14 is
    // half the button's height of 28 in resizeEvent(), which gives it round ends.
    m_selectButton->setStyleSheet(QStringLiteral("#scanGoodsSelectButton{color:%1;background:%2;border:none;border-radius:14px;}")
                                      .arg(ECOpenBillStyle::hex(kScanListWhiteHex).name(),
                                           ECOpenBillStyle::theme(kScanListAccentId).name()));
    connect(m_selectButton, &QPushButton::clicked, this, [this] { didClickSelectAction(); });
}

void ECOBScanGoodsListCell::setGoodsModel(const ECSelectedGoodsModel &goods)
{
    m_goodsModel = goods;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, goods.imageUrl);
    m_goodsTitleLabel->setUpTagList(goods.tagList, goods.title);
    m_goodsPriceLabel->setText(goods.appShowPrice(ECOpenBillGoodsSingleton::runningCurrencySign()));
}

void ECOBScanGoodsListCell::didClickSelectAction()
{
    // The block is empty until the list sets it, and calling an empty std::function throws.
    if (didClickItemBlock)
        didClickItemBlock();
}

void ECOBScanGoodsListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_goodsImageView->setGeometry(15, (h - 70) / 2, 70, 70);
    // For a content height of 90 the picture spans y 10 to 80, the price starts at 60 and the
    // button at 52, so all three end at 80. qMax keeps the label widths from going negative in a
    // very narrow cell.
    m_goodsTitleLabel->setGeometry(95, 10, qMax(0, w - 95 - 15), 36);
    m_goodsPriceLabel->setGeometry(95, h - 10 - 20, qMax(0, w - 95 - 90), 20);
    m_selectButton->setGeometry(w - 15 - 60, h - 10 - 28, 60, 28);
}

#include "moc_ECOBScanGoodsListCell.cpp"
