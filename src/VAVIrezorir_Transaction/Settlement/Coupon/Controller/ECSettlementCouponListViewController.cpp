/*
 * Serves one list of coupons as table rows and turns a tap on a row into either a message or a
 * callback up the responder chain. Row count, height, cell and tap all read the same couponList,
 * so after changing the list the table has to be reloaded before those answers match the screen.
 * The row's look and height follow reasonList, while the tap is decided by isValid.
 */
#include "ECSettlementCouponListViewController.h"

#include "ECSettlementCouponCell.h"
#include "ECSettlementDeductionStyle.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"

ECSettlementCouponListViewController::ECSettlementCouponListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

double ECSettlementCouponListViewController::rowHeightFor(const ECOBCouponListModel &coupon)
{
    namespace S = ECSettlementDeductionStyle;
    // Follows the same test by which the cell shows its reason bar, so a row with a reason has
    // room for it. Keep the two in step.
    return coupon.reasonList.isEmpty() ? S::kCouponRowHeight : S::kCouponRowWithReasonHeight;
}

void ECSettlementCouponListViewController::tableHeaderBeginRefreshing()
{
    namespace S = ECSettlementDeductionStyle;
    S::setBackground(tableView()->viewport(), S::theme(S::kAssistSexId));
    tableView()->setSeparatorColor(Qt::transparent);
    // Nothing is requested here: a refresh only redraws from couponList as it stands.
    tableView()->reloadData();
}

QString ECSettlementCouponListViewController::noDataShowDetailContent() { return QStringLiteral("暂无优惠券"); }

int ECSettlementCouponListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(couponList.size());
}

QNTableViewCell *ECSettlementCouponListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                     const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementCouponCell>(tableView);
    // Before the model: the cell reads the session's currency while it builds the amount texts,
    // and a reused cell still holds an earlier session.
    cell->setCartSession(cartSession);
    if (indexPath.row >= 0 && indexPath.row < couponList.size())
        cell->configCouponCellWithData(couponList.at(indexPath.row));
    // The tick setting comes after the model, whose tag it covers.
    cell->setIsShowTickTag(isUseTickTag);
    return cell;
}

double ECSettlementCouponListViewController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                             const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= couponList.size())
        return ECSettlementDeductionStyle::kCouponRowHeight;
    return rowHeightFor(couponList.at(indexPath.row));
}

void ECSettlementCouponListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Off by default: until the holder sets enableClickItem, taps do nothing, not even show a
    // reason.
    if (!enableClickItem || indexPath.row < 0 || indexPath.row >= couponList.size())
        return;
    const ECOBCouponListModel &coupon = couponList.at(indexPath.row);
    if (!coupon.isValid) {
        // An invalid coupon may carry no reason; its row then looks usable, and the general text
        // about stacking explains the refusal.
        const QString reason = coupon.reasonList.isEmpty() ? QStringLiteral("不可与已选券叠加使用，请先取消已选优惠券")
                                                           : coupon.reasonList.constFirst();
        QNSVP::showSVPWithType(2, reason, 2.0, true, nullptr);
        return;
    }
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSettlementCouponListContainer")},
        {{QStringLiteral("model"), QVariant::fromValue(coupon)}});
}

#include "moc_ECSettlementCouponListViewController.cpp"
