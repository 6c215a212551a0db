/*
 * Adds the steps of a counter sale that is delivered to a customer: goods, cart, customer,
 * settlement, delivery time, address sheet and guide picker. The settlement page holds a delivery
 * module and a personnel module, which the lookups find as its children and search for rows by
 * kind or by title. sdWalkSettlementReady() is the check the walk returns to whenever a sheet over
 * that page has closed. The sale is never paid: the walk leaves from the guide picker straight to
 * the workbench.
 */
#include "ECSettlementDeliveryWalkSteps.h"

#include "ECSettlementDeliveryExtensionVC.h"
#include "ECSettlementDeliveryExtensionViewModel.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECWalkBillingPage.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {
// The module is a child of the settlement page, so it is searched for there; null means the page
// is not visible or has no such module yet.
ECSettlementDeliveryExtensionVC *sdWalkDelivery(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECOpenBillSettlementViewController");
    return page ? page->findChild<ECSettlementDeliveryExtensionVC *>() : nullptr;
}

// The settlement page settled on top, no sheet over it, its delivery rows in place.
bool sdWalkSettlementReady(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECOpenBillSettlementViewController");
    ECSettlementDeliveryExtensionVC *delivery = sdWalkDelivery(walk);
    // The model's rows alone are not enough: a module of height 0 has not been laid out, and its
    // rows could not be tapped. An open filter sheet also holds the check back.
    return QNWalk::settled(page) && QNWalk::topOf(page) == page && !walk.visibleNamed("QNFilterViewController")
           && delivery && !delivery->deliveryViewModel()->rows().isEmpty() && delivery->height() > 0;
}

// Gives the row's index in the model, which the callers use as the row in the table's section 0,
// or -1 when no row is of that kind.
int sdWalkRowOf(ECSettlementDeliveryExtensionVC *delivery, qint64 kind)
{
    // Without a module an empty list of the same type is used, so the loop does not run and the
    // result is -1. The decltype operand is not evaluated, so the null pointer is not followed
    // there.
    const auto rows = delivery ? delivery->deliveryViewModel()->rows() : decltype(delivery->deliveryViewModel()->rows())();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->cellType == kind)
            return i;
    }
    return -1;
}

// The personnel module's row named `title`.
int sdWalkPersonnelRow(ECSettlementPersonnelInfoVC *personnel, const QString &title)
{
    if (!personnel)
        return -1;
    // The title is read from the cells, not from a model, so a row without a cell of the expected
    // class is passed over.
    for (int i = 0; i < personnel->tableView()->numberOfRowsInSection(0); ++i) {
        auto *cell = qobject_cast<ECSettlementPersonnelInfoCell *>(personnel->tableView()->cellForRowAtIndexPath({0, i}));
        if (cell && cell->nameLabel()->text() == title)
            return i;
    }
    return -1;
}

// The text of the delivery-time row as shown on screen, or an empty string when the row or its
// cell is not there. An empty string cannot match the choice the walk waits for.
QString sdWalkTimeShown(const QNWalk &walk)
{
    ECSettlementDeliveryExtensionVC *delivery = sdWalkDelivery(walk);
    const int row = sdWalkRowOf(delivery, ECSettlementDeliveryExtensionModel::DistributionTimeCell);
    auto *cell = row >= 0 ? qobject_cast<ECSettlementDistributionTimeCell *>(delivery->tableView()->cellForRowAtIndexPath({0, row}))
                          : nullptr;
    return cell ? cell->contentLabel()->text() : QString();
}

// Goes back without animation over all the pages opened since the workbench, so cart and
// settlement need no steps of their own. Does nothing without a page or a navigation controller.
void sdWalkLeaveToWorkbench(QWidget *page)
{
    if (auto *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr)
        nav->popToRootViewControllerAnimated(false);
}
} // namespace

namespace ECSettlementDeliveryWalkSteps {

void addDeliverySale(QNWalk &walk)
{
    // The order of this list is the order of the walk, as the loop at the end adds the steps one
    // by one. The lambdas hold a reference to the walk, which therefore has to outlive them.
    const QList<QNWalk::Step> steps = {
        {QStringLiteral("delivery sale goods tab"),
         [&walk] {
             QWidget *tab = walk.visibleNamed("ECOpenBillGoodsListViewController");
             return QNWalk::settled(tab) && ECWalkBillingPage::firstAddButton(tab);
         },
         [&walk] { walk.tap(ECWalkBillingPage::firstAddButton(walk.visibleNamed("ECOpenBillGoodsListViewController"))); }},
        {QStringLiteral("delivery sale goods added"),
         [&walk] {
             QWidget *bar = ECWalkBillingPage::miniCart(walk.visibleNamed("ECOpenBillGoodsListViewController"));
             auto *amount = bar ? bar->findChild<QLabel *>(QStringLiteral("amountLabel")) : nullptr;
             // The bar may be there before the goods are counted, so its presence is not enough.
             // With an amount of 0.00 the step waits; any other text, such as 12.50, lets it go
             // on.
             return amount && amount->text() != QStringLiteral("0.00");
         },
         [&walk] {
             QWidget *bar = ECWalkBillingPage::miniCart(walk.visibleNamed("ECOpenBillGoodsListViewController"));
             walk.tap(bar ? bar->findChild<QLabel *>(QStringLiteral("totalLabel")) : nullptr);
         }},
        {QStringLiteral("delivery sale cart page"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOpenBillShoppingCartViewController")); },
         // The customer picker: the walk's cashier finds the member with addresses there.
         [&walk] { walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("ECOpenBillShoppingCartViewController"))); }},
        {QStringLiteral("delivery sale cart with its customer"),
         [&walk] {
             // When an interruption was dealt with, the page is not judged in the same check but
             // when it is next asked.
             if (walk.passInterruptions())
                 return false;
             QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
             // The member text on the cart page is the proof that the customer was taken over, not
             // merely that the picker has closed.
             return QNWalk::settled(page) && QNWalk::topOf(page) == page && QNWalk::showsText(page, QStringLiteral("积分会员"));
         },
         [&walk] {
             QWidget *bar = ECWalkBillingPage::miniCart(walk.visibleNamed("ECOpenBillShoppingCartViewController"));
             walk.tap(bar ? QNWalk::buttonTitled(bar, QStringLiteral("结算"), true) : nullptr);
         }},
        // Merchant delivery goes to the member's address; its delivery time is a fixed list.
        {QStringLiteral("delivery sale settlement"),
         [&walk] { return sdWalkSettlementReady(walk); },
         [&walk] {
             ECSettlementDeliveryExtensionVC *delivery = sdWalkDelivery(walk);
             // The settlement check only asks for some delivery row, so the one for the time can
             // still be absent. The walk then fails with a clear reason instead of tapping row -1.
             const int row = sdWalkRowOf(delivery, ECSettlementDeliveryExtensionModel::DistributionTimeCell);
             if (row < 0) {
                 walk.fail(QStringLiteral("the delivery module shows no delivery time"));
                 return;
             }
             walk.tapRow(delivery->tableView(), row);
         }},
        {QStringLiteral("delivery time choices"),
         [&walk] { return QNWalk::rowLabelled(walk.visibleNamed("QNFilterViewController"), QStringLiteral("工作日送货"), "QNTableViewCell"); },
         [&walk] {
             walk.save(QStringLiteral("delivery-time"));
             walk.tap(QNWalk::rowLabelled(walk.visibleNamed("QNFilterViewController"), QStringLiteral("工作日送货"), "QNTableViewCell"));
         }},
        {QStringLiteral("settlement with both modules filled"),
         [&walk] { return sdWalkSettlementReady(walk) && sdWalkTimeShown(walk) == QStringLiteral("工作日送货"); },
         [&walk] {
             walk.save(QStringLiteral("settlement-delivery"));
             ECSettlementDeliveryExtensionVC *delivery = sdWalkDelivery(walk);
             const int row = sdWalkRowOf(delivery, ECSettlementDeliveryExtensionModel::AddressCell);
             // The address sheet is another page of the module; without it the walk goes on.
             if (row >= 0 && QNClassRegistry::instance().metaObject(QStringLiteral("ECSelectExpressViewController")))
                 walk.tap(delivery->tableView()->cellForRowAtIndexPath({0, row}));
         }},
        {QStringLiteral("address sheet"),
         [&walk] {
             // Ready at once when the sheet's class is not registered, matching the act before,
             // which then tapped nothing. Otherwise it waits for the sheet.
             return !QNClassRegistry::instance().metaObject(QStringLiteral("ECSelectExpressViewController"))
                    || QNWalk::settled(walk.visibleNamed("ECSelectExpressViewController"));
         },
         [&walk] {
             // No sheet is the normal case when its class is not registered, and there is nothing
             // to close.
             QWidget *sheet = walk.visibleNamed("ECSelectExpressViewController");
             if (!sheet)
                 return;
             walk.save(QStringLiteral("address-sheet"));
             QWidget *cancel = QNWalk::visibleButtonTitled(sheet, QStringLiteral("取消"));
             // A sheet without a cancel button is closed from outside. At a width of 400 the tap
             // lands at 200, 40.
             if (cancel)
                 walk.tap(cancel);
             else
                 walk.tap(sheet, QPoint(sheet->width() / 2, 40)); // the dimmed area above the sheet
         }},
        {QStringLiteral("settlement before the guide picker"),
         [&walk] { return !walk.visibleNamed("ECSelectExpressViewController") && sdWalkSettlementReady(walk); },
         [&walk] {
             QWidget *page = walk.visibleNamed("ECOpenBillSettlementViewController");
             auto *personnel = page ? page->findChild<ECSettlementPersonnelInfoVC *>() : nullptr;
             // The row is found by its title because the personnel module's rows are not searched
             // by kind as the delivery rows are.
             const int row = sdWalkPersonnelRow(personnel, QStringLiteral("导购"));
             if (row < 0) {
                 walk.fail(QStringLiteral("the personnel module shows no guide row"));
                 return;
             }
             walk.tapRow(personnel->tableView(), row);
         }},
        {QStringLiteral("guide picker"),
         [&walk] {
             QWidget *picker = walk.visibleNamed("ECSettlementSelectGuideViewController");
             return QNWalk::settled(picker) && QNWalk::topOf(picker) == picker;
         },
         [&walk] {
             walk.save(QStringLiteral("guide-picker"));
             // The picker is left without choosing a guide.
             sdWalkLeaveToWorkbench(walk.visibleNamed("ECSettlementSelectGuideViewController"));
         }},
    };
    for (const QNWalk::Step &step : steps)
        walk.add(step.name, step.ready, step.act);
}

} // namespace ECSettlementDeliveryWalkSteps
