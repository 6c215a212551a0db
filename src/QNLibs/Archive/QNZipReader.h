#pragma once
// Unpacks zip archives that came from outside (mini-program packages, the script framework)
// entry by entry, so that nothing an archive says can leave its destination folder.
//
// Before a single byte is written the whole central directory is read and judged, as it is
// written (it must hold exactly the entries its end record, or the zip64 end record, states;
// sizes and offsets a record leaves at their maximum come from its zip64 extra field): every entry
// name is normalised (empty and "." parts dropped) and refused when it is absolute, names a
// drive, holds a backslash, a NUL or a ".." part, is not UTF-8, or is a symbolic link; a stored
// entry's two sizes must agree; the entry count and the declared sizes must stay within the
// limits. Each entry's local record must carry the directory's name and CRC, no two entries may
// share bytes (nor reach into the directory), the offsets must be the archive's own (no bytes
// before it they were not adjusted for) and the archive must hold an entry: what "unzip -t"
// refuses or warns of is refused. The entries are then
// inflated into a fresh staging folder beside the destination, counting the bytes really
// written (a declared size may lie) and checking each entry's CRC over all the data it holds,
// whatever size it declares (the verdict "unzip -t" gives); only when every entry came
// out whole are they moved into the destination, replacing files of the same name. A refused
// or broken archive therefore leaves the destination as it was (a destination it had to create
// is removed again), and the answer says why in
// Chinese. No state; any thread (one call per destination at a time).

#include <QString>
#include <QStringList>
#include <optional>

// What one archive may hold.
struct QNZipLimits
{
    // The count a classic (not zip64) directory can state.
    int maxEntries = 65535;
    qint64 maxTotalBytes = qint64(256) * 1024 * 1024;
};

class QNZipReader
{
public:
    using Limits = QNZipLimits;

    struct Result
    {
        bool ok = false;
        // Why it failed, for a toast or a log line; empty on success.
        QString error;
        // The files written, relative to the destination, in archive order.
        QStringList files;
        // Bytes written (or, for check(), declared).
        qint64 bytes = 0;
        // It failed because it would have gone past Limits::maxTotalBytes.
        bool overLimit = false;
    };

    // Whether the file opens as a zip archive.
    static bool canOpen(const QString &zipPath);
    // Judges the archive as extract() would, without writing anything.
    static Result check(const QString &zipPath, const Limits &limits = Limits());
    // Unpacks into `destination` (created when missing).
    static Result extract(const QString &zipPath, const QString &destination, const Limits &limits = Limits());
    // The entry name as a safe relative path ("a/b.txt"; a folder keeps no trailing slash),
    // or nothing when it is refused. `isDirectory` tells whether the name ends in "/".
    static std::optional<QString> safeEntryPath(const QByteArray &rawName, bool *isDirectory = nullptr);
};
