// The customer detail's tabs and its remarks page against load answers they cannot read: each is
// told with the page's own message, what the page already shows stays, and nothing is made of the
// answer (no empty list standing for "no records", no sheet of steps, no "无详情信息").

#include "QNTestMain.h"
#include "ECCustomerDetailBehaviorRecordCell.h"
#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailBehaviorRecordPopController.h"
#include "ECCustomerDetailBehaviorRecordViewModel.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMyCustomerDetailDistributionCell.h"
#include "ECMyCustomerDetailDistributionHeaderView.h"
#include "ECMyCustomerDetailRevisitRecordCell.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTabLoadsVisits = QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList");
const QString kTabLoadsPromoter = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTuikeInfo");
const QString kTabLoadsBehaviour = QStringLiteral("ZODud.Customer.BehaviourRecordList");
const QString kTabLoadsSteps = QStringLiteral("ZODud.Customer.GetRecordDetailBySession");
const QString kTabLoadsGuideInfo = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGuideInfo");
const QString kTabLoadsRemarks = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList");

// Texts the tabs show for records they hold none of.
bool tabLoadsEmptyTextShown(QWidget *page)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisible()
            && (label->text() == QStringLiteral("暂无数据") || label->text() == QStringLiteral("无详情信息")))
            return true;
    }
    return false;
}

// The seven bad answers as a table (columns "kind", "message"), but for the kinds whose answer
// the tab reads as its Part does (an empty message: shown, nothing told).
void tabLoadsAddRows(const QString &pageMessage, const QNTestBadAnswers::Telling &telling,
                     const QList<SandboxGateway::DataFault> &readFine)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
    for (int k = 0; k < all.size(); ++k) {
        const SandboxGateway::DataFault fault = all.at(k).fault;
        QTest::newRow(all.at(k).name) << k
                                      << (readFine.contains(fault) ? QString()
                                                                   : QNTestBadAnswers::toldFor(fault, pageMessage, telling));
    }
}

QJsonObject tabLoadsAnswer(const QJsonObject &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// Pulls a tab's list up past its end, as a docked detail page lets the user.
bool tabLoadsPullPastTheEnd(ECCustomerDetailChildViewController *tab)
{
    tab->setVcCanScroll(true);
    QNTableView *table = tab->tableView();
    table->setContentOffsetY(table->verticalScrollBar()->maximum());
    return QNTestInput::swipe(table->viewport(), QPoint(0, -200));
}
} // namespace

class tst_ECCustomerDetailTabLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    static int rowsOf(ECCustomerDetailChildViewController *tab) { return tab->tableView()->numberOfRowsInSection(0); }

    template<class Tab>
    Tab *pushed(Tab *tab, const std::function<bool()> &ready)
    {
        ECTestCustomerDetail::pushTab(m_stage, tab);
        if (!QNTestRunner::waitFor([&] { return tab->isVisible() && QNTestTransfers::running() == 0 && ready(); }))
            return nullptr;
        return tab;
    }

    void serveBad(const QString &route, int kind)
    {
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    // The message told for the answer, or none shown when `message` is empty.
    static bool toldOrNothing(const QString &message)
    {
        if (message.isEmpty())
            return !QNTestToast::shown();
        return QNTestToast::consume(message);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    void revisitNextPageIsTold_data()
    {
        // The visits are shown as written, markup and all.
        // Shown as written, markup and all; a long page under the engine's limit is visits still.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        telling.huge.clear();
        // Visits keeping only their guide's name are visits with empty time and mode labels.
        tabLoadsAddRows(QStringLiteral("回访记录数据有误，请稍后重试"), telling, {SandboxGateway::DataFault::FirstKeyOnly});
    }
    // "回访记录" with its first ten visits, pulled up for the next page.
    void revisitNextPageIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *tab = new ECCustomerDetailRevisitRecordController;
        tab->setQueryWid(1008);
        QVERIFY(pushed(tab, [&] { return rowsOf(tab) == 10 && m_gateway->count(kTabLoadsVisits) == 1; }));
        serveBad(kTabLoadsVisits, kind);
        QVERIFY(tabLoadsPullPastTheEnd(tab));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kTabLoadsVisits) == 2 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->tableView()->refreshFooter()->isRefreshing(), QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(rowsOf(tab), 10);
        QCOMPARE(tab->viewModel()->dataList().size(), 10);
        QVERIFY(!tabLoadsEmptyTextShown(tab));
    }

    void promoterReloadIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        // Groups keeping only their heading are groups without rows.
        tabLoadsAddRows(QStringLiteral("分销信息数据有误，请稍后重试"), telling, {SandboxGateway::DataFault::FirstKeyOnly});
    }
    // "分销信息" with its two groups, refreshed.
    void promoterReloadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *tab = new ECMyCustomerDetailDistributionViewController;
        tab->setQueryWid(1001);
        QVERIFY(pushed(tab, [&] { return tab->tableView()->numberOfSections() == 2; }));
        serveBad(kTabLoadsPromoter, kind);
        const int asked = m_gateway->count(kTabLoadsPromoter);
        // The detail page's refresh reaches the tab as its header refresh.
        tab->tableViewDidTriggerHeaderRefresh();
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kTabLoadsPromoter) == asked + 1 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(tab->tableView()->numberOfSections(), 2);
        QVERIFY(!tabLoadsEmptyTextShown(tab));
    }

    // Good answers with a part left out, as the tab reads them: a group without rows is its
    // heading, a group's carried value may be missing, a row's value null shows empty.
    void promoterSparseAnswerIsShown_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("firstValue");
        const QJsonObject row{{"lable", "推客等级"}, {"value", "金牌"}, {"type", "0"}};
        QTest::newRow("a group without subSet")
            << QJsonObject{{"tuikeInfo", QJsonArray{QJsonObject{{"lable", "推客信息"}, {"value", ""}, {"type", "1"}},
                                                    QJsonObject{{"lable", "推广数据"}, {"value", ""}, {"subSet", QJsonArray{row}}}}}}
            << QStringList{"推客信息", "推广数据"} << QList<int>{0, 1} << QStringLiteral("金牌");
        QTest::newRow("a group without its value")
            << QJsonObject{{"tuikeInfo", QJsonArray{QJsonObject{{"lable", "推客信息"}, {"type", "1"}, {"subSet", QJsonArray{row}}}}}}
            << QStringList{"推客信息"} << QList<int>{1} << QStringLiteral("金牌");
        QTest::newRow("a row whose value is null")
            << QJsonObject{{"tuikeInfo", QJsonArray{QJsonObject{
                   {"lable", "推客信息"}, {"value", ""}, {"subSet", QJsonArray{QJsonObject{{"lable", "推客等级"}, {"value", QJsonValue()}}}}}}}}
            << QStringList{"推客信息"} << QList<int>{1} << QString();
        QTest::newRow("no groups at all") << QJsonObject{} << QStringList{} << QList<int>{} << QString();
    }
    void promoterSparseAnswerIsShown()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, headings);
        QFETCH(QList<int>, rows);
        QFETCH(QString, firstValue);
        m_gateway->setFixture(kTabLoadsPromoter, tabLoadsAnswer(data));
        auto *tab = new ECMyCustomerDetailDistributionViewController;
        tab->setQueryWid(1001);
        QVERIFY(pushed(tab, [&] { return m_gateway->count(kTabLoadsPromoter) >= 1; }));
        QTRY_COMPARE_WITH_TIMEOUT(tab->tableView()->numberOfSections(), int(headings.size()), QNTestRunner::kPatienceMs);
        QVERIFY(!QNTestToast::shown());
        for (int section = 0; section < headings.size(); ++section) {
            auto *header = qobject_cast<ECMyCustomerDetailDistributionHeaderView *>(tab->tableView()->headerViewForSection(section));
            QVERIFY(header);
            QCOMPARE(header->titleLabel()->text(), headings.at(section));
            QCOMPARE(tab->tableView()->numberOfRowsInSection(section), rows.at(section));
        }
        for (int section = 0; section < headings.size(); ++section) {
            if (rows.at(section) == 0)
                continue;
            auto *cell = qobject_cast<ECMyCustomerDetailDistributionCell *>(tab->tableView()->cellForRowAtIndexPath({section, 0}));
            QVERIFY(cell);
            QCOMPARE(cell->detailLabel()->text(), firstValue);
            break;
        }
    }

    // Good revisit answers with a part left out: a visit without its time shows an empty time
    // label; an answer with neither visits nor count is no visits (the list's empty state).
    void revisitSparseAnswerIsShown_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("rows");
        QTest::newRow("a visit without visitTime")
            << QJsonObject{{"pageList", QJsonArray{QJsonObject{{"guiderName", "王导购"}, {"visitTypeDesc", "电话回访"}},
                                                   QJsonObject{{"visitTime", "2026-12-01 10:30"}, {"guiderName", "王导购"}}}},
                           {"totalCount", 2}}
            << 2;
        QTest::newRow("neither pageList nor totalCount") << QJsonObject{} << 0;
    }
    void revisitSparseAnswerIsShown()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, rows);
        m_gateway->setFixture(kTabLoadsVisits, tabLoadsAnswer(data));
        auto *tab = new ECCustomerDetailRevisitRecordController;
        tab->setQueryWid(1008);
        QVERIFY(pushed(tab, [&] { return m_gateway->count(kTabLoadsVisits) >= 1; }));
        QTRY_COMPARE_WITH_TIMEOUT(tab->viewModel()->dataList().size(), rows, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), rows, QNTestRunner::kPatienceMs);
        QVERIFY(!QNTestToast::shown());
        if (rows == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(tab->tableView()->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
            return;
        }
        auto *cell = qobject_cast<ECMyCustomerDetailRevisitRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->revisitTimeLabel()->text(), QString());
        QCOMPARE(cell->guideNameLabel()->text(), QStringLiteral("王导购"));
    }

    void behaviourNextPageIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("行为记录数据异常，请稍后重试"), telling);
    }
    // "行为记录" with its first ten visits, pulled up for the next page.
    void behaviourNextPageIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *tab = new ECCustomerDetailBehaviorRecordList;
        tab->setCustomerWid(1001);
        QVERIFY(pushed(tab, [&] { return rowsOf(tab) == 10; }));
        const QString first = tab->viewModel()->rowAt(0)->sessionid;
        serveBad(kTabLoadsBehaviour, kind);
        QVERIFY(tabLoadsPullPastTheEnd(tab));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kTabLoadsBehaviour) == 2 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(rowsOf(tab), 10);
        QCOMPARE(tab->viewModel()->rowAt(0)->sessionid, first);
        QVERIFY(!tabLoadsEmptyTextShown(tab));
    }

    void behaviourStepsAreTold_data()
    {
        // The steps' texts are shown as written, and many steps are steps still.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("行为记录数据异常，请稍后重试"), telling);
    }
    // "详情" on a visit whose steps come back unreadable: told, and no sheet opens.
    void behaviourStepsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *tab = new ECCustomerDetailBehaviorRecordList;
        tab->setCustomerWid(1001);
        QVERIFY(pushed(tab, [&] { return rowsOf(tab) == 10; }));
        serveBad(kTabLoadsSteps, kind);
        tab->tableView()->scrollToRowAtIndexPath({0, 0});
        auto *cell = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QN_TAP(cell->detailBtn());
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kTabLoadsSteps) == 1 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            // Shown as written: the sheet opens with its steps.
            QTRY_VERIFY_WITH_TIMEOUT(tab->popController() && tab->popController()->isPresented(),
                                     QNTestRunner::kPatienceMs);
            QVERIFY(!QNTestToast::shown());
            QPointer<ECCustomerDetailBehaviorRecordPopController> closing(tab->popController());
            QN_TAP(closing->blankAreaButton(), QPoint(closing->width() / 2, 20));
            QTRY_VERIFY_WITH_TIMEOUT(!closing || !closing->isPresented(), QNTestRunner::kPatienceMs);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!tab->popController());
        QVERIFY(!QNTestToast::shown());
        QTRY_VERIFY_WITH_TIMEOUT(!static_cast<QNBaseViewController *>(tab->parentViewController())->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
    }

    void guideInfoIsTold_data()
    {
        // The rows' label renders markup: markup in them is told; many rows are rows still, and
        // rows keeping only their first key are rows with the rest empty.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            QTest::newRow(all.at(k).name)
                << k
                << (fault == SandboxGateway::DataFault::FirstKeyOnly
                        ? QString()
                        : QNTestBadAnswers::toldFor(fault, QStringLiteral("导购信息数据有误，请稍后重试"), telling));
        }
    }
    // "导购信息" opened with an answer it cannot read: told, no rows and no empty-state text.
    void guideInfoIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kTabLoadsGuideInfo, kind);
        auto *tab = new ECMyCustomerDetailOpensViewController;
        tab->setQueryWid(1001);
        QVERIFY(pushed(tab, [&] { return m_gateway->count(kTabLoadsGuideInfo) == 1; }));
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(tab->tableView()->numberOfSections() > 0, QNTestRunner::kPatienceMs);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(tab->tableView()->numberOfSections(), 0);
        QVERIFY(!tabLoadsEmptyTextShown(tab));
    }

    void remarksRefreshIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("备注数据有误，请稍后重试"), telling);
    }
    // The remarks page with its first ten remarks, pulled down for a fresh first page.
    void remarksRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QWidget *opened = QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                            QStringLiteral("ECCustomerRemarksViewController"), false,
                                                            {{QStringLiteral("queryWid"), qint64(1001)}});
        auto *page = qobject_cast<ECCustomerRemarksViewController *>(opened);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && !page->isLoadingShown() && QNTestTransfers::running() == 0
                                     && page->tableView()->numberOfRowsInSection(0) == 10,
                                 QNTestRunner::kPatienceMs);
        serveBad(kTabLoadsRemarks, kind);
        const int asked = m_gateway->count(kTabLoadsRemarks);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kTabLoadsRemarks) > asked && QNTestTransfers::running() == 0
                                     && !page->tableView()->refreshHeader()->isRefreshing(),
                                 QNTestRunner::kPatienceMs);
        QVERIFY(toldOrNothing(message));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(!tabLoadsEmptyTextShown(page));
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailTabLoads)
#include "tst_ECCustomerDetailTabLoads.moc"
