#include "PZFileSystemManagerFileApi.h"

#include "KeptFile.h"

#include "PZFileSystemManagerFolderApi.h"
#include "PZFileSystemUtil.h"
#include "PZPLog.h"
#include "QNClassRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

namespace {
QVariantMap fileMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

// A path parameter: a text, or nothing.
std::optional<QString> filePathParam(const QVariantMap &page, const char *key)
{
    const QVariant value = page.value(QLatin1String(key));
    // No conversion is wanted: toString() would turn the number 5 into the path "5", so another
    // type counts as absent.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString fileShown(const std::optional<QString> &path) { return path ? *path : QStringLiteral("(null)"); }

// A valid virtual path whose entry (if any) lies in its own area.
bool fileValid(const std::optional<QString> &path)
{
    // The presence test guards the two dereferences after it. Callers lean on the result too: once
    // it is true they dereference the path without a test of their own.
    return path && PZFileSystemUtil::hasSchemaWithPath(*path) && PZFileSystemUtil::staysInArea(*path);
}

bool fileInUsr(const QString &path)
{
    return path == QLatin1String("pzfile://usr") || path.startsWith(QLatin1String("pzfile://usr/"));
}

// The answer of a write that the app's file quota (the store limit, over all its areas) stops.
QString fileQuotaMessage()
{
    // Integer division gives whole megabytes: a limit of 10485760 would print as 10, and a
    // remainder is dropped.
    return QStringLiteral("本地存储空间超出%1MB大小的限制").arg(FILE_LIMIT_SIZE / 1024 / 1024);
}

// An integer given as a number or numeric text; nothing when absent or not a number.
std::optional<qint64> fileInteger(const QVariantMap &page, const char *key)
{
    const QVariant value = page.value(QLatin1String(key));
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // Text is read as a whole number first, which keeps all digits of a large value. Other types
    // go through double and lose their fraction: 3.9 becomes 3.
    const qint64 number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : qint64(value.toDouble(&ok));
    // Text with a fraction or an exponent gets a second reading: "2.7" gives 2 and "1e3" gives
    // 1000. Text that is no number gives nothing, and the callers then use 0.
    if (!ok && value.typeId() == QMetaType::QString) {
        const double real = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<qint64>(qint64(real)) : std::nullopt;
    }
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// The bytes "data" stands for: a text in the encoding, an array one byte per number; nothing
// for any other value.
std::optional<QByteArray> fileBytes(const QVariantMap &page)
{
    const QVariant data = page.value(QStringLiteral("data"));
    if (data.typeId() == QMetaType::QString)
        return PZFileSystemUtil::string(data.toString(), page.value(QStringLiteral("encoding")).toString()).value_or(QByteArray());
    if (data.typeId() == QMetaType::QVariantList) {
        QByteArray bytes;
        // Keeps the low eight bits of a number: 65 is 'A', 256 wraps to 0 and -1 becomes 255. An
        // item that is no number counts as 0, so there are as many bytes as items.
        for (const QVariant &item : data.toList())
            bytes.append(char(item.toLongLong() & 0xff));
        return bytes;
    }
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("not support other type"));
    return std::nullopt;
}

QVariantMap fileStats(const QString &path)
{
    struct stat info {};
    // stat() follows a link, so a link is described by its target. One that points nowhere fails
    // here and gets zeros, which keeps it in a recursive listing.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {{QStringLiteral("mode"), 0}, {QStringLiteral("size"), 0}, {QStringLiteral("lastAccessedTime"), 0}, {QStringLiteral("lastModifiedTime"), 0}};
    // The mode holds the file type besides the permissions, and both fit in 16 bits: a regular
    // file with rights 0644 gives 0100644, which is 33188. Times are whole seconds since 1970.
    return {{QStringLiteral("mode"), quint16(info.st_mode)},
            {QStringLiteral("size"), qint64(info.st_size)},
            {QStringLiteral("lastAccessedTime"), qint64(info.st_atime)},
            {QStringLiteral("lastModifiedTime"), qint64(info.st_mtime)}};
}
} // namespace

// Position and length count bytes of the text in the requested encoding, not bytes on disk: the
// file is read whole as UTF-8, converted, cut, and the cut is decoded again for the answer. From
// "abcdef", position 2 with length 3 gives "cde", and position 2 alone gives "cdef".
void PZFileSystemManagerReadFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // The handler is moved into the base, so from here on the answer goes through success() or
    // fail(), not through the parameter.
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    const qint64 position = fileInteger(page, "position").value_or(0);
    const qint64 length = fileInteger(page, "length").value_or(0);
    if (position < 0 || length < 0) {
        fail()(fileMessage(QStringLiteral("readFile:fail the value of length is out of range")));
        return;
    }
    const std::optional<QString> path = filePathParam(page, "filePath");
    if (!fileValid(path)) {
        fail()(fileMessage(QStringLiteral("readFile:fail no such file or directory, readFile %1").arg(fileShown(path))));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (!entry.exists()) {
        fail()(fileMessage(QStringLiteral("readFile:fail %1 not found").arg(*path)));
        return;
    }
    if (entry.isDir()) {
        fail()(fileMessage(QStringLiteral("readFile:fail EISDIR: illegal operation on a directory, read")));
        return;
    }
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        fail()(fileMessage(QStringLiteral("readFile:failed")));
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The type has to be spelled out: decode() returns a lazy object that does its work when it
    // becomes a QString. With auto, hasError() would be asked before anything was decoded.
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        fail()(fileMessage(QStringLiteral("readFile:failed")));
        return;
    }
    const QByteArray bytes = PZFileSystemUtil::string(text, page.value(QStringLiteral("encoding")).toString()).value_or(QByteArray());
    const qint64 count = bytes.size();
    // A position equal to the size passes, and without a length it gives an empty text.
    if (position > count) {
        fail()(fileMessage(QStringLiteral("eadFile:fail The argument 'size' is invalid. Received  %1").arg(count - position)));
        return;
    }
    // A range past the end is refused, not shortened: of 6 bytes, position 4 with length 3 would
    // need 7.
    if (position + length > count) {
        fail()(fileMessage(QStringLiteral("readFile:fail the value of length is out of range")));
        return;
    }
    // Both cases read as 0 above but differ here: a length of 0 asks for nothing, a missing one
    // for the rest.
    const qint64 taken = page.contains(QStringLiteral("length")) ? length : count - position;
    // A new decoder, because the first keeps state from the whole file. Position 1 in "é", two
    // bytes in UTF-8, starts on the second byte and is an error.
    QStringDecoder partDecoder(QStringDecoder::Utf8);
    const QString part = partDecoder.decode(bytes.mid(position, taken));
    // A cut through a character, or bytes of another encoding, have no text to give.
    if (partDecoder.hasError()) {
        fail()(fileMessage(QStringLiteral("readFile:failed")));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("readFile:ok")}, {QStringLiteral("data"), part}});
}

void PZFileSystemManagerWriteFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    const std::optional<QString> path = filePathParam(page, "filePath");
    // fileInUsr() has to come second, as it needs a path that is present.
    if (!fileValid(path) || !fileInUsr(*path)) {
        fail()(fileMessage(QStringLiteral("writeFile:fail permission denied, open %1").arg(fileShown(path))));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (entry.isDir()) {
        fail()(fileMessage(QStringLiteral("writeFile:fail illegal operation on a directory, open %1").arg(*path)));
        return;
    }
    // Only the last part of the path may be new: missing folders on the way are not made.
    if (!QFileInfo(entry.absolutePath()).isDir()) {
        fail()(fileMessage(QStringLiteral("writeFile:fail no such file or directory  %1").arg(*path)));
        return;
    }
    const std::optional<QByteArray> bytes = fileBytes(page);
    if (!bytes) {
        fail()(fileMessage(QStringLiteral("writeFile:fail not support other type")));
        return;
    }
    // The size of the file about to be replaced goes along with the new size; a new file has 0 to
    // set against it.
    if (!PZFileSystemUtil::fitsQuota(FILE_LIMIT_SIZE, bytes->size(), entry.isFile() ? entry.size() : 0)) {
        fail()(fileMessage(fileQuotaMessage()));
        return;
    }
    if (platform::KeptFile::write(entry.filePath(), *bytes))
        success()(fileMessage(QStringLiteral("writeFile:ok")));
    else
        fail()(fileMessage(QStringLiteral("writeFile:failed")));
}

void PZFileSystemManagerAppendFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    const std::optional<QString> path = filePathParam(page, "filePath");
    if (!fileValid(path)) {
        fail()(fileMessage(QStringLiteral("appendFile:fail no such file or directory, appendFile %1").arg(fileShown(path))));
        return;
    }
    // Tested apart from the path check above, so that a valid path in another area is answered as
    // a lack of permission, not as a missing file.
    if (!fileInUsr(*path)) {
        fail()(fileMessage(QStringLiteral("fs_appendFile:fail permission denied, open %1").arg(*path)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    // Appending does not create a file, unlike writeFile.
    if (!entry.exists()) {
        fail()(fileMessage(QStringLiteral("fs_appendFile:fail no such file or directory, open %1").arg(*path)));
        return;
    }
    if (entry.isDir()) {
        fail()(fileMessage(QStringLiteral("fs_appendFile:fail illegal operation on a directory, open %1").arg(*path)));
        return;
    }
    const std::optional<QByteArray> bytes = fileBytes(page);
    if (!bytes) {
        fail()(fileMessage(QStringLiteral("fs_appendFile:fail not support other type")));
        return;
    }
    // Only the added bytes are put to the quota; nothing is replaced, so no old size is passed.
    if (!PZFileSystemUtil::fitsQuota(FILE_LIMIT_SIZE, bytes->size())) {
        fail()(fileMessage(fileQuotaMessage()));
        return;
    }
    // The write is checked: a file that cannot be opened or written is no success, and a part
    // that cannot be written whole is cut off again, so the file ends where it did.
    platform::KeptFile::Appender file(entry.filePath());
    const bool written = file.open() && file.append(*bytes);
    file.close();
    if (written)
        success()(fileMessage(QStringLiteral("fs_appendFile:ok")));
    else
        fail()(fileMessage(QStringLiteral("fs_appendFile:failed")));
}

// Sets a file to exactly `length` bytes by building the new content in memory and writing it
// whole, with the same call as writeFile. A file of 10 bytes cut to 4 keeps its first 4; one of 3
// bytes set to 5 gains two zero bytes.
void PZFileSystemManagerTruncateApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    // Without a length the file is emptied.
    const qint64 length = fileInteger(page, "length").value_or(0);
    const std::optional<QString> path = filePathParam(page, "filePath");
    if (!path || path->isEmpty()) {
        fail()(fileMessage(QStringLiteral("truncate:fail")));
        return;
    }
    // A negative length would read as some four thousand million; neither it nor a length
    // above the limit is made.
    if (length < 0 || length > PZFileSystemManagerFileApis::kTruncateLimit) {
        fail()(fileMessage(QStringLiteral("truncate:fail the value of length is out of range")));
        return;
    }
    if (!fileValid(path)) {
        fail()(fileMessage(QStringLiteral("truncate:fail ENOENT: no such file or directory, truncate %1").arg(*path)));
        return;
    }
    const QFileInfo entry(PZFileSystemUtil::realPath(*path));
    if (!entry.exists()) {
        fail()(fileMessage(QStringLiteral("truncate:fail Error: ENOENT: no such file or directory, open %1").arg(*path)));
        return;
    }
    if (entry.isDir()) {
        fail()(fileMessage(QStringLiteral("truncate:fail Error: EISDIR: illegal operation on a directory, open %1").arg(*path)));
        return;
    }
    if (!PZFileSystemUtil::fitsQuota(FILE_LIMIT_SIZE, length, entry.size())) {
        fail()(fileMessage(fileQuotaMessage()));
        return;
    }
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        fail()(fileMessage(QStringLiteral("truncate:failed")));
        return;
    }
    // read() gives at most `length` bytes, fewer from a shorter file. The range test above bounds
    // the memory this takes: 104857600 passes, one more does not.
    QByteArray bytes = file.read(length);
    file.close();
    if (bytes.size() < length)
        bytes.append(QByteArray(length - bytes.size(), '\0'));
    else if (PZPLog::enabled())
        PZPLog::write(QString::fromUtf8(bytes));
    if (platform::KeptFile::write(entry.filePath(), bytes))
        success()(fileMessage(QStringLiteral("truncate:ok")));
    else
        fail()(fileMessage(QStringLiteral("truncate:failed")));
}

void PZFileSystemManagerAccessApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const std::optional<QString> path = filePathParam(vueParams(), "path");
    // Folders pass as well as files, in any area. A link counts by its target, so one that points
    // nowhere is answered as missing.
    if (!fileValid(path) || !QFileInfo::exists(PZFileSystemUtil::realPath(*path))) {
        fail()(fileMessage(QStringLiteral("access:fail no such file or directory, access %1").arg(fileShown(path))));
        return;
    }
    success()(fileMessage(QStringLiteral("access:ok")));
}

// The form of "stats" depends on the call: one object for a file or a plain call, a list of path
// and stats pairs for a folder with "recursive" set.
void PZFileSystemManagerStatApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    const bool recursive = page.value(QStringLiteral("recursive")).toBool();
    const std::optional<QString> path = filePathParam(page, "path");
    if (!fileValid(path) || !QFileInfo::exists(PZFileSystemUtil::realPath(*path))) {
        fail()(fileMessage(QStringLiteral("stat:fail ENOENT: no such file or directory, lstat %1").arg(fileShown(path))));
        return;
    }
    const QString real = PZFileSystemUtil::realPath(*path);
    if (!recursive || !QFileInfo(real).isDir()) {
        success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("stat:ok")}, {QStringLiteral("stats"), fileStats(real)}});
        return;
    }
    // Reached only by a recursive call on a folder; the plain stats of such a path were already
    // given above.
    if (PZFileSystemUtil::isTmpDirWithPath(*path) || PZFileSystemUtil::isStoreDirWithPath(*path)) {
        fail()(fileMessage(QStringLiteral("stat:fail Error: read directory failed")));
        return;
    }
    // The folder itself comes first, as "/"; the rest follows unsorted, as the walk finds it.
    QVariantList entries{QVariantMap{{QStringLiteral("path"), QStringLiteral("/")}, {QStringLiteral("stats"), fileStats(real)}}};
    // Links are listed, never followed into: the walk stays in the folder.
    QDirIterator it(real, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString found = it.next();
        // Cutting off the folder's own path leaves one that starts with a slash: under "/d/usr/a",
        // the entry "/d/usr/a/b/c.txt" becomes "/b/c.txt".
        entries.append(QVariantMap{{QStringLiteral("path"), found.mid(real.size())}, {QStringLiteral("stats"), fileStats(found)}});
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("stat:ok")}, {QStringLiteral("stats"), entries}});
}

// Makes the handlers findable by name: "fileSystemManager.readFile" leads to
// PZFileSystemManagerReadFileApi. A twin needs a line of its own, since inheriting a handler does
// not register it.
void PZFileSystemManagerFileApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZFileSystemManagerReadFileApi>();
    registry.registerClass<PZFileSystemManagerReadFileSyncApi>();
    registry.registerClass<PZFileSystemManagerWriteFileApi>();
    registry.registerClass<PZFileSystemManagerWriteFileSyncApi>();
    registry.registerClass<PZFileSystemManagerAppendFileApi>();
    registry.registerClass<PZFileSystemManagerAppendFileSyncApi>();
    registry.registerClass<PZFileSystemManagerTruncateApi>();
    registry.registerClass<PZFileSystemManagerTruncateSyncApi>();
    registry.registerClass<PZFileSystemManagerAccessApi>();
    registry.registerClass<PZFileSystemManagerAccessSyncApi>();
    registry.registerClass<PZFileSystemManagerStatApi>();
    registry.registerClass<PZFileSystemManagerStatSyncApi>();
}

#include "moc_PZFileSystemManagerFileApi.cpp"
