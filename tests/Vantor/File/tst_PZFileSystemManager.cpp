// The container's folders and file operations: where every folder lies, what each operation
// answers for present, missing and refused paths, a staged package's installation (replacing
// the old one whole, kept when the new one fails), and the conversions of values between
// native code and page scripts.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZPAdd.h"
#include "QNPlistUtil.h"
#include "SandboxZipWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QDirIterator>
#include <QTest>

#include <sys/stat.h>

namespace {
// The parent folders are made first because QFile does not create them. The answer is true only
// when the file opened and write() took every byte, so a QVERIFY around this stops a test whose
// setup failed.
bool fsWrite(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so compare the result with text that
// is not empty.
QByteArray fsRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A staged package and its information file, as a host that stages packages leaves them.
bool fsStage(const QByteArray &zip, const QString &version)
{
    // The version put in here comes back out in installation(), which reads it under the same key
    // from the app's entry in the cached list.
    const QString info = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                        "<key>version</key><string>%1</string></dict></plist>\n").arg(version);
    // Both paths are asked of the manager, so the files lie exactly where copyAppZip() looks for
    // them. The information file is written only if the archive was.
    return fsWrite(PZFileSystemManager::tempDownloadZipPath(), zip)
        && fsWrite(PZFileSystemManager::tempDownloadZipInfoFilePath(), info.toUtf8());
}
} // namespace

namespace {
// The size of a folder's own entry differs between file systems, so the tests ask for it instead
// of holding a fixed number. lstat() describes a symbolic link itself, not its target; a path it
// cannot read counts as 0.
quint64 fsReportedSize(const QString &path)
{
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 ? quint64(entry.st_size) : 0;
}

// What the file system reports for the folders below `root` (their own entries).
quint64 fsFolderEntries(const QString &root)
{
    quint64 total = 0;
    // Without QDir::Hidden, folders whose names start with a dot would be missing from the sum.
    // The iterator yields only what lies below `root`, so the entry of `root` itself is not
    // counted, just as getFileSize() leaves it out.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += fsReportedSize(it.next());
    return total;
}
} // namespace

// Tests the static functions of PZFileSystemManager and PZPAdd on real files below the app data
// folder. The tests share no members: what they have in common is the disk, which init() empties
// before each of them.
class tst_PZFileSystemManager : public QObject
{
    Q_OBJECT

    QString data() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private slots:
    // Qt Test runs this before every test function and every data row, so no test may count on
    // files left by an earlier one. The three folders together hold all the paths listed in
    // paths_data().
    void init()
    {
        QDir(data() + QStringLiteral("/Library")).removeRecursively();
        QDir(data() + QStringLiteral("/Documents")).removeRecursively();
        QDir(data() + QStringLiteral("/tmp")).removeRecursively();
    }

    // The manager's answers are taken while the table is built, the expected ones are only the
    // part below data(). An empty expected value means that the whole answer must be empty, not
    // that it is data() itself.
    void paths_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected"); // below the app data folder
        const QString id = QStringLiteral("reportApp");
        QTest::newRow("package root") << PZFileSystemManager::packageRootPath() << "/Documents/Vantor";
        QTest::newRow("private root") << PZFileSystemManager::projectRootDirPath() << "/Library/PZAppPrivate";
        QTest::newRow("apps root") << PZFileSystemManager::projectRootAppsDirPath() << "/Library/PZAppPrivate/PZApp";
        QTest::newRow("framework") << PZFileSystemManager::frameworkRootPath() << "/Library/PZAppPrivate/framework";
        QTest::newRow("staging") << PZFileSystemManager::unzipTempDir() << "/tmp/PZAppPrivate_Temp/Temp";
        QTest::newRow("temp zip") << PZFileSystemManager::tempZipPath() << "/tmp/PZAppPrivate_Temp/Temp/TempZip.zip";
        QTest::newRow("staged zip") << PZFileSystemManager::tempDownloadZipPath() << "/tmp/PZAppPrivate_Temp/Temp/DownloadZip.zip";
        // The information file has the archive's name without ".zip" and lies in the same folder.
        QTest::newRow("staged info") << PZFileSystemManager::tempDownloadZipInfoFilePath() << "/tmp/PZAppPrivate_Temp/Temp/DownloadZip";
        QTest::newRow("app root") << PZFileSystemManager::appRootDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp";
        QTest::newRow("source") << PZFileSystemManager::appSourceDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp/Source";
        QTest::newRow("tmp") << PZFileSystemManager::appTempDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp/tmp";
        QTest::newRow("store") << PZFileSystemManager::appPersistentDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp/store";
        QTest::newRow("usr") << PZFileSystemManager::appUsrDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp/usr";
        QTest::newRow("storage") << PZFileSystemManager::appStorageDirPath(id) << "/Library/PZAppPrivate/PZApp/reportApp/Storage";
        QTest::newRow("service page") << PZFileSystemManager::appServiceEnterencePath(id)
                                      << "/Library/PZAppPrivate/PZApp/reportApp/Source/service.html";
        // Joined without a check, this id would give /Library/PZAppPrivate/PZApp/../x, a folder
        // outside the apps root. A refused id therefore gives no path at all.
        QTest::newRow("escaping appId") << PZFileSystemManager::appRootDirPath(QStringLiteral("../x")) << "";
        QTest::newRow("empty appId") << PZFileSystemManager::appStorageDirPath(QString()) << "";
    }

    void paths()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected.isEmpty() ? QString() : data() + expected);
    }

    // An app id names a folder: the id check gives what the pattern of its characters gives,
    // for ids of every shape a package or a page could bring.
    void appIds_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::newRow("letters and digits") << "reportApp2";
        QTest::newRow("dash and underscore") << "a-b_c";
        QTest::newRow("one character") << "x";
        QTest::newRow("empty") << "";
        QTest::newRow("null") << QString();
        QTest::newRow("dot") << "a.b";
        QTest::newRow("parent") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        // A plain "$" in a pattern also matches before a final line break. The anchored pattern
        // ends at the very end of the text, so this id has to be refused.
        QTest::newRow("trailing line break") << "abc\n";
        QTest::newRow("blank") << "a b";
        QTest::newRow("accented letter") << QString::fromUtf8("caf\u00e9");
        // This sign becomes an ordinary "k" under Unicode case folding, and the full-width digit
        // below counts as a digit for QChar::isDigit(). Neither is in the ASCII ranges, so a check
        // built on such helpers would differ from the pattern here.
        QTest::newRow("Kelvin sign") << QString(QChar(0x212A));
        QTest::newRow("full-width digit") << QString(QChar(0xFF11));
        QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD800);
        QTest::newRow("a character beyond the first plane") << QString::fromUtf8("a\U0001F600");
        // Joined from a QChar so that the text really has two characters; a C string would end at
        // the nul and repeat the empty row.
        QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("a");
    }

    void appIds()
    {
        QFETCH(QString, appId);
        // This pattern is the reference for the native check. Its "+" asks for at least one
        // character, which is why the empty and the null id fail.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
        QCOMPARE(PZFileSystemManager::isValidAppId(appId), pattern.match(appId).hasMatch());
        // The path must be empty exactly when the id is refused, which shows that the path
        // functions apply the same rule as isValidAppId().
        QCOMPARE(PZFileSystemManager::appRootDirPath(appId).isEmpty(), !pattern.match(appId).hasMatch());
    }

    // The steps build on one scratch folder, so their order counts: the sizes are taken before
    // c.txt is copied in and before sub is removed.
    void fileResults()
    {
        const QString folder = data() + QStringLiteral("/Library/scratch");
        // Removing what is not there counts as success, so callers can clear a path without
        // looking first.
        QVERIFY(PZFileSystemManager::removePath(folder + QStringLiteral("/nothing")));
        QCOMPARE(PZFileSystemManager::getFileSize(folder + QStringLiteral("/nothing")), quint64(0));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/empty")));
        QCOMPARE(PZFileSystemManager::getFileSize(folder + QStringLiteral("/empty")), quint64(0));
        QVERIFY(fsWrite(folder + QStringLiteral("/a.txt"), QByteArray(10, 'a')));
        QVERIFY(fsWrite(folder + QStringLiteral("/sub/b.txt"), QByteArray(25, 'b')));
        QCOMPARE(PZFileSystemManager::getFileSize(folder + QStringLiteral("/a.txt")), quint64(10));
        // A folder: its files' bytes and the sizes the file system reports for the folders
        // below it.
        const quint64 folders = fsReportedSize(folder + QStringLiteral("/empty")) + fsReportedSize(folder + QStringLiteral("/sub"));
        // If the file system reported 0 for folders, the next comparison could not tell whether
        // their entries are counted.
        QVERIFY(folders > 0);
        // 10 bytes of a.txt and 25 of sub/b.txt make 35, plus the entries of empty and sub. The
        // entry of the measured folder is left out, so sub measured by itself gives 25.
        QCOMPARE(PZFileSystemManager::getFileSize(folder), quint64(35) + folders);
        QCOMPARE(PZFileSystemManager::getFileSize(folder + QStringLiteral("/sub")), quint64(25));
        QVERIFY(PZFileSystemManager::copyItemAtPath(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/c.txt")));
        // The copy from the line above already has this name: an existing target makes the copy
        // fail.
        QVERIFY(!PZFileSystemManager::copyItemAtPath(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/c.txt")));
        QVERIFY(!PZFileSystemManager::copyItemAtPath(folder + QStringLiteral("/missing"), folder + QStringLiteral("/d.txt")));
        QVERIFY(PZFileSystemManager::removePath(folder + QStringLiteral("/sub")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/sub")));
        QVERIFY(PZFileSystemManager::setupAppDir(QStringLiteral("reportApp")));
        QVERIFY(QFileInfo(PZFileSystemManager::appRootDirPath(QStringLiteral("reportApp"))).isDir());
        QVERIFY(QFileInfo(PZFileSystemManager::unzipTempDir()).isDir());
        QVERIFY(!PZFileSystemManager::setupAppDir(QStringLiteral("../x")));
        // Before the first installation the list has no value, which differs from an empty map.
        // Setting up the app's folder alone does not create it.
        QCOMPARE(PZFileSystemManager::getCachedAppList(), std::optional<QVariantMap>());
        // setupAppDir() has just made the app's root folder, yet the size is 0: that folder's own
        // entry does not count.
        QCOMPARE(PZFileSystemManager::getCachedSize(), quint64(0));
        // Nothing staged: nothing to install, and that is no failure.
        QVERIFY(PZFileSystemManager::copyAppZip(QStringLiteral("reportApp")));
        // No framework bundle ships with this build.
        QVERIFY(!PZFileSystemManager::copyFrameworkZip());
        QVERIFY(!PZFileSystemManager::copyAppFile(QStringLiteral("reportApp")));
    }

    // Three installations of one app in a row, each checked against what the one before left: the
    // second must remove the first one's files, and the third must fail without touching the
    // second.
    void installation()
    {
        const QString id = QStringLiteral("reportApp");
        QVERIFY(PZFileSystemManager::setupAppDir(id));
        QVERIFY(fsStage(SandboxZipWriter::archive({SandboxZipWriter::file("dist/service.html", "v1"),
                                                   SandboxZipWriter::file("__MACOSX/._service.html", "mac")}),
                        QStringLiteral("1")));
        QVERIFY(PZFileSystemManager::copyAppZip(id));
        const QString source = PZFileSystemManager::appSourceDirPath(id);
        // A common top folder stays; the macOS leftovers never arrive.
        QCOMPARE(fsRead(source + QStringLiteral("/dist/service.html")), QByteArray("v1"));
        QVERIFY(!QFileInfo::exists(source + QStringLiteral("/__MACOSX")));
        // A successful installation uses up the staged archive and leaves no working copy, so the
        // next call finds nothing staged.
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::tempDownloadZipPath()));
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::tempZipPath()));
        // The optional is read without a test, which is allowed here because the installation
        // above has written the list.
        QCOMPARE(PZFileSystemManager::getCachedAppList()->value(id).toMap().value(QStringLiteral("version")).toString(),
                 QStringLiteral("1"));
        // The two bytes of the one file, and the folders' own entries below the app's root.
        QCOMPARE(PZFileSystemManager::getCachedSize(), quint64(2) + fsFolderEntries(PZFileSystemManager::appRootDirPath(id)));

        // A second installation replaces the whole folder and the list entry.
        QVERIFY(fsStage(SandboxZipWriter::archive({SandboxZipWriter::file("service.html", "v2")}), QStringLiteral("2")));
        QVERIFY(PZFileSystemManager::copyAppZip(id));
        QCOMPARE(fsRead(source + QStringLiteral("/service.html")), QByteArray("v2"));
        // The second archive has no dist folder. Were it unpacked over the first one, dist would
        // still be there.
        QVERIFY(!QFileInfo::exists(source + QStringLiteral("/dist")));
        QCOMPARE(PZFileSystemManager::getCachedAppList()->value(id).toMap().value(QStringLiteral("version")).toString(),
                 QStringLiteral("2"));

        // A hostile package fails: the installed one stays, the staged files wait for another try.
        QVERIFY(fsStage(SandboxZipWriter::archive({SandboxZipWriter::file("../../escape.html", "x")}), QStringLiteral("3")));
        // Seen from the Source folder, two levels up is the apps root, so this entry would land
        // beside the apps' folders.
        QVERIFY(!PZFileSystemManager::copyAppZip(id));
        QCOMPARE(fsRead(source + QStringLiteral("/service.html")), QByteArray("v2"));
        QVERIFY(QFileInfo::exists(PZFileSystemManager::tempDownloadZipPath()));
        QCOMPARE(PZFileSystemManager::getCachedAppList()->value(id).toMap().value(QStringLiteral("version")).toString(),
                 QStringLiteral("2"));
        // A failed installation keeps its staged files, so dropping them takes this separate call.
        // It removes the archive and the information file together.
        PZFileSystemManager::cleanDownloadZipDir();
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::tempDownloadZipPath()));
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::tempDownloadZipInfoFilePath()));
    }

    // A JSON null becomes an empty string at every depth, in lists and in objects, while other
    // values stay. Text that is no JSON object or list gives an empty result.
    void conversions_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("converted"); // the result written back as compact JSON
        QTest::newRow("null and a number") << "[null,1]" << "[\"\",1]";
        QTest::newRow("nested nulls") << "{\"a\":{\"b\":null},\"c\":[null]}" << "{\"a\":{\"b\":\"\"},\"c\":[\"\"]}";
        QTest::newRow("not JSON") << "hello" << "";
        QTest::newRow("a bare number") << "12" << "";
    }

    void conversions()
    {
        QFETCH(QString, json);
        QFETCH(QString, converted);
        // Parsing comes first, then writing back. answerTexts() shows that the second step turns
        // the number 42 into "42", so the empty result for "12" comes from the parsing.
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(PZPAdd::pzp_jsonObject(json)), converted);
    }

    // Numbers and strings come out as bare text without JSON quotes; only a container is written
    // as JSON. A value that is not set gives an empty string.
    void answerTexts()
    {
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(QVariant(42)), QStringLiteral("42"));
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(QVariant(1.5)), QStringLiteral("1.5"));
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(QVariant(QStringLiteral("文字"))), QStringLiteral("文字"));
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(QVariantMap{{"k", "v"}}), QStringLiteral("{\"k\":\"v\"}"));
        QCOMPARE(PZPAdd::pzp_converStringFromResponse(QVariant()), QString());
    }

    void buffers()
    {
        // Each number keeps its low eight bits: 256 gives 0x00, -1 gives 0xff, 65 gives "A" and
        // 0x1ff gives 0xff. The length is passed because the first byte is a nul, and the literal
        // is split because "A" would otherwise be read as part of the hex escape.
        QCOMPARE(PZPAdd::dataWithArrayBuffer({256, -1, 65, 0x1ff}), QByteArray("\x00\xff" "A\xff", 4));
        // Bytes come back unsigned: 0xff is 255, not -1, also where char is signed.
        QCOMPARE(PZPAdd::toArrayBuffer(QByteArray("\x00\xff" "A", 3)), (QVariantList{0, 255, 65}));
    }
};

QN_TEST_GUILESS_MAIN(tst_PZFileSystemManager)
#include "tst_PZFileSystemManager.moc"
