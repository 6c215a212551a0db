/*
 * Keeps one row per page class in an SQLite table with the number of its living pages. openDB()
 * must succeed first; it creates the table and empties it, so the counts start afresh with each
 * opening. insertToDB() raises a class's count and delegateToDB() lowers it, removing the row when
 * nothing is left. Writes go through execSQL() and reads through querySQL(), both on one named
 * connection and both failing with a log line or an empty result, not an exception.
 */
#include "PZ_MD_SQLTool.h"

#include "QNLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace {
QString &leakStoreFolderOverride()
{
    static QString folder;
    return folder;
}
// A name of its own keeps this connection apart from Qt's default one.
const QString kLeakConnection = QStringLiteral("PZ_MemoryDetection");
} // namespace

PZ_MD_SQLTool &PZ_MD_SQLTool::shareInstance()
{
    // Never destroyed: pages may still go after static destruction has begun, and the SQL
    // driver's own statics may be gone by then.
    static PZ_MD_SQLTool *tool = new PZ_MD_SQLTool;
    return *tool;
}

void PZ_MD_SQLTool::setFolderForTesting(const QString &folder) { leakStoreFolderOverride() = folder; }

QString PZ_MD_SQLTool::catchPath()
{
    const QString path = leakStoreFolderOverride().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                             : leakStoreFolderOverride();
    QNLog(QStringLiteral("Caches path: %1").arg(path));
    return path;
}

// The false argument stops Qt from opening the database merely because its state is asked for.
bool PZ_MD_SQLTool::isOpen() const { return !m_connection.isEmpty() && QSqlDatabase::database(m_connection, false).isOpen(); }

bool PZ_MD_SQLTool::openDB()
{
    const QString folder = catchPath();
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(folder);
    QSqlDatabase db = QSqlDatabase::contains(kLeakConnection) ? QSqlDatabase::database(kLeakConnection, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLeakConnection);
    // A new file name only takes effect at the next open, so a connection left from an earlier
    // call is closed first. This lets openDB() be called again after the folder has changed.
    db.close();
    db.setDatabaseName(QDir(folder).filePath(QStringLiteral("PZ_MemoryDetection.sqlite")));
    m_connection = kLeakConnection;
    if (!db.open())
        return false;
    // Rows left by an earlier run describe pages that no longer exist, so they are removed before
    // counting begins.
    const bool created = creatTable();
    if (created)
        deleteAllData();
    return created;
}

bool PZ_MD_SQLTool::creatTable()
{
    // AUTOINCREMENT does not hand out an ID again, even after its row was deleted. A class that
    // went to zero and comes back gets a higher ID than before.
    return creatTableExecSQL({QStringLiteral("CREATE TABLE IF NOT EXISTS 'MD' ( 'ID' INTEGER NOT NULL PRIMARY KEY "
                                             "AUTOINCREMENT,'vcName' TEXT,'vcTitle' TEXT,'vcInitType' TEXT,'count' INTEGER);")});
}

bool PZ_MD_SQLTool::creatTableExecSQL(const QStringList &statements)
{
    for (const QString &statement : statements) {
        if (!execSQL(statement))
            return false;
    }
    return true;
}

bool PZ_MD_SQLTool::execSQL(const QString &statement, const QVariantList &values)
{
    // Qt's SQL drivers need the application object, and pages may still be destroyed after it has
    // gone.
    if (!QCoreApplication::instance())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection.isEmpty() ? kLeakConnection : m_connection, false);
    QSqlQuery query(db);
    bool ok = db.isOpen() && query.prepare(statement);
    if (ok) {
        // Values are bound by position, so their order must match the question marks in the
        // statement.
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        QNLog(QStringLiteral("SQLiteManager执行SQL语句出错:%1").arg(db.isOpen() ? query.lastError().text() : QStringLiteral("no database")));
    return ok;
}

void PZ_MD_SQLTool::deleteAllData() { execSQL(QStringLiteral("DELETE FROM 'MD' where 1=1")); }

bool PZ_MD_SQLTool::insertToDB(const PZ_MemoryDetectionModel &model)
{
    // The column has no unique constraint; this lookup is what keeps a class to one row. A first
    // page inserts a count of 1 and a second raises it to 2, leaving the title and the kind of
    // creation as the first page set them.
    const QList<PZ_MemoryDetectionModel> rows = checkModelFromDB(model);
    if (!rows.isEmpty())
        return execSQL(QStringLiteral("UPDATE MD SET count = ? WHERE vcName = ?"), {rows.first().count + 1, model.vcName});
    return execSQL(QStringLiteral("INSERT INTO MD (vcName, vcTitle, vcInitType, count) VALUES (?, ?, ?, 1)"),
                   {model.vcName, model.vcTitle.isNull() ? QString(QLatin1String("")) : model.vcTitle,
                    model.vcInitType.isNull() ? QString(QLatin1String("")) : model.vcInitType});
}

bool PZ_MD_SQLTool::delegateToDB(const PZ_MemoryDetectionModel &model)
{
    const QList<PZ_MemoryDetectionModel> rows = checkModelFromDB(model);
    // A class that was not counted has nothing to lower, which counts as success.
    if (rows.isEmpty())
        return true;
    // A count of 2 becomes 1 and the row stays; a count of 1 would become 0, so the row is
    // deleted.
    const qint64 left = rows.first().count - 1;
    if (left > 0)
        return execSQL(QStringLiteral("UPDATE MD SET count = ? WHERE vcName = ?"), {left, model.vcName});
    return execSQL(QStringLiteral("DELETE FROM MD WHERE vcName = ?"), {model.vcName});
}

bool PZ_MD_SQLTool::updateTitleToDB(const PZ_MemoryDetectionModel &model)
{
    // An empty title is refused, so it cannot wipe one already stored. True means that the
    // statement ran, even if no row had that name.
    if (model.vcTitle.isEmpty() || model.vcName.isEmpty())
        return false;
    return execSQL(QStringLiteral("UPDATE MD SET vcTitle = ? WHERE vcName = ?"), {model.vcTitle, model.vcName});
}

QList<PZ_MemoryDetectionModel> PZ_MD_SQLTool::checkAllModelFromDB()
{
    // A failed query gives an empty list here, so callers cannot tell it from an empty table.
    return querySQL(QStringLiteral("SELECT ID,vcName,vcTitle,vcInitType,count FROM MD")).value_or(QList<PZ_MemoryDetectionModel>());
}

QList<PZ_MemoryDetectionModel> PZ_MD_SQLTool::checkModelFromDB(const PZ_MemoryDetectionModel &model)
{
    return querySQL(QStringLiteral("SELECT ID,vcName,vcTitle,vcInitType,count FROM MD WHERE vcName = ?"), {model.vcName})
        .value_or(QList<PZ_MemoryDetectionModel>());
}

std::optional<QList<PZ_MemoryDetectionModel>> PZ_MD_SQLTool::querySQL(const QString &statement, const QVariantList &values)
{
    if (!QCoreApplication::instance())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection.isEmpty() ? kLeakConnection : m_connection, false);
    QSqlQuery query(db);
    if (!db.isOpen() || !query.prepare(statement)) {
        QNLog(QStringLiteral("准备查询失败!"));
        return std::nullopt;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        QNLog(QStringLiteral("准备查询失败!"));
        return std::nullopt;
    }
    QList<PZ_MemoryDetectionModel> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        PZ_MemoryDetectionModel row;
        for (int i = 0; i < record.count(); ++i) {
            // Fields are matched by column name, so the order of columns in the SELECT does not
            // matter.
            const QString column = record.fieldName(i);
            const QString text = query.value(i).toString();
            if (column == QLatin1String("ID"))
                row.ID = text;
            else if (column == QLatin1String("vcName"))
                row.vcName = text;
            else if (column == QLatin1String("vcTitle"))
                row.vcTitle = text;
            else if (column == QLatin1String("vcInitType"))
                row.vcInitType = text;
            else if (column == QLatin1String("count"))
                row.count = text.toLongLong();
        }
        rows.append(row);
    }
    return rows;
}
