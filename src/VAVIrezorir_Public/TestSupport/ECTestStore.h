#pragma once
// Scenario set-up for e-commerce tests: "acting as the sandbox e-commerce store". Writes what
// the store picker and the sign-in leave behind (user defaults, the global store id, the
// gateway's session), so a page under test sends the store's context like the app does.
// GUI thread; nothing is undone afterwards — each test's init() sets what it needs again.

#include <QString>

class SandboxGateway;

namespace ECTestStore {
// The sandbox's e-commerce store on the merchant scene.
inline constexpr const char *kStoreId = "7001";
// The sandbox's e-commerce account (13800000006) and the merchant it acts for.
inline constexpr const char *kWid = "10006";
inline constexpr const char *kMerchantPid = "3006";

// Store 7001 on the merchant scene ("1"). With `rights` (the jurisdiction codes, e.g.
// "zoDud#work.order#all"), also the store's rights as the workbench keeps them, enciphered.
void actAsStore(const QString &rights = QString());
// Another store of the sandbox on the merchant scene (the guide's 7002, an unknown 7003), set up
// as actAsStore() sets up 7001.
void actAsStoreOf(const QString &storeId, const QString &rights = QString());

// The sandbox's new-retail store 7006 on the store scene ("2": a store manager, not a guide),
// where goods prices may be changed; `rights` as for actAsStore().
inline constexpr const char *kNewRetailStoreId = "7006";
void actAsNewRetailStore(const QString &rights = QString());

// The counter of store 7001: actAsStore(), the store also kept as "QNStoreId" and the merchant's
// pid, as counter billing reads them.
void actAsCounterStore();
// actAsCounterStore() with the gateway's session acting as the e-commerce account (wid 10006),
// whose carts and orders the sandbox keeps for merchant 3006.
void actAsCounter(SandboxGateway &gateway);
} // namespace ECTestStore
