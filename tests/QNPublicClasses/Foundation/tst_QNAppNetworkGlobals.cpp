// The app globals (chosen store across restarts, business-sign rows, the to-store test), the
// two container utilities and the tracking fields, against a user-defaults file in a
// temporary folder.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "DeviceInfo.h"
#include "QNContainerExtension.h"
#include "QNGlobalVariable.h"
#include "QNHttpTool.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Lets the rows be written as JSON. Objects become maps, arrays become lists, and a JSON null
// stays in them as a null entry, which the null-removal rows depend on.
QVariant json(const char *text) { return QJsonDocument::fromJson(text).toVariant(); }
} // namespace

class tst_QNAppNetworkGlobals : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs before the first use of the globals, so what they read and write goes to the temporary
    // file and not to the real defaults of the user running the suite. The secure storage is
    // replaced for the same reason.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    // The globals are one shared object that outlives each test function, so the store of the
    // previous row has to be cleared here. The module key is removed as well, because the to-store
    // rows write it and a leftover would change "nothing stored".
    void init()
    {
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        globals.setStoreId(QString());
        globals.setStoreName(QString());
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNStaticLibraryName"));
    }

    // The store survives a restart through its keys; an outside write to the key is seen only
    // while nothing is held (absent is not held, so the key is read again every time).
    void storeIsKeptAcrossRestartsAndReadAgainWhileAbsent()
    {
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        // Clearing in init() has to empty the keys too: since nothing is held, this call reads the
        // key again and would bring back a leftover store.
        QVERIFY(globals.storeId().isNull());
        QNUserDefaults::setStr(QStringLiteral("S-7"), QStringLiteral("QNStoreId"));
        // This read also makes the globals hold the value found under the key.
        QCOMPARE(globals.storeId(), QStringLiteral("S-7"));

        globals.setStoreId(QStringLiteral("S-8"));
        globals.setStoreName(QStringLiteral("西湖店"));
        // The setters write through to the defaults at once, without a separate save, and that is
        // what a restart relies on.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNStoreId")), std::optional<QString>(QStringLiteral("S-8")));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNStoreName")),
                 std::optional<QString>(QStringLiteral("西湖店")));
        // Held now: a later outside write does not change what the globals answer.
        QNUserDefaults::setStr(QStringLiteral("S-9"), QStringLiteral("QNStoreId"));
        QCOMPARE(globals.storeId(), QStringLiteral("S-8"));
    }

    void sessionEndAndAccountChangeClearTheStore_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<bool>("chosenThisRun"); // false: kept from the last run, not read yet
        // In the "true" rows the store is set through the globals, so it is both held and stored.
        // In the "false" rows it exists just under the keys, and a handler that cleared nothing
        // because nothing was held would leave it behind.
        QTest::newRow("logout") << QNAccountLogoutNotificationName << true;
        QTest::newRow("account change") << QNAccountChangeNotificationName << true;
        QTest::newRow("logout, store of the last run") << QNAccountLogoutNotificationName << false;
        QTest::newRow("account change, store of the last run") << QNAccountChangeNotificationName << false;
    }
    void sessionEndAndAccountChangeClearTheStore()
    {
        QFETCH(QString, notification);
        QFETCH(bool, chosenThisRun);
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        if (chosenThisRun) {
            globals.setStoreId(QStringLiteral("S-1"));
            globals.setStoreName(QStringLiteral("一号店"));
        } else {
            // Written past the globals on purpose, and no getter is called before the
            // notification, since a read would make the value held and turn this into the other
            // case.
            QNUserDefaults::setStr(QStringLiteral("S-1"), QStringLiteral("QNStoreId"));
            QNUserDefaults::setStr(QStringLiteral("一号店"), QStringLiteral("QNStoreName"));
        }
        // The checks follow without running an event loop, so the observers have to do their
        // clearing before this call returns.
        QNNotificationCenter::defaultCenter().postNotificationName(notification, QStringLiteral("bye"));
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("QNStoreId")).has_value());
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("QNStoreName")).has_value());
        // With the keys already shown to be gone, a null answer proves that the held copy was
        // dropped too. If it were still held, the getter would answer "S-1" without looking at the
        // key.
        QVERIFY(globals.storeId().isNull());
        QVERIFY(globals.storeName().isNull());
    }

    void toStoreFollowsTheStoredModuleNotTheFlag_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing stored") << QVariant() << false;
        // Takes the name from the list itself, so the row stays valid when the editions change.
        QTest::newRow("a to-store edition") << QVariant(QNGlobalVariable::toStoreModuleNames().constFirst()) << true;
        QTest::newRow("another product") << QVariant(QStringLiteral("VAVIrezorir")) << false;
        // A list that contains a matching name is still not a match: the stored value has to be a
        // text.
        QTest::newRow("not a text") << QVariant(QVariantList{QNGlobalVariable::toStoreModuleNames().constFirst()})
                                    << false;
    }
    void toStoreFollowsTheStoredModuleNotTheFlag()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);
        // For the row without a value the key stays absent, as init() left it.
        if (stored.isValid())
            QNUserDefaults::setObject(stored, QStringLiteral("QNStaticLibraryName"));
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        // The flag is set to the opposite of the expected answer, so a getter that simply returned
        // the flag would fail in each row.
        globals.setIsToStore(!expected);
        QCOMPARE(globals.isToStore(), expected);
    }

    void bizSignRowsAreBuiltOnceWithTheirVersions()
    {
        auto &first = QNBizSignClass::bizSignArray();
        // Needs the built-in rows, so it must run before anything replaces the array, as the end
        // of this function does.
        QCOMPARE(first.size(), 11);
        int older = 0;
        for (const QVariantMap &row : first) {
            QVERIFY(!row.value(QStringLiteral("bizSign")).toString().isEmpty());
            // Exactly one of the 11 rows carries the older version 0.0.1 and the other ten carry
            // 1.0.0. Adding a row means changing the count above.
            if (row.value(QStringLiteral("bizSignVersion")) == QStringLiteral("0.0.1"))
                ++older;
            else
                QCOMPARE(row.value(QStringLiteral("bizSignVersion")).toString(), QStringLiteral("1.0.0"));
        }
        QCOMPARE(older, 1);
        // Comparing addresses shows that a second call returns the same list instead of building a
        // new one.
        QCOMPARE(&QNBizSignClass::bizSignArray(), &first);
        // The braces nest as list, map and key-value pair, so this is a list of one row. It
        // replaces the shared array for the rest of the run.
        QNBizSignClass::setBizSignArray({{{QStringLiteral("bizSign"), QStringLiteral("X")}}});
        QCOMPARE(QNBizSignClass::bizSignArray().size(), 1);
    }

    void sortedParameterText_data()
    {
        QTest::addColumn<QVariant>("dictionary");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QVariant(QVariantMap()) << QString();
        // Each pair is preceded by "&", the first one included, so the text starts with "&" unless
        // the map is empty.
        QTest::newRow("sorted keys") << json(R"({"b":2,"a":"x"})") << QStringLiteral("&a=x&b=2");
        // Keys are ordered by character code and not alphabetically: "B" (66) comes before "a"
        // (97).
        QTest::newRow("upper case first") << json(R"({"a":1,"B":1})") << QStringLiteral("&B=1&a=1");
        // Maps and lists inside the dictionary are written as JSON without blanks, while a text at
        // the top level, such as "x" above, gets no quotes.
        QTest::newRow("nested as compact JSON") << json(R"({"d":{"k":1},"l":[1,"z"]})")
                                                << QStringLiteral("&d={\"k\":1}&l=[1,\"z\"]");
        // "&" and "=" inside a value go out unchanged, with no percent-encoding.
        QTest::newRow("nothing escaped") << json(R"({"q":"a&b=c"})") << QStringLiteral("&q=a&b=c");
    }
    void sortedParameterText()
    {
        QFETCH(QVariant, dictionary);
        QFETCH(QString, expected);
        QCOMPARE(NSMutableDictionary_Sort::dictionarySortGetStr(dictionary.toMap()), expected);
    }

    void nullsAreRemovedAtEveryLevel_data()
    {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        // A null with nothing around it becomes an invalid variant, so callers have to check
        // isValid() on the result.
        QTest::newRow("null alone") << QVariant::fromValue(nullptr) << QVariant();
        QTest::newRow("number unchanged") << QVariant(7) << QVariant(7);
        QTest::newRow("text unchanged") << QVariant(QStringLiteral("t")) << QVariant(QStringLiteral("t"));
        // List entries that are null disappear and the rest move up. A list that held nothing but
        // nulls stays as an empty list, so "b" keeps its key while "a" loses it.
        QTest::newRow("nested list and map") << json(R"([null, 1, null, {"a": null, "b": [null]}])")
                                             << json(R"([1, {"b": []}])");
        // Zero is a value and not a null: "w" survives three levels down while its neighbour "z"
        // goes.
        QTest::newRow("deep map") << json(R"({"x": {"y": {"z": null, "w": 0}}, "n": null})")
                                  << json(R"({"x": {"y": {"w": 0}}})");
    }
    void nullsAreRemovedAtEveryLevel()
    {
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const QVariant before = input;
        const QVariant result = NSObject_QNExtension::qn_removeNullFrom(input);
        // Validity is compared first, because inside a list an invalid variant would turn into a
        // JSON null and no longer stand out.
        QCOMPARE(result.isValid(), expected.isValid());
        // A JSON document needs a list or a map at the top, so a bare number or text is wrapped in
        // a list. Comparing the JSON texts ignores whether a number is held as int or as
        // qlonglong.
        if (expected.isValid())
            QCOMPARE(QJsonDocument::fromVariant(QVariantList{result}).toJson(),
                     QJsonDocument::fromVariant(QVariantList{expected}).toJson());
        QCOMPARE(input, before); // the argument keeps its nulls
    }

    void trackingFieldsFromStoredRecordsAndSession()
    {
        platform::DeviceFacts facts;
        // Fixed facts make the "model" and "deviceid" fields the same on every machine. The
        // override is global, which is why resetFacts() ends the test.
        facts.machineModel = QStringLiteral("TestModel1,1");
        facts.osVersion = QStringLiteral("12.5");
        facts.installUuid = QStringLiteral("0000-UUID");
        platform::DeviceInfo::overrideFacts(facts);
        // The session object and the defaults are shared with the other tests, so both are emptied
        // to get the signed-out state.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo();
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMAccountPid"));

        QVariantMap fields = QNHttpTool::settingBasiDotParams({{QStringLiteral("platform"), QStringLiteral("pc")}});
        // Without a user record "wid" is still sent, as 0, whereas the account, "pid" and "vid"
        // are left out entirely.
        QCOMPARE(fields.value(QStringLiteral("wid")), QVariant(qint64(0)));
        QVERIFY(!fields.contains(QStringLiteral("accountid")));
        QVERIFY(!fields.contains(QStringLiteral("pid")));
        QVERIFY(!fields.contains(QStringLiteral("vid")));
        // A field passed by the caller wins over the built-in one: "pc" here, against the "ios" at
        // the end when nothing is passed.
        QCOMPARE(fields.value(QStringLiteral("platform")).toString(), QStringLiteral("pc"));
        QCOMPARE(fields.value(QStringLiteral("StatType")).toString(), QStringLiteral("saasapp"));
        QCOMPARE(fields.value(QStringLiteral("model")).toString(), QStringLiteral("TestModel1,1"));
        QCOMPARE(fields.value(QStringLiteral("deviceid")).toString(), QStringLiteral("0000-UUID"));

        // The record holds "wid" as text, and it comes out as a number. Its twelve digits don't
        // fit into 32 bits, so an int conversion on the way would fail the check below.
        QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("123456789012")}}, QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::setStr(QStringLiteral("777"), QStringLiteral("AMAccountPid"));
        QNUserDefaults::setStr(QStringLiteral("13800001111"), QStringLiteral("QNUserPhone"));
        QNNetworkGlobal::sharedInstance().setVid(QStringLiteral("v1"), QStringLiteral("门店"), QStringLiteral("2"),
                                                 QString(), QString(), QString());
        // The fields have to be built anew: the map from the first call is a finished result and
        // doesn't follow later changes to the records or the session.
        fields = QNHttpTool::settingBasiDotParams();
        QCOMPARE(fields.value(QStringLiteral("wid")), QVariant(qint64(123456789012)));
        QCOMPARE(fields.value(QStringLiteral("pid")), QVariant(qint64(777)));
        QCOMPARE(fields.value(QStringLiteral("accountid")).toString(), QStringLiteral("13800001111"));
        QCOMPARE(fields.value(QStringLiteral("vid")).toString(), QStringLiteral("v1"));
        QCOMPARE(fields.value(QStringLiteral("platform")).toString(), QStringLiteral("ios"));
        platform::DeviceInfo::resetFacts();
    }
};

QN_TEST_GUILESS_MAIN(tst_QNAppNetworkGlobals)
#include "tst_QNAppNetworkGlobals.moc"
