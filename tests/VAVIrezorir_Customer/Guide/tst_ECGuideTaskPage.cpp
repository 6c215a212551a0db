// The guide's task page as the router opens it, against the sandbox gateway acting as the guide
// of store 7002: it opens on the in-progress tab whatever action opened it, titles its tabs with
// the totals of their unfiltered lists (the ended tab's chips never change it), shows the rows
// with their tags, times, progress and buttons, counts a last-day task down by the minute on the
// app's clock (no timer outlives the page), opens each task's working page with the task's
// parameters (its own module's pages as the app registers them; another module's through the
// mediator, as the mediator sees the call), asks for the statistics page, shows the empty texts
// of each list, and shows the completion reminder card as the answer says (heading, titles,
// more row, height, closing).

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskCustomerListController.h"
#include "ECGuideTaskCustomerPageViewModel.h"
#include "ECGuideTaskListCell.h"
#include "ECGuideTaskListController.h"
#include "ECGuideTaskListPageController.h"
#include "ECGuideTaskListPopController.h"
#include "ECGuideTaskListSearchContainerController.h"
#include "ECGuideTaskListSearchController.h"
#include "ECGuideTaskListTabItemCell.h"
#include "ECGuideTaskListTabView.h"
#include "ECGuideTaskPageController.h"
#include "ECSendCouponsPageController.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECTestCustomerPages.h"
#include "ECTestStore.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNStyleKit.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuideTasks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QString kGtpList = QStringLiteral("VAVIrezorir.guiderTask.getGuiderCyclicQuestList");
const QString kGtpRemind = QStringLiteral("VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind");
// 2026-12-20 10:00:00 in a UTC+8 device zone.
constexpr qint64 kGtpNow = 1797732000000;
constexpr qint64 kGtpMinute = 60000;
const QString kGtpGuideRights = QStringLiteral("zoDud#work.guider#all;zoDud#work.mycustomer");

// What the page asked of other modules through the mediator, as the mediator saw it: their
// pages are not part of this module's runner, so the app answers each with the missing page.
struct GtpTargetCall
{
    QString target;
    QString action;
    QVariantMap params;
};
QList<GtpTargetCall> &gtpTargetCalls()
{
    static QList<GtpTargetCall> calls;
    return calls;
}

QJsonObject gtpRemindAnswer(int total, const QStringList &titles)
{
    QJsonArray listed;
    for (int i = 0; i < titles.size(); ++i)
        listed.append(QJsonObject{{"cyclicQuestId", 96000 + i}, {"questTitle", titles.at(i)}});
    return QJsonObject{{"errcode", "0"},
                       {"errmsg", "success"},
                       {"data", QJsonObject{{"totalCompletionQuestQty", total}, {"completionCyclicQuests", listed}}}};
}

// The colour the label draws its text in.
QColor gtpText(const QWidget *widget) { return widget->palette().color(widget->foregroundRole()); }
} // namespace

class tst_ECGuideTaskPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *topOf()
    {
        return QNTestNavigation::settledTop<Page>(*nav(), QNTestRunner::kPatienceMs);
    }

    ECGuideTaskPageController *openBy(const QString &action)
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Customer"), action,
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        return topOf<ECGuideTaskPageController>();
    }

    static bool listLoaded(ECGuideTaskListController *list, int rows)
    {
        return list && QNTestRunner::waitFor([list, rows] {
            return list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
                && QNTestTransfers::running() == 0 && list->viewModel()->dataList().size() == rows
                && (rows == 0 || list->cellAt(0));
        });
    }

    // The reminder card, once it has faded in.
    ECGuideTaskListPopController *shownCard(ECGuideTaskPageController *page)
    {
        ECGuideTaskListPopController *card = nullptr;
        const bool shown = QNTestRunner::waitFor([&] { return (card = page->popController()) && card->isPresented(); });
        return shown && QNTestInput::settle(card->closeButton()) ? card : nullptr;
    }

    // The page opened with no reminder to show and its in-progress list loaded.
    ECGuideTaskPageController *openQuietly(int rows = 10)
    {
        m_gateway->setFixture(kGtpRemind, gtpRemindAnswer(0, {}));
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        if (!page || !listLoaded(page->inProgressList(), rows))
            return nullptr;
        return QNTestRunner::waitFor([this] { return m_gateway->count(kGtpRemind) == 1 && QNTestTransfers::running() == 0; })
            ? page
            : nullptr;
    }

    bool tapTab(ECGuideTaskPageController *page, int index)
    {
        QNPageMenuView *menu = page->menuView();
        return QNTestInput::tap(menu, menu->itemRect(index).center().toPoint());
    }

    static QString emptyText(ECGuideTaskListController *list) { return QNTestTable::emptyText(list->tableView()); }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerPages::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        CTMediator::sharedInstance()->setCallObserver(
            [](const QString &target, const QString &action, QVariantMap params, bool) {
                // The test opens the task page through its own module; the page's calls go elsewhere.
                if (target == QLatin1String("VAVIrezorir_Customer"))
                    return;
                params.remove(QStringLiteral("superController"));
                gtpTargetCalls().append({target, action, params});
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
        QNClock::reset();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kGtpGuideRights);
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
        QNClock::setFixed(kGtpNow);
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        m_gateway->service<SandboxGuideTasks>().reset();
        m_gateway->service<SandboxGuideTasks>().setNow(kGtpNow);
        gtpTargetCalls().clear();
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- opening and the tabs

    void opensOnTheInProgressTab_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("task list") << "GuideTaskList";
        QTest::newRow("customer maintenance") << "CustomerMaintenance";
        QTest::newRow("maintenance tasks") << "CustomerMaintenance_Task";
        QTest::newRow("maintenance revisits") << "CustomerMaintenance_Revisit";
    }
    void opensOnTheInProgressTab()
    {
        QFETCH(QString, action);
        m_gateway->setFixture(kGtpRemind, gtpRemindAnswer(0, {}));
        ECGuideTaskPageController *page = openBy(action);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("导购任务"));
        QVERIFY(listLoaded(page->inProgressList(), 10));
        QCOMPARE(page->selectedIndex(), 0);
        QCOMPARE(page->titles(), (QStringList{"进行中(12)", "已结束"}));
        const QJsonObject sent = m_gateway->lastParam(kGtpList);
        QCOMPARE(sent.value("queryParameter").toObject(), (QJsonObject{{"progressStatus", 0}, {"questStatus", 999}}));
        // The ended tab waits until it is entered.
        QCOMPARE(m_gateway->count(kGtpList), 1);
    }

    // Only the unfiltered lists title their tabs; a report of 0 shows the name alone.
    void tabCountsFollowTheUnfilteredLists()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        ECGuideTaskListPageController *ended = page->endedPage();
        QVERIFY(ended);
        QVERIFY(listLoaded(ended->listAt(0), 3));
        QCOMPARE(page->titles(), (QStringList{"进行中(12)", "已结束(3)"}));
        const QList<ECGuideTaskListTabItemCell *> chips = ended->tabView()->cells();
        QCOMPARE(chips.size(), 3);
        QCOMPARE(chips.at(0)->titleLabel()->text(), QStringLiteral("全部"));
        QCOMPARE(chips.at(1)->titleLabel()->text(), QStringLiteral("未完成"));
        QCOMPARE(chips.at(2)->titleLabel()->text(), QStringLiteral("已完成"));
        // Drawn as chips: the chosen one filled E9F3FF inside its border, the others white.
        const auto fillOf = [](ECGuideTaskListTabItemCell *chip) {
            const QImage drawn = chip->grab().toImage();
            return QColor(drawn.pixel(drawn.width() / 10 + 3, drawn.height() / 2)).name();
        };
        QCOMPARE(fillOf(chips.at(0)), QStringLiteral("#e9f3ff"));
        QCOMPARE(fillOf(chips.at(1)), QStringLiteral("#ffffff"));
        QN_TAP(chips.at(1));
        QVERIFY(listLoaded(ended->listAt(1), 1));
        QCOMPARE(ended->listAt(1)->viewModel()->taskAt(0)->cyclicQuestId, QStringLiteral("95006"));
        QN_TAP(chips.at(2));
        QVERIFY(listLoaded(ended->listAt(2), 2));
        QCOMPARE(page->titles(), (QStringList{"进行中(12)", "已结束(3)"}));
        QCOMPARE(m_gateway->lastParam(kGtpList).value("queryParameter").toObject(),
                 (QJsonObject{{"progressStatus", 1}, {"questStatus", 1}}));
        // Back on the in-progress tab its list loads again; this time the server has none.
        m_gateway->setFixture(kGtpList, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}});
        QVERIFY(tapTab(page, 0));
        QVERIFY(listLoaded(page->inProgressList(), 0));
        QTRY_COMPARE(page->titles(), (QStringList{"进行中", "已结束(3)"}));
    }

    // The chosen chip tapped again draws nothing anew but keeps its list; a list chosen by other
    // means moves the chip with it.
    void chipsAndTheirLists()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        ECGuideTaskListPageController *ended = page->endedPage();
        QVERIFY(listLoaded(ended->listAt(0), 3));
        ECGuideTaskListTabView *chips = ended->tabView();
        QVERIFY(chips->cells().at(0)->isChosen());
        QCOMPARE(chips->cells().at(0)->backgroundColour(), QNStyleKit::hex("E9F3FF", Qt::black));
        QCOMPARE(chips->cells().at(0)->textColour(), QNStyleKit::theme("kMain_one"));
        QCOMPARE(chips->cells().at(1)->textColour(), QNStyleKit::theme("kMain_three"));
        QCOMPARE(chips->cells().at(1)->backgroundColour(), QColor(Qt::white));
        QN_TAP(chips->cells().at(1));
        QCOMPARE(ended->selectedIndex(), 1);
        QVERIFY(chips->cells().at(1)->isChosen());
        QVERIFY(!chips->cells().at(0)->isChosen());
        const int drawn = chips->reloadCount();
        QN_TAP(chips->cells().at(1));
        QCOMPARE(chips->reloadCount(), drawn);
        QCOMPARE(ended->selectedIndex(), 1);
        ended->selectIndex(2);
        QCOMPARE(chips->selectedIndex(), 2);
        QVERIFY(chips->cells().at(2)->isChosen());
    }

    // ---- the rows

    void rowsShowTheirTasks()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        ECGuideTaskListController *list = page->inProgressList();
        ECGuideTaskListCell *revisit = list->cellAt(0);
        QVERIFY(revisit->customerView()->isVisible());
        QCOMPARE(revisit->tagLabel()->text(), QStringLiteral("指定客户"));
        QCOMPARE(revisit->titleLabel()->text(), QStringLiteral("回访沉睡客户"));
        QCOMPARE(revisit->progressLabel()->text(), QStringLiteral("2/7人"));
        QCOMPARE(revisit->progressFill(), 2.0 / 7);
        QCOMPARE(revisit->progressColour(), QNStyleKit::theme("kMain_one"));
        QCOMPARE(revisit->finishButton()->text(), QStringLiteral("去完成"));
        QVERIFY(revisit->finishButton()->isEnabled());
        QCOMPARE(gtpText(revisit->titleLabel()), QColor(Qt::black));
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 119.0);
        // No range label: no tag, the title at the left.
        ECGuideTaskListCell *material = list->cellAt(3);
        QVERIFY(material);
        QVERIFY(!material->customerView()->isVisible());
        QVERIFY(material->titleLabel()->x() < revisit->titleLabel()->x());
        QCOMPARE(material->timeLabel()->text(), QStringLiteral("2026/12/25 结束"));
        // Ended rows: dimmed, the button tells completed from not and takes no touch.
        QVERIFY(tapTab(page, 1));
        ECGuideTaskListController *ended = page->endedPage()->listAt(0);
        QVERIFY(listLoaded(ended, 3));
        ECGuideTaskListCell *completed = ended->cellAt(0);
        ECGuideTaskListCell *notCompleted = ended->cellAt(1);
        QCOMPARE(completed->finishButton()->text(), QStringLiteral("已完成"));
        QCOMPARE(notCompleted->finishButton()->text(), QStringLiteral("已结束"));
        QVERIFY(!completed->finishButton()->isEnabled());
        QVERIFY(!notCompleted->finishButton()->isEnabled());
        QCOMPARE(completed->buttonColour(), QNStyleKit::hex("CACCD1", Qt::black));
        QCOMPARE(completed->progressColour(), QNStyleKit::hex("BBBBBB", Qt::black));
        QCOMPARE(gtpText(completed->progressLabel()), QNStyleKit::hex("191919", Qt::black));
        QCOMPARE(gtpText(completed->titleLabel()), QNStyleKit::theme("kMain_four"));
        QCOMPARE(completed->timeLabel()->text(), QStringLiteral("2026/12/17 结束"));
    }

    // A last-day task counts down on the app's clock; when its end passes the row shows the date
    // and keeps its in-progress look until the list reloads.
    void countdownByTheMinute()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        ECGuideTaskListController *list = page->inProgressList();
        ECGuideTaskListCell *row = list->cellAt(0);
        QCOMPARE(row->timeLabel()->text(), QStringLiteral("1时30分 后结束"));
        QVERIFY(row->hasResume());
        QVERIFY(row->timer()->isActive());
        QCOMPARE(row->timer()->interval(), 60000);
        // Ending in two days: the date, and no timer.
        ECGuideTaskListCell *later = list->cellAt(1);
        QCOMPARE(later->timeLabel()->text(), QStringLiteral("2026/12/22 结束"));
        QVERIFY(!later->hasResume());
        QVERIFY(!later->timer());
        QCOMPARE(list->cellAt(2)->timeLabel()->text(), QStringLiteral("23时59分 后结束"));
        QNClock::advance(kGtpMinute);
        ECGuideTaskListCell::tickAllForTesting();
        QCOMPARE(row->timeLabel()->text(), QStringLiteral("1时29分 后结束"));
        QCOMPARE(list->cellAt(2)->timeLabel()->text(), QStringLiteral("23时58分 后结束"));
        QNClock::advance(89 * kGtpMinute);
        ECGuideTaskListCell::tickAllForTesting();
        QCOMPARE(row->timeLabel()->text(), QStringLiteral("2026/12/20 结束"));
        QCOMPARE(row->finishButton()->text(), QStringLiteral("去完成"));
        QVERIFY(row->finishButton()->isEnabled());
        QVERIFY(ECGuideTaskListCell::runningTimers() > 0);
        // The rows and their timers go with the page.
        QVERIFY(m_stage.popToRoot());
        QTRY_COMPARE(ECGuideTaskListCell::runningTimers(), 0);
    }

    // Each kind opens its own page with the task's title and id; goods, material and coupons
    // also say whether the task's customers are appointed; another kind opens nothing.
    void rowButtonOpensTheTasksPage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");   // pushed by class name, or
        QTest::addColumn<QString>("target"); // asked of another module
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("revisit") << 0 << "ECGuideTaskCustomerPageController" << QString() << QString()
                                 << QVariantMap{{"title", "回访沉睡客户"}, {"viewModel.cyclicQuestId", "95001"}};
        QTest::newRow("coupons") << 1 << "ECSendCouponsPageController" << QString() << QString()
                                 << QVariantMap{{"title", "发券促复购"}, {"viewModel.cyclicQuestId", "95002"}, {"isAppointCustomer", true}};
        QTest::newRow("goods") << 2 << QString() << "VAVIrezorir_Goods" << "PurchaseGoods"
                               << QVariantMap{{"title", "推荐冬季新品"}, {"viewModel.cyclicQuestId", "95003"}, {"isAppointCustomer", true}};
        QTest::newRow("material") << 3 << QString() << "VAVIrezorir_Market" << "MaterialList"
                                  << QVariantMap{{"title", "分享门店素材"}, {"viewModel.cyclicQuestId", "95004"}, {"isAppointCustomer", false}};
        QTest::newRow("a kind without action") << 4 << QString() << QString() << QString() << QVariantMap();
    }
    // A revisit task's figure on its row is what its customers' page shows: the visited
    // customers over every row of its two tabs, and its badge says the same.
    void revisitFigureIsItsCustomers()
    {
        ECGuideTaskPageController *tasks = openQuietly();
        QVERIFY(tasks);
        ECGuideTaskListCell *row = tasks->inProgressList()->cellAt(0);
        QCOMPARE(row->titleLabel()->text(), QStringLiteral("回访沉睡客户"));
        const QString figure = row->progressLabel()->text();
        QN_TAP(row->finishButton());
        ECGuideTaskCustomerPageController *customers = nullptr;
        QTRY_VERIFY((customers = qobject_cast<ECGuideTaskCustomerPageController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning());
        auto rows = [](auto *list) {
            return list && list->isVisible() && list->tableView()->numberOfRowsInSection(0) > 0
                ? list->tableView()->numberOfRowsInSection(0) : -1;
        };
        int toVisit = -1;
        QTRY_VERIFY((toVisit = rows(customers->listAt(0))) > 0 && QNTestTransfers::running() == 0);
        QNPageMenuView *bar = customers->menuView();
        QN_TAP(bar, bar->itemRect(1).center().toPoint());
        int visited = -1;
        QTRY_VERIFY((visited = rows(customers->listAt(1))) > 0 && QNTestTransfers::running() == 0);
        QCOMPARE(figure, QStringLiteral("%1/%2人").arg(visited).arg(visited + toVisit));
        QTRY_VERIFY(customers->progressView()->isVisible());
        QCOMPARE(customers->progressView()->progressLabel()->text(), QStringLiteral("(进度%1/%2)").arg(visited).arg(visited + toVisit));
    }

    void rowButtonOpensTheTasksPage()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(QVariantMap, params);
        ECGuideTaskPageController *tasks = openQuietly();
        QVERIFY(tasks);
        ECGuideTaskListController *list = tasks->inProgressList();
        const int loads = m_gateway->count(kGtpList);
        QN_TAP(list->cellAt(row)->finishButton());
        if (!page.isEmpty()) {
            // The module's own page, as the app registers it, with what the task handed it.
            QWidget *pushed = nullptr;
            QTRY_VERIFY((pushed = nav()->topViewController()) && pushed != tasks && !nav()->isTransitionRunning());
            QCOMPARE(QString::fromLatin1(pushed->metaObject()->className()), page);
            QVariantMap seen{{"title", pushed->windowTitle()}};
            if (auto *revisit = qobject_cast<ECGuideTaskCustomerPageController *>(pushed)) {
                seen.insert("viewModel.cyclicQuestId", revisit->viewModel()->cyclicQuestId);
            } else if (auto *coupons = qobject_cast<ECSendCouponsPageController *>(pushed)) {
                seen.insert("viewModel.cyclicQuestId", QString::number(coupons->viewModel()->cyclicQuestId));
                seen.insert("isAppointCustomer", coupons->isAppointCustomer());
            }
            QCOMPARE(seen, params);
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            // Back on the task page the list and its count load again.
            nav()->popViewControllerAnimated(false);
            QVERIFY(topOf<ECGuideTaskPageController>());
            QTRY_COMPARE(m_gateway->count(kGtpList), loads + 1);
            QVERIFY(listLoaded(list, 10));
        } else if (!action.isEmpty()) {
            QTRY_COMPARE(gtpTargetCalls().size(), 1);
            QCOMPARE(gtpTargetCalls().first().target, target);
            QCOMPARE(gtpTargetCalls().first().action, action);
            QCOMPARE(gtpTargetCalls().first().params, params);
        } else {
            QCOMPARE(nav()->topViewController(), tasks);
            QVERIFY(gtpTargetCalls().isEmpty());
        }
    }

    void statisticsAndSearch()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        QVERIFY(page->dataButton());
        QVERIFY(page->searchButton()->mapTo(page->window(), QPoint()).x() < page->dataButton()->mapTo(page->window(), QPoint()).x());
        QN_TAP(page->dataButton());
        QTRY_COMPARE(gtpTargetCalls().size(), 1);
        QCOMPARE(gtpTargetCalls().first().target, QStringLiteral("VAVIrezorir_Data"));
        QCOMPARE(gtpTargetCalls().first().action, QStringLiteral("TaskStatistical"));
        QVERIFY(gtpTargetCalls().first().params.isEmpty());
        // Whatever answered the tap is left for the task page again.
        QTRY_VERIFY(!nav()->isTransitionRunning());
        while (nav()->topViewController() != page && nav()->viewControllers().contains(page))
            nav()->popViewControllerAnimated(false);
        QNTestToast::clearAll();
        QVERIFY(topOf<ECGuideTaskPageController>());
        // The search lists every task before anything is typed, then by the words typed.
        QN_TAP(page->searchButton());
        auto *search = topOf<ECGuideTaskListSearchContainerController>();
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索任务"));
        QVERIFY(listLoaded(search->listVC(), 10));
        QCOMPARE(search->listVC()->viewModel()->totalCount, 15);
        QVERIFY(!m_gateway->lastParam(kGtpList).value("queryParameter").toObject().contains("keyword"));
        QN_TYPE(search->textField(), QStringLiteral("回访"));
        QN_TAP(search->searchButton());
        QVERIFY(listLoaded(search->listVC(), 4));
        QCOMPARE(m_gateway->lastParam(kGtpList).value("queryParameter").toObject(),
                 (QJsonObject{{"progressStatus", 999}, {"questStatus", 999}, {"keyword", "回访"}}));
        QCOMPARE(m_gateway->lastParam(kGtpList).value("pageIndex").toInt(), 1);
        QCOMPARE(search->listVC()->cellAt(3)->finishButton()->text(), QStringLiteral("已完成"));
        // An empty field searches an empty text.
        search->textField()->selectAll();
        QN_KEY(search->textField(), Qt::Key_Backspace);
        QN_KEY(search->textField(), Qt::Key_Return);
        QVERIFY(listLoaded(search->listVC(), 10));
        QCOMPARE(m_gateway->lastParam(kGtpList).value("queryParameter").toObject().value("keyword"), QJsonValue(""));
        m_gateway->setFixture(kGtpList, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}});
        QN_TAP(search->searchButton());
        QVERIFY(listLoaded(search->listVC(), 0));
        QTRY_COMPARE(emptyText(search->listVC()), QStringLiteral("暂时没有任务"));
    }

    // The title bar's icons are whole, the outer one clear of the window's edge.
    void barIconsAreWhole()
    {
        ECGuideTaskPageController *page = openQuietly();
        QVERIFY(page);
        for (QWidget *icon : {static_cast<QWidget *>(page->searchButton()), static_cast<QWidget *>(page->dataButton())}) {
            QN_REACHABLE(icon);
            const QWidget *window = icon->window();
            const QRect full(icon->mapTo(window, QPoint(0, 0)), icon->size());
            QRect shown = full & window->rect();
            for (const QWidget *w = icon->parentWidget(); w && w != window; w = w->parentWidget())
                shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            QCOMPARE(shown, full);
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

    void emptyTexts()
    {
        m_gateway->setFixture(kGtpList, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}});
        ECGuideTaskPageController *page = openQuietly(0);
        QVERIFY(page);
        QTRY_COMPARE(emptyText(page->inProgressList()), QStringLiteral("暂时没有任务"));
        QVERIFY(tapTab(page, 1));
        ECGuideTaskListPageController *ended = page->endedPage();
        QVERIFY(listLoaded(ended->listAt(0), 0));
        QTRY_COMPARE(emptyText(ended->listAt(0)), QStringLiteral("暂时没有已结束任务"));
        QN_TAP(ended->tabView()->cells().at(1));
        QVERIFY(listLoaded(ended->listAt(1), 0));
        QTRY_COMPARE(emptyText(ended->listAt(1)), QStringLiteral("暂时没有未完成任务"));
        QN_TAP(ended->tabView()->cells().at(2));
        QVERIFY(listLoaded(ended->listAt(2), 0));
        QTRY_COMPARE(emptyText(ended->listAt(2)), QStringLiteral("暂时没有已完成任务"));
    }

    // ---- the completion reminder

    void reminderCard_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("more");
        QTest::addColumn<double>("height");
        QTest::newRow("one task") << 1 << QStringList{"回访老客户"} << QStringList{"· 回访老客户"} << false << 253.5;
        QTest::newRow("seven, three listed") << 7 << QStringList{"任务一", "任务二", "任务三"}
                                             << QStringList{"· 任务一", "· 任务二", "· 任务三"} << true << 324.0;
        QTest::newRow("three, one listed") << 3 << QStringList{"任务一"} << QStringList{"· 任务一"} << false << 300.5;
    }
    void reminderCard()
    {
        QFETCH(int, total);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, shown);
        QFETCH(bool, more);
        QFETCH(double, height);
        m_gateway->setFixture(kGtpRemind, gtpRemindAnswer(total, listed));
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        ECGuideTaskListPopController *card = shownCard(page);
        QVERIFY(card);
        QCOMPARE(m_gateway->lastParam(kGtpRemind).value("remindMsgCount"), QJsonValue(3));
        QCOMPARE(card->countTitleLabel()->text(), QStringLiteral("您有%1条任务完成啦！").arg(total));
        QStringList titles;
        for (QLabel *label : card->titleLabels())
            if (label->isVisible())
                titles << label->text();
        QCOMPARE(titles, shown);
        QCOMPARE(card->moreButton()->isVisible(), more);
        QCOMPARE(card->popView()->height(), qRound(height));
        QCOMPARE(card->popViewHeight(), height);
        // A touch inside the card keeps it; the close control closes it.
        QN_TAP(card->countTitleLabel());
        QVERIFY(card->isPresented());
        QPointer<ECGuideTaskListPopController> closing(card);
        QN_TAP(card->closeButton());
        QTRY_VERIFY(!closing);
        QCOMPARE(page->selectedIndex(), 0);
    }

    // The sandbox's own reminder (two completed tasks, named once); the more row leads to the ended tab.
    void reminderLeadsToTheEndedTab()
    {
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        ECGuideTaskListPopController *card = shownCard(page);
        QVERIFY(card);
        QCOMPARE(card->countTitleLabel()->text(), QStringLiteral("您有2条任务完成啦！"));
        QCOMPARE(card->titleLabels().at(0)->text(), QStringLiteral("· 国庆回访任务"));
        QCOMPARE(card->titleLabels().at(1)->text(), QStringLiteral("· 秋季新品推荐"));
        QVERIFY(!card->titleLabels().at(2)->isVisible());
        QPointer<ECGuideTaskListPopController> closing(card);
        // A touch outside the card closes it.
        QN_TAP(card->blankAreaButton(), QPoint(20, 20));
        QTRY_VERIFY(!closing);
        QCOMPARE(page->selectedIndex(), 0);
        QVERIFY(m_stage.popToRoot());
        // Named once: the next opening shows no card.
        page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        QTRY_COMPARE(m_gateway->count(kGtpRemind), 2);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->popController());
        // Seven completed: the more row closes the card and shows the ended tab.
        QVERIFY(m_stage.popToRoot());
        m_gateway->setFixture(kGtpRemind, gtpRemindAnswer(7, {"任务一", "任务二", "任务三", "任务四"}));
        page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        card = shownCard(page);
        QVERIFY(card);
        closing = card;
        QN_TAP(card->moreButton());
        QTRY_VERIFY(!closing);
        QTRY_COMPARE(page->selectedIndex(), 1);
    }

    // No completed tasks to name, however the answer says it: no card and nothing told.
    void noCardForAnEmptyList_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<qint64>("total");
        QTest::newRow("two, none listed")
            << QJsonObject{{"totalCompletionQuestQty", 2}, {"completionCyclicQuests", QJsonArray()}} << qint64(2);
        QTest::newRow("only the count") << QJsonObject{{"totalCompletionQuestQty", 0}} << qint64(0);
        QTest::newRow("nothing at all") << QJsonObject{} << qint64(0);
        QTest::newRow("a null list") << QJsonObject{{"completionCyclicQuests", QJsonValue::Null}} << qint64(0);
    }
    void noCardForAnEmptyList()
    {
        QFETCH(QJsonObject, data);
        QFETCH(qint64, total);
        m_gateway->setFixture(kGtpRemind, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        QVERIFY(listLoaded(page->inProgressList(), 10));
        QTRY_COMPARE(m_gateway->count(kGtpRemind), 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->popController());
        QVERIFY(!QNTestToast::shown());
        QVERIFY(page->viewModel()->popModel);
        QCOMPARE(page->viewModel()->popModel->totalCompletionQuestQty(), total);
    }

    // Tasks to name without their count would head the card with a count the answer does not
    // hold: told, no card.
    void listedTasksWithoutTheirCount()
    {
        m_gateway->setFixture(kGtpRemind, QJsonObject{{"errcode", "0"},
                                                      {"data", QJsonObject{{"completionCyclicQuests",
                                                                            QJsonArray{QJsonObject{{"questTitle", "任务一"}}}}}}});
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        QTRY_VERIFY(m_gateway->count(kGtpRemind) == 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(QStringLiteral("任务提醒数据格式错误")));
        QVERIFY(!page->popController());
    }

    // A reminder answer it cannot read is told and shows no card (no count of nothing, no
    // garbled titles); the task lists load as ever.
    void reminderLoadIsTold_data()
    {
        // Made huge it is a reminder of many tasks: read as it is.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("任务提醒数据格式错误"), telling);
    }
    void reminderLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_gateway->setBehaviour(kGtpRemind, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECGuideTaskPageController *page = openBy(QStringLiteral("GuideTaskList"));
        QVERIFY(page);
        QVERIFY(listLoaded(page->inProgressList(), 10));
        QTRY_VERIFY(m_gateway->count(kGtpRemind) == 1 && QNTestTransfers::running() == 0);
        if (message.isEmpty()) {
            ECGuideTaskListPopController *card = shownCard(page);
            QVERIFY(card);
            QVERIFY(!QNTestToast::shown());
            QPointer<ECGuideTaskListPopController> closing(card);
            QN_TAP(card->closeButton());
            QTRY_VERIFY(!closing);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!page->popController());
    }
};

QN_TEST_MAIN(tst_ECGuideTaskPage)
#include "tst_ECGuideTaskPage.moc"
