#include "ECShippingWalkSteps.h"

#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECExpressTypeController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderSendGoodsListCell.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECOrdersGoodsListController.h"
#include "ECScanTrackingSnoController.h"
#include "ECShippAddressController.h"
#include "ECWalkOrderList.h"
#include "QNBasePageController.h"
#include "QNFilterViewController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// The fixture order with three lines to ship, split allowed.
const QString kShipWalkOrder = QStringLiteral("2026121800000001");

ECOrderListController *shipWalkTab(const QNWalk &walk) { return ECWalkOrderList::visibleTab(walk, 20); }

// The "发货" button under the order, scrolled into view as a user looks for it.
QWidget *shipWalkOrderButton(QNWalk &walk)
{
    ECOrderListController *tab = shipWalkTab(walk);
    if (!tab || !QNWalk::settled(tab) || tab->tableView()->refreshHeader()->isRefreshing())
        return nullptr;
    const int section = ECWalkOrderList::sectionOf(tab, {kShipWalkOrder});
    if (section < 0)
        return nullptr;
    return ECWalkOrderList::footerButton(tab, section, QStringLiteral("发货"));
}

ECOrderSendGoodsSingleController *shipWalkPage(const QNWalk &walk)
{
    auto *page = qobject_cast<ECOrderSendGoodsSingleController *>(walk.visibleNamed("ECOrderSendGoodsSingleController"));
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown()
                   && page->tableHeaderView()
               ? page
               : nullptr;
}
} // namespace

namespace ECShippingWalkSteps {

void addShipping(QNWalk &walk, const std::function<void(QNWalk &)> &whileOnOrders)
{
    walk.add(QStringLiteral("workbench before shipping"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECWorkBenchBusinessHeaderController")); },
             [&walk] {
                 // The orders counter (the header's left half) opens order management.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 const QList<QPushButton *> counters =
                     header ? header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly) : QList<QPushButton *>();
                 walk.tap(counters.value(0));
             });
    walk.add(QStringLiteral("order management for shipping"),
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 return home && QNWalk::settled(home) && home->titles().contains(QStringLiteral("待发货"));
             },
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 const int index = int(home->titles().indexOf(QStringLiteral("待发货")));
                 walk.tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("orders to ship"), [&walk] { return shipWalkOrderButton(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("orders-to-ship"));
                 walk.tap(shipWalkOrderButton(walk));
             });
    // The default company sends electronic waybills: service type and sender address rows.
    walk.add(QStringLiteral("shipping page"),
             [&walk] {
                 ECOrderSendGoodsSingleController *page = shipWalkPage(walk);
                 return page && page->logisticsController()->rowOfCellType(QStringLiteral("shippingAddress")) >= 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("shipping-ewaybill"));
                 ECOrderLogisticsController *form = shipWalkPage(walk)->logisticsController();
                 walk.tapRow(form->tableView(), form->rowOfCellType(QStringLiteral("courierCompany")));
             });
    walk.add(QStringLiteral("shipping company picker"),
             [&walk] {
                 auto *picker = qobject_cast<ECExpressTypeController *>(walk.visibleNamed("ECExpressTypeController"));
                 return picker && QNWalk::settled(picker) && !picker->isLoadingShown()
                        && picker->tableView()->numberOfRowsInSection(0) > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("shipping-company-picker"));
                 walk.tap(QNWalk::backButtonOf(walk.visibleNamed("ECExpressTypeController")));
             });
    walk.add(QStringLiteral("shipping page again"),
             [&walk] {
                 ECOrderSendGoodsSingleController *page = shipWalkPage(walk);
                 return page && page->goodsListController()->cellAt({0, 2});
             },
             [&walk] {
                 ECOrderSendGoodsListCell *line = shipWalkPage(walk)->goodsListController()->cellAt({0, 2});
                 walk.tap(line->deliveryNumBgView());
             });
    walk.add(QStringLiteral("ship quantity editor"),
             [&walk] {
                 ECOrderSendGoodsSingleController *page = shipWalkPage(walk);
                 ECEditSendGoodsNumVC *editor = page ? page->goodsListController()->sendGoodsNumVC() : nullptr;
                 return editor && editor->isShowing() && editor->sendGoodNumView()
                        && editor->sendGoodNumView()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("ship-quantity-editor"));
                 walk.tap(shipWalkPage(walk)->goodsListController()->sendGoodsNumVC()->sendGoodNumView()->cannalBtn());
             });
    walk.add(QStringLiteral("shipping page left"),
             [&walk] {
                 ECOrderSendGoodsSingleController *page = shipWalkPage(walk);
                 return page && !page->goodsListController()->sendGoodsNumVC()->isShowing();
             },
             [&walk] { QNWalk::pop(walk.visibleNamed("ECOrderSendGoodsSingleController")); });
    if (whileOnOrders)
        whileOnOrders(walk);
    walk.add(QStringLiteral("order management left"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("ECOrderListHomeController");
                 return home && QNWalk::settled(home) && QNWalk::topOf(home) == home;
             },
             [&walk] { QNWalk::popToRoot(walk.visibleNamed("ECOrderListHomeController")); });
}

} // namespace ECShippingWalkSteps
