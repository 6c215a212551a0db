#pragma once
// Cross-module calls of the mediator (QNHotel): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_QNHotel
{
public:
    static QVariant getHotelAppDelegate();
};

