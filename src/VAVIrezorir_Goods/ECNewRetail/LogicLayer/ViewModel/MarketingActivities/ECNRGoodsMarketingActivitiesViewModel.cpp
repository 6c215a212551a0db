/*
 * Asks the server for the activities of one goods item and keeps the answer in one of two slots,
 * online or offline, which activitiesOfSection then reads by section. The trade channel is read
 * once, when the request is sent, and the callbacks work with that copy, so a change of
 * tradeChannel meanwhile does not put an answer in the wrong slot. A failed request leaves both
 * slots as they were.
 */
#include "ECNRGoodsMarketingActivitiesViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECNRGoodsMarketingActivitiesViewModel::ECNRGoodsMarketingActivitiesViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECNRGoodsMarketingActivitiesViewModel::queryGoodsDetailSuccessBlock(SuccessBlock successBlock,
                                                                         MessageBlock errorBlock)
{
    const quint64 channel = tradeChannel;
    const bool online = channel == ChannelOnline;
    // The two kinds are counted apart: an offline request (kind 0) does not make an online one
    // (kind 1) stale.
    const QNLatestRequest::Ticket generation = m_requests.next(online ? 1 : 0);
    QPointer<ECNRGoodsMarketingActivitiesViewModel> self(this);
    auto current = [self, generation] { return self && generation.isLatest(); };
    ECService::postWithLumexorUrl(
        QStringLiteral("VAVIrezorir.goods.queryActivityListByGoodsId"), requestVCName(),
        {{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("applyTradeChannel"), channel}},
        [self, current, online, successBlock](const QNResponse &response) {
            if (!current())
                return;
            std::optional<ECNRGoodsMarketingActivitiesModel> record;
            if (response.data.isObject())
                record = QNModelMapper::map<ECNRGoodsMarketingActivitiesModel>(response.data.toObject());
            (online ? self->onLineActivitiesModel : self->offLineActivitiesModel) = record;
            // The slot is filled before the block runs, so the block can already read it through
            // activitiesOfSection.
            if (successBlock)
                successBlock(response.data);
        },
        [current, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!current())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

QList<ECNRGoodsMarketingActivitiesListModel> ECNRGoodsMarketingActivitiesViewModel::activitiesOfSection(int section) const
{
    const std::optional<ECNRGoodsMarketingActivitiesModel> &record =
        section == 0 ? onLineActivitiesModel : offLineActivitiesModel;
    return record ? record->activityList : QList<ECNRGoodsMarketingActivitiesListModel>();
}

#include "moc_ECNRGoodsMarketingActivitiesViewModel.cpp"
