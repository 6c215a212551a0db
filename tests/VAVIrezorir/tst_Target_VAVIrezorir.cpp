// The e-commerce router target: each push message type opens its page through the right
// module target with the right keys (and nothing without the business id it needs), each
// instruction posts its notification, the permission question, the plug-in mode against the
// gateway with its failure, the printing rows, and the dispatch actions refused to every caller
// from outside the app (links, web pages, server configuration).

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECPluginInitialize.h"
#include "AMSelAccountModel.h"
#include "CTMediator.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECGlobalVariable.h"
#include "ECMainTabBarController.h"
#include "ECPVSelectStoreViewModel.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "QNUserDefaults.h"
#include "Target_VAVIrezorir.h"
#include "VAVIrezorirModule.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// The intoPlug tests count requests on this route and set its answers, and a count of 1 shows that
// one entry sent one request.
const QString kTargetPluginRoute = QStringLiteral("/zodud/ec/basicMsg/pluginStoreInfo");
// Upper limit for the polling checks. A check that comes true sooner ends its wait at once, so the
// limit costs time only when a test fails.
constexpr int kTargetWaitMs = QNTestRunner::kPatienceMs;

// One mediator call as the observer saw it. The parameters are held by value, so they can still be
// read after the caller's map is gone.
struct TargetCall
{
    QString name; // "target/action"
    QVariantMap params;
};
} // namespace

// The tests share one stage, one call record and the app's global settings. initTestCase()
// installs the observer that fills m_calls, init() puts the shared state back before each data
// row, and a test then runs an action through perform() and reads what it reached from opened(). A
// test that needs another account, scene or permission string sets it itself, after init().
class tst_Target_VAVIrezorir : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once for the class, reset before each test and finished at the end. Its gateway
    // pointer is first used after start() has succeeded.
    QNPageHarness m_stage;
    // Holds every call the observer reports since init() last cleared it, including the tested
    // action's own call. opened() is the filtered view.
    QList<TargetCall> m_calls;
    // The page handed over as "superController". The tests compare only its address, so a plain
    // QObject is enough, and as a member it outlives each recorded call that points to it.
    QObject m_controller;

    // Calls that reached another module's target (the dispatch's own call is left out).
    QList<TargetCall> opened() const
    {
        QList<TargetCall> result;
        // The slash in the prefix matters: "VAVIrezorir/PushIntoDetails" is dropped, while
        // "VAVIrezorir_Transaction/orderDetail" stays, because that is another target whose name
        // merely begins the same way.
        for (const TargetCall &call : m_calls)
            if (!call.name.startsWith(QStringLiteral("VAVIrezorir/")))
                result << call;
        return result;
    }

    // Goes through the shared mediator instead of the target class, so the observer records this
    // call as well as those the action makes in turn. The answer is whatever the action returned,
    // and most tests ignore it.
    static QVariant perform(const QString &action, const QVariantMap &params)
    {
        const QVariant answer =
            CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir"), action, params, false);
        return answer;
    }

    // Writes the permission string through the encrypted setter. Codes in it are separated by
    // semicolons, as in "App#work;zoDud#work.order#all". hasAuthCode() uses it to replace the
    // permissions set up by init().
    static void setPermissions(const QString &keys)
    {
        QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }

    // An empty bizSign removes the stored account entirely, so the "no account" row tests a
    // missing entry and not an entry with a blank field.
    static void chooseAccount(const QString &bizSign)
    {
        if (bizSign.isEmpty()) {
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSelAccountModelKey));
            return;
        }
        QNUserDefaults::setDict({{QStringLiteral("bizSign"), bizSign}, {QStringLiteral("pid"), QStringLiteral("3005")}},
                                QString::fromLatin1(AMSelAccountModelKey));
    }

private slots:
    // Runs once, before the first test. QVERIFY returns from the function when it fails, so the
    // gateway is not touched unless the directory and the stage are ready.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorirModule::registerModule();
        // The observer captures this object and belongs to the shared mediator, so
        // cleanupTestCase() has to take it out again.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                // Joins target and action with a slash, the same form as the expected names in the
                // data tables.
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    // The observer goes first, since its lambda points into this object and a call made while the
    // stage is shutting down, or later, would still run it.
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    // Qt Test runs this before every test function and again before every data row, so no row sees
    // the calls, account or scene of the row before it.
    void init()
    {
        QVERIFY(m_stage.reset());
        // Cleared after the reset, so a call made during the reset would not be counted against
        // the test.
        m_calls.clear();
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // Set off by hand because the flag lives in a global object, where a plug-in test that
        // stopped early could leave it on.
        global.isPlug_in = false;
        // The permission string holds the order code but no customer clue code. The clue rows of
        // pushIntoDetails() depend on that, since only the message's own code can open the page
        // there.
        ECTestStore::actAsStore(QStringLiteral("App#work;zoDud#work.order#all"));
        global.setSceneType(2);
        // The default account for the tests; printingRows() is the one that replaces it.
        chooseAccount(QStringLiteral("VAVIrezorir"));
    }

    // Every message type: the module target and action it reaches, and the keys it hands over
    // besides "superController" (which is always the page given).
    void pushIntoDetails_data()
    {
        // An invalid orderNum, an empty type and an empty authCode each mean that the key is left
        // out of the message. An empty call means that nothing may open.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("orderNum");
        QTest::addColumn<QString>("authCode");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantMap>("keys");
        const QString detail = QStringLiteral("VAVIrezorir_Transaction/orderDetail");
        const QVariantMap order{{"orderNo", "E2024001"}};
        // Five message types share one page and one key, so they share a row body and differ only
        // in the type, which also names the row.
        for (const char *type : {"ec_delivery_order", "ec_complete_order", "ec_freight_insurance_abnormal",
                                 "ec_logistics_order", "self_order_wait_stock_up"})
            QTest::newRow(type) << type << QVariant("E2024001") << "" << detail << order;
        QTest::newRow("after-sale") << "ec_rights_order" << QVariant("R88") << ""
                                    << "VAVIrezorir_Transaction/rightDetail" << QVariantMap{{"rightsId", "R88"}};
        QTest::newRow("exchange") << "ec_exchange_order" << QVariant("X9") << ""
                                  << "VAVIrezorir_Transaction/exchangeRightDetail"
                                  << QVariantMap{{"exchangeRightsId", "X9"}};
        // This type opens its page without an orderNum, so the need for an id belongs to certain
        // types and is not a general condition.
        QTest::newRow("reward records") << "guider_arrival_account_notice" << QVariant() << ""
                                        << "VAVIrezorir_Data/SettlementRecord" << QVariantMap();
        QTest::newRow("reward account") << "guider_entry_notice" << QVariant() << ""
                                        << "VAVIrezorir_Data/RewardAccountDetail" << QVariantMap();
        // The message carries orderNum "1" but the expected keys are empty: the number must not be
        // passed on to the performance page.
        QTest::newRow("performance") << "guider_get_performance_notice" << QVariant("1") << ""
                                     << "VAVIrezorir_Data/PerformanceController" << QVariantMap();
        QTest::newRow("performance lost") << "guider_loss_performance" << QVariant() << ""
                                          << "VAVIrezorir_Data/PerformanceController" << QVariantMap();
        // Commission and performance messages open the same controller. The added performanceType
        // of 1 is what tells them apart, and it has to be an int because the value's type is
        // compared too.
        QTest::newRow("commission") << "guider_get_commission_notice" << QVariant() << ""
                                    << "VAVIrezorir_Data/PerformanceController"
                                    << QVariantMap{{"performanceType", 1}};
        QTest::newRow("commission lost") << "guider_loss_commission" << QVariant() << ""
                                         << "VAVIrezorir_Data/PerformanceController"
                                         << QVariantMap{{"performanceType", 1}};
        QTest::newRow("guide target") << "guider_target_notice" << QVariant() << ""
                                      << "VAVIrezorir_Data/MyPerformanceController" << QVariantMap();
        QTest::newRow("store target") << "store_target_notice" << QVariant() << ""
                                      << "VAVIrezorir_Data/MainTabBarController" << QVariantMap();
        QTest::newRow("appointment") << "appointment_to_arrive_store" << QVariant("A77") << ""
                                     << "VAVIrezorir_Market/ApptOrderDetail" << QVariantMap{{"reserveOrderId", "A77"}};
        // The id arrives as the text "123" and must leave as a 64-bit integer.
        QTest::newRow("price change") << "product_price_change_notice" << QVariant("123") << ""
                                      << "VAVIrezorir_Goods/NRGoodsDetail" << QVariantMap{{"goodsId", qint64(123)}};
        // 9007199254740993 is 2^53 + 1, which a double cannot hold. A conversion that passed
        // through double would give 9007199254740992 and fail this row.
        QTest::newRow("price change, 64-bit id") << "product_price_change_notice" << QVariant("9007199254740993") << ""
                                                 << "VAVIrezorir_Goods/NRGoodsDetail"
                                                 << QVariantMap{{"goodsId", qint64(9007199254740993LL)}};
        // An id that is present but not numeric still opens the page, with goodsId 0. Only a
        // missing id stops it, as the "goods without id" row shows.
        QTest::newRow("price change, not a number") << "product_price_change_notice" << QVariant("abc") << ""
                                                    << "VAVIrezorir_Goods/NRGoodsDetail"
                                                    << QVariantMap{{"goodsId", qint64(0)}};
        QTest::newRow("group-buy order") << "community_new_groupon_order_notice" << QVariant("G5") << ""
                                         << "VAVIrezorir_Transaction/verificationDetail"
                                         << QVariantMap{{"orderNo", "G5"}};
        for (const char *type : {"community_groupon_effect", "community_groupon_fail", "community_groupon_deliver"})
            QTest::newRow(type) << type << QVariant() << "" << "VAVIrezorir_GroupBuy/KlondikeVC" << QVariantMap();
        QTest::newRow("group-buy income") << "community_income_settlement" << QVariant() << ""
                                          << "VAVIrezorir_GroupBuy/PerformancePageVC" << QVariantMap();
        // One id without a comma opens that customer's page and hands the id over as customerWid.
        QTest::newRow("bind one customer") << "bind_guider" << QVariant("w1") << ""
                                           << "VAVIrezorir_Customer/CustomerDetail" << QVariantMap{{"customerWid", "w1"}};
        // With several ids the general list opens, and none of the ids is handed over.
        QTest::newRow("bind two customers") << "bind_guider" << QVariant("w1,w2") << ""
                                            << "VAVIrezorir_Customer/CustomerList" << QVariantMap();
        // The comma decides, not the number of usable ids: "w1," names one customer and still
        // opens the list.
        QTest::newRow("bind, trailing comma") << "bind_guider" << QVariant("w1,") << ""
                                              << "VAVIrezorir_Customer/CustomerList" << QVariantMap();
        // The code comes in the message itself. The stored permissions from init() lack it, so the
        // page opens on the strength of the message's authCode.
        QTest::newRow("clues with the code") << "guider_customer_behavior" << QVariant() << "zoDud#work.customerclue#all"
                                             << "VAVIrezorir_Customer/CustomerClues" << QVariantMap();
        // Same type with a code for something else: the message is dropped and no other page opens
        // in its place.
        QTest::newRow("clues without the code") << "guider_customer_behavior" << QVariant() << "zoDud#work.order#all"
                                                << "" << QVariantMap();
        QTest::newRow("new member") << "add_members_notice" << QVariant("w3") << ""
                                    << "VAVIrezorir_Customer/CustomerDetail" << QVariantMap{{"customerWid", "w3"}};
        QTest::newRow("revisit") << "ec_cm_customers_visit" << QVariant() << ""
                                 << "VAVIrezorir_Customer/CustomerMaintenance_Revisit" << QVariantMap();
        QTest::newRow("marketing task") << "ec_cm_marketing_task" << QVariant() << ""
                                        << "VAVIrezorir_Customer/CustomerMaintenance_Task" << QVariantMap();
        QTest::newRow("new task") << "guider_new_task_open_notice" << QVariant() << ""
                                  << "VAVIrezorir_Customer/GuideTaskList" << QVariantMap();
        QTest::newRow("task running") << "guider_task_conduct_notice" << QVariant() << ""
                                      << "VAVIrezorir_Customer/GuideTaskList" << QVariantMap();
        // A 64-bit order number sent as a number stays exact.
        QTest::newRow("order number as a number") << "ec_delivery_order" << QVariant(double(9007199254740992LL)) << ""
                                                  << detail << QVariantMap{{"orderNo", "9007199254740992"}};
        // Nothing to open.
        QTest::newRow("unknown type") << "ec_something_new" << QVariant("E1") << "" << "" << QVariantMap();
        // The test body leaves orderType out here, so this row covers a message without the key
        // and not one with an empty type.
        QTest::newRow("no type") << "" << QVariant("E1") << "" << "" << QVariantMap();
        // Types are matched with their exact case, so the upper-case form of a known type counts
        // as unknown.
        QTest::newRow("type in other case") << "EC_DELIVERY_ORDER" << QVariant("E1") << "" << "" << QVariantMap();
        // Types about a business id open nothing without one.
        QTest::newRow("order without number") << "ec_delivery_order" << QVariant() << "" << "" << QVariantMap();
        // A number made only of spaces counts as missing.
        QTest::newRow("order with blank number") << "ec_delivery_order" << QVariant("  ") << "" << "" << QVariantMap();
        // The empty string is a valid QVariant, so here the key is sent with an empty value,
        // whereas the rows with QVariant() leave the key out.
        QTest::newRow("after-sale without id") << "ec_rights_order" << QVariant("") << "" << "" << QVariantMap();
        QTest::newRow("goods without id") << "product_price_change_notice" << QVariant() << "" << "" << QVariantMap();
        QTest::newRow("bind without wid") << "bind_guider" << QVariant() << "" << "" << QVariantMap();
        // A null pointer wrapped in a QVariant is still valid, so the key is sent with a null
        // value, and it must count as no id.
        QTest::newRow("member without wid") << "add_members_notice" << QVariant(QVariant::fromValue(nullptr)) << ""
                                            << "" << QVariantMap();
        QTest::newRow("appointment without id") << "appointment_to_arrive_store" << QVariant() << "" << ""
                                                << QVariantMap();
        QTest::newRow("group-buy order without number") << "community_new_groupon_order_notice" << QVariant() << ""
                                                        << "" << QVariantMap();
    }
    void pushIntoDetails()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, orderNum);
        QFETCH(QString, authCode);
        QFETCH(QString, call);
        QFETCH(QVariantMap, keys);
        // Stored as QObject * because it is read back below with a cast to that very type.
        QVariantMap params{{QStringLiteral("superController"), QVariant::fromValue<QObject *>(&m_controller)}};
        if (!type.isEmpty())
            params.insert(QStringLiteral("orderType"), type);
        // Tests only whether the row supplies a value. Empty, blank and null values pass this
        // check and reach the action, which has to turn them down itself.
        if (orderNum.isValid())
            params.insert(QStringLiteral("orderNum"), orderNum);
        if (!authCode.isEmpty())
            params.insert(QStringLiteral("authCode"), authCode);
        perform(QStringLiteral("PushIntoDetails"), params);
        // Read straight after perform() without waiting, so the page has to be opened before the
        // action returns.
        const QList<TargetCall> calls = opened();
        if (call.isEmpty()) {
            QVERIFY(calls.isEmpty());
            return;
        }
        // Exactly one page may open; a second call would fail here even if the first were right.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().name, call);
        // A copy, because take() below removes "superController" so that only the keys special to
        // the type are left to compare.
        QVariantMap sent = calls.first().params;
        QCOMPARE(qvariant_cast<QObject *>(sent.take(QStringLiteral("superController"))), &m_controller);
        // QVariantMap returns its keys sorted, so the order of insertion plays no part. Comparing
        // the whole list also catches an extra key, which the loop below would not see.
        QCOMPARE(sent.keys(), keys.keys());
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            // QVariant treats equal numbers of different types as equal, so an int 123 would pass
            // for the expected qint64 123. Comparing the type ids first makes that difference
            // count.
            QCOMPARE(sent.value(it.key()).typeId(), it.value().typeId());
            QCOMPARE(sent.value(it.key()), it.value());
        }
    }

    // "unbind_guider" opens nothing and says so below the centre, letting touches through.
    void unbindShowsToast()
    {
        // The message carries a customer id, so the missing page is due to the type and not to a
        // missing id.
        perform(QStringLiteral("PushIntoDetails"), {{QStringLiteral("orderType"), QStringLiteral("unbind_guider")},
                                                    {QStringLiteral("orderNum"), QStringLiteral("w1")}});
        QVERIFY(opened().isEmpty());
        // Polled, so the message may also appear a little after the action has returned.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("该客户已解绑"));
        QVERIFY(QNSVP::touchesPassThrough());
        QVERIFY(QNSVP::currentOffsetY() > 0);
        // Takes the toast down so that it does not stay up into the next test.
        QNSVP::dismissAll();
    }

    // The other page openers: the customer's order list, the phone-number page and the
    // customer-chat forward keep the caller's keys.
    void forwards()
    {
        // Held as QObject * so that QVariant::fromValue() deduces the type that the cast at the
        // end asks for.
        QObject *page = &m_controller;
        perform(QStringLiteral("PushUserOrderController"),
                {{QStringLiteral("superController"), QVariant::fromValue(page)}, {QStringLiteral("wid"), QStringLiteral("w7")}});
        perform(QStringLiteral("UpdatePhoneNumber"),
                {{QStringLiteral("superController"), QVariant::fromValue(page)}, {QStringLiteral("phone"), QStringLiteral("138")}});
        // The answer is deliberately not checked: the test makes a statement about the forwarded
        // call only.
        const QVariant answer = perform(QStringLiteral("SendCustomerForIM"),
                                        {{QStringLiteral("superController"), QVariant::fromValue(page)},
                                         {QStringLiteral("customerWid"), QStringLiteral("w8")}});
        Q_UNUSED(answer);
        const QList<TargetCall> calls = opened();
        // The recorded calls stand in the order in which they were made, so index 0 to 2 match the
        // three actions above.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(0).name, QStringLiteral("VAVIrezorir_Transaction/orderList"));
        QCOMPARE(calls.at(0).params.value(QStringLiteral("wid")).toString(), QStringLiteral("w7"));
        // Two keys, "superController" and "wid": the forward adds nothing of its own.
        QCOMPARE(calls.at(0).params.size(), 2);
        QCOMPARE(calls.at(1).name, QStringLiteral("AMAccountManage/PushToUpdatePhoneNumber"));
        QCOMPARE(calls.at(1).params.value(QStringLiteral("phone")).toString(), QStringLiteral("138"));
        QCOMPARE(calls.at(2).name, QStringLiteral("QNCustomerIM/KFHomeVC"));
        QCOMPARE(calls.at(2).params.value(QStringLiteral("customerWid")).toString(), QStringLiteral("w8"));
        for (const TargetCall &call : calls)
            QCOMPARE(qvariant_cast<QObject *>(call.params.value(QStringLiteral("superController"))), page);
    }

    // Instructions: the notification each type posts, with the decoded message as user info.
    void excuteInstruction_data()
    {
        // An invalid type or message leaves that key out. An empty notification means that none of
        // the four observed names may be posted.
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("userInfo");
        // The decoded status need not be an int: the maps are compared as QVariants, where equal
        // numbers match across numeric types.
        QTest::newRow("balance check") << QVariant(3) << QVariant("{\"status\":1,\"message\":\"余额已核验\"}")
                                       << "ECOBBalanceCheckStatusNotificationKey"
                                       << QVariantMap{{"status", 1}, {"message", "余额已核验"}};
        QTest::newRow("membership paid") << QVariant(4) << QVariant("{}") << "CheckOpenMemberRechargePayStatusKey"
                                         << QVariantMap();
        // The type is accepted as the text "4003" as well as a number, and nested lists and
        // objects reach the user info decoded.
        QTest::newRow("scan code, type as text") << QVariant("4003")
                                                 << QVariant("{\"scannerList\":[{\"customerWid\":\"w1\"}]}")
                                                 << "ECSettlementSelectCustomerScanCodeKey"
                                                 << QVariantMap{{"scannerList", QVariantList{QVariantMap{{"customerWid", "w1"}}}}};
        // A whole number held as a double, 4004.0, selects the same instruction as the integer
        // 4004 in the next row.
        QTest::newRow("billing pass") << QVariant(4004.0)
                                      << QVariant("{\"result\":true,\"ticket\":\"T1\",\"errorMsg\":\"\"}")
                                      << "TransactionExternalPass"
                                      << QVariantMap{{"result", true}, {"ticket", "T1"}, {"errorMsg", ""}};
        // The text breaks off in the middle of a value, so nothing can be decoded. The
        // notification is still posted, with empty user info, and receivers must cope with missing
        // keys.
        QTest::newRow("broken JSON still wakes the page") << QVariant(4004) << QVariant("{\"result\":tr")
                                                          << "TransactionExternalPass" << QVariantMap();
        QTest::newRow("no message") << QVariant(4) << QVariant() << "CheckOpenMemberRechargePayStatusKey"
                                    << QVariantMap();
        // Valid JSON, but an array has no keys to fill a map with, so it ends as empty user info
        // like a missing message.
        QTest::newRow("array message") << QVariant(3) << QVariant("[1,2]") << "ECOBBalanceCheckStatusNotificationKey"
                                       << QVariantMap();
        // A number outside the known types posts nothing, although its message is well formed.
        QTest::newRow("type 5") << QVariant(5) << QVariant("{}") << "" << QVariantMap();
        QTest::newRow("no type") << QVariant() << QVariant("{}") << "" << QVariantMap();
        // Text that is not a number is treated like a missing type and does not fall back to some
        // default instruction.
        QTest::newRow("type not a number") << QVariant("abc") << QVariant("{}") << "" << QVariantMap();
    }
    void excuteInstruction()
    {
        QFETCH(QVariant, type);
        QFETCH(QVariant, message);
        QFETCH(QString, notification);
        QFETCH(QVariantMap, userInfo);
        // Identifies the observers below, so that a single removeObserver() call takes all four
        // out together.
        QObject context;
        QList<QNNotification> posted;
        QStringList names;
        // All four names are observed in every row, so a wrong or additional notification shows up
        // in names and is not missed.
        for (const char *name : {"ECOBBalanceCheckStatusNotificationKey", "CheckOpenMemberRechargePayStatusKey",
                                 "ECSettlementSelectCustomerScanCodeKey", "TransactionExternalPass"})
            QNNotificationCenter::defaultCenter().addObserver(&context, QString::fromLatin1(name),
                                                              [&posted, &names, name](const QNNotification &n) {
                                                                  posted << n;
                                                                  names << QString::fromLatin1(name);
                                                              });
        QVariantMap params;
        if (type.isValid())
            params.insert(QStringLiteral("type"), type);
        if (message.isValid())
            params.insert(QStringLiteral("message"), message);
        perform(QStringLiteral("excuteInstruction"), params);
        // Removed before the checks, because a failing check returns at once and would leave
        // lambdas registered that refer to the local lists.
        QNNotificationCenter::defaultCenter().removeObserver(&context);
        if (notification.isEmpty()) {
            QVERIFY(posted.isEmpty());
            return;
        }
        // Posted synchronously: the waiting page has reacted before the action returns.
        QCOMPARE(names, QStringList{notification});
        // The notification names no sender; what the receiver needs is in the user info alone.
        QVERIFY(!posted.first().object.isValid());
        QCOMPARE(posted.first().userInfo, userInfo);
    }

    void hasAuthCode_data()
    {
        // The stored column is the permission string in force for the row, and an empty one means
        // that the key is removed altogether.
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("granted");
        const QString orders = QStringLiteral("App#work;zoDud#work.order#all");
        // The code asked for is not among the stored ones, yet the answer is true: a known type
        // decides by itself and authCode is not consulted.
        QTest::newRow("order type ignores authCode") << QVariantMap{{"type", "type_order"}, {"authCode", "zoDud#work.none"}}
                                                     << orders << true;
        // The stored string has the order code only, so the type leads to a real look-up and is
        // not granted merely for being known.
        QTest::newRow("rights type without the right") << QVariantMap{{"type", "type_rights"}} << orders << false;
        QTest::newRow("rights type with the right") << QVariantMap{{"type", "type_rights"}}
                                                    << "zoDud#work.rights#all" << true;
        QTest::newRow("code held") << QVariantMap{{"authCode", "zoDud#work.order#all"}} << orders << true;
        // "work.order" occurs inside the stored "zoDud#work.order#all" but is not a whole code, so
        // a plain substring search would wrongly grant it.
        QTest::newRow("code part of another") << QVariantMap{{"authCode", "work.order"}} << orders << false;
        QTest::newRow("code missing") << QVariantMap{{"authCode", "zoDud#work.guider#all"}} << orders << false;
        // An empty code asks for no particular permission and is granted.
        QTest::newRow("no type, empty code") << QVariantMap{{"authCode", ""}} << orders << true;
        // Granted even with nothing stored, so a request without a code does not depend on the
        // stored permissions.
        QTest::newRow("no code at all") << QVariantMap() << "" << true;
        QTest::newRow("null code") << QVariantMap{{"authCode", QVariant::fromValue(nullptr)}} << "" << true;
        // Asking for a definite code with no permissions stored must be refused, in contrast to
        // the two rows above.
        QTest::newRow("nothing stored") << QVariantMap{{"authCode", "zoDud#work.order#all"}} << "" << false;
    }
    void hasAuthCode()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, stored);
        QFETCH(bool, granted);
        if (stored.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            setPermissions(stored);
        const QVariant answer = perform(QStringLiteral("HasAuthCode"), params);
        // Checked before the value, because an invalid QVariant also converts to false and would
        // otherwise pass for a refusal in the rows that expect one.
        QCOMPARE(answer.typeId(), QMetaType::Bool);
        QCOMPARE(answer.toBool(), granted);
    }

    // Plug-in mode: the workbench id becomes the plug-in store's until the tab bar is built again.
    void intoPlugSucceeds()
    {
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // No fixture is set in this test, so the request gets the gateway's ordinary answer for
        // the route.
        perform(QStringLiteral("intoPlug"), {});
        // Read without waiting: the scene is switched to "1" as the action runs, before the
        // plug-in store is known. That is why a failed request has something to give back.
        QCOMPARE(QNUserDefaults::strForKey(QString::fromLatin1(ECStoreSceneTypeKey)).value_or(QString()),
                 QStringLiteral("1"));
        // Plug-in mode itself comes on only with the answer, so this check has to poll.
        QTRY_VERIFY_WITH_TIMEOUT(global.isPlug_in, kTargetWaitMs);
        QCOMPARE(global.plug_storeId(), QStringLiteral("7101"));
        // While the mode is on, the workbench id follows the plug-in store; at the end of the test
        // it is 7001 again.
        QCOMPARE(global.getWorkbenchId(), QStringLiteral("7101"));
        QCOMPARE(m_stage.gateway()->count(kTargetPluginRoute), 1);

        // Asking for the tab bar is what ends plug-in mode. The object returned is the caller's to
        // delete, as done below.
        QObject *tabBar = qvariant_cast<QObject *>(perform(QStringLiteral("MainTabBarController"), {}));
        QVERIFY(qobject_cast<ECMainTabBarController *>(tabBar));
        delete tabBar;
        QVERIFY(!global.isPlug_in);
        QCOMPARE(global.getWorkbenchId(), QStringLiteral("7001"));
    }

    // A failed plug-in request leaves plug-in mode off and gives back the scene found before.
    void intoPlugFails_data()
    {
        // Each answer has to count as a failure, whether the gateway reports an error or reports
        // success without a usable store id.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("sceneBefore"); // "" = none stored
        QTest::newRow("server error") << QJsonObject{{"errcode", "30001"}, {"errmsg", "插件未开通"}} << "2";
        // The errcode is "0", so the request as such succeeded. The missing id alone makes the
        // entry fail.
        QTest::newRow("no id") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"storeName", "x"}}}} << "3";
        QTest::newRow("null id") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"id", QJsonValue::Null}}}} << "6";
        // The text "<null>" is not empty, yet it must be treated as no id and not taken over as a
        // store id.
        QTest::newRow("placeholder id") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"id", "<null>"}}}} << "2";
        // With no scene stored beforehand, giving it back means removing the key, not storing an
        // empty text.
        QTest::newRow("no scene before") << QJsonObject{{"errcode", "500"}, {"errmsg", "繁忙"}} << "";
    }
    void intoPlugFails()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, sceneBefore);
        const QString key = QString::fromLatin1(ECStoreSceneTypeKey);
        // Sets the starting scene explicitly, whatever init() left behind, so that the value to be
        // given back is known.
        if (sceneBefore.isEmpty())
            QNUserDefaults::removeObjectForKey(key);
        else
            QNUserDefaults::setStr(sceneBefore, key);
        // Set before the action runs, so the answer is in place when the request arrives.
        m_stage.gateway()->setFixture(kTargetPluginRoute, answer);
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        perform(QStringLiteral("intoPlug"), {});
        // Waits for the request first. Without this the scene checks could pass before the entry
        // had done anything.
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(kTargetPluginRoute), 1, kTargetWaitMs);
        // During the request the scene reads "1", so a key that should vanish is polled until it
        // is gone. Where a scene existed, this is true at once and the next check waits for its
        // value, for example "1" turning back into "3".
        QTRY_COMPARE_WITH_TIMEOUT(QNUserDefaults::strForKey(key).has_value(), !sceneBefore.isEmpty(), kTargetWaitMs);
        if (!sceneBefore.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(QNUserDefaults::strForKey(key).value_or(QString()), sceneBefore, kTargetWaitMs);
        // Leaves the event loop running a little longer, so that plug-in mode coming on late would
        // be caught by the next check.
        QTest::qWait(50);
        QVERIFY(!global.isPlug_in);
        QCOMPARE(global.getWorkbenchId(), QStringLiteral("7001"));
    }

    // A store chosen while the plug-in request runs keeps its scene when the request fails.
    void intoPlugFailsAfterAStoreWasChosen()
    {
        const QString key = QString::fromLatin1(ECStoreSceneTypeKey);
        // The scene found by the entry. If the failure handling gave it back regardless, the test
        // would end with "2" and not with the chosen "3".
        QNUserDefaults::setStr(QStringLiteral("2"), key);
        m_stage.gateway()->setFixture(kTargetPluginRoute, QJsonObject{{"errcode", "30001"}, {"errmsg", "插件未开通"}});
        perform(QStringLiteral("intoPlug"), {});
        // The store picker's choice, before the answer is in.
        ECPVSelectStoreModel chosen;
        chosen.itemId = 7002;
        chosen.itemName = QStringLiteral("西湖店");
        chosen.sceneType = 3;
        ECPVSelectStoreViewModel picker;
        // The test does not wait between starting the entry and this choice, so the choice is made
        // before the test polls for the request.
        picker.setSelectModel(chosen);
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(kTargetPluginRoute), 1, kTargetWaitMs);
        // The count is awaited first because no running transfers could also mean that none has
        // started. Only both together show that the request has come and gone.
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, kTargetWaitMs);
        // The scene of the chosen store stands: neither the "1" set by the entry nor the "2" from
        // before it.
        QCOMPARE(QNUserDefaults::strForKey(key).value_or(QString()), QStringLiteral("3"));
        QVERIFY(!ECGlobalVariable::sharedECGlobalVariable().isPlug_in);
    }

    // A failed plug-in request gives the scene back only when it is still this entry's: not
    // after a store was chosen (the entry dropped) though the scene reads as this entry set it,
    // nor after the scene changed though no store choice came.
    void intoPlugFailsKeepsWhatCameLater_data()
    {
        // The two columns change one condition each, so each row shows that its condition alone is
        // enough to stop the scene from being given back.
        QTest::addColumn<bool>("dropEntry");
        QTest::addColumn<QString>("sceneAfter"); // "" = left as the entry set it
        // The scene still reads "1", just as the entry left it, so comparing the scene alone would
        // bring back "2". The dropped entry has to prevent that.
        QTest::newRow("entry dropped, scene unchanged") << true << "";
        // The entry is still current, but the scene is now "3" and no longer the entry's "1", so
        // it must be left alone.
        QTest::newRow("scene changed, same entry") << false << "3";
    }
    void intoPlugFailsKeepsWhatCameLater()
    {
        QFETCH(bool, dropEntry);
        QFETCH(QString, sceneAfter);
        const QString key = QString::fromLatin1(ECStoreSceneTypeKey);
        QNUserDefaults::setStr(QStringLiteral("2"), key);
        SandboxGateway::Behaviour held;
        // Holds the answer back until release(), which gives the test a definite moment between
        // request and failure in which to change things.
        held.hold = true;
        held.errcode = QStringLiteral("30001");
        held.errmsg = QStringLiteral("插件未开通");
        m_stage.gateway()->setBehaviour(kTargetPluginRoute, held);
        perform(QStringLiteral("intoPlug"), {});
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(kTargetPluginRoute), 1, kTargetWaitMs);
        // Confirms that the entry has set its own scene before the test interferes. Otherwise the
        // first row could not tell a kept "1" from one that was never set.
        QCOMPARE(QNUserDefaults::strForKey(key).value_or(QString()), QStringLiteral("1"));
        // Drops the entry directly, without going through the picker, so that the scene stays
        // untouched.
        if (dropEntry)
            ECPluginInitialize::storeChosen();
        if (!sceneAfter.isEmpty())
            QNUserDefaults::setStr(sceneAfter, key);
        // Only now does the failure reach the app, after the entry or the scene has been changed.
        m_stage.gateway()->release(kTargetPluginRoute);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, kTargetWaitMs);
        // With an empty sceneAfter the expected value is the entry's own "1"; in neither row may
        // the earlier "2" return.
        QCOMPARE(QNUserDefaults::strForKey(key).value_or(QString()), sceneAfter.isEmpty() ? QStringLiteral("1") : sceneAfter);
        QVERIFY(!ECGlobalVariable::sharedECGlobalVariable().isPlug_in);
        m_stage.gateway()->clearBehaviours();
    }

    // Printing applies to e-commerce and new-retail accounts whose scene offers it.
    void printingRows_data()
    {
        // The account and the scene decide together, so the rows vary both.
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("offered");
        // Scene 3 is offered to this account but not to the new-retail one two rows down, so the
        // scene alone does not decide.
        QTest::newRow("e-commerce") << "VAVIrezorir" << 3 << true;
        QTest::newRow("new retail, store") << "ZIZurUruzez" << 2 << true;
        QTest::newRow("new retail, pickup point") << "ZIZurUruzez" << 3 << false;
        QTest::newRow("other business") << "QNHotel" << 1 << false;
        QTest::newRow("no account") << "" << 1 << false;
    }
    void printingRows()
    {
        QFETCH(QString, bizSign);
        QFETCH(int, scene);
        QFETCH(bool, offered);
        // Account and scene are set before either action is called, replacing the defaults from
        // init().
        chooseAccount(bizSign);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
        // An invalid answer turns into an empty list here and into a null pointer in the cast
        // below, so both forms of "not offered" can be checked without a special case.
        const QVariantList entries = perform(QStringLiteral("BusinessSetEnters"), {}).toList();
        QObject *cell = qvariant_cast<QObject *>(perform(QStringLiteral("addECGuideBluetoothSettingCell"), {}));
        // Both entry points must agree: it would be wrong for one to offer printing while the
        // other does not.
        if (!offered) {
            QVERIFY(entries.isEmpty());
            QVERIFY(!cell);
            return;
        }
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().toMap(),
                 (QVariantMap{{"title", "打印设置"}, {"vcName", "ECPrintSettingController"}}));
        // The action returns a plain QObject pointer, so this makes sure that it really is a
        // widget that can be placed in a page.
        QVERIFY(qobject_cast<QWidget *>(cell));
        // The test receives the cell without a parent page to own it, so it deletes it itself.
        delete cell;
    }

    // Links, web pages and server configuration never reach the dispatch, permission or
    // data-analysis actions; code inside the app does.
    void outsideCallersRefused_data()
    {
        // Each row takes one action through all the outside routes, so a failure names the action
        // that got through.
        QTest::addColumn<QString>("action");
        for (const char *action : {"PushIntoDetails", "excuteInstruction", "HasAuthCode", "PushUserOrderController",
                                   "DataAnalysisController"})
            QTest::newRow(action) << action;
    }
    void outsideCallersRefused()
    {
        QFETCH(QString, action);
        CTMediator *mediator = CTMediator::sharedInstance();
        QVERIFY(!mediator->isOutsideAction(QStringLiteral("VAVIrezorir"), action));
        // One query serves all the actions: orderType and orderNum suit the message dispatch, type
        // the instructions and wid the order list. A refusal therefore cannot be put down to
        // missing parameters.
        const QString query = QStringLiteral("?orderType=ec_delivery_order&orderNum=E1&type=4004&wid=w1");
        QVariant viaUrl = mediator->performActionWithUrl(QStringLiteral("qnapp://VAVIrezorir/") + action + query);
        // Accepts false as well as an invalid answer, since both convert to false.
        QVERIFY(!viaUrl.toBool());
        QVERIFY(!mediator->performOutsideTarget(QStringLiteral("VAVIrezorir"), action,
                                                {{QStringLiteral("orderType"), QStringLiteral("ec_delivery_order")},
                                                 {QStringLiteral("orderNum"), QStringLiteral("E1")}})
                     .isValid());
        // In this form the target and action names travel in the map itself, next to the
        // parameters, as a configured entry would supply them.
        QVariantMap configured{{QStringLiteral("target"), QStringLiteral("VAVIrezorir")},
                               {QStringLiteral("action"), action},
                               {QStringLiteral("orderType"), QStringLiteral("ec_delivery_order")},
                               {QStringLiteral("orderNum"), QStringLiteral("E1")}};
        CTMediator_VAVIrezorir::dispenseModules(&m_controller, &configured);
        // Looks at the full record and not at opened(), and the prefix has no slash. It therefore
        // catches the refused action itself as well as any page it might have opened, such as
        // "VAVIrezorir_Transaction/orderDetail".
        for (const TargetCall &call : std::as_const(m_calls))
            QVERIFY2(!call.name.startsWith(QStringLiteral("VAVIrezorir")), qPrintable(call.name));
        QVERIFY(!mediator->respondsToAction(action, 2));

        // The same message from inside the app opens its page.
        perform(QStringLiteral("PushIntoDetails"), {{QStringLiteral("orderType"), QStringLiteral("ec_delivery_order")},
                                                    {QStringLiteral("orderNum"), QStringLiteral("E1")}});
        // The counterpart to the refusals: the target is registered and working, so the silence
        // above comes from the route taken. The count of 1 includes nothing from the earlier
        // attempts, because the record is not cleared in between.
        QCOMPARE(opened().size(), 1);
    }
};

// Supplies the program's entry point for this class. The class is declared in a source file and
// uses Q_OBJECT, so the moc file included next has to come after its declaration.
QN_TEST_MAIN(tst_Target_VAVIrezorir)
#include "tst_Target_VAVIrezorir.moc"
