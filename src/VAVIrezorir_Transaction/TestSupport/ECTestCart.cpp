#include "ECTestCart.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNNavigationViewController.h"
#include "QNTestInput.h"

#include <QPushButton>
#include <QTest>

#include <optional>

namespace ECTestCart {

bool add(QWidget *page, const Line &line, int timeoutMs)
{
    std::optional<bool> done;
    ECOpenBillGoodsSingleton::shareInstance()->addGoodsToShoppingCartWithGoodsId(
        line.goodsId, line.skuId, line.buyNum, 999, 0, 0, page, [&](qint64) { done = true; }, [&] { done = false; });
    return QTest::qWaitFor([&] { return done.has_value(); }, timeoutMs) && *done;
}

ECOpenBillSettlementViewController *bringToSettlement(QWidget *billingPage, std::initializer_list<Line> lines,
                                                      qint64 customerWid, int timeoutMs)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(billingPage);
    if (!nav) {
        qWarning("bringToSettlement: the billing page is on no navigation stack");
        return nullptr;
    }
    if (customerWid != 0) {
        ECSettlementSelectCustomerModel customer;
        customer.wid = customerWid;
        customer.sourceType = 1;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
    }
    for (const Line &line : lines) {
        if (!add(billingPage, line, timeoutMs)) {
            qWarning("bringToSettlement: goods %lld (SKU %lld) were not added", line.goodsId, line.skuId);
            return nullptr;
        }
    }
    ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(billingPage);
    bar->show();
    if (!QNTestInput::tap(bar->settlementBtn()))
        return nullptr;
    ECOpenBillSettlementViewController *page = nullptr;
    if (!QTest::qWaitFor([&] {
            page = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
            return page && !nav->isTransitionRunning() && !page->isRequesting() && !page->isFirstLoad();
        }, timeoutMs)) {
        qWarning("bringToSettlement: the settlement page did not load");
        return nullptr;
    }
    return page;
}

} // namespace ECTestCart
