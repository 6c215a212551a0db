#include "Target_VAVIrezorir_GroupBuy.h"

#include "QNJumpVCViewModel.h"

#include <QWidget>

namespace {
QWidget *groupBuyTargetFrom(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

void groupBuyTargetPush(const QVariantMap &params, const char *page, const QVariantMap &handed)
{
    if (QWidget *from = groupBuyTargetFrom(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, handed);
}
} // namespace

QStringList Target_VAVIrezorir_GroupBuy::configurationActions()
{
    return {QStringLiteral("BuyActivityVC")};
}

void Target_VAVIrezorir_GroupBuy::Action_BuyActivityVC(const QVariantMap &params)
{
    groupBuyTargetPush(params, "ECGroupBuyActivityHomeList", params);
}

void Target_VAVIrezorir_GroupBuy::Action_KlondikeVC(const QVariantMap &params)
{
    groupBuyTargetPush(params, "ECGroupBuyKlondikeHomeList", params);
}

void Target_VAVIrezorir_GroupBuy::Action_PerformancePageVC(const QVariantMap &params)
{
    groupBuyTargetPush(params, "ECGroupBuyPerformancePageController", {{QStringLiteral("selectIndex"), 1}});
}

void Target_VAVIrezorir_GroupBuy::Action_ShowInfoVC(const QVariantMap &params)
{
    groupBuyTargetPush(params, "ECGroupBuyShowInfoListVC", params);
}

void Target_VAVIrezorir_GroupBuy::Action_ActivityDetailVC(const QVariantMap &params)
{
    groupBuyTargetPush(params, "ECGroupBuyActivityDetailController", params);
}

QVariant Target_VAVIrezorir_GroupBuy::Action_GetWorkBenchHeaderView(const QVariantMap &)
{
    // Not built yet: the workbench shows no group-buy header.
    return {};
}

void Target_VAVIrezorir_GroupBuy::Action_CommunityShopVC(const QVariantMap &)
{
    QNJumpVCViewModel::showMissingPage(nullptr, QStringLiteral("ECGroupBuyCommunityShopShare"));
}
