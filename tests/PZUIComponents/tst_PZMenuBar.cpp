// The menu bar as a user meets it: tabs tapped and dragged, the selection line under the
// selected tab and stretching while linked pages are dragged, automatic scrolling that keeps
// the selected tab's neighbours in view, badges, the two width modes and the content updates.

#include "QNTestMain.h"
#include <QSignalSpy>
#include <QTest>

#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZMenuBar.h"
#include "PZMenuItemCell.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "UIFont_PZ.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <memory>

namespace {
// Three tabs make the line positions easy to work out: on a 360-point bar of equal widths each tab
// is 120 wide.
const QStringList kMenuThreeTitles{QStringLiteral("全部"), QStringLiteral("待处理"), QStringLiteral("已完成")};

// The number in a title is its row, counted from 0, so a failing comparison tells which tab it
// met.
QStringList menuTitles(int count)
{
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << QStringLiteral("标签%1").arg(i);
    return titles;
}

QImage menuImage(int w, int h)
{
    // A new QImage holds uninitialised pixels, so the fill is needed for two images of the same
    // size to compare equal.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return image;
}

// Paged content linked to a bar: a drag moves the pages with the finger and tells the bar;
// the release settles on the nearest page and reports the end of deceleration.
class MenuLinkedPages : public QWidget
{
public:
    // The page size is read from the viewport here, so the area must have its geometry and be
    // shown first; a hidden area has not laid out its viewport yet. With a 360-point viewport and
    // 3 pages the content is 1080 wide and the scroll range is 0 to 720. The area takes ownership
    // of this widget in setWidget.
    MenuLinkedPages(QScrollArea *area, PZMenuBar *bar, int pages, Qt::Orientation axis = Qt::Horizontal)
        : m_area(area), m_bar(bar), m_axis(axis)
    {
        if (axis == Qt::Horizontal)
            resize(area->viewport()->width() * pages, area->viewport()->height());
        else
            resize(area->viewport()->width(), area->viewport()->height() * pages);
        area->setWidget(this);
        // valueChanged fires for a drag, for settling and for a test that sets the value itself,
        // so the bar hears of each real change of offset, and of none when the value stays the
        // same.
        QObject::connect(scrollBar(), &QScrollBar::valueChanged, area,
                         [this] { m_bar->contentViewDidScrollWithScrollView(m_area); });
    }
    // When off, the release leaves the content where the finger let go and reports no end of
    // deceleration. Tests use this to measure the line in the middle of a stretch.
    bool settleOnRelease = true;

protected:
    QScrollBar *scrollBar() const
    {
        return m_axis == Qt::Horizontal ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
    }
    double along(const QPointF &p) const { return m_axis == Qt::Horizontal ? p.x() : p.y(); }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Global positions are needed because this widget moves under the finger as the area
        // scrolls; local ones would shift along with the content and spoil the distance.
        m_press = along(event->globalPosition());
        m_startValue = scrollBar()->value();
        // The bar is told before the first change of offset, so it can count the drag from where
        // the content stood at the press.
        m_bar->contentViewWillBeginDraggingWithScrollView(m_area);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // The content moves against the offset: from 0, a finger 200 points to the left gives 0 -
        // (-200) = 200. The scroll bar clamps the result to its range, so a drag past either end
        // stops there.
        scrollBar()->setValue(m_startValue - int(along(event->globalPosition()) - m_press));
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (!settleOnRelease)
            return;
        const int page = m_axis == Qt::Horizontal ? m_area->viewport()->width() : m_area->viewport()->height();
        // Rounds to the nearest page: 200 of 360 is 0.56, so page 1 at offset 360, while 100 is
        // 0.28 and goes back to 0. The offset is set before the end is reported, so the bar reads
        // the resting page and not the place of the release.
        scrollBar()->setValue(int(std::lround(double(scrollBar()->value()) / page)) * page);
        m_bar->contentViewDidEndDeceleratingWithScrollView(m_area);
    }

private:
    QScrollArea *m_area;
    PZMenuBar *m_bar;
    Qt::Orientation m_axis;
    double m_press = 0;
    int m_startValue = 0;
};
} // namespace

class tst_PZMenuBar : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;

    // A shown bar in a window, its update and first selection done.
    PZMenuBar *showBar(const QRect &frame, PZMenuItemEqualSpace mode, const std::function<void(PZMenuBar *)> &setUp)
    {
        // The window owns the bar and any scroll area a test adds to it. Assigning a new window
        // deletes the one before, with its bar.
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 500);
        auto *bar = new PZMenuBar(frame, mode, m_window.get());
        // The set-up runs before the window is shown, so one event turn is enough for the update
        // it queued and the first layout. Settings that decide tab sizes should be made here,
        // ahead of the update call. An empty function is allowed and leaves a bar with no tabs.
        if (setUp)
            setUp(bar);
        m_window->show();
        QCoreApplication::processEvents();
        return bar;
    }
    // Runs the events pending now, which covers a queued reload. It does not wait for an animation
    // to finish; tests of animated scrolling poll with QTRY_COMPARE instead.
    static void settleBar() { QCoreApplication::processEvents(); }

private Q_SLOTS:
    // Actions set on the bar capture the test's local variables by reference, and those are gone
    // by now. The window is deleted without running events first, as a late call would reach dead
    // variables.
    void cleanup() { m_window.reset(); }
    void defaults();
    void enumerationsFromRawValues_data();
    void enumerationsFromRawValues();
    void itemFactories();
    void itemMeasuring_data();
    void itemMeasuring();
    void tabSizesByMode_data();
    void tabSizesByMode();
    void tapReportsThenSelects();
    void selectionFromCodeIsSilentAndBounded();
    void lineStandsUnderSelectedTab();
    void updatesShowAndHideTheLine();
    void selectedIndexOutsideNewList();
    void menuItemsKeepCallerFlags();
    void tabBordersAndCorners();
    void badges_data();
    void badges();
    void badgeReloadsOnlyOnChange();
    void imageTabKeepsTitleAndBadge();
    void selectionScrollsTheRow_data();
    void selectionScrollsTheRow();
    void selectionFromCodeCentresHiddenTab();
    void linkedPagesDriveTheLine_data();
    void linkedPagesDriveTheLine();
    void lineStaysWithoutTransition();
    void linkedPagesSelectByScrolling();
    void verticalContentPagesByItsHeight();
    void degenerateContentIsIgnored();
};

void tst_PZMenuBar::defaults()
{
    // Built with no parent, no tabs and not shown, so the values checked come from the constructor
    // alone.
    PZMenuBar bar(QRect(0, 0, 300, 44));
    QCOMPARE(bar.itemSpace(), 30.0);
    QCOMPARE(bar.itemTitleSpace(), 5.0);
    QCOMPARE(bar.minItemSize(), QSizeF(75, 44));
    QCOMPARE(bar.selectedlineSize(), QSizeF(16, 3));
    QCOMPARE(bar.selectedLineSpace(), 10.0);
    QCOMPARE(bar.normalTitleColor(), QColor(0x66, 0x66, 0x66));
    QCOMPARE(bar.selectedTitleColor(), QColor(0x1D, 0x72, 0xFF));
    QCOMPARE(bar.selectedLineBackgroundColor(), QColor(0x1D, 0x72, 0xFF));
    QCOMPARE(bar.normalTitleFont().pixelSize(), 14);
    QCOMPARE(bar.selectedTitleFont().pixelSize(), 14);
    QVERIFY(bar.selectedTitleFont().bold());
    QVERIFY(!bar.normalTitleFont().bold());
    QCOMPARE(bar.normalBackgroundColor(), QColor(Qt::white));
    QCOMPARE(bar.selectedBackgroundColor(), QColor(Qt::white));
    QCOMPARE(bar.normalBorderWidth(), 0.0);
    QCOMPARE(bar.selectedBorderWidth(), 0.0);
    // The path says row 0 although there is no tab, so a selected row is no proof that items() has
    // an entry for it.
    QCOMPARE(bar.currentSelectedIndexPath().item, 0);
    QCOMPARE(bar.itemEqualSpace(), PZMenuItemEqualSpace::equalSpacing);
    QVERIFY(!bar.lineTransitionAnimation());
    // selectedItem() answers an object even while items() is empty.
    QVERIFY(bar.selectedItem());
    QVERIFY(bar.items().isEmpty());
}

void tst_PZMenuBar::enumerationsFromRawValues_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("equalSpace");  // -1: no value
    QTest::addColumn<int>("direction");   // -1: no value
    // Raw values 0 and 1 exist in both enumerations; 2 and -1 are the nearest values outside them
    // on either side.
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << -1 << -1;
    QTest::newRow("-1") << -1 << -1 << -1;
}

void tst_PZMenuBar::enumerationsFromRawValues()
{
    QFETCH(int, raw);
    QFETCH(int, equalSpace);
    QFETCH(int, direction);
    const auto space = PZMenuBarItem::itemEqualSpace(raw);
    const auto axis = PZMenuBarItem::contentScrollDirection(raw);
    // An absent value is turned into -1 so that one int column can hold both outcomes. This is
    // unambiguous because the valid values are 0 and 1.
    QCOMPARE(space ? int(*space) : -1, equalSpace);
    QCOMPARE(axis ? int(*axis) : -1, direction);
}

void tst_PZMenuBar::itemFactories()
{
    const QImage normal = menuImage(16, 16);
    const QImage selected = menuImage(18, 18);

    const auto plain = PZMenuBarItem::item(QStringLiteral("消息"), QImage(), QImage(), ButtonLayout::imageBottom);
    QCOMPARE(plain->title, QStringLiteral("消息"));
    QVERIFY(plain->normalImage.isNull() && plain->selectedImage.isNull());
    // The layout asked for was imageBottom, but with no image it is not kept and the item has the
    // value 0.
    QCOMPARE(int(plain->imageLayout), 0);

    const auto onlyNormal = PZMenuBarItem::item(QStringLiteral("消息"), normal, QImage(), ButtonLayout::imageRight);
    // A missing selected image is replaced by the normal one, so selecting the tab does not make
    // its picture disappear.
    QCOMPARE(onlyNormal->selectedImage, normal);
    QCOMPARE(int(onlyNormal->imageLayout), 1);

    const auto both = PZMenuBarItem::item(QStringLiteral("消息"), normal, selected, ButtonLayout::imageTop);
    QCOMPARE(both->selectedImage, selected);

    const auto image = PZMenuBarItem::item(normal);
    // The overload that takes just an image fills the background image and leaves the title and
    // both title images empty. The measured width is therefore that of an empty title, 0.
    QCOMPARE(image->title, QString());
    QVERIFY(image->normalImage.isNull() && image->selectedImage.isNull());
    QCOMPARE(image->backgroundImage, normal);
    image->updateItemSize(UIFont_PZ::barndFont(14), UIFont_PZ::barndFont(14));
    QCOMPARE(image->size.width(), 0.0); // the background image is not measured

    QVERIFY(!plain->selected);
    // No count at all is a state of its own, different from a count of 0 and from the negative
    // counts that mean a dot.
    QVERIFY(!plain->unReadCount.has_value());
}

void tst_PZMenuBar::itemMeasuring_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("extraWidth");
    QTest::addColumn<double>("extraHeight");
    // The image is 16 by 24; the gap is 5 points.
    QTest::newRow("title only, normal") << false << 0 << false << 0.0 << 0.0;
    QTest::newRow("title only, selected") << false << 0 << true << 0.0 << 0.0;
    // Beside the title the image adds its width and the gap, 16 + 5 = 21, and nothing to the
    // height. Above or below it adds its height and the gap, 24 + 5 = 29, and nothing to the
    // width.
    QTest::newRow("image left") << true << 0 << false << 21.0 << 0.0;
    QTest::newRow("image right") << true << 1 << false << 21.0 << 0.0;
    QTest::newRow("image above") << true << 2 << false << 0.0 << 29.0;
    QTest::newRow("image below, selected") << true << 3 << true << 0.0 << 29.0;
}

void tst_PZMenuBar::itemMeasuring()
{
    QFETCH(bool, withImage);
    QFETCH(int, layout);
    QFETCH(bool, selected);
    QFETCH(double, extraWidth);
    QFETCH(double, extraHeight);
    const QFont normalFont = UIFont_PZ::barndFont(14);
    // The two fonts differ clearly in size, 14 against 22, so measuring with the wrong one gives a
    // different result and fails the test.
    QFont selectedFont = UIFont_PZ::barndFont(22);
    const QString title = QStringLiteral("待处理订单");
    const auto item = PZMenuBarItem::item(title, withImage ? menuImage(16, 24) : QImage(), QImage(), ButtonLayout(layout));
    item->selected = selected;
    // The flag has to be set before measuring, because it decides which of the two fonts is used.
    item->updateItemSize(normalFont, selectedFont);
    const QFontMetricsF metrics(selected ? selectedFont : normalFont);
    QCOMPARE(item->size.width(), metrics.horizontalAdvance(title) + extraWidth);
    QCOMPARE(item->size.height(), metrics.height() + extraHeight);

    // Changing the flag alone does not measure again.
    const QSizeF before = item->size;
    item->selected = !selected;
    QCOMPARE(item->size, before);
}

void tst_PZMenuBar::tabSizesByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QSize>("barSize");
    QTest::addColumn<QSizeF>("minItemSize");
    QTest::addColumn<double>("itemSpace");
    QTest::addColumn<QSizeF>("tabSize");
    QTest::addColumn<double>("rowWidth");
    // Seven tabs of 50 fill 350 exactly. The next row adds six gaps of 30 between them, 350 + 180
    // = 530, so the row is wider than the bar. In the last row a third of 150 is 50, below the
    // minimum of 75, so the row becomes 3 x 75 = 225; the height of 44 also wins over the bar's
    // 40.
    QTest::newRow("equal width filling the bar") << 1 << 7 << QSize(350, 30) << QSizeF(50, 30) << 0.0 << QSizeF(50, 30) << 350.0;
    QTest::newRow("equal width with the default gap scrolls") << 1 << 7 << QSize(350, 30) << QSizeF(50, 30) << 30.0
                                                              << QSizeF(50, 30) << 530.0;
    QTest::newRow("equal width: the minimum wins") << 1 << 3 << QSize(150, 40) << QSizeF(75, 44) << 0.0 << QSizeF(75, 44)
                                                   << 225.0;
}

void tst_PZMenuBar::tabSizesByMode()
{
    QFETCH(int, mode);
    QFETCH(int, tabs);
    QFETCH(QSize, barSize);
    QFETCH(QSizeF, minItemSize);
    QFETCH(double, itemSpace);
    QFETCH(QSizeF, tabSize);
    QFETCH(double, rowWidth);
    PZMenuBar *bar = showBar(QRect(QPoint(0, 0), barSize), PZMenuItemEqualSpace(mode), [&](PZMenuBar *b) {
        b->setMinItemSize(minItemSize);
        b->setItemSpace(itemSpace);
        b->updateWithTitleItems(menuTitles(tabs));
    });
    for (int i = 0; i < tabs; ++i) {
        QCOMPARE(bar->layoutFrameAt(i).size(), tabSize);
        // The layout keeps fractions while a widget has whole-number sizes, so the cell is
        // compared with the rounded size.
        QCOMPARE(bar->cellForItemAt(i)->size(), tabSize.toSize());
    }
    // The right edge of the last tab is the width of the whole row: gaps stand between tabs and
    // none follows the last.
    QCOMPARE(bar->layoutFrameAt(tabs - 1).right(), rowWidth);
    QCOMPARE(bar->minimumLineSpacing(), itemSpace);
    // In this mode both spacings answer itemSpace. With equal spacing they differ, 30 and 20, as
    // the tap test shows.
    QCOMPARE(bar->minimumInteritemSpacing(), itemSpace);
}

void tst_PZMenuBar::tapReportsThenSelects()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [](PZMenuBar *b) { b->updateWithTitleItems(kMenuThreeTitles); });
    // Equal spacing: the measured title plus 5 on each side; the gaps answered are 30 and 20.
    const QFontMetricsF normal(bar->normalTitleFont());
    // Tab 1 is not selected yet and so is measured in the normal font. Tab 0 is selected and
    // measured in the bold one, which is why the expected width is not taken from it.
    QCOMPARE(bar->layoutFrameAt(1).width(), normal.horizontalAdvance(kMenuThreeTitles.at(1)) + 10);
    QCOMPARE(bar->layoutFrameAt(1).height(), 44.0);
    QCOMPARE(bar->minimumLineSpacing(), 30.0);
    QCOMPARE(bar->minimumInteritemSpacing(), 20.0);
    QCOMPARE(bar->layoutFrameAt(1).left(), bar->layoutFrameAt(0).right() + 30);

    // The state is copied inside the action because it has changed by the time the tap returns.
    // The copies show that the report goes out before the selection moves: row 1 is reported while
    // row 0 is still selected.
    struct Report { int row; int selectedBefore; bool flagBefore; };
    QList<Report> reports;
    bar->setDidSelectedItemAction([&](const PZIndexPath &indexPath) {
        reports.append({indexPath.item, bar->selectedIndex(), bar->items().at(indexPath.item)->selected});
    });
    QN_TAP(bar->cellForItemAt(1));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).row, 1);
    QCOMPARE(reports.at(0).selectedBefore, 0);
    QVERIFY(!reports.at(0).flagBefore);
    QCOMPARE(bar->selectedIndex(), 1);
    QVERIFY(bar->items().at(1)->selected);
    QVERIFY(!bar->items().at(0)->selected);
    // The selected tab takes the selected look, the others the normal one.
    QVERIFY(bar->cellForItemAt(1)->titleBtn()->isChecked());
    // The selected colour is put on the button's normal state, not on a colour kept for the
    // checked state. Reading the normal state therefore tells how the tab looks now.
    QCOMPARE(bar->cellForItemAt(1)->titleBtn()->titleColor(UIControlState::normal), QColor(0x1D, 0x72, 0xFF));
    QVERIFY(bar->cellForItemAt(1)->titleBtn()->titleFont().bold());
    QCOMPARE(bar->cellForItemAt(0)->titleBtn()->titleColor(UIControlState::normal), QColor(0x66, 0x66, 0x66));
    QVERIFY(!bar->cellForItemAt(0)->titleBtn()->isChecked());
    QCOMPARE(bar->cellForItemAt(0)->titleBtn()->title(), kMenuThreeTitles.at(0));

    // The tab already selected reports again and stays selected.
    QN_TAP(bar->cellForItemAt(1));
    QCOMPARE(reports.size(), 2);
    // On this second tap the flag was already set when the report went out, so a listener gets
    // repeated taps and has to tell them apart itself.
    QVERIFY(reports.at(1).flagBefore);
    QCOMPARE(bar->selectedIndex(), 1);

    // A tap on the bar at a tab's place reaches that tab.
    QN_TAP(bar, bar->itemRect(2).center().toPoint());
    // itemRect() is in the bar's own coordinates, so its centre can be tapped on the bar directly.
    QCOMPARE(bar->selectedIndex(), 2);
    QCOMPARE(reports.size(), 3);
}

void tst_PZMenuBar::selectionFromCodeIsSilentAndBounded()
{
    int reports = 0;
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing, [&](PZMenuBar *b) {
        b->updateWithTitleItems(kMenuThreeTitles);
        b->setDidSelectedItemAction([&](const PZIndexPath &) { ++reports; });
    });
    bar->didSelectItemAtIndex(2);
    QCOMPARE(bar->selectedIndex(), 2);
    // 3 is one past the last row and -1 one before the first. Both leave the selection at 2
    // instead of being clamped to the nearest tab.
    for (int outside : {3, -1}) {
        bar->didSelectItemAtIndex(outside);
        QCOMPARE(bar->selectedIndex(), 2);
    }
    QCOMPARE(reports, 0);
}

void tst_PZMenuBar::lineStandsUnderSelectedTab()
{
    // Three equal tabs of 120 on a 360 bar: the 16-point line is centred under the tab, its
    // bottom 10 points below a title of the selected font's height centred in 44.
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth, [](PZMenuBar *b) {
        // Without gaps the tabs start at 0, 120 and 240. The default gap of 30 would move the
        // later ones away from the expected positions.
        b->setItemSpace(0);
        b->updateWithTitleItems(kMenuThreeTitles);
    });
    const double h = QFontMetricsF(bar->selectedTitleFont()).height();
    // The title's bottom edge is at (44 - h) / 2 + h. Adding 10 gives the line's bottom, and
    // taking off its height of 3 gives its top. For a height of 20 that is 12 + 20 + 10 - 3 = 39.
    const double y = h + (44 - h) / 2 + 10 - 3;
    // Half of what the line leaves free in its tab is (120 - 16) / 2 = 52; each further tab adds
    // 120.
    const QList<int> xs{52, 172, 292};
    for (int tab = 0; tab < 3; ++tab) {
        QN_TAP(bar->cellForItemAt(tab));
        const QRect line = bar->selectedLineView()->geometry();
        QCOMPARE(line.x(), xs.at(tab));
        QCOMPARE(line.size(), QSize(16, 3));
        // The calculated position may be a fraction while a widget stands on whole points, hence
        // half a point of tolerance.
        QVERIFY2(std::abs(line.y() - y) <= 0.5, qPrintable(QString::number(line.y())));
        QVERIFY(bar->selectedLineView()->isVisible());
    }
    // The line's look follows the properties at the next selection.
    bar->setSelectedlineSize(QSizeF(20, 4));
    QN_TAP(bar->cellForItemAt(0));
    QCOMPARE(bar->selectedLineView()->geometry().size(), QSize(20, 4));
    // The wider line is centred afresh: (120 - 20) / 2 = 50.
    QCOMPARE(bar->selectedLineView()->geometry().x(), 50);
}

void tst_PZMenuBar::updatesShowAndHideTheLine()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [](PZMenuBar *b) { b->updateWithTitleItems(kMenuThreeTitles, 1); });
    QCOMPARE(bar->selectedIndex(), 1);
    QVERIFY(bar->selectedLineView()->isVisible());

    // An empty list hides the line, keeps the tabs and points at row 0.
    bar->updateWithTitleItems({});
    settleBar();
    QVERIFY(!bar->selectedLineView()->isVisible());
    // The old titles stay although the selection goes back to row 0. The bar started at row 1, so
    // the next check sees a real change.
    QCOMPARE(bar->titleItems(), kMenuThreeTitles);
    QCOMPARE(bar->currentSelectedIndexPath().item, 0);

    // Image tabs never show the line and take the minimum size; titles show it again.
    bar->updateWithImageItems({menuImage(30, 30), menuImage(30, 30)});
    settleBar();
    QVERIFY(!bar->selectedLineView()->isVisible());
    // The size does not come from the 30 by 30 images, although the bar is in the mode that
    // measures titles.
    QCOMPARE(bar->layoutFrameAt(0).size(), QSizeF(75, 44));
    QVERIFY(bar->cellForItemAt(0)->imageView()->isVisible());
    bar->updateWithTitleItems(kMenuThreeTitles);
    settleBar();
    QVERIFY(bar->selectedLineView()->isVisible());
    // Going back to titles has to hide the picture in the cell as well, or it would lie over the
    // new text.
    QVERIFY(!bar->cellForItemAt(0)->imageView()->isVisible());
    QCOMPARE(bar->cellForItemAt(0)->titleBtn()->title(), kMenuThreeTitles.at(0));
}

void tst_PZMenuBar::selectedIndexOutsideNewList()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [](PZMenuBar *b) { b->updateWithTitleItems(kMenuThreeTitles); });
    const QRect lineBefore = bar->selectedLineView()->geometry();
    // Row 5 does not exist in a list of two. The new tabs are taken, but no tab is selected and
    // the line stays where the old list had put it.
    bar->updateWithTitleItems({QStringLiteral("甲"), QStringLiteral("乙")}, 5);
    settleBar();
    QCOMPARE(bar->titleItems(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
    // The row is kept as asked and not clamped, so code that indexes items() with it must check
    // the range first.
    QCOMPARE(bar->currentSelectedIndexPath().item, 5);
    for (const PZMenuBarItemPtr &item : bar->items())
        QVERIFY(!item->selected);
    QCOMPARE(bar->selectedLineView()->geometry(), lineBefore);
    // A tap selects normally again.
    QN_TAP(bar->cellForItemAt(1));
    QCOMPARE(bar->selectedIndex(), 1);
}

void tst_PZMenuBar::menuItemsKeepCallerFlags()
{
    auto first = PZMenuBarItem::item(QStringLiteral("一"));
    // The flag is set on the caller's item before the bar sees it, while the update selects row 1.
    first->selected = true;
    const QList<PZMenuBarItemPtr> items{first, PZMenuBarItem::item(QStringLiteral("二")), PZMenuBarItem::item(QStringLiteral("三"))};
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [&](PZMenuBar *b) { b->updateWithMenuItems(items, 1); });
    QCOMPARE(bar->items().at(1), items.at(1)); // the same objects
    // The bar holds the caller's shared objects, so its selection shows in the caller's list too.
    QVERIFY(items.at(1)->selected);
    // The bar clears only what it selected itself.
    QVERIFY(first->selected);
    // The look follows each item's own flag, not the selected row. Tabs 0 and 1 therefore both
    // appear selected here, one through the caller and one through the bar.
    QVERIFY(bar->cellForItemAt(0)->titleBtn()->isChecked());
}

void tst_PZMenuBar::tabBordersAndCorners()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing, [](PZMenuBar *b) {
        b->setNormalBorderWidth(1);
        b->setNormalBorderColor(QColor(Qt::red));
        b->setNormalCornerRadius(4);
        b->setSelectedCornerRadius(8);
        b->setNormalBackgroundColor(QColor(Qt::lightGray));
        b->updateWithTitleItems(kMenuThreeTitles);
    });
    settleBar(); // borders and corners are applied on the next turn
    PZMenuItemCell *normal = bar->cellForItemAt(1);
    // Tab 1 has a border width, so its radius of 4 goes with the border. Tab 0 has none and gets
    // its corners from a widget mask.
    QCOMPARE(UIView_PZ::borderWidth(normal), 1.0);
    QCOMPARE(UIView_PZ::borderColor(normal), std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(UIView_PZ::cornerRadius(normal), 4.0);
    QCOMPARE(UIView_PZ::backgroundColor(normal)->color(), QColor(Qt::lightGray));
    // The selected tab has no border width of its own: its corners are rounded instead.
    PZMenuItemCell *selected = bar->cellForItemAt(0);
    QCOMPARE(UIView_PZ::borderWidth(selected), 0.0);
    // An empty mask must be ruled out first: it means no clipping at all, yet it would pass the
    // check that the corner point is not contained.
    QVERIFY(!selected->mask().isEmpty());
    QVERIFY(!selected->mask().contains(QPoint(0, 0)));
    QVERIFY(selected->mask().contains(selected->rect().center()));
    QCOMPARE(UIView_PZ::backgroundColor(selected)->color(), QColor(Qt::white));
}

void tst_PZMenuBar::badges_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    // A negative count is a dot without text, 5 points high; 0 shows nothing; a positive count is
    // written in full in a label 12 points high.
    QTest::newRow("dot") << -1 << true << QString() << 5;
    QTest::newRow("zero hides") << 0 << false << QString() << 0;
    QTest::newRow("one") << 1 << true << QStringLiteral("1") << 12;
    QTest::newRow("hundred, no cap") << 100 << true << QStringLiteral("100") << 12;
}

void tst_PZMenuBar::badges()
{
    QFETCH(int, count);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, height);
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [](PZMenuBar *b) { b->updateWithTitleItems(kMenuThreeTitles); });
    // The value -7 differs from each count in the table, so the second call is a real change in
    // every row. It also shows that a negative count other than -1 is accepted.
    bar->showUnReadDotAt(1, -7); // something shown before, so a hidden badge is really hidden
    settleBar();
    bar->showUnReadDotAt(1, count);
    settleBar();
    PZMenuItemCell *cell = bar->cellForItemAt(1);
    PZLabel *badge = cell->unReadLabel();
    QCOMPARE(badge->isVisible(), shown);
    // A count of 0 is stored as 0 although nothing is shown. Hiding on request, further down,
    // removes the value altogether.
    QCOMPARE(bar->items().at(1)->unReadCount, std::optional<int>(count));
    if (!shown)
        return;
    QCOMPARE(badge->text(), text);
    const QRect g = badge->geometry();
    QCOMPARE(g.height(), height);
    QCOMPARE(g.top(), 0);
    // Written as x plus width because QRect::right() is one less than that sum.
    QCOMPARE(g.x() + g.width(), cell->width()); // pinned to the top right corner
    if (count < 0)
        QCOMPARE(g.width(), 5);
    else
        QVERIFY(g.width() >= 15 && g.width() >= QFontMetrics(badge->font()).horizontalAdvance(text) + 8);

    // Hidden again on request; indexes outside the tabs change nothing.
    bar->hiddenUnReadDotAt(1);
    // Row 3 is one past the last tab and -1 is before the first. The count stored for row 1 must
    // survive neither call by coming back.
    bar->showUnReadDotAt(3, 9);
    bar->hiddenUnReadDotAt(-1);
    settleBar();
    QVERIFY(!badge->isVisible());
    QVERIFY(!bar->items().at(1)->unReadCount.has_value());
}

void tst_PZMenuBar::badgeReloadsOnlyOnChange()
{
    QList<int> configured;
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing, [&](PZMenuBar *b) {
        b->updateWithTitleItems(kMenuThreeTitles);
        // The action runs whenever a cell is configured, so the list of rows counts the reloads
        // and tells which tabs they reached.
        b->setCellForItemAt([&](const PZIndexPath &indexPath, const PZMenuBarItemPtr &, PZMenuItemCell *) {
            configured.append(indexPath.item);
        });
    });
    // The first showing may have configured cells already; only what follows counts.
    configured.clear();
    bar->showUnReadDotAt(2, 5);
    bar->showUnReadDotAt(2, 5);
    settleBar();
    // The second call brings the count already stored and causes no reload, so row 2 appears once
    // and the other rows not at all.
    QCOMPARE(configured, QList<int>{2});
    configured.clear();
    bar->hiddenUnReadDotAt(2);
    bar->hiddenUnReadDotAt(2);
    settleBar();
    // Hiding makes no such comparison: the second call reloads the tab again, so row 2 is listed
    // twice.
    QCOMPARE(configured, (QList<int>{2, 2}));
}

void tst_PZMenuBar::imageTabKeepsTitleAndBadge()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 375, 44), PZMenuItemEqualSpace::equalSpacing,
                             [](PZMenuBar *b) { b->updateWithTitleItems(kMenuThreeTitles); });
    // The count is put on the old item of row 0. The image item that replaces it has neither a
    // title nor a count.
    bar->showUnReadDotAt(0, 3);
    settleBar();
    auto image = PZMenuBarItem::item(menuImage(20, 20));
    bar->updateWithMenuItems({image, PZMenuBarItem::item(QStringLiteral("二"))});
    settleBar();
    PZMenuItemCell *cell = bar->cellForItemAt(0);
    QVERIFY(cell->imageView()->isVisible());
    QCOMPARE(cell->imageView()->image(), image->backgroundImage);
    // An image tab leaves the title and badge text in the reused cell as they were. What they say
    // belongs to the earlier item, so they must not be read as data of the new one.
    QCOMPARE(cell->titleBtn()->title(), kMenuThreeTitles.at(0));
    QCOMPARE(cell->unReadLabel()->text(), QStringLiteral("3"));
    // The tab's picture fills the cell at its own ratio (aspect fill), not squeezed to it.
    PZImageView *picture = cell->imageView();
    // The helper is handed a way to put other pictures into the view, so the check of the item's
    // own image has to come before it.
    QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &shown) { picture->setImage(shown); }));
}

void tst_PZMenuBar::selectionScrollsTheRow_data()
{
    // Ten tabs of 60 on a 300 bar: five show. The row is first dragged by `dragged` points.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("tapped");
    QTest::addColumn<int>("offset");
    // The tab after the tapped one is brought to the right edge: row 5 ends at 360, and 360 - 300
    // = 60. On the left side it is the tab before: tapping 2 brings row 1, which starts at 60, to
    // the left edge. The first or last tab has no such neighbour and is aligned itself, as row 9
    // with 600 - 300 = 300.
    QTest::newRow("rows 0-4, tap 4: row 5 at the right edge") << 10 << 0 << 4 << 60;
    QTest::newRow("rows 0-4, tap 3: row 4 at the right edge") << 10 << 0 << 3 << 0;
    QTest::newRow("rows 2-6, tap 6: row 7 at the right edge") << 12 << 120 << 6 << 180;
    QTest::newRow("rows 2-6, tap 5: row 6 at the right edge") << 12 << 120 << 5 << 120;
    QTest::newRow("rows 2-6, tap 2: row 1 at the left edge") << 12 << 120 << 2 << 60;
    QTest::newRow("rows 2-6, tap 3: row 2 at the left edge") << 12 << 120 << 3 << 120;
    QTest::newRow("rows 2-6, tap 4: inside, no scroll") << 12 << 120 << 4 << 120;
    QTest::newRow("rows 5-9, tap 9: row 9 itself at the right edge") << 10 << 300 << 9 << 300;
    QTest::newRow("rows 1-5, tap 1: row 0 at the left edge") << 10 << 60 << 1 << 0;
}

void tst_PZMenuBar::selectionScrollsTheRow()
{
    QFETCH(int, tabs);
    QFETCH(int, dragged);
    QFETCH(int, tapped);
    QFETCH(int, offset);
    PZMenuBar *bar = showBar(QRect(0, 0, 300, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        b->setMinItemSize(QSizeF(60, 44));
        b->updateWithTitleItems(menuTitles(tabs));
    });
    // Row 5 begins exactly at 300, the bar's right edge, and does not count as visible.
    QCOMPARE(bar->indexPathsForVisibleItems(), (QList<int>{0, 1, 2, 3, 4}));
    if (dragged > 0) {
        // A drag along the row scrolls it and selects nothing.
        QN_SWIPE(bar->cellForItemAt(1), QPoint(-dragged, 0));
        // The offset equals the full length of the swipe, so no part of the movement is lost to
        // recognising the drag.
        QCOMPARE(bar->contentOffsetX(), double(dragged));
        QCOMPARE(bar->selectedIndex(), 0);
    }
    QN_TAP(bar->cellForItemAt(tapped));
    // The selection has already changed while the scroll is still to come; code that reacts to a
    // tap must not expect the final offset yet.
    QCOMPARE(bar->selectedIndex(), tapped);
    // The row scrolls animated: right after the tap it still stands where the user left it.
    QCOMPARE(bar->contentOffsetX(), double(dragged));
    QTRY_COMPARE(bar->contentOffsetX(), double(offset));
    // The line lies in the row and scrolls with it: centred under the 60-point tab.
    QCOMPARE(bar->selectedLineView()->geometry().x(), tapped * 60 + 22);
    QCOMPARE(bar->selectedLineView()->mapTo(bar, QPoint(0, 0)).x(), tapped * 60 + 22 - offset);
}

void tst_PZMenuBar::selectionFromCodeCentresHiddenTab()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 300, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        b->setMinItemSize(QSizeF(60, 44));
        b->updateWithTitleItems(menuTitles(12));
    });
    // Row 8 lies outside the first five, so this selection centres it: 510 - 150 = 360. The
    // largest possible offset is 720 - 300 = 420, so the result is not cut off at the end of the
    // row.
    bar->didSelectItemAtIndex(8);
    // Centre of row 8 (510) in the middle of the 300-point bar, reached by an animated scroll.
    QCOMPARE(bar->contentOffsetX(), 0.0);
    QTRY_COMPARE(bar->contentOffsetX(), 360.0);
    QVERIFY(bar->indexPathsForVisibleItems().contains(8));
    QN_REACHABLE(bar->cellForItemAt(8));
}

void tst_PZMenuBar::linkedPagesDriveTheLine_data()
{
    // Tabs of 120 (line rest x 52, 172, 292), pages 360 wide.
    QTest::addColumn<int>("fromTab");
    QTest::addColumn<int>("drag"); // content moved forward (+) or back (−)
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // Going forward the left edge stays and the right edge moves from 68 towards 172, where the
    // next line starts. That is 104 points a page: half a page gives 68 + 52 = 120, and one and a
    // half give 68 + 156 = 224.
    QTest::newRow("forward half a page") << 0 << 180 << 52 << 120;
    QTest::newRow("forward a page") << 0 << 360 << 52 << 172;
    QTest::newRow("forward past a page stretches beyond") << 0 << 540 << 52 << 224;
    // Going back the right edge stays at 188 and the left edge moves from 172 to 52, which is 120
    // points a page. Half a page therefore gives 172 - 60 = 112, a different rate from going
    // forward.
    QTest::newRow("back half a page") << 1 << -180 << 112 << 188;
    QTest::newRow("back a page") << 1 << -360 << 52 << 188;
    // There is no tab to stretch towards in this direction, so the line keeps its rest position
    // and width.
    QTest::newRow("forward from the last tab: unchanged") << 2 << 180 << 292 << 308;
    QTest::newRow("back from the first tab: unchanged") << 0 << -180 << 52 << 68;
}

void tst_PZMenuBar::linkedPagesDriveTheLine()
{
    QFETCH(int, fromTab);
    QFETCH(int, drag);
    QFETCH(int, left);
    QFETCH(int, right);
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        b->setLineTransitionAnimation(true);
        b->updateWithTitleItems(kMenuThreeTitles, fromTab);
    });
    auto *area = new QScrollArea(m_window.get());
    // Without a frame or scroll bars the viewport is the full 360 by 300, which the page length in
    // the table relies on.
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(0, 50, 360, 300);
    area->show();
    // Six pages leave room for the longest drag, one and a half pages, from the starting offset in
    // either direction.
    auto *pages = new MenuLinkedPages(area, bar, 6);
    pages->settleOnRelease = false;
    pages->show();
    // The content stands on page 2 whichever tab is selected. The expected stretch is thus right
    // only if the bar measures from the offset at the start of the drag, not from 0.
    area->horizontalScrollBar()->setValue(720); // room to drag both ways
    QCOMPARE(bar->selectedIndex(), fromTab);

    // The finger moves against the content, so moving the content forward takes a swipe to the
    // left.
    QN_SWIPE(area, QPoint(-drag, 0));
    const QRect line = bar->selectedLineView()->geometry();
    QCOMPARE(line.left(), left);
    QCOMPARE(line.left() + line.width(), right);
    QCOMPARE(line.height(), 3);
    QCOMPARE(bar->selectedIndex(), fromTab); // the selection waits for the page change to end
}

void tst_PZMenuBar::lineStaysWithoutTransition()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        // The transition flag is left at its default, off. The same half-page drag would stretch
        // the line to 52 - 120 with it on.
        b->updateWithTitleItems(kMenuThreeTitles);
    });
    auto *area = new QScrollArea(m_window.get());
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(0, 50, 360, 300);
    area->show();
    auto *pages = new MenuLinkedPages(area, bar, 3);
    pages->settleOnRelease = false;
    pages->show();
    const QRect rest = bar->selectedLineView()->geometry();
    QN_SWIPE(area, QPoint(-180, 0));
    QCOMPARE(bar->selectedLineView()->geometry(), rest);
}

void tst_PZMenuBar::linkedPagesSelectByScrolling()
{
    int reports = 0;
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        b->setLineTransitionAnimation(true);
        b->updateWithTitleItems(kMenuThreeTitles);
        b->setDidSelectedItemAction([&](const PZIndexPath &) { ++reports; });
    });
    auto *area = new QScrollArea(m_window.get());
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(0, 50, 360, 300);
    area->show();
    (new MenuLinkedPages(area, bar, 3))->show();

    // More than half a page settles on the next page; its tab is selected and the line rests.
    QN_SWIPE(area, QPoint(-200, 0));
    // The content was dragged to 200, more than half of 360, and settled on page 1. The following
    // swipe goes from 360 to 560, which is 1.56 pages, and settles on page 2.
    QCOMPARE(area->horizontalScrollBar()->value(), 360);
    QCOMPARE(bar->selectedIndex(), 1);
    QCOMPARE(bar->selectedLineView()->geometry().left(), 172);
    QCOMPARE(bar->selectedLineView()->geometry().width(), 16);
    QN_SWIPE(area, QPoint(-200, 0));
    QCOMPARE(bar->selectedIndex(), 2);
    // Less than half a page back settles where it was.
    QN_SWIPE(area, QPoint(100, 0));
    QCOMPARE(bar->selectedIndex(), 2);
    // The line had stretched towards tab 1 during the short drag back, so the end of deceleration
    // must put it back even though the selection stays the same.
    QCOMPARE(bar->selectedLineView()->geometry().left(), 292);
    // From 720 back to 420 is 1.17 pages, so the content settles on page 1.
    QN_SWIPE(area, QPoint(300, 0));
    QCOMPARE(bar->selectedIndex(), 1);
    QCOMPARE(reports, 0); // paging is not a tap
}

void tst_PZMenuBar::verticalContentPagesByItsHeight()
{
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth, [&](PZMenuBar *b) {
        b->setItemSpace(0);
        b->setLineTransitionAnimation(true);
        // Makes the bar read the vertical offset and use the viewport's height, 300, as the page
        // length instead of its width, 360.
        b->setContentScrollDirection(PZMenuContentScrollDirection::vertical);
        b->updateWithTitleItems(kMenuThreeTitles);
    });
    auto *area = new QScrollArea(m_window.get());
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(0, 50, 360, 300);
    area->show();
    auto *pages = new MenuLinkedPages(area, bar, 3, Qt::Vertical);
    pages->settleOnRelease = false;
    pages->show();
    // Half a page of 300 up: the line reaches half way to the next tab.
    QN_SWIPE(area, QPoint(0, -150));
    // Half of the 104 points between the two rest positions is 52, added to the line's own 16.
    // Dividing by the width of 360 would give less.
    QCOMPARE(bar->selectedLineView()->geometry().width(), 16 + 52);
    // Switched on between the swipes: the second one starts at 150, where the first left the
    // content, and 250 of 300 is 0.83, so it settles on page 1.
    pages->settleOnRelease = true;
    QN_SWIPE(area, QPoint(0, -100)); // from 150 to 250: settles on page 1
    QCOMPARE(area->verticalScrollBar()->value(), 300);
    QCOMPARE(bar->selectedIndex(), 1);
    QCOMPARE(bar->selectedLineView()->geometry().left(), 172);
}

void tst_PZMenuBar::degenerateContentIsIgnored()
{
    // No tabs: scrolling content neither moves a line nor selects; an empty content area has
    // no page to compute.
    PZMenuBar *bar = showBar(QRect(0, 0, 360, 44), PZMenuItemEqualSpace::equalWidth,
                             [](PZMenuBar *b) { b->setLineTransitionAnimation(true); });
    QScrollArea empty;
    empty.resize(0, 0);
    // The three calls run in the order of a real drag, because the later ones may use what the
    // first one noted.
    bar->contentViewWillBeginDraggingWithScrollView(&empty);
    bar->contentViewDidScrollWithScrollView(&empty);
    bar->contentViewDidEndDeceleratingWithScrollView(&empty);
    QVERIFY(bar->items().isEmpty());

    // Row 1 is chosen so that a wrong fall back to page 0 would show as a changed selection.
    bar->updateWithTitleItems(kMenuThreeTitles, 1);
    settleBar();
    const QRect rest = bar->selectedLineView()->geometry();
    QScrollArea zero;
    zero.setGeometry(0, 0, 0, 0);
    // The area is not shown, so setting its geometry does not lay out the viewport yet; the
    // viewport has to be made empty directly.
    zero.viewport()->resize(0, 0);
    bar->contentViewWillBeginDraggingWithScrollView(&zero);
    bar->contentViewDidScrollWithScrollView(&zero);
    bar->contentViewDidEndDeceleratingWithScrollView(&zero);
    QCOMPARE(bar->selectedIndex(), 1);
    QCOMPARE(bar->selectedLineView()->geometry(), rest);
}

// The test class has Q_OBJECT and is defined in a source file, so the code moc generates for it
// must be included here, after the definition.
QN_TEST_MAIN(tst_PZMenuBar)
#include "tst_PZMenuBar.moc"
