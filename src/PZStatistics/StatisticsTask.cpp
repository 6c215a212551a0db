/*
 * Sends one batch of events as a single request and repeats it until it is accepted or the
 * attempts run out. send() moves the task to Sending; an accepted answer ends in Delivered, and
 * any other outcome goes to retryDo, which either arms the resend timer or gives up. When the
 * timer fires, the task does not send by itself but asks its delegate, which decides whether a
 * slot is free. The delegate may be null, while the session given to the constructor must outlive
 * every send and retry.
 */
#include "StatisticsTask.h"

#include "PZSOJSONUtil.h"
#include "STLLog.h"
#include "StatisticsConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrl>

namespace {
std::atomic_int g_retryIntervalMs{3000};
}

int StatisticsTask::retryIntervalMs() { return g_retryIntervalMs.load(); }
// A negative value restores 3000 ms. The interval is read when a resend is scheduled, so a pending
// one keeps its delay.
void StatisticsTask::setRetryIntervalMsForTesting(int ms) { g_retryIntervalMs.store(ms < 0 ? 3000 : ms); }

StatisticsTask::StatisticsTask(const QList<StatisticsObject> &taskDatas, StatisticsTaskDelegate *session)
    : m_session(session)
    , m_taskDatas(taskDatas)
{
    StatisticsConfiguration *configuration = session->configuration();
    const QString firstUrl = taskDatas.isEmpty() ? QString() : taskDatas.first().url();
    // The first event decides address and method for the whole batch, with the configuration
    // filling in whatever it leaves empty.
    m_url = firstUrl.isEmpty() ? configuration->url : firstUrl;
    const QString firstMethod = taskDatas.isEmpty() ? QString() : taskDatas.first().httpMethod();
    m_httpMethod = firstMethod.isEmpty() ? configuration->httpMethod : firstMethod;
    for (const StatisticsObject &object : taskDatas) {
        // An event without a record adds nothing to the upload but stays in m_taskDatas, so it
        // shares the batch's outcome and m_params can be the shorter list.
        if (object.hasRequestParams())
            m_params.append(object.requestParams());
    }
    m_resendTimer.setSingleShot(true);
    connect(&m_resendTimer, &QTimer::timeout, this, &StatisticsTask::resend);
}

StatisticsTask::~StatisticsTask()
{
    // Checked before the loop to avoid turning every event into JSON when logging is off.
    if (STLLog::sharedLog()->enableLog()) {
        for (const StatisticsObject &object : std::as_const(m_taskDatas))
            STLLOG(QStringLiteral("StatisticsTask Dealloc %1, %2")
                       .arg(m_url, PZSOJSONUtil::jsonString(object.requestParams()).value_or(QString())));
    }
    if (m_sessionTask) {
        // Disconnecting first keeps the signals of abort() from reaching callbacks while this
        // object is being destroyed.
        m_sessionTask->disconnect();
        m_sessionTask->abort();
    }
}

void StatisticsTask::start()
{
    STLLOG(QStringLiteral("开始执行"));
    send();
}

void StatisticsTask::send()
{
    m_resendTimer.stop();
    if (m_sessionTask) {
        // A request replaced by a newer send reports nothing.
        QNetworkReply *old = m_sessionTask;
        old->disconnect();
        old->abort();
        m_sessionTask = nullptr;
    }
    m_state.store(Sending);
    INetwork *network = m_session->configuration()->network();
    const QString url = QString::fromUtf8(QUrl(m_url).toEncoded());
    // The callbacks can outlive the task; the guarded pointer turns null once it is destroyed, and
    // they then return at once.
    QPointer<StatisticsTask> self(this);
    // Every method other than GET, in any letter case, is sent as POST.
    const bool isPost = m_httpMethod.compare(QLatin1String("GET"), Qt::CaseInsensitive) != 0;
    auto success = [self, isPost](QNetworkReply *, const QByteArray &response) {
        if (!self)
            return;
        if (isDeliveryAccepted(response)) {
            self->requestSuccessedWithResponseString(QString::fromUtf8(response));
            return;
        }
        // A 2xx status alone proves nothing: proxies and portals answer 200 with their own
        // pages. Only the server's envelope may let the rows go.
        const QString params = PZSOJSONUtil::jsonString(self->m_params).value_or(QString());
        STLLOG((isPost ? QStringLiteral("上报网络失败 %1, %2") : QStringLiteral("上报网络失败 %1 , %2")).arg(self->m_url, params));
        self->requestFailedWithError(QStringLiteral("answer is no success envelope (%1 bytes)").arg(response.size()));
    };
    auto failure = [self, isPost](QNetworkReply *, const QString &error) {
        if (!self)
            return;
        const QString params = PZSOJSONUtil::jsonString(self->m_params).value_or(QString());
        STLLOG((isPost ? QStringLiteral("上报网络失败 %1, %2") : QStringLiteral("上报网络失败 %1 , %2")).arg(self->m_url, params));
        self->requestFailedWithError(error);
    };
    // Counts attempts, the first included, and does so before the request so that an immediate
    // failure already sees the new number. start() doesn't reset it.
    m_retryCount.fetch_add(1);
    m_sessionTask = isPost ? network->POST(url, m_params, success, failure) : network->GET(url, m_params, success, failure);
}

void StatisticsTask::stop()
{
    m_resendTimer.stop();
    // Set before abort(), whose failure report goes on to choose the next state; set afterwards,
    // Idle would overwrite it.
    m_state.store(Idle);
    if (m_sessionTask)
        m_sessionTask->abort(); // reports a failure, which goes through retryDo
}

void StatisticsTask::resend()
{
    // A timeout that arrives after a stop or a newer send finds another state and is ignored.
    if (m_state.load() != WaitingResend)
        return;
    // Must come before the delegate call, since the session starts only tasks that are Idle.
    m_state.store(Idle);
    if (m_delegate)
        m_delegate->taskWillResend(this);
}

void StatisticsTask::retryDo()
{
    const qint64 max = qint64(m_session->configuration()->maxRetryCount);
    // The limit covers all sends, not just repeats: with maxRetryCount 3, failures at counts 1 and
    // 2 schedule a resend and the third gives up. A limit of 0 or 1 allows a single send.
    if (m_retryCount.load() < max) {
        m_state.store(WaitingResend);
        m_resendTimer.start(retryIntervalMs());
        return;
    }
    m_state.store(GivenUp);
    // Raised before taskFail because the delegate writes these very copies to the cache.
    increaseFailCount();
    if (m_delegate)
        m_delegate->taskFail(this);
}

void StatisticsTask::increaseFailCount()
{
    for (StatisticsObject &object : m_taskDatas)
        object.setFailCount(object.failCount() + 1);
}

// Accepts only a JSON object that carries a positive sign and no contradiction. {"success":true}
// and {"errcode":0} pass; {}, {"success":false,"code":0} and {"success":true,"errcode":5} do not.
bool StatisticsTask::isDeliveryAccepted(const QByteArray &answer)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject envelope = document.object();
    bool flagged = false;
    for (const QLatin1String key : {QLatin1String("success"), QLatin1String("isSucceed"), QLatin1String("result")}) {
        const QJsonValue flag = envelope.value(key);
        // A flag that isn't a boolean, such as "success":1, counts neither for nor against.
        if (flag.isBool()) {
            if (!flag.toBool())
                return false;
            flagged = true;
        }
    }
    // errcode takes precedence, so "code" is read only when errcode is absent. A null errcode
    // counts as present and is refused at the end.
    const QJsonValue code = envelope.contains(QLatin1String("errcode")) ? envelope.value(QLatin1String("errcode"))
                                                                        : envelope.value(QLatin1String("code"));
    if (code.isUndefined())
        return flagged;
    if (code.isDouble())
        return code.toDouble() == 0;
    if (code.isString()) {
        bool ok = false;
        // Text must be a whole number: " 0 " passes after trimming, while "" and "ok" fail to
        // convert.
        const qlonglong value = code.toString().trimmed().toLongLong(&ok);
        return ok && value == 0;
    }
    return false;
}

void StatisticsTask::requestSuccessedWithResponseString(const QString &)
{
    // Forgetting the finished reply first means the destructor or a later send has nothing to
    // abort.
    m_sessionTask = nullptr;
    m_state.store(Delivered);
    if (m_delegate)
        m_delegate->taskSuccess(this);
}

void StatisticsTask::requestFailedWithError(const QString &error)
{
    m_sessionTask = nullptr;
    STLLOG(error);
    retryDo();
}

#include "moc_StatisticsTask.cpp"
