// "同城配送" of a cycle purchase against the sandbox gateway, as a merchant does it: the cycle
// city send page looks the store's settings up, reads the ship detail and embeds the store's
// delivery service page (store 7001) or, after a failed lookup, the own rider's; the period menu
// offers the periods waiting for their send; the send goes through the confirmation with the
// chosen period, hands the order back and leaves to the page that opened the cycle city send page
// (found by identity), also from the own rider's page opened by "自己配送"; an order without a
// period to send gets a toast and sends nothing; a by-name opener cannot start a re-send.

#include "ECCitySendGoodController.h"
#include "ECCityUserSendGoodController.h"
#include "ECCityUserSendGoodHeaderView.h"
#include "ECCycleCityControlController.h"
#include "ECOrderCityViewModel.h"
#include "ECOrderDetailController.h"
#include "ECTestOrders.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCallManagerVC.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "PZThemeManager.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QN_Title_Detail_Arrows.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
const QString kCCSLookup = QStringLiteral("/zodud/ec/basicMsg/deliveryCompany");
const QString kCCSCreate = QStringLiteral("/zodud/ec/order/createCityDeliveryOrder");
const QString kCCSDetail = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kCCSOrderDetail = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kCCSCycle = QStringLiteral("2026121800000047");
const QString kCCSNothingDue = QStringLiteral("2026121800000048");
constexpr int kCCSWaitMs = QNTestRunner::kPatienceMs;

QNCommonCellModelPtr ccsRow(const QString &key, const QString &value, const QString &type = QStringLiteral("show"))
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(type);
    row->showUnderLine = true;
    return row;
}

// The rows the order-operation table hands over for a cycle purchase.
QList<QNCommonCellModelPtr> ccsRows()
{
    return {ccsRow("配送周期", "每周一送"), ccsRow("当前期数", ""), ccsRow("送达时间", ""),
            ccsRow("收货人", "张三"), ccsRow("手机号码", "13800000006", "tel")};
}
} // namespace

class tst_ECCycleCitySend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QList<QUrl> m_dialled;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }

    // The cycle city send page on top with its page embedded and nothing more on its way.
    ECCycleCityControlController *controlOnTop()
    {
        ECCycleCityControlController *control = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return stackSettled() && (control = qobject_cast<ECCycleCityControlController *>(top()))
                    && control->sendPage() && QNTestTransfers::running() == 0 && !control->isLoadingShown();
            }))
            return nullptr;
        QCoreApplication::processEvents();
        return control;
    }

    ECCycleCityControlController *openByName(const QString &orderNo, const QVariantMap &extra = {})
    {
        QVariantMap params{{"orderNo", orderNo},
                           {"filterType", qint64(20)},
                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 3))},
                           {"keyValues", QVariant::fromValue(ccsRows())}};
        params.insert(extra);
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECCycleCityControlController"), params);
        return controlOnTop();
    }


    QJsonObject business(const QString &route) const { return ECTestOrders::cityBusiness(*m_gateway, route); }

    static QN_Title_Detail_Arrows *periodCell(QNTableView *table, const QNIndexPath &path)
    {
        return qobject_cast<QN_Title_Detail_Arrows *>(table->cellForRowAtIndexPath(path));
    }

    static QString rowValue(const QList<QNCommonCellModelPtr> &rows, const QString &key)
    {
        for (const QNCommonCellModelPtr &row : rows)
            if (row->key() == key)
                return row->value;
        return QStringLiteral("<none>");
    }

    // A ship detail of periods (id, state) in the server's order.
    static QJsonObject periodsAnswer(const QList<QPair<QString, int>> &periods)
    {
        QJsonArray list;
        int number = 0;
        for (const auto &period : periods) {
            ++number;
            list.append(QJsonObject{{"id", period.first},
                                    {"packageNum", number},
                                    {"packageName", QStringLiteral("第%1期").arg(number)},
                                    {"packageStatus", period.second},
                                    {"expectDeliveryTime", QStringLiteral("2026-12-2%1").arg(number)}});
        }
        return QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                           {"data", QJsonObject{{"orderNo", "2026121800000099"}, {"logisticsOrderList", list}}}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled << url;
            return true;
        });
    }

    void cleanupTestCase()
    {
        QNCallManagerVC::setUrlOpener({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        m_dialled.clear();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
    }

    // From the order detail's "同城配送": the store's delivery service page with the one period
    // waiting (第4期); the send names it, the detail reads the order again and is on top.
    void sendAPeriodToTheStoreService()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kCCSCycle);
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && detail->buttonsView() && QNTestTransfers::running() == 0, kCCSWaitMs);
        QNButton *city = ECTestOrders::barButton(detail->buttonsView(), QStringLiteral("同城配送"));
        QVERIFY(city);
        QN_TAP(city);
        ECCycleCityControlController *control = controlOnTop();
        QVERIFY(control);
        QCOMPARE(control->windowTitle(), QStringLiteral("发货详情"));
        QCOMPARE(m_gateway->count(kCCSLookup), 1);
        QCOMPARE(m_gateway->lastParam(kCCSDetail).value("orderNo").toString(), kCCSCycle);
        auto *page = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(page);
        QVERIFY(!page->isRecreate);
        QCOMPARE(page->logisticsOrderList.size(), 4);
        QCOMPARE(page->viewModel()->cyclePurchaseMenuTitles, (QStringList{"第4期", "取消"}));
        QCOMPARE(page->sendButton()->currentTitle(), QStringLiteral("发单"));
        QTRY_VERIFY(periodCell(page->tableView(), {1, 1}));
        QCOMPARE(periodCell(page->tableView(), {1, 1})->cellDetail(), QStringLiteral("第4期"));
        QCOMPARE(rowValue(page->keyValues, "送达时间"), QStringLiteral("2027-01-08"));

        const int detailReads = m_gateway->count(kCCSOrderDetail);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCCSCreate), 1, kCCSWaitMs);
        QCOMPARE(business(kCCSCreate),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", kCCSCycle}, {"deliveryOrderId", "D204700004"}}}},
                              {"isRecreate", false},
                              {"selfDelivery", false}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("发单成功")));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == detail, kCCSWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCCSOrderDetail) > detailReads, kCCSWaitMs);

        // The period went: nothing waits any more, the next visit has no period to offer.
        ECCycleCityControlController *again = openByName(kCCSCycle);
        QVERIFY(again);
        QCOMPARE(again->sendPage()->viewModel()->cyclePurchaseMenuTitles, QStringList{"取消"});
    }

    // The menu offers the waiting periods in the server's order, the last chosen; "取消" and
    // the chosen period change nothing, another one changes the row, its time and the period sent.
    void periodMenu_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the first period") << 0 << "第1期" << "2026-12-21" << "P1";
        QTest::newRow("the one chosen") << 1 << "第3期" << "2026-12-23" << "P3";
        QTest::newRow("取消") << 2 << "第3期" << "2026-12-23" << "P3";
    }

    void periodMenu()
    {
        QFETCH(int, pick);
        QFETCH(QString, shown);
        QFETCH(QString, time);
        QFETCH(QString, sent);
        m_gateway->setFixture(kCCSDetail, periodsAnswer({{"P1", 1}, {"P2", 2}, {"P3", 1}, {"P4", 0}}));
        m_gateway->setFixture(kCCSCreate, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        ECCycleCityControlController *control = openByName(QStringLiteral("2026121800000099"));
        QVERIFY(control);
        auto *page = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(page);
        QTRY_VERIFY(periodCell(page->tableView(), {1, 1}));
        QCOMPARE(periodCell(page->tableView(), {1, 1})->cellDetail(), QStringLiteral("第3期"));
        QN_TAP_ROW(page->tableView(), {1, 1});
        QNFilterViewController *menu = page->existingPeriodMenu();
        QVERIFY(menu);
        QVERIFY(menu->enableTableViewScroll());
        QTRY_VERIFY(menu->isVisible() && !menu->isAnimating());
        QCOMPARE(menu->tableView()->numberOfRowsInSection(0), 3);
        QN_TAP_ROW(menu->tableView(), {0, pick});
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(periodCell(page->tableView(), {1, 1})->cellDetail(), shown);
        QCOMPARE(rowValue(page->keyValues, "送达时间"), time);

        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCCSCreate), 1, kCCSWaitMs);
        const QJsonArray list = business(kCCSCreate).value("orderList").toArray();
        QCOMPARE(list.first().toObject().value("deliveryOrderId").toString(), sent);
    }

    // "自己配送": the own rider's page for the same order starts from the default period again,
    // sends with the typed remark and selfDelivery on, and both pages leave with the cycle city
    // send page: the page that opened it is on top.
    void ownRiderFromSelfDelivery()
    {
        QWidget *opener = top();
        ECCycleCityControlController *control = openByName(kCCSCycle);
        QVERIFY(control);
        auto *service = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(service);
        // Outlined half a point in "kMain_four": one device pixel.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(service->selfDeliveryButton(), 2),
                                        PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"))),
                 1);
        QN_TAP(service->selfDeliveryButton());
        ECCityUserSendGoodController *rider = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (rider = qobject_cast<ECCityUserSendGoodController *>(top())), kCCSWaitMs);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(rider->windowTitle(), QStringLiteral("发货详情"));
        QCOMPARE(rider->viewModel()->cyclePurchaseMenuTitles, (QStringList{"第4期", "取消"}));
        QCOMPARE(rider->sendGoodBtn()->text(), QStringLiteral("发单"));
        QNPlaceholderTextView *box = rider->headerView()->textView();
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->isPlaceHolderVisible());
        QN_TYPE(box, QStringLiteral("放门卫"));
        QN_TAP(rider->sendGoodBtn());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCCSCreate), 1, kCCSWaitMs);
        QCOMPARE(business(kCCSCreate),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", kCCSCycle}, {"deliveryOrderId", "D204700004"}}}},
                              {"remark", "放门卫"},
                              {"isRecreate", false},
                              {"selfDelivery", true}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("发单成功")));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == opener, kCCSWaitMs);
        QCOMPARE(nav()->viewControllers().size(), 1);
    }

    // After a failed lookup the own rider's page is embedded; its empty box is sent as "", a
    // "tel" row dials, and the send leaves to the opener.
    void ownRiderAfterAFailedLookup()
    {
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("配送设置查询失败");
        m_gateway->setBehaviour(kCCSLookup, refused);
        QWidget *opener = top();
        ECCycleCityControlController *control = openByName(kCCSCycle);
        QVERIFY(control);
        auto *rider = qobject_cast<ECCityUserSendGoodController *>(control->sendPage());
        QVERIFY(rider);
        QTRY_VERIFY(periodCell(rider->tableView(), {0, 1}));
        QCOMPARE(periodCell(rider->tableView(), {0, 1})->cellDetail(), QStringLiteral("第4期"));
        QN_TAP_ROW(rider->tableView(), {0, 4});
        QTRY_COMPARE(m_dialled.size(), 1);
        QVERIFY(m_dialled.first().toString().contains(QStringLiteral("13800000006")));
        QN_TAP(rider->sendGoodBtn());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCCSCreate), 1, kCCSWaitMs);
        const QJsonObject sent = business(kCCSCreate);
        QVERIFY(sent.contains("remark"));
        QCOMPARE(sent.value("remark").toString(QStringLiteral("absent")), QString());
        QCOMPARE(sent.value("selfDelivery"), QJsonValue(true));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == opener, kCCSWaitMs);
    }

    // No period can go now (048): a toast, no question, nothing sent.
    void noPeriodToSend()
    {
        ECCycleCityControlController *control = openByName(kCCSNothingDue);
        QVERIFY(control);
        auto *page = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(page);
        QCOMPARE(page->viewModel()->cyclePurchaseMenuTitles, QStringList{"取消"});
        QN_TAP(page->sendButton());
        QVERIFY(QNTestToast::appears(ECOrderCityViewModel::noDispatchablePeriodMessage()));
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kCCSCreate), 0);
        QCOMPARE(top(), static_cast<QWidget *>(control));
    }

    // Cancelling the question sends nothing; a refused send keeps the page as it was.
    void cancelledOrRefusedKeepsThePage()
    {
        ECCycleCityControlController *control = openByName(kCCSCycle);
        QVERIFY(control);
        auto *page = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(page);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("取消")));
        QCOMPARE(m_gateway->count(kCCSCreate), 0);
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("30020");
        refused.errmsg = QStringLiteral("该期不能同城配送");
        m_gateway->setBehaviour(kCCSCreate, refused);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QVERIFY(QNTestToast::appears(QStringLiteral("该期不能同城配送")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(top(), static_cast<QWidget *>(control));
        QVERIFY(page->isVisible());
    }

    // A by-name opener's package id never turns the page into a re-send.
    void byNameCannotResend()
    {
        ECCycleCityControlController *control = openByName(kCCSCycle, {{"deliveryOrderId", "D204700003"}});
        QVERIFY(control);
        QVERIFY(control->deliveryOrderId.isEmpty());
        QCOMPARE(control->windowTitle(), QStringLiteral("发货详情"));
        QVERIFY(!control->sendPage()->isRecreate);
        QCOMPARE(control->keyValues.size(), ccsRows().size());
    }

    // A re-send from an in-app caller: one request (the settings), no period menu, the handed-in
    // period sent with isRecreate.
    void resendOfAPeriod()
    {
        m_gateway->setFixture(kCCSCreate, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        QWidget *opener = top();
        ECCycleCityControlController::open(top(), {kCCSCycle, qint64(20), ccsRows(), QNIndexPath::indexPathForRow(0, 3),
                                                   QStringLiteral("D204700003")},
                                           false);
        ECCycleCityControlController *control = controlOnTop();
        QVERIFY(control);
        QCOMPARE(control->windowTitle(), QStringLiteral("重新发单"));
        QCOMPARE(m_gateway->count(kCCSDetail), 0);
        auto *page = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(page);
        QVERIFY(page->isRecreate);
        QVERIFY(page->logisticsOrderList.isEmpty());
        QCOMPARE(page->sendButton()->currentTitle(), QStringLiteral("重新发单"));
        QN_TAP_ROW(page->tableView(), {1, 1});
        QVERIFY(!page->existingPeriodMenu());
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定重新发单?"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCCSCreate), 1, kCCSWaitMs);
        QCOMPARE(business(kCCSCreate),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", kCCSCycle}, {"deliveryOrderId", "D204700003"}}}},
                              {"isRecreate", true},
                              {"selfDelivery", false}}));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == opener, kCCSWaitMs);
    }

    // A refused, malformed or mistyped ship detail: a message, nothing embedded, no crash.
    void failedShipDetailEmbedsNothing_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<bool>("wrongTypes");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "2001" << false << false << "订单不存在";
        QTest::newRow("not JSON") << "" << true << false << "";
        QTest::newRow("every field of another kind") << "" << false << true << "";
    }

    void failedShipDetailEmbedsNothing()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QFETCH(bool, wrongTypes);
        QFETCH(QString, message);
        SandboxGateway::Behaviour fault;
        fault.errcode = errcode;
        fault.errmsg = message;
        fault.malformedBody = malformed;
        fault.wrongTypes = wrongTypes;
        m_gateway->setBehaviour(kCCSDetail, fault);
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECCycleCityControlController"),
                                          {{"orderNo", QStringLiteral("2026121800000098")}});
        ECCycleCityControlController *control = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (control = qobject_cast<ECCycleCityControlController *>(top())), kCCSWaitMs);
        QVERIFY(QNTestToast::appears(message.isEmpty() ? QString() : message));
        QTRY_VERIFY(!control->isLoadingShown());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (!wrongTypes)
            QVERIFY(!control->sendPage());
    }
};

QN_TEST_MAIN(tst_ECCycleCitySend)
#include "tst_ECCycleCitySend.moc"
