#pragma once
// The app's one cookie store. Network managers that should share cookies install it with
// `manager->setCookieJar(QNSharedCookieJar::shared())`; the jar keeps its own parent, so no
// manager deletes it. Clearing the cache in the account centre empties it. GUI thread.

#include <QNetworkCookie>
#include <QNetworkCookieJar>

class QNSharedCookieJar : public QNetworkCookieJar
{
    Q_OBJECT
public:
    static QNSharedCookieJar *shared();
    QList<QNetworkCookie> cookies() const { return allCookies(); }
    void clearAll();

private:
    using QNetworkCookieJar::QNetworkCookieJar;
};
