#pragma once
// Reads the page's script messages: "invokeHandler" runs one API call and writes its answers
// back into the page, "publishHandler" is accepted and dropped. GUI thread; owned by its page.

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class PZPageViewController;

class PZMiniAppBridge : public QObject
{
    Q_OBJECT
public:
    explicit PZMiniAppBridge(PZPageViewController *controller);

    void onReceiveJSMessage(const QString &name, const QJsonValue &body, PZPageViewController *controller);
    void invokeHandler(const QVariantMap &body);
    void publishHandler(const QVariantMap &body);
    void callJS(const QString &script, PZPageViewController *controller);

private:
    QPointer<PZPageViewController> m_controller;
};
