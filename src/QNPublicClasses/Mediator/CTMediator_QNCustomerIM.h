#pragma once
// Cross-module calls of the mediator (QNCustomerIM): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_QNCustomerIM
{
public:
    static QVariant getQNCustomerIMDelegate();
    static QVariant loadImVC(const QVariantMap &parameter = {});
    static QVariant loadImWorkbenchView();
};

