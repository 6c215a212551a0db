#include "ECGroupActivityViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
// An answer's "data" the records can be read from: an object, or nothing at all (an empty record).
bool gavmIsObjectOrNothing(const QJsonValue &data)
{
    return data.isUndefined() || data.isNull() || data.isObject();
}
} // namespace

ECGroupActivityViewModel::ECGroupActivityViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECGroupActivityViewModel::malformedMessage() { return QStringLiteral("排行榜数据格式错误，请稍后重试"); }

bool ECGroupActivityViewModel::refuseMalformed(const QJsonValue &data, const ErrorBlock &errorBlock)
{
    if (gavmIsObjectOrNothing(data))
        return false;
    // The network layer saw a good envelope, so nobody has told the user yet.
    QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
    if (errorBlock)
        errorBlock(malformedMessage());
    return true;
}

ECActivityLeaderBoardModelPtr ECGroupActivityViewModel::leaderBoardModel()
{
    if (!m_leaderBoardModel)
        m_leaderBoardModel = std::make_shared<ECActivityLeaderBoardModel>();
    return m_leaderBoardModel;
}

void ECGroupActivityViewModel::requestActivityLeaderBoardPageActivityID(qint64 activityId, PageBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PageApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (refuseMalformed(response.data, errorBlock))
                return;
            self->m_pageModel = QNModelMapper::map<ECGroupActivityModel>(response.data.toObject());
            if (successBlock)
                successBlock(self->m_pageModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardListActivityID(qint64 activityId, ListBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (refuseMalformed(response.data, errorBlock))
                return;
            self->m_leaderBoardModel = ECActivityLeaderBoardModel::fromJson(response.data.toObject());
            if (successBlock)
                successBlock(self->m_leaderBoardModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardRanksleaderboardID(qint64 leaderboardId,
                                                                            RanksBlock successBlock,
                                                                            ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_ranksRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    const QVariantMap params{{QStringLiteral("leaderboardId"), leaderboardId},
                             {QStringLiteral("guideId"), store.guideWid}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(RanksApi), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (refuseMalformed(response.data, errorBlock))
                return;
            self->m_rankModel = QNModelMapper::map<ECGroupActivityRankModel>(response.data.toObject());
            QList<QNBaseModelPtr> rows;
            rows.reserve(self->m_rankModel.data.size());
            for (const ECGroupActivityRankItemModel &row : std::as_const(self->m_rankModel.data))
                rows.append(std::make_shared<ECGroupActivityRankItemModel>(row));
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->m_rankModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGroupActivityViewModel.cpp"
