/*
 * Resolves a path to a route item, completes the item's parameters with ids and reports it.
 * Control goes from convertPath, which splits off the key and the query, to the table lookup, and
 * from there either to a delayed finish, when the item already carries an id, or through the key
 * converter. Both successful ends call the completion first and dispatch second, on the same
 * shared item, so ids merged into useParams are seen by both.
 */
#include "QNAppConfigRouterHelper.h"

#include "PZAppConfigRouter.h"
#include "QNNetworkService.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr int kDelayMs = 300;

QNAppConfigRouterHelper::KeyConverter &converter()
{
    static QNAppConfigRouterHelper::KeyConverter c;
    return c;
}

void later(std::function<void()> work)
{
    // The application object is the timer's context, so the work runs in its thread and is dropped
    // if the object is gone by then.
    QTimer::singleShot(kDelayMs, QCoreApplication::instance(), std::move(work));
}

void dispatch(bool isHandleRouter, const PZAppConfigRouterItemPtr &item)
{
    if (isHandleRouter)
        PZAppConfigRouter::handleWithRouterItem(item);
}
} // namespace

void QNAppConfigRouterHelper::setKeyConverter(KeyConverter c) { converter() = std::move(c); }

void QNAppConfigRouterHelper::routerForChangeKeysWithPath(const QString &path, const std::optional<QVariantMap> &otherParams,
                                                          bool isHandleRouter, FinishedBlock finishedBlock)
{
    routerForChangeKeysWithPath(path, otherParams, false, isHandleRouter, std::move(finishedBlock));
}

void QNAppConfigRouterHelper::routerForChangeKeysWithPath(const QString &path, const std::optional<QVariantMap> &otherParams,
                                                          bool isPassIdCheck, bool isHandleRouter,
                                                          FinishedBlock finishedBlock)
{
    const auto finish = [finishedBlock](bool success, const PZAppConfigRouterItemPtr &item, const QString &message) {
        if (finishedBlock)
            finishedBlock(success, item, message);
    };
    QVariantMap params = otherParams.value_or(QVariantMap());
    QString bosId;
    QString key;
    QVariantMap query;
    const QString converted = PZAppConfigRouter::convertPath(path, &bosId, &key, &query);
    // Query values are written last and win over otherParams: {a: 1} there and a=2 in the path
    // look up with a=2.
    for (auto it = query.cbegin(); it != query.cend(); ++it)
        params.insert(it.key(), it.value());

    bool found = false;
    PZAppConfigRouterItemPtr item;
    QString message;
    // The callback writes to locals by reference, so the lookup has to answer before it returns.
    PZAppConfigRouter::queryRouterConfig(converted, params, false, false,
                                         [&](bool ok, const PZAppConfigRouterItemPtr &answer, const QString &text) {
                                             found = ok;
                                             item = answer;
                                             message = text;
                                         });
    // A success without an item counts as a failure too. This end reports before the call returns,
    // without the delay.
    if (!found || !item) {
        finish(false, nullptr, message.isEmpty() ? QStringLiteral("找不到该应用，请联系客服") : message);
        return;
    }
    // One of these ids is enough to skip the conversion; isPassIdCheck switches the shortcut off,
    // so the key is converted even then.
    if (!isPassIdCheck) {
        for (const char *idKey : {"productId", "productVersionId", "productInstanceId"}) {
            if (item->useParams.contains(QString::fromLatin1(idKey))) {
                later([finish, item, isHandleRouter] {
                    finish(true, item, QString());
                    dispatch(isHandleRouter, item);
                });
                return;
            }
        }
    }
    const KeyConverter convert = converter() ? converter() : KeyConverter(&QNNetworkService::sendKeyForIds);
    // The callback holds its own copies of finish and item, so it may run after this function has
    // returned.
    convert(key, false, [finish, item, isHandleRouter](bool ok, const std::optional<QVariantMap> &ids, const QString &text) {
        if (!ok) {
            finish(false, nullptr, text);
            return;
        }
        // Success without ids is accepted and leaves the parameters as they were; ids that did
        // come overwrite equal keys.
        if (ids)
            for (auto it = ids->cbegin(); it != ids->cend(); ++it)
                item->useParams.insert(it.key(), it.value());
        finish(true, item, QString());
        dispatch(isHandleRouter, item);
    });
}
