#pragma once
// The header of one SKU's section on the price and stock change page: the SKU's attribute values
// (goods with sale attributes), its current price and stock, the fold mark and the dot of an
// edited SKU. A tap flips the SKU's fold state and hands the SKU to foldBlock. Recycled by the
// table under "ECGoodsStockUpdateSectionView"; GUI thread.

#include "ECGoodsSkuItemModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECGoodsStockUpdateSectionView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECGoodsStockUpdateSectionView";

    explicit ECGoodsStockUpdateSectionView(QWidget *parent = nullptr);

    const ECGoodsSkuItemModelPtr &itemModel() const { return m_itemModel; }
    std::function<void(const ECGoodsSkuItemModelPtr &sku)> foldBlock;

    // The price shows in the page's store's currency sign.
    void updateUIWithMultiSku(bool multiSku, const ECGoodsSkuItemModelPtr &sku, const QString &currencySign);
    void updateHasEdit(const ECGoodsSkuItemModelPtr &sku);
    void foldAction();

    QLabel *goodsStyleLabel() const { return m_goodsStyleLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QLabel *goodsStockLabel() const { return m_goodsStockLabel; }
    QLabel *goodsNoStylePriceLabel() const { return m_goodsNoStylePriceLabel; }
    QLabel *goodsNoStyleStockLabel() const { return m_goodsNoStyleStockLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }
    QWidget *pointView() const { return m_pointView; }
    // The fold mark's picture name as shown.
    QString foldPicture() const { return m_foldPicture; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGoodsSkuItemModelPtr m_itemModel;
    bool m_multiSku = false;
    QLabel *m_goodsStyleLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QLabel *m_goodsStockLabel = nullptr;
    QLabel *m_goodsNoStylePriceLabel = nullptr;
    QLabel *m_goodsNoStyleStockLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
    QWidget *m_pointView = nullptr;
    QString m_foldPicture;
};
