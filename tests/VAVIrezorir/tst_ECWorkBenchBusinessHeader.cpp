// The merchant workbench's counters header: the counts per scene and permission (missing and
// null values read 0, a missing permission "-"), the load from the e-commerce host with its
// titles, and the taps that open the order, after-sale and verification lists.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECGlobalVariable.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "ECWorkBenchBusinessHeaderViewModel.h"
#include "ECWorkBenchViewController.h"
#include "ECWorkBenchViewModel.h"
#include "PZAnimationClock.h"
#include "QNBaseWorkbenchViewModel.h"
#include "QNGlobalVariable.h"
#include "QNLog.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks the counters header on three levels: the view model fed with plain maps, the header
// controller pushed as a page of its own, and the whole ECWorkBenchViewController that holds it.
// The scene, the permission codes and the store id are shared global state; init sets a store with
// full rights, and the tests then change what they need. Answers come from the local gateway's
// fixtures, and the tests wait on request counts, label texts, toasts or log lines to know that
// one was handled. Taps are followed through the CTMediator call observer, which records target,
// action and parameters.
const QString kECHeaderDisposeRoute = QStringLiteral("/zodud/ec/basicMsg/needDisposeOrderCount");
const QString kECHeaderPickupRoute = QStringLiteral("/zodud/ec/selfPickup/statSelfPickupOrderNum");
// Codes are separated by semicolons. Beside App#work, order#all governs the left counter in the
// store scenes, rights#all the right one, and ztorder both counters at a pickup point; the rows
// below leave codes out to get a dash or a refusal.
const QString kECHeaderAllCodes =
    QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all;zoDud#work.ztorder");
constexpr int kECHeaderWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// m_toasts and m_calls are filled by handlers installed once in initTestCase and emptied by init,
// so each test and data row sees only its own entries.
class tst_ECWorkBenchBusinessHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_toasts;
    QList<std::pair<QString, QVariantMap>> m_calls;

    static void setScene(int scene) { ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene); }
    static void setPermissions(const QString &keys)
    {
        QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // The account chosen at sign-in.
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3005"), QString(), QStringLiteral("测试电商商家"),
                                                 QString(), QStringLiteral("5005"));
        QNBaseWorkbenchViewModel::setToastHandler([this](const QString &message) { m_toasts << message; });
        // The observer captures this and the mediator is a shared instance, so cleanupTestCase has
        // to remove it before the test object is gone.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Both lists are emptied after the reset, so anything they gather during it does not count
        // for the next test.
        m_toasts.clear();
        m_calls.clear();
        ECTestStore::actAsStore(kECHeaderAllCodes);
        // A chosen store has its name too: the workbench asks for a store otherwise.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
    }

    // Each row gives the scene, the stored codes and the raw answer data, then the two counter
    // texts expected. Permission outranks the value: a counter without its right shows a dash even
    // when the data holds a number.
    void counts_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("rights");
        const QVariantMap store{{"needDeliveryOrderCount", 12}, {"needDealRightsCount", 3}};
        const QVariantMap pickup{{"unChargedOffNum", 5}, {"chargedOffNum", "27"}};
        QTest::newRow("store, all rights") << 1 << kECHeaderAllCodes << store << "12" << "3";
        QTest::newRow("store, no after-sale right") << 2 << "App#work;zoDud#work.order#all" << store << "12" << "-";
        QTest::newRow("store, no order right") << 1 << "App#work;zoDud#work.rights#all" << store << "-" << "3";
        QTest::newRow("missing after-sale count") << 1 << kECHeaderAllCodes
                                                  << QVariantMap{{"needDeliveryOrderCount", 4}} << "4" << "0";
        QTest::newRow("null counts") << 1 << kECHeaderAllCodes
                                     << QVariantMap{{"needDeliveryOrderCount", QVariant::fromValue(nullptr)},
                                                    {"needDealRightsCount", QVariant::fromValue(nullptr)}}
                                     << "0" << "0";
        // A text of digits is read as its number and a fraction is cut, not rounded: 2.9 gives 2.
        QTest::newRow("numbers as text and fractions") << 1 << kECHeaderAllCodes
                                                       << QVariantMap{{"needDeliveryOrderCount", "8"}, {"needDealRightsCount", 2.9}}
                                                       << "8" << "2";
        // Text that is no number and a number far beyond the integer range both read 0 rather than
        // some overflowed value.
        QTest::newRow("wrong types") << 1 << kECHeaderAllCodes
                                     << QVariantMap{{"needDeliveryOrderCount", "很多"}, {"needDealRightsCount", 1e300}}
                                     << "0" << "0";
        QTest::newRow("pickup point") << 3 << kECHeaderAllCodes << pickup << "5" << "27";
        QTest::newRow("pickup, null pending") << 3 << kECHeaderAllCodes
                                              << QVariantMap{{"unChargedOffNum", QVariant::fromValue(nullptr)}}
                                              << "0" << "0";
        // At a pickup point one code governs both counters, so order#all does not help the left
        // one.
        QTest::newRow("pickup without right") << 3 << "App#work;zoDud#work.order#all" << pickup << "-" << "-";
        // The store data has none of the pickup keys, so both counts are missing and read 0
        // instead of 12 and 3.
        QTest::newRow("pickup reads its own keys") << 3 << kECHeaderAllCodes << store << "0" << "0";
        QTest::newRow("no permissions stored") << 1 << "" << store << "-" << "-";
    }
    // Tests the view model alone, with no page and no request: loadCountData takes the map
    // straight from the row.
    void counts()
    {
        QFETCH(int, scene);
        QFETCH(QString, codes);
        QFETCH(QVariantMap, data);
        QFETCH(QString, orders);
        QFETCH(QString, rights);
        setScene(scene);
        // Empty stands for a key that is not stored, which is not the same as storing an empty
        // text, so the key is removed.
        if (codes.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            setPermissions(codes);
        ECWorkBenchBusinessHeaderViewModel model;
        QCOMPARE(model.isPointVerication(), scene == 3);
        model.loadCountData(data);
        QCOMPARE(model.ordersCount(), orders);
        QCOMPARE(model.rightsCount(), rights);
    }

    // The header loads from the fixture store's host: scene 1 the orders to ship (store 7001's
    // twelve "待发货" orders) and the after-sale cases (its seventeen "待商家处理"), scene 3 the pickup orders; a store whose counts are null shows 0.
    void loadsFromGateway_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("texts"); // left number, left title, right number, right title
        QTest::newRow("merchant") << 1 << "7001" << kECHeaderDisposeRoute
                                  << QStringList{"12", "待发货订单", "17", "待处理售后"};
        QTest::newRow("store") << 2 << "7001" << kECHeaderDisposeRoute
                               << QStringList{"12", "待发货订单", "17", "待处理售后"};
        // The store is the same 7001; only the scene changes the route, the titles and the
        // numbers.
        QTest::newRow("pickup point") << 3 << "7001" << kECHeaderPickupRoute
                                      << QStringList{"5", "待核销订单", "27", "已核销订单"};
        QTest::newRow("null counts") << 1 << "7003" << kECHeaderDisposeRoute
                                     << QStringList{"0", "待发货订单", "0", "待处理售后"};
        QTest::newRow("empty answer, pickup") << 3 << "7004" << kECHeaderPickupRoute
                                              << QStringList{"0", "待核销订单", "0", "已核销订单"};
    }
    // Pushes the whole workbench page and follows one load from the request to the labels. Scene
    // and store are set first, because the load starts from showing the page and the test never
    // calls it itself.
    void loadsFromGateway()
    {
        QFETCH(int, scene);
        QFETCH(QString, store);
        QFETCH(QString, route);
        QFETCH(QStringList, texts);
        setScene(scene);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        auto *page = m_stage.push(new ECWorkBenchViewController);
        ECWorkBenchBusinessHeaderController *header = page->headerController();
        QVERIFY(header);
        QCOMPARE(header->headerHeight(), 150.0);
        QTRY_COMPARE(page->headerView()->height(), 150);
        // Before the answer the counters read "0" and the titles are those of the scene already.
        QCOMPARE(header->ordersTitleLabel()->text(), texts.at(1));
        QCOMPARE(header->rightsTitleLabel()->text(), texts.at(3));
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(route), 1, kECHeaderWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(header->rightsLabel()->text(), texts.at(2), kECHeaderWaitMs);
        QCOMPARE(header->ordersLabel()->text(), texts.at(0));
        QCOMPARE(m_stage.gateway()->lastParam(route).value(QStringLiteral("storeId")).toString(), store);
        QN_REACHABLE(header->ordersButton());
        QVERIFY(m_stage.popToRoot());
    }

    // No rights kept yet: the page is on screen before the gateway grants the workbench, and its
    // counters load once the grant arrives, not only at the next appearance.
    void loadsWhenGrantedAfterShowing()
    {
        ECTestStore::actAsStore();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        auto *page = m_stage.push(new ECWorkBenchViewController);
        // The header comes with the grant.
        QTRY_VERIFY_WITH_TIMEOUT(page->isHaveWorkbenchJurisdiction(), kECHeaderWaitMs);
        ECWorkBenchBusinessHeaderController *header = page->headerController();
        QVERIFY(header);
        QTRY_COMPARE_WITH_TIMEOUT(header->ordersLabel()->text(), QStringLiteral("12"), kECHeaderWaitMs);
        QCOMPARE(header->rightsLabel()->text(), QStringLiteral("17"));
        // Leaves time for a second request; the count of 1 then shows that showing the page and
        // the grant together cause one load.
        QTest::qWait(100);
        QCOMPARE(m_stage.gateway()->count(kECHeaderDisposeRoute), 1);
        QVERIFY(m_stage.popToRoot());
    }

    // Scenes without the counters header, a guide in the store scene among them.
    void noHeaderElsewhere_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("codes");
        QTest::newRow("no scene") << 0 << kECHeaderAllCodes;
        QTest::newRow("group buy") << 4 << kECHeaderAllCodes;
        QTest::newRow("scene 6") << 6 << kECHeaderAllCodes;
        // Scene 2 has the header with the same codes in the tests above; the added guider code
        // alone takes it away.
        QTest::newRow("guide") << 2 << kECHeaderAllCodes + QStringLiteral(";zoDud#work.guider#all");
    }
    void noHeaderElsewhere()
    {
        QFETCH(int, scene);
        QFETCH(QString, codes);
        setScene(scene);
        setPermissions(codes);
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QVERIFY(!page->headerController());
        // Shows that the workbench itself is granted, so the missing header comes from the scene
        // or the guider code and not from a missing right.
        QVERIFY(page->isHaveWorkbenchJurisdiction());
        QCOMPARE(m_stage.gateway()->count(kECHeaderDisposeRoute) + m_stage.gateway()->count(kECHeaderPickupRoute), 0);
        QVERIFY(m_stage.popToRoot());
    }

    // Without a workbench id nothing is asked; a failed load only logs and keeps the numbers.
    void noStoreOrFailureKeepsTexts()
    {
        auto *header = new ECWorkBenchBusinessHeaderController;
        m_stage.push(header);
        // Two dashes stand for nothing loaded yet; a single dash stands for a missing right.
        QCOMPARE(header->ordersLabel()->text(), QStringLiteral("--"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        header->doingLoadMessage();
        QTest::qWait(50);
        QCOMPARE(m_stage.gateway()->count(kECHeaderDisposeRoute), 0);

        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        header->doingLoadMessage();
        QTRY_COMPARE_WITH_TIMEOUT(header->ordersLabel()->text(), QStringLiteral("12"), kECHeaderWaitMs);
        // Replaces the good answer for the same route, so the next load fails with a business
        // error after one that succeeded.
        m_stage.gateway()->setFixture(kECHeaderDisposeRoute,
                                      QJsonObject{{"errcode", "30001"}, {"errmsg", "统计服务繁忙"}});
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        header->doingLoadMessage();
        // The log line is the sign that the failed answer was handled; comparing the labels
        // earlier would prove nothing, since they still show the first load.
        QTRY_VERIFY_WITH_TIMEOUT(lines.join(QLatin1Char('\n')).contains(QStringLiteral("统计服务繁忙")), kECHeaderWaitMs);
        QNLogging::setSink({});
        QCOMPARE(header->ordersLabel()->text(), QStringLiteral("12"));
        QCOMPARE(header->rightsLabel()->text(), QStringLiteral("17"));
        // An error answer from the service raises no toast, unlike the unreadable data of the next
        // test.
        QVERIFY(m_toasts.isEmpty());
        QVERIFY(m_stage.popToRoot());
    }

    // Counts that cannot be read (the data a text or a list, a count a record or a list) are
    // not shown as "0": the counters keep what they showed and a toast says the data could not
    // be loaded. The pickup point reads its own route the same way.
    void unreadableCountsKeepTheTexts_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("data is a text") << 1 << QJsonValue("12");
        QTest::newRow("data is a list") << 1 << QJsonValue(QJsonArray{12, 3});
        QTest::newRow("data is a number") << 1 << QJsonValue(12);
        // The second count, 2, is readable, yet the right counter must not show it: one bad count
        // rejects the whole answer.
        QTest::newRow("count is a record")
            << 1 << QJsonValue(QJsonObject{{"needDeliveryOrderCount", QJsonObject{{"n", 1}}}, {"needDealRightsCount", 2}});
        // A missing order count would read 0 by itself; the list beside it is what makes the
        // answer unreadable.
        QTest::newRow("count is a list") << 1 << QJsonValue(QJsonObject{{"needDealRightsCount", QJsonArray{2}}});
        QTest::newRow("pickup count is a list") << 3 << QJsonValue(QJsonObject{{"unChargedOffNum", QJsonArray{1}}});
    }
    // Loads a good answer first so the labels hold known numbers, then swaps the fixture and loads
    // again. A label that fell back to 0 or to the dashes would then differ.
    void unreadableCountsKeepTheTexts()
    {
        QFETCH(int, scene);
        QFETCH(QJsonValue, data);
        setScene(scene);
        auto *header = new ECWorkBenchBusinessHeaderController;
        m_stage.push(header);
        header->doingLoadMessage();
        const QString loaded = scene == 3 ? QStringLiteral("5") : QStringLiteral("12");
        QTRY_COMPARE_WITH_TIMEOUT(header->ordersLabel()->text(), loaded, kECHeaderWaitMs);
        const QString rights = header->rightsLabel()->text();
        QVERIFY(m_toasts.isEmpty());

        const QString route = scene == 3 ? kECHeaderPickupRoute : kECHeaderDisposeRoute;
        // The errcode is the success one, so the answer passes as a success and only its data is
        // at fault.
        m_stage.gateway()->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        header->doingLoadMessage();
        // Waits for the list to hold this one message, which also marks the point where the second
        // answer has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts, QStringList{QStringLiteral("数据加载失败，请稍后重试")}, kECHeaderWaitMs);
        QVERIFY(header->ordersLabel()->isVisible());
        QCOMPARE(header->ordersLabel()->text(), loaded);
        QCOMPARE(header->rightsLabel()->text(), rights);
        QVERIFY(m_stage.popToRoot());
    }

    // Taps: the list each counter opens through the transaction module, the tracking event of
    // the left counter outside a pickup point, and the toasts when the tap may not open.
    void taps_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantMap>("parameter");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("orders") << 1 << kECHeaderAllCodes << "7001" << true << "VAVIrezorir_Transaction/orderManage"
                                << QVariantMap{{"detaultFilterType", 1}} << "" << true;
        QTest::newRow("after-sale") << 2 << kECHeaderAllCodes << "7001" << false << "VAVIrezorir_Transaction/rightManage"
                                    << QVariantMap() << "" << false;
        // Both pickup counters open the same list; selectIndex 1 or 2 chooses the pending or the
        // verified part.
        QTest::newRow("pickup pending") << 3 << kECHeaderAllCodes << "7001" << true
                                        << "VAVIrezorir_Transaction/verificationManage"
                                        << QVariantMap{{"selectIndex", 1}} << "" << false;
        QTest::newRow("pickup verified") << 3 << kECHeaderAllCodes << "7001" << false
                                         << "VAVIrezorir_Transaction/verificationManage"
                                         << QVariantMap{{"selectIndex", 2}} << "" << false;
        // The tracking event is expected although the tap is refused, so it must not depend on the
        // right; the row without a store expects the same.
        QTest::newRow("no order right") << 1 << "App#work;zoDud#work.rights#all" << "7001" << true << ""
                                        << QVariantMap() << "订单权限暂未开通" << true;
        QTest::newRow("no after-sale right") << 1 << "App#work;zoDud#work.order#all" << "7001" << false << ""
                                             << QVariantMap() << "售后权限暂未开通" << false;
        QTest::newRow("no pickup right") << 3 << "App#work;zoDud#work.order#all" << "7001" << true << ""
                                         << QVariantMap() << "自提订单权限暂未开通" << false;
        QTest::newRow("no store") << 1 << kECHeaderAllCodes << "" << true << "" << QVariantMap() << "请选择门店" << true;
    }
    void taps()
    {
        QFETCH(int, scene);
        QFETCH(QString, codes);
        QFETCH(QString, store);
        QFETCH(bool, left);
        QFETCH(QString, call);
        QFETCH(QVariantMap, parameter);
        QFETCH(QString, toast);
        QFETCH(bool, tracked);
        setScene(scene);
        setPermissions(codes);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        auto *header = new ECWorkBenchBusinessHeaderController;
        m_stage.push(header);
        // Pushing the page may already have gone through the mediator; only calls made by the tap
        // should count.
        m_calls.clear();
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        QN_TAP(left ? header->ordersButton() : header->rightsButton());
        QNLogging::setSink({});
        QList<std::pair<QString, QVariantMap>> opened;
        // Calls to other targets are left out, so only those that open a transaction list are
        // counted. as_const keeps the loop from detaching the list.
        for (const auto &entry : std::as_const(m_calls))
            if (entry.first.startsWith(QStringLiteral("VAVIrezorir_Transaction/")))
                opened << entry;
        if (call.isEmpty()) {
            QVERIFY(opened.isEmpty());
            QCOMPARE(m_toasts, QStringList{toast});
        } else {
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.first().first, call);
            // A copy, because take removes superController from it. What remains must match the
            // parameter column in size and values, so an extra parameter fails too.
            QVariantMap sent = opened.first().second;
            QCOMPARE(qvariant_cast<QObject *>(sent.take(QStringLiteral("superController"))), header);
            // Compared as integers, so the number type inside the variant does not matter.
            for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
                QCOMPARE(sent.value(it.key()).toLongLong(), it.value().toLongLong());
            QCOMPARE(sent.size(), parameter.size());
            QVERIFY(m_toasts.isEmpty());
        }
        QCOMPARE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("todeliver")), tracked);
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkBenchBusinessHeader)
#include "tst_ECWorkBenchBusinessHeader.moc"
