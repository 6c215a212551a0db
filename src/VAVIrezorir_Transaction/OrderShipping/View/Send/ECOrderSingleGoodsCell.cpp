/*
 * Shows one order line with its picture, tags, title, SKU and count, and optionally a check mark
 * and a separator. A line enters through setGoodsModel(), which stores it and passes it to the
 * base cell; dataFill() then writes the texts and pictures, but only for that stored line.
 * Positions come from layoutParts(), which runs again after a fill, a resize or a change of the
 * check mark's visibility, since the mark shifts the picture and the texts to the right.
 */
#include "ECOrderSingleGoodsCell.h"

#include "ECShipGoodsStyle.h"
#include "ECTagView.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kSingleGoodsPicture = 60;
constexpr int kSingleGoodsTop = 15;
constexpr int kSingleGoodsCheck = 22;

QLabel *singleGoodsLabel(QWidget *parent, double size, const char *colour, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECShipGoodsStyle::shipFont(size));
    label->setAlignment(align | Qt::AlignVCenter);
    ECShipGoodsStyle::setTextColor(label, ECShipGoodsStyle::hex(colour));
    return label;
}
} // namespace

ECOrderSingleGoodsCell::ECOrderSingleGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_checkImageView = new QLabel(content);
    m_checkImageView->hide();
    m_goodsImageView = new PZImageView(content);
    m_titleTagView = new ECTagView(content);
    m_titleTagView->setAttribute(Qt::WA_TranslucentBackground);
    m_titleTagView->setNumberOfLines(2);
    m_skuLabel = singleGoodsLabel(content, 13, ECShipGoodsStyle::kSpecHex);
    m_countLabel = singleGoodsLabel(content, 13, ECShipGoodsStyle::kCountHex, Qt::AlignRight);
    m_sepLine = new QWidget(content);
    ECShipGoodsStyle::setBackground(m_sepLine, ECShipGoodsStyle::hex(ECShipGoodsStyle::kLineHex));
    m_sepLine->hide();
    layoutParts();
}

QString ECOrderSingleGoodsCell::checkImageName(qint64 goodsSourceType, bool isSelect)
{
    if (goodsSourceType == 1)
        return isSelect ? ECShipGoodsStyle::kPictureSelect : ECShipGoodsStyle::kPictureUnSelect;
    // The choice is ignored here: a line of source 2 shows the disabled mark whether selected or
    // not.
    if (goodsSourceType == 2)
        return ECShipGoodsStyle::kPictureDisable;
    return QString();
}

void ECOrderSingleGoodsCell::setShowCheck(bool show)
{
    m_showCheck = show;
    m_checkImageView->setVisible(show);
    layoutParts();
}

void ECOrderSingleGoodsCell::setShowSepLine(bool show)
{
    m_showSepLine = show;
    // No new layout is needed: the separator is placed even while hidden, and nothing else moves
    // for it.
    m_sepLine->setVisible(show);
}

void ECOrderSingleGoodsCell::setCheckImage(qint64 goodsSourceType, bool isSelect)
{
    m_checkImage = checkImageName(goodsSourceType, isSelect);
    // A reused row may still hold the mark of its previous line, so a line without one has to
    // clear it.
    if (m_checkImage.isEmpty())
        m_checkImageView->clear();
    else
        m_checkImageView->setPixmap(QPixmap::fromImage(
            QNImageAsset::imageFitting(m_checkImage, QSize(kSingleGoodsCheck, kSingleGoodsCheck))));
}

void ECOrderSingleGoodsCell::setGoodsModel(const std::shared_ptr<ECOrderGoodsModel> &line)
{
    // Stored before setBaseModel(), because dataFill() compares the model it gets with this
    // pointer and would otherwise drop the new line. For a null line dataFill() returns early and
    // leaves the labels as they were.
    m_line = line;
    setBaseModel(line);
}

void ECOrderSingleGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // Only a line handed in through setGoodsModel() fills the row.
    if (!model || !m_line || model.get() != m_line.get())
        return;
    const ECOrderGoodsModel *line = m_line.get();
    m_titleTagView->setUpTagList(line->tagInfoValue().usesTag(), line->goodsTitle);
    m_skuLabel->setText(line->skuName);
    m_countLabel->setText(QStringLiteral("x%1").arg(line->skuNum));
    // Set even while the mark is hidden, so setShowCheck() may come before or after the line.
    setCheckImage(line->goodsSourceType, line->isSelect);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, line->imageUrl);
    layoutParts();
}

void ECOrderSingleGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECOrderSingleGoodsCell::layoutParts()
{
    // Falls back to the row's own width while the content view has none yet.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int left = m_showCheck ? kPictureLeftWithCheck : kPictureLeft;
    // The mark stays at the left inset and is centred on the picture's height: 15 + (60 - 22) / 2
    // puts its top at 34. It ends at 37, leaving 15 before a picture at 52.
    m_checkImageView->setGeometry(kPictureLeft, kSingleGoodsTop + (kSingleGoodsPicture - kSingleGoodsCheck) / 2,
                                  kSingleGoodsCheck, kSingleGoodsCheck);
    m_goodsImageView->setGeometry(left, kSingleGoodsTop, kSingleGoodsPicture, kSingleGoodsPicture);
    const int textLeft = left + kSingleGoodsPicture + 10;
    const int countWidth = 60;
    // What remains between the picture and the count column, never below zero on a narrow row. At
    // a width of 375 with the check mark, the text starts at 122 and is 178 wide, ending at 300
    // where the count begins; without the mark it starts at 85 and is 215 wide.
    const int textWidth = qMax(0, w - textLeft - countWidth - kPictureLeft);
    m_titleTagView->setGeometry(textLeft, kSingleGoodsTop, textWidth, 36);
    m_countLabel->setGeometry(w - kPictureLeft - countWidth, kSingleGoodsTop, countWidth, 18);
    // Starts at 57, 6 below the title's 36-high box, and ends at 75, level with the bottom of the
    // picture.
    m_skuLabel->setGeometry(textLeft, kSingleGoodsTop + 42, textWidth, 18);
    m_sepLine->setGeometry(kPictureLeft, qMax(0, height() - 1), qMax(0, w - kPictureLeft), 1);
}

#include "moc_ECOrderSingleGoodsCell.cpp"
