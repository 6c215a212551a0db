#pragma once
// Page performance: per page the load, the first render and its requests, graded against a
// fixed table into a score out of 100 and written once as an "app.debug" record (row type 2).
// The page hooks (QNPageLifecycle, installed by start()) stamp the timing points and send the
// auto-track page events; the network recorder hands every exchange of a page to
// recordNetwork() on its own thread, so a page's model is changed under its own lock and is
// reported at most once. Pages named by the black list take no timing. GUI thread apart from
// recordNetwork(). Lives for the process.

#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class PZNetworkTransaction;
class QObject;

struct PZPerfGradeDescItem
{
    qint64 level = 0;
    qint64 low = 0;
    qint64 high = 0;
    double factor = 0;
};

struct PZPagePerfDescItem
{
    QString desc;
    qint64 weight = 0;
    QList<PZPerfGradeDescItem> grade;
    // The weight times the factor of the last grade whose range holds the value, cut; 0 for none.
    qint64 scoreWithIntegerValue(qint64 value) const;
};

class PZPagePerfDescModel
{
public:
    static const PZPagePerfDescModel &sharedPerfModel();
    // The table as dictionaries ("desc", "weight", "grade": [{"level", "low", "high", "factor"}]).
    QJsonObject perfDesc;
    QMap<int, PZPagePerfDescItem> perfMap;

private:
    PZPagePerfDescModel();
    void reflate();
};

struct PZPerfRequestRecord
{
    QString url;
    QString reqID;
    double reqStart = 0;
    double reqEnd = 0;
    qint64 httpStatus = 0;
    std::optional<QString> error;
    quint64 reqSize = 0;
};

class PZPagePerfModel
{
public:
    // Times in milliseconds since 1970; nothing while not stamped.
    QString resource;
    std::optional<double> loadStart, loadEnd, firstRenderStart, firstRenderEnd, reqStart, reqEnd;
    QMap<QString, PZPerfRequestRecord> reqMap;
    qint64 totalScore = 0;
    QSet<QString> startList;
    QSet<QString> finishList;

    bool isReported() const { return m_reported.load(); }
    void recordRequestStart(const PZNetworkTransaction &transaction);
    void recordRequestFinish(const PZNetworkTransaction &transaction);
    bool isRenderFinish() const;
    bool isAllRequstFinish() const;
    bool isReady() const;
    void report();
    // The six measurements in their JSON form by key; sets totalScore.
    QJsonObject toPerfDescription();
    int numOfRequestFailed() const;

    QMutex lock; // the recorder's thread and the GUI thread both change the model

private:
    std::atomic<bool> m_reported{false};
};

class PZPagePerfMonitor
{
public:
    static PZPagePerfMonitor &sharedMonitor();

    void start();
    void stop();
    bool isRunning() const { return m_enable.load(); }

    bool isViewControllerInBlackList(const QObject *page) const;
    // The bundled black list as decoded, or none when it is missing or broken.
    static std::optional<QJsonObject> apmViewControllerBlackList();
    // The JSON of `data`, or none for empty bytes or a parse failure (whose error goes to the
    // log as "json serialization error: …"). `options` is accepted and not used.
    static std::optional<QJsonValue> JSONObjectWithData(const QByteArray &data, int options = 0);
    // Replaces the black list (its page-view entry: {"public": [...], "private": [...]}).
    void setBlackList(const QJsonObject &list);
    // The page's model (made on first request) and whether the page takes no timing.
    std::shared_ptr<PZPagePerfModel> pagePerf(const QObject *page);
    bool pagePerfIsIgnored(const QObject *page);

    void recordNetwork(PZNetworkTransaction &transaction);
    static void reportPagePerformance(PZPagePerfModel &model);
    static QJsonObject recordFor(PZPagePerfModel &model);

    void resetForTesting();

private:
    PZPagePerfMonitor() = default;
    std::atomic<bool> m_enable{false};
    bool m_hooksInstalled = false;
    mutable QMutex m_lock; // the pages' models and the black list
    QHash<const QObject *, std::shared_ptr<PZPagePerfModel>> m_models;
    QHash<const QObject *, bool> m_ignored;
    QJsonObject m_blackList;
    bool m_blackListRead = false;
};
