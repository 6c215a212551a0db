/*
 * Passes a destination and its origin page to one of two process-wide handlers: the test handler
 * if set, else the default one. With neither set the request is dropped.
 */
#include "QNAccountManageRoutes.h"

namespace {
QNAccountManageRoutes::Handler &testHandler()
{
    // Built at first use, so setting a handler does not depend on static initialisation order.
    static QNAccountManageRoutes::Handler handler;
    return handler;
}
QNAccountManageRoutes::Handler &defaultHandler()
{
    static QNAccountManageRoutes::Handler handler;
    return handler;
}
} // namespace

void QNAccountManageRoutes::openStoreList(QObject *from) { route(Destination::StoreList, from); }

void QNAccountManageRoutes::openCreationWizard(QObject *from) { route(Destination::CreationWizard, from); }

void QNAccountManageRoutes::setHandlerForTesting(Handler handler) { testHandler() = std::move(handler); }

void QNAccountManageRoutes::setDefaultHandler(Handler handler) { defaultHandler() = std::move(handler); }

void QNAccountManageRoutes::route(Destination destination, QObject *from)
{
    // An empty std::function tests false, which is how setting nullptr brings the default back.
    if (const Handler &handler = testHandler())
        handler(destination, from);
    else if (const Handler &handler = defaultHandler())
        handler(destination, from);
}
