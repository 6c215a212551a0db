/*
 * Draws a section's title and fold button on a white panel set below a tinted strip.
 * setSectionInfo() is the one place that turns a model into text and icon, and the constructor
 * runs it with a default model so the button has a picture from the start. A click is passed on
 * through a callback and changes nothing here.
 */
#include "ECNRGoodsModInvenSectionHeader.h"

#include "ECNRGoodsModifyInventoryStyle.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECNRGoodsModInvenSectionHeader::ECNRGoodsModInvenSectionHeader(QWidget *parent)
    : QWidget(parent)
{
    // The tint stays visible in the top 10 pixels, which the white content view leaves uncovered.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, NRStockStyle::nrStockColor(NRStockStyle::kGroundTint));
    setPalette(palette);
    m_contentView = new QWidget(this);
    m_contentView->setAutoFillBackground(true);
    QPalette white = m_contentView->palette();
    white.setColor(QPalette::Window, NRStockStyle::nrStockColor(NRStockStyle::kWhite));
    m_contentView->setPalette(white);
    m_titleLabel = new QLabel(m_contentView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;font-weight:bold;")
                                    .arg(NRStockStyle::nrStockColorName(NRStockStyle::kMinorText))
                                    .arg(NRStockStyle::kSectionFontPixels));
    m_foldButton = new QPushButton(m_contentView);
    m_foldButton->setFlat(true);
    m_foldButton->setIconSize(QSize(NRStockStyle::kFoldButtonSize, NRStockStyle::kFoldButtonSize));
    m_foldButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    // The callback is looked up at click time, so it may be set after construction or left empty.
    // The icon changes once the owner calls setSectionInfo() with the new isFold.
    connect(m_foldButton, &QPushButton::clicked, this, [this] {
        if (foldBtnActionClick)
            foldBtnActionClick();
    });
    setSectionInfo({});
}

void ECNRGoodsModInvenSectionHeader::setSectionInfo(const ECGoodsSkuStockInfomModel &sku)
{
    m_sectionInfo = sku;
    m_titleLabel->setText(sku.title);
    // The button's selected state is the folded section.
    m_foldPicture = sku.isFold ? NRStockStyle::kFoldedPicture : NRStockStyle::kUnfoldedPicture;
    m_foldButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_foldPicture))));
}

// At 375 by 60 the content view is 50 high. The title gets y = (50 - 20) / 2 = 15 and spans 15 to
// 325; the button sits at x = 375 - 15 - 22 = 338, y = 14, clear of the title.
void ECNRGoodsModInvenSectionHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = NRStockStyle::kSectionContentTop;
    m_contentView->setGeometry(0, top, width(), qMax(0, height() - top));
    const int contentHeight = m_contentView->height();
    m_titleLabel->setGeometry(NRStockStyle::kMargin, (contentHeight - NRStockStyle::kSectionTextHeight) / 2,
                              qMax(0, width() - NRStockStyle::kMargin - NRStockStyle::kSectionTextRight),
                              NRStockStyle::kSectionTextHeight);
    m_foldButton->setGeometry(width() - NRStockStyle::kMargin - NRStockStyle::kFoldButtonSize,
                              (contentHeight - NRStockStyle::kFoldButtonSize) / 2, NRStockStyle::kFoldButtonSize,
                              NRStockStyle::kFoldButtonSize);
}

#include "moc_ECNRGoodsModInvenSectionHeader.cpp"
