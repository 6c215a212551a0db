#pragma once
// Writes zip archives byte by byte, so the sandbox can serve packages as a real server would,
// and also the hostile ones a real unpacker must refuse: names with "..", absolute names,
// backslashes, symbolic links (an entry whose Unix mode says so) and entries whose declared
// size lies. Entries are deflated (or stored); zip64 only as an entry's sizes; no encryption. No state; any thread.

#include <QByteArray>
#include <QList>

class SandboxZipWriter
{
public:
    struct Entry
    {
        // The name exactly as it goes into the archive.
        QByteArray name;
        QByteArray data;
        // A Unix mode (0100644 a file, 0120777 a link whose data is its target); 0: none.
        quint32 unixMode = 0;
        bool deflate = true;
        // Declared uncompressed size when >= 0 (a lie the unpacker must catch); -1: the truth.
        qint64 declaredSize = -1;
        // Sizes written as 0xFFFFFFFF in both records, the true ones in a zip64 extra field.
        bool zip64Sizes = false;
    };

    static QByteArray archive(const QList<Entry> &entries);
    static Entry file(const QByteArray &name, const QByteArray &data);
    static Entry symlink(const QByteArray &name, const QByteArray &target);
};
