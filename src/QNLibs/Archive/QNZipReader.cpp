#include "QNZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <unzip.h>
#include <zlib.h>

namespace {
constexpr unsigned kZipHostUnix = 3;
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixRegular = 0100000;
constexpr quint32 kUnixDirectory = 0040000;
constexpr quint32 kUnixOwnerExec = 0100;
constexpr int kZipReadChunk = 64 * 1024;

struct ZipEntryPlan
{
    // Position in the central directory.
    qint64 index = 0;
    QString path;
    bool isDirectory = false;
    bool executable = false;
    qint64 declaredSize = 0;
    quint32 crc = 0;
};

class ZipHandle
{
public:
    explicit ZipHandle(const QString &path) : m_file(unzOpen64(QFile::encodeName(path).constData())) {}
    ~ZipHandle()
    {
        if (m_file)
            unzClose(m_file);
    }
    ZipHandle(const ZipHandle &) = delete;
    ZipHandle &operator=(const ZipHandle &) = delete;
    unzFile get() const { return m_file; }

private:
    unzFile m_file;
};

QNZipReader::Result zipFailure(const QString &error)
{
    QNZipReader::Result result;
    result.error = error;
    return result;
}

// Reads the current entry's record and name.
bool zipCurrentEntry(unzFile file, unz_file_info64 &info, QByteArray &name)
{
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name.resize(qsizetype(info.size_filename));
    if (info.size_filename == 0)
        return true;
    return unzGetCurrentFileInfo64(file, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) == UNZ_OK;
}

// Walks the central directory and judges every entry; nothing is written.
QNZipReader::Result zipPlan(unzFile file, const QNZipReader::Limits &limits, QList<ZipEntryPlan> &plan)
{
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(file, &global) != UNZ_OK)
        return zipFailure(QStringLiteral("压缩包已损坏，无法读取目录"));
    if (global.number_entry > quint64(limits.maxEntries))
        return zipFailure(QStringLiteral("压缩包条目过多（%1 个，最多 %2 个）").arg(global.number_entry).arg(limits.maxEntries));
    QNZipReader::Result result;
    qint64 index = 0;
    int rc = unzGoToFirstFile(file);
    for (; rc == UNZ_OK; ++index) {
        unz_file_info64 info{};
        QByteArray raw;
        if (!zipCurrentEntry(file, info, raw))
            return zipFailure(QStringLiteral("压缩包已损坏，无法读取条目"));
        const QString shown = QString::fromUtf8(raw);
        ZipEntryPlan entry;
        const std::optional<QString> path = QNZipReader::safeEntryPath(raw, &entry.isDirectory);
        if (!path)
            return zipFailure(QStringLiteral("压缩包含有不安全的路径：%1").arg(shown));
        if (info.flag & 1u)
            return zipFailure(QStringLiteral("压缩包含有加密条目：%1").arg(shown));
        const quint32 mode = quint32(info.external_fa >> 16);
        if ((info.version >> 8) == kZipHostUnix && (mode & kUnixTypeMask) != 0) {
            const quint32 type = mode & kUnixTypeMask;
            if (type == kUnixDirectory)
                entry.isDirectory = true;
            else if (type != kUnixRegular)
                return zipFailure(QStringLiteral("压缩包含有符号链接或特殊文件：%1").arg(shown));
            entry.executable = (mode & kUnixOwnerExec) != 0;
        }
        entry.index = index;
        entry.path = *path;
        entry.declaredSize = qint64(info.uncompressed_size);
        entry.crc = quint32(info.crc);
        if (!entry.isDirectory && info.compression_method != 0 && info.compression_method != Z_DEFLATED)
            return zipFailure(QStringLiteral("压缩包条目的压缩方式不受支持：%1").arg(shown));
        if (entry.path.isEmpty() && !entry.isDirectory)
            return zipFailure(QStringLiteral("压缩包含有不安全的路径：%1").arg(shown));
        result.bytes += entry.declaredSize;
        if (entry.declaredSize < 0 || result.bytes > limits.maxTotalBytes)
        {
            QNZipReader::Result tooLarge = zipFailure(QStringLiteral("压缩包解压后过大（最多 %1 字节）").arg(limits.maxTotalBytes));
            tooLarge.overLimit = true;
            return tooLarge;
        }
        if (plan.size() >= limits.maxEntries)
            return zipFailure(QStringLiteral("压缩包条目过多（最多 %1 个）").arg(limits.maxEntries));
        if (!entry.path.isEmpty()) {
            plan.append(entry);
            if (!entry.isDirectory)
                result.files.append(entry.path);
        }
        rc = unzGoToNextFile(file);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return zipFailure(QStringLiteral("压缩包已损坏，无法读取目录"));
    result.files.removeDuplicates();
    result.ok = true;
    return result;
}

// Inflates the current entry into `target`, counting what is really written against the cap.
// The entry's compressed bytes are read raw and inflated here, to the end of their stream,
// whatever size the entry declares: the CRC is then judged over everything the entry holds,
// as "unzip -t" does (the library's own check is skipped when a declared size runs past the
// data, and its reading stops at a declared size that falls short of it).
QString zipWriteEntry(unzFile file, const QString &target, bool executable, quint32 expectedCrc, qint64 &written, qint64 cap)
{
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK)
        return QStringLiteral("压缩包条目无法读取：%1");
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        unzCloseCurrentFile(file);
        return QStringLiteral("无法写入文件：%1");
    }
    z_stream stream{};
    const bool inflating = method == Z_DEFLATED;
    if (inflating && inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        unzCloseCurrentFile(file);
        return QStringLiteral("压缩包条目无法读取：%1");
    }
    const auto finish = [&](const QString &error) {
        if (inflating)
            inflateEnd(&stream);
        unzCloseCurrentFile(file);
        return error;
    };
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto keep = [&](const char *bytes, qint64 n) -> QString {
        written += n;
        if (written > cap)
            return QStringLiteral("压缩包解压后过大：%1");
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes), uInt(n));
        if (out.write(bytes, n) != n)
            return QStringLiteral("无法写入文件：%1");
        return {};
    };
    QByteArray input(kZipReadChunk, Qt::Uninitialized);
    QByteArray output(kZipReadChunk, Qt::Uninitialized);
    // One turn of the inflater into `output`, what it produced kept (written and summed).
    struct Step
    {
        int rc = Z_OK;
        qint64 produced = 0;
        QString error;
    };
    const auto inflateStep = [&]() {
        Step step;
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = uInt(output.size());
        step.rc = inflate(&stream, Z_NO_FLUSH);
        if (step.rc != Z_OK && step.rc != Z_STREAM_END && step.rc != Z_BUF_ERROR) {
            step.error = QStringLiteral("压缩包条目已损坏：%1");
            return step;
        }
        step.produced = output.size() - qint64(stream.avail_out);
        if (step.produced > 0)
            step.error = keep(output.constData(), step.produced);
        return step;
    };
    bool ended = !inflating;
    for (;;) {
        const int n = unzReadCurrentFile(file, input.data(), unsigned(input.size()));
        if (n < 0)
            return finish(QStringLiteral("压缩包条目已损坏：%1"));
        if (n == 0)
            break;
        if (!inflating) {
            const QString error = keep(input.constData(), n);
            if (!error.isEmpty())
                return finish(error);
            continue;
        }
        if (ended)
            continue; // bytes past the end of the stream hold nothing of the entry
        stream.next_in = reinterpret_cast<Bytef *>(input.data());
        stream.avail_in = uInt(n);
        while (stream.avail_in > 0 && !ended) {
            const Step step = inflateStep();
            if (!step.error.isEmpty())
                return finish(step.error);
            if (step.rc == Z_STREAM_END)
                ended = true;
            else if (step.rc == Z_BUF_ERROR && step.produced == 0)
                break;
        }
    }
    // Output still held by the inflater once the input is all in.
    while (inflating && !ended) {
        stream.next_in = nullptr;
        stream.avail_in = 0;
        const Step step = inflateStep();
        if (!step.error.isEmpty())
            return finish(step.error);
        if (step.rc == Z_STREAM_END)
            ended = true;
        else if (step.produced == 0)
            break;
    }
    if (!ended)
        return finish(QStringLiteral("压缩包条目已损坏：%1"));
    const QString closed = finish(QString());
    if (quint32(crc) != expectedCrc)
        return QStringLiteral("压缩包条目校验失败：%1");
    if (!out.flush())
        return QStringLiteral("无法写入文件：%1");
    out.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    out.setPermissions(permissions);
    return closed;
}

// Whether every existing part of `relative` below `root` is a real folder (not a link, not a
// file), so that moving a staged file there stays inside the destination.
bool zipParentsAreFolders(const QString &root, const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString path = root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (!info.exists())
            return true;
        if (!info.isDir())
            return false;
    }
    return true;
}
// Moves everything of `from` into `to`: a name `to` lacks moves whole (one rename for a whole
// folder), a folder both have is merged, a file replaces the one of its name.
bool zipMoveInto(const QString &from, const QString &to)
{
    const QDir source(from);
    for (const QFileInfo &item : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString target = to + QLatin1Char('/') + item.fileName();
        const QFileInfo existing(target);
        if (!existing.exists()) {
            if (!QDir().rename(item.absoluteFilePath(), target))
                return false;
        } else if (item.isDir()) {
            if (!zipMoveInto(item.absoluteFilePath(), target))
                return false;
        } else {
            QFile::remove(target);
            if (!QFile::rename(item.absoluteFilePath(), target))
                return false;
        }
    }
    return true;
}
} // namespace

std::optional<QString> QNZipReader::safeEntryPath(const QByteArray &rawName, bool *isDirectory)
{
    if (isDirectory)
        *isDirectory = false;
    if (rawName.isEmpty() || rawName.contains('\0') || rawName.contains('\\'))
        return std::nullopt;
    const QString name = QString::fromUtf8(rawName);
    if (name.contains(QChar::ReplacementCharacter) || name.toUtf8() != rawName)
        return std::nullopt;
    if (name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // "C:…" names a drive on the systems the packages are made on.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return std::nullopt;
    QStringList kept;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return std::nullopt;
        for (const QChar c : part) {
            if (c.unicode() < 0x20)
                return std::nullopt;
        }
        kept.append(part);
    }
    if (isDirectory)
        *isDirectory = name.endsWith(QLatin1Char('/'));
    return kept.join(QLatin1Char('/'));
}

bool QNZipReader::canOpen(const QString &zipPath)
{
    if (!QFileInfo(zipPath).isFile())
        return false;
    ZipHandle zip(zipPath);
    return zip.get() != nullptr;
}

QNZipReader::Result QNZipReader::check(const QString &zipPath, const Limits &limits)
{
    if (!QFileInfo(zipPath).isFile())
        return zipFailure(QStringLiteral("压缩包不存在"));
    ZipHandle zip(zipPath);
    if (!zip.get())
        return zipFailure(QStringLiteral("文件不是有效的压缩包"));
    QList<ZipEntryPlan> plan;
    return zipPlan(zip.get(), limits, plan);
}

QNZipReader::Result QNZipReader::extract(const QString &zipPath, const QString &destination, const Limits &limits)
{
    if (!QFileInfo(zipPath).isFile())
        return zipFailure(QStringLiteral("压缩包不存在"));
    ZipHandle zip(zipPath);
    if (!zip.get())
        return zipFailure(QStringLiteral("文件不是有效的压缩包"));
    QList<ZipEntryPlan> plan;
    Result planned = zipPlan(zip.get(), limits, plan);
    if (!planned.ok)
        return planned;

    const QString root = QDir(destination).absolutePath();
    if (QFileInfo(root).isSymLink() || (QFileInfo::exists(root) && !QFileInfo(root).isDir()))
        return zipFailure(QStringLiteral("解压目标不是文件夹"));
    if (!QDir().mkpath(root))
        return zipFailure(QStringLiteral("无法创建解压目录"));
    // Staged beside the destination, on the same disk, so the final moves are renames.
    QTemporaryDir staging(QFileInfo(root).absolutePath() + QStringLiteral("/.qnunzip-XXXXXX"));
    if (!staging.isValid())
        return zipFailure(QStringLiteral("无法创建解压目录"));
    const QString stage = staging.path();

    Result result;
    QSet<QString> files;
    QSet<QString> folders;
    const auto ensureFolder = [&folders](const QString &path) {
        if (folders.contains(path))
            return true;
        if (!QDir().mkpath(path))
            return false;
        folders.insert(path);
        return true;
    };
    qint64 index = 0;
    int rc = unzGoToFirstFile(zip.get());
    for (const ZipEntryPlan &entry : std::as_const(plan)) {
        // The plan skipped nameless folder entries ("./"): keep the two walks in step.
        while (rc == UNZ_OK && index < entry.index) {
            rc = unzGoToNextFile(zip.get());
            ++index;
        }
        if (rc != UNZ_OK)
            return zipFailure(QStringLiteral("压缩包已损坏，无法读取条目"));
        const QString target = stage + QLatin1Char('/') + entry.path;
        if (entry.isDirectory) {
            if (!ensureFolder(target))
                return zipFailure(QStringLiteral("无法创建文件夹：%1").arg(entry.path));
        } else {
            const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
            if (!ensureFolder(target.left(slash)) || folders.contains(target))
                return zipFailure(QStringLiteral("无法写入文件：%1").arg(entry.path));
            const QString error =
                zipWriteEntry(zip.get(), target, entry.executable, entry.crc, result.bytes, limits.maxTotalBytes);
            if (!error.isEmpty()) {
                Result failed = zipFailure(error.arg(entry.path));
                failed.overLimit = result.bytes > limits.maxTotalBytes;
                return failed;
            }
            if (!files.contains(entry.path)) {
                files.insert(entry.path);
                result.files.append(entry.path);
            }
        }
    }

    // Every entry came out whole: judge the destination before the first move, so a conflict
    // leaves it untouched.
    for (const ZipEntryPlan &entry : std::as_const(plan)) {
        const QFileInfo existing(root + QLatin1Char('/') + entry.path);
        const bool conflict = !zipParentsAreFolders(root, entry.path) || existing.isSymLink()
            || (existing.exists() && existing.isDir() != entry.isDirectory);
        if (conflict)
            return zipFailure(QStringLiteral("目标目录中已有同名的文件或文件夹：%1").arg(entry.path));
    }
    if (!zipMoveInto(stage, root))
        return zipFailure(QStringLiteral("无法写入解压目录"));
    result.ok = true;
    return result;
}
