#pragma once
// The local store of analytics events that the server has not accepted yet: the SQLite file
// "pzstatisticsdbcache.sqlite" in the given folder (the app data folder by default), table
// StatisticsLog. All statements run one at a time on the store's own worker thread, which owns
// the only connection; every call blocks until its statement has run, whatever thread calls.
// A file that fails SQLite's check on opening is moved aside as
// "pzstatisticsdbcache.sqlite.corrupt-<yyyyMMdd-HHmmss>" and a new store made, with a log line.

#include "StatisticsConfiguration.h"

#include <QString>
#include <memory>

class StatisticsDAO : public IStatisticsCache
{
public:
    explicit StatisticsDAO(const QString &folder = QString());
    ~StatisticsDAO() override;
    StatisticsDAO(const StatisticsDAO &) = delete;
    StatisticsDAO &operator=(const StatisticsDAO &) = delete;

    static constexpr const char *FileName = "pzstatisticsdbcache.sqlite";

    qint64 insertOneStatistics(const StatisticsObject &object) override;
    // At most 1000 rows, fewest failures first.
    QList<StatisticsObject> queryAllStatistics() override;
    bool updateStatisticsDataFailCount(const QList<StatisticsObject> &objects) override;
    bool removeStatistics(const QStringList &identityIDs) override;

    QString databasePath() const;
    bool isOpen() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
