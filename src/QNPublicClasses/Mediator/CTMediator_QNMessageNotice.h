#pragma once
// Cross-module calls of the mediator (QNMessageNotice): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_QNMessageNotice
{
public:
    static QVariant getMNMessageAppDelegate();
    static QVariant messageButton();
    static QVariant messageCell();
    static void messageNoticInitialize();
    static void messageNoticExit();
    static QVariant messageConfigViewController();
    static QVariant messageListViewController();
    static void postMessageChangeNotice();
    static void postNotificationForQueryWorkbenchMsgList();
    static void pushToMessageListViewController(QObject *controller);
    // Observer registrations keep the target alive until the matching removal.
    static void addMessageChangeNotice(const CTMediatorBlock &showReslutCallBack);
    static void removeMessageChangeNotice();
    static void addObserverForWorkbenchMsgList(const CTMediatorBlock &showReslutCallBack);
    static void removeObserverForWorkbenchMsgList();
};

