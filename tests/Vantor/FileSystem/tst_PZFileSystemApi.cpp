// A mini program's virtual paths and the file-contents APIs on them: which texts are virtual
// paths and where they lead, the encodings, the hexadecimal conversions, each API's answers
// on a small fixture (a text file, a folder, a non-UTF-8 file), recursive stat, and a link
// planted in "usr" that must not lead out of it.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZPApiHandlers.h"
#include "PZPAppManager.h"
#include "PZPTestApiStage.h"
#include "QNTestStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Drives the mini program file APIs through a test stage and checks both the answers given to the
// page and the bytes left on disk. Qt Test runs init() before each test function and each data
// row, so a row may overwrite, cut or extend the fixture files without affecting the next one. The
// path, encoding and hexadecimal tests call PZFileSystemUtil directly, while the others go through
// call(), which sends an API name and JSON parameters and returns the first answer. root() and
// contentOf() then look at the real folder behind the virtual paths, so a result is checked
// without trusting the API that produced it.
class tst_PZFileSystemApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    // The id must be the one init() passes to startApp(). With another one the expected paths and
    // contentOf() would point at a different folder from the one the APIs work on.
    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("fsApp")); }

    // Returns a marker text when the file can't be opened, so a file that is absent and a file
    // that is empty compare differently. The row that expects an empty "usr/e.txt" therefore also
    // proves that the file was created.
    static QByteArray contentOf(const QString &relative)
    {
        QFile file(root() + QLatin1Char('/') + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The first answer of a call (its outcome); every answer stays on the stage.
    QJsonObject call(const QString &api, const QString &paramsJson)
    {
        // Clearing first makes both the returned answer and a later count of m_stage.answers()
        // belong to this call alone. If no answer arrived, value(0) gives an empty object, whose
        // missing "tag" then fails the caller's comparison.
        m_stage.clearAnswers();
        return m_stage.call(api, paramsJson)->value(0);
    }

private Q_SLOTS:
    // Qt Test runs this once, ahead of the first init(), so the handler classes are registered
    // before a test calls an API by name.
    void initTestCase() { PZPApiHandlers::registerClasses(); }

    void init()
    {
        // The app has to be started before the files are put, and again for each row, because
        // areaTestsAndBackMapping() resets the app manager in the middle of its run. A QVERIFY
        // that fails in here makes Qt Test skip the test function for that row.
        m_stage.startApp(QStringLiteral("fsApp"));
        QVERIFY(m_stage.put(QStringLiteral("usr/hello.txt"), "hello"));
        QVERIFY(m_stage.put(QStringLiteral("usr/abc.txt"), "abc"));
        // fromHex() skips the spaces, which gives the three bytes ff, fe and 00. The byte ff can't
        // occur in UTF-8, so reading this file without an encoding has to fail.
        QVERIFY(m_stage.put(QStringLiteral("usr/bad.bin"), QByteArray::fromHex("ff fe 00")));
        // This file also gives the fixture its folder "usr/docs", which the rows about calls on a
        // folder rely on.
        QVERIFY(m_stage.put(QStringLiteral("usr/docs/a.txt"), "a"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/t.txt"), "four"));
        QVERIFY(m_stage.put(QStringLiteral("store/s.txt"), "s"));
    }

    void cleanupTestCase() { PZPAppManager::sharedManager().resetForTesting(); }

    // Where a text leads: a path below the root, or itself when it is no virtual path.
    void virtualPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        // The rows pass plain literals, which Qt Test turns into QString from UTF-8.
        QTest::addColumn<QString>("below"); // below the root; for an invalid path, the text itself
        QTest::newRow("tmp folder itself") << "pzfile://tmp" << true << "/tmp";
        QTest::newRow("usr with a trailing slash") << "pzfile://usr/" << true << "/usr";
        QTest::newRow("file in usr") << "pzfile://usr/notes/a.txt" << true << "/usr/notes/a.txt";
        // Dot-dot is resolved before the answer is given: "a/../b" becomes "b", and since the
        // result is still under "usr" the path stays valid.
        QTest::newRow("dot-dot inside usr") << "pzfile://usr/a/../b" << true << "/usr/b";
        QTest::newRow("store") << "pzfile://store/x.png" << true << "/store/x.png";
        // Resolved, this would lead to "store/a", which is an area of its own. It is refused all
        // the same, because a path has to stay in the area it names first.
        QTest::newRow("leaves its area") << "pzfile://usr/../store/a" << false << "pzfile://usr/../store/a";
        QTest::newRow("leaves the root") << "pzfile://usr/../../x" << false << "pzfile://usr/../../x";
        QTest::newRow("unknown area") << "pzfile://x/a" << false << "pzfile://x/a";
        // The area must be a whole segment here. isUsrDirWithPath() is looser and accepts this
        // same text, as areaTestsAndBackMapping() shows.
        QTest::newRow("area as a prefix") << "pzfile://usrdata/a" << false << "pzfile://usrdata/a";
        QTest::newRow("scheme alone") << "pzfile://" << false << "pzfile://";
        QTest::newRow("empty first segment") << "pzfile:///usr/a" << false << "pzfile:///usr/a";
        QTest::newRow("upper-case scheme") << "PZFILE://usr/a" << false << "PZFILE://usr/a";
        QTest::newRow("upper-case area") << "pzfile://USR/a" << false << "pzfile://USR/a";
        QTest::newRow("no scheme") << "usr/a" << false << "usr/a";
        QTest::newRow("Source not reachable") << "pzfile://Source/index.html" << false << "pzfile://Source/index.html";
    }
    void virtualPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QFETCH(QString, below);
        QCOMPARE(PZFileSystemUtil::hasSchemaWithPath(path), valid);
        // realPath() reports no error: an invalid text comes back unchanged, so "usr/a" stays
        // "usr/a" and not a path below the root. A caller that needs to tell the two cases apart
        // has to ask hasSchemaWithPath().
        QCOMPARE(PZFileSystemUtil::realPath(path), valid ? root() + below : below);
    }

    void areaTestsAndBackMapping()
    {
        QVERIFY(PZFileSystemUtil::isUsrDirWithPath(QStringLiteral("pzfile://usrdata/a")));
        QVERIFY(PZFileSystemUtil::isUsrDirWithPath(QStringLiteral("usr/a")));
        QVERIFY(PZFileSystemUtil::isTmpDirWithPath(QStringLiteral("tmp/a.png")));
        // "store" as a later segment doesn't count; the area is the one right after the scheme.
        QVERIFY(!PZFileSystemUtil::isStoreDirWithPath(QStringLiteral("pzfile://usr/store")));
        QCOMPARE(PZFileSystemUtil::schemePathWithRealPath(root() + QStringLiteral("/usr/a/b.txt")), QStringLiteral("pzfile://usr/a/b.txt"));
        QCOMPARE(PZFileSystemUtil::schemePathWithRealPath(root() + QStringLiteral("/tmp/dl/a.png")), QStringLiteral("pzfile://tmp/dl/a.png"));
        QCOMPARE(PZFileSystemUtil::schemePathWithRealPath(root()), QString());
        QCOMPARE(PZFileSystemUtil::schemePathWithRealPath(PZFileSystemManager::appRootDirPath(QStringLiteral("otherApp")) + QStringLiteral("/usr/a")), QString());
        // No running mini program: no areas at all.
        PZPAppManager::sharedManager().resetForTesting();
        // These checks come last because the reset above ends the app that the earlier lines need.
        // init() starts it again before the next test.
        QVERIFY(!PZFileSystemUtil::hasSchemaWithPath(QStringLiteral("pzfile://usr/a")));
        QCOMPARE(PZFileSystemUtil::usrPath(), QString());
    }

    void encodings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("represented");
        // Values for this column have to be written as QByteArray, since a bare literal would
        // arrive as a QString and not match the column's type.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("base64 encodes") << "abc" << "base64" << true << QByteArray("YWJj");
        QTest::newRow("hex gives the text's bytes") << "abc" << "hex" << true << QByteArray("abc");
        // The explicit length keeps the zero bytes, at the first of which a plain literal would
        // end. Each character takes two bytes with the low one first, so "a" is 61 00.
        QTest::newRow("ucs2") << "abc" << "ucs2" << true << QByteArray("a\0b\0c\0", 6);
        QTest::newRow("utf-16le") << "é" << "utf-16le" << true << QByteArray("\xe9\0", 2);
        // Encoding names are case-sensitive, and an unknown one falls back to UTF-8 instead of
        // failing. "é" thus gives the two bytes c3 a9 here and the single byte e9 under "latin1".
        QTest::newRow("LATIN1 is no name: UTF-8") << "é" << "LATIN1" << true << QByteArray("\xc3\xa9");
        QTest::newRow("latin1") << "é" << "latin1" << true << QByteArray("\xe9");
        // The character is U+4E2D, beyond the 0 to ff that Latin-1 can hold. In the next row "é",
        // U+00E9, is beyond the 7f where ASCII ends. Both give no value at all, not a replacement
        // character.
        QTest::newRow("latin1 cannot") << "中" << "latin1" << false << QByteArray();
        QTest::newRow("ascii cannot") << "é" << "ascii" << false << QByteArray();
        QTest::newRow("ascii") << "az" << "ascii" << true << QByteArray("az");
        QTest::newRow("binary is UTF-8") << "é" << "binary" << true << QByteArray("\xc3\xa9");
        QTest::newRow("utf8") << "é" << "utf8" << true << QByteArray("\xc3\xa9");
        QTest::newRow("none") << "é" << "" << true << QByteArray("\xc3\xa9");
    }
    void encodings()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoding);
        QFETCH(bool, represented);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> converted = PZFileSystemUtil::string(text, encoding);
        QCOMPARE(converted.has_value(), represented);
        if (represented)
            QCOMPARE(*converted, bytes);
        // No text gives no bytes under whichever encoding the row names, so nullopt has two
        // causes: a missing text and a text that the encoding can't hold.
        QVERIFY(!PZFileSystemUtil::string(std::nullopt, encoding));
    }

    void hexConversions()
    {
        QCOMPARE(PZFileSystemUtil::hexStringFromString(QStringLiteral("ab")), QStringLiteral("6162"));
        // The digits are those of the UTF-8 bytes, not of the code point: c3a9, not e9.
        QCOMPARE(PZFileSystemUtil::hexStringFromString(QStringLiteral("é")), QStringLiteral("c3a9"));
        // With an odd number of digits the first one stands alone, so "abc" is read as 0a and bc.
        QCOMPARE(PZFileSystemUtil::convertHexStrToData(QStringLiteral("abc")), QByteArray("\x0a\xbc"));
        QCOMPARE(PZFileSystemUtil::convertHexStrToData(QString()), QByteArray());
        // A byte below 10 hex keeps its leading zero. Without it the digits of following bytes
        // would run together and couldn't be split back into pairs.
        QCOMPARE(PZFileSystemUtil::convertDataToHexStr(QByteArray("\x05")), QStringLiteral("05"));
        QCOMPARE(PZFileSystemUtil::hexStringFormData(QByteArray("\x05\xff")), QStringLiteral("05ff"));
        // The text ends at the first zero byte: 61 62 00 63 64 gives "ab", and the 63 64 after it
        // is lost.
        QCOMPARE(PZFileSystemUtil::stringFromHexString(QStringLiteral("6162006364")), QStringLiteral("ab"));
        // A single digit left at the end is dropped here, unlike in convertHexStrToData(), which
        // pairs the digits from the end and keeps the odd one.
        QCOMPARE(PZFileSystemUtil::stringFromHexString(QStringLiteral("6162f")), QStringLiteral("ab"));
    }

    // One call each on the fixture: the answer's tag and text, and what the file then holds.
    void fileResults_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QString>("data"); // readFile's data
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        // As "data" or "file" this null string switches the matching check in fileResults() off,
        // and "same" merely fills the content column when no file is checked. A literal "" is
        // empty but not null, so as "data" it is still compared.
        const QString none;
        const QByteArray same;
        // Position counts from 0, so 1 with length 3 takes "ell" out of "hello".
        QTest::newRow("read part") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"position\":1,\"length\":3}" << "readFile:ok" << "ell" << none << same;
        QTest::newRow("read, numbers as text") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"position\":\"1\",\"length\":\"3\"}" << "readFile:ok" << "ell" << none << same;
        // The file has 5 bytes. Position 5 is still allowed and reads nothing, while position 6 in
        // the next row leaves 5 - 6 = -1 bytes, the number quoted in that answer.
        QTest::newRow("read from the end") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"position\":5}" << "readFile:ok" << "" << none << same;
        QTest::newRow("read past the end") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"position\":6}"
                                           << "eadFile:fail The argument 'size' is invalid. Received  -1" << none << none << same;
        // The range must lie inside the file: 2 + 4 = 6 is more than 5, so the read is refused and
        // not shortened to "llo".
        QTest::newRow("read too long") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"position\":2,\"length\":4}"
                                       << "readFile:fail the value of length is out of range" << none << none << same;
        // "nowhere" is not a virtual path either, yet the answer is about the range, so a negative
        // position is checked before the path.
        QTest::newRow("read negative first") << "fileSystemManager.readFile" << "{\"filePath\":\"nowhere\",\"position\":-1}"
                                             << "readFile:fail the value of length is out of range" << none << none << same;
        QTest::newRow("read base64") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/abc.txt\",\"encoding\":\"base64\"}" << "readFile:ok" << "YWJj" << none << same;
        // As in the encodings test, "hex" gives the bytes as text, "abc", and not their digits
        // "616263".
        QTest::newRow("read hex") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/abc.txt\",\"encoding\":\"hex\"}" << "readFile:ok" << "abc" << none << same;
        // The Sync variants answer under the name without "Sync", so the expected text is
        // "readFile:ok" for both.
        QTest::newRow("read in tmp") << "fileSystemManager.readFileSync" << "{\"filePath\":\"pzfile://tmp/t.txt\"}" << "readFile:ok" << "four" << none << same;
        QTest::newRow("read not UTF-8") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/bad.bin\"}" << "readFile:failed" << none << none << same;
        QTest::newRow("read missing") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/none.txt\"}" << "readFile:fail pzfile://usr/none.txt not found" << none << none << same;
        QTest::newRow("read folder") << "fileSystemManager.readFile" << "{\"filePath\":\"pzfile://usr/docs\"}" << "readFile:fail EISDIR: illegal operation on a directory, read" << none << none << same;
        QTest::newRow("read no path") << "fileSystemManager.readFile" << "{}" << "readFile:fail no such file or directory, readFile (null)" << none << none << same;
        QTest::newRow("write") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/new.txt\",\"data\":\"hi\"}" << "writeFile:ok" << none << "usr/new.txt" << QByteArray("hi");
        QTest::newRow("write replaces") << "fileSystemManager.writeFileSync" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"data\":\"x\"}" << "writeFile:ok" << none << "usr/hello.txt" << QByteArray("x");
        // Array items are cut to one byte: 256 becomes 0 and 65 is "A". The content needs its
        // length of 2 given, as it starts with a zero byte.
        QTest::newRow("write an array") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/b.bin\",\"data\":[256,65]}" << "writeFile:ok" << none << "usr/b.bin" << QByteArray("\0A", 2);
        // string() has no value for "é" in ASCII. The write still succeeds and leaves an empty
        // file.
        QTest::newRow("write unrepresentable: empty") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/e.txt\",\"data\":\"é\",\"encoding\":\"ascii\"}" << "writeFile:ok" << none << "usr/e.txt" << QByteArray("");
        // Writing and appending are limited to "usr". Reading and truncating also work in "tmp",
        // as other rows show, so the permission depends on the API as well as on the area.
        QTest::newRow("write in tmp") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://tmp/t.txt\",\"data\":\"x\"}" << "writeFile:fail permission denied, open pzfile://tmp/t.txt" << none << "tmp/t.txt" << QByteArray("four");
        QTest::newRow("write in store") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://store/s.txt\",\"data\":\"x\"}" << "writeFile:fail permission denied, open pzfile://store/s.txt" << none << "store/s.txt" << QByteArray("s");
        QTest::newRow("write without scheme") << "fileSystemManager.writeFile" << "{\"filePath\":\"usr/x.txt\",\"data\":\"x\"}" << "writeFile:fail permission denied, open usr/x.txt" << none << none << same;
        // The missing parent folder "usr/new" is not created on the way.
        QTest::newRow("write no folder") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/new/a.txt\",\"data\":\"x\"}" << "writeFile:fail no such file or directory  pzfile://usr/new/a.txt" << none << none << same;
        QTest::newRow("write on a folder") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/docs\",\"data\":\"x\"}" << "writeFile:fail illegal operation on a directory, open pzfile://usr/docs" << none << none << same;
        QTest::newRow("write a number") << "fileSystemManager.writeFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"data\":5}" << "writeFile:fail not support other type" << none << "usr/hello.txt" << QByteArray("hello");
        // Answers of appendFile carry the prefix "fs_appendFile", except for a missing path, which
        // answers with "appendFile". The rows pin both spellings.
        QTest::newRow("append") << "fileSystemManager.appendFile" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"data\":\"!\"}" << "fs_appendFile:ok" << none << "usr/hello.txt" << QByteArray("hello!");
        QTest::newRow("append missing") << "fileSystemManager.appendFile" << "{\"filePath\":\"pzfile://usr/none.txt\",\"data\":\"!\"}" << "fs_appendFile:fail no such file or directory, open pzfile://usr/none.txt" << none << none << same;
        QTest::newRow("append no path") << "fileSystemManager.appendFile" << "{\"data\":\"!\"}" << "appendFile:fail no such file or directory, appendFile (null)" << none << none << same;
        QTest::newRow("append in tmp") << "fileSystemManager.appendFileSync" << "{\"filePath\":\"pzfile://tmp/t.txt\",\"data\":\"!\"}" << "fs_appendFile:fail permission denied, open pzfile://tmp/t.txt" << none << "tmp/t.txt" << QByteArray("four");
        QTest::newRow("append on a folder") << "fileSystemManager.appendFile" << "{\"filePath\":\"pzfile://usr/docs\",\"data\":\"!\"}" << "fs_appendFile:fail illegal operation on a directory, open pzfile://usr/docs" << none << none << same;
        // A length beyond the end pads with zero bytes: 4 bytes of "four" and 6 zeros make 10.
        QTest::newRow("truncate extends") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://tmp/t.txt\",\"length\":10}" << "truncate:ok" << none << "tmp/t.txt" << QByteArray("four\0\0\0\0\0\0", 10);
        // A missing length counts as 0 and empties the file.
        QTest::newRow("truncate empties") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://usr/hello.txt\"}" << "truncate:ok" << none << "usr/hello.txt" << QByteArray("");
        QTest::newRow("truncate cuts") << "fileSystemManager.truncateSync" << "{\"filePath\":\"pzfile://store/s.txt\",\"length\":0}" << "truncate:ok" << none << "store/s.txt" << QByteArray("");
        QTest::newRow("truncate no path") << "fileSystemManager.truncate" << "{\"filePath\":\"\"}" << "truncate:fail" << none << none << same;
        QTest::newRow("truncate invalid") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://x/a\"}" << "truncate:fail ENOENT: no such file or directory, truncate pzfile://x/a" << none << none << same;
        QTest::newRow("truncate missing") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://usr/none\"}" << "truncate:fail Error: ENOENT: no such file or directory, open pzfile://usr/none" << none << none << same;
        QTest::newRow("truncate folder") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://usr/docs\"}" << "truncate:fail Error: EISDIR: illegal operation on a directory, open pzfile://usr/docs" << none << none << same;
        QTest::newRow("truncate negative") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"length\":-1}" << "truncate:fail the value of length is out of range" << none << "usr/hello.txt" << QByteArray("hello");
        // 104857601 is 100 * 1024 * 1024 + 1. The row proves that this length is refused and that
        // the file is left as it was.
        QTest::newRow("truncate above the cap") << "fileSystemManager.truncate" << "{\"filePath\":\"pzfile://usr/hello.txt\",\"length\":104857601}" << "truncate:fail the value of length is out of range" << none << "usr/hello.txt" << QByteArray("hello");
        QTest::newRow("access file") << "fileSystemManager.access" << "{\"path\":\"pzfile://usr/hello.txt\"}" << "access:ok" << none << none << same;
        QTest::newRow("access folder") << "fileSystemManager.accessSync" << "{\"path\":\"pzfile://usr/docs\"}" << "access:ok" << none << none << same;
        QTest::newRow("access missing") << "fileSystemManager.access" << "{\"path\":\"pzfile://usr/none\"}" << "access:fail no such file or directory, access pzfile://usr/none" << none << none << same;
        QTest::newRow("stat missing") << "fileSystemManager.stat" << "{\"path\":\"pzfile://usr/none\"}" << "stat:fail ENOENT: no such file or directory, lstat pzfile://usr/none" << none << none << same;
        QTest::newRow("stat recursive in tmp") << "fileSystemManager.stat" << "{\"path\":\"pzfile://tmp\",\"recursive\":true}" << "stat:fail Error: read directory failed" << none << none << same;
    }
    void fileResults()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, errMsg);
        QFETCH(QString, data);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QJsonObject answer = call(api, params);
        // The outcome and the kind of call are both read from the row's texts, so a new row must
        // end its success message in ":ok" and name the API with its "Sync" suffix.
        const bool ok = errMsg.endsWith(QLatin1String(":ok"));
        const bool sync = api.endsWith(QLatin1String("Sync"));
        // A synchronous failure is an empty success; an asynchronous call completes after it.
        QCOMPARE(m_stage.answers().size(), sync ? 1 : 2);
        // For a synchronous failure the tag is "success" and the body is empty, so the errMsg of
        // such a row is not compared; it only marks the row as a failure. "append in tmp" is one
        // of these, and its unchanged file content is what shows the refusal.
        QCOMPARE(answer.value(QStringLiteral("tag")).toString(), ok || sync ? QStringLiteral("success") : QStringLiteral("fail"));
        if (ok || !sync)
            QCOMPARE(answer.value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(), errMsg);
        else
            QCOMPARE(answer.value(QStringLiteral("body")).toString(), QString());
        if (!data.isNull())
            QCOMPARE(answer.value(QStringLiteral("body")).toObject().value(QStringLiteral("data")).toString(), data);
        if (!file.isEmpty())
            QCOMPARE(contentOf(file), content);
    }

    // A disk with 100 bytes left past the file's size: a write, an append, a copy or a
    // truncation that cannot be written whole answers the API's failure, and the file keeps
    // what it held ("hello", not a cut or empty file).
    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("errMsg");
        // 5000 bytes are far over the limit of 105 set in the test, so none of these calls can
        // finish while it is in force.
        const QString big(5000, u'x');
        QTest::newRow("writeFile") << "fileSystemManager.writeFile"
                                   << QStringLiteral("{\"filePath\":\"pzfile://usr/hello.txt\",\"data\":\"%1\"}").arg(big)
                                   << "writeFile:failed";
        QTest::newRow("appendFile") << "fileSystemManager.appendFile"
                                    << QStringLiteral("{\"filePath\":\"pzfile://usr/hello.txt\",\"data\":\"%1\"}").arg(big)
                                    << "fs_appendFile:failed";
        QTest::newRow("truncate longer") << "fileSystemManager.truncate"
                                         << "{\"filePath\":\"pzfile://usr/hello.txt\",\"length\":5000}" << "truncate:failed";
        QTest::newRow("copyFile over it") << "fileSystemManager.copyFile"
                                          << "{\"srcPath\":\"pzfile://usr/big.txt\",\"destPath\":\"pzfile://usr/hello.txt\"}"
                                          << "copyFile:fail permission denied, copyFile pzfile://usr/big.txt  -> pzfile://usr/hello.txt";
    }
    void fullDiskKeepsTheFile()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, errMsg);
        // The copy source is put before the limit is set, because its 5000 bytes could not be
        // written under it.
        QVERIFY(m_stage.put(QStringLiteral("usr/big.txt"), QByteArray(5000, 'x')));
        // Hidden files are listed too, so a temporary file left behind by a failed call would show
        // up when the listing is compared afterwards.
        const QStringList before = QDir(root() + QStringLiteral("/usr")).entryList(QDir::Files | QDir::Hidden);
        QJsonObject answer;
        {
            // 105 is the 5 bytes of "hello" plus 100. The block ends the limit's lifetime before
            // the checks, and the repeated call further down depends on that.
            const QNTestStorage::FileSizeLimit limit(105);
            QVERIFY(limit.isSet());
            answer = call(api, params);
        }
        QCOMPARE(answer.value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        QCOMPARE(answer.value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(), errMsg);
        QCOMPARE(contentOf(QStringLiteral("usr/hello.txt")), QByteArray("hello"));
        QCOMPARE(QDir(root() + QStringLiteral("/usr")).entryList(QDir::Files | QDir::Hidden), before);
        // With room the same call lands.
        QCOMPARE(call(api, params).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        // Only the append keeps the old text, 5 + 5000 = 5005 bytes; the other three end at 5000.
        // This also shows that the earlier failure came from the limit and not from the
        // parameters.
        QCOMPARE(contentOf(QStringLiteral("usr/hello.txt")).size(), api.endsWith(QLatin1String("appendFile")) ? 5005 : 5000);
    }

    void stat()
    {
        // On a plain file "recursive" changes nothing in the form of the answer: "stats" is a
        // single object, not an array.
        QJsonObject answer = call(QStringLiteral("fileSystemManager.stat"), QStringLiteral("{\"path\":\"pzfile://usr/hello.txt\",\"recursive\":true}"));
        const QJsonObject stats = answer[QStringLiteral("body")][QStringLiteral("stats")].toObject();
        QCOMPARE(stats.value(QStringLiteral("size")).toInt(), 5);
        // "mode" carries the file type bits along with the permissions, so the system's S_ISREG
        // and S_ISDIR can be applied to it directly.
        QVERIFY(S_ISREG(stats.value(QStringLiteral("mode")).toInt()));
        QVERIFY(stats.value(QStringLiteral("lastModifiedTime")).toDouble() > 1.6e9);
        answer = call(QStringLiteral("fileSystemManager.stat"), QStringLiteral("{\"path\":\"pzfile://usr/docs\"}"));
        QVERIFY(S_ISDIR(answer[QStringLiteral("body")][QStringLiteral("stats")][QStringLiteral("mode")].toInt()));
        // Added here and not in init(), to show that a recursive stat lists hidden files as well.
        QVERIFY(m_stage.put(QStringLiteral("usr/docs/.hidden"), "h"));
        answer = call(QStringLiteral("fileSystemManager.stat"), QStringLiteral("{\"path\":\"pzfile://usr/docs\",\"recursive\":true}"));
        QStringList paths;
        for (const QJsonValue &entry : answer[QStringLiteral("body")][QStringLiteral("stats")].toArray())
            paths.append(entry[QStringLiteral("path")].toString());
        // Checked before sorting, since sort() would move "/" to the front anyway. The entry "/"
        // is the folder asked about, and the other paths are relative to it. Their order is not
        // part of the check, hence the sort.
        QCOMPARE(paths.first(), QStringLiteral("/"));
        paths.sort();
        QCOMPARE(paths, (QStringList{QStringLiteral("/"), QStringLiteral("/.hidden"), QStringLiteral("/a.txt")}));
    }

    // A link in "usr" to a file outside the mini program's folders is not there for the page.
    void linkOutOfTheAreaIsNotFollowed()
    {
        QTemporaryDir outside;
        QFile secret(outside.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        // Closing writes the buffered bytes to disk and lets the same QFile be opened again for
        // reading at the end.
        secret.close();
        QVERIFY(QFile::link(secret.fileName(), root() + QStringLiteral("/usr/link.txt")));
        // The second link points to a folder, so that the case of a link in the middle of a path
        // is covered as well as one at its end.
        QVERIFY(QFile::link(outside.path(), root() + QStringLiteral("/usr/linkdir")));
        // This text differs from the "not found" answer for a file that is simply absent, so the
        // two cases take different ways through readFile.
        QCOMPARE(call(QStringLiteral("fileSystemManager.readFile"), QStringLiteral("{\"filePath\":\"pzfile://usr/link.txt\"}"))[QStringLiteral("body")][QStringLiteral("errMsg")].toString(),
                 QStringLiteral("readFile:fail no such file or directory, readFile pzfile://usr/link.txt"));
        // The answer is ignored here and for the truncation below; what counts is the outside
        // folder. Had the link been followed, "new.txt" would exist there, and the truncation to 0
        // would have emptied the secret.
        call(QStringLiteral("fileSystemManager.writeFile"), QStringLiteral("{\"filePath\":\"pzfile://usr/linkdir/new.txt\",\"data\":\"x\"}"));
        QVERIFY(!QFile::exists(outside.filePath(QStringLiteral("new.txt"))));
        call(QStringLiteral("fileSystemManager.truncate"), QStringLiteral("{\"filePath\":\"pzfile://usr/link.txt\",\"length\":0}"));
        QVERIFY(secret.open(QIODevice::ReadOnly));
        QCOMPARE(secret.readAll(), QByteArray("secret"));
    }
};

// The class is declared in a .cpp file and has Q_OBJECT, so the moc output has to be included
// after it. Without that include its meta-object would be undefined at link time.
QN_TEST_MAIN(tst_PZFileSystemApi)
#include "tst_PZFileSystemApi.moc"
