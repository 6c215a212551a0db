#pragma once
// A data folder the app cannot write, for tests of what the user is told when saving fails,
// and a count of the notices the storage-failure channel posts. Main thread.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

namespace QNTestStorage {
// A folder in which no file can be created, whoever runs the test: made read-only, and where
// that does not stop writes (root) reached through a plain file. Made on construction, with a
// clean slate for the storage-failure channel (no earlier failure's notice still on its way or
// counting as recent); removed with the object.
class UnwritableFolder
{
public:
    UnwritableFolder();
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;
    // Empty when no such folder could be made.
    QString path() const { return m_path; }

private:
    QTemporaryDir m_root;
    QString m_path;
};

// The user defaults moved into an unwritable folder ("defaults.ini" there) while the object
// lives; restore() (or the end of the object) puts back the file they had before.
class UnwritableDefaults : public UnwritableFolder
{
public:
    UnwritableDefaults();
    ~UnwritableDefaults();
    void restore();

private:
    QString m_earlier;
    bool m_restored = false;
};

// A full disk for this process while the object lives: no file may grow past `bytes` (the
// file-size limit, RLIMIT_FSIZE, with SIGXFSZ ignored so a write past it fails as on a full
// disk instead of ending the process). The limit and the signal's handling before are put back
// at the end. A write cut this way fails the way a full disk fails it, at the same step.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    bool m_set = false;
    quint64 m_earlier = 0;
    void (*m_earlierHandler)(int) = nullptr;
};

// Counts QNStorageFailure's notices from its construction on, and keeps the last one's details.
class NoticeSpy : public QObject
{
public:
    NoticeSpy();
    int count() const { return m_count; }
    QVariantMap lastUserInfo() const { return m_last; }

private:
    int m_count = 0;
    QVariantMap m_last;
};
} // namespace QNTestStorage
