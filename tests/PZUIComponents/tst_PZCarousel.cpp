/*
 * Tests an endless image carousel that places a copy of the last item before the real ones and a
 * copy of the first after them, so n items take n + 2 positions. The Carousel helper feeds the
 * view, lets the event loop settle, and records the pages and positions the view reports. Tests
 * then move it by synthetic drags, taps or timer timeouts and compare the resulting position, the
 * badge text and the reports. Positions count from 0 and include the copies, while pages count the
 * real items from 1, so position 1 is page 1.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "PZIcycleImageCell.h"
#include "PZIcycleImageView.h"
#include "PZIcyclePaging.h"
#include "PZImageView.h"
#include "PZPagingCollectionView.h"
#include "PZTagLabel.h"
#include "QNLog.h"
#include "QNTestInput.h"
#include "UILabel_PZ.h"
#include "UIView_PZ.h"

#include <memory>

namespace {
using QNTestEvents::settle;

// Images with the same colour compare equal by content, so tests can check what a cell shows
// against a newly made solid().
QImage solid(QColor color)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QVariantList images(int n)
{
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list << QVariant::fromValue(solid(QColor::fromHsv(i * 40, 255, 255)));
    return list;
}

// A carousel whose slides finish at once, with its reports recorded.
struct Carousel
{
    // The callbacks set in the constructor capture this, so a Carousel has to stay where it was
    // created and must not be moved.
    std::unique_ptr<PZIcycleImageView> view;
    QList<int> taps;
    QList<int> scrolls;

    // A negative n leaves the view without data, for tests that supply their own list; 0 passes an
    // empty list, which is a case of its own.
    explicit Carousel(int n, QSizeF size = {375, 200})
        : view(std::make_unique<PZIcycleImageView>(QRectF(QPointF(0, 0), size)))
    {
        view->contentCollection()->setAnimationDuration(0);
        view->setTapActionBlock([this](int page) { taps << page; });
        view->setScrollActionBlock([this](int position) { scrolls << position; });
        if (n >= 0) {
            view->updateWithDataArray(images(n));
            // The view follows new data only on the next turn of the event loop, so without this
            // the position and badge would still be the old ones.
            settle();
        }
    }
    // Offset divided by the view's width, for example 375 / 375 = 1. This holds only while the
    // view keeps its first size, since the pages do not grow with it.
    int position() const { return int(view->contentCollection()->contentOffsetX() / view->width()); }
    // An empty string stands for a hidden badge. isHidden() is used because isVisible() would be
    // false for any view whose window isn't shown, and most tests don't show one.
    QString badge() const { return view->pageIndexLabel()->isHidden() ? QString() : view->pageIndexLabel()->text(); }

    // A finger drag by dx points and release.
    void swipe(double dx)
    {
        // The events go straight to the strip and are handled before sendEvent returns, so the
        // result can be read right after a swipe. A negative dx drags left and moves forward.
        QWidget *strip = view->contentCollection();
        const QPointF start(strip->width() / 2.0, strip->height() / 2.0);
        const QPointF end = start + QPointF(dx, 0);
        QMouseEvent press(QEvent::MouseButtonPress, start, strip->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &press);
        QMouseEvent move(QEvent::MouseMove, end, strip->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, end, strip->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &release);
    }
    // Fires the timeout by hand so that no test waits out the real interval. The timer exists only
    // while auto loop is on.
    void tick() { QVERIFY(QMetaObject::invokeMethod(view->timer(), "timeout")); }
};
} // namespace

class tst_PZCarousel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionsSurroundTheItems_data();
    void positionsSurroundTheItems();
    void buildsFromTheBoundsOnce();
    void emptyListStartsAtPositionOneWithoutBadge();
    void swipesJumpFromCopies_data();
    void swipesJumpFromCopies();
    void tapsReportPages_data();
    void tapsReportPages();
    void cellContentByItemKind();
    void badgeFrame_data();
    void badgeFrame();
    void autoLoopSequence_data();
    void autoLoopSequence();
    void autoLoopOffAndRelease();
};

void tst_PZCarousel::positionsSurroundTheItems_data()
{
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("three") << QVariantList{"a", "b", "c"} << QVariantList{"c", "a", "b", "c", "a"};
    QTest::newRow("one") << QVariantList{"a"} << QVariantList{"a", "a", "a"};
    // With no items the two copies still exist, as null images, which gives 0 + 2 positions.
    QTest::newRow("none") << QVariantList{} << QVariantList{QVariant::fromValue(QImage()), QVariant::fromValue(QImage())};
}

void tst_PZCarousel::positionsSurroundTheItems()
{
    QFETCH(QVariantList, items);
    QFETCH(QVariantList, expected);
    PZIcycleImageView view(QRectF(0, 0, 375, 200));
    view.updateWithDataArray(items);
    // The positions change at once, the view follows on the next turn.
    QCOMPARE(view.dataArray(), expected);
    QCOMPARE(view.numberOfItems(), expected.size());
}

void tst_PZCarousel::buildsFromTheBoundsOnce()
{
    Carousel c(3);
    QCOMPARE(c.view->contentCollection()->geometry(), QRect(0, 0, 375, 200));
    QCOMPARE(c.view->contentCollection()->itemSize(), QSizeF(375, 200));
    QCOMPARE(c.view->property("pz_maskRadius").toDouble(), 8.0);
    QCOMPARE(c.position(), 1);
    QCOMPARE(c.badge(), QStringLiteral("1/3"));

    // Later size changes keep the pages at their first size.
    c.view->resize(500, 300);
    settle();
    QCOMPARE(c.view->contentCollection()->geometry(), QRect(0, 0, 375, 200));
    QCOMPARE(c.view->contentCollection()->itemSize(), QSizeF(375, 200));
    const auto cells = c.view->contentCollection()->visibleCells();
    QVERIFY(!cells.empty());
    // The cells must keep the old page size too, not just the strip that holds them.
    QCOMPARE(cells.begin()->second->size(), QSize(375, 200));
}

void tst_PZCarousel::emptyListStartsAtPositionOneWithoutBadge()
{
    Carousel c(0);
    QCOMPARE(c.view->numberOfItems(), 2);
    QCOMPARE(c.position(), 1);
    QVERIFY(c.badge().isEmpty());
    // No step without a real item, and a swipe stays quiet.
    c.view->setAutoLoop(true);
    // Turning auto loop on normally steps at once, so staying at 1 shows that the step was
    // skipped.
    QCOMPARE(c.position(), 1);
    c.swipe(-200);
    QVERIFY(c.badge().isEmpty());
}

void tst_PZCarousel::swipesJumpFromCopies_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("swipes");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QList<int>>("reported");
    // Reports carry the position where the drag landed, before the jump. Here +150 goes from 1 to
    // 0, the copy of item 3; 0 is reported, then the view jumps to the real item at 3.
    QTest::newRow("back from page 1") << 3 << QList<double>{150} << 3 << "3/3" << QList<int>{0};
    QTest::newRow("forward to page 2") << 3 << QList<double>{-150} << 2 << "2/3" << QList<int>{2};
    // Three swipes go 2, 3, 4. Position 4 is the copy of item 1, so the view ends at 1 while the
    // report still says 4.
    QTest::newRow("forward from page 3") << 3 << QList<double>{-150, -150, -150} << 1 << "1/3" << QList<int>{2, 3, 4};
    // 40 points of 375 do not turn the page, while the 150 in the other rows do, although that is
    // less than half the width. The position is reported even when nothing changed.
    QTest::newRow("short drag stays") << 3 << QList<double>{-40} << 1 << "1/3" << QList<int>{1};
    QTest::newRow("single item back") << 1 << QList<double>{150} << 1 << "1/1" << QList<int>{0};
    QTest::newRow("single item forward") << 1 << QList<double>{-150} << 1 << "1/1" << QList<int>{2};
}

void tst_PZCarousel::swipesJumpFromCopies()
{
    QFETCH(int, n);
    QFETCH(QList<double>, swipes);
    QFETCH(int, position);
    QFETCH(QString, badge);
    QFETCH(QList<int>, reported);
    Carousel c(n);
    for (double dx : swipes)
        c.swipe(dx);
    QCOMPARE(c.position(), position);
    QCOMPARE(c.badge(), badge);
    QCOMPARE(c.scrolls, reported);
    QVERIFY(c.taps.isEmpty());
}

void tst_PZCarousel::tapsReportPages_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("page");
    // With three items, position 0 is a copy of item 3 and position 4 a copy of item 1; a tap on a
    // copy reports the page of the item it repeats.
    QTest::newRow("leading copy") << 3 << 0 << 3;
    QTest::newRow("real item") << 3 << 2 << 2;
    QTest::newRow("trailing copy") << 3 << 4 << 1;
    QTest::newRow("single item") << 1 << 1 << 1;
}

void tst_PZCarousel::tapsReportPages()
{
    QFETCH(int, n);
    QFETCH(int, position);
    QFETCH(int, page);
    Carousel c(n);
    c.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    // Places the strip on a copy and leaves it there, which a swipe would not do because it jumps
    // on to the real item. Such a move is not reported, hence the empty scrolls below.
    c.view->contentCollection()->scrollToItem(position, false);
    QN_TAP(c.view->contentCollection(), QPoint(100, 100));
    QCOMPARE(c.taps, QList<int>{page});
    QVERIFY(c.scrolls.isEmpty());
}

void tst_PZCarousel::cellContentByItemKind()
{
    Carousel c(-1);
    QList<QString> loaded;
    const QImage red = solid(Qt::red);
    // The items land at positions 1, 2 and 3: an image, a text, and a number the carousel has no
    // way to show.
    c.view->updateWithDataArray({QVariant::fromValue(red), QStringLiteral("https://img/x.png"), 42});
    settle();
    PZIcycleImageCell cell;
    c.view->cellForItem(&cell, 1);
    QCOMPARE(cell.imageView()->image(), red);
    // A text without a loader and a value of another kind leave the reused cell as it was.
    c.view->cellForItem(&cell, 2);
    QCOMPARE(cell.imageView()->image(), red);
    c.view->cellForItem(&cell, 3);
    QCOMPARE(cell.imageView()->image(), red);

    c.view->setLoadImageBlock([&](PZImageView *imageView, const QString &text) {
        loaded << text;
        imageView->setImage(solid(Qt::blue));
    });
    c.view->cellForItem(&cell, 2);
    // One entry shows that the loader ran once and received the text unchanged.
    QCOMPARE(loaded, QList<QString>{QStringLiteral("https://img/x.png")});
    QCOMPARE(cell.imageView()->image(), solid(Qt::blue));

    // An unused cell separates the two possible readings: the number sets no image at all, rather
    // than just leaving the previous one in place.
    PZIcycleImageCell fresh;
    c.view->cellForItem(&fresh, 3);
    QVERIFY(fresh.imageView()->image().isNull());
}

void tst_PZCarousel::badgeFrame_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<QRectF>("shown");
    // The width is the text plus 8, but at least 32; the height is 18, and the badge sits 8 from
    // the right and bottom edges. For 375x200 and text 20 wide: x = 375 - 8 - 32 = 335, y = 200 -
    // 8 - 18 = 174. Text 40 wide gives width 48 and x = 319.
    QTest::newRow("narrow text") << QSizeF(375, 200) << 20.0 << QRectF(335, 174, 32, 18);
    QTest::newRow("wide text") << QSizeF(375, 200) << 40.0 << QRectF(319, 174, 48, 18);
    QTest::newRow("other size") << QSizeF(300, 150) << 24.0 << QRectF(260, 124, 32, 18);
}

void tst_PZCarousel::badgeFrame()
{
    QFETCH(QSizeF, size);
    QFETCH(double, textWidth);
    QFETCH(QRectF, shown);
    QCOMPARE(PZTagLabel::adjustedFrame(PZIcyclePaging::badgeFrame(size, textWidth)), shown);

    // The live badge: white 11-pt text on 80 % "212121", placed from its measured text.
    Carousel c(12, size);
    c.view->updatePageIndex(11);
    PZTagLabel *badge = c.view->pageIndexLabel();
    QCOMPARE(badge->text(), QStringLiteral("11/12"));
    QCOMPARE(badge->font().pixelSize(), 11);
    QCOMPARE(badge->textColor(), QColor(Qt::white));
    QCOMPARE(badge->backgroundColor()->alphaF(), 0.8f);
    // Text width depends on the installed font, so the live badge is checked against a measured
    // width instead of fixed numbers.
    const double measured = UILabel_PZ::titleSize(badge).width();
    QCOMPARE(badge->frame(), PZTagLabel::adjustedFrame(PZIcyclePaging::badgeFrame(size, measured)));
    QCOMPARE(badge->frame().right(), size.width() - 8);
    QCOMPARE(badge->frame().bottom(), size.height() - 8);
    // A page beyond the last is limited to the item count, so 40 shows as 12/12.
    c.view->updatePageIndex(40);
    QCOMPARE(badge->text(), QStringLiteral("12/12"));
    settle();
    QCOMPARE(badge->property("pz_maskRadius").toDouble(), 4.0);
}

void tst_PZCarousel::autoLoopSequence_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("positions"); // after turning it on, then after each tick
    QTest::addColumn<QStringList>("badges");
    QTest::addColumn<QList<int>>("reported");
    // The last item stays two intervals: once as itself, once as the leading copy.
    QTest::newRow("three") << 3 << QList<int>{2, 3, 0, 1, 2} << QStringList{"2/3", "3/3", "3/3", "1/3", "2/3"}
                           << QList<int>{1, 2, 3, 0, 1};
    QTest::newRow("one") << 1 << QList<int>{0, 1, 0, 1} << QStringList{"1/1", "1/1", "1/1", "1/1"}
                         << QList<int>{1, 0, 1, 0};
}

void tst_PZCarousel::autoLoopSequence()
{
    QFETCH(int, n);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, badges);
    QFETCH(QList<int>, reported);
    Carousel c(n);
    c.view->setAutoLoop(true);
    QVERIFY(c.view->timer());
    QCOMPARE(c.view->timer()->interval(), 2000);
    QVERIFY(c.view->timer()->isActive());
    QVERIFY(!c.view->timer()->isSingleShot());
    // The first entry is the step that setAutoLoop(true) takes by itself, so the loop starts at 1
    // and ticks one time fewer than there are positions.
    QList<int> seen{c.position()};
    QStringList seenBadges{c.badge()};
    for (int i = 1; i < positions.size(); ++i) {
        c.tick();
        seen << c.position();
        seenBadges << c.badge();
    }
    QCOMPARE(seen, positions);
    QCOMPARE(seenBadges, badges);
    QCOMPARE(c.scrolls, reported);

    // Turning it on again does not add a timer or a step.
    QTimer *timer = c.view->timer();
    c.view->setAutoLoop(true);
    QCOMPARE(c.view->timer(), timer);
    QCOMPARE(c.scrolls.size(), reported.size());
}

void tst_PZCarousel::autoLoopOffAndRelease()
{
    QStringList lines;
    // The sink refers to the local lines, so it has to be taken out again before this function
    // returns.
    QNLogging::setSink([&](const QString &line) { lines << line; });
    {
        // The inner scope destroys the view while the sink is still in place; otherwise its last
        // log line would not be captured.
        Carousel c(3);
        c.view->setAutoLoop(true);
        QVERIFY(lines.join('\n').contains(QStringLiteral("index = 1")));
        c.view->setAutoLoop(false);
        QVERIFY(!c.view->timer());
        c.view->setAutoLoop(true);
        // From 1, the first switch-on moved to 2 and the second to 3, with no tick in between.
        QCOMPARE(c.position(), 3); // a new timer steps at once again
    }
    QNLogging::setSink({});
    // Auto loop was still on when the view was destroyed, so the null timer in this line shows
    // that destruction lets go of the timer before logging.
    QVERIFY(lines.last().contains(QStringLiteral("PZIcycleImageView = deinit timer = (null)")));
}

QN_TEST_MAIN(tst_PZCarousel)
#include "tst_PZCarousel.moc"
