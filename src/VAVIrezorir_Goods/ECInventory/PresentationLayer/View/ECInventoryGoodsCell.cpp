/*
 * Draws one product row: picture, name, code and a stock line. The constructor makes the parts and
 * their fixed styles, dataFill() puts in the texts and the picture, and layoutParts() places them
 * again on every resize. searchKey is read during dataFill(), so it has to be set before the row
 * is filled.
 */
#include "ECInventoryGoodsCell.h"

#include "ECInventoryListModel.h"
#include "ECInventoryLookupStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
namespace ILS = ECInventoryLookupStyle;
constexpr int kInvGoodsImageSide = 80;
constexpr int kInvGoodsMargin = 15;
constexpr int kInvGoodsLineGap = 8;
} // namespace

ECInventoryGoodsCell::ECInventoryGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    ILS::setBackground(content, ILS::hex(ILS::kCardHex));
    m_cellImageView = new PZImageView(content);
    m_cellImageView->setObjectName(QStringLiteral("inventoryGoodsImage"));
    m_cellTitlel = new QNMarkupLabel(content);
    m_cellTitlel->setObjectName(QStringLiteral("inventoryGoodsTitle"));
    m_cellTitlel->setFont(ILS::systemFont(ILS::kNameFontSize));
    // Long names wrap inside the fixed 42-pixel box that layoutParts() gives them, starting at its
    // top.
    m_cellTitlel->setWordWrap(true);
    m_cellTitlel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ILS::setTextColor(m_cellTitlel, ILS::hex(ILS::kCurrentStoreHex));
    m_cellNO = new QLabel(content);
    m_cellNO->setObjectName(QStringLiteral("inventoryGoodsCode"));
    // Plain text keeps a code with angle brackets or ampersands from being read as markup.
    m_cellNO->setTextFormat(Qt::PlainText);
    m_cellNO->setFont(ILS::systemFont(13));
    ILS::setTextColor(m_cellNO, ILS::hex(ILS::kSecondaryTextHex));
    m_cellCount = new QLabel(content);
    m_cellCount->setObjectName(QStringLiteral("inventoryGoodsStock"));
    m_cellCount->setTextFormat(Qt::PlainText);
    m_cellCount->setFont(ILS::systemFont(13));
    ILS::setTextColor(m_cellCount, ILS::hex(ILS::kSecondaryTextHex));
    layoutParts();
}

void ECInventoryGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    const auto product = std::static_pointer_cast<ECInventoryListModel>(model);
    // A null model leaves the row as it was; the static cast does not check for a model of another
    // class.
    if (!product)
        return;
    // Only the list fills this cell, with its own rows.
    // The name is the server's text: escaped, with only the key's colour added.
    if (searchKey.isEmpty() || product->title.isEmpty())
        m_cellTitlel->setText(QNMarkup::escaped(product->title));
    else
        m_cellTitlel->setText(ILS::highlighted(product->title, searchKey, ILS::theme(ILS::kMainOneId)));
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_cellImageView, product->defaultImg, QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    m_cellCount->setText(QStringLiteral("实物库存：%1").arg(product->availableStockNum));
    m_cellNO->setText(product->productCode);
}

void ECInventoryGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECInventoryGoodsCell::layoutParts()
{
    const QRect area = contentView()->rect();
    // Centres the 80-pixel picture; the three texts hang from the same top, so the whole block
    // moves together. For a content view 375 by 110, top is 15, left is 110 and width is 250; the
    // name starts at 15, the code at 61 and the stock line at 77, ending at 95, level with the
    // picture's lower edge.
    const int top = (area.height() - kInvGoodsImageSide) / 2;
    m_cellImageView->setGeometry(kInvGoodsMargin, top, kInvGoodsImageSide, kInvGoodsImageSide);
    const int left = kInvGoodsMargin * 2 + kInvGoodsImageSide;
    const int width = qMax(0, area.width() - left - kInvGoodsMargin);
    m_cellTitlel->setGeometry(left, top, width, 42);
    m_cellNO->setGeometry(left, top + 42 + kInvGoodsLineGap - 4, width, 18);
    m_cellCount->setGeometry(left, top + kInvGoodsImageSide - 18, width, 18);
}

#include "moc_ECInventoryGoodsCell.cpp"
