// The wheel picker in its bottom sheet: rows chosen by tapping and turning, preset rows and
// their captions, and what each way of closing reports.

#include "QNTestMain.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZPickerView.h"
#include "QNTestInput.h"
#include "UIFont_PZ.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Eight codes give rows 0 to 7. The tests count on this order: "+853" has to stay at row 2 and the
// last row at 7.
const QStringList kPickerAreaCodes{"+86", "+852", "+853", "+886", "+1", "+44", "+81", "+82"};

// Six rows a column, labelled column-row such as "1-4", so row 5 is the last one a preset can land
// on.
QList<QStringList> pickerColumns(int count)
{
    QList<QStringList> columns;
    for (int c = 0; c < count; ++c) {
        QStringList rows;
        for (int r = 0; r < 6; ++r)
            rows << QStringLiteral("%1-%2").arg(c).arg(r);
        columns << rows;
    }
    return columns;
}

} // namespace

// Tests go through open(), drive the picker with simulated taps, drags and wheel turns, then read
// m_reports for what the callback got. Each test works on one sheet, and cleanup() waits for it to
// be gone so that the next one starts with none.
class tst_PZPickerView : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    // One entry for each call of the callback: the chosen row of each column, then the index for
    // the way of closing, -1 for the sure button and -2 for cancel or the dimmed area.
    QList<QPair<QList<int>, int>> m_reports;

    // Returns null when the sheet does not come up in time or does not settle, so callers check
    // the result before using it. The callback captures this and writes m_reports, so the test
    // object has to outlive the sheet.
    PZPickerView *open(const QList<QStringList> &sections, const std::optional<QList<int>> &rows,
                       const std::optional<QStringList> &titles)
    {
        PZPickerView::sheetPicker(QStringLiteral("选择区域号"), sections, rows, titles,
                                  [this](const QList<int> &chosen, int index) { m_reports.append({chosen, index}); });
        // The sheet comes up on a later turn of the loop, as it does for a user.
        if (!QNTestRunner::waitFor([] {
                // Polled until the last sheet holds a PZPickerView; a sheet with other content
                // does not count.
                const QList<PZAlertController *> sheets = PZAlertController::presentedSheets();
                return !sheets.isEmpty() && qobject_cast<PZPickerView *>(sheets.last()->contentView());
            }))
            return nullptr;
        auto *picker = qobject_cast<PZPickerView *>(PZAlertController::presentedSheets().last()->contentView());
        if (!QNTestInput::settle(picker))
            return nullptr;
        return picker;
    }

    // value(0) gives null on an empty list, which cleanup() relies on when the test has already
    // closed its sheet.
    static PZAlertController *sheet() { return PZAlertController::presentedSheets().value(0); }

private slots:
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase() { m_window.reset(); }

    // Qt Test runs this before each data row as well, so a report count of 1 is that row's own.
    void init() { m_reports.clear(); }

    void cleanup()
    {
        // The sheet is still up after presetRowIsDrawnSelected(), or when a failed check returned
        // early from a test.
        if (PZAlertController *open = sheet())
            open->dismissSheetView();
        // An old sheet left in the list would satisfy the wait in open() at once and hand the next
        // test the wrong picker.
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void tapARowThenConfirm()
    {
        PZPickerView *picker = open({kPickerAreaCodes}, std::nullopt, std::nullopt);
        QVERIFY(picker);
        QCOMPARE(sheet()->titleLabel()->text(), QStringLiteral("选择区域号"));
        QCOMPARE(sheet()->cancelButton()->title(), QStringLiteral("取消"));
        QCOMPARE(sheet()->sureButton()->title(), QStringLiteral("确定"));
        PZPickerWheel *wheel = picker->pickerView();
        QCOMPARE(wheel->numberOfColumns(), 1);
        QCOMPARE(wheel->selectedRowInComponent(0), 0);
        // Null if row 2 has no view yet or its view is not a PZLabel; the check below catches
        // both.
        auto *row2 = qobject_cast<PZLabel *>(wheel->viewForRowIfLoaded(2, 0));
        QVERIFY(row2);
        QCOMPARE(row2->text(), QStringLiteral("+853"));
        QN_TAP(row2);
        QCOMPARE(wheel->selectedRowInComponent(0), 2);
        // The chosen row sits on the selection band.
        QCOMPARE(row2->geometry().center().y(), wheel->column(0)->bandRect().center().y());
        QVERIFY(m_reports.isEmpty()); // turning reports nothing
        QN_TAP(sheet()->sureButton());
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().first, QList<int>{2});
        QCOMPARE(m_reports.first().second, -1);
    }

    void turnTheWheel_data()
    {
        QTest::addColumn<QList<int>>("turns"); // angle deltas, 120 a notch
        QTest::addColumn<int>("expected");
        QTest::newRow("one notch down") << QList<int>{-120} << 1;
        QTest::newRow("three notches") << QList<int>{-120, -120, -120} << 3;
        // The selection follows the sum: -120 - 120 + 120 leaves one notch down, row 1.
        QTest::newRow("down and back") << QList<int>{-120, -120, 120} << 1;
        // The wheel starts on row 0, so turning up has nowhere to go and must not wrap round to
        // the end.
        QTest::newRow("past the first row") << QList<int>{120, 120} << 0;
        // -1200 is ten notches, but the eight codes end at row 7 and the selection stops there.
        QTest::newRow("past the last row") << QList<int>{-1200} << 7;
        // One -60 is half a notch; it has to be carried over to the next event to make -120 and
        // move one row.
        QTest::newRow("half notches add up") << QList<int>{-60, -60} << 1;
    }
    void turnTheWheel()
    {
        QFETCH(QList<int>, turns);
        QFETCH(int, expected);
        PZPickerView *picker = open({kPickerAreaCodes}, std::nullopt, std::nullopt);
        QVERIFY(picker);
        for (int delta : turns)
            QN_SCROLL(picker->pickerView()->column(0), QPoint(0, delta));
        QCOMPARE(picker->pickerView()->selectedRowInComponent(0), expected);
        auto *shown = picker->pickerView()->viewForRowIfLoaded(expected, 0);
        QVERIFY(shown);
        QN_REACHABLE(shown);
        QN_TAP(sheet()->cancelButton());
        // Cancel still reports, with the rows showing.
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().first, QList<int>{expected});
        QCOMPARE(m_reports.first().second, -2);
    }

    void dragMovesWholeRows()
    {
        PZPickerView *picker = open(pickerColumns(2), std::nullopt, std::nullopt);
        QVERIFY(picker);
        // 110 / 54 is a little over 2; the 2 pixels left over must not take the wheel on to a
        // third row.
        QN_SWIPE(picker->pickerView()->column(1), QPoint(0, -110)); // two rows of 54 up
        QCOMPARE(picker->pickerView()->selectedRowInComponent(1), 2);
        QCOMPARE(picker->pickerView()->selectedRowInComponent(0), 0);
        QN_TAP(sheet()->sureButton());
        QTRY_COMPARE(m_reports.size(), 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m_reports.first().first, (QList<int>{0, 2}));
    }

    void presetRowsAndCaptions_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<std::optional<QList<int>>>("presets");
        QTest::addColumn<std::optional<QStringList>>("titles");
        QTest::addColumn<QList<int>>("rows");
        // A caption is 50 wide and ends at its column's right edge. With two columns across 375
        // the first ends at 187.5, giving 137 without the fraction, and the second at 375, giving
        // 325. With three columns of 125 the first caption starts at 75.
        QTest::addColumn<QList<int>>("captionX"); // -1: no caption on that column
        QTest::newRow("two columns, both captioned")
            << 2 << std::optional(QList<int>{1, 4}) << std::optional(QStringList{"时", "分"}) << QList<int>{1, 4}
            << QList<int>{137, 325};
        QTest::newRow("no presets: no captions")
            << 2 << std::optional<QList<int>>() << std::optional(QStringList{"时", "分"}) << QList<int>{0, 0}
            << QList<int>{-1, -1};
        QTest::newRow("extra presets ignored")
            << 1 << std::optional(QList<int>{3, 5, 2}) << std::optional(QStringList{"年"}) << QList<int>{3}
            << QList<int>{325};
        // A column gets a caption only when it has both a preset and a title, so the last two
        // titles go unused and their columns start at row 0.
        QTest::newRow("fewer presets than columns")
            << 3 << std::optional(QList<int>{2}) << std::optional(QStringList{"年", "月", "日"}) << QList<int>{2, 0, 0}
            << QList<int>{75, -1, -1};
        // The same rule from the other side: column 1 takes its preset row 2 but, having no title,
        // shows no caption.
        QTest::newRow("fewer titles than presets")
            << 2 << std::optional(QList<int>{1, 2}) << std::optional(QStringList{"时"}) << QList<int>{1, 2}
            << QList<int>{137, -1};
        QTest::newRow("preset past the last row lands on it")
            << 1 << std::optional(QList<int>{40}) << std::optional<QStringList>() << QList<int>{5} << QList<int>{-1};
        QTest::newRow("negative preset lands on the first row")
            << 1 << std::optional(QList<int>{-4}) << std::optional<QStringList>() << QList<int>{0} << QList<int>{-1};
    }
    void presetRowsAndCaptions()
    {
        QFETCH(int, columns);
        QFETCH(std::optional<QList<int>>, presets);
        QFETCH(std::optional<QStringList>, titles);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, captionX);
        PZPickerView *picker = open(pickerColumns(columns), presets, titles);
        QVERIFY(picker);
        for (int c = 0; c < columns; ++c) {
            QCOMPARE(picker->pickerView()->selectedRowInComponent(c), rows.at(c));
            QWidget *caption = picker->captionForComponent(c);
            QCOMPARE(caption != nullptr, captionX.at(c) >= 0);
            if (caption) {
                QVERIFY(caption->isVisible());
                // y is (304 - 40) / 2 = 132, which centres the 40-high caption within 304.
                QCOMPARE(caption->geometry(), QRect(captionX.at(c), (304 - 40) / 2, 50, 40));
                // titles is dereferenced only where a caption exists, and the data rows that
                // expect one supply a title for that column.
                QCOMPARE(static_cast<PZLabel *>(caption)->text(), titles->at(c));
            }
        }
        QN_TAP(sheet()->sureButton());
        QTRY_COMPARE(m_reports.size(), 1);
        // The report carries the rows as they landed, not the presets as passed: preset 40 comes
        // back as 5, and {3, 5, 2} on one column as {3}.
        QCOMPARE(m_reports.first().first, rows);
    }

    void presetRowIsDrawnSelected()
    {
        PZPickerView *picker = open({kPickerAreaCodes}, QList<int>{3}, std::nullopt);
        QVERIFY(picker);
        auto *preset = qobject_cast<PZLabel *>(picker->pickerView()->viewForRowIfLoaded(3, 0));
        auto *next = qobject_cast<PZLabel *>(picker->pickerView()->viewForRowIfLoaded(4, 0));
        QVERIFY(preset && next);
        QCOMPARE(preset->font(), UIFont_PZ::barndMediumFont(17));
        QCOMPARE(next->font(), UIFont_PZ::barndFont(16));
        QCOMPARE(preset->textColor(), QColor(0x21, 0x21, 0x12));
        // Turning does not restyle rows already shown.
        QN_TAP(next);
        // Selection and style part here: row 4 is now selected but keeps the plain font, while row
        // 3 keeps the medium one.
        QCOMPARE(picker->pickerView()->selectedRowInComponent(0), 4);
        QCOMPARE(next->font(), UIFont_PZ::barndFont(16));
        QCOMPARE(preset->font(), UIFont_PZ::barndMediumFont(17));
    }

    void closingWays_data()
    {
        QTest::addColumn<int>("way"); // 0 backdrop, 1 cancel, 2 sure
        QTest::addColumn<int>("index");
        QTest::newRow("dimmed area") << 0 << -2;
        QTest::newRow("取消") << 1 << -2;
        QTest::newRow("确定") << 2 << -1;
    }
    void closingWays()
    {
        QFETCH(int, way);
        QFETCH(int, index);
        PZPickerView *picker = open({kPickerAreaCodes}, QList<int>{1}, std::nullopt);
        QVERIFY(picker);
        // The QPointer turns null once the sheet is deleted, which is what the wait below watches.
        // From here on the local name hides open(), so the picker has to be opened before this
        // line.
        QPointer<PZAlertController> open = sheet();
        if (way == 0)
            QN_TAP(open->tapArea());
        else
            QN_TAP(way == 1 ? open->cancelButton() : open->sureButton());
        QTRY_VERIFY(!open);
        // A plain compare, not a retry: by the time the sheet is gone the report must have come,
        // and exactly once.
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().first, QList<int>{1});
        QCOMPARE(m_reports.first().second, index);
    }

    void noColumns()
    {
        // With no columns, the preset and the title have nothing to apply to and must be ignored.
        PZPickerView *picker = open({}, QList<int>{1}, QStringList{"x"});
        QVERIFY(picker);
        QCOMPARE(picker->pickerView()->numberOfColumns(), 0);
        QVERIFY(!picker->captionForComponent(0));
        QN_TAP(sheet()->sureButton());
        QTRY_COMPARE(m_reports.size(), 1);
        // Confirming still reports, with an empty list instead of no call at all.
        QCOMPARE(m_reports.first().first, QList<int>{});
        QCOMPARE(m_reports.first().second, -1);
    }
};

QN_TEST_MAIN(tst_PZPickerView)
#include "tst_PZPickerView.moc"
