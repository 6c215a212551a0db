#pragma once
// One change a customer page sends, as an action of the change road: its request id is made on
// the first send and kept for every resend of the same body while the answer is lost, so the
// server does it once; another body is a new action, and so is the next send once the action is
// settled (the server answered, or a re-read found the change made). Owned by its view model;
// main thread.

#include "ECChangeRequest.h"
#include "PZNetworkResponseModel.h"
#include "PZNetworkServiceManager.h"

#include <QString>
#include <QVariantMap>

class ECCustomerChange
{
public:
    // The id to send `body` with.
    QString idFor(const QVariantMap &body)
    {
        m_action.sendsBody(body);
        return m_action.requestId();
    }
    // An answer came back (any the server gave ends the action; a lost one keeps it).
    void answered(const PZNetworkResponseModel &response)
    {
        if (!PZNetworkServiceManager::isAnswerLost(response))
            m_action.settle();
    }
    void settle() { m_action.settle(); }
    bool isPending() const { return m_action.isPending(); }
    // What the pending action sends.
    QVariantMap body() const { return m_action.body().toMap(); }

private:
    ECChangeAction m_action;
};
