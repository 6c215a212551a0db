#pragma once
// The e-commerce workbenches' part of the screens walk: the merchant's workbench with its order
// counters in the counter store, its tiles, and the shopping guide's workbench with its
// tutorial and cards in the guide's store. The organisation module's store picker is not part
// of this build: the walk keeps each store as the picker would and starts the app again.

#include <QString>

#include <functional>

class QNWalk;

namespace ECWorkBenchWalkSteps {
// The sandbox's e-commerce merchant's stores (the counter store and the one where the user
// acts as a shopping guide) with their names as the sandbox answers them.
inline const QString kMerchantStoreId = QStringLiteral("7001");
inline const QString kMerchantStoreName = QStringLiteral("测试电商门店");
inline const QString kGuideStoreId = QStringLiteral("7002");
inline const QString kGuideStoreName = QStringLiteral("导购测试门店");
// The merchant's new-retail store, kept on the store scene as its manager.
inline const QString kNewRetailStoreId = QStringLiteral("7006");
inline const QString kNewRetailStoreName = QStringLiteral("新零售旗舰店");

// The e-commerce tab bar after the store list; the counter store kept; the merchant's
// workbench once its counters are in; then its orders counter is tapped.
void addMerchantWorkbench(QNWalk &walk);
// Taps the workbench tile titled `title` once the workbench shows it.
void addOpenTile(QNWalk &walk, const QString &title);
// The new-retail store kept; once its goods rights are in, the steps of `onStore` on its workbench
// (they start and end on it).
void addNewRetailWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onStore);
// The guide's store kept; the steps of `onGuideStore` on that store's workbench (they start and end
// on it); then the guide's workbench with its tutorial and its cards.
void addGuideWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onGuideStore = {});
} // namespace ECWorkBenchWalkSteps
