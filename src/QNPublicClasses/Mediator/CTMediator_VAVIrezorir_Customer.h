#pragma once
// Cross-module calls of the mediator (VAVIrezorir_Customer): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_VAVIrezorir_Customer
{
public:
    static void goToECPurchaseGoods(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECMaterialCenter(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECTaskStatistical(QObject *controller, QVariantMap *parameter = nullptr);
    static void selectGuide(QObject *controller, QVariantMap *parameter = nullptr);
    // The guide picker with the guide chosen so far (0: none) and the block (the picker's own
    // block type, made in the app) it hands the choice back to.
    static void selectGuideWithWid(QObject *controller, const QVariant &didSelectGuideBlock, qint64 selectedGuideWid);
    static void selectGoods(QObject *controller, QVariantMap *parameter = nullptr);
    static void goConsumeHome(QObject *controller, QVariantMap *parameter = nullptr);
    static QVariant wrapperOrderParamsModel(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToMaterialList(QObject *controller, QVariantMap *parameter = nullptr);
    // The task record centre (the other module's), where a batch sending's task is followed.
    static void goToTaskRecordCenter(QObject *controller);
};

