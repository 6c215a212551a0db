// The detail page's behaviour records tab against the sandbox gateway, as a user meets it: ten
// visits, then the rest once the list is pulled past its end; "详情" on a visit opens its steps in
// a bottom sheet sized to them (capped at 0.6 of the window) that a tap beside it closes; a
// visit without steps says so, one without an id is refused by the server; the page's loading
// indicator covers the wait; a customer the account may not see shows nothing; an unreadable
// answer keeps the rows; an answer overtaken by a later request is dropped.

#include "QNTestMain.h"
#include "ECCustomerDetailBehaviorRecordCell.h"
#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailBehaviorRecordPopCell.h"
#include "ECCustomerDetailBehaviorRecordPopController.h"
#include "ECCustomerDetailBehaviorRecordViewModel.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {
const QString kBehaviorListApi = QStringLiteral("ZODud.Customer.BehaviourRecordList");
const QString kBehaviorStepsApi = QStringLiteral("ZODud.Customer.GetRecordDetailBySession");

// The fixture visit `i` (from 1) of customer `wid`: its start in seconds.
qint64 behaviorVisitStart(int i, qint64 wid)
{
    return 1765000000 + i * 3600 + wid;
}
} // namespace

class tst_ECCustomerDetailBehaviorTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    static int rowsOf(ECCustomerDetailBehaviorRecordList *tab) { return tab->tableView()->numberOfRowsInSection(0); }

    ECCustomerDetailBehaviorRecordList *openTab(qint64 wid, int rows)
    {
        auto *tab = new ECCustomerDetailBehaviorRecordList;
        tab->setCustomerWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), rows, QNTestRunner::kPatienceMs); }();
        return rowsOf(tab) == rows ? tab : nullptr;
    }

    // The "详情" button of a visible row.
    static QPushButton *detailButtonOf(ECCustomerDetailBehaviorRecordList *tab, int row)
    {
        tab->tableView()->scrollToRowAtIndexPath({0, row});
        auto *cell = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, row}));
        return cell ? cell->detailBtn() : nullptr;
    }

    // Pulls the tab's list up past its end, as a docked detail page lets the user.
    static bool pullPastTheEnd(ECCustomerDetailBehaviorRecordList *tab)
    {
        tab->setVcCanScroll(true);
        QNTableView *table = tab->tableView();
        table->setContentOffsetY(table->verticalScrollBar()->maximum());
        return QNTestInput::swipe(table->viewport(), QPoint(0, -200));
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
    }

    // The detail page may make its tabs by class name and hand the customer as a property.
    void tabsAreMadeByClassName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("key");
        QTest::newRow("behaviour records, on the view model") << "ECCustomerDetailBehaviorRecordList" << "viewModel.customerWid";
        QTest::newRow("behaviour records, on the tab") << "ECCustomerDetailBehaviorRecordList" << "customerWid";
        QTest::newRow("booking information") << "ECMyCustomerDetailBookingInfoViewController" << "queryWid";
    }
    void tabsAreMadeByClassName()
    {
        QFETCH(QString, className);
        QFETCH(QString, key);
        std::unique_ptr<QObject> tab(QNClassRegistry::instance().create(className));
        QVERIFY(qobject_cast<ECCustomerDetailChildViewController *>(tab.get()));
        QCOMPARE(QNJumpVCViewModel::applyParameters(tab.get(), {{key, qint64(1001)}, {"viewModel.dataList", 3}}),
                 QStringList{key});
        if (auto *behaviour = qobject_cast<ECCustomerDetailBehaviorRecordList *>(tab.get()))
            QCOMPARE(behaviour->viewModel()->customerWid, qint64(1001));
        else
            QCOMPARE(tab->property("queryWid").toLongLong(), qint64(1001));
    }

    void loadsTenVisitsThenTheRest()
    {
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        QJsonObject param = m_gateway->lastParam(kBehaviorListApi);
        QCOMPARE(param.value("customerWid").toInteger(), 1001);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        QVERIFY(tab->haveMoreDatas());
        QVERIFY(pullPastTheEnd(tab));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), 12, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kBehaviorListApi).value("pageIndex").toInteger(), 2);
        QVERIFY(!tab->haveMoreDatas());
        QCOMPARE(m_gateway->count(kBehaviorListApi), 2);
        // Rows are 160 high and the tab's footer is the detail page's spacer.
        QCOMPARE(tab->tableView()->rectForRowAtIndexPath({0, 1}).height(), 160.0);
        QCOMPARE(tab->tableView()->tableFooterView()->height(), 105);
    }

    void aVisitRowShowsItsTimesAndFields()
    {
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        auto *first = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        const qint64 start = behaviorVisitStart(1, 1001);
        const QString startText = QDateTime::fromSecsSinceEpoch(start).toString(QStringLiteral("yyyy年MM月dd日 HH:mm:ss"));
        const QString endText = QDateTime::fromSecsSinceEpoch(start + 125).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(first->timeTitleLabel()->text(), startText + "-" + endText + "   共2分5秒");
        QCOMPARE(first->sourceLabel()->text(), QStringLiteral("渠道：微信小程序"));
        QCOMPARE(first->enterTypeLabel()->text(), QStringLiteral("进入方式：扫码进入"));
        QN_REACHABLE(first->detailBtn());
        // Visit 2 sends its stamps in milliseconds: the same kind of title.
        auto *second = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        const qint64 start2 = behaviorVisitStart(2, 1001);
        QCOMPARE(second->timeTitleLabel()->text(),
                 QDateTime::fromSecsSinceEpoch(start2).toString(QStringLiteral("yyyy年MM月dd日 HH:mm:ss")) + "-"
                     + QDateTime::fromSecsSinceEpoch(start2 + 125).toString(QStringLiteral("HH:mm:ss")) + "   共2分5秒");
        // Visit 3 has no end, visit 4 no way in.
        auto *third = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 2}));
        QVERIFY(third);
        QCOMPARE(third->timeTitleLabel()->text(),
                 QDateTime::fromSecsSinceEpoch(behaviorVisitStart(3, 1001)).toString(QStringLiteral("yyyy年MM月dd日 HH:mm:ss")));
        auto *fourth = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 3}));
        QVERIFY(fourth);
        QCOMPARE(fourth->enterTypeLabel()->text(), QStringLiteral("进入方式：-"));
    }

    // "详情" opens the steps in a sheet titled with the visit's time, as high as its rows, header
    // and footer, or 0.6 of the window for a long visit; a tap beside it closes it.
    void detailOpensTheStepsInASheet_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("session");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("capped");
        QTest::newRow("three steps") << 0 << "s1001-01" << 3 << false;
        QTest::newRow("forty steps") << 1 << "s1001-02" << 40 << true;
    }
    void detailOpensTheStepsInASheet()
    {
        QFETCH(int, row);
        QFETCH(QString, session);
        QFETCH(int, steps);
        QFETCH(bool, capped);
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        const QString title = tab->viewModel()->rowAt(row)->showTimeHeader();
        QN_TAP(detailButtonOf(tab, row));
        QTRY_VERIFY_WITH_TIMEOUT(tab->popController() && tab->popController()->isPresented(), QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kBehaviorStepsApi);
        QCOMPARE(param.value("sessionId").toString(), session);
        QCOMPARE(param.value("customerWid").toInteger(), 1001);

        ECCustomerDetailBehaviorRecordPopController *pop = tab->popController();
        QCOMPARE(pop->headerLabel()->text(), title);
        QCOMPARE(pop->tableView()->numberOfRowsInSection(0), steps);
        double rows = 0;
        for (const auto &line : pop->dataSource())
            rows += line->cellHeight;
        QCOMPARE(pop->allCellHeight(), rows);
        const double window = pop->height();
        const double expected = capped ? 0.6 * window : rows + 37 + 60;
        QVERIFY(!capped || rows + 37 + 60 > 0.6 * window);
        QTRY_COMPARE_WITH_TIMEOUT(pop->tableView()->height(), int(expected), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(pop->tableView()->y(), int(window - expected), QNTestRunner::kPatienceMs);
        if (!capped) {
            auto *cell = qobject_cast<ECCustomerDetailBehaviorRecordPopCell *>(pop->tableView()->cellForRowAtIndexPath({0, 0}));
            QVERIFY(cell);
            const qint64 stamp = behaviorVisitStart(1, 1001);
            QCOMPARE(cell->leftTimeLabel()->text(), QDateTime::fromSecsSinceEpoch(stamp).toString(QStringLiteral("HH:mm:ss")));
            QCOMPARE(cell->rightContentLabel()->text(), QStringLiteral("浏览了首页"));
            auto *last = qobject_cast<ECCustomerDetailBehaviorRecordPopCell *>(pop->tableView()->cellForRowAtIndexPath({0, 2}));
            QVERIFY(last);
            QCOMPARE(last->leftTimeLabel()->text(), QString()); // a step without a stamp
        } else {
            QVERIFY(pop->tableView()->verticalScrollBar()->maximum() > 0); // the rest scrolls
        }
        // A tap on the dimmed area above the sheet closes it.
        QPointer<ECCustomerDetailBehaviorRecordPopController> closing(pop);
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 20));
        QTRY_VERIFY_WITH_TIMEOUT(!closing || !closing->isPresented(), QNTestRunner::kPatienceMs);
        QVERIFY(!tab->isLoadingShown());
    }

    // The sheet rises over 0.3 s and goes down over 0.3 s, easing in and out both ways.
    void sheetSlidesEasingInAndOut()
    {
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        PZAnimationClock::setManual(true);
        const auto clockBack = qScopeGuard([] { PZAnimationClock::setManual(false); });
        QN_TAP(detailButtonOf(tab, 0));
        QTRY_VERIFY_WITH_TIMEOUT(tab->popController() && tab->popController()->isPresented(), QNTestRunner::kPatienceMs);
        ECCustomerDetailBehaviorRecordPopController *pop = tab->popController();
        const double window = pop->height();
        const double sheet = pop->tableView()->height();
        QVERIFY(sheet > 0);
        QCOMPARE(pop->tableView()->y(), int(window));
        // A quarter of the time is 0.129 of the way on the ease-in-out curve.
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(pop->tableView()->y() - (window - 0.129 * sheet)) <= 2, qPrintable(QString::number(pop->tableView()->y())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(pop->tableView()->y(), int(window - sheet));
        QPointer<ECCustomerDetailBehaviorRecordPopController> closing(pop);
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 20));
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(pop->tableView()->y() - (window - 0.5 * sheet)) <= 2, qPrintable(QString::number(pop->tableView()->y())));
        PZAnimationClock::advance(0.15);
        QTRY_VERIFY_WITH_TIMEOUT(!closing || !closing->isPresented(), QNTestRunner::kPatienceMs);
    }

    // The wait for the steps shows the detail page's loading indicator, and only the wait.
    void loadingCoversTheWaitForSteps()
    {
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        auto *host = static_cast<QNBaseViewController *>(tab->parentViewController());
        QVERIFY(host);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kBehaviorStepsApi, hold);
        QN_TAP(detailButtonOf(tab, 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kBehaviorStepsApi), 1, QNTestRunner::kPatienceMs);
        QVERIFY(host->isLoadingShown());
        QVERIFY(!tab->popController());
        m_gateway->release(kBehaviorStepsApi);
        QTRY_VERIFY_WITH_TIMEOUT(tab->popController() && tab->popController()->isPresented(), QNTestRunner::kPatienceMs);
        // The indicator fades out once the steps are in.
        QTRY_VERIFY_WITH_TIMEOUT(!host->isLoadingShown(), QNTestRunner::kPatienceMs);
    }

    // No sheet: a visit without steps says so; one without an id or a failing server shows the
    // server's message. Either way the indicator goes.
    void noSheetWithoutSteps_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("sentSession");
        QTest::newRow("a visit without steps") << 2 << QString() << "无详情信息" << true;
        QTest::newRow("a visit without an id") << 4 << QString() << "缺少访问记录" << false;
        QTest::newRow("the server fails") << 0 << "50001" << "系统繁忙" << true;
    }
    void noSheetWithoutSteps()
    {
        QFETCH(int, row);
        QFETCH(QString, errcode);
        QFETCH(QString, toast);
        QFETCH(bool, sentSession);
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour fail;
            fail.errcode = errcode;
            fail.errmsg = toast;
            m_gateway->setBehaviour(kBehaviorStepsApi, fail);
        }
        QN_TAP(detailButtonOf(tab, row));
        QVERIFY(QNTestToast::appears(toast));
        const QJsonObject param = m_gateway->lastParam(kBehaviorStepsApi);
        QCOMPARE(param.contains("sessionId"), sentSession);
        QCOMPARE(param.value("customerWid").toInteger(), 1001); // the steps always name the customer
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, QNTestRunner::kPatienceMs);
        QVERIFY(!tab->popController());
        QTRY_VERIFY_WITH_TIMEOUT(!static_cast<QNBaseViewController *>(tab->parentViewController())->isLoadingShown(), 3000);
    }

    // The server decides who is seen: a guide's own customer lists, another guide's does not.
    void onlyVisibleCustomersList_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("toast");
        QTest::newRow("the guide's own customer") << qint64(2001) << 3 << QString();
        QTest::newRow("another guide's customer") << qint64(2013) << 0 << "无权查看该客户的信息";
        QTest::newRow("another store's customer") << qint64(1001) << 0 << "无权查看该客户的信息";
    }
    void onlyVisibleCustomersList()
    {
        QFETCH(qint64, wid);
        QFETCH(int, rows);
        QFETCH(QString, toast);
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        auto *tab = new ECCustomerDetailBehaviorRecordList;
        tab->setCustomerWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kBehaviorListApi), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kBehaviorListApi).value("storeId").toVariant().toString(), QStringLiteral("7002"));
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), rows, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, QNTestRunner::kPatienceMs);
        QCOMPARE(rowsOf(tab), rows);
        if (rows == 0)
            QTRY_VERIFY_WITH_TIMEOUT(tab->tableView()->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
    }

    // An answer the tab cannot read says so and keeps the rows it had.
    void unreadablePageKeepsTheRows_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("visits as text") << QJsonValue(QJsonObject{{"pageList", "visits"}, {"totalCount", 20}});
        QTest::newRow("data as a list") << QJsonValue(QJsonArray{1, 2});
    }
    void unreadablePageKeepsTheRows()
    {
        QFETCH(QJsonValue, data);
        ECCustomerDetailBehaviorRecordList *tab = openTab(1001, 10);
        QVERIFY(tab);
        m_gateway->setFixture(kBehaviorListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        QVERIFY(pullPastTheEnd(tab));
        QVERIFY(QNTestToast::appears(QStringLiteral("行为记录数据异常，请稍后重试")));
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, QNTestRunner::kPatienceMs);
        QCOMPARE(rowsOf(tab), 10);
        QCOMPARE(tab->viewModel()->rowAt(0)->sessionid, QStringLiteral("s1001-01"));
    }

    // The list request names the customer only when there is one.
    void listRequestNamesTheCustomer_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<bool>("named");
        QTest::newRow("a customer") << qint64(1001) << true;
        QTest::newRow("no customer") << qint64(0) << false;
    }
    void listRequestNamesTheCustomer()
    {
        QFETCH(qint64, wid);
        QFETCH(bool, named);
        ECCustomerDetailBehaviorRecordViewModel model;
        model.customerWid = wid;
        bool done = false;
        model.loadDatas(true, [&done](bool) { done = true; }, [&done] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kBehaviorListApi);
        QCOMPARE(param.contains("customerWid"), named);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(model.dataList().size(), named ? 10 : 0);
    }

    // More pages only while fewer rows are loaded than the answer's count; no count, no more.
    void pagingFollowsTheCount_data()
    {
        QTest::addColumn<QJsonValue>("totalCount");
        QTest::addColumn<bool>("more");
        QTest::newRow("more than loaded") << QJsonValue(11) << true;
        QTest::newRow("as many as loaded") << QJsonValue(1) << false;
        QTest::newRow("count as text") << QJsonValue("11") << true;
        QTest::newRow("count of another kind") << QJsonValue(QJsonArray{11}) << false;
        QTest::newRow("no count") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void pagingFollowsTheCount()
    {
        QFETCH(QJsonValue, totalCount);
        QFETCH(bool, more);
        QJsonObject data{{"pageList", QJsonArray{QJsonObject{{"sessionid", "s1"}, {"startTime", 1765003601}}}}};
        if (!totalCount.isUndefined())
            data.insert("totalCount", totalCount);
        m_gateway->setFixture(kBehaviorListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECCustomerDetailBehaviorRecordViewModel model;
        model.customerWid = 1001;
        std::optional<bool> answered;
        model.loadDatas(true, [&answered](bool m) { answered = m; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(answered.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*answered, more);
        QCOMPARE(model.dataList().size(), 1);
    }

    // A refresh overtaken by a later one is dropped when its answer comes last.
    void anOvertakenAnswerIsDropped()
    {
        ECCustomerDetailBehaviorRecordViewModel model;
        model.customerWid = 1001;
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kBehaviorListApi, hold);
        int completions = 0;
        QList<bool> more;
        model.loadDatas(true, [&](bool m) { ++completions; more << m; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kBehaviorListApi), 1, QNTestRunner::kPatienceMs);
        model.loadDatas(true, [&](bool m) { ++completions; more << m; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(completions, 1, QNTestRunner::kPatienceMs);
        const QNBaseModelPtr first = model.dataList().value(0);
        QVERIFY(first);
        m_gateway->release(kBehaviorListApi);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0, QNTestRunner::kPatienceMs);
        QCOMPARE(completions, 1);
        QCOMPARE(model.dataList().size(), 10);
        QCOMPARE(model.dataList().value(0), first); // the late answer replaced nothing
        QCOMPARE(more, QList<bool>{true});
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailBehaviorTab)
#include "tst_ECCustomerDetailBehaviorTab.moc"
