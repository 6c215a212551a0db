#pragma once
// Turns the chosen sale attributes into the goods' SKUs: one record per combination of one
// chosen value from each attribute, the first attribute varying slowest. Attributes without a
// chosen value are passed over. The records come out with empty prices and stock; the stock and
// prices data fills them. Stateless (class-level operations); main thread.

#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsSKUModel.h"
#include "QNBaseViewModel.h"

#include <QList>

class ECGSDescartesSkuViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The most SKUs one goods item may have. A choice of values giving more combinations is
    // refused before anything is built: the page would have to show and send every one.
    static constexpr qint64 kMaxSkuCount = 1000;

    using QNBaseViewModel::QNBaseViewModel;

    // One SKU per combination, in combination order. Sets every value's `attributeId` to the
    // id of the attribute holding it.
    static QList<ECGSSpecificationsSKUModelPtr> loadSKUs(QList<ECGSSpecificationsModel> &specifications);

    // The recursive step: appends to `result` every combination of `valueLists` from `layer` on,
    // each starting with `curstArray`. An empty list is skipped.
    static void descartes(const QList<QList<ECGSSpecificationsValueModel>> &valueLists,
                          QList<QList<ECGSSpecificationsValueModel>> &result, qsizetype layer,
                          const QList<ECGSSpecificationsValueModel> &curstArray);

    // How many SKUs `loadSKUs` would build: the product of the non-empty value counts (1 when
    // every list is empty, 0 without attributes), saturating far above the cap.
    static qint64 combinationCount(const QList<ECGSSpecificationsModel> &specifications);
    // The same for the values chosen (`isSelect`) in each attribute, as the sale-attributes
    // page holds them (0 when nothing is chosen).
    static qint64 selectedCombinationCount(const QList<ECGSSpecificationsModelPtr> &attributes);
};
