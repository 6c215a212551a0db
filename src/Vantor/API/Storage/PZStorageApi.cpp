#include "PZStorageApi.h"

#include "PZFileSystemManager.h"
#include "PZPAppManager.h"
#include "PZStorageUtil.h"
#include "QNClassRegistry.h"
#include "QNClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
QVariantMap storageMessage(const QString &text)
{
    return {{QStringLiteral("errMsg"), text}};
}

// What identifies one state of a store file on disk. An atomic replace (ours, or anybody's)
// gives a new file; an in-place write changes the size or the modification time.
struct StoreStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 file = 0;
    quint64 device = 0;

    bool operator==(const StoreStamp &other) const
    {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
            && changedNs == other.changedNs && file == other.file && device == other.device;
    }
};

StoreStamp stampOf(const QString &path)
{
    StoreStamp stamp;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.file = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

// The last store read, kept while its file is unchanged: a page that reads many keys in a row
// parses the file once. Every call still looks at the file, so a change made outside is read
// at the next call. Calls arrive on the main thread only.
struct StoreCache
{
    QString path;
    StoreStamp stamp;
    QVariantMap store;
    bool valid = false;
};

StoreCache &storeCache()
{
    static StoreCache cache;
    return cache;
}

void forgetStore() { storeCache() = StoreCache(); }

// File times tick coarsely: a write in the same tick as the one read could keep both the size
// and the modification time. A file last modified longer ago than this when it is read gets
// another time from any later write, so only such a read is kept. The app's clock follows the
// system clock the file system stamps with (a test that moves it only changes what is kept).
constexpr qint64 kSettledNs = 100 * 1000000LL;

QVariantMap storageRead(const QString &path)
{
    if (path.isEmpty())
        return QVariantMap();
    StoreCache &cache = storeCache();
    const StoreStamp stamp = stampOf(path);
    if (!stamp.exists) {
        forgetStore();
        return QVariantMap();
    }
    if (cache.valid && cache.path == path && cache.stamp == stamp)
        return cache.store;
    const qint64 readAtNs = QNClock::nowMs() * 1000000;
    QVariantMap store = PZStorageUtil::dictionaryWithFilePath(path).value_or(QVariantMap());
    // Kept only when nothing moved the file while it was read, and its time is settled.
    if (stampOf(path) == stamp && readAtNs - stamp.modifiedNs > kSettledNs) {
        cache.path = path;
        cache.stamp = stamp;
        cache.store = store;
        cache.valid = true;
    } else {
        forgetStore();
    }
    return store;
}

bool storageSave(const QVariantMap &store, const QString &path)
{
    forgetStore();
    return PZStorageUtil::saveDictionary(store, path);
}
} // namespace

QString PZSetStorageApi::storeFilePath()
{
    // The store of the app whose page called, never merely the one on screen.
    const PZPAppManager &manager = PZPAppManager::sharedManager();
    const std::optional<QString> calling = PZPAppApi::CallingApp::appId();
    const PZPAppPtr app = calling ? manager.runningApp(*calling) : manager.currentApp();
    if (!app)
        return {};
    const QString folder = PZFileSystemManager::appStorageDirPath(app->appInfo.appId);
    // The user id becomes part of a file name: one that could name another folder has no store.
    const QString user = app->appInfo.userId.isNull() ? QStringLiteral("(null)") : app->appInfo.userId;
    if (folder.isEmpty() || user.contains(QLatin1Char('/')) || user.contains(QLatin1Char('\\')) || user.contains(QChar(0)))
        return {};
    return QStringLiteral("%1/storage_%2").arg(folder, user);
}

void PZSetStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key")) || !page.contains(QStringLiteral("data"))) {
        fail()(storageMessage(QStringLiteral("setStorage:fail key is empty")));
        return;
    }
    const QVariant key = page.value(QStringLiteral("key"));
    const QVariant data = page.value(QStringLiteral("data"));
    const QString path = storeFilePath();
    if (path.isEmpty() || key.typeId() != QMetaType::QString) {
        fail()(storageMessage(QStringLiteral("setStorage:failed")));
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QFileInfo file(path);
    if (file.exists()) {
        const std::optional<QByteArray> entry = PZStorageUtil::dataWithDictionary({{key.toString(), data}});
        const double estimate = double(file.size()) + double(entry ? entry->size() : 0);
        if (estimate > double(STORAGE_LIMIT_SIZE)) {
            fail()(storageMessage(QStringLiteral("setStorage:failed")));
            return;
        }
    }
    QVariantMap store = storageRead(path);
    store.insert(key.toString(), data);
    if (storageSave(store, path))
        success()(storageMessage(QStringLiteral("setStorage:ok")));
    else
        fail()(storageMessage(QStringLiteral("setStorage:failed")));
}

void PZGetStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key"))) {
        fail()(storageMessage(QStringLiteral("getStorage:fail key is empty")));
        return;
    }
    const QVariantMap store = storageRead(PZSetStorageApi::storeFilePath());
    const QString key = page.value(QStringLiteral("key")).toString();
    if (page.value(QStringLiteral("key")).typeId() != QMetaType::QString || !store.contains(key)) {
        fail()(storageMessage(QStringLiteral("getStorage:fail data not found")));
        return;
    }
    success()(store.value(key));
}

void PZRemoveStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key"))) {
        fail()(storageMessage(QStringLiteral("removeStorage:fail key is empty")));
        return;
    }
    const QString path = PZSetStorageApi::storeFilePath();
    QVariantMap store = storageRead(path);
    const QString key = page.value(QStringLiteral("key")).toString();
    if (page.value(QStringLiteral("key")).typeId() != QMetaType::QString || !store.contains(key)) {
        fail()(storageMessage(QStringLiteral("getStorage:fail data not found")));
        return;
    }
    store.remove(key);
    storageSave(store, path);
    success()(storageMessage(QStringLiteral("removeStorage:ok")));
}

void PZClearStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
    forgetStore();
    if (path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path))
        success()(storageMessage(QStringLiteral("clearStorage:ok")));
    else
        fail()(storageMessage(QStringLiteral("clearStorage:failed")));
}

void PZGetStorageInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
    const QVariantMap store = storageRead(path);
    QVariant currentSize = 0;
    if (!store.isEmpty()) {
        // Kilobytes to two decimals, read back as a single-precision number: 1536 bytes are 1.5.
        const QString twoDecimals = QString::asprintf("%.2f", double(QFileInfo(path).size()) / 1024.0);
        currentSize = double(twoDecimals.toFloat());
    }
    success()(QVariantMap{{QStringLiteral("keys"), QVariant(QStringList(store.keys()))},
                          {QStringLiteral("currentSize"), currentSize},
                          {QStringLiteral("limitSize"), qulonglong(STORAGE_LIMIT_SIZE / 1024)}});
}

void PZStorageApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZSetStorageApi>();
    registry.registerClass<PZSetStorageSyncApi>();
    registry.registerClass<PZGetStorageApi>();
    registry.registerClass<PZGetStorageSyncApi>();
    registry.registerClass<PZRemoveStorageApi>();
    registry.registerClass<PZRemoveStorageSyncApi>();
    registry.registerClass<PZClearStorageApi>();
    registry.registerClass<PZClearStorageSyncApi>();
    registry.registerClass<PZGetStorageInfoApi>();
    registry.registerClass<PZGetStorageInfoSyncApi>();
}

#include "moc_PZStorageApi.cpp"
