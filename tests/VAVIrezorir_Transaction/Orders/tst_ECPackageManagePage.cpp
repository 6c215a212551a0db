// "包裹管理" against the sandbox gateway, acted on as a merchant does: opened from an order row's
// "包裹管理", one tab per package with the right titles and the failed package's badge, the
// information tab's goods strip, rows and bar (none where goods are under after-sale), the
// logistics cancel (asked, sent, the tabs read again and the list told; "暂不取消" sends nothing;
// a refusal without a reason says "取消失败"), the edit of the logistics, the failed package's
// edit tab with its notice and its re-send, and the order detail's notice opening the failed
// package's tab once.

#include "ECDetailLogisticsNOCell.h"
#include "ECEditLogisticsController.h"
#include "ECOrderDetailController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderListController.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECExpressTypeViewModel.h"
#include "ECPackageManagePageController.h"
#include "ECSinglePackageEditController.h"
#include "ECSinglePackageInfoController.h"
#include "ECSinglePackageInfoViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestOrders.h"
#include "PZIphoneAdaptation.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNKeptDrawing.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
const QString kPkgOrder = QStringLiteral("2026121800000041");
const QString kPkgDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kPkgCancelApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kPkgRetryApi = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kPkgListInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
constexpr int kPkgWaitMs = QNTestRunner::kPatienceMs;

QJsonObject pkgJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

class tst_ECPackageManagePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }

    // The package page on top, loaded: its tabs built, nothing in flight.
    ECPackageManagePageController *packagePageOnTop(int tabs)
    {
        ECPackageManagePageController *page = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECPackageManagePageController *>(top())) != nullptr, kPkgWaitMs); }();
        if (!page)
            return nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kPkgWaitMs); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kPkgWaitMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && page->titles().size() == tabs, kPkgWaitMs); }();
        QCoreApplication::processEvents();
        return page;
    }

    // Opened as the order list does it: its "包裹管理" on the 已发货 tab.
    ECPackageManagePageController *openFromList(ECOrderListController **list = nullptr)
    {
        ECOrderListController *tab = ECTestOrders::openTab(m_stage, 30, kPkgOrder);
        if (list)
            *list = tab;
        QNButton *button = ECTestOrders::operationButton(tab, kPkgOrder, QStringLiteral("包裹管理"));
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        return packagePageOnTop(3);
    }

    static bool tapTab(ECPackageManagePageController *page, int index)
    {
        return ECTestOrders::tapPageTab(page, index);
    }

    template<class Tab>
    static Tab *tabAt(ECPackageManagePageController *page, int index)
    {
        return qobject_cast<Tab *>(page->subControllers().value(index));
    }


    bool chooseCompany(ECSinglePackageEditController *tab, const QString &title)
    {
        ECOrderLogisticsController *form = tab->logisticsController();
        const int row = form->rowOfCellType(QStringLiteral("courierCompany"));
        if (row < 0)
            return false;
        tab->tableView()->scrollToRowAtIndexPath({1, 0});
        QCoreApplication::processEvents();
        if (!QNTestTable::tapRow(form->tableView(), {0, row}) || !ECTestOrders::pickCompany(m_stage, title))
            return false;
        return QNTestRunner::waitFor([&] { return stackSettled() && qobject_cast<ECPackageManagePageController *>(top()); });
    }

    bool chooseFirstService(ECSinglePackageEditController *tab)
    {
        ECOrderLogisticsController *form = tab->logisticsController();
        const int row = form->rowOfCellType(QStringLiteral("serviceType"));
        if (row < 0 || !QNTestTable::tapRow(form->tableView(), {0, row}))
            return false;
        QNFilterViewController *menu = nullptr;
        if (!QNTestRunner::waitFor([&] { return (menu = form->serviceTypeFilterController()) && menu->isVisible(); }))
            return false;
        if (!QNTestTable::tapRow(menu->tableView(), {0, 0}))
            return false;
        return QNTestRunner::waitFor([&] { return form->viewModel()->serviceModel().has_value(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    // Three packages: "包裹1", the failed "包裹2" (edit tab with its badge), "赠品包裹"; the first
    // tab shows its goods, its rows over the order's and a bar of 修改物流 and 取消物流.
    void tabsOfAnExpressOrder()
    {
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("包裹管理"));
        QCOMPARE(page->titles(), (QStringList{"包裹1", "包裹2", "赠品包裹"}));
        QCOMPARE(page->menuViewHeight, 44.0);
        QVERIFY(page->menuView()->isVisible());
        QCOMPARE(page->selectedIndex(), 0);
        QCOMPARE(m_gateway->lastParam(kPkgDetailRoute).value("orderNo").toString(), kPkgOrder);
        QVERIFY(!m_gateway->lastParam(kPkgDetailRoute).contains("packageStatus"));

        QVERIFY(tabAt<ECSinglePackageInfoController>(page, 0));
        QVERIFY(tabAt<ECSinglePackageEditController>(page, 1));
        QVERIFY(tabAt<ECSinglePackageInfoController>(page, 2));
        QVERIFY(!page->badgeViewAtIndex(0));
        QLabel *badge = page->badgeViewAtIndex(1);
        QVERIFY(badge);
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->size(), QSize(20, 20));
        QVERIFY(!badge->pixmap().isNull());
        QVERIFY(page->menuView()->itemRect(1).contains(badge->geometry().center()));
        QVERIFY(!page->badgeViewAtIndex(2));

        ECSinglePackageInfoController *first = tabAt<ECSinglePackageInfoController>(page, 0);
        QVERIFY(first->isVisible());
        QNTableView *table = first->tableView();
        // The strip, the package's three rows, then the order's rows (at least one).
        QVERIFY(table->numberOfRowsInSection(0) >= 5);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 90.0);
        const QList<QNCommonCellModelPtr> &rows = first->singlePackageInfoViewModel()->keyValues;
        QCOMPARE(rows.at(0)->key(), QStringLiteral("物流公司"));
        QCOMPARE(rows.at(1)->value, QStringLiteral("SF1000000041"));
        QVERIFY(rows.at(3)->key().endsWith(QStringLiteral("：")));
        QNGeneralButtonsView *bar = first->buttonsView();
        QVERIFY(bar);
        QVERIFY(ECTestOrders::barButton(bar, QStringLiteral("修改物流")));
        QVERIFY(ECTestOrders::barButton(bar, QStringLiteral("取消物流")));
        QVERIFY(first->bottomBGView()->isVisible());
        QCOMPARE(table->geometry().bottom() + 1, first->bottomBGView()->geometry().top());

        // The package's trace in the footer: six steps, the footer as tall as the trace.
        ECOrderLogisticsflowController *trace = first->logisticsflow();
        QVERIFY(trace);
        QCOMPARE(trace->deliveryNo, QStringLiteral("SF1000000041"));
        QCOMPARE(trace->deliveryCompanyCode, QStringLiteral("SF"));
        QCOMPARE(trace->orderNo, kPkgOrder);
        QVERIFY(trace->isNewInterface);
        QVERIFY(!trace->isCityDelivery);
        QTRY_COMPARE_WITH_TIMEOUT(trace->viewModel()->dataList().size(), 6, kPkgWaitMs);
        QTRY_VERIFY(trace->contentHeight > 0);
        const int extra = PZIphoneAdaptation::isIPhoneX() ? 68 : 0;
        // Within a point: the trace measures its rows again at the footer's final width.
        QTRY_VERIFY(std::abs(first->tableFooterView()->height() - (trace->contentHeight + extra)) <= 1.0);
        QCOMPARE(table->tableFooterView(), first->tableFooterView());

        // The waybill row copies the package's number.
        QGuiApplication::clipboard()->clear();
        table->scrollToRowAtIndexPath({0, 2});
        ECDetailLogisticsNOCell *waybill = nullptr;
        QTRY_VERIFY((waybill = qobject_cast<ECDetailLogisticsNOCell *>(table->cellForRowAtIndexPath({0, 2}))) != nullptr);
        QN_TAP(waybill->copyButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("复制成功"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SF1000000041"));

        // The gift package holds goods under after-sale: no bar, though it offers 5 and 21.
        QVERIFY(tapTab(page, 2));
        ECSinglePackageInfoController *gift = tabAt<ECSinglePackageInfoController>(page, 2);
        QVERIFY(gift->isVisible());
        QVERIFY(gift->singlePackageInfoViewModel()->hasRightGoods());
        QVERIFY(!gift->bottomBGView());
        QCOMPARE(gift->tableView()->height(), gift->height());
    }

    // "取消物流" asks first; "暂不取消" sends nothing; "取消物流" cancels the package, the tabs are read
    // again (one fewer) and the order list reads the order again.
    void cancelLogistics()
    {
        ECOrderListController *list = nullptr;
        ECPackageManagePageController *page = openFromList(&list);
        QVERIFY(page);
        ECSinglePackageInfoController *first = tabAt<ECSinglePackageInfoController>(page, 0);
        QN_TAP(ECTestOrders::barButton(first->buttonsView(), QStringLiteral("取消物流")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("暂不取消")));
        QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kPkgCancelApi), 0);

        const int reads = m_gateway->count(kPkgDetailRoute);
        const int listReads = m_gateway->count(kPkgListInfoRoute);
        QN_TAP(ECTestOrders::barButton(first->buttonsView(), QStringLiteral("取消物流")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("取消物流")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kPkgCancelApi), 1, kPkgWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kPkgCancelApi);
        QCOMPARE(sent.value("orderNo").toString(), kPkgOrder);
        QCOMPARE(sent.value("deliveryId").toString(), QStringLiteral("D204100001"));
        QCOMPARE(sent.value("referId").toString(), QStringLiteral("RF204100001"));
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF1000000041"));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kPkgDetailRoute) > reads, kPkgWaitMs);
        QVERIFY(packagePageOnTop(2));
        QCOMPARE(page->titles(), (QStringList{"包裹2", "赠品包裹"}));
        QCOMPARE(page->selectedIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kPkgListInfoRoute) > listReads, kPkgWaitMs);
        QCOMPARE(m_gateway->lastParam(kPkgListInfoRoute).value("orderNo").toString(), kPkgOrder);
        // The success text is not shown.
        QVERIFY(QNSVP::lastMessage() != QStringLiteral("取消成功"));
    }

    // A refusal inside the answer: its reason, or "取消失败" when it has none; the tabs stay.
    void cancelRefused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("without a reason") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})")
                                          << QStringLiteral("取消失败");
        QTest::newRow("with a reason")
            << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false,"failReason":"包裹已揽收，无法取消"}})")
            << QStringLiteral("包裹已揽收，无法取消");
    }
    void cancelRefused()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        m_gateway->setFixture(kPkgCancelApi, pkgJson(answer.constData()));
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        const int reads = m_gateway->count(kPkgDetailRoute);
        ECSinglePackageInfoController *first = tabAt<ECSinglePackageInfoController>(page, 0);
        QN_TAP(ECTestOrders::barButton(first->buttonsView(), QStringLiteral("取消物流")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("取消物流")));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), toast, kPkgWaitMs);
        QTRY_VERIFY(!page->isLoadingShown() && !first->isLoadingShown());
        QCOMPARE(m_gateway->count(kPkgDetailRoute), reads);
        QCOMPARE(page->titles().size(), 3);
        QCOMPARE(tabAt<ECSinglePackageInfoController>(page, 0), first);
    }

    // "修改物流" opens the package's logistics edit with the order, the package and the list's
    // place.
    void editLogistics()
    {
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        ECSinglePackageInfoController *first = tabAt<ECSinglePackageInfoController>(page, 0);
        QN_TAP(ECTestOrders::barButton(first->buttonsView(), QStringLiteral("修改物流")));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() != page, kPkgWaitMs);
        auto *edit = qobject_cast<ECEditBeatchLogisticsController *>(top());
        QVERIFY(edit);
        QCOMPARE(edit->orderNo, kPkgOrder);
        QCOMPARE(edit->packageID, QStringLiteral("D204100001"));
    }

    // An operation the tab does not handle answers "暂不支持此功能".
    void unhandledOperation()
    {
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        ECSinglePackageInfoController *first = tabAt<ECSinglePackageInfoController>(page, 0);
        first->bottomBtnAction(7);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("暂不支持此功能"));
    }

    // The failed package's tab: its goods, the electronic-waybill form with the package's sender,
    // the error notice over "重新发单"; a complete form, asked and confirmed, sends the package again
    // as part of a split shipment and the tabs come back with it as an information tab.
    void resendTheFailedPackage()
    {
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        ECSinglePackageEditController *edit = tabAt<ECSinglePackageEditController>(page, 1);
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(edit->tableView()->numberOfSections(), 3);
        QCOMPARE(edit->tableView()->rectForRowAtIndexPath({0, 0}).height(), 90.0);
        ECOrderLogisticsViewModel *form = edit->logisticsController()->viewModel();
        QCOMPARE(form->logisticsbillType(), quint64(2));
        QCOMPARE(form->shippAddressModel.ID, QStringLiteral("502"));
        ECOrderDetailNoticeView *notice = edit->noticeView();
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->errorNoticeView()->isVisible());
        QCOMPARE(notice->errorNoticeLabel()->text(), QStringLiteral("电子面单下单失败：收件人电话有误"));
        QCOMPARE(notice->height(), 40);
        QVERIFY(edit->bottomBarHeight() == 100 || edit->bottomBarHeight() == 134);

        // Nothing chosen yet: the form says what is missing and nothing is asked.
        QN_TAP(ECTestOrders::barButton(edit->buttonsView(), QStringLiteral("重新发单")));
        QTRY_VERIFY(!QNSVP::lastMessage().isEmpty());
        QVERIFY(!ECTestOrders::alertShows(QStringLiteral("确认重新发单？")));

        QVERIFY(chooseCompany(edit, QStringLiteral("顺丰速运-电子面单")));
        QVERIFY(chooseFirstService(edit));
        const int reads = m_gateway->count(kPkgDetailRoute);
        QN_TAP(ECTestOrders::barButton(edit->buttonsView(), QStringLiteral("重新发单")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认重新发单？"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kPkgRetryApi), 1, kPkgWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kPkgRetryApi);
        QCOMPARE(sent.value("orderNo").toString(), kPkgOrder);
        QCOMPARE(sent.value("deliveryId").toString(), QStringLiteral("D204100002"));
        QCOMPARE(sent.value("isSplitPackage").toBool(false), true);
        QCOMPARE(sent.value("isNeedLogistics").toBool(false), true);
        QCOMPARE(sent.value("expressExtraInfo").toObject().value("logisticsSender").toObject().value("id").toString(),
                 QStringLiteral("502"));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kPkgDetailRoute) > reads, kPkgWaitMs);
        QVERIFY(packagePageOnTop(3));
        QVERIFY(tabAt<ECSinglePackageInfoController>(page, 1));
        QVERIFY(!page->badgeViewAtIndex(1));
        // The merchant's tab is kept.
        QCOMPARE(page->selectedIndex(), 1);
    }

    // A re-send the platform does not confirm: "重新发单失败", the tab and its form as they were.
    void resendRefused()
    {
        m_gateway->setFixture(kPkgRetryApi, pkgJson(R"({"errcode":"0","errmsg":"ok","data":{}})"));
        ECPackageManagePageController *page = openFromList();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        ECSinglePackageEditController *edit = tabAt<ECSinglePackageEditController>(page, 1);
        edit->logisticsController()->viewModel()->setLogisticsSignType(1);
        const int reads = m_gateway->count(kPkgDetailRoute);
        QN_TAP(ECTestOrders::barButton(edit->buttonsView(), QStringLiteral("重新发单")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认重新发单？"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("重新发单失败"), kPkgWaitMs);
        QTRY_VERIFY(!edit->isLoadingShown());
        const QJsonObject sent = m_gateway->lastParam(kPkgRetryApi);
        QCOMPARE(sent.value("isNeedLogistics").toBool(true), false);
        QVERIFY(!sent.contains("expressExtraInfo"));
        QCOMPARE(m_gateway->count(kPkgDetailRoute), reads);
        QCOMPARE(tabAt<ECSinglePackageEditController>(page, 1), edit);
        QCOMPARE(edit->logisticsController()->viewModel()->logisticsSignType(), 1);
    }

    // The order detail's logistics notice opens the failed package's tab; a later reload keeps the
    // tab the merchant chose.
    void openedFromTheDetailNotice()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kPkgOrder);
        QVERIFY(detail);
        ECOrderDetailNoticeView *notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((notice = detail->findChild<ECOrderDetailNoticeView *>()) && notice->isVisible(), kPkgWaitMs);
        QVERIFY(notice->errorsNoticeView()->isVisible());
        QN_TAP(notice->noticeControl());
        ECPackageManagePageController *page = packagePageOnTop(3);
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), 1);
        QVERIFY(!page->isShowErrorType);
        QVERIFY(tabAt<ECSinglePackageEditController>(page, 1)->isVisible());

        QVERIFY(tapTab(page, 2));
        const int reads = m_gateway->count(kPkgDetailRoute);
        page->operationCallback({});
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kPkgDetailRoute) > reads, kPkgWaitMs);
        QVERIFY(packagePageOnTop(3));
        QCOMPARE(page->selectedIndex(), 2);
    }

    // A reload makes anew every tab that was shown; a tab never shown is kept when its package
    // opens as the same kind of tab, taking the new package and detail, and shows them as a new
    // tab would. A package that changes kind gets a tab of its kind.
    void reloadKeepsOnlyTabsNeverShown()
    {
        const auto answer = [](qint64 thirdStatus, const QString &thirdName, const QString &company,
                               const QString &shipped) {
            return pkgJson(QStringLiteral(R"({"errcode":"0","errmsg":"ok","data":{"orderNo":"O7","receiverMobile":"13800000006",
                "keyValues":[{"key":"收货人","value":"张三"}],
                "logisticsOrderList":[
                  {"id":"P1","packageNum":1,"logisticsStatus":1,"keyValues":[{"key":"物流公司","value":"顺丰速运"}]},
                  {"id":"P2","packageNum":2,"logisticsStatus":2,"logisticsMessage":"电子面单下单失败",
                   "operationList":[{"operationType":22,"name":"重新发单"}]},
                  {"id":"P3","packageNum":3,"packageName":"%2","logisticsStatus":%1,"logisticsMessage":"等待新的运单号",
                   "keyValues":[{"key":"物流公司","value":"%3"},{"key":"发货时间","value":"%4"}]}]}})")
                               .arg(thirdStatus)
                               .arg(thirdName, company, shipped)
                               .toUtf8()
                               .constData());
        };
        const auto reload = [&](const QJsonObject &next) {
            m_gateway->setFixture(kPkgDetailRoute, next);
            const int reads = m_gateway->count(kPkgDetailRoute);
            auto *page = qobject_cast<ECPackageManagePageController *>(top());
            page->operationCallback({});
            return QTest::qWaitFor([&] { return m_gateway->count(kPkgDetailRoute) > reads; }, kPkgWaitMs)
                   && packagePageOnTop(3) == page;
        };
        m_gateway->setFixture(kPkgDetailRoute, answer(1, QStringLiteral("赠品包裹"), QStringLiteral("中通快递"),
                                                      QStringLiteral("2026.12.18")));
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECPackageManagePageController"), {{"orderNo", "O7"}});
        ECPackageManagePageController *page = packagePageOnTop(3);
        QVERIFY(page);
        QPointer<QWidget> shown = tabAt<ECSinglePackageInfoController>(page, 0);
        QPointer<ECSinglePackageEditController> second = tabAt<ECSinglePackageEditController>(page, 1);
        QPointer<ECSinglePackageInfoController> third = tabAt<ECSinglePackageInfoController>(page, 2);
        QVERIFY(shown && second && third);
        QVERIFY(!second->isViewLoaded() && !third->isViewLoaded());

        // The same answer again: the shown tab anew, the others kept with the new records.
        QVERIFY(reload(answer(1, QStringLiteral("赠品包裹"), QStringLiteral("中通快递"), QStringLiteral("2026.12.18"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QVERIFY(tabAt<ECSinglePackageInfoController>(page, 0));
        QVERIFY(tabAt<ECSinglePackageInfoController>(page, 0)->isVisible());
        QCOMPARE(tabAt<ECSinglePackageEditController>(page, 1), second.data());
        QCOMPARE(tabAt<ECSinglePackageInfoController>(page, 2), third.data());
        {
            const ECOrderBeatchSendModel &detail = page->deliveryDetailViewModel()->deliveryDetailModel;
            QVERIFY(second->packInfo == detail.logisticsOrderList.at(1));
            QVERIFY(second->beatchModelsDetail == detail);
            QVERIFY(third->packInfo == detail.logisticsOrderList.at(2));
            QVERIFY(third->beatchModelsDetail == detail);
            QCOMPARE(second->packageManagePage.data(), page);
        }

        // A kept tab, once shown, is what a new one is: the failed package's form and notice.
        QVERIFY(tapTab(page, 1));
        QTRY_VERIFY(second->isVisible());
        QCOMPARE(second->tableView()->numberOfSections(), 3);
        QCOMPARE(second->logisticsController()->viewModel()->logisticsbillType(), quint64(2));
        QVERIFY(second->noticeView() && second->noticeView()->isVisible());
        QCOMPARE(second->noticeView()->errorNoticeLabel()->text(), QStringLiteral("电子面单下单失败"));
        QVERIFY(ECTestOrders::barButton(second->buttonsView(), QStringLiteral("重新发单")));

        // The third package changed but is still an information tab: its kept tab shows the new
        // package, and the shown second tab is made anew.
        QVERIFY(reload(answer(1, QStringLiteral("新包裹"), QStringLiteral("韵达快递"), QStringLiteral("2026.12.19"))));
        QCOMPARE(page->titles(), (QStringList{"包裹1", "包裹2", "新包裹"}));
        QCOMPARE(page->selectedIndex(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QCOMPARE(tabAt<ECSinglePackageInfoController>(page, 2), third.data());
        QCOMPARE(third->packInfo.packageName, QStringLiteral("新包裹"));
        QVERIFY(tapTab(page, 2));
        QTRY_VERIFY(third->isVisible());
        QStringList rows;
        for (const QNCommonCellModelPtr &row : std::as_const(third->singlePackageInfoViewModel()->keyValues))
            rows << row->key() + u'=' + row->value;
        QCOMPARE(rows, (QStringList{"物流公司=韵达快递", "发货时间=2026.12.19", "收货人：=张三"}));
        QVERIFY(!third->bottomBGView());

        // The third package now waits for a new waybill: an edit tab of its own, without a badge
        // (and without a bar: it offers no operation).
        QVERIFY(reload(answer(6, QStringLiteral("新包裹"), QStringLiteral("韵达快递"), QStringLiteral("2026.12.19"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!third);
        auto *edit = tabAt<ECSinglePackageEditController>(page, 2);
        QVERIFY(edit);
        QCOMPARE(edit->packInfo.ID, QStringLiteral("P3"));
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->logisticsController()->viewModel()->logisticsbillType(), quint64(2));
        QVERIFY(!edit->buttonsView());
        QVERIFY(!page->badgeViewAtIndex(2));
        QVERIFY(page->badgeViewAtIndex(1));

        // Reloads that badge another set of tabs: each badged tab shows one badge on its own
        // title, and no other badge is left on the tab row.
        const auto badgesShown = [page] {
            int shown = 0;
            for (QLabel *label : page->menuView()->findChildren<QLabel *>(QStringLiteral("packageBadge")))
                shown += label->isVisible() ? 1 : 0;
            return shown;
        };
        QVERIFY(reload(answer(7, QStringLiteral("新包裹"), QStringLiteral("韵达快递"), QStringLiteral("2026.12.19"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int tab : {1, 2}) {
            QLabel *badge = page->badgeViewAtIndex(tab);
            QVERIFY(badge && badge->isVisible());
            QVERIFY(page->menuView()->itemRect(tab).contains(badge->geometry().center()));
        }
        QCOMPARE(badgesShown(), 2);
        QVERIFY(reload(answer(1, QStringLiteral("新包裹"), QStringLiteral("韵达快递"), QStringLiteral("2026.12.19"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page->badgeViewAtIndex(2));
        QVERIFY(page->menuView()->itemRect(1).contains(page->badgeViewAtIndex(1)->geometry().center()));
        QCOMPARE(badgesShown(), 1);
        QCOMPARE(page->menuView()->findChildren<QLabel *>(QStringLiteral("packageBadge")).size(), 1);
    }

    // The shown tab is made anew on every answer and its texts take the drawings kept from the
    // tab before: the window as painted is the window painted whole, for the same answer again,
    // then for an answer whose texts changed and back.
    void tabsBuiltAgainPaintAsDrawnWhole_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("receiver");
        QTest::newRow("the same answer again") << QStringLiteral("顺丰速运") << QStringLiteral("张三");
        QTest::newRow("another company") << QStringLiteral("中通快递") << QStringLiteral("张三");
        QTest::newRow("another receiver") << QStringLiteral("顺丰速运") << QStringLiteral("李四四");
    }
    void tabsBuiltAgainPaintAsDrawnWhole()
    {
        QFETCH(QString, company);
        QFETCH(QString, receiver);
        const auto answer = [](const QString &companyName, const QString &receiverName) {
            return pkgJson(QStringLiteral(R"({"errcode":"0","errmsg":"ok","data":{"orderNo":"O8","receiverMobile":"13800000006",
                "keyValues":[{"key":"收货人","value":"%2"},{"key":"收货地址","value":"浙江省杭州市西湖区文三路 1 号"}],
                "logisticsOrderList":[
                  {"id":"P1","packageNum":1,"packageStatus":2,"logisticsStatus":2,"logisticsMessage":"电子面单下单失败",
                   "deliveryCompanyName":"%1","deliveryCompanyCode":"SF","deliveryMethod":1,
                   "keyValues":[{"key":"物流公司","value":"%1"}],
                   "operationList":[{"operationType":22,"name":"重新发单"}]},
                  {"id":"P2","packageNum":2,"logisticsStatus":1,"keyValues":[{"key":"物流公司","value":"%1"}]}]}})")
                               .arg(companyName, receiverName)
                               .toUtf8()
                               .constData());
        };
        const auto reload = [&](const QJsonObject &next) {
            m_gateway->setFixture(kPkgDetailRoute, next);
            const int reads = m_gateway->count(kPkgDetailRoute);
            auto *page = qobject_cast<ECPackageManagePageController *>(top());
            page->operationCallback({});
            return QTest::qWaitFor([&] { return m_gateway->count(kPkgDetailRoute) > reads; }, kPkgWaitMs)
                   && packagePageOnTop(2) == page;
        };
        QNKeptDrawing::forget();
        m_gateway->setFixture(kPkgDetailRoute, answer(QStringLiteral("顺丰速运"), QStringLiteral("张三")));
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECPackageManagePageController"), {{"orderNo", "O8"}});
        ECPackageManagePageController *page = packagePageOnTop(2);
        QVERIFY(page);
        QTRY_VERIFY(tabAt<ECSinglePackageEditController>(page, 0) && tabAt<ECSinglePackageEditController>(page, 0)->isVisible());
        QTRY_COMPARE(QNTestFrames::difference(page), QString());
        // The same answer, twice: new tabs whose texts are drawn as the last one's were (kept
        // from their second making on).
        const int taken = QNKeptDrawing::takenCount();
        for (int again = 0; again < 2; ++again) {
            QVERIFY(reload(answer(QStringLiteral("顺丰速运"), QStringLiteral("张三"))));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_COMPARE(QNTestFrames::difference(page), QString());
        }
        QVERIFY(QNKeptDrawing::takenCount() > taken);
        // Changed texts, then the first answer again.
        QVERIFY(reload(answer(company, receiver)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(QNTestFrames::difference(page), QString());
        QVERIFY(reload(answer(QStringLiteral("顺丰速运"), QStringLiteral("张三"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(QNTestFrames::difference(page), QString());
    }

    // By name the page takes only its own keys; a single package folds the tab row away.
    void byNameAndSinglePackage()
    {
        m_gateway->setFixture(kPkgDetailRoute, pkgJson(R"({"errcode":"0","errmsg":"ok","data":{"orderNo":"O1",
            "logisticsOrderList":[{"id":"P1","packageNum":4,"packageName":"","logisticsStatus":6,
              "operationList":[{"operationType":22,"name":"重新发单"}],"logisticsMessage":"等待新的运单号"}]}})"));
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECPackageManagePageController"),
                                          {{"orderNo", "O1"}, {"filterType", 30}, {"isShowErrorType", true},
                                           {"deliveryDetailViewModel", "x"}, {"titlesArray", QStringList{"x"}}});
        ECPackageManagePageController *page = packagePageOnTop(1);
        QVERIFY(page);
        QCOMPARE(page->orderNo, QStringLiteral("O1"));
        QCOMPARE(page->filterType.toInt(), 30);
        QCOMPARE(page->titles(), QStringList{"包裹4"});
        QCOMPARE(page->menuViewHeight, 0.0);
        QCOMPARE(page->selectedIndex(), 0);
        // State 6 is an edit tab without a badge, its notice in the plain look.
        ECSinglePackageEditController *edit = tabAt<ECSinglePackageEditController>(page, 0);
        QVERIFY(edit);
        QVERIFY(!page->badgeViewAtIndex(0));
        QVERIFY(edit->noticeView() && edit->noticeView()->defaultNoticeView()->isVisible());
        // Only the one operation: a bar of one button.
        QVERIFY(ECTestOrders::barButton(edit->buttonsView(), QStringLiteral("重新发单")));
    }
};

QN_TEST_MAIN(tst_ECPackageManagePage)
#include "tst_ECPackageManagePage.moc"
