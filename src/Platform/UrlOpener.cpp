#include "UrlOpener.h"

#include <QDesktopServices>

namespace {
platform::UrlOpener::Handler &urlOpenerHandler()
{
    static platform::UrlOpener::Handler handler;
    return handler;
}
} // namespace

namespace platform {

bool UrlOpener::canOpen(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("tel") || scheme == QLatin1String("itms-apps") || scheme == QLatin1String("market");
}

bool UrlOpener::open(const QUrl &url)
{
    if (!canOpen(url))
        return false;
    if (const Handler &handler = urlOpenerHandler())
        return handler(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler handler)
{
    urlOpenerHandler() = std::move(handler);
}

} // namespace platform
