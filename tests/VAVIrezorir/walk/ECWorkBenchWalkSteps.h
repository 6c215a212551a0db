#pragma once
// The e-commerce workbenches' part of the screens walk: the merchant's workbench with its order
// counters in the counter store, its tiles, and the shopping guide's workbench with its
// tutorial and cards in the guide's store. Each store is chosen in the store picker: the page the
// workbench opens while no store is chosen, then the sheet its title (or the guide's store line)
// opens.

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

// The store `storeId` tapped in the store picker on screen (page or sheet), after scrolling to it;
// with `picture`, the picker saved first. Done once the picker has closed.
void addChooseStore(QNWalk &walk, qint64 storeId, const QString &picture);
// The workbench's title (or the guide's store line) tapped: the store picker sheet.
void addOpenStoreSheet(QNWalk &walk);
// Both: the store `storeId` chosen from the workbench on screen.
void addChooseStoreFromWorkbench(QNWalk &walk, qint64 storeId);
// The e-commerce tab bar after the store list; the counter store chosen; the merchant's
// workbench once its counters are in; then its orders counter is tapped.
void addMerchantWorkbench(QNWalk &walk);
// Taps the workbench tile titled `title` once the workbench shows it.
void addOpenTile(QNWalk &walk, const QString &title);
// The new-retail store chosen; once its goods rights are in, the steps of `onStore` on its workbench
// (they start and end on it).
void addNewRetailWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onStore);
// The guide's store chosen; the steps of `onGuideStore` on the guide's workbench (they start and
// end on it); then its tutorial and its cards.
void addGuideWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onGuideStore = {});
} // namespace ECWorkBenchWalkSteps
