/*
 * Carries out the steps that the material list pages have in common, as free functions that keep
 * no state of their own. Pages pass in their view model and store and, for the filter drawer,
 * references to two pointers they hold, which the first showing fills and later ones reuse.
 * applyFilter takes a filter result and writes it to the view model before reloading.
 */
#include "ECMaterialTabFlow.h"

#include "ECActivitySubjectViewModel.h"
#include "ECMateDetailWebViewController.h"
#include "ECMateFilterViewController.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialShareViewController.h"
#include "ECModalPresentationFilterController.h"
#include "ECSearchActivitySubjectController.h"
#include "ECSearchShopPageController.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QPointer>

namespace ECMaterialTabFlow {

void shareItem(QNBaseViewController *page, ECActivitySubjectViewModel *viewModel,
               const ECMaterialGeneralizeSubModelPtr &item, const ECStoreContext &store)
{
    if (!page || !viewModel || !item)
        return;
    QPointer<QNBaseViewController> self(page);
    QPointer<ECActivitySubjectViewModel> model(viewModel);
    viewModel->shareMaterialInfoWithModel(
        item,
        [self] {
            if (self)
                self->showLoading();
        },
        [self, model, item, store](bool success) {
            if (!self || !model)
                return;
            // Hidden before the success check, so a failed request does not leave the indicator
            // running.
            self->hideLoading();
            if (!success)
                return;
            auto *sheet = new ECMaterialShareViewController;
            // Uses setStore, not a plain assignment, because it also hands the store to the
            // sheet's view model.
            sheet->setStore(store);
            sheet->shareModel = item;
            sheet->materialType = model->type;
            sheet->pagename = QString::fromLatin1(ECActivitySubjectViewModel::PageName);
            // Text that is empty or not a number gives 0, the sheet's own default; "123" gives
            // 123.
            sheet->cyclicQuestId = model->cyclicQuestId.toLongLong();
            model->collectionMaterialDatModel(item);
            sheet->show();
        });
}

void openDetail(QNBaseViewController *page, const ECMaterialGeneralizeSubModelPtr &item, int type,
                const QString &elementId, const QString &cyclicQuestId, const ECStoreContext &store)
{
    if (!item)
        return;
    // Both conditions are needed: an address without the jump flag, or the flag without an
    // address, ends in the toast.
    if (!item->h5Jump || item->h5Url.isEmpty()) {
        QNSVP::showSVPWithType(1, QStringLiteral("该活动无法查看详情"), 2, true, nullptr);
        return;
    }
    ECMateDetailWebViewController::open(
        page, {.type = type,
               .cyclicQuestId = QNString::isEmpty(cyclicQuestId) ? QStringLiteral("") : cyclicQuestId,
               .elementid = elementId,
               .baseModel = item,
               .webPath = item->h5Url,
               .store = store});
}

void openSearch(QNBaseViewController *page, SearchPage searchPage, int type, const QString &cyclicQuestId,
                const ECStoreContext &store)
{
    const QString questId = QNString::isEmpty(cyclicQuestId) ? QStringLiteral("") : cyclicQuestId;
    if (searchPage == SearchPage::ShopPages)
        ECSearchShopPageController::open(page, {type, questId, store});
    else
        ECSearchActivitySubjectController::open(page, {type, questId, store});
}

void showFilter(QNBaseViewController *page, ECMateFilterViewController *&filter,
                ECModalPresentationFilterController *&pop, int type, const QList<QVariantMap> &current,
                std::function<void(const QList<QVariantMap> &list, bool dismiss)> answer)
{
    if (!filter) {
        filter = new ECMateFilterViewController;
        filter->pageType = type;
        // Taken only when the filter page is made. The type and answer of a later call are
        // ignored, so whatever the first callback captures has to stay valid as long as the filter
        // page can call it.
        filter->didSelectFilterBlock = std::move(answer);
    }
    filter->setQueryFilterList(current);
    if (!pop) {
        // Parented to the page, which keeps the drawer (and the filter page in it) between showings.
        pop = new ECModalPresentationFilterController(page);
        filter->loadViewIfNeeded();
        pop->setChildController(filter);
    }
    pop->showFromParentVc(page);
}

void applyFilter(ECActivitySubjectViewModel *viewModel, ECModalPresentationFilterController *pop,
                 const QList<QVariantMap> &list, bool dismiss, const std::function<void()> &reload)
{
    // With dismiss true the old filter stays and nothing reloads. Otherwise the list is stored
    // first, so that reload already finds the new filter.
    if (!dismiss && viewModel) {
        viewModel->queryFilterList = list;
        if (reload)
            reload();
    }
    if (pop)
        pop->dismiss();
}

void layoutSearchPage(QWidget *page, QWidget *searchBar, QWidget *container, QWidget *list)
{
    using namespace ECMaterialGeneralizeStyle;
    if (!searchBar)
        return;
    searchBar->setGeometry(0, 0, page->width(), kSearchBarHeight);
    container->setGeometry(0, kSearchBarHeight, page->width(), qMax(0, page->height() - kSearchBarHeight));
    // The list moves up by the overlap and grows by as much, so its bottom still meets the
    // container's. With a container 500 high and an overlap of 10, it is 510 high and runs from
    // -10 to 500.
    list->setGeometry(0, -kSearchListOverlap, container->width(), container->height() + kSearchListOverlap);
}

void showNavigationBar(QWidget *page)
{
    // A page outside a navigation stack, or covered by another page, leaves the bar as it is.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
        nav && nav->topViewController() == page)
        nav->setNavigationBarHidden(false);
}

} // namespace ECMaterialTabFlow
