#pragma once
// Cross-module calls of the mediator (VAVIrezorir_Transaction): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_VAVIrezorir_Transaction
{
public:
    static void selectCustomer(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoOpenMembersResult(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoOpenMembersAddData(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoGoodsDetailH5(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoParticipatingGoods(QObject *controller, QVariantMap *parameter = nullptr);
};

