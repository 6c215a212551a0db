// After-sale management against the sandbox gateway, as a merchant uses it: "售后" (the route the
// workbench's figure takes) opens the page with the server's status tabs and the kinds the user
// may see; the first tab loads every status; "value" selects a tab; the kinds menu switches the
// tabs to exchange lists and back; a filter reaches the list on screen, not the next tab, while
// the icon stays highlighted; the near-one-year tip closes for that user only; a tab pages
// through its cases; a row's agree drops it from its tab; events of another status or types
// change nothing, those of the list's own reload it; a row opens the detail by its id as text.

#include "CTMediator_VAVIrezorir.h"
#include "ECCurrencySetting.h"
#include "ECStoreContext.h"
#include "ECExchangeRightsListViewController.h"
#include "ECFilterTitleView.h"
#include "ECOrderFiltrateTypeItem.h"
#include "ECRightsDetailViewController.h"
#include "ECOrderFiltrateTypeBottomOpView.h"
#include "ECOrderFiltrateTypeCell.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderNearOneTips.h"
#include "ECRightsHandleTableViewCell.h"
#include "ECRightsListViewController.h"
#include "ECRightsManageViewController.h"
#include "ECRightsManageViewModel.h"
#include "ECRightsPageTest.h"
#include "ECRightsSearchViewController.h"
#include "ECTestOrders.h"
#include "PZAnimationClock.h"
#include "PZStorageNotice.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNotificationCenter.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNStorageFailure.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"
#include "UIResponder_Callback.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

namespace {
const QString kRmpListPath = QStringLiteral("/zodud/ec/rights/rightsList");
const QString kRmpFilterPath = QStringLiteral("/zodud/ec/basicMsg/rightsFilter");
const QString kRmpExchangeApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kRmpRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
const QStringList kRmpTabs{"全部", "待商家处理", "待买家退货", "待商家收货", "退款失败", "待线下退款", "换货中", "退款成功", "售后关闭"};
} // namespace

class tst_ECRightsManagePage : public ECRightsPageTest
{
    Q_OBJECT

    // The page opened the way "售后" opens it, its definition in and its first tab loaded.
    ECRightsManageViewController *openManage(const QVariantMap &parameter = {})
    {
        CTMediator_VAVIrezorir::goToTransaction_right(top(), parameter);
        ECRightsManageViewController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<ECRightsManageViewController *>(top());
            return page && stackSettled() && page->numbersOfChildControllers() > 0 && !page->isLoadingShown();
        });
        if (!shown || !settledList(shownList(page)))
            return nullptr;
        return page;
    }

    static ECRightsListViewController *shownList(ECRightsManageViewController *page)
    {
        return page ? qobject_cast<ECRightsListViewController *>(page->childControllerAtIndex(page->selectedIndex()))
                    : nullptr;
    }

    bool settledList(ECRightsListViewController *list)
    {
        return list && QNTestRunner::waitFor([&] {
                   return QNTestTransfers::running() == 0 && stackSettled() && !list->isLoadingShown()
                          && !list->tableView()->refreshHeader()->isRefreshing()
                          && !list->listViewModel()->dataList().isEmpty();
               });
    }

    bool tapTab(ECRightsManageViewController *page, int index)
    {
        return QNTestInput::tap(page->menuView(), page->menuView()->itemRect(index).center().toPoint())
               && QNTestRunner::waitFor([&] { return page->selectedIndex() == index; });
    }

    static QList<qint64> shownIds(ECRightsListViewController *list)
    {
        QList<qint64> ids;
        for (qsizetype i = 0; i < list->listViewModel()->dataList().size(); ++i)
            ids << list->listViewModel()->rowAt(i)->rightsId;
        return ids;
    }

    static ECRightsHandleTableViewCell *rowCell(ECRightsListViewController *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath({0, row});
        QCoreApplication::processEvents();
        return qobject_cast<ECRightsHandleTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kRmpRights));
        m_gateway->service<SandboxRights>().reset();
        QNUserDefaults::setDict(QVariantMap{{"wid", "7700001"}}, QString::fromLatin1(AMUserInfoModelKey));
        QNTestToast::clearAll();
    }

    // "售后": the server's tabs, the kinds the user may see (not the one whose code is lacking),
    // search and filter in the bar, the tip under the tabs, the first tab of every status loaded.
    void opensWithTabsAndKinds()
    {
        const int definitions = m_gateway->count(kRmpFilterPath);
        ECRightsManageViewController *page = openManage();
        QVERIFY(page);
        QCOMPARE(m_gateway->count(kRmpFilterPath), definitions + 1);
        QCOMPARE(page->titles(), kRmpTabs);
        QCOMPARE(page->selectedIndex(), 0);
        QVERIFY(page->customTitleView() && page->customTitleView()->isVisible());
        QCOMPARE(page->customTitleView()->titleArray(), (QStringList{"退款售后", "换货售后"}));
        QCOMPARE(page->customTitleView()->titleButton()->currentTitle(), QStringLiteral("售后订单"));
        QVERIFY(page->searchButton() && page->searchButton()->isVisible());
        QVERIFY(page->filterButton() && page->filterButton()->isVisible());
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter"));

        ECRightsListViewController *list = shownList(page);
        QVERIFY(list);
        const QJsonObject sent = m_gateway->lastParam(kRmpListPath);
        QVERIFY(!sent.contains("rightsStatus"));
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
        // Every tab is an after-sale list of its status; none has loaded but the first.
        QCOMPARE(page->tabPages().size(), kRmpTabs.size());
        for (QWidget *tab : page->tabPages())
            QVERIFY(qobject_cast<ECRightsListViewController *>(tab));
        QVERIFY(qobject_cast<ECRightsListViewController *>(page->tabPages().at(3))->listViewModel()->dataList().isEmpty());

        // The first row as the cell shows it.
        ECRightsHandleTableViewCell *cell = rowCell(list, 0);
        QVERIFY(cell && cell->isVisible());
        const ECRightsModel first = *list->listViewModel()->rowAt(0);
        QCOMPARE(cell->rightsTypeLabel()->text(), QStringLiteral("售后类型：%1").arg(first.rightsTypeLabel));
        QCOMPARE(cell->rightsStyleLabel()->text(), first.rightsStatusName);
        QCOMPARE(cell->rightsGoodsTitleLabel()->text(), first.goodTitle);
        QVERIFY(cell->rightsPriceTextLabel()->text().startsWith(QStringLiteral("退款金额：")));

        // Search opens with the tabs and the current kind.
        QN_TAP(page->searchButton());
        QTRY_VERIFY(stackSettled() && qobject_cast<ECRightsSearchViewController *>(top()));
        auto *search = qobject_cast<ECRightsSearchViewController *>(top());
        QCOMPARE(search->dataList.size(), kRmpTabs.size());
        QCOMPARE(search->type, qint64(1));
    }

    // No kind the user may see: the kind is 1 (after-sale lists) and the title menu lists nothing.
    void noKindPermitted()
    {
        const auto restore = qScopeGuard([this] { m_gateway->clearFixtures(); });
        const QJsonObject status{{"name", "全部"}, {"value", -100}, {"permissionCode", ""}};
        const QJsonObject kind{{"name", "分销售后"}, {"value", 3}, {"permissionCode", "zoDud#work.rights#distributor"}};
        m_gateway->setFixture(
            kRmpFilterPath,
            QJsonObject{{"errcode", "0"},
                        {"errmsg", "success"},
                        {"data", QJsonObject{{"mainFilter", QJsonObject{{"filterValueList", QJsonArray{status}}}},
                                             {"menuFilter", QJsonObject{{"filterValueList", QJsonArray{kind}}}},
                                             {"associatedFilters", QJsonArray{}}}}});
        ECRightsManageViewController *page = openManage();
        QVERIFY(page);
        QCOMPARE(page->rightsManageViewModel()->type, qint64(1));
        QVERIFY(page->customTitleView());
        QVERIFY(page->customTitleView()->titleArray().isEmpty());
        QVERIFY(qobject_cast<ECRightsListViewController *>(page->tabPages().value(0)));
        QVERIFY(!page->filterButton() || !page->filterButton()->isVisible());
    }

    // "value" picks the tab shown first, and only that tab loads; other keys are not taken.
    void valueSelectsTab_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("third status") << QVariant(2) << 2;
        QTest::newRow("as text") << QVariant(QStringLiteral("3")) << 3;
        QTest::newRow("no such status") << QVariant(42) << 0;
    }
    void valueSelectsTab()
    {
        QFETCH(QVariant, value);
        QFETCH(int, index);
        const int before = m_gateway->count(kRmpListPath);
        ECRightsManageViewController *page = openManage({{"value", value}, {"filterViewModel", "x"}});
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), index);
        QCOMPARE(m_gateway->count(kRmpListPath), before + 1);
        const QJsonObject sent = m_gateway->lastParam(kRmpListPath);
        if (index == 0)
            QVERIFY(!sent.contains("rightsStatus"));
        else
            QCOMPARE(QNModelMapper::textOf(sent.value("rightsStatus")), QNModelMapper::textOf(value));
        QVERIFY(page->filterViewModel()->orderManageTypesModel);
        // Declared keys only.
        QCOMPARE(ECRightsManageViewController::fromVariantMap({{"value", 5}, {"superController", 1}, {"type", 2}}).value.toInt(), 5);
        QStringList taken;
        ECRightsManageViewController::fromVariantMap({{"value", 5}, {"rightsManageViewModel", 1}}, &taken);
        QCOMPARE(taken, QStringList{"value"});
    }

    // The kinds menu: the exchange kind makes every tab an exchange list (no filter button), the
    // first kind after-sale lists again.
    void kindSwitch()
    {
        ECRightsManageViewController *page = openManage();
        QVERIFY(page);
        QN_TAP(page->customTitleView()->titleButton());
        QNFilterViewController *menu = nullptr;
        QTRY_VERIFY((menu = page->customTitleView()->filterView()) && menu->isVisible() && !menu->isAnimating());
        const int exchanges = m_gateway->count(kRmpExchangeApi);
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_COMPARE(page->customTitleView()->titleButton()->currentTitle(), QStringLiteral("换货售后"));
        QTRY_VERIFY(!page->tabPages().isEmpty() && qobject_cast<ECExchangeRightsListViewController *>(page->tabPages().constFirst()));
        for (QWidget *tab : page->tabPages())
            QVERIFY(qobject_cast<ECExchangeRightsListViewController *>(tab));
        QCOMPARE(page->titles(), kRmpTabs);
        QCOMPARE(page->rightsManageViewModel()->type, qint64(2));
        QTRY_VERIFY(m_gateway->count(kRmpExchangeApi) > exchanges);
        QVERIFY(!page->filterButton());
        QVERIFY(page->searchButton() && page->searchButton()->isVisible());
        QTRY_VERIFY(QNTestTransfers::running() == 0 && stackSettled());

        QN_TAP(page->customTitleView()->titleButton());
        QTRY_VERIFY((menu = page->customTitleView()->filterView()) && menu->isVisible() && !menu->isAnimating());
        QN_TAP_ROW(menu->tableView(), {0, 0});
        QTRY_COMPARE(page->customTitleView()->titleButton()->currentTitle(), QStringLiteral("售后订单"));
        QTRY_VERIFY(qobject_cast<ECRightsListViewController *>(page->tabPages().value(0)));
        QVERIFY(settledList(shownList(page)));
        QVERIFY(page->filterButton() && page->filterButton()->isVisible());
    }

    // A filter reaches the list on screen; the next tab shows without it while the icon stays
    // highlighted; the same picks again reload nothing.
    void filterApplied()
    {
        ECRightsManageViewController *page = openManage();
        QVERIFY(page);
        QN_TAP(page->filterButton());
        ECOrderFiltrateTypeController *filter = page->filtrateController();
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->confirmBtn());
        // First group (售后类型), first choice (仅退款, value 2).
        auto *cell = qobject_cast<ECOrderFiltrateTypeCell *>(filter->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell && !cell->items().isEmpty());
        const int before = m_gateway->count(kRmpListPath);
        QN_TAP(cell->items().at(0));
        QN_TAP(filter->bottomView()->confirmBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_COMPARE(m_gateway->count(kRmpListPath), before + 1);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("rightsTypes").toArray(), (QJsonArray{2}));
        QVERIFY(settledList(shownList(page)));
        for (qint64 id : shownIds(shownList(page)))
            QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(id)->value("rightsType").toInt(), 2);
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));

        // Another tab: no filter sent, the icon still highlighted.
        QVERIFY(tapTab(page, 1));
        QTRY_COMPARE(m_gateway->count(kRmpListPath), before + 2);
        QVERIFY(!m_gateway->lastParam(kRmpListPath).contains("rightsTypes"));
        QCOMPARE(QNModelMapper::textOf(m_gateway->lastParam(kRmpListPath).value("rightsStatus")), QStringLiteral("1"));
        QCOMPARE(page->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        QVERIFY(settledList(shownList(page)));

        // The same picks confirmed again: nothing reloads.
        QN_TAP(page->filterButton());
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->confirmBtn());
        QN_TAP(filter->bottomView()->confirmBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kRmpListPath), before + 2);
    }

    // The tip: 30 points right under the tabs, the lists pushed down; closed, it stays closed for
    // that user, not for another.
    void tipClosedPerUser()
    {
        ECRightsManageViewController *page = openManage();
        QVERIFY(page);
        ECOrderNearOneTips *tips = page->nearOneTips();
        QVERIFY(tips && tips->isVisible());
        QCOMPARE(tips->height(), 30);
        QCOMPARE(tips->geometry().top(), int(page->menuFrame().bottom()));
        QVERIFY(page->contentFrame().top() >= tips->geometry().bottom());
        QN_TAP(tips->closeButton());
        QTRY_VERIFY(!page->nearOneTips());
        QVERIFY(ECRightsManageViewModel::unShowNearOneTips());
        QTRY_VERIFY(page->contentFrame().top() < page->menuFrame().bottom() + 30);

        QVERIFY(m_stage.popToRoot());
        page = openManage();
        QVERIFY(page);
        QVERIFY(!page->nearOneTips());

        QVERIFY(m_stage.popToRoot());
        QNUserDefaults::setDict(QVariantMap{{"wid", "7700002"}}, QString::fromLatin1(AMUserInfoModelKey));
        page = openManage();
        QVERIFY(page);
        QVERIFY(page->nearOneTips() && page->nearOneTips()->isVisible());
    }

    // 待商家处理 holds 17 cases: 10, then 7 more, then no more; page numbers follow.
    void pagesThroughATab()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(list->listViewModel()->allTotalCount, qint64(17));
        for (int turn = 0; turn < 16; ++turn)
            QVERIFY(QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -720)));
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 17);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("pageIndex").toInt(), 2);
        QTRY_COMPARE(list->tableView()->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
        QVERIFY(shownIds(list).contains(9102));
    }

    // The page opened for a store scene keeps naming the workbench's store when the store
    // picker moves to the merchant scene meanwhile: another tab and the next page ask for it.
    void casesKeepTheStoreTheyWereOpenedFor()
    {
        ECCurrencySetting &currency = ECCurrencySetting::sharedmanager();
        const auto restore = qScopeGuard([&currency] { currency.resetForTesting(); });
        currency.setCurrencySign(QStringLiteral("HK$"));
        QNUserDefaults::setStr(QStringLiteral("2"), QString::fromLatin1(ECStoreSceneTypeKey));
        const QString workbench = ECStoreContext::current().workbenchId;
        QVERIFY(!workbench.isEmpty());
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("ecBizStoreId").toString(), workbench);
        QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
        currency.setCurrencySign(QStringLiteral("$"));
        QCOMPARE(ECStoreContext::current().sceneType, 1);
        ECRightsListViewController *list = shownList(page);
        for (int turn = 0; turn < 16; ++turn)
            QVERIFY(QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -720)));
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 17);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("pageIndex").toInt(), 2);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("ecBizStoreId").toString(), workbench);
        ECRightsHandleTableViewCell *cell = rowCell(list, 16);
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->rightsPriceTextLabel()->text(), QStringLiteral("退款金额：HK$"));
        const int asked = m_gateway->count(kRmpListPath);
        QVERIFY(tapTab(page, 2));
        QVERIFY(settledList(shownList(page)));
        QVERIFY(m_gateway->count(kRmpListPath) > asked);
        QCOMPARE(m_gateway->lastParam(kRmpListPath).value("ecBizStoreId").toString(), workbench);
    }

    // Agree on a row: asked with the refund sentence, sent, read again; the case moved on, so
    // its row leaves the tab (the paging stays as it was).
    void agreeDropsRow()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        const int row = int(shownIds(list).indexOf(9212));
        QVERIFY(row >= 0);
        ECRightsHandleTableViewCell *cell = rowCell(list, row);
        QVERIFY(cell);
        QCOMPARE(cell->rightsGoodsDesLabel()->text(), QStringLiteral("分销商待审核"));
        QAbstractButton *agree = barButtonTitled(cell->buttonsView(), QStringLiteral("同意退款"));
        QVERIFY(agree);
        QN_TAP(agree);
        QVERIFY(answerAlert(QStringLiteral("确认退款后, 99.00元现金 / 0元余额 / 0积分 将会退返至买家账户"),
                            QStringLiteral("确认退款")));
        // The row fades out where it was while the rows below close up.
        PZAnimationClock::setManual(true);
        auto clockBack = qScopeGuard([] {
            PZAnimationClock::setManual(false);
            PZAnimationClock::setInstant(true);
        });
        QTRY_VERIFY(!shownIds(list).contains(9212));
        QLabel *leaving = list->tableView()->viewport()->findChild<QLabel *>(QStringLiteral("qn_table_deleted_row"));
        QVERIFY(leaving && leaving->isVisible());
        QCOMPARE(leaving->pos().x(), 0);
        PZAnimationClock::advance(0.15);
        auto *fading = qobject_cast<QGraphicsOpacityEffect *>(leaving->graphicsEffect());
        QVERIFY(fading && fading->opacity() > 0 && fading->opacity() < 1);
        QCOMPARE(leaving->pos().x(), 0);
        PZAnimationClock::advance(0.4);
        QTRY_VERIFY(!list->tableView()->viewport()->findChild<QLabel *>(QStringLiteral("qn_table_deleted_row")));
        clockBack.dismiss();
        PZAnimationClock::setManual(false);
        PZAnimationClock::setInstant(true);
        QVERIFY(settledList(list));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 9);
        QCOMPARE(list->listViewModel()->loadTotalCount, qint64(10));
        QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(9212)->value("rightsStatus").toInt(), 7);
    }

    // A cancelled question sends nothing and keeps the row.
    void cancelledAgreeKeepsRow()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        const int row = int(shownIds(list).indexOf(9212));
        QAbstractButton *agree = barButtonTitled(rowCell(list, row)->buttonsView(), QStringLiteral("同意退款"));
        QVERIFY(agree);
        QN_TAP(agree);
        QVERIFY(answerAlert(QStringLiteral("确认退款后, 99.00元现金 / 0元余额 / 0积分 将会退返至买家账户"),
                            QStringLiteral("取消")));
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QVERIFY(shownIds(list).contains(9212));
        QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(9212)->value("rightsStatus").toInt(), 1);
    }

    // Refusing a case the buyer asked to refund opens the reason page, told the list's status
    // and types.
    void refuseOpensReasonPage()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        const int row = int(shownIds(list).indexOf(9212));
        QAbstractButton *refuse = barButtonTitled(rowCell(list, row)->buttonsView(), QStringLiteral("拒绝退款"));
        QVERIFY(refuse);
        QN_TAP(refuse);
        QTRY_VERIFY(stackSettled() && top() != page);
        QCOMPARE(QLatin1String(top()->metaObject()->className()), QLatin1String("ECRightsRefuseViewController"));
    }

    // Events of other pages: another status or other types change nothing; the list's own
    // reload it, re-read one case or drop it once it moved on.
    void events()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        auto *sender = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(stackSettled() && top() == sender);
        const QStringList to{QStringLiteral("ECRightsListViewController")};
        const int lists = m_gateway->count(kRmpListPath);
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshAllItem"}, {"status", 2}, {"types", 0}});
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshAllItem"}, {"status", 1}, {"types", 4}});
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kRmpListPath), lists);

        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshAllItem"}, {"status", 1}, {"types", 0}});
        QTRY_COMPARE(m_gateway->count(kRmpListPath), lists + 1);
        QVERIFY(settledList(list));

        // The case moved on elsewhere; the event naming it drops its row.
        const QString infoPath = QStringLiteral("/zodud/ec/rights/rightsInfo");
        const int reads = m_gateway->count(infoPath);
        QVERIFY(m_gateway->service<SandboxRights>().rightsCase(9212));
        ECRightsModel moved = *list->listViewModel()->rowAt(shownIds(list).indexOf(9212));
        bool agreed = false;
        list->listViewModel()->agreeRightsWithRightsId(9212, 2, [&agreed] { agreed = true; }, nullptr);
        QTRY_VERIFY(agreed);
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshOneItem"}, {"status", 1}, {"types", 5}, {"rightsModel", QVariant::fromValue(moved)}});
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshOneItem"}, {"status", 99}, {"rightsModel", QVariant::fromValue(moved)}});
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(infoPath), reads);
        QVERIFY(shownIds(list).contains(9212));
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "listRefreshOneItem"}, {"status", 1}, {"rightsModel", QVariant::fromValue(moved)}});
        QTRY_VERIFY(!shownIds(list).contains(9212));
        QCOMPARE(m_gateway->count(infoPath), reads + 1);

        // "commomRefresh" finds its row by the case's id, not by the index path it carries.
        const qint64 other = shownIds(list).at(3);
        QVERIFY(rowCell(list, 3) && rowCell(list, 2));
        // The kept row alone is filled again, fading in; its neighbours stay as they are.
        PZAnimationClock::setManual(true);
        const auto instantAgain = qScopeGuard([] {
            PZAnimationClock::setManual(false);
            PZAnimationClock::setInstant(true);
        });
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to,
            {{"operationType", "commomRefresh"}, {"status", 1}, {"types", 0}, {"rightsId", other},
             {"indexPath", QVariant::fromValue(QNIndexPath{0, 0})}});
        QTRY_COMPARE(m_gateway->count(infoPath), reads + 2);
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QVERIFY(shownIds(list).contains(other));
        QTRY_VERIFY(list->tableView()->cellForRowAtIndexPath({0, 3})
                    && qobject_cast<QGraphicsOpacityEffect *>(list->tableView()->cellForRowAtIndexPath({0, 3})->graphicsEffect()));
        QVERIFY(!list->tableView()->cellForRowAtIndexPath({0, 2})->graphicsEffect());
        PZAnimationClock::advance(0.3);
        QTRY_VERIFY(!list->tableView()->cellForRowAtIndexPath({0, 3})->graphicsEffect());
        QCOMPARE(shownIds(list).size(), 9);
        // A case the list does not show reads nothing.
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, to, {{"operationType", "commomRefresh"}, {"status", 1}, {"types", 0}, {"rightsId", 9250}});
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(infoPath), reads + 2);
    }

    // A row opens the detail with the case's id as text, the row's record, status, types and row;
    // its top 20 points open nothing.
    void rowOpensDetail()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        ECRightsHandleTableViewCell *cell = rowCell(list, 1);
        QVERIFY(cell);
        QVERIFY(QNTestInput::tap(cell, QPoint(cell->width() / 2, 12)));
        QTRY_VERIFY(QNTestTransfers::running() == 0 && stackSettled());
        QCOMPARE(top(), static_cast<QWidget *>(page));
        QN_TAP(cell->rightsGoodsTitleLabel());
        QTRY_VERIFY(stackSettled() && top() != page);
        auto *detail = qobject_cast<ECRightsDetailViewController *>(top());
        QVERIFY(detail);
        QCOMPARE(detail->rightsId, QString::number(shownIds(list).at(1)));
        QCOMPARE(detail->rightsModel().rightsId, shownIds(list).at(1));
        QCOMPARE(detail->status().toInt(), 1);
        QCOMPARE(detail->types().toInt(), 0);
        QCOMPARE(detail->indexPath().row, 1);
    }

    // The notice that the app's data could not be written (a read-only data folder) covers the
    // screen while it shows; the merchant's next tap on a case under it still opens the case.
    void rowUnderTheStorageNoticeOpensDetail()
    {
        ECRightsManageViewController *page = openManage({{"value", 1}});
        QVERIFY(page);
        ECRightsListViewController *list = shownList(page);
        PZToastOverlay::install();
        PZStorageNotice::install();
        QNStorageFailure::resetForTesting();
        const auto restore = qScopeGuard([page] {
            PZToastPresenter::setPresenter(nullptr);
            QNNotificationCenter::defaultCenter().removeObserver(QCoreApplication::instance(),
                                                                 QString::fromLatin1(QNStorageFailure::kNotificationName));
            PZToastOverlay::removeAll(page->window());
            QNStorageFailure::resetForTesting();
        });
        QNStorageFailure::report(QNStorageFailure::kSettings, QStringLiteral("/readonly/data/settings.ini"));
        QTRY_VERIFY(PZToastOverlay::isShowing(page->window(), QString::fromUtf8(PZStorageNotice::kMessage)));
        PZToastOverlay *notice = PZToastOverlay::overlaysOn(page->window()).last();

        ECRightsHandleTableViewCell *cell = rowCell(list, 1);
        QVERIFY(cell);
        QLabel *title = cell->rightsGoodsTitleLabel();
        QVERIFY(notice->geometry().contains(title->mapTo(page->window(), title->rect().center())));
        // Tapped through the notice, not after it went (a covered target would be waited for).
        QN_TAP(title);
        QVERIFY(PZToastOverlay::isShowing(page->window(), QString::fromUtf8(PZStorageNotice::kMessage)));
        QTRY_VERIFY(stackSettled() && top() != page);
        auto *detail = qobject_cast<ECRightsDetailViewController *>(top());
        QVERIFY(detail);
        QCOMPARE(detail->rightsModel().rightsId, shownIds(list).at(1));
    }
};

QN_TEST_MAIN(tst_ECRightsManagePage)
#include "tst_ECRightsManagePage.moc"
