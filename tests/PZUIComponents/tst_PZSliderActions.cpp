/*
 * Exercises the action panel that lies behind a table row: its sizes, the swipes and calls that
 * open and close the row, and what a button tap reports. Row supplies a bare cell with a content
 * child, and the slider functions take that cell and keep their state per cell. Equipping,
 * showing, hiding and swiping can each start an animated slide, so tests call finishSlide before
 * they read resting positions or the open flag.
 */
#include "QNTestMain.h"
#include <QAbstractAnimation>
#include <QVBoxLayout>
#include <QTest>

#include "PZButton.h"
#include "PZSliderActionMetrics.h"
#include "PZTVCellSliderActionView.h"
#include "QNTestInput.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UITableViewCell_Slider.h"

#include <memory>

namespace {
// A row widget shaped like the app's table cells: a content view filling the cell.
struct Row
{
    // Owns the content view through Qt's parent link, so content stays valid as long as the Row
    // does.
    std::unique_ptr<QWidget> cell = std::make_unique<QWidget>();
    QWidget *content = nullptr;

    explicit Row(double height, double width = 375)
    {
        cell->resize(int(width), int(height));
        content = new QWidget(cell.get());
        // The slider functions are handed only the cell, so the content has to be recognisable
        // among its children. The hand-built cell in openRowSurvivesTheCellsLayout uses the same
        // name.
        content->setObjectName(QStringLiteral("contentView"));
        content->setGeometry(0, 0, int(width), int(height));
        cell->show();
    }
    QWidget *w() const { return cell.get(); }
};

// Runs the slide in progress to its end, as the animation system would.
void finishSlide(QWidget *cell)
{
    // Setting the time to the full duration moves the row to its final place and ends the
    // animation at once, with no waiting. Without a running slide this does nothing.
    if (QAbstractAnimation *animation = UITableViewCell_Slider::runningAnimation(cell))
        animation->setCurrentTime(animation->totalDuration());
}

// Titles count from A0, so a button's title tells which item it was made from.
QList<PZTVCellSliderActionItem> actionItems(int n)
{
    QList<PZTVCellSliderActionItem> list;
    for (int i = 0; i < n; ++i)
        list.append(PZTVCellSliderActionItem::item(QStringLiteral("A%1").arg(i), QImage(), QColor(0, 0, 10 * i)));
    return list;
}

// Presses at the centre and releases dx away with no move events between, so the gesture must be
// judged from those two points. Negative dx opens the row, positive closes it.
void swipe(QWidget *content, int dx)
{
    const QPoint from(content->width() / 2, content->height() / 2);
    QN_REACHABLE(content);
    QTest::mousePress(content, Qt::LeftButton, {}, from);
    QTest::mouseRelease(content, Qt::LeftButton, {}, from + QPoint(dx, 0));
}
} // namespace

class tst_PZSliderActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelGeometry_data();
    void panelGeometry();
    void itemDefaults();
    void equippedRowStartsClosedBehindContent();
    void tapReportsButtonAndPlace();
    void secondEquipKeepsFirstPanel();
    void flagChangesAtTheEndOfTheSlide();
    void swipesOpenAndCloseWithoutPanel();
    void rowsOpenIndependently();
    void swipeGestureStylesTheRow();
    void openRowSurvivesTheCellsLayout();
};

// Buttons are 12 less than the row in height and 0.58 of that in width: (60 - 12) x 0.58 = 27.84.
// Side margins are 14 and gaps 6, so two buttons need 14 + 2 x 27.84 + 6 + 14 = 89.68. The reveal
// distance is the width for three buttons whatever the count: 28 + 3 x 27.84 + 12 = 123.52.
void tst_PZSliderActions::panelGeometry_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("buttonWidth");
    QTest::addColumn<double>("panelWidth");
    QTest::addColumn<QList<double>>("buttonXs");
    QTest::addColumn<double>("reveal");

    QTest::newRow("60 pt, two items") << 60.0 << 2 << 27.84 << 89.68 << QList<double>{14, 47.84} << 123.52;
    QTest::newRow("44 pt, three items fill the strip")
        << 44.0 << 3 << 18.56 << 95.68 << QList<double>{14, 38.56, 63.12} << 95.68;
    QTest::newRow("44 pt, four items: three buttons, wider panel")
        << 44.0 << 4 << 18.56 << 120.24 << QList<double>{14, 38.56, 63.12} << 95.68;
    // With no buttons the sum is the two margins less one gap: 28 - 6 = 22.
    QTest::newRow("no items") << 44.0 << 0 << 18.56 << 22.0 << QList<double>{} << 95.68;
}

void tst_PZSliderActions::panelGeometry()
{
    QFETCH(double, height);
    QFETCH(int, count);
    QFETCH(double, buttonWidth);
    QFETCH(double, panelWidth);
    QFETCH(QList<double>, buttonXs);
    QFETCH(double, reveal);
    QCOMPARE(PZSliderActionMetrics::buttonWidth(height), buttonWidth);
    QCOMPARE(PZSliderActionMetrics::revealDistance(height), reveal);

    PZTVCellSliderActionView panel(height, actionItems(count), nullptr);
    QCOMPARE(panel.frame(), QRectF(UIScreen_PZ::width(), 0, panelWidth, height));
    // Checked before the loop: a wrong count ends the test here instead of reading past the end of
    // the list.
    QCOMPARE(panel.buttons().size(), buttonXs.size());
    for (int i = 0; i < buttonXs.size(); ++i)
        QCOMPARE(panel.buttons().at(i)->frame(), QRectF(buttonXs.at(i), 6, buttonWidth, height - 12));
}

void tst_PZSliderActions::itemDefaults()
{
    const PZTVCellSliderActionItem plain;
    // Stricter than isEmpty(): the default title is a null string, not just one without
    // characters.
    QVERIFY(plain.title.isNull());
    QVERIFY(plain.iconImage.isNull());
    QCOMPARE(plain.backgroundColor, QColor(0xFF, 0x2E, 0x2E));
}

void tst_PZSliderActions::equippedRowStartsClosedBehindContent()
{
    // A cell narrower than the screen: the closed panel still waits at the screen's width.
    Row row(60, 320);
    UITableViewCell_Slider::addSliderActionView(row.w(), actionItems(2), nullptr);
    PZTVCellSliderActionView *panel = UITableViewCell_Slider::sliderActionView(row.w());
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), row.w());
    const QObjectList children = row.w()->children();
    // An earlier sibling is painted underneath, so the content covers the panel until it slides
    // away.
    QVERIFY(children.indexOf(panel) < children.indexOf(row.content));
    finishSlide(row.w());
    QCOMPARE(panel->frame(), QRectF(UIScreen_PZ::width(), 0, 89.68, 60));
    QVERIFY(!UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    QCOMPARE(panel->buttons().at(1)->title(), QStringLiteral("A1"));
}

void tst_PZSliderActions::tapReportsButtonAndPlace()
{
    Row row(60);
    PZButton *tapped = nullptr;
    int index = -1;
    UITableViewCell_Slider::addSliderActionView(row.w(), actionItems(3), [&](PZButton *button, int i) {
        tapped = button;
        index = i;
    });
    PZTVCellSliderActionView *panel = UITableViewCell_Slider::sliderActionView(row.w());
    // The buttons are reached by swiping the row open first.
    UITableViewCell_Slider::addSwipeGesture(row.w());
    swipe(row.content, -80);
    finishSlide(row.w());
    QVERIFY(UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    // Once open, the panel starts at 375 - 123.52 = 251.48, which puts button 1 at 299.32, inside
    // the cell.
    QN_TAP(panel->buttons().at(1));
    QCOMPARE(index, 1);
    QCOMPARE(tapped, panel->buttons().at(1));
}

void tst_PZSliderActions::secondEquipKeepsFirstPanel()
{
    Row row(60);
    int firstCalls = 0;
    int secondCalls = 0;
    UITableViewCell_Slider::addSliderActionView(row.w(), actionItems(2), [&](PZButton *, int) { ++firstCalls; });
    PZTVCellSliderActionView *panel = UITableViewCell_Slider::sliderActionView(row.w());
    UITableViewCell_Slider::showSliderActionView(row.w());
    finishSlide(row.w());
    QVERIFY(UITableViewCell_Slider::sliderActionViewShowIng(row.w()));

    // Equipping a row again keeps the panel, its two buttons and the first callback, and the new
    // items and callback are dropped. The one effect is that the open row slides shut.
    UITableViewCell_Slider::addSliderActionView(row.w(), actionItems(3), [&](PZButton *, int) { ++secondCalls; });
    QCOMPARE(UITableViewCell_Slider::sliderActionView(row.w()), panel);
    QCOMPARE(panel->buttons().size(), 2);
    finishSlide(row.w());
    QVERIFY(!UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    UITableViewCell_Slider::addSwipeGesture(row.w());
    swipe(row.content, -80);
    finishSlide(row.w());
    QN_TAP(panel->buttons().at(0));
    QCOMPARE(firstCalls, 1);
    QCOMPARE(secondCalls, 0);
}

void tst_PZSliderActions::flagChangesAtTheEndOfTheSlide()
{
    Row row(60);
    // Asking about a row that was never equipped is allowed and answers false.
    QVERIFY(!UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    UITableViewCell_Slider::addSliderActionView(row.w(), actionItems(2), nullptr);
    finishSlide(row.w());
    UITableViewCell_Slider::showSliderActionView(row.w());
    QAbstractAnimation *slide = UITableViewCell_Slider::runningAnimation(row.w());
    QVERIFY(slide);
    QCOMPARE(slide->totalDuration(), 500);
    // The platform's default curve, ease in and out (the cubic Bezier through (0.42, 0) and
    // (0.58, 1)): 40 % of the time covers 33.19 % of the way (a quadratic ease, 32 %).
    slide->setCurrentTime(200);
    // The expected offset is about -40.99. A quadratic ease would give -39.53, so the tolerance of
    // 0.1 tells the two curves apart.
    QVERIFY2(qAbs(UITableViewCell_Slider::contentViewFrame(row.w()).x() - (-123.52 * 0.33188)) < 0.1,
             qPrintable(QString::number(UITableViewCell_Slider::contentViewFrame(row.w()).x())));
    slide->setCurrentTime(250);
    // Halfway through, the flag still says closed; it changes only when the slide has ended.
    QVERIFY(!UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    finishSlide(row.w());
    QVERIFY(UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(row.w()), QRectF(-123.52, 0, 375, 60));
    // The slider keeps the exact -123.52, while the widget itself can only sit on whole points,
    // here -124.
    QCOMPARE(row.content->geometry(), QRect(-124, 0, 375, 60));
    // The panel's left edge meets the content's right edge.
    QCOMPARE(UITableViewCell_Slider::sliderActionView(row.w())->frame(), QRectF(375 - 123.52, 0, 89.68, 60));
    // Opening an open row runs again to the same end.
    UITableViewCell_Slider::showSliderActionView(row.w());
    finishSlide(row.w());
    // The slide goes to a fixed place rather than by a distance, otherwise the second opening
    // would end at -247.04.
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(row.w()), QRectF(-123.52, 0, 375, 60));
}

void tst_PZSliderActions::swipesOpenAndCloseWithoutPanel()
{
    Row row(60);
    // No panel is added: the gesture alone moves the content, by the distance that follows from
    // the row's height.
    UITableViewCell_Slider::addSwipeGesture(row.w());
    swipe(row.content, -80);
    finishSlide(row.w());
    QVERIFY(UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(row.w()).x(), -123.52);
    // A short drag is no swipe.
    swipe(row.content, 10);
    // No animation at all was started, so the row is still open for the real swipe back.
    QVERIFY(!UITableViewCell_Slider::runningAnimation(row.w()));
    swipe(row.content, 80);
    finishSlide(row.w());
    QVERIFY(!UITableViewCell_Slider::sliderActionViewShowIng(row.w()));
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(row.w()).x(), 0.0);
}

void tst_PZSliderActions::rowsOpenIndependently()
{
    Row first(60);
    Row second(44);
    UITableViewCell_Slider::addSliderActionView(first.w(), actionItems(1), nullptr);
    UITableViewCell_Slider::addSliderActionView(second.w(), actionItems(3), nullptr);
    UITableViewCell_Slider::showSliderActionView(first.w());
    finishSlide(first.w());
    UITableViewCell_Slider::showSliderActionView(second.w());
    finishSlide(second.w());
    QVERIFY(UITableViewCell_Slider::sliderActionViewShowIng(first.w()));
    // Opening the second row left the first one open. The distances differ with the row heights,
    // 60 and 44, and not with the number of items: one item still reveals 123.52.
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(first.w()).x(), -123.52);
    QCOMPARE(UITableViewCell_Slider::contentViewFrame(second.w()).x(), -95.68);
}

void tst_PZSliderActions::swipeGestureStylesTheRow()
{
    Row row(60);
    UITableViewCell_Slider::addSwipeGesture(row.w());
    QCOMPARE(row.w()->property("selectionStyle").toInt(), 0);
    QCOMPARE(row.w()->palette().color(QPalette::Window), QColor(0xFA, 0xFA, 0xFA));
    // Without this flag Qt would not paint the palette's window colour behind the cell.
    QVERIFY(row.w()->autoFillBackground());
}

void tst_PZSliderActions::openRowSurvivesTheCellsLayout()
{
    // Like the app's table cells: the content view sits in a box layout filling the cell.
    QWidget cell;
    auto *layout = new QVBoxLayout(&cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contentView"));
    // Adding the content to the layout makes it a child of the cell, which then owns it.
    layout->addWidget(content);
    cell.resize(375, 60);
    cell.show();
    UITableViewCell_Slider::addSliderActionView(&cell, actionItems(2), nullptr);
    finishSlide(&cell);
    UITableViewCell_Slider::showSliderActionView(&cell);
    finishSlide(&cell);
    QCOMPARE(content->x(), -124);
    // A new height makes the layout place the content afresh, which by itself would put it back at
    // x 0. Invalidating and sending the posted layout request makes that happen now, so the next
    // check sees the position after the layout has run.
    cell.resize(375, 61);
    layout->invalidate();
    QCoreApplication::sendPostedEvents(&cell, QEvent::LayoutRequest);
    QCOMPARE(content->x(), -124);
    // Closing must still work after the relayout, with the content back at the cell's left edge.
    UITableViewCell_Slider::hiddenSliderActionView(&cell);
    finishSlide(&cell);
    QCOMPARE(content->x(), 0);
}

QN_TEST_MAIN(tst_PZSliderActions)
#include "tst_PZSliderActions.moc"
