/*
 * Sends one reminder setting and, when its answer is lost, reads the activity again to learn
 * whether the setting took hold. The body sent also identifies the action in m_action, which
 * supplies the request id. An answer that arrives settles the action, while a lost one leaves it
 * open until the recovery reports the change as made. The caller hears the outcome through its two
 * blocks.
 */
#include "ECGroupBuyUpdateAttentionViewModel.h"

#include "ECGroupBuyOperationModel.h"

#include "ECService.h"
#include "QNModelShape.h"
#include "PZNetworkServiceManager.h"

#include <QJsonDocument>

#include <QJsonObject>
#include <QPointer>

namespace {
// A message of blanks counts as empty; other messages are passed on untrimmed.
QString groupBuyAttentionFailure(const QString &message)
{
    return message.trimmed().isEmpty() ? QStringLiteral("设置失败，请稍后重试") : message;
}
} // namespace

ECGroupBuyUpdateAttentionViewModel::ECGroupBuyUpdateAttentionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECGroupBuyUpdateAttentionViewModel::body() const
{
    QVariantMap params{{QStringLiteral("status"), status}};
    if (!activityId.isEmpty())
        params.insert(QStringLiteral("activityId"), activityId);
    if (!grouponId.isEmpty())
        params.insert(QStringLiteral("grouponId"), grouponId);
    return params;
}

bool ECGroupBuyUpdateAttentionViewModel::isSucceed(const QJsonValue &data)
{
    // Presence alone is no success: a reply that says false did not change anything.
    const QJsonValue flag = data.toObject().value(QStringLiteral("isSucceed"));
    // Only the boolean true or the exact text "true" passes. A number 1, "True", a missing flag or
    // data that is no object gives false.
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

void ECGroupBuyUpdateAttentionViewModel::requestUpdateAttentionSuccessBlock(
    std::function<void(const QString &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    // Taken now because status is a public field that may change while the request is under way;
    // the told text and the reread must match what was sent.
    const bool following = status;
    const QVariantMap params = body();
    // The same setting tapped again after a lost answer is the same action.
    const QString sent = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    // Has to precede requestId() below, so that the id belongs to this body. The map is ordered by
    // key, so equal settings give equal text.
    m_action.sendsBody(sent);
    const QString told = following ? QStringLiteral("设置成功，将在活动开始前3分钟提醒您") : QStringLiteral("已经取消提醒");
    QPointer<ECGroupBuyUpdateAttentionViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        AttentionApi, requestVCName(), m_action.requestId(), params,
        [self, told, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only the settling needs the view model; the rest works on captured values and a
            // static check, so the blocks still run when it is gone.
            if (self)
                self->m_action.settle();
            if (!isSucceed(response.data)) {
                if (errorBlock)
                    errorBlock(groupBuyAttentionFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(told);
        },
        [self, following, told, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal is an answer too and ends the action. After a lost answer the change may
            // have been made, so the action stays open.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_action.settle();
            // After a lost answer the activity read again tells: its operation is the other one
            // ("取消提醒" once followed), the setting was made.
            ECChangeRequest::recover(
                self, response,
                self->activityId.isEmpty() ? ECChangeRequest::Reread()
                                           : ECChangeRequest::Reread([self, following](ECChangeRequest::FoundBlock found) {
                                                 if (self)
                                                     self->rereadAttention(following, std::move(found));
                                             }),
                [self, told, successBlock] {
                    self->m_action.settle();
                    if (successBlock)
                        successBlock(told);
                },
                [errorBlock, response](const QString &lostText) {
                    // With no text from the recovery, the first answer's own message is told, or
                    // the general one if that is blank.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? groupBuyAttentionFailure(response.message) : lostText);
                });
        },
        false);
}

// Reports through found whether the activity's operations match the setting sent. A failed request
// or an unreadable list proves nothing either way and is Unknown; found is not called once the
// view model is gone.
void ECGroupBuyUpdateAttentionViewModel::rereadAttention(bool following, ECChangeRequest::FoundBlock found)
{
    QPointer<ECGroupBuyUpdateAttentionViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), {{QStringLiteral("activityId"), activityId}}, false,
        [self, following, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Only operations that each carry their type as a number can tell the reminder's state.
            static const QNModelShape::Needs operation{{QStringLiteral("operationType")}, {QStringLiteral("operationType")}, {}};
            const QJsonValue operations = response.data.toObject().value(QStringLiteral("operationList"));
            if (!operations.isArray() || !QNModelShape::rowsMeet(operations, operation)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            bool followed = false;
            bool offered = false;
            for (const QJsonValue &operation : operations.toArray()) {
                const quint64 type = operation.toObject().value(QStringLiteral("operationType")).toVariant().toULongLong();
                followed = followed || type == ECGroupBuyOperation::kCancelRemind;
                offered = offered || type == ECGroupBuyOperation::kRemind;
            }
            // A list with neither reminder operation says nothing about the setting, so it must
            // not pass for "not followed".
            if (!followed && !offered) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // After a cancel, following is false: if only the remind operation is listed, followed
            // is false too and the change was made. If the cancel operation is still listed, it
            // was not.
            found(followed == following ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECGroupBuyUpdateAttentionViewModel.cpp"
