/*
 * Shows one goods line with child widgets placed by hand inside the content view. The constructor
 * creates them once; after that dataFill() replaces the texts and the picture, and setShowSpace()
 * turns the bottom spacer on or off. Both store a height and end in layoutParts(), which
 * resizeEvent() also runs. Neither does the other's work, so a reused cell needs both calls for
 * its new row.
 */
#include "ECPrescriptionsGoodsCell.h"

#include "ECPrescriptionsMedicalGoodsInfosModel.h"
#include "ECPrescriptionsStyle.h"
#include "ECTagView.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECPrescriptionsGoodsCell::ECPrescriptionsGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette ground = content->palette();
    // Window and Base both get the colour, so the ground is the same whichever of the two roles a
    // child paints with.
    ground.setColor(QPalette::Window, ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kGoodsContentHex));
    ground.setColor(QPalette::Base, ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kGoodsContentHex));
    content->setPalette(ground);

    m_goodsImageView = new PZImageView(content);
    // Stands in until dataFill() asks for the goods' own picture.
    m_goodsImageView->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    m_goodsTitleView = new ECTagView(content);
    m_goodsTitleView->setAttribute(Qt::WA_TranslucentBackground);
    m_goodsTitleView->setNumberOfLines(2);
    auto makeLabel = [content](double size, const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(content);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECPrescriptionsStyle::systemFont(size));
        label->setAlignment(align | Qt::AlignVCenter);
        ECPrescriptionsStyle::setTextColor(label, color);
        return label;
    };
    m_goodsSKULabel = makeLabel(ECPrescriptionsStyle::kGoodsSubFontSize,
                                ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kSubTextHex), Qt::AlignLeft);
    m_goodsCountLabel = makeLabel(ECPrescriptionsStyle::kGoodsSubFontSize,
                                  ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kSubTextHex), Qt::AlignRight);
    // The gap between two lines shows the list's white ground.
    m_spaceView = new QWidget(content);
    m_spaceView->setAutoFillBackground(true);
    QPalette white = m_spaceView->palette();
    white.setColor(QPalette::Window, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    m_spaceView->setPalette(white);
    m_cellGoodsSepLine = new QWidget(content);
    m_cellGoodsSepLine->hide();
    // Comes last because it runs layoutParts(), which touches the child widgets created above.
    setShowSpace(false);
}

ECPrescriptionsGoodsCell *ECPrescriptionsGoodsCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECPrescriptionsGoodsCell>(tableView);
}

void ECPrescriptionsGoodsCell::setShowSpace(bool show)
{
    m_showSpace = show;
    m_goodSpaceHeightCon = show ? ECPrescriptionsStyle::kGoodsSpaceHeight : 0;
    layoutParts();
}

// The cast does not check the type at run time: the model has to be an
// ECPrescriptionsMedicalGoodsInfosModel, and the test after it catches just a null one. A null
// model leaves the previous line's content in place.
void ECPrescriptionsGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    const auto goods = std::static_pointer_cast<ECPrescriptionsMedicalGoodsInfosModel>(model);
    if (!goods)
        return;
    // The title's height is 0 until the first fill, so it takes no room in a cell that was never
    // filled.
    m_goodsTitleViewConHeight = ECPrescriptionsStyle::kGoodsTitleHeight;
    m_goodsTitleView->setNumberOfLines(2);
    m_goodsTitleView->setUpTagList({}, goods->goodsTitle);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, goods->imageUrl);
    m_goodsSKULabel->setText(goods->unit);
    m_goodsCountLabel->setText(QStringLiteral("x%1").arg(goods->skuNum));
    layoutParts();
}

// No layout manager holds the parts, so each size change has to place them again.
void ECPrescriptionsGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECPrescriptionsGoodsCell::layoutParts()
{
    QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    const int margin = int(ECPrescriptionsStyle::kMargin);
    const int side = int(ECPrescriptionsStyle::kGoodsImageSide);
    const int top = int(ECPrescriptionsStyle::kGoodsImageTop);
    const int space = int(m_goodSpaceHeightCon);
    const int textLeft = margin + side + 10;
    // Kept at 0 or more, since a cell can be narrower than its margins and picture while it is
    // being sized.
    const int textWidth = qMax(0, w - margin - textLeft);
    m_goodsImageView->setGeometry(margin, top, side, side);
    m_goodsTitleView->setGeometry(textLeft, top, textWidth, int(m_goodsTitleViewConHeight));
    // Puts the bottom of the 18-high text line level with the bottom of the picture. The count
    // takes the last 60 of the text width, and the pack size text ends exactly where it starts, at
    // w - margin - 60.
    const int lineTop = top + side - 18;
    m_goodsSKULabel->setGeometry(textLeft, lineTop, qMax(0, textWidth - 60), 18);
    m_goodsCountLabel->setGeometry(w - margin - 60, lineTop, 60, 18);
    // In a content view 82 high with a spacer of 10, the spacer starts at 72 and the separator's
    // place is 71.
    m_spaceView->setGeometry(0, h - space, w, space);
    m_spaceView->setVisible(space > 0);
    m_cellGoodsSepLine->setGeometry(margin, h - space - 1, qMax(0, w - 2 * margin), 1);
}

#include "moc_ECPrescriptionsGoodsCell.cpp"
