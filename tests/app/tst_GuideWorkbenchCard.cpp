// The guide's my-tasks card on the workbench, as the running app wires it: the server's
// guide module names a component route, the route table sends it to the guide module through
// the mediator, and the card comes back with the guide's tasks from the gateway.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "CTMediator.h"
#include "GCMainMineTaskItem.h"
#include "GCMainMineTaskView.h"
#include "Guide_MainModule.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "QNAccountManageModule.h"
#include "QNBuildSettings.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNMWBController.h"
#include "QNMWBViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNWayInTestStage.h"
#include "QNTestTable.h"
#include "QNUserInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class tst_GuideWorkbenchCard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNMWBController> m_workbench;

    static QSet<QWidget *> existingTaskCards()
    {
        QSet<QWidget *> cards;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<GCMainMineTaskView *>(w))
                cards.insert(w);
        return cards;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir));
        SandboxGateway *gateway = m_stage.gateway();
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*gateway, false);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        Guide_MainModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_stage.window());
    }

    void cleanupTestCase() { m_stage.finish(); }

    void tasksCardShowsOnTheWorkbench()
    {
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench, QStringLiteral("测试工作台小店"));
        QVERIFY(workbench);
        m_workbench = workbench;

        // The guide module's row gets the my-tasks card with the height of a card with tasks.
        const auto tasksRow = [workbench]() -> QNMWBModelPtr {
            for (const QNMWBModelPtr &r : workbench->viewModel()->rows())
                if (qobject_cast<GCMainMineTaskView *>(r->customView.data()))
                    return r;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tasksRow(), QNTestRunner::kPatienceMs);
        QCOMPARE(tasksRow()->cellHeight(), 175.0);
        auto *card = qobject_cast<GCMainMineTaskView *>(tasksRow()->customView.data());
        QCOMPARE(card->cyclicQuestList().size(), 4);

        // The user scrolls the workbench down to the card and sees its title and tiles.
        QNTableView *table = workbench->tableView();
        for (int i = 0; i < 6 && !QNUserInput::whyUnreachable(card->titleLabel()).isEmpty(); ++i) {
            QN_SWIPE(table->viewport(), QPoint(0, -150));
            QCoreApplication::processEvents();
        }
        QN_SETTLE(card->titleLabel());
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("我的任务"));
        const QList<GCMainMineTaskItem *> tiles = card->findChildren<GCMainMineTaskItem *>();
        QCOMPARE(tiles.size(), 4);
        GCMainMineTaskItem *first = tiles.first();
        for (GCMainMineTaskItem *tile : tiles)
            if (tile->x() < first->x())
                first = tile;
        QN_SETTLE(first->taskCountdownBtn());
        QCOMPARE(first->taskTitle()->text(), QStringLiteral("回访沉睡客户"));
        QVERIFY(first->taskCountdownBtn()->text().endsWith(QStringLiteral(" 去完成")));
    }

    // A card answer that arrives after the workbench reloaded its modules carries the old sign
    // and is dropped; the card of the latest load takes the row.
    void lateCardOfAnEarlierLoadIsDropped()
    {
        QVERIFY(m_workbench);
        QNMWBViewModel *model = m_workbench->viewModel();
        const QString cardRoute = QStringLiteral("OSGuide.task.getWorkbenchCyclicQuestList");
        SandboxGateway::Behaviour held; // keeps the first card request in flight while the second load starts
        held.hold = true;
        m_stage.gateway()->setBehaviour(cardRoute, held);
        struct Call
        {
            QString sign;
            QSet<QWidget *> cardsBefore;
        };
        QList<Call> calls;
        CTMediator::sharedInstance()->setCallObserver(
            [&calls](const QString &target, const QString &action, const QVariantMap &params, bool) {
                if (target == QStringLiteral("Guide_Main") && action == QStringLiteral("GetComponents")
                    && params.value(QStringLiteral("routerUrl")).toString().endsWith(QStringLiteral("/mytaskcard")))
                    calls.append({params.value(QStringLiteral("sign")).toString(), existingTaskCards()});
            });
        QList<QObject *> taken; // what the guide row holds each time a card answer is taken
        const auto refresh = model->pullCustomModulesFinishedBlock;
        model->pullCustomModulesFinishedBlock = [&taken, model, refresh](int section) {
            // The other guide cards (customers, hot goods) answer for their own rows.
            if (qobject_cast<GCMainMineTaskView *>(model->moduleAt(section)->customView.data()))
                taken.append(model->moduleAt(section)->customView.data());
            if (refresh)
                refresh(section);
        };

        model->requestWorkBenchModulesWithCompleteBlock(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(m_stage.gateway()->heldCount(cardRoute) >= 1);
        model->requestWorkBenchModulesWithCompleteBlock(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, QNTestRunner::kPatienceMs);
        QVERIFY(calls.at(0).sign != calls.at(1).sign);
        QCOMPARE(model->requestSign(), calls.at(1).sign);
        QVERIFY(taken.isEmpty());
        m_stage.gateway()->clearBehaviours(); // lets the held answers go, and holds no more
        QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty(), QNTestRunner::kPatienceMs);
        const QSet<QWidget *> earlierCards = calls.at(1).cardsBefore; // the first load's card among them
        const auto isEarlier = [&earlierCards](QObject *card) {
            return earlierCards.contains(qobject_cast<QWidget *>(card));
        };
        // Only the latest load's card was ever taken.
        QCOMPARE(taken.size(), 1);
        QVERIFY(taken.first());
        QVERIFY(!isEarlier(taken.first()));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<GCMainMineTaskView *>(model->rows().at(4)->customView.data()), QNTestRunner::kPatienceMs);
        QVERIFY(!isEarlier(model->rows().at(4)->customView.data()));

        CTMediator::sharedInstance()->setCallObserver(nullptr);
        model->pullCustomModulesFinishedBlock = refresh;
        m_stage.gateway()->clearBehaviours();
    }
};

QN_TEST_MAIN(tst_GuideWorkbenchCard)
#include "tst_GuideWorkbenchCard.moc"
