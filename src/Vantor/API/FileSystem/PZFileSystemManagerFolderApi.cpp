/*
 * Answers a page's calls that list or change the entries under its virtual paths. Each handler
 * lets the base store the call, checks the virtual path and its area, and only then maps it with
 * realPath() and asks the disk. Tests that a change would make pointless, such as whether the
 * target is taken or the quota is used up, come before that change. The handlers share no state
 * but the disk, and each has answered by the time it returns. The helpers at the top give them one
 * common view of path parameters and areas.
 */
#include "PZFileSystemManagerFolderApi.h"

#include "KeptFile.h"

#include "PZFileSystemUtil.h"
#include "QNClassRegistry.h"
#include "QNZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
QVariantMap folderMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

std::optional<QString> folderPathParam(const QVariantMap &page, const char *key)
{
    const QVariant value = page.value(QLatin1String(key));
    // A number or list is not converted to text but counts as absent, so it ends in the same
    // answer as a missing path.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString folderShown(const std::optional<QString> &path) { return path ? *path : QStringLiteral("(null)"); }

bool folderValid(const std::optional<QString> &path)
{
    // A true result also promises that the path is present; the handlers dereference it afterwards
    // without asking again.
    return path && PZFileSystemUtil::hasSchemaWithPath(*path) && PZFileSystemUtil::staysInArea(*path);
}

bool folderArea(const QString &path, const char *area)
{
    const QString prefix = QStringLiteral("pzfile://") + QLatin1String(area);
    return path == prefix || path.startsWith(prefix + QLatin1Char('/'));
}

QString folderLastSegment(const QString &path)
{
    QString text = path;
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text.section(QLatin1Char('/'), -1);
}

// The answer of a write that the app's file quota (the store limit, over all its areas) stops.
QString folderQuotaMessage()
{
    return QStringLiteral("本地存储空间超出%1MB大小的限制").arg(FILE_LIMIT_SIZE / 1024 / 1024);
}

// Adds up the store folder at all depths, hidden entries included. Links count as 0, so a file is
// not counted again through a link to it; folders count with the size the system reports for them.
qint64 folderStoreSize()
{
    qint64 total = 0;
    QDirIterator it(PZFileSystemUtil::storePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().isSymLink() ? 0 : it.fileInfo().size();
    }
    return total;
}
} // namespace

void PZFileSystemManagerReaddirApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = folderPathParam(vueParams(), "dirPath");
    if (!folderValid(path)) {
        fail()(folderMessage(QStringLiteral("readdir:fail no such file or directory, readdir %1").arg(folderShown(path))));
        return;
    }
    // Only "usr" can be listed; a valid path in another area is refused before the disk is asked.
    if (!folderArea(*path, "usr")) {
        fail()(folderMessage(QStringLiteral("readdir:fail permission denied, readdir %1").arg(*path)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (!entry.exists()) {
        fail()(folderMessage(QStringLiteral("readdir:fail no such file or directory, readdir %1").arg(*path)));
        return;
    }
    if (!entry.isDir()) {
        fail()(folderMessage(QStringLiteral("readdir:fail not a director, readdir %1").arg(*path)));
        return;
    }
    const QDir dir(entry.filePath());
    if (!dir.isReadable()) {
        fail()(folderMessage(QStringLiteral("readdir:failed")));
        return;
    }
    // Gives bare names of one level, unsorted. The System filter brings in links that point
    // nowhere, which would otherwise be left out. An empty folder is a success with an empty list.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("readdir:ok")}, {QStringLiteral("files"), names}});
}

void PZFileSystemManagerMkdirApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = folderPathParam(vueParams(), "dirPath");
    if (!folderValid(path)) {
        fail()(folderMessage(QStringLiteral("mkdir:fail no such file or directory, mkdir %1").arg(folderShown(path))));
        return;
    }
    if (!folderArea(*path, "usr")) {
        fail()(folderMessage(QStringLiteral("mkdir:fail permission denied, mkdir %1").arg(*path)));
        return;
    }
    const QString real = PZFileSystemUtil::realPath(*path);
    // exists() follows links and says no for one that points nowhere, hence the second test. The
    // check is also needed for the recursive case, because mkpath() reports success for a folder
    // that is already there.
    if (QFileInfo::exists(real) || QFileInfo(real).isSymLink()) {
        fail()(folderMessage(QStringLiteral("mkdir:fail file already exists %1").arg(*path)));
        return;
    }
    const bool made = vueParams().value(QStringLiteral("recursive")).toBool() ? QDir().mkpath(real) : QDir().mkdir(real);
    if (!made)
        fail()(folderMessage(QStringLiteral("mkdir:fail no such file or directory, mkdir %1").arg(*path)));
    else
        success()(folderMessage(QStringLiteral("mkdir:ok")));
}

void PZFileSystemManagerRmdirApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = folderPathParam(vueParams(), "dirPath");
    if (!folderValid(path)) {
        fail()(folderMessage(QStringLiteral("rmdir:fail no such file or directory, rmdir %1").arg(folderShown(path))));
        return;
    }
    // The area folder itself has to stay, as the other calls resolve their paths below it; its
    // content can still be removed folder by folder.
    if (!folderArea(*path, "usr") || folderLastSegment(*path) == QLatin1String("usr")) {
        fail()(folderMessage(QStringLiteral("rmdir:fail permission denied, rmdir %1").arg(*path)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    // isDir() follows links, so a link to a folder would pass it; the second test keeps the call
    // from emptying the folder behind the link.
    if (!entry.isDir() || entry.isSymLink()) {
        fail()(folderMessage(QStringLiteral("rmdir:fail no such file or directory, rmdir %1").arg(*path)));
        return;
    }
    QDir dir(entry.filePath());
    // Hidden and System are named because isEmpty() skips such entries by default: a folder
    // holding only ".cache" would pass as empty and be deleted without "recursive".
    if (!dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) && !vueParams().value(QStringLiteral("recursive")).toBool()) {
        fail()(folderMessage(QStringLiteral("rmdir:fail directory not empty")));
        return;
    }
    // On a failure the removal goes on with whatever else it can delete, so a failed answer may
    // leave the folder partly emptied.
    if (dir.removeRecursively())
        success()(folderMessage(QStringLiteral("rmdir:ok")));
    else
        fail()(folderMessage(QStringLiteral("rmdir:failed")));
}

void PZFileSystemManagerUnlinkApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = folderPathParam(vueParams(), "filePath");
    // An absent or empty path has an answer of its own; past this point the path can be printed
    // without folderShown().
    if (!path || path->isEmpty()) {
        fail()(folderMessage(QStringLiteral("unlink:fail Cannot read property 'startsWith' of undefined")));
        return;
    }
    // Files of the "tmp" area are refused, while those in the other valid areas may be removed.
    if (!folderValid(path) || folderArea(*path, "tmp")) {
        fail()(folderMessage(QStringLiteral("unlink:fail permission denied, open %1").arg(*path)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (!entry.exists()) {
        fail()(folderMessage(QStringLiteral("unlink:fail no such file or directory %1").arg(*path)));
        return;
    }
    // exists() has already ruled out a link that points nowhere, so this leaves files and links to
    // files. For a link, remove() deletes the link and not its target.
    if (entry.isDir()) {
        fail()(folderMessage(QStringLiteral("unlink:fail operation not permitted, unlink  %1").arg(*path)));
        return;
    }
    if (QFile::remove(entry.filePath()))
        success()(folderMessage(QStringLiteral("unlink:ok")));
    else
        fail()(folderMessage(QStringLiteral("unlink:failed")));
}

void PZFileSystemManagerRenameApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> oldPath = folderPathParam(vueParams(), "oldPath");
    const std::optional<QString> newPath = folderPathParam(vueParams(), "newPath");
    // The source may lie in any area, so a file can be moved from "tmp" to "usr"; only the target
    // is limited to "usr" below.
    if (!folderValid(oldPath) || !folderValid(newPath)) {
        fail()(folderMessage(QStringLiteral("rename:fail no such file or directory, rename %1").arg(folderShown(oldPath))));
        return;
    }
    if (!folderArea(*newPath, "usr") || folderLastSegment(*newPath) == QLatin1String("usr")) {
        // Both paths go into one arg() call, which fills the two places at once. With two calls in
        // a row, a "%2" inside the old path would be replaced by the new one.
        fail()(folderMessage(QStringLiteral("rename:fail permission denied, rename %1 -> %2").arg(*oldPath, *newPath)));
        return;
    }
    // No quota test is made: the quota runs over all areas, and a move leaves their sum as it is.
    const QString from = PZFileSystemUtil::realPath(*oldPath);
    const QString to = PZFileSystemUtil::realPath(*newPath);
    if (!QFileInfo::exists(from)) {
        fail()(folderMessage(QStringLiteral("rename:fail no such file or directory, rename %1").arg(*oldPath)));
        return;
    }
    // Never over an existing entry, never into a missing folder, never an area folder itself.
    const bool areaFolder = from == PZFileSystemUtil::realPath(QStringLiteral("pzfile://usr"))
                            || from == PZFileSystemUtil::tmpPath() || from == PZFileSystemUtil::storePath();
    // rename() stands last in the chain, so it runs only when nothing forbids it. The prefix test
    // stops a folder from moving into itself, as from "/u/a" to "/u/a/b"; its slash still lets
    // "/u/a" become "/u/ab".
    if (areaFolder || QFileInfo::exists(to) || QFileInfo(to).isSymLink() || !QFileInfo(QFileInfo(to).absolutePath()).isDir()
        || to.startsWith(from + QLatin1Char('/')) || !QDir().rename(from, to)) {
        fail()(folderMessage(QStringLiteral("rename:failed")));
        return;
    }
    success()(folderMessage(QStringLiteral("rename:ok")));
}

void PZFileSystemManagerCopyFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> src = folderPathParam(vueParams(), "srcPath");
    const std::optional<QString> dest = folderPathParam(vueParams(), "destPath");
    if (!folderValid(src) || !folderValid(dest)) {
        fail()(folderMessage(QStringLiteral("copyFile:fail no such file or directory, copyFile %1").arg(folderShown(src))));
        return;
    }
    // Built only after both paths are known to be present, since it dereferences them. Several
    // refusals below share it, and so does a copy that fails.
    const QString denied = QStringLiteral("copyFile:fail permission denied, copyFile %1  -> %2").arg(*src, *dest);
    if (!folderArea(*dest, "usr")) {
        fail()(folderMessage(denied));
        return;
    }
    const QFileInfo from(PZFileSystemUtil::realPath(*src));
    const QString to = PZFileSystemUtil::realPath(*dest);
    if (!from.exists()) {
        fail()(folderMessage(QStringLiteral("copyFile:fail no such file or directory, copyFile %1").arg(*src)));
        return;
    }
    // Folders are not copied, not even empty ones.
    if (from.isDir()) {
        fail()(folderMessage(denied));
        return;
    }
    // The target's folder must exist; the copy does not make it.
    if (!QFileInfo(QFileInfo(to).absolutePath()).isDir()) {
        fail()(folderMessage(QStringLiteral("copyFile:fail no such file or directory, copyFile %1").arg(*dest)));
        return;
    }
    if (QFileInfo(to).isDir()) {
        fail()(folderMessage(denied));
        return;
    }
    // A copy onto itself would remove the file before copying it: the file stays, and the
    // answer is the one a failed copy gives.
    if (QFileInfo::exists(to) && QFileInfo(to).canonicalFilePath() == from.canonicalFilePath()) {
        // Canonical paths have their links resolved, so a target that is a link to the source
        // counts as the source itself.
        fail()(folderMessage(denied));
        return;
    }
    // The size of a file the copy will replace is passed along; a new target passes 0.
    if (!PZFileSystemUtil::fitsQuota(FILE_LIMIT_SIZE, from.size(), QFileInfo(to).isFile() ? QFileInfo(to).size() : 0)) {
        fail()(folderMessage(folderQuotaMessage()));
        return;
    }
    // The copy replaces the old file only once it is whole: a copy that cannot finish keeps it.
    if (platform::KeptFile::copy(from.filePath(), to))
        success()(folderMessage(QStringLiteral("copyFile:ok")));
    else
        fail()(folderMessage(denied));
}

// Moves a file from "tmp" into the store folder under its own name and answers with its new
// virtual path. The temporary path is gone afterwards, so a page has to go on with
// "savedFilePath".
void PZFileSystemManagerSaveFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> temp = folderPathParam(vueParams(), "tempFilePath");
    // Used only for the two refusals below; it does not choose where the file goes. When absent it
    // reads as empty text.
    const QString filePath = vueParams().value(QStringLiteral("filePath")).toString();
    if (!folderValid(temp) || !folderArea(*temp, "tmp")) {
        fail()(folderMessage(QStringLiteral("saveFile:fail tempFilePath file not exist")));
        return;
    }
    if (PZFileSystemUtil::isTmpDirWithPath(filePath)) {
        fail()(folderMessage(QStringLiteral("saveFile:fail permission denied, open %1").arg(filePath)));
        return;
    }
    if (PZFileSystemUtil::isUsrDirWithPath(filePath)) {
        fail()(folderMessage(QStringLiteral("saveFile:fail EISDIR: illegal operation on a directory, read %1").arg(filePath)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*temp));
    if (!entry.exists()) {
        fail()(folderMessage(QStringLiteral("saveFile:fail tempFilePath file not exist")));
        return;
    }
    if (entry.isDir()) {
        fail()(folderMessage(QStringLiteral("saveFile:fail EISDIR: illegal operation on a directory, read")));
        return;
    }
    // Measured against the store folder alone, which does not hold the temporary file yet, so its
    // size is added. Reaching the limit exactly is allowed: with a limit of 10 and 7 in store, a
    // file of 3 fits and one of 4 does not.
    if (folderStoreSize() + entry.size() > FILE_LIMIT_SIZE) {
        fail()(folderMessage(folderQuotaMessage()));
        return;
    }
    const QString stored = PZFileSystemUtil::storePath() + QLatin1Char('/') + entry.fileName();
    // A stored file is not replaced: a second temporary file named "a.png" fails here and stays in
    // "tmp".
    if (QFileInfo::exists(stored) || !QFile::rename(entry.filePath(), stored)) {
        fail()(folderMessage(QStringLiteral("saveFile:fail")));
        return;
    }
    // The page gets the pzfile form of the path, not the real location on disk.
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("saveFile:ok")},
                          {QStringLiteral("savedFilePath"), PZFileSystemUtil::schemePathWithRealPath(stored)}});
}

void PZFileSystemManagerUnzipApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> zip = folderPathParam(vueParams(), "zipFilePath");
    // Made early because it serves twice: for a missing archive, and for a target folder that
    // cannot be made.
    const QString missing = QStringLiteral("unzip:fail no such file or directory, unzip %1").arg(folderShown(zip));
    // Only a missing entry is "no such file": a folder in its place goes on and fails as an
    // archive that cannot be read.
    if (!folderValid(zip) || !QFileInfo::exists(PZFileSystemUtil::realPath(*zip))) {
        fail()(folderMessage(missing));
        return;
    }
    // A target that is not a text counts as absent, as every path parameter does.
    const QString target = folderPathParam(vueParams(), "targetPath").value_or(QString());
    QString folder;
    // Without a target the archive is unpacked straight into "usr".
    if (target.isEmpty())
        folder = PZFileSystemUtil::realPath(QStringLiteral("pzfile://usr"));
    else if (folderValid(target) && folderArea(target, "usr"))
        folder = PZFileSystemUtil::realPath(target);
    else {
        fail()(folderMessage(QStringLiteral("unzip:fail permission denied, unzip %1").arg(*zip)));
        return;
    }
    // Remembers whether this call makes the folder, so that a failure takes away only a folder of
    // its own. mkdir() makes a single level, so the target's parent must exist.
    const bool made = !QFileInfo::exists(folder);
    if (made && !QDir().mkdir(folder)) {
        fail()(folderMessage(missing));
        return;
    }
    // Catches a file that already has the target's name, which exists() accepted above.
    if (!QFileInfo(folder).isDir()) {
        fail()(folderMessage(QStringLiteral("unzip:fail unzip failed")));
        return;
    }
    // Every entry judged before anything is written; a refused archive leaves the folder as it
    // was. What it may unpack is what is left of the app's quota.
    QNZipReader::Limits limits;
    // The smaller bound wins: if the reader allowed 100 bytes and the quota had 30 left, 30 would
    // count. The reader's own default still holds when the quota has more room.
    limits.maxTotalBytes = qMin(limits.maxTotalBytes, PZFileSystemUtil::quotaLeft(FILE_LIMIT_SIZE));
    const QNZipReader::Result result = QNZipReader::extract(PZFileSystemUtil::realPath(*zip), folder, limits);
    // A refused archive leaves no folder of its own behind (the reader left it empty).
    if (!result.ok && made)
        QDir().rmdir(folder);
    // An archive stopped by a limit gets the quota message; other failures share one general text.
    if (result.ok)
        success()(folderMessage(QStringLiteral("unzip:ok")));
    else if (result.overLimit)
        fail()(folderMessage(folderQuotaMessage()));
    else
        fail()(folderMessage(QStringLiteral("unzip:fail unzip failed")));
}

// The dispatch finds these classes by the names entered here. A synchronous twin is entered
// separately from its base, and unzip is entered in the asynchronous form alone.
void PZFileSystemManagerFolderApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZFileSystemManagerReaddirApi>();
    registry.registerClass<PZFileSystemManagerReaddirSyncApi>();
    registry.registerClass<PZFileSystemManagerMkdirApi>();
    registry.registerClass<PZFileSystemManagerMkdirSyncApi>();
    registry.registerClass<PZFileSystemManagerRmdirApi>();
    registry.registerClass<PZFileSystemManagerRmdirSyncApi>();
    registry.registerClass<PZFileSystemManagerUnlinkApi>();
    registry.registerClass<PZFileSystemManagerUnlinkSyncApi>();
    registry.registerClass<PZFileSystemManagerRenameApi>();
    registry.registerClass<PZFileSystemManagerRenameSyncApi>();
    registry.registerClass<PZFileSystemManagerCopyFileApi>();
    registry.registerClass<PZFileSystemManagerCopyFileSyncApi>();
    registry.registerClass<PZFileSystemManagerSaveFileApi>();
    registry.registerClass<PZFileSystemManagerSaveFileSyncApi>();
    registry.registerClass<PZFileSystemManagerUnzipApi>();
}

#include "moc_PZFileSystemManagerFolderApi.cpp"
