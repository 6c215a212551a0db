// Cost of recording analytics events through the statistics pipeline (complete the record, keep
// it waiting, store it in SQLite) against bare SQLite inserts of the same rows, and the size of
// one gzip upload batch against its plain JSON. The pipeline should reach at least half the
// bare insert rate; the ratio and the sizes are printed at the end. Both sides write with the
// same SQLite settings (those a connection set up like the store's ends with), one implicit
// transaction per row, and the ratio is taken between the medians of repeated rounds so it
// holds from run to run.

#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "StatisticsDAO.h"
#include "StatisticsRequestSerializer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>

namespace {

constexpr int BatchSize = 50; // events per upload request
constexpr int Rounds = 9;     // repetitions of each benchmark; the ratio uses their medians

struct JournalSettings
{
    QString journalMode;
    int synchronous = -1;
};
JournalSettings g_storeSettings;

JournalSettings readSettings(QSqlQuery &query)
{
    JournalSettings settings;
    if (query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next())
        settings.journalMode = query.value(0).toString().toLower();
    if (query.exec(QStringLiteral("PRAGMA synchronous")) && query.next())
        settings.synchronous = query.value(0).toInt();
    return settings;
}

// What the statistics store writes with: its connection turns the WAL journal on and keeps
// SQLite's synchronous level, whose default may differ in WAL mode; a connection set up the
// same way reads both back.
JournalSettings storeSettings(const QString &path)
{
    const QString connection = QStringLiteral("bench-store-settings");
    JournalSettings settings;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            settings = readSettings(query);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return settings;
}

QTemporaryDir *g_dir = nullptr;
double g_pipelineNs = 0;
double g_rawNs = 0;
QList<QVariantMap> g_records; // completed records, for the upload size

QVariantMap eventParams(int index)
{
    return {{"i", index}, {"button_name", "保存"}, {"page_name", "GoodsEditPage"}, {"elementid", "save"},
            {"eventtype", "tap"}, {"goodsId", "10023344"}};
}

// The real store, counting finished inserts so an iteration knows when its events are on disk.
class CountingStore : public IStatisticsCache
{
public:
    explicit CountingStore(const QString &folder) : m_dao(folder) {}
    qint64 insertOneStatistics(const StatisticsObject &object) override
    {
        ++inserted;
        if (g_records.size() < BatchSize)
            g_records.append(object.requestParams());
        return m_dao.insertOneStatistics(object);
    }
    QList<StatisticsObject> queryAllStatistics() override { return m_dao.queryAllStatistics(); }
    bool updateStatisticsDataFailCount(const QList<StatisticsObject> &objects) override
    {
        return m_dao.updateStatisticsDataFailCount(objects);
    }
    bool removeStatistics(const QStringList &ids) override { return m_dao.removeStatistics(ids); }
    int inserted = 0;

private:
    StatisticsDAO m_dao;
};

void BM_PipelineQueue(benchmark::State &state)
{
    const int count = int(state.range(0));
    auto configuration = std::make_shared<StatisticsConfiguration>();
    const QString folder = g_dir->filePath(QStringLiteral("pipeline"));
    auto store = std::make_shared<CountingStore>(folder);
    configuration->cacheFolder = folder;
    configuration->setCache(store);
    configuration->url = QStringLiteral("http://127.0.0.1:9/pz/post");
    // Offline and no mobile uploads: the events stay waiting, nothing leaves the process.
    configuration->supportGPRS = false;
    configuration->setLimitCount(quint64(1) << 40);
    PZStatistics *core = PZStatistics::sharedManager();
    core->resetForTesting();
    core->registerConfiguration(configuration);
    core->setReachabilityStatus(PZStatistics::ReachabilityStatus::NotReachable);

    int index = 0;
    for (auto _ : state) {
        const int target = store->inserted + count;
        for (int n = 0; n < count; ++n)
            core->addStatistic(StatisticsObject::makeObjectWithParams(eventParams(index++)), QStringLiteral("custom"),
                               QStringLiteral("sdk_tap"));
        while (store->inserted < target)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * count);
    core->resetForTesting();
}

void BM_RawSQLiteInsert(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString connection = QStringLiteral("bench-raw");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(g_dir->filePath(QStringLiteral("raw.sqlite")));
        if (!database.open()) {
            state.SkipWithError("cannot open the database");
            return;
        }
        QSqlQuery setup(database);
        setup.exec(QStringLiteral("PRAGMA journal_mode=%1").arg(g_storeSettings.journalMode));
        setup.exec(QStringLiteral("PRAGMA synchronous=%1").arg(g_storeSettings.synchronous));
        // Checked, not assumed: a different journal or sync level would compare unlike things.
        const JournalSettings bare = readSettings(setup);
        if (bare.journalMode != g_storeSettings.journalMode || bare.synchronous != g_storeSettings.synchronous) {
            state.SkipWithError("the bare database does not use the store's journal and sync settings");
            return;
        }
        setup.exec(QStringLiteral(
            "create table if not exists StatisticsLog(identityID text PRIMARY KEY,url text,httpMethod text,params "
            "text,failcount integer, createtime timestamp not null default (datetime('now','localtime')))"));
        // The same record text the pipeline stores, so both write the same bytes.
        const QString params = QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(g_records.isEmpty() ? eventParams(0) : g_records.first()))
                .toJson(QJsonDocument::Compact));
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral(
            "insert or replace into StatisticsLog (identityID,url,httpMethod,params,failcount) values (?,?,?,?,?)"));
        for (auto _ : state) {
            for (int n = 0; n < count; ++n) {
                insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
                insert.addBindValue(QString());
                insert.addBindValue(QString());
                insert.addBindValue(params);
                insert.addBindValue(0);
                if (!insert.exec()) {
                    state.SkipWithError("insert failed");
                    break;
                }
            }
        }
        state.SetItemsProcessed(state.iterations() * count);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            if (run.benchmark_name().rfind("BM_PipelineQueue", 0) == 0)
                g_pipelineNs = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("BM_RawSQLiteInsert", 0) == 0)
                g_rawNs = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

// The pipeline runs first: its completed records feed the raw inserts and the size report.
BENCHMARK(BM_PipelineQueue)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(Rounds)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSQLiteInsert)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(Rounds)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
    QTemporaryDir dir;
    g_dir = &dir;
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));

    g_storeSettings = storeSettings(dir.filePath(QStringLiteral("settings.sqlite")));
    std::printf("both sides: journal_mode=%s synchronous=%d\n", qPrintable(g_storeSettings.journalMode),
                g_storeSettings.synchronous);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (g_pipelineNs > 0 && g_rawNs > 0) {
        // Same event count per iteration on both sides: the rate ratio is the inverse time ratio.
        std::printf("pipeline rate / bare SQLite insert rate (medians of %d rounds): %.2f (target: at least 0.5)\n",
                    Rounds, g_rawNs / g_pipelineNs);
    }
    if (!g_records.isEmpty()) {
        QVariantList batch;
        for (const QVariantMap &record : std::as_const(g_records))
            batch.append(record);
        StatisticsRequestSerializer serializer;
        QNetworkRequest request;
        QString error;
        const std::optional<QByteArray> plain =
            serializer.requestBySerializingRequest(request, QByteArrayLiteral("POST"), batch, &error);
        const std::optional<QByteArray> zipped = plain ? StatisticsRequestSerializer::gzip(*plain) : std::nullopt;
        if (plain && zipped) {
            std::printf("upload of %d events: %lld bytes JSON, %lld bytes gzip (%.1f%%)\n", int(batch.size()),
                        qint64(plain->size()), qint64(zipped->size()), 100.0 * double(zipped->size()) / double(plain->size()));
        }
    }
    return 0;
}
