/*
 * Turns the mediator's action calls into page openings. Most actions end in customerTargetPush,
 * which takes the page to push from out of the parameters and names the new page by its class
 * string, so that class must be registered before the action runs. The search and the scan first
 * work out a list type from the stored permission codes. The scan answers through blocks that
 * carry what they need by capture, as the target object keeps nothing between calls.
 */
#include "Target_VAVIrezorir_Customer.h"
#include "QNPermissionCodes.h"

#include "CTMediator.h"
#include "ECCodeCustomerViewModel.h"
#include "ECCustomerPublicViewModel.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNPersistedKeys.h"
#include "QNRouterJumpTarget.h"
#include "QNUserDefaults.h"

#include <QPointer>
#include <QWidget>

namespace {
constexpr const char *kCustomerTargetManageAll = "zoDud#work.customermanage#all";
constexpr const char *kCustomerTargetDetailPage = "ECMyCustomerDetailViewController";

// A missing "superController", a value of another type and an object that is no widget all end as
// null, which the callers take as "no page to push from".
QWidget *customerTargetFrom(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

// Without a page to push from nothing opens, silently: the actions check no parameter.
void customerTargetPush(const QVariantMap &params, const char *page, const QVariantMap &handed)
{
    if (QWidget *from = customerTargetFrom(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, handed);
}

// The page gets the caller's whole dictionary, "superController" included.
void customerTargetPushAll(const QVariantMap &params, const char *page)
{
    customerTargetPush(params, page, params);
}

// 2 (the store's customers) with the store-wide right, else 1 (the guide's own). Only the
// interface follows it: the gateway checks the right of every list it answers.
qint64 customerTargetListType()
{
    // No stored codes at all counts as not having the right, so the answer is then 1.
    const std::optional<QString> codes = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return codes && QNPermissionCodes::holds(*codes, QLatin1String(kCustomerTargetManageAll)) ? 2 : 1;
}

void customerTargetLoading(const QPointer<QWidget> &from, bool show)
{
    // Tolerates a page that closed during the lookup, since the cast of a null pointer is null,
    // and a page that is no QNBaseViewController and so has no loading display.
    if (auto *page = qobject_cast<QNBaseViewController *>(from.data()))
        show ? page->showLoading() : page->hideLoading();
}

// The caller's "showReslutCallBack": the mediator's block type, or a plain flag block.
void customerTargetCallResult(const QVariant &block, bool result)
{
    // The variant gives the block back under the type it was stored with, so both types are tried.
    // An empty function or a value of another kind is passed over without a call.
    if (block.canConvert<CTMediatorBlock>()) {
        if (const auto call = block.value<CTMediatorBlock>())
            call(result);
    } else if (block.canConvert<std::function<void(bool)>>()) {
        if (const auto call = block.value<std::function<void(bool)>>())
            call(result);
    }
}
} // namespace

// registerModule registers each name listed here with the mediator, so adding one opens that
// action to configuration.
QStringList Target_VAVIrezorir_Customer::configurationActions()
{
    return {QStringLiteral("MyCustomer"), QStringLiteral("CustomerManage"), QStringLiteral("RouterJump")};
}

// Action_RouterJump sends the same fixed "customerListType" to whichever of these pages is opened,
// so a page added here must suit that value.
QStringList Target_VAVIrezorir_Customer::routePages()
{
    return {QStringLiteral("ECMyCustomerViewController")};
}

void Target_VAVIrezorir_Customer::Action_RouterJump(const QVariantMap &params)
{
    // A route opens the store's customers, as the workbench's "客户管理" does: the list type is
    // not the route table's to choose.
    QNRouterJumpTarget::openRoutePage(params, routePages(), {{QStringLiteral("customerListType"), 2}});
}

void Target_VAVIrezorir_Customer::Action_MyCustomer(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECMyCustomerPageController");
}

void Target_VAVIrezorir_Customer::Action_customerTipInfoPop(const QVariantMap &params)
{
    const QString name = QStringLiteral("ECTipInfoPopViewController");
    // A missing or non-numeric id becomes 0 and the tip is still opened with it.
    const qint64 questId = params.value(QStringLiteral("cyclicQuestId")).toLongLong();
    QWidget *pop = QNJumpVCViewModel::needJumpToVCName(name, {{QStringLiteral("cyclicQuestId"), questId}});
    // The pop-up is known only by its name, so "show" goes through the meta-object. If no widget
    // was made or the call fails, the widget is deleted (deleting null does nothing) and the user
    // is told that the page is missing.
    if (!pop || !QMetaObject::invokeMethod(pop, "show", Qt::DirectConnection)) {
        delete pop;
        QNJumpVCViewModel::showMissingPage(customerTargetFrom(params), name);
    }
}

void Target_VAVIrezorir_Customer::Action_recharge(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECSettlementSelectCustomerViewController");
}

void Target_VAVIrezorir_Customer::Action_openMembers(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECOpenMembersController");
}

void Target_VAVIrezorir_Customer::Action_CustomerManage(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECMyCustomerViewController");
}

void Target_VAVIrezorir_Customer::Action_SendCoupons(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECSendCouponsPageController");
}

void Target_VAVIrezorir_Customer::Action_InviteCustomer(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECInviteCustomerViewController");
}

void Target_VAVIrezorir_Customer::Action_CustomerClues(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECCustomerCluesViewController");
}

void Target_VAVIrezorir_Customer::Action_CustomerMaintenance(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECGuideTaskPageController");
}

void Target_VAVIrezorir_Customer::Action_CustomerMaintenance_Group(const QVariantMap &params)
{
    customerTargetPush(params, "ECMyCustomerPageController", {{QStringLiteral("selectIndex"), 1}});
}

// Same page as Action_CustomerMaintenance, but nothing the caller gave reaches it: the dictionary
// only serves to find the page to push from.
void Target_VAVIrezorir_Customer::Action_CustomerMaintenance_Revisit(const QVariantMap &params)
{
    customerTargetPush(params, "ECGuideTaskPageController", {});
}

void Target_VAVIrezorir_Customer::Action_CustomerMaintenance_Task(const QVariantMap &params)
{
    customerTargetPush(params, "ECGuideTaskPageController", {});
}

void Target_VAVIrezorir_Customer::Action_CustomerDetail(const QVariantMap &params)
{
    QWidget *from = customerTargetFrom(params);
    // This action does not go through customerTargetPush, so it needs its own check for a page to
    // push from.
    if (!from)
        return;
    // The id is handed on as the raw variant, so a missing "customerWid" arrives as an invalid one
    // and not as 0.
    ECMyCustomerDetailViewController::guideCustomDetail(from, params.value(QStringLiteral("customerWid")),
                                                        ECStoreContext::current());
}

void Target_VAVIrezorir_Customer::Action_CustomerList(const QVariantMap &params)
{
    customerTargetPush(params, "ECMyCustomerViewController", {});
}

void Target_VAVIrezorir_Customer::Action_GoodsSelectCustomer(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECSendGoodsToCustomerController");
}

void Target_VAVIrezorir_Customer::Action_SelectCustomer(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECSettlementSelectCustomerViewController");
}

void Target_VAVIrezorir_Customer::Action_OpenMembersResult(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECOpenMembersResultController");
}

void Target_VAVIrezorir_Customer::Action_OpenMembersAddData(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECOpenMembersAddDataController");
}

void Target_VAVIrezorir_Customer::Action_RemoveCustomerTagVersionNumber(const QVariantMap &)
{
    // Works on the shared view model, so the parameters are not looked at.
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
}

void Target_VAVIrezorir_Customer::Action_SearchCustomerManual(const QVariantMap &params)
{
    QVariantMap handed = params;
    // insert replaces a value already under the key, so a caller's own "customerListType" or
    // "from" does not get through; the other entries are kept.
    handed.insert(QStringLiteral("customerListType"), customerTargetListType());
    handed.insert(QStringLiteral("from"), 0);
    customerTargetPush(params, "ECSearchCustomerViewController", handed);
}

// Shows the loading display, looks the code up and ends in one of two blocks: found pushes the
// detail, failed shows the alert. Only the failed path calls the caller's result block; a found
// customer is not reported back.
void Target_VAVIrezorir_Customer::Action_ScanMyCustomerDetail(const QVariantMap &params)
{
    // Guarded because the page may be closed before the lookup answers. Both blocks capture this
    // guard and not the bare pointer.
    QPointer<QWidget> from = customerTargetFrom(params);
    const QString code = params.value(QStringLiteral("code")).toString();
    const QVariant resultBlock = params.value(QStringLiteral("showReslutCallBack"));
    // Read before the lookup starts, so the detail gets the list type that matched the user's
    // rights at the time of the scan.
    const qint64 listType = customerTargetListType();
    customerTargetLoading(from, true);
    ECCodeCustomerViewModel::queryCustomerInfoSuccessBlock(
        [from, listType](qint64 wid) {
            customerTargetLoading(from, false);
            if (from)
                QNJumpVCViewModel::viewController(from, QString::fromLatin1(kCustomerTargetDetailPage), true,
                                                  {{QStringLiteral("queryWid"), wid},
                                                   {QStringLiteral("customerListType"), listType}});
        },
        [from, resultBlock](const QString &message) {
            // Taken off before the alert is asked, so the loading display does not stay up behind
            // it.
            customerTargetLoading(from, false);
            // The caller hears of the failure only once the user has read it.
            QNAlertView::ask([resultBlock](int) { customerTargetCallResult(resultBlock, false); }, QString(), message,
                             QString(), {QStringLiteral("我知道了")});
        },
        from.data(), code, 1);
}

void Target_VAVIrezorir_Customer::Action_GuideTaskCustomerRevisit(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECGuideTaskCustomerPageController");
}

void Target_VAVIrezorir_Customer::Action_GuideTaskSendCoupons(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECSendCouponsPageController");
}

void Target_VAVIrezorir_Customer::Action_GuideTaskList(const QVariantMap &params)
{
    customerTargetPushAll(params, "ECGuideTaskPageController");
}

#include "moc_Target_VAVIrezorir_Customer.cpp"
