#include "GCMainViewModel.h"

#include "GCService.h"
#include "Guide_CommonGlobalVariable.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
void gcMainPutWid(QVariantMap &params, const char *key, const QString &wid)
{
    if (!wid.isNull())
        params.insert(QLatin1String(key), wid);
}

void gcMainRequestUrl(const QString &api, const QVariantMap &params, GCMainViewModel::UrlBlock successBlock,
                      GCMainViewModel::ErrorBlock errorBlock)
{
    // answer unjudged: only the text under "urlLink" is read, and anything else goes to the error block
    GCService::postWithLumexorUrl(
        api, QString(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            const QJsonObject data = response.data.toObject();
            // Only a text counts: an address of another type could not be routed anyway.
            const QJsonValue link = data.value(QStringLiteral("urlLink"));
            if (data.contains(QStringLiteral("urlLink")) && link.isString()) {
                if (successBlock)
                    successBlock(link.toString());
            } else if (errorBlock) {
                errorBlock(QString());
            }
        },
        [errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(QString());
        });
}
} // namespace

void GCMainViewModel::requestGCMainHotGoodsListSuccessBlock(ListBlock<GCMainHotGoodInfoModel> successBlock,
                                                            ErrorBlock errorBlock)
{
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.hotgoods.queryWorkbenchGoodsList"), QString(), QVariantMap(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A tile's texts are plain: a list with markup in them is told, not tiled. A goods
            // without its name is a tile with an empty name; the prices are no part of a tile.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("goodsName"), QStringLiteral("tag")}};
            if (!QNModelShape::readableList<GCMainHotGoodInfoModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(GCMainViewModel::hotGoodsUnreadableText());
                if (errorBlock)
                    errorBlock(GCMainViewModel::hotGoodsUnreadableText());
                return;
            }
            if (successBlock)
                successBlock(QNModelMapper::mapList<GCMainHotGoodInfoModel>(response.data.toArray()));
        },
        [errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(QString());
        });
}

void GCMainViewModel::requestGCMainMineCustomerListSuccessBlock(
    ListBlock<GCMainMineCustomerBehaviorListModel> successBlock, ErrorBlock errorBlock)
{
    QVariantMap params;
    gcMainPutWid(params, "guiderWid", Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid());
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.mycustomer.queryWorkBenchBehaviors"), QString(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A panel is a customer's name (possibly empty: then its id, which also fetches the
            // detail page) and behaviours; their texts are shown as written, markup and all. No
            // list, a customer without its id (a panel with an empty name whose "详情" opens
            // nothing), without behaviours, or a behaviour without its text is what the card
            // shows with its defaults.
            if (!QNModelShape::readable<GCMainMineCustomerModel>(response.data)) {
                PZToastPresenter::makeToastWithMessage(GCMainViewModel::customersUnreadableText());
                if (errorBlock)
                    errorBlock(GCMainViewModel::customersUnreadableText());
                return;
            }
            if (successBlock)
                successBlock(QNModelMapper::map<GCMainMineCustomerModel>(response.data.toObject()).customerList);
        },
        [errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(QString());
        });
}

void GCMainViewModel::requestGCMainMineTaskListSuccessBlock(ListBlock<GCMainMineTaskCyclicQuestInfoModel> successBlock,
                                                            ErrorBlock errorBlock)
{
    QVariantMap params;
    gcMainPutWid(params, "guiderWid", Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid());
    params.insert(QStringLiteral("isNew"), true);
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.task.getWorkbenchCyclicQuestList"), QString(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A tile opens its task by id and counts down to its end: a task without its id, or
            // figures of no number, is told, not tiled. No list is no tasks.
            static const QNModelShape::Needs needs{
                {QStringLiteral("cyclicQuestList.cyclicQuestId")},
                {QStringLiteral("cyclicQuestList.cyclicQuestId"), QStringLiteral("cyclicQuestList.endTime"),
                 QStringLiteral("cyclicQuestList.questType"), QStringLiteral("cyclicQuestList.customerType")},
                {}};
            if (!QNModelShape::readable<GCMainMineTaskModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(GCMainViewModel::tasksUnreadableText());
                if (errorBlock)
                    errorBlock(GCMainViewModel::tasksUnreadableText());
                return;
            }
            if (successBlock)
                successBlock(QNModelMapper::map<GCMainMineTaskModel>(response.data.toObject()).cyclicQuestList);
        },
        [errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(QString());
        });
}

void GCMainViewModel::requestGCMainCustomDetailURLWithWid(const QString &wid, UrlBlock successBlock,
                                                          ErrorBlock errorBlock)
{
    QVariantMap params;
    gcMainPutWid(params, "customWid", wid);
    gcMainRequestUrl(QStringLiteral("OSGuide.customer.getCustomDetailURL"), params, std::move(successBlock),
                     std::move(errorBlock));
}

void GCMainViewModel::requestGCMainSendCouponPageURLWithParam(const std::optional<QVariantMap> &param,
                                                              UrlBlock successBlock, ErrorBlock errorBlock)
{
    gcMainRequestUrl(QStringLiteral("OSGuide.customer.getSendCouponPageUrl"), param.value_or(QVariantMap()),
                     std::move(successBlock), std::move(errorBlock));
}

#include "moc_GCMainViewModel.cpp"
