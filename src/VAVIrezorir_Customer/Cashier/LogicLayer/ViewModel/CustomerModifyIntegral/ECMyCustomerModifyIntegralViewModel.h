#pragma once
// The requests of the points-change page: the customer's account ("/ec/guideCustomer/
// queryCustomerAccountInfo", only the latest answer applies) and the change itself
// ("ec/guideCustomer/modifyPoint" for the one customer: raise (1) or lower (2) by a whole number,
// with the reason the business line names). The operator is the signed-in user; the server
// takes it from the session anyway. A change counts as done only when the server says every
// customer's change went through ("allSuccess" present and true); otherwise the first entry's
// message is shown. A change whose answer is lost keeps its request id for the resend of the
// same change and is judged by the account read again: the points moved by the change from what
// the page had read before it went out. Owned by its page; main thread, completions on it.

#include "ECCustomerModifyIntegralAccountInfoDataModel.h"
#include "ECChangeRequest.h"
#include "ECMyCustomerModifyIntegralDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECMyCustomerModifyIntegralViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *AccountInfoPath = "/ec/guideCustomer/queryCustomerAccountInfo";
    static constexpr QNChangeRoute ModifyPointPath{"ec/guideCustomer/modifyPoint"};
    static constexpr qint64 OperatorAdd = 1;
    static constexpr qint64 OperatorDeduct = 2;

    using AccountBlock = std::function<void(const ECCustomerModifyIntegralAccountInfoDataModel &account)>;
    using ChangeBlock = std::function<void(const ECMyCustomerModifyIntegralDataModel &result)>;
    using FailBlock = std::function<void()>;

    Q_INVOKABLE explicit ECMyCustomerModifyIntegralViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;
    qint64 bisSignType = -1; // the business line of the page's store, for the change reason
    // 1 add, 2 deduct, 0 not chosen yet (sent as 1).
    qint64 operatorType = 0;
    qint64 changePoint = 0;

    // Success gets the account record; a failed or malformed answer calls `fail` (may be empty).
    void apiQueryAccountInfo(AccountBlock success, FailBlock fail);
    // Sends the change; `success` only for a change every customer took. On a failure
    // lastFailure holds its answer (a lost one, or the server's own).
    void apiModifyPointSuccessBlock(ChangeBlock successBlock, FailBlock errorBlock);
    PZNetworkResponseModel lastFailure;
    // What an account read after a lost answer tells of the pending change.
    ECChangeRequest::Found foundAfterModify(const ECCustomerModifyIntegralAccountInfoDataModel &account) const;
    // A re-read found the change made: the next change is a new action.
    void settleModify() { m_modifyAction.settle(); }

    // The change's body as it is sent now (also sets an unchosen operator to 1).
    QVariantMap modifyPointParams();
    // The reason for the business line (0 e-commerce, 1 new retail) with the user's nickname in
    // front; null for another line, which sends no reason.
    static QString changeReason(qint64 bisSignType, const QString &nickName);

private:
    QNLatestRequest m_accountRequests;
    ECChangeAction m_modifyAction;
    qint64 m_readPoints = -1;        // the points the last account read showed; -1 none yet
    qint64 m_pointsBeforeChange = -1; // the points read when the pending change first went out
};
