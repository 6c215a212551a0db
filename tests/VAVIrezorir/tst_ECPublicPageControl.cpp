// The workbench cards' paging dots: placement by type, sizes and radii, the slide of a page
// change, pictures instead of colours, the delegate on every page set, taps that change nothing.

#include "QNTestMain.h"
#include "ECPublicPageControl.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Drives a page control through its setters and checks the result by the dots' geometry, style
// sheets and tags and by the pages its delegate was told. ecPageFrames turns the row of dots into
// a list of rectangles, so a whole layout is compared at once. The expected numbers follow one
// formula: the current dot is the control size times a multiple wide, the others are squares of
// that size, with the spacing between them. Animations are made instant in initTestCase, so the
// resting row can be read directly after setCurrentPage.
class ECPageControlTestDelegate : public ECPublicPageControlDelegate
{
public:
    QList<qint64> indexes;
    void xh_PageControlClick(ECPublicPageControl *, qint64 index) override { indexes << index; }
};

// Index i of the list is page i. A page without a dot gives an empty rectangle instead of a null
// dereference, so a missing dot shows up as a failed comparison.
QList<QRect> ecPageFrames(const ECPublicPageControl &control)
{
    QList<QRect> frames;
    for (qint64 i = 0; i < control.numberOfPages(); ++i)
        frames << (control.dotAt(i) ? control.dotAt(i)->geometry() : QRect());
    return frames;
}
} // namespace

class tst_ECPublicPageControl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The frames are read right after a page change, with no turn of the event loop in which a
        // slide could finish.
        PZAnimationClock::setInstant(true);
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before each data row as well as before each plain test; a failed check
    // here skips that test.
    void init() { QVERIFY(m_stage.reset()); }

    void placement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firstX");
        // Defaults, 3 pages: W = 2 × (8 + 6) + 12 = 40.
        QTest::newRow("centred") << 100 << 0 << 30;
        // Right-aligned keeps 10 points free at the edge: 100 - 40 - 10 = 50.
        QTest::newRow("right") << 100 << 1 << 50;
        QTest::newRow("left") << 100 << 2 << 10;
        // A type other than the three above starts the row at 0, with no inset.
        QTest::newRow("unknown type") << 100 << 7 << 0;
        // 30 - 40 - 10 would be -20, so the start is held at 0 and the row runs past the right
        // edge.
        QTest::newRow("narrower than the row") << 30 << 1 << 0;
    }
    void placement()
    {
        QFETCH(int, width);
        QFETCH(int, type);
        QFETCH(int, firstX);
        ECPublicPageControl control(QRect(0, 0, width, 20));
        control.setType(quint64(type));
        control.setNumberOfPages(3);
        const QList<QRect> frames = ecPageFrames(control);
        // The pill is 12 wide, so the second dot starts 12 + 8 = 20 after it and the third another
        // 6 + 8 = 14 further, at 34. y is (20 - 6) / 2 = 7. The outer parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(frames, (QList<QRect>{QRect(firstX, 7, 12, 6), QRect(firstX + 20, 7, 6, 6), QRect(firstX + 34, 7, 6, 6)}));
        QCOMPARE(control.dotAt(0)->property("tag").toInt(), 1000);
        QCOMPARE(control.dotAt(2)->property("tag").toInt(), 1002);
    }

    void sizesAndRadii()
    {
        ECPublicPageControl control(QRect(0, 0, 100, 4));
        control.setControlSize(7);
        // W = 1 × (8 + 7) + 14 = 29, and (100 - 29) / 2 = 35.5 is cut to 35.
        control.setNumberOfPages(2);
        // Lower than a dot: y 0. An odd size: the pill's radius drops the half point.
        QCOMPARE(control.dotAt(0)->geometry(), QRect(35, 0, 14, 7));
        QCOMPARE(control.dotAt(0)->property("ecExactRadius").toDouble(), 3.0);
        QCOMPARE(control.dotAt(1)->property("ecExactRadius").toDouble(), 3.5);
        // Nothing to draw below one page.
        control.setNumberOfPages(0);
        QVERIFY(!control.dotAt(0));
        // Checked without a turn of the event loop, so the old dots must have left the control by
        // the time setNumberOfPages returns.
        QVERIFY(control.findChildren<QWidget *>().isEmpty());
    }

    // A page change slides the pill; the row keeps its width and the dots between move by D.
    void exchange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<QRect>>("frames");
        // 4 pages in 200: W = 3 × 14 + 12 = 54, x0 = 73.
        QTest::newRow("forward by two") << 0 << 2
            << QList<QRect>{QRect(73, 7, 6, 6), QRect(87, 7, 6, 6), QRect(101, 7, 12, 6), QRect(121, 7, 6, 6)};
        QTest::newRow("back by three") << 3 << 0
            << QList<QRect>{QRect(73, 7, 12, 6), QRect(93, 7, 6, 6), QRect(107, 7, 6, 6), QRect(121, 7, 6, 6)};
        QTest::newRow("neighbour") << 0 << 1
            << QList<QRect>{QRect(73, 7, 6, 6), QRect(87, 7, 12, 6), QRect(107, 7, 6, 6), QRect(121, 7, 6, 6)};
    }
    void exchange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<QRect>, frames);
        ECPublicPageControl control(QRect(0, 0, 200, 20));
        control.setNumberOfPages(4);
        control.setCurrentPage(from);
        // From page 0 the dots start at 73, 93, 107 and 121. Going to page 2 takes 6 from the
        // first dot's width, so dots 1 and 2 move left to 87 and 101 while dot 3 stays.
        control.setCurrentPage(to);
        QCOMPARE(control.currentPage(), qint64(to));
        QCOMPARE(ecPageFrames(control), frames);
        // A rebuild draws the same resting row.
        control.setControlSpacing(9);
        control.setControlSpacing(8);
        QCOMPARE(ecPageFrames(control), frames);
    }

    void equalMultiplesSwapColoursOnly()
    {
        ECPublicPageControl control(QRect(0, 0, 100, 20));
        control.setNumberOfPages(3);
        // With a multiple of 1 the current dot is as wide as the others: W = 34 and x0 = 33,
        // whichever page is current.
        control.setCurrentMultiple(1);
        const QList<QRect> before = ecPageFrames(control);
        control.setCurrentPage(2);
        QCOMPARE(ecPageFrames(control), before);
        QVERIFY(control.dotAt(2)->styleSheet().contains(control.currentColor().name(QColor::HexArgb)));
        QVERIFY(control.dotAt(0)->styleSheet().contains(control.otherColor().name(QColor::HexArgb)));
    }

    void pictures()
    {
        ECPublicPageControl control(QRect(0, 0, 100, 20));
        QImage current(12, 6, QImage::Format_ARGB32);
        current.fill(Qt::red);
        QImage other(6, 6, QImage::Format_ARGB32);
        other.fill(Qt::blue);
        control.setCurrentBkImg(current);
        control.setOtherBkImg(other);
        control.setNumberOfPages(3);
        // Tag 2233 marks the picture of the current page; 3244 plus the page index marks the
        // picture of another page.
        QWidget *pill = control.viewWithTag(2233);
        QVERIFY(pill);
        QCOMPARE(pill->parentWidget(), control.dotAt(0));
        QCOMPARE(pill->size(), QSize(12, 6));
        QVERIFY(control.viewWithTag(3245));
        QVERIFY(control.dotAt(0)->styleSheet().contains(QStringLiteral("transparent")));
        control.setCurrentPage(1);
        QCOMPARE(control.viewWithTag(2233)->parentWidget(), control.dotAt(1));
        QCOMPARE(control.viewWithTag(2233)->size(), QSize(12, 6));
        QCOMPARE(control.viewWithTag(3244)->parentWidget(), control.dotAt(0));
        QCOMPARE(control.viewWithTag(3244)->size(), QSize(6, 6));
        // After the exchange both dots take their colours under the pictures.
        QVERIFY(control.dotAt(1)->styleSheet().contains(control.currentColor().name(QColor::HexArgb)));
        QVERIFY(control.dotAt(0)->styleSheet().contains(control.otherColor().name(QColor::HexArgb)));
        // The same picture again rebuilds nothing.
        QWidget *dot = control.dotAt(0);
        control.setCurrentBkImg(current);
        QCOMPARE(control.dotAt(0), dot);
    }

    // Every page set reaches the delegate, also an unchanged one; a tap on a dot only logs.
    void delegateAndTaps()
    {
        auto *page = new QNBaseViewController;
        auto *control = new ECPublicPageControl(QRect(20, 100, 100, 20), page);
        control->setControlSize(12);
        control->setNumberOfPages(3);
        m_stage.push(page);
        ECPageControlTestDelegate delegate;
        control->setDelegate(&delegate);
        const QList<QRect> before = ecPageFrames(*control);
        control->setCurrentPage(0);
        QCOMPARE(delegate.indexes, QList<qint64>{0});
        QCOMPARE(ecPageFrames(*control), before);
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        QN_TAP(control->dotAt(2));
        QNLogging::setSink({});
        QCOMPARE(control->currentPage(), qint64(0));
        QCOMPARE(delegate.indexes, QList<qint64>{0});
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("-----:2")));
        control->setCurrentPage(2);
        QCOMPARE(delegate.indexes, (QList<qint64>{0, 2}));
        // The delegate lives on the stack, so it is detached before it goes out of scope.
        control->setDelegate(nullptr);
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECPublicPageControl)
#include "tst_ECPublicPageControl.moc"
