// The marketing pages' navigation items, on pages of a real navigation stack: the widths of the
// text, button and image items, the taps each reaches with its index, and the back tap (pop on a
// deeper page, dismiss on the first page of a presented stack).

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPresenPushPopManage.h"
#include "QNTestInput.h"
#include "UIViewController_ECNavItems.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// A page that records every tap the items hand it.
class NavItemsTestPage : public QNBaseViewController, public UIViewController_ECNavItems
{
public:
    // Holds the reported indexes in arrival order, so comparing the whole list also catches a
    // missing, doubled or misordered tap.
    QList<std::uint64_t> rightTaps;
    int closeTaps = 0;
    // Chooses at run time between an override of its own and the base handler, so one page class
    // serves both rows of the web close test.
    bool ownClose = false;

    void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *) override { rightTaps.append(index); }
    void onClickNavWebCloseAction() override
    {
        // Only the page's own handling is counted. What the base handler does shows in the depth
        // of the navigation stack instead.
        if (ownClose)
            ++closeTaps;
        else
            UIViewController_ECNavItems::onClickNavWebCloseAction();
    }
};

QWidget *navItemsRightView(QWidget *page)
{
    // A page without a right item gives nullptr here, which callers check before they use the
    // view.
    QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
    return item ? item->customView() : nullptr;
}

QWidget *navItemsLeftView(QWidget *page)
{
    QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
    return item ? item->customView() : nullptr;
}

QImage navItemsSolidImage(int width, int height)
{
    // The image keeps the default device pixel ratio of 1, so its pixel width is also the logical
    // width the layout tests expect. A new QImage has undefined pixels until it is filled.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

int navItemsTextWidth(const QString &text, const QFont &font)
{
    // The rectangle is far wider than any title, so the text is measured on one line. The fraction
    // is rounded up, since a width of 52.3 cut to 52 would clip the last glyph.
    return int(std::ceil(QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 44), Qt::TextSingleLine, text).width()));
}
} // namespace

class tst_ECNavItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once with m_dir and finished after the last test. It is declared after m_dir and
    // therefore destroyed first, while the directory still exists.
    QNPageHarness m_harness;

    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // The stack may delete the page once it is popped, so tests that tap back hold the result in a
    // QPointer.
    NavItemsTestPage *pushPage()
    {
        auto *page = m_harness.push(new NavItemsTestPage);
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test runs this before each test function and again before each data row; a failure here
    // skips that run.
    void init() { QVERIFY(m_harness.reset()); }

    void rightTitleWidth_data()
    {
        QTest::addColumn<QString>("title");
        // True where the text is narrower than 44 and the button is widened to 44; false where the
        // text alone sets the width.
        QTest::addColumn<bool>("atLeastMinimum");
        QTest::newRow("one character") << QStringLiteral("新") << true;
        QTest::newRow("done") << QStringLiteral("完成") << true;
        QTest::newRow("long text") << QStringLiteral("保存并继续添加优惠券") << false;
    }

    void rightTitleWidth()
    {
        QFETCH(QString, title);
        QFETCH(bool, atLeastMinimum);
        NavItemsTestPage *page = pushPage();
        QNBarButtonItem *item = page->setNavRightTitle(title);
        auto *button = qobject_cast<QNButton *>(item->customView());
        QVERIFY(button);
        QCOMPARE(button->currentTitle(), title);
        QCOMPARE(button->height(), 44);
        // Measured with the button's own font, so the expected width follows whatever font the
        // machine supplies.
        const int textWidth = navItemsTextWidth(title, button->titleFont());
        QCOMPARE(button->width(), atLeastMinimum ? 44 : textWidth);
        // Keeps the long row meaningful: its text must really exceed 44, or it would no longer
        // test a width beyond the minimum.
        QVERIFY(textWidth > 44 || atLeastMinimum);
        QN_TAP(button);
        QCOMPARE(page->rightTaps, QList<std::uint64_t>{0});
    }

    void rightButtonWidth_data()
    {
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<QString>("title");
        // Expected width: 44 is the minimum, 150 the maximum, and -1 means it is worked out in the
        // test from the measured title.
        QTest::addColumn<int>("width");
        QTest::newRow("neither image nor title") << 0 << QString() << 44;
        QTest::newRow("image only, small") << 20 << QString() << 44;
        QTest::newRow("image and short title") << 20 << QStringLiteral("筛选") << -1;
        QTest::newRow("image and a very long title") << 20 << QStringLiteral("这是一个非常非常非常非常非常长的按钮标题文字") << 150;
    }

    void rightButtonWidth()
    {
        QFETCH(int, imageWidth);
        QFETCH(QString, title);
        QFETCH(int, width);
        NavItemsTestPage *page = pushPage();
        auto *button = new QNButton;
        if (imageWidth > 0)
            button->setImage(navItemsSolidImage(imageWidth, 20));
        button->setTitle(title);
        const int titleWidth = navItemsTextWidth(title, button->titleFont());
        // An image of 20 and a title of 28 give 20 + 28 + 5 = 53. The sum is used without limits,
        // so the short title must measure between 19 and 125 to stay within 44 and 150.
        if (width == -1)
            width = imageWidth + titleWidth + 5;
        else if (width == 150)
            QVERIFY(imageWidth + titleWidth + 5 > 150);
        // Image and title are set beforehand because the size is checked right after this call,
        // with no wait for a later layout.
        page->setNavRightButton(button);
        QCOMPARE(navItemsRightView(page), button);
        QCOMPARE(button->size(), QSize(width, 44));
        QN_TAP(button);
        QCOMPARE(page->rightTaps, QList<std::uint64_t>{0});
    }

    void rightImagesTaggedByIndex()
    {
        NavItemsTestPage *page = pushPage();
        // The first name stands on the far right; a name without a picture still gives a button.
        const QList<QNBarButtonItem *> items =
            page->setNavRightImages({QStringLiteral("ECSearch_Big"), QStringLiteral("no_such_picture_anywhere")});
        QCOMPARE(items.size(), 2);
        auto *first = qobject_cast<QNButton *>(items.at(0)->customView());
        auto *second = qobject_cast<QNButton *>(items.at(1)->customView());
        QVERIFY(first && second);
        // The tag is 1000 plus the position in the name list, while the tap handler receives the
        // bare position.
        QCOMPARE(UIViewController_ECNavItems::navItemTag(first), 1000);
        QCOMPARE(UIViewController_ECNavItems::navItemTag(second), 1001);
        QVERIFY(second->imageForState(QNControlState::Normal).isNull());
        QCOMPARE(second->size(), QSize(30, 44));
        QCOMPARE(first->height(), 44);
        QVERIFY(first->width() >= 30);
        // Compared in global coordinates, as the two buttons need not share a parent.
        QVERIFY(first->mapToGlobal(QPoint()).x() > second->mapToGlobal(QPoint()).x());
        // Tapped in reverse order, so the expected 1, 0 proves that the index belongs to the
        // button and not to the order of taps.
        QN_TAP(second);
        QN_TAP(first);
        QCOMPARE(page->rightTaps, (QList<std::uint64_t>{1, 0}));
    }

    // Image items have a minimum of 30, not the 44 of text items: 12 is widened to 30, while 36
    // stays as it is.
    void rightImageWidth_data()
    {
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("narrow image") << 12 << 30;
        QTest::newRow("wide image") << 36 << 36;
    }

    void rightImageWidth()
    {
        QFETCH(int, imageWidth);
        QFETCH(int, width);
        NavItemsTestPage *page = pushPage();
        page->setNavRightImage(navItemsSolidImage(imageWidth, 18));
        QWidget *button = navItemsRightView(page);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(width, 44));
        QN_TAP(button);
        QCOMPARE(page->rightTaps, QList<std::uint64_t>{0});
    }

    void titleLabelAsWideAsText()
    {
        NavItemsTestPage *page = pushPage();
        QLabel *label = page->setNavTitle(QStringLiteral("优惠券管理"));
        QVERIFY(label);
        QCOMPARE(QNNavigationViewController::titleView(page), label);
        QCOMPARE(label->text(), QStringLiteral("优惠券管理"));
        // The title label has no minimum width; it must match the measured text exactly.
        QCOMPARE(label->size(), QSize(navItemsTextWidth(label->text(), label->font()), 44));
        QTRY_VERIFY(label->isVisible());
    }

    void backPopsADeeperPage()
    {
        // This page lies beneath the tested one, so back has a page to return to and pops.
        pushPage();
        QPointer<NavItemsTestPage> page = pushPage();
        page->setNavBack(QStringLiteral("返回"), true);
        QWidget *back = navItemsLeftView(page);
        QVERIFY(back);
        QCOMPARE(back->size(), QSize(44, 44));
        const int depth = int(nav()->viewControllers().size());
        QN_TAP(back);
        // The stack is counted only after the transition has ended; the page's deletion is then
        // polled separately, as it may come later still.
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QCOMPARE(nav()->viewControllers().size(), depth - 1);
        QTRY_VERIFY(!page);
    }

    void backDismissesAPresentedFirstPage()
    {
        QWidget *host = pushPage();
        // As the first page of its own stack it has nothing to pop to, so back must dismiss the
        // whole stack.
        auto *root = new NavItemsTestPage;
        QPointer<QNNavigationViewController> presented = new QNNavigationViewController(root);
        QNPresenPushPopManage manage;
        bool shown = false;
        manage.presentViewController(host, presented, false, [&shown] { shown = true; }, false);
        // The completion callback writes to a local by reference, so the test waits for it here
        // before going on.
        QTRY_VERIFY(shown);
        root->setNavBack();
        QWidget *back = navItemsLeftView(root);
        QVERIFY(back);
        QN_SETTLE(back);
        // The spy must exist before the tap, or a signal sent during the tap would be missed.
        QSignalSpy dismissed(presented.data(), &QNNavigationViewController::dismissed);
        QN_TAP(back);
        QTRY_VERIFY(dismissed.count() == 1);
        QTRY_VERIFY(!presented);
        // Dismissing must leave the presenting stack alone, so the host page is still on it.
        QVERIFY(nav()->viewControllers().contains(host));
    }

    void webCloseOnlyWhenOverridden_data()
    {
        QTest::addColumn<bool>("ownClose");
        QTest::addColumn<int>("closeTaps");
        QTest::newRow("not overridden") << false << 0;
        QTest::newRow("overridden") << true << 1;
    }

    void webCloseOnlyWhenOverridden()
    {
        QFETCH(bool, ownClose);
        QFETCH(int, closeTaps);
        pushPage();
        QPointer<NavItemsTestPage> page = pushPage();
        page->ownClose = ownClose;
        page->setNavWebClose();
        // Both buttons sit in one left view and are told apart by object name.
        QWidget *row = navItemsLeftView(page);
        QVERIFY(row);
        auto *close = row->findChild<QNButton *>(QStringLiteral("navWebCloseButton"));
        auto *back = row->findChild<QNButton *>(QStringLiteral("navWebBackButton"));
        QVERIFY(close && back);
        QCOMPARE(close->currentTitle(), QStringLiteral("关闭"));
        QCOMPARE(back->currentTitle(), QStringLiteral(" 返回"));
        const int depth = int(nav()->viewControllers().size());
        // Close is tapped first because back removes the page together with both buttons. The
        // unchanged depth shows that close pops nothing in either row.
        QN_TAP(close);
        QCOMPARE(page->closeTaps, closeTaps);
        QCOMPARE(nav()->viewControllers().size(), depth);
        QN_TAP(back);
        QTRY_VERIFY(!page);
    }

    void backArrowImage()
    {
        const QImage arrow = UIViewController_ECNavItems::createBackArrowImage();
        QCOMPARE(arrow.deviceIndependentSize().toSize(), QSize(10, 17));
        // Transparent around a white stroke: the middle of the left tip is drawn, a far corner is not.
        const qreal s = arrow.devicePixelRatio();
        // Points are given in logical units and scaled to pixels: at a ratio of 2, (1.5, 8.5)
        // becomes pixel (3, 17). The height 8.5 is the middle of 17, where the tip lies.
        QVERIFY(qAlpha(arrow.pixel(int(1.5 * s), int(8.5 * s))) > 0);
        QCOMPARE(qAlpha(arrow.pixel(int(9 * s), int(8.5 * s))), 0);
        // A point on the upper arm, halfway across and about a quarter of the way down. The limit
        // of 250 leaves room for rounding where the stroke is partly transparent.
        const QColor onStroke = arrow.pixelColor(int(5 * s), int(4.75 * s));
        QVERIFY(onStroke.alpha() > 0);
        QVERIFY(onStroke.red() >= 250 && onStroke.green() >= 250 && onStroke.blue() >= 250);
    }
};

QN_TEST_MAIN(tst_ECNavItems)
#include "tst_ECNavItems.moc"
