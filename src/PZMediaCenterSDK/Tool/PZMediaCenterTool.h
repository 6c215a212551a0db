#pragma once
// Digests, leading-byte codes, size texts and content types of media uploads. Files are read in
// pieces, never whole. Any thread.

#include <QByteArray>
#include <QImage>
#include <QString>

class PZMediaCenterTool
{
public:
    // Lower-case hex of the first min(count, length) bytes.
    static QString getFileBytesAtIndex(int count, const QByteArray &data);
    static QString getFileMd5WithData(const QByteArray &data);
    // The same two for a file read in pieces; an unreadable file counts as empty content.
    struct FileDigest
    {
        QString md5;
        QString leadingBytes;
        qint64 size = 0;
        bool readable = false;
    };
    static FileDigest digestFileAtPath(const QString &path, int leadingCount = 72);
    static QString getFileSizeUnitWithSize(quint64 size);
    static double fileSizeSmallerThan1024WithSize(quint64 size);
    static QString getFileSizeWithUnitSize(quint64 size);
    // Nothing when no file exists; else the type for the extension, "application/octet-stream"
    // when none is known.
    static QString getFileMimeTypeAtPath(const QString &path);
    static QImage compressImage(const QImage &image, double compressCount);
    // "%.2f" in the C locale.
    static QString fixed2(double value);
};
