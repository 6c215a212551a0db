// The time-range filter page: stamps shown as days, each side opening the sheet, what the
// sheet's pick writes back, reset, and the millisecond day starts confirm hands back.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "QNTestInput.h"
#include "QNTimeFilterController.h"
#include "QNTimeFilterView.h"
#include "UIScreen_PZ.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using TimeFilterPageReport = QPair<QString, QString>;

// Midnight in local time as millisecond text, the form in which the page takes its stamps and
// hands them back.
QString timeFilterPageMs(int y, int m, int d)
{
    return QString::number(QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch());
}
} // namespace

// Follows a range through the page: stamps go in before it is shown, the side buttons display them
// as days, the sheet rewrites them, and the 确认 and 重置 buttons report through the callback into
// m_reports. One page exists at a time, held by m_page, and cleanup waits for it to go before the
// next test makes another.
class tst_QNTimeFilterController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // The page is deleted without the test doing it, after a confirm or a close. The QPointer
    // turns null at that moment, which the tests use as the sign that it has gone.
    QPointer<QNTimeFilterController> m_page;
    QList<TimeFilterPageReport> m_reports;

    // Sets the stamps and the callback before showing, then waits until the page is visible and
    // has its start button. A false result means that the side buttons must not be used.
    bool present(const QString &startMs, const QString &endMs)
    {
        m_page = new QNTimeFilterController;
        m_page->setStartTimeStamp(startMs);
        m_page->setEndTimeStamp(endMs);
        m_page->setSelectTimeBlock([this](const QString &s, const QString &e) { m_reports.append({s, e}); });
        m_page->show();
        return QNTestRunner::waitFor([this] { return m_page && m_page->isVisible() && m_page->startTimeBtn(); });
    }

    // Finds a button by its exact title among the bar's children and gives null if none has it, so
    // a changed title fails at the tap.
    QNGeneralButtonsViewButton *pageButton(const QString &title) const
    {
        for (auto *button : m_page->buttonsView()->findChildren<QNGeneralButtonsViewButton *>())
            if (button->currentTitle() == title)
                return button;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Animations finish at once, so sheets and pages can be checked without waiting for them
        // to slide.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        m_window = std::make_unique<QWidget>();
        m_window->resize(int(UIScreen_PZ::width()), 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        // Noon on 15 March 2024 is "now" for the quick options, which makes yesterday the 14th and
        // this month 1 to 31 March.
        QNClock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(12, 0)).toMSecsSinceEpoch());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QNClock::reset();
    }

    void init() { m_reports.clear(); }

    void cleanup()
    {
        if (m_page)
            m_page->close();
        // Deletion comes through the event loop, so this has to wait. After a confirm the pointer
        // may already be null and the check passes at once.
        QTRY_VERIFY(!m_page);
    }

    void stampsShowAsDays_data()
    {
        QTest::addColumn<QString>("startMs");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("startColour");
        QTest::newRow("a day") << timeFilterPageMs(2024, 3, 1) << "2024-03-01" << "595961";
        QTest::newRow("empty") << "" << "开始时间" << "BBBBBB";
        // Text that is not a number is treated like a missing stamp: the button shows the
        // placeholder title in the lighter placeholder colour, not an invalid date.
        QTest::newRow("not a number") << "soon" << "开始时间" << "BBBBBB";
    }

    void stampsShowAsDays()
    {
        QFETCH(QString, startMs);
        QFETCH(QString, start);
        QFETCH(QString, startColour);
        QVERIFY(present(startMs, QString()));
        QCOMPARE(m_page->startTimeBtn()->currentTitle(), start);
        QCOMPARE(m_page->startTimeBtn()->titleColorForState(QNControlState::Normal), QColor("#" + startColour));
        QCOMPARE(m_page->endTimeBtn()->currentTitle(), QStringLiteral("结束时间"));
        QN_REACHABLE(m_page->startTimeBtn());
    }

    void confirmHandsBackDayStarts_data()
    {
        QTest::addColumn<QString>("startMs");
        QTest::addColumn<QString>("endMs");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Stamps inside the days come back as the days' first milliseconds.
        QTest::newRow("1 to 5 March") << QString::number(QDateTime(QDate(2024, 3, 1), QTime(9, 30)).toMSecsSinceEpoch())
                                      << timeFilterPageMs(2024, 3, 5) << timeFilterPageMs(2024, 3, 1)
                                      << timeFilterPageMs(2024, 3, 5);
        // Half a range is not handed on: the start that was set is dropped together with the
        // missing end, though the callback still runs.
        QTest::newRow("no end") << timeFilterPageMs(2024, 3, 1) << "" << "" << "";
    }

    void confirmHandsBackDayStarts()
    {
        QFETCH(QString, startMs);
        QFETCH(QString, endMs);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QVERIFY(present(startMs, endMs));
        QN_TAP(pageButton(QStringLiteral("确认")));
        QCOMPARE(m_reports, (QList<TimeFilterPageReport>{{start, end}}));
        // Confirming also closes the page, without any call from the test.
        QTRY_VERIFY(!m_page);
    }

    void aSidePicksThroughTheSheet()
    {
        QVERIFY(present(timeFilterPageMs(2024, 3, 1), timeFilterPageMs(2024, 3, 31)));
        QN_TAP(m_page->endTimeBtn());
        QNTimeFilterView *sheet = m_page->existingFilterView();
        QVERIFY(sheet);
        // The sheet opens on the side whose button was tapped, here the end.
        QVERIFY(!sheet->isSelectStartTime());
        QVERIFY(sheet->endTimeBtn()->isSelected());
        // The page's range is this whole month: "整月" is highlighted.
        QCOMPARE(sheet->quickBtns().at(2)->borderColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QN_TAP(sheet->quickBtns().at(1)); // 昨天
        QTRY_VERIFY(!sheet->isVisible());
        // A quick option sets the whole range, so the start changes too although the sheet was
        // opened from the end button.
        QCOMPARE(m_page->startTimeBtn()->currentTitle(), QStringLiteral("2024-03-14"));
        QCOMPARE(m_page->endTimeBtn()->currentTitle(), QStringLiteral("2024-03-14"));
        // The sheet's pick changes only what the page shows; the page's own callback waits for the
        // confirm.
        QVERIFY(m_reports.isEmpty());
        QN_TAP(pageButton(QStringLiteral("确认")));
        QCOMPARE(m_reports, (QList<TimeFilterPageReport>{{timeFilterPageMs(2024, 3, 14), timeFilterPageMs(2024, 3, 14)}}));
    }

    // Reset reports the cleared range at once but leaves the page open, unlike confirm. The sheet
    // used before it must be destroyed as well, so that it cannot bring the old range back when a
    // side is opened again.
    void resetClearsAndStays()
    {
        QVERIFY(present(timeFilterPageMs(2024, 3, 1), timeFilterPageMs(2024, 3, 5)));
        QN_TAP(m_page->startTimeBtn());
        // Held in a QPointer because the test needs to see the sheet deleted later on, not just
        // hidden.
        QPointer<QNTimeFilterView> first = m_page->existingFilterView();
        QVERIFY(first);
        QN_TAP(first->quickBtns().at(0));
        QTRY_VERIFY(!first->isVisible());
        QN_TAP(pageButton(QStringLiteral("重置")));
        QCOMPARE(m_reports, (QList<TimeFilterPageReport>{{"", ""}}));
        QCOMPARE(m_page->startTimeBtn()->currentTitle(), QStringLiteral("开始时间"));
        QCOMPARE(m_page->endTimeBtn()->currentTitle(), QStringLiteral("结束时间"));
        QTRY_VERIFY(!first);
        QVERIFY(m_page->isVisible());
        QN_TAP(pageButton(QStringLiteral("确认")));
        // The reset has already added a report, so only the newest one is the confirm's.
        QCOMPARE(m_reports.last(), (TimeFilterPageReport{"", ""}));
    }
};

QN_TEST_MAIN(tst_QNTimeFilterController)
#include "tst_QNTimeFilterController.moc"
