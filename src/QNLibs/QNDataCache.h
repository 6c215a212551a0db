#pragma once
// A small on-disk cache of byte buffers keyed by an identifier text: one file per identifier
// under "<cache folder>/SDDataCache", named by the MD5 of the identifier (so no identifier can
// name a path outside the folder). The first read of the process empties the folder when it
// holds 100 entries or more. Any thread; no locking beyond the file system's.

#include <QByteArray>
#include <QString>
#include <optional>

class QNDataCache
{
public:
    // The cache folder, created with its parents when missing.
    static QString cachePath();
    static QString creatMD5StringWithString(const QString &text);
    static QString creatDataPathWithString(const QString &identifier);
    // Atomic write; false when the entry could not be written (full or read-only folder), and
    // then the previous entry, if any, stays.
    static bool saveDataCacheWithIdentifier(const QByteArray &data, const QString &identifier);
    static std::optional<QByteArray> getDataCacheWithIdentifier(const QString &identifier);

    // Tests: forget that the size was checked in this process.
    static void resetSizeCheckForTesting();
};
