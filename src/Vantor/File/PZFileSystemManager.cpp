#include "PZFileSystemManager.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString pzfsJoin(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + name;
}

QString pzfsAppChild(const QString &appId, const char *name)
{
    return pzfsJoin(PZFileSystemManager::appRootDirPath(appId), QString::fromLatin1(name));
}
} // namespace

QString PZFileSystemManager::documentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
}

QString PZFileSystemManager::libraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Library");
}

QString PZFileSystemManager::temporaryPath()
{
    // The app's own temporary folder inside its data folder: the staging files never sit in a
    // folder other users may write.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tmp/");
}

QString PZFileSystemManager::packageRootPath()
{
    return documentsPath() + QStringLiteral("/Vantor");
}

bool PZFileSystemManager::isValidAppId(const QString &appId)
{
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return segment.match(appId).hasMatch();
}

QString PZFileSystemManager::projectRootDirPath()
{
    return pzfsJoin(libraryPath(), QString::fromLatin1(PROJECT_ROOT));
}

QString PZFileSystemManager::projectRootAppsDirPath()
{
    return pzfsJoin(projectRootDirPath(), QString::fromLatin1(PROJECT_ROOT_App));
}

QString PZFileSystemManager::frameworkRootPath()
{
    return pzfsJoin(projectRootDirPath(), QString::fromLatin1(PROJECT_ROOT_Framework));
}

QString PZFileSystemManager::unzipTempDir()
{
    return temporaryPath() + QStringLiteral("%1_Temp").arg(QString::fromLatin1(PROJECT_ROOT)) + QStringLiteral("/Temp");
}

QString PZFileSystemManager::tempZipPath()
{
    return pzfsJoin(unzipTempDir(), QStringLiteral("TempZip.zip"));
}

QString PZFileSystemManager::tempDownloadZipPath()
{
    return pzfsJoin(unzipTempDir(), QStringLiteral("DownloadZip.zip"));
}

QString PZFileSystemManager::tempDownloadZipInfoFilePath()
{
    return pzfsJoin(unzipTempDir(), QStringLiteral("DownloadZip"));
}

QString PZFileSystemManager::appRootDirPath(const QString &appId)
{
    if (!isValidAppId(appId))
        return {};
    return pzfsJoin(projectRootAppsDirPath(), appId);
}

QString PZFileSystemManager::appSourceDirPath(const QString &appId)
{
    return pzfsAppChild(appId, "Source");
}

QString PZFileSystemManager::appTempDirPath(const QString &appId)
{
    return pzfsAppChild(appId, PZP_FILE_DIR_TMP);
}

QString PZFileSystemManager::appPersistentDirPath(const QString &appId)
{
    return pzfsAppChild(appId, PZP_FILE_DIR_STORE);
}

QString PZFileSystemManager::appUsrDirPath(const QString &appId)
{
    return pzfsAppChild(appId, PZP_FILE_DIR_USR);
}

QString PZFileSystemManager::appStorageDirPath(const QString &appId)
{
    return pzfsAppChild(appId, "Storage");
}

QString PZFileSystemManager::appServiceEnterencePath(const QString &appId)
{
    return pzfsJoin(appSourceDirPath(appId), QStringLiteral("service.html"));
}
