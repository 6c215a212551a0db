// The new-retail goods manager as a merchant uses it against the sandbox gateway, acting as the
// new-retail store: the goods target opens it with its three tabs, each sending its shelf state;
// the search header opens the search; batch mode shows the controls of the shown tab, counts the
// selection and is left by "取消" with everything restored; on an empty tab it is refused; a
// batch take-off of 350 selected goods asks first, sends the first 200 and leaves the other 150
// as they were; a refused batch stays in batch mode; the filter page's choice marks the filter
// button and refreshes the shown tab.

#include "QNTestLines.h"
#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "NRGoodsTestStage.h"
#include "CTMediator.h"
#include "ECNRGoodsFiliterCollectionViewCell.h"
#include "ECNRGoodsFiliterBottomView.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsListBottomOperationView.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsListManagerController.h"
#include "ECNRGoodsSearchHeader.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNNavigationBar.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxNewRetailGoods.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kNrManagerListRoute = QStringLiteral("/zodud/ec/goods/queryGoodsList");
const QString kNrManagerShelfRoute = QStringLiteral("/zodud/ec/goods/updateGoodsShelfStatus");
} // namespace

class tst_ECNRGoodsListManagerController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxNewRetailGoods &goods() const { return m_gateway->service<SandboxNewRetailGoods>(); }

    // Through the goods target, as the workbench's "商品管理" of a new-retail store reaches it.
    ECNRGoodsListManagerController *openManager()
    {
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Goods"),
                                                    QStringLiteral("NewRetailGoodsListManager"),
                                                    {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(root)}}, false);
        ECNRGoodsListManagerController *page = nullptr;
        const bool opened = QNTestRunner::waitFor([&] {
            page = NRGoodsTestStage::settled(m_stage) ? qobject_cast<ECNRGoodsListManagerController *>(nav()->topViewController())
                                                       : nullptr;
            return page != nullptr;
        });
        return opened ? page : nullptr;
    }

    static bool loaded(ECNRGoodsListController *list)
    {
        return list && QNTestRunner::waitFor([list] {
                   return !list->viewModel()->dataList().isEmpty() && QNTestTransfers::running() == 0
                          && list->tableView()->cellForRowAtIndexPath({0, 0});
               });
    }

    // The manager open on tab `tab`, its list loaded: the tab, or none.
    ECNRGoodsListController *openOnTab(ECNRGoodsListManagerController **page, int tab)
    {
        *page = openManager();
        if (!*page)
            return nullptr;
        if (tab != 0) {
            if (!QNTestInput::tap((*page)->menuView(), (*page)->menuView()->itemRect(tab).center().toPoint()))
                return nullptr;
            if (!QNTestRunner::waitFor([&] { return (*page)->selectedIndex() == tab; }))
                return nullptr;
        }
        ECNRGoodsListController *shown = (*page)->currentViewController();
        return loaded(shown) ? shown : nullptr;
    }

    // Batch mode entered through the batch item, the bottom bar slid in.
    static bool enterBatch(ECNRGoodsListManagerController *page)
    {
        if (!QNTestInput::tap(page->beachButton()))
            return false;
        return QNTestRunner::waitFor([page] {
                   ECNRGoodsListBottomOperationView *bar = page->bottomOperationView();
                   return page->viewModel()->isBatch && bar->geometry().bottom() + 1 == page->height();
               })
            && QNTestInput::settle(page->bottomOperationView()->selectedImageView());
    }

    static QNAlertController *shownAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QNTestRunner::waitFor([&alert] {
            alert = QNAlertView::lastPresented();
            return alert && alert->isVisible();
        });
        return alert && alert->isVisible() ? alert : nullptr;
    }

    // Every remaining page of `list` loaded (set-up: a merchant would scroll them in).
    static bool loadAll(ECNRGoodsListController *list, qsizetype rows)
    {
        while (list->viewModel()->dataList().size() < rows) {
            bool done = false;
            list->viewModel()->loadDatas(false, [&done](bool) { done = true; }, [&done] { done = true; });
            if (!QNTestRunner::waitFor([&done] { return done; }))
                return false;
        }
        list->tableView()->reloadData();
        return list->viewModel()->dataList().size() == rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        PZAnimationClock::setManual(false);
        QVERIFY(NRGoodsTestStage::resetAsStore(m_stage));
        goods().reset();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // ---- tabs and title

    void tabsSwitchAndLoad()
    {
        ECNRGoodsListManagerController *page = openManager();
        QVERIFY(page);
        QCOMPARE(page->titles(), (QStringList{"全部", "上架中", "已下架"}));
        QVERIFY(loaded(page->currentViewController()));
        QVERIFY(!m_gateway->lastParam(kNrManagerListRoute).contains("goodsStatus"));
        QCOMPARE(page->currentViewController()->viewModel()->goodsAt(0)->goodsId, 560001);
        QN_REACHABLE(page->titleViewSearch());
        QN_REACHABLE(page->filiterButton());
        for (int tab : {1, 2}) {
            QN_TAP(page->menuView(), page->menuView()->itemRect(tab).center().toPoint());
            QTRY_COMPARE(page->selectedIndex(), tab);
            QVERIFY(loaded(page->currentViewController()));
            QCOMPARE(m_gateway->lastParam(kNrManagerListRoute).value("goodsStatus"), QJsonValue(tab - 1));
            for (const ECNRGoodsListModelPtr &row : page->currentViewController()->viewModel()->goodsList())
                QCOMPARE(row->isPutAway, tab - 1);
        }
        // Each tab shares the manager's one condition list.
        for (ECNRGoodsListController *tab : page->tabPages())
            QCOMPARE(tab->viewModel()->filiterCondtionList, page->viewModel()->filiterConditionList());
    }

    void searchHeaderOpensTheSearch()
    {
        ECNRGoodsListManagerController *page = openManager();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        QN_TAP(page->titleViewSearch());
        QTRY_VERIFY(nav()->topViewController() != page && NRGoodsTestStage::settled(m_stage));
    }

    // The header fills the bar between the back item and the filter/batch items, and a tap near
    // either of its ends (not only on the magnifier) opens the search.
    void searchHeaderFillsTheTitleArea_data()
    {
        QTest::addColumn<bool>("nearLeftEnd");
        QTest::newRow("near the left end") << true;
        QTest::newRow("near the right end") << false;
    }

    void searchHeaderFillsTheTitleArea()
    {
        QFETCH(bool, nearLeftEnd);
        ECNRGoodsListManagerController *page = openManager();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        ECNRGoodsSearchHeader *header = page->titleViewSearch();
        QN_REACHABLE(header);
        QNNavigationBar *bar = nav()->navigationBar();
        QCOMPARE(bar->titleView(), static_cast<QWidget *>(header));
        // The room the items leave: the bar keeps its title centred, clear of both sides.
        int side = 0;
        for (QWidget *item : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (item == header || item == bar->titleLabel() || !item->isVisible())
                continue;
            const QRect r = item->geometry();
            side = std::max(side, r.center().x() < bar->width() / 2 ? r.right() + 1 : bar->width() - r.left());
            QVERIFY2(!r.intersects(header->geometry()), qPrintable(item->objectName()));
        }
        QVERIFY(side > 0);
        QCOMPARE(header->width(), bar->width() - 2 * side);
        QVERIFY(header->width() > bar->width() / 2);
        QVERIFY(header->placeholderLabel()->isVisible());
        // The field look-alike is 30 points high, centred in the 44-point bar, its grey "EAEBED"
        // only there; the magnifier and the hint sit at 4 and 6 points inside it.
        const int fieldTop = header->mapTo(bar, QPoint(0, 0)).y() + header->fieldRect().top();
        QCOMPARE(header->fieldRect().height(), 30);
        QCOMPARE(fieldTop, (bar->height() - 30) / 2);
        const QImage drawn = QNTestLines::drawn(bar, 2, Qt::white);
        const int middle = header->mapTo(bar, header->rect().center()).x();
        QCOMPARE(QNTestLines::at(drawn, QPointF(middle, fieldTop + 15)), QColor(0xEA, 0xEB, 0xED));
        QVERIFY(QNTestLines::at(drawn, QPointF(middle, fieldTop - 2)) != QColor(0xEA, 0xEB, 0xED));
        QVERIFY(QNTestLines::at(drawn, QPointF(middle, fieldTop + 32)) != QColor(0xEA, 0xEB, 0xED));
        QCOMPARE(header->searchIconView()->mapTo(bar, QPoint(0, 0)).y(), fieldTop + 4);
        QCOMPARE(header->placeholderLabel()->mapTo(bar, QPoint(0, 0)).y(), fieldTop + 6);
        const QPoint at(nearLeftEnd ? 4 : header->width() - 4, header->height() / 2);
        QN_TAP(header, at);
        QTRY_VERIFY(nav()->topViewController() != page && NRGoodsTestStage::settled(m_stage));
        QCOMPARE(QString::fromLatin1(nav()->topViewController()->metaObject()->className()),
                 QStringLiteral("ECNRGoodsSearchController"));
    }

    // The title bar's icons are whole: neither the window's edge nor the item that holds them
    // cuts one.
    void barIconsAreWhole()
    {
        ECNRGoodsListManagerController *page = openManager();
        QVERIFY(page);
        QVERIFY(loaded(page->currentViewController()));
        for (QWidget *icon : {static_cast<QWidget *>(page->filiterButton()), static_cast<QWidget *>(page->beachButton())}) {
            QN_REACHABLE(icon);
            const QWidget *window = icon->window();
            const QRect full(icon->mapTo(window, QPoint(0, 0)), icon->size());
            QRect shown = full;
            for (const QWidget *w = icon->parentWidget(); w && w != window; w = w->parentWidget())
                shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            shown &= window->rect();
            QVERIFY2(shown == full, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 of which %6x%7 shown")
                                                   .arg(icon->objectName()).arg(full.x()).arg(full.y()).arg(full.width())
                                                   .arg(full.height()).arg(shown.width()).arg(shown.height())));
            // Nothing of the icon comes within 4 pixels of the window's edge: its picture is whole,
            // with room beside it as the back item has.
            const QImage edge = icon->window()->grab(QRect(window->width() - 4, full.y(), 4, full.height())).toImage();
            for (int y = 0; y < edge.height(); ++y) {
                for (int x = 0; x < edge.width(); ++x)
                    QVERIFY2(edge.pixelColor(x, y) == edge.pixelColor(0, 0),
                             qPrintable(QStringLiteral("%1 at the edge, %2,%3").arg(icon->objectName()).arg(x).arg(y)));
            }
        }
    }

    // ---- batch mode

    void batchControlsByTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("onSale");
        QTest::addColumn<bool>("offSale");
        QTest::addColumn<int>("onSaleRight");
        QTest::newRow("全部: both, put-on 120 from the right") << 0 << true << true << 120;
        QTest::newRow("上架中: take-off only") << 1 << false << true << -1;
        QTest::newRow("已下架: put-on only, 15 from the right") << 2 << true << false << 15;
    }
    void batchControlsByTab()
    {
        QFETCH(int, tab);
        QFETCH(bool, onSale);
        QFETCH(bool, offSale);
        QFETCH(int, onSaleRight);
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, tab);
        QVERIFY(list);
        QVERIFY(enterBatch(page));
        ECNRGoodsListBottomOperationView *bar = page->bottomOperationView();
        QCOMPARE(bar->onSaleLabel()->isVisible(), onSale);
        QCOMPARE(bar->offSaleLabel()->isVisible(), offSale);
        if (onSaleRight >= 0) {
            QCOMPARE(bar->onSaleRightCon(), onSaleRight);
            QCOMPARE(bar->width() - bar->onSaleLabel()->geometry().right() - 1, onSaleRight);
        }
        QVERIFY(!page->menuView()->isVisible());
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("已选0件商品"));
        QN_REACHABLE(page->titleLabel());
        // The count title is 120 wide, centred in the bar both ways, as "取消" is upright.
        QCOMPARE(page->titleLabel()->width(), 120);
        QWidget *titleBar = page->titleLabel()->parentWidget();
        QCOMPARE(QRectF(page->titleLabel()->geometry()).center().y(), QRectF(titleBar->rect()).center().y());
        QVERIFY(qAbs(QRectF(page->titleLabel()->geometry()).center().x() - QRectF(titleBar->rect()).center().x()) <= 1);
        QN_REACHABLE(page->cancleButton());
        QVERIFY(!page->beachButton());
        for (const ECNRGoodsListModelPtr &row : list->viewModel()->goodsList())
            QVERIFY(row->isBatch);
    }

    // Rows tapped count up; select-all marks every loaded row; "取消" restores the page.
    void selectionAndCancel()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 0);
        QVERIFY(list);
        QVERIFY(enterBatch(page));
        ECNRGoodsListBottomOperationView *bar = page->bottomOperationView();
        QN_TAP_ROW(list->tableView(), {0, 0});
        QN_TAP_ROW(list->tableView(), {0, 2});
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选2件商品"));
        QVERIFY(!bar->isSelectedAll());
        QN_TAP(bar->selectedImageView());
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选10件商品"));
        QCOMPARE(bar->selectImageName(), QStringLiteral("EC_NRGoods_Select"));
        // One row unselected: one less and the mark goes off; again: on.
        QN_TAP_ROW(list->tableView(), {0, 1});
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选9件商品"));
        QCOMPARE(bar->selectImageName(), QStringLiteral("EC_NRGoods_UnSelect"));
        QN_TAP_ROW(list->tableView(), {0, 1});
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选10件商品"));
        QCOMPARE(bar->selectImageName(), QStringLiteral("EC_NRGoods_Select"));
        // "取消": items, search header, menu and rows as before; the bar slides away.
        QN_TAP(page->cancleButton());
        QTRY_VERIFY(!page->viewModel()->isBatch);
        QTRY_VERIFY(bar->geometry().top() >= page->height());
        QN_REACHABLE(page->beachButton());
        QN_REACHABLE(page->filiterButton());
        QN_REACHABLE(page->titleViewSearch());
        QVERIFY(page->menuView()->isVisible());
        QCOMPARE(list->viewModel()->selectedGoodsCount(), 0);
        for (const ECNRGoodsListModelPtr &row : list->viewModel()->goodsList())
            QVERIFY(!row->isBatch && !row->isSelected);
        QCOMPARE(bar->selectImageName(), QStringLiteral("EC_NRGoods_UnSelect"));
        QCOMPARE(m_gateway->count(kNrManagerShelfRoute), 0);
    }

    void batchOnAnEmptyTabIsRefused()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 2);
        QVERIFY(list);
        // Conditions no goods carries both of, handed over as the filter page hands them.
        *page->viewModel()->filiterConditionList() = {{1, 0, 101}, {1, 0, 102}};
        page->finishedFiliter(true);
        QTRY_VERIFY(m_gateway->lastParam(kNrManagerListRoute).value("filterConditionList").toArray().size() == 2);
        QTRY_VERIFY(list->viewModel()->dataList().isEmpty() && QNTestTransfers::running() == 0);
        QN_TAP(page->beachButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("没有可处理的商品")));
        QVERIFY(!page->viewModel()->isBatch);
        QVERIFY(page->menuView()->isVisible());
        QN_REACHABLE(page->beachButton());
        QN_REACHABLE(page->titleViewSearch());
        // The other tabs refresh when next shown.
        QVERIFY(page->tabPages().at(0)->changeFillter);
        QVERIFY(page->tabPages().at(1)->changeFillter);
    }

    // 350 selected: the confirmation says only 200 go; exactly the first 200 are taken off.
    void batchTakeOffOf350()
    {
        goods().setRefusesShelfChange(false);
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 0);
        QVERIFY(list);
        QVERIFY(loadAll(list, 350));
        QHash<qint64, qint64> before;
        for (qint64 id = 560001; id <= 560350; ++id)
            before.insert(id, goods().goods(id)->value("isPutAway").toInteger());
        QVERIFY(enterBatch(page));
        ECNRGoodsListBottomOperationView *bar = page->bottomOperationView();
        QN_TAP(bar->selectedImageView());
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选350件商品"));
        QN_TAP(bar->offSaleLabel());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("确认下架350件商品？"));
        QCOMPARE(alert->message(), QStringLiteral("（暂只支持200件）"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("下架完成")));
        QTRY_VERIFY(!page->viewModel()->isBatch);
        const QJsonArray sent = m_gateway->lastParam(kNrManagerShelfRoute).value("goodsIdList").toArray();
        QCOMPARE(sent.size(), 200);
        QCOMPARE(sent.first().toInteger(), 560001);
        QCOMPARE(sent.last().toInteger(), 560200);
        const QList<ECNRGoodsListModelPtr> rows = list->viewModel()->goodsList();
        QCOMPARE(rows.size(), 350);
        for (const ECNRGoodsListModelPtr &row : rows) {
            const bool handled = row->goodsId <= 560200;
            const qint64 expected = handled ? 1 : before.value(row->goodsId);
            QCOMPARE(row->isPutAway, expected);
            QCOMPARE(goods().goods(row->goodsId)->value("isPutAway").toInteger(), expected);
            QVERIFY(!row->isSelected && !row->isBatch);
        }
        QCOMPARE(goods().goods(560202)->value("isPutAway").toInteger(), 0); // on the shelf, not sent
    }

    // With exactly 200 the message says nothing more; "取消" on the alert keeps batch mode and
    // sends nothing; a refused batch (the goods the server will not change) stays in batch mode.
    void confirmationAndRefusal()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 0);
        QVERIFY(list);
        QVERIFY(loadAll(list, 200));
        QVERIFY(enterBatch(page));
        ECNRGoodsListBottomOperationView *bar = page->bottomOperationView();
        QN_TAP(bar->selectedImageView());
        QTRY_COMPARE(page->titleLabel()->text(), QStringLiteral("已选200件商品"));
        QN_TAP(bar->onSaleLabel());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("确认上架200件商品？"));
        QCOMPARE(alert->message(), QString());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY(!alert->isVisible());
        QCOMPARE(m_gateway->count(kNrManagerShelfRoute), 0);
        QVERIFY(page->viewModel()->isBatch);
        QN_TAP(bar->offSaleLabel());
        alert = shownAlert();
        QVERIFY(alert);
        QNTestToast::clearAll();
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!list->isLoadingShown());
        // Answered with `result` false: no toast, batch mode and the choice as they were.
        QVERIFY(!QNTestToast::shown());
        QVERIFY(page->viewModel()->isBatch);
        QCOMPARE(list->viewModel()->selectedGoodsCount(), 200);
        QCOMPARE(goods().goods(560001)->value("isPutAway").toInteger(), 0);
    }

    // A list scrolling up folds the tab menu away, scrolling back brings it; batch mode ignores
    // the reports. (The list page reports the direction as its table scrolls.)
    // Entering batch mode the lists move up into the tab menu's place in the bottom bar's 0.3 s
    // slide, and move back in another 0.3 s when it ends; each easing in and out.
    void batchModeMovesTheListsInTime()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 0);
        QVERIFY(list);
        QWidget *area = list->parentWidget();
        const QRect normal = area->geometry();
        QCOMPARE(normal.top(), 44);
        PZAnimationClock::setManual(true);
        QN_TAP(page->beachButton());
        QVERIFY(page->viewModel()->isBatch);
        const QRect batch = page->contentFrame().toRect();
        QCOMPARE(area->geometry(), normal);
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(area->y() - 44 * (1 - 0.129)) <= 1, qPrintable(QString::number(area->y())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(area->geometry(), batch);
        QCOMPARE(page->bottomOperationView()->geometry().bottom() + 1, page->height());
        QN_TAP(page->cancleButton());
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(area->y() - 44 * 0.129) <= 1, qPrintable(QString::number(area->y())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(area->geometry(), normal);
        PZAnimationClock::setManual(false);
    }

    void scrollingFoldsTheMenu()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 0);
        QVERIFY(list);
        const QRect listArea = page->contentFrame().toRect();
        page->isScrolloingUp(true);
        QCOMPARE(page->menuFrame().height(), 0.0);
        QCOMPARE(page->contentFrame().top(), 0.0);
        page->isScrolloingUp(false);
        QCOMPARE(page->menuFrame().height(), 44.0);
        QCOMPARE(page->contentFrame().toRect(), listArea);
        QVERIFY(enterBatch(page));
        // Batch mode: the lists take the menu's place, down to the bar.
        QCOMPARE(page->contentFrame().toRect(),
                 QRect(0, 0, page->width(), page->height() - ECNRGoodsListBottomOperationView::barHeight()));
        page->isScrolloingUp(true);
        QCOMPARE(page->menuFrame().height(), 44.0);
        QVERIFY(!page->scrollingUp());
    }

    // ---- filter

    void filterChoiceMarksTheButton()
    {
        ECNRGoodsListManagerController *page = nullptr;
        ECNRGoodsListController *list = openOnTab(&page, 1);
        QVERIFY(list);
        QVERIFY(!page->filiterButton()->isSelected());
        QN_TAP(page->filiterButton());
        QTRY_VERIFY(page->filiterController() && page->filiterController()->isPresented());
        ECNRGoodsFiliterController *filter = page->filiterController();
        ECNRGoodsFiliterCollectionViewCell *chip = nullptr;
        QTRY_VERIFY([&] {
            for (ECNRGoodsFiliterCollectionViewCell *each : filter->findChildren<ECNRGoodsFiliterCollectionViewCell *>()) {
                if (each->isVisible() && each->titleLabel()->text() == QStringLiteral("无库存"))
                    chip = each;
            }
            return chip != nullptr;
        }());
        QN_TAP(chip);
        QN_TAP(filter->bottomView()->confirmButton());
        QTRY_VERIFY(page->filiterButton() && page->filiterButton()->isSelected());
        QTRY_VERIFY(m_gateway->lastParam(kNrManagerListRoute).value("filterConditionList").toArray().size() == 1);
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->lastParam(kNrManagerListRoute).value("goodsStatus"), QJsonValue(0));
        for (const ECNRGoodsListModelPtr &row : list->viewModel()->goodsList())
            QCOMPARE(row->avaliableStockNum(), QStringLiteral("0"));
        QVERIFY(page->tabPages().at(0)->changeFillter);
        QVERIFY(page->tabPages().at(2)->changeFillter);
        // The same page again: the choice is still there; a reset clears the mark.
        QN_TAP(page->filiterButton());
        QTRY_VERIFY(filter->isPresented());
        QCOMPARE(page->filiterController(), filter);
        QN_TAP(filter->bottomView()->resetButton());
        QTRY_VERIFY(page->filiterButton() && !page->filiterButton()->isSelected());
        QTRY_VERIFY(page->viewModel()->filiterConditionList()->isEmpty());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsListManagerController)
#include "tst_ECNRGoodsListManagerController.moc"
