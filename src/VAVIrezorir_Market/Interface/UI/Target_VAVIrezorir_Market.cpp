/*
 * Turns mediator calls into page pushes. Most actions go through marketTargetPush, which takes the
 * source page from the dictionary and names the new page as text, so the compiler does not notice
 * a renamed page class. Action_CouponVerificationDetail is the asynchronous one: it shows loading,
 * checks the code, then opens the confirmation or an alert. The activity entry actions need no
 * source page.
 */
#include "Target_VAVIrezorir_Market.h"

#include "CTMediator.h"
#include "ECActivityEntry.h"
#include "ECCouponVerificationController.h"
#include "ECMaterialQRViewController.h"
#include "ECVerificationHomeViewModel.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNRouterJumpTarget.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace {
// Gives null when "superController" is missing or holds an object that is not a widget; callers
// rely on that to detect a missing page.
QWidget *marketTargetFrom(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

// Without a page to push from nothing opens, silently: the actions check no parameter.
void marketTargetPush(const QVariantMap &params, const char *page, const QVariantMap &handed)
{
    if (QWidget *from = marketTargetFrom(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, handed);
}
} // namespace

// Names stand without the "Action_" prefix. registerModule registers each one as an outside
// action, so adding a name here opens that action to configuration.
QStringList Target_VAVIrezorir_Market::configurationActions()
{
    return {QStringLiteral("verifyCouponPageVC"), QStringLiteral("CouponsManage"), QStringLiteral("ActivityCenter"),
            QStringLiteral("contentMaterial"), QStringLiteral("ApptOrderManage"), QStringLiteral("MaterialCenter"),
            QStringLiteral("RouterJump")};
}

QStringList Target_VAVIrezorir_Market::routePages()
{
    return {QStringLiteral("ECVerificationPageController")};
}

// The list from routePages limits what may open: a "routerUrl" of "ECVerificationPageController"
// matches, while "ECVerificationDiscountsController" does not, although that page is registered
// too.
void Target_VAVIrezorir_Market::Action_RouterJump(const QVariantMap &params)
{
    QNRouterJumpTarget::openRoutePage(params, routePages());
}

void Target_VAVIrezorir_Market::Action_verifyCouponPageVC(const QVariantMap &params)
{
    marketTargetPush(params, "ECVerificationPageController", params);
}

// Left out of configurationActions, so it is not registered as an outside action.
void Target_VAVIrezorir_Market::Action_VerificationDiscountsManual(const QVariantMap &params)
{
    marketTargetPush(params, "ECVerificationDiscountsController", params);
}

void Target_VAVIrezorir_Market::Action_CouponVerificationDetail(const QVariantMap &params)
{
    QWidget *from = marketTargetFrom(params);
    if (!from)
        return;
    // A missing "code" reads as empty text and is passed on to the check like any other.
    const QString code = params.value(QStringLiteral("code")).toString();
    // The server answers later, when the page may already be closed; the guarded pointer lets the
    // callbacks notice that.
    QPointer<QWidget> page(from);
    // Loading is shown only on a QNBaseViewController; another widget still gets the check,
    // without the indicator.
    if (auto *base = qobject_cast<QNBaseViewController *>(from))
        base->showLoading();
    // Casts again from the guarded pointer when it runs, rather than keeping the raw base pointer
    // from above, which could dangle by then.
    const auto hideLoading = [page] {
        if (auto *base = qobject_cast<QNBaseViewController *>(page.data()))
            base->hideLoading();
    };
    // The confirmation opens typed, with the server's rows only: the caller's dictionary hands
    // on nothing but the code.
    ECVerificationHomeViewModel::checkConsumeCouponSuccessBlock(
        [page, code, hideLoading](const QList<QNCommonCellSection> &sections) {
            if (!page)
                return;
            hideLoading();
            ECCouponVerificationController::open(page, {sections, code});
        },
        [page, params, hideLoading](const QString &message) {
            // With the page gone there is neither an alert nor a call to "showReslutCallBack".
            if (!page)
                return;
            hideLoading();
            // The dictionary is captured by value because the block in it is called only when the
            // alert closes, long after this action has returned.
            QNAlertView::ask([params](int) { showReslutCallBackAction(params); }, QString(), message, QString(),
                             {QStringLiteral("我知道了")});
        },
        from, code);
}

void Target_VAVIrezorir_Market::Action_CouponsManage(const QVariantMap &params)
{
    marketTargetPush(params, "ECCouponsManageViewController", params);
}

void Target_VAVIrezorir_Market::Action_CreatCoupons(const QVariantMap &params)
{
    // The caller's dictionary is const, so a copy is changed. insert replaces an existing key: a
    // "displayType" of 2 from the caller arrives as 0, and the other entries pass unchanged.
    QVariantMap handed = params;
    handed.insert(QStringLiteral("displayType"), 0);
    marketTargetPush(params, "ECUpdateCouponsViewController", handed);
}

void Target_VAVIrezorir_Market::Action_ActivityCenter(const QVariantMap &params)
{
    // The dictionary serves only to find the source page; the new page gets an empty one.
    marketTargetPush(params, "ECActivityCenterController", QVariantMap());
}

void Target_VAVIrezorir_Market::Action_contentMaterial(const QVariantMap &params)
{
    marketTargetPush(params, "ECContentMaterialMainVC", params);
}

void Target_VAVIrezorir_Market::Action_GetRankingListActiveStatus(const QVariantMap &params)
{
    // A missing flag reads as NO.
    ECActivityEntry::showActivityEntryisShowActivity(params.value(QStringLiteral("showActivity")).toBool(),
                                                     params.value(QStringLiteral("fromCommon")).toBool());
}

void Target_VAVIrezorir_Market::Action_DismissActivityEntry(const QVariantMap &)
{
    ECActivityEntry::dismissActivityEntry();
}

void Target_VAVIrezorir_Market::Action_MaterialCenter(const QVariantMap &params)
{
    marketTargetPush(params, "ECMaterialCenterController", params);
}

void Target_VAVIrezorir_Market::Action_MaterialList(const QVariantMap &params)
{
    marketTargetPush(params, "ECMaterialListController", params);
}

void Target_VAVIrezorir_Market::Action_ApptOrderManage(const QVariantMap &params)
{
    marketTargetPush(params, "ECApptOrderManageHomeVC", params);
}

void Target_VAVIrezorir_Market::Action_ApptOrderDetail(const QVariantMap &params)
{
    marketTargetPush(params, "ECApptOrderDetailVC", params);
}

void Target_VAVIrezorir_Market::Action_MaterialQRPoster(const QVariantMap &params)
{
    // Does not pass through marketTargetPush, so a null source page is handed on here instead of
    // ending the action.
    ECMaterialQRViewController::openForMaterialId(marketTargetFrom(params), params);
}

void Target_VAVIrezorir_Market::showReslutCallBackAction(const QVariantMap &params)
{
    const QVariant block = params.value(QStringLiteral("showReslutCallBack"));
    // The block may be stored as either of two types, and a QVariant gives it back only as a type
    // it can convert to, so both are tried in turn. A missing entry matches neither, and the inner
    // test skips an empty function, whose call would throw.
    if (block.canConvert<CTMediatorBlock>()) {
        if (const auto call = block.value<CTMediatorBlock>())
            call(false);
    } else if (block.canConvert<std::function<void(bool)>>()) {
        if (const auto call = block.value<std::function<void(bool)>>())
            call(false);
    }
}

#include "moc_Target_VAVIrezorir_Market.cpp"
