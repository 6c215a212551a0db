/*
 * Puts a fixed header before server HTML and makes the surface that shows it, with every followed
 * link routed through followLink by its scheme.
 */
#include "ECNRGoodsFilesWeb.h"

#include "HeavyModules.h"
#include "QNBaseWebViewController.h"
#include "QNCallManagerVC.h"

#include <QPointer>
#include <QWidget>

namespace ECNRGoodsFilesWeb {

QString documentHeader()
{
    return QStringLiteral("<header><meta name='viewport' content='width=device-width, initial-scale=1.0, maximum-scale=1.0, "
                          "minimum-scale=1.0, user-scalable=no'><style>img{width:100%;height:auto}</style></header>");
}

QString document(const QString &fragment)
{
    return documentHeader() + fragment;
}

std::unique_ptr<platform::WebSurface> makeSurface(QWidget *page, platform::WebSurface::Hooks hooks)
{
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine || !page)
        return nullptr;
    // Set after the caller has filled the hooks, so these values win over whatever it passed.
    hooks.untrustedContent = true;
    hooks.openNewWindowsInPlace = false;
    // The surface may call back after the page has gone; the link is then dropped.
    QPointer<QWidget> guard(page);
    hooks.linkActivated = [guard](const QUrl &url) {
        if (guard)
            followLink(guard, url);
    };
    return engine->createSurface(page, std::move(hooks));
}

void followLink(QWidget *page, const QUrl &url)
{
    // The scheme is matched in any letter case, and the path is the number: "tel:10086" gives
    // "10086".
    if (url.scheme().compare(QLatin1String("tel"), Qt::CaseInsensitive) == 0) {
        // The dialler takes only a number it can call; anything else is dropped.
        QNCallManagerVC::call(url.path(), page, [] {});
        return;
    }
    QNBaseWebViewController::openLinkOutside(url);
}

} // namespace ECNRGoodsFilesWeb
