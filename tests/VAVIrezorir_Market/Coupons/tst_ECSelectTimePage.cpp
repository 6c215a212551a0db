// The coupon's validity: the style sheet (which style looks chosen, the tap reported and the
// sheet closed) and the date page on a fixed "today" — the validity date rules, picking the start
// then the end on the wheel (00:00:00 and 23:59:59 local, in ms), a start moved past the end
// carrying the end along, an edited coupon's locked start, the wheel's cancel; and the page's
// date conversions.

#include "QNTestMain.h"
#include "ECSelectTimeStyleView.h"
#include "ECSelectTimeStyleViewController.h"
#include "ECSelectTimeViewController.h"
#include "ECSelectTimeViewModel.h"
#include "PZAnimationClock.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSelectTimerModel.h"
#include "QNSelectTimerView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Today for every case: 20 December 2026, noon, device time.
const QDate kSelectTimeToday(2026, 12, 20);

// Local midnight in milliseconds, since a QDateTime built without a time zone is in local time. It
// is a double because the page's stamps are doubles, and a millisecond stamp of this size fits one
// exactly.
double selectTimeStartMs(const QDate &day) { return double(QDateTime(day, QTime(0, 0, 0)).toMSecsSinceEpoch()); }
// The last whole second, 23:59:59.000 and not .999, so on a 24-hour day it is 86,399,000 ms after
// selectTimeStartMs() of the same day.
double selectTimeEndMs(const QDate &day) { return double(QDateTime(day, QTime(23, 59, 59)).toMSecsSinceEpoch()); }
QString selectTimeText(const QDate &day)
{
    // Month and day are padded to two digits, so 29 February 2024 gives 2024年02月29日. The
    // conversions case relies on these fixed positions when it cuts the text apart.
    return QStringLiteral("%1年%2月%3日")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// What one call of the page's done block handed over: the two texts and the two stamps in the
// block's own argument order, which the brace list in openPage() depends on.
struct SelectTimeResult
{
    QString startDate;
    double startTimeStamp = 0;
    QString expireDate;
    double expireTimeStamp = 0;
};
} // namespace

class tst_ECSelectTimePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves the whole run; init() resets it before each case and each data row.
    QNPageHarness m_harness;
    // Filled by the block that openPage() installs and emptied by init(), so a size of 1 means the
    // page reported exactly once in this case.
    QList<SelectTimeResult> m_results;

    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // The date page as the form pushes it.
    ECSelectTimeViewController *openPage(bool edit, bool start, const QDate &from, const QDate &to)
    {
        // The page deletes itself from the tests' view once it has been left, which is why callers
        // hold the result in a QPointer and wait for it to turn null.
        auto *page = new ECSelectTimeViewController;
        // Everything is set before the push, so the page first appears with its mode, its side and
        // both dates known.
        page->setEditCoupons(edit);
        page->setSelectStartDate(start);
        page->setWindowTitle(QStringLiteral("新建优惠券"));
        // The start goes in as midnight and the end as 23:59:59 of its day, so a coupon of a
        // single day still has its start before its end.
        page->setStartTimeStamp(selectTimeStartMs(from));
        page->setExpireTimeStamp(selectTimeEndMs(to));
        // The results go to the test object, not to the page, because they are read after the page
        // has closed.
        page->onClickDoneBlock = [this](const QString &s, double sMs, const QString &e, double eMs) {
            m_results.append({s, sMs, e, eMs});
        };
        m_harness.push(page);
        // Waits until the page is visible, the push has finished and the wheel is up, as a swipe
        // during the transition could miss its column. On a time-out the result is nullptr, which
        // the callers check first.
        if (!QNTestRunner::waitFor([&] {
                return page->isVisible() && !nav()->isTransitionRunning() && page->timeView()->isVisible();
            }))
            return nullptr;
        return page;
    }

    // The cases turn column 0 for the year and column 2 for the day.
    static QWidget *column(ECSelectTimeViewController *page, int c)
    {
        return page->timeView()->picekerView()->scrollViewArray().at(c);
    }

    // Turns a wheel column by whole rows (positive: later rows).
    static bool turn(ECSelectTimeViewController *page, int c, int rows)
    {
        // A row counts as 50 pixels, and later rows come in by swiping up: three rows later is a
        // swipe of -150, two rows earlier one of +100.
        return QNTestInput::swipe(column(page, c), QPoint(0, -50 * rows));
    }

private slots:
    void initTestCase()
    {
        // Set before the harness starts, so that no case has to sit through animations.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase()
    {
        m_harness.finish();
        // Gives back the clock that init() fixed.
        QNClock::reset();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        // A transfer left over from the case before must end first, or its late answer could put
        // up a toast in this one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        m_results.clear();
        // Noon and not midnight, so code that takes "today" from the clock has to cut the time of
        // day off itself; todayTimeStamp() is checked for that in conversions.
        QNClock::setFixed(QDateTime(kSelectTimeToday, QTime(12, 0)).toMSecsSinceEpoch());
    }

    // ---- the style sheet

    void styleSheetChoice_data()
    {
        // Style 1 is the fixed dates on the left button, style 2 the days after receipt on the
        // right one. The expected report depends on the button tapped and not on the style marked
        // before.
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("tapLeft");
        QTest::addColumn<qint64>("reported");
        QTest::newRow("fixed dates marked, after receipt tapped") << qint64(1) << false << qint64(2);
        QTest::newRow("after receipt marked, fixed dates tapped") << qint64(2) << true << qint64(1);
        // Style 3 belongs to neither button, so both must look unchosen, and a tap on the left
        // still reports 1.
        QTest::newRow("never-expiring style marks none") << qint64(3) << true << qint64(1);
    }

    void styleSheetChoice()
    {
        QFETCH(qint64, current);
        QFETCH(bool, tapLeft);
        QFETCH(qint64, reported);
        m_harness.push(new QNBaseViewController);
        QList<qint64> styles;
        // A QPointer, because the last check waits for the sheet to be deleted after the tap.
        QPointer<ECSelectTimeStyleViewController> sheet = new ECSelectTimeStyleViewController;
        sheet->setSelectIndex(current);
        // Styles are collected in a list so that a tap reported twice fails the comparison with a
        // one-element list.
        sheet->onClickBtnBlock = [&styles](qint64 style) { styles.append(style); };
        sheet->show();
        QNButton *left = sheet->styleView()->timeLeftBtn();
        QNButton *right = sheet->styleView()->timeRightBtn();
        QN_SETTLE(left);
        QCOMPARE(left->currentTitle(), QStringLiteral("固定起止期限"));
        QCOMPARE(right->currentTitle(), QStringLiteral("领取后"));
        QCOMPARE(left->isSelected(), current == 1);
        QCOMPARE(right->isSelected(), current == 2);
        // The colour is read for the Normal state even on the selected button: the sheet shows its
        // choice through the Normal look, white against E6E6E6.
        QCOMPARE(left->titleColorForState(QNControlState::Normal), current == 1 ? QColor(0xFF, 0xFF, 0xFF)
                                                                                 : QColor(0xE6, 0xE6, 0xE6));
        QCOMPARE(right->titleColorForState(QNControlState::Normal), current == 2 ? QColor(0xFF, 0xFF, 0xFF)
                                                                                  : QColor(0xE6, 0xE6, 0xE6));
        // The chosen one has the picture "ec_coupons_uc_time_select" as its background (and no
        // picture beside its title); the other a plain "3D424D" one.
        const QImage chosenBackground = QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_time_select"));
        // Two null images compare equal, so without this check a picture that failed to load could
        // pass as the chosen background.
        QVERIFY(!chosenBackground.isNull());
        for (QNButton *button : {left, right}) {
            // With style 3 this is false for both buttons, and both take the plain branch below.
            const bool chosen = (button == left && current == 1) || (button == right && current == 2);
            const QImage background = button->backgroundImageForState(QNControlState::Normal);
            QVERIFY(button->imageForState(QNControlState::Normal).isNull());
            if (chosen) {
                QCOMPARE(background, chosenBackground);
            } else {
                QVERIFY(!background.isNull());
                // Two opposite corners stand for the whole plain picture; the null check before
                // them is needed because a null image has no pixels to read.
                QCOMPARE(background.pixelColor(0, 0), QColor(0x3D, 0x42, 0x4D));
                QCOMPARE(background.pixelColor(background.width() - 1, background.height() - 1), QColor(0x3D, 0x42, 0x4D));
            }
        }
        QN_TAP(tapLeft ? left : right);
        QCOMPARE(styles, QList<qint64>{reported});
        // The sheet closes by itself after reporting; the test does not dismiss it.
        QTRY_VERIFY(!sheet);
    }

    // ---- the date page's rules

    void validityRules_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("refusal"); // empty: the dates are handed back
        const QDate t = kSelectTimeToday;
        QTest::newRow("new coupon from today") << false << t << t.addDays(30) << QString();
        // Start and end on the same day pass, because the end is that day's 23:59:59 and so lies
        // after its midnight start.
        QTest::newRow("new coupon of one day, today") << false << t << t << QString();
        QTest::newRow("new coupon from yesterday") << false << t.addDays(-1) << t.addDays(30)
                                                   << QStringLiteral("不可选择早于今日时间");
        // For an edited coupon the past start is not held against it, and an end of today at
        // 23:59:59 still counts as today.
        QTest::newRow("edited coupon started in the past, ends today") << true << t.addDays(-40) << t << QString();
        // An edit is excused only for its start: an end on 19 December is refused with the same
        // text as a new coupon's past start.
        QTest::newRow("edited coupon ending yesterday") << true << t.addDays(-40) << t.addDays(-1)
                                                        << QStringLiteral("不可选择早于今日时间");
        QTest::newRow("end before the start") << false << t.addDays(5) << t.addDays(4)
                                              << QStringLiteral("开始时间不能大于结束时间");
        // The one-year limit on the start includes its last day: from 20 December 2026, a start on
        // 20 December 2027 passes and one on the 21st does not.
        QTest::newRow("start exactly one year on") << false << QDate(2027, 12, 20) << QDate(2027, 12, 31) << QString();
        QTest::newRow("start a year and a day on") << false << QDate(2027, 12, 21) << QDate(2027, 12, 31)
                                                   << QStringLiteral("开始时间不可超过1年");
        QTest::newRow("edited coupon may start later than a year") << true << QDate(2027, 12, 21)
                                                                   << QDate(2027, 12, 31) << QString();
        // The limit on the end leaves its own day out: 19 December 2043 is the last day accepted
        // and the 20th is refused, for a new coupon and an edited one alike.
        QTest::newRow("end the day before seventeen years on") << false << t << QDate(2043, 12, 19) << QString();
        QTest::newRow("end seventeen years on") << false << t << QDate(2043, 12, 20)
                                                << QStringLiteral("不合法的有效结束时间");
        QTest::newRow("edited coupon ending seventeen years on") << true << t << QDate(2043, 12, 20)
                                                                 << QStringLiteral("不合法的有效结束时间");
    }

    void validityRules()
    {
        QFETCH(bool, edit);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, refusal);
        // Opened on the end side; the rules run on the done button, so the side shown makes no
        // difference to them.
        QPointer<ECSelectTimeViewController> page = openPage(edit, false, from, to);
        QVERIFY(page);
        QCOMPARE(page->startDateLabel()->text(), selectTimeText(from));
        QCOMPARE(page->expireDateLabel()->text(), selectTimeText(to));
        QN_TAP(page->doneButton());
        // A refusal must leave everything as it was: the toast, no result, the page still on top
        // and both stamps untouched, so the user can correct the dates and try again.
        if (!refusal.isEmpty()) {
            QVERIFY(QNTestToast::appears(refusal));
            QVERIFY(m_results.isEmpty());
            // The pointer is checked again before it is used, since a page that wrongly closed
            // would have left it null.
            QVERIFY(page);
            QCOMPARE(nav()->topViewController(), page.data());
            QCOMPARE(page->startTimeStamp(), selectTimeStartMs(from));
            QCOMPARE(page->expireTimeStamp(), selectTimeEndMs(to));
            return;
        }
        QCOMPARE(m_results.size(), 1);
        const SelectTimeResult &r = m_results.first();
        QCOMPARE(r.startDate, selectTimeText(from));
        QCOMPARE(r.startTimeStamp, selectTimeStartMs(from));
        QCOMPARE(r.expireDate, selectTimeText(to));
        QCOMPARE(r.expireTimeStamp, selectTimeEndMs(to));
        // After a success the page leaves by itself, and no toast may accompany it.
        QTRY_VERIFY(!page);
        QVERIFY(!QNTestToast::shown());
    }

    // The start on the wheel, its done moves to the end, the end on the wheel, its done hands both.
    void pickStartThenEnd()
    {
        const QDate t = kSelectTimeToday;
        QPointer<ECSelectTimeViewController> page = openPage(false, true, t, t.addDays(10));
        QVERIFY(page);
        // Type 1 is the start side and type 2 the end side; the background picture follows, left
        // or right.
        QCOMPARE(page->timeViewType(), 1u);
        QCOMPARE(page->bgImageName(), QStringLiteral("ec_coupons_st_bg_left"));
        QVERIFY(turn(page, 2, 3)); // day 23
        QCOMPARE(page->startDateLabel()->text(), selectTimeText(t.addDays(3)));
        // On the start side the wheel's done reports nothing yet. It moves the page to the end
        // side, and a second done there hands over both dates.
        QN_TAP(page->timeView()->confirmButton());
        QCOMPARE(page->timeViewType(), 2u);
        QVERIFY(!page->isSelectStartDate());
        QCOMPARE(page->bgImageName(), QStringLiteral("ec_coupons_st_bg_right"));
        QVERIFY(m_results.isEmpty());
        // The end stood at 30 December 2026, ten days after today, so one row of the year column
        // gives 30 December 2027.
        QVERIFY(turn(page, 0, 1)); // a year on, the same month and day
        QCOMPARE(page->expireDateLabel()->text(), QStringLiteral("2027年12月30日"));
        QN_TAP(page->timeView()->confirmButton());
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().startDate, selectTimeText(t.addDays(3)));
        QCOMPARE(m_results.first().startTimeStamp, selectTimeStartMs(t.addDays(3)));
        QCOMPARE(m_results.first().expireDate, QStringLiteral("2027年12月30日"));
        QCOMPARE(m_results.first().expireTimeStamp, selectTimeEndMs(QDate(2027, 12, 30)));
        QTRY_VERIFY(!page);
    }

    // A start scrolled past the end takes the end to its own day's last moment; the end never
    // pushes the start back.
    void startPastEndCarriesEnd()
    {
        const QDate t = kSelectTimeToday;
        QPointer<ECSelectTimeViewController> page = openPage(false, true, t, t.addDays(2));
        QVERIFY(page);
        // The start goes from the 20th to the 25th, past the end on the 22nd, and the end must
        // follow to the 25th at 23:59:59.
        QVERIFY(turn(page, 2, 5));
        QCOMPARE(page->startTimeStamp(), selectTimeStartMs(t.addDays(5)));
        QCOMPARE(page->expireTimeStamp(), selectTimeEndMs(t.addDays(5)));
        QCOMPARE(page->expireDateLabel()->text(), selectTimeText(t.addDays(5)));
        QN_TAP(page->rightBgView());
        QCOMPARE(page->timeViewType(), 2u);
        // Now the end goes back from the 25th to the 23rd. It stays there before the start, since
        // the order is only checked on done.
        QVERIFY(turn(page, 2, -2));
        QCOMPARE(page->startTimeStamp(), selectTimeStartMs(t.addDays(5)));
        QCOMPARE(page->expireTimeStamp(), selectTimeEndMs(t.addDays(3)));
        QN_TAP(page->doneButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("开始时间不能大于结束时间")));
        QVERIFY(m_results.isEmpty());
        // Back to the 25th on the same page: a refused done leaves the wheel working and the next
        // one can succeed.
        QVERIFY(turn(page, 2, 2));
        QN_TAP(page->doneButton());
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().expireTimeStamp, selectTimeEndMs(t.addDays(5)));
    }

    void editedStartIsLocked()
    {
        const QDate t = kSelectTimeToday;
        // The start side is asked for, but in edit mode the page must open on the end side all the
        // same.
        QPointer<ECSelectTimeViewController> page = openPage(true, true, t.addDays(-3), t.addDays(3));
        QVERIFY(page);
        QCOMPARE(page->timeViewType(), 2u);
        // The locked start is greyed to 666666, both its date and its caption.
        QCOMPARE(page->startDateLabel()->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));
        QCOMPARE(page->startTipsLabel()->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));
        // A tap on the locked side changes neither the type nor the background, so the wheel keeps
        // turning the end: the 23rd becomes the 24th and the start stays on the 17th.
        QN_TAP(page->leftBgView());
        QCOMPARE(page->timeViewType(), 2u);
        QCOMPARE(page->bgImageName(), QStringLiteral("ec_coupons_st_bg_right"));
        QVERIFY(turn(page, 2, 1));
        QCOMPARE(page->startTimeStamp(), selectTimeStartMs(t.addDays(-3)));
        QCOMPARE(page->expireTimeStamp(), selectTimeEndMs(t.addDays(4)));
        QN_TAP(page->doneButton());
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first().startDate, selectTimeText(t.addDays(-3)));
        QCOMPARE(m_results.first().expireDate, selectTimeText(t.addDays(4)));
    }

    void wheelCancelLeavesWithoutDates()
    {
        QPointer<ECSelectTimeViewController> page = openPage(false, true, kSelectTimeToday, kSelectTimeToday);
        QVERIFY(page);
        QN_TAP(page->timeView()->cancelButton());
        // Cancel closes the page without calling the done block, so the opener keeps the dates it
        // had.
        QTRY_VERIFY(!page);
        QVERIFY(m_results.isEmpty());
    }

    // ---- conversions

    void conversions_data()
    {
        QTest::addColumn<double>("stamp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("dayStart");
        QTest::addColumn<double>("yearOn");
        // Mid-afternoon on a leap day: the time must drop out of the results, and a year on has no
        // 29 February, so 28 February 2025 is expected.
        const QDateTime noon(QDate(2024, 2, 29), QTime(15, 30));
        QTest::newRow("milliseconds, leap day")
            << double(noon.toMSecsSinceEpoch()) << QStringLiteral("2024年02月29日")
            << selectTimeStartMs(QDate(2024, 2, 29)) << selectTimeStartMs(QDate(2025, 2, 28));
        // The same moment in seconds, about 1.7 billion against 1.7 trillion in milliseconds, must
        // give the same day; the results are in milliseconds either way.
        QTest::newRow("seconds") << double(noon.toSecsSinceEpoch()) << QStringLiteral("2024年02月29日")
                                 << selectTimeStartMs(QDate(2024, 2, 29)) << selectTimeStartMs(QDate(2025, 2, 28));
        // One second before the new year the day must still be 31 December and not roll over.
        QTest::newRow("last second of a year") << selectTimeEndMs(QDate(2026, 12, 31)) << QStringLiteral("2026年12月31日")
                                               << selectTimeStartMs(QDate(2026, 12, 31))
                                               << selectTimeStartMs(QDate(2027, 12, 31));
    }

    void conversions()
    {
        QFETCH(double, stamp);
        QFETCH(QString, text);
        QFETCH(double, dayStart);
        QFETCH(double, yearOn);
        ECSelectTimeViewModel vm;
        QCOMPARE(vm.dateStringFromTimeStamp(stamp), text);
        QCOMPARE(vm.dateFromTimeInterval(stamp), dayStart);
        QCOMPARE(vm.dateAfterYear(stamp, 1), yearOn);
        QNSelectTimerModel wheel;
        // In 2024年02月29日 the year fills positions 0 to 3, the month 5 and 6 and the day 8 and 9,
        // with a single character between them.
        wheel.year = text.left(4);
        wheel.month = text.mid(5, 2);
        wheel.day = text.mid(8, 2);
        QCOMPARE(vm.startTimeStampWithModel(wheel), dayStart);
        // 24 * 3600 - 1 is 86,399 seconds, which puts the end of the picked day at 23:59:59.
        QCOMPARE(vm.expireTimeStampWithModel(wheel), dayStart + (24 * 3600 - 1) * 1000.0);
        QCOMPARE(vm.todayTimeStamp(), selectTimeStartMs(kSelectTimeToday));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
QN_TEST_MAIN(tst_ECSelectTimePage)
#include "tst_ECSelectTimePage.moc"
