// The detail page's tab "回访记录" against the sandbox: pages of ten with their body, more pages
// while fewer than totalCount are held (23: 10, 20, 23), a refresh after three pages back to the
// first, no further page without totalCount, no record from a pageList that is no list, an
// empty refresh that empties the tab to its empty state, a failure that keeps the records; the
// rows' three texts at 106 points, and the next page loaded by pulling up past the end once the
// page lets the tab scroll.

#include "QNTestMain.h"
#include "ECCustomerDetailContentCell.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECMyCustomerDetailRevisitRecordCell.h"
#include "ECMyCustomerDetailRevisitRecordViewModle.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kRevisitTabApi = QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList");

struct RevisitTabLoad
{
    int completions = 0;
    int errors = 0;
    bool more = false;
};

QJsonObject revisitTabVisit(int i)
{
    return QJsonObject{{"visitTime", QStringLiteral("2026-11-%1 09:00").arg(i, 2, 10, QLatin1Char('0'))},
                       {"guiderName", "导购小王"}, {"visitTypeDesc", "电话回访"}, {"visitList", QJsonArray{"回访"}}};
}
} // namespace

class tst_ECCustomerDetailRevisitTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    ECCustomerDetailRevisitRecordController *openTab(qint64 wid, int rows)
    {
        auto *tab = new ECCustomerDetailRevisitRecordController;
        tab->setQueryWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        if (!QNTestRunner::waitFor([&] {
                return tab->isVisible() && QNTestTransfers::running() == 0
                    && tab->tableView()->numberOfRowsInSection(0) == rows && m_gateway->count(kRevisitTabApi) > 0;
            }))
            return nullptr;
        return tab;
    }

    static void load(ECMyCustomerDetailRevisitRecordViewModle *model, bool refresh, RevisitTabLoad &outcome)
    {
        model->loadDatas(
            refresh,
            [&outcome](bool more) {
                ++outcome.completions;
                outcome.more = more;
            },
            [&outcome] { ++outcome.errors; });
    }

    // A view model of its own page-less request name, for the paging rules alone.
    std::unique_ptr<ECMyCustomerDetailRevisitRecordViewModle> model(qint64 wid)
    {
        auto made = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailRevisitRecordViewModle>(this);
        made->queryWid = wid;
        return made;
    }

    void answerWith(const QJsonObject &data)
    {
        m_gateway->setFixture(kRevisitTabApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
    }

    static bool emptyTextShown(QWidget *tab)
    {
        for (QLabel *label : tab->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == QStringLiteral("暂无数据"))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        QNTestToast::clearAll();
    }

    // 23 visits in pages of 10: held 10, 20, 23, more pages until the last; then a refresh
    // holds the first page only.
    void pagesUntilTotalCount()
    {
        auto revisits = model(1008);
        const QList<int> held{10, 20, 23};
        const QList<bool> more{true, true, false};
        for (int page = 0; page < 3; ++page) {
            RevisitTabLoad outcome;
            load(revisits.get(), page == 0, outcome);
            QTRY_COMPARE(outcome.completions, 1);
            QCOMPARE(revisits->dataList().size(), held.at(page));
            QCOMPARE(outcome.more, more.at(page));
            const QJsonObject body = m_gateway->lastParam(kRevisitTabApi);
            QCOMPARE(body.value("pageSize").toInt(), 10);
            QCOMPARE(body.value("pageIndex").toInt(), page + 1);
            QCOMPARE(body.value("queryWid"), QJsonValue(1008));
        }
        // In reply order, page after page.
        QCOMPARE(revisits->recordAt(0)->visitTime, QStringLiteral("2026-12-01 10:30"));
        QCOMPARE(revisits->recordAt(22)->visitTime, QStringLiteral("2026-11-09 10:30"));
        RevisitTabLoad refresh;
        load(revisits.get(), true, refresh);
        QTRY_COMPARE(refresh.completions, 1);
        QCOMPARE(revisits->dataList().size(), 10);
        QCOMPARE(refresh.more, true);
    }

    // Answers the sandbox could not give on its own.
    void oddAnswers_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("told");
        QTest::newRow("no totalCount: no further page")
            << QJsonObject{{"pageList", QJsonArray{revisitTabVisit(1), revisitTabVisit(2), revisitTabVisit(3)}}} << 3 << false << false;
        QTest::newRow("totalCount as text")
            << QJsonObject{{"pageList", QJsonArray{revisitTabVisit(1)}}, {"totalCount", "5"}} << 1 << true << false;
        // Not a page: told, nothing taken from it.
        QTest::newRow("pageList that is no list: told") << QJsonObject{{"pageList", "无"}, {"totalCount", 4}} << 0 << false << true;
        QTest::newRow("an empty page ends the paging") << QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 50}} << 0 << false << false;
        QTest::newRow("no pageList at all") << QJsonObject{{"totalCount", 0}} << 0 << false << false;
    }
    void oddAnswers()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, held);
        QFETCH(bool, more);
        QFETCH(bool, told);
        answerWith(data);
        auto revisits = model(1001);
        RevisitTabLoad outcome;
        load(revisits.get(), true, outcome);
        QTRY_COMPARE(outcome.completions + outcome.errors, 1);
        QCOMPARE(outcome.errors, told ? 1 : 0);
        if (told)
            QVERIFY(QNTestToast::consume(QStringLiteral("回访记录数据有误，请稍后重试")));
        QCOMPARE(revisits->dataList().size(), held);
        QCOMPARE(outcome.more, more);
    }

    // A next page that brings nothing, though the count promises more, ends the paging and
    // keeps what is held.
    void emptyNextPageEndsThePaging()
    {
        auto revisits = model(1008);
        RevisitTabLoad first;
        load(revisits.get(), true, first);
        QTRY_COMPARE(first.completions, 1);
        QVERIFY(first.more);
        answerWith(QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 23}});
        RevisitTabLoad next;
        load(revisits.get(), false, next);
        QTRY_COMPARE(next.completions, 1);
        QCOMPARE(next.more, false);
        QCOMPARE(revisits->dataList().size(), 10);
    }

    // A failed next page keeps what is held and calls the error callback.
    void failureKeepsTheRecords()
    {
        auto revisits = model(1008);
        RevisitTabLoad first;
        load(revisits.get(), true, first);
        QTRY_COMPARE(first.completions, 1);
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("回访记录暂不可用");
        refused.times = 1;
        m_gateway->setBehaviour(kRevisitTabApi, refused);
        RevisitTabLoad next;
        load(revisits.get(), false, next);
        QTRY_COMPARE(next.errors, 1);
        QCOMPARE(next.completions, 0);
        QCOMPARE(revisits->dataList().size(), 10);
        QVERIFY(QNTestToast::appears(QStringLiteral("回访记录暂不可用")));
    }

    // A customer the acting user may not see is refused; the tab holds nothing.
    void refusedCustomer()
    {
        auto revisits = model(2001);
        RevisitTabLoad outcome;
        load(revisits.get(), true, outcome);
        QTRY_COMPARE(outcome.errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该客户")));
        QVERIFY(revisits->dataList().isEmpty());
    }

    // The rows' three texts, 106 high; the pull header is gone after the first load.
    void rowsShowTheirTexts()
    {
        ECCustomerDetailRevisitRecordController *tab = openTab(1001, 10);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        auto *cell = qobject_cast<ECMyCustomerDetailRevisitRecordCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        QCOMPARE(cell->height(), 106);
        QCOMPARE(cell->revisitTimeLabel()->text(), QStringLiteral("2026-11-30 10:30"));
        QCOMPARE(cell->guideNameLabel()->text(), QStringLiteral("导购小王"));
        QCOMPARE(cell->modeLabel()->text(), QStringLiteral("短信回访"));
        QTRY_VERIFY(!table->refreshHeader() || table->refreshHeader()->isRefreshHidden());
    }

    // The pull header goes only after a refresh that came back: a failed first load keeps it,
    // and the "reloadData" that then succeeds takes it away.
    void failedRefreshKeepsThePullHeader()
    {
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("回访记录暂不可用");
        refused.times = 1;
        m_gateway->setBehaviour(kRevisitTabApi, refused);
        ECCustomerDetailRevisitRecordController *tab = openTab(1001, 0);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        QVERIFY(QNTestToast::appears(QStringLiteral("回访记录暂不可用")));
        QVERIFY(table->refreshHeader());
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing());
        QVERIFY(!table->refreshHeader()->isRefreshHidden());
        tab->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE(table->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(table->refreshHeader()->isRefreshHidden());
    }

    // Once the page lets the tabs scroll, pulling up past the end of the tab loads the next page
    // and then there is none.
    void pullUpLoadsTheNextPage()
    {
        ECCustomerDetailRevisitRecordController *tab = openTab(1001, 10);
        QVERIFY(tab);
        ECCustomerDetailContentCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("content"));
        cell.setViewControllers({tab});
        cell.setCellCanScroll(true);
        QNTableView *table = tab->tableView();
        for (int i = 0; i < 20 && table->contentOffsetY() < table->verticalScrollBar()->maximum(); ++i)
            QN_SWIPE(table->viewport(), QPoint(0, -200));
        QN_SWIPE(table->viewport(), QPoint(0, -200));
        QTRY_COMPARE(table->numberOfRowsInSection(0), 13);
        QCOMPARE(m_gateway->lastParam(kRevisitTabApi).value("pageIndex").toInt(), 2);
        QTRY_COMPARE(table->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
        cell.setViewControllers({});
    }

    // "reloadData" loads the first page again; an empty one empties the tab to its empty state.
    void emptyRefreshShowsTheEmptyState()
    {
        ECCustomerDetailRevisitRecordController *tab = openTab(1001, 10);
        QVERIFY(tab);
        answerWith(QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}});
        tab->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE(tab->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(tab->viewModel()->dataList().isEmpty());
        QTRY_VERIFY(emptyTextShown(tab));
        // Another event name changes nothing.
        const int asked = m_gateway->count(kRevisitTabApi);
        tab->operationCallback({{QStringLiteral("operationType"), QStringLiteral("listRefreshAllItem")}});
        QCOMPARE(m_gateway->count(kRevisitTabApi), asked);
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailRevisitTab)
#include "tst_ECCustomerDetailRevisitTab.moc"
