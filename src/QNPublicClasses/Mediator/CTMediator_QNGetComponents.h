#pragma once
// Cross-module calls of the mediator (QNGetComponents): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>
#include <optional>

class QObject;

class CTMediator_QNGetComponents
{
public:
    // Like the route jump, the target comes from server data and must be callable from outside.
    static void getComponentsWithTarget(const QString &target, const QString &realUrl, qint64 section,
                                        const QString &sign, QObject *navigationController,
                                        const std::optional<QVariantMap> &params, const CTMediatorBlock &finishedBlock);
};

