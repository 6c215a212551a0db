// Page leak detection as a developer relies on it: per class, pages made minus pages destroyed,
// kept in the store while detection is on; titles, the ignore list and odd titles; and the list
// "内存检测列表" reached from the test tools, newest class first, a row copied by a long press.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZCommonToolModule.h"
#include "PZSwitchEntranceSettingsController.h"
#include "PZTestTool.h"
#include "PZTestToolWindow.h"
#include "PZ_MDListController.h"
#include "QNAlertController.h"
#include "PZ_MDListControllerCell.h"
#include "PZ_MD_SQLTool.h"
#include "PZ_MemoryDetectionManage.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPublicClassesTestToolRegistration.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
class LeakProbePage : public QNBaseViewController
{
    Q_OBJECT
public:
    using QNBaseViewController::QNBaseViewController;
};

class OtherLeakProbePage : public QNBaseViewController
{
    Q_OBJECT
public:
    using QNBaseViewController::QNBaseViewController;
};

// The rows as "name=count".
QStringList leakRows()
{
    QStringList rows;
    for (const PZ_MemoryDetectionModel &m : PZ_MD_SQLTool::shareInstance().checkAllModelFromDB())
        rows.append(QStringLiteral("%1=%2").arg(m.vcName).arg(m.count));
    return rows;
}

PZ_MemoryDetectionModel leakModel(const QString &name, const QString &title = QString(), const QString &kind = QStringLiteral("code"))
{
    PZ_MemoryDetectionModel m;
    m.vcName = name;
    m.vcTitle = title;
    m.vcInitType = kind;
    return m;
}

class LeakToolDelegate : public QObject
{
    Q_OBJECT
public:
    explicit LeakToolDelegate(QWidget *window) : m_window(window) {}
    Q_INVOKABLE QWidget *window() const { return m_window; }

private:
    QWidget *m_window;
};
} // namespace

class tst_PZMemoryDetection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZ_MD_SQLTool::setFolderForTesting(m_dir.filePath(QStringLiteral("Caches")));
        // Detection is switched on during the launch, before its decision two seconds on.
        PZ_MemoryDetectionManage::shareInstance().setShowMD(true);
        PZCommonToolModule::registerModule();
        QNPublicClasses::registerTestTool();
        QTRY_VERIFY(PZ_MemoryDetectionManage::shareInstance().hooksDecided());
        QVERIFY(PZ_MemoryDetectionManage::shareInstance().hooksInstalled());
    }
    void cleanupTestCase()
    {
        PZ_MemoryDetectionManage::shareInstance().setShowMD(false);
        m_stage.finish();
    }
    void init()
    {
        // A case that failed while the clock stood still leaves it running again.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        PZ_MemoryDetectionManage::shareInstance().setShowMD(true);
        if (!PZ_MemoryDetectionManage::shareInstance().hooksInstalled()) {
            PZ_MemoryDetectionManage::shareInstance().resetHooksForTesting();
            PZ_MemoryDetectionManage::shareInstance().decideHooksAfterLaunch();
            QTRY_VERIFY(PZ_MemoryDetectionManage::shareInstance().hooksInstalled());
        }
        QNTestToast::clearAll();
    }

    // --- the store's counts -----------------------------------------------------------------------

    // Steps: "+A" a page of A made, "-A" one destroyed.
    void storeCounts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("two made, one gone") << QStringList{"+A", "+A", "-A"} << QStringList{"A=1"};
        QTest::newRow("two made, both gone") << QStringList{"+A", "+A", "-A", "-A"} << QStringList();
        QTest::newRow("a class without a row") << QStringList{"-A"} << QStringList();
        QTest::newRow("classes apart, in the order first made") << QStringList{"+B", "+A", "+B", "-A"} << QStringList{"B=2"};
        QTest::newRow("three of A") << QStringList{"+A", "+A", "+A"} << QStringList{"A=3"};
    }
    void storeCounts()
    {
        QFETCH(QStringList, steps);
        auto &store = PZ_MD_SQLTool::shareInstance();
        for (const QString &step : steps) {
            const PZ_MemoryDetectionModel m = leakModel(step.mid(1));
            QVERIFY(step.startsWith(QLatin1Char('+')) ? store.insertToDB(m) : store.delegateToDB(m));
        }
        QTEST(leakRows(), "rows");
    }

    void aRowKeepsItsFirstTitleAndKind()
    {
        auto &store = PZ_MD_SQLTool::shareInstance();
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("A"), QString(), QStringLiteral("code"))));
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("A"), QStringLiteral("later"), QStringLiteral("xib"))));
        QList<PZ_MemoryDetectionModel> rows = store.checkAllModelFromDB();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().vcInitType, QStringLiteral("code"));
        QCOMPARE(rows.first().vcTitle, QString());
        QCOMPARE(rows.first().count, 2);
        // A title with quotes and a statement's characters is stored as it is.
        const QString odd = QStringLiteral("O'Brien's \"page\"; DROP TABLE MD; --");
        QVERIFY(store.updateTitleToDB(leakModel(QStringLiteral("A"), odd)));
        QCOMPARE(store.checkAllModelFromDB().first().vcTitle, odd);
        // An empty title leaves it; a class without a row gets none.
        QVERIFY(!store.updateTitleToDB(leakModel(QStringLiteral("A"), QString())));
        QVERIFY(store.updateTitleToDB(leakModel(QStringLiteral("Z"), QStringLiteral("t"))));
        QCOMPARE(leakRows(), QStringList{"A=2"});
        QCOMPARE(store.checkAllModelFromDB().first().vcTitle, odd);
        // Switching on again empties the store.
        PZ_MemoryDetectionManage::shareInstance().setShowMD(true);
        QCOMPARE(leakRows(), QStringList());
    }

    // --- pages as they are made and destroyed -------------------------------------------------------

    void pagesAreCountedByClass()
    {
        auto *first = new LeakProbePage;
        auto *second = new LeakProbePage;
        auto *other = new OtherLeakProbePage;
        QTRY_VERIFY(leakRows().contains(QStringLiteral("LeakProbePage=2")));
        QVERIFY(leakRows().contains(QStringLiteral("OtherLeakProbePage=1")));
        delete first;
        QVERIFY(leakRows().contains(QStringLiteral("LeakProbePage=1")));
        delete second;
        delete other;
        QVERIFY(!leakRows().join(QLatin1Char(',')).contains(QStringLiteral("LeakProbePage")));
        // The list itself is never counted.
        auto *list = new PZ_MDListController;
        auto *probe = new LeakProbePage;
        QTRY_VERIFY(leakRows().contains(QStringLiteral("LeakProbePage=1")));
        QVERIFY(!leakRows().join(QLatin1Char(',')).contains(QStringLiteral("PZ_MDListController")));
        delete probe;
        delete list;
    }

    // The hooks are decided once, two seconds after the launch: on then, pages made from then on
    // are counted; off then, nothing is ever counted, even once detection is switched on.
    void theHooksAreDecidedTwoSecondsAfterTheLaunch_data()
    {
        QTest::addColumn<bool>("onAtTheDecision");
        QTest::newRow("on at the decision") << true;
        QTest::newRow("off at the decision, on later") << false;
    }
    void theHooksAreDecidedTwoSecondsAfterTheLaunch()
    {
        QFETCH(bool, onAtTheDecision);
        auto &manage = PZ_MemoryDetectionManage::shareInstance();
        PZAnimationClock::setManual(true);
        manage.resetHooksForTesting();
        manage.setShowMD(onAtTheDecision);
        manage.decideHooksAfterLaunch();
        PZAnimationClock::advance(1.9);
        QVERIFY(!manage.hooksDecided());
        // Made before the decision: no hook saw it.
        auto *early = new LeakProbePage;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::processEvents();
        PZAnimationClock::advance(0.2);
        QVERIFY(manage.hooksDecided());
        QCOMPARE(manage.hooksInstalled(), onAtTheDecision);
        manage.setShowMD(true);
        auto *late = new OtherLeakProbePage;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::processEvents();
        const QStringList rows = leakRows();
        QVERIFY(!rows.contains(QStringLiteral("LeakProbePage=1")));
        QCOMPARE(rows.contains(QStringLiteral("OtherLeakProbePage=1")), onAtTheDecision);
        delete early;
        delete late;
        PZAnimationClock::setManual(false);
        // The rest of the run with the hooks in effect.
        manage.resetHooksForTesting();
        manage.decideHooksAfterLaunch();
        QTRY_VERIFY(manage.hooksInstalled());
    }

    void aPageOnScreenNamesItsRowAndOffCountsNothing()
    {
        auto *page = new LeakProbePage;
        page->setWindowTitle(QStringLiteral("探针页"));
        m_stage.push(page);
        QTRY_VERIFY(page->isVisible() && !m_stage.navigation()->isTransitionRunning());
        QTRY_VERIFY(leakRows().contains(QStringLiteral("LeakProbePage=1")));
        QList<PZ_MemoryDetectionModel> rows = PZ_MD_SQLTool::shareInstance().checkAllModelFromDB();
        QCOMPARE(rows.first().vcTitle, QStringLiteral("探针页"));
        QCOMPARE(rows.first().vcInitType, QStringLiteral("code"));
        // Off: pages made now are not counted.
        PZ_MemoryDetectionManage::shareInstance().setShowMD(false);
        auto *uncounted = new OtherLeakProbePage;
        // Counted pages are counted on the next pass; one marker page made once back on shows it ran.
        PZ_MemoryDetectionManage::shareInstance().setShowMD(true);
        auto *marker = new LeakProbePage;
        QTRY_VERIFY(leakRows().contains(QStringLiteral("LeakProbePage=1")));
        QVERIFY(!leakRows().join(QLatin1Char(',')).contains(QStringLiteral("OtherLeakProbePage")));
        delete uncounted;
        delete marker;
    }

    // A row's title is the one its first page had as it was made (normally none), not the one it
    // was given right after; a later appearance names it.
    void aRowsTitleIsTheOneAtCreation()
    {
        auto *page = new LeakProbePage;
        page->setWindowTitle(QStringLiteral("稍后的标题"));
        QTRY_VERIFY(leakRows().contains(QStringLiteral("LeakProbePage=1")));
        QCOMPARE(PZ_MD_SQLTool::shareInstance().checkAllModelFromDB().first().vcTitle, QString());
        delete page;
    }

    // The launch holds the store until its first scene is on screen: pages are counted all the
    // same, and the store learns every step, in order, once released.
    void aHeldStoreLearnsEveryStepOnRelease()
    {
        auto &manage = PZ_MemoryDetectionManage::shareInstance();
        auto &store = PZ_MD_SQLTool::shareInstance();
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("Earlier"))));
        manage.holdStore();
        // A new run while held: neither emptied nor counted until the release.
        manage.setShowMD(true);
        auto *first = new LeakProbePage;
        auto *second = new LeakProbePage;
        auto *other = new OtherLeakProbePage;
        other->setWindowTitle(QStringLiteral("另一页"));
        // Pages are counted on the event loop's next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        manage.pageAppeared(other);
        delete first;
        QCOMPARE(leakRows(), QStringList{"Earlier=1"});
        manage.releaseStore();
        QVERIFY(!manage.isStoreHeld());
        QCOMPARE(leakRows(), (QStringList{"LeakProbePage=1", "OtherLeakProbePage=1"}));
        const QList<PZ_MemoryDetectionModel> rows = store.checkAllModelFromDB();
        QCOMPARE(rows.last().vcTitle, QStringLiteral("另一页"));
        // Released, the store follows the pages at once.
        delete second;
        QCOMPARE(leakRows(), QStringList{"OtherLeakProbePage=1"});
        delete other;
    }

    // The launch holds the store before the tool table said whether detection is on: pages are
    // followed from the hold, and the table's answer after the first paint keeps them or not.
    void aLaunchHoldWaitsForTheSwitch_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("switched on while held") << true << QStringList{"LeakProbePage=1", "OtherLeakProbePage=1"};
        QTest::newRow("never switched on") << false << QStringList{"Earlier=1"};
    }
    void aLaunchHoldWaitsForTheSwitch()
    {
        QFETCH(bool, switchedOn);
        auto &manage = PZ_MemoryDetectionManage::shareInstance();
        QVERIFY(PZ_MD_SQLTool::shareInstance().insertToDB(leakModel(QStringLiteral("Earlier"))));
        manage.setShowMD(false);
        manage.holdStore();
        auto *first = new LeakProbePage;
        auto *second = new LeakProbePage;
        auto *other = new OtherLeakProbePage;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        delete first;
        if (switchedOn)
            manage.setShowMD(true);
        QCOMPARE(leakRows(), QStringList{"Earlier=1"});
        manage.releaseStore();
        QTEST(leakRows(), "rows");
        QCOMPARE(manage.showMD(), switchedOn);
        // Afterwards the store follows the pages only when detection is on.
        delete second;
        QCOMPARE(leakRows(), switchedOn ? QStringList{"OtherLeakProbePage=1"} : QStringList{"Earlier=1"});
        delete other;
    }

    // --- the list ----------------------------------------------------------------------------------

    void theListFromTheTestTools()
    {
        auto &store = PZ_MD_SQLTool::shareInstance();
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("FirstPage"), QStringLiteral("一"))));
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("SecondPage"))));
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("SecondPage"))));
        QVERIFY(store.insertToDB(leakModel(QStringLiteral("ThirdPage"))));
        LeakToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        QN_TAP(button);
        PZSwitchEntranceSettingsController *tools = nullptr;
        QTRY_VERIFY((tools = qobject_cast<PZSwitchEntranceSettingsController *>(m_stage.navigation()->topViewController()))
                    && !m_stage.navigation()->isTransitionRunning());
        QN_SETTLE(tools->tableView());
        // "内存监控" in the bundled table.
        QN_TAP_ROW(tools->tableView(), {0, 3});
        PZ_MDListController *list = nullptr;
        QTRY_VERIFY((list = qobject_cast<PZ_MDListController *>(m_stage.navigation()->topViewController())) && list->isVisible()
                    && !m_stage.navigation()->isTransitionRunning());
        QCOMPARE(list->windowTitle(), QStringLiteral("内存检测列表"));
        // The tool list's page and others made meanwhile may be counted too: the fixture rows
        // come last in the store, so first on the page.
        PZ_MDListControllerCell *top = nullptr;
        QTRY_VERIFY((top = qobject_cast<PZ_MDListControllerCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}))));
        const QList<PZ_MemoryDetectionModel> &rows = list->dataList();
        QCOMPARE(top->vcNamelabel()->text(), rows.last().vcName);
        auto cellOf = [&](int row) {
            return qobject_cast<PZ_MDListControllerCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
        };
        int third = -1;
        for (int row = 0; row < list->tableView()->totalRows(); ++row) {
            if (cellOf(row) && cellOf(row)->vcNamelabel()->text() == QLatin1String("ThirdPage"))
                third = row;
        }
        QVERIFY(third >= 0);
        QCOMPARE(cellOf(third + 1)->vcNamelabel()->text(), QStringLiteral("SecondPage"));
        QCOMPARE(cellOf(third + 1)->countLabel()->text(), QStringLiteral("2"));
        QCOMPARE(cellOf(third + 2)->vcNamelabel()->text(), QStringLiteral("FirstPage"));
        QCOMPARE(cellOf(third + 2)->VCTitleNameLabel()->text(), QStringLiteral("一"));
        QCOMPARE(cellOf(third + 2)->vcInitTypeLabel()->text(), QStringLiteral("code"));
        QCOMPARE(cellOf(third + 2)->indicateColour(), QColor(Qt::red));
        // Held down: the class name is copied and the page says so.
        QGuiApplication::clipboard()->clear();
        QWidget *content = cellOf(third + 1)->contentView();
        QN_REACHABLE(content);
        QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, content->rect().center());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SecondPage"));
        QTest::mouseRelease(content, Qt::LeftButton, Qt::NoModifier, content->rect().center());
        // The confirmation is an alert without a title that closes itself about a second later.
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = m_stage.window()->findChild<QNAlertController *>()) && alert->isVisible());
        QCOMPARE(alert->title(), QString());
        QCOMPARE(alert->message(), QStringLiteral("复制VCM名字成功"));
        QVERIFY(alert->buttons().isEmpty());
        QVERIFY(!QNTestToast::consume(QStringLiteral("复制VCM名字成功")));
        QTRY_VERIFY(!m_stage.window()->findChild<QNAlertController *>());
        delete button;
    }

    void aCountOfZeroShowsGreen()
    {
        PZ_MDListControllerCell cell;
        PZ_MemoryDetectionModel m = leakModel(QStringLiteral("A"));
        m.count = 0;
        cell.setModel(m);
        QCOMPARE(cell.indicateColour(), QColor(Qt::green));
        QCOMPARE(cell.countLabel()->text(), QStringLiteral("0"));
        // An empty store: no rows.
        auto *list = m_stage.push(new PZ_MDListController);
        PZ_MemoryDetectionManage::shareInstance().setShowMD(true);
        list->loadData();
        QCOMPARE(list->tableView()->totalRows(), 0);
    }
};

QN_TEST_MAIN(tst_PZMemoryDetection)
#include "tst_PZMemoryDetection.moc"
