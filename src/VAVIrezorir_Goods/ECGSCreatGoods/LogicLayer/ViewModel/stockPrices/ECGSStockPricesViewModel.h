#pragma once
// The working state of the stock and prices page: its SKUs (one per combination of the chosen
// sale attributes, or the one SKU of a goods without attributes), their validation, the price
// ranges and total stock the page shows, and the SKU list the goods service sends on save.
//
// The page works on its own copy of the create page's summary record: what is typed changes
// the copy only, and the create page takes the copy back with the SKUs on "完成". SKUs are
// shared records, one per row. Contacts no server. Owned by the page; main thread.

#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsSKUModel.h"
#include "ECGSStockPricesModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class ECGSStockPricesViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;

    // The goods exists on the server: entered stock is a change to the server's stock.
    bool isEditGoods = false;
    // The goods has chosen sale attributes, one SKU per combination.
    bool isMultiSku = false;

    // The summary record, made on first read when none was given.
    const ECGSStockPricesModelPtr &stockPricesModel();
    // Takes a copy of the create page's record (so leaving without "完成" changes nothing there)
    // and remembers the server's available stock of an edited goods.
    void setStockPricesModel(const ECGSStockPricesModel &model);

    // Ids of the chosen attributes, in the attributes' order.
    QList<qint64> selectedSaleAttrIdList;
    // The chosen attributes, each holding only its chosen values.
    const QList<ECGSSpecificationsModel> &curSpecifications() const { return m_curSpecifications; }
    // At load, after `selectedSaleAttrIdList` and `curSkuMap`: builds the SKUs and gives each
    // the prices and stock remembered under its custom id.
    void setCurSpecifications(const QList<ECGSSpecificationsModel> &specifications);
    // Remembered prices and stock per custom id (entries in the SKUs' serialised form).
    QVariantMap curSkuMap;
    // The SKUs shown, in combination order.
    QList<ECGSSpecificationsSKUModelPtr> skuSpecifications;
    // The one SKU of single-SKU mode, made on first read.
    const ECGSSpecificationsSKUModelPtr &singleSku();
    // The SKUs in serialised form, filled on save.
    QVariantList skuList;

    // What the page shows.
    QString totalStock;
    QString priceArea;
    QString minPriceArea;
    QString maxPriceArea;
    QString originaPriceArea;
    QString originaMinPriceArea;
    QString originaMaxPriceArea;

    // At load, last: the shown texts from the summary record.
    void initRriceAreaStockNumber();
    // A new choice from the sale-attributes page (empty: back to one SKU). SKUs whose
    // combination survives keep their prices and stock. False, and nothing changed, when the
    // choice would give more SKUs than one goods may have.
    bool upDateSelectSpecifications(const QList<ECGSSpecificationsModel> &specifications);
    void sortSpecification();
    void upDateRriceArea();
    void upDateOriginaRriceArea();
    void upDateTotalStock();
    // The first SKU's error message, or an empty text when every SKU is valid.
    QString checkSkuInput();
    void updateCurSkuMap();
    // On save, after the checks: the summary's ranges and stock, the remembered SKUs and the
    // SKU list.
    void assemblingSkuListAndselectedSaleAttrList();

    void priceStockPageViewPvDot();
    void priceStockPagemultiSpecificationButtonTapDot();
    void priceStockPageChangeStockTapDot();

private:
    void updateArea(QString (ECGSSpecificationsSKUModel::*price)() const, QString *minimum, QString *maximum,
                    QString *shown) const;

    ECGSStockPricesModelPtr m_stockPricesModel;
    ECGSSpecificationsSKUModelPtr m_singleSku;
    QList<ECGSSpecificationsModel> m_curSpecifications;
    // The available stock the server reported for the single SKU of an edited goods.
    QString m_serverAvailableStockNum;
};
