/*
 * Builds a zip archive in memory from a list of entries. For each entry, archive() appends a local
 * header, the name, the extra field and the body to the output, and writes the matching central
 * directory record to a second buffer. That buffer is appended after the last body, followed by
 * the end record that says where it starts. The two records of an entry repeat the same values, so
 * a change to one header usually needs the same change in the other.
 */
#include "SandboxZipWriter.h"

#include <zlib.h>

namespace {
void zipPut16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Low half first, as zip numbers are little-endian: 0x04034b50 comes out as the bytes 50 4b 03 04.
void zipPut32(QByteArray &out, quint32 value)
{
    zipPut16(out, value & 0xffff);
    zipPut16(out, value >> 16);
}

// Window bits of -15 give a bare deflate stream, without the zlib header and checksum that a zip
// body must not carry. The buffer has deflateBound() bytes, so a single Z_FINISH call can complete
// the stream; it is then cut to the bytes really written.
QByteArray zipRawDeflate(const QByteArray &data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}
} // namespace

SandboxZipWriter::Entry SandboxZipWriter::file(const QByteArray &name, const QByteArray &data)
{
    Entry entry;
    entry.name = name;
    entry.data = data;
    // A name ending in "/" is a directory entry and gets a directory mode.
    entry.unixMode = name.endsWith('/') ? 040755 : 0100644;
    return entry;
}

SandboxZipWriter::Entry SandboxZipWriter::symlink(const QByteArray &name, const QByteArray &target)
{
    Entry entry;
    entry.name = name;
    entry.data = target;
    entry.unixMode = 0120777;
    entry.deflate = false;
    return entry;
}

QByteArray SandboxZipWriter::archive(const QList<Entry> &entries)
{
    QByteArray out;
    QByteArray central;
    // 2026-01-01 12:00 in DOS form.
    const quint32 dosTime = (12u << 11);
    // Years count from 1980: 46 << 9 | 1 << 5 | 1 is 0x5C21.
    const quint32 dosDate = ((2026u - 1980u) << 9) | (1u << 5) | 1u;
    for (const Entry &entry : entries) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size())));
        // Empty data is stored, since deflating it would yield a body longer than the data.
        const bool deflated = entry.deflate && !entry.data.isEmpty();
        const QByteArray body = deflated ? zipRawDeflate(entry.data) : entry.data;
        // A declared size replaces only the uncompressed size; the checksum and the compressed
        // size still come from the real data.
        const quint32 size = entry.declaredSize >= 0 ? quint32(entry.declaredSize) : quint32(entry.data.size());
        const quint32 method = deflated ? 8 : 0;
        // Taken before the local header is written, because the central record must point at that
        // header's first byte.
        const quint32 offset = quint32(out.size());
        const quint32 utf8Flag = 1u << 11;

        // A zip64 extra field: the true sizes, uncompressed first.
        QByteArray extra;
        if (entry.zip64Sizes) {
            zipPut16(extra, 0x0001);
            // 16 bytes follow: two 64-bit sizes, each written as a low half and a zero high half.
            zipPut16(extra, 16);
            zipPut32(extra, size);
            zipPut32(extra, 0);
            zipPut32(extra, quint32(body.size()));
            zipPut32(extra, 0);
        }
        const quint32 shownSize = entry.zip64Sizes ? 0xffffffffu : size;
        const quint32 shownCompressed = entry.zip64Sizes ? 0xffffffffu : quint32(body.size());
        const quint32 needed = entry.zip64Sizes ? 45 : 20;

        zipPut32(out, 0x04034b50);
        zipPut16(out, needed);
        zipPut16(out, utf8Flag);
        zipPut16(out, method);
        zipPut16(out, dosTime);
        zipPut16(out, dosDate);
        zipPut32(out, crc);
        zipPut32(out, shownCompressed);
        zipPut32(out, shownSize);
        zipPut16(out, quint32(entry.name.size()));
        zipPut16(out, quint32(extra.size()));
        out.append(entry.name);
        out.append(extra);
        out.append(body);

        zipPut32(central, 0x02014b50);
        // Made by: Unix when a mode is given (the mode then sits in the high half of the
        // external attributes), else DOS.
        zipPut16(central, entry.unixMode ? (3u << 8) | needed : needed);
        zipPut16(central, needed);
        zipPut16(central, utf8Flag);
        zipPut16(central, method);
        zipPut16(central, dosTime);
        zipPut16(central, dosDate);
        zipPut32(central, crc);
        zipPut32(central, shownCompressed);
        zipPut32(central, shownSize);
        zipPut16(central, quint32(entry.name.size()));
        zipPut16(central, quint32(extra.size()));
        zipPut16(central, 0);
        zipPut16(central, 0);
        zipPut16(central, 0);
        zipPut32(central, entry.unixMode << 16);
        zipPut32(central, offset);
        central.append(entry.name);
        central.append(extra);
    }
    // Must be read before the directory is appended, or it would point past it.
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    zipPut32(out, 0x06054b50);
    zipPut16(out, 0);
    zipPut16(out, 0);
    zipPut16(out, quint32(entries.size()));
    zipPut16(out, quint32(entries.size()));
    zipPut32(out, quint32(central.size()));
    zipPut32(out, centralOffset);
    zipPut16(out, 0);
    return out;
}
