#include "ECGoodsStockUpdateSectionView.h"

#include "ECCurrencySetting.h"
#include "ECGoodsStockUpdateStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECGoodsStockUpdateSectionView::ECGoodsStockUpdateSectionView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECGoodsStockUpdateStyle;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, stockColor(kWhite));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);

    const QString valueStyle = QStringLiteral("color:%1;font-size:%2px;").arg(stockColorName(kAccent)).arg(kFontPixels);
    m_goodsStyleLabel = new QLabel(this);
    m_goodsStyleLabel->setStyleSheet(
        QStringLiteral("color:%1;font-size:%2px;font-weight:bold;").arg(stockColorName(kMainText)).arg(kFontPixels));
    m_goodsPriceLabel = new QLabel(this);
    m_goodsStockLabel = new QLabel(this);
    m_goodsNoStylePriceLabel = new QLabel(this);
    m_goodsNoStyleStockLabel = new QLabel(this);
    for (QLabel *label : {m_goodsPriceLabel, m_goodsStockLabel, m_goodsNoStylePriceLabel, m_goodsNoStyleStockLabel})
        label->setStyleSheet(valueStyle);
    m_selectedImageView = new QLabel(this);
    m_selectedImageView->setScaledContents(true);
    m_pointView = new QWidget(this);
    m_pointView->setStyleSheet(
        QStringLiteral("background:%1;border-radius:%2px;").arg(stockColorName(kEditedDot)).arg(kDotSize / 2));
    m_pointView->setAttribute(Qt::WA_StyledBackground);
    m_pointView->hide();
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECGoodsStockUpdateSectionView::updateUIWithMultiSku(bool multiSku, const ECGoodsSkuItemModelPtr &sku)
{
    m_itemModel = sku;
    m_multiSku = multiSku;
    if (!sku)
        return;
    const QString sign = ECCurrencySetting::sharedmanager().currencySign();
    const QString price = QStringLiteral("价格：%1%2").arg(sign, sku->salePrice());
    m_goodsStyleLabel->setVisible(multiSku);
    m_goodsPriceLabel->setVisible(multiSku);
    m_goodsStockLabel->setVisible(multiSku);
    m_goodsNoStylePriceLabel->setVisible(!multiSku);
    m_goodsNoStyleStockLabel->setVisible(!multiSku);
    if (multiSku) {
        m_goodsStyleLabel->setText(sku->skuAttrValueNameList.join(QStringLiteral(" / ")));
        m_goodsPriceLabel->setText(price);
        const qint64 stock = sku->source == ECGoodsSkuItemModel::kDistributionSource ? sku->supplierStockMax
                                                                                     : sku->availableStockNum;
        m_goodsStockLabel->setText(QStringLiteral("库存：%1").arg(stock));
    } else {
        m_goodsNoStylePriceLabel->setText(price);
        m_goodsNoStyleStockLabel->setText(QStringLiteral("库存：%1").arg(sku->availableStockNum));
    }
    m_foldPicture = sku->isUnfold ? ECGoodsStockUpdateStyle::kFoldOffPicture : ECGoodsStockUpdateStyle::kFoldOnPicture;
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_foldPicture)));
    updateHasEdit(sku);
    if (width() > 0)
        resizeEvent(nullptr);
}

void ECGoodsStockUpdateSectionView::updateHasEdit(const ECGoodsSkuItemModelPtr &sku)
{
    m_pointView->setVisible(sku && sku->isEdited);
}

void ECGoodsStockUpdateSectionView::foldAction()
{
    if (!m_itemModel)
        return;
    m_itemModel->isUnfold = !m_itemModel->isUnfold;
    if (foldBlock)
        foldBlock(m_itemModel);
}

void ECGoodsStockUpdateSectionView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        foldAction();
}

void ECGoodsStockUpdateSectionView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    using namespace ECGoodsStockUpdateStyle;
    const int w = width();
    const int h = height();
    const int iconLeft = w - kMargin - kFoldIconSize;
    m_selectedImageView->setGeometry(iconLeft, (h - kFoldIconSize) / 2, kFoldIconSize, kFoldIconSize);
    m_pointView->setGeometry(iconLeft - kDotSize - 8, (h - kDotSize) / 2, kDotSize, kDotSize);
    const int half = (iconLeft - kMargin * 2) / 2;
    if (m_multiSku) {
        m_goodsStyleLabel->setGeometry(kMargin, 10, iconLeft - kMargin * 2, 24);
        m_goodsPriceLabel->setGeometry(kMargin, 40, half, 24);
        m_goodsStockLabel->setGeometry(kMargin + half, 40, half, 24);
    } else {
        m_goodsNoStylePriceLabel->setGeometry(kMargin, (h - 24) / 2, half, 24);
        m_goodsNoStyleStockLabel->setGeometry(kMargin + half, (h - 24) / 2, half, 24);
    }
}
