#include "PZPAppApi.h"

#include "PZMiniAppApiProtocol.h"
#include "PZPAppGlobal.h"
#include "PZPLog.h"
#include "PZPStringCategory.h"
#include "QNClassRegistry.h"
#include "QNMiniAppCallerPolicy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaClassInfo>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// The handler object goes after its call, unless it holds itself, and at the latest with
// its page.
void ownHandler(QObject *handler, const QVariantMap &params, bool held)
{
    // A handler that goes on the next turn needs no tie to its page: only one that holds itself
    // is tied, so a page's many calls leave no connections behind to undo one by one.
    if (!held) {
        // The handlers of one turn share one deferred deletion: each deleteLater() posts an
        // event, and every posted event wakes the event loop through a system call, once per
        // call of a page's burst. They go with this turn's bin, which goes when the loop next
        // deletes what was deferred.
        thread_local QPointer<QObject> bin;
        if (!bin) {
            bin = new QObject;
            bin->deleteLater();
        }
        handler->setParent(bin);
        return;
    }
    if (QObject *page = params.value(QStringLiteral("controller")).value<QObject *>())
        QObject::connect(page, &QObject::destroyed, handler, &QObject::deleteLater);
}

thread_local std::optional<QString> t_callingApp;
// The parameters the dispatch hands the handler running now: their calling app is the one the
// dispatch's CallingApp names, worked out once.
thread_local const QVariantMap *t_dispatchedParams = nullptr;

// Writes `value` as QJsonDocument's compact form would (the same escapes, keys in the same
// order), for the values answers mostly carry: texts, booleans, whole numbers, null, and maps
// and lists of them. Answers false for anything else (reals, other types, a text with a
// surrogate, deep nesting), which goes through QJsonDocument instead; a page's many calls then
// build no JSON objects of their own.
bool appendPlainJson(QString &out, const QVariant &value, int depth);

bool appendPlainJsonText(QString &out, QStringView text)
{
    out.append(QLatin1Char('"'));
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isSurrogate(u))
            return false;
        if (u >= 0x20 && u != u'"' && u != u'\\')
            continue;
        out.append(text.mid(plain, i - plain));
        plain = i + 1;
        out.append(QLatin1Char('\\'));
        switch (u) {
        case u'"': out.append(QLatin1Char('"')); break;
        case u'\\': out.append(QLatin1Char('\\')); break;
        case u'\b': out.append(QLatin1Char('b')); break;
        case u'\f': out.append(QLatin1Char('f')); break;
        case u'\n': out.append(QLatin1Char('n')); break;
        case u'\r': out.append(QLatin1Char('r')); break;
        case u'\t': out.append(QLatin1Char('t')); break;
        default: {
            static const char hex[] = "0123456789abcdef";
            out.append(QLatin1String("u00"));
            out.append(QLatin1Char(hex[u >> 4]));
            out.append(QLatin1Char(hex[u & 0xf]));
        }
        }
    }
    out.append(text.mid(plain));
    out.append(QLatin1Char('"'));
    return true;
}

bool appendPlainJson(QString &out, const QVariant &value, int depth)
{
    if (depth > 32)
        return false;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        out.append(QLatin1String("null"));
        return true;
    case QMetaType::QString:
        return appendPlainJsonText(out, *static_cast<const QString *>(value.constData()));
    case QMetaType::Bool:
        out.append(value.toBool() ? QLatin1String("true") : QLatin1String("false"));
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        out.append(QString::number(value.toLongLong()));
        return true;
    case QMetaType::QStringList: {
        out.append(QLatin1Char('['));
        bool first = true;
        for (const QString &item : *static_cast<const QStringList *>(value.constData())) {
            if (!first)
                out.append(QLatin1Char(','));
            first = false;
            if (!appendPlainJsonText(out, item))
                return false;
        }
        out.append(QLatin1Char(']'));
        return true;
    }
    case QMetaType::QVariantList: {
        out.append(QLatin1Char('['));
        bool first = true;
        for (const QVariant &item : *static_cast<const QVariantList *>(value.constData())) {
            if (!first)
                out.append(QLatin1Char(','));
            first = false;
            if (!appendPlainJson(out, item, depth + 1))
                return false;
        }
        out.append(QLatin1Char(']'));
        return true;
    }
    case QMetaType::QVariantMap: {
        // A map's order is its keys' order, as a JSON object sorts them.
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        out.append(QLatin1Char('{'));
        bool first = true;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!first)
                out.append(QLatin1Char(','));
            first = false;
            if (!appendPlainJsonText(out, it.key()))
                return false;
            out.append(QLatin1Char(':'));
            if (!appendPlainJson(out, it.value(), depth + 1))
                return false;
        }
        out.append(QLatin1Char('}'));
        return true;
    }
    default:
        return false;
    }
}

QString plainAnswerBodyJson(const QVariant &body);

// The body of an answer as JSON text, converted once for its outcome and its completion; null
// for a body JSON cannot carry (the answer then has no "body", as a JSON object drops it).
QString answerBodyJson(const QVariant &body)
{
    // A handler that answers the same small map every call (its message) converts it once: the
    // map kept here shares its data with the body only while neither was changed.
    struct LastBody
    {
        QVariantMap body;
        QString json;
    };
    thread_local LastBody last;
    const bool smallMap = body.typeId() == QMetaType::QVariantMap
        && static_cast<const QVariantMap *>(body.constData())->size() <= 4;
    if (smallMap) {
        const QVariantMap &map = *static_cast<const QVariantMap *>(body.constData());
        if (!map.isEmpty() && map.isSharedWith(last.body))
            return last.json;
    }
    QString text = plainAnswerBodyJson(body);
    if (smallMap)
        last = LastBody{*static_cast<const QVariantMap *>(body.constData()), text};
    return text;
}

QString plainAnswerBodyJson(const QVariant &body)
{
    QString text;
    text.reserve(64);
    if (appendPlainJson(text, body, 0))
        return text;
    QJsonObject wrapper;
    wrapper.insert(QStringLiteral("body"), QJsonValue::fromVariant(body));
    if (wrapper.isEmpty())
        return QString();
    // {"body":…}: the value between the key and the closing brace.
    const QByteArray json = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    constexpr qsizetype prefix = sizeof("{\"body\":") - 1;
    return QString::fromUtf8(json.constData() + prefix, json.size() - prefix - 1);
}

} // namespace

// The reusable handler classes' idle objects, one per class and thread (see the header). A
// page calls a few classes: they are looked up in a short list.
struct PZPAppApiDispatch
{
    struct Class
    {
        const QMetaObject *meta = nullptr;
        bool reusable = false;
        QPointer<PZPAppApi> idle;
    };
    struct Classes
    {
        std::vector<Class> known;
        ~Classes()
        {
            for (const Class &entry : known)
                delete entry.idle.data();
        }
    };

    // The entry of a handler class, made on its first call.
    static Class &of(const QMetaObject *meta)
    {
        thread_local Classes t_classes;
        for (Class &entry : t_classes.known) {
            if (entry.meta == meta)
                return entry;
        }
        // Whether the class itself (not a base) says it may serve call after call.
        bool says = false;
        for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i) {
            const QMetaClassInfo info = meta->classInfo(i);
            if (qstrcmp(info.name(), "PZPReusable") == 0 && qstrcmp(info.value(), "true") == 0)
                says = true;
        }
        t_classes.known.push_back(Class{meta, says, {}});
        return t_classes.known.back();
    }
};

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
    static const QString key = QString::fromLatin1(QNMiniAppCallerPolicy::kCallerAppKey);
    const auto it = params.constFind(key);
    if (it == params.cend())
        return std::nullopt;
    const QVariant &value = *it;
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
    if (const auto given = params.constFind(QStringLiteral("paramsString")); given != params.cend()) {
        const QVariant paramsString = *given;
        if (paramsString.typeId() == QMetaType::QString) {
            const QVariant parsed = PZPStringCategory::pzp_jsonObject(paramsString.toString());
            if (parsed.typeId() == QMetaType::QVariantMap)
                params.insert(QStringLiteral("vueParams"), parsed);
        } else if (paramsString.typeId() == QMetaType::QVariantMap) {
            params.insert(QStringLiteral("vueParams"), paramsString);
        }
    }
    // A page's own "vueParams" stands only when it is a map: handlers read it as one.
    if (const auto own = params.constFind(QStringLiteral("vueParams")); own != params.cend() && own->typeId() != QMetaType::QVariantMap)
        params.remove(QStringLiteral("vueParams"));

    QNClassRegistry &registry = QNClassRegistry::instance();
    const QHash<QString, QString> &extensions = PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic;
    if (const auto extension = extensions.constFind(api); extension != extensions.cend()) {
        // The host's class serves the name, or nothing does.
        QObject *object = registry.create(QString(*extension));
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

    // The name rule is worked out once per API name (a page calls the same few many times).
    thread_local QHash<QString, QString> classNames;
    auto named = classNames.constFind(api);
    if (named == classNames.cend()) {
        // A page naming ever new APIs does not grow it without end.
        if (classNames.size() >= 512)
            classNames.clear();
        named = classNames.insert(api, handlerClassName(api));
    }
    const QString className = *named;
    if (className.isEmpty())
        return nullptr;
    // Only the container's own handler classes: a registered class of another kind by the
    // same name never runs for a page.
    const QMetaObject *meta = registry.metaObject(className);
    if (!meta || !meta->inherits(&PZPAppApi::staticMetaObject))
        return nullptr;
    // The entry is looked up again after the call: the call may add classes to the list.
    const bool reusable = PZPAppApiDispatch::of(meta).reusable;
    // The idle object of the class is taken: a call made while it serves gets another one.
    PZPAppApi *handler = reusable ? std::exchange(PZPAppApiDispatch::of(meta).idle, nullptr).data() : nullptr;
    if (!handler) {
        QObject *object = registry.create(className);
        handler = qobject_cast<PZPAppApi *>(object);
        if (!handler) {
            delete object;
            return nullptr;
        }
    }
    {
        const QVariantMap copy = params;
        const CallingApp calling(callerAppIdOf(copy));
        const QVariantMap *const outer = std::exchange(t_dispatchedParams, &copy);
        handler->callApiWithParams(copy, std::move(completionHandler));
        t_dispatchedParams = outer;
    }
    if (reusable && handler->m_answered && !handler->m_held) {
        handler->endCall();
        // Kept for the next call, unless another one of the class is kept already.
        QPointer<PZPAppApi> &idle = PZPAppApiDispatch::of(meta).idle;
        if (!idle) {
            idle = handler;
            return handler;
        }
    }
    ownHandler(handler, params, handler->m_held);
    return handler;
}

void PZPAppApi::endCall()
{
    m_calls.dropAll();
    m_answered = false;
    m_held = false;
    m_completionHandler = nullptr;
    m_vueParams = QVariantMap();
    m_currentVC = nullptr;
    m_callerAppId.reset();
}

void PZPAppApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    m_completionHandler = std::move(completionHandler);
    // Read in place: a page's burst of calls comes through here, each copy a cost.
    const auto page = params.constFind(QStringLiteral("vueParams"));
    if (page == params.cend())
        m_vueParams = QVariantMap();
    else if (page->typeId() == QMetaType::QVariantMap)
        m_vueParams = *static_cast<const QVariantMap *>(page->constData());
    else
        m_vueParams = page->toMap();
    const auto controller = params.constFind(QStringLiteral("controller"));
    m_currentVC = controller == params.cend() ? nullptr : controller->value<QObject *>();
    m_callerAppId = &params == t_dispatchedParams ? t_callingApp : callerAppIdOf(params);
}

void PZPAppApi::answer(const QString &tag, const QVariant &body)
{
    if (!m_completionHandler)
        return;
    answerJson(tag, answerBodyJson(body));
}

namespace {
// One answer of `tag` with `bodyJson` (null: no body) to `handler`, as compact JSON text.
void pzpDeliverAnswer(const PZPAppApi::CompletionHandler &handler, const QString &tag, const QString &bodyJson)
{
    // A burst of calls answers the same texts again and again: the last answer of each tag is
    // kept and given again while its body is the same.
    struct LastAnswer
    {
        QString tag;
        QString bodyJson;
        QString answer;
    };
    thread_local LastAnswer last[5];
    // "success", "fail" and "complete" each have their own.
    LastAnswer &kept = last[tag.size() % 5];
    if (kept.tag == tag && kept.bodyJson == bodyJson && kept.bodyJson.isNull() == bodyJson.isNull()) {
        handler(kept.answer, QVariant());
        return;
    }
    // {"body": …, "tag": …}: a JSON object's keys in their order.
    QString answer;
    answer.reserve(bodyJson.size() + tag.size() + 20);
    if (!bodyJson.isNull()) {
        answer.append(QLatin1String("{\"body\":"));
        answer.append(bodyJson);
        answer.append(QLatin1String(",\"tag\":\""));
    } else {
        answer.append(QLatin1String("{\"tag\":\""));
    }
    answer.append(tag);
    answer.append(QLatin1String("\"}"));
    kept = LastAnswer{tag, bodyJson, answer};
    handler(answer, QVariant());
}
} // namespace

void PZPAppApi::answerJson(const QString &tag, const QString &bodyJson)
{
    m_answered = true;
    if (!m_completionHandler)
        return;
    pzpDeliverAnswer(m_completionHandler, tag, bodyJson);
}

PZPAppApi::LaterAnswer PZPAppApi::answerLater(const QVariant &succeeded, const QVariant &failed)
{
    CompletionHandler handler = std::exchange(m_completionHandler, nullptr);
    m_answered = true;
    return [handler = std::move(handler), succeeded, failed](bool ok) {
        if (!handler)
            return;
        const QString json = answerBodyJson(ok ? succeeded : failed);
        pzpDeliverAnswer(handler, ok ? QStringLiteral("success") : QStringLiteral("fail"), json);
        pzpDeliverAnswer(handler, QStringLiteral("complete"), json);
    };
}

PZPAppApi::AnswerBlock PZPAppApi::success()
{
    QPointer<PZPAppApi> self(this);
    const QNLatestRequest::Ticket call = m_calls.current();
    return [self, call](const QVariant &body) {
        if (self && call.isLatest())
            self->answerSuccess(body);
    };
}

PZPAppApi::AnswerBlock PZPAppApi::fail()
{
    QPointer<PZPAppApi> self(this);
    const QNLatestRequest::Ticket call = m_calls.current();
    return [self, call](const QVariant &body) {
        if (self && call.isLatest())
            self->answerFail(body);
    };
}

void PZPAppApi::answerSuccess(const QVariant &body)
{
    if (!m_completionHandler) {
        m_answered = true;
        return;
    }
    const QString json = answerBodyJson(body);
    QPointer<PZPAppApi> self(this);
    answerJson(QStringLiteral("success"), json);
    if (self && !isSyncApi())
        answerJson(QStringLiteral("complete"), json);
}

void PZPAppApi::answerFail(const QVariant &body)
{
    if (!m_completionHandler) {
        m_answered = true;
        return;
    }
    // A synchronous caller gets an empty value, never a failure it could not tell apart.
    if (isSyncApi()) {
        answer(QStringLiteral("success"), QString());
        return;
    }
    const QString json = answerBodyJson(body);
    QPointer<PZPAppApi> self(this);
    answerJson(QStringLiteral("fail"), json);
    if (self)
        answerJson(QStringLiteral("complete"), json);
}

void PZPAppApi::completeWithBody(const QVariant &body) { answer(QStringLiteral("complete"), body); }

bool PZPAppApi::isSyncApi() const
{
    // Asked twice per call: the answer of the last class asked is kept.
    thread_local const QMetaObject *lastClass = nullptr;
    thread_local bool lastSync = false;
    const QMetaObject *meta = metaObject();
    if (meta != lastClass) {
        lastSync = QLatin1String(meta->className()).contains(QLatin1String("syncapi"), Qt::CaseInsensitive);
        lastClass = meta;
    }
    return lastSync;
}

void PZPAppApi::release()
{
    m_held = false;
    deleteLater();
}

#include "moc_PZPAppApi.cpp"
