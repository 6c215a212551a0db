// Typed writes, encrypted maps and lists, suites and the batch records of the user-defaults
// store, against real INI files in a temporary folder.

#include "QNTestMain.h"
#include "QNTestPrinters.h"
#include "QNBuildSettings.h"
#include "QNUserDefaults.h"
#include "WBAESUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// Converts the build's Latin-1 key constant to the QString the cipher calls take. Tests use it to
// decrypt stored text without going through the store's own readers.
QString localKey()
{
    return QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey);
}
} // namespace

// Each private slot is run by Qt Test as its own case, and slots ending in _data supply rows for
// the slot of the same name. Since init() and cleanup() surround every case and every row, no key
// written by one can be read by another.
class TestQNUserDefaultsFull : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case. Test mode points QStandardPaths at test locations, so code
    // falling back to a standard location does not touch the real user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Creates a new folder and points the store at an INI file that does not exist yet, so each
    // case starts with no keys. Suite files go in a "suites" folder beside that file, which
    // isolates them too.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir->filePath(QStringLiteral("QNUserDefaults.ini")));
    }
    // The path is replaced before the folder is deleted, so the store is not left pointing into a
    // removed directory. Resetting the pointer deletes the folder with its contents.
    void cleanup()
    {
        QNUserDefaults::setStandardPathForTesting(QString());
        m_dir.reset();
    }

    // Every write reuses the same key, so each step also checks that a value of one type fully
    // replaces the earlier value of another type.
    void typedWrites()
    {
        const QString k = QStringLiteral("k");
        QVERIFY(QNUserDefaults::setInt(-42, k));
        QCOMPARE(QNUserDefaults::intForKey(k), qint64(-42));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("-42"));

        // setFloat narrows to single precision before storing: 0.1 becomes about
        // 0.100000001490116. That differs from the double 0.1 by far more than QCOMPARE's fuzzy
        // tolerance for doubles, so the comparisons can tell the two apart.
        QVERIFY(QNUserDefaults::setFloat(0.1, k));
        QCOMPARE(QNUserDefaults::idForKey(k), QVariant(double(0.1f)));
        QCOMPARE(QNUserDefaults::floatForKey(k), double(0.1f));
        QVERIFY(QNUserDefaults::floatForKey(k) != 0.1);

        // setDouble keeps full precision. The narrowing now happens on the read side, so the same
        // stored value gives 0.1 through doubleForKey and double(0.1f) through floatForKey.
        QVERIFY(QNUserDefaults::setDouble(0.1, k));
        QCOMPARE(QNUserDefaults::doubleForKey(k), 0.1);
        QCOMPARE(QNUserDefaults::floatForKey(k), double(0.1f));

        QVERIFY(QNUserDefaults::setBool(true, k));
        QVERIFY(QNUserDefaults::boolForKey(k));
        QCOMPARE(QNUserDefaults::idForKey(k), QVariant(true));

        const QVariantList list{QStringLiteral("a"), 2};
        QVERIFY(QNUserDefaults::setArray(list, k));
        QCOMPARE(QNUserDefaults::arrayForKey(k), list);
        // A container of the wrong kind reads as no value, not as an empty map.
        QCOMPARE(QNUserDefaults::dictForKey(k), std::nullopt);

        QVERIFY(QNUserDefaults::setID(QVariantMap{{QStringLiteral("a"), 1}}, k));
        QCOMPARE(QNUserDefaults::dictForKey(k), (QVariantMap{{QStringLiteral("a"), 1}}));
        QVERIFY(QNUserDefaults::setValue(QStringLiteral("v"), k));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("v"));
        // Writing an invalid QVariant leaves the key without a value, so the earlier "v" is no
        // longer readable.
        QVERIFY(QNUserDefaults::setValue(QVariant(), k));
        QVERIFY(!QNUserDefaults::idForKey(k).isValid());
    }

    // The expected JSON is compact and has its keys in sorted order, because QVariantMap sorts
    // them: token, uid, shops go in and shops, token, uid come out. The empty map still gives the
    // two characters {}, so there is text to encrypt.
    void encryptedContainers_data()
    {
        QTest::addColumn<QVariant>("value");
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
        // The row's own type selects the writer, so one test body covers both maps and lists.
        const bool isMap = value.metaType().id() == QMetaType::QVariantMap;
        QVERIFY(isMap ? QNUserDefaults::setEncryptDict(value.toMap(), k) : QNUserDefaults::setEncryptArray(value.toList(), k));

        const std::optional<QString> stored = QNUserDefaults::strForKey(k);
        QVERIFY(stored.has_value());
        // Decrypting with the cipher utility checks the exact text that was encrypted; a round
        // trip through the store alone would also pass with a different layout.
        QCOMPARE(WBAESUtil::decrypt(*stored, localKey()), json);
        // To the plain readers the entry is just a string, so neither finds a container in it.
        QCOMPARE(QNUserDefaults::dictForKey(k), std::nullopt);
        QVERIFY(QNUserDefaults::arrayForKey(k).isEmpty());
        // Both decrypting readers return whichever container the JSON holds, so a list comes back
        // through decryptDictForKey as well. Callers must check the type of the result. QVariant
        // equality compares numbers across numeric types, so the 7 need not come back as an int.
        QCOMPARE(QNUserDefaults::decryptDictForKey(k), value);
        QCOMPARE(QNUserDefaults::decryptArrayForKey(k), value);
    }

    void encryptedStringIsUnpaddedBase64Url()
    {
        const QString k = QStringLiteral("AMJurisdictionKeys");
        QVERIFY(QNUserDefaults::setEncryptStr(QStringLiteral("abc?>>>"), k));
        const QString stored = QNUserDefaults::strForKey(k).value_or(QString());
        QVERIFY(!stored.isEmpty());
        // Rejects '+', '/' and '=', which ordinary padded Base64 may contain. Text stored
        // unencrypted would fail here too, on the '?' and '>' characters.
        for (QChar c : stored)
            QVERIFY2(c.isLetterOrNumber() || c == u'-' || c == u'_', qPrintable(stored));
        QCOMPARE(QNUserDefaults::decryptStrForKey(k), QStringLiteral("abc?>>>"));
        // The text is not wrapped in JSON, so the container read does not parse it.
        QVERIFY(!QNUserDefaults::decryptDictForKey(k).isValid());
    }

    // The kind column selects the record method: 0 for string, 5 for map, anything else for list.
    // The first three rows pass a value of the wrong type; the last two pass the right container
    // holding something JSON has no form for, raw bytes and NaN.
    void encryptedWritesRefuseWhatTheyCannotEncrypt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number as string") << 0 << QVariant(5);
        QTest::newRow("list as map") << 5 << QVariant(QVariantList{1});
        QTest::newRow("map as list") << 6 << QVariant(QVariantMap{{QStringLiteral("a"), 1}});
        QTest::newRow("map holding bytes") << 5 << QVariant(QVariantMap{{QStringLiteral("b"), QByteArray("\x01", 1)}});
        QTest::newRow("list holding NaN") << 6 << QVariant(QVariantList{std::numeric_limits<double>::quiet_NaN()});
    }

    void encryptedWritesRefuseWhatTheyCannotEncrypt()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        const QString k = QStringLiteral("secret");
        // A known earlier value shows that a refused write neither overwrites nor removes what the
        // key held.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("before"), k));

        const bool ok = QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
            QNUserDefaultsComplex &record = helper.key(k);
            if (kind == 0)
                record.encryptStringVal(value);
            else if (kind == 5)
                record.encryptDictionaryVal(value);
            else
                record.encryptArrayVal(value);
            // Refusal is known as soon as the value is given, before the batch ends. A failing
            // QVERIFY here returns only from the lambda, so the checks after the batch still run.
            QVERIFY(record.refused);
            helper.key(QStringLiteral("other")).stringVal(QStringLiteral("written"));
        });
        // One refused record makes the whole call report false, even though other records were
        // written. False therefore does not mean that nothing changed.
        QVERIFY(!ok);
        // Never stored in clear text; the rest of the batch still went through.
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("before"));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("other")), QStringLiteral("written"));

        // Only "map holding bytes" passes this guard. For "list as map", toMap() would give an
        // empty map, which encrypts successfully as {} and would replace "before".
        if (kind == 5 && value.metaType().id() == QMetaType::QVariantMap)
            QVERIFY(!QNUserDefaults::setEncryptDict(value.toMap(), k));
        if (kind == 6 && value.metaType().id() == QMetaType::QVariantList)
            QVERIFY(!QNUserDefaults::setEncryptArray(value.toList(), k));
        QCOMPARE(QNUserDefaults::strForKey(k), QStringLiteral("before"));
    }

    void batchRecordsAndSuites()
    {
        // The key "shared" exists in both the standard store and the suite with different values,
        // so a removal that hits the wrong store shows up.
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
            // The setters return the record itself, so its type tag can be read in the same
            // expression: 1 after integerVal and 2 after floatVal.
            types << helper.key(QStringLiteral("count")).integerVal(3).type;
            types << helper.key(QStringLiteral("ratio")).floatVal(0.5f).type;
            helper.key(QString()).stringVal(QStringLiteral("no key: nothing stored"));
            // Writes and removals after suiteName() act on the suite only.
            helper.suiteName(QStringLiteral("group.qn.widget"));
            QNUserDefaultsComplex &record = helper.key(QStringLiteral("inSuite")).stringVal(QStringLiteral("s"));
            QCOMPARE(record.suiteName, QStringLiteral("group.qn.widget"));
            // A record's userDefaults holds the path of the suite's file.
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
        // 0.5 is exact in single precision, so no widened value is needed here, unlike 0.1 in
        // typedWrites().
        QCOMPARE(QNUserDefaults::floatForKey(QStringLiteral("ratio")), 0.5);
        QVERIFY(!QNUserDefaults::idForKey(QString()).isValid());

        QCOMPARE(suite.suiteValueForKey(QStringLiteral("inSuite")), QVariant(QStringLiteral("s")));
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("inSuite")).isValid());
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("dropped")).isValid());
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("shared")).isValid());
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("shared")), QStringLiteral("standard"));

        // removeKey without a suite acts on the standard store; order within the batch holds.
        QVERIFY(QNUserDefaults::setComplexUserDefault([](QNUserDefaultsComplexHelper &helper) {
            helper.removeKey(QStringLiteral("count"));
            helper.key(QStringLiteral("ratio")).stringVal(QStringLiteral("x"));
            helper.removeKey(QStringLiteral("ratio"));
            helper.removeSuiteName(QStringLiteral("group.qn.widget"));
        }));
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("count")).isValid());
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("ratio")).isValid());
        // The suite object was created before the batch, yet it sees the removal made through the
        // helper.
        QVERIFY(!suite.suiteValueForKey(QStringLiteral("inSuite")).isValid());
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("shared")), QStringLiteral("standard"));
    }

    void suiteInstances()
    {
        // An instance without a suite name has no store behind it: reads give an invalid value and
        // writes return false, with no fallback to the standard store.
        const QNUserDefaults none;
        QVERIFY(none.users().isEmpty());
        QVERIFY(!none.suiteValueForKey(QStringLiteral("k")).isValid());
        QVERIFY(!none.suiteSetValue(1, QStringLiteral("k")));

        const QNUserDefaults a = QNUserDefaults::initWithSuiteName(QStringLiteral("a"));
        const QNUserDefaults b = QNUserDefaults::initWithSuiteName(QStringLiteral("b"));
        QVERIFY(a.suiteSetValue(QVariant::fromValue<qint64>(1), QStringLiteral("k")));
        QVERIFY(b.suiteSetValue(QStringLiteral("two"), QStringLiteral("k")));
        QCOMPARE(a.suiteValueForKey(QStringLiteral("k")), QVariant::fromValue<qint64>(1));
        QCOMPARE(b.suiteValueForKey(QStringLiteral("k")), QVariant(QStringLiteral("two")));
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("k")).isValid());

        // A suite name cannot place its file outside the suites folder.
        const QString suites = QFileInfo(QNUserDefaults::standardPath()).absolutePath() + QStringLiteral("/suites");
        // Joined unchanged, "a/b" would put the file in suites/a and "../../evil" would climb out
        // of the folder. Comparing the parent directory catches both.
        for (const char *name : {"../../evil", "/etc/passwd", "..", "a/b"}) {
            const QString path = QNUserDefaults::suitePath(QString::fromLatin1(name));
            QCOMPARE(QFileInfo(path).absolutePath(), suites);
        }
    }

    void codec()
    {
        QCOMPARE(QNUserDefaultsEncryViewModel::formatContent(QVariantMap{{QStringLiteral("a"), QVariantList{1, 2}}}),
                 QStringLiteral("{\"a\":[1,2]}"));
        // Only containers are formatted as JSON; a bare string gives nullopt, which is why string
        // encryption takes its text as it is.
        QCOMPARE(QNUserDefaultsEncryViewModel::formatContent(QStringLiteral("text")), std::nullopt);
        const QString cipher = QNUserDefaultsEncryViewModel::encrypt(QStringLiteral("[1]"), localKey());
        QCOMPARE(QNUserDefaultsEncryViewModel::decrypt(cipher, localKey()), QVariant(QVariantList{1}));
        // A wrong key gives an invalid value instead of unreadable text.
        QVERIFY(!QNUserDefaultsEncryViewModel::decrypt(cipher, QStringLiteral("other")).isValid());
        // Empty text does not survive the round trip: it reads back as nullopt, so a caller cannot
        // tell it from a failed decryption.
        const QString empty = QNUserDefaultsEncryViewModel::encrypt(QString(), localKey());
        QCOMPARE(QNUserDefaultsEncryViewModel::strDecrypt(empty, localKey()), std::nullopt);
        QVERIFY(!QNUserDefaultsEncryViewModel::decrypt(empty, localKey()).isValid());
    }

private:
    // Held by pointer because constructing a QTemporaryDir creates the folder, and each case needs
    // a new one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The .moc include that follows is required because a Q_OBJECT class is defined in this .cpp;
// without it the class's meta-object code would be missing at link time.
QN_TEST_GUILESS_MAIN(TestQNUserDefaultsFull)
#include "tst_QNUserDefaultsFull.moc"
