/*
 * Draws one SKU's summary row and turns a tap anywhere on it into a fold toggle.
 * updateUIWithMultiSku keeps the model and picks one of two label sets, which resizeEvent then
 * places according to m_multiSku. A tap goes through mouseReleaseEvent to foldAction, which
 * changes isUnfold in the model itself and then tells the owner. The fold picture is not redrawn
 * by the tap; it follows at the next updateUIWithMultiSku.
 */
#include "ECGoodsStockUpdateSectionView.h"

#include "ECGoodsStockUpdateStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECGoodsStockUpdateSectionView::ECGoodsStockUpdateSectionView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GSUStyle::stockColor(GSUStyle::kWhite));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);

    const QString valueStyle = QStringLiteral("color:%1;font-size:%2px;").arg(GSUStyle::stockColorName(GSUStyle::kAccent)).arg(GSUStyle::kFontPixels);
    m_goodsStyleLabel = new QLabel(this);
    m_goodsStyleLabel->setStyleSheet(
        QStringLiteral("color:%1;font-size:%2px;font-weight:bold;").arg(GSUStyle::stockColorName(GSUStyle::kMainText)).arg(GSUStyle::kFontPixels));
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
        QStringLiteral("background:%1;border-radius:%2px;").arg(GSUStyle::stockColorName(GSUStyle::kEditedDot)).arg(GSUStyle::kDotSize / 2));
    m_pointView->setAttribute(Qt::WA_StyledBackground);
    m_pointView->hide();
    // Lets taps on the labels, icon and dot reach the section's own mouse handler. It covers just
    // the children that exist by now, so a child created after this loop would need the attribute
    // set separately.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECGoodsStockUpdateSectionView::updateUIWithMultiSku(bool multiSku, const ECGoodsSkuItemModelPtr &sku,
                                                          const QString &currencySign)
{
    m_itemModel = sku;
    m_multiSku = multiSku;
    // With a null SKU the old texts stay on screen, but the model is already cleared, so taps do
    // nothing.
    if (!sku)
        return;
    // Both values are filled in by one arg call, so a percent sign inside the first cannot be
    // taken for a placeholder. A sign of "￥" and a price of "12.50" give "价格：￥12.50".
    const QString price = QStringLiteral("价格：%1%2").arg(currencySign, sku->salePrice());
    m_goodsStyleLabel->setVisible(multiSku);
    m_goodsPriceLabel->setVisible(multiSku);
    m_goodsStockLabel->setVisible(multiSku);
    m_goodsNoStylePriceLabel->setVisible(!multiSku);
    m_goodsNoStyleStockLabel->setVisible(!multiSku);
    if (multiSku) {
        m_goodsStyleLabel->setText(sku->skuAttrValueNameList.join(QStringLiteral(" / ")));
        m_goodsPriceLabel->setText(price);
        // A distribution SKU shows the supplier's maximum instead of the available stock: with
        // supplierStockMax 50 and availableStockNum 8 the label reads "库存：50", while any other
        // source would read "库存：8".
        const qint64 stock = sku->source == ECGoodsSkuItemModel::kDistributionSource ? sku->supplierStockMax
                                                                                     : sku->availableStockNum;
        m_goodsStockLabel->setText(QStringLiteral("库存：%1").arg(stock));
    } else {
        m_goodsNoStylePriceLabel->setText(price);
        m_goodsNoStyleStockLabel->setText(QStringLiteral("库存：%1").arg(sku->availableStockNum));
    }
    m_foldPicture = sku->isUnfold ? GSUStyle::kFoldOffPicture : GSUStyle::kFoldOnPicture;
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_foldPicture)));
    updateHasEdit(sku);
    // Switching between the two label sets moves widgets without changing the section's size, so
    // Qt would send no resize event; the layout is run directly. At zero width it waits for the
    // first real resize.
    if (width() > 0)
        resizeEvent(nullptr);
}

// Can be called on its own after an edit to refresh just the dot. It follows the SKU passed in,
// not the stored one, and a null SKU hides the dot.
void ECGoodsStockUpdateSectionView::updateHasEdit(const ECGoodsSkuItemModelPtr &sku)
{
    m_pointView->setVisible(sku && sku->isEdited);
}

void ECGoodsStockUpdateSectionView::foldAction()
{
    if (!m_itemModel)
        return;
    // Flipped before the callback, so the owner already reads the new state: a folded section
    // arrives with isUnfold true.
    m_itemModel->isUnfold = !m_itemModel->isUnfold;
    if (foldBlock)
        foldBlock(m_itemModel);
}

void ECGoodsStockUpdateSectionView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Releasing outside the section, or with another button, leaves the fold state alone, so a
    // press can be cancelled by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        foldAction();
}

void ECGoodsStockUpdateSectionView::resizeEvent(QResizeEvent *event)
{
    // The event is null when updateUIWithMultiSku asks for a layout, and the base class must not
    // be given that.
    if (event)
        QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int iconLeft = w - GSUStyle::kMargin - GSUStyle::kFoldIconSize;
    m_selectedImageView->setGeometry(iconLeft, (h - GSUStyle::kFoldIconSize) / 2, GSUStyle::kFoldIconSize, GSUStyle::kFoldIconSize);
    m_pointView->setGeometry(iconLeft - GSUStyle::kDotSize - 8, (h - GSUStyle::kDotSize) / 2, GSUStyle::kDotSize, GSUStyle::kDotSize);
    // Price and stock share the width left after one margin on the left and one before the icon.
    // With a width of 375, a margin of 15 and an icon of 20, iconLeft would be 340 and each half
    // 155.
    const int half = (iconLeft - GSUStyle::kMargin * 2) / 2;
    if (m_multiSku) {
        // The two rows sit at fixed heights, 10 to 34 and 40 to 64, so this form needs a section
        // at least 64 px high; the single row below is centred instead.
        m_goodsStyleLabel->setGeometry(GSUStyle::kMargin, 10, iconLeft - GSUStyle::kMargin * 2, 24);
        m_goodsPriceLabel->setGeometry(GSUStyle::kMargin, 40, half, 24);
        m_goodsStockLabel->setGeometry(GSUStyle::kMargin + half, 40, half, 24);
    } else {
        m_goodsNoStylePriceLabel->setGeometry(GSUStyle::kMargin, (h - 24) / 2, half, 24);
        m_goodsNoStyleStockLabel->setGeometry(GSUStyle::kMargin + half, (h - 24) / 2, half, 24);
    }
}

#include "moc_ECGoodsStockUpdateSectionView.cpp"
