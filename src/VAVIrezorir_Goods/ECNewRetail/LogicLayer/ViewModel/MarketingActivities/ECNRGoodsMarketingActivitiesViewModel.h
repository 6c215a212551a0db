#pragma once
// The activities of one goods item by trade channel ("VAVIrezorir.goods.queryActivityListByGoodsId"):
// each request remembers the channel it was sent with, and its answer fills the online slot
// (channel 1) or the offline slot (any other). Per channel only the latest request's answer
// applies, so a refresh that overtakes an earlier one is not undone by it. Owned by its page,
// whose request name it carries; main thread.

#include "ECNRGoodsMarketingActivitiesModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QHash>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class ECNRGoodsMarketingActivitiesViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QJsonValue &data)>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr quint64 ChannelOnline = 1;
    static constexpr quint64 ChannelOffline = 2;

    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    // Channel of the next request; read when it is sent.
    quint64 tradeChannel = ChannelOnline;
    std::optional<ECNRGoodsMarketingActivitiesModel> onLineActivitiesModel;
    std::optional<ECNRGoodsMarketingActivitiesModel> offLineActivitiesModel;

    // One request for `tradeChannel`. A success whose `data` is no object empties the slot.
    // Either block may be empty; a dropped (overtaken) answer calls neither.
    void queryGoodsDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

    // The activities of section 0 (online) or 1 (offline); empty when none were answered.
    QList<ECNRGoodsMarketingActivitiesListModel> activitiesOfSection(int section) const;

private:
    QNLatestRequest m_requests; // one kind per "online"
};
