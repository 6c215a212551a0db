#include "PZPagePerfMonitor.h"
#include <QHash>
#include <QLoggingCategory>

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAnalyticsSDK.h"
#include "PZNetworkRecorder.h"
#include "PZNetworkTransaction.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNPageLifecycle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <array>
#include <cmath>

namespace {
const char *const kPpPerfKeys[] = {"load", "firstRender", "secondRender", "reqElapsed", "reqNum", "reqState"};
constexpr const char *kPpBlackListResource = ":/mobileapm_vc_blacklist.json";

QJsonObject ppRow(const char *desc, int weight, const QList<std::array<double, 4>> &grades)
{
    QJsonArray list;
    for (const auto &g : grades)
        list.append(QJsonObject{{"level", g[0]}, {"low", g[1]}, {"high", g[2]}, {"factor", g[3]}});
    return {{"desc", QString::fromUtf8(desc)}, {"weight", weight}, {"grade", list}};
}

// The page hooks' cost lines: developer output, off unless the debug log is asked for.
Q_LOGGING_CATEGORY(lcPpCost, "qn.apm.cost")

qint64 ppDiff(const std::optional<double> &end, const std::optional<double> &start)
{
    return qint64(std::floor(end.value_or(0) - start.value_or(0)));
}

// A navigation stack as the hooks see it: the page container of that class.
bool ppIsNavigation(const QObject *object) { return object && object->inherits("QNNavigationViewController"); }

// The navigation stack a page stands in directly (no other page between them), or none.
QObject *ppDirectNavigation(const QObject *page)
{
    for (QObject *up = page->parent(); up; up = up->parent()) {
        if (ppIsNavigation(up))
            return up;
        if (up->inherits("QNBaseViewController"))
            return nullptr;
    }
    return nullptr;
}

// The hooks' own cost, as the system log gets it: the tick difference in picoseconds (cut to a
// whole number) and the wall-clock difference times 1000.
void ppCostLine(const char *what, const QElapsedTimer &ticks, qint64 wallStartMs)
{
    const auto elapsed = quint64(double(ticks.nsecsElapsed()) * 1e-12);
    const double wall = double(QNClock::nowMs() - wallStartMs) / 1000.0 * 1000.0;
    qCDebug(lcPpCost).noquote() << QStringLiteral("%1 cost: elapsed(%2 ps), endTime(%3 ns) ")
                                       .arg(QString::fromLatin1(what))
                                       .arg(elapsed)
                                       .arg(wall, 0, 'f', 6);
}

// The page hooks: timing on the page's model, page events to the auto-track trackers.
class PpPageHooks : public QNPageLifecycle::Observer
{
public:
    void pageStep(QObject *page, QNPageLifecycle::Step step) override
    {
        PZPagePerfMonitor &monitor = PZPagePerfMonitor::sharedMonitor();
        if (!monitor.isRunning())
            return;
        const double now = double(QNClock::nowMs());
        switch (step) {
        case QNPageLifecycle::Step::LoadStart: {
            m_loadTicks.start();
            m_loadWallMs = QNClock::nowMs();
            if (!monitor.pagePerfIsIgnored(page)) {
                const auto model = monitor.pagePerf(page);
                QMutexLocker guard(&model->lock);
                model->loadStart = now;
                model->resource = QString::fromLatin1(page->metaObject()->className());
            }
            PZAutoTrack::setLifecycle(page, QStringLiteral("load"));
            PZAutoTrack::trackViewScreen(page);
            break;
        }
        case QNPageLifecycle::Step::LoadEnd:
            if (!monitor.pagePerfIsIgnored(page)) {
                const auto model = monitor.pagePerf(page);
                QMutexLocker guard(&model->lock);
                model->loadEnd = now;
            }
            if (m_loadTicks.isValid())
                ppCostLine("load", m_loadTicks, m_loadWallMs);
            break;
        case QNPageLifecycle::Step::WillAppear:
            if (!monitor.pagePerfIsIgnored(page) && !m_appeared.contains(page)) {
                const auto model = monitor.pagePerf(page);
                QMutexLocker guard(&model->lock);
                model->firstRenderStart = now;
            }
            break;
        case QNPageLifecycle::Step::DidAppear: {
            if (ppIsNavigation(page))
                m_previous.remove(page);
            PZAutoTrack::trackPageEnter(page);
            QObject *navigation = ppDirectNavigation(page);
            // Back on screen without having been left (a back swipe given up): no new "appear".
            if (navigation && m_previous.value(navigation) == page)
                break;
            if (navigation) {
                if (!m_previous.contains(navigation))
                    QObject::connect(navigation, &QObject::destroyed, QCoreApplication::instance(),
                                     [this, navigation] { m_previous.remove(navigation); });
                m_previous.insert(navigation, page);
            }
            PZAutoTrack::setLifecycle(page, QStringLiteral("appear"));
            PZAutoTrack::trackViewScreen(page);
            const bool first = !m_appeared.contains(page);
            if (first) {
                m_appeared.insert(page);
                // Also for pages that never tell their end: a new page at the same address is new.
                QObject::connect(page, &QObject::destroyed, QCoreApplication::instance(), [this, page] { m_appeared.remove(page); });
            }
            if (first && !monitor.pagePerfIsIgnored(page)) {
                const auto model = monitor.pagePerf(page);
                bool ready = false;
                {
                    QMutexLocker guard(&model->lock);
                    model->firstRenderEnd = now;
                    ready = model->isReady();
                }
                if (ready)
                    model->report();
            }
            break;
        }
        case QNPageLifecycle::Step::DidDisappear: {
            QElapsedTimer ticks;
            ticks.start();
            const qint64 wallMs = QNClock::nowMs();
            PZAutoTrack::trackPageLeave(page);
            PZAutoTrack::setLifecycle(page, QStringLiteral("disappear"));
            PZAutoTrack::trackViewScreen(page);
            ppCostLine("view hook", ticks, wallMs);
            ppCostLine("view total insert", ticks, wallMs);
            break;
        }
        case QNPageLifecycle::Step::Destroyed:
            m_appeared.remove(page);
            break;
        case QNPageLifecycle::Step::Created:
            break;
        }
    }

private:
    QSet<const QObject *> m_appeared;
    // Per navigation stack, the page of it that appeared last.
    QHash<const QObject *, QPointer<QObject>> m_previous;
    QElapsedTimer m_loadTicks;
    qint64 m_loadWallMs = 0;
};
} // namespace

qint64 PZPagePerfDescItem::scoreWithIntegerValue(qint64 value) const
{
    std::optional<PZPerfGradeDescItem> kept;
    for (const PZPerfGradeDescItem &g : grade) {
        if (g.low <= value && value <= g.high)
            kept = g;
    }
    return kept ? qint64(std::floor(double(weight) * kept->factor)) : 0;
}

PZPagePerfDescModel::PZPagePerfDescModel()
{
    perfDesc = {{"1", ppRow("加载耗时", 15, {{1, 0, 50, 1}, {2, 50, 100, 0.75}, {3, 100, 10000, 0.5}})},
                {"2", ppRow("第一次渲染耗时", 20, {{1, 0, 50, 1}, {2, 50, 100, 0.75}, {3, 100, 10000, 0.5}})},
                {"3", ppRow("第二次渲染耗时", 15, {{1, 0, 1000, 1}, {2, 1000, 2000, 0.75}, {3, 2000, 10000, 0.5}})},
                {"4", ppRow("网络接口耗时", 20, {{1, 0, 1000, 1}, {2, 1000, 2000, 0.75}, {3, 2000, 10000, 0.5}})},
                {"5", ppRow("请求数量", 10, {{1, 0, 3, 1}, {2, 4, 5, 0.75}, {3, 6, 100, 0.5}})},
                {"6", ppRow("请求错误数量", 20, {{1, 0, 0, 1}, {2, 1, 1, 0.75}, {3, 2, 2, 0.5}})}};
    reflate();
}

void PZPagePerfDescModel::reflate()
{
    for (auto it = perfDesc.begin(); it != perfDesc.end(); ++it) {
        const QJsonObject row = it.value().toObject();
        PZPagePerfDescItem item;
        item.desc = row.value("desc").toString();
        item.weight = row.value("weight").toInteger();
        for (const QJsonValue &g : row.value("grade").toArray()) {
            const QJsonObject o = g.toObject();
            item.grade.append({o.value("level").toInteger(), o.value("low").toInteger(), o.value("high").toInteger(),
                               o.value("factor").toDouble()});
        }
        perfMap.insert(it.key().toInt(), item);
    }
}

const PZPagePerfDescModel &PZPagePerfDescModel::sharedPerfModel()
{
    static const PZPagePerfDescModel model;
    return model;
}

void PZPagePerfModel::recordRequestStart(const PZNetworkTransaction &transaction) { startList.insert(transaction.requestID); }

void PZPagePerfModel::recordRequestFinish(const PZNetworkTransaction &transaction)
{
    if (reqMap.contains(transaction.requestID))
        return;
    PZPerfRequestRecord record;
    record.reqID = transaction.requestID;
    record.error = transaction.error;
    record.reqSize = quint64(transaction.responseBody.size());
    reqMap.insert(transaction.requestID, record);
    finishList.insert(transaction.requestID);
}

bool PZPagePerfModel::isRenderFinish() const { return loadStart && loadEnd && firstRenderStart && firstRenderEnd; }

bool PZPagePerfModel::isAllRequstFinish() const
{
    for (const QString &id : startList) {
        if (!finishList.contains(id))
            return false;
    }
    return true;
}

bool PZPagePerfModel::isReady() const { return isRenderFinish() && isAllRequstFinish(); }

void PZPagePerfModel::report()
{
    if (m_reported.exchange(true))
        return;
    PZPagePerfMonitor::reportPagePerformance(*this);
}

int PZPagePerfModel::numOfRequestFailed() const
{
    int failed = 0;
    for (const PZPerfRequestRecord &record : reqMap) {
        if (record.error)
            ++failed;
    }
    return failed;
}

QJsonObject PZPagePerfModel::toPerfDescription()
{
    const qint64 load = ppDiff(loadEnd, loadStart);
    const qint64 values[] = {load,
                             ppDiff(firstRenderEnd, firstRenderStart) + load,
                             ppDiff(reqEnd, reqStart),
                             ppDiff(reqEnd, reqStart),
                             qint64(reqMap.size()),
                             qint64(numOfRequestFailed())};
    const PZPagePerfDescModel &table = PZPagePerfDescModel::sharedPerfModel();
    QJsonObject description;
    qint64 total = 0;
    for (int i = 0; i < 6; ++i) {
        const PZPagePerfDescItem &row = table.perfMap.value(i + 1);
        const qint64 score = row.scoreWithIntegerValue(values[i]);
        total += score;
        description.insert(QString::fromLatin1(kPpPerfKeys[i]),
                           QJsonObject{{"value", values[i]}, {"color", "green"}, {"desc", row.desc}, {"score", score}});
    }
    totalScore = total;
    return description;
}

PZPagePerfMonitor &PZPagePerfMonitor::sharedMonitor()
{
    static PZPagePerfMonitor monitor;
    return monitor;
}

void PZPagePerfMonitor::start()
{
    if (!m_hooksInstalled) {
        m_hooksInstalled = true;
        static PpPageHooks hooks;
        QNPageLifecycle::addObserver(&hooks);
        PZNetworkRecorder::defaultRecorder().setPageStep([](PZNetworkTransaction &t) { sharedMonitor().recordNetwork(t); });
        PZNetworkRecorder::defaultRecorder().setPageStart([](QObject *page, const QString &requestID) {
            PZPagePerfMonitor &monitor = sharedMonitor();
            if (!monitor.isRunning() || monitor.pagePerfIsIgnored(page))
                return;
            const auto model = monitor.pagePerf(page);
            if (model->isReported())
                return;
            QMutexLocker guard(&model->lock);
            model->startList.insert(requestID);
        });
    }
    m_enable.store(true);
}

void PZPagePerfMonitor::stop() { m_enable.store(false); }

std::optional<QJsonValue> PZPagePerfMonitor::JSONObjectWithData(const QByteArray &data, int)
{
    if (data.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        QNLog(QStringLiteral("json serialization error: %1").arg(error.errorString()));
        return std::nullopt;
    }
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue(document.array());
}

std::optional<QJsonObject> PZPagePerfMonitor::apmViewControllerBlackList()
{
    QFile file(QString::fromLatin1(kPpBlackListResource));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QJsonValue> value = JSONObjectWithData(file.readAll());
    if (!value || !value->isObject())
        return std::nullopt;
    return value->toObject();
}

void PZPagePerfMonitor::setBlackList(const QJsonObject &list)
{
    QMutexLocker guard(&m_lock);
    m_blackList = list;
    m_blackListRead = true;
    m_ignored.clear();
}

bool PZPagePerfMonitor::isViewControllerInBlackList(const QObject *page) const
{
    if (!page)
        return false;
    QMutexLocker guard(&m_lock);
    if (!m_blackListRead) {
        auto *self = const_cast<PZPagePerfMonitor *>(this);
        self->m_blackListRead = true;
        self->m_blackList = apmViewControllerBlackList().value_or(QJsonObject());
    }
    const QJsonObject entry = m_blackList.value(QString::fromLatin1(PZAnalyticsSDK::kViewScreenEvent)).toObject();
    if (entry.isEmpty())
        return false;
    for (const QJsonValue &name : entry.value("public").toArray()) {
        if (page->inherits(name.toString().toLatin1().constData()))
            return true;
    }
    const QString own = QString::fromLatin1(page->metaObject()->className());
    for (const QJsonValue &name : entry.value("private").toArray()) {
        if (name.toString() == own)
            return true;
    }
    return false;
}

std::shared_ptr<PZPagePerfModel> PZPagePerfMonitor::pagePerf(const QObject *page)
{
    QMutexLocker guard(&m_lock);
    auto it = m_models.find(page);
    if (it != m_models.end())
        return *it;
    auto model = std::make_shared<PZPagePerfModel>();
    m_models.insert(page, model);
    QObject::connect(page, &QObject::destroyed, QCoreApplication::instance(), [this, page] {
        QMutexLocker g(&m_lock);
        m_models.remove(page);
        m_ignored.remove(page);
    });
    return model;
}

bool PZPagePerfMonitor::pagePerfIsIgnored(const QObject *page)
{
    {
        QMutexLocker guard(&m_lock);
        const auto it = m_ignored.find(page);
        if (it != m_ignored.end())
            return *it;
    }
    const bool ignored = isViewControllerInBlackList(page);
    QMutexLocker guard(&m_lock);
    m_ignored.insert(page, ignored);
    return ignored;
}

void PZPagePerfMonitor::recordNetwork(PZNetworkTransaction &transaction)
{
    // On the recorder's thread: the page may be gone, so only its model is touched, by key.
    const QObject *page = transaction.viewController.data();
    if (!page)
        return;
    std::shared_ptr<PZPagePerfModel> model;
    {
        QMutexLocker guard(&m_lock);
        if (m_ignored.value(page, false)) {
            transaction.viewController.clear();
            return;
        }
        model = m_models.value(page);
    }
    if (!model) {
        // A page the hooks never saw load takes no timing.
        transaction.viewController.clear();
        return;
    }
    if (model->isReported()) {
        transaction.viewController.clear();
        return;
    }
    bool ready = false;
    {
        QMutexLocker guard(&model->lock);
        if (transaction.transactionState == PZNetworkTransaction::AwaitingResponse) {
            model->recordRequestStart(transaction);
            return;
        }
        const double start = transaction.startTime() * 1000.0;
        const double end = (transaction.endTime > 0 ? transaction.endTime : transaction.startTime() + transaction.duration()) * 1000.0;
        if (!model->reqStart || *model->reqStart > start)
            model->reqStart = start;
        if (!model->reqEnd || *model->reqEnd < end)
            model->reqEnd = end;
        model->recordRequestFinish(transaction);
        ready = model->isReady();
    }
    if (ready)
        model->report();
}

QJsonObject PZPagePerfMonitor::recordFor(PZPagePerfModel &model)
{
    QMutexLocker guard(&model.lock);
    const QJsonObject records = model.toPerfDescription();
    const qint64 duration = ppDiff(model.reqEnd, model.loadStart);
    return {{"name", "app.debug"},
            {"type", "debug"},
            {"error", 0},
            {"resource", model.resource},
            {"start", model.loadStart.value_or(0)},
            {"duration", duration > 0 ? duration : 0},
            {"meta", QJsonObject{{"perfdog", QJsonObject{{"channel", "APP"}, {"records", records}, {"totalScore", model.totalScore}}},
                                 {"http", QJsonObject{{"user", QJsonObject::fromVariantMap(PZAPMConfig::sharedConfig().thumbUserData())},
                                                      {"url", model.resource}}}}}};
}

void PZPagePerfMonitor::reportPagePerformance(PZPagePerfModel &model)
{
    PZAPMDBManager::insertItem(recordFor(model), PZAPMDBManager::Network);
}

void PZPagePerfMonitor::resetForTesting()
{
    m_enable.store(false);
    QMutexLocker guard(&m_lock);
    m_models.clear();
    m_ignored.clear();
    m_blackList = QJsonObject();
    m_blackListRead = false;
}
