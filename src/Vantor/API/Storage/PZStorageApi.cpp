#include "PZStorageApi.h"

#include "PZFileSystemManager.h"
#include "PZPAppManager.h"
#include "PZStorageUtil.h"
#include "QNClassRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace {
QVariantMap storageMessage(const QString &text)
{
    return {{QStringLiteral("errMsg"), text}};
}

QVariantMap storageRead(const QString &path)
{
    return path.isEmpty() ? QVariantMap() : PZStorageUtil::dictionaryWithFilePath(path).value_or(QVariantMap());
}
} // namespace

QString PZSetStorageApi::storeFilePath()
{
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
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
    if (PZStorageUtil::saveDictionary(store, path))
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
    PZStorageUtil::saveDictionary(store, path);
    success()(storageMessage(QStringLiteral("removeStorage:ok")));
}

void PZClearStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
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
