/*
 * Serves the page's calls that save, list, query, remove, hash and show files. Each override first
 * hands the parameters and the handler to the base class; those that take a path then read it from
 * vueParams(), check it by text and by real place, and only after that touch the file. A refused
 * call ends with one fail and returns. No index of saved files is kept: the store folder itself is
 * the record, so what lies there is what the list reports.
 */
#include "PZSavedFileApi.h"

#include "PZFileSystemManagerFolderApi.h"
#include "PZFileSystemUtil.h"
#include "QNClassRegistry.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {
QVariantMap savedMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

std::optional<QString> savedPathParam(const QVariantMap &page, const char *key)
{
    const QVariant value = page.value(QLatin1String(key));
    // A missing value and one of another type are treated alike: the number 5 is not turned into
    // "5".
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool savedValid(const std::optional<QString> &path)
{
    // The order matters: the first test guards the dereferences after it. True does not promise
    // that the file exists, since staysInArea accepts a new name under a folder inside the area;
    // callers test for existence themselves.
    return path && PZFileSystemUtil::hasSchemaWithPath(*path) && PZFileSystemUtil::staysInArea(*path);
}

bool savedInStore(const QString &path)
{
    return path == QLatin1String("pzfile://store") || path.startsWith(QLatin1String("pzfile://store/"));
}

qint64 savedCreateTime(const QFileInfo &info)
{
    // Not every file system records a birth time. The fallback, the time of the last metadata
    // change, can move later, for example when permissions change.
    const QDateTime born = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    return born.toSecsSinceEpoch();
}
} // namespace

void PZSaveFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // The local handler is moved from here on and must not be used again; answers go through
    // success() and fail().
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> temp = savedPathParam(vueParams(), "tempFilePath");
    if (!savedValid(temp) || !(temp->startsWith(QLatin1String("pzfile://tmp/")))) {
        fail()(savedMessage(QStringLiteral("saveFile:fail tempFilePath file not exist")));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*temp));
    if (!entry.exists()) {
        fail()(savedMessage(QStringLiteral("saveFile:fail tempFilePath file not exist")));
        return;
    }
    if (entry.isDir()) {
        fail()(savedMessage(QStringLiteral("saveFile:fail EISDIR: illegal operation on a directory, read")));
        return;
    }
    // Starts with the incoming file, so the sum is what the store would hold after the move.
    qint64 total = entry.size();
    QDirIterator it(PZFileSystemUtil::storePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A link counts as 0, because size() would report its target.
        total += it.fileInfo().isSymLink() ? 0 : it.fileInfo().size();
    }
    // Reaching the limit exactly is allowed: 104857000 bytes stored and a file of 600 make
    // 104857600 and pass, one byte more is refused. Sums of this size are exact as doubles.
    if (double(total) > double(FILE_LIMIT_SIZE)) {
        fail()(savedMessage(QStringLiteral("本地存储空间超出%1MB大小的限制").arg(FILE_LIMIT_SIZE / 1024 / 1024)));
        return;
    }
    const QString stored = PZFileSystemUtil::storePath() + QLatin1Char('/') + entry.fileName();
    // A saved file is not overwritten. The file is moved, not copied, so after success the
    // temporary path no longer leads to it.
    if (QFileInfo::exists(stored) || !QFile::rename(entry.filePath(), stored)) {
        fail()(savedMessage(QStringLiteral("saveFile:fail")));
        return;
    }
    // The page gets the virtual path, which it can hand back to the calls below; the real one
    // stays inside.
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("saveFile:ok")},
                          {QStringLiteral("savedFilePath"), PZFileSystemUtil::schemePathWithRealPath(stored)}});
}

void PZGetSavedFileListApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QVariantList list;
    const QString store = PZFileSystemUtil::storePath();
    // An app without a store folder gets an empty list and a success, not a failure.
    if (!store.isEmpty()) {
        // Subfolders are walked through, and they also appear as entries of their own.
        QDirIterator it(store, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            list.append(QVariantMap{{QStringLiteral("filePath"), PZFileSystemUtil::schemePathWithRealPath(path)},
                                    {QStringLiteral("createTime"), savedCreateTime(it.fileInfo())},
                                    {QStringLiteral("size"), it.fileInfo().size()}});
        }
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getSavedFileList:ok")}, {QStringLiteral("fileList"), list}});
}

void PZGetSavedFileInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = savedPathParam(vueParams(), "filePath");
    // Existence is tested last, since the first two tests also pass for a name under which nothing
    // lies yet.
    if (!savedValid(path) || !savedInStore(*path) || !QFileInfo::exists(PZFileSystemUtil::realPath(*path))) {
        fail()(savedMessage(QStringLiteral("getSavedFileInfo:fail file not exist")));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (entry.isDir()) {
        fail()(savedMessage(QStringLiteral("getSavedFileInfo:fail %1 is directory").arg(*path)));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getSavedFileInfo:ok")},
                          {QStringLiteral("size"), entry.size()},
                          {QStringLiteral("createTime"), savedCreateTime(entry)}});
}

void PZRemoveSavedFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = savedPathParam(vueParams(), "filePath");
    // The store test limits removal to saved files: a valid path in "tmp" or "usr" gets the same
    // answer as a missing file.
    if (!savedValid(path) || !savedInStore(*path) || !QFileInfo::exists(PZFileSystemUtil::realPath(*path))) {
        fail()(savedMessage(QStringLiteral("removeSavedFile:fail file not exist")));
        return;
    }
    // A folder is not a saved file: refused rather than answered as removed.
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (entry.isDir() || !QFile::remove(entry.filePath()))
        fail()(savedMessage(QStringLiteral("removeSavedFile:fail")));
    else
        success()(savedMessage(QStringLiteral("removeSavedFile:ok")));
}

void PZGetFileInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = savedPathParam(vueParams(), "filePath");
    // No store test here: a file in any of the three areas can be hashed.
    if (!savedValid(path) || !QFileInfo::exists(PZFileSystemUtil::realPath(*path))) {
        fail()(savedMessage(QStringLiteral("getFileInfo:fail file not exist")));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (entry.isDir()) {
        fail()(savedMessage(QStringLiteral("getFileInfo:fail %1 is directory").arg(*path)));
        return;
    }
    QFile file(entry.filePath());
    // Letter case does not matter, and whatever is not "sha1", a missing value included, selects
    // MD5.
    const bool sha1 = vueParams().value(QStringLiteral("digestAlgorithm")).toString().toLower() == QLatin1String("sha1");
    QCryptographicHash hash(sha1 ? QCryptographicHash::Sha1 : QCryptographicHash::Md5);
    // An unreadable file has no digest to give: no answer without one.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        fail()(savedMessage(QStringLiteral("getFileInfo:fail file not exist")));
        return;
    }
    success()(QVariantMap{{QStringLiteral("size"), file.size()},
                          {QStringLiteral("digest"), QString::fromLatin1(hash.result().toHex())},
                          {QStringLiteral("errMsg"), QStringLiteral("getFileInfo:ok")}});
}

void PZOpenDocumentApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = savedPathParam(vueParams(), "filePath");
    // Existence is not settled here, so a missing file with an unsupported suffix is answered with
    // the file type message below.
    if (!savedValid(path)) {
        fail()(savedMessage(QStringLiteral("openDocument:fail file not exist")));
        return;
    }
    static const QStringList documentTypes{QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
                                           QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("pdf")};
    // Only the part after the last dot counts, in lower case: "report.v2.PDF" gives "pdf".
    if (!documentTypes.contains(QFileInfo(*path).suffix().toLower())) {
        fail()(savedMessage(QStringLiteral("openDocument:fail filetype not supported")));
        return;
    }
    // A folder named like a document is no document to show.
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (!entry.isFile()) {
        fail()(savedMessage(QStringLiteral("openDocument:fail file not exist")));
        return;
    }
    // Has to come before openDocument(), which hands the preview this object and no path.
    setFileURL(QUrl::fromLocalFile(entry.filePath()));
    openDocument();
}

void PZOpenDocumentApi::openDocument()
{
    // The preview goes on after this call returns, so the object is held until the callback
    // releases it. The hold comes before present(), so that even a callback run at once finds
    // something to release.
    holdUntilReleased();
    // Becomes null when the object is destroyed, so a late callback does nothing instead of using
    // a dangling pointer.
    QPointer<PZOpenDocumentApi> self(this);
    platform::DocumentPreview::instance().present(currentVC(), this, [self] {
        if (self)
            self->release();
    });
}

void PZSavedFileApis::registerClasses()
{
    // A call class added to this family needs a line of its own here to enter the registry.
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZSaveFileApi>();
    registry.registerClass<PZGetSavedFileListApi>();
    registry.registerClass<PZGetSavedFileInfoApi>();
    registry.registerClass<PZRemoveSavedFileApi>();
    registry.registerClass<PZGetFileInfoApi>();
    registry.registerClass<PZFileSystemManagerGetFileInfoApi>();
    registry.registerClass<PZFileSystemManagerGetSavedFileListApi>();
    registry.registerClass<PZFileSystemManagerRemoveSavedFileApi>();
    registry.registerClass<PZOpenDocumentApi>();
}

#include "moc_PZSavedFileApi.cpp"
