#pragma once
// The mini-app pages' route jump: looks "url" up in the route table with the parameters of
// "paramsJson" and opens a route it finds; answers JSON text {"routeUrl": url, "routeFind":
// "true"|"false"}. A new instance per call; GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QObject>

class QNMergeWorkBenchRouterJumpApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    // The name the module's extension table offers it under.
    static constexpr const char *kApiKey = "qnRouterJump";

    Q_INVOKABLE explicit QNMergeWorkBenchRouterJumpApi(QObject *parent = nullptr);
    ~QNMergeWorkBenchRouterJumpApi() override;

    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
