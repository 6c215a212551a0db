// The time-range filter sheet: quick options and their day rules, the start and end sides
// taking the wheel's date, the confirm checks (missing side, order, tomorrow, today, the
// longest span) and the highlight of the quick option a last range matches.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZPickerView.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNDatePicker.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTiledPickerView.h"
#include "QNTimeFilterView.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
using TimeFilterReport = QPair<QString, QString>;

// Noon keeps the moment well away from either end of the day.
qint64 timeFilterAt(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0)).toMSecsSinceEpoch();
}
} // namespace

// Drives the sheet as a user would: wheel scrolls set the date of the selected side, quick options
// report and close at once, and 确认 reports only after its checks pass. A test calls open first,
// since that fixes the day and creates the sheet that the helpers reach through m_sheet.
class tst_QNTimeFilterView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QPointer<QNTimeFilterView> m_sheet;
    QList<TimeFilterReport> m_reports;

    // A sheet on the given day, configured by `setUp` before it is shown.
    bool open(const QDate &today, const std::function<void(QNTimeFilterView *)> &setUp = {})
    {
        // The day has to be fixed before the sheet is created, so that its date wheel and quick
        // options start from this day and not from the real one.
        QNClock::setFixed(timeFilterAt(today.year(), today.month(), today.day()));
        m_sheet = QNTimeFilterView::filterView();
        m_sheet->setSelectTimeBlock([this](const QString &s, const QString &e) { m_reports.append({s, e}); });
        if (setUp)
            setUp(m_sheet);
        m_sheet->show();
        // The sheet picks its parent itself when shown. If it landed anywhere but in the test
        // window, taps would miss it, so opening counts as failed.
        if (m_sheet->parentWidget() != m_window.get())
            return false;
        // The date wheel has no date until it has been laid out, and the sides take their dates
        // from it.
        return QNTestRunner::waitFor([this] { return !m_sheet->qndatePicker()->dateStr().isEmpty(); });
    }

    // Column 2 of the date wheel is the day and column 1 the month. One wheel step of 120 goes a
    // day or month back, and -120 goes one forward.
    QWidget *dayWheel() const { return m_sheet->qndatePicker()->picker()->column(2); }
    QWidget *monthWheel() const { return m_sheet->qndatePicker()->picker()->column(1); }

    QNGeneralButtonsViewButton *barButton(const QString &title) const
    {
        for (auto *button : m_sheet->buttonsView()->findChildren<QNGeneralButtonsViewButton *>())
            if (button->currentTitle() == title)
                return button;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(int(UIScreen_PZ::width()), 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QNClock::reset();
    }

    void init()
    {
        // Events left from the previous test are run before the toasts and reports are cleared;
        // otherwise a late toast could show up in the next test.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QNSVP::dismissAll();
        m_reports.clear();
    }

    void cleanup()
    {
        // A failed check leaves its test early, possibly with the animation clock still on manual,
        // so it is switched back here for the tests that follow.
        PZAnimationClock::setManual(false);
        // Deleting through a QPointer that has turned null does nothing, so this also holds when
        // the sheet is already gone.
        delete m_sheet;
    }

    void quickOptionRanges_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("todayAllowed");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Today is 15 March 2024; the fourth option is the last 7 days.
        QTest::newRow("today") << 0 << true << "2024-03-15" << "2024-03-15";
        // With today barred, the options that count days move back by one, so "today" gives the
        // 14th.
        QTest::newRow("today, today barred") << 0 << false << "2024-03-14" << "2024-03-14";
        QTest::newRow("yesterday") << 1 << true << "2024-03-14" << "2024-03-14";
        QTest::newRow("yesterday, today barred") << 1 << false << "2024-03-13" << "2024-03-13";
        QTest::newRow("whole month") << 2 << true << "2024-03-01" << "2024-03-31";
        // The month option ignores the bar and still runs through today to the 31st.
        QTest::newRow("whole month, today barred") << 2 << false << "2024-03-01" << "2024-03-31";
        QTest::newRow("last 7 days") << 3 << true << "2024-03-09" << "2024-03-15";
        // The range moves as a whole, from 9–15 to 8–14 March, and stays seven days long.
        QTest::newRow("last 7 days, today barred") << 3 << false << "2024-03-08" << "2024-03-14";
    }

    void quickOptionRanges()
    {
        QFETCH(int, option);
        QFETCH(bool, todayAllowed);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QVERIFY(open(QDate(2024, 3, 15), [&](QNTimeFilterView *sheet) {
            QVariantList options = QNTimeFilterModel::defaultDataSource();
            // Added after the three default options, so it is found at index 3.
            options << QVariantMap{{"title", QStringLiteral("近7天")}, {"spanType", 0}, {"spanVaule", -7}};
            sheet->setDataSource(options);
            sheet->canChooseToday = todayAllowed;
        }));
        QN_TAP(m_sheet->quickBtns().at(option));
        // One tap on a quick option is enough: it reports without the confirm button and then
        // hides the sheet.
        QCOMPARE(m_reports, (QList<TimeFilterReport>{{start, end}}));
        QTRY_VERIFY(!m_sheet->isVisible());
    }

    void quickButtonsSpacing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("gap");
        // Margins and gaps depend on the number of buttons. Three leave (screen width - 150) / 3
        // for each, as 2 × 31.5 + 2 × 43.5 = 150.
        QTest::newRow("three") << 3 << 31.5 << 43.5;
        // Four leave (screen width - 114) / 4 for each, as 2 × 27 + 3 × 20 = 114.
        QTest::newRow("four") << 4 << 27.0 << 20.0;
    }

    void quickButtonsSpacing()
    {
        QFETCH(int, count);
        QFETCH(double, margin);
        QFETCH(double, gap);
        QVERIFY(open(QDate(2024, 3, 15), [&](QNTimeFilterView *sheet) {
            QVariantList options;
            for (int i = 0; i < count; ++i)
                options << QVariantMap{{"title", QString::number(i)}, {"spanType", 0}, {"spanVaule", -i}};
            sheet->setDataSource(options);
        }));
        const double width = (UIScreen_PZ::width() - gap * (count - 1) - 2 * margin) / count;
        QCOMPARE(m_sheet->quickBtns().size(), count);
        for (int i = 0; i < count; ++i) {
            const QRect frame = m_sheet->quickBtns().at(i)->geometry();
            // Widget geometry is in whole pixels while the margins and widths can be fractions, so
            // a difference of one pixel is accepted.
            QVERIFY2(qAbs(frame.x() - (margin + (gap + width) * i)) <= 1, qPrintable(QString::number(frame.x())));
            QVERIFY(qAbs(frame.width() - width) <= 1);
            QN_REACHABLE(m_sheet->quickBtns().at(i));
        }
    }

    void confirmWithNothingChosenIsOneDay()
    {
        QVERIFY(open(QDate(2024, 3, 15)));
        QN_SCROLL(dayWheel(), QPoint(0, 120 * 2)); // two days back, no side chosen yet
        QN_TAP(barButton(QStringLiteral("确认")));
        // With no side chosen, confirm uses the wheel's date, two days before the 15th, for both
        // sides.
        QCOMPARE(m_reports, (QList<TimeFilterReport>{{"2024-03-13", "2024-03-13"}}));
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), QStringLiteral("2024-03-13"));
        QCOMPARE(m_sheet->endTimeBtn()->currentTitle(), QStringLiteral("2024-03-13"));
    }

    void anEndBeforeTheStartIsSwapped()
    {
        QVERIFY(open(QDate(2024, 3, 15)));
        QN_TAP(m_sheet->endTimeBtn());
        // Choosing a side fills it at once with the date on the wheel, before any scrolling.
        QCOMPARE(m_sheet->endTimeBtn()->currentTitle(), QStringLiteral("2024-03-15"));
        QN_TAP(m_sheet->startTimeBtn());
        QVERIFY(m_sheet->startTimeBtn()->isSelected());
        QVERIFY(!m_sheet->endTimeBtn()->isSelected());
        // Only the selected side follows the wheel, so the start moves to the 17th while the end
        // stays on the 15th. Confirm then reports them in date order instead of refusing.
        QN_SCROLL(dayWheel(), QPoint(0, -120 * 2));
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), QStringLiteral("2024-03-17"));
        QN_TAP(barButton(QStringLiteral("确认")));
        QCOMPARE(m_reports, (QList<TimeFilterReport>{{"2024-03-15", "2024-03-17"}}));
    }

    void refusedEnds_data()
    {
        QTest::addColumn<bool>("tomorrowAllowed");
        QTest::addColumn<bool>("todayAllowed");
        QTest::addColumn<int>("daysOn");
        QTest::addColumn<QString>("toast");
        // One step forward puts the end on 16 March, which is refused because days after today are
        // barred.
        QTest::newRow("tomorrow barred") << false << true << 1 << "请选择今日及之前的时间";
        // No scrolling is needed here, as the end takes the 15th, today itself, when it is tapped.
        QTest::newRow("today barred") << true << false << 0 << "请选择昨日及之前的时间";
    }

    void refusedEnds()
    {
        QFETCH(bool, tomorrowAllowed);
        QFETCH(bool, todayAllowed);
        QFETCH(int, daysOn);
        QFETCH(QString, toast);
        QVERIFY(open(QDate(2024, 3, 15), [&](QNTimeFilterView *sheet) {
            sheet->canChooseTomorrow = tomorrowAllowed;
            sheet->canChooseToday = todayAllowed;
        }));
        QN_TAP(m_sheet->endTimeBtn());
        if (daysOn)
            QN_SCROLL(dayWheel(), QPoint(0, -120 * daysOn));
        QN_TAP(barButton(QStringLiteral("确认")));
        QVERIFY(m_reports.isEmpty());
        // The toast may come a little after the tap, so its text is waited for. A refusal leaves
        // the sheet open for another choice.
        QTRY_COMPARE(QNSVP::lastMessage(), toast);
        QVERIFY(m_sheet->isVisible());
        QN_REACHABLE(m_sheet->endTimeBtn());
    }

    void longestSpanWarns()
    {
        QVERIFY(open(QDate(2024, 3, 31), [](QNTimeFilterView *sheet) { sheet->maxTimeSpan = 30; }));
        QN_TAP(m_sheet->startTimeBtn());
        // Thirty days back from 31 March is the 1st. That equals the limit, so no warning is
        // shown.
        QN_SCROLL(dayWheel(), QPoint(0, 120 * 30));
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), QStringLiteral("2024-03-01"));
        QVERIFY(!m_sheet->warningLabel()->isVisible());
        QN_SCROLL(dayWheel(), QPoint(0, -120 * 29)); // back to the 30th
        // February 2024 has no 30th, so the wheel settles on the 29th. That is 31 days before
        // today, one over the limit.
        QN_SCROLL(monthWheel(), QPoint(0, 120)); // February: the 30th becomes the 29th
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), QStringLiteral("2024-02-29"));
        // The warning appears while scrolling, before confirm is tapped.
        QVERIFY(m_sheet->warningLabel()->isVisible());
        QCOMPARE(m_sheet->warningLabel()->text(), QStringLiteral("每次筛选的最长时间段为30天"));
        QN_TAP(barButton(QStringLiteral("确认")));
        QVERIFY(m_reports.isEmpty());
        QVERIFY(m_sheet->isVisible());
        // Gives a queued toast the chance to appear, so the next check means something: a span
        // that is too long is refused through the label alone.
        QCoreApplication::processEvents();
        QVERIFY(!QNSVP::isShowing());
    }

    void cancelHidesWithoutReporting()
    {
        QVERIFY(open(QDate(2024, 3, 15)));
        QN_TAP(barButton(QStringLiteral("取消")));
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(m_reports.isEmpty());
    }

    // Showing slides the panel up from a screen's height below its place in 0.25 s; hiding moves
    // it down by a screen's height while the backdrop clears from black at 0.6, easing in and out,
    // and only then does the sheet leave.
    void showAndHideSlideThePanel()
    {
        QVERIFY(open(QDate(2024, 3, 15)));
        // At rest, the panel's bottom edge meets the sheet's. The position read next is what the
        // later checks are measured from, so the panel must have arrived.
        QTRY_VERIFY(m_sheet->popView()->y() + m_sheet->popView()->height() == m_sheet->height());
        const int place = m_sheet->popView()->y();
        QCOMPARE(m_sheet->backdropAlpha(), 0.6);
        QN_SETTLE(barButton(QStringLiteral("取消")));
        // Switched to manual before the tap, so that the hiding animation starts under the test's
        // control and moves only with advance.
        PZAnimationClock::setManual(true);
        QN_TAP(barButton(QStringLiteral("取消")));
        // Half of the 0.25 seconds, so both the backdrop and the panel must be strictly between
        // their two ends.
        PZAnimationClock::advance(0.125);
        QVERIFY2(m_sheet->backdropAlpha() > 0 && m_sheet->backdropAlpha() < 0.6,
                 qPrintable(QString::number(m_sheet->backdropAlpha())));
        QVERIFY(m_sheet->popView()->y() > place && m_sheet->popView()->y() < place + int(UIScreen_PZ::height()));
        QVERIFY(m_sheet->isVisible());
        // 0.325 seconds in total, past the end of the animation, so the exact end position can be
        // compared.
        PZAnimationClock::advance(0.2);
        QCOMPARE(m_sheet->popView()->y(), place + int(UIScreen_PZ::height()));
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(m_reports.isEmpty());
        // Shown again: dimmed at once, the panel comes back up.
        PZAnimationClock::setManual(true);
        m_sheet->show();
        QCOMPARE(m_sheet->backdropAlpha(), 0.6);
        // The backdrop is back at full strength before any time has passed, while the panel still
        // waits a screen's height below its place.
        QCOMPARE(m_sheet->popView()->y(), place + int(UIScreen_PZ::height()));
        PZAnimationClock::advance(0.125);
        QVERIFY(m_sheet->popView()->y() > place && m_sheet->popView()->y() < place + int(UIScreen_PZ::height()));
        PZAnimationClock::advance(0.2);
        QCOMPARE(m_sheet->popView()->y(), place);
    }

    void lastRangeHighlights_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("whole month") << "2024-03-01" << "2024-03-31" << 2;
        QTest::newRow("yesterday") << "2024-03-14" << "2024-03-14" << 1;
        QTest::newRow("today") << "2024-03-15" << "2024-03-15" << 0;
        // -1 matches no button index, so the loop then expects every button to be plain.
        QTest::newRow("some days") << "2024-03-10" << "2024-03-12" << -1;
        // A full month matches the month option only if it is the current one.
        QTest::newRow("last month") << "2024-02-01" << "2024-02-29" << -1;
    }

    void lastRangeHighlights()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, highlighted);
        QVERIFY(open(QDate(2024, 3, 15), [&](QNTimeFilterView *sheet) {
            sheet->setLastStartTimeStr(start);
            sheet->setLastEndTimeStr(end);
        }));
        const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        for (int i = 0; i < m_sheet->quickBtns().size(); ++i) {
            QNGeneralButtonsViewButton *button = m_sheet->quickBtns().at(i);
            // Compares two truth values, so it checks that the matching button is highlighted and
            // also that the others are not.
            QCOMPARE(button->borderColor() == main, i == highlighted);
            QCOMPARE(button->titleColorForState(QNControlState::Normal) == main, i == highlighted);
        }
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), start);
        QCOMPARE(m_sheet->endTimeBtn()->currentTitle(), end);
    }

    void tiledStyleFeedsTheSides()
    {
        QVERIFY(open(QDate(2024, 3, 15), [](QNTimeFilterView *sheet) { sheet->setIsTiledStyle(true); }));
        QVERIFY(!m_sheet->qndatePicker()->isVisible());
        QVERIFY(m_sheet->tieldDatePicker()->isVisible());
        QN_TAP(m_sheet->endTimeBtn());
        QCOMPARE(m_sheet->endTimeBtn()->currentTitle(), QStringLiteral("2024-03-15"));
        // The third scroll view is the day column, and one step back moves the end from the 15th
        // to the 14th.
        QN_SCROLL(m_sheet->tieldDatePicker()->picker()->scrollViewArray().at(2), QPoint(0, 120));
        QCOMPARE(m_sheet->endTimeBtn()->currentTitle(), QStringLiteral("2024-03-14"));
        // The tiled picker reports today while it lays out on opening, and the start side
        // (current until another is chosen) took it then.
        QCOMPARE(m_sheet->startTimeBtn()->currentTitle(), QStringLiteral("2024-03-15"));
        QN_TAP(barButton(QStringLiteral("确认")));
        // The start holds the 15th and the end the 14th, so the tiled style goes through the same
        // reordering on confirm as the wheel.
        QCOMPARE(m_reports, (QList<TimeFilterReport>{{"2024-03-14", "2024-03-15"}}));
    }
};

QN_TEST_MAIN(tst_QNTimeFilterView)
#include "tst_QNTimeFilterView.moc"
