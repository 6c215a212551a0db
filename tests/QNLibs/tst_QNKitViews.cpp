/*
 * Checks the view helpers of the UI kit: scroll arithmetic and paging, layout constants,
 * attributes set from interface files, nib loading, spacer and title views, the shake animation,
 * layout objects and the search bar's button. Scroll sums are tested first on plain numbers and
 * then on real scroll areas. Nib tests rely on initTestCase() having registered widget factories
 * under the names of the test classes. Appearance is often judged by drawing the widget and
 * reading single pixels, because a stored colour does not prove what is painted. Some helpers keep
 * static state that lasts from one test to the next.
 */
#include "QNTestMain.h"
#include "QNTestLines.h"
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "PZLayoutClass.h"
#include "QNBaseXIbMoldView.h"
#include "QNNib.h"
#include "UIScrollView_Addition.h"
#include "UIScrollView_Pages.h"
#include "UISearchBar_WBAdditions.h"
#include "UIView_Extension.h"
#include "NSLayoutConstraint_Xib.h"
#include "UIView_Xib.h"

namespace {

// Counts how often the base class asks for data, so a test can tell a single load from a repeated
// one.
class TestMoldView : public QNBaseXIbMoldView
{
    Q_OBJECT
public:
    using QNBaseXIbMoldView::QNBaseXIbMoldView;
    int loadDataCalls = 0;

protected:
    void loadData() override { ++loadDataCalls; }
};

// Adds nothing but a class name of its own, which Q_OBJECT provides through the meta-object. The
// nib is looked up by that name, so this class gets a different nib from its base.
class TestMoldSubView : public TestMoldView
{
    Q_OBJECT
public:
    using TestMoldView::TestMoldView;
};

// Differs from a plain QWidget in its class alone, yet layoutObjects() expects type 0 for it and
// type 1 for a QWidget.
class TestOrderController : public QWidget
{
    Q_OBJECT
};

class TestCardLayout : public PZLayoutClass
{
    Q_OBJECT
public:
    // Q_INVOKABLE makes the constructor callable through the meta-object, which is how Qt can
    // create an instance of a class known just at run time.
    Q_INVOKABLE explicit TestCardLayout(QObject *parent = nullptr) : PZLayoutClass(parent) {}
};

// Stands in for the top-level objects of a nib: the position in the list is the index that the
// loaders use. The labels have no parent, so whoever receives the list has to take them over.
QList<QWidget *> namedWidgets(const QStringList &names)
{
    QList<QWidget *> out;
    for (const QString &n : names) {
        auto *w = new QLabel(n);
        w->setObjectName(n);
        out.append(w);
    }
    return out;
}

// The last two sizes are given the same value, so the cases below need to state one frame.
QNScrollGeometry geo(QSizeF content, QPointF offset, QSizeF frame, QMarginsF inset = {})
{
    return QNScrollGeometry{content, offset, inset, frame, frame};
}

} // namespace

class tst_QNKitViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void scrollArithmetic_data();
    void scrollArithmetic();
    void pageIndex_data();
    void pageIndex();
    void scrollAreaPaging();
    void scrollAreaEdges();

    void layoutConstants_data();
    void layoutConstants();
    void viewAttributes();
    void roundedCornersCutBackgroundAndChildren_data();
    void roundedCornersCutBackgroundAndChildren();
    void textAttributes();

    void moldViewLoadsOwnNibOnce();
    void moldViewIndexAndMissingNib();
    void xibViewUsesSubclassNib();

    void spacersAndTitleView();
    void shakeEndsWhereItStarted();
    void layoutObjects_data();
    void layoutObjects();
    void searchBarAppearance();

private:
    // Shared by all tests in this class. Children that a test adds on the heap are deleted there
    // by hand, or they would stay for the tests that follow.
    QWidget *m_window = nullptr;
};

void tst_QNKitViews::initTestCase()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The factory builds new widgets on each call, so two views that load the same nib do not
    // share any.
    QNNib::registerNib(QStringLiteral("TestMoldView"), [](QObject *) { return namedWidgets({"first", "second"}); });
    QNNib::registerNib(QStringLiteral("TestMoldSubView"), [](QObject *) { return namedWidgets({"sub"}); });
}

void tst_QNKitViews::cleanupTestCase() { delete m_window; }

void tst_QNKitViews::scrollArithmetic_data()
{
    QTest::addColumn<QNScrollGeometry>("g");
    QTest::addColumn<QPointF>("center");
    QTest::addColumn<QPointF>("bottom");
    QTest::addColumn<bool>("atBottom");
    QTest::addColumn<bool>("atTop");
    // The centre is half the content minus a whole frame, 1000 / 2 - 600 = -100, so it can lie
    // above the top. The bottom is 1000 - 600 = 400.
    QTest::newRow("1000 in 600: centre above the top")
        << geo({375, 1000}, {0, 0}, {375, 600}) << QPointF(0, -100) << QPointF(0, 400) << false << true;
    QTest::newRow("2000 in 600") << geo({375, 2000}, {0, 500}, {375, 600}) << QPointF(0, 400) << QPointF(0, 1400)
                                 << false << false;
    // Content shorter than the frame gives a negative bottom, 300 - 600 = -300. An offset of 0 is
    // already past it, so the view is at the top and at the bottom together.
    QTest::newRow("short content is already at the bottom")
        << geo({375, 300}, {0, 0}, {375, 600}) << QPointF(0, -450) << QPointF(0, -300) << true << true;
    // QMarginsF takes left, top, right, bottom, so the top inset is 20 and the bottom one 40. The
    // top is then reached at -20, and the bottom moves to 1000 - 600 + 40 = 440.
    QTest::newRow("insets count") << geo({375, 1000}, {0, -20}, {375, 600}, QMarginsF(0, 20, 0, 40))
                                  << QPointF(0, -80) << QPointF(0, 440) << false << true;
}

void tst_QNKitViews::scrollArithmetic()
{
    QFETCH(QNScrollGeometry, g);
    QFETCH(QPointF, center);
    QFETCH(QPointF, bottom);
    QFETCH(bool, atBottom);
    QFETCH(bool, atTop);
    QCOMPARE(UIScrollView_Addition::centerContentOffset(g), center);
    QCOMPARE(UIScrollView_Addition::bottomContentOffset(g), bottom);
    QCOMPARE(UIScrollView_Addition::isScrolledToBottom(g), atBottom);
    QCOMPARE(UIScrollView_Addition::isScrolledToTop(g), atTop);
}

void tst_QNKitViews::pageIndex_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<unsigned>("index");
    // The index goes to the nearest page, not the last one passed. With pages of 600, 899 is 1.498
    // pages and gives 1, while 900 is exactly 1.5 and gives 2.
    QTest::newRow("899") << 899.0 << 1u;
    QTest::newRow("900") << 900.0 << 2u;
    QTest::newRow("start") << 0.0 << 0u;
    // The index is unsigned, so a negative offset has to be held at 0 or it would wrap to a huge
    // page number.
    QTest::newRow("strong pull above") << -1000.0 << 0u;
}

void tst_QNKitViews::pageIndex()
{
    QFETCH(double, offset);
    QFETCH(unsigned, index);
    QCOMPARE(UIScrollView_Addition::verticalPageIndex(geo({375, 3000}, {0, offset}, {375, 600})), index);
    QCOMPARE(UIScrollView_Addition::horizontalPageIndex(geo({3000, 600}, {offset, 0}, {600, 600})), index);
}

void tst_QNKitViews::scrollAreaPaging()
{
    QScrollArea area(m_window);
    // Without scroll bars and a frame the viewport is exactly as large as the area. Otherwise
    // their thickness would come off the page size and the round numbers below would not hold.
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setFrameShape(QFrame::NoFrame);
    area.setGeometry(0, 0, 300, 200);
    auto *content = new QWidget;
    content->resize(900, 600);
    area.setWidget(content);
    area.show();
    // Pages are 300 wide and 200 high, so the content of 900 by 600 has three each way. Page 2
    // across therefore starts at 600 and page 1 down at 200.
    QCOMPARE(UIScrollView_Pages::pages(&area), 3);
    QCOMPARE(UIScrollView_Pages::currentPage(&area), 0);
    UIScrollView_Pages::setPageX(&area, 2);
    QCOMPARE(area.horizontalScrollBar()->value(), 600);
    QCOMPARE(UIScrollView_Pages::currentPage(&area), 2);
    QCOMPARE(UIScrollView_Pages::currentPageX(&area), 2.0);
    QCOMPARE(UIScrollView_Pages::pagesY(&area), 3.0);
    UIScrollView_Pages::setPageY(&area, 1, true);
    QCOMPARE(area.verticalScrollBar()->value(), 0); // animated: not there at once
    QTRY_COMPARE(area.verticalScrollBar()->value(), 200);
    QCOMPARE(area.horizontalScrollBar()->value(), 600); // the other axis kept
}

void tst_QNKitViews::scrollAreaEdges()
{
    QScrollArea area(m_window);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setFrameShape(QFrame::NoFrame);
    area.setGeometry(0, 0, 300, 300);
    auto *content = new QWidget;
    content->resize(600, 1000);
    area.setWidget(content);
    area.show();
    // Starts away from all edges, so that each jump can show which axis it moves and which it
    // leaves alone.
    UIScrollView_Addition::setContentOffset(&area, QPointF(150, 500), false);
    UIScrollView_Addition::scrollToTopAnimated(&area, false);
    QCOMPARE(UIScrollView_Addition::contentOffsetX(&area), 150.0);
    QCOMPARE(UIScrollView_Addition::contentOffsetY(&area), 0.0);
    UIScrollView_Addition::scrollToBottomAnimated(&area, false);
    // The viewport is 300 by 300 over content of 600 by 1000, so the last offsets are 700 down and
    // 300 across.
    QCOMPARE(UIScrollView_Addition::contentOffsetY(&area), 700.0);
    QVERIFY(UIScrollView_Addition::isScrolledToBottom(UIScrollView_Addition::geometry(&area)));
    UIScrollView_Addition::scrollToRightAnimated(&area, false);
    QCOMPARE(UIScrollView_Addition::contentOffsetX(&area), 300.0);
    // Unlike the jumps to an edge, this one sets both axes: x goes back from 300 to 0.
    UIScrollView_Addition::scrollToCenterAnimated(&area, false); // (0, 500 - 300)
    QCOMPARE(UIScrollView_Addition::contentOffsetX(&area), 0.0);
    QCOMPARE(UIScrollView_Addition::contentOffsetY(&area), 200.0);
    UIScrollView_Addition::scrollToVerticalPageIndex(&area, 2, false);
    QCOMPARE(UIScrollView_Addition::verticalPageIndex(&area), 2u);
    // Content width on a view 300 high with content 1000 high: the height follows the frame.
    UIScrollView_Addition::setContentWidth(&area, 900);
    QCOMPARE(UIScrollView_Addition::contentWidth(&area), 900.0);
    QCOMPARE(UIScrollView_Addition::contentHeight(&area), 300.0);
}

void tst_QNKitViews::layoutConstants_data()
{
    QTest::addColumn<double>("statusBar");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("added");
    QTest::addColumn<double>("bottomFit");
    QTest::addColumn<double>("topFit");
    // The top is the status bar plus a 44-point bar, 44 + 44 = 88, and this height also brings a
    // bottom margin of 34. A 50-point control then needs 50 + 34 = 84 at the bottom and 88 + 50 =
    // 138 at the top.
    QTest::newRow("44-point status bar") << 44.0 << 88.0 << 34.0 << 84.0 << 84.0 << 138.0;
    // With the lower status bar the margin is 0, so the bottom values stay at the plain 50, and
    // the top is 20 + 44 = 64.
    QTest::newRow("20-point status bar") << 20.0 << 64.0 << 0.0 << 50.0 << 50.0 << 114.0;
}

void tst_QNKitViews::layoutConstants()
{
    QFETCH(double, statusBar);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, added);
    QFETCH(double, bottomFit);
    QFETCH(double, topFit);
    NSLayoutConstraint_Xib::setStatusBarFrameHeight(statusBar);
    // The 7 is the constant to fall back on. It must not show up in these results, and it comes
    // back further down when the switch is off or the height is 0.
    QCOMPARE(NSLayoutConstraint_Xib::topHeight(7, true), top);
    QCOMPARE(NSLayoutConstraint_Xib::bottomMargin(7, true), bottom);
    QCOMPARE(NSLayoutConstraint_Xib::bottomControlAddBottomMargin(50, true), added);
    QCOMPARE(NSLayoutConstraint_Xib::bottomHeightAutoFit(7, 50), bottomFit);
    QCOMPARE(NSLayoutConstraint_Xib::topHeightAutoFit(7, 50), topFit);
    QCOMPARE(NSLayoutConstraint_Xib::statusBarHeight(7, true), statusBar);
    QCOMPARE(NSLayoutConstraint_Xib::navcBarHeight(7, true), 44.0);
    // NO and 0 keep the interface file's constant.
    QCOMPARE(NSLayoutConstraint_Xib::topHeight(7, false), 7.0);
    QCOMPARE(NSLayoutConstraint_Xib::bottomControlAddBottomMargin(50, false), 50.0);
    QCOMPARE(NSLayoutConstraint_Xib::topHeightAutoFit(7, 0), 7.0);
    // The height is static and outlives this test, so it is set to 20 again for whatever runs
    // next.
    NSLayoutConstraint_Xib::setStatusBarFrameHeight(20);
}

void tst_QNKitViews::viewAttributes()
{
    QWidget parent;
    auto *view = new QWidget(&parent);
    auto *child = new QLabel(QStringLiteral("inside"), view);
    UIView_Xib::setBorderWidth(view, 1);
    UIView_Xib::setCornerRadius(view, 4);
    // Passing false does not take the border away: the grey colour and the clipping are still
    // expected below.
    UIView_Xib::setBorderColor_B(view, false);
    QVERIFY(UIView_Xib::clipsToBounds(view));
    QCOMPARE(UIView_Xib::appliedBorderColor(view), QColor(0x8A, 0x8A, 0x8F));
    QCOMPARE(UIView_Xib::appliedBorderWidth(view), 1.0);
    QCOMPARE(UIView_Xib::appliedCornerRadius(view), 4.0);
    QVERIFY(child->styleSheet().isEmpty());
    view->ensurePolished();
    // A Qt style sheet also applies to a widget's children. Naming the view in the selector keeps
    // its border off the label inside.
    QVERIFY(view->styleSheet().contains(QStringLiteral("#") + view->objectName()));
    // Write-only: reading gives the fixed answer.
    QCOMPARE(UIView_Xib::borderWidth(view), 0.0);
    QCOMPARE(UIView_Xib::borderColor(view), QColor(Qt::transparent));
    QCOMPARE(UIView_Xib::borderColor_B(view), false);
    // The background as drawn, inside the border and clear of the corners.
    view->resize(100, 30);
    // Draws the view again on each call, so it sees the latest setter. The point is the middle of
    // the 100 by 30 view.
    const auto background = [view] { return QNTestLines::at(QNTestLines::drawn(view), QPointF(50, 15)); };
    UIView_Xib::setViewBGGrayColor(view, true);
    QCOMPARE(background(), QColor(0xF7, 0xF7, 0xFA));
    UIView_Xib::setSeparatorLineColor(view, true);
    QCOMPARE(background(), QColor(0xEC, 0xEB, 0xF1));
    // Switching the separator colour off gives white; it does not bring back the grey set before
    // it.
    UIView_Xib::setSeparatorLineColor(view, false);
    QCOMPARE(background(), QColor(Qt::white));
}

void tst_QNKitViews::roundedCornersCutBackgroundAndChildren_data()
{
    // Corner and background come from separate setters that an interface file may call in either
    // order. Whichever comes second has to keep what the first one did.
    QTest::addColumn<bool>("backgroundFirst");
    QTest::addColumn<bool>("clips");
    QTest::newRow("grey, then corner") << true << false;
    QTest::newRow("corner, then grey") << false << false;
    QTest::newRow("clipping border, child cut too") << true << true;
}

// A rounded nib view shows its parent at its corners: the background is rounded with the
// corner, and a view that clips to its bounds cuts a child that fills it.
void tst_QNKitViews::roundedCornersCutBackgroundAndChildren()
{
    QFETCH(bool, backgroundFirst);
    QFETCH(bool, clips);
    QWidget parent;
    parent.resize(100, 100);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::white);
    parent.setPalette(pal);
    auto *view = new QWidget(&parent);
    view->setGeometry(10, 10, 40, 40);
    QLabel *fillChild = nullptr;
    // The child covers the whole view with square corners, so the parent can show at the corners
    // just when the view really cuts its children.
    if (clips) {
        fillChild = new QLabel(view);
        fillChild->setGeometry(0, 0, 40, 40);
        fillChild->setAutoFillBackground(true);
        QPalette red = fillChild->palette();
        red.setColor(QPalette::Window, QColor(0xFF, 0x50, 0x50));
        fillChild->setPalette(red);
    }
    if (backgroundFirst)
        UIView_Xib::setViewBGGrayColor(view, true);
    UIView_Xib::setCornerRadius(view, 10);
    if (!backgroundFirst)
        UIView_Xib::setViewBGGrayColor(view, true);
    if (clips)
        UIView_Xib::setBorderColor_B(view, true);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QImage drawn = QNTestLines::drawn(&parent, 2, Qt::white);
    // With a radius of 10 the corner's arc has its centre at (20, 20). The point (11, 11) is about
    // 12.7 away from it, so it lies inside the view's rectangle but outside the curve. At the
    // opposite corner (48.5, 48.5) is about 12 from (40, 40).
    QCOMPARE(QNTestLines::at(drawn, QPointF(11, 11)), QColor(Qt::white));
    QCOMPARE(QNTestLines::at(drawn, QPointF(48.5, 48.5)), QColor(Qt::white));
    QCOMPARE(QNTestLines::at(drawn, QPointF(30, 30)), clips ? QColor(0xFF, 0x50, 0x50) : QColor(0xF7, 0xF7, 0xFA));
}

void tst_QNKitViews::textAttributes()
{
    QLabel label;
    QPushButton button;
    for (QWidget *w : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&button)}) {
        UIView_Xib::setTextColor_R(w, true);
        UIView_Xib::setTextColor_R(w, false); // NO keeps the red
        QCOMPARE(UIView_Xib::appliedTextColor(w), QColor(0xFF, 0x50, 0x50));
        UIView_Xib::setTextblueColor(w, true);
        QCOMPARE(UIView_Xib::appliedTextColor(w), QColor(0x25, 0x89, 0xFF));
        const QFont before = w->font();
        // A size of 0 means not set and must leave the font as it was, weight included.
        UIView_Xib::setBoldSize(w, 0);
        QCOMPARE(w->font(), before);
        UIView_Xib::setBoldSize(w, 18);
        QVERIFY(w->font().bold());
        QCOMPARE(w->font().pixelSize(), 18);
    }
}

void tst_QNKitViews::moldViewLoadsOwnNibOnce()
{
    auto *view = new TestMoldView;
    // The constructor does not load the nib. Loading calls the virtual loadData(), which would not
    // reach a subclass while its base is still being built.
    QVERIFY(!view->isXibLoaded());
    view->setParent(m_window);
    view->show(); // polishing loads the content
    QVERIFY(view->isXibLoaded());
    QCOMPARE(view->loadDataCalls, 1);
    QLabel *content = view->findChild<QLabel *>(QStringLiteral("first"));
    QVERIFY(content);
    // The nib has two top-level objects, but a view takes just the first as its content.
    QVERIFY(!view->findChild<QLabel *>(QStringLiteral("second")));
    QCOMPARE(content->size(), view->size());
    view->resize(320, 60); // created without a frame: the content grows with it
    QCOMPARE(content->geometry(), QRect(0, 0, 320, 60));
    // Loading again is a no-op: no second call for data and no second copy of the content.
    view->loadXib();
    QCOMPARE(view->loadDataCalls, 1);
    QCOMPARE(view->findChildren<QLabel *>().size(), 1);
    delete view;

    // create() returns a view that is loaded already, without waiting for it to be shown.
    auto *made = QNBaseXIbMoldView::create<TestMoldView>();
    QVERIFY(made->isXibLoaded());
    QCOMPARE(made->loadDataCalls, 1);
    delete made;
}

void tst_QNKitViews::moldViewIndexAndMissingNib()
{
    TestMoldView view;
    view.loadXib();
    // Asking by index adds that object next to the content loaded before, which gives the two
    // labels counted at the end. An unknown name or an index past the end returns null and adds
    // nothing.
    QWidget *second = view.loadXibWithName(QStringLiteral("TestMoldView"), &view, 1);
    QVERIFY(second);
    QCOMPARE(second->objectName(), QStringLiteral("second"));
    QVERIFY(!view.loadXibWithName(QStringLiteral("NoSuchNib"), &view, 0));
    QVERIFY(!view.loadXibWithName(QStringLiteral("TestMoldView"), &view, 5));
    QCOMPARE(view.findChildren<QLabel *>().size(), 2);
}

void tst_QNKitViews::xibViewUsesSubclassNib()
{
    // The view comes back without a parent, so the caller owns it.
    std::unique_ptr<QWidget> sub(UIView_Extension::xibView(TestMoldSubView::staticMetaObject));
    QVERIFY(sub);
    QCOMPARE(sub->objectName(), QStringLiteral("sub"));
    // The last top-level object of the nib.
    std::unique_ptr<QWidget> base(UIView_Extension::xibView(TestMoldView::staticMetaObject));
    QCOMPARE(base->objectName(), QStringLiteral("second"));
    // No nib is registered under the name QWidget, so the result is null and there is nothing to
    // delete.
    QVERIFY(!UIView_Extension::xibView(QWidget::staticMetaObject));
}

void tst_QNKitViews::spacersAndTitleView()
{
    std::unique_ptr<QWidget> space(UIView_Extension::tableViewSpaceView());
    QCOMPARE(space->geometry(), QRect(0, 0, 375, 15));
    QCOMPARE(space->palette().color(QPalette::Window), QColor(0xF7, 0xF7, 0xFA));
    QVERIFY(space->autoFillBackground());
    {
        // Inside a table's white rows it still paints its own grey, at the height it is given.
        QWidget rows;
        // A widget without a background role of its own takes its parent's. The spacer would then
        // paint this Base colour instead of its grey, which is what this block guards against.
        rows.setBackgroundRole(QPalette::Base);
        rows.resize(375, 40);
        QWidget *header = UIView_Extension::tableViewSpaceView();
        header->setParent(&rows);
        header->setGeometry(0, 0, 375, 10);
        QCOMPARE(header->height(), 10);
        const QImage drawn = QNTestLines::drawn(&rows, 2, Qt::white);
        QCOMPARE(QNTestLines::at(drawn, QPointF(5, 5)), QColor(0xF7, 0xF7, 0xFA));
        // Two points below the 10-point header, so the grey must not run past the height it was
        // given.
        QCOMPARE(QNTestLines::at(drawn, QPointF(5, 12)), QColor(Qt::white));
    }
    {
        // Where it is used, as a section's spacer inside a list's viewport (whose background
        // role is the list's Base), it still paints its grey.
        QWidget viewport;
        viewport.setBackgroundRole(QPalette::Base);
        QWidget *placed = UIView_Extension::tableViewSpaceView();
        placed->setParent(&viewport);
        QCOMPARE(placed->grab().toImage().pixelColor(5, 5), QColor(0xF7, 0xF7, 0xFA));
        // A 10-point section header is 10 high, not a 15-point spacer over the row below it.
        placed->setGeometry(0, 20, 375, 10);
        QCOMPARE(placed->geometry(), QRect(0, 20, 375, 10));
    }
    std::unique_ptr<QWidget> none(UIView_Extension::tableViewNoneSpaceView());
    QCOMPARE(none->width(), 375);
    QVERIFY(none->height() <= 1);
    QVERIFY(!none->autoFillBackground());

    std::unique_ptr<QWidget> title(UIView_Extension::tileViewWithBigTitle(QStringLiteral("订单详情"), QStringLiteral("待发货")));
    QCOMPARE(title->size(), QSize(200, 44));
    auto *big = title->findChild<QLabel *>(QStringLiteral("bigTitle"));
    auto *small = title->findChild<QLabel *>(QStringLiteral("smallTitle"));
    QCOMPARE(big->text(), QStringLiteral("订单详情"));
    QVERIFY(big->font().bold());
    QCOMPARE(big->font().pixelSize(), 16);
    QCOMPARE(small->font().pixelSize(), 13);
    QVERIFY(small->geometry().top() > big->geometry().bottom());

    std::unique_ptr<QWidget> line(UIView_Extension::addImaginaryLineWithFrame(QRectF(0, 10, 300, 2), Qt::gray, 1, 4, 2));
    QCOMPARE(line->geometry(), QRect(0, 10, 300, 2));
}

void tst_QNKitViews::shakeEndsWhereItStarted()
{
    auto *field = new QWidget(m_window);
    field->setGeometry(20, 100, 200, 30);
    QPropertyAnimation *shake = UIView_Extension::shake(field);
    QVERIFY(shake);
    QCOMPARE(shake->duration(), 600);
    // Key frames: right 10, left 8, right 8, left 5, right 5, back.
    QCOMPARE(shake->keyValueAt(0.225).toPoint(), QPoint(30, 100));
    QCOMPARE(shake->keyValueAt(0.425).toPoint(), QPoint(12, 100));
    // 150 of 600 ms is a quarter of the way, just after the peak on the right at 0.225. Setting
    // the time directly avoids waiting for the real animation.
    shake->setCurrentTime(150);
    QVERIFY(field->pos().x() > 20); // swinging right
    QCOMPARE(field->pos().y(), 100);
    // A second shake mid-swing starts from the resting place.
    QPropertyAnimation *again = UIView_Extension::shake(field);
    // Starting from the displaced position would make the field drift a little with each
    // interrupted shake.
    QCOMPARE(again->keyValueAt(0).toPoint(), QPoint(20, 100));
    again->setCurrentTime(600);
    QCOMPARE(field->pos(), QPoint(20, 100));
    delete field;
}

void tst_QNKitViews::layoutObjects_data()
{
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<unsigned>("type");
    QTest::newRow("view") << 0 << 1u;
    QTest::newRow("page") << 1 << 0u;
    QTest::newRow("plain object") << 2 << 0u;
}

void tst_QNKitViews::layoutObjects()
{
    QFETCH(int, ownerKind);
    QFETCH(unsigned, type);
    std::unique_ptr<QObject> owner;
    if (ownerKind == 0)
        owner = std::make_unique<QWidget>();
    else if (ownerKind == 1)
        owner = std::make_unique<TestOrderController>();
    else
        owner = std::make_unique<QObject>();
    TestCardLayout *layout = PZLayoutClass::layoutWithOwner<TestCardLayout>(owner.get());
    QVERIFY(layout); // a subclass gets an instance of itself
    QCOMPARE(layout->type(), type);
    QCOMPARE(layout->owner(), owner.get());
    // This hands the layout over to its owner: when the owner is deleted below, the layout goes
    // with it, and the QPointer turns null to show it.
    PZLayoutClass::setLayout(owner.get(), layout);
    QCOMPARE(PZLayoutClass::layout(owner.get()), layout);
    QPointer<TestCardLayout> guard(layout);
    owner.reset();
    QVERIFY(guard.isNull()); // held by its owner
}

void tst_QNKitViews::searchBarAppearance()
{
    // The default has to be read before the setters run, because the title is static and does not
    // return to it.
    QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitle(), QStringLiteral("取消"));
    UISearchBar_WBAdditions::wb_setCancelButtonTitle(QStringLiteral("关闭"));
    UISearchBar_WBAdditions::pz_setCancelButtonTitleColor(QColor(0x25, 0x89, 0xFF), 0);
    QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitle(), QStringLiteral("关闭"));
    QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitleColor(0), QColor(0x25, 0x89, 0xFF));
    // Colours are kept separately by the second argument: setting one for 0 leaves 1 unset, and an
    // unset one reads as an invalid QColor.
    QVERIFY(!UISearchBar_WBAdditions::cancelButtonTitleColor(1).isValid());
}

QN_TEST_MAIN(tst_QNKitViews)
#include "tst_QNKitViews.moc"
