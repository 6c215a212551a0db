/*
 * Maps each identifier to a hashed file name and reads or writes that file whole. Both directions
 * build the path through the same helpers, which also create the folder on demand. Failed writes
 * are reported to QNStorageFailure, while a failed read simply gives no value.
 */
#include "QNDataCache.h"

#include "KeptFile.h"
#include "QNStorageFailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>

namespace {
constexpr int kMaxEntries = 100;
std::atomic<bool> g_sizeChecked{false};
} // namespace

QString QNDataCache::cachePath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/SDDataCache");
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

QString QNDataCache::creatMD5StringWithString(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString QNDataCache::creatDataPathWithString(const QString &identifier)
{
    return cachePath() + u'/' + creatMD5StringWithString(identifier);
}

bool QNDataCache::saveDataCacheWithIdentifier(const QByteArray &data, const QString &identifier)
{
    const QString path = creatDataPathWithString(identifier);
    if (platform::KeptFile::write(path, data))
        return true;
    QNStorageFailure::report(QNStorageFailure::kCache, path);
    return false;
}

std::optional<QByteArray> QNDataCache::getDataCacheWithIdentifier(const QString &identifier)
{
    // exchange() lets one thread do the check; others go on to read without waiting for it.
    if (!g_sizeChecked.exchange(true)) {
        const QString folder = cachePath();
        const qsizetype count = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size();
        // 99 entries stay, 100 are all removed, including those saved earlier in this run. The
        // folder goes too, and the path lookup below creates it again.
        if (count >= kMaxEntries)
            QDir(folder).removeRecursively();
    }
    QFile in(creatDataPathWithString(identifier));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An entry saved empty gives an empty array, distinct from the nullopt of a missing one.
    return in.readAll();
}

void QNDataCache::resetSizeCheckForTesting()
{
    g_sizeChecked = false;
}
