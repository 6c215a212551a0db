#pragma once
// Cross-module calls of the mediator (QNRouterJump): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>
#include <optional>

class QObject;

class CTMediator_QNRouterJump
{
public:
    // The target comes from the route table (server data): only modules that registered
    // "RouterJump" as callable from outside are reached.
    static void routerJumpWithTarget(const QString &target, QObject *navigationController, const QString &realUrl,
                                     const std::optional<QVariantMap> &params);
};

