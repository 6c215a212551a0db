#include "PZPBridge.h"

#include "PZPAppApi.h"
#include "PZPLog.h"
#include "PZPStringCategory.h"
#include "QNMiniAppCallerPolicy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// How long answers wait for the others of their burst: short against any page's own timing.
constexpr int kAnswerGatherMs = 1;

// The callback id as the page's whole number, or nothing.
std::optional<qint64> callbackIdOf(const QVariant &value)
{
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 9007199254740992.0)
            return qint64(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString describe(const QVariant &value)
{
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
}

} // namespace

PZPBridge::PZPBridge(QObject *parent)
    : QObject(parent)
{
}

PZPBridge::~PZPBridge()
{
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1").arg(QStringLiteral("PZPBridge::~PZPBridge")));
}

QString PZPBridge::pageName() const
{
    return m_webController ? QStringLiteral("<%1>").arg(QString::fromLatin1(m_webController->metaObject()->className()))
                           : QStringLiteral("<>");
}

bool PZPBridge::isPackageOrigin(const QUrl &url) const
{
    return !m_appId.isEmpty() && url.scheme() == QLatin1String("qnpkg")
        && url.host().compare(m_appId, Qt::CaseInsensitive) == 0 && url.port() == -1;
}

void PZPBridge::userContentControllerDidReceiveScriptMessage(const QString &name, const QVariant &body, const QUrl &frameUrl)
{
    if (!isPackageOrigin(frameUrl)) {
        emit callRefused(QStringLiteral("不是小程序包内的页面，调用已忽略"));
        return;
    }
    if (name == QLatin1String("invokeHandler")) {
        invokeHandler(body);
        return;
    }
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("[NO IMP]：%1:").arg(name));
}

QVariantMap PZPBridge::parametersOf(const QVariantMap &call) const
{
    // The page is the caller whatever the call says, and its app is the one whose package it
    // came from: the host's extension APIs decide by this key whom they answer.
    QVariantMap params = call;
    params.insert(QStringLiteral("controller"), QVariant::fromValue<QObject *>(m_webController.data()));
    params.insert(QString::fromLatin1(QNMiniAppCallerPolicy::kCallerAppKey), m_appId);
    return params;
}

void PZPBridge::invokeHandler(const QVariant &body)
{
    if (body.typeId() != QMetaType::QVariantMap) {
        emit callRefused(QStringLiteral("调用格式错误，应为对象"));
        return;
    }
    const QVariantMap call = body.toMap();
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1 invokeHandler: %2").arg(pageName(), describe(call)));
    const QVariant event = call.value(QStringLiteral("event"));
    const std::optional<qint64> callbackId = callbackIdOf(call.value(QStringLiteral("callbackId")));
    if (event.typeId() != QMetaType::QString) {
        emit callRefused(QStringLiteral("调用缺少接口名称"));
        return;
    }
    if (!callbackId) {
        emit callRefused(QStringLiteral("调用编号无效，应为整数"));
        return;
    }
    QVariantMap params = parametersOf(call);
    QPointer<PZPBridge> self(this);
    const qint64 id = *callbackId;
    PZPAppApi::didRecieveHybridApi(event.toString(), params, [self, id](const QVariant &result, const QVariant &) {
        // Every answer goes to the main thread, later, in the order it came.
        if (self)
            self->answerPage(id, result);
    });
}

void PZPBridge::answerPage(qint64 callbackId, const QVariant &result)
{
    const QString text = PZPStringCategory::pzp_converStringFromResponse(result);
    const QString script = QStringLiteral("ServiceJSBridge.invokeCallbackHandler(%1,%2)")
                               .arg(QString::number(callbackId), PZPStringCategory::scriptLiteralOf(text));
    QMutexLocker lock(&m_answersMutex);
    m_answers.append(script);
    if (m_answersQueued)
        return;
    m_answersQueued = true;
    // A page that calls in a burst has its calls read one per turn of the main loop: the
    // answers wait a moment so that the burst's answers run in the page together.
    QPointer<PZPBridge> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (self)
            QTimer::singleShot(kAnswerGatherMs, Qt::PreciseTimer, self.data(), [self] {
                if (self)
                    self->runAnswers();
            });
    }, Qt::QueuedConnection);
}

void PZPBridge::runAnswers()
{
    QStringList scripts;
    {
        QMutexLocker lock(&m_answersMutex);
        scripts.swap(m_answers);
        m_answersQueued = false;
    }
    if (scripts.isEmpty() || !m_webController || !m_runScript)
        return;
    const QString name = pageName();
    if (PZPLog::enabled()) {
        // With the log on, each answer is its own evaluation, so each has its own result line.
        for (const QString &script : std::as_const(scripts)) {
            PZPLog::write(QStringLiteral("%1 执行: %2").arg(name, script));
            m_runScript(script, [name, script](const QVariant &outcome) {
                if (PZPLog::enabled())
                    PZPLog::write(QStringLiteral("%1 %2 执行结果：%3").arg(name, script, outcome.toString()));
            });
        }
        return;
    }
    if (scripts.size() == 1) {
        m_runScript(scripts.first(), {});
        return;
    }
    // One evaluation for the gathered answers; a page callback that throws stops only its own.
    QString batch;
    qsizetype length = 0;
    for (const QString &script : std::as_const(scripts))
        length += script.size() + 20;
    batch.reserve(length);
    for (const QString &script : std::as_const(scripts)) {
        batch += QLatin1String("try{");
        batch += script;
        batch += QLatin1String("}catch(e){}\n");
    }
    m_runScript(batch, {});
}

bool PZPBridge::runJavaScriptTextInputPanelWithPrompt(const QString &prompt, const QString &defaultText, const QUrl &origin,
                                                      QString *answer)
{
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1---%2").arg(prompt, defaultText));
    if (!isPackageOrigin(origin)) {
        emit callRefused(QStringLiteral("不是小程序包内的页面，调用已忽略"));
        *answer = QString();
        return true;
    }
    QString text;
    invokeHandlerSync(PZPStringCategory::pzp_jsonObject(prompt), [&text](const QString &reply) { text = reply; });
    *answer = text;
    return true;
}

void PZPBridge::abandonWaits()
{
    const QList<QPointer<QEventLoop>> waits = m_waits;
    for (const QPointer<QEventLoop> &loop : waits) {
        if (loop)
            loop->quit();
    }
}

void PZPBridge::invokeHandlerSync(const QVariant &call, const std::function<void(const QString &)> &completionHandler)
{
    if (call.typeId() != QMetaType::QVariantMap) {
        completionHandler(QString());
        return;
    }
    QVariantMap params = parametersOf(call.toMap());
    const QVariant event = params.value(QStringLiteral("event"));
    if (event.typeId() != QMetaType::QString) {
        completionHandler(QString());
        return;
    }

    // The page waits for the one answer; later answers (an asynchronous API called this way)
    // are dropped. A handler on another thread answers into the shared state.
    struct Wait
    {
        QMutex mutex;
        bool answered = false;
        QString text;
        QPointer<QEventLoop> loop;
    };
    auto wait = std::make_shared<Wait>();
    QObject *handler = PZPAppApi::didRecieveHybridApi(event.toString(), params, [wait](const QVariant &result, const QVariant &) {
        QMutexLocker lock(&wait->mutex);
        if (wait->answered)
            return;
        wait->answered = true;
        wait->text = PZPStringCategory::pzp_converStringFromResponse(result);
        if (wait->loop)
            QMetaObject::invokeMethod(wait->loop.data(), "quit", Qt::QueuedConnection);
    });
    if (!handler) {
        completionHandler(QString());
        return;
    }
    {
        QMutexLocker lock(&wait->mutex);
        if (wait->answered) {
            const QString text = wait->text;
            lock.unlock();
            completionHandler(text);
            return;
        }
    }
    // Not answered yet: wait for the answer, the handler's end, the page's close or its end.
    // A page closed by the user goes later (a deferred delete waits for this loop), so the
    // page tells its closing through abandonWaits().
    QEventLoop loop;
    QPointer<QObject> running(handler);
    connect(handler, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (m_webController)
        connect(m_webController.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&wait->mutex);
        wait->loop = &loop;
        if (wait->answered)
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    }
    QPointer<PZPBridge> self(this);
    m_waits.append(&loop);
    loop.exec();
    if (self)
        self->m_waits.removeAll(&loop);
    QMutexLocker lock(&wait->mutex);
    wait->answered = true;
    const QString text = wait->text;
    lock.unlock();
    completionHandler(text);
}

#include "moc_PZPBridge.cpp"
