/*
 * Runs a page's route request through the app's route table and answers whether a route was found.
 * The URL is passed on as text, the parameters are unpacked from a JSON string, and the answer is
 * built after the lookup call returns.
 */
#include "QNMergeWorkBenchRouterJumpApi.h"

#include "PZAppConfigRouter.h"

#include <QJsonDocument>
#include <QJsonObject>

QNMergeWorkBenchRouterJumpApi::QNMergeWorkBenchRouterJumpApi(QObject *parent)
    : QObject(parent)
{
}

QNMergeWorkBenchRouterJumpApi::~QNMergeWorkBenchRouterJumpApi() = default;

void QNMergeWorkBenchRouterJumpApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    const QVariantMap vueParams = params.value(QStringLiteral("vueParams")).toMap();
    const QString url = vueParams.value(QStringLiteral("url")).toString();
    const QJsonDocument paramsJson =
        QJsonDocument::fromJson(vueParams.value(QStringLiteral("paramsJson")).toString().toUtf8());
    // Text that is missing, malformed or a JSON array leaves the route without parameters; the
    // lookup still runs.
    const QVariantMap routeParams = paramsJson.isObject() ? paramsJson.object().toVariantMap() : QVariantMap();

    // Stays false unless success is reported, so a lookup that reports nothing is answered as not
    // found.
    bool found = false;
    PZAppConfigRouter::queryRouterConfig(url, routeParams, false,
                                         [&found](bool success, const PZAppConfigRouterItemPtr &, const QString &) {
                                             found = success;
                                         });
    // Written as a JSON object: a quote or backslash in the page's URL stays inside its value.
    const QJsonObject answer{{QStringLiteral("routeUrl"), url},
                             {QStringLiteral("routeFind"), found ? QStringLiteral("true") : QStringLiteral("false")}};
    if (completionHandler)
        completionHandler(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), QVariant());
}

#include "moc_QNMergeWorkBenchRouterJumpApi.cpp"
