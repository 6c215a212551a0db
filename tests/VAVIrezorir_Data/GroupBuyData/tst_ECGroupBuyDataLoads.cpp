// The group leader's rewards, rankings and ledger against answers they cannot read: each is
// told, the rewards keep the figures they showed (none on a first opening), and a list shows no
// row of the answer and no "暂无数据" for it.

#include "QNTestMain.h"
#include "ECGroupBuyAwardController.h"
#include "ECGroupBuyCustomsController.h"
#include "ECGroupBuyDataTabBarController.h"
#include "ECGroupBuyGoodsController.h"
#include "ECGroupBuyPerformanceListController.h"
#include "ECGroupBuyPerformancePageController.h"
#include "ECTestData.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Picks the branch of unreadableLoadIsTold, since the pages differ in how they are opened and in
// what they show after a failed load.
enum class GdlPage { Rewards, Customers, Goods, Ledger };
const QString kGdlLeaderRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");

// The three amounts in a fixed order, so that one comparison covers them and a change in a single
// figure is noticed.
QStringList gdlFigures(ECGroupBuyAwardController *award)
{
    return {award->estimatedAward()->text(), award->waitingAward()->text(), award->payedAward()->text()};
}
} // namespace
// Lets the enum travel through the test's data table. The macro has to stand at global scope,
// hence after the namespace is closed.
Q_DECLARE_METATYPE(GdlPage)

class tst_ECGroupBuyDataLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // A behaviour meant for the first load has to be set before this call, because opening the
    // area starts the rewards request.
    ECGroupBuyDataTabBarController *openArea()
    {
        auto *area = new ECGroupBuyDataTabBarController;
        area->setArgs({ECStoreContext::current()});
        return m_stage.push(area);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestData::start(m_stage, m_dir));
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGdlLeaderRights);
        // Several data rows expect the same message. One left over from the row before would
        // satisfy the next row's check although nothing had been told.
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // A bad answer set for a route must not reach the next row, also when the test stopped at
        // a failed check.
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    // Crosses the four pages with the kinds of bad answer: n kinds give 4 × n rows, named
    // "rewards, ..." and so on. The expected message is worked out per pair, since a huge answer
    // may be told differently from a malformed one.
    void unreadableLoadIsTold_data()
    {
        QTest::addColumn<GdlPage>("page");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        struct Row
        {
            const char *name;
            GdlPage page;
            const char *route;
            QString message;
            QString huge; // what the huge answer gets
        };
        const QString tooLarge = QStringLiteral("服务返回的数据过大，请稍后重试");
        const QList<Row> pages{
            {"rewards", GdlPage::Rewards, "VAVIrezorir.communityGroupon.queryCommunityData",
             QStringLiteral("奖励数据有误，请稍后重试"), QString()},
            {"customers", GdlPage::Customers, "VAVIrezorir.communityGroupon.getCommunityClientList",
             QStringLiteral("客户排行数据有误，请稍后重试"), tooLarge},
            {"goods", GdlPage::Goods, "VAVIrezorir.communityGroupon.getCommunityGoodsList",
             QStringLiteral("商品排行数据有误，请稍后重试"), tooLarge},
            {"ledger", GdlPage::Ledger, "VAVIrezorir.communityGroupon.queryLedgerDetials",
             QStringLiteral("业绩明细数据有误，请稍后重试"), tooLarge},
        };
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const Row &row : pages) {
            for (int k = 0; k < kinds.size(); ++k) {
                QNTestBadAnswers::Telling telling;
                telling.huge = row.huge;
                // The kind is passed as its index k and looked up again in the test, so kinds()
                // has to return the same order both times.
                QTest::addRow("%s, %s", row.name, kinds.at(k).name)
                    << row.page << QString::fromLatin1(row.route) << k
                    << QNTestBadAnswers::toldFor(kinds.at(k).fault, row.message, telling);
            }
        }
    }
    void unreadableLoadIsTold()
    {
        QFETCH(GdlPage, page);
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const SandboxGateway::Behaviour bad = QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);
        // The moment at which the bad answer is set differs: before opening for the rewards and
        // the rankings, after the rewards have been read for the ledger.
        switch (page) {
        case GdlPage::Rewards: {
            // A first opening: no amount stands for the one that could not be read.
            gateway().setBehaviour(route, bad);
            ECGroupBuyDataTabBarController *area = openArea();
            QTRY_VERIFY(area->awardController() && area->awardController()->isVisible());
            ECGroupBuyAwardController *award = area->awardController();
            // An empty expected message stands for an answer that the rewards page still reads, so
            // the real figure has to appear and there is no failure to follow up.
            if (message.isEmpty()) {
                QTRY_COMPARE(award->estimatedAward()->text(), QStringLiteral("1234567.89"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(gdlFigures(award), (QStringList{"--", "--", "--"}));
            // Read once, the figures stay when the next answer cannot be read.
            gateway().clearBehaviours();
            // Going to the customers tab and back is what makes the rewards page ask again.
            QN_TAP(area->tabBarButtons().at(1));
            QTRY_VERIFY(area->customsController()->isVisible());
            QN_TAP(area->tabBarButtons().at(0));
            QTRY_COMPARE(award->estimatedAward()->text(), QStringLiteral("1234567.89"));
            const QStringList shown = gdlFigures(award);
            // Taken before the second visit. The figures would also be unchanged if no request had
            // been sent, so the count has to rise before they are compared.
            const int asked = gateway().count(route);
            gateway().setBehaviour(route, bad);
            QN_TAP(area->tabBarButtons().at(1));
            QTRY_VERIFY(area->customsController()->isVisible());
            QN_TAP(area->tabBarButtons().at(0));
            QTRY_VERIFY(gateway().count(route) > asked);
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(gdlFigures(award), shown);
            break;
        }
        case GdlPage::Customers:
        case GdlPage::Goods: {
            gateway().setBehaviour(route, bad);
            ECGroupBuyDataTabBarController *area = openArea();
            QTRY_VERIFY(area->isVisible());
            // Tab 1 is the customers ranking and tab 2 the goods ranking; the table is then taken
            // from the matching controller.
            QN_TAP(area->tabBarButtons().at(page == GdlPage::Customers ? 1 : 2));
            QNTableView *table = page == GdlPage::Customers ? area->customsController()->tableView()
                                                            : area->goodsController()->tableView();
            QTRY_VERIFY(table->isVisible());
            QTRY_VERIFY(gateway().count(route) >= 1);
            QVERIFY(QNTestToast::consume(message));
            // The table has no rows before the answer arrives either. The header must have stopped
            // and no transfer may be running before an empty table says something about the bad
            // answer.
            QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
            QCOMPARE(table->numberOfRowsInSection(0), 0);
            // The message only: no "暂无数据" standing for an empty ranking.
            QVERIFY(!table->isEmptyDataSetVisible());
            break;
        }
        case GdlPage::Ledger: {
            ECGroupBuyDataTabBarController *area = openArea();
            QTRY_VERIFY(area->awardController() && area->awardController()->isVisible());
            ECGroupBuyAwardController *award = area->awardController();
            QTRY_COMPARE(award->estimatedAward()->text(), QStringLiteral("1234567.89"));
            // Set once the rewards have been read, and for the ledger's route alone, so the entry
            // is tapped on a page that loaded normally.
            gateway().setBehaviour(route, bad);
            QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(award);
            // "收入明细" opens the ledger on its income tab.
            QN_TAP(award->ledgerControls().at(0));
            ECGroupBuyPerformancePageController *ledger = nullptr;
            QTRY_VERIFY((ledger = qobject_cast<ECGroupBuyPerformancePageController *>(stack->topViewController())));
            QNTableView *table = ledger->orderList()->tableView();
            QTRY_VERIFY(gateway().count(route) >= 1);
            QVERIFY(QNTestToast::consume(message));
            // The load has to be over here too, or the zero rows and the hidden empty notice would
            // merely describe a list still waiting.
            QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
            QCOMPARE(table->numberOfRowsInSection(0), 0);
            QVERIFY(!table->isEmptyDataSetVisible());
            break;
        }
        }
    }
};

QN_TEST_MAIN(tst_ECGroupBuyDataLoads)
#include "tst_ECGroupBuyDataLoads.moc"
