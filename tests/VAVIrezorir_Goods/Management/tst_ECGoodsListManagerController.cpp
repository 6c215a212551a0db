// The goods management page as a merchant uses it against the sandbox gateway: the workbench's
// goods entry opens it with its four tabs, each sending its status; the source menu rebuilds
// the tabs for the chosen source (and "取消" changes nothing); batch mode on an empty tab is
// refused; a batch take-off of the selected goods of "上架中" removes them; a row's panel puts a
// goods item off the shelf (after its confirmation only), deletes one and shares one; an edit
// re-reads its row by goods id when the edit page reports its save.

#include "QNTestMain.h"
#include "GoodsTestStage.h"
#include "CTMediator.h"
#include "ECGSCreatGoodsController.h"
#include "ECGoodsListController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsListBottomBatchView.h"
#include "ECGoodsListBottomOperationView.h"
#include "ECGoodsStockUpdateController.h"
#include "ECGoodsListTableViewCell.h"
#include "ECGoodsSharesController.h"
#include "ECNavSingleTitleView.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "InstallAttribution.h"
#include "QNBaseWebViewController.h"
#include "QNAlertView.h"
#include "QNAlertController.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "PZThemeManager.h"
#include "QNFilterViewController.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGoods.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <QToolButton>

namespace {
// These routes select what the gateway counts, records, holds back or answers differently. Both
// the single and the batch take-off go through the shelf route, and a re-read of one goods item
// goes through the info route.
const QString kManageListRoute = QStringLiteral("/zodud/ec/goods/queryGoodsList");
const QString kManageShelfRoute = QStringLiteral("/zodud/ec/goods/updateGoodsShelfStatus");
const QString kManageDeleteRoute = QStringLiteral("/zodud/ec/goods/deleteGoods");
const QString kManageInfoRoute = QStringLiteral("/zodud/ec/goods/queryGoodsInfo");
// Entries are separated by semicolons. Without the second one a row's edit opens the stock page
// instead of the creation page, and one further entry takes the filter button away; the tests
// below use both variants.
const QString kManageRights = QStringLiteral("zoDud#work.goods#all;zoDud#work.goods#new");

} // namespace

// The stage and its gateway live for the whole run, while each case opens a page of its own. The
// helpers report trouble as null, -1 or an empty list, and the test slots turn that into a failed
// check, because a check macro inside a helper would leave only the helper.
class tst_ECGoodsListManagerController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage in initTestCase and never deleted here, so it must not be used after
    // m_stage.finish().
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Through the workbench's goods entry, as its tap performs it.
    ECGoodsListManagerController *openFromWorkbench()
    {
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_goodsListManager:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root), QVariantMap()});
        ECGoodsListManagerController *page = nullptr;
        // The candidate is set back to null while a transition runs, so the page is handed out
        // only when the navigation is at rest and the page is on top. A top page of another class
        // gives null as well and the wait goes on.
        const bool opened = QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<ECGoodsListManagerController *>(nav()->topViewController());
            return page != nullptr;
        });
        return opened ? page : nullptr;
    }

    static bool loaded(ECGoodsListController *list)
    {
        // Data alone is not enough to tap a row: the loading display must be gone and row 0 must
        // have a cell. An empty tab never meets this and gives false once the wait has run out, so
        // tests that accept an empty tab check for that separately.
        return list && QNTestRunner::waitFor([list] {
                   return !list->viewModel()->dataList().isEmpty() && !list->isLoadingShown()
                          && list->tableView()->cellForRowAtIndexPath({0, 0});
               });
    }

    static ECGoodsListTableViewCell *cellAt(ECGoodsListController *list, int row)
    {
        // Null when the row has no cell at the moment, for instance after it was scrolled away.
        // Callers ask again after a change instead of keeping an old cell pointer.
        return qobject_cast<ECGoodsListTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // Goods management opened from the workbench with its shown tab loaded: the tab, or none.
    ECGoodsListController *openLoadedTab(ECGoodsListManagerController **page)
    {
        *page = openFromWorkbench();
        // *page is set even when the tab does not load, so the caller must check the returned tab
        // and not just the page.
        ECGoodsListController *tab = *page ? (*page)->currentViewController() : nullptr;
        return loaded(tab) ? tab : nullptr;
    }

    // Row `row` of `list` once its more button has been tapped; none when that cannot be done.
    static ECGoodsListTableViewCell *panelAt(ECGoodsListController *list, int row)
    {
        // A null result covers both a missing cell and a tap that failed. The panel may still be
        // fading in when this returns, so tests wait for the opacity or for one of its buttons.
        ECGoodsListTableViewCell *cell = cellAt(list, row);
        return cell && QNTestInput::tap(cell->moreImageView()) ? cell : nullptr;
    }

    static int rowOf(ECGoodsListController *list, qint64 goodsId)
    {
        // Looks the row up by goods id because positions shift when a row above is removed. -1
        // means that the goods item is no longer in the list.
        const std::optional<QNIndexPath> path = list->viewModel()->indexPathOfGoodsId(goodsId);
        return path ? path->row : -1;
    }

    // The confirmation on screen, as the merchant waits for it.
    static QNAlertController *shownAlert()
    {
        // The last presented alert may be one that has already been closed, so only a visible one
        // counts. The result of the wait is dropped because the last line looks at the same state
        // again.
        QNAlertController *alert = nullptr;
        (void)QNTestRunner::waitFor([&alert] {
            alert = QNAlertView::lastPresented();
            return alert && alert->isVisible();
        });
        return alert && alert->isVisible() ? alert : nullptr;
    }

    // Goes through shownAlert(), so it waits for the alert by itself and can follow directly on
    // the tap that raises it.
    static QAbstractButton *alertButton(const QString &title)
    {
        QNAlertController *alert = shownAlert();
        return alert ? alert->buttonWithTitle(title) : nullptr;
    }

    static QStringList alertTexts()
    {
        // Title and message are returned together, so a test finds its text in either. Without an
        // alert the list is empty and contains() fails the check.
        QNAlertController *alert = shownAlert();
        return alert ? QStringList{alert->title(), alert->message()} : QStringList();
    }

private slots:
    void initTestCase()
    {
        // The stage has to start before its gateway is asked for; the check leaves the slot if it
        // did not.
        QVERIFY(GoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // A case that failed while the clock stood still leaves it running again.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        // The tests really delete goods and take them off the shelf in the sandbox. Without a
        // fresh stock for each case, counts such as 25 goods would depend on which tests ran
        // before.
        m_gateway->service<SandboxGoods>().reset();
        // Set before any page opens. Cases that need other rights call it again as their first
        // step, ahead of openFromWorkbench().
        ECTestStore::actAsStore(kManageRights);
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // ---- tabs

    void workbenchEntryOpensTheFourTabs()
    {
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QCOMPARE(page->titles(), (QStringList{"全部", "上架中", "下架中", "售罄"}));
        QCOMPARE(page->titleView()->isVisible(), true);
        ECGoodsListController *all = page->currentViewController();
        QVERIFY(loaded(all));
        // The first tab sends no status key at all. Reading the value with toInt() could not show
        // this, since a missing key gives 0 and 0 is the status of "上架中".
        QCOMPARE(m_gateway->lastParam(kManageListRoute).contains("goodsStatus"), false);
        QCOMPARE(m_gateway->lastParam(kManageListRoute).value("source").toInt(), 0);
        // Three pages of goods of the store: the bar shows the whole count.
        QTRY_COMPARE(page->bottomBatchView()->titleLabel()->text(), QStringLiteral("商品共25件"));
        QVERIFY(page->addNewGoodsBtn());
        QN_REACHABLE(page->addNewGoodsBtn());
    }

    void eachTabSendsItsStatus_data()
    {
        // The status sent is one less than the tab's position: tab 1 sends 0, tab 2 sends 1 and
        // tab 3 sends 2.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("status");
        QTest::newRow("上架中") << 1 << 0;
        QTest::newRow("下架中") << 2 << 1;
        QTest::newRow("售罄") << 3 << 2;
    }
    void eachTabSendsItsStatus()
    {
        QFETCH(int, tab);
        QFETCH(int, status);
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        QN_TAP(page->menuView(), page->menuView()->itemRect(tab).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), tab);
        // Retried because the last recorded request can still be that of the first tab. Comparing
        // JSON values matters for tab 1: a missing key is undefined and not equal to 0, so only a
        // status that was really sent passes.
        QTRY_VERIFY(m_gateway->lastParam(kManageListRoute).value("goodsStatus") == QJsonValue(status));
        // listType holds the tab's position and not the status sent: for "售罄" it is 3 while the
        // request carries 2.
        QCOMPARE(page->currentViewController()->viewModel()->listType, quint64(tab));
    }

    // ---- the source menu

    void sourceMenuRebuildsTheTabs_data()
    {
        // Menu rows 1 and 2 give the sources 1 and 2. Row 3 is the cancel row, which leaves the
        // source at 0 and the title at "全部商品".
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("source");
        QTest::newRow("分销商品") << 2 << QStringLiteral("分销商品") << qint64(2);
        QTest::newRow("自营商品") << 1 << QStringLiteral("自营商品") << qint64(1);
        QTest::newRow("取消 changes nothing") << 3 << QStringLiteral("全部商品") << qint64(0);
    }
    void sourceMenuRebuildsTheTabs()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(qint64, source);
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        // Moves away from the first tab before choosing a source. Otherwise a rebuild that fell
        // back to tab 0 would look the same as one that keeps the shown tab.
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 1);
        QVERIFY(loaded(page->currentViewController()));
        // The controllers themselves are remembered. A cancelled menu must leave these very
        // objects in place, whereas a chosen source must replace them, which is seen by comparing
        // the pointers.
        const QList<ECGoodsListController *> before = page->tabPages();
        QN_TAP(page->titleView());
        QNFilterViewController *menu = page->selectTitleFilterVC();
        QVERIFY(menu);
        QN_TAP_ROW(menu->tableView(), {0, row});
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(page->titleView()->findChild<QAbstractButton *>()->text().startsWith(title), true);
        QCOMPARE(page->goodsSource(), source);
        QCOMPARE(page->selectedIndex(), 1); // the shown tab stays
        // Every tab is checked, not just the shown one, so that a tab opened later also asks for
        // the chosen source.
        for (ECGoodsListController *tab : page->tabPages())
            QCOMPARE(tab->source(), source);
        // Cancelling rebuilds nothing, so there is no request with a new source to wait for and
        // the case ends here.
        if (row == 3) {
            QCOMPARE(page->tabPages(), before);
            return;
        }
        QVERIFY(page->tabPages() != before);
        // The pages are replaced before their first request has necessarily arrived, hence the
        // retry until a list request carries the new source.
        QTRY_VERIFY(m_gateway->lastParam(kManageListRoute).value("source") == QJsonValue(source));
    }

    // ---- batch mode

    void batchOnAnEmptyTabIsRefused()
    {
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        // No goods match this search: the shown tab is empty.
        page->currentViewController()->viewModel()->searchKey = QStringLiteral("没有这种商品");
        page->currentViewController()->tableHeaderBeginRefreshing();
        page->currentViewController()->loadData(true);
        // Waiting for the request with this search first ties the empty list below to the search,
        // and not to a list that was merely cleared for reloading.
        QTRY_VERIFY(m_gateway->lastParam(kManageListRoute).value("search").toString() == QStringLiteral("没有这种商品"));
        QTRY_VERIFY(page->currentViewController()->viewModel()->dataList().isEmpty());
        QN_TAP(page->bottomBatchView()->batchLabel());
        QVERIFY(QNTestToast::appears(QStringLiteral("没有可处理的商品")));
        // The refusal has to leave the page as it was: no batch mode, the tabs still shown, and
        // the batch entry ready for another tap.
        QCOMPARE(page->viewModel()->isBatch, false);
        QVERIFY(page->menuView()->isVisible());
        QVERIFY(page->bottomBatchView()->batchLabel()->isEnabled());
    }

    void batchTakeOffRemovesTheSelectedGoods()
    {
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 1);
        ECGoodsListController *onShelf = page->currentViewController();
        QVERIFY(loaded(onShelf));
        // Taken before anything is removed, to be compared with the length after the take-off.
        const qsizetype shown = onShelf->viewModel()->dataList().size();
        QN_TAP(page->bottomBatchView()->batchLabel());
        ECGoodsListBottomOperationView *bar = page->bottomOperationView();
        QN_SETTLE(bar->cancelButton());
        QVERIFY(!page->menuView()->isVisible());
        QVERIFY(!bar->onSaleLabel()->isVisible()); // only take-off on "上架中"
        QVERIFY(bar->offSaleLabel()->isVisible());
        // Nothing selected: no confirmation.
        QN_TAP(bar->offSaleLabel());
        // One turn of the event loop, so that a confirmation posted by the tap would have appeared
        // by now. An alert left over from earlier may still be the last presented one, which is
        // why its visibility is checked too.
        QTest::qWait(0);
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        // Two rows tapped, then the take-off.
        QN_TAP_ROW(onShelf->tableView(), {0, 0});
        QN_TAP_ROW(onShelf->tableView(), {0, 1});
        QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选2件上架中商品"));
        // The ids are read before confirming, because the two rows leave the list and positions 0
        // and 1 then belong to other goods.
        const qint64 first = onShelf->viewModel()->goodsAt(0)->goodsId;
        const qint64 second = onShelf->viewModel()->goodsAt(1)->goodsId;
        QN_TAP(bar->offSaleLabel());
        QVERIFY(alertTexts().contains(QStringLiteral("确认批量下架")));
        QVERIFY(alertTexts().contains(QStringLiteral("已选中2件商品")));
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("下架完成")));
        QTRY_COMPARE(page->viewModel()->isBatch, false);
        // JSON arrays compare element by element, so the ids must be sent as numbers and in the
        // order of the rows.
        QCOMPARE(m_gateway->lastParam(kManageShelfRoute).value("goodsIdList").toArray(), (QJsonArray{first, second}));
        // 1 means taken off the shelf and 0 on it: in the single take-off below a goods item
        // starts at 0 and ends at 1.
        QCOMPARE(m_gateway->lastParam(kManageShelfRoute).value("isPutAway").toInt(), 1);
        // Exactly two rows fewer, so the selected rows are taken out of the loaded list and the
        // gap is not filled up with further goods.
        QCOMPARE(onShelf->viewModel()->dataList().size(), shown - 2);
        QCOMPARE(rowOf(onShelf, first), -1);
        QTRY_VERIFY(page->menuView()->isVisible());
        // A distance equal to the bar's own height means that the bar has moved out completely. It
        // is retried because the batch flag changes before the bar has necessarily arrived there.
        QTRY_COMPARE(bar->bottomDistance(), double(bar->barHeight()));
    }

    // ---- a row's panel

    void rowTakeOffAskedFirst()
    {
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = cellAt(all, 0);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        // A precondition for the rest: only goods on the shelf are offered "下架", and the sandbox
        // value checked at the end must be a real change from 0 to 1.
        QCOMPARE(cell->model()->isPutAway, 0);
        QN_TAP(cell->moreImageView());
        // The picture below is taken only at full opacity. During the fade the row would shine
        // through and the colour check would fail without cause.
        QTRY_COMPARE(cell->operationOpacity(), 1.0);
        // The panel is opaque: around its buttons nothing of the row beneath shows through.
        {
            QWidget *panel = cell->operationView();
            const QImage shot = cell->grab().toImage();
            // The panel's rectangle is translated into the cell's coordinates, since the picture
            // is of the whole cell. The button rectangles are mapped the same way, so all three
            // can be compared point by point.
            const QRect area(panel->mapTo(cell, QPoint(0, 0)), panel->size());
            QList<QRect> buttons;
            // Only direct children are collected: whatever lies inside a button is already covered
            // by that button's rectangle.
            for (const QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                buttons.append(QRect(child->mapTo(cell, QPoint(0, 0)), child->size()));
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (std::any_of(buttons.cbegin(), buttons.cend(), [x, y](const QRect &r) { return r.contains(x, y); }))
                        continue;
                    // The panel's grey, give or take rounding: the row's texts and picture
                    // beneath would show as darker or coloured pixels.
                    const QColor c = shot.pixelColor(x, y);
                    // 0x4D is 77, so each of the three channels may lie between 74 and 80. A dark
                    // letter of the row showing through at 60, for example, would fail, and the
                    // message names the point and its colour.
                    QVERIFY2(std::abs(c.red() - 0x4D) <= 3 && std::abs(c.green() - 0x4D) <= 3 && std::abs(c.blue() - 0x4D) <= 3,
                             qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name())));
                }
            }
        }
        QCOMPARE(cell->onOffSaleButton()->text(), QStringLiteral("下架"));
        QN_TAP(cell->onOffSaleButton());
        QVERIFY(alertTexts().contains(QStringLiteral("确认下架该商品")));
        QN_TAP(alertButton(QStringLiteral("取消")));
        // Gives a request posted by the cancelled alert the chance to start before the count is
        // read as 0.
        QTest::qWait(0);
        QCOMPARE(m_gateway->count(kManageShelfRoute), 0);
        // Cancelling leaves the panel open: its buttons take the next tap.
        QCOMPARE(cell->operationOpacity(), 1.0);
        // The list remembers the open row in lastSelectedModel and the row itself carries
        // isShowOperationView. The two have to agree, and both must survive the cancel for the
        // second tap to act on this goods item.
        QCOMPARE(all->viewModel()->lastSelectedModel, cell->model());
        QVERIFY(cell->model()->isShowOperationView);
        QN_TAP(cell->onOffSaleButton());
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("已下架该商品")));
        // On "全部" the row stays and now offers "上架".
        const int row = rowOf(all, goodsId);
        QCOMPARE(row, 0);
        // cellAt() runs again on each retry, so a cell replaced by the row's update is picked up
        // instead of the old one being asked.
        QTRY_COMPARE(cellAt(all, row)->onOffSaleButton()->text(), QStringLiteral("上架"));
        QCOMPARE(m_gateway->service<SandboxGoods>().row(goodsId)->value("isPutAway").toInt(), 1);
    }

    // At most one panel is open: "more" on another row, a row tap, a scroll and batch mode close it.
    void onePanelAtATime_data()
    {
        // Each row names one way to close the panel that is open on row 0. "more" differs from the
        // others, because a panel is open afterwards too, just on another row.
        QTest::addColumn<QString>("closer");
        QTest::newRow("more on another row") << "more";
        QTest::newRow("a row tap") << "tap";
        QTest::newRow("a scroll") << "scroll";
        QTest::newRow("batch mode") << "batch";
        QTest::newRow("the source menu's sheet") << "sheet";
    }
    void onePanelAtATime()
    {
        QFETCH(QString, closer);
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *first = cellAt(all, 0);
        // The shared pointer to the model is kept because the cell may serve another row or vanish
        // after scrolling, while the model still tells whether its panel counts as open.
        const ECGoodsListModelPtr row = first->model();
        QN_TAP(first->moreImageView());
        QTRY_COMPARE(first->operationOpacity(), 1.0);
        QCOMPARE(all->viewModel()->lastSelectedModel, row);
        if (closer == QLatin1String("more")) {
            ECGoodsListTableViewCell *second = cellAt(all, 1);
            QN_TAP(second->moreImageView());
            QTRY_COMPARE(second->operationOpacity(), 1.0);
            QTRY_COMPARE(first->operationOpacity(), 0.0);
            // The open panel passes from row 0 to row 1, so lastSelectedModel names the second
            // row's model here, whereas the other closers leave it null.
            QCOMPARE(all->viewModel()->lastSelectedModel, second->model());
            QVERIFY(!row->isShowOperationView);
            return;
        }
        if (closer == QLatin1String("tap"))
            QN_TAP_ROW(all->tableView(), {0, 2});
        else if (closer == QLatin1String("scroll"))
            QN_SCROLL(all->tableView()->viewport(), QPoint(0, -240));
        else if (closer == QLatin1String("sheet"))
            QN_TAP(page->titleView());
        else
            QN_TAP(page->bottomBatchView()->batchLabel());
        QTRY_VERIFY(!row->isShowOperationView);
        QVERIFY(!all->viewModel()->lastSelectedModel);
        // The row is found again through its model, since its position is not taken for granted
        // once the list has moved.
        const std::optional<QNIndexPath> path = all->viewModel()->indexPathOf(row);
        QVERIFY(path);
        // After the scroll the row may have no cell on screen. There is then no opacity to read,
        // and the model flag checked above has to do.
        if (ECGoodsListTableViewCell *shown = cellAt(all, path->row))
            QTRY_COMPARE(shown->operationOpacity(), 0.0);
        // A row tap opens nothing.
        QCOMPARE(nav()->topViewController(), page);
    }

    // A choice on the panel leaves it open: a cancelled confirmation, the share sheet closed
    // again, the stock page left without saving.
    void aChoiceLeavesThePanelOpen_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("上架/下架, cancelled") << "shelf";
        QTest::newRow("delete, cancelled") << "delete";
        QTest::newRow("share, sheet closed") << "share";
    }
    void aChoiceLeavesThePanelOpen()
    {
        QFETCH(QString, choice);
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = panelAt(all, 0);
        QVERIFY(cell);
        const ECGoodsListModelPtr row = cell->model();
        QTRY_COMPARE(cell->operationOpacity(), 1.0);
        if (choice == QLatin1String("share")) {
            QN_SETTLE(cell->shareItemView());
            QN_TAP(cell->shareItemView());
            // A guarded pointer, because closing the sheet may also delete it. The wait at the end
            // of this branch accepts either, a deleted sheet or a hidden one.
            QPointer<ECGoodsSharesController> sheet = all->shareController();
            QVERIFY(sheet);
            QTRY_VERIFY(sheet->cancelButton()->isVisible());
            QN_SETTLE(sheet->cancelButton());
            QN_TAP(sheet->cancelButton());
            QTRY_VERIFY(!sheet || !sheet->isVisible());
        } else {
            QN_SETTLE(cell->deleteButton());
            // Both buttons are cast to QWidget so that the two branches of the conditional
            // expression have one common type.
            QN_TAP(choice == QLatin1String("shelf") ? static_cast<QWidget *>(cell->onOffSaleButton())
                                                     : static_cast<QWidget *>(cell->deleteButton()));
            QVERIFY(alertTexts().contains(choice == QLatin1String("shelf") ? QStringLiteral("确认下架该商品")
                                                                           : QStringLiteral("确认删除该商品")));
            QN_TAP(alertButton(QStringLiteral("取消")));
            QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        }
        // Neither route may have been called. Adding the two counts covers both buttons in one
        // check, and for the share case it shows that nothing was changed either.
        QCOMPARE(m_gateway->count(kManageShelfRoute) + m_gateway->count(kManageDeleteRoute), 0);
        QCOMPARE(all->viewModel()->lastSelectedModel, row);
        QVERIFY(row->isShowOperationView);
        // The cell is fetched again, so the opacity is that of whatever cell shows row 0 now.
        QCOMPARE(cellAt(all, 0)->operationOpacity(), 1.0);
    }

    // A single change animates its row: on "全部" a taken-off row stays and fades in again with
    // "上架"; on "上架中" it slides out, as a deleted row does on "全部".
    void aChangedRowAnimates_data()
    {
        // slides says which animation to expect. A row slides out when it no longer belongs on the
        // tab, be it deleted or taken off while on "上架中", and it fades in when it stays with new
        // contents.
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("slides");
        QTest::newRow("全部, 下架: the row fades in again") << 0 << false << false;
        QTest::newRow("上架中, 下架: the row slides out") << 1 << false << true;
        QTest::newRow("全部, delete: the row slides out") << 0 << true << true;
    }
    void aChangedRowAnimates()
    {
        QFETCH(int, tab);
        QFETCH(bool, remove);
        QFETCH(bool, slides);
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *list = openLoadedTab(&page);
        QVERIFY(list);
        if (tab != 0) {
            QN_TAP(page->menuView(), page->menuView()->itemRect(tab).center().toPoint());
            QTRY_COMPARE(page->selectedIndex(), tab);
            list = page->currentViewController();
            QVERIFY(loaded(list));
        }
        ECGoodsListTableViewCell *cell = panelAt(list, 1);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        // Saved before the change: once the row is gone, this is the only record of where its
        // slide has to start.
        const QRect frame = cell->geometry();
        const QString route = remove ? kManageDeleteRoute : kManageShelfRoute;
        // The answer is held back so that the clock can be stopped before the row changes. With an
        // immediate answer, part of the animation could be over before the first check.
        m_gateway->setBehaviour(route, SandboxGateway::Behaviour{.hold = true});
        QN_SETTLE(cell->deleteButton());
        QN_TAP(remove ? static_cast<QWidget *>(cell->deleteButton()) : static_cast<QWidget *>(cell->onOffSaleButton()));
        QN_TAP(alertButton(QStringLiteral("确认")));
        QTRY_COMPARE(m_gateway->heldCount(route), 1);
        // Stopped only after the request has arrived at the gateway, so the alert's closing and
        // the sending run on the normal clock. From here on animations move by advance() alone.
        PZAnimationClock::setManual(true);
        m_gateway->release(route);
        if (slides) {
            QLabel *slide = nullptr;
            // The sliding row is a label with this object name in the table's viewport. The list
            // has already dropped the goods item when the label appears, so the label merely shows
            // a row that no longer exists.
            QTRY_VERIFY((slide = list->tableView()->viewport()->findChild<QLabel *>(QStringLiteral("qn_table_deleted_row"))));
            QCOMPARE(rowOf(list, goodsId), -1);
            QCOMPARE(slide->pos(), frame.topLeft());
            PZAnimationClock::advance(0.15);
            // After 0.15 the label must be half its width to the left: one 360 wide that started
            // at x 0 stands at -180, give or take 2.
            QVERIFY2(qAbs(slide->x() - (frame.x() - slide->width() / 2)) <= 2, qPrintable(QString::number(slide->x())));
            // Brings the total to 0.35, which is past the end of the slide, so the label has to be
            // removed.
            PZAnimationClock::advance(0.2);
            QTRY_VERIFY(!list->tableView()->viewport()->findChild<QLabel *>(QStringLiteral("qn_table_deleted_row")));
        } else {
            QGraphicsOpacityEffect *fade = nullptr;
            // The cell is looked up on every try, because the effect belongs to the cell that
            // shows the row after its update. Its panel must be closed by then, with opacity 0.
            QTRY_VERIFY((fade = qobject_cast<QGraphicsOpacityEffect *>(cellAt(list, 1)->graphicsEffect())));
            QCOMPARE(rowOf(list, goodsId), 1);
            QCOMPARE(cellAt(list, 1)->onOffSaleButton()->text(), QStringLiteral("上架"));
            QCOMPARE(cellAt(list, 1)->operationOpacity(), 0.0);
            // 0.125 is the middle of the fade, hence an opacity near 0.5. The further 0.15 makes
            // 0.275 in all, which is beyond its end, and the effect must have been taken off the
            // cell.
            PZAnimationClock::advance(0.125);
            QVERIFY2(qAbs(fade->opacity() - 0.5) < 0.05, qPrintable(QString::number(fade->opacity())));
            PZAnimationClock::advance(0.15);
            QTRY_VERIFY(!cellAt(list, 1)->graphicsEffect());
        }
        PZAnimationClock::setManual(false);
    }

    // The interface only gates: a forged change for another store's goods is the gateway's to
    // refuse, and the list stays as it was.
    void aForgedChangeIsRefused()
    {
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        const qsizetype rows = all->viewModel()->dataList().size();
        // A copy of the model, so that changing its goods id does not alter the row in the list,
        // which must be the same afterwards.
        ECGoodsListModelPtr forged = std::make_shared<ECGoodsListModel>(*all->viewModel()->goodsAt(0));
        forged->goodsId = 89001; // store 7002's
        // Calls the request directly, past the panel and its confirmation, since neither could
        // ever name goods that the list does not hold.
        all->requestOnOffSale(ECGoodsListModel::OffShelf, forged);
        QTRY_COMPARE(m_gateway->count(kManageShelfRoute), 1);
        QTRY_VERIFY(!all->isLoadingShown());
        QVERIFY(QNTestToast::appears());
        QCOMPARE(all->viewModel()->dataList().size(), rows);
        // The sandbox's own record is still on the shelf, which shows that the refusal happened
        // there and was not just a message on the page.
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(89001)->value("isPutAway").toInt(), 0);
    }

    void rowDeleteRemovesIt()
    {
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = panelAt(all, 1);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        QN_SETTLE(cell->deleteButton());
        QN_TAP(cell->deleteButton());
        QVERIFY(alertTexts().contains(QStringLiteral("确认删除该商品")));
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("已删除该商品")));
        QTRY_COMPARE(rowOf(all, goodsId), -1);
        // One fewer than the 25 goods at the start: the bar's count has to follow a single
        // deletion as well as the list does.
        QTRY_COMPARE(page->bottomBatchView()->titleLabel()->text(), QStringLiteral("商品共24件"));
        // A single deletion uses the same list parameter as a batch would, here with one id in it.
        QCOMPARE(m_gateway->lastParam(kManageDeleteRoute).value("goodsIdList").toArray(), QJsonArray{goodsId});
        QVERIFY(!m_gateway->service<SandboxGoods>().goods(goodsId));
    }

    // The shelf and delete changes with their answer lost (held past the time-out, cut short, the
    // connection reset): the goods are read again, the change is found made once, the list shows
    // it as after an answer and only "网络异常，已刷新最新状态" and the change's own text are told.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Each of the three changes is combined with each kind of lost answer, which gives row
        // names such as "delete, truncated body".
        for (const char *change : {"row take-off", "batch take-off", "delete"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const QString lost = QStringLiteral("网络异常，已刷新最新状态");
        // Both kinds of take-off share one route, so only the deletion needs another.
        const QString route = change == QLatin1String("delete") ? kManageDeleteRoute : kManageShelfRoute;
        QString done;
        QList<qint64> changed;
        ECGoodsListController *list = nullptr;
        if (change == QLatin1String("batch take-off")) {
            ECGoodsListManagerController *page = openFromWorkbench();
            QVERIFY(page);
            QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
            QTRY_COMPARE(page->selectedIndex(), 1);
            list = page->currentViewController();
            QVERIFY(loaded(list));
            QN_TAP(page->bottomBatchView()->batchLabel());
            ECGoodsListBottomOperationView *bar = page->bottomOperationView();
            QN_SETTLE(bar->cancelButton());
            QN_TAP_ROW(list->tableView(), {0, 0});
            QN_TAP_ROW(list->tableView(), {0, 1});
            QTRY_COMPARE(bar->titleLabel()->text(), QStringLiteral("已选2件上架中商品"));
            // Noted while both rows are still there; the later checks look for these ids in the
            // list and in the sandbox.
            changed = {list->viewModel()->goodsAt(0)->goodsId, list->viewModel()->goodsAt(1)->goodsId};
            // Set after the page has loaded and before the confirmation is tapped, so that the
            // change itself is the request whose answer gets lost.
            m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            QN_TAP(bar->offSaleLabel());
            done = QStringLiteral("下架完成");
        } else {
            ECGoodsListManagerController *page = nullptr;
            list = openLoadedTab(&page);
            QVERIFY(list);
            ECGoodsListTableViewCell *cell = panelAt(list, 0);
            QVERIFY(cell);
            changed = {cell->model()->goodsId};
            QAbstractButton *button = change == QLatin1String("delete") ? cell->deleteButton() : cell->onOffSaleButton();
            QN_SETTLE(button);
            m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            QN_TAP(button);
            done = change == QLatin1String("delete") ? QStringLiteral("已删除该商品") : QStringLiteral("已下架该商品");
        }
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(lost));
        QTRY_VERIFY(!list->isLoadingShown());
        // One request only: the page learns by re-reading that the change was made, and does not
        // send it a second time.
        QCOMPARE(m_gateway->count(route), 1);
        if (change == QLatin1String("row take-off")) {
            // On "全部" the row stays and now offers "上架".
            QCOMPARE(rowOf(list, changed.first()), 0);
            QTRY_COMPARE(cellAt(list, 0)->onOffSaleButton()->text(), QStringLiteral("上架"));
        } else {
            // A deleted item leaves every tab, and one taken off no longer belongs on "上架中", where
            // the batch was done. Both therefore have to be missing from their lists.
            for (qint64 goodsId : changed)
                QTRY_COMPARE(rowOf(list, goodsId), -1);
        }
        for (qint64 goodsId : changed) {
            // The list could be right by luck, so the sandbox is asked too: the deleted item must
            // not exist, the others must be off the shelf.
            if (change == QLatin1String("delete"))
                QVERIFY(!m_gateway->service<SandboxGoods>().goods(goodsId));
            else
                QCOMPARE(m_gateway->service<SandboxGoods>().row(goodsId)->value("isPutAway").toVariant().toInt(), 1);
        }
        // Messages come through two presenters, so both histories are joined. Once the two
        // expected texts are removed nothing may be left, and the failure message lists whatever
        // was.
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(lost);
        told.removeAll(done);
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }

    // A lost answer of a deletion whose re-read fails too: the failure is told and the row stays;
    // the second deletion goes under the same request id and the goods is deleted once.
    void secondDeleteAfterALostAnswerIsTheSameAction()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = panelAt(all, 1);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        QN_SETTLE(cell->deleteButton());
        // The deletion is carried out in the sandbox but its answer arrives cut short, so the page
        // cannot know the result without reading the goods again.
        m_gateway->setBehaviour(kManageDeleteRoute, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        // The re-read fails too, but just once, as times is 1. The second deletion can then run
        // its course against a gateway that answers normally again.
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        readDown.times = 1;
        m_gateway->setBehaviour(kManageInfoRoute, readDown);
        QN_TAP(cell->deleteButton());
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!all->isLoadingShown());
        // The list still has the row although the goods item is already gone from the sandbox.
        // This difference is what the second deletion has to resolve.
        QCOMPARE(rowOf(all, goodsId), 1);
        QVERIFY(!m_gateway->service<SandboxGoods>().goods(goodsId));

        // The cell is fetched and its panel opened anew, since the list may have given the row
        // another cell after the failure.
        cell = panelAt(all, 1);
        QVERIFY(cell);
        QN_SETTLE(cell->deleteButton());
        QN_TAP(cell->deleteButton());
        QN_TAP(alertButton(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("已删除该商品")));
        QTRY_COMPARE(rowOf(all, goodsId), -1);
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kManageDeleteRoute);
        // Two deletions were sent under one id, by which the repeat can be known as the same
        // action. The id must not be empty, because two empty ids would also be equal.
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    void rowShareCopiesTheShortLink()
    {
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = panelAt(all, 0);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        QN_SETTLE(cell->shareItemView());
        QN_TAP(cell->shareItemView());
        QPointer<ECGoodsSharesController> sheet = all->shareController();
        QVERIFY(sheet);
        // The sheet is up before its share data has arrived, so the test waits for the data before
        // it looks at the items.
        QTRY_VERIFY(sheet->viewModel()->shareInfoModel.has_value());
        // No messaging app on this desktop: chat and moments are left out.
        QStringList titles;
        // The lambda collects the titles afresh on each try, until the sheet shows four items. The
        // outer parentheses keep the macro from splitting the expression at its commas.
        QTRY_VERIFY((titles = [&] {
                         QStringList list;
                         for (QNShareItemView *item : sheet->shareBGView()->itemViews())
                             list << item->itemModel().title;
                         return list;
                     }()).size() == 4);
        QCOMPARE(titles, (QStringList{"当面扫码", "复制链接", "多图海报", "多商品分享"}));
        // Position 1 is known to be "复制链接" because the order of the titles has just been compared.
        QNShareItemView *copy = sheet->shareBGView()->itemViews().at(1);
        QN_TAP(copy->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("复制成功")));
        // The copied text ends in the id of the row's own goods: an id of 81001 gives an ending of
        // g81001.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://s.example.com/g%1").arg(goodsId));
        QTRY_VERIFY(!sheet || !sheet->isVisible());
    }

    // ---- the add button

    void addButtonBySource_data()
    {
        QTest::addColumn<int>("source");   // row of the source menu chosen first; -1 none
        QTest::addColumn<int>("addRow");   // row of the add menu; -1 when no menu comes
        QTest::addColumn<QString>("opens"); // "creation", "market" or ""
        // While the source is "全部商品" the button has to ask which kind is meant. Once a source is
        // chosen it already answers that, so no menu comes.
        QTest::newRow("全部商品, then 自营商品") << -1 << 0 << "creation";
        QTest::newRow("全部商品, then 分销商品") << -1 << 1 << "market";
        QTest::newRow("全部商品, then 取消") << -1 << 2 << "";
        QTest::newRow("自营商品: creation at once") << 1 << -1 << "creation";
        QTest::newRow("分销商品: the market at once") << 2 << -1 << "market";
    }
    void addButtonBySource()
    {
        QFETCH(int, source);
        QFETCH(int, addRow);
        QFETCH(QString, opens);
        auto *attribution = new platform::RecordingInstallAttribution;
        // setInstance takes over ownership. The raw pointer is kept only to read the recorded
        // events and is valid until the instance is replaced on the last line of the test.
        platform::InstallAttribution::setInstance(std::unique_ptr<platform::InstallAttribution>(attribution));
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        if (source >= 0) {
            QN_TAP(page->titleView());
            QN_TAP_ROW(page->selectTitleFilterVC()->tableView(), {0, source});
            QTRY_VERIFY(!page->selectTitleFilterVC()->isVisible());
        }
        QN_TAP(page->addNewGoodsBtn());
        if (addRow >= 0) {
            QTRY_VERIFY(page->addGoodsFilterVC() && page->addGoodsFilterVC()->isVisible());
            QN_TAP_ROW(page->addGoodsFilterVC()->tableView(), {0, addRow});
            QTRY_VERIFY(!page->addGoodsFilterVC()->isVisible());
        } else {
            // Null, so the menu was not even created, let alone shown and closed again.
            QVERIFY(!page->addGoodsFilterVC());
        }
        if (opens == QLatin1String("creation")) {
            ECGSCreatGoodsController *creation = nullptr;
            QTRY_VERIFY((creation = qobject_cast<ECGSCreatGoodsController *>(nav()->topViewController())));
            // Opening the creation page reports no event; only the way to the market does, and it
            // reports exactly one.
            QVERIFY(attribution->customEvents().isEmpty());
        } else if (opens == QLatin1String("market")) {
            // The class name is compared exactly, so a page derived from the web page would not
            // pass, and the static_cast that follows rests on this check.
            QTRY_COMPARE(QString::fromLatin1(nav()->topViewController()->metaObject()->className()), QStringLiteral("QNBaseWebViewController"));
            auto *web = static_cast<QNBaseWebViewController *>(nav()->topViewController());
            QVERIFY(web->webPath().contains(QStringLiteral("/web/fxmarket.html")));
            QVERIFY(web->navigationBarHidden());
            QCOMPARE(attribution->customEvents(), QStringList{QStringLiteral("event_4")});
        } else {
            QTest::qWait(0);
            QCOMPARE(nav()->topViewController(), page);
        }
        // Removes the recorder, so that the next case does not report into it.
        platform::InstallAttribution::setInstance(nullptr);
    }

    // New goods: only the tab shown when the creation page reports refreshes.
    void createdGoodsRefreshTheShownTab()
    {
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        QN_TAP(page->titleView());
        QN_TAP_ROW(page->selectTitleFilterVC()->tableView(), {0, 1});
        QTRY_VERIFY(!page->selectTitleFilterVC()->isVisible());
        QVERIFY(loaded(page->currentViewController()));
        QN_TAP(page->addNewGoodsBtn());
        ECGSCreatGoodsController *creation = nullptr;
        QTRY_VERIFY((creation = qobject_cast<ECGSCreatGoodsController *>(nav()->topViewController())));
        // The callback is copied out because the creation page is popped before it is called, and
        // the page must not be needed any more by then.
        const CTMediatorBlock finished = creation->finishCallBack;
        QVERIFY(finished);
        // The push has to be finished before the page is popped; the pop itself is unanimated, so
        // it leaves no second transition to wait for.
        QTRY_VERIFY(!nav()->isTransitionRunning());
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(nav()->topViewController(), page);
        // Another tab is shown between opening the creation page and its report. This tells a
        // refresh of the tab shown now from one of the tab that was shown when the page was
        // opened.
        QN_TAP(page->menuView(), page->menuView()->itemRect(2).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 2);
        // This tab may have no goods, and loaded() never succeeds on an empty list, so an empty
        // one is accepted as well.
        QVERIFY(loaded(page->currentViewController()) || page->currentViewController()->viewModel()->dataList().isEmpty());
        QTRY_VERIFY(!page->currentViewController()->isLoadingShown());
        // The record is cleared only when the loading is over. A list request still on its way
        // would otherwise be counted as the refresh.
        m_gateway->clearReceived();
        finished(QVariant());
        QTRY_COMPARE(m_gateway->count(kManageListRoute), 1);
        QCOMPARE(m_gateway->lastParam(kManageListRoute).value("goodsStatus").toInt(), 1); // "下架中"
        // One more turn of the event loop before counting again, so that a request from a second
        // tab would show up.
        QTest::qWait(0);
        QCOMPARE(m_gateway->count(kManageListRoute), 1);
    }

    // A filter that ends with nothing chosen restores the normal icon and still refreshes.
    void filterAnswerRefreshesTheShownTab_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("image");
        QTest::newRow("a condition chosen") << true << "ECOrderMagageFilter_height";
        QTest::newRow("nothing chosen") << false << "ECOrderMagageFilter";
    }
    void filterAnswerRefreshesTheShownTab()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, image);
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        QVERIFY(page->filterButton());
        m_gateway->clearReceived();
        // Stands in for the filter page's answer: the page is told directly whether a condition
        // was chosen, without opening the filter.
        page->filterFinished(chosen);
        QCOMPARE(page->filterImageName(), image);
        // The button is asked for again after the icon has changed, in case the bar item was
        // rebuilt; it must exist and be within reach.
        QVERIFY(page->filterButton());
        QN_REACHABLE(page->filterButton());
        // Exactly one request in both rows: clearing the filter has to reload the list just as
        // choosing a condition does.
        QTRY_COMPARE(m_gateway->count(kManageListRoute), 1);
    }

    void noFilterButtonWithTheFilterRestriction()
    {
        // This entry takes something away: with it in the rights the filter button is missing,
        // while the search button stays. The text has to match as spelled, "fillter".
        ECTestStore::actAsStore(kManageRights + QStringLiteral(";zoDud#work.goods#fillter"));
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(!page->filterButton());
        QVERIFY(page->searchButton());
        QN_REACHABLE(page->searchButton());
    }

    // The title bar's icons are whole: neither the window's edge nor the item that holds them
    // cuts one, and the outer one keeps room beside it as the back item has.
    void barIconsAreWhole()
    {
        ECGoodsListManagerController *page = openFromWorkbench();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        for (QWidget *icon : {static_cast<QWidget *>(page->filterButton()), static_cast<QWidget *>(page->searchButton())}) {
            QVERIFY(icon);
            QN_REACHABLE(icon);
            const QWidget *window = icon->window();
            // Everything is measured in window coordinates, because the icon and the widgets
            // around it each have a coordinate system of their own.
            const QRect full(icon->mapTo(window, QPoint(0, 0)), icon->size());
            QRect shown = full;
            // The icon's rectangle is cut down by each widget that contains it and finally by the
            // window. An icon 24 wide at x 340 in a window 360 wide would keep only 20 of it, and
            // the comparison with full would fail.
            for (const QWidget *w = icon->parentWidget(); w && w != window; w = w->parentWidget())
                shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            shown &= window->rect();
            QVERIFY2(shown == full, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 of which %6x%7 shown")
                                                   .arg(icon->objectName()).arg(full.x()).arg(full.y()).arg(full.width())
                                                   .arg(full.height()).arg(shown.width()).arg(shown.height())));
            // A strip of the window's last 4 columns at the height of the icon. Each pixel must
            // equal the strip's corner pixel, so nothing may be drawn there, which is the room
            // beside the outer icon.
            const QImage edge = icon->window()->grab(QRect(window->width() - 4, full.y(), 4, full.height())).toImage();
            for (int y = 0; y < edge.height(); ++y) {
                for (int x = 0; x < edge.width(); ++x)
                    QVERIFY2(edge.pixelColor(x, y) == edge.pixelColor(0, 0),
                             qPrintable(QStringLiteral("%1 at the edge, %2,%3").arg(icon->objectName()).arg(x).arg(y)));
            }
        }
    }

    // ---- an edit elsewhere

    void editOpensByRightAndSource_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<bool>("creation");
        // The creation page needs both the add right and the store's own goods. If either is
        // missing, the stock and price page opens instead; 81003 is the distribution item, 81001
        // the store's own.
        QTest::newRow("own goods with the add right") << kManageRights << qint64(81001) << true;
        QTest::newRow("distribution goods with the add right") << kManageRights << qint64(81003) << false;
        QTest::newRow("own goods without it") << QStringLiteral("zoDud#work.goods#all") << qint64(81001) << false;
    }
    void editOpensByRightAndSource()
    {
        QFETCH(QString, rights);
        QFETCH(qint64, goodsId);
        QFETCH(bool, creation);
        // Replaces the rights set by init() and has to come before the page is opened, so that the
        // rows are built with them.
        ECTestStore::actAsStore(rights);
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        const int row = rowOf(all, goodsId);
        QVERIFY(row >= 0);
        ECGoodsListTableViewCell *cell = cellAt(all, row);
        QVERIFY(cell);
        QN_TAP(cell->moreImageView());
        QN_SETTLE(cell->stockPriceButton());
        // The button's text announces which page will open, so text and page are checked against
        // the same column.
        QCOMPARE(cell->stockPriceButton()->text(), creation ? QStringLiteral("编辑") : QStringLiteral("库存/价格"));
        QN_TAP(cell->stockPriceButton());
        if (creation) {
            QTRY_VERIFY(qobject_cast<ECGSCreatGoodsController *>(nav()->topViewController()));
            return;
        }
        ECGoodsStockUpdateController *stock = nullptr;
        QTRY_VERIFY((stock = qobject_cast<ECGoodsStockUpdateController *>(nav()->topViewController())));
        QVERIFY(stock->listModel());
        QCOMPARE(stock->listModel()->goodsId, goodsId);
        QVERIFY(stock->updatePriceStockBlock);
        // Its save report re-reads that goods item with its source.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        const int asked = m_gateway->count(kManageInfoRoute);
        // Calls the block the way the page does after a save, without filling in the stock form.
        stock->updatePriceStockBlock(stock->listModel());
        QTRY_COMPARE(m_gateway->count(kManageInfoRoute), asked + 1);
        const QJsonObject sent = m_gateway->lastParam(kManageInfoRoute);
        QCOMPARE(sent.value("goodsId").toString(), QString::number(goodsId));
        // The source is read from the row itself and sent along with the id, since the re-read
        // depends on the kind of goods.
        QCOMPARE(sent.value("source").toInt(), int(all->viewModel()->goodsAt(rowOf(all, goodsId))->source));
        // Profit is asked for only with the distribution item 81003; for the store's own goods the
        // key is sent too, with the value false.
        QCOMPARE(sent.value("queryProfit"), goodsId == 81003 ? QJsonValue(true) : QJsonValue(false));
    }

    void editReReadsItsRowByGoodsId()
    {
        ECGoodsListManagerController *page = nullptr;
        ECGoodsListController *all = openLoadedTab(&page);
        QVERIFY(all);
        ECGoodsListTableViewCell *cell = panelAt(all, 1);
        QVERIFY(cell);
        const qint64 goodsId = cell->model()->goodsId;
        QN_SETTLE(cell->stockPriceButton());
        QCOMPARE(cell->stockPriceButton()->text(), QStringLiteral("编辑"));
        QN_TAP(cell->stockPriceButton());
        ECGSCreatGoodsController *edit = nullptr;
        QTRY_VERIFY((edit = qobject_cast<ECGSCreatGoodsController *>(nav()->topViewController())));
        QCOMPARE(edit->goodsId, QString::number(goodsId));
        // The edit page is given the row's position as well as its id. The rest of the test makes
        // that position wrong on purpose.
        QCOMPARE(edit->index, 1);
        QVERIFY(edit->updatePriceStockBlock);
        // The goods changes on the server, and the row above it goes meanwhile: the saved
        // index no longer points at it.
        QVERIFY(m_gateway->service<SandboxGoods>().updateGoods(goodsId, [](QJsonObject &record) {
            record.insert(QStringLiteral("title"), QStringLiteral("改过的标题"));
        }));
        // Takes row 0 out of the list, so the edited goods item moves from row 1 to row 0 while
        // the edit page still holds index 1.
        all->viewModel()->handleDataList(all->viewModel()->goodsAt(0));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        const int asked = m_gateway->count(kManageInfoRoute);
        // The report carries an empty value, so the row to re-read has to be found through the
        // goods id known from opening the page.
        edit->updatePriceStockBlock(QVariant());
        QTRY_COMPARE(m_gateway->count(kManageInfoRoute), asked + 1);
        QCOMPARE(m_gateway->lastParam(kManageInfoRoute).value("goodsId").toString(), QString::number(goodsId));
        // The new title must arrive at row 0, where the goods item is now. An update by the old
        // index 1 would have written it into the neighbouring row.
        QTRY_COMPARE(all->viewModel()->goodsAt(0)->title, QStringLiteral("改过的标题"));
        QCOMPARE(all->viewModel()->goodsAt(0)->goodsId, goodsId);
    }
};

QN_TEST_MAIN(tst_ECGoodsListManagerController)
#include "tst_ECGoodsListManagerController.moc"
