// The task information card against the sandbox: opened through the goods module's mediator
// call and the customer router (the task id as a number or as text) and by its own factory, it
// shows the task's rows (label and text), sits 64 or 88 points from the top by the status bar,
// 26 points a row plus 10 above and below, wraps long texts inside its fixed height, and closes
// on a tap on a row or outside; a task the server does not know shows the refusal and closes.

#include "CTMediator.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "ECTipInfoPopCell.h"
#include "ECTipInfoPopViewController.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "UIScreen_PZ.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTipApi = QStringLiteral("ZODud.guideReturnVisit.getQuestInfo");

// The card now on the window, once its rows are in.
ECTipInfoPopViewController *tipShownCard(QWidget *window)
{
    for (auto *pop : window->findChildren<ECTipInfoPopViewController *>()) {
        if (pop->isPresented() && pop->tableView() && pop->tableView()->isVisible())
            return pop;
    }
    return nullptr;
}
} // namespace

class tst_ECTipInfoPopViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QWidget *window() const { return m_stage.window(); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // The guide of store 7002, whose tasks these are.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.guider#all"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup() { UIScreen_PZ::setStatusBarFrameHeight(20); }

    void opensWithTheTasksRows_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("goods page, number") << "mediator" << QVariant(95003) << "商品推广·冬季新品" << "商品任务";
        QTest::newRow("material centre, text") << "mediator" << QVariant(QStringLiteral("95004")) << "素材分享·品牌故事"
                                               << "素材任务";
        QTest::newRow("router, text") << "router" << QVariant(QStringLiteral("97001")) << "客情回访·待回访客户"
                                      << "客情维护回访";
        QTest::newRow("own factory") << "factory" << QVariant(95001) << "回访任务·老客关怀" << "回访任务";
    }
    void opensWithTheTasksRows()
    {
        QFETCH(QString, opener);
        QFETCH(QVariant, id);
        const QVariantMap params{{QStringLiteral("cyclicQuestId"), id}};
        if (opener == QLatin1String("mediator"))
            CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop(params);
        else if (opener == QLatin1String("router"))
            CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"),
                                                        QStringLiteral("customerTipInfoPop"), params, false);
        else
            ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(id.toLongLong())->show();
        ECTipInfoPopViewController *pop = nullptr;
        QTRY_VERIFY((pop = tipShownCard(window())));
        QCOMPARE(pop->cyclicQuestId(), id.toLongLong());
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway(), kTipApi).value(QStringLiteral("param")).toObject()
                     .value(QStringLiteral("cyclicQuestId")).toVariant().toLongLong(),
                 id.toLongLong());
        QNTableView *card = pop->tableView();
        QCOMPARE(card->numberOfRowsInSection(0), 4);
        QCOMPARE(pop->tableViewFrame(), QRect(15, 64, window()->width() - 30, 4 * 26 + 20));
        QCOMPARE(card->geometry(), pop->tableViewFrame());
        auto *first = qobject_cast<ECTipInfoPopCell *>(card->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->nameLabel()->text(), QStringLiteral("任务名称"));
        QTEST(first->contentLabel()->text(), "name");
        auto *second = qobject_cast<ECTipInfoPopCell *>(card->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QTEST(second->contentLabel()->text(), "kind");
        QCOMPARE(pop->maskColor().alpha(), qRound(0.05 * 255));
    }

    void cardTopFollowsTheStatusBar_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<int>("top");
        QTest::newRow("20-point status bar") << 20.0 << 64;
        QTest::newRow("44-point status bar") << 44.0 << 88;
    }
    void cardTopFollowsTheStatusBar()
    {
        QFETCH(double, statusBar);
        QFETCH(int, top);
        UIScreen_PZ::setStatusBarFrameHeight(statusBar);
        ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(95002)->show();
        ECTipInfoPopViewController *pop = nullptr;
        QTRY_VERIFY((pop = tipShownCard(window())));
        QCOMPARE(pop->tableViewFrame().top(), top);
    }

    // Any tap closes it: on a row or on the dimmed page outside the card.
    void anyTapCloses_data()
    {
        QTest::addColumn<bool>("onRow");
        QTest::newRow("a row") << true;
        QTest::newRow("outside the card") << false;
    }
    void anyTapCloses()
    {
        QFETCH(bool, onRow);
        ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(95005)->show();
        QPointer<ECTipInfoPopViewController> pop;
        QTRY_VERIFY((pop = tipShownCard(window())));
        if (onRow)
            QN_TAP(pop->tableView()->cellForRowAtIndexPath({0, 2}));
        else
            QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, pop->height() - 100));
        QTRY_VERIFY(!pop);
    }

    void unknownTaskShowsTheRefusal()
    {
        CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop({{QStringLiteral("cyclicQuestId"), 123}});
        QVERIFY(QNTestToast::appears(QStringLiteral("任务不存在或已删除")));
        QTRY_VERIFY(window()->findChildren<ECTipInfoPopViewController *>().isEmpty());
    }

    // The card keeps its computed height; a long text wraps, makes its row taller and the rows
    // scroll inside the card.
    void longTextWrapsInsideTheCard()
    {
        QJsonObject info{{QStringLiteral("info"),
                          QJsonArray{QJsonObject{{"key", "任务说明"}, {"value", QString(120, QChar(0x5B57))}},
                                     QJsonObject{{"key", "任务类型"}, {"value", "回访任务"}}}}};
        m_stage.gateway()->setFixture(kTipApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", info}});
        ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(95001)->show();
        ECTipInfoPopViewController *pop = nullptr;
        QTRY_VERIFY((pop = tipShownCard(window())));
        QNTableView *card = pop->tableView();
        QCOMPARE(card->height(), 2 * 26 + 20);
        QVERIFY(card->rectForRowAtIndexPath({0, 0}).height() > card->rectForRowAtIndexPath({0, 1}).height());
        QVERIFY(card->contentHeight() > card->viewport()->height());
    }

    // A row without its label shows an empty label beside its text; an answer without rows is
    // a card of no rows, 20 points high.
    void rowsWithoutLabelsOrNoRows_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("rows");
        QTest::newRow("a row without its label") << QJsonObject{{"info", QJsonArray{QJsonObject{{"value", "回访任务"}}}}} << 1;
        QTest::newRow("no info") << QJsonObject{} << 0;
    }
    void rowsWithoutLabelsOrNoRows()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, rows);
        m_stage.gateway()->setFixture(kTipApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(95001)->show();
        ECTipInfoPopViewController *pop = nullptr;
        QTRY_VERIFY((pop = tipShownCard(window())));
        m_stage.gateway()->clearFixtures();
        QVERIFY(!QNTestToast::shown());
        QNTableView *card = pop->tableView();
        QCOMPARE(card->numberOfRowsInSection(0), rows);
        QCOMPARE(card->height(), rows * 26 + 20);
        if (rows) {
            auto *cell = qobject_cast<ECTipInfoPopCell *>(card->cellForRowAtIndexPath({0, 0}));
            QVERIFY(cell);
            QCOMPARE(cell->nameLabel()->text(), QString());
            QCOMPARE(cell->contentLabel()->text(), QStringLiteral("回访任务"));
        }
        QPointer<ECTipInfoPopViewController> closing(pop);
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, pop->height() - 100));
        QTRY_VERIFY(!closing);
    }
};

QN_TEST_MAIN(tst_ECTipInfoPopViewController)
#include "tst_ECTipInfoPopViewController.moc"
