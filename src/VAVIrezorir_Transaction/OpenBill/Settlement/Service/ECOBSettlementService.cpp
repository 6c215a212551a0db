/*
 * Sends an edit of the order being settled and turns the reply into a settlement model. The reply
 * is checked before it is mapped, and the session takes over its keys before the success block
 * runs, so code in that block already works with the new ones.
 */
#include "ECOBSettlementService.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECOBSettlementService::ECOBSettlementService(std::shared_ptr<ECCartSession> session)
    : m_session(std::move(session))
{
}

void ECOBSettlementService::updateSettlementInfoWithParams(QVariantMap params, const QString &requestVCName,
                                                           Success success, Failure failure) const
{
    if (m_session) {
        // Inserted last, so a session value replaces one of the same name in the caller's map.
        const QVariantMap base = m_session->baseRequestParams(true);
        for (auto it = base.cbegin(); it != base.cend(); ++it)
            params.insert(it.key(), it.value());
    }
    ECCartSession::delUsedActivityListOfParams(params);
    // Held weakly: if the session is gone when the reply arrives, its keys are not adopted, yet
    // the caller still gets the order.
    QPointer<ECCartSession> session(m_session.get());
    ECCartSession::sendReplayedChange(
        m_session.get(), ECCartSession::SettlementApi, requestVCName, params,
        [session, success, failure](const QNResponse &response, bool) {
            // An answer without an order would replace the order shown and drop the order key.
            if (!ECOBSettlementTotalModel::readable(response.data)) {
                if (failure)
                    failure(QStringLiteral("结算数据错误"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            auto model = QNModelMapper::map<ECOBSettlementTotalModel>(data);
            model.rawData = data;
            model.globalTicket = response.globalTicket;
            if (session)
                session->adoptConfirmOrder(model);
            if (success)
                success(model);
        },
        [failure](const QNResponse &, const PZNetworkError &) {
            if (failure)
                failure(std::nullopt);
        });
}
