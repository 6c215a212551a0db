#pragma once
// Cross-module calls of the mediator (QNSelectBizSign): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_QNSelectBizSign
{
public:
    // The main tab bar of the product module stored under "QNStaticLibraryName"; the fallback
    // page when that names no module of this build.
    static QVariant goToMainTabBarController(const QVariantMap &params);
};

