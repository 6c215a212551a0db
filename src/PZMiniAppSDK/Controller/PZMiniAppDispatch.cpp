#include "PZMiniAppDispatch.h"

#include "PZMiniAppApi.h"
#include "PZMiniAppGlobal.h"
#include "QNClassRegistry.h"

#include <QHash>
#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {
QHash<QString, std::function<PZMiniAppApi *()>> &builtIns()
{
    static QHash<QString, std::function<PZMiniAppApi *()>> table;
    return table;
}

// An answer the page reads back as JSON: text must be JSON already, anything else is encoded.
std::optional<QString> answerJson(const QVariant &answer)
{
    if (!answer.isValid() || answer.isNull())
        return QStringLiteral("null");
    if (answer.typeId() == QMetaType::QString) {
        const QByteArray text = answer.toString().toUtf8();
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || document.isNull())
            return QString::fromUtf8(QJsonDocument(QJsonArray{answer.toString()}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        // Written again from the parsed value: "</script>" or a line separator cannot break out.
        return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    }
    const QJsonValue value = QJsonValue::fromVariant(answer);
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}
} // namespace

namespace PZMiniAppDispatch {

void registerBuiltIn(const QString &className, std::function<PZMiniAppApi *()> factory)
{
    builtIns().insert(className, std::move(factory));
}

QString builtInClassName(const QString &api)
{
    if (api.isEmpty())
        return QString();
    return QStringLiteral("PZ%1Api").arg(api.left(1).toUpper() + api.mid(1));
}

std::optional<QString> callbackIdText(const QVariant &callbackId)
{
    bool ok = false;
    const QString text = callbackId.toString();
    if (callbackId.typeId() == QMetaType::Double) {
        const double value = callbackId.toDouble();
        // The same ids as the text form (at most 15 digits, not negative); checked before the
        // cast, which is undefined for a value outside qint64 (NaN, infinities, 1e24).
        if (!(value >= 0 && value < 1e15) || value != std::floor(value))
            return std::nullopt;
        return QString::number(qint64(value));
    }
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,15}$")).match(text).hasMatch())
        return std::nullopt;
    text.toLongLong(&ok);
    return ok ? std::optional(text) : std::nullopt;
}

std::optional<QString> answerScript(const QString &callbackId, const QVariant &answer)
{
    const std::optional<QString> json = answerJson(answer);
    if (!json)
        return std::nullopt;
    return QStringLiteral("ServiceJSBridge.invokeCallbackHandler(%1,%2)").arg(callbackId, *json);
}

bool didRecieveHybridApiWithApi(const QString &api, QVariantMap params, QObject *owner,
                                PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    if (api.isEmpty())
        return false;
    const QVariant paramsString = params.value(QStringLiteral("paramsString"));
    if (paramsString.isValid()) {
        const QJsonDocument document = QJsonDocument::fromJson(paramsString.toString().toUtf8());
        if (paramsString.typeId() == QMetaType::QString && document.isObject())
            params.insert(QStringLiteral("vueParams"), document.object().toVariantMap());
        else
            params.remove(QStringLiteral("vueParams"));
    } else if (params.contains(QStringLiteral("vueParams"))
               && params.value(QStringLiteral("vueParams")).typeId() != QMetaType::QVariantMap) {
        params.remove(QStringLiteral("vueParams"));
    }
    // The calling mini-app is the SDK's own: a page cannot name another one to pass the
    // in-house check of the extension APIs.
    params.insert(QStringLiteral("appKey"), PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey);

    const auto &extensions = PZMiniAppGlobal::sharedPZMiniAppGlobal().extensionApiDic;
    if (const auto it = extensions.constFind(api); it != extensions.cend()) {
        QObject *object = QNClassRegistry::instance().create(*it);
        auto *protocol = object ? qobject_cast<PZMiniAppApiProtocol *>(object) : nullptr;
        if (!protocol) {
            delete object;
            return false;
        }
        object->setParent(owner);
        protocol->extCallApiWithParams(params, std::move(completionHandler));
        return true;
    }
    const QString className = builtInClassName(api);
    const auto factory = builtIns().value(className);
    if (!factory)
        return false;
    PZMiniAppApi *object = factory();
    // One object per call, gone after its answer. The header's items answer every later tap,
    // so that object stays with its page, in place of the one an earlier call left.
    const bool listens = className == QLatin1String("PZSetHeadDataApi");
    if (listens && owner) {
        for (QObject *child : owner->children()) {
            if (QLatin1String(child->metaObject()->className()) == className)
                child->deleteLater();
        }
    }
    object->setParent(owner);
    QPointer<PZMiniAppApi> guard(object);
    object->callApiWithParams(params, [guard, listens, completionHandler](const QVariant &answer, const QVariant &error) {
        if (completionHandler)
            completionHandler(answer, error);
        if (!listens && guard)
            guard->deleteLater();
    });
    return true;
}

} // namespace PZMiniAppDispatch
