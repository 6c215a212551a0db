// The workbench's permission flow against the sandbox gateway: fetching and storing the
// permission string, the workbench and entry checks, the opening tests with their toasts,
// plug-ins, the notice bar and the stored account values it reads.

#include "QNTestMain.h"
#include "AMSelAccountModel.h"
#include "AMUserInfoModel.h"
#include "CTMediator.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNBaseWorkbenchViewModel.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "WBAESUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Taken from the view model, so fixtures, behaviours, request counts and lastBody() all follow if
// the path changes.
const QString kAuthRoute = QString::fromLatin1(QNUserAuthViewModel::kPath);

// Wraps any payload, not just one with keys, in the envelope of a successful answer. A default
// QJsonValue() becomes "data": null, which is what the "no data" row relies on. A refusal is laid
// over this through SandboxGateway::Behaviour, so the fixture itself stays a success.
QJsonObject answerWithKeys(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// Reads its bundle tables from a folder of the test.
class TestWorkbenchViewModel : public QNBaseWorkbenchViewModel
{
public:
    QString tableDir;
    // No test fills this in, and the workbench still sends its permission request:
    // judgeJurisdiction() counts one with the value empty.
    std::optional<QVariantMap> authParams;
    bool needStore = true;
    // Must be the name under which initTestCase() writes the entry table, otherwise loadEntries()
    // finds no entries.
    QString dataSourcePlistName() const override { return QStringLiteral("Entries_plist.pz"); }
    std::optional<QVariantMap> requestUserAuthParams() const override { return authParams; }
    bool isNeedStoreId() const override { return needStore; }

protected:
    // Both the entry table and the plug-in tables are looked up here, so a table that was not
    // written to the folder counts as absent. plugInsStartOnce() uses that with its "NoSuchLine"
    // account.
    QString bundleTablePath(const QString &resourceName) const override { return tableDir + QLatin1Char('/') + resourceName; }
};

// One call of notificationViewStatesBlock. The fields stand in the order of the block's arguments,
// because noticeBar() fills them by position.
struct Notice
{
    QString message;
    bool hidden = true;
    bool settingsHidden = true;
};

// A plug-in module's mediator target: counts how often it is started.
class Target_TestPlug : public QObject
{
    Q_OBJECT
public:
    // Static because the test registers only the type and never holds an instance. The count
    // therefore outlives a single test, and plugInsStartOnce() sets it back to 0 before it starts
    // anything.
    static inline int started = 0;
    static inline QVariantMap lastParams;
    // Q_INVOKABLE on the constructor lets Qt's meta-object system create the target without
    // knowing its type; the macro on the action likewise allows a call by name.
    Q_INVOKABLE Target_TestPlug() = default;
    Q_INVOKABLE QVariant Action_intoPlug(const QVariantMap &params)
    {
        ++started;
        lastParams = params;
        return {};
    }
};
} // namespace

// The tests share process-wide state: the view model's static handlers, the defaults file, the
// account and session singletons, and one gateway. init() resets the gateway, toasts, store source
// and stored keys, but not the device hooks or the selected account, so the tests about those set
// their own. Qt Test runs the slots in the order of declaration.
class tst_QNWorkbenchAuth : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // Filled by the toast handler set in initTestCase(). Tests compare the whole list, so an
    // unexpected extra toast fails them as well.
    QStringList m_toasts;

    // Every single quote becomes a double quote, so a table text cannot hold an apostrophe inside
    // a value. A failed QVERIFY returns from this helper only, not from the caller.
    void writeTable(const QString &name, const QByteArray &json)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written with single quotes so the tables read cleanly here.
        const QString text = QString::fromUtf8(QByteArray(json).replace('\'', '"'));
        // The tables go through the same cipher and local key as those of the app, because the
        // view model deciphers what it reads.
        file.write(WBAESUtil::encrypt(text, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey)).toUtf8());
    }

    // The folder must be set before loadEntries(), which finds its table through
    // bundleTablePath(). Each call gives a fresh model, so neither entry rights nor the list of
    // started plug-ins carry over from one model to the next.
    std::unique_ptr<TestWorkbenchViewModel> makeViewModel()
    {
        auto model = std::make_unique<TestWorkbenchViewModel>();
        model->tableDir = m_dir.path();
        model->loadEntries();
        return model;
    }

    // Empty text removes the entry instead of storing an enciphered empty string. That gives the
    // true "nothing stored" state, in which the workbench asks the gateway.
    static void storeKeys(const QString &keys)
    {
        if (keys.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }

    // The business parameters of the latest permission request.

    QVariantMap lastBody() const
    {
        // If there was no such request, toObject() yields an empty object, so the caller's
        // comparisons fail on missing values instead of crashing.
        return QNTestRequests::lastBody(*m_gateway, kAuthRoute).value("param").toObject().toVariantMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The gateway has to run first, since the network domain registered below needs its base
        // URL.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(QNUserAuthViewModel::kBusiness),
            {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        // The handler is static and captures this, so cleanupTestCase() must take it away before
        // the test object is gone.
        QNBaseWorkbenchViewModel::setToastHandler([this](const QString &text) { m_toasts << text; });
        // The plug-in table names "TestPlug", and the mediator's target for it carries the prefix
        // "Target_". Without the registration the class could not be found by name.
        QNClassRegistry::instance().registerClass<Target_TestPlug>();
        // Tests address these entries by index, so order and number matter: 0 has a joined code, 1
        // opens through dispenseModules, 2 has its own refusal message, 3 has no code, and 4 has
        // nothing to open. New entries belong at the end, and the size check in
        // judgeJurisdiction() must then be raised.
        writeTable(QStringLiteral("Entries_plist.pz"), "["
            "{'titleName': '订单', 'jurisdictionCode': 'zoDud#work.order;zoDud#work.recharge', 'jumpVCName': 'OrderVC'},"
            "{'titleName': '储值', 'jurisdictionCode': 'zoDud#work.recharge', 'dispenseModules': {'frameWorkAction': 'x'}},"
            "{'titleName': '商品', 'jurisdictionCode': 'zoDud#work.goods', 'jumpVCName': 'GoodsVC', 'errorMessage': '请联系管理员'},"
            "{'titleName': '空', 'jumpVCName': 'EmptyVC'},"
            "{'titleName': '无处可去', 'jurisdictionCode': 'zoDud#work.order'}]");
        // Two records share a plug name to show that it starts only once. Only the first has
        // subPlugs, which reveals which of the two was started. The third asks for a code that is
        // not stored.
        writeTable(QStringLiteral("Plug_TestLine_plist.pz"), "["
            "{'plugName': 'TestPlug', 'jurisdictionCode': 'work.plug', 'subPlugs': [{'name': 'a'}]},"
            "{'plugName': 'TestPlug', 'jurisdictionCode': 'work.plug'},"
            "{'plugName': 'OtherPlug', 'jurisdictionCode': 'work.notHeld'}]");
    }

    // The static hooks are emptied because they would otherwise outlive the test object and the
    // gateway.
    void cleanupTestCase()
    {
        QNBaseWorkbenchViewModel::setToastHandler({});
        QNBaseWorkbenchViewModel::setStoreIdSource({});
        QNBaseWorkbenchViewModel::setDeviceHooks({});
        m_gateway->stop();
    }

    // Runs before every data row, not just every test function, so a refusal or broken status set
    // for one row cannot reach the next. The store source answers "store-1", which lets the store
    // check pass unless a test replaces it.
    void init()
    {
        m_toasts.clear();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        QNMiniAppService::shared()->clearRecordedCalls();
        QNBaseWorkbenchViewModel::setStoreIdSource([] { return QStringLiteral("store-1"); });
        storeKeys(QString());
    }

    void requestStoresPermissionString_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("errcode"); // non-empty: the gateway refuses
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("pluginPayment");
        QTest::newRow("keys stored") << QString() << QJsonValue(QJsonObject{{"keys", "App#work;zoDud#work.order"}})
                                     << QString() << true << "App#work;zoDud#work.order" << false;
        // A successful answer with empty keys does not wipe the rights: the callback reports true
        // and "App#work;old" stays.
        QTest::newRow("empty keys keep the stored string") << "App#work;old" << QJsonValue(QJsonObject{{"keys", ""}})
                                                           << QString() << true << "App#work;old" << false;
        QTest::newRow("no data") << "old" << QJsonValue() << QString() << true << "old" << false;
        // A bare list is accepted as well and is joined with ';' into the same form as the keys
        // text.
        QTest::newRow("list of codes") << QString() << QJsonValue(QJsonArray{"App#work", "zoDud#work.recharge"})
                                       << QString() << true << "App#work;zoDud#work.recharge" << false;
        QTest::newRow("plug-in payment code")
            << QString() << QJsonValue(QJsonObject{{"keys", "App#work;zoDud#work.pluginPayment#all"}}) << QString() << true
            << "App#work;zoDud#work.pluginPayment#all" << true;
        // The longer code contains "zoDud#work.pluginPayment#all" as a substring, so a plain
        // contains() would wrongly trigger the payment query. Codes have to be compared as whole
        // parts between semicolons.
        QTest::newRow("payment code must match exactly")
            << QString() << QJsonValue(QJsonObject{{"keys", "zoDud#work.pluginPayment#allx"}}) << QString() << true
            << "zoDud#work.pluginPayment#allx" << false;
        // The fixture still carries valid keys, so if the error code were ignored, "App#work"
        // would replace "old" and the row would fail.
        QTest::newRow("refused: nothing stored") << "old" << QJsonValue(QJsonObject{{"keys", "App#work"}}) << "500100"
                                                 << false << "old" << false;
    }

    void requestStoresPermissionString()
    {
        QFETCH(QString, stored);
        QFETCH(QJsonValue, data);
        QFETCH(QString, errcode);
        QFETCH(bool, succeeded);
        QFETCH(QString, afterwards);
        QFETCH(bool, pluginPayment);
        storeKeys(stored);
        m_gateway->setFixture(kAuthRoute, answerWithKeys(data));
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = errcode;
            refuse.errmsg = QStringLiteral("无权限");
            m_gateway->setBehaviour(kAuthRoute, refuse);
        }
        QNUserAuthViewModel model;
        // An optional keeps "not answered yet" apart from "answered false"; the wait below needs
        // that difference.
        std::optional<bool> result;
        model.requestUserAuthWithParams(QVariantMap{{"storeId", "store-1"}}, [&result](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, succeeded);
        // Read back through the view model, so the check covers both the storing and the
        // deciphering.
        QCOMPARE(QNUserAuthViewModel::jurisdictionKeys(), afterwards);
        // Kept encrypted: the clear text is nowhere in the defaults file.
        if (!afterwards.isEmpty()) {
            QFile file(QNUserDefaults::standardPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.readAll().contains(afterwards.toUtf8()));
        }
        const QVariantMap body = lastBody();
        // The caller passes only storeId, so the view model itself adds the request type.
        QCOMPARE(body.value("requestType").toInt(), 2);
        QCOMPARE(body.value("storeId").toString(), QStringLiteral("store-1"));
        // The payment code makes the view model ask the mini-app service about one app key. That
        // call must be recorded by the time the result is in, as nothing waits for it here; in the
        // other rows it must be missing.
        bool asked = false;
        for (const auto &call : QNMiniAppService::shared()->recordedCalls()) {
            if (call.operation.contains(QStringLiteral("getPublishNewestVersionAppKeys"))) {
                asked = true;
                QCOMPARE(call.arguments.value(0).toStringList(), QStringList{"PluginPaymentManagement"});
            }
        }
        QCOMPARE(asked, pluginPayment);
    }

    // An answer whose fields are of another kind says nothing about the rights: a load failure
    // the user is told of, the stored string kept, and for the workbench a failed request
    // (kind 1), not a user without rights.
    void mistypedAnswerIsALoadFailure_data()
    {
        // Two layers can reject an answer, each with its own toast. With gatewayWrongTypes false
        // the envelope is sound and only the payload is unreadable.
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("gatewayWrongTypes");
        QTest::addColumn<QString>("toast");
        const QString unreadable = QStringLiteral("数据加载失败，请稍后重试");
        QTest::newRow("keys are a record")
            << QJsonValue(QJsonObject{{"keys", QJsonObject{{"text", "App#work"}}}}) << false << unreadable;
        // A list is readable only as the data itself, as the "list of codes" row shows; under
        // "keys" it is of the wrong kind.
        QTest::newRow("keys are a list") << QJsonValue(QJsonObject{{"keys", QJsonArray{"App#work"}}}) << false << unreadable;
        QTest::newRow("data is a text") << QJsonValue("App#work") << false << unreadable;
        // One element that is not text spoils the whole list; the readable "App#work" is not kept
        // on its own.
        QTest::newRow("a listed code that is a number") << QJsonValue(QJsonArray{"App#work", 3}) << false << unreadable;
        // Its code of another kind too: the request layer refuses the answer itself.
        QTest::newRow("every field of another kind")
            << QJsonValue(QJsonObject{{"keys", "App#work;zoDud#work.order"}}) << true << QStringLiteral("服务出错，请稍后重试");
    }
    void mistypedAnswerIsALoadFailure()
    {
        QFETCH(QJsonValue, data);
        QFETCH(bool, gatewayWrongTypes);
        QFETCH(QString, toast);
        m_gateway->setFixture(kAuthRoute, answerWithKeys(data));
        if (gatewayWrongTypes) {
            SandboxGateway::Behaviour mistyped;
            mistyped.wrongTypes = true;
            m_gateway->setBehaviour(kAuthRoute, mistyped);
        }
        storeKeys(QStringLiteral("App#work;old"));
        // This list belongs to the presenter and is separate from m_toasts. init() does not clear
        // it, so earlier messages must go before the exact comparison below.
        PZToastPresenter::clearRecentMessages();
        QNUserAuthViewModel model;
        std::optional<bool> result;
        model.requestUserAuthWithParams(QVariantMap{{"storeId", "store-1"}}, [&result](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, false);
        QCOMPARE(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("App#work;old"));
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList{toast});

        // With nothing stored the workbench asks, and hears a failed request.
        storeKeys(QString());
        // The fixture and behaviour set above still apply, so the workbench gets the same
        // unreadable answer. The stored string had to be removed first, because with one present
        // no request would be sent.
        auto workbench = makeViewModel();
        std::optional<std::pair<bool, int>> judged;
        workbench->judgeJurisdictionWithBeginBlock([] {}, [&judged](bool ok, int kind) { judged = std::make_pair(ok, kind); });
        QTRY_VERIFY(judged.has_value());
        QCOMPARE(judged->first, false);
        QCOMPARE(judged->second, 1);
        QVERIFY(QNUserAuthViewModel::jurisdictionKeys().isEmpty());
        for (const auto &entry : workbench->entries())
            QVERIFY(!entry->isHaveJurisdiction());
    }

    void judgeJurisdiction_data()
    {
        // The kind separates two sorts of refusal: 0 means the rights are known and lack the
        // workbench code, 1 means they could not be fetched.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("answerKeys");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("requests");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<int>("kind");
        QTest::newRow("stored string: no request") << "App#work;zoDud#work.order" << QString() << false << false << true << 0;
        // Any stored string settles the matter locally, even one that refuses the workbench; it
        // does not lead to a new request.
        QTest::newRow("stored string without workbench") << "zoDud#work.order" << QString() << false << false << false << 0;
        // The code test is a literal substring test: "zoDud#work.order" does not hold "App#work".
        QTest::newRow("fetched, permitted") << QString() << "App#work;zoDud#work.order" << false << true << true << 0;
        QTest::newRow("fetched without keys") << QString() << QString() << false << true << false << 0;
        // The fixture would grant the workbench, but the HTTP status 500 wins, so the result is a
        // refusal of kind 1.
        QTest::newRow("request failed") << QString() << "App#work" << true << true << false << 1;
    }

    void judgeJurisdiction()
    {
        QFETCH(QString, stored);
        QFETCH(QString, answerKeys);
        QFETCH(bool, fails);
        QFETCH(bool, requests);
        QFETCH(bool, permitted);
        QFETCH(int, kind);
        storeKeys(stored);
        m_gateway->setFixture(kAuthRoute, answerWithKeys(QJsonObject{{"keys", answerKeys}}));
        if (fails) {
            SandboxGateway::Behaviour broken;
            broken.httpStatus = 500;
            m_gateway->setBehaviour(kAuthRoute, broken);
        }
        auto model = makeViewModel();
        // Proves that the table was read. With no entries the loop at the end would pass without
        // checking anything.
        QCOMPARE(model->entries().size(), 5);
        int begun = 0;
        std::optional<std::pair<bool, int>> result;
        model->judgeJurisdictionWithBeginBlock([&begun] { ++begun; },
                                               [&result](bool ok, int k) { result = std::make_pair(ok, k); });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->first, permitted);
        QCOMPARE(result->second, kind);
        // The begin block runs only when a request is really sent, so a decision from the stored
        // string leaves it uncalled.
        QCOMPARE(begun, requests ? 1 : 0);
        QCOMPARE(m_gateway->count(kAuthRoute), requests ? 1 : 0);
        // A refused workbench must leave no entry permitted, even where the stored string holds
        // that entry's code, as "zoDud#work.order" does for entries 0 and 4.
        if (!permitted) {
            for (const auto &entry : model->entries())
                QVERIFY(!entry->isHaveJurisdiction());
        }
    }

    void entryPermissions()
    {
        storeKeys(QStringLiteral("App#work;zoDud#work.recharge"));
        auto model = makeViewModel();
        QList<bool> changes;
        const auto entries = model->entries();
        // Connected before the rights are applied, so that the very first change is seen.
        QObject::connect(entries.at(0)->notifier(), &QNBaseWorkbenchModelNotifier::isHaveJurisdictionChanged,
                         [&changes](bool on) { changes << on; });
        // Applies the stored string at once, without waiting, since the entries are read directly
        // below. An empty completion callback is accepted.
        model->requestUserAuthSuccessedDoingEventWithComplete({});
        QList<bool> permitted;
        for (const auto &entry : entries)
            permitted << entry->isHaveJurisdiction();
        // Any part of a joined code suffices; an entry without code matches nothing.
        QCOMPARE(permitted, (QList<bool>{true, true, false, false, false}));
        // Entry 0 goes from false to true on "zoDud#work.recharge", the second part of its code,
        // and signals that change exactly once.
        QCOMPARE(changes, QList<bool>{true});

        // Splitting ";;" leaves only empty parts, and an empty part must never count as held.
        QVERIFY(!QNBaseWorkbenchViewModel::dealJurisdictionKeys(QStringLiteral("a;b"), QStringLiteral(";;")));
        QVERIFY(!QNBaseWorkbenchViewModel::dealJurisdictionKeys(QStringLiteral("a;b"), QString()));
        // Each part a whole code: a part inside a longer stored code is no grant.
        QVERIFY(!QNBaseWorkbenchViewModel::dealJurisdictionKeys(QStringLiteral("x#work.order#all"), QStringLiteral(";work.order")));
        // The same request as before, now granted because "work.order" also stands as a code of
        // its own. The leading ';' adds an empty part that does no harm.
        QVERIFY(QNBaseWorkbenchViewModel::dealJurisdictionKeys(QStringLiteral("x#work.order#all;work.order"), QStringLiteral(";work.order")));
    }

    void isCanJumpWithModel_data()
    {
        // The first column is an index into the table written by initTestCase().
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<bool>("needStore");
        QTest::addColumn<bool>("canJump");
        QTest::addColumn<QString>("toast");
        QTest::newRow("permitted") << 0 << "store-1" << true << true << QString();
        QTest::newRow("mediator entry permitted") << 1 << "store-1" << true << true << QString();
        QTest::newRow("not permitted, own message") << 2 << "store-1" << true << false << "请联系管理员";
        QTest::newRow("not permitted, standard message") << 3 << "store-1" << true << false << "空权限暂未开通";
        // Entry 4 lacks its right and no store is chosen, yet no toast appears: the test for
        // something to open comes before the other two.
        QTest::newRow("nothing to open: silent") << 4 << "" << true << false << QString();
        QTest::newRow("no store chosen") << 0 << "" << true << false << "请选择门店";
        QTest::newRow("store not needed") << 0 << "" << false << true << QString();
    }

    void isCanJumpWithModel()
    {
        QFETCH(int, entry);
        QFETCH(QString, storeId);
        QFETCH(bool, needStore);
        QFETCH(bool, canJump);
        QFETCH(QString, toast);
        storeKeys(QStringLiteral("App#work;zoDud#work.recharge"));
        // Captured by value, because the static source stays in place after this function returns.
        QNBaseWorkbenchViewModel::setStoreIdSource([storeId] { return storeId; });
        auto model = makeViewModel();
        model->needStore = needStore;
        // Applies the stored rights to the entries first; a fresh model has not done so, and
        // entries 0 and 1 are judged by them.
        model->requestUserAuthSuccessedDoingEventWithComplete({});
        QCOMPARE(model->isCanJumpWithModel(*model->entries().at(entry)), canJump);
        QCOMPARE(m_toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // Rights that could not be read refuse no entry as not granted: a tap says they could not be
    // read; once read, a missing right is told as before.
    void unreadRightsAreNoRefusal()
    {
        storeKeys(QString());
        SandboxGateway::Behaviour broken;
        broken.httpStatus = 500;
        m_gateway->setBehaviour(kAuthRoute, broken);
        QNBaseWorkbenchViewModel::setStoreIdSource([] { return QStringLiteral("store-1"); });
        auto model = makeViewModel();
        std::optional<bool> done;
        // An empty begin block is accepted here too.
        model->judgeJurisdictionWithBeginBlock({}, [&done](bool ok, int) { done = ok; });
        QTRY_VERIFY(done.has_value());
        QVERIFY(!*done);
        // Drops whatever the failed request itself reported, so only the toast of the tap is
        // compared.
        m_toasts.clear();
        QVERIFY(!model->isCanJumpWithModel(*model->entries().at(3)));
        QCOMPARE(m_toasts, QStringList{QStringLiteral("权限数据加载失败，请稍后重试")});
        m_toasts.clear();
        // Hands the rights over directly, without a second request. Entry 3 is still refused, but
        // now with its title and the standard text, as the rights count as read.
        model->setUpPermissionswithJurisdictionKeys(QStringLiteral("App#work"), true);
        QVERIFY(!model->isCanJumpWithModel(*model->entries().at(3)));
        QCOMPARE(m_toasts, QStringList{QStringLiteral("空权限暂未开通")});
    }

    void chosenStoreDecides_data()
    {
        QTest::addColumn<QString>("chosenStore");
        QTest::addColumn<QString>("sessionPid");
        QTest::addColumn<bool>("canJump");
        QTest::newRow("store chosen") << "7010" << "" << true;
        // The pid of the signed-in account is no substitute for a store: with "9001" set and no
        // store chosen the jump is refused.
        QTest::newRow("account signed in, no store chosen") << "" << "9001" << false;
    }

    void chosenStoreDecides()
    {
        QFETCH(QString, chosenStore);
        QFETCH(QString, sessionPid);
        QFETCH(bool, canJump);
        // With no source set, the view model falls back on the store kept in QNGlobalVariable.
        // init() installs a source before each row, so it has to be removed here.
        QNBaseWorkbenchViewModel::setStoreIdSource({});
        QNGlobalVariable &globals = QNGlobalVariable::sharedQNGlobalVariable();
        const QString keptStore = globals.storeId();
        QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
        const QString keptPid = session.pid();
        // The setter takes all five values together, so the other four are read and passed back
        // unchanged.
        const auto setPid = [&session](const QString &pid) {
            session.setPid(pid, session.bosId(), session.shopName(), session.shopLogo(), session.solutionId());
        };
        globals.setStoreId(chosenStore.isEmpty() ? QString() : chosenStore);
        setPid(sessionPid);
        auto model = makeViewModel();
        model->needStore = true;
        // The answer is kept and the globals are restored before anything is compared. A failing
        // QCOMPARE returns at once and would otherwise leave the changed store and pid to the
        // following tests.
        const bool answer = model->isCanJump();
        globals.setStoreId(keptStore);
        setPid(keptPid);
        QCOMPARE(answer, canJump);
        QCOMPARE(m_toasts, canJump ? QStringList() : QStringList{"请选择门店"});
    }

    void isCanJumpWithJurisdictionCode()
    {
        storeKeys(QStringLiteral("App#work;zoDud#work.recharge"));
        auto model = makeViewModel();
        // The whole code is looked for: a joined code is refused although one part is held.
        QVERIFY(!model->isCanJumpWithJurisdictionCode(QStringLiteral("zoDud#work.order;zoDud#work.recharge"),
                                                      QStringLiteral("订单")));
        // The title passed in is put before the standard text, so the user reads which function
        // was refused.
        QCOMPARE(m_toasts, QStringList{"订单权限暂未开通"});
        QVERIFY(model->isCanJumpWithJurisdictionCode(QStringLiteral("zoDud#work.recharge"), QStringLiteral("储值")));
        QVERIFY(!model->isCanJumpWithJurisdictionCode(QString(), QStringLiteral("无")));
        QNBaseWorkbenchViewModel::setStoreIdSource([] { return QString(); });
        // Removes the toasts of the refusals above; the list must then hold the store message
        // alone.
        m_toasts.clear();
        // The right is held this time, so the refusal comes from the missing store only.
        QVERIFY(!model->isCanJumpWithJurisdictionCode(QStringLiteral("zoDud#work.recharge"), QStringLiteral("储值")));
        QCOMPARE(m_toasts, QStringList{"请选择门店"});
    }

    void noticeBar_data()
    {
        // The column "reports" is the number of times the view model calls the block: 0 without
        // the push right, 1 if the cause is known at once, 2 if the media volume has to be looked
        // at first.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("media");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("settingsHidden");
        const QString off = QString::fromUtf8(QNBaseWorkbenchViewModel::kNotificationOffMessage);
        const QString low = QString::fromUtf8(QNBaseWorkbenchViewModel::kVolumeLowMessage);
        QTest::newRow("no push permission: never told") << "App#work" << false << 0.0 << 0.0 << 0 << QString() << true;
        // Both volumes are full, so only the switched-off notifications can be the cause. This is
        // the one row in which the settings button shows.
        QTest::newRow("notifications off") << "App#work;work.push" << false << 1.0 << 1.0 << 1 << off << false;
        // 0.49 lies just under the limit. The rows below use exactly 0.5 and pass the ringer test,
        // so the limit itself still counts as loud enough.
        QTest::newRow("ringer low at once") << "App#work;work.push" << true << 0.49 << 1.0 << 1 << low << true;
        // The ringer passes at 0.5, so the bar is first reported hidden; the later look at the
        // media volume finds 0.3 and reports the low message.
        QTest::newRow("media low, told twice") << "App#work;work.push" << true << 0.5 << 0.3 << 2 << low << true;
        QTest::newRow("all fine, told twice") << "App#work;work.push" << true << 0.5 << 0.8 << 2 << QString() << true;
    }

    void noticeBar()
    {
        QFETCH(QString, keys);
        QFETCH(bool, allowed);
        QFETCH(double, volume);
        QFETCH(double, media);
        QFETCH(int, reports);
        QFETCH(QString, message);
        QFETCH(bool, settingsHidden);
        storeKeys(keys);
        // The hooks are given by position: notifications allowed, ringer volume, media volume.
        // They capture by value because they stay installed after the row ends.
        QNBaseWorkbenchViewModel::setDeviceHooks({[allowed] { return allowed; }, [volume] { return volume; },
                                                  [media] { return media; }});
        auto model = makeViewModel();
        QList<Notice> told;
        model->notificationViewStatesBlock = [&told](const QString &text, bool hidden, bool settings) {
            told << Notice{text, hidden, settings};
        };
        model->judgeNotificationViewNeedShowStates();
        // The first report must come inside the call itself and the second through the event loop,
        // hence a plain comparison and then a waiting one.
        if (reports == 2) {
            QCOMPARE(told.size(), 1);
            QVERIFY(told.first().hidden); // at once the bar is hidden, the final state follows
            QTRY_COMPARE(told.size(), 2);
        }
        // Gives a surplus report that is already queued the chance to arrive before the number is
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), reports);
        // Without reports the list is empty, and last() must not be called on it.
        if (reports) {
            QCOMPARE(told.last().message, message);
            QCOMPARE(told.last().hidden, message.isEmpty());
            QCOMPARE(told.last().settingsHidden, settingsHidden);
        }
        QCOMPARE(model->hasPushAuth(), keys.contains(QStringLiteral("work.push")));
    }

    void closedBarComesBackWhenActive()
    {
        storeKeys(QStringLiteral("App#work;work.push"));
        // With notifications off each evaluation reports exactly once and at once, so the plain
        // counter below needs no waiting.
        QNBaseWorkbenchViewModel::setDeviceHooks({[] { return false; }, [] { return 1.0; }, [] { return 1.0; }});
        auto model = makeViewModel();
        int told = 0;
        model->notificationViewStatesBlock = [&told](const QString &, bool, bool) { ++told; };
        // Closing the bar silences it: the volume change that follows reports nothing. Becoming
        // active lifts this and evaluates again, after which volume changes are reported as
        // before.
        model->judgeCloseEvent();
        model->systemVolumeDidChange();
        QCOMPARE(told, 0);
        model->applicationDidBecomeActive();
        QCOMPARE(told, 1);
        QVERIFY(!model->isRemovedNotification());
        model->systemVolumeDidChange();
        QCOMPARE(told, 2);
    }

    void pushNeedsToken()
    {
        storeKeys(QStringLiteral("App#work;work.push"));
        auto model = makeViewModel();
        QVERIFY(model->hasPushAuth());
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalUserInfo();
        QVERIFY(!model->hasPushAuth());
        // Signs in again with the current time, so that the tests that follow find a token.
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200,
                                                 double(QDateTime::currentMSecsSinceEpoch()));
    }

    void plugInsStartOnce()
    {
        storeKeys(QStringLiteral("App#work;work.plug"));
        // The line name selects the table: "TestLine" leads to Plug_TestLine_plist.pz.
        AMSelAccountModel::saveSelectedAccount({{"pid", 42}, {"isEffective", true}}, QStringLiteral("TestLine"));
        Target_TestPlug::started = 0;
        auto model = makeViewModel();
        // Two matching records and two calls make four chances to start, but the model remembers
        // started plug names and starts "TestPlug" once.
        model->initPlugList();
        model->initPlugList();
        QCOMPARE(Target_TestPlug::started, 1);
        // One sub-plug means that the first record was used; the second has none.
        QCOMPARE(Target_TestPlug::lastParams.value("subPlugs").toList().size(), 1);
        QCOMPARE(model->plustInitedList(), (QVariantMap{{"TestPlug", 1}}));
        // A business line without a plug-in table starts nothing.
        AMSelAccountModel::saveSelectedAccount({{"pid", 42}}, QStringLiteral("NoSuchLine"));
        auto other = makeViewModel();
        other->initPlugList();
        QVERIFY(other->plustInitedList().isEmpty());
    }

    void storedAccountValues()
    {
        // The number is too large for 32 bits and must come back as plain digits, not rounded or
        // in exponent form.
        AMSelAccountModel::saveSelectedAccount({{"pid", 1234567890123LL}, {"bizSign", "X"}, {"isEffective", false}},
                                               QStringLiteral("VAVIrezorir"));
        QCOMPARE(AMSelAccountModel::accountPid(), QStringLiteral("1234567890123"));
        QCOMPARE(AMSelAccountModel::staticLibraryName(), QStringLiteral("VAVIrezorir"));
        QVERIFY(!AMSelAccountModel::isSolutionOverdue());
        auto model = makeViewModel();
        QVERIFY(!model->isSolutionOverdue());
        AMSelAccountModel::saveSelectedAccount({{"pid", "7"}, {"isEffective", true}}, QStringLiteral("VAVIrezorir"));
        // The model was made before this account was saved, so the value is read from the stored
        // account at each call and not kept in the model.
        QVERIFY(model->isSolutionOverdue());

        // Removing the account must take the permission string with it, so that the rights of one
        // account do not pass to the next.
        storeKeys(QStringLiteral("App#work"));
        AMSelAccountModel::removeAccount();
        QVERIFY(QNUserAuthViewModel::jurisdictionKeys().isEmpty());
        QVERIFY(!AMSelAccountModel::selectedAccount().has_value());

        AMUserSession session;
        // The record gives the id as a floating-point number; it must turn into "900000000001",
        // without exponent or decimals.
        session.user = AMUserInfoModel::fromRecord({{"wid", 900000000001.0}});
        session.receivedToken = QStringLiteral("enc-t");
        session.receivedSignSalt = QStringLiteral("enc-s");
        session.clientKey = QStringLiteral("CLIENTKEY0123456");
        AMUserInfoModel::commitUserSession(session);
        const auto user = AMUserInfoModel::userInfo();
        QVERIFY(user.has_value());
        QCOMPARE(user->wid, QStringLiteral("900000000001"));
        // The committed user carries the token exactly as it was received.
        QCOMPARE(user->token, QStringLiteral("enc-t"));
    }

    // The e-commerce entry table ships enciphered with the app and maps to entries.
    void bundledEntryTable()
    {
        // Only the table name is overridden, not bundleTablePath(), so this reads the app's own
        // resource and not the test folder.
        struct Ecommerce : QNBaseWorkbenchViewModel
        {
            QString dataSourcePlistName() const override { return QStringLiteral("ECWorkbench_plist.pz"); }
        } model;
        model.loadEntries();
        // A lower limit, so the table may grow without a change here.
        QVERIFY(model.entries().size() >= 3);
        for (const auto &entry : model.entries()) {
            QVERIFY(!entry->titleName.isEmpty());
            // An entry can open by a view controller name or through the mediator; one with
            // neither would be silently dead, like entry 4 of the test table.
            QVERIFY(!entry->jumpVCName.isEmpty() || !entry->dispenseModules.isEmpty());
        }
    }
};

QN_TEST_GUILESS_MAIN(tst_QNWorkbenchAuth)
#include "tst_QNWorkbenchAuth.moc"
