/*
 * Checks the empty-state panel at three levels: the layout calculation, the PZEmptyStatusView that
 * uses it, and the show and hide helpers for a view or a page. Showing a panel, and attaching most
 * of its children, is queued, so tests call flush() before they look at the outcome. emptyOf()
 * then finds the panel by its tag, the mark that also keeps a second show from adding another.
 * init() gives each test a fresh host 375 wide.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QLabel>
#include <QTest>

#include "PZButton.h"
#include "PZEmptyStatusLayout.h"
#include "PZEmptyStatusView.h"
#include "PZImageView.h"
#include "QNTestInput.h"
#include "UIView_PZ.h"
#include "UIViewController_PZ.h"

#include <memory>

namespace {
using QNTestEvents::flush;

// The search covers the whole subtree, so a panel in a nested view is also found from an ancestor.
// The result is null when nothing carries the tag or the tagged widget has another class.
PZEmptyStatusView *emptyOf(QWidget *host)
{
    return qobject_cast<PZEmptyStatusView *>(UIView_PZ::viewWithTag(host, UIView_PZ::EmptyViewTag));
}

// Direct children only, in stacking order, so the last entry is the topmost.
QList<QWidget *> childWidgets(QWidget *w) { return w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }
} // namespace

class tst_PZEmptyState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void verticalPositions_data();
    void verticalPositions();
    void framesOnA375Screen();
    void contentIsAttachedOnNextTurn();
    void defaultsAndExtraTitles();
    void backgroundGoesToPictureAndLabelsOnly();
    void viewAndPageFormsUseTheirPlacements();
    void secondShowLeavesFirstUnchanged();
    void hideRightAfterShow_data();
    void hideRightAfterShow();
    void buttonsReportTheirPlace();
    void takesTheHostBackground();

private:
    // Owned by the test: it has no parent, and deleting it in cleanup() takes any panel still
    // inside with it.
    QWidget *m_host = nullptr;
};

void tst_PZEmptyState::init()
{
    m_host = new QWidget;
    m_host->resize(375, 600);
    m_host->show();
}

void tst_PZEmptyState::cleanup()
{
    delete m_host;
    m_host = nullptr;
    // Deals with whatever is still queued now that the host is gone, so that it does not run
    // during the next test.
    flush();
}

void tst_PZEmptyState::verticalPositions_data()
{
    QTest::addColumn<int>("toTop");
    QTest::addColumn<double>("pictureTop");
    QTest::addColumn<double>("pictureBottom");
    QTest::addColumn<double>("titleTop");
    QTest::addColumn<double>("subtitleTop");
    QTest::addColumn<double>("rowPlain");
    QTest::addColumn<double>("rowWithSubtitle");
    // The button row starts 49 below the picture, or 77 with a subtitle: 120 + 49 = 169 and 120 +
    // 77 = 197. The subtitle begins 6 below the 17-high title: 136 + 17 + 6 = 159.
    QTest::newRow("top0") << 0 << 0.0 << 120.0 << 136.0 << 159.0 << 169.0 << 197.0;
    // This placement has a picture of 100 instead of 120 and a gap of 14 instead of 16 before the
    // title. The row offsets are unchanged: 124 + 49 = 173 and 124 + 77 = 201.
    QTest::newRow("top24") << 1 << 24.0 << 124.0 << 138.0 << 161.0 << 173.0 << 201.0;
    QTest::newRow("top120") << 2 << 120.0 << 240.0 << 256.0 << 279.0 << 289.0 << 317.0;
}

void tst_PZEmptyState::verticalPositions()
{
    QFETCH(int, toTop);
    QFETCH(double, pictureTop);
    QFETCH(double, pictureBottom);
    QFETCH(double, titleTop);
    QFETCH(double, subtitleTop);
    QFETCH(double, rowPlain);
    QFETCH(double, rowWithSubtitle);
    const auto plain = PZEmptyStatusLayout::layout(320, PZEmptyStatusLayout::toTop(toTop), false, 0);
    QCOMPARE(plain.imageFrame.top(), pictureTop);
    QCOMPARE(plain.imageFrame.bottom(), pictureBottom);
    QCOMPARE(plain.titleFrame.top(), titleTop);
    QCOMPARE(plain.titleFrame.bottom(), titleTop + 17);
    // The subtitle has a frame even though this layout was asked for without one; the flag shows
    // in buttonRowTop.
    QCOMPARE(plain.subTitleFrame.top(), subtitleTop);
    QCOMPARE(plain.subTitleFrame.bottom(), subtitleTop + 14);
    QCOMPARE(plain.buttonRowTop, rowPlain);
    QVERIFY(!plain.leftButtonFrame);
    QCOMPARE(PZEmptyStatusLayout::layout(320, PZEmptyStatusLayout::toTop(toTop), true, 0).buttonRowTop,
             rowWithSubtitle);
}

void tst_PZEmptyState::framesOnA375Screen()
{
    const auto two = PZEmptyStatusLayout::layout(375, PZEmptyStatusToTop::top24, true, 2);
    // Centred at (375 - 100) / 2 = 137.5; the layout keeps half points.
    QCOMPARE(two.imageFrame, QRectF(137.5, 24, 100, 100));
    QCOMPARE(two.titleFrame, QRectF(30, 138, 315, 17));
    QCOMPARE(two.subTitleFrame, QRectF(30, 161, 315, 14));
    // Two buttons of 76 and a gap of 12 take 164, so the left one starts at (375 - 164) / 2 =
    // 105.5 and the right one at 105.5 + 76 + 12 = 193.5.
    QCOMPARE(*two.leftButtonFrame, QRectF(105.5, 201, 76, 32));
    QCOMPARE(*two.rightButtonFrame, QRectF(193.5, 201, 76, 32));
    const auto one = PZEmptyStatusLayout::layout(375, PZEmptyStatusToTop::top24, false, 1);
    // A single button uses the left frame, centred at (375 - 76) / 2 = 149.5.
    QCOMPARE(*one.leftButtonFrame, QRectF(149.5, 173, 76, 32));
    QVERIFY(!one.rightButtonFrame);
    // The real panel places its buttons there too.
    PZEmptyStatusView view(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top24, QImage(), QStringLiteral("暂无数据"),
                           QStringLiteral("换个条件试试"), QStringList{QStringLiteral("刷新"), QStringLiteral("返回")});
    // Needs no flush(), because the button frames are already set when the constructor returns.
    QCOMPARE(view.leftBtn()->frame(), QRectF(105.5, 201, 76, 32));
    QCOMPARE(view.right()->frame(), QRectF(193.5, 201, 76, 32));
    QCOMPARE(view.leftBtn()->titleColor(UIControlState::normal)->name(), QStringLiteral("#757575"));
}

void tst_PZEmptyState::contentIsAttachedOnNextTurn()
{
    auto *pair = new PZEmptyStatusView(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top24, QImage(), QString(),
                                       QString(), QStringList{QStringLiteral("a"), QStringLiteral("b")}, m_host);
    // Only the left button of a pair is there at once.
    QCOMPARE(childWidgets(pair), QList<QWidget *>{pair->leftBtn()});
    auto *single = new PZEmptyStatusView(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top24, QImage(), QString(),
                                         QString(), QStringList{QStringLiteral("a")}, m_host);
    // A lone button waits for the next turn together with the labels and the picture.
    QVERIFY(childWidgets(single).isEmpty());
    flush();
    // The picture, two labels and two buttons; the labels are attached even when their texts are
    // empty.
    QCOMPARE(childWidgets(pair).size(), 5);
    QCOMPARE(childWidgets(single).size(), 4);
    QCOMPARE(single->leftBtn()->parentWidget(), single);
    QCOMPARE(single->leftBtn()->frame(), QRectF(149.5, 173, 76, 32));
    QCOMPARE(pair->titleLabel()->parentWidget(), pair);
    // Laid out once: a later size change moves nothing.
    const QRect imageBefore = pair->imageView()->geometry();
    pair->resize(200, 300);
    flush();
    // Centring again for width 200 would put this button at (200 - 164) / 2 + 88 = 106, so 193.5
    // shows that the first frame stands.
    QCOMPARE(pair->right()->frame(), QRectF(193.5, 173, 76, 32));
    QCOMPARE(pair->imageView()->geometry(), imageBefore);
    // A blank panel has no subviews at all, now or later.
    PZEmptyStatusView blank(QRectF(0, 0, 100, 100));
    flush();
    QVERIFY(childWidgets(&blank).isEmpty());
}

void tst_PZEmptyState::defaultsAndExtraTitles()
{
    PZEmptyStatusView view(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top24, QImage(), QString(), QString(),
                           QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    flush();
    // A null picture still takes its full place, so the labels below it do not move up.
    QCOMPARE(view.imageView()->geometry().size(), QSize(100, 100));
    QVERIFY(view.titleLabel()->text().isEmpty());
    QVERIFY(view.subTitleLabel()->text().isEmpty());
    QCOMPARE(view.titleLabel()->geometry(), QRect(30, 138, 315, 17));
    // An empty subtitle counts as none: the row is 49 below the picture, not 77.
    QCOMPARE(view.layout().buttonRowTop, 124.0 + 49);
    // Titles after the second are dropped.
    QCOMPARE(view.findChildren<PZButton *>().size(), 2);
    QCOMPARE(view.right()->title(), QStringLiteral("2"));
    QImage picture(50, 50, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    PZEmptyStatusView withImage(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top0, picture);
    QCOMPARE(withImage.imageView()->image(), picture);
    // The placement decides the size of the picture frame, not the 50 × 50 image.
    QCOMPARE(withImage.layout().imageFrame.size(), QSizeF(120, 120));
}

void tst_PZEmptyState::backgroundGoesToPictureAndLabelsOnly()
{
    PZEmptyStatusView view(QRectF(0, 0, 375, 500), PZEmptyStatusToTop::top24, QImage(), QStringLiteral("t"),
                           QString(), QStringList{QStringLiteral("b")});
    // Takes effect before the next turn, as the labels and the picture view exist before they are
    // attached.
    view.setBackgroundColor(QBrush(Qt::yellow));
    QCOMPARE(view.backgroundColor()->color(), QColor(Qt::yellow));
    QCOMPARE(UIView_PZ::backgroundColor(view.titleLabel())->color(), QColor(Qt::yellow));
    QCOMPARE(UIView_PZ::backgroundColor(view.subTitleLabel())->color(), QColor(Qt::yellow));
    QCOMPARE(UIView_PZ::backgroundColor(view.imageView())->color(), QColor(Qt::yellow));
    QCOMPARE(UIView_PZ::backgroundColor(view.leftBtn())->color(), QColor(Qt::white));
}

void tst_PZEmptyState::viewAndPageFormsUseTheirPlacements()
{
    auto *inner = new QWidget(m_host);
    inner->setGeometry(0, 0, 375, 300);
    UIView_PZ::showEmptyViewWithTitle(inner, QStringLiteral("暂无订单"));
    // Queued second, so it runs when the inner panel is already there; it finds that tag below
    // m_host and adds nothing.
    UIViewController_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("暂无客户"));
    QVERIFY(!emptyOf(inner)); // queued
    flush();
    PZEmptyStatusView *onView = emptyOf(inner);
    QVERIFY(onView);
    QCOMPARE(onView->toTop(), PZEmptyStatusToTop::top24);
    QCOMPARE(onView->frame(), QRectF(0, 0, 375, 300));
    QCOMPARE(onView->titleLabel()->text(), QStringLiteral("暂无订单"));
    QVERIFY(!onView->leftBtn());
    // The page's own view: the view below already carries the tag, so a page show finds it.
    QCOMPARE(emptyOf(m_host), onView);
    // Hiding a view's panel acts at once. The tag has to be gone from the subtree before the page
    // can show a panel of its own.
    UIView_PZ::hideEmptyView(inner);
    UIViewController_PZ::showEmptyViewWithImage(m_host, QImage(), QStringLiteral("暂无客户"), QStringLiteral("s"));
    flush();
    PZEmptyStatusView *onPage = emptyOf(m_host);
    QVERIFY(onPage);
    QCOMPARE(onPage->parentWidget(), m_host);
    // The page form places its panel at top120, where the view form uses top24 by default.
    QCOMPARE(onPage->toTop(), PZEmptyStatusToTop::top120);
    QCOMPARE(onPage->subTitleLabel()->text(), QStringLiteral("s"));
    QCOMPARE(childWidgets(m_host).last(), onPage); // on top
}

void tst_PZEmptyState::secondShowLeavesFirstUnchanged()
{
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("first"), QStringLiteral("sub"), PZEmptyStatusToTop::top0);
    flush();
    // The existing panel keeps its text and placement; new content needs a hide first.
    UIView_PZ::showEmptyViewWithImage(m_host, QImage(), QStringLiteral("second"));
    flush();
    QCOMPARE(m_host->findChildren<PZEmptyStatusView *>().size(), 1);
    QCOMPARE(emptyOf(m_host)->titleLabel()->text(), QStringLiteral("first"));
    QCOMPARE(emptyOf(m_host)->toTop(), PZEmptyStatusToTop::top0);
    // Hide then show: the new one is there.
    UIView_PZ::hideEmptyView(m_host);
    // No flush() is needed between the hide and this check.
    QVERIFY(!emptyOf(m_host));
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("third"));
    flush();
    QCOMPARE(emptyOf(m_host)->titleLabel()->text(), QStringLiteral("third"));
    UIView_PZ::hideEmptyView(m_host);
    UIView_PZ::hideEmptyView(m_host); // nothing left: no effect
}

void tst_PZEmptyState::hideRightAfterShow_data()
{
    QTest::addColumn<bool>("page");
    // Tells whether a panel remains once the queue has run.
    QTest::addColumn<bool>("left");
    // The view form hides at once, before the queued show has run, so the panel appears afterwards
    // and stays.
    QTest::newRow("view: hide finds nothing yet") << false << true;
    // The page form queues its hide too, and it runs after the show that was queued before it.
    QTest::newRow("page: hide runs after the show") << true << false;
}

void tst_PZEmptyState::hideRightAfterShow()
{
    QFETCH(bool, page);
    QFETCH(bool, left);
    if (page) {
        UIViewController_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("x"));
        UIViewController_PZ::hideEmptyView(m_host);
    } else {
        UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("x"));
        UIView_PZ::hideEmptyView(m_host);
    }
    flush();
    QCOMPARE(emptyOf(m_host) != nullptr, left);
}

void tst_PZEmptyState::buttonsReportTheirPlace()
{
    QList<int> indexes;
    QList<PZButton *> pressed;
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("t"), QStringLiteral("s"),
                                      QStringList{QStringLiteral("左"), QStringLiteral("右")},
                                      [&](PZButton *button, int index) {
                                          pressed << button;
                                          indexes << index;
                                      });
    flush();
    PZEmptyStatusView *empty = emptyOf(m_host);
    QVERIFY(empty && empty->leftBtn() && empty->right());
    QN_TAP(empty->leftBtn());
    QN_TAP(empty->right());
    QCOMPARE(indexes, (QList<int>{0, 1}));
    // Compared before hideEmptyView(), as the buttons are children of the panel that it removes.
    QCOMPARE(pressed, (QList<PZButton *>{empty->leftBtn(), empty->right()}));
    UIView_PZ::hideEmptyView(m_host);
    // Without an action the buttons do nothing.
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("t"), QString(), QStringList{QStringLiteral("a")}, {});
    flush();
    QN_TAP(emptyOf(m_host)->leftBtn());
    // The count still stands at the two taps on the first panel.
    QCOMPARE(indexes.size(), 2);
}

void tst_PZEmptyState::takesTheHostBackground()
{
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("none"));
    flush();
    QVERIFY(!emptyOf(m_host)->backgroundColor());
    // A panel takes its host's background when it is shown, and a show over an existing panel
    // changes nothing, so the grey case needs a new panel.
    UIView_PZ::hideEmptyView(m_host);
    UIView_PZ::setBackgroundColor(m_host, QBrush(QColor("#F5F5F5")));
    UIView_PZ::showEmptyViewWithTitle(m_host, QStringLiteral("grey"));
    flush();
    QCOMPARE(emptyOf(m_host)->backgroundColor()->color(), QColor("#F5F5F5"));
}

QN_TEST_MAIN(tst_PZEmptyState)
#include "tst_PZEmptyState.moc"
