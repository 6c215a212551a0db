/*
 * Maps the store context's scene type to the store id that queries send.
 */
#include "ECOrderStoreScope.h"

QString ECOrderStoreScope::of(const ECStoreContext &store)
{
    if (store.sceneType == 1 || store.sceneType == 6)
        return QStringLiteral("0");
    return store.workbenchId;
}
