/*
 * Answers the mediator's calls to the group-buy module, each Action_ method taking one dictionary
 * of parameters. The page actions go through groupBuyTargetPush, which finds the page to push from
 * in the dictionary and opens the target by class name. The header and share actions instead
 * create their object here and give it the current store before starting it.
 */
#include "Target_VAVIrezorir_GroupBuy.h"

#include "CTMediator.h"
#include "ECGroupShopShareController.h"
#include "ECWorkBenchGroupBuyHeaderController.h"
#include "ECWorkBenchGroupBuyHeaderViewModel.h"
#include "ECStoreContext.h"
#include "QNJumpVCViewModel.h"

#include <QWidget>

namespace {
// Null when the key is missing or its object is not a widget; groupBuyTargetPush then does
// nothing.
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

// Each name is a method's name without "Action_". registerModule registers every entry as an
// outside action, so adding one here opens it to configuration.
QStringList Target_VAVIrezorir_GroupBuy::configurationActions()
{
    return {QStringLiteral("BuyActivityVC"), QStringLiteral("ShowInfoVC")};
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
    // The dictionary serves only to find the page to push from; its other entries are not handed
    // on.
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

QVariant Target_VAVIrezorir_GroupBuy::Action_GetWorkBenchHeaderView(const QVariantMap &params)
{
    // Made without a parent, as the caller takes it over. Store and height callback are set before
    // initSwitchData, so that whatever it starts finds both.
    auto *header = new ECWorkBenchGroupBuyHeaderController;
    header->viewModel()->store = ECStoreContext::current();
    // The dictionary is kept with the header and its callback looked up at every change; a
    // dictionary without one leaves the header working, its heights unreported.
    auto kept = std::make_shared<QVariantMap>(params);
    header->setReloadHeaderHeight([kept](double height) {
        const QVariant callback = kept->value(QStringLiteral("reloadHeaderHeightCallBack"));
        if (callback.canConvert<CTMediatorBlock>())
            if (const CTMediatorBlock block = callback.value<CTMediatorBlock>())
                block(height);
    });
    header->initSwitchData();
    return QVariant::fromValue<QObject *>(header);
}

void Target_VAVIrezorir_GroupBuy::Action_CommunityShopVC(const QVariantMap &)
{
    // No parameter reaches the sheet: it shares the store the app works for now.
    auto *sheet = new ECGroupShopShareController;
    sheet->store = ECStoreContext::current();
    sheet->show();
}

#include "moc_Target_VAVIrezorir_GroupBuy.cpp"
