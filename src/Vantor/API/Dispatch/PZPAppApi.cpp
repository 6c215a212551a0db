#include "PZPAppApi.h"

#include "PZMiniAppApiProtocol.h"
#include "PZPAppGlobal.h"
#include "PZPLog.h"
#include "PZPStringCategory.h"
#include "QNClassRegistry.h"
#include "QNMiniAppCallerPolicy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <utility>

namespace {

// The handler object goes after its call, unless it holds itself, and at the latest with
// its page.
void ownHandler(QObject *handler, const QVariantMap &params, bool held)
{
    // A handler that goes on the next turn needs no tie to its page: only one that holds itself
    // is tied, so a page's many calls leave no connections behind to undo one by one.
    if (!held) {
        handler->deleteLater();
        return;
    }
    if (QObject *page = params.value(QStringLiteral("controller")).value<QObject *>())
        QObject::connect(page, &QObject::destroyed, handler, &QObject::deleteLater);
}

thread_local std::optional<QString> t_callingApp;

} // namespace

PZPAppApi::CallingApp::CallingApp(std::optional<QString> appId)
    : m_previous(std::exchange(t_callingApp, std::move(appId)))
{
}

PZPAppApi::CallingApp::~CallingApp() { t_callingApp = std::move(m_previous); }

std::optional<QString> PZPAppApi::CallingApp::appId() { return t_callingApp; }

std::optional<QString> PZPAppApi::callerAppIdOf(const QVariantMap &params)
{
    // The bridge always names the page's app; a named app that is empty or no text stays
    // named (it reaches no app's data), it never falls back to the app on screen.
    const QString key = QString::fromLatin1(QNMiniAppCallerPolicy::kCallerAppKey);
    if (!params.contains(key))
        return std::nullopt;
    const QVariant value = params.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

PZPAppApi::PZPAppApi(QObject *parent)
    : QObject(parent)
{
}

PZPAppApi::~PZPAppApi()
{
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1---dealloc").arg(QString::fromLatin1(metaObject()->className())));
}

void PZPAppApi::setExtensionApiDic(const QHash<QString, QString> &table) { PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic = table; }

QHash<QString, QString> PZPAppApi::extensionApiDic() { return PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic; }

QString PZPAppApi::handlerClassName(const QString &api)
{
    if (api.isEmpty())
        return {};
    QString name = api;
    name[0] = name.at(0).toUpper();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        // Nothing after the first dot: no letter to raise, and no handler has such a name.
        if (dot + 1 >= name.size())
            return {};
        name[dot + 1] = name.at(dot + 1).toUpper();
        name.remove(QLatin1Char('.'));
    }
    return QStringLiteral("PZ%1Api").arg(name);
}

QObject *PZPAppApi::didRecieveHybridApi(const QString &api, QVariantMap &params, CompletionHandler completionHandler)
{
    const QVariant paramsString = params.value(QStringLiteral("paramsString"));
    if (paramsString.typeId() == QMetaType::QString) {
        const QVariant parsed = PZPStringCategory::pzp_jsonObject(paramsString.toString());
        if (parsed.typeId() == QMetaType::QVariantMap)
            params.insert(QStringLiteral("vueParams"), parsed);
    } else if (paramsString.typeId() == QMetaType::QVariantMap) {
        params.insert(QStringLiteral("vueParams"), paramsString);
    }
    // A page's own "vueParams" stands only when it is a map: handlers read it as one.
    if (params.contains(QStringLiteral("vueParams")) && params.value(QStringLiteral("vueParams")).typeId() != QMetaType::QVariantMap)
        params.remove(QStringLiteral("vueParams"));

    QNClassRegistry &registry = QNClassRegistry::instance();
    const QHash<QString, QString> extensions = extensionApiDic();
    if (extensions.contains(api)) {
        // The host's class serves the name, or nothing does.
        QObject *object = registry.create(extensions.value(api));
        if (!object)
            return nullptr;
        if (auto *extension = qobject_cast<PZMiniAppApiProtocol *>(object)) {
            const QVariantMap copy = params;
            // A host class that answers only with an error (a refused caller) still answers
            // the page: the error is its answer.
            extension->extCallApiWithParams(copy, [completionHandler](const QVariant &result, const QVariant &error) {
                if (completionHandler)
                    completionHandler(result.isValid() || !error.isValid() ? result : error, error);
            });
        }
        ownHandler(object, params, false);
        return object;
    }

    const QString className = handlerClassName(api);
    if (className.isEmpty())
        return nullptr;
    // Only the container's own handler classes: a registered class of another kind by the
    // same name never runs for a page.
    const QMetaObject *meta = registry.metaObject(className);
    if (!meta || !meta->inherits(&PZPAppApi::staticMetaObject))
        return nullptr;
    QObject *object = registry.create(className);
    auto *handler = qobject_cast<PZPAppApi *>(object);
    if (!handler) {
        delete object;
        return nullptr;
    }
    const QVariantMap copy = params;
    const CallingApp calling(callerAppIdOf(copy));
    handler->callApiWithParams(copy, std::move(completionHandler));
    ownHandler(handler, params, handler->m_held);
    return handler;
}

void PZPAppApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    m_completionHandler = std::move(completionHandler);
    m_vueParams = params.value(QStringLiteral("vueParams")).toMap();
    m_currentVC = params.value(QStringLiteral("controller")).value<QObject *>();
    m_callerAppId = callerAppIdOf(params);
}

void PZPAppApi::answer(const QString &tag, const QVariant &body)
{
    if (!m_completionHandler)
        return;
    answerJson(tag, QJsonValue::fromVariant(body));
}

void PZPAppApi::answerJson(const QString &tag, const QJsonValue &body)
{
    if (!m_completionHandler)
        return;
    QJsonObject answer;
    answer.insert(QStringLiteral("tag"), tag);
    answer.insert(QStringLiteral("body"), body);
    m_completionHandler(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), QVariant());
}

PZPAppApi::AnswerBlock PZPAppApi::success()
{
    QPointer<PZPAppApi> self(this);
    return [self](const QVariant &body) {
        if (!self)
            return;
        const QJsonValue json = QJsonValue::fromVariant(body);
        self->answerJson(QStringLiteral("success"), json);
        if (self && !self->isSyncApi())
            self->answerJson(QStringLiteral("complete"), json);
    };
}

PZPAppApi::AnswerBlock PZPAppApi::fail()
{
    QPointer<PZPAppApi> self(this);
    return [self](const QVariant &body) {
        if (!self)
            return;
        // A synchronous caller gets an empty value, never a failure it could not tell apart.
        if (self->isSyncApi()) {
            self->answer(QStringLiteral("success"), QString());
            return;
        }
        const QJsonValue json = QJsonValue::fromVariant(body);
        self->answerJson(QStringLiteral("fail"), json);
        if (self)
            self->answerJson(QStringLiteral("complete"), json);
    };
}

void PZPAppApi::completeWithBody(const QVariant &body) { answer(QStringLiteral("complete"), body); }

bool PZPAppApi::isSyncApi() const
{
    return QString::fromLatin1(metaObject()->className()).toLower().contains(QLatin1String("syncapi"));
}

void PZPAppApi::release()
{
    m_held = false;
    deleteLater();
}

#include "moc_PZPAppApi.cpp"
