#pragma once
// The mini-app package cache and its publish checks. The cache is the folder "PZMiniApp" in the
// app's documents folder, one folder per SDK app key holding the unpacked pages; the package
// record (the publish answer applied last) is kept per app key in secure storage. The single
// check asks for the SDK's own app key, the batch check for a list; an answer that names an
// update starts the download (PZDownFileManager). Class operations only; GUI thread.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class PZFileManager
{
public:
    // The app's documents folder (tests point the app data folder elsewhere).
    static QString documentsPath();
    static QString cacheRoot();
    static QString appFolder(const QString &appKey);
    // The page file of `path` in the current app key's folder; empty for a path that could
    // leave it ("..", absolute, backslashes, empty pieces).
    static QString pageFilePath(const QString &path);
    static bool isSafePagePath(const QString &path);
    static bool checkFile(const QString &path);

    static void loadModule();
    static void loadModuleWithUrl(const QString &url);
    static void getPublishNewestVersionAppKeys(const QStringList &appKeys);
    static void getPublishNewestVersionParams(const QVariantMap &params);

    // The package record of `appKey`; none when nothing is stored.
    static std::optional<QVariantMap> packageRecord(const QString &appKey);
    static bool setPackageRecord(const QString &appKey, const QVariantMap &record);
    static void removePackageRecord(const QString &appKey);
    // Deletes the whole cache and the current app key's record; the stored environment stays.
    static void clearCache();

    // The host app's short version sent with every check.
    static QString appVersion();

private:
    // Clears the cache and the record when the environment changed; `store` keeps the new one.
    static void checkEnvironment(bool store);
};
