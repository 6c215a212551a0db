#pragma once
// The page leak store: per page class, pages made minus pages destroyed since detection was
// switched on, in the SQLite file "PZ_MemoryDetection.sqlite" of the app's caches folder (table
// "MD"). Every value goes in as a bound parameter (titles hold any character). A failed
// statement is logged and answered false; a failed query answers none. GUI thread: one
// connection, no lock.

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class PZ_MemoryDetectionModel
{
public:
    QString ID;
    QString vcName;
    QString vcTitle;
    QString vcInitType;
    qint64 count = 0;
};

class PZ_MD_SQLTool
{
public:
    static PZ_MD_SQLTool &shareInstance();

    static QString catchPath();
    // Opens (creating) the file, creates the table and empties it; false when either fails.
    bool openDB();
    bool isOpen() const;
    bool creatTable();
    bool creatTableExecSQL(const QStringList &statements);
    bool execSQL(const QString &statement, const QVariantList &values = {});
    void deleteAllData();
    bool insertToDB(const PZ_MemoryDetectionModel &model);
    bool delegateToDB(const PZ_MemoryDetectionModel &model);
    bool updateTitleToDB(const PZ_MemoryDetectionModel &model);
    QList<PZ_MemoryDetectionModel> checkAllModelFromDB();
    QList<PZ_MemoryDetectionModel> checkModelFromDB(const PZ_MemoryDetectionModel &model);
    std::optional<QList<PZ_MemoryDetectionModel>> querySQL(const QString &query, const QVariantList &values = {});

    // Where the file goes (tests); empty: the caches folder.
    static void setFolderForTesting(const QString &folder);

private:
    PZ_MD_SQLTool() = default;
    QString m_connection;
};
