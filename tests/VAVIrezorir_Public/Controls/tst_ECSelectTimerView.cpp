// The wheel column picker and the date and time wheel pop-up on the main window: snapping,
// tapping rows, rebuilding a column, the three modes with and without presets, presets the
// wheels do not list, the future-date refusal and the ways the pop-up closes.

#include "QNTestMain.h"
#include "ECSelectTimerPickerView.h"
#include "ECSelectTimerView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNTestLines.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
class WheelTestDelegate : public QObject, public ECSelectTimerPickerViewDelegate
{
public:
    QList<int> rows{31, 12};
    QList<QPair<int, int>> notices;
    int numberOfSections() override { return int(rows.size()); }
    int numberOfRowsInSection(int section) override { return rows.value(section); }
    double rowHeight() override { return 50; }
    QWidget *viewForRow(int row, int) override { return new QLabel(QString::number(row)); }
    QStringList titlesForPickView(ECSelectTimerPickerView *) override { return {QStringLiteral("A"), QStringLiteral("B")}; }
    void didselectRow(int row, int section, const QList<QWidget *> &) override { notices.append({row, section}); }
};

qint64 wheelNoon(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime).toMSecsSinceEpoch();
}

QPoint wheelRowPoint(ECSelectTimerPickerView *picker, int section, int row)
{
    QWidget *view = picker->itemViewsArray().at(section).at(row);
    return view->mapTo(picker->columnView(section), view->rect().center());
}
} // namespace

class tst_ECSelectTimerView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ECSelectTimerPickerView *showPicker(WheelTestDelegate *delegate)
    {
        auto *page = new QNBaseViewController;
        auto *picker = new ECSelectTimerPickerView(page);
        picker->setGeometry(0, 100, 375, 250);
        delegate->setParent(page);
        picker->setDelegate(delegate, delegate);
        picker->setUpView();
        m_stage.push(page);
        return picker;
    }

    ECSelectTimerView *openPopUp(unsigned type, const QString &preset = QString(), bool noFuture = false)
    {
        auto *view = ECSelectTimerView::createInstance();
        view->selectedTime = preset;
        view->disableChooseFutureDate = noFuture;
        view->setType(type);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

    static QString labelText(ECSelectTimerView *view, int section, int row)
    {
        return qobject_cast<QLabel *>(view->picekerView()->itemViewsArray().at(section).at(row))->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The theme's colours, so a colour id is told apart from the others.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase()
    {
        m_stage.finish();
        QNClock::reset();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNClock::setFixed(wheelNoon(2026, 12, 16));
    }
    void cleanup()
    {
        QNTestEvents::settle();
        QNSVP::dismissAll();
        for (auto *view : reinterpret_cast<QWidget *>(m_stage.window())->findChildren<ECSelectTimerView *>())
            delete view;
        QVERIFY(m_stage.popToRoot());
    }

    void columnsAndLines()
    {
        auto *delegate = new WheelTestDelegate;
        delegate->rows = {10, 10, 10};
        ECSelectTimerPickerView *picker = showPicker(delegate);
        QCOMPARE(picker->scrollViewArray().size(), 3);
        QCOMPARE(picker->columnView(1)->geometry(), QRect(125, 0, 125, 250));
        // k = 4: the first row starts two rows down.
        QCOMPARE(picker->itemViewsArray().at(0).at(0)->geometry(), QRect(0, 100, 125, 50));
        // Each title, bold 15, starts 20 past the middle of its column, level with the band.
        QLabel *title = nullptr;
        for (QLabel *label : picker->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (label->text() == QLatin1String("B"))
                title = label;
        QVERIFY(title);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 15);
        QCOMPARE(title->x(), 207);
        QVERIFY(qAbs(title->geometry().center().y() - 125) <= 1);
        const auto lines = picker->findChildren<QWidget *>(QStringLiteral("wheelSeparator"));
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.first()->property("lineWidth").toDouble(), 157.5);
        // "E4E4EE", half a point high: one device pixel at a ratio of 2.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(picker), QColor(0xE4, 0xE4, 0xEE)), 1);
    }

    void dragsSnapToWholeRows_data()
    {
        QTest::addColumn<int>("drag");
        QTest::addColumn<int>("row");
        QTest::newRow("74") << 74 << 1;
        QTest::newRow("75") << 75 << 1;
        QTest::newRow("76") << 76 << 2;
        QTest::newRow("140") << 140 << 3;
    }
    void dragsSnapToWholeRows()
    {
        QFETCH(int, drag);
        QFETCH(int, row);
        auto *delegate = new WheelTestDelegate;
        ECSelectTimerPickerView *picker = showPicker(delegate);
        QN_SWIPE(picker->columnView(0), QPoint(0, -drag));
        QVERIFY(!delegate->notices.isEmpty());
        QCOMPARE(delegate->notices.last(), qMakePair(row, 0));
        QCOMPARE(picker->rowInSlot(0), row);
    }

    void tapSelectsTheRowOnce()
    {
        auto *delegate = new WheelTestDelegate;
        ECSelectTimerPickerView *picker = showPicker(delegate);
        QN_TAP(picker->columnView(1), wheelRowPoint(picker, 1, 2));
        QCOMPARE(delegate->notices, (QList<QPair<int, int>>{{2, 1}}));
        QCOMPARE(picker->rowInSlot(1), 2);
    }

    void rebuildingAColumnKeepsOrClampsTheRow()
    {
        auto *delegate = new WheelTestDelegate;
        ECSelectTimerPickerView *picker = showPicker(delegate);
        picker->selectRow(30, 0);
        delegate->rows[0] = 30;
        picker->updateColumn(0);
        QCOMPARE(delegate->notices.last(), qMakePair(29, 0));
        QCOMPARE(picker->itemViewsArray().at(0).size(), 30);
        delegate->rows[0] = 31;
        picker->updateColumn(0);
        QCOMPARE(delegate->notices.last(), qMakePair(29, 0));
    }

    void opensOnThePresetOrNow_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("output");
        QTest::newRow("time, none") << 1u << "" << "12:00";
        QTest::newRow("time 09:30") << 1u << "09:30" << "09:30";
        QTest::newRow("time out of range") << 1u << "25:99" << "23:59";
        QTest::newRow("date, none") << 2u << "" << "2026年12月16日";
        QTest::newRow("date preset") << 2u << "1990年05月04日" << "1990年05月04日";
        QTest::newRow("year not listed") << 2u << "1800年05月04日" << "2026年12月16日";
        QTest::newRow("day beyond the month") << 2u << "2026年04月31日" << "2026年04月30日";
        QTest::newRow("day and time, none") << 3u << "" << "12月16日星期三 12:00";
        QTest::newRow("day and time preset") << 3u << "12月20日星期天 08:05" << "12月20日星期天 08:05";
        QTest::newRow("day label not listed") << 3u << "13月40日星期八 08:05" << "12月16日星期三 08:05";
        QTest::newRow("no time in the preset") << 3u << "12月20日星期天" << "12月20日星期天 12:00";
        QTest::newRow("unknown mode") << 9u << "" << "";
    }
    void opensOnThePresetOrNow()
    {
        QFETCH(uint, type);
        QFETCH(QString, preset);
        QFETCH(QString, output);
        ECSelectTimerView *view = openPopUp(type, preset);
        QList<ECSelectTimerModel> results;
        view->didSelectedTime = [&results](const ECSelectTimerModel &m) { results.append(m); };
        QN_SETTLE(view->confirmButton());
        QN_TAP(view->confirmButton());
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().outputTime, output);
        if (type == 3)
            QCOMPARE(results.first().selectedDate.time(), QTime(12, 0));
    }

    void listsOfTheModes()
    {
        ECSelectTimerView *view = openPopUp(2);
        QCOMPARE(view->years().size(), 201);
        QCOMPARE(view->years().at(100), QStringLiteral("2026"));
        QVERIFY(view->leapYearArray().contains(QStringLiteral("2000")));
        QVERIFY(!view->leapYearArray().contains(QStringLiteral("2100")));
        QCOMPARE(view->days().size(), 31);
        // The selected row is bold and dark; its neighbours take the third main colour.
        auto *selected = qobject_cast<QLabel *>(view->picekerView()->itemViewsArray().at(2).at(15));
        QVERIFY(selected->font().bold());
        const auto dayRows = view->picekerView()->itemViewsArray().at(2);
        auto rowColour = [&dayRows](int i) { return dayRows.at(i)->palette().color(QPalette::WindowText); };
        QCOMPARE(rowColour(15).name(), QStringLiteral("#191919"));
        QCOMPARE(rowColour(14), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(rowColour(16), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(rowColour(10), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
        QVERIFY(!dayRows.at(10)->font().bold());
        QCOMPARE(dayRows.at(10)->font().pixelSize(), 15);
        // The panel is 295 high on a screen without a bottom safe area, resting on the bottom.
        QTRY_COMPARE(view->popView()->geometry(), QRect(0, view->height() - 295, view->width(), 295));
        view->btnClick(0);
        ECSelectTimerView *days = openPopUp(3);
        QCOMPARE(days->dates().size(), 365);
        QCOMPARE(days->dates().at(182), QStringLiteral("12月16日星期三"));
        QCOMPARE(days->dates().first(), QStringLiteral("06月17日星期三"));
    }

    void monthAndYearReshapeTheDays()
    {
        ECSelectTimerView *view = openPopUp(2, QStringLiteral("2027年01月31日"));
        ECSelectTimerPickerView *picker = view->picekerView();
        QCOMPARE(view->days().size(), 31);
        // January to February in a common year: 28 days, the 31st moves to the 28th.
        QN_TAP(picker->columnView(1), wheelRowPoint(picker, 1, 1));
        QCOMPARE(view->days().size(), 28);
        QCOMPARE(picker->rowInSlot(2), 27);
        // Into a leap year with February chosen: 29 days; back to a common year: 28.
        QN_TAP(picker->columnView(0), wheelRowPoint(picker, 0, 102));
        QCOMPARE(labelText(view, 0, 102), QStringLiteral("2028"));
        QCOMPARE(view->days().size(), 29);
        QN_TAP(picker->columnView(0), wheelRowPoint(picker, 0, 103));
        QCOMPARE(view->days().size(), 28);
        QN_TAP(picker->columnView(0), wheelRowPoint(picker, 0, 104));
        QCOMPARE(view->days().size(), 28);
        // A 30-day month to another changes nothing; July then has 31.
        view->btnClick(0);
        ECSelectTimerView *april = openPopUp(2, QStringLiteral("2027年04月30日"));
        QN_TAP(april->picekerView()->columnView(1), wheelRowPoint(april->picekerView(), 1, 5));
        QCOMPARE(april->days().size(), 30);
        QN_TAP(april->picekerView()->columnView(1), wheelRowPoint(april->picekerView(), 1, 6));
        QCOMPARE(april->days().size(), 31);
    }

    void leapDayPreset()
    {
        ECSelectTimerView *view = openPopUp(2, QStringLiteral("2028年02月29日"));
        QCOMPARE(view->days().size(), 29);
        QCOMPARE(view->picekerView()->rowInSlot(2), 28);
    }

    void futureDatesRefused()
    {
        ECSelectTimerView *view = openPopUp(2, QString(), true);
        QList<ECSelectTimerModel> results;
        view->didSelectedTime = [&results](const ECSelectTimerModel &m) { results.append(m); };
        // Tomorrow: the toast, and the pop-up stays open.
        QN_TAP(view->picekerView()->columnView(2), wheelRowPoint(view->picekerView(), 2, 16));
        QN_TAP(view->confirmButton());
        QVERIFY(results.isEmpty());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("不能选择未来日期哦~~"));
        QVERIFY(view->isVisible());
        // Today is accepted.
        QN_TAP(view->picekerView()->columnView(2), wheelRowPoint(view->picekerView(), 2, 15));
        QN_TAP(view->confirmButton());
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().day, QStringLiteral("16"));
    }

    void cancelAndTouchOutsideOnlyHide_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("cancel") << false;
        QTest::newRow("touch outside") << true;
    }
    void cancelAndTouchOutsideOnlyHide()
    {
        QFETCH(bool, outside);
        QPointer<ECSelectTimerView> view = openPopUp(1);
        int selected = 0;
        int hidden = 0;
        view->didSelectedTime = [&selected](const ECSelectTimerModel &) { ++selected; };
        view->viewHideHandle = [&hidden] { ++hidden; };
        QN_SETTLE(view->cancelButton());
        if (outside)
            QN_TAP(view.data(), QPoint(100, 100));
        else
            QN_TAP(view->cancelButton());
        QTRY_VERIFY(view.isNull());
        QCOMPARE(selected, 0);
        QCOMPARE(hidden, 1);
    }
};

QN_TEST_MAIN(tst_ECSelectTimerView)
#include "tst_ECSelectTimerView.moc"
