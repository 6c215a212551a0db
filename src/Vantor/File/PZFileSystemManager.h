#pragma once
// Where the container keeps its files, and the operations that name, create, fill and measure
// those folders. Everything lives inside the app's data folder: "Documents" holds the package
// root ("Vantor", one package folder per mini program), "Library" the private root
// ("PZAppPrivate": the script framework, the apps root with "apps.list" and one app root per
// mini program with its storage and page folders). Class operations only; synchronous, on the
// caller's thread (the main thread). Installations share "TempZip.zip", the unpacking folder
// and "apps.list", so they never run at the same time.
//
// An appId joins paths only when it is one plain segment (PZFileSystemManager::isValidAppId):
// any other text names no folder (empty path), so a name from outside never leaves the roots.

#include <QString>
#include <QVariantMap>
#include <optional>

inline constexpr char PROJECT_ROOT[] = "PZAppPrivate";
inline constexpr char PROJECT_ROOT_App[] = "PZApp";
inline constexpr char PROJECT_ROOT_Framework[] = "framework";
inline constexpr char PZP_FILE_DIR_TMP[] = "tmp";
inline constexpr char PZP_FILE_DIR_STORE[] = "store";
inline constexpr char PZP_FILE_DIR_USR[] = "usr";
inline constexpr char PZP_FILE_SCHEMA[] = "pzfile://";

class PZFileSystemManager
{
public:
    // The app's Documents and Library folders (inside the app data folder) and the
    // per-application temporary folder (ending in a separator).
    static QString documentsPath();
    static QString libraryPath();
    static QString temporaryPath();
    // Documents/"Vantor".
    static QString packageRootPath();

    // One non-empty run of [A-Za-z0-9_-].
    static bool isValidAppId(const QString &appId);

    static QString projectRootDirPath();
    static QString projectRootAppsDirPath();
    static QString frameworkRootPath();
    static QString unzipTempDir();
    static QString tempZipPath();
    static QString tempDownloadZipPath();
    static QString tempDownloadZipInfoFilePath();
    static QString appRootDirPath(const QString &appId);
    static QString appSourceDirPath(const QString &appId);
    static QString appTempDirPath(const QString &appId);
    static QString appPersistentDirPath(const QString &appId);
    static QString appUsrDirPath(const QString &appId);
    static QString appStorageDirPath(const QString &appId);
    static QString appServiceEnterencePath(const QString &appId);
};
