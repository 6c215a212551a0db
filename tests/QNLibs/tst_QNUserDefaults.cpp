// The user-defaults store against real INI files in a temporary folder: round trips, reads,
// removal, encrypted strings and containers, typed writes, suites and the batch records. Round
// trips are checked after copying the file and pointing the store at the copy, so the values
// really come back from the text on disk and not from a cache.

#include "QNTestMain.h"
#include "QNTestPrinters.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNStorageFailure.h"
#include "QNTestStorage.h"
#include "QNUserDefaults.h"
#include "WBAESUtil.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {
// The tests decrypt stored text with this key themselves, through WBAESUtil, so an encrypted value
// is checked against the cipher directly and not just against the store's own decrypting read.
QString userDefaultsLocalKey()
{
    return QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey);
}
} // namespace

// The store is reached through static calls, so its path and its deferring state outlive a single
// test. init() points it at a file in a new temporary folder and cleanup() undoes that, which
// keeps the tests independent of their order.
class TestQNUserDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() by name around each test, and around each data row of a
    // test that has a table, so every row starts without a settings file.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data: the _data slot fills the
    // table first, then the test runs once per row and takes its columns with QFETCH. The column
    // names and types in the two must match.
    void roundTripKeepsTypes_data();
    void roundTripKeepsTypes();
    void strForKey_data();
    void strForKey();
    void numericReads_data();
    void numericReads();
    void containerReadsCheckTheType();
    void removal();
    void batch();
    void encryptedString();
    void encryptedReadRejects();
    void standardPathAndWriteFailure();
    void concurrentWriters();
    void deferredWritesReachTheFileOnCommit();
    void deferredWritesKeepTheirOrderBeforeOtherWrites();
    void everyFailedWriteIsReported_data();
    void everyFailedWriteIsReported();
    void aBurstOfFailuresIsToldOnce();

    // Typed writes, encrypted maps and lists, suites and the batch records.
    void typedWrites()
    {
        const QString k = QStringLiteral("k");
        QVERIFY(QNUserDefaults::setInt(-42, k));
        QCOMPARE(QNUserDefaults::intForKey(k), qint64(-42));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("-42"));

        // setFloat narrows its argument to single precision and the stored value is that float
        // widened again. 0.1 becomes about 0.10000000149, so it equals double(0.1f) and differs
        // from 0.1.
        QVERIFY(QNUserDefaults::setFloat(0.1, k));
        QCOMPARE(QNUserDefaults::idForKey(k), QVariant(double(0.1f)));
        QCOMPARE(QNUserDefaults::floatForKey(k), double(0.1f));
        QVERIFY(QNUserDefaults::floatForKey(k) != 0.1);

        QVERIFY(QNUserDefaults::setDouble(0.1, k));
        QCOMPARE(QNUserDefaults::doubleForKey(k), 0.1);
        // The stored double is still exactly 0.1 here. floatForKey narrows on reading as well, so
        // the result depends on the read method and not just on how the value was written.
        QCOMPARE(QNUserDefaults::floatForKey(k), double(0.1f));

        QVERIFY(QNUserDefaults::setBool(true, k));
        QVERIFY(QNUserDefaults::boolForKey(k));
        QCOMPARE(QNUserDefaults::idForKey(k), QVariant(true));

        const QVariantList list{QStringLiteral("a"), 2};
        QVERIFY(QNUserDefaults::setArray(list, k));
        QCOMPARE(QNUserDefaults::arrayForKey(k), list);
        // A container of the other kind is not converted: asking for a map where a list is stored
        // gives no value.
        QCOMPARE(QNUserDefaults::dictForKey(k), std::nullopt);

        QVERIFY(QNUserDefaults::setID(QVariantMap{{QStringLiteral("a"), 1}}, k));
        QCOMPARE(QNUserDefaults::dictForKey(k), (QVariantMap{{QStringLiteral("a"), 1}}));
        QVERIFY(QNUserDefaults::setValue(QStringLiteral("v"), k));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("v"));
        // An invalid QVariant stands for "no value", so this call removes the key and still
        // reports success.
        QVERIFY(QNUserDefaults::setValue(QVariant(), k));
        QVERIFY(!QNUserDefaults::idForKey(k).isValid());
    }

    void encryptedContainers_data()
    {
        QTest::addColumn<QVariant>("value");
        // The exact clear text expected under the cipher. QVariantMap keeps its keys sorted and
        // the JSON is compact, so the first row comes out as shops, token, uid although it is
        // built as token, uid, shops.
        QTest::addColumn<QString>("json");
        QTest::newRow("login info map") << QVariant(QVariantMap{{QStringLiteral("token"), QStringLiteral("t")},
                                                                 {QStringLiteral("uid"), 7},
                                                                 {QStringLiteral("shops"), QVariantList{QString::fromUtf8("一号店")}}})
                                        << QString::fromUtf8("{\"shops\":[\"一号店\"],\"token\":\"t\",\"uid\":7}");
        QTest::newRow("empty map") << QVariant(QVariantMap()) << QStringLiteral("{}");
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("x"), true}) << QStringLiteral("[1,\"x\",true]");
    }

    void encryptedContainers()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, json);
        const QString k = QStringLiteral("kVantorLoginInfoDic");
        // Both kinds share one test body, so the variant's own type decides which write is called.
        // The reads below are the same for both.
        const bool isMap = value.metaType().id() == QMetaType::QVariantMap;
        QVERIFY(isMap ? QNUserDefaults::setEncryptDict(value.toMap(), k) : QNUserDefaults::setEncryptArray(value.toList(), k));

        const std::optional<QString> stored = QNUserDefaults::strForKey(k);
        QVERIFY(stored.has_value());
        QCOMPARE(WBAESUtil::decrypt(*stored, userDefaultsLocalKey()), json);
        // What is stored is a plain text, so the unencrypted container reads must find neither a
        // map nor a list, and must not hand the cipher text on as one.
        QCOMPARE(QNUserDefaults::dictForKey(k), std::nullopt);
        QVERIFY(QNUserDefaults::arrayForKey(k).isEmpty());
        // Both decrypting reads return whatever the JSON holds, whichever of the two is called:
        // for the list row decryptDictForKey gives the list, and for the map rows
        // decryptArrayForKey gives the map. A caller that needs one kind has to check the
        // variant's type.
        QCOMPARE(QNUserDefaults::decryptDictForKey(k), value);
        QCOMPARE(QNUserDefaults::decryptArrayForKey(k), value);
    }

    void encryptedStringIsUnpaddedBase64Url()
    {
        const QString k = QStringLiteral("AMJurisdictionKeys");
        QVERIFY(QNUserDefaults::setEncryptStr(QStringLiteral("abc?>>>"), k));
        const QString stored = QNUserDefaults::strForKey(k).value_or(QString());
        QVERIFY(!stored.isEmpty());
        // Standard Base64 would bring in '+', '/' and '=' padding, and each of these fails the
        // check. Letters, digits, '-' and '_' are all that may occur.
        for (QChar c : stored)
            QVERIFY2(c.isLetterOrNumber() || c == u'-' || c == u'_', qPrintable(stored));
        QCOMPARE(QNUserDefaults::decryptStrForKey(k), QStringLiteral("abc?>>>"));
        // The text is not wrapped in JSON, so the container read does not parse it.
        QVERIFY(!QNUserDefaults::decryptDictForKey(k).isValid());
    }

    // An encrypted text read again is kept by its stored form; whatever is written meanwhile,
    // each read gives what decrypting the stored text now gives.
    void encryptedReadsFollowEveryWrite_data()
    {
        QTest::addColumn<QStringList>("steps"); // "enc <key> <text>", "plain <key> <text>", "copy <from> <to>", "remove <key>"
        QTest::newRow("a new value, then the first again")
            << QStringList{"enc a 收银,退款", "enc a 收银,退款,改价", "enc a 收银,退款"};
        // The stored texts alternate between the keys, so the plain text kept for one key must not
        // be answered for the other. After the third step, for example, a reads 收银 while b must
        // still read 退款.
        QTest::newRow("two keys in turn") << QStringList{"enc a 改价", "enc b 退款", "enc a 收银", "enc b 改价"};
        // Here a's value changes without any encrypted write to a. After the copy both keys hold
        // the same stored text, so a must now decrypt to 退款 and not to the 改价 read before.
        QTest::newRow("the other key's stored text copied over") << QStringList{"enc a 改价", "enc b 退款", "copy b a"};
        QTest::newRow("no cipher text, then a value again") << QStringList{"enc a 改价", "plain a not-a-cipher", "enc a 改价"};
        QTest::newRow("removed and written again") << QStringList{"enc a 改价", "remove a", "enc a 改价,退款"};
    }
    void encryptedReadsFollowEveryWrite()
    {
        QFETCH(QStringList, steps);
        const QStringList keys{QStringLiteral("a"), QStringLiteral("b")};
        // The reference answer, worked out from the stored text on each call with nothing kept
        // between calls. An empty plain text is turned into "no value" because decryptStrForKey
        // treats it that way too.
        const auto fresh = [](const QString &key) -> std::optional<QString> {
            const std::optional<QString> stored = QNUserDefaults::strForKey(key);
            if (!stored)
                return std::nullopt;
            const std::optional<QString> plain = WBAESUtil::decrypt(*stored, userDefaultsLocalKey());
            return plain && !plain->isEmpty() ? plain : std::nullopt;
        };
        for (const QString &step : steps) {
            // Steps are split at single spaces, so a key or text in the table cannot contain one.
            // Part 0 is the action and part 1 the key it works on, except for "copy", where part 1
            // is the source and part 2 the target.
            const QStringList parts = step.split(u' ');
            if (parts.at(0) == "enc")
                QVERIFY(QNUserDefaults::setEncryptStr(parts.at(2), parts.at(1)));
            else if (parts.at(0) == "plain")
                QVERIFY(QNUserDefaults::setStr(parts.at(2), parts.at(1)));
            else if (parts.at(0) == "copy")
                QVERIFY(QNUserDefaults::setStr(QNUserDefaults::strForKey(parts.at(1)).value_or(QString()), parts.at(2)));
            else
                QNUserDefaults::removeObjectForKey(parts.at(1));
            // Both keys are read after each step, including the one the step did not touch, so a
            // change that leaks from one key to the other shows at the step that caused it.
            for (const QString &key : keys) {
                // Twice: the second read may come from what the first kept.
                for (int read = 0; read < 2; ++read)
                    QVERIFY2(QNUserDefaults::decryptStrForKey(key) == fresh(key), qPrintable(step + u' ' + key));
            }
            // The comparison with fresh() would also hold if both sides were wrong in the same
            // way, so an encrypted write is checked against the text it was given as well.
            if (parts.at(0) == "enc")
                QCOMPARE(QNUserDefaults::decryptStrForKey(parts.at(1)), parts.at(2));
        }
    }

    void encryptedWritesRefuseWhatTheyCannotEncrypt_data()
    {
        // Selects the record call in the test: 0 is encryptStringVal, 5 is encryptDictionaryVal
        // and 6 is encryptArrayVal. The test sends any other number to encryptArrayVal too, so a
        // new row needs one of these three.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number as string") << 0 << QVariant(5);
        QTest::newRow("list as map") << 5 << QVariant(QVariantList{1});
        QTest::newRow("map as list") << 6 << QVariant(QVariantMap{{QStringLiteral("a"), 1}});
        // This row and the next have the right container type but contents without a JSON form:
        // raw bytes and NaN. The refusal therefore has to come from turning the value into JSON,
        // not from looking at the outer type.
        QTest::newRow("map holding bytes") << 5 << QVariant(QVariantMap{{QStringLiteral("b"), QByteArray("\x01", 1)}});
        QTest::newRow("list holding NaN") << 6 << QVariant(QVariantList{std::numeric_limits<double>::quiet_NaN()});
    }

    void encryptedWritesRefuseWhatTheyCannotEncrypt()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        const QString k = QStringLiteral("secret");
        // An earlier value under the key tells a refused write from one that removes or
        // overwrites: after the refusal the text "before" must still be there.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("before"), k));

        const bool ok = QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
            QNUserDefaultsComplex &record = helper.key(k);
            if (kind == 0)
                record.encryptStringVal(value);
            else if (kind == 5)
                record.encryptDictionaryVal(value);
            else
                record.encryptArrayVal(value);
            // Inside a lambda QVERIFY returns from the lambda alone. If it fails, the failure is
            // recorded, the write of "other" below is skipped and the test goes on after the batch
            // call.
            QVERIFY(record.refused);
            helper.key(QStringLiteral("other")).stringVal(QStringLiteral("written"));
        });
        // One refused record makes the whole call return false, although the other records are
        // stored. False from a batch therefore does not mean that nothing was written.
        QVERIFY(!ok);
        // Never stored in clear text; the rest of the batch still went through.
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("before"));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("other")), QStringLiteral("written"));

        // The direct call takes a real map, so rows of the wrong type are left out. For "list as
        // map" toMap() would give an empty map, and that one can be encrypted, as the "empty map"
        // row of encryptedContainers shows.
        if (kind == 5 && value.metaType().id() == QMetaType::QVariantMap)
            QVERIFY(!QNUserDefaults::setEncryptDict(value.toMap(), k));
        if (kind == 6 && value.metaType().id() == QMetaType::QVariantList)
            QVERIFY(!QNUserDefaults::setEncryptArray(value.toList(), k));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("before"));
    }

    void batchRecordsAndSuites()
    {
        // The key "shared" exists in the standard store and in the suite with different texts, so
        // a removal that reaches the wrong store becomes visible below.
        QNUserDefaults::setStr(QStringLiteral("standard"), QStringLiteral("shared"));
        QNUserDefaults::setStr(QStringLiteral("stale"), QStringLiteral("AMAccountPid"));
        const QNUserDefaults suite = QNUserDefaults::initWithSuiteName(QStringLiteral("group.qn.widget"));
        QVERIFY(suite.suiteSetValue(QStringLiteral("suite old"), QStringLiteral("shared")));
        QVERIFY(suite.suiteSetValue(QStringLiteral("gone soon"), QStringLiteral("dropped")));

        QList<unsigned> types;
        const bool ok = QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
            // The chosen-account save: several kinds in one batch.
            helper.key(QStringLiteral("AMSelAccountModel")).dictionaryVal({{QStringLiteral("pid"), QStringLiteral("88")}});
            helper.key(QStringLiteral("AMAccountPid")).stringVal(QStringLiteral("88"));
            helper.key(QStringLiteral("AMSolutionOverdue")).boolVal(true);
            // The value calls return the record itself, so its type can be read straight away: 1
            // after integerVal and 2 after floatVal, as compared after the batch.
            types << helper.key(QStringLiteral("count")).integerVal(3).type;
            types << helper.key(QStringLiteral("ratio")).floatVal(0.5f).type;
            helper.key(QString()).stringVal(QStringLiteral("no key: nothing stored"));
            // Writes and removals after suiteName() act on the suite only.
            helper.suiteName(QStringLiteral("group.qn.widget"));
            QNUserDefaultsComplex &record = helper.key(QStringLiteral("inSuite")).stringVal(QStringLiteral("s"));
            // The record carries the suite that was current when it was made: the suite's name,
            // and in userDefaults the path of the suite's file. The records made before
            // suiteName() went to the standard store.
            QCOMPARE(record.suiteName, QStringLiteral("group.qn.widget"));
            QCOMPARE(record.userDefaults, QNUserDefaults::suitePath(QStringLiteral("group.qn.widget")));
            helper.removeKey(QStringLiteral("dropped"));
            helper.removeKey(QStringLiteral("shared"));
        });
        QVERIFY(ok);
        QCOMPARE(types, (QList<unsigned>{1, 2}));

        QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("AMSelAccountModel")), (QVariantMap{{QStringLiteral("pid"), QStringLiteral("88")}}));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("AMAccountPid")), QStringLiteral("88"));
        QVERIFY(QNUserDefaults::boolForKey(QStringLiteral("AMSolutionOverdue")));
        QCOMPARE(QNUserDefaults::intForKey(QStringLiteral("count")), qint64(3));
        // 0.5 has an exact single-precision form, so no rounding shows here, unlike with the 0.1
        // in typedWrites.
        QCOMPARE(QNUserDefaults::floatForKey(QStringLiteral("ratio")), 0.5);
        QVERIFY(!QNUserDefaults::idForKey(QString()).isValid());

        QCOMPARE(suite.suiteValueForKey(QStringLiteral("inSuite")), QVariant(QStringLiteral("s")));
        // Suite and standard store do not see each other's keys: a key written to the suite alone
        // stays absent from a standard read.
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("inSuite")).isValid());
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("dropped")).isValid());
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("shared")).isValid());
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("shared")), QStringLiteral("standard"));

        // removeKey without a suite acts on the standard store; order within the batch holds.
        QVERIFY(QNUserDefaults::setComplexUserDefault([](QNUserDefaultsComplexHelper &helper) {
            helper.removeKey(QStringLiteral("count"));
            // "ratio" is written and then removed in the same batch. If removals were applied
            // ahead of writes, the text "x" would survive and the check below would fail.
            helper.key(QStringLiteral("ratio")).stringVal(QStringLiteral("x"));
            helper.removeKey(QStringLiteral("ratio"));
            // Clears the suite named in the call, although no suiteName() came before it in this
            // batch. The standard store's "shared" has to survive this as well.
            helper.removeSuiteName(QStringLiteral("group.qn.widget"));
        }));
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("count")).isValid());
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("ratio")).isValid());
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("inSuite")).isValid());
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("shared")), QStringLiteral("standard"));
    }

    void suiteInstances()
    {
        // An instance made without a suite name has no file: users() is empty, reads give an
        // invalid variant, and writes return false and do not fall back to the standard store.
        const QNUserDefaults none;
        QVERIFY(none.users().isEmpty());
        QVERIFY(!none.suiteValueForKey(QStringLiteral("k")).isValid());
        QVERIFY(!none.suiteSetValue(1, QStringLiteral("k")));

        // The same key in two suites holds two separate values of different types, and neither
        // shows up in the standard store.
        const QNUserDefaults a = QNUserDefaults::initWithSuiteName(QStringLiteral("a"));
        const QNUserDefaults b = QNUserDefaults::initWithSuiteName(QStringLiteral("b"));
        QVERIFY(a.suiteSetValue(QVariant::fromValue<qint64>(1), QStringLiteral("k")));
        QVERIFY(b.suiteSetValue(QStringLiteral("two"), QStringLiteral("k")));
        QCOMPARE(a.suiteValueForKey(QStringLiteral("k")), QVariant::fromValue<qint64>(1));
        QCOMPARE(b.suiteValueForKey(QStringLiteral("k")), QVariant(QStringLiteral("two")));
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("k")).isValid());

        // A suite name cannot place its file outside the suites folder.
        const QString suites = QFileInfo(QNUserDefaults::standardPath()).absolutePath() + QStringLiteral("/suites");
        // The whole folder is compared, so a name may not even open a subfolder: "a/b" taken
        // literally would give suites/a as the folder and fail, just as "../../evil" would by
        // climbing out.
        for (const char *name : {"../../evil", "/etc/passwd", "..", "a/b"}) {
            const QString path = QNUserDefaults::suitePath(QString::fromLatin1(name));
            QCOMPARE(QFileInfo(path).absolutePath(), suites);
        }
    }

    void codec()
    {
        // formatContent turns containers into compact JSON and gives nothing for a plain text.
        // This is why encrypted strings and encrypted containers are stored in different forms.
        QCOMPARE(QNUserDefaultsEncryViewModel::formatContent(QVariantMap{{QStringLiteral("a"), QVariantList{1, 2}}}),
                 QStringLiteral("{\"a\":[1,2]}"));
        QCOMPARE(QNUserDefaultsEncryViewModel::formatContent(QStringLiteral("text")), std::nullopt);
        // encrypt takes the text as it is and decrypt parses the result as JSON, so the text "[1]"
        // comes back as a list with one number. With a different key the outcome is an invalid
        // variant, not garbage.
        const QString cipher = QNUserDefaultsEncryViewModel::encrypt(QStringLiteral("[1]"), userDefaultsLocalKey());
        QCOMPARE(QNUserDefaultsEncryViewModel::decrypt(cipher, userDefaultsLocalKey()), QVariant(QVariantList{1}));
        QVERIFY(!QNUserDefaultsEncryViewModel::decrypt(cipher, QStringLiteral("other")).isValid());
        // An empty clear text counts as no value on the way back: strDecrypt gives nullopt and
        // decrypt an invalid variant, so callers cannot tell it from a failed decryption.
        const QString empty = QNUserDefaultsEncryViewModel::encrypt(QString(), userDefaultsLocalKey());
        QCOMPARE(QNUserDefaultsEncryViewModel::strDecrypt(empty, userDefaultsLocalKey()), std::nullopt);
        QVERIFY(!QNUserDefaultsEncryViewModel::decrypt(empty, userDefaultsLocalKey()).isValid());
    }

    // A corrupt file whose values claim gigabytes in their stream form: QSettings' own
    // "@Variant(" (found by fuzzing: a read aborted the process) and the store's own
    // "@@Variant(" tag with a type it never writes. Reads answer nothing for those keys, the
    // other keys stay readable, the file as found is kept, and writing works again.
    void corruptStreamValuesAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("setAside"); // the line moves out of the file, which is kept as found
        // The row mixes escaped zeros, written as backslash and 0, with real NUL bytes.
        // QByteArrayLiteral takes its length from the literal, while a QByteArray made from a
        // plain char pointer would end at the first NUL and lose the rest of the line.
        QTest::newRow("settings' own variant") << QByteArrayLiteral("a=@Variant(\\0\\0\\0\\[Generb\xff\x01\x08\0'\0\0\0\0\0\0\0\\0\\0[)") << true;
        // A polygon (0x1007) of 2^31 - 1 points.
        const QByteArray polygon = QByteArray::fromHex("0000100700" "7fffffff").toBase64();
        // False here means that the line stays in the file and no .corrupt copy is made: the value
        // is turned down when it is read, without the file being treated as damaged.
        QTest::newRow("store's tag, foreign type") << QByteArray("a=@@Variant(" + polygon + ")") << false;
        QTest::newRow("inside a list") << QByteArray("a=x, @DateTime(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)") << true;
    }
    void corruptStreamValuesAreSetAside()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, setAside);
        const QString path = QNUserDefaults::standardPath();
        QFile file(path);
        // The file is written past the store, with a good entry before and after the bad line.
        // Both must stay readable, so handling the bad line may not end the reading of the file.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ntoken=abc\n" + line + "\nlast=@Int(5)\n");
        file.close();
        // Setting the same path again makes the store forget what it has read, so the reads below
        // start from the bytes just written.
        QNUserDefaults::setStandardPathForTesting(path);

        // A missing value and a plain list of strings are both accepted for the bad key. What must
        // not appear is a value rebuilt from the stream form, such as a date or a polygon.
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("a")).isValid()
                || QNUserDefaults::idForKey(QStringLiteral("a")).metaType().id() == QMetaType::QStringList);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("token")), QStringLiteral("abc"));
        QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("last")), 5);
        QCOMPARE(QFile::exists(path + QStringLiteral(".corrupt")), setAside);
        if (setAside) {
            QFile kept(path + QStringLiteral(".corrupt"));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll().contains(line));
        }
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("b")));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("b")), QStringLiteral("v"));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("token")), QStringLiteral("abc"));
    }

    // A file damaged on disk (cut short, overwritten with random bytes or with zeros) comes back
    // as this store last wrote it: the session's keys with everything else, the damaged file
    // kept beside it, the user told in Chinese, and no byte of the damage read as a setting.
    void damagedFileComesBack_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut in a value") << QStringLiteral("cut");
        QTest::newRow("random bytes") << QStringLiteral("garbage");
        QTest::newRow("zeros") << QStringLiteral("zeros");
        QTest::newRow("random bytes after the lines") << QStringLiteral("appended");
    }

    void damagedFileComesBack()
    {
        QFETCH(QString, damage);
        const QString path = QNUserDefaults::standardPath();
        const QVariantMap user{{QStringLiteral("wid"), QStringLiteral("10001")}, {QStringLiteral("nickName"), QString::fromUtf8("店长 一号")}};
        // Three separate writes of different kinds. All three are expected back, the last one
        // included, so the copy that the store recovers from has to be as recent as the latest
        // successful write.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("10001"), QStringLiteral("wid")));
        QVERIFY(QNUserDefaults::setDict(user, QStringLiteral("userInfo")));
        QVERIFY(QNUserDefaults::setInt(7001, QStringLiteral("storeId")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        QByteArray garbage;
        // A fixed pattern, so a failure can be repeated: it starts 11, 48, 85. As 37 is odd, each
        // run of 256 bytes holds every byte value once, and the 1500 bytes therefore contain NULs,
        // line breaks, '=' and '[' several times over.
        for (int i = 0; i < 1500; ++i)
            garbage += char((i * 37 + 11) % 256);
        QByteArray damaged;
        // Keeps the 7 letters of "storeId", the '=' and two characters of the value. The key is
        // complete but its value is not, so the line must not be taken for a finished setting.
        if (damage == QLatin1String("cut"))
            damaged = written.left(written.indexOf("storeId") + 10);
        else if (damage == QLatin1String("garbage"))
            damaged = garbage;
        else if (damage == QLatin1String("zeros"))
            damaged = QByteArray(written.size(), '\0');
        else
            damaged = written + garbage;
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(damaged), damaged.size());
        file.close();

        // This has to be set before the store looks at the file. It is also a check: Qt Test fails
        // the test if the expected warning never comes. The pattern wants the Chinese message
        // followed by the name of the .corrupt file.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("设置文件已损坏.*\\.corrupt")));
        QNUserDefaults::setStandardPathForTesting(path); // a new start: nothing cached
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("wid")), QStringLiteral("10001"));
        QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("userInfo")), std::optional<QVariantMap>(user));
        QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("storeId")), 7001);
        QFile kept(path + QStringLiteral(".corrupt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The kept file is compared as a whole: it is the damaged file byte for byte, not just the
        // parts that could not be read.
        QCOMPARE(kept.readAll(), damaged);
        // Written back without a trace of the damage.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("after")));
        // QSettings reads the file independently of the store. The list must hold exactly the
        // three keys written before the damage and the new one, so a key made up from random bytes
        // would show here.
        QStringList keys = QSettings(path, QSettings::IniFormat).allKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("after"), QStringLiteral("storeId"), QStringLiteral("userInfo"), QStringLiteral("wid")}));
    }

    // Without a copy to come back to, the lines that read as settings stay and the rest goes.
    void damagedLinesGoWithoutACopy_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("binary line") << QByteArray("\x01\x02junk\xff=1\n");
        // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF after it. 0x28
        // is not one, so the line has a proper key but its value is not valid text.
        QTest::newRow("invalid text") << QByteArray("name=\xc3\x28\xa0\n");
        QTest::newRow("no key") << QByteArray("=orphan\n");
        // The tag's bracket is never closed and the line has no line break, as when writing
        // stopped in the middle.
        QTest::newRow("cut last line") << QByteArray("cut=@@Json({\"a\"");
    }

    void damagedLinesGoWithoutACopy()
    {
        QFETCH(QByteArray, damage);
        const QString path = QNUserDefaults::standardPath();
        const QByteArray content = "[General]\nwid=10001\n" + damage;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();
        // Guards the case itself: with a .bak file beside the settings the store could restore
        // everything, and the line-by-line rescue would not be tested.
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("设置文件已损坏.*\\.corrupt")));
        QNUserDefaults::setStandardPathForTesting(path);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("wid")), QStringLiteral("10001"));
        QFile kept(path + QStringLiteral(".corrupt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("after")));
        QStringList keys = QSettings(path, QSettings::IniFormat).allKeys();
        keys.sort();
        // A damaged line goes together with its key. "name" and "cut" have readable keys, yet
        // neither may remain, not even with an empty or shortened value.
        QCOMPARE(keys, (QStringList{QStringLiteral("after"), QStringLiteral("wid")}));
    }

    // A disk with 500 bytes left: a write of 2 KB fails, is told, and leaves the file as it was;
    // every key stored before reads back (from the file itself, not a cache).
    void fullDiskKeepsWhatWasStored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("one value") << QStringLiteral("value");
        QTest::newRow("a batch") << QStringLiteral("batch");
        QTest::newRow("a suite") << QStringLiteral("suite");
        QTest::newRow("deferred until the commit") << QStringLiteral("deferred");
    }
    void fullDiskKeepsWhatWasStored()
    {
        QFETCH(QString, kind);
        const QNUserDefaults suite = QNUserDefaults::initWithSuiteName(QStringLiteral("s"));
        // The standard store and the suite get the same twenty values, so the checks further down
        // are the same for both and only the file and the read call differ.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(QNUserDefaults::setStr(QStringLiteral("value %1").arg(i), QStringLiteral("k%1").arg(i)));
            QVERIFY(suite.suiteSetValue(QStringLiteral("value %1").arg(i), QStringLiteral("k%1").arg(i)));
        }
        const QString path = kind == QLatin1String("suite") ? suite.users() : QNUserDefaults::standardPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QString big(2048, u'x');
        QNTestStorage::NoticeSpy spy;
        // Starts as true, so a branch that did not set the result would fail the check after the
        // block.
        bool written = true;
        {
            // The limit lives until the end of this block, so the reads and checks after it run
            // without it. The 2048 characters of the new value alone exceed the 500 spare bytes,
            // so the file cannot grow by the new entry whatever its size was.
            const QNTestStorage::FileSizeLimit limit(before.size() + 500);
            QVERIFY(limit.isSet());
            if (kind == QLatin1String("value")) {
                written = QNUserDefaults::setStr(big, QStringLiteral("big"));
            } else if (kind == QLatin1String("batch")) {
                written = QNUserDefaults::setComplexUserDefault([&big](QNUserDefaultsComplexHelper &helper) {
                    helper.key(QStringLiteral("big")).stringVal(big);
                    // A small change in the same batch as the oversized value. It must be lost
                    // too: "k0" is expected to read "value 0" afterwards, so a batch that does not
                    // fit leaves none of its changes behind.
                    helper.key(QStringLiteral("k0")).stringVal(QStringLiteral("changed"));
                });
            } else if (kind == QLatin1String("suite")) {
                written = suite.suiteSetValue(big, QStringLiteral("big"));
            } else {
                QNUserDefaults::deferWrites();
                // A deferred write returns true because it has only been collected so far. The
                // lack of room shows at the commit, whose result is the one tested.
                QVERIFY(QNUserDefaults::setStr(big, QStringLiteral("big")));
                written = QNUserDefaults::commitDeferredWrites();
            }
        }
        QVERIFY(!written);
        // The notice arrives through the event loop, after the failing call has returned, so the
        // check waits and lets events run. A plain comparison here could see 0.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("settings"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // Nothing of the failed write is remembered: the reads answer what the file holds.
        const auto readAt = [&](const QString &key) {
            return kind == QLatin1String("suite") ? suite.suiteValueForKey(key) : QNUserDefaults::idForKey(key);
        };
        QVERIFY(!readAt(QStringLiteral("big")).isValid());
        QCOMPARE(readAt(QStringLiteral("k0")).toString(), QStringLiteral("value 0"));
        // The reads above may be answered from memory. Setting the path again drops what is
        // remembered, and the loop then shows that the file on disk still has all twenty values.
        QNUserDefaults::setStandardPathForTesting(QNUserDefaults::standardPath());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(readAt(QStringLiteral("k%1").arg(i)).toString(), QStringLiteral("value %1").arg(i));
        QVERIFY(!readAt(QStringLiteral("big")).isValid());
    }

    // The file's text is the INI text QSettings reads and writes: a file QSettings wrote reads
    // the same here, and QSettings reads every value written here as it was stored.
    void iniTextAsQSettingsHasIt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("k") << QStringLiteral("value");
        QTest::newRow("Chinese") << QString::fromUtf8("店铺") << QString::fromUtf8("一号店，二号店");
        QTest::newRow("separators") << QStringLiteral("a b") << QStringLiteral("x;y,z=w");
        QTest::newRow("spaces at the ends") << QStringLiteral("k") << QStringLiteral("  padded  ");
        QTest::newRow("quotes and backslashes") << QStringLiteral("k") << QStringLiteral("say \"hi\" \\ there");
        // The literal is split because a C++ hex escape takes in all hex digits that follow:
        // "\x012" would be one character, not 0x01 and "2". INI text has the same trap, so a digit
        // or hex letter right after an escape must stay a character of its own.
        QTest::newRow("control characters before digits") << QStringLiteral("k") << QStringLiteral("a\tb\n1\x01" "2\x1f" "f");
        // The NUL's escape \0 followed by a bare 7 would read as the octal escape \07. The string
        // is put together from parts so that the C++ literal avoids the same mix-up.
        QTest::newRow("a NUL before a digit") << QStringLiteral("k") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("7"));
        QTest::newRow("leading at") << QStringLiteral("k") << QStringLiteral("@Int(5)");
        QTest::newRow("in a group") << QStringLiteral("group/inner/k") << QStringLiteral("v");
        // In an INI file the section [General] holds the keys that have no group, so a group
        // really called General needs a different spelling there. Otherwise "General/k" would come
        // back as "k".
        QTest::newRow("group called General") << QStringLiteral("General/k") << QStringLiteral("v");
        // The key has the escape character '%', the separators '=' and ';', and one character
        // below and one above U+00FF, which INI keys write with escapes of different lengths.
        QTest::newRow("odd key") << QStringLiteral("k%=;\u00e9\u4e00") << QStringLiteral("v");
        QTest::newRow("empty") << QStringLiteral("k") << QString(QLatin1String(""));
        QTest::newRow("JSON") << QStringLiteral("k") << QStringLiteral("@Json({\"a\":[1,\"b, c\"]})");
    }
    void iniTextAsQSettingsHasIt()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        const QString byQt = m_dir->filePath(QStringLiteral("qt.ini"));
        {
            // QSettings writes its changes out when it is destroyed, so the block has to end
            // before the store opens the file.
            QSettings qt(byQt, QSettings::IniFormat);
            qt.setValue(QStringLiteral("other"), QStringLiteral("o"));
            qt.setValue(key, text);
        }
        QNUserDefaults::setStandardPathForTesting(byQt);
        // A text starting with '@' is read as this store's tag: its value, not the text.
        const QVariant read = QNUserDefaults::idForKey(key);
        // QSettings adds its own '@' in front of such a text to keep it a text. The store takes
        // what is behind that mark as a tag: "@Int(5)" gives the number 5 and the "@Json(" text
        // gives a map.
        if (text == QLatin1String("@Int(5)"))
            QCOMPARE(read, QVariant(qint64(5)));
        else if (text.startsWith(u'@'))
            QCOMPARE(read.metaType().id(), int(QMetaType::QVariantMap));
        else
            QCOMPARE(read.toString(), text);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("other")), std::optional<QString>(QStringLiteral("o")));

        const QString byStore = m_dir->filePath(QStringLiteral("store.ini"));
        QNUserDefaults::setStandardPathForTesting(byStore);
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("o"), QStringLiteral("other")));
        QVERIFY(QNUserDefaults::setStr(text, key));
        const QSettings qt(byStore, QSettings::IniFormat);
        // The store marks a text that starts with '@' with one more '@', to tell it from its own
        // tags. For the text "@Int(5)" QSettings therefore sees "@@Int(5)", while the store's own
        // read at the end gives "@Int(5)" again.
        QCOMPARE(qt.value(key).toString(), text.startsWith(u'@') ? QString(u'@') + text : text);
        QCOMPARE(qt.value(QStringLiteral("other")).toString(), QStringLiteral("o"));
        // Exactly the two keys written. A key split at '=' or a line broken by an unescaped
        // character would leave an extra one.
        QCOMPARE(qt.allKeys().size(), 2);
        reread();
        QCOMPARE(QNUserDefaults::strForKey(key), std::optional<QString>(text));
    }

private:
    void reread();

    // The folder of the running case, made in init() and deleted with its contents in cleanup().
    // Paths built from it are valid just for that case.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Numbers the copies made by reread(). QFile::copy does not overwrite an existing file, so a
    // second reread in one case needs a new name.
    int m_rereads = 0;
};

// Clearing the testing path makes the store fall back to a file under AppDataLocation, which
// happens in cleanup() and in standardPathAndWriteFailure(). In test mode that location is a
// separate folder.
void TestQNUserDefaults::initTestCase()
{
    // Nothing here may touch the real user's defaults.
    QStandardPaths::setTestModeEnabled(true);
}

void TestQNUserDefaults::init()
{
    // No notice of an earlier case's failure is still on its way, and none counts as recent.
    QCoreApplication::sendPostedEvents();
    QNStorageFailure::resetForTesting();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("QNUserDefaults.ini")));
}

// A failed check leaves the test at once, possibly while writes are still deferred. The commit
// ends that state while the store points into the temporary folder, then the path is cleared, and
// the folder goes last, when the store no longer uses it.
void TestQNUserDefaults::cleanup()
{
    QNUserDefaults::commitDeferredWrites();
    QNUserDefaults::setStandardPathForTesting(QString());
    m_dir.reset();
}

// Moves the store to a copy of its file, and later writes go to the copy as well. A failed QVERIFY
// in here returns to the caller, not out of the test, so the caller's checks still run, but the
// failure is recorded.
void TestQNUserDefaults::reread()
{
    const QString source = QNUserDefaults::standardPath();
    // The copy lies directly in the case's folder. Suite files are kept in "suites" beside the
    // standard file, so a case whose store is in this folder finds its suites again after the
    // move.
    const QString copy = m_dir->filePath(QStringLiteral("reread-%1.ini").arg(++m_rereads));
    // Nothing written yet (or everything removed before the first write) leaves no file.
    if (QFile::exists(source))
        QVERIFY(QFile::copy(source, copy));
    QNUserDefaults::setStandardPathForTesting(copy);
}

void TestQNUserDefaults::roundTripKeepsTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    const QVariantMap nested{
        {QStringLiteral("name"), QString::fromUtf8("门店 A, 一号")},
        {QStringLiteral("count"), 3},
        {QStringLiteral("price"), 12.5},
        {QStringLiteral("open"), true},
        {QStringLiteral("tags"), QVariantList{QStringLiteral("a"), 2, QVariantMap{{QStringLiteral("x"), QString()}}}},
        {QStringLiteral("inner"), QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}}},
    };
    QVariantMap nestedBack = nested;
    // A null text inside a container is expected back as an empty text. At the top level it means
    // something else: storing a null text there removes the key.
    nestedBack[QStringLiteral("tags")] = QVariantList{QStringLiteral("a"), 2, QVariantMap{{QStringLiteral("x"), QStringLiteral("")}}};
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::UTC);
    // The length is given because the first byte is a NUL and the array would otherwise be empty.
    // The eight bytes include the INI separators, a quote, a line break and 0xFF, which is not
    // valid UTF-8.
    const QByteArray binary("\x00\x01,;=\"\n\xff", 8);

    auto row = [](const char *name, const char *key, const QVariant &value, const QVariant &expected) {
        QTest::newRow(name) << QString::fromUtf8(key) << value << expected;
    };
    row("text", "plain", QStringLiteral("hello"), QStringLiteral("hello"));
    row("empty text", "empty", QStringLiteral(""), QStringLiteral(""));
    row("Chinese, INI specials", "key with spaces", QString::fromUtf8("中文, a;b=c \"q\" \\ end\n2"),
        QString::fromUtf8("中文, a;b=c \"q\" \\ end\n2"));
    // This text has the form the store uses for a tagged integer. It must come back as the seven
    // characters and not as the number 5, so texts starting with '@' need a mark of their own.
    row("text that looks like a tag", "dotted.key.name", QStringLiteral("@Int(5)"), QStringLiteral("@Int(5)"));
    row("text with two ats", "at", QStringLiteral("@@x"), QStringLiteral("@@x"));
    row("text true", "t", QStringLiteral("true"), QStringLiteral("true"));
    row("number-like text", "n", QStringLiteral("42"), QStringLiteral("42"));
    // Integers come back as 64-bit whatever width they were stored with, so the expected value has
    // another type than the one put in.
    row("int", "int", -7, QVariant::fromValue<qint64>(-7));
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. On the way
    // through a double it would come back as 9007199254740992.
    row("int64 beyond double", "big", QVariant::fromValue<qint64>(9007199254740993LL), QVariant::fromValue<qint64>(9007199254740993LL));
    row("double", "d", 0.1, 0.1);
    row("whole double", "w", 3.0, 3.0);
    row("float", "f", QVariant::fromValue(0.1f), double(0.1f));
    row("bool true", "b1", true, true);
    row("bool false", "b0", false, false);
    row("map", "AMSelAccountModel", nested, nestedBack);
    row("empty map", "em", QVariantMap(), QVariantMap());
    row("list", "list", QVariantList{1, QStringLiteral("two"), 3.5}, QVariantList{1, QStringLiteral("two"), 3.5});
    // A string list returns as a general list of texts. The comma inside "a,b" must not split the
    // entry, as it would in a plain INI list.
    row("string list", "sl", QStringList{QStringLiteral("a,b"), QStringLiteral("c")},
        QVariantList{QStringLiteral("a,b"), QStringLiteral("c")});
    row("empty list", "el", QVariantList(), QVariantList());
    row("bytes", "bytes", binary, binary);
    row("date", "date", when, when);
}

void TestQNUserDefaults::roundTripKeepsTypes()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    QVERIFY(QNUserDefaults::setObject(value, key));
    // The first read may come from memory and must already give the stored type, so the answer
    // does not change once the file is read again.
    QCOMPARE(QNUserDefaults::idForKey(key), expected);
    reread();
    const QVariant back = QNUserDefaults::idForKey(key);
    // QVariant compares numbers by value across types: an int 3, a 64-bit 3 and a double 3.0 count
    // as equal. The type is compared separately, otherwise a whole double coming back as an
    // integer would pass.
    QCOMPARE(back.metaType(), expected.metaType());
    QCOMPARE(back, expected);
}

void TestQNUserDefaults::strForKey_data()
{
    QTest::addColumn<QVariant>("stored");
    // The expected value is optional, so that "no text" and "empty text" stay apart in the table.
    // Numbers and booleans have a text form, 3.0 without its fraction and true as "1", while
    // containers have none.
    QTest::addColumn<std::optional<QString>>("expected");

    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << std::optional<QString>(QStringLiteral("abc"));
    QTest::newRow("int") << QVariant(42) << std::optional<QString>(QStringLiteral("42"));
    QTest::newRow("double") << QVariant(2.5) << std::optional<QString>(QStringLiteral("2.5"));
    QTest::newRow("whole double") << QVariant(3.0) << std::optional<QString>(QStringLiteral("3"));
    QTest::newRow("bool") << QVariant(true) << std::optional<QString>(QStringLiteral("1"));
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), 1}}) << std::optional<QString>();
    QTest::newRow("list") << QVariant(QVariantList{QStringLiteral("a")}) << std::optional<QString>();
    // Storing an invalid variant removes the key, so this row leaves nothing to read.
    QTest::newRow("absent") << QVariant() << std::optional<QString>();
}

void TestQNUserDefaults::strForKey()
{
    QFETCH(QVariant, stored);
    QFETCH(std::optional<QString>, expected);
    QNUserDefaults::setObject(stored, QStringLiteral("k"));
    reread();
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("k")), expected);
}

void TestQNUserDefaults::numericReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<qint64>("asInteger");
    QTest::addColumn<bool>("asBool");

    QTest::newRow("int") << QVariant(-12) << -12.0 << qint64(-12) << true;
    QTest::newRow("zero") << QVariant(0) << 0.0 << qint64(0) << false;
    // Whole-number reads cut the fraction off towards zero: 2.9 gives 2, and -2.9 in the next row
    // gives -2, where rounding down would give -3.
    QTest::newRow("double") << QVariant(2.9) << 2.9 << qint64(2) << true;
    QTest::newRow("negative double") << QVariant(-2.9) << -2.9 << qint64(-2) << true;
    QTest::newRow("bool") << QVariant(true) << 1.0 << qint64(1) << true;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("3.75")) << 3.75 << qint64(3) << true;
    QTest::newRow("integer text") << QVariant(QStringLiteral(" 17 ")) << 17.0 << qint64(17) << true;
    // "YES" is true as a boolean and yet 0 as a number, so boolForKey cannot simply test the
    // numeric value. "abc" also has the value 0 but counts as false.
    QTest::newRow("text YES") << QVariant(QStringLiteral("YES")) << 0.0 << qint64(0) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << 0.0 << qint64(0) << false;
    QTest::newRow("other text") << QVariant(QStringLiteral("abc")) << 0.0 << qint64(0) << false;
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), 1}}) << 0.0 << qint64(0) << false;
    QTest::newRow("absent") << QVariant() << 0.0 << qint64(0) << false;
}

void TestQNUserDefaults::numericReads()
{
    QFETCH(QVariant, stored);
    QFETCH(double, asDouble);
    QFETCH(qint64, asInteger);
    QFETCH(bool, asBool);
    QNUserDefaults::setObject(stored, QStringLiteral("n"));
    reread();
    QCOMPARE(QNUserDefaults::doubleForKey(QStringLiteral("n")), asDouble);
    QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("n")), asInteger);
    QCOMPARE(QNUserDefaults::boolForKey(QStringLiteral("n")), asBool);
}

void TestQNUserDefaults::containerReadsCheckTheType()
{
    const QVariantMap map{{QStringLiteral("wid"), QStringLiteral("1001")}};
    QVERIFY(QNUserDefaults::setDict(map, QStringLiteral("dict")));
    QVERIFY(QNUserDefaults::setObject(QVariantList{1, 2}, QStringLiteral("array")));
    // A text that happens to be JSON stays a text. dictForKey does not parse it, so the content of
    // a string never decides its type.
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("{\"wid\":\"1001\"}"), QStringLiteral("json text")));
    reread();

    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("dict")), map);
    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("array")), std::nullopt);
    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("json text")), std::nullopt);
    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("absent")), std::nullopt);

    QCOMPARE(QNUserDefaults::arrayForKey(QStringLiteral("array")), (QVariantList{1, 2}));
    // arrayForKey answers an empty list for a wrong type and for a missing key, so unlike
    // dictForKey it does not let a caller tell these from a stored empty list.
    QVERIFY(QNUserDefaults::arrayForKey(QStringLiteral("dict")).isEmpty());
    QVERIFY(QNUserDefaults::arrayForKey(QStringLiteral("absent")).isEmpty());
    QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("absent")).isValid());
}

void TestQNUserDefaults::removal()
{
    QNUserDefaults::setStr(QStringLiteral("a"), QStringLiteral("by null text"));
    QNUserDefaults::setStr(QStringLiteral("b"), QStringLiteral("by null variant"));
    QNUserDefaults::setStr(QStringLiteral("c"), QStringLiteral("by remove"));
    QNUserDefaults::setStr(QStringLiteral("d"), QStringLiteral("kept empty"));
    QNUserDefaults::setStr(QStringLiteral("e"), QStringLiteral("untouched"));

    QVERIFY(QNUserDefaults::setStr(QString(), QStringLiteral("by null text")));
    QVERIFY(QNUserDefaults::setObject(QVariant(), QStringLiteral("by null variant")));
    QVERIFY(QNUserDefaults::removeObjectForKey(QStringLiteral("by remove")));
    // An empty text is a value, a null text is none: this key stays and reads as "", while the
    // null text stored above removed its key.
    QVERIFY(QNUserDefaults::setStr(QStringLiteral(""), QStringLiteral("kept empty")));
    // Removing a key that is not there succeeds as well, so callers need not look first.
    QVERIFY(QNUserDefaults::removeObjectForKey(QStringLiteral("never stored")));
    reread();

    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("by null text")), std::nullopt);
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("by null variant")), std::nullopt);
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("by remove")), std::nullopt);
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("kept empty")), QStringLiteral(""));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("untouched")), QStringLiteral("e"));
}

void TestQNUserDefaults::batch()
{
    QNUserDefaults::setStr(QStringLiteral("old"), QStringLiteral("AMAccountPid"));
    QNUserDefaults::setStr(QStringLiteral("stale"), QStringLiteral("QNStaticLibraryName"));

    const bool ok = QNUserDefaults::setComplexUserDefault([](QNUserDefaultsBatch &batch) {
        // A value given before the first key() has nowhere to go. It is dropped and does not make
        // the batch fail, since the result is still true.
        batch.stringVal(QStringLiteral("no key yet: dropped"));
        batch.key(QStringLiteral("AMAccountPid")).stringVal(QStringLiteral("88"));
        batch.key(QStringLiteral("QNStaticLibraryName")).stringVal(QString());
        batch.key(QStringLiteral("rate limit")).doubleVal(0.25);
        // Two values for one key in the same batch: the later one wins.
        batch.key(QStringLiteral("twice")).stringVal(QStringLiteral("first")).stringVal(QStringLiteral("last"));
    });
    QVERIFY(ok);
    reread();

    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("AMAccountPid")), QStringLiteral("88"));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNStaticLibraryName")), std::nullopt);
    QCOMPARE(QNUserDefaults::idForKey(QStringLiteral("rate limit")), QVariant(0.25));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("twice")), QStringLiteral("last"));
    QCOMPARE(QNUserDefaults::strForKey(QString()), std::nullopt);

    // An empty batch still syncs and reports it.
    QVERIFY(QNUserDefaults::setComplexUserDefault([](QNUserDefaultsBatch &) {}));
    // No callback at all counts as an empty batch and succeeds too.
    QVERIFY(QNUserDefaults::setComplexUserDefault({}));
}

void TestQNUserDefaults::encryptedString()
{
    const QString secretText = QString::fromUtf8("AMJurisdictionKeys:收银,退款,改价");
    QVERIFY(QNUserDefaults::setEncryptStr(secretText, QStringLiteral("AMJurisdictionKeys")));

    QFile file(QNUserDefaults::standardPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QVERIFY(!raw.contains(secretText.toUtf8()));
    // The colon matters: the key has the same name and stands in the file in clear, but without a
    // colon. This ASCII search would also find the secret if the Chinese characters had been
    // written as escapes, which the search above would miss.
    QVERIFY(!raw.contains("AMJurisdictionKeys:"));
    file.close();

    reread();
    const std::optional<QString> stored = QNUserDefaults::strForKey(QStringLiteral("AMJurisdictionKeys"));
    QVERIFY(stored.has_value());
    QCOMPARE(stored->size(), 64); // 46 UTF-8 bytes -> 3 blocks -> 64 Base64url characters
    // The stored form is the string cipher under the shared local key, readable by other users
    // of that key.
    QCOMPARE(WBAESUtil::decrypt(*stored, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey)), secretText);
    QCOMPARE(QNUserDefaults::decryptStrForKey(QStringLiteral("AMJurisdictionKeys")), secretText);

    QVERIFY(QNUserDefaults::setEncryptStr(QString(), QStringLiteral("AMJurisdictionKeys")));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("AMJurisdictionKeys")), std::nullopt);
}

void TestQNUserDefaults::encryptedReadRejects()
{
    // The empty text is encrypted and stored, unlike a null text, which removes the key. The
    // decrypting read nevertheless gives no value, because an empty plain text counts as none.
    QNUserDefaults::setEncryptStr(QStringLiteral(""), QStringLiteral("empty plain"));
    QNUserDefaults::setStr(QStringLiteral("not a cipher text"), QStringLiteral("plain"));
    QNUserDefaults::setStr(WBAESUtil::encrypt(QStringLiteral("x"), QStringLiteral("another key")), QStringLiteral("other key"));
    QNUserDefaults::setObject(5, QStringLiteral("number"));
    QNUserDefaults::setObject(QVariantMap{{QStringLiteral("a"), 1}}, QStringLiteral("map"));
    reread();

    // Shows that the first case really has something stored, so the missing value below comes from
    // the decrypting read and not from an absent key.
    QVERIFY(QNUserDefaults::strForKey(QStringLiteral("empty plain")).has_value());
    for (const char *key : {"empty plain", "plain", "other key", "number", "map", "absent"})
        QVERIFY2(!QNUserDefaults::decryptStrForKey(QString::fromLatin1(key)).has_value(), key);
}

void TestQNUserDefaults::standardPathAndWriteFailure()
{
    QNUserDefaults::setStandardPathForTesting(QString());
    QCOMPARE(QNUserDefaults::standardPath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QNUserDefaults.ini"));

    // A folder that cannot exist (its parent is a file): the write reports failure.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file stands where the path needs a folder, so creating the folders fails whatever rights
    // the user has. The store must report this through its result.
    QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("blocker/sub/QNUserDefaults.ini")));
    QVERIFY(!QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("k")));

    // A fresh folder is created on the first write.
    QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("new/folder/QNUserDefaults.ini")));
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("k")));
    QVERIFY(QFile::exists(QNUserDefaults::standardPath()));
}

void TestQNUserDefaults::concurrentWriters()
{
    constexpr int kThreads = 4;
    constexpr int kKeys = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads run. The keys differ between threads, so the outcome does not depend on which
        // thread writes first.
        threads.emplace_back([t] {
            for (int i = 0; i < kKeys; ++i) {
                const QString key = QStringLiteral("t%1.k%2").arg(t).arg(i);
                QNUserDefaults::setObject(t * 1000 + i, key);
                // The result is not used: the read is there to run alongside the writes of the
                // other threads. The values are compared on the main thread, after all threads
                // have been joined.
                QNUserDefaults::integerForKey(key);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    reread();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kKeys; ++i)
            QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("t%1.k%2").arg(t).arg(i)), qint64(t * 1000 + i));
    }
}


void TestQNUserDefaults::deferredWritesReachTheFileOnCommit()
{
    const QString path = QNUserDefaults::standardPath();
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("before"), QStringLiteral("kept")));
    QNUserDefaults::deferWrites();
    QVERIFY(QNUserDefaults::isDeferringWrites());
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("店"), QStringLiteral("name")));
    QVERIFY(QNUserDefaults::setInt(7, QStringLiteral("count")));
    QVERIFY(QNUserDefaults::setDict({{QStringLiteral("a"), 1}}, QStringLiteral("map")));
    QVERIFY(QNUserDefaults::removeObjectForKey(QStringLiteral("kept")));
    // Reads answer the deferred writes at once, with their types...
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("name")), std::optional<QString>(QStringLiteral("店")));
    QCOMPARE(QNUserDefaults::intForKey(QStringLiteral("count")), qint64(7));
    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("map")), std::optional<QVariantMap>(QVariantMap{{QStringLiteral("a"), 1}}));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("kept")), std::optional<QString>());
    // ...while the file still holds what it held.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The removed key is still in the file and the new one is not, so removals are held back
        // in the same way as writes.
        QVERIFY(text.contains("kept"));
        QVERIFY(!text.contains("count"));
    }
    QVERIFY(QNUserDefaults::commitDeferredWrites());
    QVERIFY(!QNUserDefaults::isDeferringWrites());
    // From the file itself.
    reread();
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("name")), std::optional<QString>(QStringLiteral("店")));
    QCOMPARE(QNUserDefaults::intForKey(QStringLiteral("count")), qint64(7));
    QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("map")), std::optional<QVariantMap>(QVariantMap{{QStringLiteral("a"), 1}}));
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("kept")), std::optional<QString>());
    // Once committed, writes sync again at once.
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("now"), QStringLiteral("later")));
    // There was no second commit, so the value can be in the copied file only if the write went to
    // disk by itself.
    reread();
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("later")), std::optional<QString>(QStringLiteral("now")));
}

void TestQNUserDefaults::deferredWritesKeepTheirOrderBeforeOtherWrites()
{
    const QString suite = QStringLiteral("deferred-suite");
    QNUserDefaults::deferWrites();
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("first"), QStringLiteral("k")));
    QVERIFY(QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
        helper.suiteName(suite).key(QStringLiteral("s")).stringVal(QStringLiteral("deferred"));
    }));
    // "k" is written before and after a batch that touches a suite. The collected writes must be
    // applied in the order they were made, so that "first" does not come out last.
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("second"), QStringLiteral("k")));
    // A suite written directly comes after the collected writes of the same suite.
    const QNUserDefaults suiteDefaults = QNUserDefaults::initWithSuiteName(suite);
    // The collected batch already holds "deferred" for this key. If it were applied after this
    // direct write, it would replace the newer "direct".
    QVERIFY(suiteDefaults.suiteSetValue(QStringLiteral("direct"), QStringLiteral("s")));
    QCOMPARE(suiteDefaults.suiteValueForKey(QStringLiteral("s")).toString(), QStringLiteral("direct"));
    // Cleared stores and syncs apply the collected writes first.
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("third"), QStringLiteral("k")));
    QVERIFY(QNUserDefaults::synchronize());
    reread();
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("k")), std::optional<QString>(QStringLiteral("third")));
    QCOMPARE(QNUserDefaults::initWithSuiteName(suite).suiteValueForKey(QStringLiteral("s")).toString(),
             QStringLiteral("direct"));
}

// Whatever way a write reaches the file, its failure goes to the storage-failure channel, which
// names the file; the caller still gets false.
void TestQNUserDefaults::everyFailedWriteIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << QStringLiteral("text");
    QTest::newRow("map") << QStringLiteral("map");
    QTest::newRow("batch") << QStringLiteral("batch");
    QTest::newRow("suite") << QStringLiteral("suite");
    QTest::newRow("deferred until the commit") << QStringLiteral("deferred");
}

void TestQNUserDefaults::everyFailedWriteIsReported()
{
    QFETCH(QString, kind);
    const QNTestStorage::UnwritableFolder unwritable;
    const QString folder = unwritable.path();
    QVERIFY(!folder.isEmpty());
    const QString path = folder + QStringLiteral("/QNUserDefaults.ini");
    QNUserDefaults::setStandardPathForTesting(path);
    QNTestStorage::NoticeSpy spy;

    // The notice must name the file that could not be written. That is the standard file, except
    // for a suite, where it is the suite's own file as returned by users().
    QString failedFile = path;
    bool written = true;
    if (kind == QLatin1String("text")) {
        written = QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("k"));
    } else if (kind == QLatin1String("map")) {
        written = QNUserDefaults::setDict({{QStringLiteral("a"), 1}}, QStringLiteral("k"));
    } else if (kind == QLatin1String("batch")) {
        written = QNUserDefaults::setComplexUserDefault([](QNUserDefaultsComplexHelper &helper) {
            helper.key(QStringLiteral("a")).stringVal(QStringLiteral("1"));
            helper.key(QStringLiteral("b")).boolVal(true);
        });
    } else if (kind == QLatin1String("suite")) {
        const QNUserDefaults suite = QNUserDefaults::initWithSuiteName(QStringLiteral("s"));
        failedFile = suite.users();
        written = suite.suiteSetValue(QStringLiteral("v"), QStringLiteral("k"));
    } else {
        QNUserDefaults::deferWrites();
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("k")));
        // Delivers any notice already on its way, so the count of 0 means that none was sent, not
        // that one has yet to arrive.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.count(), 0); // nothing was tried yet
        written = QNUserDefaults::commitDeferredWrites();
    }
    QVERIFY(!written);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("settings"));
    QCOMPARE(spy.lastUserInfo().value(QStringLiteral("path")).toString(), failedFile);
}

// A read-only folder fails every write for a while: the user is told once, not once per write;
// a later burst is told again, and a page that said it itself is not repeated. Once the folder
// can be written again, writes succeed and nothing is reported.
void TestQNUserDefaults::aBurstOfFailuresIsToldOnce()
{
    // The wait between two notices is measured with QNClock. A fixed clock lets the test step
    // exactly to either side of the ten seconds without real waiting, and the guard puts the clock
    // back even when a check ends the test early.
    QNClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
    const auto resetClock = qScopeGuard([] { QNClock::reset(); });
    const QNTestStorage::UnwritableFolder unwritable;
    const QString folder = unwritable.path();
    QVERIFY(!folder.isEmpty());
    QNUserDefaults::setStandardPathForTesting(folder + QStringLiteral("/QNUserDefaults.ini"));
    QNTestStorage::NoticeSpy spy;

    for (int i = 0; i < 20; ++i)
        QVERIFY(!QNUserDefaults::setInt(i, QStringLiteral("k%1").arg(i)));
    QTRY_COMPARE(spy.count(), 1);
    // The wait above ends as soon as the first notice is in. Delivering the remaining events
    // afterwards would bring in a second one if the other failures had sent any.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.count(), 1);

    // Ten seconds on, the failures are news again.
    QNClock::advance(9999);
    QVERIFY(!QNUserDefaults::setBool(true, QStringLiteral("flag")));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.count(), 1);
    QNClock::advance(1);
    QVERIFY(!QNUserDefaults::setBool(true, QStringLiteral("flag")));
    QTRY_COMPARE(spy.count(), 2);

    // A page told the user about its own write: the general notice stays away.
    QNClock::advance(10000);
    QVERIFY(!QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("consent")));
    // Called after the failed write but before events are delivered, while the general notice is
    // still pending. Ten seconds have passed again, so without this call the failure would have
    // been told as a third notice would show.
    QNStorageFailure::toldByPage();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.count(), 2);

    // The clock moves past the waiting time once more, so the silence that follows comes from the
    // writes succeeding and not from a recent notice.
    QNClock::advance(10000);
    QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("QNUserDefaults.ini")));
    QVERIFY(QNUserDefaults::setStr(QStringLiteral("v"), QStringLiteral("k")));
    reread();
    QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("k")), std::optional<QString>(QStringLiteral("v")));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.count(), 2);
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc makes for it is included at
// the end, after the class. Qt Test finds the test slots through that meta-object.
QN_TEST_GUILESS_MAIN(TestQNUserDefaults)
#include "tst_QNUserDefaults.moc"
