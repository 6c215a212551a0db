/*
 * Stateless helpers that mark the selected title, judge a package by its delivery method and
 * logistics status, and use that judgement to pick the opening tab.
 */
#include "ECCyclePurchaseLogistcsViewModel.h"

#include <algorithm>

ECCyclePurchaseLogistcsViewModel::ECCyclePurchaseLogistcsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<ECFiliterModel> ECCyclePurchaseLogistcsViewModel::getFiliterModelWithArray(const QStringList &titles,
                                                                                 qint64 selectedIndex) const
{
    QList<ECFiliterModel> items;
    items.reserve(titles.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
        ECFiliterModel item;
        item.title = titles.at(i);
        item.isSelected = i == selectedIndex;
        items.append(item);
    }
    return items;
}

bool ECCyclePurchaseLogistcsViewModel::isExceptionPackage(const ECOrderBeatchLogisticsOrderModel &package)
{
    const qint64 status = package.logisticsStatus;
    // The status numbers mean different things per delivery method: 5 is trouble for a city
    // package but not for others, and 2 the other way round.
    if (package.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider
        || package.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityMerchant)
        return status == 5 || status == 6 || status == 40;
    return status == 2 || status == 7;
}

int ECCyclePurchaseLogistcsViewModel::openingTab(const QList<ECOrderBeatchLogisticsOrderModel> &packages,
                                                 qint64 currentCycleNum, bool &showErrorType)
{
    if (packages.isEmpty())
        return -1;
    if (showErrorType) {
        for (qsizetype i = 0; i < packages.size(); ++i) {
            if (isExceptionPackage(packages.at(i))) {
                // The caller's flag is cleared only on a hit, so if no package is in trouble a
                // later load looks again.
                showErrorType = false;
                return int(i);
            }
        }
    }
    // The empty list was handled above, so the upper bound is at least 0, as std::clamp needs.
    // With 3 packages, -1 gives tab 0 and 7 gives tab 2.
    return int(std::clamp<qint64>(currentCycleNum, 0, packages.size() - 1));
}

#include "moc_ECCyclePurchaseLogistcsViewModel.cpp"
