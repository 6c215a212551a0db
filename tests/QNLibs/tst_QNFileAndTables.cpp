// File helpers, the data cache and the enciphered bundle tables, against real files in a
// temporary folder (the cache under QStandardPaths' test mode).

#include "QNTestMain.h"
#include "KeptFile.h"
#include "QNBuildSettings.h"
#include "QNDataCache.h"
#include "QNFileManage.h"
#include "QNLog.h"
#include "QNPlistUtil.h"
#include "QNStorageFailure.h"
#include "QNTestStorage.h"
#include "WBAESUtil.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
// QVERIFY in a free function returns from this helper alone: a failed open is recorded as a test
// failure, but the caller carries on. The QFile destructor closes the file, so the bytes can be
// read back once this returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened and an empty file both give an empty array. Callers that must tell
// them apart compare with non-empty bytes or check for emptiness first.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and again around each data row, so
// no row sees another's temporary files or log lines. The cache folder is the exception: it lies
// outside m_dir and outlives a row, which is why cacheSizeCheck() clears it itself.
class TestQNFileAndTables : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that cache paths already point to the test location when
    // QNDataCache is first used, and the user's own cache is left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which deletes that folder
        // and what was left in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_log.clear();
        // The sink captures this, so cleanup() has to replace it with an empty one before the test
        // object goes away.
        QNLogging::setSink([this](const QString &line) { m_log.append(line); });
    }
    void cleanup() { QNLogging::setSink({}); }

    void createFolder()
    {
        const QString parent = m_dir->filePath(QStringLiteral("parent"));
        // With an empty name the parent itself is made and answered. With "a/b" both levels are
        // made in one call.
        QCOMPARE(QNFileManage::createFolder(QString(), parent), parent);
        QVERIFY(QFileInfo(parent).isDir());
        const QString nested = QNFileManage::createFolder(QStringLiteral("a/b"), parent);
        QCOMPARE(nested, parent + QStringLiteral("/a/b"));
        QVERIFY(QFileInfo(nested).isDir());
        // An existing folder is answered as is.
        QCOMPARE(QNFileManage::createFolder(QStringLiteral("a/b"), parent), nested);
    }

    void namesFromOutsideStayInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("file.bin") << true;
        QTest::newRow("sub folder") << QStringLiteral("sub/file.bin") << true;
        QTest::newRow("dots in a name") << QStringLiteral("a..b") << true;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("parent prefix") << QStringLiteral("../escape") << false;
        // From inbox/deep this goes down to sub, up to deep, up to inbox, and ends at
        // inbox/escape, the path the test checks afterwards. Looking only at the start of the name
        // would let it through.
        QTest::newRow("parent inside") << QStringLiteral("sub/../../escape") << false;
        // A backslash is an ordinary character in Unix file names, yet the name has to be refused
        // on every platform.
        QTest::newRow("backslash parent") << QStringLiteral("sub\\..\\..\\escape") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp/escape") << false;
    }

    void namesFromOutsideStayInside()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // The folder sits two levels down so that one or two steps up still land inside the
        // temporary folder, where the checks can find a stray file.
        const QString folder = m_dir->filePath(QStringLiteral("inbox/deep"));
        QDir().mkpath(folder);
        QCOMPARE(QNFileManage::saveToPath(folder, "x", name, true), accepted);
        // For an accepted row the save has just put a file at this very name, and createFolder is
        // still expected to answer a path. Only refused names give an empty one.
        QCOMPARE(QNFileManage::createFolder(name, folder).isEmpty(), !accepted);
        // Nothing appeared outside the folder.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("inbox/escape"))));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("escape"))));
    }

    void saveToPathOverwriteFlag()
    {
        const QString folder = m_dir->filePath(QStringLiteral("new/folder"));
        QVERIFY(QNFileManage::saveToPath(folder, "first", QStringLiteral("f.txt"), false));
        QCOMPARE(readFile(folder + QStringLiteral("/f.txt")), QByteArray("first"));
        // Without the overwrite flag an existing file counts as success: the call answers true and
        // the content stays "first". A caller cannot tell from the result whether its bytes were
        // written.
        QVERIFY(QNFileManage::saveToPath(folder, "second", QStringLiteral("f.txt"), false));
        QCOMPARE(readFile(folder + QStringLiteral("/f.txt")), QByteArray("first"));
        QVERIFY(QNFileManage::saveToPath(folder, "third", QStringLiteral("f.txt"), true));
        QCOMPARE(readFile(folder + QStringLiteral("/f.txt")), QByteArray("third"));
        // A folder that cannot be made (its parent is a file) fails the write.
        writeFile(m_dir->filePath(QStringLiteral("blocker")), "x");
        QVERIFY(!QNFileManage::saveToPath(m_dir->filePath(QStringLiteral("blocker/sub")), "x", QStringLiteral("f"), true));
    }

    void archiveAndReads()
    {
        const QString path = m_dir->filePath(QStringLiteral("archive.dat"));
        const QVariantMap value{{QStringLiteral("name"), QString::fromUtf8("门店")}, {QStringLiteral("n"), 3}};
        QVERIFY(QNFileManage::saveArchiverToPath(path, QStringLiteral("model"), value));
        QCOMPARE(QNFileManage::unArchiverPath(path, QStringLiteral("model")), QVariant(value));
        // A wrong key and a missing file look the same to the caller: both give an invalid
        // QVariant.
        QVERIFY(!QNFileManage::unArchiverPath(path, QStringLiteral("other")).isValid());
        QVERIFY(!QNFileManage::unArchiverPath(m_dir->filePath(QStringLiteral("missing")), QStringLiteral("model")).isValid());
        // Unlike saveToPath, the archive writer does not create missing folders, so the save fails
        // here.
        QVERIFY(!QNFileManage::saveArchiverToPath(m_dir->filePath(QStringLiteral("no/such/dir/a")), QStringLiteral("k"), 1));

        QCOMPARE(QNFileManage::readFileContent(path).has_value(), true);
        QCOMPARE(QNFileManage::readFileContent(m_dir->filePath(QStringLiteral("missing"))), std::nullopt);
        QVERIFY(QNFileManage::existPath(path));
        QVERIFY(!QNFileManage::existPath(QString()));
    }

    void sizes()
    {
        const QString folder = m_dir->filePath(QStringLiteral("sized"));
        writeFile(folder + QStringLiteral("/ten"), QByteArray(10, 'a'));
        writeFile(folder + QStringLiteral("/twenty"), QByteArray(20, 'b'));
        // A folder holding only files counts their bytes and not its own entry: 10 + 20 = 30.
        // Given a file, the same call answers that file's size.
        QCOMPARE(QNFileManage::folderSzie(folder), qint64(30));
        QCOMPARE(QNFileManage::folderSzie(folder + QStringLiteral("/ten")), qint64(10));

        writeFile(folder + QStringLiteral("/sub/five"), QByteArray(5, 'c'));
        // The size of a directory entry depends on the file system, so it is read here instead of
        // being written as a constant. The expected total is 30 + 5 bytes of files plus this
        // entry.
        const qint64 subOwn = QFileInfo(folder + QStringLiteral("/sub")).size();
        QCOMPARE(QNFileManage::folderSzie(folder), 35 + subOwn);

        const QString empty = m_dir->filePath(QStringLiteral("empty"));
        QDir().mkpath(empty);
        // An empty folder answers the size of its own entry, which need not be zero.
        QCOMPARE(QNFileManage::folderSzie(empty), QFileInfo(empty).size());

        QVERIFY(m_log.isEmpty());
        // Both calls answer 0 for a missing path, and together they leave exactly one log line.
        // The emptiness check just before makes sure that line comes from these two calls.
        QCOMPARE(QNFileManage::folderSzie(m_dir->filePath(QStringLiteral("missing"))), qint64(0));
        QCOMPARE(QNFileManage::fileSize(m_dir->filePath(QStringLiteral("missing"))), qint64(0));
        QCOMPARE(m_log.size(), 1);
        QVERIFY(m_log.first().contains(QString::fromUtf8("计算文件大小失败：")));
    }

    void removal()
    {
        const QString folder = m_dir->filePath(QStringLiteral("trash"));
        writeFile(folder + QStringLiteral("/a"), "a");
        writeFile(folder + QStringLiteral("/.hidden"), "h");
        writeFile(folder + QStringLiteral("/sub/b"), "b");
        QNFileManage::removeFolderSubfile(folder);
        QVERIFY(QFileInfo(folder).isDir());
        // QDir::Hidden has to be named, because the default filter of isEmpty() skips hidden
        // entries and a leftover .hidden file would go unnoticed.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        writeFile(folder + QStringLiteral("/c"), "c");
        QVERIFY(QNFileManage::removeFile(folder + QStringLiteral("/c")));
        // Removing a path that is already gone answers false. The folder is empty again at this
        // point, and the next call shows that removeFile also takes a folder.
        QVERIFY(!QNFileManage::removeFile(folder + QStringLiteral("/c")));
        QVERIFY(QNFileManage::removeFile(folder));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void md5Names()
    {
        QCOMPARE(QNDataCache::creatMD5StringWithString(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        // The file name is the MD5 of the identifier in lower-case hex, so an identifier with
        // slashes, such as a URL, still gives a single file directly in the cache folder.
        QCOMPARE(QNDataCache::creatDataPathWithString(QStringLiteral("abc")),
                 QNDataCache::cachePath() + QStringLiteral("/900150983cd24fb0d6963f7d28e17f72"));
        QVERIFY(QNDataCache::cachePath().endsWith(QStringLiteral("/SDDataCache")));
    }

    void cacheSizeCheck_data()
    {
        // Counts the files in the cache folder including the saved payload. The limit lies between
        // the two rows: 99 files stay, 100 are cleared.
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("kept");
        QTest::newRow("99 kept") << 99 << true;
        QTest::newRow("100 cleared") << 100 << false;
    }

    // A disk that takes 500 bytes more than the 3,000 kept (a file-size limit of 3,500) and a
    // write of 5,000: every way a kept file is written fails, says so, leaves the old file
    // whole and nothing beside it. The same write with room lands (the limit is what failed it).
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("notice"); // told through the storage-failure channel
        QTest::newRow("whole file") << "whole" << false;
        QTest::newRow("whole file, not synced") << "unsynced" << false;
        QTest::newRow("written in parts") << "parts" << false;
        QTest::newRow("copy") << "copy" << false;
        QTest::newRow("append") << "append" << false;
        QTest::newRow("folder helper") << "saveToPath" << false;
        QTest::newRow("keyed archive") << "archive" << false;
        QTest::newRow("data cache") << "cache" << true;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, notice);
        QNStorageFailure::resetForTesting();
        const QString folder = m_dir->filePath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + QStringLiteral("/kept.bin");
        // This kind chooses its own location, so the old file is placed where the cache will look
        // for the identifier "full-disk", outside the temporary folder.
        if (kind == QLatin1String("cache"))
            path = QNDataCache::creatDataPathWithString(QStringLiteral("full-disk"));
        const QByteArray old(3000, 'o');
        QByteArray fresh(5000, 'n');
        // The archive needs a valid archive as its old file, not raw bytes. At two bytes a
        // character, 1,400 characters take 2,800 bytes plus a little framing, which the range
        // check below allows for, and 2,500 characters take 5,000, well over the limit.
        if (kind == QLatin1String("archive")) {
            QVERIFY(QNFileManage::saveArchiverToPath(path, QStringLiteral("k"), QString(1400, u'o')));
            fresh = QByteArray(2500, 'n');
        } else {
            writeFile(path, old);
        }
        const QByteArray before = readFile(path);
        QVERIFY(before.size() >= 2800 && before.size() <= 3000);
        const QString source = m_dir->filePath(QStringLiteral("source.bin"));
        // Written before the limit is set, because at 5,000 bytes the source itself would not fit
        // under 3,500.
        writeFile(source, fresh);
        // Runs one write of the chosen kind and is called twice, first under the limit and then
        // without it, so the two outcomes differ only by the room available. The helpers that
        // answer a bare bool get a fixed text as reason, so the reason check only tells something
        // about the KeptFile kinds.
        const auto attempt = [&]() -> bool {
            QString reason;
            bool ok = false;
            if (kind == QLatin1String("whole")) {
                ok = platform::KeptFile::write(path, fresh, &reason);
            } else if (kind == QLatin1String("unsynced")) {
                platform::KeptFile::Options options;
                options.sync = false;
                ok = platform::KeptFile::write(path, fresh, options, &reason);
            } else if (kind == QLatin1String("parts")) {
                platform::KeptFile::Writer writer(path);
                ok = writer.open();
                // Stops at the first part that fails. The fourth part takes the total from 3,000
                // to 4,000, past the limit, but buffering may delay the error until commit(), so
                // both results count.
                for (int i = 0; ok && i < 5; ++i)
                    ok = writer.write(fresh.mid(i * 1000, 1000));
                ok = ok && writer.commit();
                reason = writer.errorString();
            } else if (kind == QLatin1String("copy")) {
                ok = platform::KeptFile::copy(source, path, &reason);
            } else if (kind == QLatin1String("append")) {
                platform::KeptFile::Appender appender(path);
                // Appends only 1,000 bytes, since 3,000 + 1,000 = 4,000 already passes 3,500.
                // After the failure the file must be back to its old 3,000 bytes, with no partial
                // tail.
                ok = appender.open() && appender.append(fresh.left(1000));
                reason = appender.errorString();
            } else if (kind == QLatin1String("saveToPath")) {
                ok = QNFileManage::saveToPath(folder, fresh, QStringLiteral("kept.bin"), true);
                reason = ok ? QString() : QStringLiteral("false");
            } else if (kind == QLatin1String("archive")) {
                ok = QNFileManage::saveArchiverToPath(path, QStringLiteral("k"), QString::fromLatin1(fresh));
                reason = ok ? QString() : QStringLiteral("false");
            } else {
                ok = QNDataCache::saveDataCacheWithIdentifier(fresh, QStringLiteral("full-disk"));
                reason = ok ? QString() : QStringLiteral("false");
            }
            // QVERIFY2 expands to a plain return, which does not compile in a lambda that returns
            // bool, so it is wrapped in one that returns nothing.
            if (!ok)
                [&] { QVERIFY2(!reason.isEmpty(), "a failure gives its reason"); }();
            return ok;
        };
        // Listed after the old file is in place and before the attempt. Hidden files are included
        // so that a leftover temporary file shows up as a difference.
        const QStringList beside = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        QNTestStorage::NoticeSpy spy;
        {
            // The limit lasts only for this block. It has to be lifted before the second attempt,
            // and isSet() is checked first because without a working limit the write would simply
            // succeed.
            const QNTestStorage::FileSizeLimit limit(3500);
            QVERIFY(limit.isSet());
            QVERIFY(!attempt());
        }
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), beside);
        if (notice) {
            // Runs the event loop while waiting, so a notice delivered later through the event
            // queue is still counted.
            QTRY_COMPARE(spy.count(), 1);
            QCOMPARE(spy.lastUserInfo().value(QString::fromLatin1(QNStorageFailure::kWhatKey)).toString(),
                     QString::fromLatin1(QNStorageFailure::kCache));
        }
        // With room the same write lands.
        QVERIFY(attempt());
        QVERIFY(readFile(path) != before);
        // An append keeps the old bytes and adds 1,000 new ones, so only the tail is compared. The
        // archive wraps its value in its own format, so for it the changed content has to be
        // enough.
        if (kind != QLatin1String("archive"))
            QVERIFY(readFile(path).endsWith(kind == QLatin1String("append") ? fresh.left(1000) : fresh));
        // Delivers what is still queued while the spy and the temporary folder exist, so it does
        // not spill into the next row.
        QCoreApplication::sendPostedEvents();
    }

    void cacheSizeCheck()
    {
        QFETCH(int, entries);
        QFETCH(bool, kept);
        // Files left by earlier tests would change the count, so the folder is emptied first. Then
        // the once-per-process check is armed again, otherwise only the first row would exercise
        // it.
        QDir(QNDataCache::cachePath()).removeRecursively();
        QNDataCache::resetSizeCheckForTesting();
        // This save makes one file and the loop adds entries - 1 more, starting at 1: for the row
        // of 99 that is 1 + 98.
        QNDataCache::saveDataCacheWithIdentifier("payload", QStringLiteral("https://x/a.png"));
        for (int i = 1; i < entries; ++i)
            writeFile(QNDataCache::cachePath() + QStringLiteral("/f%1").arg(i), "x");

        // The first read triggers the size check. With 100 files the folder is cleared before the
        // lookup, so even the entry asked for is gone.
        const std::optional<QByteArray> first = QNDataCache::getDataCacheWithIdentifier(QStringLiteral("https://x/a.png"));
        QCOMPARE(first, kept ? std::optional<QByteArray>("payload") : std::nullopt);

        // Checked once per process: even a crowded folder is not cleared again.
        QNDataCache::saveDataCacheWithIdentifier("again", QStringLiteral("id"));
        for (int i = 0; i < 120; ++i)
            writeFile(QNDataCache::cachePath() + QStringLiteral("/g%1").arg(i), "x");
        QCOMPARE(QNDataCache::getDataCacheWithIdentifier(QStringLiteral("id")), std::optional<QByteArray>("again"));
        QCOMPARE(QNDataCache::getDataCacheWithIdentifier(QStringLiteral("never saved")), std::nullopt);
        QDir(QNDataCache::cachePath()).removeRecursively();
    }

    void bundleTable()
    {
        const QString path = QNPlistUtil::bundlePathForResource(QStringLiteral("BizSign_plist.pz"));
        const QByteArray raw = readFile(path);
        // Without this, a missing table would read as empty bytes and the check that no plain text
        // shows would pass for nothing.
        QVERIFY(!raw.isEmpty());
        QVERIFY(!raw.contains("VAVIrezorir"));

        const QVariant table = QNPlistUtil::decryptPlistJsonWithPath(path);
        QCOMPARE(table.metaType().id(), QMetaType::QVariantMap);
        // The embedded table holds exactly what its readable source says: business sign to module.
        QFile source(QNTestRunner::fixturesDir() + QStringLiteral("/../../resources/tables/BizSign.json"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(table.toMap(), QJsonDocument::fromJson(source.readAll()).toVariant().toMap());
        QCOMPARE(table.toMap().value(QStringLiteral("zoDud")).toString(), QStringLiteral("VAVIrezorir"));
        QVERIFY(m_log.isEmpty());
    }

    void tableReadFailures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("logged");
        // Rows enciphered with this key succeed only when the same key is handed over. An empty
        // key column means the call without a key argument, which uses the built-in one.
        const QString other = QStringLiteral("another-key-text-22chr");
        QTest::newRow("own key, map") << WBAESUtil::encrypt(QStringLiteral("{\"a\":[1,2]}"), other).toUtf8() << other << true << false;
        QTest::newRow("own key, trailing newline") << (WBAESUtil::encrypt(QStringLiteral("[1]"), other) + u'\n').toUtf8() << other << true << false;
        // Failing to decipher gives an invalid value without a log line. Only text that deciphers
        // but does not parse as JSON is logged, as the last row shows.
        QTest::newRow("wrong key") << WBAESUtil::encrypt(QStringLiteral("{\"a\":1}"), other).toUtf8() << QString() << false << false;
        QTest::newRow("not enciphered") << QByteArray("{\"a\":1}") << QString() << false << false;
        QTest::newRow("not JSON") << WBAESUtil::encrypt(QStringLiteral("plain words"), other).toUtf8() << other << false << true;
    }

    void tableReadFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QFETCH(bool, logged);
        const QString path = m_dir->filePath(QStringLiteral("T_plist.pz"));
        writeFile(path, content);
        // The empty key only selects the overload and is never passed on.
        const QVariant value = key.isEmpty() ? QNPlistUtil::decryptPlistJsonWithPath(path)
                                             : QNPlistUtil::decryptPlistJsonWithPath(path, key);
        QCOMPARE(value.isValid(), valid);
        QCOMPARE(!m_log.isEmpty(), logged);
        if (logged)
            QVERIFY(m_log.first().contains(QString::fromUtf8("解压失败：")));
        QVERIFY(!QNPlistUtil::decryptPlistJsonWithPath(m_dir->filePath(QStringLiteral("missing_plist.pz"))).isValid());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lines received since init(), in order. Several tests rely on it being empty to show that an
    // operation stayed silent.
    QStringList m_log;
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it, or the meta-object would be missing at link time.
QN_TEST_GUILESS_MAIN(TestQNFileAndTables)
#include "tst_QNFileAndTables.moc"
