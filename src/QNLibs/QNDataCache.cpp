#include "QNDataCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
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
    QSaveFile out(creatDataPathWithString(identifier));
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

std::optional<QByteArray> QNDataCache::getDataCacheWithIdentifier(const QString &identifier)
{
    if (!g_sizeChecked.exchange(true)) {
        const QString folder = cachePath();
        const qsizetype count = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size();
        if (count >= kMaxEntries)
            QDir(folder).removeRecursively();
    }
    QFile in(creatDataPathWithString(identifier));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

void QNDataCache::resetSizeCheckForTesting()
{
    g_sizeChecked = false;
}
