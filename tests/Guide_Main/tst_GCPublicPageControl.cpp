// The guide cards' frame views: the page indicator's dot layout, its slide to a new page, what
// it ignores, and the empty line's text.

#include "QNTestMain.h"
#include "GCMainMoreView.h"
#include "GCMainNoDataView.h"
#include "GCPublicPageControl.h"
#include "QNScreen.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Keeps the reported pages in call order, so one comparison checks both how often and with what
// the delegate was called.
struct PageControlDelegateLog : GCPublicPageControlDelegate
{
    QList<qint64> pages;
    void xh_PageControlClick(GCPublicPageControl *, qint64 index) override { pages << index; }
};

// Finds the dots by tag, 1000 for the first page, 1001 for the next. A missing dot adds an empty
// rectangle, so the list keeps one entry per page and a gap shows up at its own index.
QList<QRect> pageControlDots(const GCPublicPageControl &control)
{
    QList<QRect> frames;
    for (int i = 0; i < control.numberOfPages(); ++i) {
        QWidget *dot = control.viewWithTag(1000 + i);
        frames << (dot ? dot->geometry() : QRect());
    }
    return frames;
}
} // namespace

// Each test builds its own control and gives it a size before the pages, because the layout
// depends on the width. After a page change finishAnimation() must run before the frames are read,
// or they may still be on their way.
class tst_GCPublicPageControl : public QObject
{
    Q_OBJECT

private slots:
    // Each dot starts 8 after the end of the one before. Centred in 100, the row starts at (100 -
    // 40) / 2 = 30, and the next dots follow at 30 + 12 + 8 = 50 and 50 + 6 + 8 = 64. In a height
    // of 20 the top is (20 - 6) / 2 = 7.
    void dotsFollowTheAlignment_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRect>>("dots");
        // Three pages, 6-point dots 8 apart, the current one twice as wide: 40 points in all.
        QTest::newRow("centred") << quint64(0) << 100
                                 << QList<QRect>{QRect(30, 7, 12, 6), QRect(50, 7, 6, 6), QRect(64, 7, 6, 6)};
        // The row keeps 10 free at the right edge: 100 - 40 - 10 = 50.
        QTest::newRow("right") << quint64(1) << 100
                               << QList<QRect>{QRect(50, 7, 12, 6), QRect(70, 7, 6, 6), QRect(84, 7, 6, 6)};
        QTest::newRow("left") << quint64(2) << 100
                              << QList<QRect>{QRect(10, 7, 12, 6), QRect(30, 7, 6, 6), QRect(44, 7, 6, 6)};
        // A type without an alignment of its own starts the row at 0, with no margin.
        QTest::newRow("unknown alignment") << quint64(7) << 100
                                           << QList<QRect>{QRect(0, 7, 12, 6), QRect(20, 7, 6, 6), QRect(34, 7, 6, 6)};
        // Centring would give (30 - 40) / 2 = -5. The start is held at 0 instead, and the row runs
        // past the right edge.
        QTest::newRow("narrower than the dots") << quint64(0) << 30
                                                << QList<QRect>{QRect(0, 7, 12, 6), QRect(20, 7, 6, 6), QRect(34, 7, 6, 6)};
    }

    void dotsFollowTheAlignment()
    {
        QFETCH(quint64, type);
        QFETCH(int, width);
        QFETCH(QList<QRect>, dots);
        GCPublicPageControl control;
        control.resize(width, 20);
        control.setType(type);
        control.setNumberOfPages(3);
        QCOMPARE(pageControlDots(control), dots);
    }

    // Dots are made only where the screen can show them; a page past them still becomes the
    // current one and the dot that was wide narrows.
    void manyPagesMakeTheDotsInView()
    {
        GCPublicPageControl control;
        control.resize(100, 20);
        control.setNumberOfPages(100000);
        // Direct children only, so a view nested inside a dot would not be counted. On a screen
        // 375 wide the limit below is 375 / 14 + 1 = 27.
        const int made = int(control.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
        // 6-point dots 8 apart, the first 12 wide: those starting within the screen's width.
        QVERIFY2(made > 0 && made <= int(QNScreen::mainScreenWidth()) / 14 + 1, qPrintable(QString::number(made)));
        QCOMPARE(control.viewWithTag(1000)->width(), 12);
        // The page is within the range but has no dot, so no dot is wide afterwards. Dot 0 shrinks
        // to 6 and dot 1 moves from 20 to 14.
        control.setCurrentPage(50000);
        control.finishAnimation();
        QCOMPARE(control.currentPage(), qint64(50000));
        QCOMPARE(control.viewWithTag(1000)->geometry(), QRect(0, 7, 6, 6));
        QCOMPARE(control.viewWithTag(1001)->geometry(), QRect(14, 7, 6, 6));
    }

    void slidesToTheNewPage()
    {
        GCPublicPageControl control;
        control.resize(100, 20);
        control.setNumberOfPages(3);
        PageControlDelegateLog log;
        control.setDelegate(&log);
        control.setCurrentPage(2);
        control.finishAnimation();
        // The row is still 40 wide and starts at 30, but the wide dot is now last: 30, then 30 + 6
        // + 8 = 44, then 58.
        QCOMPARE(pageControlDots(control), (QList<QRect>{QRect(30, 7, 6, 6), QRect(44, 7, 6, 6), QRect(58, 7, 12, 6)}));
        QCOMPARE(control.currentPage(), qint64(2));
        // And back: the dots pack again from the left.
        control.setCurrentPage(0);
        control.finishAnimation();
        QCOMPARE(pageControlDots(control), (QList<QRect>{QRect(30, 7, 12, 6), QRect(50, 7, 6, 6), QRect(64, 7, 6, 6)}));
        // The delegate hears every call, also for the page already current.
        control.setCurrentPage(0);
        QCOMPARE(log.pages, (QList<qint64>{2, 0, 0}));
    }

    void pagesWithoutADotAreIgnored_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::newRow("negative") << qint64(-1);
        // Three pages are numbered 0 to 2, so 3 is the first one outside.
        QTest::newRow("past the last") << qint64(3);
    }

    void pagesWithoutADotAreIgnored()
    {
        QFETCH(qint64, page);
        GCPublicPageControl control;
        control.resize(100, 20);
        control.setNumberOfPages(3);
        PageControlDelegateLog log;
        control.setDelegate(&log);
        const QList<QRect> before = pageControlDots(control);
        control.setCurrentPage(page);
        control.finishAnimation();
        // The page past the end is dropped, not moved to the nearest valid one, which would have
        // been 2.
        QCOMPARE(control.currentPage(), qint64(0));
        QCOMPARE(pageControlDots(control), before);
        QVERIFY(log.pages.isEmpty());
    }

    void fewerPagesDrawEveryDotNarrow()
    {
        GCPublicPageControl control;
        control.resize(100, 20);
        control.setNumberOfPages(4);
        control.setCurrentPage(3);
        control.finishAnimation();
        // The current page 3 no longer exists, yet the width is still worked out as if one dot
        // were wide.
        control.setNumberOfPages(2);
        // W = 1 × (8 + 6) + 12 = 26, centred at 37; no dot is the current one.
        QCOMPARE(pageControlDots(control), (QList<QRect>{QRect(37, 7, 6, 6), QRect(51, 7, 6, 6)}));
        // A page of the new range becomes current again.
        control.setCurrentPage(1);
        control.finishAnimation();
        QCOMPARE(pageControlDots(control)[1].width(), 12);
    }

    void sameValuesDoNotRedraw()
    {
        GCPublicPageControl control;
        control.resize(100, 20);
        control.setNumberOfPages(3);
        // The count is compared with this starting value, so redraws made during the setup do not
        // matter.
        const int redraws = control.redrawCount();
        control.setNumberOfPages(3);
        control.setCurrentColor(control.currentColor());
        // 6 is already the dot size, as the layout tests show, so this changes nothing.
        control.setControlSize(6);
        QCOMPARE(control.redrawCount(), redraws);
        control.setCurrentColor(Qt::red);
        QCOMPARE(control.redrawCount(), redraws + 1);
    }

    void picturesCoverTheDots()
    {
        GCPublicPageControl control;
        control.resize(100, 20);
        QImage current(12, 6, QImage::Format_ARGB32);
        current.fill(Qt::blue);
        QImage other(6, 6, QImage::Format_ARGB32);
        other.fill(Qt::gray);
        // Both pictures are set before the pages, so the dots are made with them in place.
        control.setCurrentBkImg(current);
        control.setOtherBkImg(other);
        control.setNumberOfPages(3);
        // The current page's picture has the tag 2233, and the picture of any other dot has 3244
        // plus its page. Each is a child of its dot.
        QVERIFY(control.viewWithTag(2233));
        QCOMPARE(control.viewWithTag(2233)->parentWidget(), control.viewWithTag(1000));
        QVERIFY(control.viewWithTag(3244 + 1));
        control.setCurrentPage(1);
        control.finishAnimation();
        // The current picture moves to dot 1, whose plain picture goes away, while dot 0 gets a
        // plain one. Leaving the old picture would put two on the same dot.
        QCOMPARE(control.viewWithTag(2233)->parentWidget(), control.viewWithTag(1001));
        QCOMPARE(control.viewWithTag(3244 + 0)->parentWidget(), control.viewWithTag(1000));
        QVERIFY(!control.viewWithTag(3244 + 1));
    }

    void emptyLineShowsItsTextOverTheLine()
    {
        GCMainNoDataView view;
        view.resize(355, 80);
        view.setTitleStr("暂无待办任务");
        QCOMPARE(view.titleStr(), QString("暂无待办任务"));
        // The label adds a space on each side, while titleStr() still returns the text as it was
        // given.
        QCOMPARE(view.contentLabel()->text(), QString(" 暂无待办任务 "));
        const QRect label = view.contentLabel()->geometry();
        const QRect line = view.lineView()->geometry();
        QCOMPARE(line.left(), 45);
        // QRect::right() is the last pixel inside, so 1 is added to get the edge. The line runs
        // from 45 to 310.
        QCOMPARE(line.right() + 1, 355 - 45);
        // The line passes behind the middle of the label, so the text sits on it, not above or
        // below.
        QVERIFY(label.contains(QPoint(label.center().x(), line.top())));
        QCOMPARE(label.center().x(), 355 / 2);
    }

    void moreTileStacksItsTitle()
    {
        GCMainMoreView more;
        more.resize(45, 110);
        QCOMPARE(more.titleLabel()->text(), QString("更多"));
        // The label is narrow and tall, which leaves room for the two characters one above the
        // other.
        QCOMPARE(more.titleLabel()->geometry().size(), QSize(15, 40));
        // The icon ends 3 to the left of the title.
        QCOMPARE(more.iconImg()->geometry().right() + 1, more.titleLabel()->x() - 3);
    }
};

QN_TEST_MAIN(tst_GCPublicPageControl)
#include "tst_GCPublicPageControl.moc"
