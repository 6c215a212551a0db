/*
 * Shows a goods picture with its title beside it on a white panel that fills the widget. The
 * constructor creates the children without placing them; geometry comes from layoutContent(), run
 * on each resize. setInventoryModel() changes content alone.
 */
#include "ECNRGoodsModInvenHeaderView.h"

#include "ECNRGoodsModifyInventoryStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

ECNRGoodsModInvenHeaderView::ECNRGoodsModInvenHeaderView(QWidget *parent)
    : QWidget(parent)
{
    m_contentView = new QWidget(this);
    m_contentView->setAutoFillBackground(true);
    QPalette palette = m_contentView->palette();
    palette.setColor(QPalette::Window, NRStockStyle::nrStockColor(NRStockStyle::kWhite));
    m_contentView->setPalette(palette);
    m_imageView = new PZImageView(m_contentView);
    m_titleLabel = new QLabel(m_contentView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;")
                                    .arg(NRStockStyle::nrStockColorName(NRStockStyle::kMainText))
                                    .arg(NRStockStyle::kTitleFontPixels));
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, QString());
}

// Keeps a copy of the whole model for inventoryModel() and then fills the picture and title from
// it. No layout pass is needed, because the geometry depends on the widget's size and not on the
// content.
void ECNRGoodsModInvenHeaderView::setInventoryModel(const ECGoodsModifyInventoryModel &model)
{
    m_inventoryModel = model;
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, model.defaultImageUrl);
    m_titleLabel->setText(model.goodsTitle);
}

void ECNRGoodsModInvenHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

// With a 375 by 60 widget the picture sits at (15, 10) and the title starts at 15 + 40 + 10 = 65,
// leaving 375 - 65 - 15 = 295 for its width.
void ECNRGoodsModInvenHeaderView::layoutContent()
{
    m_contentView->setGeometry(rect());
    const int imageTop = (height() - NRStockStyle::kImageSize) / 2;
    m_imageView->setGeometry(NRStockStyle::kMargin, imageTop, NRStockStyle::kImageSize, NRStockStyle::kImageSize);
    const int titleLeft = NRStockStyle::kMargin + NRStockStyle::kImageSize + NRStockStyle::kTitleGap;
    // Top aligned with the picture and never below its bottom.
    m_titleLabel->setGeometry(titleLeft, imageTop, qMax(0, width() - titleLeft - NRStockStyle::kMargin),
                              NRStockStyle::kImageSize);
}

#include "moc_ECNRGoodsModInvenHeaderView.cpp"
