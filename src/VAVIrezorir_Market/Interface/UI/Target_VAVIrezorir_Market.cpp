#include "Target_VAVIrezorir_Market.h"

#include "CTMediator.h"
#include "ECActivityEntry.h"
#include "QNJumpVCViewModel.h"

#include <QWidget>

#include <functional>

namespace {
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

QStringList Target_VAVIrezorir_Market::configurationActions()
{
    return {QStringLiteral("verifyCouponPageVC"), QStringLiteral("CouponsManage"), QStringLiteral("ActivityCenter")};
}

void Target_VAVIrezorir_Market::Action_verifyCouponPageVC(const QVariantMap &params)
{
    marketTargetPush(params, "ECVerificationPageController", params);
}

void Target_VAVIrezorir_Market::Action_VerificationDiscountsManual(const QVariantMap &params)
{
    marketTargetPush(params, "ECVerificationDiscountsController", params);
}

void Target_VAVIrezorir_Market::Action_CouponVerificationDetail(const QVariantMap &params)
{
    // The code check before the confirmation page belongs to the verification feature.
    marketTargetPush(params, "ECCouponVerificationController", params);
}

void Target_VAVIrezorir_Market::Action_CouponsManage(const QVariantMap &params)
{
    marketTargetPush(params, "ECCouponsManageViewController", params);
}

void Target_VAVIrezorir_Market::Action_CreatCoupons(const QVariantMap &params)
{
    QVariantMap handed = params;
    handed.insert(QStringLiteral("displayType"), 0);
    marketTargetPush(params, "ECUpdateCouponsViewController", handed);
}

void Target_VAVIrezorir_Market::Action_ActivityCenter(const QVariantMap &params)
{
    marketTargetPush(params, "ECActivityCenterController", QVariantMap());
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

void Target_VAVIrezorir_Market::showReslutCallBackAction(const QVariantMap &params)
{
    const QVariant block = params.value(QStringLiteral("showReslutCallBack"));
    if (block.canConvert<CTMediatorBlock>()) {
        if (const auto call = block.value<CTMediatorBlock>())
            call(false);
    } else if (block.canConvert<std::function<void(bool)>>()) {
        if (const auto call = block.value<std::function<void(bool)>>())
            call(false);
    }
}
