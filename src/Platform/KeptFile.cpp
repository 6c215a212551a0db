/*
 * Replaces whole files through a temporary one, so that a failed write leaves the old content in
 * place, and appends to files with a failed append cut off again. Synced writes and copies go
 * through Writer, in the order open, write, commit; unsynced ones use a plain temporary file and a
 * rename. Appender works on the file itself and remembers the last good length. Failures come back
 * as false with a reason that starts with the path.
 */
#include "KeptFile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>

namespace platform {

namespace {
QString keptFileReason(const QString &path, const QString &what)
{
    return QStringLiteral("%1：%2").arg(path, what);
}

// Without the sync: a temporary file beside the target, renamed over it once flushed. Nothing
// of it stays when any step fails.
bool keptFileWriteUnsynced(const QString &path, const QByteArray &bytes, const KeptFile::Options &options, QString *reason)
{
    // Beside the target means on the same file system, which rename needs to swap the file in one
    // step.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        if (reason)
            *reason = keptFileReason(path, file.errorString());
        return false;
    }
    if (options.permissions)
        file.setPermissions(options.permissions);
    // The flush brings out errors of buffered bytes before the rename; afterwards the old content
    // would already be gone.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (reason)
            *reason = keptFileReason(path, file.errorString());
        return false;
    }
    // QFile::rename refuses an existing target, while the C function replaces it on POSIX systems.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        if (reason)
            *reason = keptFileReason(path, QStringLiteral("rename failed"));
        return false;
    }
    // The temporary name no longer exists, so there is nothing left to remove. The earlier returns
    // leave auto-removal on, which clears up after them.
    file.setAutoRemove(false);
    return true;
}
} // namespace

bool KeptFile::write(const QString &path, const QByteArray &bytes, QString *reason)
{
    return write(path, bytes, Options{}, reason);
}

bool KeptFile::write(const QString &path, const QByteArray &bytes, const Options &options, QString *reason)
{
    if (!options.sync)
        return keptFileWriteUnsynced(path, bytes, options, reason);
    Writer writer(path, options);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && reason)
        *reason = writer.errorString();
    return ok;
}

// An existing file counts as success and keeps its content and permissions.
bool KeptFile::createEmpty(const QString &path, QFileDevice::Permissions permissions, QString *reason)
{
    if (QFileInfo::exists(path))
        return true;
    Options options;
    options.permissions = permissions;
    return write(path, QByteArray(), options, reason);
}

bool KeptFile::copy(const QString &source, const QString &target, QString *reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = keptFileReason(source, in.errorString());
        return false;
    }
    Writer writer(target);
    if (!writer.open()) {
        if (reason)
            *reason = writer.errorString();
        return false;
    }
    QByteArray chunk;
    while (!in.atEnd()) {
        // Reads up to 65536 bytes a time, so a large file is never held whole: 150000 bytes take
        // reads of 65536, 65536 and 18928.
        chunk = in.read(1 << 16);
        // An empty chunk alone is no failure; the error state decides. Returning here destroys the
        // uncommitted writer, which leaves the target as it was.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            if (reason)
                *reason = keptFileReason(source, in.errorString());
            return false;
        }
        if (!writer.write(chunk)) {
            if (reason)
                *reason = writer.errorString();
            return false;
        }
    }
    if (!writer.commit()) {
        if (reason)
            *reason = writer.errorString();
        return false;
    }
    return true;
}

KeptFile::Writer::Writer(const QString &path, const Options &options)
    : m_file(path), m_options(options)
{
}

// The file is still open only when commit() was not reached or did not run through, so a forgotten
// or abandoned write never replaces the target.
KeptFile::Writer::~Writer()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

// Always returns false, so callers can report and return in one statement. The failure is final:
// later write() and commit() calls refuse and keep this first reason.
bool KeptFile::Writer::fail(const QString &reason)
{
    m_failed = true;
    m_reason = keptFileReason(m_file.fileName(), reason);
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool KeptFile::Writer::open()
{
    if (m_file.fileName().isEmpty())
        return fail(QStringLiteral("no file name"));
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.errorString());
    if (m_options.permissions && !m_file.setPermissions(m_options.permissions))
        return fail(m_file.errorString());
    return true;
}

bool KeptFile::Writer::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool KeptFile::Writer::write(const char *data, qint64 size)
{
    if (m_failed || !m_file.isOpen())
        return m_failed ? false : fail(QStringLiteral("not open"));
    if (size > 0 && m_file.write(data, size) != size)
        return fail(m_file.errorString());
    return true;
}

bool KeptFile::Writer::commit()
{
    if (m_failed || !m_file.isOpen())
        return m_failed ? false : fail(QStringLiteral("not open"));
    // The flush inside commit() may fail unseen (Qt answers true and renames the cut file):
    // flushed here, its failure is seen while the old file is still whole.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    if (!m_file.commit()) {
        m_failed = true;
        m_reason = keptFileReason(m_file.fileName(), m_file.errorString());
        return false;
    }
    if (m_options.permissions)
        QFile::setPermissions(m_file.fileName(), m_options.permissions);
    return true;
}

// A commit() after this returns false, and the target keeps its old content.
void KeptFile::Writer::cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

KeptFile::Appender::Appender(const QString &path, QFileDevice::Permissions permissions)
    : m_file(path), m_permissions(permissions)
{
}

bool KeptFile::Appender::open()
{
    // Asked before opening, since opening for append creates the file. Permissions are then set
    // only on a file made here.
    const bool existed = m_file.exists();
    // Unbuffered: a write tells at once how much reached the file, and nothing of a failed one
    // lingers in a buffer to land later behind the cut.
    if (!m_file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        m_reason = keptFileReason(m_file.fileName(), m_file.errorString());
        return false;
    }
    if (!existed && m_permissions)
        m_file.setPermissions(m_permissions);
    // The length known to be good, to which a failed append cuts back.
    m_size = m_file.size();
    return true;
}

bool KeptFile::Appender::append(const QByteArray &bytes)
{
    if (!m_file.isOpen()) {
        m_reason = keptFileReason(m_file.fileName(), QStringLiteral("not open"));
        return false;
    }
    if (m_file.write(bytes) == bytes.size() && m_file.flush()) {
        m_size += bytes.size();
        return true;
    }
    m_reason = keptFileReason(m_file.fileName(), m_file.errorString());
    // With 100 good bytes and 25 of 40 new ones written, the file is cut from 125 back to 100, so
    // the next append does not follow a torn record. The reason is taken first because resizing
    // can change the file's error.
    m_file.resize(m_size);
    return false;
}

// Asks the open descriptor, not the path: once the file is deleted or another is renamed over it,
// its link count drops to 0 and appended bytes would go where no name leads. A file merely moved
// still counts as named.
bool KeptFile::Appender::isStillNamed() const
{
    struct stat info{};
    return m_file.isOpen() && ::fstat(m_file.handle(), &info) == 0 && info.st_nlink > 0;
}

// The good length moves only when the resize succeeds, so a later failed append cuts back to the
// new end.
bool KeptFile::Appender::truncate(qint64 size)
{
    if (m_file.resize(size)) {
        m_size = size;
        return true;
    }
    m_reason = keptFileReason(m_file.fileName(), m_file.errorString());
    return false;
}

} // namespace platform
