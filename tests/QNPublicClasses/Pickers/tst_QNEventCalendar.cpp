// Reminder events in the calendar: access is checked first (asking when undecided, the
// settings alert when refused), an event carries its alarms and the app's link with the
// caller's parameters, and a save or removal that did not happen is reported as a failure.

#include "QNTestMain.h"
#include "CalendarStore.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNEventCalendar.h"
#include "QNTestInput.h"
#include "SystemPermissions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using platform::CalendarStore;
using platform::IcsCalendarStore;
using platform::MemorySystemPermissions;
using platform::SystemPermissions;

namespace {
struct EventCalendarAnswer
{
    bool success = false;
    QString error;
    QString eventId;
};

// The platform alert on screen, if any.
QNAlertController *shownAlert()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *alert = qobject_cast<QNAlertController *>(widget); alert && alert->isVisible())
            return alert;
    return nullptr;
}
} // namespace

class tst_QNEventCalendar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    MemorySystemPermissions *m_permissions = nullptr;
    IcsCalendarStore *m_store = nullptr;
    QList<EventCalendarAnswer> m_answers;

    QNEventCalendar::Completion recorder()
    {
        return [this](bool success, const QString &error, const QString &eventId) {
            m_answers.append({success, error, eventId});
        };
    }

    void setStatus(int status) { m_permissions->statuses.insert(int(SystemPermissions::Kind::Calendar), status); }

    void createOne(QNEventCalendar &calendar, const QString &notes, const QVariantList &alarms)
    {
        calendar.createEventCalendarTitle(QStringLiteral("草莓团购开团"), QString(), notes,
                                          QDateTime(QDate(2026, 12, 24), QTime(19, 30)),
                                          QDateTime(QDate(2026, 12, 24), QTime(21, 0)), false, alarms, recorder());
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        SystemPermissions::setInstance(nullptr);
        CalendarStore::setInstance(nullptr);
        m_window.reset();
    }

    void init()
    {
        auto permissions = std::make_unique<MemorySystemPermissions>();
        m_permissions = permissions.get();
        SystemPermissions::setInstance(std::move(permissions));
        m_dir = std::make_unique<QTemporaryDir>();
        auto store = std::make_unique<IcsCalendarStore>(m_dir->path() + QStringLiteral("/Calendar"));
        m_store = store.get();
        CalendarStore::setInstance(std::move(store));
        m_answers.clear();
    }

    void cleanup()
    {
        while (QNAlertController *alert = shownAlert())
            alert->close();
        QTRY_VERIFY(!shownAlert());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void createWritesTheEvent_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QVariantList>("alarms");
        QTest::addColumn<QString>("storedNotes");
        QTest::addColumn<QList<qint64>>("offsets");
        QTest::newRow("one alarm three minutes before")
            << "12345" << QVariantList{QStringLiteral("3")} << "vorivedodo://paramater?params=12345"
            << QList<qint64>{-180};
        QTest::newRow("no alarm, empty notes") << "" << QVariantList{} << "vorivedodo://paramater?params="
                                               << QList<qint64>{};
        QTest::newRow("numbers and texts, in order")
            << "a" << QVariantList{10, QStringLiteral("0")} << "vorivedodo://paramater?params=a"
            << QList<qint64>{-600, 0};
        QTest::newRow("parameters cannot break the link")
            << "{\"id\":1}&next=evil://x" << QVariantList{}
            << "vorivedodo://paramater?params=%7B%22id%22%3A1%7D%26next%3Devil%3A%2F%2Fx" << QList<qint64>{};
    }

    void createWritesTheEvent()
    {
        QFETCH(QString, notes);
        QFETCH(QVariantList, alarms);
        QFETCH(QString, storedNotes);
        QFETCH(QList<qint64>, offsets);
        setStatus(SystemPermissions::Authorized);
        QNEventCalendar calendar;
        createOne(calendar, notes, alarms);
        QCOMPARE(m_answers.size(), 1); // granted already: answered at once
        QVERIFY(m_answers.first().success);
        QVERIFY(m_answers.first().error.isEmpty());
        const QString id = m_answers.first().eventId;
        QVERIFY(!id.isEmpty());
        const auto event = m_store->eventWithIdentifier(id);
        QVERIFY(event);
        QCOMPARE(event->title, QStringLiteral("草莓团购开团"));
        QCOMPARE(event->notes, storedNotes);
        QCOMPARE(event->alarmOffsets, offsets);
        QCOMPARE(event->start, QDateTime(QDate(2026, 12, 24), QTime(19, 30)));
        QCOMPARE(event->end, QDateTime(QDate(2026, 12, 24), QTime(21, 0)));
        QVERIFY(!event->allDay);
        QVERIFY(m_permissions->requested.isEmpty());
    }

    void removeDeletesTheEvent()
    {
        setStatus(SystemPermissions::Authorized);
        QNEventCalendar calendar;
        createOne(calendar, QStringLiteral("1"), {});
        const QString id = m_answers.first().eventId;
        m_answers.clear();
        calendar.removeEventWithId(id, recorder());
        QCOMPARE(m_answers.size(), 1);
        QVERIFY(m_answers.first().success);
        QVERIFY(!m_store->eventWithIdentifier(id));
        // Removing it again did not happen: a failure with the reason.
        m_answers.clear();
        calendar.removeEventWithId(id, recorder());
        QCOMPARE(m_answers.size(), 1);
        QVERIFY(!m_answers.first().success);
        QVERIFY(!m_answers.first().error.isEmpty());
        // No id: nothing happens, nobody is told.
        m_answers.clear();
        calendar.removeEventWithId(QString(), recorder());
        QVERIFY(m_answers.isEmpty());
    }

    void failedSaveIsAFailure()
    {
        setStatus(SystemPermissions::Authorized);
        // A file where the calendar folder should be: nothing can be saved.
        QFile blocker(m_dir->path() + QStringLiteral("/Calendar"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QNEventCalendar calendar;
        createOne(calendar, QStringLiteral("1"), {QStringLiteral("3")});
        QCOMPARE(m_answers.size(), 1);
        QVERIFY(!m_answers.first().success);
        QVERIFY(!m_answers.first().error.isEmpty());
        QVERIFY(m_answers.first().eventId.isEmpty());
    }

    void failedRemovalIsAFailure()
    {
        setStatus(SystemPermissions::Authorized);
        auto memory = std::make_unique<platform::MemoryCalendarStore>();
        platform::MemoryCalendarStore *store = memory.get();
        CalendarStore::setInstance(std::move(memory));
        QNEventCalendar calendar;
        createOne(calendar, QStringLiteral("1"), {});
        QCOMPARE(store->events.size(), 1);
        const QString id = m_answers.first().eventId;
        m_answers.clear();
        store->failRemovals = true;
        calendar.removeEventWithId(id, recorder());
        QCOMPARE(m_answers.size(), 1);
        QVERIFY(!m_answers.first().success);
        QCOMPARE(m_answers.first().error, QStringLiteral("日历事件删除失败"));
        QCOMPARE(store->events.size(), 1);
    }

    void askedAndAllowed()
    {
        setStatus(SystemPermissions::NotDetermined);
        m_permissions->answers.insert(int(SystemPermissions::Kind::Calendar), SystemPermissions::Authorized);
        QNEventCalendar calendar;
        createOne(calendar, QStringLiteral("7"), {});
        QTRY_COMPARE(m_answers.size(), 1);
        QCOMPARE(m_permissions->requested, QList<int>{int(SystemPermissions::Kind::Calendar)});
        QVERIFY(m_answers.first().success);
        QVERIFY(m_store->eventWithIdentifier(m_answers.first().eventId));
        QTest::qWait(0);
        QVERIFY(!shownAlert());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void askedAndRefusedShowsTheAlertThenFails()
    {
        setStatus(SystemPermissions::NotDetermined);
        m_permissions->answers.insert(int(SystemPermissions::Kind::Calendar), SystemPermissions::Denied);
        QNEventCalendar calendar;
        createOne(calendar, QStringLiteral("7"), {});
        QTRY_COMPARE(m_answers.size(), 1);
        QVERIFY(!m_answers.first().success);
        QVERIFY(m_answers.first().eventId.isEmpty());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("温馨提示"));
        QCOMPARE(alert->message(), QStringLiteral("请您设置允许APP使用日历服务\n设置>隐私>日历"));
        QVERIFY(QDir(m_dir->path() + QStringLiteral("/Calendar")).entryList(QDir::Files).isEmpty());
    }

    // Refused earlier: only the alert, up at once (no delay), its two plain actions "立即开启"
    // then "取消" left to right; the first opens the app's settings page where the system can,
    // the second (and Escape) only closes it. The caller hears nothing.
    void refusedEarlierShowsOnlyTheAlert_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("settingsAvailable");
        QTest::addColumn<int>("settingsOpened");
        QTest::newRow("denied, open") << int(SystemPermissions::Denied) << "立即开启" << true << 1;
        QTest::newRow("restricted, open") << int(SystemPermissions::Restricted) << "立即开启" << true << 1;
        QTest::newRow("open without a settings page") << int(SystemPermissions::Denied) << "立即开启" << false << 0;
        QTest::newRow("cancel") << int(SystemPermissions::Denied) << "取消" << true << 0;
        QTest::newRow("escape") << int(SystemPermissions::Denied) << "" << true << 0;
    }

    void refusedEarlierShowsOnlyTheAlert()
    {
        QFETCH(int, status);
        QFETCH(QString, choice);
        QFETCH(bool, settingsAvailable);
        QFETCH(int, settingsOpened);
        setStatus(status);
        m_permissions->settingsAvailable = settingsAvailable;
        QNEventCalendar calendar;
        calendar.removeEventWithId(QStringLiteral("ABC"), recorder());
        QPointer<QNAlertController> alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("温馨提示"));
        QCOMPARE(alert->message(), QStringLiteral("请您设置允许APP使用日历服务\n设置>隐私>日历"));
        const QList<QPushButton *> buttons = alert->buttons();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("立即开启"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("取消"));
        QN_SETTLE(buttons.at(1));
        QVERIFY(buttons.at(0)->mapTo(alert, QPoint(0, 0)).x() < buttons.at(1)->mapTo(alert, QPoint(0, 0)).x());
        QCOMPARE(buttons.at(0)->y(), buttons.at(1)->y());
        // Both plain: neither is set off as a cancel.
        QCOMPARE(buttons.at(0)->font().bold(), buttons.at(1)->font().bold());
        QCOMPARE(buttons.at(1)->property("actionStyle").toInt(), int(QNAlertController::ActionStyleDefault));
        if (choice.isEmpty())
            QN_KEY(alert, Qt::Key_Escape);
        else
            QN_TAP(choice == buttons.at(0)->text() ? buttons.at(0) : buttons.at(1));
        QTRY_VERIFY(!alert || !alert->isVisible());
        QTRY_COMPARE(m_permissions->settingsOpened, settingsOpened);
        QVERIFY(m_answers.isEmpty());
        QVERIFY(m_permissions->requested.isEmpty());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }
};

QN_TEST_MAIN(tst_QNEventCalendar)
#include "tst_QNEventCalendar.moc"
