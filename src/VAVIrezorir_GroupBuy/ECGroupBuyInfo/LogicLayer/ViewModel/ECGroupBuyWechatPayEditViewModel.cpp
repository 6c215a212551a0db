#include "ECGroupBuyWechatPayEditViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGroupBuyWechatPayEditViewModel::ECGroupBuyWechatPayEditViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGroupBuyWechatPayEditViewModel::groupBuyGetWechatInFoListByPhone(
    const QString &phone, std::function<void(const QList<ECGroupWechatInfoModel> &)> success,
    std::function<void(const QString &)> error)
{
    const QNLatestRequest::Ticket ticket = m_lookup.next();
    m_looking = true;
    QPointer<ECGroupBuyWechatPayEditViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(WechatApi), requestVCName(), {{QStringLiteral("wechatPhone"), phone}},
        [self, ticket, success](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            self->m_looking = false;
            const QJsonArray list = response.data.toObject().value(QStringLiteral("wechatInfoList")).toArray();
            const QList<ECGroupWechatInfoModel> accounts = QNModelMapper::mapList<ECGroupWechatInfoModel>(list);
            if (success)
                success(accounts);
        },
        [self, ticket, error](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            self->m_looking = false;
            if (error)
                error(response.message);
        });
}

void ECGroupBuyWechatPayEditViewModel::drop()
{
    m_lookup.drop();
    m_looking = false;
}

#include "moc_ECGroupBuyWechatPayEditViewModel.cpp"
