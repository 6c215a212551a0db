// The tiled column picker (columns sized to its own width, two slot lines, rows fading with
// their distance from the middle) and the tiled date picker built on it: opening on today and
// keeping the day list as long as the picked month of the picked year.

#include "QNTestMain.h"
#include "QNClock.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTiledPickerView.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// One selection report. The defaults of -1 cannot come from a real row or column.
struct TiledPick
{
    int row = -1;
    int section = -1;
    int items = 0;
    // Compares all three members, which lets whole lists of reports be checked in one go,
    // including their number and order.
    bool operator==(const TiledPick &) const = default;
};

class TiledOwner : public QObject, public QNTiledPickerViewDelegate
{
public:
    // Read by the picker through `rowHeight`, so it has to be set before the picker is set up.
    double height = 40;
    QList<TiledPick> picks;

    int numberOfSections() override { return 3; }
    int numberOfRowsInSection(int) override { return 10; }
    double rowHeight() override { return height; }
    // The text names the column first and the row second. The label has no parent here and this
    // class keeps no pointer to it.
    QWidget *viewForRow(int row, int section) override { return new QLabel(QStringLiteral("%1-%2").arg(section).arg(row)); }
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override
    {
        picks.append({row, section, int(itemArray.size())});
    }
};

qint64 tiledAt(int y, int m, int d)
{
    // Noon in local time.
    return QDateTime(QDate(y, m, d), QTime(12, 0)).toMSecsSinceEpoch();
}

// The text of the row in the selection slot of each column.
QStringList tiledSlotTexts(QNTiledTimePickerView *view)
{
    QStringList texts;
    QNTiledPickerView *picker = view->picker();
    for (int c = 0; c < 3; ++c) {
        const int row = picker->rowInSlot(c);
        // `value` gives null for a row outside the list where `at` would assert. The column then
        // yields an empty text and the comparison fails with a readable difference.
        auto *label = qobject_cast<QLabel *>(picker->itemViewsArray().at(c).value(row));
        texts << (label ? label->text() : QString());
    }
    return texts;
}
} // namespace

class tst_QNTiledPicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // The picker refers to this object as its delegate, so it has to live at least as long as the
    // window that holds the picker.
    std::unique_ptr<TiledOwner> m_owner;
    // A child of the window and deleted with it; the pointer is valid only from `openDates` to the
    // end of the case.
    QNTiledTimePickerView *m_dates = nullptr;
    QStringList m_reports;

    // Returns null when the window does not come on screen, so callers check the result before
    // using it.
    QNTiledPickerView *makePicker(double rowHeight, int height, bool noLines)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 400);
        m_owner = std::make_unique<TiledOwner>();
        m_owner->height = rowHeight;
        auto *picker = new QNTiledPickerView(m_window.get());
        picker->setGeometry(0, 50, 300, height);
        // The flag works the other way round from its name: true leaves the lines out, as the line
        // counts of `columnsAndSlotLines` show.
        picker->isNeedSeparator = noLines;
        // The row counts, the height and the rows come from the delegate, so it is set before the
        // picker is built.
        picker->setDelegate(m_owner.get(), m_owner.get());
        picker->setupView();
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get()) ? picker : nullptr;
    }

    bool openDates(int y, int m, int d)
    {
        // The view opens on the clock's date, so the clock is fixed before the view exists.
        QNClock::setFixed(tiledAt(y, m, d));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 300);
        m_dates = new QNTiledTimePickerView(m_window.get());
        // Set before the view gets its size and is shown, so that the reports made while opening
        // are caught too.
        m_dates->setDateChangeBlock([this](const QString &date) { m_reports << date; });
        m_dates->setGeometry(0, 40, 375, 200);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get()) && m_dates->picker();
    }

    QWidget *dateColumn(int c) const { return m_dates->picker()->scrollViewArray().at(c); }

private slots:
    void cleanup()
    {
        // The window goes first, because its picker still points at the owner.
        m_window.reset();
        m_owner.reset();
        m_reports.clear();
        QNClock::reset();
    }

    void columnsAndSlotLines_data()
    {
        QTest::addColumn<bool>("noLines");
        QTest::addColumn<int>("lines");
        // Two lines in each of the three columns.
        QTest::newRow("lines drawn") << false << 6;
        QTest::newRow("lines suppressed") << true << 0;
    }

    void columnsAndSlotLines()
    {
        QFETCH(bool, noLines);
        QFETCH(int, lines);
        QNTiledPickerView *picker = makePicker(40, 200, noLines);
        QVERIFY(picker);
        QCOMPARE(picker->scrollViewArray().size(), 3);
        // A width of 300 shared by three columns gives 100 each, so the middle one starts at 100.
        QCOMPARE(picker->scrollViewArray().at(1)->geometry(), QRect(100, 0, 100, 200));
        // The slot is the third visible row: row 0 sits at 80.
        QCOMPARE(picker->itemViewsArray().at(0).at(0)->geometry(), QRect(0, 80, 100, 40));
        const QList<QWidget *> found = picker->findChildren<QWidget *>(QStringLiteral("tiledSeparator"));
        QCOMPARE(found.size(), lines);
        if (lines) {
            QSet<int> ys;
            for (QWidget *line : found) {
                // Six lines collapse to two heights, the upper and the lower edge of the slot: 80
                // and 80 + 40.
                ys.insert(line->y());
                QCOMPARE(line->width(), (300 - 20 * 4) / 3 + 1); // 73.3 rounded outward
            }
            QCOMPARE(ys, (QSet<int>{80, 120}));
            QCOMPARE(found.first()->x() % 100, 20);
            // Each line is half a point of "CCCCCC": one device pixel at a ratio of 2.
            QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(picker), QColor(0xCC, 0xCC, 0xCC)), 1);
        }
        // Building the picker reports no pick; only a reload, a turn or a tap does.
        QVERIFY(m_owner->picks.isEmpty());
    }

    void rowsFadeWithDistance_data()
    {
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("alpha");
        // The expected values follow 1.2 - distance / 100, held between 0 and 1. The middle row
        // would get 1.2 and is capped at 1, a row 40 away gets 0.8, and one 120 away reaches 0.
        QTest::newRow("in the middle") << 40.0 << 200 << 0 << 1.0;
        QTest::newRow("40 away") << 40.0 << 200 << 1 << 0.8;
        QTest::newRow("80 away") << 40.0 << 200 << 2 << 0.4;
        // The height grows along with the row height so that five rows stay visible and the slot
        // is still the third.
        QTest::newRow("50 away") << 50.0 << 250 << 1 << 0.7;
        QTest::newRow("120 away") << 40.0 << 200 << 3 << 0.0;
    }

    void rowsFadeWithDistance()
    {
        QFETCH(double, rowHeight);
        QFETCH(int, height);
        QFETCH(int, row);
        QFETCH(double, alpha);
        QNTiledPickerView *picker = makePicker(rowHeight, height, true);
        QVERIFY(picker);
        QCOMPARE(QNTiledPickerView::rowAlpha(picker->itemViewsArray().at(2).at(row)), alpha);
        // Turning the column by one row brings the next row to the middle.
        QN_SCROLL(picker->scrollViewArray().at(2), QPoint(0, -120));
        // One wheel notch of 120 turns one row and reports once, with the new row, the column and
        // its ten rows.
        QCOMPARE(m_owner->picks, (QList<TiledPick>{{1, 2, 10}}));
        QCOMPARE(QNTiledPickerView::rowAlpha(picker->itemViewsArray().at(2).at(1)), 1.0);
        // Row 0 is now one row height from the middle: 0.8 for rows of 40 and 0.7 for rows of 50.
        QCOMPARE(QNTiledPickerView::rowAlpha(picker->itemViewsArray().at(2).at(0)), 1.2 - rowHeight / 100);
    }

    void reloadPicksColumnZeroAndTapsPick()
    {
        QNTiledPickerView *picker = makePicker(40, 200, false);
        QVERIFY(picker);
        picker->reloadData();
        // A reload reports the first column alone; the other two stay silent.
        QCOMPARE(m_owner->picks, (QList<TiledPick>{{0, 0, 10}}));
        // Row 0 starts at 80 and is 40 high, so 140 is the middle of row 1.
        QN_TAP(picker->scrollViewArray().at(1), QPoint(50, 80 + 40 + 20)); // row 1
        QCOMPARE(m_owner->picks.last(), (TiledPick{1, 1, 10}));
        QCOMPARE(picker->rowInSlot(1), 1);
    }

    void datesOpenOnToday()
    {
        QVERIFY(openDates(2024, 2, 29));
        QCOMPARE(m_dates->dateStr(), QStringLiteral("2024-02-29"));
        QCOMPARE(m_dates->property("dateStr").toString(), QStringLiteral("2024-02-29"));
        QCOMPARE(m_reports.last(), QStringLiteral("2024-02-29"));
        QCOMPARE(tiledSlotTexts(m_dates), (QStringList{"2024年", "02月", "29日"}));
        // A hundred years on either side of the current one, and that year itself at index 100:
        // 1924 to 2124.
        QCOMPARE(m_dates->years().size(), 201);
        QCOMPARE(m_dates->years().first(), QStringLiteral("1924年"));
        QCOMPARE(m_dates->years().at(100), QStringLiteral("2024年"));
        // 2000 is divisible by 400 and is a leap year; 2100 is divisible by 100 but not by 400 and
        // is not. Both lie within the list, so the full rule is tested.
        QVERIFY(m_dates->leapYearArray().contains(QStringLiteral("2000年")));
        QVERIFY(!m_dates->leapYearArray().contains(QStringLiteral("2100年")));
        QVERIFY(!m_dates->leapYearArray().contains(QStringLiteral("2023年")));
        QCOMPARE(m_dates->months().first(), QStringLiteral("01月"));
        QCOMPARE(m_dates->days().size(), 29);
        // Row 28 is the 29th, the picked day; its neighbour shows that only the picked row is
        // bold.
        auto *picked = qobject_cast<QLabel *>(m_dates->picker()->itemViewsArray().at(2).at(28));
        auto *other = qobject_cast<QLabel *>(m_dates->picker()->itemViewsArray().at(2).at(27));
        QVERIFY(picked->font().bold());
        QVERIFY(!other->font().bold());
        QCOMPARE(picked->font().pixelSize(), 15);
    }

    void dayListFollowsTheMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rows"); // rows turned down
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("days");
        // February 2025 ends on the 28th, so the picked 29th moves back by one day.
        QTest::newRow("29 Feb, next year") << QDate(2024, 2, 29) << 0 << 1 << "2025-02-28" << 28;
        QTest::newRow("31 Jan to April") << QDate(2024, 1, 31) << 1 << 3 << "2024-04-30" << 30;
        QTest::newRow("Feb to March") << QDate(2023, 2, 10) << 1 << 1 << "2023-03-10" << 31;
        QTest::newRow("March to May") << QDate(2024, 3, 31) << 1 << 2 << "2024-05-31" << 31;
        // The list grows to 29 rows while the pick stays on the 28th.
        QTest::newRow("28 Feb 2023 to 2024") << QDate(2023, 2, 28) << 0 << 1 << "2024-02-28" << 29;
        QTest::newRow("day") << QDate(2024, 3, 9) << 2 << 2 << "2024-03-11" << 31;
    }

    void dayListFollowsTheMonth()
    {
        QFETCH(QDate, today);
        QFETCH(int, column);
        QFETCH(int, rows);
        QFETCH(QString, date);
        QFETCH(int, days);
        QVERIFY(openDates(today.year(), today.month(), today.day()));
        // Drops the reports from opening, so the last one must come from the turn.
        m_reports.clear();
        QN_SCROLL(dateColumn(column), QPoint(0, -120 * rows));
        QCOMPARE(m_dates->dateStr(), date);
        QCOMPARE(m_reports.last(), date);
        QCOMPARE(m_dates->days().size(), days);
        QCOMPARE(m_dates->picker()->itemViewsArray().at(2).size(), days);
        // The slot rows read 2025年, 02月 and 28日; joined and without their signs they must equal
        // the reported date. This catches columns that show something other than the text handed
        // out.
        QCOMPARE(tiledSlotTexts(m_dates).join(QLatin1Char('-')).remove(QStringLiteral("年")).remove(QStringLiteral("月")).remove(QStringLiteral("日")), date);
    }

    void layoutReturnsToToday()
    {
        QVERIFY(openDates(2024, 3, 9));
        QN_SCROLL(dateColumn(1), QPoint(0, -120));
        QCOMPARE(m_dates->dateStr(), QStringLiteral("2024-04-09"));
        // A new size lays the view out again, which opens it on the clock's date: the turn to
        // April is lost and the return to 9 March is reported like a pick.
        m_dates->resize(375, 240);
        QCOMPARE(m_dates->dateStr(), QStringLiteral("2024-03-09"));
        QCOMPARE(m_reports.last(), QStringLiteral("2024-03-09"));
    }
};

QN_TEST_MAIN(tst_QNTiledPicker)
#include "tst_QNTiledPicker.moc"
