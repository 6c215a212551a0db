#include "ECTransactionWalkSteps.h"

#include "ECOpenBillSingleGoodsCell.h"
#include "ECWalkBillingPage.h"
#include "PZImageView.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNBaseViewController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNUserInput.h"
#include "QNWalk.h"
#include "UIImageView_QNExtension.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {
// The number the next customer pick types; empty: the counter's member.
QString &txWalkNextPick()
{
    static QString next;
    return next;
}

// The picker is still asking the server (its loading view is up).
bool txWalkPickerBusy(QWidget *picker)
{
    auto *page = qobject_cast<QNBaseViewController *>(picker);
    return !page || page->isLoadingShown();
}

void txWalkAddAll(QNWalk &walk, const QList<QNWalk::Step> &steps)
{
    for (const QNWalk::Step &step : steps)
        walk.add(step.name, step.ready, step.act);
}

// The order-management page's bar buttons, left to right: the filter, then the search.
QWidget *txWalkOrderBarButton(const QNWalk &walk, int index)
{
    QWidget *home = walk.visibleNamed("ECOrderListHomeController");
    QNBarButtonItem *item = home ? QNNavigationViewController::rightBarButtonItem(home) : nullptr;
    if (!item || !item->customView())
        return nullptr;
    QList<QAbstractButton *> buttons = item->customView()->findChildren<QAbstractButton *>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton *a, const QAbstractButton *b) { return a->x() < b->x(); });
    return buttons.value(index);
}

// The first reachable operation button of that title under an order of the shown tab.
QWidget *txWalkOrderOperationButton(const QNWalk &walk, const QString &title)
{
    QWidget *tab = walk.visibleNamed("ECOrderListController");
    if (!tab)
        return nullptr;
    for (QAbstractButton *button : tab->findChildren<QAbstractButton *>()) {
        if (button->text() == title && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

// The filter page's "取消" (nothing picked yet).
QWidget *txWalkCancelButtonOf(const QNWalk &, QWidget *filter)
{
    return QNWalk::visibleButtonTitled(filter, QStringLiteral("取消"));
}

// The detail's receiver row ("收货人") when it is on screen inside the table.
QWidget *txWalkReceiverRowOf(const QNWalk &, QWidget *detail)
{
    auto *page = qobject_cast<QNBaseGeneralTableController *>(detail);
    if (!page)
        return nullptr;
    QWidget *viewport = page->tableView()->viewport();
    for (QLabel *label : viewport->findChildren<QLabel *>()) {
        if (label->text() != QStringLiteral("收货人") || !label->isVisible())
            continue;
        const QRect shown = QRect(label->mapTo(viewport, QPoint(0, 0)), label->size());
        if (!viewport->rect().contains(shown))
            continue;
        for (QWidget *w = label; w && w != viewport; w = w->parentWidget())
            if (qobject_cast<QNTableViewCell *>(w))
                return w;
    }
    return nullptr;
}

// The detail's print entry ("打印小票") when it is on screen inside the table.
QWidget *txWalkPrintEntryOf(QWidget *detail)
{
    auto *page = qobject_cast<QNBaseGeneralTableController *>(detail);
    if (!page)
        return nullptr;
    QWidget *viewport = page->tableView()->viewport();
    if (QWidget *button = QNWalk::buttonTitled(viewport, QStringLiteral("打印小票")))
        return button;
    return QNWalk::rowLabelled(viewport, QStringLiteral("打印小票"), "QNTableViewCell");
}

// The settlement page once its answer is drawn: the coupon row and the collect button reachable,
// no pop-up over it.
bool txWalkSettlementReady(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECOpenBillSettlementViewController");
    return QNWalk::settled(page) && QNWalk::topOf(page) == page && !walk.visibleNamed("QNFilterViewController")
           && QNWalk::rowLabelled(walk.visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("优惠券/码"), "QNTableViewCell")
           && QNWalk::buttonTitled(walk.visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"));
}

// The scan button of the goods tab's search bar: the bar's button without a title.
QWidget *billingScanButtonOf(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *bar : goodsTab->findChildren<QWidget *>()) {
        if (!bar->inherits("ECDisplaySearchBarView"))
            continue;
        for (QPushButton *button : bar->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text().isEmpty())
                return button;
        }
    }
    return nullptr;
}

// The choose button of the first visible multi-SKU goods row: its stepper shows the wide
// choose-and-add button alone (a single-SKU row shows the round plus).
QWidget *billingChooseButtonOf(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *stepper : goodsTab->findChildren<QWidget *>()) {
        if (!stepper->inherits("ECGoodsStepper") || !stepper->isVisible())
            continue;
        QList<QAbstractButton *> shown;
        for (QAbstractButton *button : stepper->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                shown << button;
        }
        if (shown.size() == 1 && shown.first()->width() > shown.first()->height() * 3 / 2)
            return shown.first();
    }
    return nullptr;
}

// Every goods row the goods tab shows, even in part, shows its picture, no longer the
// placeholder it starts with (every goods of the sandbox has a picture): what a user waits for
// before looking at the list.
bool billingRowPicturesShown(QWidget *goodsTab)
{
    auto *page = qobject_cast<QNBaseGeneralTableController *>(goodsTab);
    if (!page)
        return false;
    QWidget *viewport = page->tableView()->viewport();
    const qint64 placeholder = UIImageView_QNExtension::defaultPlaceholder().cacheKey();
    int rows = 0;
    for (QNTableViewCell *visible : page->tableView()->visibleCells()) {
        auto *row = qobject_cast<ECOpenBillSingleGoodsCell *>(visible);
        if (!row || !row->isVisible())
            continue;
        PZImageView *icon = row->goodsIcon();
        if (!viewport->rect().intersects(QRect(icon->mapTo(viewport, QPoint(0, 0)), icon->size())))
            continue;
        if (icon->image().isNull() || icon->image().cacheKey() == placeholder)
            return false;
        ++rows;
    }
    return rows > 0;
}

// The mini cart's label named `name` ("totalLabel", "amountLabel") on a billing page.
QLabel *billingCartLabelOf(QWidget *page, const char *name)
{
    QWidget *bar = ECWalkBillingPage::miniCart(page);
    return bar ? bar->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
}

// The settle button of the mini cart on a billing page.
QWidget *billingSettleButtonOf(QWidget *page)
{
    QWidget *bar = ECWalkBillingPage::miniCart(page);
    return bar ? QNWalk::buttonTitled(bar, QStringLiteral("结算"), true) : nullptr;
}
} // namespace

namespace ECTransactionWalkSteps {

void addCustomerPicker(QNWalk &walk)
{
    walk.addInterruption([&walk] {
        QWidget *picker = walk.visibleNamed("ECSettlementSelectCustomerViewController");
        if (!QNWalk::settled(picker) || QNWalk::topOf(picker) != picker || txWalkPickerBusy(picker))
            return false;
        if (picker->property("txWalkSearched").toString().isEmpty()) {
            auto *field = picker->findChild<QLineEdit *>();
            QWidget *search = QNWalk::buttonTitled(picker, QStringLiteral("搜索"));
            if (!field || !search)
                return false;
            const QString number = txWalkNextPick().isEmpty() ? QStringLiteral("13900000001") : txWalkNextPick();
            txWalkNextPick().clear();
            picker->setProperty("txWalkSearched", number);
            walk.type(field, number);
            walk.tap(search);
            return true;
        }
        QLabel *button = nullptr;
        for (QLabel *label : picker->findChildren<QLabel *>(QStringLiteral("selectButton"))) {
            if (label->isVisible())
                button = label;
        }
        if (!button || picker->property("txWalkChosen").toBool())
            return false;
        static bool saved = false;
        if (!saved) {
            saved = true;
            walk.save(QStringLiteral("customer-picker"));
        }
        picker->setProperty("txWalkChosen", true);
        walk.tap(button);
        return true;
    });
}

void addNextCustomerPick(QNWalk &walk, qint64 wid, const QString &nickname, const QString &mobileNo)
{
    Q_UNUSED(wid);
    walk.add(QStringLiteral("next customer pick: %1").arg(nickname), [] { return true; },
             [mobileNo] { txWalkNextPick() = mobileNo; });
}

void addOrderManagement(QNWalk &walk)
{
    // Order management: the server's tabs, the first tab's orders, the filter and the search.
    txWalkAddAll(walk, {
        // Order management: the server's tabs, the first tab's orders, the filter and the search.
        {QStringLiteral("order management"),
         [&walk] {
             auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
             if (!home || !QNWalk::settled(home) || home->titles().isEmpty())
                 return false;
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderListController"));
             return tab && tab->tableView()->numberOfSections() > 0 && !tab->tableView()->refreshHeader()->isRefreshing();
         },
         [&walk] {
             walk.save(QStringLiteral("order-management"));
             walk.tap(txWalkOrderOperationButton(walk, QStringLiteral("修改价格")));
         }},
        // An order's "修改价格" opens the price edit over the list.
        {QStringLiteral("order price edit"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOrderEditPriceController")); },
         [&walk] {
             walk.save(QStringLiteral("order-price-edit"));
             QWidget *edit = walk.visibleNamed("ECOrderEditPriceController");
             if (auto *nav = edit ? QNNavigationViewController::navigationControllerOf(edit) : nullptr)
                 nav->popViewControllerAnimated(false);
         }},
        {QStringLiteral("order management again"),
         [&walk] {
             return !walk.visibleNamed("ECOrderEditPriceController") && QNWalk::settled(walk.visibleNamed("ECOrderListHomeController"));
         },
         [&walk] { walk.tap(txWalkOrderBarButton(walk, 0)); }},
        {QStringLiteral("order filter"),
         [&walk] {
             QWidget *filter = walk.visibleNamed("ECOrderFiltrateTypeController");
             return filter && txWalkCancelButtonOf(walk, filter);
         },
         [&walk] {
             walk.save(QStringLiteral("order-filter"));
             walk.tap(txWalkCancelButtonOf(walk, walk.visibleNamed("ECOrderFiltrateTypeController")));
         }},
        {QStringLiteral("order filter closed"),
         [&walk] { return !walk.visibleNamed("ECOrderFiltrateTypeController") && QNWalk::settled(walk.visibleNamed("ECOrderListHomeController")); },
         [&walk] {
             // An order's header opens its detail.
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderListController"));
             walk.tap(tab ? tab->tableView()->headerViewForSection(0) : nullptr);
         }},
        {QStringLiteral("order detail"),
         [&walk] {
             auto *detail = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderDetailController"));
             return detail && QNWalk::settled(detail) && !detail->isLoadingShown()
                    && detail->tableView()->numberOfSections() > 0;
         },
         [&walk] { walk.save(QStringLiteral("order-detail")); }},
    });
}

std::function<QWidget *()> orderDetailPrintEntry(QNWalk &walk)
{
    return [&walk]() -> QWidget * {
        auto *detail = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderDetailController"));
        if (!detail || !QNWalk::settled(detail) || QNWalk::topOf(detail) != detail || detail->isLoadingShown())
            return nullptr;
        if (QWidget *entry = txWalkPrintEntryOf(detail))
            return QNUserInput::whyUnreachable(entry).isEmpty() ? entry : nullptr;
        // Further down: scroll as a user looks for the entry.
        walk.scroll(detail->tableView()->viewport(), QPoint(0, -240));
        return nullptr;
    };
}

void addReceiverEditAndSearch(QNWalk &walk)
{
    txWalkAddAll(walk, {
        {QStringLiteral("order detail after printing"),
         [&walk] {
             QWidget *detail = walk.visibleNamed("ECOrderDetailController");
             return QNWalk::settled(detail) && QNWalk::topOf(detail) == detail;
         },
         [&walk] { QNWalk::pop(walk.visibleNamed("ECOrderDetailController")); }},
        {QStringLiteral("order list for the receiver edit"),
         [&walk] { return !walk.visibleNamed("ECOrderDetailController") && QNWalk::settled(walk.visibleNamed("ECOrderListHomeController")); },
         [&walk] {
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderListController"));
             walk.tap(tab ? tab->tableView()->headerViewForSection(0) : nullptr);
         }},
        {QStringLiteral("order detail's receiver row"),
         [&walk] {
             auto *detail = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderDetailController"));
             if (!QNWalk::settled(detail) || detail->isLoadingShown() || detail->tableView()->numberOfSections() == 0)
                 return false;
             if (txWalkReceiverRowOf(walk, detail))
                 return true;
             // Further down: scroll as a user looks for the row.
             walk.scroll(detail->tableView()->viewport(), QPoint(0, -240));
             return false;
         },
         [&walk] { walk.tap(txWalkReceiverRowOf(walk, walk.visibleNamed("ECOrderDetailController"))); }},
        {QStringLiteral("receiver edit"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOrderEditIDCartController")); },
         [&walk] {
             walk.save(QStringLiteral("receiver-edit"));
             QWidget *page = walk.visibleNamed("ECOrderEditIDCartController");
             auto *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
             if (!nav)
                 return;
             // Back to order management, under the detail.
             const QList<QWidget *> pages = nav->viewControllers();
             if (pages.size() >= 3)
                 nav->popToViewController(pages.at(pages.size() - 3), false);
         }},
        {QStringLiteral("order management again"),
         [&walk] { return !walk.visibleNamed("ECOrderDetailController") && QNWalk::settled(walk.visibleNamed("ECOrderListHomeController")); },
         [&walk] { walk.tap(txWalkOrderBarButton(walk, 1)); }},
        {QStringLiteral("order search"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOrderSearchController")); },
         [&walk] {
             walk.save(QStringLiteral("order-search"));
             QWidget *search = walk.visibleNamed("ECOrderSearchController");
             if (auto *nav = search ? QNNavigationViewController::navigationControllerOf(search) : nullptr)
                 nav->popToRootViewControllerAnimated(false);
         }},
    });
}

void addBillingToCollection(QNWalk &walk)
{
    // Counter billing: the goods tab with its groups and goods.
    txWalkAddAll(walk, {
        {QStringLiteral("billing goods tab"),
         [&walk] {
             QWidget *tab = walk.visibleNamed("ECOpenBillGoodsListViewController");
             if (!QNWalk::settled(tab))
                 return false;
             const QList<QWidget *> rows = tab->findChildren<QWidget *>();
             return std::any_of(rows.begin(), rows.end(),
                                [](const QWidget *row) {
                                    return row->inherits("ECOpenBillSingleGoodsCell") && row->isVisible();
                                })
                 && billingRowPicturesShown(tab);
         },
         [&walk] {
             walk.save(QStringLiteral("billing-goods-tab"));
             walk.tap(ECWalkBillingPage::firstAddButton(walk.visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        {QStringLiteral("billing goods added"),
         [&walk] {
             QLabel *amount = billingCartLabelOf(walk.visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             return amount && amount->text() != QStringLiteral("0.00");
         },
         [&walk] { walk.tap(billingCartLabelOf(walk.visibleNamed("ECOpenBillGoodsListViewController"), "totalLabel")); }},
        {QStringLiteral("billing cart page"),
         [&walk] {
             QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
             if (!QNWalk::settled(page))
                 return false;
             const QList<QWidget *> rows = page->findChildren<QWidget *>();
             return std::any_of(rows.begin(), rows.end(), [](const QWidget *row) {
                 return row->inherits("ECOpenBillShoppingCartGoodsCell") && row->isVisible();
             });
         },
         [&walk] {
             walk.save(QStringLiteral("billing-cart-page"));
             // The customer picker: the member with coupons.
             walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("ECOpenBillShoppingCartViewController")));
         }},
        {QStringLiteral("billing cart page with its customer"),
         [&walk] {
             // The picker in between is answered by the walk's cashier (addCustomerPicker).
             if (walk.passInterruptions())
                 return false;
             QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
             return QNWalk::settled(page) && QNWalk::topOf(page) == page && QNWalk::showsText(page, QStringLiteral("积分会员"));
         },
         [&walk] { QNWalk::pop(walk.visibleNamed("ECOpenBillShoppingCartViewController")); }},
        // The counter sale's end: settle from the mini cart, look at the coupons and the
        // whole-order discount, open the pay code collection and cancel it, then take cash.
        {QStringLiteral("billing goods tab ready to settle"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillShoppingCartViewController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"))
                    && billingSettleButtonOf(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [&walk] { walk.tap(billingSettleButtonOf(walk.visibleNamed("ECOpenBillGoodsListViewController"))); }},
        {QStringLiteral("settlement page"),
         [&walk] { return txWalkSettlementReady(walk); },
         [&walk] {
             walk.save(QStringLiteral("settlement"));
             walk.tap(QNWalk::rowLabelled(walk.visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("优惠券/码"), "QNTableViewCell"));
         }},
        {QStringLiteral("settlement coupon choices"),
         [&walk] { return QNWalk::rowLabelled(walk.visibleNamed("QNFilterViewController"), QStringLiteral("优惠券"), "QNTableViewCell"); },
         [&walk] { walk.tap(QNWalk::rowLabelled(walk.visibleNamed("QNFilterViewController"), QStringLiteral("优惠券"), "QNTableViewCell")); }},
        {QStringLiteral("settlement coupon list"),
         [&walk] {
             QWidget *page = walk.visibleNamed("ECSettlementCouponListContainer");
             return QNWalk::settled(page) && walk.visibleNamed("ECSettlementCouponCell");
         },
         [&walk] {
             walk.save(QStringLiteral("settlement-coupons"));
             walk.tap(QNWalk::backButtonOf(walk.visibleNamed("ECSettlementCouponListContainer")));
         }},
        // The delivery rows above push the deduction block down: the cashier scrolls to it.
        {QStringLiteral("settlement page after the coupons"),
         [&walk] { return !walk.visibleNamed("ECSettlementCouponListContainer") && txWalkSettlementReady(walk); },
         [&walk] {
             QWidget *page = walk.visibleNamed("ECOpenBillSettlementViewController");
             auto *scroll = page ? page->findChild<QScrollArea *>() : nullptr;
             walk.scroll(scroll ? scroll->viewport() : nullptr, QPoint(0, -480));
         }},
        {QStringLiteral("settlement whole-order discount row"),
         [&walk] {
             return txWalkSettlementReady(walk)
                    && QNWalk::rowLabelled(walk.visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("整单优惠"), "QNTableViewCell");
         },
         [&walk] {
             walk.tap(QNWalk::rowLabelled(walk.visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("整单优惠"), "QNTableViewCell"));
         }},
        {QStringLiteral("whole-order discount editor"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECEditWholeOrderDiscountViewController")); },
         [&walk] {
             walk.save(QStringLiteral("whole-order-discount"));
             walk.tap(QNWalk::backButtonOf(walk.visibleNamed("ECEditWholeOrderDiscountViewController")));
         }},
        {QStringLiteral("settlement page after the discount"),
         [&walk] { return !walk.visibleNamed("ECEditWholeOrderDiscountViewController") && txWalkSettlementReady(walk); },
         [&walk] { walk.tap(QNWalk::buttonTitled(walk.visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"))); }},
        {QStringLiteral("payment-method sheet"),
         [&walk] { return QNWalk::rowLabelled(walk.visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("扫码收款"), "QNTableViewCell"); },
         [&walk] {
             walk.save(QStringLiteral("pay-method-sheet"));
             walk.tap(QNWalk::rowLabelled(walk.visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("扫码收款"), "QNTableViewCell"));
         }},
        {QStringLiteral("scan-to-collect page"),
         [&walk] {
             return !walk.visibleNamed("ECSettlementPayMethodPopController") && QNWalk::settled(walk.visibleNamed("ECScanCollectViewController"));
         },
         [&walk] {
             walk.save(QStringLiteral("scan-to-collect"));
             walk.tap(QNWalk::buttonTitled(walk.visibleNamed("ECScanCollectViewController"), QStringLiteral("取消收款")));
         }},
        // "取消收款" asks first; confirming cancels the unpaid order and goes back to the start.
        {QStringLiteral("scan-to-collect's cancel question"),
         [&walk] { return QNWalk::buttonTitled(walk.window(), QStringLiteral("确认取消")) != nullptr; },
         [&walk] { walk.tap(QNWalk::buttonTitled(walk.window(), QStringLiteral("确认取消"))); }},
    });
}

void addCashSaleAndGoods(QNWalk &walk)
{
    // The committed order took the cart's goods: the next sale adds one again.
    txWalkAddAll(walk, {
        {QStringLiteral("billing goods tab for the cash sale"),
         [&walk] {
             QWidget *tab = walk.visibleNamed("ECOpenBillGoodsListViewController");
             return QNWalk::settled(tab) && ECWalkBillingPage::firstAddButton(tab);
         },
         [&walk] {
             QLabel *amount = billingCartLabelOf(walk.visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             if (amount && amount->text() == QStringLiteral("0.00"))
                 walk.tap(ECWalkBillingPage::firstAddButton(walk.visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        // The cancelled order also let the customer go: the cart page binds it again (the
        // settlement asks for one) and settles from its own bar.
        {QStringLiteral("billing goods added for the cash sale"),
         [&walk] {
             QLabel *amount = billingCartLabelOf(walk.visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             return amount && amount->text() != QStringLiteral("0.00");
         },
         [&walk] { walk.tap(billingCartLabelOf(walk.visibleNamed("ECOpenBillGoodsListViewController"), "totalLabel")); }},
        {QStringLiteral("billing cart page for the cash sale"),
         [&walk] {
             QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
             return QNWalk::settled(page) && walk.visibleNamed("ECOpenBillShoppingCartGoodsCell");
         },
         [&walk] {
             walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("ECOpenBillShoppingCartViewController")));
         }},
        {QStringLiteral("billing cart page with the customer for the cash sale"),
         [&walk] {
             if (walk.passInterruptions())
                 return false;
             QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
             return QNWalk::settled(page) && QNWalk::topOf(page) == page && QNWalk::showsText(page, QStringLiteral("积分会员"))
                 && billingSettleButtonOf(page);
         },
         [&walk] { walk.tap(billingSettleButtonOf(walk.visibleNamed("ECOpenBillShoppingCartViewController"))); }},
        {QStringLiteral("settlement page for the cash sale"),
         [&walk] { return txWalkSettlementReady(walk); },
         [&walk] { walk.tap(QNWalk::buttonTitled(walk.visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"))); }},
        {QStringLiteral("payment-method sheet for cash"),
         [&walk] { return QNWalk::rowLabelled(walk.visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("现金收款"), "QNTableViewCell"); },
         [&walk] { walk.tap(QNWalk::rowLabelled(walk.visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("现金收款"), "QNTableViewCell")); }},
        {QStringLiteral("cash confirmation"),
         [&walk] { return QNWalk::buttonTitled(walk.window(), QStringLiteral("确认收款")) != nullptr; },
         [&walk] { walk.tap(QNWalk::buttonTitled(walk.window(), QStringLiteral("确认收款"))); }},
        {QStringLiteral("payment result page"),
         [&walk] {
             QWidget *page = walk.visibleNamed("ECSettlementPaymentResultViewController");
             // The receipt printed on arrival finds no Bluetooth here: its notice (switch it on, or
             // allow the app to use it) is put aside.
             QWidget *notice = page ? QNWalk::buttonTitled(walk.window(), QStringLiteral("确定")) : nullptr;
             if (!notice && page)
                 notice = QNWalk::buttonTitled(walk.window(), QStringLiteral("取消"));
             if (notice && !page->isAncestorOf(notice)) {
                 walk.tap(notice);
                 return false;
             }
             return QNWalk::settled(page) && QNWalk::buttonTitled(page, QStringLiteral("继续开单"));
         },
         [&walk] {
             walk.save(QStringLiteral("payment-result"));
             walk.tap(QNWalk::buttonTitled(walk.visibleNamed("ECSettlementPaymentResultViewController"), QStringLiteral("继续开单")));
         }},
        {QStringLiteral("billing goods tab after the cart"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillShoppingCartViewController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [&walk] {
             walk.tap(QNWalk::visibleButtonTitled(walk.visibleNamed("ECOpenBillGoodsListViewController"), QStringLiteral("搜索商品")));
         }},
        {QStringLiteral("billing goods search"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOpenBillSerachGoodsViewController")); },
         [&walk] {
             walk.save(QStringLiteral("billing-goods-search"));
             QNWalk::pop(walk.visibleNamed("ECOpenBillSerachGoodsViewController"));
         }},
        // The SKU pop-up of the multi-SKU goods, listed under the "上衣" group.
        {QStringLiteral("billing goods tab for the SKU pop-up"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillSerachGoodsViewController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [&walk] { walk.tap(QNWalk::labelHolding(walk.visibleNamed("ECOpenBillGoodsListViewController"), QStringLiteral("上衣"))); }},
        {QStringLiteral("billing multi-SKU goods row"),
         [&walk] {
             return QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"))
                    && billingChooseButtonOf(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [&walk] {
             walk.tap(billingChooseButtonOf(walk.visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        {QStringLiteral("billing SKU pop-up"),
         [&walk] {
             QWidget *pop = walk.visibleNamed("ECOpenBillGoodsSkuPopController");
             return pop && QNWalk::labelHolding(pop, QStringLiteral("纯棉卫衣"));
         },
         [&walk] {
             // Saved once the pop-up has faded in; a tap on the dimmed area above it closes it.
             QTimer::singleShot(500, &walk, [&walk] {
                 walk.save(QStringLiteral("billing-sku-popup"));
                 QWidget *pop = walk.visibleNamed("ECOpenBillGoodsSkuPopController");
                 QPushButton *blank = nullptr;
                 for (QPushButton *button : pop ? pop->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)
                                                : QList<QPushButton *>()) {
                     if (button->geometry() == pop->rect())
                         blank = button;
                 }
                 walk.tap(blank, QPoint(blank ? blank->width() / 2 : 0, 40));
             });
         }},
        {QStringLiteral("billing SKU pop-up closed"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillGoodsSkuPopController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [] {}},
        {QStringLiteral("billing goods tab again"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillSerachGoodsViewController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [&walk] { walk.tap(billingScanButtonOf(walk.visibleNamed("ECOpenBillGoodsListViewController"))); }},
        {QStringLiteral("billing code scan"),
         [&walk] { return QNWalk::settled(walk.visibleNamed("ECOpenBillScanGoodsCodeViewController")); },
         [&walk] {
             walk.save(QStringLiteral("billing-code-scan"));
             QNWalk::pop(walk.visibleNamed("ECOpenBillScanGoodsCodeViewController"));
         }},
        {QStringLiteral("billing container again"),
         [&walk] {
             return !walk.visibleNamed("ECOpenBillScanGoodsCodeViewController")
                    && QNWalk::settled(walk.visibleNamed("ECOpenBillMainContainer"));
         },
         [&walk] { walk.tap(QNWalk::visibleButtonTitled(walk.visibleNamed("ECOpenBillMainContainer"), QStringLiteral("促销"))); }},
        {QStringLiteral("billing promotion tab"),
         [&walk] {
             QWidget *tab = walk.visibleNamed("ECPromotionListViewController");
             if (!QNWalk::settled(tab))
                 return false;
             const QList<QWidget *> rows = tab->findChildren<QWidget *>();
             return std::any_of(rows.begin(), rows.end(), [](const QWidget *row) {
                 return row->inherits("ECPromotionListCell") && row->isVisible();
             });
         },
         [&walk] {
             walk.save(QStringLiteral("billing-promotion-tab"));
             QWidget *container = walk.visibleNamed("ECOpenBillMainContainer");
             if (auto *nav = container ? QNNavigationViewController::navigationControllerOf(container) : nullptr)
                 nav->popToRootViewControllerAnimated(false);
         }},
    });
}

} // namespace ECTransactionWalkSteps
