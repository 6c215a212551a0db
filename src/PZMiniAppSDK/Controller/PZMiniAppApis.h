#pragma once
// The SDK's own APIs that the mini-app pages call by name: the page's header (setHeadData,
// whose items answer every later tap through the call's callback), the loading HUD and the
// user and device data. Each call gets its own object (the dispatch keeps only the header's,
// beside its page). GUI thread.

#include "PZMiniAppApi.h"

#include <QPointer>

class QWidget;

class PZSetHeadDataApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    void itemClickWithPosition(const QString &position);
    // The icon file of `name` in the current page's "img" folder; empty for a name that could
    // leave it ("..", a path, backslashes).
    static QString iconPath(const QString &name);

private:
    QWidget *itemWithPosition(const QString &position, const QString &text, const QString &icon, QWidget *parent);
};

class PZGetUserInfoApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    // The user-data keys a page may read: never the signing salt or the refresh token.
    static QStringList allowedUserKeys();
    static QVariantMap answer();
};

class PZShowProgressBarApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
};

class PZHideProgressBarApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
};

namespace PZMiniAppApis {
void registerAll();
}
