// The column pickers: where rows sit, how a column snaps after a drag or a wheel turn, what a
// tap on a row picks, how a rebuilt column keeps its pick, and the smooth picker's optional
// answers, titles and "a:b" preset.

#include "QNTestMain.h"
#include "QNSelectTimerPickerView.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// One call of didselectRow as the owner heard it. The columns have different row counts, so items
// also shows whether the views handed over were those of the picked column: 24, 60 or 31.
struct PickerPick
{
    int row = -1;
    int section = -1;
    int items = 0;
    bool operator==(const PickerPick &) const = default;
};

class PickerOwner : public QObject, public QNSelectTimerPickerViewDelegate
{
public:
    // The tests change these counts while a picker is up. The picker sees a change only when it is
    // told to rebuild, through updateColumn or reloadDataView.
    QList<int> rows{24, 60, 31};
    QStringList titles{"时", "分", "日"};
    QList<PickerPick> picks;

    int numberOfSections() override { return int(rows.size()); }
    // QList::value returns 0 for a column out of range, where at() would assert.
    int numberOfRowsInSection(int section) override { return rows.value(section); }
    QStringList titlesForPickView(QNSelectTimerPickerView *) override { return titles; }
    double rowHeight() override { return 50; }
    QWidget *viewForRow(int row, int section) override
    {
        // The label is made without a parent. The picker has to place it beneath itself, which the
        // tests rely on when they map a row's position to the picker.
        return new QLabel(QStringLiteral("%1-%2").arg(section).arg(row));
    }
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override
    {
        picks.append({row, section, int(itemArray.size())});
    }
};

// The smooth picker's owner. An empty optional stands for an owner that gives no answer, which
// differs from an answer of no titles; both members start out empty.
class SmoothPickerOwner : public QObject, public QNSmoothPickerDelegate
{
public:
    std::optional<int> sections;
    std::optional<QStringList> titles;
    QList<int> rows{24, 60};
    QList<PickerPick> picks;

    int numberOfRowsInSection(int section) override { return rows.value(section); }
    double rowHeight() override { return 50; }
    QWidget *viewForRow(int row, int) override { return new QLabel(QString::number(row)); }
    std::optional<int> numberOfSections() override { return sections; }
    std::optional<QStringList> titlesForPickView(QNSmoothPicker *) override { return titles; }
    bool answersDidselectRow() const override { return true; }
    void didselectRow(int row, int section, const QList<QWidget *> &items) override
    {
        picks.append({row, section, int(items.size())});
    }
};

// Looks at direct children only, because the rows are labels too and sit deeper, inside the
// columns. Only visible labels count, so the picker and its window must be shown before this is
// called.
QStringList pickerTitles(QWidget *picker)
{
    QStringList texts;
    for (QLabel *label : picker->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            texts << label->text();
    return texts;
}
} // namespace

// The macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace. It lets picks travel through the QVariant-based test data.
Q_DECLARE_METATYPE(PickerPick)

class tst_QNSelectTimerPickerView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PickerOwner> m_owner;
    // Owned by m_window as its child. It dangles after cleanup() until the next init() sets it
    // again.
    QNSelectTimerPickerView *m_picker = nullptr;

    double columnWidth(int columns) const { return UIScreen_PZ::width() / columns; }

    // A point inside column c of the picker, `row` slots (of 50) below its top.
    QPoint inColumn(int c, int columns, double slotRow) const
    {
        // The point is relative to the widget it is used on. The tests tap a column itself, so
        // they pass 0 for c whichever column is meant. Slot 3 gives y = 175, which in a column at
        // offset 0 lies in row 1, spanning 150 to 200.
        return QPoint(int(columnWidth(columns) * c + 10), int(slotRow * 50 + 25));
    }

private slots:
    void init()
    {
        // The snaps end at once here; the scroll's own course is looked at on the manual clock.
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(int(UIScreen_PZ::width()), 400);
        m_owner = std::make_unique<PickerOwner>();
        m_picker = new QNSelectTimerPickerView(m_window.get());
        m_picker->setGeometry(0, 100, int(UIScreen_PZ::width()), 250);
        // The delegate must be set before setUpView(), which asks it for columns, rows and titles.
        // The owner is passed twice, once for each of its two base classes.
        m_picker->setDelegate(m_owner.get(), m_owner.get());
        m_picker->setUpView();
        m_window->show();
        // Visible titles and simulated input both depend on the window really being on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The clock's modes are static and would carry over into the next test, so both are
        // switched off.
        PZAnimationClock::setManual(false);
        PZAnimationClock::setInstant(false);
        // The window goes first and takes the picker with it, so the picker is destroyed while its
        // owner still exists.
        m_window.reset();
        m_owner.reset();
    }

    // A pick scrolls its column, animated and easing in and out, to row × rowHeight; the owner
    // hears the pick at once, long before the column gets there.
    void pickScrollsTheColumnAnimated_data()
    {
        QTest::addColumn<bool>("byTap");
        QTest::newRow("by the owner") << false;
        QTest::newRow("by a tap on a row") << true;
    }

    void pickScrollsTheColumnAnimated()
    {
        QFETCH(bool, byTap);
        // Manual mode takes precedence over the instant mode set in init(): the offset now moves
        // only when advance() is called.
        PZAnimationClock::setManual(true);
        QNPickerColumnScrollView *column = m_picker->scrollViewArray().at(0);
        if (byTap)
            QN_TAP(column, inColumn(0, 3, 3)); // the fourth visible row: row 1
        else
            m_picker->selectRow(1, 0);
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{1, 0, 24}}));
        QCOMPARE(column->contentOffsetY(), 0.0);
        QCOMPARE(m_picker->rowInSlot(0), 1); // on its way to row 1, the column holds it
        // The whole scroll takes 0.3 s, so this step is a quarter of it.
        PZAnimationClock::advance(0.075);
        const double quarter = column->contentOffsetY();
        QVERIFY2(quarter > 0 && quarter < 50, qPrintable(QString::number(quarter)));
        // A quarter of the way in time, easing in has covered about 13 % of the way (linear: 25 %).
        QVERIFY2(qAbs(quarter - 0.129 * 50) <= 4, qPrintable(QString::number(quarter)));
        PZAnimationClock::advance(0.075);
        const double half = column->contentOffsetY();
        QVERIFY2(half > quarter && half < 50, qPrintable(QString::number(half)));
        QCOMPARE(m_owner->picks.size(), 1);
        // Brings the total to 0.35 s, past the end of the scroll, so the offset must have stopped
        // exactly at 1 × 50.
        PZAnimationClock::advance(0.2);
        QCOMPARE(column->contentOffsetY(), 50.0);
        // Row 1 lies at 150 in the content; less the offset of 50 it shows at 100, the top of the
        // slot.
        QCOMPARE(m_picker->itemViewsArray().at(0).at(1)->mapTo(m_picker, QPoint(0, 0)).y(), 100);
        // The arrival of the column must not report the pick a second time.
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{1, 0, 24}}));
    }

    // A later pick takes over from where the column has got to, and a rebuild in the middle of a
    // scroll keeps the row the column is going to.
    void pickDuringAScroll()
    {
        PZAnimationClock::setManual(true);
        QNPickerColumnScrollView *column = m_picker->scrollViewArray().at(2);
        m_picker->selectRow(30, 2);
        PZAnimationClock::advance(0.1);
        const double between = column->contentOffsetY();
        QVERIFY2(between > 0 && between < 1500, qPrintable(QString::number(between)));
        m_owner->picks.clear();
        // With 30 rows the target row 30 no longer exists, so the rebuild moves the pick to the
        // last row, 29, and the scroll now ends at 1450 instead of 1500.
        m_owner->rows[2] = 30;
        m_picker->updateColumn(2);
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{29, 2, 30}}));
        PZAnimationClock::advance(0.01);
        QVERIFY(column->contentOffsetY() >= between); // no jump back to the start
        PZAnimationClock::advance(0.4);
        QCOMPARE(column->contentOffsetY(), 29 * 50.0);
    }

    void rowsSitUnderTheSlot()
    {
        QCOMPARE(m_picker->scrollViewArray().size(), 3);
        QCOMPARE(m_picker->itemViewsArr().size(), 3);
        // Margin 4: row 0 at 100, each row 50 high; 24 rows give 1,400 of content.
        QCOMPARE(m_picker->itemViewsArray().at(0).at(0)->geometry(), QRect(0, 100, int(columnWidth(3)), 50));
        QCOMPARE(m_picker->itemViewsArray().at(0).at(3)->y(), 250);
        // Two empty slots above the rows and two below let the first and the last row reach the
        // middle slot: (24 + 4) × 50 = 1400. The view is 250 high, so the greatest offset is 1150,
        // which is row 23.
        QCOMPARE(m_picker->scrollViewArray().at(0)->contentHeight(), 1400.0);
        QCOMPARE(m_picker->scrollViewArray().at(1)->x(), int(columnWidth(3)));
        QCOMPARE(pickerTitles(m_picker), (QStringList{"时", "分", "日"}));
        QVERIFY(m_owner->picks.isEmpty()); // building picks nothing
    }

    // A drag upwards is negative and raises the offset. 126 / 50 = 2.52 goes to row 3, while
    // exactly 2.5 goes down to row 2, unlike qRound, which would give 3. The small drag falls back
    // to row 0 and still reports a pick.
    void dragSnapsToTheNearestRow_data()
    {
        QTest::addColumn<int>("drag");
        QTest::addColumn<int>("row");
        QTest::newRow("126 rounds up") << -126 << 3;
        QTest::newRow("125 stays") << -125 << 2;
        QTest::newRow("a small drag") << -20 << 0;
        QTest::newRow("past the top bounces to row 0") << 200 << 0;
    }

    void dragSnapsToTheNearestRow()
    {
        QFETCH(int, drag);
        QFETCH(int, row);
        QN_SWIPE(m_picker->scrollViewArray().at(1), QPoint(0, drag));
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{row, 1, 60}}));
        QCOMPARE(m_picker->rowInSlot(1), row);
        // The picked row now sits in the slot, the third visible row.
        QCOMPARE(m_picker->itemViewsArray().at(1).at(row)->mapTo(m_picker, QPoint(0, 0)).y(), 100);
    }

    void dragPastTheEndPicksTheLastRow()
    {
        // Far more than the content allows: the offset ends at its maximum of 1150, and 1150 / 50
        // is row 23, the last of 24.
        QN_SWIPE(m_picker->scrollViewArray().at(0), QPoint(0, -4000));
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{23, 0, 24}}));
    }

    void wheelTurnsByRows()
    {
        // The wheel counts in turns, not in pixels: 240 moves two rows, 120 for each. Taken as
        // pixels it would be 240 / 50 = 4.8 and snap to row 5.
        QN_SCROLL(m_picker->scrollViewArray().at(2), QPoint(0, -240));
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{2, 2, 31}}));
    }

    // The column is at offset 0, with row 0 in slot 2. Slot 1 is tapped at y = 75, above the first
    // row at 100, so nothing is picked. A tap on the row already in the slot does report it again.
    void tapPicksTheRowUnderIt_data()
    {
        QTest::addColumn<double>("slot");
        QTest::addColumn<QList<PickerPick>>("picks");
        QTest::newRow("second visible row: no row there") << 1.0 << QList<PickerPick>{};
        QTest::newRow("fourth visible row: row 1") << 3.0 << QList<PickerPick>{{1, 2, 31}};
        QTest::newRow("the slot: row 0") << 2.0 << QList<PickerPick>{{0, 2, 31}};
    }

    void tapPicksTheRowUnderIt()
    {
        QFETCH(double, slot);
        QFETCH(QList<PickerPick>, picks);
        QN_TAP(m_picker->scrollViewArray().at(2), inColumn(0, 3, slot));
        QCOMPARE(m_owner->picks, picks);
    }

    void selectRowOfAMissingColumnDoesNothing()
    {
        // The columns are 0 to 2, so these are the first index past either end. The valid pick
        // that follows shows that the ignored calls left the picker working.
        m_picker->selectRow(1, 3);
        m_picker->selectRow(1, -1);
        QVERIFY(m_owner->picks.isEmpty());
        m_picker->selectRow(5, 0);
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{5, 0, 24}}));
        QCOMPARE(m_picker->rowInSlot(0), 5);
    }

    // A column that shrinks moves a pick that is now out of range to its last row, 30 to 29. A
    // column that grows keeps the pick, here 27. Either way the owner hears the resulting row with
    // the new number of views.
    void rebuiltColumnKeepsItsPick()
    {
        m_picker->selectRow(30, 2); // the 31st
        m_owner->picks.clear();
        m_owner->rows[2] = 30;
        m_picker->updateColumn(2);
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{29, 2, 30}}));
        QCOMPARE(m_picker->itemViewsArray().at(2).size(), 30);
        QCOMPARE(m_picker->scrollViewArray().at(2)->contentHeight(), 50.0 * 34);
        m_picker->selectRow(27, 2);
        m_owner->picks.clear();
        m_owner->rows[2] = 31;
        m_picker->updateColumn(2);
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{27, 2, 31}}));
        // The new rows answer taps.
        m_owner->picks.clear();
        // Row 27 sits in slot 2 after the rebuild, so slot 3 holds row 28.
        QN_TAP(m_picker->scrollViewArray().at(2), inColumn(0, 3, 3));
        QCOMPARE(m_owner->picks, (QList<PickerPick>{{28, 2, 31}}));
    }

    void reloadBuildsAfresh()
    {
        // The owner still offers three titles, but only as many as there are columns may show, and
        // the old columns and labels must be gone.
        m_owner->rows = {5, 6};
        m_picker->reloadDataView();
        QCOMPARE(m_picker->scrollViewArray().size(), 2);
        QCOMPARE(m_picker->itemViewsArray().at(1).size(), 6);
        QCOMPARE(pickerTitles(m_picker), (QStringList{"时", "分"}));
    }

    // ---- the smooth picker

    void smoothPickerColumnsAndTitles_data()
    {
        QTest::addColumn<std::optional<int>>("sections");
        QTest::addColumn<std::optional<QStringList>>("titles");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("shown");
        // Two titles on two columns show just the first here, whereas the time picker shows both
        // after reloadBuildsAfresh.
        QTest::newRow("two titles on two columns: only the first")
            << std::optional<int>(2) << std::optional<QStringList>({"时", "分"}) << 2 << QStringList{"时"};
        QTest::newRow("no column answer: one full-width column")
            << std::optional<int>() << std::optional<QStringList>() << 1 << QStringList{};
        QTest::newRow("empty titles") << std::optional<int>(2) << std::optional<QStringList>(QStringList{}) << 2
                                      << QStringList{};
    }

    void smoothPickerColumnsAndTitles()
    {
        QFETCH(std::optional<int>, sections);
        QFETCH(std::optional<QStringList>, titles);
        QFETCH(int, columns);
        QFETCH(QStringList, shown);
        // The owner lives on the stack, while the picker belongs to m_window and stays until
        // cleanup(). The picker therefore outlives its owner in these tests and must not call it
        // after that.
        SmoothPickerOwner owner;
        owner.sections = sections;
        owner.titles = titles;
        QNSmoothPicker *picker = QNSmoothPicker::pickerViewWithFrame(QRect(0, 100, 300, 250), &owner, &owner,
                                                                     m_window.get());
        // A child added to a window that is already on screen stays hidden until shown, and
        // pickerTitles would then find nothing.
        picker->show();
        QCOMPARE(picker->scrollViewArray().size(), columns);
        // The columns divide the width of the screen, not the 300 of the picker's own frame.
        QCOMPARE(picker->scrollViewArray().first()->width(), int(UIScreen_PZ::width() / columns));
        QCOMPARE(pickerTitles(picker), shown);
        // Snapping is the same as the time picker's.
        QN_SWIPE(picker->scrollViewArray().first(), QPoint(0, -126));
        QCOMPARE(owner.picks, (QList<PickerPick>{{3, 0, 24}}));
    }

    // The two numbers count from the middle row of their column, half the row count: "2:1" gives
    // 24 / 2 + 2 = 14 and 60 / 2 + 1 = 31. A text that does not have exactly two parts picks
    // nothing.
    void smoothPickerPreset_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QList<PickerPick>>("picks");
        QTest::newRow("2:1") << "2:1" << QList<PickerPick>{{14, 0, 24}, {31, 1, 60}};
        QTest::newRow("0:0 is the middle") << "0:0" << QList<PickerPick>{{12, 0, 24}, {30, 1, 60}};
        QTest::newRow("three parts") << "2:1:0" << QList<PickerPick>{};
        QTest::newRow("one part") << "2" << QList<PickerPick>{};
    }

    void smoothPickerPreset()
    {
        QFETCH(QString, time);
        QFETCH(QList<PickerPick>, picks);
        SmoothPickerOwner owner;
        owner.sections = 2;
        QNSmoothPicker *picker = QNSmoothPicker::pickerViewWithFrame(QRect(0, 100, 300, 250), &owner, &owner,
                                                                     m_window.get());
        picker->setSelectedTime(time);
        QCOMPARE(owner.picks, picks);
    }

    // With a living owner, sections left empty would give one column. The empty list after
    // reloadData() therefore shows that the old column was removed and that no owner was asked for
    // a new one.
    void goneOwnerHearsNothing()
    {
        auto owner = std::make_unique<SmoothPickerOwner>();
        QNSmoothPicker *picker = QNSmoothPicker::pickerViewWithFrame(QRect(0, 100, 300, 250), owner.get(),
                                                                     owner.get(), m_window.get());
        owner.reset();
        picker->selectRow(1, 0); // must not reach the gone owner
        picker->reloadData();
        QVERIFY(picker->scrollViewArray().isEmpty());
    }
};

QN_TEST_MAIN(tst_QNSelectTimerPickerView)
#include "tst_QNSelectTimerPickerView.moc"
