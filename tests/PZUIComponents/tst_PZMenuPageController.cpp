// The menu page as a user meets it: titles tapped, pages swiped, and the bar and the pages
// following each other both ways; where the bar and the page area sit for each menu type; a
// page without titles or without pages still works.

#include "QNTestMain.h"
#include <QTest>

#include "PZMenuBar.h"
#include "PZMenuItemCell.h"
#include "PZMenuPageController.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QLabel>

#include <memory>

namespace {
QList<QWidget *> menuPagePages(int count)
{
    QList<QWidget *> pages;
    for (int i = 0; i < count; ++i) {
        auto *page = new QLabel(QStringLiteral("第%1页").arg(i));
        page->setObjectName(QStringLiteral("page%1").arg(i));
        pages << page;
    }
    return pages;
}

QStringList menuPageTitles(int count)
{
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << QStringLiteral("标题%1").arg(i);
    return titles;
}
} // namespace

class tst_PZMenuPageController : public QObject
{
    Q_OBJECT

    std::unique_ptr<PZMenuPageController> m_page;
    QSizeF m_screen;

    // Shown as the window's whole content, 375 wide and 600 high, as the stack shows a page.
    PZMenuPageController *showPage(PZPageNavigationOrientation orientation, PZMenuPageMenuType type, int titles,
                                   int pages)
    {
        m_page = std::make_unique<PZMenuPageController>(orientation, type, menuPageTitles(titles), menuPagePages(pages));
        m_page->resize(375, 600);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            return nullptr;
        return m_page.get();
    }

    QWidget *shownPage() const
    {
        const QList<QWidget *> shown = m_page->pageContriller()->viewControllers();
        return shown.isEmpty() ? nullptr : shown.last();
    }

private slots:
    void initTestCase()
    {
        m_screen = QSizeF(QNScreen::mainScreenWidth(), QNScreen::mainScreenHeight());
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }
    void cleanupTestCase() { QNScreen::setMainScreenSize(m_screen); }
    void cleanup() { m_page.reset(); }

    void layout_data()
    {
        QTest::addColumn<int>("menuType");
        QTest::addColumn<int>("titles");
        QTest::addColumn<QRect>("barFrame");
        QTest::addColumn<QRect>("pageFrame");
        QTest::addColumn<double>("minItemWidth");
        QTest::addColumn<double>("minItemHeight");
        // In the navigation bar: 200 wide, items share it among at most four titles.
        QTest::newRow("in the bar, 3 titles") << 0 << 3 << QRect(0, 0, 200, 44) << QRect(0, 0, 375, 600) << 200.0 / 3 << 44.0;
        QTest::newRow("in the bar, 6 titles") << 0 << 6 << QRect(0, 0, 200, 44) << QRect(0, 0, 375, 600) << 50.0 << 44.0;
        QTest::newRow("in the bar, 1 title") << 0 << 1 << QRect(0, 0, 200, 44) << QRect(0, 0, 375, 600) << 200.0 << 44.0;
        // No titles: nothing to share the width among, and no division by nothing.
        QTest::newRow("in the bar, no titles") << 0 << 0 << QRect(0, 0, 200, 44) << QRect(0, 0, 375, 600) << 0.0 << 44.0;
        // Under the navigation bar: the screen's width, the pages below the bar, the bar's own item size.
        QTest::newRow("under the bar") << 1 << 2 << QRect(0, 0, 375, 44) << QRect(0, 44, 375, 556) << 75.0 << 44.0;
        QTest::newRow("under the bar, no titles") << 1 << 0 << QRect(0, 0, 375, 44) << QRect(0, 44, 375, 556) << 75.0 << 44.0;
    }

    void layout()
    {
        QFETCH(int, menuType);
        QFETCH(int, titles);
        QFETCH(QRect, barFrame);
        QFETCH(QRect, pageFrame);
        QFETCH(double, minItemWidth);
        QFETCH(double, minItemHeight);
        QVERIFY(PZMenuPageController::isValidMenuType(menuType));
        PZMenuPageController *page =
            showPage(PZPageNavigationOrientation::horizontal, PZMenuPageMenuType(menuType), titles, 2);
        QVERIFY(page);
        QCOMPARE(page->menuBar()->geometry(), barFrame);
        QCOMPARE(page->pageContriller()->geometry(), pageFrame);
        QCOMPARE(page->menuBar()->minItemSize().width(), minItemWidth);
        QCOMPARE(page->menuBar()->minItemSize().height(), minItemHeight);
        QCOMPARE(!page->menuBar()->isHidden(), titles > 0);
        QCOMPARE(page->currentSelectIndex(), 0);
        QCOMPARE(shownPage(), page->vcs().first());
    }

    void menuTypeRawValues()
    {
        QVERIFY(PZMenuPageController::isValidMenuType(0));
        QVERIFY(PZMenuPageController::isValidMenuType(1));
        QVERIFY(!PZMenuPageController::isValidMenuType(2));
        QVERIFY(!PZMenuPageController::isValidMenuType(-1));
    }

    void orientationGivesTheBarsScrollDirection_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("direction");
        QTest::newRow("horizontal") << 0 << 0;
        QTest::newRow("vertical") << 1 << 1;
    }

    void orientationGivesTheBarsScrollDirection()
    {
        QFETCH(int, orientation);
        QFETCH(int, direction);
        PZMenuPageController *page =
            showPage(PZPageNavigationOrientation(orientation), PZMenuPageMenuType::underNavigationBar, 2, 2);
        QVERIFY(page);
        QCOMPARE(int(page->menuBar()->contentScrollDirection()), direction);
    }

    void tappedTitlesShowTheirPages()
    {
        PZMenuPageController *page = showPage(PZPageNavigationOrientation::horizontal,
                                              PZMenuPageMenuType::underNavigationBar, 3, 3);
        QVERIFY(page);
        PZMenuBar *bar = page->menuBar();
        QTRY_VERIFY(bar->cellForItemAt(2));
        QCOMPARE(bar->titleItems(), menuPageTitles(3));

        QN_TAP(bar->cellForItemAt(2));
        QTRY_COMPARE(page->currentSelectIndex(), 2);
        QCOMPARE(shownPage(), page->vcs().at(2));
        QVERIFY(page->vcs().at(2)->isVisible());
        QVERIFY(!page->vcs().at(0)->isVisible());
        QCOMPARE(page->pageContriller()->lastDirection(), PZMenuPageView::Direction::forward);
        QTRY_COMPARE(bar->selectedIndex(), 2);

        // Back to the first title: the page comes in the reverse direction.
        QN_TAP(bar->cellForItemAt(0));
        QTRY_COMPARE(page->currentSelectIndex(), 0);
        QCOMPARE(shownPage(), page->vcs().at(0));
        QCOMPARE(page->pageContriller()->lastDirection(), PZMenuPageView::Direction::reverse);
        QTRY_COMPARE(bar->selectedIndex(), 0);

        // The title of the page on screen: no page changes, the bar selects it again.
        QN_TAP(bar->cellForItemAt(0));
        QCOMPARE(shownPage(), page->vcs().at(0));
        QCOMPARE(page->currentSelectIndex(), 0);
        QCOMPARE(bar->selectedIndex(), 0);
    }

    void swipesMoveTheBar()
    {
        PZMenuPageController *page = showPage(PZPageNavigationOrientation::horizontal,
                                              PZMenuPageMenuType::underNavigationBar, 3, 3);
        QVERIFY(page);
        PZMenuBar *bar = page->menuBar();
        QTRY_VERIFY(bar->cellForItemAt(2));

        // Back on the first page: there is none before it.
        QN_SWIPE(page->vcs().at(0), QPoint(200, 0));
        QCOMPARE(shownPage(), page->vcs().at(0));
        QCOMPARE(page->currentSelectIndex(), 0);

        // A swipe given up halfway leaves the page and the bar.
        QN_SWIPE(page->vcs().at(0), QPoint(-40, 0));
        QCOMPARE(shownPage(), page->vcs().at(0));
        QCOMPARE(page->currentSelectIndex(), 0);
        QCOMPARE(bar->selectedIndex(), 0);

        QN_SWIPE(page->vcs().at(0), QPoint(-200, 0));
        QCOMPARE(shownPage(), page->vcs().at(1));
        QCOMPARE(page->currentSelectIndex(), 1);
        QTRY_COMPARE(bar->selectedIndex(), 1);

        QN_SWIPE(page->vcs().at(1), QPoint(-200, 0));
        QCOMPARE(page->currentSelectIndex(), 2);
        QTRY_COMPARE(bar->selectedIndex(), 2);
        // Forward on the last page: none after it, no wrap-around.
        QN_SWIPE(page->vcs().at(2), QPoint(-200, 0));
        QCOMPARE(shownPage(), page->vcs().at(2));
        QCOMPARE(page->currentSelectIndex(), 2);

        QN_SWIPE(page->vcs().at(2), QPoint(200, 0));
        QCOMPARE(shownPage(), page->vcs().at(1));
        QCOMPARE(page->currentSelectIndex(), 1);
        QTRY_COMPARE(bar->selectedIndex(), 1);
        // A tap on a title after a swipe still goes by the index the swipe left.
        QN_TAP(bar->cellForItemAt(0));
        QTRY_COMPARE(page->currentSelectIndex(), 0);
        QCOMPARE(page->pageContriller()->lastDirection(), PZMenuPageView::Direction::reverse);
    }

    void verticalPagesSwipeUpAndDown()
    {
        PZMenuPageController *page =
            showPage(PZPageNavigationOrientation::vertical, PZMenuPageMenuType::underNavigationBar, 2, 2);
        QVERIFY(page);
        // A sideways drag is no swipe of a vertical page view.
        QN_SWIPE(page->vcs().at(0), QPoint(-300, 0));
        QCOMPARE(page->currentSelectIndex(), 0);
        QN_SWIPE(page->vcs().at(0), QPoint(0, -300));
        QCOMPARE(page->currentSelectIndex(), 1);
        QCOMPARE(shownPage(), page->vcs().at(1));
    }

    void withoutTitlesThePagesStillSwipe()
    {
        PZMenuPageController *page =
            showPage(PZPageNavigationOrientation::horizontal, PZMenuPageMenuType::underNavigationBar, 0, 2);
        QVERIFY(page);
        QVERIFY(!page->menuBar()->isVisible());
        QVERIFY(page->menuBar()->titleItems().isEmpty());
        QN_SWIPE(page->vcs().at(0), QPoint(-200, 0));
        QCOMPARE(page->currentSelectIndex(), 1);
        QCOMPARE(shownPage(), page->vcs().at(1));
    }

    void withoutPagesTitlesChangeNothing()
    {
        PZMenuPageController *page =
            showPage(PZPageNavigationOrientation::horizontal, PZMenuPageMenuType::underNavigationBar, 3, 0);
        QVERIFY(page);
        PZMenuBar *bar = page->menuBar();
        QTRY_VERIFY(bar->cellForItemAt(1));
        QN_TAP(bar->cellForItemAt(1));
        QTRY_COMPARE(bar->selectedIndex(), 1);
        QCOMPARE(page->currentSelectIndex(), 0);
        QVERIFY(page->pageContriller()->viewControllers().isEmpty());
    }

    void aPageTwiceIsFoundAtItsFirstPlace()
    {
        auto *twice = new QLabel(QStringLiteral("两次"));
        auto *other = new QLabel(QStringLiteral("其他"));
        m_page = std::make_unique<PZMenuPageController>(PZPageNavigationOrientation::horizontal,
                                                        PZMenuPageMenuType::underNavigationBar, menuPageTitles(3),
                                                        QList<QWidget *>{other, twice, twice});
        m_page->resize(375, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QN_SWIPE(other, QPoint(-200, 0));
        QCOMPARE(m_page->currentSelectIndex(), 1);
        // The page after the duplicate is looked up from its first place: the same page again.
        QN_SWIPE(twice, QPoint(-200, 0));
        QCOMPARE(m_page->currentSelectIndex(), 1);
    }

    void childPagesLiveAsLongAsTheController()
    {
        QList<QWidget *> pages = menuPagePages(3);
        QList<QPointer<QWidget>> watched;
        for (QWidget *page : pages)
            watched << page;
        auto controller = std::make_unique<PZMenuPageController>(
            PZPageNavigationOrientation::horizontal, PZMenuPageMenuType::inNavigationBar, menuPageTitles(3), pages);
        // Never shown: nothing built, and still every page goes with the controller.
        QVERIFY(!controller->isViewLoaded());
        controller.reset();
        for (const QPointer<QWidget> &page : watched)
            QVERIFY(page.isNull());
    }
};

QN_TEST_MAIN(tst_PZMenuPageController)
#include "tst_PZMenuPageController.moc"
