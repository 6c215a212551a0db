#pragma once
// Hands a BI page's "dispatchWebEvent" message (any letter case) to the named operation. The
// body is a JSON text or an object with "eventType" and "params"; the operation's parameters
// also carry the current page under "webController". The page gets no answer. GUI thread.

#include "PZDataBIAPIProtocol.h"

#include <QJsonValue>

class PZDataBIBridge : public PZDataBIBridgeProtocol
{
public:
    void onReceiveJSMessage(const QString &name, const QJsonValue &body) override;
};
