// The page on screen as PZCurrentActiveVC answers it, over stacks, tab bars, presented stacks
// and plain containers; and the page-class broadcast "ClassNameNotification_key".

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZCurrentActiveVC.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPresenPushPopManage.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "UIViewController_ClassName.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Q_OBJECT gives this empty subclass its own meta-object. Without it, metaObject()->className()
// would answer "QNBaseViewController" and the rows below could not tell the pages apart.
class CurrentPageFirst : public QNBaseViewController
{
    Q_OBJECT
};
class CurrentPageSecond : public QNBaseViewController
{
    Q_OBJECT
};
// A page that shows child pages side by side, as a paged menu does: answered itself.
class CurrentPagePaged : public QNBaseViewController
{
    Q_OBJECT
public:
    CurrentPagePaged()
    {
        // The child has the class other rows expect as their answer, so a search that went down
        // into children would report "CurrentPageSecond" and fail the row.
        child = new CurrentPageSecond;
        child->setParent(this);
    }
    CurrentPageSecond *child = nullptr;
};
} // namespace

class tst_PZCurrentPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Names received since init() last cleared the list, in posting order; broadcast() relies on
    // that order.
    QStringList m_names;
    QObject m_listener;

    // Wraps the page in a stack of its own and presents that stack from the given widget. The
    // stack is not returned; a caller that needs it again looks it up from the page, as shape 4
    // does.
    void present(QWidget *from, QWidget *page)
    {
        auto *stack = new QNNavigationViewController(page);
        auto *manage = new QNPresenPushPopManage(stack);
        manage->presentViewController(from, stack, false, {}, false);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        UIViewController_ClassName::install();
        // Registered once for the whole run, so the listener is already in place while the
        // broadcast is still off, and an empty m_names really means that nothing was posted.
        QNNotificationCenter::defaultCenter().addObserver(&m_listener, UIViewController_ClassName::kNotificationName,
                                                          [this](const QNNotification &n) { m_names << n.object.toString(); });
    }
    void cleanupTestCase()
    {
        // The switch is static state, and a failed check in broadcast() returns before that test
        // turns it off itself.
        UIViewController_ClassName::displayClassName(false);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Cleared after the reset, so a name posted while the stage is being reset does not count
        // towards the next test.
        m_names.clear();
    }

    // Each case builds a root and answers with the class of the page expected on screen.
    void currentPage_data()
    {
        // The number picks the case in currentPage()'s switch, so a new row needs a matching case
        // there.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tab bar, selected stack of two pages: the top one") << 0 << "CurrentPageSecond";
        QTest::newRow("a stack presented over a plain root page: its page") << 1 << "CurrentPageSecond";
        QTest::newRow("a tab bar that presented a stack: the tab rule first") << 2 << "CurrentPageFirst";
        QTest::newRow("a paged container: itself, not its children") << 3 << "CurrentPagePaged";
        QTest::newRow("a presented stack that was dismissed: the page under it") << 4 << "CurrentPageFirst";
    }
    void currentPage()
    {
        QFETCH(int, shape);
        QFETCH(QString, expected);
        switch (shape) {
        case 0: {
            auto *tabs = new QNTabBarViewController;
            // The first tab holds a plain base page: an answer that ignored the selected tab would
            // read "QNBaseViewController", and one that took the bottom of the selected stack
            // "CurrentPageFirst".
            tabs->addOneChildVc(new QNBaseViewController, "一", QString(), QString());
            tabs->addOneChildVc(new CurrentPageFirst, "二", QString(), QString());
            m_stage.setRoot(tabs);
            tabs->setSelectedIndex(1);
            tabs->viewControllers().at(1)->pushViewController(new CurrentPageSecond, false);
            break;
        }
        case 1: {
            auto *root = new CurrentPageFirst;
            m_stage.setRoot(root);
            QN_SETTLE(root);
            present(root, new CurrentPageSecond);
            break;
        }
        // Same presentation as shape 1, but from a tab bar: the answer is the selected tab's page,
        // CurrentPageFirst, although CurrentPageSecond was presented over it.
        case 2: {
            auto *tabs = new QNTabBarViewController;
            tabs->addOneChildVc(new CurrentPageFirst, "一", QString(), QString());
            m_stage.setRoot(tabs);
            QN_SETTLE(tabs);
            present(tabs, new CurrentPageSecond);
            break;
        }
        case 3:
            m_stage.setRoot(new CurrentPagePaged);
            break;
        case 4: {
            auto *root = new CurrentPageFirst;
            m_stage.setRoot(root);
            QN_SETTLE(root);
            auto *second = new CurrentPageSecond;
            present(root, second);
            // The expected answer is also the page from before the presentation, so without this
            // wait the row could pass with the second page never shown.
            QTRY_VERIFY(second->isVisible());
            QNNavigationViewController::navigationControllerOf(second)->pushDismiss();
            break;
        }
        }
        // The next line dereferences the answer, so a page must exist first. Both checks retry,
        // which allows for a page that arrives a little late.
        QTRY_VERIFY(PZCurrentActiveVC::getCurrentVC());
        QTRY_COMPARE(QString::fromLatin1(PZCurrentActiveVC::getCurrentVC()->metaObject()->className()), expected);
    }

    void noPageGivesNone()
    {
        // Both a null start and a stack without pages must give null, not the empty stack itself.
        QCOMPARE(PZCurrentActiveVC::recursiveFindCurrentShowViewControllerFromViewController(nullptr), nullptr);
        QNNavigationViewController empty;
        QCOMPARE(PZCurrentActiveVC::recursiveFindCurrentShowViewControllerFromViewController(&empty), nullptr);
    }

    void broadcast()
    {
        auto *navigation = new QNNavigationViewController(new QNBaseViewController);
        m_stage.setRoot(navigation);
        QN_SETTLE(navigation);
        // Off: appearing pages post nothing.
        navigation->pushViewController(new CurrentPageFirst, false);
        // Waits until a page is visible, so the empty list checked next is not just read too
        // early.
        QTRY_VERIFY(PZCurrentActiveVC::getCurrentVC() && PZCurrentActiveVC::getCurrentVC()->isVisible());
        QCOMPARE(m_names, QStringList());
        // On through the base page class: its own name once, then each page's concrete class.
        UIViewController_ClassName::displayClassName(true);
        // Compared without retrying: the name must have been posted by the time
        // displayClassName(true) returns.
        QCOMPARE(m_names, QStringList{"QNBaseViewController"});
        navigation->pushViewController(new CurrentPageSecond, false);
        // value(1) gives an empty string while the list has one entry, so the retry can poll
        // before the second name arrives.
        QTRY_COMPARE(m_names.value(1), QStringLiteral("CurrentPageSecond"));
        // Off again: the class-name view (tag 20096) leaves the main window.
        auto *nameView = new QWidget(m_stage.window());
        nameView->setProperty("tag", UIViewController_ClassName::kClassNameViewTag);
        // Turns null if the view is deleted, so the check below accepts either a deleted view or
        // one merely taken out of its parent.
        QPointer<QWidget> guard(nameView);
        UIViewController_ClassName::displayClassName(false);
        QVERIFY(!guard || !guard->parentWidget());
        // Counted from here because names from the switched-on phase are still in the list.
        const qsizetype before = m_names.size();
        navigation->pushViewController(new CurrentPageFirst, false);
        QCOMPARE(m_names.size(), before);
    }

    void rejectedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("posted");
        QTest::newRow("keyboard dock") << "UISystemKeyboardDockController" << false;
        QTest::newRow("input window") << "UIInputWindowController" << false;
        QTest::newRow("navigation") << "UINavigationController" << false;
        QTest::newRow("rotation") << "UIApplicationRotationFollowingControllerNoTouches" << false;
        QTest::newRow("alert") << "UIAlertController" << false;
        QTest::newRow("an ordinary page") << "ECOrderListController" << true;
    }
    void rejectedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, posted);
        // Asks the filter directly with plain strings, so the UIKit names need no page classes
        // behind them.
        QCOMPARE(UIViewController_ClassName::needDisplay(name), posted);
    }
};

QN_TEST_MAIN(tst_PZCurrentPage)
#include "tst_PZCurrentPage.moc"
