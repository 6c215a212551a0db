#include "PZFileSystemManager.h"

#include "KeptFile.h"

#include "PZPLog.h"
#include "QNPlistUtil.h"
#include "QNZipReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <QRegularExpression>

#include <algorithm>
#include <QStandardPaths>

#include <sys/stat.h>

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
    // One or more of [A-Za-z0-9_-] and nothing else, the whole text (a trailing line break too):
    // looked at character by character, as every path of an app asks it.
    return !appId.isEmpty() && std::all_of(appId.cbegin(), appId.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
    });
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

namespace {
QString pzfsUnpackFolder()
{
    // A sibling of the staging folder: its path with "UnzipFiles" appended.
    return PZFileSystemManager::unzipTempDir() + QStringLiteral("UnzipFiles");
}

void pzfsLog(const QString &line)
{
    if (PZPLog::enabled())
        PZPLog::write(line);
}

void pzfsWriteValue(QXmlStreamWriter &xml, const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        xml.writeStartElement(QStringLiteral("dict"));
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            xml.writeTextElement(QStringLiteral("key"), it.key());
            pzfsWriteValue(xml, it.value());
        }
        xml.writeEndElement();
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant &element : value.toList())
            pzfsWriteValue(xml, element);
        xml.writeEndElement();
        return;
    }
    case QMetaType::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
        return;
    case QMetaType::Double:
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
        return;
    default:
        // A null has no form in a property list: it is kept as an empty text.
        xml.writeTextElement(QStringLiteral("string"), value.isNull() ? QString() : value.toString());
        return;
    }
}
} // namespace

bool PZFileSystemManager::setupAppDir(const QString &appId)
{
    const QString root = appRootDirPath(appId);
    if (root.isEmpty())
        return false;
    bool ok = QDir().mkpath(root);
    ok = QDir().mkpath(unzipTempDir()) && ok;
    ok = QDir().mkpath(projectRootAppsDirPath() + QStringLiteral("/Temp")) && ok;
    return ok;
}

bool PZFileSystemManager::copyItemAtPath(const QString &source, const QString &destination)
{
    const QFileInfo info(source);
    bool ok = false;
    if (info.isFile() && !QFileInfo::exists(destination)) {
        QDir().mkpath(QFileInfo(destination).absolutePath());
        ok = platform::KeptFile::copy(source, destination);
    }
    if (!ok)
        pzfsLog(QStringLiteral("copyFile_failure %1 -> %2").arg(source, destination));
    return ok;
}

bool PZFileSystemManager::removePath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const bool ok = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!ok)
        pzfsLog(QStringLiteral("remove_failure %1").arg(path));
    return ok;
}

std::optional<QVariantMap> PZFileSystemManager::getCachedAppList()
{
    const QVariant list = QNPlistUtil::readPlistWithPath(projectRootAppsDirPath() + QStringLiteral("/apps.list"));
    if (list.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return list.toMap();
}

bool PZFileSystemManager::saveAppInfo(const QVariantMap &appList)
{
    QDir().mkpath(projectRootAppsDirPath());
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    pzfsWriteValue(xml, appList);
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && platform::KeptFile::write(projectRootAppsDirPath() + QStringLiteral("/apps.list"), bytes);
}

quint64 PZFileSystemManager::getCachedSize()
{
    const std::optional<QVariantMap> list = getCachedAppList();
    if (!list)
        return 0;
    quint64 total = 0;
    for (auto it = list->cbegin(); it != list->cend(); ++it) {
        const QString root = appRootDirPath(it.key());
        if (!root.isEmpty())
            total += getFileSize(root);
    }
    return total;
}

bool PZFileSystemManager::copyAppFile(const QString &appId)
{
    return copyFrameworkZip() && copyAppZip(appId);
}

bool PZFileSystemManager::copyAppZip(const QString &appId)
{
    if (!QFileInfo::exists(tempDownloadZipPath()))
        return true;
    removePath(tempZipPath());
    bool result = true;
    if (copyItemAtPath(tempDownloadZipPath(), tempZipPath())) {
        const QVariant info = QNPlistUtil::readPlistWithPath(tempDownloadZipInfoFilePath());
        if (info.metaType().id() == QMetaType::QVariantMap)
            result = unzipAndMoveFile(tempZipPath(), info.toMap(), appId);
    }
    if (result) {
        removePath(tempZipPath());
        removePath(tempDownloadZipPath());
        removePath(tempDownloadZipInfoFilePath());
    }
    return result;
}

QString PZFileSystemManager::frameworkBundlePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/HeraRes.bundle");
}

bool PZFileSystemManager::copyFrameworkZip()
{
    if (!QFileInfo(frameworkBundlePath()).isDir()) {
        pzfsLog(QStringLiteral("HeraRes.bundle is missing"));
        return false;
    }
    const QString frameworkZip = frameworkBundlePath() + QStringLiteral("/framework.zip");
    if (!QFileInfo(frameworkZip).isFile()) {
        pzfsLog(QStringLiteral("framework.zip is missing"));
        return false;
    }
    QDir().mkpath(unzipTempDir());
    removePath(tempZipPath());
    if (!copyItemAtPath(frameworkZip, tempZipPath()))
        return false;
    const bool ok = unzipAndMoveFrameworkFile(tempZipPath());
    if (ok)
        removePath(tempZipPath());
    else
        pzfsLog(QStringLiteral("unzip and move framework failed!"));
    return ok;
}

bool PZFileSystemManager::replaceFolder(const QString &staged, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString aside = target + QStringLiteral(".old");
    removePath(aside);
    const bool hadOld = QFileInfo(target).isDir();
    if (hadOld && !QDir().rename(target, aside)) {
        pzfsLog(QStringLiteral("move_failure %1").arg(target));
        return false;
    }
    if (!QDir().rename(staged, target)) {
        pzfsLog(QStringLiteral("move_failure %1 -> %2").arg(staged, target));
        if (hadOld)
            QDir().rename(aside, target);
        return false;
    }
    removePath(aside);
    return true;
}

bool PZFileSystemManager::unzipAndMoveFile(const QString &, const QVariantMap &appInfo, const QString &appId)
{
    const QString source = appSourceDirPath(appId);
    if (source.isEmpty() || !QNZipReader::canOpen(tempZipPath())) {
        pzfsLog(QStringLiteral("unzipFile_failure"));
        return false;
    }
    removePath(pzfsUnpackFolder());
    const QNZipReader::Result unpacked = QNZipReader::extract(tempZipPath(), pzfsUnpackFolder());
    if (!unpacked.ok) {
        pzfsLog(QStringLiteral("unzipFile_failure"));
        removePath(pzfsUnpackFolder());
        return false;
    }
    removePath(pzfsUnpackFolder() + QStringLiteral("/__MACOSX"));
    if (!replaceFolder(pzfsUnpackFolder(), source)) {
        pzfsLog(QStringLiteral("copyFile_failure"));
        return false;
    }
    QVariantMap list = getCachedAppList().value_or(QVariantMap());
    list.insert(appId, appInfo);
    const bool saved = saveAppInfo(list);
    pzfsLog(saved ? QStringLiteral("copyFile_success") : QStringLiteral("copyFile_failure"));
    return saved;
}

bool PZFileSystemManager::unzipAndMoveFrameworkFile(const QString &)
{
    pzfsLog(QStringLiteral("unzipFramework"));
    if (!QNZipReader::canOpen(tempZipPath())) {
        pzfsLog(QStringLiteral("unzipFramework_failure  error: 文件不能解压"));
        return false;
    }
    removePath(pzfsUnpackFolder());
    const QNZipReader::Result unpacked = QNZipReader::extract(tempZipPath(), pzfsUnpackFolder());
    if (!unpacked.ok) {
        pzfsLog(QStringLiteral("unzipFramework_failure  error: 解压文件失败"));
        removePath(pzfsUnpackFolder());
        return false;
    }
    pzfsLog(QStringLiteral("unzipFramework_success"));
    removePath(pzfsUnpackFolder() + QStringLiteral("/__MACOSX"));
    pzfsLog(QStringLiteral("copyFramework"));
    const bool moved = replaceFolder(pzfsUnpackFolder(), frameworkRootPath());
    pzfsLog(moved ? QStringLiteral("copyFramework_success") : QStringLiteral("copyFramework_failure"));
    return moved;
}

void PZFileSystemManager::cleanDownloadZipDir()
{
    if (QFileInfo::exists(tempDownloadZipPath())) {
        removePath(tempDownloadZipPath());
        removePath(tempDownloadZipInfoFilePath());
    }
}

quint64 PZFileSystemManager::getFileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    if (!info.isDir())
        return quint64(info.size());
    quint64 total = 0;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Every entry counts with the size the file system reports for it, folders' own
        // entries included; a link counts as itself and is not followed.
        struct stat entry {};
        if (::lstat(QFile::encodeName(it.filePath()).constData(), &entry) == 0 && entry.st_size > 0)
            total += quint64(entry.st_size);
    }
    return total;
}
