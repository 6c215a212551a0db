#include "ECGuideWechatPayEditViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

ECGuideWechatPayEditViewModel::ECGuideWechatPayEditViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGuideWechatPayEditViewModel::guideGetWechatInFoListByPhone(const QString &phone, bool online,
                                                                  std::function<void(const QJsonValue &)> successBlock,
                                                                  std::function<void(const QString &)> errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGuideWechatPayEditViewModel> self(this);
    const QVariantMap params{{QStringLiteral("phone"), phone},
                             {QStringLiteral("online"), online ? QStringLiteral("1") : QStringLiteral("2")}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kChannelApi), requestVCName(), params,
        [self, ticket, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            self->m_found = QNModelMapper::map<ECGuideWeChatInfoModel>(response.data.toObject()).channelInfoList;
            if (successBlock)
                successBlock(response.data);
        },
        [self, ticket, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGuideWechatPayEditViewModel.cpp"
