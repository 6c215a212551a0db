// Alerts and sheets in the app's own containers: after the user picks a tab, a page pushed on
// that tab's stack and a stack presented over it, the alert host comes up over the page on top
// and answers the page it was presented from.

#include "QNTestMain.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPresenPushPopManage.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
class AlertOverPagesTabBar : public QNTabBarViewController
{
    Q_OBJECT
public:
    QNBaseViewController *first = new QNBaseViewController;
    QNBaseViewController *second = new QNBaseViewController;

protected:
    void registerMiniApp() override {}
    void addAllChildVcs() override
    {
        addOneChildVc(first, QStringLiteral("工作台"), QStringLiteral("QNMWB_WorkBench_Nor"), QStringLiteral("QNMWB_WorkBench_Sel"));
        addOneChildVc(second, QStringLiteral("应用"), QStringLiteral("QNMWB_Apply_Nor"), QStringLiteral("QNMWB_Apply_Sel"));
    }
};
} // namespace

class tst_PZAlertOverPages : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<AlertOverPagesTabBar> m_tabs;
    QPointer<QNBaseViewController> m_pushed;
    int m_calls = 0;
    int m_index = 0;

    PZAlertController::ActionBlock recorder()
    {
        return [this](PZButton *, int index) {
            ++m_calls;
            m_index = index;
        };
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        QVERIFY(m_harness.reset());
        m_calls = 0;
        m_index = 0;
        m_tabs = new AlertOverPagesTabBar;
        m_harness.setRoot(m_tabs);
        QVERIFY(QNTestInput::settle(m_tabs->tabBarButtons().value(1)));
        QN_TAP(m_tabs->tabBarButtons().at(1));
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(m_tabs->second);
        QVERIFY(stack);
        QTRY_COMPARE(m_tabs->selectedViewController(), static_cast<QWidget *>(stack));
        m_pushed = new QNBaseViewController;
        stack->pushViewController(m_pushed, false);
        QTRY_VERIFY(!stack->isTransitionRunning() && !stack->viewTransitionInProgress());
        QCOMPARE(stack->topViewController(), static_cast<QWidget *>(m_pushed));
    }

    void cleanup() { QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty()); }

    // Selected tab → top of its stack: the alert answers the pushed page and its cancel reports -2.
    void alertOverThePushedPage()
    {
        QPointer<PZAlertController> alert = PZAlertController::alertWithTitle(
            QStringLiteral("提示"), QStringLiteral("确定删除吗？"), QStringLiteral("取消"), QStringLiteral("确定"), recorder());
        QTRY_VERIFY(alert->isShowIng());
        QN_SETTLE(alert->cancelButton());
        QCOMPARE(alert->presentingViewController(), static_cast<QWidget *>(m_pushed));
        QCOMPARE(alert->window(), m_harness.window());
        QN_TAP(alert->cancelButton());
        QTRY_VERIFY(!alert);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_index, -2);
    }

    // A stack presented over the pushed page: the sheet answers that stack's top page; a tap
    // above the sheet reports -2.
    void sheetOverAPresentedStack()
    {
        auto *presentedRoot = new QNBaseViewController;
        auto *presented = new QNNavigationViewController(presentedRoot);
        QNPresenPushPopManage manage;
        bool done = false;
        manage.presentViewController(m_pushed, presented, false, [&done] { done = true; }, false);
        QTRY_VERIFY(done);
        QPointer<PZAlertController> sheet = PZAlertController::sheetWithActions(
            {QStringLiteral("拍照"), QStringLiteral("从相册选择")}, QStringLiteral("取消"), recorder());
        QTRY_VERIFY(sheet->isShowIng());
        QN_SETTLE(sheet->tapArea());
        QCOMPARE(sheet->presentingViewController(), static_cast<QWidget *>(presentedRoot));
        QN_TAP(sheet->tapArea());
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_index, -2);
        delete presented;
    }
};

QN_TEST_MAIN(tst_PZAlertOverPages)
#include "tst_PZAlertOverPages.moc"
