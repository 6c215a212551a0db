// The e-commerce context: the stored scene and what derives from it (business line, guide,
// workbench id, poster switch), the validators, the currency with its server query against the
// sandbox gateway, and the counter permission checks with their refusal toasts.

#include "QNTestMain.h"
#include "ECAuthorizationManager.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECStoreContext.h"
#include "PZToastPresenter.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestSession.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Used both to count the currency requests the gateway received and to fetch the parameters of the
// last one.
const QString kECGlobalCurrencyApi = QStringLiteral("VAVIrezorir.currencySetting.getSimpleMerchantSettingInfo");

// A null string removes the stored permissions, while an empty but non-null one is stored as text.
// Rows that mean "nothing stored" must therefore pass `QString()` and not "".
void ecGlobalGrant(const QString &permissions)
{
    if (permissions.isNull())
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
}

// Follows the same null rule as `ecGlobalGrant`. It writes the key directly, past `setSceneType`,
// so tests can store text that the setter would not produce.
void ecGlobalScene(const QString &scene)
{
    if (scene.isNull())
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
    else
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
}
} // namespace

// The context, the currency and the app variables are process-wide singletons backed by persisted
// keys, so tests would see each other's values. `init()` brings storage, memory, gateway log and
// toasts back to a known start before each test and each data row. A test that changes anything
// beyond that has to restore it itself.
class tst_ECGlobalVariable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QWidget> m_window;

    // Pending events run first, so that a toast still on its way is up before it is dismissed and
    // cannot appear in the next test.
    void closeToast()
    {
        QNTestEvents::settle();
        QNSVP::dismissAll();
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        // The tests start only once the window is really exposed, since `show()` alone does not
        // guarantee that it is on screen yet.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Toasts are dismissed while the window still exists; only then is the window destroyed and
    // the gateway stopped.
    void cleanupTestCase()
    {
        closeToast();
        m_window.reset();
        m_gateway->stop();
    }

    // Null arguments to the two helpers delete the scene and the permissions instead of storing
    // empty text, which is the state `nothingStored()` relies on.
    void init()
    {
        ecGlobalScene(QString());
        ecGlobalGrant(QString());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSelAccountModelKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
        QNUserDefaults::removeObjectForKey(QStringLiteral("EC_AppDonotShareH5Posters_Link"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("ECCurrencyNameKey"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("ECCurrencySignKey"));
        // Removing the two currency keys is not enough, because the object keeps values it has
        // once read in memory.
        ECCurrencySetting::sharedmanager().resetForTesting();
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        // The plug-in store id itself is not cleared here. Tests that use it switch the mode on
        // and set an id first.
        ECGlobalVariable::sharedECGlobalVariable().isPlug_in = false;
        // The request log starts empty, so a test can expect a count of exactly one for its own
        // request.
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        closeToast();
    }

    void nothingStored()
    {
        // Note the two different "nothing" values: an unknown scene reads 0, but an unknown
        // business line reads -1, because 0 is the e-commerce line.
        const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
        QCOMPARE(global.sceneType(), 0);
        QCOMPARE(global.bisSignType(), -1);
        QVERIFY(!global.isGuide());
        QCOMPARE(global.guideWid(), QString(""));
        QVERIFY(!global.appDonotShareH5Posters());
        QCOMPARE(ECCurrencySetting::sharedmanager().currencyName(), QStringLiteral("元"));
        QCOMPARE(ECCurrencySetting::sharedmanager().currencySign(), QStringLiteral("￥"));
        QVERIFY(!ECAuthorizationManager::hasAuthorizationForRecharge());
    }

    void sceneTypeIsStoredAsText()
    {
        // Writes through the setter and checks the raw key, then writes the raw key and checks the
        // getter. The getter follows each direct change at once, so the scene is read from storage
        // and not kept in memory.
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        global.setSceneType(4);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("EC_StoreSceneTypeKey")), std::optional<QString>("4"));
        QCOMPARE(global.sceneType(), 4);
        ecGlobalScene(QStringLiteral("no number"));
        QCOMPARE(global.sceneType(), 0);
        // The scene switcher's clean-up: the key goes, the scene reads 0.
        QNUserDefaults::removeObjectForKey(QStringLiteral("EC_StoreSceneTypeKey"));
        QCOMPARE(global.sceneType(), 0);
    }

    // The stored text's integer value: its leading integer after white space.
    void sceneTypeIntegerValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("scene");
        QTest::newRow("plain") << "3" << qint64(3);
        // Reading stops at the first character that cannot continue an integer, so "2.0" gives 2
        // and "4 scene" gives 4. `QString::toLongLong` on the whole text would reject both and
        // give 0.
        QTest::newRow("decimal") << "2.0" << qint64(2);
        QTest::newRow("spaced") << " 6" << qint64(6);
        QTest::newRow("trailing text") << "4 scene" << qint64(4);
        QTest::newRow("no number") << "store" << qint64(0);
        // This row stores an empty text, since `ecGlobalScene` removes the key only for a null
        // string. The missing key is covered in `sceneTypeIsStoredAsText()`.
        QTest::newRow("empty") << "" << qint64(0);
    }
    void sceneTypeIntegerValue()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, scene);
        ecGlobalScene(stored);
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), scene);
    }

    void businessLine_data()
    {
        QTest::addColumn<QVariant>("bizSign");
        QTest::addColumn<qint64>("line");
        QTest::newRow("new retail") << QVariant("ZIZurUruzez") << qint64(1);
        QTest::newRow("e-commerce") << QVariant("VAVIrezorir") << qint64(0);
        QTest::newRow("another product") << QVariant("KXHotel") << qint64(-1);
        QTest::newRow("no sign") << QVariant() << qint64(-1);
    }

    void businessLine()
    {
        QFETCH(QVariant, bizSign);
        QFETCH(qint64, line);
        QVariantMap account{{"pid", "1"}};
        // An invalid variant stands for "no sign": the key is left out of the account altogether
        // instead of being stored empty.
        if (bizSign.isValid())
            account.insert(QStringLiteral("bizSign"), bizSign);
        QNUserDefaults::setDict(account, QStringLiteral("AMSelAccountModel"));
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        QCOMPARE(global.bisSignType(), line);
        // The poster switch counts for every line but e-commerce.
        global.setAppDonotShareH5Posters(true);
        QCOMPARE(global.appDonotShareH5Posters(), line != 0);
        global.setAppDonotShareH5Posters(false);
        QVERIFY(!global.appDonotShareH5Posters());
    }

    // Being a guide takes both scene 2 and the guide permission. Each refused row fails at least
    // one of the two, and the single granted row meets both.
    void guideOnlyInScene2_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("guide");
        const QString granted = QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.recharge");
        // These scenes carry the full permission text, so a false answer can only come from the
        // scene.
        for (const char *scene : {"1", "3", "4", "5", "6"})
            QTest::newRow(qPrintable(QStringLiteral("scene %1").arg(QLatin1String(scene)))) << scene << granted << false;
        QTest::newRow("nothing stored") << QString() << granted << false;
        QTest::newRow("scene 2 granted") << "2" << granted << true;
        // The text holds other work permissions but not the guide's, so scene 2 with some
        // permission is not sufficient.
        QTest::newRow("scene 2 not granted") << "2" << "App#work;zoDud#work.recharge" << false;
        QTest::newRow("scene 2 no permissions") << "2" << QString() << false;
    }

    void guideOnlyInScene2()
    {
        QFETCH(QString, scene);
        QFETCH(QString, permissions);
        QFETCH(bool, guide);
        ecGlobalScene(scene);
        ecGlobalGrant(permissions);
        // The user id is stored in every row. An empty `guideWid()` therefore follows from the
        // guide check and not from missing user data.
        QNUserDefaults::setDict({{"wid", "10001"}}, QStringLiteral("AMUserInfoModel"));
        const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
        QCOMPARE(global.isGuide(), guide);
        QCOMPARE(global.guideWid(), guide ? QStringLiteral("10001") : QString(""));
    }

    // What an entry hands its pages: the state of the moment, kept by the copy when the picker
    // or the currency changes afterwards.
    void storeContextIsReadOnce_data()
    {
        QTest::addColumn<bool>("plugIn");
        QTest::addColumn<QString>("workbench");
        QTest::newRow("chosen store") << false << "5001";
        QTest::newRow("plug-in store") << true << "6001";
    }

    void storeContextIsReadOnce()
    {
        QFETCH(bool, plugIn);
        QFETCH(QString, workbench);
        // Right after `init()` a context read from the getters must equal a default-constructed
        // one. The defaults in the struct and in the getters (0, -1, 元, ￥) are tied together by
        // this, so changing one side means changing the other.
        const ECStoreContext fresh = ECStoreContext::current();
        QCOMPARE(fresh.sceneType, 0);
        QCOMPARE(fresh.bisSignType, -1);
        QVERIFY(!fresh.isGuide);
        QCOMPARE(fresh.currencyName, QStringLiteral("元"));
        QCOMPARE(fresh.currencySign, QStringLiteral("￥"));
        QCOMPARE(fresh, ECStoreContext{});

        ecGlobalScene(QStringLiteral("2"));
        ecGlobalGrant(QStringLiteral("App#work;zoDud#work.guider#all"));
        QNUserDefaults::setDict({{"wid", "10001"}}, QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::setDict({{"pid", "1"}, {"bizSign", "ZIZurUruzez"}}, QStringLiteral("AMSelAccountModel"));
        auto &app = QNGlobalVariable::sharedQNGlobalVariable();
        app.setStoreId(QStringLiteral("5001"));
        app.setStoreName(QStringLiteral("滨江店"));
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // The mode has to be on while the plug-in store id is set, because the setter ignores ids
        // outside it. Only then is the row's own mode applied. In the "chosen store" row the id
        // 6001 is thus known, yet must not be used.
        global.isPlug_in = true;
        global.setPlug_storeId(QStringLiteral("6001"));
        global.isPlug_in = plugIn;
        global.siteId = QStringLiteral("88");
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("港元"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("HK$"));

        // In the plug-in row `storeId` remains 5001 and only `workbenchId` turns to 6001: the
        // chosen store and the workbench are separate values in the context.
        const ECStoreContext context = ECStoreContext::current();
        QCOMPARE(context.storeId, QStringLiteral("5001"));
        QCOMPARE(context.storeName, QStringLiteral("滨江店"));
        QCOMPARE(context.workbenchId, workbench);
        QCOMPARE(context.sceneType, 2);
        QCOMPARE(context.bisSignType, 1);
        QVERIFY(context.isGuide);
        QCOMPARE(context.guideWid, QStringLiteral("10001"));
        QCOMPARE(context.currencyName, QStringLiteral("港元"));
        QCOMPARE(context.currencySign, QStringLiteral("HK$"));
        QCOMPARE(context.siteId, QStringLiteral("88"));

        // Changes the sources of three fields after the copy was taken: an app variable, a
        // persisted key and a currency setting. The context must keep 5001, 2 and "HK$".
        app.setStoreId(QStringLiteral("5002"));
        ecGlobalScene(QStringLiteral("1"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("$"));
        QCOMPARE(context.storeId, QStringLiteral("5001"));
        QCOMPARE(context.sceneType, 2);
        QCOMPARE(context.currencySign, QStringLiteral("HK$"));

        // `init()` resets neither the store name nor the site id. They are cleared here so that
        // the next row's fresh context can again equal the default one.
        app.setStoreName(QString());
        global.siteId.clear();
        global.isPlug_in = false;
    }

    // In plug-in mode an id is taken unless it is empty, "null" or "<null>"; the texts that stand
    // for a missing value leave the former id in place. Outside the mode even a proper id is
    // ignored.
    void plugInStore_data()
    {
        QTest::addColumn<bool>("plugIn");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("taken in plug-in mode") << true << "6002" << "6002";
        QTest::newRow("<null> ignored") << true << "<null>" << "6001";
        QTest::newRow("empty ignored") << true << "" << "6001";
        QTest::newRow("null text ignored") << true << "null" << "6001";
        QTest::newRow("ignored outside plug-in mode") << false << "6002" << "6001";
    }

    void plugInStore()
    {
        QFETCH(bool, plugIn);
        QFETCH(QString, given);
        QFETCH(QString, kept);
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // Puts 6001 in place first, as the value that an ignored `given` must leave untouched.
        // This needs the mode switched on, whatever the row asks for afterwards.
        global.isPlug_in = true;
        global.setPlug_storeId(QStringLiteral("6001"));
        global.isPlug_in = plugIn;
        global.setPlug_storeId(given);
        QCOMPARE(global.plug_storeId(), kept);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("5001"));
        // With both ids set, the mode alone decides: the kept plug-in id when it is on, otherwise
        // the chosen store 5001.
        QCOMPARE(global.getWorkbenchId(), plugIn ? kept : QStringLiteral("5001"));
    }

    void validators_data()
    {
        // Selects the validator in `validators()`: 0 calls the phone check and any other value the
        // identity card check.
        QTest::addColumn<int>("kind"); // 0 phone, 1 identity card
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("phone 138") << 0 << "13812345678" << true;
        QTest::newRow("phone 199") << 0 << "19912345678" << true;
        QTest::newRow("phone 166") << 0 << "16612345678" << true;
        QTest::newRow("phone 128") << 0 << "12812345678" << false;
        QTest::newRow("phone 154 not allowed") << 0 << "15412345678" << false;
        QTest::newRow("phone 10 digits") << 0 << "1381234567" << false;
        QTest::newRow("phone 12 digits") << 0 << "138123456789" << false;
        // This text has 11 characters like a valid number, so length alone does not catch it. The
        // comma must not be accepted in a digit's place.
        QTest::newRow("phone with comma") << 0 << "15,12345678" << false;
        // In a regular expression `$` also matches just before a final newline, so a pattern ended
        // by it would let this text through. The check has to cover the whole string.
        QTest::newRow("phone with trailing newline") << 0 << "13812345678\n" << false;
        // The third character is a full-width 8. Tests for Unicode digits accept it, so the
        // validator must limit itself to the ASCII digits 0 to 9.
        QTest::newRow("phone full-width digits") << 0 << QStringLiteral("13８12345678") << false;
        // Reads as area 110101, birth date 1990-03-07 and the ending 1234. The next two rows keep
        // the first 17 digits and end in X or x, and all three are valid. The last character is
        // thus checked for its form and not calculated from the others.
        QTest::newRow("id 18 digits") << 1 << "110101199003071234" << true;
        QTest::newRow("id 18 ending in X") << 1 << "11010119900307123X" << true;
        QTest::newRow("id 18 ending in x") << 1 << "11010119900307123x" << true;
        // The short form has a two-digit year and no final check character: 110101, then 90-03-07,
        // then 123.
        QTest::newRow("id 15 digits") << 1 << "110101900307123" << true;
        // Here the month digits are 13; the next row has month 03 with day 32. Month and day must
        // each lie in their range, for the long and the short form alike, and 00 is refused in
        // both.
        QTest::newRow("id month 13") << 1 << "110101199013071234" << false;
        QTest::newRow("id day 32") << 1 << "110101199003321234" << false;
        QTest::newRow("id 18 month 00") << 1 << "110101199000071234" << false;
        QTest::newRow("id 18 day 00") << 1 << "110101199003001234" << false;
        QTest::newRow("id 15 month 00") << 1 << "110101900007123" << false;
        QTest::newRow("id 15 day 00") << 1 << "110101900300123" << false;
        // The upper limit of the day, 31, is still valid, and the next row shows that a day ending
        // in 0 is not mistaken for day 00.
        QTest::newRow("id day 31") << 1 << "110101199012311234" << true;
        QTest::newRow("id day 10") << 1 << "110101199001101234" << true;
        QTest::newRow("id leading zero") << 1 << "010101199003071234" << false;
        // The bar stands in the tens place of the day and keeps the length at 18. Only real digits
        // may stand there.
        QTest::newRow("id with bar for a day digit") << 1 << "110101199003|11234" << false;
        QTest::newRow("id 17 digits") << 1 << "11010119900307123" << false;
        QTest::newRow("empty") << 1 << "" << false;
    }

    void validators()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(kind == 0 ? ECGlobalVariable::verifyPhoneNumber(text) : ECGlobalVariable::verifyIDCard(text), valid);
    }

    void currencyReadsStorageOnce()
    {
        auto &currency = ECCurrencySetting::sharedmanager();
        // The name is stored before its first read, since that read fixes the value in memory. The
        // sign has nothing stored and falls back on its own, so the two fields are independent.
        QNUserDefaults::setStr(QStringLiteral("美元"), QStringLiteral("ECCurrencyNameKey"));
        QCOMPARE(currency.currencyName(), QStringLiteral("美元"));
        QCOMPARE(currency.currencySign(), QStringLiteral("￥")); // nothing stored: the default
        // Later reads keep the value in memory until a setter replaces it.
        QNUserDefaults::setStr(QStringLiteral("欧元"), QStringLiteral("ECCurrencyNameKey"));
        QCOMPARE(currency.currencyName(), QStringLiteral("美元"));
        currency.setCurrencySign(QStringLiteral("$"));
        QCOMPARE(currency.currencySign(), QStringLiteral("$"));
        // The setter changes only the value in memory and leaves storage alone. In
        // `currencyQuery()` a stored key therefore proves that the server's answer was saved.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("ECCurrencySignKey")), std::nullopt);
    }

    // The merchant's answer by store (sandbox fixture): what is taken, what is stored.
    void currencyQuery_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("nameStored");
        QTest::addColumn<bool>("signStored");
        QTest::newRow("both") << "5001" << "港币" << "HK$" << true << true;
        // An empty unit is treated as not given: the name stays 日元 and is not stored, while the
        // sign of the same answer is taken and stored.
        QTest::newRow("empty unit changes only the sign") << "5002" << "日元" << "MOP$" << false << true;
        QTest::newRow("no setting") << "5003" << "日元" << "J￥" << false << false;
        QTest::newRow("wrong types") << "5004" << "日元" << "J￥" << false << false;
        QTest::newRow("refused") << "5005" << "日元" << "J￥" << false << false;
        // This answer equals the built-in defaults but still counts as an answer: it replaces the
        // preset values and is stored.
        QTest::newRow("default merchant") << "5009" << "元" << "￥" << true << true;
    }

    void currencyQuery()
    {
        QFETCH(QString, storeId);
        QFETCH(QString, name);
        QFETCH(QString, sign);
        QFETCH(bool, nameStored);
        QFETCH(bool, signStored);
        ecGlobalScene(QStringLiteral("1"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
        auto &currency = ECCurrencySetting::sharedmanager();
        // Presets that differ from the defaults and from every expected answer. An unchanged 日元 or
        // J￥ thus means that the field was left alone, not reset. Being set in memory only, they
        // do not disturb the storage checks below.
        currency.setCurrencyName(QStringLiteral("日元"));
        currency.setCurrencySign(QStringLiteral("J￥"));

        bool handled = false;
        // The callback captures a local by reference, so the test waits for it before going on. It
        // must fire for every row, including the refused one, because callers depend on it to
        // continue.
        ECCurrencySetting::queryDefaultCurrency([&] { handled = true; });
        QTRY_VERIFY_WITH_TIMEOUT(handled, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->count(kECGlobalCurrencyApi), 1);
        QCOMPARE(currency.currencyName(), name);
        QCOMPARE(currency.currencySign(), sign);
        // Name and sign are checked separately, as the 5002 row stores one without the other.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("ECCurrencyNameKey")).has_value(), nameStored);
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("ECCurrencySignKey")).has_value(), signStored);
        if (signStored)
            QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("ECCurrencySignKey")), std::optional<QString>(sign));
        // The query shows no message, not even for a refusal.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
        // The query itself takes no store id; the one it sends comes from the chosen store set
        // above.
        const QJsonObject param = m_gateway->lastParam(kECGlobalCurrencyApi);
        QCOMPARE(param.value("storeId").toString(), storeId);
    }

    void permissionChecks_data()
    {
        // An index into the array in `permissionChecks()`. Rows and array entries must stay in the
        // same order, or a check is compared with another one's message.
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("customer management") << 0 << "zoDud#work.customermanage" << "您的账号无客户管理权限，请联系店长";
        QTest::newRow("open membership") << 1 << "zoDud#work.openmembership" << "您的账号无开通会员权限，请联系店长";
        QTest::newRow("recharge") << 2 << "zoDud#work.recharge" << "您的账号无充值权限，请联系店长";
        QTest::newRow("open bill") << 3 << "zoDud#work.openbilling" << "您的账号无开单权限，请联系店长";
        QTest::newRow("consume") << 4 << "zoDud#work.consume" << "您的账号无消费权限，请联系店长";
    }

    void permissionChecks()
    {
        QFETCH(int, check);
        QFETCH(QString, code);
        QFETCH(QString, refusal);
        // Indexed by the row's `check` value: 0 customers, 1 membership, 2 recharge, 3 bill, 4
        // consume.
        const std::function<bool()> checks[] = {
            ECAuthorizationManager::hasAuthorizationForCustomerManager, ECAuthorizationManager::hasAuthorizationForOpenMember,
            ECAuthorizationManager::hasAuthorizationForRecharge, ECAuthorizationManager::hasAuthorizationForOpenBill,
            ECAuthorizationManager::hasAuthorizationForConsume};
        const auto run = checks[check];

        // Held as one whole code of the text: no toast.
        ecGlobalGrant(QStringLiteral("App#work;") + code + QStringLiteral(";work.push"));
        // The code stands in the middle of the list, between two others, so it must be found by
        // splitting at the semicolons and not only at the start or end.
        QVERIFY(run());
        QNTestEvents::settle();
        QVERIFY(!QNSVP::isShowing());

        // Every other code granted, this one only inside a longer code: refused with its message
        // below the centre.
        QStringList others{QStringLiteral("x") + code + QStringLiteral("#all")};
        // For recharge the list starts with "xzoDud#work.recharge#all", which contains the code
        // but does not equal it. A plain substring search would grant it, so this refusal shows
        // that whole entries are compared. The loop adds the other four codes to show that none of
        // them stands in.
        for (const char *other : {"zoDud#work.customermanage", "zoDud#work.openmembership", "zoDud#work.recharge",
                                  "zoDud#work.openbilling", "zoDud#work.consume"}) {
            if (QLatin1String(other) != code)
                others << QString::fromLatin1(other);
        }
        ecGlobalGrant(others.join(QLatin1Char(';')));
        QVERIFY(!run());
        // The toast is looked for only after pending events have run, as elsewhere in this class.
        QNTestEvents::settle();
        QVERIFY(QNSVP::isShowing());
        QCOMPARE(QNSVP::lastMessage(), refusal);
        QVERIFY(QNSVP::currentOffsetY() > 0);
        // A refusal must not block the page: while the toast is up, touches still reach what lies
        // beneath it.
        QVERIFY(QNSVP::touchesPassThrough());
    }

    // The permissions the workbench's request stores are the ones the counter checks read.
    void checksReadTheStoredPermissions()
    {
        // Fills the storage through the real request instead of `ecGlobalGrant`, so writer and
        // readers must agree on the key, the encryption and the format of the text.
        QNUserAuthViewModel viewModel;
        bool answered = false;
        bool ok = false;
        viewModel.requestUserAuthWithParams(QVariantMap{{"storeId", "7101"}, {"extStr", "{sceneType:1}"}},
                                            [&](bool success) {
                                                // Two flags keep "no answer in time" apart from
                                                // "answered with a failure".
                                                answered = true;
                                                ok = success;
                                            });
        QTRY_VERIFY_WITH_TIMEOUT(answered, QNTestRunner::kPatienceMs);
        QVERIFY(ok);
        QVERIFY(ECAuthorizationManager::hasAuthorizationForRecharge());
        QNTestEvents::settle();
        // Must come before the next check, which raises a toast by design. Afterwards the granted
        // case could no longer be told apart.
        QVERIFY(!QNSVP::isShowing());
        QVERIFY(!ECAuthorizationManager::hasAuthorizationForOpenBill());
        QNTestEvents::settle();
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("您的账号无开单权限，请联系店长"));
    }
};

QN_TEST_MAIN(tst_ECGlobalVariable)
#include "tst_ECGlobalVariable.moc"
