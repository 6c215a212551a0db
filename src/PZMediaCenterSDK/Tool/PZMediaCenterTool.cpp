/*
 * Computes MD5 digests, leading bytes as hex, readable sizes, content types and recompressed
 * images from the arguments alone, with no state kept between calls. The file digest reads in one
 * pass what the two in-memory functions compute from a byte array. The size texts share one
 * division loop, so number and unit agree.
 */
#include "PZMediaCenterTool.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <charconv>

// A negative count is raised to 0 and gives an empty text. A count of 3 over the bytes FF D8 FF E0
// gives "ffd8ff".
QString PZMediaCenterTool::getFileBytesAtIndex(int count, const QByteArray &data)
{
    return QString::fromLatin1(data.left(qMax(0, count)).toHex());
}

QString PZMediaCenterTool::getFileMd5WithData(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// `readable` tells that the file could be opened. If not, the loop is skipped and the digest is
// the MD5 of no bytes, with size 0.
PZMediaCenterTool::FileDigest PZMediaCenterTool::digestFileAtPath(const QString &path, int leadingCount)
{
    FileDigest digest;
    QCryptographicHash md5(QCryptographicHash::Md5);
    QFile file(path);
    QByteArray leading;
    if (file.open(QIODevice::ReadOnly)) {
        digest.readable = true;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = file.read(chunk.data(), chunk.size());
            if (n <= 0)
                break;
            // A read may return fewer bytes than asked for, so the leading bytes are topped up
            // across rounds until leadingCount is reached.
            if (leading.size() < leadingCount)
                leading += QByteArray::fromRawData(chunk.constData(), int(qMin<qint64>(n, leadingCount - leading.size())));
            md5.addData(QByteArrayView(chunk.constData(), n));
            digest.size += n;
        }
    }
    digest.md5 = QString::fromLatin1(md5.result().toHex());
    digest.leadingBytes = QString::fromLatin1(leading.toHex());
    return digest;
}

namespace {
int toolDivisions(quint64 size, double *scaled)
{
    double value = double(size);
    int divisions = 0;
    // The comparison is strict, so exactly 1024 stays undivided and shows as "1024.00 Bytes",
    // while 1536 becomes 1.5 after one division and shows as "1.50 KB".
    while (value > 1024) {
        value /= 1024;
        ++divisions;
    }
    if (scaled)
        *scaled = value;
    return divisions;
}
} // namespace

QString PZMediaCenterTool::getFileSizeUnitWithSize(quint64 size)
{
    static const char *units[] = {"Bytes", "KB", "MB", "GB", "TB"};
    const int divisions = toolDivisions(size, nullptr);
    // A 64-bit size can need up to six divisions; beyond TB there is no unit and the text is
    // empty.
    return divisions <= 4 ? QString::fromLatin1(units[divisions]) : QString();
}

double PZMediaCenterTool::fileSizeSmallerThan1024WithSize(quint64 size)
{
    double scaled = 0;
    toolDivisions(size, &scaled);
    return scaled;
}

QString PZMediaCenterTool::fixed2(double value)
{
    char buffer[64];
    // to_chars ignores the locale, so the decimal separator is a dot everywhere. Scaled sizes
    // never exceed 1024 and fit the buffer easily.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString PZMediaCenterTool::getFileSizeWithUnitSize(quint64 size)
{
    return fixed2(fileSizeSmallerThan1024WithSize(size)) + QLatin1Char(' ') + getFileSizeUnitWithSize(size);
}

QString PZMediaCenterTool::getFileMimeTypeAtPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    // Only the name is matched; the content is not opened. When several types fit, the first one
    // is taken.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    if (types.isEmpty() || types.constFirst().isDefault())
        return QStringLiteral("application/octet-stream");
    return types.constFirst().name();
}

// `compressCount` is a target in kilobytes, and 0 returns the image untouched. The first encoding,
// at quality 100, only measures the size. With 2048 KB measured and a target of 512 the ratio is
// 0.25, so the second encoding uses quality 25. The ratio sets the quality and not the resulting
// size, which is not measured again. JPEG has no transparency, so an alpha channel is lost.
QImage PZMediaCenterTool::compressImage(const QImage &image, double compressCount)
{
    if (compressCount == 0)
        return image;
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 100);
    }
    const qint64 kilobytes = jpeg.size() / 1024;
    const double quality = kilobytes > compressCount ? compressCount / double(kilobytes) : 1.0;
    QByteArray out;
    {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", qBound(0, int(quality * 100), 100));
    }
    return QImage::fromData(out, "JPEG");
}
