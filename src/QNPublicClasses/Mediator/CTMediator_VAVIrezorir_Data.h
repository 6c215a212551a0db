#pragma once
// Cross-module calls of the mediator (VAVIrezorir_Data): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_VAVIrezorir_Data
{
public:
    static void goToECOrderDetail(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECRightDetail(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoECGoods_PurchaseGoods(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoECData_RewardAccountDetail(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoECData_SettlementRecord(QObject *controller, QVariantMap *parameter = nullptr);
    // Yes for an empty code, else whether the stored permission text contains it.
    static bool hasAuthCode(const QString &code);
};

