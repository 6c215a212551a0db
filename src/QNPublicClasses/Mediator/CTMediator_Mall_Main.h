#pragma once
// Cross-module calls of the mediator (Mall_Main): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_Mall_Main
{
public:
    static QVariant getMallAppDelegate();
    static void getMallConfigInfoParameter(const QVariantMap &parameter = {});
};

