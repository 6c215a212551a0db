#include "ECGuideWechatPayEditViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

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
        [self, ticket, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            // A chosen identity is copied into the settlement account and saved as it is: one
            // without its ids, or with markup in what is saved, would be written over the real
            // account. No "data" is no answer at all, not "nothing found".
            static const QStringList ids{QStringLiteral("channelInfoList.openId"), QStringLiteral("channelInfoList.appid")};
            static const QStringList saved = ids + QStringList{QStringLiteral("channelInfoList.nickName"),
                                                               QStringLiteral("channelInfoList.headUrl"),
                                                               QStringLiteral("channelInfoList.sourceName")};
            if (!QNModelShape::readable<ECGuideWeChatInfoModel>(response.data, {ids, {}, saved})) {
                QNSVP::showSVPWithType(2, malformedAnswerText(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            // An identity whose ids are empty cannot receive a split: it is not offered.
            self->m_found.clear();
            for (const ECGuideWeChatChannelInfoModel &found :
                 QNModelMapper::map<ECGuideWeChatInfoModel>(response.data.toObject()).channelInfoList) {
                if (!QNString::isEmpty(found.openId) && !QNString::isEmpty(found.appid))
                    self->m_found.append(found);
            }
            if (successBlock)
                successBlock(response.data);
        },
        [self, ticket, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGuideWechatPayEditViewModel.cpp"
