#pragma once
// What a BI bridge operation answers: one call with the page's parameters and a completion
// handler (which the page never hears back from). Operations are QObjects implementing this
// interface, so an operation created by class name can be checked with qobject_cast.

#include <QObject>
#include <QVariantMap>
#include <functional>

class PZDataBIAPIProtocol
{
public:
    using CompletionHandler = std::function<void(const QVariantMap &result)>;
    virtual ~PZDataBIAPIProtocol() = default;
    virtual void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) = 0;
};

#define PZDataBIAPIProtocol_iid "com.qn.PZDataBIAPIProtocol"
Q_DECLARE_INTERFACE(PZDataBIAPIProtocol, PZDataBIAPIProtocol_iid)

// What receives a BI page's script messages.
class PZDataBIBridgeProtocol
{
public:
    virtual ~PZDataBIBridgeProtocol() = default;
    virtual void onReceiveJSMessage(const QString &name, const QJsonValue &body) = 0;
};
