#pragma once
// The stage the order-management page tests share: the harness started against the sandbox
// gateway with the "zodud" and "lumexor" businesses and the theme loaded, the gateway's orders
// put back before each test, and what a test reads or taps on the order pages (the orders a tab
// shows, an order's footer operation, a bar button, the alert's text and buttons). GUI thread.

#include <QString>
#include <QStringList>

class ECOrderDetailController;
class ECOrderListController;
class QNButton;
class QNPageHarness;
class QPushButton;
class QTemporaryDir;
class QWidget;

namespace ECTestOrders {
inline constexpr int kPatienceMs = 30000;

// Animations that end at once, the harness started in `dir`, the gateway answering "zodud"
// (under /zodud) and "lumexor", the app's theme loaded. No module is registered, for tests that
// register more than the transaction module. False (with a warning) when a step failed.
[[nodiscard]] bool startGateway(QNPageHarness &harness, QTemporaryDir &dir);

// startGateway(), then the transaction module registered (its pages by name).
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);

// Before each test: the harness reset, the gateway's orders as their fixtures hold them, and the
// session a store whose user holds `rights`. False when the harness did not reset.
[[nodiscard]] bool resetStage(QNPageHarness &harness, const QString &rights);

// The order numbers `page` shows, one per section, in order.
[[nodiscard]] QStringList shownOrders(ECOrderListController *page);

// The tab of `status` pushed and loaded until it shows `mustShow` and every transfer (the page's
// own load and its refresh) has answered, so no reload replaces the footers a test is about to
// tap. Fails the running test when that does not happen.
ECOrderListController *openTab(QNPageHarness &harness, int status, const QString &mustShow);

// The detail of `orderNo` pushed and loaded until its order is in and the loading indicator
// gone. Fails the running test when that does not happen.
ECOrderDetailController *openDetail(QNPageHarness &harness, const QString &orderNo);

// The footer button `name` of that order's operations, brought into view as a user scrolls to
// it; nullptr when the order or the button is not shown.
[[nodiscard]] QNButton *operationButton(ECOrderListController *page, const QString &orderNo, const QString &name);

// The visible button titled `name` inside `bar` (none when `bar` is null).
[[nodiscard]] QNButton *barButton(QWidget *bar, const QString &name);

// The button `title` of the last presented alert.
[[nodiscard]] QPushButton *alertButton(const QString &title);

// Whether the last presented alert shows `text` as its title or message.
[[nodiscard]] bool alertShows(const QString &text);
} // namespace ECTestOrders
