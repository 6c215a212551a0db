// The package pages of city-delivery and self-pickup orders against the sandbox gateway, driven
// from the order list: the city order's tabs with the rider's rows and the operations of each
// package (confirm delivery, the rider's cancel and its re-send mark, a tip through the tip
// sheet, a refused tip), and the self-pickup order's tabs with the verification of one package.

#include "ECBeachCitySendGoodController.h"
#include "ECCityPackageManagePageController.h"
#include "ECCityPackageTipsInputCell.h"
#include "ECCitySinglePackageInfoController.h"
#include "ECCitySinglePackageTipsViewController.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECSelfPickPackageManagePageController.h"
#include "ECSelfPickSinglePackageInfoController.h"
#include "ECSinglePackageInfoViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNJumpVCViewModel.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxPackages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCityOrder = QStringLiteral("2026121800000044");
// The package's deliveryOrderId, which the confirmation sends. The cancel and the tip name the
// same package by its deliveryOrderNo, CD204400001.
const QString kCityRiderPackage = QStringLiteral("D204400001");
const QString kSelfPickOrder = QStringLiteral("2026121800000046");
// Shared by the rider's cancel (operateType 27) and the tip (28), so a count on it covers both and
// the tests look at operateType as well.
const QString kCityOperateApi = QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder");
const QString kCityConfirmRoute = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kCityDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
// A new request here after a change shows that the order was handed back to the order list.
const QString kCityListInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kSelfPickChargeOffRoute = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kSelfPickInfoApi = QStringLiteral("VAVIrezorir.order.queryPackageInfo");
constexpr int kCityWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// The helpers report failure through a null pointer, false or an empty optional and leave the
// asserting to the test slots, because a failed QVERIFY only returns from the function it stands
// in.
class tst_ECCityPackagePages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the temporary directory outlives the stage
    // that was started with it.
    QNPageHarness m_stage;
    // Taken from the stage in initTestCase() and null until then.
    SandboxGateway *m_gateway = nullptr;

    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }
    static bool settled()
    {
        // Only a look at this moment: a request started a little later makes it false again, so it
        // is polled, mostly together with a sign that the awaited change has come.
        return QNTestTransfers::running() == 0;
    }

    template<class Page>
    Page *pageOnTop() { return ECTestOrders::pageOnTop<Page>(m_stage); }

    // The order list's "包裹管理" of `orderNo` on the tab of `status`, and the page it opens.
    template<class Page>
    Page *openPackages(int status, const QString &orderNo, ECOrderListController **listOut = nullptr)
    {
        ECOrderListController *list = ECTestOrders::openTab(m_stage, status, orderNo);
        // Filled in before the button is looked for, so the caller has the list even when the page
        // does not open.
        if (listOut)
            *listOut = list;
        QNButton *entry = ECTestOrders::operationButton(list, orderNo, QStringLiteral("包裹管理"));
        if (!entry || !QNTestInput::tap(entry))
            return nullptr;
        return pageOnTop<Page>();
    }

    static ECCitySinglePackageInfoController *cityTab(ECCityPackageManagePageController *page, int index)
    {
        // An index past the end and a tab of another class both give null; after a rider's cancel,
        // for example, the first tab is a send page and not this class.
        return qobject_cast<ECCitySinglePackageInfoController *>(page->subViewControllersArray().value(index));
    }

    // The tab's trace has loaded and its rows were rebuilt with it.
    bool traceLoaded(ECCitySinglePackageInfoController *tab)
    {
        // No single condition is enough: the flow's height shows that the trace has content, while
        // the idle transfers and the hidden loading sign show that nothing is still about to
        // replace the rows. The tab must not be null.
        return QNTestRunner::waitFor([&] {
            return tab->logisticsflow() && tab->logisticsflow()->contentHeight > 0 && settled() && !tab->isLoadingShown();
        });
    }

    static QStringList rowTexts(ECCitySinglePackageInfoController *tab)
    {
        QStringList texts;
        // The model's list may hold null entries, which are skipped. Key and value are joined
        // without a separator, so the expected texts carry the key's own colon.
        for (const QNCommonCellModelPtr &row : tab->singlePackageInfoViewModel()->keyValues)
            if (row)
                texts << row->key() + row->value;
        return texts;
    }


    // The tip sheet opened from the rider tab's "加小费", its rows in.
    ECCitySinglePackageTipsViewController *openTipSheet(ECCitySinglePackageInfoController *tab)
    {
        QNButton *tip = ECTestOrders::barButton(tab->buttonsView(), QStringLiteral("加小费"));
        if (!tip || !QNTestInput::tap(tip))
            return nullptr;
        ECCitySinglePackageTipsViewController *sheet = nullptr;
        // The sheet is asked for anew at each poll, since the tab may have none until the tap is
        // handled. The input cell is waited for too, because the callers type into it straight
        // away.
        if (!QNTestRunner::waitFor([&] {
                sheet = tab->tipViewController();
                return sheet && sheet->isOnScreen() && sheet->tipsInputCell() && settled() && !sheet->isLoadingShown();
            }))
            return nullptr;
        // One more turn of the event loop delivers what the last change posted before the caller
        // taps into the sheet.
        QCoreApplication::processEvents();
        return sheet;
    }
    // The city order's package page, its rider tab's trace in and the tab's tip sheet open.
    ECCitySinglePackageTipsViewController *openRiderTipSheet(ECCityPackageManagePageController **pageOut = nullptr,
                                                             ECOrderListController **listOut = nullptr)
    {
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder, listOut);
        // Handed out even when null, so the pointer the caller passed is set in either case.
        if (pageOut)
            *pageOut = page;
        ECCitySinglePackageInfoController *rider = page ? cityTab(page, 0) : nullptr;
        // Runs from left to right and stops at the first failure: without a rider tab or its trace
        // no tap is made, and the caller gets null.
        return rider && traceLoaded(rider) ? openTipSheet(rider) : nullptr;
    }

    bool typeTip(ECCitySinglePackageTipsViewController *sheet, const QString &amount)
    {
        QLineEdit *field = sheet->tipsInputCell()->cellInputTextField();
        // The field gets its focus by a tap, as the key events that follow are meant for a focused
        // field.
        if (!QNTestInput::tap(field))
            return false;
        // Whatever the field held is removed first, by key as well, so the amount does not end up
        // appended to an older one.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        if (!amount.isEmpty())
            QTest::keyClicks(field, amount);
        // False if the field did not take every character. The refused amounts such as "1.005" and
        // "-1" have to get into the field, or the check behind the confirm button would not be
        // reached.
        return field->text() == amount;
    }

    std::optional<ECOrderBeatchLogisticsOrderModel> cityPackageNow(const QString &id)
    {
        return ECTestOrders::shippedPackage(this, kCityOrder, id);
    }

private slots:
    void initTestCase()
    {
        // A failure here makes QTest skip the test functions, so none of them runs on a stage that
        // did not start.
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        // The tests confirm, cancel and tip the same packages, so the sandbox's data is put back
        // before each one; without this a package confirmed earlier would offer no operations.
        m_gateway->service<SandboxPackages>().reset();
        // The messages outlive a test: a success text left by the one before would satisfy the
        // next check at once.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        // A request still running from the test before could otherwise fall into this test's
        // counts.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Two tabs titled by package number; the rider's package shows the rider's rows once its
    // trace is in and the three operations, the tip's first; the other only confirm delivery.
    void cityTabs()
    {
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("包裹管理"));
        QCOMPARE(page->titlesArray(), (QStringList{"包裹1", "包裹2"}));
        QCOMPARE(page->menuViewHeight, 44.0);
        // The details are asked for with the package status 2 when the page is opened from this
        // tab of the list.
        QCOMPARE(m_gateway->lastParam(kCityDetailRoute).value("packageStatus").toInteger(), 2);
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        QVERIFY(rider);
        QVERIFY(traceLoaded(rider));
        const QStringList rows = rowTexts(rider);
        QVERIFY2(rows.contains(QStringLiteral("骑手姓名：王师傅")), qPrintable(rows.join('|')));
        QVERIFY2(rows.contains(QStringLiteral("骑手电话：13900139000")), qPrintable(rows.join('|')));
        QVERIFY(rider->buttonsView());
        // Style 1 goes with the three buttons of this package; the tab with a single button has
        // style 0. The cast is there because QCOMPARE wants both sides of one type.
        QCOMPARE(rider->buttonsView()->buttonsViewStyle(), qint64(1));
        for (const char *name : {"加小费", "取消配送", "确认送达"})
            QVERIFY2(ECTestOrders::barButton(rider->buttonsView(), QString::fromUtf8(name)), name);

        ECCitySinglePackageInfoController *waiting = cityTab(page, 1);
        QVERIFY(waiting);
        // The second tab is brought up through the menu, and its trace is waited for only once it
        // is visible.
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_VERIFY(waiting->isVisible());
        QVERIFY(traceLoaded(waiting));
        QVERIFY(waiting->buttonsView());
        QCOMPARE(waiting->buttonsView()->buttonsViewStyle(), qint64(0));
        QVERIFY(ECTestOrders::barButton(waiting->buttonsView(), QStringLiteral("确认送达")));
        QVERIFY(!ECTestOrders::barButton(waiting->buttonsView(), QStringLiteral("加小费")));
        // The prefix covers the rider's name and phone rows alike, whatever their values are.
        for (const QString &row : rowTexts(waiting))
            QVERIFY2(!row.startsWith(QStringLiteral("骑手")), qPrintable(row));
    }

    // Confirm delivery: asked, sent for the package, the order handed back to the list below,
    // the pages gone.
    void confirmDelivery()
    {
        // Kept to compare with the top page at the end: it must be this very list and not another
        // one opened in its place.
        ECOrderListController *list = nullptr;
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder, &list);
        QVERIFY(page);
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        QVERIFY(traceLoaded(rider));
        // Opening the list may already have read orders, so the number is taken before the tap and
        // the test later asks for growth, not for a fixed count.
        const int reads = m_gateway->count(kCityListInfoRoute);
        QN_TAP(ECTestOrders::barButton(rider->buttonsView(), QStringLiteral("确认送达")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认送达？"), QStringLiteral("确认")));
        // Waited for, since the request follows the answered question; the exact 1 rules out a
        // second confirmation up to this point.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCityConfirmRoute), 1, kCityWaitMs);
        QCOMPARE(m_gateway->lastParam(kCityConfirmRoute).value("deliveryOrderId").toString(), kCityRiderPackage);
        QCOMPARE(m_gateway->lastParam(kCityConfirmRoute).value("orderNo").toString(), kCityOrder);
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCityWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCityListInfoRoute) > reads, kCityWaitMs);
        // The list's last read carries the order's number, so it was asked about this order.
        QCOMPARE(m_gateway->lastParam(kCityListInfoRoute).value("orderNo").toString(), kCityOrder);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));
    }

    // The rider's cancel: asked with its warning, sent as operation 27; the order is handed back
    // before the pages leave, and the package is marked for re-send, which the pages open next.
    void riderCancel()
    {
        ECOrderListController *list = nullptr;
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder, &list);
        QVERIFY(page);
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        QVERIFY(traceLoaded(rider));
        const int reads = m_gateway->count(kCityListInfoRoute);
        QN_TAP(ECTestOrders::barButton(rider->buttonsView(), QStringLiteral("取消配送")));
        // The warning is checked while the question is still up; answering it on the next line
        // takes it away.
        QVERIFY(ECTestOrders::alertShows(
            QStringLiteral("待配送的物流单取消不收取任何费用， 配送中的物流单取消时物流商可能会少量收取违约金")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认取消物流配送？"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCityOperateApi), 1, kCityWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCityOperateApi);
        QCOMPARE(sent.value("operateType").toInteger(), 27);
        QCOMPARE(sent.value("deliveryOrderNo").toString(), QStringLiteral("CD204400001"));
        // The tip goes out on the same route with a tipFee, so a cancel must not carry that key.
        QVERIFY(!sent.contains("tipFee"));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCityWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCityListInfoRoute) > reads, kCityWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));

        // The package is looked up apart from the pages, which have left the screen by now.
        const auto marked = cityPackageNow(kCityRiderPackage);
        QVERIFY(marked);
        QVERIFY(marked->needRepeatDelivery);
        // The next page is opened only when requests, page stack and loading sign are at rest; a
        // push during a running transition could put another page on top than the one awaited.
        QTRY_VERIFY_WITH_TIMEOUT(settled() && stackSettled() && !list->isLoadingShown(), kCityWaitMs);
        QNSVP::dismissAll();
        // Opened by class name with the order's number and filter, this time without the list's
        // button.
        QNJumpVCViewModel::viewController(list, QStringLiteral("ECCityPackageManagePageController"),
                                          {{"orderNo", kCityOrder}, {"filterType", 30}});
        auto *again = pageOnTop<ECCityPackageManagePageController>();
        QVERIFY(again);
        // The store has its delivery service: the re-send tab is the service's send page.
        auto *resend = qobject_cast<ECBeachCitySendGoodController *>(again->subViewControllersArray().value(0));
        QVERIFY(resend);
        // The send page must know which package it replaces, and isRecreate sets it apart from a
        // first sending.
        QCOMPARE(resend->deliveryOrderId, kCityRiderPackage);
        QVERIFY(resend->isRecreate);
    }

    // The answer of a package's confirmation or of a rider's cancel is lost after the server made
    // it: the order read again shows it made, the pages go back to the list as after a success
    // with "网络异常，已刷新最新状态", no failure is told and the change was made once.
    void lostAnswerOfAPackageChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Crosses the two changes with each kind of loss, giving rows named like "rider cancel, "
        // followed by the kind.
        for (const char *change : {"confirm delivery", "rider cancel"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::newRow(qPrintable(QString::fromLatin1(change) + QStringLiteral(", ") + kind))
                    << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfAPackageChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // Lives until the test function returns, which includes the early return of a failed
        // check.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        const bool confirm = change == QLatin1String("confirm delivery");
        const QString route = confirm ? kCityConfirmRoute : kCityOperateApi;
        ECOrderListController *list = nullptr;
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder, &list);
        QVERIFY(page);
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        QVERIFY(traceLoaded(rider));
        // Set only after the page and the trace are in, right before the tap, so the loss concerns
        // the change and not the way to it.
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(ECTestOrders::barButton(rider->buttonsView(), confirm ? QStringLiteral("确认送达") : QStringLiteral("取消配送")));
        QVERIFY(ECTestOrders::answerAlert(confirm ? QStringLiteral("确认送达？") : QStringLiteral("确认取消物流配送？"),
                                          QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kCityWaitMs);
        // Still one request: the state read back settles the matter, so the change is not sent
        // again. The tip, which cannot be read back, is sent twice.
        QCOMPARE(m_gateway->count(route), 1);
        const auto now = cityPackageNow(kCityRiderPackage);
        QVERIFY(now);
        // Each change leaves its own trace on the package: a confirmed one has no operations left,
        // a cancelled one is marked for sending again.
        if (confirm)
            QVERIFY(now->operationList().isEmpty());
        else
            QVERIFY(now->needRepeatDelivery);
        // These are the texts for a timeout, a server error, no connection and a plain failure;
        // none may have appeared beside the notice of the refresh.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "操作失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // A tip: the sheet lists the delivery's rows and fee text, sends the amount as typed, closes
    // and the tabs reload; the order list is not told.
    void addTip()
    {
        ECOrderListController *list = nullptr;
        ECCityPackageManagePageController *page = nullptr;
        ECCitySinglePackageTipsViewController *sheet = openRiderTipSheet(&page, &list);
        QVERIFY(sheet);
        // The sheet's parent is the navigation and not the tab, so it is not confined to the tab's
        // area.
        QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(m_stage.navigation()));
        QCOMPARE(sheet->titleStr(), QStringLiteral("加小费"));
        QStringList keys;
        // Key and value are joined with "=", so one lookup checks that the fee text stands in its
        // own row.
        for (const QNCommonCellModelPtr &row : sheet->logisticsViewModel()->cityKeyValues)
            keys << row->key() + QLatin1Char('=') + row->value;
        // The delivery starts with a tip of ￥1; the lost-tip test builds its sum on this figure.
        QVERIFY2(keys.contains(QStringLiteral("当前预计物流送费=基础运费 ￥5~￥8，小费 ￥1")), qPrintable(keys.join('|')));
        QCOMPARE(sheet->tipsInputCell()->cellInputTextField()->placeholderText(), QStringLiteral("请输入小费金额，加快商家接单率"));
        QCOMPARE(sheet->tipsInputCell()->cellUnitLabel()->text(), QStringLiteral("元"));

        // Both counts are taken with the sheet already open, so the requests made on the way here
        // are not mistaken for the reload.
        const int reads = m_gateway->count(kCityListInfoRoute);
        const int details = m_gateway->count(kCityDetailRoute);
        QVERIFY(typeTip(sheet, QStringLiteral("3.5")));
        // The tabs are rebuilt after the tip: the sheet goes with its tab.
        QPointer<ECCitySinglePackageTipsViewController> guard(sheet);
        QN_TAP(sheet->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCityOperateApi), 1, kCityWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCityOperateApi);
        QCOMPARE(sent.value("operateType").toInteger(), 28);
        // Compared as a JSON value, so the type counts: the amount goes out as the string "3.5",
        // and a number 3.5 would fail.
        QCOMPARE(sent.value("tipFee"), QJsonValue(QStringLiteral("3.5")));
        QCOMPARE(sent.value("deliveryOrderNo").toString(), QStringLiteral("CD204400001"));
        // Either outcome is right: the sheet has been deleted, which empties the guard, or it
        // still exists but is off the screen. The plain pointer is not used again after this.
        QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isOnScreen(), kCityWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCityDetailRoute) > details, kCityWaitMs);
        // The unchanged list count below proves something only once everything started by the tip
        // has finished.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), kCityWaitMs);
        // Unlike a confirmation or a cancel, a tip leaves the package page open.
        QCOMPARE(top(), static_cast<QWidget *>(page));
        QCOMPARE(m_gateway->count(kCityListInfoRoute), reads);
    }

    // A tip whose answer was lost: no page reads a tip back, so it is asked for again under the
    // same request id, which the gateway answers as the first time. The sheet closes as after
    // its answer, told "网络异常，已刷新最新状态", no failure, and the delivery holds the tip once.
    void lostTipIsAskedAgainAndAddedOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostTipIsAskedAgainAndAddedOnce()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECCityPackageManagePageController *page = nullptr;
        ECCitySinglePackageTipsViewController *sheet = openRiderTipSheet(&page);
        QVERIFY(sheet);
        QVERIFY(typeTip(sheet, QStringLiteral("3.5")));
        // The sheet may be deleted when the tabs are rebuilt, so its closing is watched through a
        // guarded pointer.
        QPointer<ECCitySinglePackageTipsViewController> guard(sheet);
        m_gateway->setBehaviour(kCityOperateApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(sheet->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kCityOperateApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isOnScreen(), kCityWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), kCityWaitMs);
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "操作失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
        // Collected after the transfers have ended, so the repeated request is among them.
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kCityOperateApi);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would compare equal too, so the first must hold something before the
        // comparison means anything.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        // The delivery's fee as the page reads it again: the ￥1 it had and one tip of 3.5.
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        // The tab is fetched from the page again, as the one the tip was given on may have been
        // replaced by the reload.
        QVERIFY(traceLoaded(rider));
        sheet = openTipSheet(rider);
        QVERIFY(sheet);
        QStringList keys;
        for (const QNCommonCellModelPtr &row : sheet->logisticsViewModel()->cityKeyValues)
            keys << row->key() + QLatin1Char('=') + row->value;
        // 1 + 3.5 = 4.5. Had both requests been counted, the row would show a tip of 8.
        QVERIFY2(keys.contains(QStringLiteral("当前预计物流送费=基础运费 ￥5~￥8，小费 ￥4.5")), qPrintable(keys.join('|')));
    }

    // What "确定" refuses before anything is sent, and a tip the platform refuses: the sheet
    // stays open with the amount.
    void refusedTip_data()
    {
        QTest::addColumn<QString>("amount");
        // False where the sheet turns the amount down itself, true where the request goes out and
        // the answer refuses it.
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("toast");
        // An empty field has its own text; the four amounts after it share another.
        QTest::newRow("empty") << QString() << false << QStringLiteral("请先输入小费金额");
        QTest::newRow("zero") << QStringLiteral("0") << false << QStringLiteral("请输入正确的小费金额");
        // Well formed but still nothing, so the value is judged and not just the way it is
        // written.
        QTest::newRow("zero with decimals") << QStringLiteral("0.00") << false << QStringLiteral("请输入正确的小费金额");
        // Cents are the smallest unit: a third decimal is refused and not rounded to 1.01 or 1.00.
        QTest::newRow("three decimals") << QStringLiteral("1.005") << false << QStringLiteral("请输入正确的小费金额");
        QTest::newRow("negative") << QStringLiteral("-1") << false << QStringLiteral("请输入正确的小费金额");
        // 2 passes the sheet's own checks, and the text shown is the errmsg of the prepared
        // answer.
        QTest::newRow("refused by the platform") << QStringLiteral("2") << true << QStringLiteral("小费超出可加范围");
    }

    void refusedTip()
    {
        QFETCH(QString, amount);
        QFETCH(bool, sent);
        QFETCH(QString, toast);
        // Set for all rows, though only the amount that is really sent meets it; for the others
        // the count of 0 shows that it was not reached.
        m_gateway->setFixture(kCityOperateApi,
                              QJsonDocument::fromJson(R"({"errcode":"30024","errmsg":"小费超出可加范围"})").object());
        auto *page = openPackages<ECCityPackageManagePageController>(30, kCityOrder);
        QVERIFY(page);
        ECCitySinglePackageInfoController *rider = cityTab(page, 0);
        QVERIFY(traceLoaded(rider));
        ECCitySinglePackageTipsViewController *sheet = openTipSheet(rider);
        QVERIFY(sheet);
        QVERIFY(typeTip(sheet, amount));
        QN_TAP(sheet->confirmButton());
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(toast), kCityWaitMs);
        // Waited for before counting: a 0 read while a request was still on its way would prove
        // little.
        QTRY_VERIFY_WITH_TIMEOUT(settled() && !sheet->isLoadingShown(), kCityWaitMs);
        QCOMPARE(m_gateway->count(kCityOperateApi), sent ? 1 : 0);
        QVERIFY(sheet->isOnScreen());
        // The refused amount stays in the field, so it can be corrected without typing it anew.
        QCOMPARE(sheet->tipsInputCell()->cellInputTextField()->text(), amount);

        // "取消" empties the field and closes; the next opening starts empty.
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!sheet->isOnScreen());
        QVERIFY(openTipSheet(rider));
        QVERIFY(sheet->tipsInputCell()->cellInputTextField()->text().isEmpty());
    }

    // Self-pickup: two tabs with the tab bar, each verifies its own pickup order; the page stays
    // and reads the packages again, the verified one without operations.
    void selfPickVerification()
    {
        // As the order-operation table opens it for operation 26, with its keys.
        auto *from = new QNBaseViewController;
        // An empty page serves as the starting point, since the jump needs a page to open from.
        m_stage.push(from);
        // orderModel and deliveryDetail are passed as empty values, so of the order itself the
        // page receives only its number.
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECSelfPickPackageManagePageController"),
                                          {{"orderNo", kSelfPickOrder}, {"filterType", 20}, {"orderModel", QVariant()},
                                           {"deliveryDetail", QVariant()}});
        auto *page = pageOnTop<ECSelfPickPackageManagePageController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("包裹管理"));
        QCOMPARE(page->titlesArray().size(), 2);
        QCOMPARE(page->menuViewHeight, 44.0);
        auto *first = qobject_cast<ECSelfPickSinglePackageInfoController *>(page->subViewControllersArray().value(0));
        QVERIFY(first);
        // The buttons are waited for, because they depend on the package data.
        QTRY_VERIFY(first->buttonsView() && first->buttonsView()->isVisible());
        QNButton *verify = nullptr;
        // Picked by visibility and not by title; if several were visible the last one found would
        // be used.
        for (QNButton *button : first->buttonsView()->findChildren<QNButton *>())
            if (button->isVisible())
                verify = button;
        QVERIFY(verify);

        // Cancelling the question sends nothing.
        QN_TAP(verify);
        QTRY_VERIFY(ECTestOrders::alertShows(QStringLiteral("确认要核销该笔订单?核销后将不能取消。")));
        QPushButton *cancel = ECTestOrders::alertButton(QStringLiteral("取消"));
        QVERIFY(cancel);
        QN_SETTLE(cancel);
        QN_TAP(cancel);
        // Both ways of being gone count: no alert is known any more, or the last one is no longer
        // visible.
        QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kSelfPickChargeOffRoute), 0);

        // Taken after the first load, so only the reading that follows the verification can raise
        // it.
        const int infos = m_gateway->count(kSelfPickInfoApi);
        // The same button again: a cancelled question must leave it usable.
        QN_TAP(verify);
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认要核销该笔订单?核销后将不能取消。"), QStringLiteral("确定")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kSelfPickChargeOffRoute), 1, kCityWaitMs);
        const QJsonArray orders = m_gateway->lastParam(kSelfPickChargeOffRoute).value("orderList").toArray();
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders.at(0).toObject().value("orderNo").toString(), kSelfPickOrder);
        // The order has two packages, yet only the pickup id of the tab that was tapped is sent.
        QCOMPARE(orders.at(0).toObject().value("selfPickupOrderIdList").toArray(), QJsonArray{QStringLiteral("SP204600001")});
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("核销完成"));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kSelfPickInfoApi) > infos, kCityWaitMs);
        // The tabs are looked at only after the reload is through, since it replaces them.
        QTRY_VERIFY_WITH_TIMEOUT(settled() && !page->isLoadingShown(), kCityWaitMs);
        QCOMPARE(top(), static_cast<QWidget *>(page));
        auto *verified = qobject_cast<ECSelfPickSinglePackageInfoController *>(page->subViewControllersArray().value(0));
        // A different object shows that the tab was built anew. The old pointer is only compared
        // here, not followed.
        QTRY_VERIFY(verified && verified != first);
        // With no operation left there is no button bar at all, not just an empty one.
        QVERIFY(!verified->buttonsView());
        auto *other = qobject_cast<ECSelfPickSinglePackageInfoController *>(page->subViewControllersArray().value(1));
        QVERIFY(other);
        // The second package must still offer its operations. Its tab has not been shown in this
        // test, so its view may not be loaded, and then an empty list says nothing.
        QVERIFY(!other->singlePackageInfoViewModel()->operationList().isEmpty() || !other->isViewLoaded());
    }
};

QN_TEST_MAIN(tst_ECCityPackagePages)
#include "tst_ECCityPackagePages.moc"
