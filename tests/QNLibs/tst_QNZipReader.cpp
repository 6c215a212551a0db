// Unpacking archives from outside: entry names are judged before anything is written, hostile
// archives (escaping names, links, too many or too large entries, lying sizes, broken data) are
// refused with a reason and leave the destination and everything around it as they were, and a
// good archive lands whole, replacing files of the same name. Crafted archives get the verdict
// "unzip -t" gives them (asked as well where unzip is installed): overlapping entries, a local
// record whose CRC or name differs from the directory's, no entry, a stub the offsets were not
// adjusted for are refused; a self-extracting stub whose offsets were adjusted unpacks.

#include "QNTestMain.h"
#include "QNZipReader.h"
#include "SandboxZipWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>

using ZipEntries = QList<SandboxZipWriter::Entry>;
Q_DECLARE_METATYPE(ZipEntries)

namespace {
// The files of the shared objects loaded in this process.
QStringList zipReaderLoadedObjects()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) {
            static_cast<QStringList *>(out)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &names);
    return names;
}

// Rewrites, in both the local and the central record of the entry `name`, its CRC (xor-ed with
// `crcFlip`), its declared size (moved by `sizeDelta`) and its flag bits (or-ed with `flags`),
// as a tampered archive would carry them.
QByteArray tampered(QByteArray zip, const QByteArray &name, quint32 crcFlip, int sizeDelta, quint16 flags = 0)
{
    const auto get16 = [&zip](qsizetype at) { return quint16(uchar(zip[at]) | uchar(zip[at + 1]) << 8); };
    const auto get32 = [&zip](qsizetype at) {
        return quint32(uchar(zip[at])) | quint32(uchar(zip[at + 1])) << 8 | quint32(uchar(zip[at + 2])) << 16
            | quint32(uchar(zip[at + 3])) << 24;
    };
    const auto put16 = [&zip](qsizetype at, quint16 v) {
        zip[at] = char(v & 0xff);
        zip[at + 1] = char(v >> 8);
    };
    const auto put32 = [&zip](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((v >> (8 * i)) & 0xff);
    };
    // Local record: flags at 6, CRC at 14, size at 22, name length at 26, name at 30.
    // Central record: flags at 8, CRC at 16, size at 24, name length at 28, name at 46.
    struct Layout { QByteArray signature; int flags, crc, size, nameLength, nameAt; };
    for (const Layout &l : {Layout{QByteArray("PK\x03\x04", 4), 6, 14, 22, 26, 30}, Layout{QByteArray("PK\x01\x02", 4), 8, 16, 24, 28, 46}}) {
        for (qsizetype at = zip.indexOf(l.signature); at >= 0; at = zip.indexOf(l.signature, at + 4)) {
            if (zip.mid(at + l.nameAt, get16(at + l.nameLength)) != name)
                continue;
            put16(at + l.flags, get16(at + l.flags) | flags);
            put32(at + l.crc, get32(at + l.crc) ^ crcFlip);
            put32(at + l.size, quint32(qint64(get32(at + l.size)) + sizeDelta));
        }
    }
    return zip;
}

// The same archive with its end record stating `count` entries.
QByteArray withEndRecordCount(QByteArray zip, quint16 count)
{
    const qsizetype end = zip.size() - 22;
    for (const qsizetype at : {end + 8, end + 10}) {
        zip[at] = char(count & 0xff);
        zip[at + 1] = char(count >> 8);
    }
    return zip;
}

// The bytes of the archive's parts, to edit one record without the others.
quint16 zipAt16(const QByteArray &zip, qsizetype at) { return quint16(uchar(zip[at]) | uchar(zip[at + 1]) << 8); }
quint32 zipAt32(const QByteArray &zip, qsizetype at) { return quint32(zipAt16(zip, at)) | quint32(zipAt16(zip, at + 2)) << 16; }
void zipPut16(QByteArray &zip, qsizetype at, quint16 v)
{
    zip[at] = char(v & 0xff);
    zip[at + 1] = char(v >> 8);
}
void zipPut32(QByteArray &zip, qsizetype at, quint32 v)
{
    zipPut16(zip, at, quint16(v & 0xffff));
    zipPut16(zip, at + 2, quint16(v >> 16));
}
// Where the local record of the entry `name` starts.
qsizetype localRecordOf(const QByteArray &zip, const QByteArray &name)
{
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        if (zip.mid(at + 30, zipAt16(zip, at + 26)) == name)
            return at;
    return -1;
}

// Only the local record of `name` changed: its CRC xor-ed with `crcFlip`, its name's byte at
// `nameByte` (when >= 0) replaced by `byte`. The central directory still says the truth.
QByteArray localTampered(QByteArray zip, const QByteArray &name, quint32 crcFlip, int nameByte = -1, char byte = 0)
{
    const qsizetype at = localRecordOf(zip, name);
    zipPut32(zip, at + 14, zipAt32(zip, at + 14) ^ crcFlip);
    if (nameByte >= 0)
        zip[at + 30 + nameByte] = byte;
    return zip;
}

// The archive's first central record written twice: two entries of the same bytes.
QByteArray firstEntryTwice(QByteArray zip)
{
    const qsizetype end = zip.size() - 22;
    const qsizetype directory = qsizetype(zipAt32(zip, end + 16));
    const qsizetype recordSize = 46 + zipAt16(zip, directory + 28) + zipAt16(zip, directory + 30) + zipAt16(zip, directory + 32);
    const QByteArray record = zip.mid(directory, recordSize);
    zip.insert(end, record);
    const qsizetype moved = end + recordSize;
    zipPut16(zip, moved + 8, quint16(zipAt16(zip, moved + 8) + 1));
    zipPut16(zip, moved + 10, quint16(zipAt16(zip, moved + 10) + 1));
    zipPut32(zip, moved + 12, zipAt32(zip, moved + 12) + quint32(recordSize));
    return zip;
}

// `stub` put before the archive; its offsets moved by the stub's length when `adjusted`, as a
// self-extracting archive is written, else left as they were.
QByteArray withStub(const QByteArray &zip, const QByteArray &stub, bool adjusted)
{
    QByteArray out = stub + zip;
    if (!adjusted)
        return out;
    const qsizetype end = out.size() - 22;
    const quint32 shift = quint32(stub.size());
    const qsizetype directory = qsizetype(zipAt32(out, end + 16)) + stub.size();
    for (qsizetype at = directory; at < end;) {
        zipPut32(out, at + 42, zipAt32(out, at + 42) + shift);
        at += 46 + zipAt16(out, at + 28) + zipAt16(out, at + 30) + zipAt16(out, at + 32);
    }
    zipPut32(out, end + 16, zipAt32(out, end + 16) + shift);
    return out;
}
} // namespace

class tst_QNZipReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString writeZip(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_root.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Every path below the root with its content, so a test can show nothing changed.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(m_root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String(".zip")))
                continue;
            QFile file(path);
            all.insert(QDir(m_root.path()).relativeFilePath(path),
                       file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
        }
        return all;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.filePath(QStringLiteral("dest")));
        QDir().mkpath(m_root.filePath(QStringLiteral("outside")));
        QFile keep(m_root.filePath(QStringLiteral("dest/keep.txt")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("kept");
    }

    void entryNames_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("directory");
        QTest::newRow("plain") << QByteArray("a/b.txt") << true << "a/b.txt" << false;
        QTest::newRow("dots and doubled slashes") << QByteArray("./a//./b.txt") << true << "a/b.txt" << false;
        QTest::newRow("folder") << QByteArray("pages/") << true << "pages" << true;
        QTest::newRow("three dots is a name") << QByteArray("a/.../b") << true << "a/.../b" << false;
        QTest::newRow("chinese") << QByteArray("页面/首页.html") << true << "页面/首页.html" << false;
        QTest::newRow("leading ..") << QByteArray("../escape.txt") << false << "" << false;
        QTest::newRow("inner ..") << QByteArray("a/../../escape.txt") << false << "" << false;
        QTest::newRow("trailing ..") << QByteArray("a/..") << false << "" << false;
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << false << "" << false;
        QTest::newRow("backslash ..") << QByteArray("..\\escape.txt") << false << "" << false;
        QTest::newRow("backslash in a name") << QByteArray("a\\b.txt") << false << "" << false;
        QTest::newRow("drive") << QByteArray("C:/windows/x") << false << "" << false;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false << "" << false;
        QTest::newRow("control character") << QByteArray("a\x01") << false << "" << false;
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe.txt") << false << "" << false;
        QTest::newRow("empty") << QByteArray() << false << "" << false;
    }

    void entryNames()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, accepted);
        QFETCH(QString, path);
        QFETCH(bool, directory);
        bool isDirectory = !directory;
        const std::optional<QString> safe = QNZipReader::safeEntryPath(raw, &isDirectory);
        QCOMPARE(safe.has_value(), accepted);
        if (accepted) {
            QCOMPARE(*safe, path);
            QCOMPARE(isDirectory, directory);
        }
    }

    void hostileArchives_data()
    {
        QTest::addColumn<ZipEntries>("entries");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("reason");
        const auto good = SandboxZipWriter::file("index.html", "<html></html>");
        const auto bigText = QByteArray(500, 'x');
        QTest::newRow("escaping name") << ZipEntries{good, SandboxZipWriter::file("../outside/escape.txt", "x")}
                                       << 100 << qint64(1 << 20) << "不安全的路径";
        QTest::newRow("absolute name") << ZipEntries{good, SandboxZipWriter::file("/tmp/qnzip-absolute.txt", "x")}
                                       << 100 << qint64(1 << 20) << "不安全的路径";
        QTest::newRow("backslash trick") << ZipEntries{good, SandboxZipWriter::file("..\\outside\\escape.txt", "x")}
                                         << 100 << qint64(1 << 20) << "不安全的路径";
        QTest::newRow("symbolic link") << ZipEntries{good, SandboxZipWriter::symlink("link", "../outside")}
                                       << 100 << qint64(1 << 20) << "符号链接";
        QTest::newRow("write through a link") << ZipEntries{SandboxZipWriter::symlink("link", "../outside"),
                                                            SandboxZipWriter::file("link/escape.txt", "x")}
                                              << 100 << qint64(1 << 20) << "符号链接";
        QTest::newRow("too many entries") << ZipEntries{good, SandboxZipWriter::file("a", "1"), SandboxZipWriter::file("b", "2"),
                                                        SandboxZipWriter::file("c", "3")}
                                          << 3 << qint64(1 << 20) << "条目过多";
        QTest::newRow("too large") << ZipEntries{good, SandboxZipWriter::file("big.txt", bigText)} << 100 << qint64(200)
                                   << "过大";
        auto liar = SandboxZipWriter::file("liar.txt", bigText);
        liar.declaredSize = 10;
        // The whole stream is inflated whatever the declared size: the cap stops it.
        QTest::newRow("declared size lies") << ZipEntries{good, liar} << 100 << qint64(200) << "过大";
        // The bytes really inflated count, not the size declared.
        auto bomb = SandboxZipWriter::file("bomb.bin", QByteArray(4 << 20, '\0'));
        bomb.declaredSize = 1000;
        QTest::newRow("deflate bomb declared small") << ZipEntries{good, bomb} << 100 << qint64(1 << 20) << "过大";
    }

    void hostileArchives()
    {
        QFETCH(ZipEntries, entries);
        QFETCH(int, maxEntries);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, reason);
        const QString zip = writeZip(QStringLiteral("hostile.zip"), SandboxZipWriter::archive(entries));
        QVERIFY(QNZipReader::canOpen(zip));
        const auto before = snapshot();
        const QNZipReader::Result result =
            QNZipReader::extract(zip, m_root.filePath(QStringLiteral("dest")), {maxEntries, maxBytes});
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QRegularExpression(reason)), qPrintable(result.error));
        QCOMPARE(snapshot(), before);
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/qnzip-absolute.txt")));
    }

    // Archives a hostile server could send, each judged as "unzip -t" (UnZip 6.00) judges the
    // same bytes: its verdict is written in the table ("QN_ZIP_TABLE_DIR=<folder>" keeps every
    // archive there, to ask unzip again). Limits wide enough that only the data decides.
    void unzipVerdicts_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<bool>("intact");
        const QByteArray text = QByteArray("<html><body>hello package</body></html>\n").repeated(20);
        const auto page = [&text](bool deflate = true) {
            auto entry = SandboxZipWriter::file("page.html", text);
            entry.deflate = deflate;
            return entry;
        };
        const auto index = SandboxZipWriter::file("index.html", "<html></html>");
        const QByteArray good = SandboxZipWriter::archive({index, page()});
        const QByteArray stored = SandboxZipWriter::archive({index, page(false)});
        // unzip -t: "No errors detected in compressed data"
        QTest::newRow("intact") << good << true;
        // unzip -t: "page.html  bad CRC e7d675f5  (should be e7d675f4)"
        QTest::newRow("bad CRC, true size") << tampered(good, "page.html", 1, 0) << false;
        QTest::newRow("bad CRC, smaller size") << tampered(good, "page.html", 1, -1) << false;
        QTest::newRow("bad CRC, larger size") << tampered(good, "page.html", 1, +1) << false;
        // unzip -t: "ucsize 801 <> csize 800 for STORED entry", then "bad CRC"
        QTest::newRow("bad CRC, stored, larger size") << tampered(stored, "page.html", 1, +1) << false;
        // unzip -t: "OK": the declared size plays no part when the data and its CRC agree
        QTest::newRow("true CRC, larger size") << tampered(good, "page.html", 0, +1) << true;
        QTest::newRow("true CRC, smaller size") << tampered(good, "page.html", 0, -1) << true;
        // unzip -t: "ucsize 10 <> csize 800 for STORED entry": the entry holds something else
        // than it declares, whatever its CRC says
        auto shortStored = page(false);
        shortStored.declaredSize = 10;
        QTest::newRow("stored, size declared short") << SandboxZipWriter::archive({index, shortStored}) << false;
        // unzip -t: "ucsize 100 <> csize 1024 for STORED entry"
        auto kilobyte = SandboxZipWriter::file("data.bin", QByteArray(1024, 'k'));
        kilobyte.deflate = false;
        kilobyte.declaredSize = 100;
        QTest::newRow("stored, 100 declared, 1,024 held") << SandboxZipWriter::archive({index, kilobyte}) << false;
        // unzip -t: "No errors detected in compressed data"
        auto zip64Page = page();
        zip64Page.zip64Sizes = true;
        auto zip64Stored = page(false);
        zip64Stored.name = "stored.html";
        zip64Stored.zip64Sizes = true;
        QTest::newRow("sizes in a zip64 extra") << SandboxZipWriter::archive({index, zip64Page, zip64Stored}) << true;
        // unzip -t: "skipping: page.html  incorrect password"
        QTest::newRow("encrypted") << tampered(good, "page.html", 0, 0, 1) << false;
        // unzip -t: "index.html OK" twice
        QTest::newRow("duplicate names")
            << SandboxZipWriter::archive({SandboxZipWriter::file("index.html", "first"), SandboxZipWriter::file("index.html", "second")})
            << true;
        // unzip -t: "bomb.bin OK", for the honest size and for a declared 1000 bytes alike
        const QByteArray bomb = SandboxZipWriter::archive({index, SandboxZipWriter::file("bomb.bin", QByteArray(48 << 20, '\0'))});
        QTest::newRow("deflate bomb") << bomb << true;
        QTest::newRow("deflate bomb, declared small") << tampered(bomb, "bomb.bin", 0, 1000 - (48 << 20)) << true;
        ZipEntries many;
        for (int i = 0; i < 20000; ++i)
            many.append(SandboxZipWriter::file(QByteArray("f") + QByteArray::number(i).rightJustified(5, '0') + ".txt", "x"));
        // unzip -t: "No errors detected in compressed data"
        QTest::newRow("20,000 entries") << SandboxZipWriter::archive(many) << true;
        // unzip -t: "expected central file header signature not found (file #20002)", "(file #6)"
        // (the end record's count against what the directory holds)
        many.append(SandboxZipWriter::file("last.txt", "x"));
        QTest::newRow("20,001 entries, the end record says 5") << withEndRecordCount(SandboxZipWriter::archive(many), 5) << false;
        QTest::newRow("5 entries, the end record says 6")
            << withEndRecordCount(SandboxZipWriter::archive(many.mid(0, 5)), 6) << false;
        // unzip -t: "invalid zip file with overlapped components (possible zip bomb)", rc 12
        QTest::newRow("two entries of the same bytes") << firstEntryTwice(good) << false;
        QTest::newRow("two entries of the same bytes, stored") << firstEntryTwice(stored) << false;
        // unzip -t: "bad CRC", rc 2 (the local record's CRC differs from the directory's)
        QTest::newRow("local CRC differs") << localTampered(good, "page.html", 0x10) << false;
        QTest::newRow("local CRC differs, stored") << localTampered(stored, "page.html", 0x10) << false;
        // unzip -t: "zipfile is empty", rc 1
        QTest::newRow("no entry") << SandboxZipWriter::archive({}) << false;
        // unzip -t: "mismatching \"local\" filename (pagE.html), continuing with \"central\"
        // filename version", rc 1
        QTest::newRow("local name differs") << localTampered(good, "page.html", 0, 3, 'E') << false;
        // unzip -t: "extra bytes at beginning or within zipfile (attempting to process anyway)", rc 1
        const QByteArray stub = QByteArray("#!/bin/sh\nexec unzip \"$0\"\n").repeated(4);
        QTest::newRow("stub, offsets not adjusted") << withStub(good, stub, false) << false;
        // unzip -t: "No errors detected in compressed data", rc 0
        QTest::newRow("stub, offsets adjusted") << withStub(good, stub, true) << true;
        QTest::newRow("stub, offsets adjusted, stored") << withStub(stored, stub, true) << true;
    }

    // Only the limits refuse a valid archive, each with its own message: 65,535 entries (the
    // most a classic end record states) and an entry whose true size is in its zip64 extra
    // (unzip -t: "No errors detected in compressed data" for both).
    void onlyLimitsRefuse_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("reason");
        ZipEntries many;
        for (int i = 0; i < 65535; ++i)
            many.append(SandboxZipWriter::file(QByteArray("f") + QByteArray::number(i).rightJustified(5, '0') + ".txt", "x"));
        const QByteArray most = SandboxZipWriter::archive(many);
        auto big = SandboxZipWriter::file("big.bin", QByteArray(300 << 10, 'b'));
        big.zip64Sizes = true;
        const QByteArray zip64 = SandboxZipWriter::archive({SandboxZipWriter::file("index.html", "<html></html>"), big});
        QTest::newRow("65,535 entries") << most << 65535 << qint64(1 << 20) << "";
        QTest::newRow("65,535 entries, 65,534 allowed") << most << 65534 << qint64(1 << 20) << "条目过多";
        QTest::newRow("zip64 sizes") << zip64 << 100 << qint64(1 << 20) << "";
        QTest::newRow("zip64 sizes, 200 KiB allowed") << zip64 << 100 << qint64(200 << 10) << "过大";
    }
    void onlyLimitsRefuse()
    {
        QFETCH(QByteArray, zip);
        QFETCH(int, maxEntries);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, reason);
        const QString path = writeZip(QStringLiteral("limits.zip"), zip);
        if (const QByteArray keep = qgetenv("QN_ZIP_TABLE_DIR"); !keep.isEmpty())
            QVERIFY(QFile::copy(path, QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".zip"))));
        const QNZipReader::Result checked = QNZipReader::check(path, {maxEntries, maxBytes});
        QCOMPARE(checked.ok, reason.isEmpty());
        QVERIFY2(checked.error.contains(reason), qPrintable(checked.error));
        if (zip.size() < (1 << 20)) { // the small ones land as well
            const QNZipReader::Result result = QNZipReader::extract(path, m_root.filePath(QStringLiteral("dest")), {maxEntries, maxBytes});
            QCOMPARE(result.ok, reason.isEmpty());
            QVERIFY2(result.error.contains(reason), qPrintable(result.error));
            if (result.ok)
                QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/big.bin"))), QByteArray(300 << 10, 'b'));
        }
    }

    // A refused archive leaves no folder of its own behind: the destination and the folders
    // made for it are gone again, a good archive keeps them.
    void refusedArchiveLeavesNoNewFolder()
    {
        const QString target = m_root.filePath(QStringLiteral("fresh/deeper/dest"));
        const QString bad = writeZip(QStringLiteral("bad.zip"), tampered(SandboxZipWriter::archive({SandboxZipWriter::file("a.txt", "abc")}), "a.txt", 1, 0));
        const QNZipReader::Result refused = QNZipReader::extract(bad, target);
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(QStringLiteral("校验失败")), qPrintable(refused.error));
        QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("fresh"))));
        const QString good = writeZip(QStringLiteral("good.zip"), SandboxZipWriter::archive({SandboxZipWriter::file("a.txt", "abc")}));
        QVERIFY(QNZipReader::extract(good, target).ok);
        QCOMPARE(readAll(target + QStringLiteral("/a.txt")), QByteArray("abc"));
    }
    void unzipVerdicts()
    {
        QFETCH(QByteArray, zip);
        QFETCH(bool, intact);
        const QString path = writeZip(QStringLiteral("table.zip"), zip);
        if (const QByteArray keep = qgetenv("QN_ZIP_TABLE_DIR"); !keep.isEmpty()) {
            QFile copy(QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".zip")));
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(zip) == zip.size());
        }
        // Where unzip is installed its verdict is asked too: "intact" is its exit code 0, and
        // anything it warns of (exit code 1) or refuses is refused here.
        if (const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip")); !unzip.isEmpty()) {
            QProcess tester;
            tester.start(unzip, {QStringLiteral("-t"), QStringLiteral("-qq"), path});
            QVERIFY(tester.waitForFinished(120000));
            QVERIFY2((tester.exitStatus() == QProcess::NormalExit && tester.exitCode() == 0) == intact,
                     qPrintable(QStringLiteral("unzip -t: %1 %2").arg(tester.exitCode()).arg(QString::fromLocal8Bit(tester.readAll()))));
        }
        const auto before = snapshot();
        // The check reads no data: it refuses what the directory and local records show, and
        // the unpacking refuses it for the same reason.
        const QNZipReader::Result checked = QNZipReader::check(path, {30000, qint64(64) << 20});
        QVERIFY2(checked.ok || !intact, qPrintable(checked.error));
        const QNZipReader::Result result =
            QNZipReader::extract(path, m_root.filePath(QStringLiteral("dest")), {30000, qint64(64) << 20});
        QVERIFY2(result.ok == intact, qPrintable(result.error));
        if (!intact) {
            QVERIFY(!result.error.isEmpty());
            if (!checked.ok)
                QCOMPARE(result.error, checked.error);
            QCOMPARE(snapshot(), before);
        } else {
            QVERIFY(!result.files.isEmpty());
            for (const QString &file : result.files)
                QVERIFY2(QFileInfo(m_root.filePath(QStringLiteral("dest/") + file)).isFile(), qPrintable(file));
        }
        if (QByteArray(QTest::currentDataTag()) == "duplicate names")
            QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/index.html"))), QByteArray("second"));
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an archive") << QByteArray("<html>not a zip</html>") << "不是有效的压缩包";
        QTest::newRow("empty file") << QByteArray() << "不是有效的压缩包";
        QByteArray corrupt = SandboxZipWriter::archive({[] {
            auto entry = SandboxZipWriter::file("data.txt", QByteArray(300, 'y'));
            entry.deflate = false;
            return entry;
        }()});
        corrupt[30 + 8 + 5] = 'z'; // inside the stored data, past the local header and name
        QTest::newRow("checksum wrong") << corrupt << "校验失败";
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString zip = writeZip(QStringLiteral("broken.zip"), bytes);
        const auto before = snapshot();
        const QNZipReader::Result result = QNZipReader::extract(zip, m_root.filePath(QStringLiteral("dest")));
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QCOMPARE(snapshot(), before);
        QVERIFY(!QNZipReader::extract(m_root.filePath(QStringLiteral("missing.zip")), m_root.filePath(QStringLiteral("dest"))).ok);
    }

    void linkInDestinationIsNotFollowed()
    {
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("outside")), m_root.filePath(QStringLiteral("dest/pages"))));
        const QString zip = writeZip(QStringLiteral("pages.zip"),
                                     SandboxZipWriter::archive({SandboxZipWriter::file("pages/escape.txt", "x")}));
        const QNZipReader::Result result = QNZipReader::extract(zip, m_root.filePath(QStringLiteral("dest")));
        QVERIFY(!result.ok);
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("outside/escape.txt"))));
    }

    void goodArchiveLandsWhole()
    {
        QFile old(m_root.filePath(QStringLiteral("dest/index.html")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old page");
        old.close();
        const ZipEntries entries{SandboxZipWriter::file("index.html", "<html>new</html>"),
                                 SandboxZipWriter::file("static/", {}),
                                 SandboxZipWriter::file("static/js/app.js", QByteArray(5000, 'j')),
                                 SandboxZipWriter::file("页面/说明.txt", "中文")};
        const QString zip = writeZip(QStringLiteral("good.zip"), SandboxZipWriter::archive(entries));
        const QNZipReader::Result checked = QNZipReader::check(zip);
        QVERIFY2(checked.ok, qPrintable(checked.error));
        QCOMPARE(checked.bytes, qint64(16 + 5000 + 6));
        const QNZipReader::Result result = QNZipReader::extract(zip, m_root.filePath(QStringLiteral("dest")));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.files, (QStringList{"index.html", "static/js/app.js", "页面/说明.txt"}));
        QCOMPARE(result.bytes, qint64(16 + 5000 + 6));
        QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/index.html"))), QByteArray("<html>new</html>"));
        QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/static/js/app.js"))), QByteArray(5000, 'j'));
        QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/页面/说明.txt"))), QByteArray("中文"));
        QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/keep.txt"))), QByteArray("kept"));
        // No staging folder is left beside the destination.
        QCOMPARE(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).filter(QStringLiteral("qnunzip")),
                 QStringList());
    }

    // The reader inflates with zlib alone: unpacking loads no zip library, nor does anything that
    // links the archive feature need one at start.
    void unpacksWithNoZipLibraryLoaded()
    {
        const QString zip = writeZip(QStringLiteral("plain.zip"),
                                     SandboxZipWriter::archive({SandboxZipWriter::file("a/b.txt", QByteArray(3000, 'b'))}));
        const QNZipReader::Result result = QNZipReader::extract(zip, m_root.filePath(QStringLiteral("dest")));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readAll(m_root.filePath(QStringLiteral("dest/a/b.txt"))), QByteArray(3000, 'b'));
        QVERIFY(zipReaderLoadedObjects().filter(QStringLiteral("libz.so")).size() == 1);
        QCOMPARE(zipReaderLoadedObjects().filter(QStringLiteral("minizip")), QStringList());
    }
};

QN_TEST_GUILESS_MAIN(tst_QNZipReader)
#include "tst_QNZipReader.moc"
