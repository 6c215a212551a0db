// Cost of recording analytics events through the statistics pipeline (complete the record, keep
// it waiting, store it in SQLite) against bare SQLite inserts of the same rows, and the size of
// one gzip upload batch against its plain JSON. The pipeline should reach at least half the
// bare insert rate; the ratio and the sizes are printed at the end. Both sides write with the
// same SQLite settings (those a connection set up like the store's ends with), one implicit
// transaction per row. Disk syncs dominate both and their cost drifts with the machine's other
// writes, so the ratio comes from rounds of the two sides taken back to back, as the median of
// the per-round ratios: it holds from run to run.

#include "PZSOJSONUtil.h"
#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "StatisticsDAO.h"
#include "StatisticsRequestSerializer.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int BatchSize = 50; // events per upload request
constexpr int Rounds = 9;        // repetitions of each side's benchmark (medians reported)
constexpr int PairedRounds = 61; // interleaved pipeline/bare rounds behind the printed ratio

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

// The pipeline side: events through the collection facade until the store has them on disk.
class PipelineSide
{
public:
    PipelineSide()
    {
        auto configuration = std::make_shared<StatisticsConfiguration>();
        const QString folder = g_dir->filePath(QStringLiteral("pipeline"));
        m_store = std::make_shared<CountingStore>(folder);
        configuration->cacheFolder = folder;
        configuration->setCache(m_store);
        configuration->url = QStringLiteral("http://127.0.0.1:9/pz/post");
        // Offline and no mobile uploads: the events stay waiting, nothing leaves the process.
        configuration->supportGPRS = false;
        configuration->setLimitCount(quint64(1) << 40);
        m_core = PZStatistics::sharedManager();
        m_core->resetForTesting();
        m_core->registerConfiguration(configuration);
        m_core->setReachabilityStatus(PZStatistics::ReachabilityStatus::NotReachable);
    }
    ~PipelineSide() { m_core->resetForTesting(); }

    void round(int count)
    {
        const int target = m_store->inserted + count;
        for (int n = 0; n < count; ++n)
            m_core->addStatistic(StatisticsObject::makeObjectWithParams(eventParams(m_index++)),
                                 QStringLiteral("custom"), QStringLiteral("sdk_tap"));
        while (m_store->inserted < target)
            QCoreApplication::processEvents();
    }

private:
    std::shared_ptr<CountingStore> m_store;
    PZStatistics *m_core = nullptr;
    int m_index = 0;
};

// The bare side: the same rows through one prepared insert on a connection with the store's
// journal and sync settings.
class BareSide
{
public:
    BareSide() : m_connection(QStringLiteral("bench-raw-%1").arg(++s_count))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(g_dir->filePath(QStringLiteral("raw.sqlite")));
        if (!database.open()) {
            m_error = "cannot open the database";
            return;
        }
        QSqlQuery setup(database);
        setup.exec(QStringLiteral("PRAGMA journal_mode=%1").arg(g_storeSettings.journalMode));
        setup.exec(QStringLiteral("PRAGMA synchronous=%1").arg(g_storeSettings.synchronous));
        // Checked, not assumed: a different journal or sync level would compare unlike things.
        const JournalSettings bare = readSettings(setup);
        if (bare.journalMode != g_storeSettings.journalMode || bare.synchronous != g_storeSettings.synchronous) {
            m_error = "the bare database does not use the store's journal and sync settings";
            return;
        }
        setup.exec(QStringLiteral(
            "create table if not exists StatisticsLog(identityID text PRIMARY KEY,url text,httpMethod text,params "
            "text,failcount integer, createtime timestamp not null default (datetime('now','localtime')))"));
        // The same record text the pipeline stores (its JSON writer's pretty form), so both
        // write the same bytes.
        m_params = PZSOJSONUtil::jsonString(g_records.isEmpty() ? eventParams(0) : g_records.first()).value_or(QString());
        m_insert = std::make_unique<QSqlQuery>(database);
        m_insert->prepare(QStringLiteral(
            "insert or replace into StatisticsLog (identityID,url,httpMethod,params,failcount) values (?,?,?,?,?)"));
    }
    ~BareSide()
    {
        m_insert.reset();
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    const char *error() const { return m_error; }

    bool round(int count)
    {
        for (int n = 0; n < count; ++n) {
            m_insert->addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
            m_insert->addBindValue(QString());
            m_insert->addBindValue(QString());
            m_insert->addBindValue(m_params);
            m_insert->addBindValue(0);
            if (!m_insert->exec())
                return false;
        }
        return true;
    }

private:
    static inline int s_count = 0;
    QString m_connection;
    QString m_params;
    std::unique_ptr<QSqlQuery> m_insert;
    const char *m_error = nullptr;
};

void BM_PipelineQueue(benchmark::State &state)
{
    const int count = int(state.range(0));
    PipelineSide pipeline;
    for (auto _ : state)
        pipeline.round(count);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RawSQLiteInsert(benchmark::State &state)
{
    const int count = int(state.range(0));
    BareSide bare;
    if (bare.error()) {
        state.SkipWithError(bare.error());
        return;
    }
    for (auto _ : state) {
        if (!bare.round(count)) {
            state.SkipWithError("insert failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}


// The ratio itself: each iteration writes one round through the pipeline and one round bare,
// back to back, so both meet the same disk; the median of the per-round ratios is printed.
std::vector<double> g_pairedRatios;

void BM_PairedRounds(benchmark::State &state)
{
    const int count = int(state.range(0));
    PipelineSide pipeline;
    // A first round off the clock: it also yields the completed record the bare side writes.
    pipeline.round(count);
    BareSide bare;
    if (bare.error()) {
        state.SkipWithError(bare.error());
        return;
    }
    bare.round(count);
    std::vector<double> ratios;
    bool pipelineFirst = true;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        double pipelineSeconds = 0;
        double bareSeconds = 0;
        // The order alternates, so neither side always meets the disk the other just left busy.
        for (int side = 0; side < 2; ++side) {
            const bool doPipeline = (side == 0) == pipelineFirst;
            const auto start = Clock::now();
            if (doPipeline) {
                pipeline.round(count);
            } else if (!bare.round(count)) {
                state.SkipWithError("insert failed");
                return;
            }
            (doPipeline ? pipelineSeconds : bareSeconds) = std::chrono::duration<double>(Clock::now() - start).count();
        }
        pipelineFirst = !pipelineFirst;
        // Same event count on both sides: the rate ratio is the inverse time ratio.
        ratios.push_back(bareSeconds / pipelineSeconds);
    }
    g_pairedRatios = ratios;
    state.counters["rate_ratio"] = qnbench::medianOf(ratios);
}

} // namespace

// The pipeline runs first: its completed records feed the raw inserts and the size report.
BENCHMARK(BM_PipelineQueue)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(Rounds)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSQLiteInsert)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(Rounds)->ReportAggregatesOnly(true);
BENCHMARK(BM_PairedRounds)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(PairedRounds);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    qnbench::printRatio("pipeline rate vs bare SQLite insert rate", g_pairedRatios, ">=", 0.5);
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
