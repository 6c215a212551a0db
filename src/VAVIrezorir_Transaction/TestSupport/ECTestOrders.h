#pragma once
// The stage the order-management page tests share: the harness started against the sandbox
// gateway with the "zodud" and "lumexor" businesses and the theme loaded, the gateway's orders
// put back before each test, and what a test reads or taps on the order pages (the orders a tab
// shows, an order's footer operation, a bar button, the alert's text and buttons) and on the
// shipping pages they open (the loaded page on top, a page tab, the company picker, a package as
// the ship detail lists it). GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"

#include <QString>
#include <QStringList>

#include <optional>

struct QMetaObject;

class ECOrderDetailController;
class ECOrderListController;
class QJsonObject;
class QNBasePageController;
class QNBaseViewController;
class QNButton;
class QNPageHarness;
class QPushButton;
class QTemporaryDir;
class QWidget;
class SandboxGateway;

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
// it once the table shows the order (a page appended to the list reaches the table a turn after
// the view model); nullptr when the order or the button is not shown.
[[nodiscard]] QNButton *operationButton(ECOrderListController *page, const QString &orderNo, const QString &name);

// The visible button titled `name` inside `bar` (none when `bar` is null).
[[nodiscard]] QNButton *barButton(QWidget *bar, const QString &name);

// The button `title` of the last presented alert.
[[nodiscard]] QPushButton *alertButton(const QString &title);

// Whether the last presented alert shows `text` as its title or message.
[[nodiscard]] bool alertShows(const QString &text);

// Once an alert shows `question`, its button `title` tapped as a user does; false when the alert
// or the button never shows.
[[nodiscard]] bool answerAlert(const QString &question, const QString &title);

// The page on top of the harness's stack.
[[nodiscard]] QWidget *topPage(const QNPageHarness &harness);

// No push or pop running: a tap now opens its page instead of being dropped.
[[nodiscard]] bool stackSettled(const QNPageHarness &harness);

// The page of `type` on top of the stack, once no push or pop runs, every transfer has answered
// and its loading indicator is gone. Fails the running test (and gives nullptr) when that does
// not happen.
QNBaseViewController *loadedTop(QNPageHarness &harness, const QMetaObject &type);

template<class Page>
Page *pageOnTop(QNPageHarness &harness)
{
    return static_cast<Page *>(loadedTop(harness, Page::staticMetaObject));
}

// The tab `index` of `page`'s menu tapped, and waited for until it is the selected one.
[[nodiscard]] bool tapPageTab(QNBasePageController *page, int index);

// On the company picker a tap opened, once it lists the companies, the row titled `title`
// tapped. False when the picker, its list or that row never shows.
[[nodiscard]] bool pickCompany(QNPageHarness &harness, const QString &title);

// The package `id` of `orderNo` as the gateway's ship detail, asked for on behalf of `owner`,
// now lists it. Fails the running test when the detail does not load.
[[nodiscard]] std::optional<ECOrderBeatchLogisticsOrderModel> shippedPackage(const void *owner, const QString &orderNo,
                                                                             const QString &id);

// What the last request on `route` sent of the city delivery's business keys (and the company
// key that must never be there).
[[nodiscard]] QJsonObject cityBusiness(const SandboxGateway &gateway, const QString &route);
} // namespace ECTestOrders
