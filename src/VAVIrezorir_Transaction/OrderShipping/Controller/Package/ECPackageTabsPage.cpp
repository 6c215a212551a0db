/*
 * Turns by-name opening parameters into page arguments, and page fields back into parameters for
 * the pages that take the order back. Absent values stay absent both ways: a key that was not read
 * leaves its default, and an unset field is not sent.
 */
#include "ECPackageTabsPage.h"

#include "QNHandOffMap.h"
#include "QNString.h"
#include "UIResponder_Callback.h"

namespace {
constexpr double kPackageTabsMenuHeight = 44;
} // namespace

void ECPackageTabsPage::takeOrderKeys(QNHandOffMap &map, QString &orderNo, QVariant &filterType,
                                      std::optional<QNIndexPath> &indexPath)
{
    map.take("orderNo", orderNo);
    map.take("filterType", filterType);
    // Read into a local first, so that without the key indexPath keeps its state instead of
    // holding a default path.
    QNIndexPath path;
    if (map.take("indexPath", path))
        indexPath = path;
}

ECPackageTabsArgs ECPackageTabsPage::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    ECPackageTabsArgs args;
    QNHandOffMap map(params);
    takeOrderKeys(map, args.orderNo, args.filterType, args.indexPath);
    map.take("isShowErrorType", args.isShowErrorType);
    if (taken)
        *taken = map.taken();
    return args;
}

QString ECPackageTabsPage::tabTitle(const ECOrderBeatchLogisticsOrderModel &package)
{
    // An empty name with packageNum 2 gives "包裹2".
    return QNString::isEmpty(package.packageName) ? QStringLiteral("包裹%1").arg(package.packageNum)
                                                  : package.packageName;
}

double ECPackageTabsPage::tabBarHeight(qsizetype tabCount)
{
    // Only a count of exactly 1 folds the row: 0 tabs and 3 tabs both give 44.
    return tabCount == 1 ? 0 : kPackageTabsMenuHeight;
}

void ECPackageTabsPage::handBackOrder(QWidget *page, const QString &orderNo, const QVariant &filterType,
                                      const std::optional<QNIndexPath> &indexPath, const QStringList &controllers)
{
    QVariantMap params;
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    UIResponder_Callback::performOperationWithCallbackControllers(page, controllers, params);
}
