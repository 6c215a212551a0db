/*
 * Turns each mediator action into a push of one page named by a string, all through the same
 * helper. The page to push from is read from the caller's dictionary, while the dictionary handed
 * to the new page is a separate argument and may differ from it.
 */
#include "Target_VAVIrezorir_Data.h"

#include "QNJumpVCViewModel.h"

#include <QWidget>

namespace {
// Gives null when the key is absent or its object is not a widget; dataTargetPush then does
// nothing.
QWidget *dataTargetFrom(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

void dataTargetPush(const QVariantMap &params, const char *page, const QVariantMap &handed)
{
    if (QWidget *from = dataTargetFrom(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, handed);
}
} // namespace

void Target_VAVIrezorir_Data::Action_MainTabBarController(const QVariantMap &params)
{
    dataTargetPush(params, "ECStaticTabBarController", params);
}

void Target_VAVIrezorir_Data::Action_PerformanceController(const QVariantMap &params)
{
    dataTargetPush(params, "ECPerformanceOrderListController", params);
}

void Target_VAVIrezorir_Data::Action_MyPerformanceController(const QVariantMap &params)
{
    // The new page gets this one key instead of the caller's dictionary, so no other parameter of
    // the caller reaches it.
    dataTargetPush(params, "ECStaticTabBarController", {{QStringLiteral("bizType"), 1}});
}

void Target_VAVIrezorir_Data::Action_DataTabVC(const QVariantMap &params)
{
    dataTargetPush(params, "ECGroupBuyDataTabBarController", params);
}

void Target_VAVIrezorir_Data::Action_TaskStatistical(const QVariantMap &params)
{
    dataTargetPush(params, "ECTaskStatisticalViewController", params);
}

void Target_VAVIrezorir_Data::Action_SettLementAccount(const QVariantMap &params)
{
    dataTargetPush(params, "ECGuideSettlementAccountViewController", params);
}

void Target_VAVIrezorir_Data::Action_RewardAccountDetail(const QVariantMap &params)
{
    dataTargetPush(params, "ECGuideRewardDetailViewController", params);
}

void Target_VAVIrezorir_Data::Action_SettlementRecord(const QVariantMap &params)
{
    dataTargetPush(params, "ECGuideRewardRecordPageController", {{QStringLiteral("selectIndex"), 1}});
}

#include "moc_Target_VAVIrezorir_Data.cpp"
