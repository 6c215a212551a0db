#pragma once
// Cross-module calls of the mediator (VAVIrezorir_Market): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_VAVIrezorir_Market
{
public:
    static void getRankingListActiveStatus(const QVariantMap &parameter = {});
    static void gotoOrderRank(QObject *controller, QVariantMap *parameter = nullptr);
    static void dismissActivityEntry();
    // The transaction module's order detail for "orderNo"; the same call and dictionary as
    // CTMediator_VAVIrezorir's method of that name ("superController" added to `parameter`).
    static void goToTransaction_orderDetail(QObject *controller, QVariantMap *parameter = nullptr);
};

