#pragma once
// Turns an order line into the display values of a goods cell and measures its row. The
// caller sets the switches before filling; filling narrows the combination and customisation
// switches to what the line offers (so a view model reused for several lines gets them set
// again before each). Heights are arithmetic over the line, cached in the line's cellHeight.
// Filling never changes the line: hiding the warehouse line empties only the display value.
// Owned by its cell; main thread.

#include "ECGoodsCellModel.h"
#include "ECOrderGoodsModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"

#include <optional>

class ECGoodsCellViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Goods type of virtual goods (their own layout with refund-rule marks).
    static constexpr qint64 kVirtualGoodsType = 3;

    Q_INVOKABLE explicit ECGoodsCellViewModel(QObject *parent = nullptr);

    bool showMoney = true;
    bool showBottomRight = true;
    bool showWarehouse = true;
    bool showGoodsMessage = false;
    bool isShowRightsDetail = true;
    bool isShowskuCombination = false;
    bool isShowsCustomMade = false;
    quint64 cellType = 0;
    // The store of the page showing the line: its business line and currency sign.
    ECStoreContext store;

    // The line last filled.
    std::optional<ECOrderGoodsModel> goodsModel;

    // Made on first read; resetCellModel() drops it so the next read starts empty.
    ECGoodsCellModel &cellModel();
    void resetCellModel() { m_cellModel.reset(); }

    void setGoodsModel(const ECOrderGoodsModel &goods);
    // Fills from the line, then answers its cached height or measures and caches it.
    double cellHeight(ECOrderGoodsModel &goods, const QNIndexPath &index, qint64 maxCount);
    // Whether the line has a second detail line (a warehouse under the SKU line).
    bool showLoadwarehouseName(const ECOrderGoodsModel &goods) const;

private:
    std::optional<ECGoodsCellModel> m_cellModel;
};
