// "包裹管理" of a cycle purchase against the sandbox gateway, as a merchant uses it: one tab per
// period, opened on the current period (the opener's index clamped into the tabs) or, for the
// detail's logistics notice, on the first period in trouble, which also carries the badge; more
// than five periods add the period picker. A period's tab shows its rows, its trace in the
// footer and the operations it keeps: confirm delivery, the rider cancel (the order handed back
// before the pages leave), city delivery again, and for express periods cancel (a refusal
// without a reason still says so), edit and re-send of the waybill; the express cycle order's
// waybill number copies.

#include "ECCityPackageTipsInputCell.h"
#include "ECCitySendGoodController.h"
#include "ECCitySinglePackageTipsViewController.h"
#include "ECCycleCityControlController.h"
#include "ECCyclePurchaseLogisticsDetailViewController.h"
#include "ECCyclePurchaseLogisticsDetailViewModel.h"
#include "ECCyclePurchaseLogistcsViewController.h"
#include "ECEditLogisticsController.h"
#include "ECFilterViewController.h"
#include "ECFiliterCollectionViewCell.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderLogisticsflowController.h"
#include "ECRetrySendGoodsController.h"
#include "ECTestOrders.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QN_Title_Detail_btn.h"
#include "SandboxGateway.h"

#include <QClipboard>
#include <QLineEdit>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// Keys by which the gateway counts requests, hands back the last one and takes fixtures. Four are
// URL paths, the last two dotted names, so each has to be written exactly as the page sends it. A
// differing spelling would not fail to build, it would only leave a count at 0.
const QString kCPLDetail = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kCPLOrderDetail = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kCPLConfirm = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kCPLCreate = QStringLiteral("/zodud/ec/order/createCityDeliveryOrder");
const QString kCPLRider = QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder");
const QString kCPLCancel = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
// The tests lean on this order's four periods in tab order: delivered, delivering (D204700002),
// rider cancelled (D204700003) and waiting. Several tests move a period to another state, and the
// later ones expect the first state again, so nothing here may rely on what an earlier test left.
const QString kCPLCityCycle = QStringLiteral("2026121800000047");
const QString kCPLExpressCycle = QStringLiteral("2026121800000012");
// Bound for waits that depend on a request and its answer. The plain QTRY macros below keep Qt
// Test's own default and are used for what the page does by itself.
constexpr int kCPLWaitMs = QNTestRunner::kPatienceMs;

// One entry of a period's operationList. Its permission code is one of the two that init() hands
// to resetStage(), so the two places have to be changed together.
QJsonObject cplOperation(qint64 type, const QString &name)
{
    return QJsonObject{{"operationType", type}, {"name", name}, {"permissionCode", "zoDud#work.order#all"}};
}

// A ship detail of `count` express periods; `operations` offered on the first.
QJsonObject cplPeriods(int count, const QJsonArray &operations = {})
{
    // The values are built from the running number: i = 1 gives id X1, title 第1期 and waybill
    // YD990001, which expressPeriodOperations() looks for in the requests and in the pages it
    // opens.
    QJsonArray list;
    for (int i = 1; i <= count; ++i) {
        QJsonObject package{{"id", QStringLiteral("X%1").arg(i)},
                            {"packageNum", i},
                            {"packageName", QStringLiteral("第%1期").arg(i)},
                            {"packageStatus", 2},
                            {"deliveryMethod", 1},
                            {"deliveryCompanyName", "韵达快递"},
                            {"deliveryCompanyCode", "YD"},
                            {"deliveryNo", QStringLiteral("YD99000%1").arg(i)},
                            {"logisticsStatus", 1}};
        // With the default argument the first period carries an empty operationList while the
        // others have no such key, so a page loaded from this answer meets both forms.
        if (i == 1)
            package.insert("operationList", operations);
        list.append(package);
    }
    return QJsonObject{{"errcode", "0"},
                       {"errmsg", "success"},
                       {"data", QJsonObject{{"orderNo", kCPLExpressCycle}, {"logisticsOrderList", list}}}};
}
} // namespace

// One stage and one gateway serve all the tests. init() brings the stage back and waits until no
// transfer runs, cleanup() takes away what a test set on the gateway, and each test opens its own
// page from there.
class tst_ECCyclePurchaseLogistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory the stage was
    // started with outlives the stage.
    QNPageHarness m_stage;
    // Borrowed from m_stage, not deleted here; null until initTestCase() has started the stage.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }

    // The package page on top with `tabs` tabs and nothing more on its way.
    ECCyclePurchaseLogistcsViewController *pageOnTop(int tabs)
    {
        ECCyclePurchaseLogistcsViewController *page = nullptr;
        // The order of the conditions matters: the cast has to succeed before the page is asked
        // for its tabs. The tab count is part of the wait, so a page that ends up with another
        // number of tabs runs into the timeout and comes back as null, which the callers check
        // with QVERIFY.
        if (!QNTestRunner::waitFor([&] {
                return stackSettled() && (page = qobject_cast<ECCyclePurchaseLogistcsViewController *>(top()))
                    && page->subViewControllersArray().size() == tabs && QNTestTransfers::running() == 0
                    && !page->isLoadingShown();
            }))
            return nullptr;
        // Delivers the events that were already queued when the condition came true, before the
        // test reads the page.
        QCoreApplication::processEvents();
        return page;
    }

    // Opens the page by its class name given as text. A renamed class would still build and show
    // up only at run time, when pageOnTop() returns null. `current` is a zero-based tab index, so
    // 1 asks for the second tab.
    ECCyclePurchaseLogistcsViewController *openByName(const QString &orderNo, qint64 current, int tabs,
                                                      const QVariantMap &extra = {})
    {
        QVariantMap params{{"orderNo", orderNo},
                           {"filterType", qint64(30)},
                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 2))},
                           {"currentCycleNum", current},
                           {"cycleTypeName", QStringLiteral("每周一送")}};
        // Entries of `extra` replace those with the same key above, so a test can override a
        // default as well as add a parameter such as isShowErrorType.
        params.insert(extra);
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECCyclePurchaseLogistcsViewController"), params);
        return pageOnTop(tabs);
    }

    // From the order detail's "包裹管理", as the merchant gets there.
    ECCyclePurchaseLogistcsViewController *openFromDetail(ECOrderDetailController **detail)
    {
        *detail = ECTestOrders::openDetail(m_stage, kCPLCityCycle);
        // *detail is written before anything is checked, so the caller's pointer is set even when
        // this method returns null, and may itself be null. The bar is searched only once it
        // exists and no transfer runs, because its buttons depend on the order read.
        if (!*detail || !QNTestRunner::waitFor([&] {
                return stackSettled() && (*detail)->buttonsView() && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        QNButton *packages = ECTestOrders::barButton((*detail)->buttonsView(), QStringLiteral("包裹管理"));
        // QVERIFY returns without a value and cannot stand in a function that returns a pointer,
        // so a missing button or a failed tap is passed on as null for the test to check.
        if (!packages || !QNTestInput::tap(packages))
            return nullptr;
        return pageOnTop(4);
    }

    // value() answers null for an index outside the tabs, where at() would assert. A reload builds
    // new period pages, as confirmDelivery() checks, so call this again after one instead of
    // keeping the pointer.
    static ECCyclePurchaseLogisticsDetailViewController *shown(ECCyclePurchaseLogistcsViewController *page)
    {
        return page->subViewControllersArray().value(page->selectedIndex());
    }

    // Keeps the order of the models, so comparing with a list checks the order of the buttons as
    // well as their titles.
    static QStringList titlesOf(const QList<QNGeneralButtonsModel> &models)
    {
        QStringList titles;
        for (const QNGeneralButtonsModel &model : models)
            titles << model.title;
        return titles;
    }


    static bool tapTab(ECCyclePurchaseLogistcsViewController *page, int index)
    {
        return ECTestOrders::tapPageTab(page, index);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // When a check in initTestCase() fails, Qt Test runs none of the tests, so they may use
        // m_gateway without testing it. It is fetched only after the stage has started.
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // Runs before each data row too, not just before each test. The rows of tipSheet() show
        // why: two of them expect exactly one rider request, which holds only if each row counts
        // from zero.
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        QNSVP::dismissAll();
        // Many tests wait for the same text, such as 操作成功; a toast left from the test before would
        // satisfy that wait too early.
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test as well, so a fixture set here for one test
        // cannot answer the requests of the next.
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
    }

    // The city cycle order's four periods: titles, the bar, the badge on the period whose rider
    // cancelled, no picker button.
    void tabsOfACityCycle()
    {
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("包裹管理"));
        QCOMPARE(page->titlesArray(), (QStringList{"第1期", "第2期", "第3期", "第4期"}));
        QCOMPARE(page->menuViewHeight, 44.0);
        QCOMPARE(page->menuView()->height(), 44);
        QCOMPARE(page->selectedIndex(), 1);
        // Only index 2 may have a badge; for the other tabs badgeAt() has to return null, not a
        // hidden widget.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(page->badgeAt(i) != nullptr, i == 2);
        QTRY_VERIFY(page->badgeAt(2)->isVisible());
        // The badge belongs to the right half of its tab and may stick out past the tab's right
        // edge by at most 20 pixels.
        const QRectF item = page->menuView()->itemRect(2);
        QVERIFY(page->badgeAt(2)->x() > item.center().x());
        QVERIFY(page->badgeAt(2)->geometry().right() <= item.right() + 20);
        // With four periods the picker button may be absent or merely hidden; both count as not
        // offered. periodPicker() covers the case with six.
        QVERIFY(!page->showMoreButton() || !page->showMoreButton()->isVisible());
        // City delivery is 2 here; expressPeriodRowsAndCopy() expects 1 for an express period. The
        // cycle name is the one openByName() passed in, so it has to travel from the package page
        // to its period pages.
        QCOMPARE(shown(page)->deliveryType, qint64(2));
        QCOMPARE(shown(page)->cycleTypeName, QStringLiteral("每周一送"));
    }

    // What each period keeps, by its state: the bar's buttons, its style and the notice.
    void keptOperationsPerPeriod_data()
    {
        // In `style` and `notice` -1 stands for none. The style is compared only when there are
        // buttons, and of `notice` only the sign is used: 0 or more expects a notice view and 40
        // more pixels of bar height.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("notice");
        QTest::addColumn<bool>("trace");
        QTest::newRow("delivered: nothing") << 0 << QStringList{} << -1 << -1 << true;
        QTest::newRow("delivering: tip first, confirm primary")
            << 1 << QStringList{"加小费", "取消配送", "确认送达"} << 1 << -1 << true;
        QTest::newRow("rider cancelled: city delivery again, error notice")
            << 2 << QStringList{"重新配送"} << 0 << 1 << true;
        QTest::newRow("waiting: nothing, no trace") << 3 << QStringList{} << -1 << -1 << false;
    }

    void keptOperationsPerPeriod()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, buttons);
        QFETCH(int, style);
        QFETCH(int, notice);
        QFETCH(bool, trace);
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(page);
        // The page opens on tab 1, so the row for the delivering period needs no tap; the other
        // rows change the tab as a merchant would.
        if (tab != page->selectedIndex())
            QVERIFY(tapTab(page, tab));
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        QVERIFY(period);
        QTRY_VERIFY(period->isVisible());
        QCOMPARE(titlesOf(period->logisticsDetailViewModel()->loadOpBtnsModel()), buttons);
        // A period without operations has no bottom bar at all, and its table then takes the full
        // height.
        QCOMPARE(period->bottomBGView() != nullptr, !buttons.isEmpty());
        if (period->bottomBGView()) {
            QCOMPARE(period->buttonsView()->buttonsViewStyle(), qint64(style));
            QTRY_VERIFY(period->bottomBGView()->isVisible());
            for (const QString &title : buttons)
                QVERIFY2(ECTestOrders::barButton(period->buttonsView(), title), qPrintable(title));
            // The buttons take 60 pixels and a notice 40, so the rider-cancelled period expects
            // 100. Either that or 134 passes, since a bottom safe area adds 34 on some screens.
            const int expected = 60 + (notice >= 0 ? 40 : 0);
            QVERIFY(period->bottomBGView()->height() == expected || period->bottomBGView()->height() == expected + 34);
            // Table and bar have to share the height exactly; otherwise the last rows would lie
            // under the buttons or a gap would show.
            QCOMPARE(period->tableView()->height(), period->height() - period->bottomBGView()->height());
        } else {
            QCOMPARE(period->tableView()->height(), period->height());
        }
        QCOMPARE(period->noticeView() != nullptr, notice >= 0);
        QCOMPARE(period->logisticsflowController() != nullptr, trace);
    }

    // The trace of a delivering period sits in the footer, as tall as its content.
    void traceInTheFooter()
    {
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(page);
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        ECOrderLogisticsflowController *trace = period->logisticsflowController();
        QVERIFY(trace);
        QVERIFY(trace->isCityDelivery);
        QCOMPARE(trace->deliveryNo, QStringLiteral("CD204700002"));
        QCOMPARE(trace->orderNo, kCPLCityCycle);
        // The height is known only after the trace has been read and laid out, so this wait comes
        // before the number of entries and the footer are compared.
        QTRY_VERIFY_WITH_TIMEOUT(trace->contentHeight > 0, kCPLWaitMs);
        QCOMPARE(trace->viewModel()->dataList().size(), 2);
        // The footer leaves room for the 34 pixel safe area twice. A content height of 210.5 gives
        // ceil(210.5 + 68) = 279 with it and 211 without; rounding up keeps the last line from
        // being cut.
        const int safeArea = PZIphoneAdaptation::isIPhoneX() ? 2 * 34 : 0;
        QTRY_COMPARE(period->tableFooterView()->height(), int(std::ceil(trace->contentHeight + safeArea)));
    }

    // The tab a load opens.
    void openingTab_data()
    {
        // Tabs run from 0 to 3, so -1 ends on 0 and 9 on 3. In the notice row the current index is
        // 0 but tab 2 opens, which shows that isShowErrorType wins over the index.
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("showError");
        QTest::addColumn<int>("tab");
        QTest::newRow("the current period") << qint64(1) << false << 1;
        QTest::newRow("the first in trouble for the notice") << qint64(0) << true << 2;
        QTest::newRow("period number 0") << qint64(-1) << false << 0;
        QTest::newRow("beyond the periods") << qint64(9) << false << 3;
    }

    void openingTab()
    {
        QFETCH(qint64, current);
        QFETCH(bool, showError);
        QFETCH(int, tab);
        ECCyclePurchaseLogistcsViewController *page =
            openByName(kCPLCityCycle, current, 4, {{"isShowErrorType", showError}});
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), tab);
        // The first load uses the flag up. If it stayed set, a later reload would be asked for the
        // period in trouble again instead of the current one.
        QVERIFY(!page->isShowErrorType);
    }

    // From the detail: "确认送达" confirms the delivering period; the tabs and the detail reload.
    void confirmDelivery()
    {
        ECOrderDetailController *detail = nullptr;
        ECCyclePurchaseLogistcsViewController *page = openFromDetail(&detail);
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), 1);
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        QNButton *confirm = ECTestOrders::barButton(period->buttonsView(), QStringLiteral("确认送达"));
        QVERIFY(confirm);
        // Opening the pages has already raised both counts, so the reloads are recognised by
        // growth over these values, not by a fixed number. They have to be taken before the tap.
        const int shipReads = m_gateway->count(kCPLDetail);
        const int detailReads = m_gateway->count(kCPLOrderDetail);
        QN_TAP(confirm);
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认送达？"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPLConfirm), 1, kCPLWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCPLConfirm);
        QCOMPARE(sent.value("orderNo").toString(), kCPLCityCycle);
        QCOMPARE(sent.value("deliveryOrderId").toString(), QStringLiteral("D204700002"));
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCPLDetail) > shipReads, kCPLWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCPLOrderDetail) > detailReads, kCPLWaitMs);
        QVERIFY(pageOnTop(4));
        QCOMPARE(page->selectedIndex(), 1);
        // The reload replaces the period pages even though the selected tab stays the same.
        // `period` is only compared here and must not be used any more.
        QVERIFY(shown(page) != period);
    }

    // The rider cancel: the question, the request, the order handed back while the pages are
    // still there, then the package pages leave for the detail.
    void riderCancelHandsBackBeforeLeaving()
    {
        ECOrderDetailController *detail = nullptr;
        ECCyclePurchaseLogistcsViewController *page = openFromDetail(&detail);
        QVERIFY(page);
        QNButton *cancel = ECTestOrders::barButton(shown(page)->buttonsView(), QStringLiteral("取消配送"));
        QVERIFY(cancel);
        const int detailReads = m_gateway->count(kCPLOrderDetail);
        QN_TAP(cancel);
        // The message is checked first because answering the question closes it.
        QVERIFY(ECTestOrders::alertShows(
            QStringLiteral("待配送的物流单取消不收取任何费用， 配送中的物流单取消时物流商可能会少量收取违约金")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认取消物流配送？"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPLRider), 1, kCPLWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCPLRider);
        QCOMPARE(sent.value("deliveryOrderNo").toString(), QStringLiteral("CD204700002"));
        // toInt() gives 0 for a JSON string, so this also checks that the type goes out as a
        // number. The cancel is 27 and carries no tip; tipSheet() expects 28 on the same route,
        // with tipFee.
        QCOMPARE(sent.value("operateType").toInt(), 27);
        QVERIFY(!sent.contains("tipFee"));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == detail, kCPLWaitMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCPLOrderDetail) > detailReads, kCPLWaitMs);

        // The period is marked for a new send: it now offers city delivery again.
        ECCyclePurchaseLogistcsViewController *again = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(again);
        QCOMPARE(titlesOf(shown(again)->logisticsDetailViewModel()->loadOpBtnsModel()), QStringList{"重新配送"});
    }

    // The tip sheet over the package pages: a tip that is not a positive amount of at most two
    // decimals is refused before anything is sent and the sheet stays with it; a good one is
    // sent as typed, the sheet goes and the package pages reload.
    void tipSheet_data()
    {
        // "0" fails because it is not positive, "1.234" because of its third decimal; "2" shows
        // that decimals are not required.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("three decimals") << "1.234" << false;
        QTest::newRow("a whole amount") << "2" << true;
        QTest::newRow("two decimals") << "1.25" << true;
    }

    void tipSheet()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(page);
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        QN_TAP(ECTestOrders::barButton(period->buttonsView(), QStringLiteral("加小费")));
        ECCitySinglePackageTipsViewController *sheet = period->tipViewController();
        QTRY_VERIFY(sheet->isOnScreen());
        // The sheet has to finish its own loading before anything is typed, so that the field is
        // ready and no earlier transfer is still running when the tip is sent.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!sheet->isLoadingShown());
        // The sheet is opened by the period page but works for the package page around it, the one
        // that reloads after a tip.
        QCOMPARE(sheet->pageManage.data(), static_cast<QWidget *>(page));
        QLineEdit *field = sheet->tipsInputCell()->cellInputTextField();
        QN_SETTLE(field);
        QN_TYPE(field, typed);
        const int shipReads = m_gateway->count(kCPLDetail);
        QN_TAP(sheet->confirmButton());
        // The toast is awaited before the count is read, so the 0 is taken after the tap has been
        // handled. The typed text has to remain for the merchant to correct.
        if (!sent) {
            QVERIFY(QNTestToast::appears(QStringLiteral("请输入正确的小费金额")));
            QCOMPARE(m_gateway->count(kCPLRider), 0);
            QVERIFY(sheet->isOnScreen());
            QCOMPARE(field->text(), typed);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPLRider), 1, kCPLWaitMs);
        const QJsonObject body = m_gateway->lastParam(kCPLRider);
        QCOMPARE(body.value("deliveryOrderNo").toString(), QStringLiteral("CD204700002"));
        QCOMPARE(body.value("operateType").toInt(), 28);
        // toString() is empty for a JSON number, so the comparison holds only if the tip is sent
        // as text, exactly as typed: "1.25" stays "1.25".
        QCOMPARE(body.value("tipFee").toString(), typed);
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCPLDetail) > shipReads, kCPLWaitMs);
        QVERIFY(pageOnTop(4));
        QCOMPARE(page->selectedIndex(), 1);
    }

    // City delivery again: the cycle city send page in re-send mode with the period's rows; the
    // send names the period and lands back on the package pages, which reload.
    void cityDeliveryAgain()
    {
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 2, 4);
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), 2);
        QNButton *again = ECTestOrders::barButton(shown(page)->buttonsView(), QStringLiteral("重新配送"));
        QVERIFY(again);
        QN_TAP(again);
        ECCycleCityControlController *control = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (control = qobject_cast<ECCycleCityControlController *>(top()))
                                     && control->sendPage() && QNTestTransfers::running() == 0,
                                 kCPLWaitMs);
        QCOMPARE(control->windowTitle(), QStringLiteral("重新发单"));
        QCOMPARE(control->deliveryOrderId, QStringLiteral("D204700003"));
        QStringList keys;
        // Each row becomes "key=value", so a single comparison checks names, values and order.
        // Only the first three rows are compared; whatever follows them is left open.
        for (const QNCommonCellModelPtr &row : control->keyValues)
            keys << row->key() + "=" + row->value;
        QCOMPARE(keys.mid(0, 3), (QStringList{"配送周期=每周一送", "当前期数=第3期", "配送时间=2027-01-01"}));
        auto *service = qobject_cast<ECCitySendGoodController *>(control->sendPage());
        QVERIFY(service);
        const int shipReads = m_gateway->count(kCPLDetail);
        QN_TAP(service->sendButton());
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确定重新发单?"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPLCreate), 1, kCPLWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCPLCreate);
        QCOMPARE(sent.value("orderList").toArray(),
                 (QJsonArray{QJsonObject{{"orderNo", kCPLCityCycle}, {"deliveryOrderId", "D204700003"}}}));
        QCOMPARE(sent.value("isRecreate"), QJsonValue(true));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == page, kCPLWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCPLDetail) > shipReads, kCPLWaitMs);
        QVERIFY(pageOnTop(4));
        // The list is asked for again because the reload has built new period pages. Period 3
        // offered only 重新配送 before the send and now has the buttons of a period being delivered.
        QCOMPARE(titlesOf(page->subViewControllersArray().at(2)->logisticsDetailViewModel()->loadOpBtnsModel()),
                 (QStringList{"加小费", "取消配送", "确认送达"}));
    }

    // The express cycle order: the delivered period's rows, its waybill number copied.
    void expressPeriodRowsAndCopy()
    {
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLExpressCycle, 1, 4);
        QVERIFY(page);
        // The tabs do not follow the period numbers here: index 1 is 第1期, not 第2期. The opener's
        // index therefore counts tabs, and code that derives it from a period number would open
        // the wrong one.
        QCOMPARE(page->titlesArray(), (QStringList{"第3期", "第1期", "第2期", "第4期"}));
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        QCOMPARE(period->logisticsModel.ID, QStringLiteral("D201200001"));
        QCOMPARE(period->deliveryType, qint64(1));
        QVERIFY(!period->bottomBGView());
        QVERIFY(period->logisticsflowController());
        QCOMPARE(period->tableView()->numberOfRowsInSection(0), 4);
        QN_Title_Detail_btn *waybill = nullptr;
        // The cell may not exist yet while the table is laying out, so the lookup is repeated
        // until it gives one. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((waybill = qobject_cast<QN_Title_Detail_btn *>(period->tableView()->cellForRowAtIndexPath({0, 3}))));
        QCOMPARE(waybill->cellTitle(), QStringLiteral("物流单号"));
        QCOMPARE(waybill->cellDetail(), QStringLiteral("YD1200000001"));
        QN_TAP(waybill->cellCopyButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("已复制")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("YD1200000001"));
        // A waiting period: its expected time.
        QVERIFY(tapTab(page, 0));
        // shown() is called again since the tab has changed. A waiting period has two rows instead
        // of four, with no waybill to copy and no trace.
        QCOMPARE(shown(page)->tableView()->numberOfRowsInSection(0), 2);
        QVERIFY(!shown(page)->logisticsflowController());
    }

    // Six periods: the picker button opens the periods with the current one marked; choosing
    // another switches the tab. One period: no tab bar.
    void periodPicker()
    {
        m_gateway->setFixture(kCPLDetail, cplPeriods(6));
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLExpressCycle, 1, 6);
        QVERIFY(page);
        QPushButton *more = page->showMoreButton();
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        QN_TAP(more);
        ECFilterViewController *picker = page->filiterViewController();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        QCOMPARE(picker->dataList().size(), 6);
        QCOMPARE(picker->selectedIndex(), 1);
        // Cells count from 0, so index 4 is 第5期 and the page has to end on tab 4.
        ECFiliterCollectionViewCell *fifth = picker->cellAt(4);
        QVERIFY(fifth);
        QN_SETTLE(fifth);
        QN_TAP(fifth);
        QTRY_COMPARE(page->selectedIndex(), 4);
        QTRY_VERIFY(!picker->isVisible());
        // The page with six tabs has to leave first, so that the second opening starts from the
        // root as the first one did.
        QVERIFY(m_stage.popToRoot());

        m_gateway->setFixture(kCPLDetail, cplPeriods(1));
        // Index 1 does not exist with a single period and is clamped to 0. The bar is then 0 high,
        // against 44 in tabsOfACityCycle().
        ECCyclePurchaseLogistcsViewController *single = openByName(kCPLExpressCycle, 1, 1);
        QVERIFY(single);
        QCOMPARE(single->menuViewHeight, 0.0);
        QCOMPARE(single->menuView()->height(), 0);
        QCOMPARE(single->selectedIndex(), 0);
    }

    // An express period offering cancel, edit and re-send: a cancel refused without a reason
    // still says so; edit and re-send open their pages for that package.
    void expressPeriodOperations()
    {
        m_gateway->setFixture(kCPLDetail, cplPeriods(2, QJsonArray{cplOperation(21, "取消物流"), cplOperation(5, "修改物流"),
                                                                  cplOperation(22, "重新发单")}));
        // The request itself succeeds: errcode is 0 and errmsg says "success", while the refusal
        // stands only in data.success. The page has to look there and supply its own 取消失败, as the
        // answer holds no reason to show.
        m_gateway->setFixture(kCPLCancel, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"success", false}}}});
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLExpressCycle, 0, 2);
        QVERIFY(page);
        ECCyclePurchaseLogisticsDetailViewController *period = shown(page);
        QCOMPARE(period->buttonsView()->buttonsViewStyle(), qint64(1));
        QN_TAP(ECTestOrders::barButton(period->buttonsView(), QStringLiteral("取消物流")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("取消物流")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPLCancel), 1, kCPLWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCPLCancel);
        QCOMPARE(sent.value("orderNo").toString(), kCPLExpressCycle);
        QCOMPARE(sent.value("deliveryId").toString(), QStringLiteral("X1"));
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("YD990001"));
        QVERIFY(QNTestToast::appears(QStringLiteral("取消失败")));
        // The loading display has to be gone before the next button is tapped. The refused cancel
        // leaves the period page in place, so `period` is used again below.
        QTRY_VERIFY(!period->isLoadingShown());

        QN_TAP(ECTestOrders::barButton(period->buttonsView(), QStringLiteral("修改物流")));
        ECEditBeatchLogisticsController *edit = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (edit = qobject_cast<ECEditBeatchLogisticsController *>(top())),
                                 kCPLWaitMs);
        QCOMPARE(edit->packageID, QStringLiteral("X1"));
        QCOMPARE(edit->orderNo, kCPLExpressCycle);
        // Leaves the edit page without saving, so the package page does not have to rebuild its
        // tabs and `period` still serves for the re-send.
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(stackSettled() && top() == page);

        QN_TAP(ECTestOrders::barButton(period->buttonsView(), QStringLiteral("重新发单")));
        ECRetrySendGoodsController *retry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (retry = qobject_cast<ECRetrySendGoodsController *>(top())), kCPLWaitMs);
        QCOMPARE(retry->packageID, QStringLiteral("X1"));
        QCOMPARE(retry->orderNo, kCPLExpressCycle);
    }

    // A failed reload keeps the tabs as they were.
    void failedReloadKeepsTheTabs()
    {
        ECCyclePurchaseLogistcsViewController *page = openByName(kCPLCityCycle, 1, 4);
        QVERIFY(page);
        // Set only after the page has opened, so the first load fills the four tabs and just the
        // reload is refused.
        m_gateway->setFixture(kCPLDetail, QJsonObject{{"errcode", "2001"}, {"errmsg", "订单不存在"}});
        // Calls the page's callback by name, as an operation page would on finishing, with nothing
        // in the map. invokeMethod() returns false when no invokable method of that name and
        // argument exists, so a renamed callback fails here and not in the checks below.
        QVERIFY(QMetaObject::invokeMethod(page, "operationCallback", Q_ARG(QVariantMap, QVariantMap())));
        QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->subViewControllersArray().size(), 4);
        QCOMPARE(page->titlesArray().size(), 4);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc file has to be included below, after
// the class; without it the test would not link.
QN_TEST_MAIN(tst_ECCyclePurchaseLogistics)
#include "tst_ECCyclePurchaseLogistics.moc"
