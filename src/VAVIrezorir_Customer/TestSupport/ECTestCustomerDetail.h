#pragma once
// The stage the customer-detail page tests share: the harness started against the sandbox
// gateway with the "zodud" and "lumexor" businesses and the theme loaded, one detail tab shown
// on a page of its own as the detail's paged view shows it, the detail page opened by its class
// name as the customer list opens it, and pictures picked for a remark. GUI thread.

#include <QStringList>
#include <QtGlobal>

#include <functional>

class ECMyCustomerDetailViewController;
class ECTextInputView;
class QNNavigationViewController;
class QNPageHarness;
class QTemporaryDir;
class QWidget;

namespace ECTestCustomerDetail {
inline constexpr int kPatienceMs = 30000;

// Animations that end at once, the app's theme loaded, the harness started in `dir` and the
// gateway answering "zodud" (under /zodud) and "lumexor". No module is registered. False (with a
// warning) when a step failed.
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);

// Pushes a page holding `tab` alone, edge to edge, as the detail page's paged view holds a tab.
// The page owns the tab.
void pushTab(QNPageHarness &harness, QWidget *tab);

// The detail of customer `wid` opened by class name over the top page of `nav`, with the list
// type `listType`; the page once it is on top, its slide ended, `ready` holds (when none is
// given: its tabs are made), its loading indicator is gone and every transfer has answered;
// nullptr when that did not happen.
[[nodiscard]] ECMyCustomerDetailViewController *openDetail(
    QNNavigationViewController *nav, qint64 wid, qint64 listType = 2,
    const std::function<bool(ECMyCustomerDetailViewController *)> &ready = {});

// Picks the pictures `names` (file names) in the album chooser the remark bar's album button
// opens, through real taps, and "done"; true once the chooser has closed and the bar holds
// `chosen` more pictures (all of `names` when negative).
[[nodiscard]] bool pickPictures(ECTextInputView *bar, const QStringList &names, qsizetype chosen = -1);
} // namespace ECTestCustomerDetail
