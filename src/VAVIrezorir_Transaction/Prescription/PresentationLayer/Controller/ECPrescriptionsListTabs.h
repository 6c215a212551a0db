#pragma once
// What the prescription list and the search's results do alike with their status tabs: ask for
// the filter condition, make one list page per value, and hand the live pages to the page base.
// GUI thread; the pages belong to the page that made them.

#include "ECStoreContext.h"
#include "ECPrescriptionsTypesModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class ECPrescriptionsFilterViewModel;
class ECPrescriptionsListController;
class QNBaseViewController;
class QWidget;

namespace ECPrescriptionsListTabsInternal {

using Pages = QList<QPointer<ECPrescriptionsListController>>;

QList<ECPrescriptionsListController *> livePages(const Pages &pages);
QList<QWidget *> liveWidgets(const Pages &pages);
// Replaces `titles` and `pages` with one tab per value of `types`, in server order.
void makeTabs(const ECPrescriptionsTypesModelPtr &types, QStringList &titles, Pages &pages, bool loadsWhenShown,
              const ECStoreContext &store);
// Asks for the filter condition behind the page's loading indicator; `loaded` runs while the
// page lives. On failure the network layer has shown the message and the page stays without tabs.
void loadFilter(QNBaseViewController *page, ECPrescriptionsFilterViewModel *viewModel,
                std::function<void()> loaded);

} // namespace ECPrescriptionsListTabsInternal
