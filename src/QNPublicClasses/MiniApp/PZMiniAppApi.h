#pragma once
// Base of the container's APIs: keeps the last call's completion, the page's parameters
// ("vueParams") and the calling page ("controller") on the instance. The mini-app SDK's
// dispatch makes one object per call, gone after its answer; only the header's object stays
// with its page (its items answer every later tap), replacing the one an earlier call left.
// GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QObject>
#include <QPointer>

class PZMiniAppApi : public QObject
{
    Q_OBJECT
public:
    explicit PZMiniAppApi(QObject *parent = nullptr);

    virtual void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler);

    PZMiniAppApiProtocol::CompletionHandler completionHandler() const { return m_completionHandler; }
    QVariantMap vueParams() const { return m_vueParams; }
    QObject *currentVC() const { return m_currentVC; }

    // The page's parameters: "vueParams", or "paramsString" parsed when the container gave only that.
    static QVariantMap vueParamsOf(const QVariantMap &params);

private:
    PZMiniAppApiProtocol::CompletionHandler m_completionHandler;
    QVariantMap m_vueParams;
    QPointer<QObject> m_currentVC;
};
