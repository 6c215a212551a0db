// The time picker sheet, driven by taps and drags on its columns and buttons: the rows it opens
// on per mode, how the day column follows year and month, the confirm checks and their toasts,
// the result it hands back, hiding, and the day window of the date-time mode (first free slot,
// warning colours, refusals and presets).

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "QNSVP.h"
#include "QNSelectTimerView.h"
#include "QNTestAnimation.h"
#include "QNTestInput.h"
#include "UIScreen_PZ.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// The date and time are read in the machine's local zone and turned into milliseconds. The fixed
// clock and the timestamps given to the sheet both come from here, so they shift together when the
// zone changes.
qint64 selectTimerAt(int y, int m, int d, int h, int mi)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi)).toMSecsSinceEpoch();
}

// One call of the done block, kept as it came, so that a case can check the number of calls as
// well as their contents.
struct SelectTimerDone
{
    unsigned mark = 0;
    QNSelectTimerModel model;
};
} // namespace

class tst_QNSelectTimerView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Each case opens its own sheet and `cleanup` deletes it, while the window stays for the whole
    // run. A sheet left over would still cover the window in the next case.
    QNSelectTimerView *m_sheet = nullptr;
    // Filled only by the block that `openSheet` installs. A case that opens its sheet without that
    // block, or sets its own, finds the list empty.
    QList<SelectTimerDone> m_done;

    // A sheet embedded at the window's bottom, set up by `configure` before its type.
    QNSelectTimerView *openSheet(unsigned type, const std::function<void(QNSelectTimerView *)> &configure = {},
                                 bool withDone = true)
    {
        m_sheet = QNSelectTimerView::createInstance();
        // Without this block the confirm button behaves differently: it hides the sheet instead of
        // leaving it up. The flag lets a case test that path.
        if (withDone)
            m_sheet->onClickDoneBlock = [this](unsigned mark, const QNSelectTimerModel &model) {
                m_done.append({mark, model});
            };
        // The cases check the opening rows without a further `reloadData`, so the settings have to
        // be in place before the type is set.
        if (configure)
            configure(m_sheet);
        m_sheet->setType(type);
        m_sheet->showInView(m_window.get());
        return m_sheet;
    }

    QWidget *column(int c) const { return m_sheet->picekerView()->scrollViewArray().at(c); }
    // Zero-based row standing in the selection slot. In a day column row 13 is therefore the 14th.
    int slotRow(int c) const { return m_sheet->picekerView()->rowInSlot(c); }

    // Drags a column by whole rows (positive: towards later rows).
    bool turn(int c, int rows)
    {
        // A row is 50 high and later rows lie below, so the finger moves up to reach them: 3 rows
        // later is a swipe by -150. The result tells whether the swipe worked, and callers wrap it
        // in QVERIFY.
        return QNTestInput::swipe(column(c), QPoint(0, -50 * rows));
    }

    QString textAt(int c, int row) const
    {
        return qobject_cast<QLabel *>(m_sheet->picekerView()->itemViewsArray().at(c).at(row))->text();
    }

    QColor colourAt(int c, int row) const
    {
        // The rows are told apart by their text colour alone, read from the palette role that
        // labels draw with.
        return m_sheet->picekerView()->itemViewsArray().at(c).at(row)->palette().color(QPalette::WindowText);
    }

    // Built from fractions on purpose: QColor keeps 16 bits per channel and compares them exactly.
    // An alpha of 77 out of 255 looks the same as 0.3 but is stored as another value and would not
    // compare equal.
    static QColor warning() { return QColor::fromRgbF(1.0, 0x1C / 255.0, 0x66 / 255.0, 0.3); }

private slots:
    void initTestCase()
    {
        // Holds for the whole class. The two cases that step through an animation switch to the
        // manual clock for their own length and back again.
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(int(UIScreen_PZ::width()), 700);
        m_window->show();
        // Taps and drags need a window that is really on screen, so nothing starts before it is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QNClock::reset();
    }

    void init()
    {
        // A toast of the previous case is gone before this one starts.
        QCoreApplication::processEvents();
        // The second pass lets work queued during the first one run before the toasts are
        // dismissed.
        QCoreApplication::processEvents();
        QNSVP::dismissAll();
        // Several cases assert that no toast is showing, which a leftover one would break far from
        // its cause.
        QVERIFY(!QNSVP::isShowing());
        m_done.clear();
        // The default "now" is noon on a leap day. Cases without a preset rely on it, for the 29
        // day rows as well as for the hour 12; those that need another moment set it again before
        // they open the sheet.
        QNClock::setFixed(selectTimerAt(2024, 2, 29, 12, 0));
    }

    void cleanup()
    {
        // Repeated here because a failed check leaves a test function at once, before its own
        // switch back. The next case would then wait on a clock that nobody advances.
        PZAnimationClock::setManual(false);
        delete m_sheet;
        m_sheet = nullptr;
    }

    // ---- year, month, day

    void dateModeOpensOn_data()
    {
        QTest::addColumn<QString>("selectedTime");
        QTest::addColumn<int>("dayRows");
        // Text handed back by a confirm without any turn, so it shows the date the columns opened
        // on.
        QTest::addColumn<QString>("output");
        QTest::newRow("today, a leap day") << "" << 29 << "2024年02月29日";
        QTest::newRow("a common February") << "2023年02月10日" << 28 << "2023年02月10日";
        QTest::newRow("a 31-day month") << "2024年05月31日" << 31 << "2024年05月31日";
        QTest::newRow("a year without a row opens on today") << "1900年01月01日" << 31 << "2024年02月29日";
        QTest::newRow("an unreadable text opens on today") << "soon" << 29 << "2024年02月29日";
    }

    void dateModeOpensOn()
    {
        QFETCH(QString, selectedTime);
        QFETCH(int, dayRows);
        QFETCH(QString, output);
        // Type 2 has the columns year, month and day, in this order.
        openSheet(2, [&](QNSelectTimerView *s) {
            s->selectedTime = selectedTime;
            // An arbitrary number that is not the default of the record, so that finding it in the
            // result proves it was passed through.
            s->markIndex = 7;
        });
        QCOMPARE(m_sheet->picekerView()->itemViewsArray().at(2).size(), dayRows);
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(m_done.size(), 1);
        QCOMPARE(m_done.first().mark, 7u);
        QCOMPARE(m_done.first().model.outputTime, output);
        QVERIFY(m_sheet->isVisible()); // with a done block the sheet stays
    }

    // Column 0 turns the year and column 1 the month. When the new month is shorter, the picked
    // day drops to its last day; when it is longer, the day stays where it was.
    void dayColumnFollowsYearAndMonth_data()
    {
        QTest::addColumn<QString>("selectedTime");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("dayRows");
        QTest::addColumn<QString>("output");
        // One row down goes from 2024 to 2025, February loses its 29th row and the pick falls back
        // to the 28th.
        QTest::newRow("leap to common year in February") << "2024年02月29日" << 0 << 1 << 28 << "2025年02月28日";
        QTest::newRow("common to leap year keeps the day") << "2023年02月28日" << 0 << 1 << 29 << "2024年02月28日";
        // Three rows down from January is April, which has 30 days, so the 31st becomes the 30th.
        QTest::newRow("January 31st to April") << "2024年01月31日" << 1 << 3 << 30 << "2024年04月30日";
        // The column gains a 31st row, but the pick remains on the 30th and does not jump to the
        // new end.
        QTest::newRow("April to May grows") << "2024年04月30日" << 1 << 1 << 31 << "2024年05月30日";
    }

    void dayColumnFollowsYearAndMonth()
    {
        QFETCH(QString, selectedTime);
        QFETCH(int, column);
        QFETCH(int, rows);
        QFETCH(int, dayRows);
        QFETCH(QString, output);
        openSheet(2, [&](QNSelectTimerView *s) { s->selectedTime = selectedTime; });
        QVERIFY(turn(column, rows));
        QCOMPARE(m_sheet->picekerView()->itemViewsArray().at(2).size(), dayRows);
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(m_done.size(), 1);
        QCOMPARE(m_done.first().model.outputTime, output);
    }

    void dateChecksRefuse_data()
    {
        QTest::addColumn<int>("option"); // 0 future, 1 past, 2 min, 3 max
        QTest::addColumn<int>("dayRows");  // rows to turn the day column from today
        QTest::addColumn<QString>("message");
        QTest::newRow("future: today passes") << 0 << 0 << "";
        QTest::newRow("future: tomorrow fails") << 0 << 1 << "不能选择未来日期哦~~";
        QTest::newRow("past: today passes") << 1 << 0 << "";
        QTest::newRow("past: yesterday fails") << 1 << -1 << "不能选择过去日期哦~~";
        // Today is refused although the fixed clock says 12:00, which is after 10:00. The limit is
        // thus not compared with the current time of day.
        QTest::newRow("min today 10:00 refuses today") << 2 << 0 << "不能选择超出限制的最小日期哦~~";
        QTest::newRow("min today 10:00 allows tomorrow") << 2 << 1 << "";
        // The limit is the first moment of 13 March, so the 14th, where the sheet opens, already
        // lies past it.
        QTest::newRow("max yesterday refuses today") << 3 << 0 << "不能选择超出限制的最大日期哦~~";
    }

    void dateChecksRefuse()
    {
        QFETCH(int, option);
        QFETCH(int, dayRows);
        QFETCH(QString, message);
        // A day in the middle of a month: one row up or down stays within March, and the clock has
        // to be set before the sheet reads it.
        QNClock::setFixed(selectTimerAt(2024, 3, 14, 12, 0));
        openSheet(2, [&](QNSelectTimerView *s) {
            // Just one of the four limits is active in each row, so a refusal can only come from
            // the limit under test.
            s->disableChooseFutureDate = option == 0;
            s->disableChoosePastDate = option == 1;
            if (option == 2)
                s->minTimeStamp = double(selectTimerAt(2024, 3, 14, 10, 0));
            if (option == 3)
                s->maxTimeStamp = double(selectTimerAt(2024, 3, 13, 0, 0));
        });
        if (dayRows != 0)
            QVERIFY(turn(2, dayRows));
        QN_TAP(m_sheet->confirmButton());
        if (message.isEmpty()) {
            QCOMPARE(m_done.size(), 1);
            // A toast may appear a little after the tap. Pending events run first, otherwise the
            // check for no toast could pass too early.
            QCoreApplication::processEvents();
            QVERIFY(!QNSVP::isShowing());
        } else {
            QVERIFY(m_done.isEmpty());
            // The toast is not expected at once, so its text is polled for.
            QTRY_COMPARE(QNSVP::lastMessage(), message);
            QVERIFY(m_sheet->isVisible());
            // 14 March stands at row 13, and a refusal must not move the column back: after a turn
            // to tomorrow it is still row 14.
            QCOMPARE(slotRow(2), 13 + dayRows); // the pick is kept
        }
    }

    void didselectRowFiresPerColumn()
    {
        QStringList seen;
        openSheet(2, [&](QNSelectTimerView *s) {
            s->selectedTime = QStringLiteral("2024年03月09日");
            // The block is called once for each column that settles, so a listener has to cope
            // with dates that lie between the old pick and the new one.
            s->setDidselectRow([&seen](unsigned, const QNSelectTimerModel &m) { seen << m.outputTime; });
        });
        // Reports made while opening are not part of this check.
        seen.clear();
        m_sheet->selectedTime = QStringLiteral("2023年05月10日");
        m_sheet->reloadData();
        // Year, month, day in turn, the first two with partly stale picks.
        QCOMPARE(seen, (QStringList{"2023年03月09日", "2023年05月09日", "2023年05月10日"}));
        seen.clear();
        // Two rows down moves the 10th to the 12th. Only the turned column reports, so one entry
        // is expected, not three.
        QVERIFY(turn(2, 2));
        QCOMPARE(seen, QStringList{"2023年05月12日"});
    }

    // ---- hour and minute

    void timeModeStepsMinutes()
    {
        // Type 1 has an hour and a minute column. With a step of 15 the minute rows are 00, 15, 30
        // and 45; 08:40 is not among them and opens on the step below it, 30, which is row 2.
        openSheet(1, [](QNSelectTimerView *s) {
            s->minuteSpace = 15;
            s->selectedTime = QStringLiteral("08:40");
        });
        QCOMPARE(m_sheet->picekerView()->itemViewsArray().at(1).size(), 4);
        QCOMPARE(slotRow(0), 8);
        QCOMPARE(slotRow(1), 2);
        // The picked row is drawn bright, its neighbours dimmer.
        QCOMPARE(colourAt(1, 2), QColor(0xE6, 0xE6, 0xE6));
        QCOMPARE(colourAt(1, 1), QColor(0x99, 0x99, 0x99));
        // Hour 2 is six rows away from the picked 8 and gets the dimmest of the three greys.
        QCOMPARE(colourAt(0, 2), QColor(0x4D, 0x4D, 0x4D));
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(m_done.size(), 1);
        QCOMPARE(m_done.first().model.hour, QStringLiteral("08"));
        QCOMPARE(m_done.first().model.minute, QStringLiteral("30"));
        // This mode leaves the combined text empty; a listener has to read `hour` and `minute`.
        QVERIFY(m_done.first().model.outputTime.isEmpty());
    }

    // ---- date and time

    void dateTimeModeResult()
    {
        QNClock::setFixed(selectTimerAt(2024, 3, 5, 12, 0));
        openSheet(3, [](QNSelectTimerView *s) { s->selectedTime = QStringLiteral("03月09日周六 08:30"); });
        // Today sits in the middle of the list: 182 days before it, today at index 182, and 182
        // days after it make 365.
        QCOMPARE(m_sheet->dates().size(), 365);
        QCOMPARE(m_sheet->dates().at(182), QStringLiteral("03月05日周二"));
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(m_done.size(), 1);
        const QNSelectTimerModel &model = m_done.first().model;
        QCOMPARE(model.outputTime, QStringLiteral("03月09日周六 08:30"));
        // The row text holds month, day and weekday but no year, so the year in the result has to
        // come from the date behind the row.
        QCOMPARE(model.year, QStringLiteral("2024"));
        QCOMPARE(model.month, QStringLiteral("03"));
        QCOMPARE(model.day, QStringLiteral("09"));
        // The timestamp is in milliseconds, like the clock, and includes the picked hour and
        // minute.
        QCOMPARE(model.timeStamp(), double(selectTimerAt(2024, 3, 9, 8, 30)));
    }

    void dateTimeModeUnknownDateOpensOnToday()
    {
        QNClock::setFixed(selectTimerAt(2024, 3, 5, 12, 0));
        // There is no such month, day or weekday, so the text matches none of the rows.
        openSheet(3, [](QNSelectTimerView *s) { s->selectedTime = QStringLiteral("13月40日周八 08:30"); });
        QCOMPARE(slotRow(0), 182);
        // The 08:30 of the text is dropped together with its date: the hour comes from the clock,
        // not from the half that could have been read.
        QCOMPARE(slotRow(1), 12);
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(m_done.size(), 1);
        QCOMPARE(m_done.first().model.outputTime, QStringLiteral("03月05日周二 12:00"));
    }

    // Turning the first column by one row moves the pick by one day from the noon of 29 February
    // set in `init`.
    void dateTimeModeChecks_data()
    {
        QTest::addColumn<bool>("future");
        QTest::addColumn<int>("dateRows");
        QTest::addColumn<QString>("message");
        QTest::newRow("future refused") << true << 1 << "不能选择未来日期哦~~";
        // The wording for the past differs from that of the year, month and day mode, while the
        // one for the future is the same.
        QTest::newRow("past refused") << false << -1 << "不能选择过去时间";
        QTest::newRow("future allowed earlier") << true << -1 << "";
    }

    void dateTimeModeChecks()
    {
        QFETCH(bool, future);
        QFETCH(int, dateRows);
        QFETCH(QString, message);
        openSheet(3, [&](QNSelectTimerView *s) {
            s->disableChooseFutureDate = future;
            s->disableChoosePastDate = !future;
        });
        QVERIFY(turn(0, dateRows));
        QN_TAP(m_sheet->confirmButton());
        // Either the done block is called or a message is shown, never both: the two emptiness
        // tests must be opposite.
        QCOMPARE(m_done.isEmpty(), !message.isEmpty());
        if (!message.isEmpty())
            QTRY_COMPARE(QNSVP::lastMessage(), message);
    }

    // ---- hiding

    void withoutDoneBlockConfirmHides()
    {
        int hidden = 0;
        QList<QString> picked;
        openSheet(
            1,
            [&](QNSelectTimerView *s) {
                s->viewHideHandle = [&hidden] { ++hidden; };
                // Called on confirm even though no done block is set. The single "12" is the hour
                // of the fixed clock, and it also shows that opening the sheet reports nothing.
                s->didSelectedTime = [&picked](const QNSelectTimerModel &m) { picked << m.hour; };
            },
            false);
        QN_TAP(m_sheet->confirmButton());
        QCOMPARE(picked, QList<QString>{"12"});
        // Hiding ends after the tap returns, so the count is polled; it must reach exactly one.
        QTRY_COMPARE(hidden, 1);
        QVERIFY(!m_sheet->isVisible());
    }

    void cancelCallsItsBlockOrHides()
    {
        QList<unsigned> cancelled;
        openSheet(1, [&](QNSelectTimerView *s) {
            s->markIndex = 2;
            s->onClickCancelBlock = [&cancelled](unsigned mark) { cancelled << mark; };
        });
        QN_TAP(m_sheet->cancelButton());
        QCOMPARE(cancelled, QList<unsigned>{2});
        QVERIFY(m_sheet->isVisible());
        // With a block set, cancelling leaves the sheet open and its closing to the caller. Once
        // the block is cleared, the same button hides the sheet itself.
        m_sheet->onClickCancelBlock = {};
        QN_TAP(m_sheet->cancelButton());
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(m_done.isEmpty());
    }

    void backdropTouchHidesOnlyWithoutDoneBlock()
    {
        // Shown over the whole window: the backdrop is above the panel.
        m_sheet = QNSelectTimerView::createInstance();
        // `openSheet` is not used here because it embeds the sheet, and this case needs the
        // backdrop over the window.
        m_sheet->onClickDoneBlock = [](unsigned, const QNSelectTimerModel &) {};
        m_sheet->setType(1);
        m_sheet->show();
        // The panel has to be at rest before the tap, since the point must hit the backdrop and
        // not a moving panel.
        QVERIFY(QNTestInput::settle(m_sheet->confirmButton()));
        QN_TAP(m_sheet, QPoint(20, 20));
        QVERIFY(m_sheet->isVisible());
        m_sheet->onClickDoneBlock = {};
        // The same point is tapped twice; the only change in between is the removed done block, so
        // that alone decides whether the touch hides the sheet.
        QN_TAP(m_sheet, QPoint(20, 20));
        QTRY_VERIFY(!m_sheet->isVisible());
    }

    // Shown over the window, the panel rises by its height and the backdrop darkens to black at
    // `backgroundAlpha` together over 0.15 s; hiding lowers it and clears the backdrop over 0.5 s,
    // and only then hides the sheet and tells `viewHideHandle`.
    void showAndHideAnimateTheBackdrop()
    {
        int hidden = 0;
        m_sheet = QNSelectTimerView::createInstance();
        m_sheet->backgroundAlpha = 0.6;
        m_sheet->viewHideHandle = [&hidden] { ++hidden; };
        m_sheet->setType(1);
        // Switched before `show` so that the rise starts under the stepped clock and each later
        // position depends only on the sum of the steps.
        PZAnimationClock::setManual(true);
        m_sheet->show();
        const int bottom = m_sheet->height();
        const int panel = m_sheet->popView()->height();
        QCOMPARE(m_sheet->backdropAlpha(), 0.0);
        // Half of the 0.15 s. The checks ask only for values strictly between start and end, which
        // leaves the easing curve open.
        PZAnimationClock::advance(0.075);
        QVERIFY2(m_sheet->backdropAlpha() > 0 && m_sheet->backdropAlpha() < 0.6, qPrintable(QString::number(m_sheet->backdropAlpha())));
        QVERIFY(m_sheet->popView()->y() < bottom && m_sheet->popView()->y() > bottom - panel);
        // The steps now add up to 0.175 s, past the end of the rise, so the final values must be
        // exact.
        PZAnimationClock::advance(0.1);
        QCOMPARE(m_sheet->backdropAlpha(), 0.6);
        // An alpha of 0.6 is 153 of 255.
        QCOMPARE(m_sheet->palette().color(QPalette::Window), QColor(0, 0, 0, 153));
        QCOMPARE(m_sheet->popView()->y(), bottom - panel);
        m_sheet->hide();
        // Half of the 0.5 s. The sheet must still be visible and `viewHideHandle` silent, because
        // both wait for the end.
        PZAnimationClock::advance(0.25);
        QVERIFY2(m_sheet->backdropAlpha() > 0 && m_sheet->backdropAlpha() < 0.6, qPrintable(QString::number(m_sheet->backdropAlpha())));
        QVERIFY(m_sheet->popView()->y() > bottom - panel && m_sheet->popView()->y() < bottom);
        QVERIFY(m_sheet->isVisible());
        QCOMPARE(hidden, 0);
        // Now 0.55 s in total, so the panel is back at the bottom edge and the backdrop is clear.
        PZAnimationClock::advance(0.3);
        QCOMPARE(m_sheet->backdropAlpha(), 0.0);
        QCOMPARE(m_sheet->popView()->y(), bottom);
        PZAnimationClock::setManual(false);
        QTRY_COMPARE(hidden, 1);
        QVERIFY(!m_sheet->isVisible());
    }

    // The lengths: 0.15 s up, 0.5 s down, the panel and the backdrop each way alike.
    void showAndHideLengths_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::newRow("panel") << true;
        QTest::newRow("backdrop") << false;
    }
    void showAndHideLengths()
    {
        QFETCH(bool, panel);
        m_sheet = QNSelectTimerView::createInstance();
        m_sheet->backgroundAlpha = 0.6;
        m_sheet->setType(1);
        int bottom = 0;
        int rest = 0;
        // Both rows of the table share the rest of the case; the probe picks which value is
        // followed, the top of the panel or the alpha of the backdrop.
        auto probe = [&] { return panel ? double(m_sheet->popView()->y()) : m_sheet->backdropAlpha(); };
        PZAnimationClock::setManual(true);
        m_sheet->show();
        bottom = m_sheet->height();
        rest = bottom - m_sheet->popView()->height();
        // This first round only serves to learn the heights, which are read once the sheet is
        // shown. One second is longer than both animations, so the measured round starts from a
        // sheet at rest below the edge.
        m_sheet->hide();
        PZAnimationClock::advance(1);
        // The helper runs the start action, follows the probe for the given length from the first
        // value to the last, and returns an empty text when all is as expected. Otherwise the text
        // goes into the failure message.
        const QString up = QNTestAnimation::moves([&] { m_sheet->show(); }, probe, 0.15, panel ? bottom : 0.0,
                                                  panel ? rest : 0.6);
        QVERIFY2(up.isEmpty(), qPrintable(QStringLiteral("up: ") + up));
        // The way down starts where the way up ended, so the two end values are swapped.
        const QString down = QNTestAnimation::moves([&] { m_sheet->hide(); }, probe, 0.5, panel ? rest : 0.6,
                                                    panel ? bottom : 0.0);
        QVERIFY2(down.isEmpty(), qPrintable(QStringLiteral("down: ") + down));
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!m_sheet->isVisible());
    }

    // Embedded again right after a hide: the sheet stays on the page, with no backdrop tint.
    void showInViewRightAfterHideStays()
    {
        m_sheet = QNSelectTimerView::createInstance();
        m_sheet->setType(2);
        m_sheet->showInView(m_window.get());
        QVERIFY(m_sheet->isVisible());
        m_sheet->hide();
        // The second call comes before the hide has been given any time to finish. Its late end
        // must not take the sheet off the page again.
        m_sheet->showInView(m_window.get());
        // Gives a leftover end of the hide the chance to run; without this the visibility check
        // would pass before anything could go wrong.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(m_sheet->isVisible());
        QCOMPARE(m_sheet->backdropAlpha(), 0.0);
        QCOMPARE(m_sheet->y(), m_window->height() - m_sheet->height());
    }

    // ---- the day window

    void firstFreeSlot_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("slot"); // date row, hour row, minute row
        // The first free slot lies strictly after now: minute / step + 1. Here 58 / 5 + 1 is 12,
        // one past the last row, so the hour rolls over, and after 23 the date does too.
        QTest::newRow("23:58 rolls into tomorrow") << 23 << 58 << 5 << QList<int>{1, 0, 0};
        // A time exactly on a step is already taken: 0 / 10 + 1 gives row 1, which is 10:10.
        QTest::newRow("10:00 step 10") << 10 << 0 << 10 << QList<int>{0, 10, 1};
        // 51 / 10 + 1 is 6, and an hour has only rows 0 to 5 at this step, so the slot is 11:00.
        QTest::newRow("10:51 step 10") << 10 << 51 << 10 << QList<int>{0, 11, 0};
        QTest::newRow("10:30 step 1") << 10 << 30 << 1 << QList<int>{0, 10, 31};
        QTest::newRow("10:03 step 5") << 10 << 3 << 5 << QList<int>{0, 10, 1};
        QTest::newRow("10:05 step 5") << 10 << 5 << 5 << QList<int>{0, 10, 2};
    }

    void firstFreeSlot()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, step);
        QFETCH(QList<int>, slot);
        QNClock::setFixed(selectTimerAt(2024, 3, 14, hour, minute));
        openSheet(3, [&](QNSelectTimerView *s) {
            s->inDays = 3;
            s->minuteSpace = step;
        });
        // Today counts as the first of the three days, and the rows have no weekday here, unlike
        // in the mode without a window.
        QCOMPARE(m_sheet->dates(), (QStringList{"03月14日", "03月15日", "03月16日"}));
        QCOMPARE((QList<int>{slotRow(0), slotRow(1), slotRow(2)}), slot);
        // Today's row is shown as outside the window when the first slot is tomorrow.
        QCOMPARE(colourAt(0, 0) == warning(), slot.first() == 1);
    }

    void lastDayIsCutAtTheFirstSlot()
    {
        QNClock::setFixed(selectTimerAt(2024, 3, 14, 10, 3));
        openSheet(3, [](QNSelectTimerView *s) {
            s->inDays = 3;
            s->minuteSpace = 5;
        });
        // Now is 10:03, so the window opens at 10:05 on the 14th and closes at 10:05 on the 16th.
        // Turning only the date leaves the other columns at hour 10 and minute 05.
        QVERIFY(turn(0, 2)); // the third day
        QCOMPARE(slotRow(0), 2);
        QCOMPARE(colourAt(1, 11), warning());
        // Hour 10 stays normal because part of it, 10:00, is still inside.
        QVERIFY(colourAt(1, 10) != warning());
        QVERIFY(colourAt(1, 9) != warning());
        // At hour 10 the minutes from 05 on are outside.
        QVERIFY(colourAt(2, 0) != warning());
        // Row 1 is 10:05, the very moment of the cut: the end itself no longer belongs to the
        // window.
        QCOMPARE(colourAt(2, 1), warning());
        QCOMPARE(colourAt(2, 11), warning());
        // On the first day the earlier hours are outside.
        QVERIFY(turn(0, -2));
        QCOMPARE(colourAt(1, 9), warning());
        QVERIFY(colourAt(1, 10) != warning());
        QVERIFY(colourAt(1, 11) != warning());
        // At hour 10 of the first day the slot before the first free one (05) is past.
        QCOMPARE(colourAt(2, 0), warning());
        QVERIFY(colourAt(2, 1) != warning());
    }

    void windowRefusals_data()
    {
        QTest::addColumn<bool>("withBlock");
        QTest::addColumn<bool>("future");
        QTest::addColumn<QList<int>>("turns"); // rows for columns 0, 1, 2
        // Code 1 stands for a moment too late and 2 for one too early. The 0 is used by this table
        // alone to mark an accepted pick.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // One hour up from the first free slot is 09:05 today, which is before 10:03.
        QTest::newRow("past, to the block") << true << false << QList<int>{0, -1, 0} << 2 << "不能选择过去时间";
        QTest::newRow("past, as a toast") << false << false << QList<int>{0, -1, 0} << 2 << "不能选择过去时间";
        QTest::newRow("past the window, to the block")
            << true << true << QList<int>{2, 1, 0} << 1 << "不能选择未来时间哦~";
        // The third day at 09:05 is earlier than the cut at 10:05, so it passes even with future
        // dates disabled.
        QTest::newRow("inside the window") << true << true << QList<int>{2, -1, 0} << 0 << "";
    }

    void windowRefusals()
    {
        QFETCH(bool, withBlock);
        QFETCH(bool, future);
        QFETCH(QList<int>, turns);
        QFETCH(int, code);
        QFETCH(QString, message);
        QNClock::setFixed(selectTimerAt(2024, 3, 14, 10, 3));
        QList<QPair<int, QString>> errors;
        openSheet(3, [&](QNSelectTimerView *s) {
            s->inDays = 3;
            s->minuteSpace = 5;
            s->disableChooseFutureDate = future;
            s->disableChoosePastDate = !future;
            if (withBlock)
                s->didselectErrorBlock = [&errors](int c, const QString &m) { errors.append({c, m}); };
        });
        // The sheet opens on 14 March 10:05, and the turns are counted from there, column by
        // column from the left.
        for (int c = 0; c < 3; ++c)
            if (turns[c] != 0)
                QVERIFY(turn(c, turns[c]));
        QN_TAP(m_sheet->confirmButton());
        if (code == 0) {
            QCOMPARE(m_done.size(), 1);
            // The expected text is fixed for the one accepted row of the table; another accepted
            // row would need its own.
            QCOMPARE(m_done.first().model.outputTime, QStringLiteral("03月16日 09:05"));
            return;
        }
        QVERIFY(m_done.isEmpty());
        if (withBlock) {
            // Exactly one report is allowed, and the block replaces the toast, so none may follow.
            QCOMPARE(errors, (QList<QPair<int, QString>>{{code, message}}));
            QCoreApplication::processEvents();
            QVERIFY(!QNSVP::isShowing());
        } else {
            QTRY_COMPARE(QNSVP::lastMessage(), message);
        }
        // Rebuilt: back on the first free slot.
        QCOMPARE((QList<int>{slotRow(0), slotRow(1), slotRow(2)}), (QList<int>{0, 10, 1}));
    }

    void windowPreset_data()
    {
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<QList<int>>("slot");
        // Tells whether the sheet still holds the timestamp after opening; a dropped one reads as
        // 0.
        QTest::addColumn<bool>("kept");
        // 14:20 is minute row 20 / 5 = 4 on the second day.
        QTest::newRow("tomorrow 14:20") << selectTimerAt(2024, 3, 15, 14, 20) << QList<int>{1, 14, 4} << true;
        QTest::newRow("a past moment is dropped") << selectTimerAt(2024, 3, 14, 9, 0) << QList<int>{0, 10, 1} << false;
        // Ten days ahead has no row, so the columns show the first free slot, yet unlike a past
        // moment the timestamp itself is left in place.
        QTest::newRow("beyond the window: the first free slot")
            << selectTimerAt(2024, 3, 24, 14, 20) << QList<int>{0, 10, 1} << true;
    }

    void windowPreset()
    {
        QFETCH(qint64, preset);
        QFETCH(QList<int>, slot);
        QFETCH(bool, kept);
        QNClock::setFixed(selectTimerAt(2024, 3, 14, 10, 3));
        openSheet(3, [&](QNSelectTimerView *s) {
            s->inDays = 3;
            s->minuteSpace = 5;
            s->selectedTimeStamp = double(preset);
        });
        QCOMPARE((QList<int>{slotRow(0), slotRow(1), slotRow(2)}), slot);
        QCOMPARE(m_sheet->selectedTimeStamp != 0, kept);
    }
};

QN_TEST_MAIN(tst_QNSelectTimerView)
#include "tst_QNSelectTimerView.moc"
