#pragma once
// What the promotion centre's material lists (the activity-subject tabs and the shop-pages tab,
// also as search results) do alike: share an item (share information first, then the share
// sheet with the tap report), open an item's web page, push the search page and show the
// filter drawer. GUI thread; the functions hold the page weakly across requests.

#include "ECMaterialGeneralizeSubModel.h"
#include "ECStoreContext.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECActivitySubjectViewModel;
class ECMateFilterViewController;
class ECModalPresentationFilterController;
class QNBaseViewController;
class QWidget;

namespace ECMaterialTabFlow {
// The share flow of a list row: share information (loading indicator while a request runs),
// then the sheet on "materialcenter" for the list's type and task, the tap report, the sheet.
void shareItem(QNBaseViewController *page, ECActivitySubjectViewModel *viewModel,
               const ECMaterialGeneralizeSubModelPtr &item, const ECStoreContext &store);
// Pushes the detail web page when the item may be opened, else the toast "该活动无法查看详情".
void openDetail(QNBaseViewController *page, const ECMaterialGeneralizeSubModelPtr &item, int type,
                const QString &elementId, const QString &cyclicQuestId, const ECStoreContext &store);
// The two search pages: the activity subjects' and the shop pages'.
enum class SearchPage { ActivitySubjects, ShopPages };
// Pushes the search page `searchPage` with the list's type and task id text ("" without one).
void openSearch(QNBaseViewController *page, SearchPage searchPage, int type, const QString &cyclicQuestId,
                const ECStoreContext &store);
// Makes (once) the filter page for `type` and its drawer, hands the current filter list in and
// shows the drawer. `answer` receives the filter page's result.
void showFilter(QNBaseViewController *page, ECMateFilterViewController *&filter,
                ECModalPresentationFilterController *&pop, int type, const QList<QVariantMap> &current,
                std::function<void(const QList<QVariantMap> &list, bool dismiss)> answer);
// Takes the filter page's result: a kept list (not dismissed) replaces the filter and reloads
// through `reload`; the drawer closes in every case.
void applyFilter(ECActivitySubjectViewModel *viewModel, ECModalPresentationFilterController *pop,
                 const QList<QVariantMap> &list, bool dismiss, const std::function<void()> &reload);
// Places a search page's parts: the search band on top, the results container below it, and the
// result list reaching a little above the container (its own top gap shows the ground). Does
// nothing before the band is made.
void layoutSearchPage(QWidget *page, QWidget *searchBar, QWidget *container, QWidget *list);
// Shows the page's navigation bar again when the page is on top: the workbenches that open the
// material pages hide their stack's bar while they are on top.
void showNavigationBar(QWidget *page);
} // namespace ECMaterialTabFlow
