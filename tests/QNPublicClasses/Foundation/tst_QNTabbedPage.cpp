/*
 * Checks a page controller that pairs a menu of titles with a stack of child pages: item widths,
 * frames, tab switching, reloads and repainting of the menu row. Each test sets the titles and
 * page count a small subclass will hand over, loads or shows the page, and reads the result back
 * through the controller and its menu view. A reload works the same way: change what will be
 * handed over, then call loadDataAndUI(), which asks for it again. The main screen size and the
 * kept drawings are shared by the whole process, so a test that depends on them restores or clears
 * them.
 */
#include "QNTestMain.h"
#include "QNBasePageController.h"
#include "QNKeptDrawing.h"
#include "QNPageMenuView.h"
#include "QNScreen.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Titles and page count are set apart from each other, so a test can give fewer pages than titles.
// Changing either does nothing until the base asks again.
class TitlesPage : public QNBasePageController
{
    Q_OBJECT
public:
    TitlesPage(QStringList titles, int pages)
        : m_titlesToGive(std::move(titles))
        , m_pagesToGive(pages)
    {
    }
    QStringList m_titlesToGive;
    int m_pagesToGive;
    // Guarded pointers turn null when a page is deleted, which is how the tests see that replaced
    // pages are gone. The list grows with every load unless a test clears it, so index 0 stays the
    // first page ever given.
    QList<QPointer<QWidget>> given;
    // Called with the new pages before the base takes them.
    std::function<void()> onGiven;

protected:
    QStringList pageTitles() override { return m_titlesToGive; }
    QList<QWidget *> pageSubControllers() override
    {
        QList<QWidget *> pages;
        for (int i = 0; i < m_pagesToGive; ++i) {
            // Made without a parent: ownership passes to the base with the returned list.
            auto *p = new QWidget;
            p->setObjectName(QStringLiteral("child%1").arg(i));
            given.append(p);
            pages.append(p);
        }
        // Runs once `given` is complete, so the hook can reach the new pages through it while they
        // are still parentless and hidden.
        if (onGiven)
            onGiven();
        return pages;
    }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not alter what is
        // painted.
        return false;
    }
};

// Counts the show events a page receives.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    // A count tells more than isVisible(): a page shown and hidden again during a reload ends up
    // hidden but has a count of 1.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// titlesOf(3) gives T0, T1, T2; titlesOf(0) gives an empty list.
QStringList titlesOf(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QStringLiteral("T%1").arg(i);
    return t;
}
} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class tst_QNTabbedPage : public QObject
{
    Q_OBJECT
private slots:
    // Titles share the width as long as the share is not below the minimum, by default a fifth of
    // the width. With 375, 3 titles get 125 and 5 get exactly 75, so neither scrolls; 8 would get
    // 46.875, so they take 75 and the row of 600 scrolls.
    void itemWidth_data()
    {
        QTest::addColumn<int>("titles");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<double>("screen"); // the main screen's width
        QTest::newRow("3 titles share the width") << 3 << 0.0 << 125.0 << false << 375.0;
        QTest::newRow("5 titles share the width") << 5 << 0.0 << 75.0 << false << 375.0;
        QTest::newRow("8 titles scroll at a fifth") << 8 << 0.0 << 75.0 << true << 375.0;
        // With nothing to divide the width by, the minimum itself is the answer.
        QTest::newRow("no titles: a fifth") << 0 << 0.0 << 75.0 << false << 375.0;
        // A share of 125 is below the given 150, and three items of 150 need 450, so the row
        // scrolls.
        QTest::newRow("given minimum wins") << 3 << 150.0 << 150.0 << true << 375.0;
        QTest::newRow("3 titles on a wider screen") << 3 << 0.0 << 138.0 << false << 414.0;
        QTest::newRow("8 titles on a wider screen") << 8 << 0.0 << 82.8 << true << 414.0;
    }
    void itemWidth()
    {
        QFETCH(int, titles);
        QFETCH(double, minimum);
        QFETCH(double, expected);
        QFETCH(bool, scrolls);
        QFETCH(double, screen);
        const QSizeF phone = QNScreen::mainScreenSize();
        // Set before the page is made and loaded, so that loading already sees this width.
        QNScreen::setMainScreenSize(QSizeF(screen, 896));
        TitlesPage page(titlesOf(titles), titles);
        page.resize(int(screen), 600);
        page.loadViewIfNeeded();
        // A 0 in the table means that no minimum was given, so the default must stay in force.
        if (minimum != 0)
            page.showDynamicItemMinWidth(minimum);
        // Restored before the comparisons because a failing QCOMPARE returns at once and would
        // leave the changed size to later tests. The widths read below must therefore hold after
        // the screen size has gone back.
        QNScreen::setMainScreenSize(phone);
        QCOMPARE(page.menuItemWidth(), expected);
        QCOMPARE(page.dynamicItemMinWidth(), minimum != 0 ? minimum : screen / 5);
        QCOMPARE(page.menuView()->isScrollable(), scrolls);
        QCOMPARE(page.numbersOfChildControllers(), titles);
    }

    void menuLook()
    {
        TitlesPage page(titlesOf(2), 2);
        page.loadViewIfNeeded();
        QCOMPARE(page.menuViewHeight, 44.0);
        QCOMPARE(page.navigationHeight, 0.0);
        // With -1 the content has no place of its own and follows the menu's lower edge, as
        // frames() checks.
        QCOMPARE(page.contentY, -1.0);
        const QNPageMenuView::Look look = page.menuView()->look();
        QCOMPARE(look.titleSizeNormal, 16.0);
        QCOMPARE(look.titleSizeSelected, 16.0);
        QVERIFY(look.underline);
        QCOMPARE(look.progressHeight, 3.0);
        QCOMPARE(look.progressWidth, 20.0);
    }

    // One title more than there are pages, to cover the gap between the two lists.
    void childPages()
    {
        TitlesPage page(titlesOf(3), 2);
        page.resize(375, 600);
        page.loadViewIfNeeded();
        QCOMPARE(page.childControllerAtIndex(0), page.given.at(0).data());
        QCOMPARE(page.childControllerAtIndex(1), page.given.at(1).data());
        QWidget *third = page.childControllerAtIndex(2); // a title without a page shows an empty one
        QVERIFY(third);
        QVERIFY(!page.given.contains(third));
        // Asking again gives the same widget, so the empty page is made once and kept. Index 3 is
        // past the last title and gives null.
        QCOMPARE(page.childControllerAtIndex(2), third);
        QVERIFY(!page.childControllerAtIndex(3));
        QCOMPARE(page.titleAtIndex(1), QString("T1"));

        QCOMPARE(page.selectedIndex(), 0);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The items are 375 / 3 = 125 wide, so x = 187 is the middle of the second one, which
        // spans 125 to 250.
        QN_TAP(page.menuView(), QPoint(int(125 * 1.5), 20));
        QCOMPARE(page.selectedIndex(), 1);
        QVERIFY(page.given.at(1)->isVisible());
        QVERIFY(!page.given.at(0)->isVisible());
    }

    // The content reaches down to the page's bottom edge at 600: 600 - 44 = 556, 600 - 100 = 500,
    // and under a bar of 64 the menu ends at 108, which leaves 492.
    void frames_data()
    {
        QTest::addColumn<double>("navigationHeight");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<QRectF>("menu");
        QTest::addColumn<QRectF>("content");
        QTest::newRow("content right under the menu") << 0.0 << -1.0 << QRectF(0, 0, 375, 44) << QRectF(0, 44, 375, 556);
        QTest::newRow("content at 100") << 0.0 << 100.0 << QRectF(0, 0, 375, 44) << QRectF(0, 100, 375, 500);
        QTest::newRow("menu below a bar") << 64.0 << -1.0 << QRectF(0, 64, 375, 44) << QRectF(0, 108, 375, 492);
    }
    void frames()
    {
        QFETCH(double, navigationHeight);
        QFETCH(double, contentY);
        QFETCH(QRectF, menu);
        QFETCH(QRectF, content);
        TitlesPage page(titlesOf(2), 2);
        page.resize(375, 600);
        page.loadViewIfNeeded();
        // Both fields are set after loading: the frames must follow their present values without a
        // reload.
        page.navigationHeight = navigationHeight;
        page.contentY = contentY;
        QCOMPARE(page.menuFrame(), menu);
        QCOMPARE(page.contentFrame(), content);
    }

    void reloadTakesNewTitles()
    {
        TitlesPage page({}, 0);
        page.loadViewIfNeeded();
        QCOMPARE(page.numbersOfChildControllers(), 0);
        // With no titles nothing can be selected, which is told by -1. The first load with titles
        // moves the selection to 0.
        QCOMPARE(page.selectedIndex(), -1);
        page.m_titlesToGive = titlesOf(8);
        page.m_pagesToGive = 8;
        page.loadDataAndUI();
        QCOMPARE(page.menuView()->titles(), titlesOf(8));
        // Eight titles take the minimum, a fifth of 375; the two titles of the later reload share
        // it as 187.5 each.
        QCOMPARE(page.menuItemWidth(), 75.0);
        QCOMPARE(page.subControllers().size(), 8);
        QCOMPARE(page.selectedIndex(), 0);
        // The earlier pages are replaced, not leaked.
        const QPointer<QWidget> first = page.given.at(0);
        page.m_titlesToGive = titlesOf(2);
        page.m_pagesToGive = 2;
        page.loadDataAndUI();
        // Deferred deletions wait for the event loop, which this test never enters, so they are
        // delivered by hand. Without this the old page would still be alive at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(page.menuItemWidth(), 187.5);
    }

    // A reload's replaced pages leave the content before their deferred deletion, the one on
    // screen once the new one is shown; only the selected new page is ever shown on the way, and
    // the replaced ones stay hidden until they go.
    void replacedPagesLeaveTheContent_data()
    {
        // The selected index is kept while the new pages reach that far and is otherwise moved to
        // the last one: tab 2 stays 2 with five pages but becomes 1 with two.
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("pagesAfter");
        QTest::newRow("first tab, as many pages") << 0 << 3;
        QTest::newRow("middle tab, as many pages") << 1 << 3;
        QTest::newRow("last tab, fewer pages") << 2 << 2;
        QTest::newRow("last tab, more pages") << 2 << 5;
    }
    void replacedPagesLeaveTheContent()
    {
        QFETCH(int, selected);
        QFETCH(int, pagesAfter);
        TitlesPage page(titlesOf(3), 3);
        page.resize(375, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.selectIndex(selected);
        auto *content = page.findChild<QStackedWidget *>();
        QVERIFY(content);
        // A copy, since the loop clears `given`. It holds guards only, so it keeps no page alive.
        const QList<QPointer<QWidget>> before = page.given;
        QVERIFY(before.at(selected)->isVisible());

        // Rounds two and three replace pages that came from a reload themselves. No events are
        // processed in between, so the pages of all rounds wait for deletion together.
        for (int round = 0; round < 3; ++round) {
            // Cleared so that index i below means the page of this round.
            page.given.clear();
            page.m_titlesToGive = titlesOf(pagesAfter);
            page.m_pagesToGive = pagesAfter;
            // The new pages are counted from before they are shown.
            std::vector<std::unique_ptr<ShowCounter>> counters;
            const auto pageSubControllersHook = [&] {
                for (const QPointer<QWidget> &p : std::as_const(page.given)) {
                    counters.push_back(std::make_unique<ShowCounter>());
                    p->installEventFilter(counters.back().get());
                }
            };
            page.onGiven = pageSubControllersHook;
            page.loadDataAndUI();
            // The hook refers to this round's counters, so it is taken off before they go, and
            // before a failing check can leave the function.
            page.onGiven = nullptr;
            const int shown = std::min(selected, pagesAfter - 1);
            QCOMPARE(page.selectedIndex(), shown);
            QCOMPARE(content->count(), pagesAfter);
            for (int i = 0; i < pagesAfter; ++i) {
                QCOMPARE(content->indexOf(page.given.at(i)) >= 0, true);
                QCOMPARE(page.given.at(i)->isVisible(), i == shown);
                // Exactly one show for the selected page and none for the others, so a page that
                // flashes up and is hidden again fails here.
                QCOMPARE(counters.at(size_t(i))->shows, i == shown ? 1 : 0);
            }
            // Everything the content holds is listed: the replaced pages wait outside it.
            for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                QVERIFY(page.given.contains(child));
        }
        // The old pages are still alive here, as their deletion is only posted, which makes it
        // possible to check where they wait.
        for (const QPointer<QWidget> &old : before) {
            QVERIFY(old);
            QVERIFY(!old->isVisible());
            QVERIFY(old->parentWidget() != content);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget> &old : before)
            QVERIFY(!old);
        // The old pages had already left the stack, so deleting them must not change its count.
        QCOMPARE(content->count(), pagesAfter);
        QVERIFY(page.given.at(page.selectedIndex())->isVisible());
    }

    // The titles a repaint draws are those it reaches: the row repainted strip by strip is the
    // row painted whole, at every scroll position.
    void menuRepaintsByStrips_data()
    {
        // The strips cut through titles at many places. 375 is no multiple of 7, 9 or 11, so there
        // the last strip also runs past the right edge.
        QTest::addColumn<int>("titles");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("strip");
        QTest::newRow("3 titles") << 3 << 1 << 7;
        QTest::newRow("8 titles, first") << 8 << 0 << 5;
        QTest::newRow("8 titles, last (scrolled)") << 8 << 7 << 9;
        QTest::newRow("50 titles, in the middle") << 50 << 24 << 3;
        QTest::newRow("50 titles, last") << 50 << 49 << 11;
    }
    void menuRepaintsByStrips()
    {
        QFETCH(int, titles);
        QFETCH(int, selected);
        QFETCH(int, strip);
        QStringList texts;
        // Neighbouring titles differ in length and number, so one that is missing or misplaced
        // shows in the image.
        for (int i = 0; i < titles; ++i)
            texts << (i % 2 ? QStringLiteral("包裹%1").arg(i + 1) : QStringLiteral("赠品包裹%1").arg(i + 1));
        TitlesPage page(texts, titles);
        page.resize(375, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.selectIndex(selected);
        QNPageMenuView *menu = page.menuView();
        QCOMPARE(menu->selectedIndex(), selected);
        // Selecting must have scrolled the item fully into view; otherwise the last and middle
        // rows would not test a scrolled menu.
        QVERIFY(menu->itemRect(selected).left() >= 0 && menu->itemRect(selected).right() <= menu->width());
        const QImage whole = menu->grab().toImage();
        // Images compare equal only with the same size and format, so both are taken from the
        // whole one, and the pixel ratio keeps the strips at the same scale.
        QImage strips(whole.size(), whole.format());
        strips.setDevicePixelRatio(whole.devicePixelRatio());
        // A pixel that no strip paints stays magenta and makes the comparison fail.
        strips.fill(Qt::magenta);
        // render() puts the region's top left corner at the given point, so x is passed twice:
        // once to choose the strip and once to put it back in its place.
        for (int x = 0; x < menu->width(); x += strip)
            menu->render(&strips, QPoint(x, 0), QRegion(x, 0, strip, menu->height()));
        QCOMPARE(strips, whole);
    }

    // The row of titles on screen is the row painted whole after each change, also where a new
    // page of the same titles takes the row's kept drawing; a reload with the titles and look it
    // shows paints nothing.
    void menuOnScreenAfterChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the same titles again") << "same";
        QTest::newRow("a title changed") << "title";
        QTest::newRow("another selected") << "select";
        QTest::newRow("scrolled to the last") << "last";
        QTest::newRow("narrower") << "resize";
        QTest::newRow("another font") << "font";
    }
    void menuOnScreenAfterChanges()
    {
        QFETCH(QString, change);
        // Drawings kept by earlier tests are dropped, so that what the third page takes comes from
        // the pages made here.
        QNKeptDrawing::forget();
        QStringList texts;
        for (int i = 0; i < 8; ++i)
            texts << QStringLiteral("包裹%1").arg(i + 1);
        const auto showPage = [](TitlesPage &page) {
            page.resize(375, 300);
            page.show();
            return QTest::qWaitForWindowExposed(&page);
        };
        TitlesPage once(texts, int(texts.size()));
        QVERIFY(showPage(once));
        // An empty string means no difference was found. The check is repeated until it holds or
        // times out, as the frame may arrive late.
        QTRY_COMPARE(QNTestFrames::difference(&once), QString());
        TitlesPage first(texts, int(texts.size()));
        QVERIFY(showPage(first));
        QTRY_COMPARE(QNTestFrames::difference(&first), QString());
        const int taken = QNKeptDrawing::takenCount();
        TitlesPage page(texts, int(texts.size()));
        QVERIFY(showPage(page));
        QTRY_COMPARE(QNTestFrames::difference(&page), QString());
        // Proves that this page took a kept drawing, so the changes below start from a row it did
        // not simply paint itself.
        QVERIFY(QNKeptDrawing::takenCount() > taken);
        QNPageMenuView *menu = page.menuView();
        PaintCounter counter;
        // Installed once the page has settled, so only paints caused by the change are counted.
        menu->installEventFilter(&counter);
        if (change == QLatin1String("same")) {
            menu->reload(menu->titles(), menu->look());
            menu->setSelectedIndex(menu->selectedIndex());
            // Pending updates are flushed first; a count of 0 would prove nothing while a paint
            // was still queued.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(counter.paints, 0);
        } else if (change == QLatin1String("title")) {
            page.updateTitle(1, QStringLiteral("赠品包裹2"));
        } else if (change == QLatin1String("select")) {
            page.selectIndex(3);
        } else if (change == QLatin1String("last")) {
            page.selectIndex(7);
            // Eight items of 75 make a row of 600 in a width of 375, so the last one can only be
            // seen after scrolling.
            QVERIFY(menu->scrollOffset() > 0);
        } else if (change == QLatin1String("resize")) {
            page.resize(300, 300);
        } else if (change == QLatin1String("font")) {
            QFont font = menu->font();
            font.setPointSize(font.pointSize() + 2);
            menu->setFont(font);
        }
        QTRY_COMPARE(QNTestFrames::difference(&page), QString());
        // A real change has to repaint; otherwise the match above could come from a change that
        // had no effect.
        if (change != QLatin1String("same"))
            QVERIFY(counter.paints > 0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT classes are defined in this source
// file and not in a header.
QN_TEST_MAIN(tst_QNTabbedPage)
#include "tst_QNTabbedPage.moc"
