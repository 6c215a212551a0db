#pragma once
// The stage the prescription page tests share: the order stage (harness on the sandbox gateway,
// transaction module registered), a case begun with the prescription forms back at their
// fixtures and the session acting as a user of a store with given rights, the list home opened
// by its class name as a configured page name opens it, and what a test reads or taps there (the
// forms a tab shows, a group's header or operation button). GUI thread.

#include <QString>
#include <QStringList>

class ECPrescriptionsListController;
class ECPrescriptionsListHomeController;
class ECPrescriptionsHeaderView;
class QNBasePageController;
class QNButton;
class QNPageHarness;
class QNTableView;
class QTemporaryDir;
class SandboxPrescriptions;

namespace ECTestPrescriptions {
inline constexpr int kPatienceMs = 30000;
// The signed-in user of store 7001 who may review (the sandbox's e-commerce account).
inline constexpr const char *kReviewerWid = "10006";
// What the workbench keeps for a reviewer: the list and the review rights.
inline constexpr const char *kReviewerRights = "App#work;zoDud#work.prescription#all;zoDud#work.prescription#verify";

// The order stage started in `dir` (see ECTestOrders::startStage). False when it did not start.
[[nodiscard]] bool start(QNPageHarness &harness, QTemporaryDir &dir);

// A clean case: the harness reset, the prescription forms at their fixtures, acting at `storeId`
// (merchant scene) for the gateway account `wid`, the workbench holding `rights` (empty: none).
[[nodiscard]] bool beginCase(QNPageHarness &harness, const QString &rights = QString::fromLatin1(kReviewerRights),
                             const QString &wid = QString::fromLatin1(kReviewerWid),
                             const QString &storeId = QStringLiteral("7001"));

// A clean case at the counter: the order stage reset with `rights` (see ECTestOrders::resetStage),
// the prescription forms at their fixtures, the session acting as the counter, and no progress
// or toast left from the case before.
[[nodiscard]] bool beginCounterCase(QNPageHarness &harness, const QString &rights);

SandboxPrescriptions &service(QNPageHarness &harness);

// The list home pushed by its class name from the page on top, once its tabs are built and the
// first tab's first page is shown (or, with `expectTabs` false, once its indicator is gone).
// Fails the running test and gives nullptr when that does not happen.
ECPrescriptionsListHomeController *openHome(QNPageHarness &harness, bool expectTabs = true);

// The tab the home (or search results) shows now, once every transfer has answered and the
// table shows what the view model holds.
ECPrescriptionsListController *settledTab(ECPrescriptionsListController *tab);

// The form numbers `tab` shows, one per group, as its table has them.
[[nodiscard]] QStringList shownForms(ECPrescriptionsListController *tab);

// The header of form `ID`'s group, scrolled into view; nullptr when the form is not shown.
ECPrescriptionsHeaderView *headerOf(ECPrescriptionsListController *tab, const QString &ID);
// The visible footer button `name` of form `ID`, scrolled into view; nullptr when none shows.
QNButton *operationButton(ECPrescriptionsListController *tab, const QString &ID, const QString &name);

// The tab `index` of a tabbed page tapped (its title wheeled into the menu first when it lies
// beyond the menu's edge), and waited for until it is the selected one.
[[nodiscard]] bool tapTab(QNBasePageController *page, int index);

// The wheel turned down to the list's end (which loads the next page), or up to its top and
// then the pull that reloads, as a user does; false when the table cannot be reached.
[[nodiscard]] bool wheelToEnd(QNTableView *table);
[[nodiscard]] bool pullToRefresh(QNTableView *table);

// Whether a toast in the window shows `text` now.
[[nodiscard]] bool toastShows(const QNPageHarness &harness, const QString &text);
} // namespace ECTestPrescriptions
