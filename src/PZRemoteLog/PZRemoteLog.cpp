#include "PZRemoteLog.h"

#include "PZRemoteLogConfig.h"
#include "PZRemoteLogHttpTool.h"
#include "PZRemoteLogManager.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "StatisticsAppLifecycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <cstdio>

namespace {
bool onMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs fn on the main thread: at once when already there, else posted without waiting, so a
// worker that logs while the main thread waits for it cannot deadlock.
void onMain(std::function<void()> fn)
{
    if (onMainThread()) {
        fn();
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

bool inheritsPageBase(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "QNBaseViewController") == 0)
            return true;
    }
    return false;
}

// Logs pages coming on and going off screen: every page derives from the base page class,
// whose show and hide events stand for the appearance callbacks.
class PageHooks : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
            && inheritsPageBase(watched->metaObject())) {
            const auto &deploy = PZRemoteLog::sharedInstance()->deployModel();
            if (deploy && deploy->autoLogPageTrack) {
                const QString name = QString::fromLatin1(watched->metaObject()->className());
                PZRemoteLog::printInfoLogWithTag(QStringLiteral("pageView"),
                                                 name + (type == QEvent::Show ? QStringLiteral(":into") : QStringLiteral(":out")));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

PZRemoteLog *PZRemoteLog::sharedInstance()
{
    static PZRemoteLog *instance = [] {
        auto *log = new PZRemoteLog; // lives for the process
        if (QCoreApplication *app = QCoreApplication::instance())
            log->moveToThread(app->thread());
        return log;
    }();
    return instance;
}

void PZRemoteLog::initRemoteLogWithAppKey(const QString &appKey, bool isDebug, qint64 env)
{
    PZRemoteLogConfig *config = PZRemoteLogConfig::sharedInstance();
    config->setEnvType(env);
    config->appKey = appKey;
    config->isDebug = isDebug;
    config->isPrintInsideLog = false;
    PZRemoteLog *self = sharedInstance();
    if (!self->m_observing) {
        self->m_observing = true;
        connect(StatisticsAppLifecycle::instance(), &StatisticsAppLifecycle::becameActive, self,
                &PZRemoteLog::applicationDidBecomeActive);
    }
    self->installPageHooks();
}

void PZRemoteLog::installPageHooks()
{
    if (m_hooksInstalled || !QCoreApplication::instance())
        return;
    m_hooksInstalled = true;
    auto *hooks = new PageHooks;
    hooks->moveToThread(QCoreApplication::instance()->thread());
    hooks->setParent(this);
    QCoreApplication::instance()->installEventFilter(hooks);
}

void PZRemoteLog::applicationDidBecomeActive()
{
    if (m_isSetWid)
        manualCheckRemoteLogParams(nullptr);
}

void PZRemoteLog::addCommonParamWithKey(const QString &key, const QVariant &value)
{
    PZRemoteLog *self = sharedInstance();
    self->m_commonParam.insert(key, value);
    if (key == QLatin1String("wid"))
        self->m_isSetWid = !value.toString().isEmpty();
}

void PZRemoteLog::removeCommonParamWithKey(const QString &key)
{
    PZRemoteLog *self = sharedInstance();
    self->m_commonParam.remove(key);
    if (key == QLatin1String("wid"))
        self->m_isSetWid = false;
}

void PZRemoteLog::manualCheckRemoteLogParams(std::function<void(bool)> completion)
{
    PZRemoteLog *self = sharedInstance();
    ++self->m_checkCount;
    PZRemoteLogRequest request;
    request.url = PZRemoteLogConfig::sharedInstance()->serverAddress() + QStringLiteral("getServiceLogConfig");
    request.success = [completion](const PZRemoteLogResponse &response) {
        const auto deploy = QNModelMapper::map<PZRemoteLogDeployModel>(response.data.toMap());
        sharedInstance()->m_deployModel = deploy;
        PZRemoteLogManager::sharedInstance()->setUploadCount(deploy.logCount);
        if (completion)
            completion(true);
    };
    request.failure = [completion](const std::optional<PZRemoteLogResponse> &, const QString &) {
        if (completion)
            completion(false);
    };
    PZRemoteLogHttpTool::sharedInstance()->requestWithModel(std::move(request));
}

void PZRemoteLog::print(quint64 type, const std::optional<QString> &tag, const QString &content, Origin origin)
{
    // The gate reads the switch, which belongs to the main thread.
    onMain([type, tag, content, origin] {
        const auto &deploy = sharedInstance()->m_deployModel;
        if (!deploy || !deploy->openLog || !deploy->listsLevel(type))
            return;
        save(type, tag, content, origin);
    });
}

void PZRemoteLog::save(quint64 type, const std::optional<QString> &tag, const QString &content, Origin origin)
{
    onMain([type, tag, content, origin] {
        PZRemoteLogModel model;
        model.time = QNClock::localTimeText(QNClock::nowMs());
        model.logType = type;
        // What is kept and uploaded goes through the app's one masking, as every log does.
        model.tag = tag ? std::optional<QString>(QNLogging::maskSecrets(*tag)) : std::nullopt;
        model.content = QNLogging::maskSecrets(content);
        model.className = QString::fromLatin1(origin.className);
        model.funcName = QString::fromLatin1(origin.funcName);
        debugOutsideLog(model.description());
        PZRemoteLogManager::sharedInstance()->addLogModel(model);
    });
}

void PZRemoteLog::printLogWithType(quint64 type, const std::optional<QString> &tag, const QString &content)
{
    print(type, tag, content, {"PZRemoteLog", "printLogWithType:tag:content:"});
}

void PZRemoteLog::saveLogWithType(quint64 type, const std::optional<QString> &tag, const QString &content)
{
    save(type, tag, content, {"PZRemoteLog", "saveLogWithType:tag:content:"});
}

#define PZ_REMOTE_LOG_LEVEL(Name, Level)                                                                          \
    void PZRemoteLog::print##Name##LogWithContent(const QString &content)                                        \
    {                                                                                                             \
        print(Level, std::nullopt, content, {"PZRemoteLog", "print" #Name "LogWithContent:"});                    \
    }                                                                                                             \
    void PZRemoteLog::print##Name##LogWithTag(const QString &tag, const QString &content)                        \
    {                                                                                                             \
        print(Level, tag, content, {"PZRemoteLog", "print" #Name "LogWithTag:content:"});                         \
    }
PZ_REMOTE_LOG_LEVEL(Error, Error)
PZ_REMOTE_LOG_LEVEL(Warn, Warn)
PZ_REMOTE_LOG_LEVEL(Info, Info)
PZ_REMOTE_LOG_LEVEL(Debug, Debug)
PZ_REMOTE_LOG_LEVEL(Verbose, Verbose)
#undef PZ_REMOTE_LOG_LEVEL

void PZRemoteLog::debugOutsideLog(const QString &message)
{
    // The app's debug switch (its "qn" debug log) silences these blocks as it does the rest.
    if (!PZRemoteLogConfig::sharedInstance()->isDebug || !qnLog().isDebugEnabled())
        return;
    const QString text = QStringLiteral("\n------------PZRemoteLog外部打印:------------\n") + message;
    qCDebug(qnLog).noquote() << QNLogging::maskSecrets(text);
}

void PZRemoteLog::debugInsideLog(const QString &message)
{
    if (!PZRemoteLogConfig::sharedInstance()->isPrintInsideLog || !qnLog().isDebugEnabled())
        return;
    const QString text = QStringLiteral("\n------------PZRemoteLog内部打印:------------\n") + message;
    qCDebug(qnLog).noquote() << QNLogging::maskSecrets(text);
}

QString PZRemoteLog::appKey() { return PZRemoteLogConfig::sharedInstance()->appKey; }
qint64 PZRemoteLog::env() { return PZRemoteLogConfig::sharedInstance()->envType(); }
bool PZRemoteLog::isDebug() { return PZRemoteLogConfig::sharedInstance()->isDebug; }
QVariantMap PZRemoteLog::commonParams() { return sharedInstance()->m_commonParam; }
bool PZRemoteLog::isUserKnown() { return sharedInstance()->m_isSetWid; }
int PZRemoteLog::checkCount() { return sharedInstance()->m_checkCount; }

void PZRemoteLog::resetForTesting()
{
    PZRemoteLog *self = sharedInstance();
    self->m_isSetWid = false;
    self->m_commonParam.clear();
    self->m_deployModel.reset();
    self->m_checkCount = 0;
    PZRemoteLogConfig::sharedInstance()->resetForTesting();
    PZRemoteLogManager::sharedInstance()->resetForTesting();
}

#include "moc_PZRemoteLog.cpp"
