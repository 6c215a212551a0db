/*
 * Sends two page requests to the transaction module and two plain actions to the market module
 * itself. Only the page requests carry a controller.
 */
#include "CTMediator_VAVIrezorir_Market.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
using CTMediatorParams::perform;
} // namespace

// The result of perform is dropped, so the caller learns no status from this call itself.
void CTMediator_VAVIrezorir_Market::getRankingListActiveStatus(const QVariantMap &parameter)
{
    perform(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("GetRankingListActiveStatus"), parameter);
}

void CTMediator_VAVIrezorir_Market::gotoOrderRank(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("OrderRank"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Market::dismissActivityEntry()
{
    perform(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("DismissActivityEntry"), {});
}

// A non-null `parameter` is modified, so a caller that reuses it hands on the earlier
// "superController" entry too unless it is replaced.
void CTMediator_VAVIrezorir_Market::goToTransaction_orderDetail(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderDetail"), CTMediatorParams::inPlace(parameter, controller));
}
