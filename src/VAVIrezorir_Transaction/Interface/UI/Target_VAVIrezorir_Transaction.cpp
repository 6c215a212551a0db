#include "Target_VAVIrezorir_Transaction.h"

#include "CTMediator.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECSettlementRecivablesModule.h"
#include "QNModelMapper.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNRouterJumpTarget.h"

#include <QPointer>
#include <QWidget>

namespace {
QWidget *txTargetSuperController(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

void txTargetPush(const QVariantMap &params, const char *page)
{
    // The page opener pushes only from a page on a navigation stack.
    if (QWidget *from = txTargetSuperController(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, params);
}

// "changeTheme" YES: the page starts a stack of its own, presented with the push look, whose
// transition manager then lives as long as that stack; otherwise the page is pushed.
void txTargetOpenByTheme(const QVariantMap &params, const char *page)
{
    QWidget *from = txTargetSuperController(params);
    if (!from)
        return;
    if (!params.value(QStringLiteral("changeTheme")).toBool()) {
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, params);
        return;
    }
    QWidget *root = QNJumpVCViewModel::needJumpToVCName(QString::fromLatin1(page), params);
    if (!root)
        return;
    auto *navigation = new QNNavigationViewController(root);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(from, navigation, true, {}, true);
    navigation->setPresenPushPopManage(manage);
}
// The caller's page shows its loading indicator while a code is checked.
void txTargetLoading(QWidget *page, bool shown)
{
    auto *base = qobject_cast<QNBaseViewController *>(page);
    if (!base)
        return;
    if (shown)
        base->showLoading();
    else
        base->hideLoading();
}

// A code that finds nothing: the merchant reads why, then the caller's scanner starts again.
void txTargetCheckFailed(const QVariantMap &params, const QString &message)
{
    QNAlertView::ask([params](int) { Target_VAVIrezorir_Transaction::showReslutCallBackAction(params, false); },
                     QString(), message, QString(), {QStringLiteral("我知道了")});
}
} // namespace

void Target_VAVIrezorir_Transaction::Action_clearInstance(const QVariantMap &)
{
    ECOpenBillGoodsSingleton::clearInstance();
}

void Target_VAVIrezorir_Transaction::Action_orderManage(const QVariantMap &params)
{
    txTargetOpenByTheme(params, "ECOrderListHomeController");
}

void Target_VAVIrezorir_Transaction::Action_rightManage(const QVariantMap &params)
{
    txTargetOpenByTheme(params, "ECRightsManageViewController");
}

void Target_VAVIrezorir_Transaction::Action_orderDetail(const QVariantMap &params)
{
    txTargetPush(params, "ECOrderDetailController");
}

void Target_VAVIrezorir_Transaction::Action_orderList(const QVariantMap &params)
{
    txTargetPush(params, "ECOrderListController");
}

void Target_VAVIrezorir_Transaction::Action_rightDetail(const QVariantMap &params)
{
    txTargetPush(params, "ECRightsDetailViewController");
}

void Target_VAVIrezorir_Transaction::Action_exchangeRightDetail(const QVariantMap &params)
{
    txTargetPush(params, "ECExchangeRightsDetailViewController");
}

void Target_VAVIrezorir_Transaction::Action_Logistics(const QVariantMap &params)
{
    txTargetPush(params, "ECLogisticsflowController");
}

void Target_VAVIrezorir_Transaction::Action_verificationManage(const QVariantMap &params)
{
    txTargetPush(params, "ECPVerificationListPageController");
}

void Target_VAVIrezorir_Transaction::Action_verificationDetail(const QVariantMap &params)
{
    txTargetPush(params, "ECPVericationOrderDetailController");
}

void Target_VAVIrezorir_Transaction::Action_VerificationScan(const QVariantMap &params)
{
    txTargetPush(params, "ECPVerificationScanController");
}

void Target_VAVIrezorir_Transaction::Action_SelectGoods(const QVariantMap &params)
{
    txTargetPush(params, "ECOpenBillMainContainer");
}

void Target_VAVIrezorir_Transaction::Action_ConsumeHome(const QVariantMap &params)
{
    txTargetPush(params, "ECConsumeHomeViewController");
}

void Target_VAVIrezorir_Transaction::Action_SelectGuide(const QVariantMap &params)
{
    txTargetPush(params, "ECSettlementSelectGuideViewController");
}

QObject *Target_VAVIrezorir_Transaction::Action_WrapperOrderParamsModel(const QVariantMap &params)
{
    QWidget *page = txTargetSuperController(params);
    // Without a page nothing could show the collection's sheet, questions or result, while the
    // collection would still go to the server (an order of no amount is committed at once): no
    // page, no collection.
    if (!page)
        return nullptr;
    // The other keys are the order's fields; the page is no field.
    QVariantMap fields = params;
    fields.remove(QStringLiteral("superController"));
    ECSettlementRecivablesModule *module = ECSettlementRecivablesModule::moduleWithParentViewController(page);
    module->orderParamsModel = QNModelMapper::map<ECSettlementOrderParamsModel>(fields);
    module->handleRecivablesAction();
    return module;
}

void Target_VAVIrezorir_Transaction::Action_PVerificationManual(const QVariantMap &params)
{
    txTargetPush(params, "ECPVerificationManualController");
}

void Target_VAVIrezorir_Transaction::Action_PVerificationDetail(const QVariantMap &params)
{
    QWidget *from = txTargetSuperController(params);
    if (!from)
        return;
    QPointer<QWidget> page(from);
    txTargetLoading(from, true);
    ECPVerificationCheckViewModel::checkOrderSuccessBlock(
        [page](const ECPVerificationCheckModelPtr &record) {
            if (!page)
                return;
            txTargetLoading(page, false);
            QNJumpVCViewModel::viewController(page, QStringLiteral("ECPVerificationController"),
                                              {{QStringLiteral("checkModel"), QVariant::fromValue(record)}});
        },
        [page, params](const QString &message) {
            if (page)
                txTargetLoading(page, false);
            txTargetCheckFailed(params, message);
        },
        from, params.value(QStringLiteral("code")).toString());
}

void Target_VAVIrezorir_Transaction::Action_VerificationOrderPage(const QVariantMap &params)
{
    QWidget *from = txTargetSuperController(params);
    if (!from)
        return;
    QPointer<QWidget> page(from);
    const QString code = params.value(QStringLiteral("code")).toString();
    txTargetLoading(from, true);
    ECPVerificationCheckViewModel::querySelfPickupOrderList(
        code,
        [page, code](const QString &phone) {
            if (!page)
                return;
            txTargetLoading(page, false);
            QNJumpVCViewModel::viewController(page, QStringLiteral("ECVerificationOrderPageController"),
                                              {{QStringLiteral("code"), code},
                                               {QStringLiteral("phone"), phone},
                                               {QStringLiteral("searchPhone"), false}});
        },
        [page, params](const QString &message) {
            if (page)
                txTargetLoading(page, false);
            txTargetCheckFailed(params, message);
        },
        from);
}

void Target_VAVIrezorir_Transaction::Action_SweepCodeBuyScan(const QVariantMap &params)
{
    txTargetPush(params, "ECSweepCodeBuyScanController");
}

QStringList Target_VAVIrezorir_Transaction::routePages()
{
    return {QStringLiteral("ECOpenBillMainContainer"), QStringLiteral("ECConsumeHomeViewController"),
            QStringLiteral("ECOrderListHomeController")};
}

QStringList Target_VAVIrezorir_Transaction::configurationActions()
{
    return {QStringLiteral("RouterJump"), QStringLiteral("SweepCodeBuyScan")};
}

void Target_VAVIrezorir_Transaction::Action_RouterJump(const QVariantMap &params)
{
    QNRouterJumpTarget::openRoutePage(params, routePages());
}

void Target_VAVIrezorir_Transaction::showReslutCallBackAction(const QVariantMap &params, bool result)
{
    const QVariant callback = params.value(QStringLiteral("showReslutCallBack"));
    if (!callback.canConvert<CTMediatorBlock>())
        return;
    const CTMediatorBlock block = callback.value<CTMediatorBlock>();
    if (block)
        block(QVariant(result));
}

#include "moc_Target_VAVIrezorir_Transaction.cpp"
