// The appointment pages against the sandbox, driven as a user does: the home page's status tabs
// (each listing its server status) with their day headers and counts and rows, the sort picker
// reloading the visible tab at once and the others when shown, the filter panel's time range and
// item choice with the filter icon, the phone search page, and the handling sheet's outcomes
// reloading the row or opening the associated-order page.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECApptDisposeVC.h"
#include "ECApptListFiltrateCell.h"
#include "ECApptOrderDetailVC.h"
#include "ECApptListFiltrateVC.h"
#include "ECApptFiltrateListVC.h"
#include "ECApptOrderListCell.h"
#include "ECApptOrderListSectionView.h"
#include "ECApptOrderManageHomeVC.h"
#include "ECApptOrderManageListVC.h"
#include "ECApptOrderSearchVC.h"
#include "ECAssociatedOrderListVC.h"
#include "ECAsstOrderListViewModel.h"
#include "ECEditGateTextField.h"
#include "ECNavTitleView.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAopList = QStringLiteral("/zodud/ec/book/queryBookList");
const QString kAopRights = QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.reservations");

QColor aopTextColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

class tst_ECApptOrderPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    static bool loaded(ECApptOrderManageListVC *list)
    {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return QNTestTransfers::running() == 0 && header && !header->isRefreshing();
    }

    // "<header text>|<count text>|<rows>" per section, as the list shows them.
    static QStringList shownSections(ECApptOrderManageListVC *list)
    {
        QStringList shown;
        QNTableView *table = list->tableView();
        for (int s = 0; s < table->numberOfSections(); ++s) {
            auto *header = qobject_cast<ECApptOrderListSectionView *>(table->headerViewForSection(s));
            shown << (header ? header->timeLabel()->text() + QLatin1Char('|') + header->countLabel()->text() : QStringLiteral("?"))
                         + QLatin1Char('|') + QString::number(table->numberOfRowsInSection(s));
        }
        return shown;
    }

    ECApptOrderManageHomeVC *openHome()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECApptOrderManageHomeVC"), true, {});
        ECApptOrderManageHomeVC *home = nullptr;
        if (!QTest::qWaitFor([&] {
                if (!settled() || !(home = qobject_cast<ECApptOrderManageHomeVC *>(nav()->topViewController())))
                    return false;
                const QList<ECApptOrderManageListVC *> tabs = home->subViewControllersArray();
                return tabs.size() == 4 && tabs.first()->isVisible() && loaded(tabs.first())
                    && tabs.first()->tableView()->numberOfSections() > 0;
            }, 15000))
            return nullptr;
        return home;
    }

    bool tapTab(ECApptOrderManageHomeVC *home, int index)
    {
        return QNTestInput::tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
    }

    ECApptDisposeVC *openSheetOf(ECApptOrderManageListVC *list, qint64 reserveOrderId)
    {
        const std::optional<QNIndexPath> where = list->viewModel()->indexPathOfReserveOrderId(reserveOrderId);
        if (!where)
            return nullptr;
        list->tableView()->scrollToRowAtIndexPath(*where);
        auto *cell = qobject_cast<ECApptOrderListCell *>(list->tableView()->cellForRowAtIndexPath(*where));
        if (!cell || !QNTestInput::tap(cell->moreButton()))
            return nullptr;
        ECApptDisposeVC *sheet = nullptr;
        QTest::qWaitFor([&] {
            for (ECApptDisposeVC *each : m_stage.window()->findChildren<ECApptDisposeVC *>())
                if (each->isVisible() && each->buttonWithTag(ECApptDisposeVC::NotCome)
                    && QNTestInput::reachable(each->buttonWithTag(ECApptDisposeVC::NotCome)))
                    sheet = each;
            return sheet != nullptr;
        }, 10000);
        return sheet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxAppointments>().reset();
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), kAopRights);
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        QNSVP::dismissAll();
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // The tabs are the server's statuses; the second tab lists status id 2 (not its position 1)
    // and its rows show no handle button.
    void statusTabsListTheirStatus()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->menuView()->titles(), (QStringList{"待处理", "已到店", "未到店", "已取消"}));
        QCOMPARE(home->titleView()->title(), QStringLiteral("预约单管理"));
        QCOMPARE(home->titleView()->subTitle(), QStringLiteral("预约时间正序"));
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        QCOMPARE(shownSections(waiting), (QStringList{"预约日期：2026-12-21|共3个|3", "预约日期：2026-12-22|共8个|7"}));
        QCOMPARE(gateway().lastParam(kAopList).value("status").toInt(), 0);

        QVERIFY(tapTab(home, 2));
        ECApptOrderManageListVC *notArrived = home->subViewControllersArray().at(2);
        QTRY_VERIFY(notArrived->isVisible() && loaded(notArrived) && notArrived->tableView()->numberOfSections() == 2);
        QCOMPARE(gateway().lastParam(kAopList).value("status").toInt(), 1);
        auto *cell = qobject_cast<ECApptOrderListCell *>(notArrived->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->statusLabel()->text(), QStringLiteral("未到店"));
        QVERIFY(cell->moreButton()->isHidden());
        QCOMPARE(aopTextColour(cell->statusLabel()), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
    }

    // The first tab shown, then pulled down for a page it cannot read: told, its days stay, no
    // "暂无数据"; a huge page ends its loading like any other.
    void listRefreshIsTold_data()
    {
        // A day in markup is no date to head its orders with: told too.
        QNTestBadAnswers::addRows(QStringLiteral("预约单数据有误，请稍后重试"));
    }
    void listRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        const QStringList shown = shownSections(waiting);
        const int asked = gateway().count(kAopList);
        gateway().setBehaviour(kAopList, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(waiting->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY_WITH_TIMEOUT(gateway().count(kAopList) > asked && loaded(waiting), QNTestRunner::kPatienceMs);
        gateway().clearBehaviours();
        if (message.isEmpty()) {
            QVERIFY(waiting->tableView()->numberOfSections() > 0);
            QVERIFY(!QNTestToast::shown(QStringLiteral("预约单数据有误，请稍后重试")));
            QVERIFY(!home->isLoadingShown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(shownSections(waiting), shown);
        QVERIFY(!waiting->tableView()->isEmptyDataSetVisible());
        QVERIFY(!home->isLoadingShown());
    }

    // The statuses it cannot read: told, no tab made of them, and the page's loading ends.
    void statusListIsTold_data()
    {
        // A hundred thousand statuses are no store's: told as the page's own, no page built for each.
        QNTestBadAnswers::Telling telling;
        telling.huge = QStringLiteral("预约状态数据有误，请稍后重试");
        QNTestBadAnswers::addRows(QStringLiteral("预约状态数据有误，请稍后重试"), telling);
    }
    void statusListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QString route = QStringLiteral("/zodud/ec/book/queryStatusList");
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECApptOrderManageHomeVC"), true, {});
        ECApptOrderManageHomeVC *home = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && (home = qobject_cast<ECApptOrderManageHomeVC *>(nav()->topViewController()))
                                     && gateway().count(route) == 1 && QNTestTransfers::running() == 0 && !home->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        gateway().clearBehaviours();
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(home->subViewControllersArray().isEmpty());
    }

    // A status list the page reads in part: a status without its title is left out, the others
    // are tabs.
    void statusWithoutTitleIsLeftOut()
    {
        gateway().setFixture(QStringLiteral("/zodud/ec/book/queryStatusList"),
                             QJsonObject{{"errcode", "0"},
                                         {"data", QJsonObject{{"orderStatusList", QJsonArray{QJsonObject{{"id", 0}, {"text", "待处理"}},
                                                                                           QJsonObject{{"id", 2}}}}}}});
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECApptOrderManageHomeVC"), true, {});
        ECApptOrderManageHomeVC *home = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && (home = qobject_cast<ECApptOrderManageHomeVC *>(nav()->topViewController()))
                                     && home->subViewControllersArray().size() == 1 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(home->menuView()->titles(), QStringList{"待处理"});
        QVERIFY(!QNTestToast::shown(QStringLiteral("预约状态数据有误，请稍后重试")));
        gateway().clearFixtures();
    }

    // A waiting row: title, customer, slot, the highlighted status and the handle button; the
    // guide line and 20 more points only with a booked guide.
    void rowsShowTheOrder()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        QNTableView *table = waiting->tableView();
        auto *withGuide = qobject_cast<ECApptOrderListCell *>(table->cellForRowAtIndexPath({0, 0}));
        auto *without = qobject_cast<ECApptOrderListCell *>(table->cellForRowAtIndexPath({0, 2}));
        QVERIFY(withGuide && without);
        QCOMPARE(withGuide->titleLabel()->text(), QStringLiteral("到店试衣"));
        QVERIFY(withGuide->clientLabel()->text().startsWith(QStringLiteral("客户：王女士/1380013")));
        QCOMPARE(withGuide->timeLabel()->text(), QStringLiteral("时段：10:00-11:00"));
        QCOMPARE(withGuide->statusLabel()->text(), QStringLiteral("待处理"));
        QCOMPARE(aopTextColour(withGuide->statusLabel()), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QVERIFY(withGuide->moreButton()->isVisible());
        QCOMPARE(withGuide->guideLabel()->text(), QStringLiteral("预约导购：李导购"));
        QVERIFY(withGuide->guideLabel()->isVisible());
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 116.0);
        QVERIFY(without->guideLabel()->isHidden());
        QCOMPARE(table->rectForRowAtIndexPath({0, 2}).height(), 96.0);
    }

    // Picking a sort on the second tab reloads it at once with the sort; the first tab reloads
    // with it only when shown again.
    void sortPickerReloadsTheVisibleTab()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        QVERIFY(tapTab(home, 1));
        ECApptOrderManageListVC *arrived = home->subViewControllersArray().at(1);
        QTRY_VERIFY(arrived->isVisible() && loaded(arrived) && arrived->tableView()->numberOfSections() == 3);
        gateway().clearReceived();

        QN_TAP(home->titleView());
        QTRY_VERIFY(home->filterController() && home->filterController()->isVisible()
                    && !home->filterController()->isAnimating());
        QCOMPARE(home->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_up"));
        QCOMPARE(home->filterController()->tableView()->numberOfRowsInSection(0), 3);
        QN_TAP_ROW(home->filterController()->tableView(), {0, 1});
        QTRY_COMPARE(gateway().count(kAopList), 1);
        QCOMPARE(gateway().lastParam(kAopList).value("status").toInt(), 2);
        QCOMPARE(gateway().lastParam(kAopList).value("appReserveSort").toString(), QStringLiteral("2"));
        QCOMPARE(home->titleView()->subTitle(), QStringLiteral("预约时间倒序"));
        QCOMPARE(home->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
        QTRY_VERIFY(loaded(arrived));
        QCOMPARE(shownSections(arrived).first(), QStringLiteral("预约日期：2026-12-23|共2个|2"));
        QCOMPARE(gateway().count(kAopList), 1); // the first tab waits

        QVERIFY(tapTab(home, 0));
        QTRY_COMPARE(gateway().count(kAopList), 2);
        QCOMPARE(gateway().lastParam(kAopList).value("status").toInt(), 0);
        QCOMPARE(gateway().lastParam(kAopList).value("appReserveSort").toString(), QStringLiteral("2"));
    }

    // The filter panel: one time range at most (a second tap clears it), an item from the name
    // list; confirm applies both and marks the icon; the same choice again reloads nothing; reset
    // clears it; a tap beside the panel applies nothing.
    void filterPanelNarrowsTheTabs()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QN_TAP(home->filterButton());
        ECApptListFiltrateVC *panel = home->filtrateController();
        QTRY_VERIFY(panel->isVisible() && panel->contentLeftSkewing() == 45);
        ECApptFiltrateListVC *names = panel->listVC();
        QTRY_VERIFY(names->tableView()->numberOfRowsInSection(0) == 10 && QNTestTransfers::running() == 0);

        QPushButton *afternoon = panel->buttonList().at(1);
        QPushButton *evening = panel->buttonList().at(2);
        QN_TAP(afternoon);
        QCOMPARE(panel->selectButton(), afternoon);
        QN_TAP(afternoon);
        QVERIFY(!panel->selectButton());
        QN_TAP(afternoon);
        QN_TAP(evening);
        QCOMPARE(panel->selectButton(), evening);
        QVERIFY(!afternoon->isChecked());
        QCOMPARE(aopTextColour(evening), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(aopTextColour(afternoon), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        // The chosen range's border: half a point, the top device pixel row of the main colour and
        // the next one the face again at a ratio of 2; the other ranges have none.
        {
            const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
            const QImage chosenFace = QNTestLines::drawn(evening, 2, Qt::black);
            const int middle = chosenFace.width() / 2;
            QCOMPARE(chosenFace.pixelColor(middle, 0), main);
            QCOMPARE(chosenFace.pixelColor(middle, 1), QColor(Qt::white));
            QVERIFY(QNTestLines::drawn(afternoon, 2, Qt::black).pixelColor(middle, 0) != main);
        }
        QN_TAP_ROW(names->tableView(), {0, 0});
        auto *chosen = qobject_cast<ECApptListFiltrateCell *>(names->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(chosen && chosen->selectImage()->isVisible());

        gateway().clearReceived();
        QN_TAP(panel->confirmButton());
        QTRY_VERIFY(!panel->isVisible());
        QTRY_COMPARE(gateway().count(kAopList), 1);
        QCOMPARE(gateway().lastParam(kAopList).value("rangeReserveTimeId").toInt(), 3);
        QCOMPARE(gateway().lastParam(kAopList).value("reserveId").toInt(), 501);
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        QTRY_VERIFY(loaded(waiting));
        QCOMPARE(shownSections(waiting), (QStringList{"预约日期：2026-12-22|共1个|1", "预约日期：2026-12-25|共1个|1"}));

        // The same choice again: closed, nothing reloads.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(panel->isVisible() && panel->contentLeftSkewing() == 45);
        QN_TAP(panel->confirmButton());
        QTRY_VERIFY(!panel->isVisible());
        // A tap beside the panel closes it without applying the new choice.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(panel->isVisible() && panel->contentLeftSkewing() == 45);
        QN_TAP(panel->buttonList().at(0));
        QN_TAP(panel->closeView(), QPoint(10, 300));
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(gateway().count(kAopList), 1);

        // Reset: both ids 0 reported, the icon plain again; confirm after it applies no range.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(panel->isVisible() && panel->contentLeftSkewing() == 45);
        QN_TAP(panel->resetButton());
        QTRY_VERIFY(!panel->isVisible());
        QTRY_COMPARE(gateway().count(kAopList), 2);
        QCOMPARE(gateway().lastParam(kAopList).value("rangeReserveTimeId").toInt(), 0);
        QCOMPARE(gateway().lastParam(kAopList).value("reserveId").toInt(), 0);
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QVERIFY(!panel->selectButton());
    }

    // Digits only, pasted or typed; the search key searches nothing; the search button lists
    // the customer's orders of every status.
    void phoneSearch()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->searchButton());
        ECApptOrderSearchVC *search = nullptr;
        QTRY_VERIFY(settled() && (search = qobject_cast<ECApptOrderSearchVC *>(nav()->topViewController())));
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索预约单"));
        ECEditGateTextField *field = search->searchTF();
        QTRY_VERIFY(field->hasFocus());
        QN_TYPE(field, QStringLiteral("a+ "), false);
        QCOMPARE(field->text(), QString());
        QN_TAP(search->searchButton());
        QVERIFY(!search->resultList());
        QN_TYPE(field, QStringLiteral("139001"), false);
        QCOMPARE(field->text(), QStringLiteral("139001"));
        gateway().clearReceived();
        QN_KEY(field, Qt::Key_Return);
        QVERIFY(!field->hasFocus());
        QVERIFY(!search->resultList());
        QCOMPARE(gateway().count(kAopList), 0);

        QN_TAP(search->searchButton());
        QTRY_VERIFY(search->resultList() && search->resultList()->isVisible() && loaded(search->resultList())
                    && search->resultList()->tableView()->totalRows() == 3);
        const QJsonObject sent = gateway().lastParam(kAopList);
        QCOMPARE(sent.value("userPhone").toString(), QStringLiteral("139001"));
        QVERIFY(!sent.contains("status"));
        QVERIFY(search->resultList()->geometry().top() >= search->searchView()->geometry().bottom());
    }

    void searchFieldTakesDigitsOnly_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("taken");
        QTest::newRow("eleven digits pasted") << "13900139000" << true;
        QTest::newRow("a letter") << "a" << false;
        QTest::newRow("a space inside") << "139 001" << false;
        QTest::newRow("a plus sign") << "+86" << false;
        QTest::newRow("a deletion") << "" << true;
    }
    void searchFieldTakesDigitsOnly()
    {
        QFETCH(QString, replacement);
        ECApptOrderSearchVC search;
        QTEST(search.textField(0, 0, replacement), "taken");
    }

    // Did not come, confirmed: the row leaves the waiting tab and the day's count drops by one.
    void handledRowLeavesTheTab()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        ECApptDisposeVC *sheet = openSheetOf(waiting, 880004);
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::NotCome));
        QPointer<QNAlertController> alert;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->buttonWithTitle(QStringLiteral("确定")));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QCOMPARE(alert->message(), QStringLiteral("该客户未到店？"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY(!waiting->viewModel()->indexPathOfReserveOrderId(880004) && QNTestTransfers::running() == 0);
        QCOMPARE(gateway().lastParam(kAopList).value("reserveOrderId").toInteger(), 880004);
        waiting->tableView()->setContentOffsetY(0);
        QTRY_COMPARE(shownSections(waiting), (QStringList{"预约日期：2026-12-21|共3个|3", "预约日期：2026-12-22|共7个|6"}));
        QCOMPARE(gateway().service<SandboxAppointments>().appointment(880004).value("status").toInt(), 1);
    }

    // A row opens its detail with the row's status; back by its back item the row's order is
    // read again although nothing changed, and the row stays.
    void backFromTheDetailReadsTheRowAgain()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        QN_TAP_ROW(waiting->tableView(), {0, 1});
        ECApptOrderDetailVC *detail = nullptr;
        QTRY_VERIFY(settled() && (detail = qobject_cast<ECApptOrderDetailVC *>(nav()->topViewController())));
        QCOMPARE(detail->reserveOrderId, 880002);
        QCOMPARE(detail->type, 0);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        gateway().clearReceived();
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(detail);
        QVERIFY(back);
        QN_TAP(back->customView());
        QTRY_VERIFY(settled() && nav()->topViewController() == home);
        QTRY_COMPARE(gateway().count(kAopList), 1);
        QCOMPARE(gateway().lastParam(kAopList).value("reserveOrderId").toInteger(), 880002);
        QTRY_VERIFY(loaded(waiting));
        QCOMPARE(shownSections(waiting), (QStringList{"预约日期：2026-12-21|共3个|3", "预约日期：2026-12-22|共8个|7"}));
    }

    // Closing the sheet changes nothing; choosing orders opens the associated-order page for the
    // row's customer, store and appointment.
    void linkOrdersOpensTheAssociatedPage()
    {
        ECApptOrderManageHomeVC *home = openHome();
        QVERIFY(home);
        ECApptOrderManageListVC *waiting = home->subViewControllersArray().at(0);
        ECApptDisposeVC *sheet = openSheetOf(waiting, 880004);
        QVERIFY(sheet);
        gateway().clearReceived();
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::CameOrders));
        ECAssociatedOrderListVC *linked = nullptr;
        QTRY_VERIFY(settled() && (linked = qobject_cast<ECAssociatedOrderListVC *>(nav()->topViewController())));
        QCOMPARE(linked->viewModel()->queryWid, 20001);
        QCOMPARE(linked->viewModel()->storeId, 7001);
        QCOMPARE(linked->viewModel()->reserveOrderId, 880004);
        QCOMPARE(gateway().count(QStringLiteral("/zodud/ec/book/dealWithBook")), 0);
        QVERIFY(waiting->viewModel()->indexPathOfReserveOrderId(880004).has_value());
    }
};

QN_TEST_MAIN(tst_ECApptOrderPages)
#include "tst_ECApptOrderPages.moc"
