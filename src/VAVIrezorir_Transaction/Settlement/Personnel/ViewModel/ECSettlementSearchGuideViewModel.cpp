/*
 * Narrows the inherited guide list to a searched name by adding a filter to the paging parameters.
 */
#include "ECSettlementSearchGuideViewModel.h"

ECSettlementSearchGuideViewModel::ECSettlementSearchGuideViewModel(QObject *parent)
    : ECSettlementSelectGuideViewModel(parent)
{
}

QVariantMap ECSettlementSearchGuideViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = ECSettlementSelectGuideViewModel::requestParams(isHeader);
    // A key that is set but empty is still sent; only an unset one omits the filter.
    if (searchKey)
        params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("guiderName"), *searchKey}});
    return params;
}

#include "moc_ECSettlementSearchGuideViewModel.cpp"
