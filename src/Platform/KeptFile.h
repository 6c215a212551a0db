#pragma once
// The one way the app writes a file it keeps (settings, the secure store, caches, logs,
// packages, mini programs' files). A whole file is written beside the old one, flushed and
// checked, synced and renamed over it; an append is cut back to where it began when it cannot
// finish. So a write that cannot finish (a full disk, a file-size limit) leaves the old file as
// it was and answers false with the reason: Qt's QSaveFile::commit() alone answers true after
// its buffered flush failed, and moves the cut file over the old one.
// Keeps no state; any thread. A Writer or an Appender belongs to one thread at a time.
// Callers tell a failure their own way (QNStorageFailure for the app's data, a mini program's
// API its failure text).

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

namespace platform {

// How a whole file is written.
struct KeptFileOptions
{
    // Set on the new file before its first byte is written; none: the old file's, or the
    // default ones for a new file.
    QFileDevice::Permissions permissions = {};
    // Synced to the disk before the rename. A log rewritten many times a second may skip it:
    // a power cut then loses its last writes, never its old content.
    bool sync = true;
};

class KeptFile
{
public:
    using Options = KeptFileOptions;

    // Writes `bytes` as the whole content of `path`. False (and the reason) when any step
    // failed; the old file is then as it was and nothing of the attempt stays beside it.
    static bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
    static bool write(const QString &path, const QByteArray &bytes, const Options &options, QString *reason = nullptr);
    // Creates an empty file when there is none (an existing one is left alone, true).
    static bool createEmpty(const QString &path, QFileDevice::Permissions permissions = {}, QString *reason = nullptr);
    // A copy of `source` written as `target`, whole or not at all.
    static bool copy(const QString &source, const QString &target, QString *reason = nullptr);

    // A whole file written in parts (a download): the old file stays until commit() answered
    // true; a writer ended or cancelled before leaves nothing of it.
    class Writer
    {
    public:
        explicit Writer(const QString &path, const Options &options = {});
        ~Writer();
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;

        bool open();
        bool isOpen() const { return m_file.isOpen(); }
        // False once any part could not be written; later parts are then refused too.
        bool write(const QByteArray &bytes);
        bool write(const char *data, qint64 size);
        // Flushes and checks, syncs and renames; false (the old file kept) when any step failed.
        bool commit();
        void cancel();
        bool hasFailed() const { return m_failed; }
        QString errorString() const { return m_reason; }
        QString fileName() const { return m_file.fileName(); }

    private:
        bool fail(const QString &reason);

        QSaveFile m_file;
        Options m_options;
        QString m_reason;
        bool m_failed = false;
    };

    // Appends to a file (made when missing), never cutting what was there: a part that cannot
    // be written whole is cut off again, so the file ends where it did before.
    class Appender
    {
    public:
        explicit Appender(const QString &path, QFileDevice::Permissions permissions = {});
        Appender(const Appender &) = delete;
        Appender &operator=(const Appender &) = delete;

        bool open();
        bool isOpen() const { return m_file.isOpen(); }
        bool append(const QByteArray &bytes);
        // Cuts the file back to `size` (a caller undoing its own last appends).
        bool truncate(qint64 size);
        // The file's size as this appender left it (read once, at open()).
        qint64 size() const { return m_size; }
        void close() { m_file.close(); }
        // Whether the open file still has a name in its folder (not deleted since it was
        // opened): an append to a deleted file is lost with it.
        bool isStillNamed() const;
        QString fileName() const { return m_file.fileName(); }
        QString errorString() const { return m_reason; }

    private:
        QFile m_file;
        QFileDevice::Permissions m_permissions;
        QString m_reason;
        qint64 m_size = 0;
    };
};

} // namespace platform
