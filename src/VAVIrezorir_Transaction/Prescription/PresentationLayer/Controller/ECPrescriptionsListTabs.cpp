#include "ECPrescriptionsListTabs.h"

#include "ECPrescriptionsFilterViewModel.h"
#include "ECPrescriptionsListController.h"
#include "QNBaseViewController.h"

namespace ECPrescriptionsListTabsInternal {

QList<ECPrescriptionsListController *> livePages(const Pages &pages)
{
    QList<ECPrescriptionsListController *> live;
    for (const auto &page : pages)
        if (page)
            live.append(page);
    return live;
}

QList<QWidget *> liveWidgets(const Pages &pages)
{
    QList<QWidget *> live;
    for (ECPrescriptionsListController *page : livePages(pages))
        live.append(page);
    return live;
}

void makeTabs(const ECPrescriptionsTypesModelPtr &types, QStringList &titles, Pages &pages, bool loadsWhenShown,
              const ECStoreContext &store)
{
    titles.clear();
    pages.clear();
    if (!types)
        return;
    // Titles as the server names them; the items' permission codes are not evaluated. One list
    // page per tab: past kMaxTabs the first are built.
    constexpr qsizetype kMaxTabs = 50;
    for (const ECPrescriptionsTypesItemModel &item : types->filterValueList.mid(0, kMaxTabs)) {
        titles.append(item.name);
        auto *page = new ECPrescriptionsListController;
        page->filterType = item.value;
        page->loadsWhenShown = loadsWhenShown;
        page->setArgs({.store = store});
        pages.append(page);
    }
}

void loadFilter(QNBaseViewController *page, ECPrescriptionsFilterViewModel *viewModel,
                std::function<void()> loaded)
{
    page->showLoading();
    QPointer<QNBaseViewController> self(page);
    viewModel->loadOrderFilterSuccessBlock(
        [self, loaded = std::move(loaded)] {
            if (!self)
                return;
            self->hideLoading();
            loaded();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

} // namespace ECPrescriptionsListTabsInternal
