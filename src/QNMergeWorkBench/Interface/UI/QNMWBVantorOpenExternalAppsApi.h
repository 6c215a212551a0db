#pragma once
// Extension API "openExternalApps": "openObj" 1 (number or text) opens the messaging
// platform's application ("weixin://") when the system can open it and answers whether it
// did; anything else, or an application that is not installed, does nothing and answers
// nothing. The system's URL handling is a seam (a desktop has no messaging application, so
// by default nothing can be opened). A new instance per call; GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QObject>
#include <QUrl>
#include <functional>

class QNMWBVantorOpenExternalAppsApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    struct UrlOpener
    {
        std::function<bool(const QUrl &)> canOpenURL;
        // Opens the URL and reports whether it was opened.
        std::function<void(const QUrl &, std::function<void(bool)>)> openURL;
    };

    Q_INVOKABLE explicit QNMWBVantorOpenExternalAppsApi(QObject *parent = nullptr);
    ~QNMWBVantorOpenExternalAppsApi() override;

    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    void openWithURL(const QUrl &url, std::function<void(bool)> completionHandler);

    // Replaces the system's URL handling (an empty opener restores the default).
    static void setUrlOpener(UrlOpener opener);
};
