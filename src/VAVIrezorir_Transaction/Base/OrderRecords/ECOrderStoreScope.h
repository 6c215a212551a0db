#pragma once
// The store an order or prescription query is scoped to ("ecBizStoreId"): every store ("0") in
// the store scenes 1 and 6, else the workbench of the page's store (the plug-in store in plug-in
// mode). A value function; any thread.

#include "ECStoreContext.h"

#include <QString>

class ECOrderStoreScope
{
public:
    static QString of(const ECStoreContext &store);
};
