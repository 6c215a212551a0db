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

    // Creates the app root, the staging folder and the apps root's "Temp" when missing.
    static bool setupAppDir(const QString &appId);
    // Fails when the destination exists or the source is missing; a failure is logged.
    static bool copyItemAtPath(const QString &source, const QString &destination);
    // True when nothing was there or the removal worked.
    static bool removePath(const QString &path);
    static std::optional<QVariantMap> getCachedAppList();
    // Written atomically as an XML property list.
    static bool saveAppInfo(const QVariantMap &appList);
    static quint64 getCachedSize();
    static bool copyAppFile(const QString &appId);
    static bool copyAppZip(const QString &appId);
    static bool copyFrameworkZip();
    // Unpacks "TempZip.zip" (the path argument is not read) into the app's "Source": the old
    // folder is renamed aside first and put back when the new one cannot move in.
    static bool unzipAndMoveFile(const QString &zipPath, const QVariantMap &appInfo, const QString &appId);
    static bool unzipAndMoveFrameworkFile(const QString &zipPath);
    static void cleanDownloadZipDir();
    // The bundle folder holding the script framework ("HeraRes.bundle" beside the program).
    static QString frameworkBundlePath();
    // For a file its size; for a folder the sum over everything below it; 0 when nothing.
    static quint64 getFileSize(const QString &path);

private:
    // Replaces `target` by `staged`, keeping the old folder until the move worked.
    static bool replaceFolder(const QString &staged, const QString &target);
};
