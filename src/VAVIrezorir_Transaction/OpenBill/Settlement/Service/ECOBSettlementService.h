#pragma once
// Settlement's own requests on a billing session: the confirm-order update the settlement page,
// its card and coupon sheets send with each edit. Every request carries the session's identity
// part (confirm-order key, trade track id, business line) and the answer's keys become the
// session's, so the next update continues the same order. No widgets: a failure hands its
// message to the caller, which shows it. A value holding the session; main thread.

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECOBSettlementService
{
public:
    using Success = std::function<void(const ECOBSettlementTotalModel &order)>;
    // The message to show, when there is one (a transport failure was already reported).
    using Failure = std::function<void(const std::optional<QString> &message)>;

    explicit ECOBSettlementService(std::shared_ptr<ECCartSession> session);

    const std::shared_ptr<ECCartSession> &session() const { return m_session; }

    // The update of the order being settled: `params` with the session's base parameters (no
    // guide selection) and the goods lines without their "usedActivityList". An answer without
    // an order fails with "结算数据错误" and leaves the session's keys as they were.
    void updateSettlementInfoWithParams(QVariantMap params, const QString &requestVCName, Success success,
                                        Failure failure) const;

private:
    std::shared_ptr<ECCartSession> m_session;
};
