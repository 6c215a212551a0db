#pragma once
// The app log's files: under the app's data folder "Documents/PZAppLog", a folder per host, in
// it a folder per day, in that the day's record file "<day>.plist": an XML property list whose
// root is an array of texts, each one record as compact JSON, newest first. The writer appends
// on its own thread, replacing the whole file atomically, at most twice a second for all the
// records that came in since (and before the app quits); secrets and personal numbers are
// masked first; a day file keeps at most kMaxRecordsPerDay records (the oldest go), and files are
// readable by the user only. A day file that cannot be read as such a list is renamed
// "<day>.plist.unreadable" (numbered when one is there already) and a new day file is started. The loader (PZAppLogLoadManager) reads them on the caller's thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class PZAppLogModel;

class PZAppLogRecordManager
{
public:
    static constexpr int kMaxRecordsPerDay = 2000;
    // What a record keeps of a body (a huge download would otherwise be rewritten with every record).
    static constexpr qsizetype kMaxBodyBytes = 256 * 1024;

    static QString appLogFolder();
    static void handleRecord(const PZAppLogModel &record);
    // Blocks until every queued append is written (tests; the quit path).
    static void waitForAppends();

    // The XML property list of an array of texts, and back (nothing when it is not one).
    static QByteArray plistOfTexts(const QStringList &texts);
    static std::optional<QStringList> textsOfPlist(const QByteArray &plist);
    // Each text's element as plistOfTexts() writes it inside the array (its line break and
    // indent included), in order: a list's bytes are the frame around its elements' bytes.
    static QList<QByteArray> plistItemsOfTexts(const QStringList &texts);
};
