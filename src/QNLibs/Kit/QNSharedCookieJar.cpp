#include "QNSharedCookieJar.h"

#include <QCoreApplication>
#include <QPointer>

QNSharedCookieJar *QNSharedCookieJar::shared()
{
    // Parented to the application so managers do not take ownership and the jar goes with it.
    static QPointer<QNSharedCookieJar> jar;
    if (!jar)
        jar = new QNSharedCookieJar(QCoreApplication::instance());
    return jar;
}

void QNSharedCookieJar::clearAll() { setAllCookies({}); }

#include "moc_QNSharedCookieJar.cpp"
