#include "QNZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>

namespace {
constexpr unsigned kZipHostUnix = 3;
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixRegular = 0100000;
constexpr quint32 kUnixDirectory = 0040000;
constexpr quint32 kUnixOwnerExec = 0100;
constexpr int kZipReadChunk = 64 * 1024;
constexpr quint32 kZipLocalSignature = 0x04034b50;
constexpr quint32 kZipCentralSignature = 0x02014b50;
constexpr quint32 kZipEndSignature = 0x06054b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr qint64 kZipEndSize = 22;
constexpr qint64 kZipCentralSize = 46;
constexpr qint64 kZipLocalSize = 30;
constexpr quint32 kZipMax32 = 0xffffffffu;
constexpr quint32 kZipMax16 = 0xffffu;

struct ZipEntryPlan
{
    QString path;
    bool isDirectory = false;
    bool executable = false;
    qint64 declaredSize = 0;
    qint64 compressedSize = 0;
    qint64 localOffset = 0; // where the entry's local record starts in the file
    bool deflated = false;
    quint32 crc = 0;
};

quint16 zipGet16(const char *at) { return quint16(uchar(at[0]) | uchar(at[1]) << 8); }
quint32 zipGet32(const char *at) { return quint32(zipGet16(at)) | quint32(zipGet16(at + 2)) << 16; }
quint64 zipGet64(const char *at) { return quint64(zipGet32(at)) | quint64(zipGet32(at + 4)) << 32; }

QByteArray zipReadAt(QFile &file, qint64 at, qint64 size)
{
    if (at < 0 || size < 0 || at > file.size() || size > file.size() - at || !file.seek(at))
        return {};
    return file.read(size);
}

// Where the central directory is, read from the end record (and its zip64 form when the
// archive has one). Its count is what the directory must hold; the directory itself decides.
struct ZipDirectory
{
    qint64 offset = 0;  // in the file
    qint64 size = 0;
    quint64 count = 0;  // entries the end record states
    qint64 shift = 0;   // bytes before the archive its offsets were not adjusted for (refused)
};

std::optional<ZipDirectory> zipFindDirectory(QFile &file)
{
    const qint64 fileSize = file.size();
    if (fileSize < kZipEndSize)
        return std::nullopt;
    const qint64 tail = std::min<qint64>(fileSize, kZipEndSize + 0xffff);
    const QByteArray bytes = zipReadAt(file, fileSize - tail, tail);
    if (bytes.size() != tail)
        return std::nullopt;
    // The last end record whose comment ends with the file; else the last one at all.
    qint64 found = -1;
    for (qint64 at = tail - kZipEndSize; at >= 0; --at) {
        if (zipGet32(bytes.constData() + at) != kZipEndSignature)
            continue;
        if (found < 0)
            found = at;
        if (at + kZipEndSize + zipGet16(bytes.constData() + at + 20) == tail) {
            found = at;
            break;
        }
    }
    if (found < 0)
        return std::nullopt;
    const char *end = bytes.constData() + found;
    const qint64 endAt = fileSize - tail + found;
    if (zipGet16(end + 4) != 0 || zipGet16(end + 6) != 0 || zipGet16(end + 8) != zipGet16(end + 10))
        return std::nullopt; // archives spread over several disks are not read
    ZipDirectory dir;
    dir.count = zipGet16(end + 10);
    dir.size = zipGet32(end + 12);
    quint64 offset = zipGet32(end + 16);
    qint64 directoryEnd = endAt;
    const QByteArray locator = endAt >= 20 ? zipReadAt(file, endAt - 20, 20) : QByteArray();
    if (locator.size() == 20 && zipGet32(locator.constData()) == kZip64LocatorSignature) {
        // The zip64 end record sits right before its locator; its stated offset is from the
        // archive's start, which the prefix (if any) moves.
        const quint64 statedAt = zipGet64(locator.constData() + 8);
        qint64 recordAt = endAt - 20 - 56;
        QByteArray record = zipReadAt(file, recordAt, 56);
        if (record.size() != 56 || zipGet32(record.constData()) != kZip64EndSignature) {
            recordAt = qint64(statedAt);
            record = statedAt < quint64(fileSize) ? zipReadAt(file, recordAt, 56) : QByteArray();
        }
        if (record.size() != 56 || zipGet32(record.constData()) != kZip64EndSignature
            || zipGet32(locator.constData() + 4) != 0 || zipGet32(locator.constData() + 16) > 1)
            return std::nullopt;
        const char *r = record.constData();
        if (zipGet32(r + 16) != 0 || zipGet32(r + 20) != 0 || zipGet64(r + 24) != zipGet64(r + 32))
            return std::nullopt;
        dir.count = zipGet64(r + 32);
        if (zipGet64(r + 40) > quint64(fileSize) || zipGet64(r + 48) > quint64(fileSize))
            return std::nullopt;
        dir.size = qint64(zipGet64(r + 40));
        offset = zipGet64(r + 48);
        directoryEnd = recordAt;
    }
    // The directory ends where the end records start; what lies before the archive's stated
    // start is a prefix.
    if (dir.size > directoryEnd || qint64(offset) > directoryEnd - dir.size)
        return std::nullopt;
    dir.offset = directoryEnd - dir.size;
    dir.shift = dir.offset - qint64(offset);
    return dir;
}

QNZipReader::Result zipFailure(const QString &error)
{
    QNZipReader::Result result;
    result.error = error;
    return result;
}

QNZipReader::Result zipCorruptDirectory() { return zipFailure(QStringLiteral("压缩包已损坏，无法读取目录")); }

QNZipReader::Result zipTooMany(const QNZipReader::Limits &limits)
{
    return zipFailure(QStringLiteral("压缩包条目过多（最多 %1 个）").arg(limits.maxEntries));
}

// The sizes and offset a zip64 extra field gives for the fields the record left at their
// maximum, in the order the format lays them out; false when one is missing.
bool zipReadZip64Extra(QByteArrayView extra, quint64 &size, quint64 &compressed, quint64 &offset)
{
    const bool wantSize = size == kZipMax32;
    const bool wantCompressed = compressed == kZipMax32;
    const bool wantOffset = offset == kZipMax32;
    if (!wantSize && !wantCompressed && !wantOffset)
        return true;
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 id = zipGet16(extra.data() + at);
        const quint16 length = zipGet16(extra.data() + at + 2);
        if (at + 4 + length > extra.size())
            return false;
        if (id == 0x0001) {
            const char *field = extra.data() + at + 4;
            qsizetype left = length;
            for (auto [wanted, value] : {std::pair{wantSize, &size}, {wantCompressed, &compressed}, {wantOffset, &offset}}) {
                if (!wanted)
                    continue;
                if (left < 8)
                    return false;
                *value = zipGet64(field);
                field += 8;
                left -= 8;
            }
            return true;
        }
        at += 4 + length;
    }
    return false;
}

// Walks the central directory as it is written and judges every entry; nothing is written.
// The directory counts as read only when it holds exactly the entries its end record states.
QNZipReader::Result zipPlan(QFile &file, const ZipDirectory &directoryAt, const QNZipReader::Limits &limits,
                              QList<ZipEntryPlan> &plan)
{
    const ZipDirectory *dir = &directoryAt;
    if (dir->count > quint64(limits.maxEntries))
        return zipFailure(QStringLiteral("压缩包条目过多（%1 个，最多 %2 个）").arg(dir->count).arg(limits.maxEntries));
    // Offsets that miss the archive by the bytes before it: what they point at was not written
    // as this archive ("unzip -t": extra bytes at beginning or within zipfile).
    if (dir->shift != 0)
        return zipFailure(QStringLiteral("压缩包前有多余的数据，条目位置与目录不符"));
    const QByteArray directory = zipReadAt(file, dir->offset, dir->size);
    if (directory.size() != dir->size)
        return zipCorruptDirectory();
    QNZipReader::Result result;
    quint64 entries = 0;
    // Where each entry's bytes lie in the file, from its local record to the end of its data.
    struct Span
    {
        qint64 begin = 0;
        qint64 end = 0;
        QString name;
    };
    QList<Span> spans;
    for (qint64 at = 0; at < directory.size();) {
        const char *record = directory.constData() + at;
        if (directory.size() - at < kZipCentralSize || zipGet32(record) != kZipCentralSignature)
            return zipCorruptDirectory();
        const quint16 nameLength = zipGet16(record + 28);
        const quint16 extraLength = zipGet16(record + 30);
        const quint16 commentLength = zipGet16(record + 32);
        const qint64 recordSize = kZipCentralSize + nameLength + extraLength + commentLength;
        if (directory.size() - at < recordSize)
            return zipCorruptDirectory();
        if (++entries > quint64(limits.maxEntries))
            return zipTooMany(limits);
        const QByteArray raw(record + kZipCentralSize, nameLength);
        const QByteArrayView extra(record + kZipCentralSize + nameLength, extraLength);
        at += recordSize;

        const quint16 madeBy = zipGet16(record + 4);
        const quint16 flags = zipGet16(record + 8);
        const quint16 method = zipGet16(record + 10);
        quint64 compressed = zipGet32(record + 20);
        quint64 size = zipGet32(record + 24);
        quint64 offset = zipGet32(record + 42);
        const quint32 external = zipGet32(record + 38);
        const QString shown = QString::fromUtf8(raw);
        ZipEntryPlan entry;
        const std::optional<QString> path = QNZipReader::safeEntryPath(raw, &entry.isDirectory);
        if (!path)
            return zipFailure(QStringLiteral("压缩包含有不安全的路径：%1").arg(shown));
        if (flags & 1u)
            return zipFailure(QStringLiteral("压缩包含有加密条目：%1").arg(shown));
        if (zipGet16(record + 34) != 0 && zipGet16(record + 34) != kZipMax16)
            return zipCorruptDirectory();
        if (!zipReadZip64Extra(extra, size, compressed, offset))
            return zipFailure(QStringLiteral("压缩包已损坏，无法读取条目"));
        const quint32 mode = external >> 16;
        if ((madeBy >> 8) == kZipHostUnix && (mode & kUnixTypeMask) != 0) {
            const quint32 type = mode & kUnixTypeMask;
            if (type == kUnixDirectory)
                entry.isDirectory = true;
            else if (type != kUnixRegular)
                return zipFailure(QStringLiteral("压缩包含有符号链接或特殊文件：%1").arg(shown));
            entry.executable = (mode & kUnixOwnerExec) != 0;
        }
        entry.path = *path;
        entry.crc = zipGet32(record + 16);
        entry.deflated = method == Z_DEFLATED;
        if (!entry.isDirectory && method != 0 && method != Z_DEFLATED)
            return zipFailure(QStringLiteral("压缩包条目的压缩方式不受支持：%1").arg(shown));
        if (entry.path.isEmpty() && !entry.isDirectory)
            return zipFailure(QStringLiteral("压缩包含有不安全的路径：%1").arg(shown));
        // Stored bytes are the entry itself: sizes that disagree say it holds something else
        // than it declares ("unzip -t" warns of the same).
        if (!entry.isDirectory && method == 0 && size != compressed)
            return zipFailure(QStringLiteral("压缩包条目已损坏：%1").arg(shown));
        const quint64 fileSize = quint64(file.size());
        if (compressed > fileSize || offset > fileSize)
            return zipFailure(QStringLiteral("压缩包已损坏，无法读取条目"));
        entry.compressedSize = qint64(compressed);
        entry.localOffset = qint64(offset) + dir->shift;
        // The local record must say what the directory says of the entry: its name, and its
        // CRC unless the record leaves it to a descriptor after the data.
        const QByteArray local = zipReadAt(file, entry.localOffset, kZipLocalSize + nameLength);
        if (local.size() != kZipLocalSize + nameLength || zipGet32(local.constData()) != kZipLocalSignature)
            return zipFailure(QStringLiteral("压缩包条目无法读取：%1").arg(shown));
        if (zipGet16(local.constData() + 26) != nameLength || local.mid(kZipLocalSize) != raw)
            return zipFailure(QStringLiteral("压缩包条目的名称前后不一致：%1").arg(shown));
        if (!(zipGet16(local.constData() + 6) & 8u) && zipGet32(local.constData() + 14) != zipGet32(record + 16))
            return zipFailure(QStringLiteral("压缩包条目的校验值前后不一致：%1").arg(shown));
        const qint64 dataEnd = entry.localOffset + kZipLocalSize + nameLength + zipGet16(local.constData() + 28)
                               + entry.compressedSize;
        spans.append({entry.localOffset, dataEnd, shown});
        if (size > quint64(limits.maxTotalBytes) || result.bytes + qint64(size) > limits.maxTotalBytes) {
            QNZipReader::Result tooLarge = zipFailure(QStringLiteral("压缩包解压后过大（最多 %1 字节）").arg(limits.maxTotalBytes));
            tooLarge.overLimit = true;
            return tooLarge;
        }
        entry.declaredSize = qint64(size);
        result.bytes += entry.declaredSize;
        if (!entry.path.isEmpty()) {
            plan.append(entry);
            if (!entry.isDirectory)
                result.files.append(entry.path);
        }
    }
    if (entries != dir->count)
        return zipCorruptDirectory();
    if (entries == 0)
        return zipFailure(QStringLiteral("压缩包是空的，没有可解压的文件"));
    // Two entries sharing bytes, or one reaching into the directory, make one stream count many
    // times ("unzip -t": overlapped components, possible zip bomb).
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const qint64 next = i + 1 < spans.size() ? spans.at(i + 1).begin : dir->offset;
        if (spans.at(i).end > next)
            return zipFailure(QStringLiteral("压缩包条目相互重叠（可能是压缩炸弹）：%1").arg(spans.at(i).name));
    }
    result.files.removeDuplicates();
    result.ok = true;
    return result;
}

// Inflates the entry into `target`, counting what is really written against the cap.
// The entry's compressed bytes are read raw and inflated here, to the end of their stream,
// whatever size the entry declares: the CRC is then judged over everything the entry holds,
// as "unzip -t" does.
QString zipWriteEntry(QFile &zip, const ZipEntryPlan &entry, const QString &target, qint64 &written, qint64 cap)
{
    const QByteArray local = zipReadAt(zip, entry.localOffset, kZipLocalSize);
    if (local.size() != kZipLocalSize || zipGet32(local.constData()) != kZipLocalSignature)
        return QStringLiteral("压缩包条目无法读取：%1");
    qint64 dataAt = entry.localOffset + kZipLocalSize + zipGet16(local.constData() + 26) + zipGet16(local.constData() + 28);
    if (dataAt > zip.size() || entry.compressedSize > zip.size() - dataAt || !zip.seek(dataAt))
        return QStringLiteral("压缩包条目已损坏：%1");
    QFile out(target);
    // own write: into the unpacking's stage folder, every write and the flush checked; moved only whole
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("无法写入文件：%1");
    z_stream stream{};
    const bool inflating = entry.deflated;
    if (inflating && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QStringLiteral("压缩包条目无法读取：%1");
    const auto finish = [&](const QString &error) {
        if (inflating)
            inflateEnd(&stream);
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
    for (qint64 left = entry.compressedSize; left > 0 && !(inflating && ended);) {
        const qint64 n = zip.read(input.data(), std::min<qint64>(left, input.size()));
        if (n <= 0)
            return finish(QStringLiteral("压缩包条目已损坏：%1"));
        left -= n;
        if (!inflating) {
            const QString error = keep(input.constData(), n);
            if (!error.isEmpty())
                return finish(error);
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef *>(input.data());
        stream.avail_in = uInt(n);
        while (stream.avail_in > 0 && !ended) {
            const Step step = inflateStep();
            if (!step.error.isEmpty())
                return finish(step.error);
            if (step.rc == Z_STREAM_END)
                ended = true; // bytes past the end of the stream hold nothing of the entry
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
    if (quint32(crc) != entry.crc)
        return QStringLiteral("压缩包条目校验失败：%1");
    if (!out.flush())
        return QStringLiteral("无法写入文件：%1");
    out.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (entry.executable)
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

namespace {
// The archive opened for reading with its central directory found, or the reason it is not.
struct ZipSource
{
    QFile file;
    std::optional<ZipDirectory> directory;
    QString error;

    explicit ZipSource(const QString &path) : file(path)
    {
        if (!QFileInfo(path).isFile())
            error = QStringLiteral("压缩包不存在");
        else if (!file.open(QIODevice::ReadOnly) || !(directory = zipFindDirectory(file)))
            error = QStringLiteral("文件不是有效的压缩包");
    }
};

// The folders a destination's creation made, removed again (when still empty) unless kept, so
// a refused archive leaves no new empty folder behind.
struct ZipCreatedFolders
{
    QStringList made; // outermost first
    bool kept = false;

    bool create(const QString &root)
    {
        for (QString path = root; !QFileInfo::exists(path); path = QFileInfo(path).absolutePath()) {
            made.prepend(path);
            if (QFileInfo(path).absolutePath() == path)
                break;
        }
        return QDir().mkpath(root);
    }
    ~ZipCreatedFolders()
    {
        if (kept)
            return;
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            if (!QDir().rmdir(*it))
                break;
    }
};
} // namespace

bool QNZipReader::canOpen(const QString &zipPath)
{
    return ZipSource(zipPath).error.isEmpty();
}

QNZipReader::Result QNZipReader::check(const QString &zipPath, const Limits &limits)
{
    ZipSource zip(zipPath);
    if (!zip.error.isEmpty())
        return zipFailure(zip.error);
    QList<ZipEntryPlan> plan;
    return zipPlan(zip.file, *zip.directory, limits, plan);
}

QNZipReader::Result QNZipReader::extract(const QString &zipPath, const QString &destination, const Limits &limits)
{
    ZipSource zip(zipPath);
    if (!zip.error.isEmpty())
        return zipFailure(zip.error);
    QList<ZipEntryPlan> plan;
    Result planned = zipPlan(zip.file, *zip.directory, limits, plan);
    if (!planned.ok)
        return planned;

    const QString root = QDir(destination).absolutePath();
    if (QFileInfo(root).isSymLink() || (QFileInfo::exists(root) && !QFileInfo(root).isDir()))
        return zipFailure(QStringLiteral("解压目标不是文件夹"));
    ZipCreatedFolders created;
    if (!created.create(root))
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
    for (const ZipEntryPlan &entry : std::as_const(plan)) {
        const QString target = stage + QLatin1Char('/') + entry.path;
        if (entry.isDirectory) {
            if (!ensureFolder(target))
                return zipFailure(QStringLiteral("无法创建文件夹：%1").arg(entry.path));
        } else {
            const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
            if (!ensureFolder(target.left(slash)) || folders.contains(target))
                return zipFailure(QStringLiteral("无法写入文件：%1").arg(entry.path));
            const QString error = zipWriteEntry(zip.file, entry, target, result.bytes, limits.maxTotalBytes);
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
    created.kept = true;
    result.ok = true;
    return result;
}
