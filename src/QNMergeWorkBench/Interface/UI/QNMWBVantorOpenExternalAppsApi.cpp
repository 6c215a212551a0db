/*
 * Starts another application through two replaceable functions, one that tells whether a URL can
 * be opened and one that opens it. Both sit in a single opener shared by all instances. After the
 * event and caller tests, a request must come down to the number 1 and pass the opener's own test;
 * the opening itself is then queued on the application object.
 */
#include "QNMWBVantorOpenExternalAppsApi.h"

#include "QNMiniAppCallerPolicy.h"

#include <QCoreApplication>

namespace {
QNMWBVantorOpenExternalAppsApi::UrlOpener &opener()
{
    static QNMWBVantorOpenExternalAppsApi::UrlOpener instance;
    return instance;
}

bool canOpen(const QUrl &url)
{
    return opener().canOpenURL && opener().canOpenURL(url);
}
} // namespace

QNMWBVantorOpenExternalAppsApi::QNMWBVantorOpenExternalAppsApi(QObject *parent)
    : QObject(parent)
{
}

QNMWBVantorOpenExternalAppsApi::~QNMWBVantorOpenExternalAppsApi() = default;

void QNMWBVantorOpenExternalAppsApi::setUrlOpener(UrlOpener urlOpener)
{
    opener() = std::move(urlOpener);
}

void QNMWBVantorOpenExternalAppsApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    if (params.value(QStringLiteral("event")).toString() != QLatin1String("openExternalApps"))
        return;
    // Opening other applications is for in-house mini programs only.
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        if (completionHandler)
            completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    const QVariant openObj = params.value(QStringLiteral("vueParams")).toMap().value(QStringLiteral("openObj"));
    // The type is tested by hand so that a boolean, list or map is turned down instead of being
    // converted to a number.
    const bool isNumber = openObj.typeId() == QMetaType::Int || openObj.typeId() == QMetaType::LongLong
                          || openObj.typeId() == QMetaType::Double || openObj.typeId() == QMetaType::UInt
                          || openObj.typeId() == QMetaType::ULongLong;
    if (!isNumber && openObj.typeId() != QMetaType::QString)
        return;
    bool ok = false;
    // Text must be a whole number once trimmed: " 1 " gives 1, while "1.0" fails to parse. A
    // number goes through double, so a JSON 1.0 gives 1.
    const int which = openObj.typeId() == QMetaType::QString ? openObj.toString().trimmed().toInt(&ok)
                                                             : (ok = true, int(openObj.toDouble()));
    if (!ok || which != 1)
        return;
    const QUrl url(QStringLiteral("weixin://"));
    if (!canOpen(url))
        return;
    openWithURL(url, [completionHandler](bool opened) {
        if (completionHandler)
            completionHandler(opened, QVariant());
    });
}

void QNMWBVantorOpenExternalAppsApi::openWithURL(const QUrl &url, std::function<void(bool)> completionHandler)
{
    if (!canOpen(url))
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [url, completionHandler] {
            // The opener may have been replaced since the check, so openURL is tested when the
            // call runs; without it the answer is false.
            if (opener().openURL)
                opener().openURL(url, completionHandler);
            else if (completionHandler)
                completionHandler(false);
        },
        Qt::QueuedConnection);
}

#include "moc_QNMWBVantorOpenExternalAppsApi.cpp"
