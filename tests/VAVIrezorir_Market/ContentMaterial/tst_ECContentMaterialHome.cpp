// The content material library's home page as the router opens it, against the sandbox gateway
// (store 7001): the groups loading under the loading indicator and the first group chosen, each
// condition (group, category page, sort list, screening page with its calendar) restarting the
// list with the query built from all of them, choices that change nothing sending nothing, the
// panels closing without a choice, the keyword search page searching by keyword alone, and an
// empty or failed group answer choosing nothing.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCalendarCollectionViewCell.h"
#include "ECCalendarPopViewController.h"
#include "ECCalendarView.h"
#include "ECContentMaterialMainVC.h"
#include "ECContentMaterialScreeningVC.h"
#include "ECExpandSearchBarView.h"
#include "ECMConditionsBarView.h"
#include "ECMContentMaterialSearchViewController.h"
#include "ECMContentMaterialMainViewModel.h"
#include "ECMContentMaterialTitleCategoryCell.h"
#include "ECMContentMaterialVC.h"
#include "ECMFilterBottomView.h"
#include "ECMFilterCell.h"
#include "ECMFilterHeaderView.h"
#include "ECMGoodsCategoryVC.h"
#include "ECMGoodsNavTitleCell.h"
#include "ECMNavGroupView.h"
#include "ECModalPresentationFilterController.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZFilterCell.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNFilterViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserInput.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_MarketModule.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kHomeGroupsApi = QStringLiteral("ZODud.guide.queryMaterialGroup");
const QString kHomeListApi = QStringLiteral("ZODud.guide.queryCustomMaterialListForApp");
// 2026-12-20 10:00:00 in a UTC+8 device zone.
constexpr qint64 kHomeNow = 1797732000000;

QJsonObject homeOk(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// Groups "g1" … titled as given.
QJsonObject homeGroups(const QStringList &titles)
{
    QJsonArray groups;
    for (int i = 0; i < titles.size(); ++i)
        groups.append(QJsonObject{{"id", QStringLiteral("g%1").arg(i + 1)}, {"title", titles.at(i)}});
    return homeOk(groups);
}

// A list answer without materials, offering two media types and three sorts, the default
// (code 1) in the middle.
QJsonObject homeListAnswer()
{
    const QJsonArray media{QJsonObject{{"code", "1"}, {"name", "图片"}}, QJsonObject{{"code", "2"}, {"name", "视频"}}};
    const QJsonArray orders{QJsonObject{{"code", 2}, {"name", "最新发布"}}, QJsonObject{{"code", 1}, {"name", "综合排序"}},
                            QJsonObject{{"code", 3}, {"name", "分享最多"}}};
    return homeOk(QJsonObject{{"mediaList", media}, {"orderByList", orders},
                              {"pageList", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}});
}

qint64 homeLocalMs(int y, int m, int d, int secs = 0)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime).addSecs(secs).toMSecsSinceEpoch();
}
} // namespace

class tst_ECContentMaterialHome : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QWidget *window() const { return m_stage.window(); }

    QJsonObject lastQuery() const { return m_gateway->lastParam(kHomeListApi).value("queryParameter").toObject(); }
    int listLoads() const { return m_gateway->count(kHomeListApi); }

    // The list's first page asked for `loads` times in all and its answer applied.
    bool listSettled(ECContentMaterialMainVC *home, int loads)
    {
        return QTest::qWaitFor([this, home, loads] {
            return listLoads() == loads && QNTestTransfers::running() == 0
                && !home->listVC()->tableView()->refreshHeader()->isRefreshing();
        }, QNTestRunner::kPatienceMs);
    }

    // The home opened through the router from the page on top, once it has settled on the stack.
    ECContentMaterialMainVC *routeToHome()
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Market"), QStringLiteral("contentMaterial"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        return QNTestNavigation::settledTop<ECContentMaterialMainVC>(*nav(), QNTestRunner::kPatienceMs);
    }

    ECContentMaterialMainVC *openHome(int expectedLoads = 1)
    {
        auto *home = routeToHome();
        if (!home || !QTest::qWaitFor([home] { return !home->isLoadingShown(); }, QNTestRunner::kPatienceMs))
            return nullptr;
        return listSettled(home, expectedLoads) ? home : nullptr;
    }

    // The two ways a sliding panel is left without a choice: its 取消 button or the dimmed strip.
    // Drawn at a device pixel ratio of 2, `bar` has a line of `colour` in its top (or bottom)
    // device row only, the row next to it white.
    static bool halfPointLine(QWidget *bar, const QColor &colour, bool top)
    {
        QImage picture(bar->size() * 2, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::white);
        bar->render(&picture);
        const int x = picture.width() / 2;
        const int edge = top ? 0 : picture.height() - 1;
        const int next = top ? 1 : picture.height() - 2;
        return picture.pixelColor(x, edge) == colour && picture.pixelColor(x, next) == QColor(Qt::white);
    }
    static bool halfPointTopLine(QWidget *bar, const QColor &colour) { return halfPointLine(bar, colour, true); }

    static void addClosingWays()
    {
        QTest::addColumn<bool>("byStrip");
        QTest::newRow("取消") << false;
        QTest::newRow("dimmed strip") << true;
    }

    template<class Page>
    Page *panel() const
    {
        Page *page = window()->findChild<Page *>();
        return page && page->isVisible() ? page : nullptr;
    }

    // The panel has slid in and can be reached by the user.
    template<class Page>
    Page *settledPanel(QWidget *(*probe)(Page *))
    {
        Page *page = nullptr;
        const bool found = QTest::qWaitFor([this, &page, probe] {
            page = panel<Page>();
            return page && probe(page) && QNUserInput::whyUnreachable(probe(page)).isEmpty();
        }, QNTestRunner::kPatienceMs);
        return found ? page : nullptr;
    }

    static QNFilterViewController *sortList(QWidget *window)
    {
        for (QNFilterViewController *list : window->findChildren<QNFilterViewController *>()) {
            if (list->isVisible() && !list->isDismissing())
                return list;
        }
        return nullptr;
    }
    static PZFilterCell *sortRow(QNFilterViewController *list, int row)
    {
        return qobject_cast<PZFilterCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        // Dates go to the server as local midnights of the device's zone.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_MarketModule::registerModule();
    }

    void cleanupTestCase()
    {
        m_stage.finish();
        QNClock::reset();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        QNClock::setFixed(kHomeNow);
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        QNTestSession::signInAs(*m_gateway, QString::fromLatin1(ECTestStore::kWid));
        m_gateway->setFixture(kHomeGroupsApi, homeGroups({"全部", "新品", "活动", "节日", "清仓"}));
        m_gateway->setFixture(kHomeListApi, homeListAnswer());
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- opening and the groups

    void routerOpensTheHomeOnTheFirstGroup()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kHomeGroupsApi, hold);
        auto *home = routeToHome();
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("内容素材"));
        // The groups are on their way: the indicator shows and the list has not loaded.
        QTRY_COMPARE(m_gateway->heldCount(kHomeGroupsApi), 1);
        QVERIFY(home->isLoadingShown());
        QCOMPARE(listLoads(), 0);
        QCOMPARE(home->navGroupView()->titleArray().size(), 0);

        m_gateway->release(kHomeGroupsApi);
        QTRY_VERIFY(!home->isLoadingShown());
        QVERIFY(listSettled(home, 1));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g1"}, {"orderBy", 1}}));
        QCOMPARE(m_gateway->lastParam(kHomeListApi).value("pageIndex").toInteger(), 1);
        // The row shows every group, the first drawn bold.
        ECMNavGroupView *row = home->navGroupView();
        // Its bottom line is half a point: one device row at a pixel ratio of 2.
        QVERIFY(halfPointLine(row, QColor(0xE1, 0xE0, 0xE6), false));
        QCOMPARE(row->titleArray().size(), 5);
        QCOMPARE(row->cellAt(0)->titleLabel()->text(), QStringLiteral("全部"));
        QVERIFY(row->cellAt(0)->titleLabel()->font().bold());
        QVERIFY(!row->cellAt(1)->titleLabel()->font().bold());
        QVERIFY(row->cellAt(0)->isVisible());
        // The three parts stacked under each other.
        QCOMPARE(home->conditionsBarView()->geometry(), QRect(0, 0, 375, 50));
        QCOMPARE(row->geometry(), QRect(0, 50, 375, 50));
        QCOMPARE(home->listVC()->geometry().top(), 100);
        // The list ends with the page, not below the screen's edge.
        QCOMPARE(home->listVC()->y() + home->listVC()->height(), home->height());
    }

    void noGroupsChooseNothing_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("empty list") << homeOk(QJsonArray{});
        QTest::newRow("no list") << homeOk(QJsonObject{{"list", 3}});
        QTest::newRow("refused") << QJsonObject{{"errcode", "500"}, {"errmsg", "分组查询失败"}};
    }
    void noGroupsChooseNothing()
    {
        QFETCH(QJsonObject, answer);
        m_gateway->setFixture(kHomeGroupsApi, answer);
        ECContentMaterialMainVC *home = openHome(0);
        QVERIFY(home);
        QCOMPARE(m_gateway->count(kHomeGroupsApi), 1);
        QCOMPARE(home->navGroupView()->titleArray().size(), 0);
        QVERIFY(!home->viewModel()->selectedClassifyModel);
        // The category button stays inert and the list unloaded.
        QN_TAP(home->navGroupView()->switchButton());
        QVERIFY(!window()->findChild<ECMGoodsCategoryVC *>());
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(listLoads(), 0);
    }

    // Groups the home cannot read: told, no group tab made of them, no list loaded for them.
    void groupsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // A hundred thousand groups are no store's: told as the page's own, no tab built for each.
        // Groups keeping only their id are groups with empty titles: read as the page reads
        // absent texts (empty message: nothing told). An answer without data is told.
        const QString page = QStringLiteral("素材分组数据有误，请稍后重试");
        QNTestBadAnswers::Telling telling;
        telling.huge = page;
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            const bool readFine = fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(all.at(k).name) << k << (readFine ? QString() : QNTestBadAnswers::toldFor(fault, page, telling));
        }
    }
    void groupsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_gateway->setBehaviour(kHomeGroupsApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        if (message.isEmpty()) {
            auto *home = routeToHome();
            QVERIFY(home);
            QTRY_VERIFY(!home->isLoadingShown() && QNTestTransfers::running() == 0);
            m_gateway->clearBehaviours();
            QVERIFY(!QNTestToast::shown(QStringLiteral("素材分组数据有误，请稍后重试")));
            return;
        }
        ECContentMaterialMainVC *home = openHome(0);
        QVERIFY(home);
        m_gateway->clearBehaviours();
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(home->navGroupView()->titleArray().size(), 0);
        QVERIFY(!home->viewModel()->selectedClassifyModel);
        QCOMPARE(listLoads(), 0);
    }

    void tappingAGroupReloadsOnlyWhenItChanges()
    {
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        ECMNavGroupView *row = home->navGroupView();
        const int plainWidth = row->cellAt(1)->width();
        QN_TAP(row->cellAt(1));
        QVERIFY(listSettled(home, 2));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g2"}, {"orderBy", 1}}));
        QVERIFY(row->cellAt(1)->titleLabel()->font().bold());
        QVERIFY(!row->cellAt(0)->titleLabel()->font().bold());
        QVERIFY(row->cellAt(1)->width() > plainWidth);
        QCOMPARE(home->viewModel()->selectedClassifyModel, row->titleArray().at(1));

        // The chosen group again: nothing is sent; the next group change is the next load.
        QN_TAP(row->cellAt(1));
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());
        QN_TAP(row->cellAt(2));
        QVERIFY(listSettled(home, 3));
        QCOMPARE(lastQuery().value("customClassifyId").toString(), QStringLiteral("g3"));
    }

    void aChosenGroupComesToTheCentre()
    {
        m_gateway->setFixture(kHomeGroupsApi, homeGroups({"全部素材", "新品推荐", "节日活动", "门店日常", "会员专享",
                                                          "爆款好物", "种草笔记", "清仓特卖"}));
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        ECMNavGroupView *row = home->navGroupView();
        QScrollArea *area = row->collectionView();
        QVERIFY(area->widget()->width() > area->viewport()->width());
        const auto centreOf = [area, row](int index) {
            return row->cellAt(index)->mapTo(area->viewport(), row->cellAt(index)->rect().center()).x();
        };
        // A group chosen on the category page, out of sight before, stands in the middle.
        QN_TAP(row->switchButton());
        ECMGoodsCategoryVC *page = settledPanel<ECMGoodsCategoryVC>(
            [](ECMGoodsCategoryVC *p) -> QWidget * { return p->cancelButton(); });
        QVERIFY(page);
        // The bottom bar's top line is 0.5 high: one device pixel on a doubled screen.
        QWidget *line = page->findChild<QWidget *>(QStringLiteral("categoryBarLine"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->y(), 0);
        QImage doubled(line->size() * 2, QImage::Format_ARGB32);
        doubled.setDevicePixelRatio(2);
        doubled.fill(Qt::white);
        line->render(&doubled);
        QCOMPARE(QColor(doubled.pixel(doubled.width() / 2, 0)), QColor(0xEC, 0xEB, 0xF1));
        QCOMPARE(QColor(doubled.pixel(doubled.width() / 2, 1)), QColor(Qt::white));
        QN_TAP(page->cellAt(1, 3));
        QVERIFY(listSettled(home, 2));
        QTRY_VERIFY(qAbs(centreOf(4) - area->viewport()->width() / 2) <= 1);
        // Dragged away and tapped again, the chosen group comes back to the middle, no reload.
        QN_SWIPE(row->cellAt(4), QPoint(120, 0));
        QVERIFY(qAbs(centreOf(4) - area->viewport()->width() / 2) > 1);
        QN_TAP(row->cellAt(4));
        QTRY_VERIFY(qAbs(centreOf(4) - area->viewport()->width() / 2) <= 1);
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(listLoads(), 2);
    }

    // ---- the group category page

    void categoryPageChoosesByPosition_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("choose");
        QTest::addColumn<int>("loadsAfter");
        QTest::newRow("one group, already chosen") << QStringList{"全部"} << 0 << 1;
        QTest::newRow("five groups, the last") << QStringList{"全部", "新品", "活动", "节日", "清仓"} << 4 << 2;
        QTest::newRow("five groups, the chosen first") << QStringList{"全部", "新品", "活动", "节日", "清仓"} << 0 << 1;
    }
    void categoryPageChoosesByPosition()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, choose);
        QFETCH(int, loadsAfter);
        m_gateway->setFixture(kHomeGroupsApi, homeGroups(titles));
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->navGroupView()->switchButton());
        ECMGoodsCategoryVC *page = settledPanel<ECMGoodsCategoryVC>(
            [](ECMGoodsCategoryVC *p) -> QWidget * { return p->cancelButton(); });
        QVERIFY(page);
        QPointer<ECMGoodsCategoryVC> alive(page);
        // The panel leaves the dimmed strip of 55 points on the left.
        QCOMPARE(page->mapTo(window(), QPoint(0, 0)).x(), 55);

        // The first group alone on the first line, the others three to a line after it.
        QCOMPARE(page->dataList().size(), titles.size() == 1 ? 1 : 2);
        QCOMPARE(page->cellAt(0, 0)->title(), titles.first());
        QVERIFY(page->cellAt(0, 0)->isCellSelected());
        if (titles.size() == 5) {
            const int line2 = page->cellAt(1, 0)->y();
            QVERIFY(line2 > page->cellAt(0, 0)->y());
            QCOMPARE(page->cellAt(1, 1)->y(), line2);
            QCOMPARE(page->cellAt(1, 2)->y(), line2);
            QVERIFY(page->cellAt(1, 3)->y() > line2);
            QCOMPARE(page->cellAt(1, 3)->x(), page->cellAt(1, 0)->x());
            for (int r = 0; r < 4; ++r)
                QVERIFY(!page->cellAt(1, r)->isCellSelected());
        }

        ECMContentMaterialTitleCategoryCell *target =
            choose == 0 ? page->cellAt(0, 0) : page->cellAt(1, choose - 1);
        QN_TAP(target);
        QTRY_VERIFY(alive.isNull());
        QVERIFY(listSettled(home, loadsAfter));
        QCOMPARE(lastQuery().value("customClassifyId").toString(), QStringLiteral("g%1").arg(choose + 1));
        QVERIFY(home->navGroupView()->titleArray().at(choose)->isSelected);
        QVERIFY(home->navGroupView()->cellAt(choose)->titleLabel()->font().bold());

        // Opened again, the grid draws the new choice in the chosen look and no other.
        if (titles.size() == 5) {
            QN_TAP(home->navGroupView()->switchButton());
            page = settledPanel<ECMGoodsCategoryVC>([](ECMGoodsCategoryVC *p) -> QWidget * { return p->cancelButton(); });
            QVERIFY(page);
            QCOMPARE(page->cellAt(0, 0)->isCellSelected(), choose == 0);
            for (int r = 0; r < 4; ++r)
                QCOMPARE(page->cellAt(1, r)->isCellSelected(), r + 1 == choose);
        }
    }

    void categoryPageClosesWithoutAChoice_data()
    {
        addClosingWays();
    }
    void categoryPageClosesWithoutAChoice()
    {
        QFETCH(bool, byStrip);
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->navGroupView()->switchButton());
        ECMGoodsCategoryVC *page = settledPanel<ECMGoodsCategoryVC>(
            [](ECMGoodsCategoryVC *p) -> QWidget * { return p->cancelButton(); });
        QVERIFY(page);
        QPointer<ECMGoodsCategoryVC> alive(page);
        if (byStrip) {
            auto *container = qobject_cast<ECModalPresentationFilterController *>(page->parentWidget());
            QVERIFY(container);
            QN_TAP(container->blankAreaButton(), container->blankAreaButton()->mapFrom(container, QPoint(20, 400)));
        } else {
            QN_TAP(page->cancelButton());
        }
        QTRY_VERIFY(alive.isNull());
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(listLoads(), 1);
        QVERIFY(home->navGroupView()->titleArray().at(0)->isSelected);
    }

    // ---- the sort list

    void sortListOffersTheLatestOrders()
    {
        // Before the first list answer the list has no entries.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kHomeListApi, hold);
        auto *home = routeToHome();
        QVERIFY(home);
        QTRY_COMPARE(m_gateway->heldCount(kHomeListApi), 1);
        QTRY_VERIFY(!home->isLoadingShown());
        QNButton *sortBtn = home->conditionsBarView()->sortBtn();
        QN_TAP(sortBtn);
        QNFilterViewController *list = nullptr;
        QTRY_VERIFY((list = sortList(window())));
        QCOMPARE(list->dataList().size(), 0);
        QVERIFY(sortBtn->isSelected());
        QPointer<QNFilterViewController> closing(list);
        QN_TAP(list, QPoint(187, 700));
        QTRY_VERIFY(closing.isNull() || !closing->isVisible());
        QVERIFY(!sortBtn->isSelected());
        m_gateway->clearBehaviours();
        QVERIFY(listSettled(home, 1));

        // With the answer in: its orders, the default (code 1) checked.
        QN_TAP(sortBtn);
        QTRY_VERIFY((list = sortList(window())));
        QCOMPARE(list->dataList(), (QVariantList{"最新发布", "综合排序", "分享最多"}));
        // It drops from right under the conditions bar.
        QCOMPARE(list->tableView()->mapTo(window(), QPoint(0, 0)).y(),
                 home->conditionsBarView()->mapTo(window(), QPoint(0, 50)).y());
        QTRY_VERIFY(sortRow(list, 1) && sortRow(list, 1)->checkMarkImageView()->isVisible() && !list->isAnimating());
        QVERIFY(!sortRow(list, 0)->checkMarkImageView()->isVisible());
        // The order in force again: the list closes, nothing is sent.
        closing = list;
        QN_TAP(sortRow(list, 1));
        QTRY_VERIFY(closing.isNull() || !closing->isVisible());
        QVERIFY(!sortBtn->isSelected());
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());

        // Another order: sent with the group kept.
        QN_TAP(sortBtn);
        QTRY_VERIFY((list = sortList(window())));
        // The rows are laid out again while the list drops: tap once it has come to rest.
        QTRY_VERIFY(sortRow(list, 2) && QNUserInput::whyUnreachable(sortRow(list, 2)).isEmpty() && !list->isAnimating());
        QN_TAP(sortRow(list, 2));
        QVERIFY(listSettled(home, 2));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g1"}, {"orderBy", 3}}));
        QVERIFY(!sortBtn->isSelected());
        // A group change keeps the sort.
        QN_TAP(home->navGroupView()->cellAt(1));
        QVERIFY(listSettled(home, 3));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g2"}, {"orderBy", 3}}));
    }

    // ---- the screening page

    void screeningHandsBackTypesAndResets()
    {
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QNButton *screeningBtn = home->conditionsBarView()->screeningBtn();
        QN_TAP(screeningBtn);
        auto probe = [](ECContentMaterialScreeningVC *p) -> QWidget * { return p->bottomView()->rightBtn(); };
        ECContentMaterialScreeningVC *page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);
        QCOMPARE(page->cellAt(0)->titleLabel()->text(), QStringLiteral("图片"));
        QCOMPARE(page->cellAt(1)->titleLabel()->text(), QStringLiteral("视频"));
        QCOMPARE(page->headerAt(0)->titleLabel()->text(), QStringLiteral("素材类型"));
        QVERIFY(!page->headerAt(0)->rightImageView()->isVisible());
        QCOMPARE(page->headerAt(1)->titleLabel()->text(), QStringLiteral("发布时间"));
        QVERIFY(page->headerAt(1)->placeholderLabel()->isVisible());
        QCOMPARE(page->headerAt(1)->placeholderLabel()->text(), QStringLiteral("请选择"));
        QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QCOMPARE(page->bottomView()->rightBtn()->text(), QStringLiteral("筛选"));
        // The bar's top line is half a point: one device row at a pixel ratio of 2.
        QVERIFY(halfPointTopLine(page->bottomView(), QColor(0xEC, 0xEB, 0xF1)));
        // Three cells a row.
        QCOMPARE(page->cellAt(1)->y(), page->cellAt(0)->y());

        // Ticking a type turns the left button into "重置"; unticking turns it back.
        QN_TAP(page->cellAt(1));
        QVERIFY(page->cellAt(1)->cellModel()->isSelected);
        QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        QN_TAP(page->cellAt(1));
        QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QN_TAP(page->cellAt(0));
        // The home page's options are not the page's copies.
        QVERIFY(!home->viewModel()->mediaList.at(0)->isSelected);
        QPointer<ECContentMaterialScreeningVC> alive(page);
        QN_TAP(page->bottomView()->rightBtn());
        QTRY_VERIFY(alive.isNull());
        QVERIFY(listSettled(home, 2));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g1"}, {"mediaTypeList", QJsonArray{"1"}}, {"orderBy", 1}}));
        QVERIFY(screeningBtn->isSelected());

        // Opened again with the type in force; "重置" clears everything and reloads at once.
        QN_TAP(screeningBtn);
        page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);
        QVERIFY(page->cellAt(0)->cellModel()->isSelected);
        QVERIFY(!page->cellAt(1)->cellModel()->isSelected);
        QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        alive = page;
        QN_TAP(page->bottomView()->leftBtn());
        QTRY_VERIFY(alive.isNull());
        QVERIFY(listSettled(home, 3));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g1"}, {"orderBy", 1}}));
        QVERIFY(!screeningBtn->isSelected());

        // Confirming with nothing chosen still reloads, the button normal.
        QN_TAP(screeningBtn);
        page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);
        QN_TAP(page->bottomView()->rightBtn());
        QVERIFY(listSettled(home, 4));
        QCOMPARE(lastQuery(), (QJsonObject{{"customClassifyId", "g1"}, {"orderBy", 1}}));
        QVERIFY(!screeningBtn->isSelected());
    }

    void screeningClosesWithoutHandingBack_data()
    {
        addClosingWays();
    }
    void screeningClosesWithoutHandingBack()
    {
        QFETCH(bool, byStrip);
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->conditionsBarView()->screeningBtn());
        auto probe = [](ECContentMaterialScreeningVC *p) -> QWidget * { return p->bottomView()->rightBtn(); };
        ECContentMaterialScreeningVC *page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);
        QN_TAP(page->cellAt(1));
        QPointer<ECContentMaterialScreeningVC> alive(page);
        if (byStrip) {
            auto *container = qobject_cast<ECModalPresentationFilterController *>(page->parentWidget());
            QVERIFY(container);
            QN_TAP(container->blankAreaButton(), container->blankAreaButton()->mapFrom(container, QPoint(20, 400)));
        } else {
            // A choice on the page turned the left button into "重置": undo it first.
            QN_TAP(page->cellAt(1));
            QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
            QN_TAP(page->bottomView()->leftBtn());
        }
        QTRY_VERIFY(alive.isNull());
        QVERIFY(!home->listVC()->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(listLoads(), 1);
        QVERIFY(home->viewModel()->selectedMediaList.isEmpty());
        QVERIFY(!home->conditionsBarView()->screeningBtn()->isSelected());
    }

    void calendarHandsBackARange()
    {
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->conditionsBarView()->screeningBtn());
        auto probe = [](ECContentMaterialScreeningVC *p) -> QWidget * { return p->headerAt(1); };
        ECContentMaterialScreeningVC *page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);

        // The section of types has no arrow: its header opens nothing.
        QN_TAP(page->headerAt(0));
        QVERIFY(!window()->findChild<ECCalendarPopViewController *>() ||
                !window()->findChild<ECCalendarPopViewController *>()->isVisible());

        QN_TAP(page->headerAt(1));
        ECCalendarPopViewController *calendar = nullptr;
        QTRY_VERIFY((calendar = panel<ECCalendarPopViewController>()));
        QN_SETTLE(calendar->cancelButton());
        QVERIFY(halfPointTopLine(calendar->cancelButton()->parentWidget(), QColor(0xEC, 0xEB, 0xF1)));
        // The same day twice leaves only a start: nothing is handed back, the pop-up stays.
        ECCalendarView *view = calendar->calendarView();
        QTRY_VERIFY(view->cellForDate(QDate(2026, 12, 10)));
        QN_TAP(view->cellForDate(QDate(2026, 12, 10)));
        QN_TAP(view->cellForDate(QDate(2026, 12, 10)));
        QVERIFY(calendar->isVisible());
        QVERIFY(page->headerAt(1)->detail().isEmpty());
        QN_TAP(view->cellForDate(QDate(2026, 12, 15)));
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(page->headerAt(1)->detailLabel()->text(), QStringLiteral("2026/12/10 ~ 2026/12/15"));
        QVERIFY(!page->headerAt(1)->placeholderLabel()->isVisible());
        QCOMPARE(page->bottomView()->leftBtn()->text(), QStringLiteral("重置"));

        QPointer<ECContentMaterialScreeningVC> alive(page);
        QN_SETTLE(page->bottomView()->rightBtn());
        QN_TAP(page->bottomView()->rightBtn());
        QTRY_VERIFY(alive.isNull());
        QVERIFY(listSettled(home, 2));
        const QJsonObject query = lastQuery();
        QCOMPARE(query.value("startTime").toDouble(), double(homeLocalMs(2026, 12, 10)));
        QCOMPARE(query.value("endTime").toDouble(), double(homeLocalMs(2026, 12, 15, 86399)));
        QVERIFY(!query.contains("mediaTypeList"));
        QVERIFY(home->conditionsBarView()->screeningBtn()->isSelected());

        // Opened again: the range in force is shown; the calendar's "取消" keeps it.
        QN_TAP(home->conditionsBarView()->screeningBtn());
        page = settledPanel<ECContentMaterialScreeningVC>(probe);
        QVERIFY(page);
        QCOMPARE(page->headerAt(1)->detailLabel()->text(), QStringLiteral("2026/12/10 ~ 2026/12/15"));
        QN_TAP(page->headerAt(1));
        QTRY_VERIFY((calendar = panel<ECCalendarPopViewController>()));
        QN_SETTLE(calendar->cancelButton());
        QN_TAP(calendar->cancelButton());
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(page->startDate(), std::optional<QDateTime>(QDateTime::fromMSecsSinceEpoch(homeLocalMs(2026, 12, 10))));
        // A group change keeps the range.
        alive = page;
        QN_TAP(page->bottomView()->rightBtn());
        QTRY_VERIFY(alive.isNull());
        QVERIFY(listSettled(home, 3));
        QN_TAP(home->navGroupView()->cellAt(2));
        QVERIFY(listSettled(home, 4));
        QCOMPARE(lastQuery().value("customClassifyId").toString(), QStringLiteral("g3"));
        QCOMPARE(lastQuery().value("endTime").toDouble(), double(homeLocalMs(2026, 12, 15, 86399)));
    }

    // ---- the keyword search page

    void searchFieldOpensTheKeywordSearch()
    {
        ECContentMaterialMainVC *home = openHome();
        QVERIFY(home);
        QN_TAP(home->conditionsBarView()->bgView());
        auto *search = QNTestNavigation::settledTop<ECMContentMaterialSearchViewController>(*nav(), QNTestRunner::kPatienceMs);
        QVERIFY(search);
        // Opening sends nothing; a keyword searches the library by itself.
        QCOMPARE(listLoads(), 1);
        QLineEdit *field = search->searchBar()->findChild<QLineEdit *>();
        QVERIFY(field);
        QN_TYPE(field, QStringLiteral("春季"));
        QN_KEY(field, Qt::Key_Return);
        QTRY_COMPARE(listLoads(), 2);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(lastQuery(), (QJsonObject{{"search", "春季"}}));
        // The home page's conditions are untouched.
        QVERIFY(nav()->popViewControllerAnimated(false));
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(home));
        QCOMPARE(home->listVC()->viewModel()->queryParameter.value("customClassifyId").toString(), QStringLiteral("g1"));
    }
};

QN_TEST_MAIN(tst_ECContentMaterialHome)
#include "tst_ECContentMaterialHome.moc"
