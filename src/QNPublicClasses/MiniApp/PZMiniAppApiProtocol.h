#pragma once
// The mini-app container's extension-API protocol: the host app answers a page's call of a
// registered API name. The parameters carry the page's own values under "vueParams", its
// controller under "controller" and (set by the container) the calling mini-app under
// "appKey"; the host answers the page through the completion (result, error), normally with
// a JSON text. Implementations are QObjects registered by class name, so the container finds
// them with qobject_cast<PZMiniAppApiProtocol *>. GUI thread.

#include <QObject>
#include <QVariantMap>
#include <functional>

class PZMiniAppApiProtocol
{
public:
    using CompletionHandler = std::function<void(const QVariant &result, const QVariant &error)>;

    virtual ~PZMiniAppApiProtocol() = default;
    virtual void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) = 0;
};

#define PZMiniAppApiProtocol_iid "com.qn.PZMiniAppApiProtocol"
Q_DECLARE_INTERFACE(PZMiniAppApiProtocol, PZMiniAppApiProtocol_iid)
