#pragma once
// The trace record store: stamps every record with its trace identity and the framework's
// version data, keeps it in SQLite (table "t_apm" of "PZAPMSDKCache.sqlite", WAL, one
// connection per thread) and uploads the oldest rows in batches of the strategy's maxCount to
// the trace server's "transaction"; rows leave the table only once the server took their batch.
//
// insertItem() returns at once: the strategy check happens on the caller's thread, the rest on
// the store's own serial thread "APMQUEUE". Records that come close behind each other are stored
// together in one transaction, each then decided on as if stored alone; what still waits when
// the app quits is stored then. The upload gate (one batch in flight at a time) is
// taken on that thread and released where the upload ends, on the main thread, whose delete
// uses its own connection, so it never waits for the queue that may be waiting for the gate.
// Lives for the process.

#include <QJsonObject>
#include <QString>

#include <functional>

class PZAPMDBManager
{
public:
    // Row types.
    enum Type { Launch = 0, Stall = 1, Network = 2, Event = 3, Host = 4 };
    // With a maxCount of 0 nothing is ever sent: the table then keeps only its newest rows.
    static constexpr int kRowsKeptWhenNeverSent = 1000;

    static void insertItem(const QJsonObject &item, int type);
    // The record with "parent_id", "trace_id" (unless it has one), "span_id", "service" and
    // "beat" first; the record's own values win.
    static QJsonObject assemblyParameters(const QJsonObject &item);
    static QString spanID();

    // The database file (the app data folder's "PZAPMSDKCache.sqlite" unless set before first
    // use; tests point it elsewhere and reopen).
    static QString databasePath();
    static void setDatabasePathForTesting(const QString &path);

    // Tests: what the table holds, oldest first ({"id", "type", "item"} each), read on the
    // caller's own connection; first waits until the queue has run everything queued so far
    // (never while the queue waits for a batch in flight: pass false then).
    static QList<QJsonObject> rowsForTesting(bool drain = true);
    static qint64 rowCountForTesting();
    static void drainForTesting();
    // Closes every connection and forgets the process's ids, so the next use opens anew.
    static void resetForTesting();
};
