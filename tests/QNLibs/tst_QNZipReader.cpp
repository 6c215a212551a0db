// Unpacking archives from outside: entry names are judged before anything is written, hostile
// archives (escaping names, links, too many or too large entries, lying sizes, broken data) are
// refused with a reason and leave the destination and everything around it as they were, and a
// good archive lands whole, replacing files of the same name.

#include "QNTestMain.h"
#include "QNZipReader.h"
#include "SandboxZipWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using ZipEntries = QList<SandboxZipWriter::Entry>;
Q_DECLARE_METATYPE(ZipEntries)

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
        // The inflater stops at the declared size, or the cap stops it: either way nothing lands.
        QTest::newRow("declared size lies") << ZipEntries{good, liar} << 100 << qint64(200) << "过大|校验失败";
        auto wrongSize = SandboxZipWriter::file("short.txt", bigText);
        wrongSize.deflate = false;
        wrongSize.declaredSize = 10;
        QTest::newRow("stored size lies") << ZipEntries{good, wrongSize} << 100 << qint64(1 << 20) << "压缩包条目";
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
};

QN_TEST_GUILESS_MAIN(tst_QNZipReader)
#include "tst_QNZipReader.moc"
