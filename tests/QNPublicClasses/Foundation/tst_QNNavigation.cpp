/*
 * Drives a navigation stack as users and openers do: pushes and pops, taps on the back item, drags
 * from the left edge, pages opened by class name with parameters, and stacks presented over a host
 * page. The small pages at the top record what reaches them, so a test can tell whether a page was
 * asked before it was popped and which parameters it took. Animated moves are brought to their end
 * before the result is checked, and pages a stack lets go are deleted later, so flushDeletes()
 * comes before a check that one is gone. The class registry, log sink, animation clock and
 * mini-app service are shared by the process, so a test that changes one of the last three has it
 * put back, by itself or in cleanup().
 */
#include "QNTestMain.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMiniAppService.h"
#include "PZAnimationClock.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNPresenPushPopManage.h"
#include "QNTestNavigation.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"

#include <QImage>
#include <cstdlib>
#include <functional>
#include <memory>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// A page that takes the back action over.
class GuardedPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // Invokable, so it can be found and called by name through the meta-object. It only records
    // the call and leaves the stack alone, which is why a guarded page is still there after the
    // back action.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush)
    {
        ++asked;
        lastNav = nav;
        lastPresenPush = isPresenPush;
    }
    int asked = 0;
    QNNavigationViewController *lastNav = nullptr;
    bool lastPresenPush = false;
};

// Both properties are writable, but the page's hand-off names only customerModel. A change of
// customerTag would mean that a dotted key was written straight to the object.
class CustomerViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString customerModel MEMBER customerModel)
    Q_PROPERTY(QString customerTag MEMBER customerTag)
public:
    QString customerModel;
    QString customerTag;
};

// A page pushed by class name: its hand-off declares "orderNo", "count" and
// "viewModel.customerModel"; "note" and the view model's "customerTag" are writable but no keys.
class JumpTargetPage : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QObject *viewModel READ viewModel CONSTANT)
public:
    // The initial values are what a page gets when a key is absent or its value does not convert.
    struct Args
    {
        QString orderNo;
        int count = 0;
        QString customerModel;
    };
    // Each take() names one declared key together with the field it fills, so this list is the
    // whole of what an opener can set. A new parameter needs a line here and one in setArgs().
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr)
    {
        Args args;
        QNHandOffMap map(params);
        map.take("orderNo", args.orderNo);
        map.take("count", args.count);
        map.take("viewModel.customerModel", args.customerModel);
        // A caller that wants just the values leaves the pointer out; one that reports dropped
        // keys needs the list to tell taken from untaken.
        if (taken)
            *taken = map.taken();
        return args;
    }
    // Invokable, so an opener that holds the page as a plain QWidget can reach it by name.
    // PropertyOnlyPage has no such method and so gets nothing set.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    // Assigns every field, so a key that was not handed over puts the default back and does not
    // keep an earlier value.
    void setArgs(const Args &args)
    {
        orderNo = args.orderNo;
        count = args.count;
        m_viewModel->customerModel = args.customerModel;
    }
    Q_INVOKABLE explicit JumpTargetPage(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QObject *viewModel() const { return m_viewModel; }
    QString orderNo;
    int count = 0;
    QString note;
    // Created without a parent, so Qt does not delete it with the page; the destructor below has
    // to.
    CustomerViewModel *m_viewModel = new CustomerViewModel;
    ~JumpTargetPage() override { delete m_viewModel; }
};

// A page with writable properties and no hand-off: an opener by name sets none of them.
class PropertyOnlyPage : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
public:
    Q_INVOKABLE explicit PropertyOnlyPage(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QString orderNo;
};

// A service that does have a page for every name, installed by the mini-app test after it has seen
// what happens without one. The call is still recorded, and the page is returned without a parent
// for the stack to take over.
class PageService : public QNMiniAppService
{
public:
    QWidget *pageNamed(const QString &name, const QString &title) override
    {
        record("pageNamed", {name, title});
        auto *page = new QWidget;
        page->setWindowTitle(title);
        return page;
    }
};

// deleteLater() waits for the event loop, which a test function does not return to between its
// checks. Sending the deferred deletes for all objects here lets a QPointer show at once whether
// something was let go.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using QNTestNavigation::finishTransition;

// The keys the one log line about `page` names as dropped, sorted; {"<lines: n>"} unless one line.
QStringList droppedKeys(const QStringList &log, const char *page)
{
    // For a line holding "JumpTargetPage takes no note, styleSheet, dropped", the result is
    // {"note", "styleSheet"}.
    const QStringList lines = log.filter(QStringLiteral("%1 takes no ").arg(QLatin1String(page)));
    // The marker makes a failed comparison print how many lines there were, where an empty list
    // would look like a page that dropped nothing.
    if (lines.size() != 1)
        return {QStringLiteral("<lines: %1>").arg(lines.size())};
    const QString &line = lines.first();
    // 10 is the length of " takes no " with both its spaces, so the cut starts at the first key.
    const qsizetype from = line.indexOf(QLatin1String(" takes no ")) + 10;
    const qsizetype to = line.indexOf(QLatin1String(", dropped"), from);
    QStringList keys = line.mid(from, to - from).split(QStringLiteral(", "));
    // Sorted so that the expected lists do not depend on the order in which the log names the
    // keys.
    keys.sort();
    return keys;
}

// Null both when the page has no left item and when that item shows something other than a
// QNButton, so a test can use it to check that there is no back button.
QNButton *backButtonOf(QWidget *page)
{
    QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
    return item ? qobject_cast<QNButton *>(item->customView()) : nullptr;
}

// The darkest pixel of what a widget draws: for dark text on a light bar, the text's own colour.
QColor darkestPixelOf(QWidget *widget)
{
    // grab() paints the widget on the spot, so a state set just before is already in the picture.
    // Smoothed glyph edges blend into the background and come out lighter; the darkest pixel comes
    // from the inside of a stroke.
    const QImage image = widget->grab().toImage();
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    return darkest;
}

bool closeColours(const QColor &a, const QColor &b)
{
    // Leaves room for strokes too thin to reach the full colour: against #000000, #181818 (24 per
    // channel) still passes and #191919 does not. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 && std::abs(a.blue() - b.blue()) <= 24;
}

// The events go straight to the area without a search for the widget under the pointer, so an area
// that is hidden receives them too. They are handled before the function returns; a slide they
// start may still be running.
void sendDrag(QWidget *area, int fromX, int toX)
{
    const QPoint from(fromX, 100);
    const QPoint to(toX, 100);
    QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &press);
    // Qt describes a move with no button as its cause and the held one in the buttons state; a
    // release is the other way round, with nothing held any more.
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(area, &release);
}
} // namespace

class tst_QNNavigation : public QObject
{
    Q_OBJECT
private slots:
    // Opening by class name finds only registered classes; an unregistered name is passed to the
    // mini-app service, as "pages/index" is below.
    void initTestCase()
    {
        QNClassRegistry::instance().registerClass<JumpTargetPage>();
        QNClassRegistry::instance().registerClass<PropertyOnlyPage>();
    }
    void cleanup()
    {
        // A failing check leaves its test at once, so presentationSlides() may not reach its own
        // reset, and later animations would then stand still.
        PZAnimationClock::setManual(false);
        flushDeletes();
        // Takes PageService out again, so that later tests do not get a page for every name.
        QNMiniAppService::install(nullptr);
    }

    // --- the stack
    void pushAndPopWithoutAnimation()
    {
        auto *root = new QNBaseViewController;
        QNNavigationViewController nav(root);
        QCOMPARE(nav.topViewController(), root);
        QVERIFY(!backButtonOf(root)); // the root of a plain stack has no back item

        auto *second = new QNBaseViewController;
        second->setWindowTitle("详情");
        nav.pushViewController(second, false);
        QCOMPARE(nav.viewControllers(), (QList<QWidget *>{root, second}));
        QCOMPARE(QNNavigationViewController::navigationControllerOf(second), &nav);
        QVERIFY(backButtonOf(second));
        QVERIFY(QNNavigationViewController::hidesBottomBarWhenPushed(second));
        QCOMPARE(nav.navigationBar()->title(), QString("详情"));

        // Pushing a page that is already there changes nothing; a second entry would put one
        // widget on the stack twice.
        nav.pushViewController(second, false); // already on the stack
        QCOMPARE(nav.viewControllers().size(), 2);

        // Popping hands back a page that is still alive but due for deletion. It can be compared
        // here, before flushDeletes(), and not after.
        QPointer<QWidget> popped = nav.popViewControllerAnimated(false);
        QCOMPARE(popped.data(), second);
        QCOMPARE(nav.topViewController(), root);
        flushDeletes();
        QVERIFY(!popped); // the stack owned it
        QVERIFY(!nav.popViewControllerAnimated(false)); // the root stays
    }

    void popToRootAndSetViewControllers()
    {
        auto *root = new QNBaseViewController;
        QNNavigationViewController nav(root);
        auto *a = new QNBaseViewController;
        auto *b = new QNBaseViewController;
        auto *c = new QNBaseViewController;
        for (QWidget *p : {a, b, c})
            nav.pushViewController(p, false);
        // The removed pages come back from the bottom up, without the target. Popping to the page
        // already on top removes nothing, hence the empty list below.
        QCOMPARE(nav.popToViewController(a, false), (QList<QWidget *>{b, c}));
        QCOMPARE(nav.topViewController(), a);
        QVERIFY(nav.popToViewController(a, false).isEmpty());

        QPointer<QWidget> gone = a;
        auto *d = new QNBaseViewController;
        // The root is in both the old and the new list and has to survive the change; page a is
        // missing from the new one, so the stack lets it go.
        nav.setViewControllers({root, d}, false);
        QCOMPARE(nav.viewControllers(), (QList<QWidget *>{root, d}));
        flushDeletes();
        QVERIFY(!gone);
        // Goes from {root, d} to {root}, so one page is returned.
        QCOMPARE(nav.popToRootViewControllerAnimated(false).size(), 1);
    }

    // --- back decision
    void backDecision_data()
    {
        QTest::addColumn<bool>("pageDecides");
        QTest::addColumn<int>("expectedDepth");
        QTest::addColumn<int>("expectedAsked");
        QTest::newRow("page with navBackAction stays") << true << 2 << 1;
        QTest::newRow("plain page is popped") << false << 1 << 0;
    }
    void backDecision()
    {
        QFETCH(bool, pageDecides);
        QFETCH(int, expectedDepth);
        QFETCH(int, expectedAsked);
        QNNavigationViewController nav(new QNBaseViewController);
        auto *guarded = new GuardedPage;
        // The guarded page is made in either case and deleted at once when the plain one is used.
        // From then on guarded dangles, which is why the checks at the end sit behind pageDecides.
        QWidget *page = pageDecides ? static_cast<QWidget *>(guarded) : new QNBaseViewController;
        if (!pageDecides)
            delete guarded;
        nav.pushViewController(page, false);
        nav.resize(375, 600);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        QNButton *back = backButtonOf(page);
        QVERIFY(back);
        QVERIFY(back->isVisible());
        QN_TAP(back);
        QCOMPARE(nav.viewControllers().size(), expectedDepth);
        // In the plain case this deletes the popped page and its back button, so neither may be
        // used below.
        flushDeletes();
        if (pageDecides) {
            QCOMPARE(guarded->asked, expectedAsked);
            QCOMPARE(guarded->lastNav, &nav);
            QVERIFY(!guarded->lastPresenPush);
        }
    }

    // --- the transition guard
    void doubleAnimatedPushKeepsOne()
    {
        // While one animated push runs, another push or pop is turned away, and a quick double tap
        // on a row opens one page.
        QNNavigationViewController nav(new QNBaseViewController);
        auto *first = new QNBaseViewController;
        auto *second = new QNBaseViewController;
        nav.pushViewController(first, true);
        QVERIFY(nav.viewTransitionInProgress());
        nav.pushViewController(second, true);
        QCOMPARE(nav.viewControllers().size(), 2);
        QVERIFY(!nav.popViewControllerAnimated(true)); // pop during the push does nothing
        QVERIFY(nav.popToRootViewControllerAnimated(true).isEmpty());
        QCOMPARE(nav.topViewController(), first);
        // The refused push did not take the page over, so it still belongs to the test and would
        // leak without this.
        delete second;
    }

    void guardComesDownWhenThePageAppears()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        nav.resize(375, 600);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        auto *page = new QNBaseViewController;
        // Connected after the stack is on screen and before the push, so the one signal it counts
        // is the pushed page's, as the argument check confirms.
        QSignalSpy appeared(&nav, &QNNavigationViewController::viewControllerDidAppear);
        nav.pushViewController(page, true);
        QVERIFY(finishTransition(nav));
        QVERIFY(!nav.viewTransitionInProgress());
        QCOMPARE(appeared.size(), 1);
        QCOMPARE(appeared.at(0).at(0).value<QWidget *>(), page);
        // An animated pop is refused while the guard is up, so a page coming back here shows that
        // the push really released it.
        QVERIFY(nav.popViewControllerAnimated(true));
        QVERIFY(finishTransition(nav));
        QCOMPARE(nav.viewControllers().size(), 1);
    }

    void guardComesDownWhenNoPageEverAppears()
    {
        // Never shown: no page can appear, yet navigation must not stay locked.
        QNNavigationViewController nav(new QNBaseViewController);
        nav.resize(375, 600);
        QSignalSpy appeared(&nav, &QNNavigationViewController::viewControllerDidAppear);
        nav.pushViewController(new QNBaseViewController, true);
        QVERIFY(nav.viewTransitionInProgress());
        // Nothing is on screen, so the end of the transition itself has to release the guard; the
        // signal count of 0 confirms that no appearance did it.
        QVERIFY(finishTransition(nav));
        QVERIFY(!nav.viewTransitionInProgress());
        QCOMPARE(appeared.size(), 0);
        auto *next = new QNBaseViewController;
        nav.pushViewController(next, false);
        QCOMPARE(nav.topViewController(), next);
    }

    void appearanceAloneAlsoReleasesTheGuard()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        auto *page = new QNBaseViewController;
        nav.pushViewController(page, true);
        QVERIFY(nav.viewTransitionInProgress());
        // Reports the appearance by hand while the slide is still running, so the guard can only
        // have come down because of this call.
        nav.viewDidAppear(page);
        QVERIFY(!nav.viewTransitionInProgress());
        auto *next = new QNBaseViewController; // accepted: the running slide is completed first
        nav.pushViewController(next, true);
        QCOMPARE(nav.viewControllers().size(), 3);
        QVERIFY(finishTransition(nav));
    }

    void nonAnimatedTransitionsNeverRaiseTheGuard()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        nav.pushViewController(new QNBaseViewController, false);
        nav.pushViewController(new QNBaseViewController, false);
        QCOMPARE(nav.viewControllers().size(), 3);
        QVERIFY(!nav.viewTransitionInProgress());

        // A refused pop at the root has no transition that could release the guard later. Had it
        // been raised here, navigation would stay locked.
        QNNavigationViewController lone(new QNBaseViewController);
        QVERIFY(!lone.popViewControllerAnimated(true)); // nothing to pop: the guard stays down
        QVERIFY(!lone.viewTransitionInProgress());
    }

    // --- drag back from the left edge
    void edgeDrag_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("expectedDepth");
        // The stack is 375 wide: 200 is more than half of that and 60 less than a sixth. The rows
        // show the two outcomes, not the exact distance where one turns into the other.
        QTest::newRow("long drag goes back") << false << 200 << 1;
        QTest::newRow("short drag stays") << false << 60 << 2;
        QTest::newRow("switched off by the page") << true << 200 << 2;
    }
    void edgeDrag()
    {
        QFETCH(bool, disabled);
        QFETCH(int, distance);
        QFETCH(int, expectedDepth);
        QNNavigationViewController nav(new QNBaseViewController);
        nav.resize(375, 600);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        auto *page = new QNBaseViewController;
        nav.pushViewController(page, false);
        // Set while the page is already on top: the drag area has to follow at once and not just
        // at the next push.
        QNNavigationViewController::setInteractivePopDisabled(page, disabled);
        QWidget *area = nav.edgeDragArea();
        QCOMPARE(area->isVisible(), !disabled);
        // With the pop switched off the area is hidden, yet sendDrag() still reaches it, so that
        // row also shows that a drag arriving there does not pop the page.
        sendDrag(area, 5, 5 + distance);
        // Either way something may still be moving: the page sliding out, or sliding back after a
        // drag that was too short.
        QVERIFY(finishTransition(nav));
        QCOMPARE(nav.viewControllers().size(), expectedDepth);
        if (expectedDepth == 2) // a page that stays is back in place
            QCOMPARE(page->pos(), QPoint(0, 0));
    }

    void edgeDragAsksThePage()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        nav.resize(375, 600);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        auto *page = new GuardedPage;
        nav.pushViewController(page, false);
        // At 295 points this is longer than the drag that pops a plain page, so the page stays
        // because it was asked, not because the drag was short.
        sendDrag(nav.edgeDragArea(), 5, 300);
        QCOMPARE(page->asked, 1);
        QCOMPARE(nav.viewControllers().size(), 2);
    }

    // --- bar looks
    void theme_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QColor>("title"); // invalid: no title colour set
        QTest::addColumn<QString>("backIcon");
        QTest::newRow("light") << 0u << QColor("#FFFFFF") << QColor("#1A1A1A") << "qn_navigtionbar_backBlack";
        QTest::newRow("dark") << 1u << QColor("#161922") << QColor("#FFFFFF") << "qn_navigtionbar_backWhite";
        // A type other than 0 and 1 gets the white bar and black icon of the light theme but
        // leaves the title colour unset, so titleColor() is empty and must not be dereferenced.
        QTest::newRow("other") << 2u << QColor("#FFFFFF") << QColor() << "qn_navigtionbar_backBlack";
    }
    void theme()
    {
        QFETCH(uint, type);
        QFETCH(QColor, bar);
        QFETCH(QColor, title);
        QFETCH(QString, backIcon);
        // Made without a root page: the theme applies to the bar and does not need a page on the
        // stack.
        QNNavigationViewController nav;
        QCOMPARE(nav.themeType(), 0u);
        nav.setThemeType(type);
        QCOMPARE(nav.navigationBar()->barColor(), bar);
        QCOMPARE(nav.navigationBar()->titleColor().has_value(), title.isValid());
        if (title.isValid())
            QCOMPARE(*nav.navigationBar()->titleColor(), title);
        QCOMPARE(nav.loadImageName(), backIcon);
        QCOMPARE(nav.loadHighImageName(), backIcon);
        QCOMPARE(nav.navigationBar()->titleLabel()->font().pixelSize(), 18);
        QVERIFY(nav.navigationBar()->titleLabel()->font().bold());
    }

    // The bar fills its rect with its colour: with an opaque colour it is an opaque widget (the
    // window paints nothing under it, nor paints it again while it stays as it was), and it
    // then covers every pixel of its rect; a see-through colour leaves it a transparent widget.
    void barIsOpaqueOnlyWithAnOpaqueColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("white") << QColor("#FFFFFF") << true;
        QTest::newRow("dark") << QColor("#161922") << true;
        QTest::newRow("half see-through") << QColor(255, 255, 255, 128) << false;
        // One step below full alpha already counts as see-through. Treated as opaque, the bar
        // would no longer have the window painted under it, and old pixels could show through.
        QTest::newRow("nearly opaque") << QColor(22, 25, 34, 254) << false;
        QTest::newRow("transparent") << QColor(Qt::transparent) << false;
        // An invalid QColor still reports an alpha of 255, so looking at alpha alone would take
        // this row for opaque.
        QTest::newRow("no colour") << QColor() << false;
    }
    void barIsOpaqueOnlyWithAnOpaqueColour()
    {
        QFETCH(QColor, color);
        QFETCH(bool, opaque);
        QNNavigationBar bar;
        QVERIFY(bar.testAttribute(Qt::WA_OpaquePaintEvent)); // white until told otherwise
        bar.resize(375, QNNavigationBar::kHeight);
        bar.setBarColor(color);
        QCOMPARE(bar.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        if (!opaque)
            return;
        // Starts fully transparent, so any pixel the bar fails to paint keeps an alpha below 255
        // and is named by its position.
        QImage drawn(bar.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        // DrawWindowBackground is left out on purpose: with it Qt would fill the background first
        // and hide gaps in the bar's own painting.
        bar.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(qAlpha(drawn.pixel(x, y)) == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // A window painted again shows what the same window painted whole shows, while the bar
    // keeps its drawing and when its title or colour changed.
    void windowPaintedAgainShowsAWholePaint()
    {
        auto *page = new QWidget;
        auto *text = new QLabel(QStringLiteral("页面内容"), page);
        text->move(20, 40);
        QNNavigationViewController nav(page);
        nav.resize(375, 812);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        QNNavigationBar *bar = nav.navigationBar();
        // The changes add up, each starting from what the last one left: a repaint with nothing
        // changed, then title, page text, an opaque dark bar, a see-through red one, a title
        // change on that see-through bar, and white again. Reordering them would lose the switches
        // between opaque and see-through.
        const std::function<void()> changes[] = {
            [] {},
            [bar] { bar->setTitle(QStringLiteral("订单管理")); },
            [text] { text->setText(QStringLiteral("另一段内容")); },
            [bar] { bar->setBarColor(QColor("#161922")); },
            [bar] { bar->setBarColor(QColor(255, 0, 0, 128)); },
            [bar] { bar->setTitle(QStringLiteral("客户管理")); },
            [bar] { bar->setBarColor(QColor("#FFFFFF")); },
        };
        int step = 0;
        for (const auto &change : changes) {
            change();
            // Paints at once, where update() would wait for the event loop and the comparison
            // would look at the window before the change.
            nav.repaint();
            QVERIFY2(QNTestFrames::difference(&nav).isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(QNTestFrames::difference(&nav))));
            ++step;
        }
    }

    // A text item on the bar: system font 16, drawn black, and in the theme's "kMain_four" when
    // it is disabled.
    void textItemsTakeTheBarItemLook()
    {
        // Loaded first, because the disabled colour is looked up in the current theme, both by the
        // button and by the expected value below.
        PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"));
        auto *page = new QWidget;
        auto *item = new QNBarButtonItem(QStringLiteral("完成"));
        // Set before the page enters a stack, so the item belongs to the page and the bar picks it
        // up when the page is shown.
        QNNavigationViewController::setRightBarButtonItem(page, item);
        QNNavigationViewController nav(page);
        nav.resize(375, 812);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        auto *button = qobject_cast<QNButton *>(item->customView());
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->window(), &nav);
        QVERIFY(!button->size().isEmpty());
        QCOMPARE(button->titleFont().pixelSize(), 16);

        const QColor normal = darkestPixelOf(button);
        QVERIFY2(closeColours(normal, QColor("#000000")), qPrintable(normal.name()));
        // The same button is measured twice, so the only difference between the two pictures is
        // its enabled state.
        button->setEnabled(false);
        const QColor disabled = darkestPixelOf(button);
        const QColor expected = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QVERIFY2(closeColours(disabled, expected), qPrintable(disabled.name() + " vs " + expected.name()));
    }

    // An item with its own view keeps its look.
    void customItemsKeepTheirLook()
    {
        QNNavigationViewController nav(new QWidget);
        auto *button = new QNButton;
        button->setTitle(QStringLiteral("保存"));
        button->setTitleColor(QColor("#FF0000"));
        QFont font;
        font.setPixelSize(13);
        button->setTitleFont(font);
        QNBarButtonItem item(button);
        // On a text item this look means a font of 16; an item with its own view has to come
        // through with its 13 points and its red.
        item.applyAppearance();
        QCOMPARE(button->titleFont().pixelSize(), 13);
        QCOMPARE(button->titleColorForState(QNControlState::Normal), QColor("#FF0000"));
    }

    // --- push by class name
    void jumpHandsOnlyTheDeclaredKeys()
    {
        QStringList log;
        QNLogging::setSink([&log](const QString &line) { log << line; });
        QNNavigationViewController nav(new QNBaseViewController);
        // The first three keys are declared, with count sent as text to be converted. The others
        // each try another way in: a property every widget has, a writable property of the page,
        // an unknown name, two paths into the view model, and a path below a declared key.
        const QVariantMap params{{"orderNo", "E2024"},
                                 {"count", "5"},
                                 {"viewModel.customerModel", "c-1"},
                                 {"styleSheet", "background: red"},
                                 {"note", "hack-note"},
                                 {"undeclared", 1},
                                 {"viewModel.objectName", "hack"},
                                 {"viewModel.customerTag", "vip"},
                                 {"orderNo.length", 3}};
        QWidget *pushed = QNJumpVCViewModel::viewController(nav.topViewController(), "JumpTargetPage", params);
        // Removed before the first check: the sink holds log by reference, and a failing check
        // returns at once, which would leave the sink writing to a list that is gone.
        QNLogging::setSink({});
        auto *page = qobject_cast<JumpTargetPage *>(pushed);
        QVERIFY(page);
        QVERIFY(finishTransition(nav));
        QCOMPARE(nav.topViewController(), page);
        QCOMPARE(page->orderNo, QString("E2024"));
        QCOMPARE(page->count, 5);
        QCOMPARE(page->m_viewModel->customerModel, QString("c-1"));
        QVERIFY(page->styleSheet().isEmpty());
        QVERIFY(page->note.isEmpty());
        // setProperty() with an unknown name does not fail quietly but adds a dynamic property to
        // the object, so this shows that the key was not passed on to it.
        QVERIFY(!page->dynamicPropertyNames().contains("undeclared"));
        QVERIFY(page->m_viewModel->objectName().isEmpty());
        QVERIFY(page->m_viewModel->customerTag.isEmpty());
        // One line names the page and every key it did not take, and no value.
        QCOMPARE(droppedKeys(log, "JumpTargetPage"),
                 QStringList({"note", "orderNo.length", "styleSheet", "undeclared", "viewModel.customerTag",
                              "viewModel.objectName"}));
        // Covers a value that was taken (E2024) as well as dropped ones; "hack" also matches
        // "hack-note".
        for (const char *value : {"background: red", "hack", "vip", "E2024"})
            QVERIFY2(!log.join('\n').contains(QLatin1String(value)), value);
    }

    void jumpToAPageWithoutHandOffSetsNothing()
    {
        QStringList log;
        QNLogging::setSink([&log](const QString &line) { log << line; });
        // needJumpToVCName() just makes the page and fills it, without pushing it, so here the
        // test owns the page.
        std::unique_ptr<QWidget> made(
            QNJumpVCViewModel::needJumpToVCName("PropertyOnlyPage", {{"orderNo", "E2024"}, {"windowTitle", "forged"}}));
        QNLogging::setSink({});
        auto *page = qobject_cast<PropertyOnlyPage *>(made.get());
        QVERIFY(page);
        // The key has the exact name of a writable property, so an opener that went by properties
        // would have set it.
        QVERIFY(page->orderNo.isEmpty());
        QVERIFY(page->windowTitle().isEmpty());
        QCOMPARE(droppedKeys(log, "PropertyOnlyPage"), QStringList({"orderNo", "windowTitle"}));
        QVERIFY(!log.join('\n').contains("E2024"));
    }

    void droppedKeysFromOutsideStayOneShortLine()
    {
        QStringList log;
        QNLogging::setSink([&log](const QString &line) { log << line; });
        // The key tries to start a log line of its own with a line break and to flood the log with
        // 200 letters. Names of parameters come from outside just as values do.
        QVariantMap params{{QString("evil\nQNJumpVCViewModel: forged line") + QString(200, QLatin1Char('k')), 1}};
        // Padded to two digits so that the map's key order is also the number order; unpadded,
        // "key10" would come before "key2".
        for (int i = 0; i < 40; ++i)
            params.insert(QStringLiteral("key%1").arg(i, 2, 10, QLatin1Char('0')), i);
        std::unique_ptr<QWidget> made(QNJumpVCViewModel::needJumpToVCName("PropertyOnlyPage", params));
        QNLogging::setSink({});
        const QStringList lines = log.filter("PropertyOnlyPage takes no ");
        QCOMPARE(lines.size(), 1);
        const QString &line = lines.first();
        QVERIFY(!line.contains("forged line\n") && line.contains("evil?QNJumpVCViewModel"));
        // The key holds 200 letters k in a row, so finding no run of 65 shows that the name was
        // cut.
        QVERIFY(!line.contains(QString(65, QLatin1Char('k'))));
        // There are 41 keys, and 9 are only counted, so 32 are named. In map order these are the
        // "evil" one and key00 to key30, which leaves key31 to key39 for the count.
        QVERIFY(line.contains("key00") && line.contains("(9 more)"));
        QVERIFY(!line.contains("key39"));
    }

    void aValueOfTheWrongTypeKeepsTheDefault()
    {
        // "five" does not convert to a number, so count keeps its 0, and the good value beside it
        // is still taken.
        std::unique_ptr<QWidget> made(QNJumpVCViewModel::needJumpToVCName(
            "JumpTargetPage", {{"orderNo", "E7"}, {"count", "five"}}));
        auto *page = qobject_cast<JumpTargetPage *>(made.get());
        QVERIFY(page);
        QCOMPARE(page->orderNo, QString("E7"));
        QCOMPARE(page->count, 0);
    }

    void jumpAsksTheMiniAppContainerForOtherNames()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        // No class is registered as "pages/index", so the service is asked, with titleName passed
        // on as the title. It has no page to give, and the stack stays as it was.
        QWidget *none = QNJumpVCViewModel::viewController(nav.topViewController(), "pages/index", {{"titleName", "活动"}});
        QVERIFY(!none);
        QCOMPARE(nav.viewControllers().size(), 1);
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0).operation, QString("pageNamed"));
        QCOMPARE(calls.at(0).arguments, (QVariantList{"pages/index", "活动"}));

        // Now the same call gets a page, and the opener pushes it just like one made from a class.
        QNMiniAppService::install(new PageService);
        QWidget *page = QNJumpVCViewModel::viewController(nav.topViewController(), "pages/index", {{"titleName", "活动"}});
        QVERIFY(page);
        QCOMPARE(nav.topViewController(), page);
        QVERIFY(finishTransition(nav));

        QWidget loose; // not on any stack: nothing to push on
        // The class is registered and could be made, so the null result comes from the missing
        // stack alone.
        QVERIFY(!QNJumpVCViewModel::viewController(&loose, "JumpTargetPage", {}));
    }

    // --- presented stack
    void presentedRootBackDismissesTheStack()
    {
        QWidget window;
        window.resize(375, 700);
        auto *host = new QNBaseViewController(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *root = new QNBaseViewController;
        // Both are made with new and not deleted by the test: the dismissal has to let them go,
        // and the QPointers show that it did.
        QPointer<QNNavigationViewController> nav = new QNNavigationViewController(root);
        QPointer<QNPresenPushPopManage> manage = new QNPresenPushPopManage;
        bool presented = false;
        manage->presentViewController(host, nav, true, [&] { presented = true; }, true);
        QCOMPARE(nav->presenPushPopManage(), manage.data());
        QTRY_VERIFY(presented);
        QNButton *back = backButtonOf(root);
        QVERIFY(back);
        // Connected before the tap, so a dismissal that ends quickly is not missed.
        QSignalSpy dismissed(nav.data(), &QNNavigationViewController::dismissed);
        QN_TAP(back);
        QVERIFY(dismissed.wait(QNTestRunner::kPatienceMs));
        flushDeletes();
        QVERIFY(!manage);
        QVERIFY(!nav);
    }

    void plainPresentationKeepsNoManager()
    {
        QWidget window;
        window.resize(375, 700);
        auto *host = new QNBaseViewController(&window);
        auto *root = new QNBaseViewController;
        auto *nav = new QNNavigationViewController(root);
        QNPresenPushPopManage manage;
        bool presented = false;
        // The third argument asks for animation and the last for the push look. Without animation
        // the push look is not used even though it is asked for: the block has run by the time the
        // call returns, nav gets no manager and the root no back item.
        manage.presentViewController(host, nav, false, [&] { presented = true; }, true);
        QVERIFY(presented);
        QVERIFY(!nav->presenPushPopManage());
        QVERIFY(!backButtonOf(root)); // only the push look gives the root a back item
        // The stack is placed in the host's window and not in the host, so it covers the whole
        // window whatever the host's own size.
        QCOMPARE(nav->parentWidget(), &window);
        QCOMPARE(nav->geometry(), window.rect());
    }

    // Animated, the push look slides in from the right edge and the ordinary presentation rises
    // from the bottom edge, each over 0.3 s on the default ease-in-out curve; the push look's
    // dismissal slides out to the right the same way.
    void presentationSlides_data()
    {
        QTest::addColumn<bool>("pushStyle");
        QTest::addColumn<QPoint>("quarter");
        // 375 x 700: a quarter of the time covers 12.9 % of the way.
        QTest::newRow("push look") << true << QPoint(qRound(375 * (1 - 0.129)), 0);
        QTest::newRow("ordinary") << false << QPoint(0, qRound(700 * (1 - 0.129)));
    }

    void presentationSlides()
    {
        QFETCH(bool, pushStyle);
        QFETCH(QPoint, quarter);
        QWidget window;
        window.resize(375, 700);
        auto *host = new QNBaseViewController(&window);
        auto *root = new QNBaseViewController;
        QPointer<QNNavigationViewController> nav = new QNNavigationViewController(root);
        QNPresenPushPopManage manage;
        bool presented = false;
        // Has to come before the presentation, so that the slide moves by advance() alone and can
        // be looked at partway.
        PZAnimationClock::setManual(true);
        manage.presentViewController(host, nav, true, [&] { presented = true; }, pushStyle);
        QCOMPARE(nav->presenPushPopManage() == &manage, pushStyle);
        // A quarter of 0.3 s; the 0.225 s further down are the rest, after which the block must
        // have run.
        PZAnimationClock::advance(0.075);
        // Within a few milliseconds' way of the quarter: Qt's animation timer may take its first
        // frame a little late on a busy machine. A linear slide (94 of the way by then, not 48) is far out.
        QVERIFY2((nav->pos() - quarter).manhattanLength() <= 12, qPrintable(QStringLiteral("%1,%2").arg(nav->x()).arg(nav->y())));
        QVERIFY(!presented);
        PZAnimationClock::advance(0.225);
        QVERIFY(presented);
        QCOMPARE(nav->geometry(), window.rect());
        if (pushStyle) {
            // This manager is a local variable, while in presentedRootBackDismissesTheStack() it
            // is deleted along with the dismissal. The stack is therefore detached from it before
            // sliding out.
            nav->setPresenPushPopManage(nullptr);
            bool gone = false;
            QNPresenPushPopManage::animateDismissal(nav, [&] { gone = true; });
            PZAnimationClock::advance(0.075);
            QVERIFY2(qAbs(nav->x() - qRound(375 * 0.129)) <= 12, qPrintable(QString::number(nav->x())));
            PZAnimationClock::advance(0.225);
            QVERIFY(gone);
            // The slide ends with the stack's left edge on the window's right edge, just out of
            // sight.
            QCOMPARE(nav->x(), 375);
        }
        PZAnimationClock::setManual(false);
    }

    void presentedRootAsksThePageFirst()
    {
        QWidget window;
        window.resize(375, 812);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *host = new QNBaseViewController(&window);
        auto *root = new GuardedPage;
        auto *nav = new QNNavigationViewController(root);
        auto *manage = new QNPresenPushPopManage;
        manage->presentViewController(host, nav, true, {}, true);
        // The stack slides in; the tap comes once it is in place.
        QN_SETTLE(backButtonOf(root));
        QN_TAP(backButtonOf(root));
        QCOMPARE(root->asked, 1);
        // The flag tells the page that its stack was presented with the push look; for a pushed
        // page in backDecision() it is false.
        QVERIFY(root->lastPresenPush);
        // The page took the decision, so nothing was dismissed and the stack still has its
        // manager.
        QCOMPARE(nav->presenPushPopManage(), manage);
    }
};

QN_TEST_MAIN(tst_QNNavigation)
#include "tst_QNNavigation.moc"
