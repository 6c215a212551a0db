#include "ECGroupActivityViewModel.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

ECGroupActivityViewModel::ECGroupActivityViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECActivityLeaderBoardModelPtr ECGroupActivityViewModel::leaderBoardModel()
{
    if (!m_leaderBoardModel)
        m_leaderBoardModel = std::make_shared<ECActivityLeaderBoardModel>();
    return m_leaderBoardModel;
}

void ECGroupActivityViewModel::requestActivityLeaderBoardPageActivityID(qint64 activityId, PageBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const quint64 generation = ++m_pageGeneration;
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PageApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock](const QNResponse &response) {
            if (!self || generation != self->m_pageGeneration)
                return;
            self->m_pageModel = QNModelMapper::map<ECGroupActivityModel>(response.data.toObject());
            if (successBlock)
                successBlock(self->m_pageModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_pageGeneration)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardListActivityID(qint64 activityId, ListBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const quint64 generation = ++m_listGeneration;
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock](const QNResponse &response) {
            if (!self || generation != self->m_listGeneration)
                return;
            self->m_leaderBoardModel = ECActivityLeaderBoardModel::fromJson(response.data.toObject());
            if (successBlock)
                successBlock(self->m_leaderBoardModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_listGeneration)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardRanksleaderboardID(qint64 leaderboardId,
                                                                            RanksBlock successBlock,
                                                                            ErrorBlock errorBlock)
{
    const quint64 generation = ++m_ranksGeneration;
    QPointer<ECGroupActivityViewModel> self(this);
    const QVariantMap params{{QStringLiteral("leaderboardId"), leaderboardId},
                             {QStringLiteral("guideId"), ECGlobalVariable::sharedECGlobalVariable().guideWid()}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(RanksApi), requestVCName(), params,
        [self, generation, successBlock](const QNResponse &response) {
            if (!self || generation != self->m_ranksGeneration)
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
            if (!self || generation != self->m_ranksGeneration)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
