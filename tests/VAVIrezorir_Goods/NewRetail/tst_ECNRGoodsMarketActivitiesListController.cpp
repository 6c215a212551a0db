// The marketing activities tab of the goods detail against the sandbox gateway: both trade
// channels asked on every load with the goods id, two sections of a title row plus one row per
// activity (rounded card corners on the first and last rows), arrows and taps only when the goods
// may be shared, the share page chosen by the activity's level (none for level 3, none for a
// title row), and a failed channel that leaves its section as it was while the other updates.

#include "QNTestMain.h"
#include "NRGoodsTestStage.h"
#include "VAVIrezorir_GoodsModule.h"
#include "CTMediator.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsMarketActivitiesListController.h"
#include "ECNRGoodsMarketingActivitiesCell.h"
#include "PZImageView.h"
#include "QNClassRegistry.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxNewRetailDetail.h"
#include "SandboxNewRetailGoods.h"
#include "UIView_RoundedCorners.h"
#include "QNTestHandOff.h"

#include <QLabel>
#include <QTest>

namespace {
// Both trade channels go through this one gateway method and differ only in the applyTradeChannel
// parameter, so a fixture or behaviour set under this name covers both requests of a load.
const QString kNrActivitiesApi = QStringLiteral("VAVIrezorir.goods.queryActivityListByGoodsId");

// An activity share page as the tab opens it by class name: what it was given.
class NRActivityShareStandIn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 activityLevel MEMBER activityLevel)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    // The opener's map goes to the shared helper together with this object, so the Q_PROPERTY
    // names above have to stay equal to the keys the tab hands over.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return QNTestHandOff::byProperties(this, params); }
    Q_INVOKABLE NRActivityShareStandIn() = default;
    // The zeros mean "not handed over": a parameter that never arrives leaves its member at 0,
    // which is how aTapOpensThePageOfTheActivitysLevel notices a missing one.
    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 activityLevel = 0;
    qint64 goodsId = 0;
};

// Kept as plain unsigned masks so they fit a QTest data column and compare directly with the
// cell's roundedCorners(); 0u in a row stands for no rounded corner.
constexpr unsigned kNrTopCorners = unsigned(UIRectCorner::TopLeft) | unsigned(UIRectCorner::TopRight);
constexpr unsigned kNrBottomCorners = unsigned(UIRectCorner::BottomLeft) | unsigned(UIRectCorner::BottomRight);
} // namespace

class tst_ECNRGoodsMarketActivitiesListController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage once it has started, and not deleted here.
    SandboxGateway *m_gateway = nullptr;
    // Class names taken over by standIn() during the running case; cleanup() gives them back and
    // empties the list.
    QStringList m_standIns;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // The top controller is a reliable answer only when neither a view transition nor a stack
    // transition is under way, so checks of the open page go through this first.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The detail of `goodsId` opened through the goods router, its activities tab tapped and
    // loaded (both answers in).
    ECNRGoodsMarketActivitiesListController *openActivities(qint64 goodsId, ECNRGoodsDetailViewController **detail = nullptr)
    {
        // Transfers left from earlier work must end first, or the wait for an idle network further
        // down would mix them up with this page's own requests.
        if (!QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; }))
            return nullptr;
        // The page on top serves as both the router's source object and the "superController"
        // parameter.
        QWidget *from = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
            {QVariant::fromValue<QObject *>(from),
             QVariantMap{{QStringLiteral("goodsId"), goodsId},
                         {QStringLiteral("superController"), QVariant::fromValue<QObject *>(from)}}});
        ECNRGoodsDetailViewController *page = nullptr;
        // The page is looked up anew on each poll and stays null during a push. Its tab container
        // must exist too, since the next steps use it without another check.
        if (!QNTestRunner::waitFor([&] {
                page = settled() ? qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController()) : nullptr;
                return page && page->pageManage();
            }))
            return nullptr;
        // Handed out before the tab is tapped, so the caller's pointer can be set even when a
        // later step fails and the helper returns null.
        if (detail)
            *detail = page;
        ECNRGoodsDetailPageController *tabs = page->pageManage();
        // Index 1 is the activities tab in the menu as well as in the child controllers; the two
        // lookups have to move together if the tabs are reordered.
        if (!QNTestInput::tap(tabs->menuView(), tabs->menuView()->itemRect(1).center().toPoint()))
            return nullptr;
        auto *activities = qobject_cast<ECNRGoodsMarketActivitiesListController *>(tabs->childControllerAtIndex(1));
        // An idle network alone would also be true before the tab has sent anything. Requiring a
        // finished reload as well makes sure the rows come from this load.
        const bool loaded = activities && QNTestRunner::waitFor([activities] {
            return activities->isVisible() && activities->reloadCount() > 0 && QNTestTransfers::running() == 0;
        });
        return loaded ? activities : nullptr;
    }

    // Null when the table has no cell for the path or the cell is of another class, so callers
    // check the result before using it.
    static ECNRGoodsMarketingActivitiesCell *cellAt(ECNRGoodsMarketActivitiesListController *page, QNIndexPath path)
    {
        return qobject_cast<ECNRGoodsMarketingActivitiesCell *>(page->tableView()->cellForRowAtIndexPath(path));
    }

    void standIn(const QString &name)
    {
        m_standIns.append(name);
        QNClassRegistry::instance().registerClass(name, &NRActivityShareStandIn::staticMetaObject,
                                                  [] { return new NRActivityShareStandIn; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        // The gateway is fetched only after the start has succeeded; a failed QVERIFY above
        // returns first and QtTest then skips the cases.
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxNewRetailGoods>().reset();
        m_gateway->service<SandboxNewRetailDetail>().reset();
        ECTestStore::actAsNewRetailStore(NRGoodsTestStage::managerRights());
        QNSVP::dismissAll();
        // Cases that assert that no toast is shown depend on this: a message left by the case
        // before would fail them.
        QNTestToast::clearAll();
    }

    void cleanup()
    {
        for (const QString &name : std::as_const(m_standIns))
            QNClassRegistry::instance().unregisterClass(name);
        m_standIns.clear();
        // Comes after the unregistering, because the other order could remove names the module has
        // just registered.
        VAVIrezorir_GoodsModule::registerModule();
    }

    void bothChannelsAreAskedWithTheGoods()
    {
        ECNRGoodsMarketActivitiesListController *page = openActivities(560005);
        QVERIFY(page);
        const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, kNrActivitiesApi);
        // Exactly two, so a repeated request for one channel fails here, before the channels
        // themselves are compared.
        QCOMPARE(sent.size(), 2);
        QList<qint64> channels;
        for (const QJsonObject &param : sent) {
            QCOMPARE(param.value("goodsId").toInteger(), qint64(560005));
            channels.append(param.value("applyTradeChannel").toInteger());
        }
        // The order in which the two requests leave is not part of the rule, so the channels are
        // sorted before the comparison.
        std::sort(channels.begin(), channels.end());
        QCOMPARE(channels, (QList<qint64>{1, 2}));
        // Two answers, one reload: the table is refreshed once per load and not once per channel.
        QCOMPARE(page->reloadCount(), 1);
        // Both in-flight flags must be down again once the answers are in.
        QVERIFY(!page->isOnlineRequset);
        QVERIFY(!page->isOfflineRequset);
    }

    void rowsShowTheActivitiesBySection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<unsigned>("corners");
        // A title row is the first of its section and takes the top corners; it is bold and has no
        // arrow.
        QTest::newRow("online title") << 0 << 0 << QStringLiteral("线上营销") << true << false << kNrTopCorners;
        QTest::newRow("first online activity") << 0 << 1 << QStringLiteral("线上满减 满99减10") << false << true << 0u;
        // Between title and last row nothing is rounded, hence 0u.
        QTest::newRow("middle online activity") << 0 << 2 << QStringLiteral("线上海报秒杀") << false << true << 0u;
        QTest::newRow("last online activity") << 0 << 3 << QStringLiteral("会员专享价") << false << true << kNrBottomCorners;
        QTest::newRow("offline title") << 1 << 0 << QStringLiteral("线下营销") << true << false << kNrTopCorners;
        // A section with a single activity still splits its corners: row 0, the title, has the top
        // pair and row 1 the bottom pair.
        QTest::newRow("only offline activity") << 1 << 1 << QStringLiteral("门店限时折扣") << false << true << kNrBottomCorners;
    }
    void rowsShowTheActivitiesBySection()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, arrow);
        QFETCH(unsigned, corners);
        ECNRGoodsMarketActivitiesListController *page = openActivities(560005);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        // Title plus three online activities gives 4; title plus one offline activity gives 2 in
        // the next section.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 2);
        page->tableView()->scrollToRowAtIndexPath({section, row});
        ECNRGoodsMarketingActivitiesCell *cell = nullptr;
        // Polled, since the cell may only exist some time after the scroll.
        QTRY_VERIFY((cell = cellAt(page, {section, row})) != nullptr);
        QCOMPARE(cell->cellTitleLabel()->text(), text);
        QCOMPARE(cell->cellTitleLabel()->font().bold(), bold);
        // isVisibleTo(cell) reads the arrow's own state within the cell, whether or not the cell's
        // ancestors are on screen.
        QCOMPARE(cell->cellArrowImageView()->isVisibleTo(cell), arrow);
        // The top separator belongs to the activity rows; the title, the only bold row, goes
        // without.
        QCOMPARE(cell->cellTopSepLine()->isVisibleTo(cell), !bold);
        QCOMPARE(cell->roundedCorners(), corners);
    }

    void noActivitiesShowTwoEmptySections()
    {
        ECNRGoodsMarketActivitiesListController *page = openActivities(560001);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        // A section without activities drops its title row too: 0 rows, not 1.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        // Neither the table's empty view nor a load-more footer may appear for goods without
        // activities.
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        QVERIFY(!page->tableView()->refreshFooter());
    }

    void aTapOpensThePageOfTheActivitysLevel_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("opens"); // empty: nothing
        QTest::addColumn<qint64>("activityId");
        QTest::newRow("level 1 online") << 0 << 1 << QStringLiteral("ECNRGoodsMarketingActivitiesShareController")
                                        << qint64(9005101);
        QTest::newRow("level 2 online") << 0 << 2 << QStringLiteral("ECNRGoodsMarketingActivitiesPosterShareController")
                                        << qint64(9005102);
        // The id is a filler here: rows that open nothing return before it is compared.
        QTest::newRow("level 3 opens nothing") << 0 << 3 << QString() << qint64(0);
        QTest::newRow("a title row opens nothing") << 0 << 0 << QString() << qint64(0);
        QTest::newRow("level 1 offline") << 1 << 1 << QStringLiteral("ECNRGoodsMarketingActivitiesShareController")
                                         << qint64(9005201);
    }
    void aTapOpensThePageOfTheActivitysLevel()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, opens);
        QFETCH(qint64, activityId);
        standIn(QStringLiteral("ECNRGoodsMarketingActivitiesShareController"));
        standIn(QStringLiteral("ECNRGoodsMarketingActivitiesPosterShareController"));
        ECNRGoodsDetailViewController *detail = nullptr;
        ECNRGoodsMarketActivitiesListController *page = openActivities(560005, &detail);
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), {section, row});
        if (opens.isEmpty()) {
            // Checked straight after the tap: a push in progress would make settled() false, and
            // one already finished would have changed the top controller.
            QVERIFY(settled());
            QCOMPARE(nav()->topViewController(), detail);
            return;
        }
        NRActivityShareStandIn *share = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] {
            share = settled() ? qobject_cast<NRActivityShareStandIn *>(nav()->topViewController()) : nullptr;
            return share != nullptr;
        }));
        QCOMPARE(share->activityId, activityId);
        QCOMPARE(share->goodsId, qint64(560005));
        // The expected level follows from the class name of the row: the poster page goes with
        // level 2, the other one with level 1.
        QCOMPARE(share->activityLevel, opens.contains(QLatin1String("Poster")) ? qint64(2) : qint64(1));
        // Only its arrival is checked; a type that was not handed over would still be 0.
        QVERIFY(share->activityType > 0);
    }

    void goodsThatMayNotBeSharedShowNoArrowAndOpenNothing()
    {
        standIn(QStringLiteral("ECNRGoodsMarketingActivitiesShareController"));
        // Goods not sold online with the activities of 560005.
        const QJsonObject activities = m_gateway->service<SandboxNewRetailDetail>()
                                           .answer(kNrActivitiesApi, {{"param", QJsonObject{{"goodsId", 560005}, {"applyTradeChannel", 1}, {"storeId", "7006"}}}}, QString())
                                           .value("data").toObject();
        QJsonObject online = activities;
        // Only the goods id is exchanged. The fixture has to be in place before the page opens, as
        // the first load already uses it.
        online.insert("goodsId", 560003);
        m_gateway->setFixture(kNrActivitiesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", online}});
        ECNRGoodsDetailViewController *detail = nullptr;
        ECNRGoodsMarketActivitiesListController *page = openActivities(560003, &detail);
        QVERIFY(page);
        // The arrow rule is followed from its source to the screen: the detail refuses sharing,
        // the tab's flag is down and the cell hides its arrow.
        QVERIFY(!detail->canShare());
        QVERIFY(!page->showArrow);
        ECNRGoodsMarketingActivitiesCell *cell = cellAt(page, {0, 1});
        QVERIFY(cell);
        QVERIFY(!cell->cellArrowImageView()->isVisibleTo(cell));
        // The tap is on row 1, an activity and not the title, so it is the sharing rule that keeps
        // the page closed.
        QN_TAP_ROW(page->tableView(), {0, 1});
        QVERIFY(settled());
        QCOMPARE(nav()->topViewController(), detail);
    }

    void aFailedChannelKeepsItsSectionAndTheOtherUpdates()
    {
        // The first load has to succeed, since its rows are what the failing refresh must leave
        // alone.
        ECNRGoodsMarketActivitiesListController *page = openActivities(560005);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 2);
        // Now every request fails; the next pull keeps both sections and toasts the message.
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("活动查询失败");
        m_gateway->setBehaviour(kNrActivitiesApi, refused);
        // Taken before the pull, so that the comparison below counts just the reload this pull
        // causes.
        const int before = page->reloadCount();
        QN_SWIPE(page->tableView(), QPoint(0, 200));
        QVERIFY(QNTestToast::appears(QStringLiteral("活动查询失败")));
        // Even with both channels refused the table reloads once, so the end of a load does not
        // depend on success.
        QTRY_COMPARE(page->reloadCount(), before + 1);
        // Rows are counted only when no answer is outstanding that could still change them.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 2);
        // A failure must end the pull indicator as well, or the header would stay open.
        QVERIFY(!page->tableView()->refreshHeader()->isRefreshing());
    }

    void anAnswerWithoutDataEmptiesItsSection()
    {
        // A successful code with text where an object belongs. Unlike a refused request, which
        // keeps the old rows, this counts as an answer with no activities.
        m_gateway->setFixture(kNrActivitiesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", "nothing"}});
        ECNRGoodsMarketActivitiesListController *page = openActivities(560005);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        // The code reports success, so the user is told nothing.
        QVERIFY(!QNTestToast::shown());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsMarketActivitiesListController)
#include "tst_ECNRGoodsMarketActivitiesListController.moc"
