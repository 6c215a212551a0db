#pragma once
// What the create page hands the stock and prices page ("ECGSStockPricesController") and gets
// back from it, typed, so it can open the page without its widgets: `Args` for a direct opening
// (QNPageEntry<ECGSStockPricesArgs>) and, for an opening by class name, the parameter keys
// "categoryId", "goodsid", "isMultiSku", "selectedSaleAttrIdList", "curSkuMap",
// "curSpecifications", "stockPricesModel" and "stockPricesBlock" (the last a QVariant holding
// an ECGSStockPricesBlock). The result callback runs once, on a successful "完成": the summary
// record, the SKU list and, with several SKUs only, the chosen attributes, their ids and the
// remembered SKUs (absent with one SKU, which the create page takes as single-SKU mode).
// Widgets-free; GUI thread.

#include "ECGSSpecificationsModel.h"
#include "ECGSStockPricesModel.h"
#include "ECStoreContext.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

using ECGSStockPricesBlock = std::function<void(
    const ECGSStockPricesModel &stockPricesModel, const QVariantList &skuList,
    const std::optional<QList<ECGSSpecificationsModel>> &curSpecifications,
    const std::optional<QList<qint64>> &selectedSaleAttrIdList, const std::optional<QVariantMap> &curSkuMap)>;
Q_DECLARE_METATYPE(ECGSStockPricesBlock)

struct ECGSStockPricesArgs
{
    static constexpr const char *kPageName = "ECGSStockPricesController";

    QString categoryId;
    // Empty for a new goods item; a goods id makes it an edited one.
    QString goodsid;
    bool isMultiSku = false;
    QList<qint64> selectedSaleAttrIdList;
    QVariantMap curSkuMap;
    QList<ECGSSpecificationsModel> curSpecifications;
    // Absent the first time a new goods item is priced.
    std::optional<ECGSStockPricesModel> stockPricesModel;
    ECGSStockPricesBlock stockPricesBlock;
    // The store the page works for; by name, the store of the moment.
    std::optional<ECStoreContext> store;

    // The by-name keys above. Lists and records arrive typed or in their JSON form (attributes
    // as maps, the summary as a map); a value of another kind leaves the default.
    static ECGSStockPricesArgs fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
};
