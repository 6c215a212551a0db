/*
 * Reads a customer's points and sends a change to them, keeping enough state to tell later whether
 * a change with a lost answer took effect. Each good account read sets m_readPoints; a new change
 * copies that figure to m_pointsBeforeChange; foundAfterModify compares a later read with it and
 * with the body that was sent. An account read must therefore have succeeded before the change
 * goes out, or its outcome stays unknown. The action is settled by any answer from the server and
 * stays pending when the answer is lost.
 */
#include "ECMyCustomerModifyIntegralViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNSessionParams.h"
#include "QNUserDefaults.h"

#include <QPointer>
#include <QVariantList>

ECMyCustomerModifyIntegralViewModel::ECMyCustomerModifyIntegralViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerModifyIntegralViewModel::apiQueryAccountInfo(AccountBlock success, FailBlock fail)
{
    // Each query takes a new ticket, so of two queries in a row only the second reports; the first
    // one's answer is dropped without calling success or fail.
    const QNLatestRequest::Ticket generation = m_accountRequests.next();
    QPointer<ECMyCustomerModifyIntegralViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(AccountInfoPath), requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, success, fail](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The points are the figure the change starts from: points that are no number are told.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("currentPoint")}, {}};
            if (!QNModelShape::readable<ECCustomerModifyIntegralAccountInfoDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("客户积分信息有误，请稍后重试"), 2, true, {});
                if (fail)
                    fail();
                return;
            }
            const auto account = QNModelMapper::map<ECCustomerModifyIntegralAccountInfoDataModel>(response.data.toObject());
            // Set before success runs, so a change started from that callback already counts from
            // the new figure. A failed or unreadable answer leaves the earlier figure in place.
            self->m_readPoints = account.currentPoint;
            if (success)
                success(account);
        },
        [self, generation, fail](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && generation.isLatest() && fail)
                fail();
        });
}

QString ECMyCustomerModifyIntegralViewModel::changeReason(qint64 bisSignType, const QString &nickName)
{
    QString reason;
    if (bisSignType == 0)
        reason = QStringLiteral("商家修改");
    else if (bisSignType == 1)
        reason = QStringLiteral("导购修改");
    else
        return QString();
    return nickName.isEmpty() ? reason : nickName + QLatin1Char('-') + reason;
}

QVariantMap ECMyCustomerModifyIntegralViewModel::modifyPointParams()
{
    if (operatorType == 0)
        operatorType = OperatorAdd;
    QVariantMap params{{QStringLiteral("widList"), QVariantList{queryWid}},
                       {QStringLiteral("operatorType"), operatorType},
                       {QStringLiteral("changePoint"), changePoint}};
    const QString operatorId = QNModelMapper::textOf(QNSessionParams::build(QNSessionParams::Wid).value(QStringLiteral("wid")));
    // An unknown operator id is left out of the body instead of being sent as an empty text.
    if (!operatorId.isEmpty())
        params.insert(QStringLiteral("operatorId"), operatorId);
    QString nickName;
    if (const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)))
        nickName = QNModelMapper::textOf(user->value(QStringLiteral("nickName")));
    const QString reason = changeReason(bisSignType, nickName);
    // Tests for null, not empty, because null is how changeReason says that the business line has
    // no reason.
    if (!reason.isNull())
        params.insert(QStringLiteral("changeReason"), reason);
    return params;
}

void ECMyCustomerModifyIntegralViewModel::apiModifyPointSuccessBlock(ChangeBlock successBlock, FailBlock errorBlock)
{
    // Built once, so the body recorded in m_modifyAction and the one posted are the same;
    // foundAfterModify relies on that.
    const QVariantMap params = modifyPointParams();
    m_modifyAction.sendsBody(params);
    // A resend must keep the first starting figure. Say 100 points are raised by 20, the answer is
    // lost and a read then shows 120: keeping 100 makes the expected figure 120, which matches,
    // while taking 120 would make it 140 and hide that the change was made.
    if (!m_modifyAction.isPending())
        m_pointsBeforeChange = m_readPoints;
    QPointer<ECMyCustomerModifyIntegralViewModel> self(this);
    ECChangeRequest::postWithUrl(
        ModifyPointPath, requestVCName(), m_modifyAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_modifyAction.settle(); // the server answered: a next send is another action
            // Data that is no object maps to an empty result, whose allSuccess keeps its default
            // of false.
            const auto result = QNModelMapper::map<ECMyCustomerModifyIntegralDataModel>(response.data.toObject());
            // Only a present, true "allSuccess" is a change done.
            if (response.data.isObject() && result.allSuccess) {
                if (successBlock)
                    successBlock(result);
                return;
            }
            QString message = result.changePointList.isEmpty() ? QString() : result.changePointList.first().messege;
            if (message.isEmpty())
                message = QStringLiteral("修改积分失败，请稍后重试");
            QNSVP::showSVPWithType(2, message, 2, true, {});
            self->lastFailure = response; // an answer, told above: nothing to read again
            if (errorBlock)
                errorBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal is the server's answer; a lost answer keeps the id for the resend.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_modifyAction.settle();
            // Set before errorBlock, which takes no arguments and can look here to tell a refusal
            // from a lost answer. Unlike the branch above, no message is shown here.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock();
        });
}

ECChangeRequest::Found
ECMyCustomerModifyIntegralViewModel::foundAfterModify(const ECCustomerModifyIntegralAccountInfoDataModel &account) const
{
    // The figure is still -1 when no account read succeeded before the change, so there is nothing
    // to compare with.
    if (m_pointsBeforeChange < 0)
        return ECChangeRequest::Found::Unknown;
    // Taken from the recorded body, since operatorType and changePoint may have been edited after
    // the send.
    const QVariantMap sent = m_modifyAction.body().toMap();
    const qint64 change = sent.value(QStringLiteral("changePoint")).toLongLong();
    const bool lowers = sent.value(QStringLiteral("operatorType")).toLongLong() == OperatorDeduct;
    // From 100 points a deduction of 30 expects 70. A read of 70 means made, 100 means not made,
    // and 85 is unknown, as something else must have moved the points too. Made is tested first,
    // so a change of 0 counts as made.
    const qint64 expected = lowers ? m_pointsBeforeChange - change : m_pointsBeforeChange + change;
    if (account.currentPoint == expected)
        return ECChangeRequest::Found::Made;
    return account.currentPoint == m_pointsBeforeChange ? ECChangeRequest::Found::NotMade
                                                        : ECChangeRequest::Found::Unknown;
}

#include "moc_ECMyCustomerModifyIntegralViewModel.cpp"
