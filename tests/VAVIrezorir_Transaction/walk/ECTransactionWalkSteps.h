#pragma once
// The transaction pages' part of the screens walk: order management with the price edit, the
// filter, an order's detail (with its print entry for the printing steps) and its receiver edit,
// the order search; counter billing (the goods tab, the cart page with its customer), the
// settlement with its coupons and whole-order discount, the payment-method sheet,
// scan-to-collect, a cash sale to its payment result, the goods search with the SKU pop-up, the
// code scan and the promotion tab.

#include <QString>
#include <QtGlobal>

#include <functional>

class QNWalk;
class QWidget;

namespace ECTransactionWalkSteps {
// Whenever the customer picker ("选择客户") comes up, chooses a customer on it as a cashier
// does: types the number (the counter's member with points and coupons, 13900000001, unless a
// step named another for this pick), taps "搜索", waits for the customer row and taps its button
// ("选择", or "开通会员" for a customer who is no member). The first pick saves
// "customer-picker".
void addCustomerPicker(QNWalk &walk);
// A step that has the next pick (only that one) choose the customer of this number.
void addNextCustomerPick(QNWalk &walk, qint64 wid, const QString &nickname, const QString &mobileNo);
// Order management as the workbench's counter opened it, to the detail of its first order.
void addOrderManagement(QNWalk &walk);
// The detail's print entry when it is on screen inside the table; scrolls down to it otherwise.
std::function<QWidget *()> orderDetailPrintEntry(QNWalk &walk);
// From the order detail: back to the list, the receiver edit of an order, the order search;
// ends on the workbench.
void addReceiverEditAndSearch(QNWalk &walk);
// Counter billing as the workbench's "开单" tile opened it, to scan-to-collect cancelled; ends
// on the workbench.
void addBillingToCollection(QNWalk &walk);
// Counter billing opened again: a cash sale to its payment result, then the goods search, the
// SKU pop-up, the code scan and the promotion tab; ends on the workbench.
void addCashSaleAndGoods(QNWalk &walk);
} // namespace ECTransactionWalkSteps
