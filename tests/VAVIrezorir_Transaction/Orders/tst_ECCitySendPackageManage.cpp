// "同城配送" of an ordinary order against the sandbox gateway, as a merchant does it: the frame
// looks the store's city-delivery settings up, then loads the packages and shows one tab per
// package (the store's delivery service, or the own rider after a failed lookup); the send
// through the confirmation, its toast, the order list row and the order detail told which order
// changed, and the page gone; "自己配送" with a remark; a refused send keeping the page; the re-send
// of a package whose rider cancelled; and the pages' own rules (notice bar, dialling, leaving by
// identity).

#include "ECBeachCitySendGoodController.h"
#include "ECBeachCityUserSendGoodController.h"
#include "ECBeachCityUserSendGoodHeaderView.h"
#include "ECCitySendPackageManageController.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// The gateway's call counts, last parameters, refusals and held answers are all looked up by these
// exact paths.
const QString kCitySendLookup = QStringLiteral("/zodud/ec/basicMsg/deliveryCompany");
const QString kCitySendCreate = QStringLiteral("/zodud/ec/order/createCityDeliveryOrder");
const QString kCitySendDetail = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kCitySendRowRead = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
// The three orders differ in how they are packed: the first has no package yet and gives one tab
// for the whole order, the second has two packages and so two tabs, the third has one package that
// is sent again.
const QString kCitySendWhole = QStringLiteral("2026121800000042");
const QString kCitySendSplit = QStringLiteral("2026121800000043");
const QString kCitySendAgain = QStringLiteral("2026121800000045");
constexpr int kCitySendWaitMs = QNTestRunner::kPatienceMs;
// Serves both as the order list's filter and as the filterType handed to the frame, which each tab
// must then carry unchanged.
constexpr int kCitySendWaitingTab = 20;

// Builds one key/value row for a page under test. The type decides what a tap does: "show", the
// default, is inert, while "tel" makes the row dial its value.
QNCommonCellModelPtr citySendRow(const QString &key, const QString &value, const QString &type = QStringLiteral("show"))
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(type);
    return row;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, calls init() before each of them
// and before each data row, and feeds a slot from its _data twin. One stage and one gateway serve
// the whole run, so a test must not count on what an earlier one left behind.
class tst_ECCitySendPackageManage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Belongs to the stage and is null until initTestCase() has started it.
    SandboxGateway *m_gateway = nullptr;
    // Filled by the URL opener set in initTestCase() and emptied before each test, so its size is
    // the number of calls the current test caused.
    QList<QUrl> m_dialled;

    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }

    // The frame on top with its tabs built and nothing more on its way.
    ECCitySendPackageManageController *frameOnTop(int tabs)
    {
        // The QTRY macros end in a bare "return;" when they fail, which does not compile in a
        // function that returns a pointer. Each one therefore sits in a lambda called on the spot:
        // the failure is recorded for the test, but only the lambda is left.
        ECCitySendPackageManageController *frame = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((frame = qobject_cast<ECCitySendPackageManageController *>(top())) != nullptr,
                                     kCitySendWaitMs);
        }();
        // Needed because a failed wait above left just its lambda and execution went on with a
        // null frame.
        if (!frame)
            return nullptr;
        // First the push has to come to rest, then the tabs, the transfers and the loading state
        // are waited for. A failure in one of these waits is recorded, yet the frame is still
        // returned, so a caller's QVERIFY(frame) tells only whether a frame was on top.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kCitySendWaitMs); }();
        // With 0 expected tabs this holds at once, and the two waits after it are what lets a
        // failing load finish.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(frame->subViewControllersArray().size(), tabs, kCitySendWaitMs); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kCitySendWaitMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!frame->isLoadingShown(), kCitySendWaitMs); }();
        // Delivers events still queued by the last change, such as layout, before a test reads
        // geometry or taps.
        QCoreApplication::processEvents();
        return frame;
    }

    // Null when the frame has no tab at the selected index or the tab is of a different class:
    // value() gives a null pointer out of range and the cast passes null on. Callers cast the
    // result once more to the page they expect and verify that.
    ECBaseBeachCitySendGoodsController *shownTab(ECCitySendPackageManageController *frame)
    {
        return qobject_cast<ECBaseBeachCitySendGoodsController *>(
            frame->subViewControllersArray().value(frame->selectedIndex()));
    }


    // Takes the path of a merchant: list, operation button in the order's row, frame. Returns null
    // as soon as one step fails. The list is written to the out parameter before the first wait,
    // so it is set even then.
    ECCitySendPackageManageController *openFromList(const QString &orderNo, int tabs, ECOrderListController **list)
    {
        // The waiting tab searched for the order (it lies beyond the tab's first page).
        auto *page = new ECOrderListController;
        // The filter and the search are set before the page is pushed and reloaded, so that the
        // reload below already asks for this one order.
        page->filterType = kCitySendWaitingTab;
        page->searchType = 4;
        page->searchString = orderNo;
        m_stage.push(page);
        page->filtrateReloadData();
        *list = page;
        // Unlike the QTRY macros, this wait hands back a bool, so a timeout becomes a null result.
        // Seeing the row is not enough: a transfer still running could rebuild the list under the
        // tap.
        if (!QNTestRunner::waitFor([&] {
                return ECTestOrders::shownOrders(page).contains(orderNo) && QNTestTransfers::running() == 0
                       && !page->isLoadingShown();
            }))
            return nullptr;
        if ( !QNTestInput::tap(ECTestOrders::operationButton(*list, orderNo, QStringLiteral("同城配送"))))
            return nullptr;
        return frameOnTop(tabs);
    }

    // The business part of a request as the gateway received it. Tests that compare it as a whole
    // object also fail on a key that should not have been sent.
    QJsonObject business(const QString &route) const { return ECTestOrders::cityBusiness(*m_gateway, route); }

    // Shows the service's page by itself, without the frame, so a test can choose its arguments
    // freely instead of getting them from the settings and the package load. The arguments go in
    // before the push, while the page is not yet on the stage.
    ECBeachCitySendGoodController *pushServicePage(const ECBaseBeachCitySendGoodsController::Args &args)
    {
        auto *page = new ECBeachCitySendGoodController;
        page->setArgs(args);
        m_stage.push(page);
        // In a lambda for the same reason as in frameOnTop(): the macro's bare return would not
        // fit this function's return type.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kCitySendWaitMs); }();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        // Replaces the real dialling with a recorder; returning true reports the URL as opened.
        // The lambda captures this object, which is why cleanupTestCase() has to take it out
        // again.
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
    // Puts stage, toasts and recorded calls back to a known start. The tests compare call counts
    // with exact figures and also check that certain toasts did not show, so traces of an earlier
    // test would turn both kinds of check wrong.
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        m_dialled.clear();
        // Lets requests begun by the reset or by the previous test run out, so that their answers
        // do not fall into the test that follows.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- The frame

    void tabsByOrderAndSettings_data()
    {
        // The order decides the number of tabs, the lookup decides which page class fills them,
        // and isRecreate decides the title and the package state asked for: 1 for a first send, 2
        // for a re-send.
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<bool>("isRecreate");
        QTest::addColumn<bool>("lookupFails");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("packageStatus");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<bool>("service");

        QTest::newRow("no packages, store's service") << kCitySendWhole << false << false << "拆包发货" << qint64(1)
                                                      << QStringList{"包裹1"} << true;
        QTest::newRow("two packages, store's service") << kCitySendSplit << false << false << "拆包发货" << qint64(1)
                                                       << QStringList{"包裹1", "包裹2"} << true;
        // Same order as the row above, so the tabs stay the same two; the refused lookup changes
        // just the class of the pages in them.
        QTest::newRow("lookup fails: own rider") << kCitySendSplit << false << true << "拆包发货" << qint64(1)
                                                 << QStringList{"包裹1", "包裹2"} << false;
        QTest::newRow("re-send") << kCitySendAgain << true << false << "重新发单" << qint64(2) << QStringList{"包裹1"}
                                 << true;
    }
    void tabsByOrderAndSettings()
    {
        QFETCH(QString, orderNo);
        QFETCH(bool, isRecreate);
        QFETCH(bool, lookupFails);
        QFETCH(QString, title);
        QFETCH(qint64, packageStatus);
        QFETCH(QStringList, tabs);
        QFETCH(bool, service);
        // Has to be set before the frame opens, because opening it is what sends the lookup.
        if (lookupFails) {
            SandboxGateway::Behaviour refused;
            refused.errcode = QStringLiteral("50001");
            refused.errmsg = QStringLiteral("配送设置查询失败");
            m_gateway->setBehaviour(kCitySendLookup, refused);
        }
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        ECCitySendPackageManageController::Args args;
        args.orderNo = orderNo;
        args.isRecreate = isRecreate;
        // Row 0 of section 3 is simply a recognisable value: the loop below checks that it reaches
        // every tab unchanged.
        args.indexPath = QNIndexPath::indexPathForRow(0, 3);
        args.filterType = kCitySendWaitingTab;
        QVERIFY(ECCitySendPackageManageController::open(from, args, false));
        ECCitySendPackageManageController *frame = frameOnTop(int(tabs.size()));
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), title);
        QCOMPARE(frame->titles(), tabs);
        QCOMPARE(frame->menuView()->titles(), tabs);
        // The settings first, then the packages of the state the dispatch works on.
        QCOMPARE(m_gateway->count(kCitySendLookup), 1);
        QCOMPARE(m_gateway->count(kCitySendDetail), 1);
        QCOMPARE(m_gateway->lastParam(kCitySendDetail).value("orderNo").toString(), orderNo);
        QCOMPARE(m_gateway->lastParam(kCitySendDetail).value("packageStatus").toInteger(), packageStatus);
        if (lookupFails)
            QVERIFY(QNTestToast::appears(QStringLiteral("配送设置查询失败")));
        // The tabs are compared with what the frame itself loaded, not with fixed package numbers,
        // so the test does not depend on the details of the sandbox's orders.
        const ECOrderBeatchSendModel &detail = frame->deliveryDetailViewModel()->deliveryDetailModel;
        for (int i = 0; i < tabs.size(); ++i) {
            QWidget *tab = frame->subViewControllersArray().at(i);
            QCOMPARE(qobject_cast<ECBeachCitySendGoodController *>(tab) != nullptr, service);
            QCOMPARE(qobject_cast<ECBeachCityUserSendGoodController *>(tab) != nullptr, !service);
            auto *page = qobject_cast<ECBaseBeachCitySendGoodsController *>(tab);
            QCOMPARE(page->orderNo, orderNo);
            QCOMPARE(page->isRecreate, isRecreate);
            // The page keeps filterType as a QVariant, so the expected number is wrapped to
            // compare like with like.
            QCOMPARE(page->filterType, QVariant(kCitySendWaitingTab));
            // The path is optional on the page; value_or() gives the comparison something to work
            // on even when none was handed over.
            QCOMPARE(page->indexPath.value_or(QNIndexPath()), QNIndexPath::indexPathForRow(0, 3));
            // Without packages the single tab stands for the whole order: no package number, all
            // undelivered goods, and the delivery-time row in front. With 3 shared rows such a tab
            // has 4, the time at index 0.
            if (detail.logisticsOrderList.isEmpty()) {
                QVERIFY(page->deliveryOrderId.isEmpty());
                QCOMPARE(page->goodsList.size(), detail.unDeliveryGoodsList.size());
                QCOMPARE(page->keyValues.value(0)->key(), QStringLiteral("配送时间"));
                QCOMPARE(page->keyValues.size(), detail.keyValues.size() + 1);
            } else {
                // Tab i belongs to package i, so the order of the packages in the answer is the
                // order of the tabs. Here the time row goes last: 3 shared rows give 4 with the
                // time at index 3, or stay 3 when the package has no time.
                const ECOrderBeatchLogisticsOrderModel &package = detail.logisticsOrderList.at(i);
                QCOMPARE(page->deliveryOrderId, package.ID);
                QCOMPARE(page->goodsList.size(), package.itemList.size());
                // A delivery-time row only for a package whose time is known.
                const bool timed = !package.expectDeliveryTimeStored().isEmpty();
                QCOMPARE(page->keyValues.size(), detail.keyValues.size() + (timed ? 1 : 0));
                if (timed) {
                    QCOMPARE(page->keyValues.last()->key(), QStringLiteral("配送时间"));
                    QCOMPARE(page->keyValues.last()->value, package.expectDeliveryTimeStored());
                }
                // Guards the shared rows. If a tab added its time to the frame's own list,
                // detail.keyValues would grow as well and the size check above would still hold; a
                // time row among the first ones gives it away.
                for (const QNCommonCellModelPtr &row : page->keyValues.mid(0, detail.keyValues.size()))
                    QVERIFY(row->key() != QStringLiteral("配送时间"));
            }
        }
        if (service) {
            auto *page = qobject_cast<ECBeachCitySendGoodController *>(frame->subViewControllersArray().first());
            QVERIFY(page->cityThirdLogisticsModel && page->cityThirdLogisticsModel->openThirdLogistics);
            QCOMPARE(page->sendButton()->text(), isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单"));
            QN_REACHABLE(page->ownRiderButton());
        }
        if (tabs.size() > 1) {
            // Item 1 is the second package; its rectangle is in the menu's own coordinates, which
            // is what the tap expects.
            QN_TAP(frame->menuView(), frame->menuView()->itemRect(1).center().toPoint());
            QTRY_COMPARE(frame->selectedIndex(), 1);
        }
    }

    // A failed package load leaves the page without tabs.
    void packageLoadFails()
    {
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("60001");
        refused.errmsg = QStringLiteral("订单不存在");
        m_gateway->setBehaviour(kCitySendDetail, refused);
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QVERIFY(ECCitySendPackageManageController::open(from, {kCitySendSplit, {}, {}, {}, false}, false));
        // Zero tabs are expected, but the frame itself stays on top: a failed load does not send
        // the user back.
        ECCitySendPackageManageController *frame = frameOnTop(0);
        QVERIFY(frame);
        QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
        QVERIFY(frame->titles().isEmpty());
    }

    // Parameters by name set only the keys the frame declares.
    void byNameKeysOnly()
    {
        // The page is never pushed, so the test sees the hand-over of the parameters alone.
        ECCitySendPackageManageController page;
        // Mixes declared keys with two the frame must not take: a whole order model, and a dotted
        // path that tries to reach into the view model. isRecreate arrives as the number 1 and has
        // to become true.
        const QStringList taken = page.handOffParameters({{"orderNo", kCitySendWhole},
                                                          {"isRecreate", qint64(1)},
                                                          {"expectDeliveryTime", "今天 18:00"},
                                                          {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 2))},
                                                          {"filterType", 20},
                                                          {"orderModel", QVariantMap{{"orderNo", "X"}}},
                                                          {"viewModel.orderNo", "forged"}});
        // The accepted keys come back in an order of the frame's own, neither that of the call nor
        // alphabetical, and the comparison depends on it.
        QCOMPARE(taken, (QStringList{"orderNo", "filterType", "indexPath", "expectDeliveryTime", "isRecreate"}));
        QCOMPARE(page.orderNo, kCitySendWhole);
        QVERIFY(page.isRecreate);
        QCOMPARE(page.expectDeliveryTime, QStringLiteral("今天 18:00"));
        QCOMPARE(page.indexPath->section, 2);
        // The dotted key must not have been followed into the nested object, whose order number is
        // still empty.
        QVERIFY(page.viewModel()->orderNo.isEmpty());
    }

    // ---- Sending

    // From the order list: "同城配送", "发单", the confirmation; the service gets the whole order,
    // the list re-reads its row, the frame goes.
    void sendByTheServiceFromTheList()
    {
        ECOrderListController *list = nullptr;
        ECCitySendPackageManageController *frame = openFromList(kCitySendWhole, 1, &list);
        QVERIFY(frame);
        auto *page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("发货详情"));
        // Taken before the send because the list may have read rows already; what matters is that
        // the count grows from here.
        const int rowReads = m_gateway->count(kCitySendRowRead);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCitySendCreate), 1, kCitySendWaitMs);
        // Compared as a whole: an order without packages goes with its number alone, so a
        // deliveryOrderId or a remark in the request fails here.
        QCOMPARE(business(kCitySendCreate),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", kCitySendWhole}}}},
                              {"isRecreate", false},
                              {"selfDelivery", false}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("发单成功")));
        // The cast gives both sides of the comparison the same type, which the macro requires.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCitySendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCitySendRowRead) > rowReads, kCitySendWaitMs);
        QCOMPARE(m_gateway->lastParam(kCitySendRowRead).value("orderNo").toString(), kCitySendWhole);
        // The row was re-read: the order is no longer waiting for its city send.
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains(kCitySendWhole)
                                     || !ECTestOrders::operationButton(list, kCitySendWhole, QStringLiteral("同城配送")),
                                 kCitySendWaitMs);
    }

    // The dispatch's answer is lost after the service took the order (the whole order from the
    // list, or one package of a split order from its detail): the ship detail read again shows it
    // with a rider, the frame goes as after a success with "网络异常，已刷新最新状态", no failure is
    // told and it was dispatched once.
    void lostAnswerOfADispatch_data()
    {
        QTest::addColumn<bool>("onePackage");
        QTest::addColumn<QString>("kind");
        // Each way of losing an answer is run for both scopes, so two kinds would give four rows.
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("whole order, %s", qPrintable(kind)) << false << kind;
            QTest::addRow("one package, %s", qPrintable(kind)) << true << kind;
        }
    }
    void lostAnswerOfADispatch()
    {
        QFETCH(bool, onePackage);
        QFETCH(QString, kind);
        // A local object, so it lives until the test body is left, also when a failed check leaves
        // it early.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        // The page the frame was opened from, the detail or the list. The shared part below checks
        // that exactly this one is on top after the send.
        QWidget *opener = nullptr;
        ECBeachCitySendGoodController *page = nullptr;
        // Copied while the page is there, since the page leaves with the send and the number is
        // still needed afterwards.
        QString package;
        if (onePackage) {
            ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kCitySendSplit);
            QVERIFY(detail);
            opener = detail;
            QNButton *button = ECTestOrders::barButton(detail, QStringLiteral("同城配送"));
            QVERIFY(button);
            QN_TAP(button);
            ECCitySendPackageManageController *frame = frameOnTop(2);
            QVERIFY(frame);
            // The second tab is chosen on purpose: a page that sent the first package whatever tab
            // was shown would pass with the tab selected at the start.
            QN_TAP(frame->menuView(), frame->menuView()->itemRect(1).center().toPoint());
            QTRY_COMPARE(frame->selectedIndex(), 1);
            page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
            QVERIFY(page);
            package = page->deliveryOrderId;
            QVERIFY(!package.isEmpty());
        } else {
            ECOrderListController *list = nullptr;
            ECCitySendPackageManageController *frame = openFromList(kCitySendWhole, 1, &list);
            QVERIFY(frame);
            opener = list;
            page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
            QVERIFY(page);
        }
        // Set once the page is open, so the loads that build it get their normal answers and just
        // the dispatch loses its own.
        m_gateway->setBehaviour(kCitySendCreate, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kCitySendCreate, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(top(), opener, kCitySendWaitMs);
        // Checked after the page has gone, so a dispatch repeated on the way there would be
        // counted. Finding out what happened must be done by reading, because a second create
        // request could send for a rider twice.
        QCOMPARE(m_gateway->count(kCitySendCreate), 1);
        if (onePackage) {
            QCOMPARE(business(kCitySendCreate).value("orderList"),
                     QJsonValue(QJsonArray{QJsonObject{{"orderNo", kCitySendSplit}, {"deliveryOrderId", package}}}));
            // The ship detail read now no longer offers that package for a send.
            ECQueryDeliveryDetailViewModel again;
            // A new view model, so the packages come from the gateway and not from what the frame
            // loaded before the send. State 1 is the one a first send works on.
            again.orderNo = kCitySendSplit;
            again.packageStatus = 1;
            bool loaded = false;
            again.loadDeliveryDetailSuccess([&] { loaded = true; }, [&](const QString &) { loaded = true; });
            QTRY_VERIFY_WITH_TIMEOUT(loaded, kCitySendWaitMs);
            for (const ECOrderBeatchLogisticsOrderModel &left : again.deliveryDetailModel.logisticsOrderList)
                QVERIFY(left.ID != package);
        }
        // The usual failure messages must stay away, as the dispatch did go through. The text is
        // passed on as the failure message to show which one appeared.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // From the order detail: one package of a split order; the detail reloads.
    void sendAPackageFromTheDetail()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kCitySendSplit);
        QVERIFY(detail);
        QNButton *button = ECTestOrders::barButton(detail, QStringLiteral("同城配送"));
        QVERIFY(button);
        QN_TAP(button);
        ECCitySendPackageManageController *frame = frameOnTop(2);
        QVERIFY(frame);
        // Moves away from the tab selected at the start, so that the package number in the request
        // shows that the chosen tab was sent.
        QN_TAP(frame->menuView(), frame->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(frame->selectedIndex(), 1);
        auto *page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(page);
        // Kept as a copy for the checks made after the page is gone.
        const QString package = page->deliveryOrderId;
        QVERIFY(!package.isEmpty());
        // The detail was read when it opened; only a higher count after the send proves that it
        // reloaded.
        const int detailReads = m_gateway->count(QStringLiteral("/zodud/ec/order/queryOrderDetail"));
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCitySendCreate), 1, kCitySendWaitMs);
        // For a split order the package number goes along with the order number; without it the
        // request would look like one for the whole order.
        QCOMPARE(business(kCitySendCreate).value("orderList"),
                 QJsonValue(QJsonArray{QJsonObject{{"orderNo", kCitySendSplit}, {"deliveryOrderId", package}}}));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(detail), kCitySendWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/zodud/ec/order/queryOrderDetail")) > detailReads,
                                 kCitySendWaitMs);
        // The next read of the ship detail no longer offers that package for a send.
        ECQueryDeliveryDetailViewModel again;
        // Asks afresh for the state the dispatch works on, where the package just sent must be
        // missing.
        again.orderNo = kCitySendSplit;
        again.packageStatus = 1;
        bool loaded = false;
        again.loadDeliveryDetailSuccess([&] { loaded = true; }, [&](const QString &) { loaded = true; });
        QTRY_VERIFY_WITH_TIMEOUT(loaded, kCitySendWaitMs);
        for (const ECOrderBeatchLogisticsOrderModel &left : again.deliveryDetailModel.logisticsOrderList)
            QVERIFY(left.ID != package);
    }

    // "自己配送": the own rider's page for the same package, without goods row and notice; the
    // remark typed goes with selfDelivery on; the send leaves both pages and the frame.
    void ownRiderWithRemark()
    {
        ECOrderListController *list = nullptr;
        ECCitySendPackageManageController *frame = openFromList(kCitySendWhole, 1, &list);
        QVERIFY(frame);
        auto *service = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(service);
        QN_TAP(service->ownRiderButton());
        ECBeachCityUserSendGoodController *rider = nullptr;
        // The stack is tested first, so the pointer is taken from a page that has come to rest.
        // The assignment inside the condition keeps the page for the checks below.
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (rider = qobject_cast<ECBeachCityUserSendGoodController *>(top())),
                                 kCitySendWaitMs);
        // True because the page was reached from the service's page. That hides the goods row and
        // the notice, which that page already shows; as a tab of its own the same class has
        // fromThird off and one goods row.
        QVERIFY(rider->fromThird);
        QCOMPARE(rider->windowTitle(), QStringLiteral("发货详情"));
        QCOMPARE(rider->orderNo, kCitySendWhole);
        QCOMPARE(rider->keyValues.size(), service->keyValues.size());
        QCOMPARE(rider->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!rider->noticeView());
        QCOMPARE(rider->bottomBar()->height(), 60);
        QNPlaceholderTextView *box = rider->headerView()->textView();
        // Typing needs the box on screen, so its layout is waited for first.
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->isPlaceHolderVisible());
        QN_TYPE(box, QStringLiteral("放门卫"), false);
        QCOMPARE(rider->headerView()->content(), QStringLiteral("放门卫"));
        QN_TAP(rider->sendGoodBtn());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCitySendCreate), 1, kCitySendWaitMs);
        // Same request as the service's, except that selfDelivery is true and the remark is added.
        QCOMPARE(business(kCitySendCreate),
                 (QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", kCitySendWhole}}}},
                              {"remark", "放门卫"},
                              {"isRecreate", false},
                              {"selfDelivery", true}}));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCitySendWaitMs);
        QTRY_VERIFY(stackSettled());
        // Two pages are left, the stage's first one and the list: the rider's page and the frame
        // went together, not one by one.
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
    }

    // After a failed lookup the tab is the own rider's: its empty remark box is sent as "".
    void ownRiderTabAfterAFailedLookup()
    {
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("配送设置查询失败");
        // Set before the list is opened, as the lookup goes out as soon as the frame appears.
        m_gateway->setBehaviour(kCitySendLookup, refused);
        ECOrderListController *list = nullptr;
        ECCitySendPackageManageController *frame = openFromList(kCitySendWhole, 1, &list);
        QVERIFY(frame);
        auto *rider = qobject_cast<ECBeachCityUserSendGoodController *>(shownTab(frame));
        QVERIFY(rider);
        // The page is itself the tab here, not opened from the service's page, so it shows its
        // goods row.
        QVERIFY(!rider->fromThird);
        QCOMPARE(rider->tableView()->numberOfRowsInSection(0), 1);
        QN_TAP(rider->sendGoodBtn());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCitySendCreate), 1, kCitySendWaitMs);
        const QJsonObject sent = business(kCitySendCreate);
        QVERIFY(sent.contains("remark"));
        // toString() falls back to "absent" for anything that is not a string, so a null remark
        // fails too; only a present, empty string passes.
        QCOMPARE(sent.value("remark").toString(QStringLiteral("absent")), QString());
        QCOMPARE(sent.value("selfDelivery"), QJsonValue(true));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCitySendWaitMs);
    }

    // A refused send: the server's message, the page still there, the typed remark kept; the
    // cancelled confirmation sends nothing.
    void refusedOrCancelledKeepsThePage()
    {
        ECOrderListController *list = nullptr;
        ECCitySendPackageManageController *frame = openFromList(kCitySendWhole, 1, &list);
        QVERIFY(frame);
        auto *page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(page);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("取消")));
        // A dismissed alert may be gone or merely hidden, so both count as closed. The request
        // count is read after that.
        QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kCitySendCreate), 0);

        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("60012");
        refused.errmsg = QStringLiteral("包裹不是待配送状态");
        // Set after the cancelled try, so the refusal meets the confirmed send.
        m_gateway->setBehaviour(kCitySendCreate, refused);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QVERIFY(QNTestToast::appears(QStringLiteral("包裹不是待配送状态")));
        // The page has to come out of its loading state, or the second try below could not be
        // tapped.
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY(stackSettled());
        // The tab lives inside the frame, so the frame is what the stack shows on top.
        QCOMPARE(top(), static_cast<QWidget *>(frame));
        QVERIFY(!QNTestToast::shown(QStringLiteral("发单成功")));

        // Sent again once the server takes it.
        m_gateway->clearBehaviours();
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCitySendWaitMs);
    }

    // Operation 9 of an order whose rider cancelled: its package goes again, "重新发单".
    void reSendAfterTheRiderCancelled()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kCitySendAgain);
        QVERIFY(detail);
        // The button on the detail has a title of its own; the page and its confirmation say
        // "重新发单" instead.
        QNButton *button = ECTestOrders::barButton(detail, QStringLiteral("重新配送"));
        QVERIFY(button);
        QN_TAP(button);
        ECCitySendPackageManageController *frame = frameOnTop(1);
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), QStringLiteral("重新发单"));
        auto *page = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(page);
        // Reaches the tab through the frame and changes the button, the confirmation's wording and
        // the isRecreate flag in the request.
        QVERIFY(page->isRecreate);
        QCOMPARE(page->sendButton()->text(), QStringLiteral("重新发单"));
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定重新发单?"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCitySendCreate), 1, kCitySendWaitMs);
        const QJsonObject sent = business(kCitySendCreate);
        // The package number is sent along with the flag, so the existing package goes out again.
        QCOMPARE(sent.value("isRecreate"), QJsonValue(true));
        QCOMPARE(sent.value("orderList").toArray().at(0).toObject().value("deliveryOrderId").toString(),
                 page->deliveryOrderId);
        QVERIFY(QNTestToast::appears(QStringLiteral("发单成功")));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(detail), kCitySendWaitMs);
    }

    // ---- The pages' own rules

    void bottomBarAndNotice_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isRecreate");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("buttonTop");
        // The button is 40 high in every row. Without a notice it starts at 10 and ends at 50 in a
        // bar of 60; with the 40 high notice it starts at 50 and ends at 90 in a bar of 100. The
        // margin below stays 10.
        QTest::newRow("no message") << QString() << false << 60 << 10;
        // The text "null" counts as no message, so it must neither show a notice nor make the bar
        // taller.
        QTest::newRow("null-like message") << QString("null") << false << 60 << 10;
        QTest::newRow("service's message") << QString("骑手取消，请重新发单") << true << 100 << 50;
    }
    void bottomBarAndNotice()
    {
        QFETCH(QString, message);
        QFETCH(bool, isRecreate);
        QFETCH(int, barHeight);
        QFETCH(int, buttonTop);
        ECBaseBeachCitySendGoodsController::Args args;
        args.orderNo = kCitySendWhole;
        args.logisticsMessage = message;
        args.isRecreate = isRecreate;
        ECBeachCitySendGoodController *page = pushServicePage(args);
        QCOMPARE(page->bottomBar()->height(), barHeight);
        // QRect::bottom() is top plus height minus 1, so a bar that touches the page's lower edge
        // ends at height() - 1.
        QCOMPARE(page->bottomBar()->geometry().bottom(), page->height() - 1);
        // The table gives up exactly what the bar takes: on a page 700 high, 640 without the
        // notice and 600 with it.
        QCOMPARE(page->tableView()->height(), page->height() - barHeight);
        QCOMPARE(page->sendButton()->y(), buttonTop);
        QCOMPARE(page->ownRiderButton()->y(), buttonTop);
        QCOMPARE(page->sendButton()->height(), 40);
        // Half the page less 20, in whole numbers: a width of 375 gives 187 - 20 = 167.
        QCOMPARE(page->ownRiderButton()->width(), page->width() / 2 - 20);
        QCOMPARE(page->sendButton()->text(), isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单"));
        auto *notice = qobject_cast<ECOrderDetailNoticeView *>(page->noticeView());
        // The taller bar and the notice belong together; a bar of 60 must come with no notice view
        // at all.
        QCOMPARE(notice != nullptr, barHeight > 60);
        if (notice) {
            QCOMPARE(notice->geometry(), QRect(0, 0, page->width(), 40));
            QVERIFY(notice->errorNoticeView()->isVisible());
            QCOMPARE(notice->errorNoticeLabel()->text(), message);
        }
    }

    // Goods row 90 high only with goods; the company row reads the dispatch rule; only a "tel"
    // row of the key/value section dials.
    void rowsAndDialling()
    {
        ECBaseBeachCitySendGoodsController::Args args;
        args.orderNo = kCitySendWhole;
        // One plain row and one "tel" row, so that the taps below can tell the two types apart.
        args.keyValues = {citySendRow("收货人", "张三"), citySendRow("联系电话", "13900139000", "tel")};
        ECBeachCitySendGoodController *page = pushServicePage(args);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 3);
        // Index paths in braces are section first, then row. The goods row exists even without
        // goods and is just 0 high, so the sections keep their numbers.
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 0.0);
        QCOMPARE(table->rectForRowAtIndexPath({1, 0}).height(), 50.0);
        // The company row and the plain row are tapped before the "tel" row, so the single call
        // counted afterwards can only come from the latter.
        QN_TAP_ROW(table, {1, 0});
        QN_TAP_ROW(table, {2, 0});
        QVERIFY(m_dialled.isEmpty());
        QN_TAP_ROW(table, {2, 1});
        QTRY_COMPARE(m_dialled.size(), 1);
        QCOMPARE(m_dialled.first(), QNCallManagerVC::telUrlForPhone(QStringLiteral("13900139000")));

        ECOrderGoodsModel line;
        line.imageUrl = QStringLiteral("https://img.example.com/g.png");
        line.deliverySkuNum = 2;
        // Replacing the goods does not change the table by itself; the reload makes it ask for the
        // row height again.
        page->goodsList = {line};
        table->reloadData();
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 90.0);
    }

    // The send's answer leaves to the page before the tabbed page, found by identity: a page
    // pushed while the answer was on its way does not shift it, and leaves with the rest.
    void leavesByIdentity()
    {
        auto *opener = new QNBaseViewController;
        m_stage.push(opener);
        QVERIFY(ECCitySendPackageManageController::open(opener, {kCitySendWhole, {}, {}, {}, false}, false));
        ECCitySendPackageManageController *frame = frameOnTop(1);
        QVERIFY(frame);
        auto *service = qobject_cast<ECBeachCitySendGoodController *>(shownTab(frame));
        QVERIFY(service);
        QN_TAP(service->ownRiderButton());
        ECBeachCityUserSendGoodController *rider = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (rider = qobject_cast<ECBeachCityUserSendGoodController *>(top())),
                                 kCitySendWaitMs);
        // Holds back the first dispatch only. The answer then comes when release() is called,
        // which leaves room to change the stack in between.
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kCitySendCreate, held);
        QN_TAP(rider->sendGoodBtn());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        // Waits until the request has really reached the gateway; pushing earlier would not test
        // an answer on its way.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCitySendCreate), 1, kCitySendWaitMs);
        // The stack is now first page, opener, frame, rider and this one. Dropping a fixed two
        // pages from the top would end on the frame; looking for the frame itself and leaving to
        // the page before it ends on the opener.
        auto *late = new QNBaseViewController;
        m_stage.navigation()->pushViewController(late, false);
        QTRY_VERIFY(stackSettled());
        m_gateway->release(kCitySendCreate);
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(opener), kCitySendWaitMs);
        QTRY_VERIFY(stackSettled());
        // The first page and the opener remain, so the late page went along with the rider's page
        // and the frame.
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
    }

    // An answer that comes after the page went changes nothing.
    void answerAfterThePageWent()
    {
        auto *opener = new QNBaseViewController;
        // Lies under the page under test, so that there is a known page to come back to after the
        // pop.
        m_stage.push(opener);
        ECBaseBeachCitySendGoodsController::Args args;
        args.orderNo = kCitySendWhole;
        ECBeachCitySendGoodController *page = pushServicePage(args);
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kCitySendCreate, held);
        QN_TAP(page->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定发单?"), QStringLiteral("发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCitySendCreate), 1, kCitySendWaitMs);
        // Takes the page away while its request is still held; the test does not use the page
        // pointer from here on.
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(stackSettled());
        QVERIFY(!QNTestToast::shown(QStringLiteral("发单成功")));
        m_gateway->release(kCitySendCreate);
        // Once no transfer is running the released answer has been delivered, so the missing toast
        // below is not just a late one.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kCitySendWaitMs);
        QCOMPARE(top(), static_cast<QWidget *>(opener));
        QVERIFY(!QNTestToast::shown(QStringLiteral("发单成功")));
    }
};

// Supplies the program's main(). The class is declared in a source file and not in a header, so
// its generated meta-object code has to be included right after it.
QN_TEST_MAIN(tst_ECCitySendPackageManage)
#include "tst_ECCitySendPackageManage.moc"
