/*
 * Shows one goods row by filling a fixed set of child views and placing them by hand. The
 * constructor builds and styles the children once and forwards the SKU button and the stepper to
 * the page's blocks. Each filling copies the model, writes the texts, picks what is visible and
 * ends in placeViews(), which a resize runs too, because positions depend on both text widths and
 * row width. The currency sign and the stepper switch are read only while filling, so a later
 * change shows at the next filling.
 */
#include "ECActivitySuitSingleGoodsCell.h"

#include "ECActivitySuitStyle.h"
#include "ECGoodsStepper.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

ECActivitySuitSingleGoodsCell::ECActivitySuitSingleGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex));
    QWidget *content = contentView();
    m_goodsIcon = new PZImageView(content);
    m_goodsIcon->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_goodsIcon->setCornerRadius(5);
    m_titleLabel = new ECTagTitleLabel(content);
    m_selectSkuButton = new QPushButton(content);
    // The style sheet selects by this name, so the fill and radius stay on the button and do not
    // reach the labels inside it.
    m_selectSkuButton->setObjectName(QStringLiteral("suitSkuButton"));
    m_selectSkuButton->setStyleSheet(QStringLiteral("#suitSkuButton{background:%1;border:none;border-radius:2px;}")
                                         .arg(ECOpenBillStyle::theme(ECActivitySuitStyle::kPageGreyId).name()));
    m_skuLabel = new QLabel(m_selectSkuButton);
    m_skuLabel->setTextFormat(Qt::PlainText);
    m_skuLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_skuLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainFourId));
    // The text and the arrow lie on top of the button; letting the mouse through makes a press on
    // either of them a click of the button.
    m_skuLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowImageView = new QLabel(m_selectSkuButton);
    m_arrowImageView->setScaledContents(true);
    m_arrowImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(ECActivitySuitStyle::kSkuArrowImage))));
    m_arrowImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_priceLabel = new QLabel(content);
    m_priceLabel->setTextFormat(Qt::PlainText);
    m_priceLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    ECOpenBillStyle::setTextColor(m_priceLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainTwoId));
    m_stockLabel = new QNMarkupLabel(QNMarkup::composedRules(), content); // built from escaped parts only
    m_stockLabel->setFont(ECOpenBillStyle::systemFont(9));
    ECOpenBillStyle::setTextColor(m_stockLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainFourId));
    m_stepperView = new ECGoodsStepper(content);
    m_stepperView->setMinimumValue(0);

    connect(m_selectSkuButton, &QPushButton::clicked, this, [this] {
        if (m_didClickSelectSkuBlock)
            m_didClickSelectSkuBlock();
    });
    // The stepper's block holds a guarded pointer and tests it before use, so a call after the row
    // is gone does nothing.
    QPointer<ECActivitySuitSingleGoodsCell> self(this);
    m_stepperView->setStepperValueWillChangeBlock([self](ECGoodsStepper *stepper, qint64 current, qint64 proposed) {
        if (self && self->m_didClickStepperBlock)
            self->m_didClickStepperBlock(stepper, current, proposed);
    });
}

void ECActivitySuitSingleGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so another model type here is undefined behaviour; a null model
    // leaves the row as it was.
    const auto goods = std::static_pointer_cast<ECPromotionSuitDetailGoodsModel>(model);
    if (!goods)
        return;
    m_goodsModel = *goods;
    // The chosen SKU's picture wins; the goods' own picture stands in until a SKU is set.
    const QString image = goods->skuVoModel ? goods->skuVoModel->imageUrl : goods->imgUrl;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsIcon, image);
    // A multi-spec title gets one line because the SKU button starts at 35, inside the title's box
    // of 10 to 44.
    m_titleLabel->setNumberOfLines(goods->isMultiSpec ? 1 : 2);
    m_titleLabel->setUpTagList({}, goods->title);
    m_selectSkuButton->setVisible(goods->isMultiSpec);
    const QString skuText = goods->adaptShowSkuAttrVo();
    m_skuLabel->setText(skuText.isEmpty() ? QStringLiteral("请选择规格") : skuText);
    m_priceLabel->setText(goods->adaptShowPrice(m_currencySign));
    const ECPromotionSuitStockText stock = goods->adaptShowStock(m_currencySign);
    // The text is cut before escaping, since struckLength counts raw characters and an escaped "&"
    // would shift the cut. With "A&B 7" and a length of 3, "A&B" is struck and " 7" follows plain.
    m_stockLabel->setText(QStringLiteral("<s>%1</s>%2")
                              .arg(stock.text.left(stock.struckLength).toHtmlEscaped(),
                                   stock.text.mid(stock.struckLength).toHtmlEscaped()));
    if (m_enableAddGoodsNum) {
        m_stepperView->show();
        updateStepperStyleWithNum(goods->buyNum);
    } else {
        m_stepperView->hide();
    }
    // Runs last because the price, stock and SKU labels are sized from the texts just set.
    placeViews();
}

void ECActivitySuitSingleGoodsCell::updateStepperStyleWithNum(qint64 n)
{
    m_stepperView->setValue(n);
    m_stepperView->setStepperStyle(n != 0 ? 2 : 0);
}

void ECActivitySuitSingleGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECActivitySuitSingleGoodsCell::placeViews()
{
    // The row's own width serves while the content view has none yet.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int h = ECActivitySuitStyle::kGoodsRowHeight;
    m_goodsIcon->setGeometry(15, (h - 70) / 2, 70, 70);
    // The text column starts at 95; in a row 375 wide the title gets 375 - 95 - 15 = 265.
    const int textLeft = 15 + 70 + 10;
    m_titleLabel->setGeometry(textLeft, 10, qMax(0, w - textLeft - 15), 34);
    m_priceLabel->adjustSize();
    // The top is 90 - 10 - 17 = 63. This label is placed first, as the stock label and the SKU
    // button take their positions from it.
    m_priceLabel->setGeometry(textLeft, h - 10 - 17, m_priceLabel->width(), 17);
    m_stockLabel->adjustSize();
    const int priceCentre = m_priceLabel->geometry().center().y();
    // QRect::right() is the last pixel inside, so 1 more gives the true edge and 5 is the gap. The
    // label is centred on the price line.
    m_stockLabel->move(m_priceLabel->geometry().right() + 1 + 5, priceCentre + 1 - m_stockLabel->height() / 2);
    m_skuLabel->adjustSize();
    // 5 before the text, then 5 of gap and 20 for the arrow: a text 60 wide makes a button of 90
    // with the arrow at 70.
    const int skuWidth = 5 + m_skuLabel->width() + 25;
    m_selectSkuButton->setGeometry(textLeft, m_priceLabel->y() - 8 - 20, skuWidth, 20);
    m_skuLabel->setGeometry(5, 0, m_skuLabel->width(), 20);
    m_arrowImageView->setGeometry(skuWidth - 20, 0, 20, 20);
    // At a width of 375 the stepper starts at 270 and spans 56 to 80, ending level with the price.
    m_stepperView->setGeometry(w - 15 - ECActivitySuitStyle::kStepperWidth, h - 10 - ECActivitySuitStyle::kStepperHeight, ECActivitySuitStyle::kStepperWidth, ECActivitySuitStyle::kStepperHeight);
}

#include "moc_ECActivitySuitSingleGoodsCell.cpp"
