#pragma once
// Cross-module calls of the mediator (QNAccountManage): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_QNAccountManage
{
public:
    static QVariant getAMAppDelegate();
    static QVariant accountManageToProfileController(const QVariantMap &parameter = {});
    static bool canShowNewFeature();
    static QVariant addBluetoothPrinterItem();
    static QVariant addECGuideBluetoothPrinterItem();
    static QVariant accountManageToLoginController(const CTMediatorBlock &completeBlock);
    static QVariant accountManageToRegistController(const CTMediatorBlock &completeBlock);
    // The block gets the click type (0 or 1).
    static QVariant welcomeControllerWithCallBack(const CTMediatorBlock &clickTypeBlock);
    static void selectedAreaCodeCallBlock(const CTMediatorBlock &callBlock);
    static QVariant chooseCountryAreaType(qint64 type, const CTMediatorBlock &callBlock);
};

