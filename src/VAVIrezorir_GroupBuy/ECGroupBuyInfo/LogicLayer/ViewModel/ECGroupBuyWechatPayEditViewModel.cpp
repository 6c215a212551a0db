/*
 * Sends a phone number to the WeChat account lookup, checks the shape of the answer and hands on
 * either a list of accounts or a message. Each call takes a new ticket, and an answer whose ticket
 * is outdated, or whose view model is gone, returns before it touches the looking flag or a
 * callback. drop() silences a lookup in the same way without starting another.
 */
#include "ECGroupBuyWechatPayEditViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGroupBuyWechatPayEditViewModel::ECGroupBuyWechatPayEditViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGroupBuyWechatPayEditViewModel::groupBuyGetWechatInFoListByPhone(
    const QString &phone, std::function<void(const QList<ECGroupWechatInfoModel> &)> success,
    std::function<void(const QString &)> error)
{
    // Taking a ticket outdates the one before: with lookups A and then B, A's late answer stops at
    // isLatest() and cannot clear the flag that now belongs to B.
    const QNLatestRequest::Ticket ticket = m_lookup.next();
    m_looking = true;
    QPointer<ECGroupBuyWechatPayEditViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(WechatApi), requestVCName(), {{QStringLiteral("wechatPhone"), phone}},
        [self, ticket, success, error](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            self->m_looking = false;
            // An account is the identity saved as the leader's settlement account (its app and
            // open id) with plain texts; no answer is no lookup. Anything else is told: never "no
            // account", never blank identities to save.
            static const QNModelShape::Needs account{
                {QStringLiteral("appid"), QStringLiteral("openid")},
                {QStringLiteral("source")},
                {QStringLiteral("appid"), QStringLiteral("openid"), QStringLiteral("nickname"), QStringLiteral("wechatAccountName"),
                 QStringLiteral("wechatPhone"), QStringLiteral("headUrl")}};
            const QJsonValue sent = response.data.toObject().value(QStringLiteral("wechatInfoList"));
            // Data that is not an object has to be refused by itself, because toObject() would
            // turn it into an empty object and the list would merely look missing.
            if (!response.data.isObject()
                || !(QNJsonRead::absent(sent)
                     || (QNModelShape::rowsFit(sent, ECGroupWechatInfoModel::staticMetaObject) && QNModelShape::rowsMeet(sent, account)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("微信账号数据有误，请稍后重试"), 2, true, nullptr);
                // The message is empty because the toast has already spoken; the callback still
                // runs so that the caller learns the lookup has ended.
                if (error)
                    error(QString());
                return;
            }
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
    // Once the ticket is outdated neither callback clears the flag, so it is cleared here;
    // otherwise isLooking() would stay true.
    m_lookup.drop();
    m_looking = false;
}

#include "moc_ECGroupBuyWechatPayEditViewModel.cpp"
