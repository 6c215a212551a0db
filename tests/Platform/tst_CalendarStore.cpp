// The desktop calendar of reminder events: an event survives the trip through its iCalendar
// file, the file holds what other calendar programs read, removal deletes it, and ids that are
// not the store's own never name a file.

#include "QNTestMain.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CalendarStore.h"

using platform::CalendarStore;
using platform::IcsCalendarStore;

namespace {
// Sample event for the tests that save one. It comes back by value, so a test may change its copy,
// and its identifier is empty until saveEvent fills it in.
CalendarStore::Event calendarStoreEvent()
{
    CalendarStore::Event event;
    // Comma, semicolon and backslash have to be escaped in iCalendar text while the colon stays
    // bare, so this title meets both cases.
    event.title = QStringLiteral("社区团购开团: 草莓, 早鸟价; 限时\\特惠");
    event.location = QStringLiteral("");
    // The line break has to be written as an escape, as a raw one would end the content line.
    event.notes = QStringLiteral("vorivedodo://paramater?params=%7B%22id%22%3A12%7D\n第二行");
    event.start = QDateTime(QDate(2026, 12, 24), QTime(19, 30));
    event.end = QDateTime(QDate(2026, 12, 24), QTime(21, 0));
    // Seconds relative to the start, negative for before: three minutes and one hour ahead.
    event.alarmOffsets = {-180, -3600};
    return event;
}

// The content lines of a file with its folded lines joined again.
QStringList calendarStoreLines(const QByteArray &ics)
{
    QStringList lines;
    // A folded line goes on after CRLF and one space, and that space is dropped on joining. The
    // empty piece behind the final CRLF is skipped, so last() is the real last line. Decoding
    // comes before joining, so a fold through the middle of a UTF-8 character would leave damaged
    // text.
    for (QString raw : QString::fromUtf8(ics).split(QStringLiteral("\r\n"))) {
        if (raw.startsWith(QLatin1Char(' ')) && !lines.isEmpty())
            lines.last() += raw.mid(1);
        else if (!raw.isEmpty())
            lines << raw;
    }
    return lines;
}
} // namespace

// Tests that touch the disk each make their own temporary folder and store, so they share no state
// and may run in any order.
class tst_CalendarStore : public QObject
{
    Q_OBJECT

private slots:
    void eventRoundTrips_data()
    {
        QTest::addColumn<bool>("allDay");
        QTest::newRow("timed") << false;
        QTest::newRow("all day") << true;
    }

    void eventRoundTrips()
    {
        QFETCH(bool, allDay);
        QTemporaryDir dir;
        // The Calendar folder does not exist yet, so the save has to create it.
        IcsCalendarStore store(dir.path() + QStringLiteral("/Calendar"));
        CalendarStore::Event event = calendarStoreEvent();
        event.allDay = allDay;
        // An all-day end is exclusive: midnight on the 25th means that the event covers the 24th
        // alone. The start keeps its 19:30, which has to be gone after the trip.
        if (allDay)
            event.end = QDateTime(QDate(2026, 12, 25), QTime(0, 0));
        QString error;
        QVERIFY2(store.saveEvent(event, &error), qPrintable(error));
        QVERIFY(!event.identifier.isEmpty());

        const std::optional<CalendarStore::Event> back = store.eventWithIdentifier(event.identifier);
        // Returns from the test on failure, before the empty optional would be dereferenced.
        QVERIFY(back);
        QCOMPARE(back->identifier, event.identifier);
        QCOMPARE(back->title, event.title);
        QCOMPARE(back->location, event.location);
        QCOMPARE(back->notes, event.notes);
        QCOMPARE(back->allDay, allDay);
        // startOfDay() gives the first valid moment of the day, which is not 00:00 in a zone whose
        // clock change skips midnight.
        QCOMPARE(back->start, allDay ? QDate(2026, 12, 24).startOfDay() : event.start);
        QCOMPARE(back->end, allDay ? QDate(2026, 12, 25).startOfDay() : event.end);
        // The order of the alarms counts too. The outer parentheses keep the comma in the list
        // from splitting the macro's arguments.
        QCOMPARE(back->alarmOffsets, (QList<qint64>{-180, -3600}));
    }

    // Checks the bytes on disk without the store's own parser, so a mistake that writer and reader
    // share would still show.
    void fileIsICalendar()
    {
        QTemporaryDir dir;
        IcsCalendarStore store(dir.path());
        CalendarStore::Event event = calendarStoreEvent();
        event.alarmOffsets = {-180};
        QVERIFY(store.saveEvent(event, nullptr));
        QFile file(dir.path() + QLatin1Char('/') + event.identifier + QStringLiteral(".ics"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting at line feeds leaves the carriage return on each line, hence 75 octets plus
        // one in the limit of 76.
        const QByteArray ics = file.readAll();
        // No physical line is longer than 75 octets.
        for (const QByteArray &line : ics.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData());
        const QStringList lines = calendarStoreLines(ics);
        QCOMPARE(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
        QCOMPARE(lines.last(), QStringLiteral("END:VCALENDAR"));
        QVERIFY(lines.contains(QStringLiteral("UID:") + event.identifier));
        QVERIFY(lines.contains(QStringLiteral("SUMMARY:社区团购开团: 草莓\\, 早鸟价\\; 限时\\\\特惠")));
        // Times are written in UTC: on a machine at UTC+8 the start of 19:30 reads
        // 20261224T113000Z.
        QVERIFY(lines.contains(QStringLiteral("DTSTART:") + event.start.toUTC().toString("yyyyMMdd'T'HHmmss'Z'")));
        QVERIFY(lines.contains(QStringLiteral("DTEND:") + event.end.toUTC().toString("yyyyMMdd'T'HHmmss'Z'")));
        QVERIFY(lines.contains(QStringLiteral("DESCRIPTION:vorivedodo://paramater?params=%7B%22id%22%3A12%7D\\n第二行")));
        // indexOf gives -1 for a missing line, which is not greater than the other index, so a
        // file without the alarm fails here as well.
        const int alarm = lines.indexOf(QStringLiteral("BEGIN:VALARM"));
        QVERIFY(alarm > lines.indexOf(QStringLiteral("BEGIN:VEVENT")));
        QVERIFY(lines.mid(alarm).contains(QStringLiteral("TRIGGER:-PT180S")));
        QCOMPARE(lines.count(QStringLiteral("BEGIN:VALARM")), 1);
    }

    void readsTriggersOfOtherPrograms_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("minutes before") << "-PT15M" << qint64(-900);
        QTest::newRow("a day before") << "-P1D" << qint64(-86400);
        QTest::newRow("hours and seconds after") << "+PT1H5S" << qint64(3605);
        QTest::newRow("a week") << "-P1W" << qint64(-604800);
    }

    void readsTriggersOfOtherPrograms()
    {
        QFETCH(QString, trigger);
        QFETCH(qint64, offset);
        // Lines end in a bare line feed here, unlike the CRLF of the store's own files, and parse
        // has to accept both.
        const QByteArray ics = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:A-1\nDTSTART:20261224T113000Z\n"
                               "DTEND:20261224T130000Z\nBEGIN:VALARM\nTRIGGER:"
                               + trigger.toLatin1() + "\nEND:VALARM\nEND:VEVENT\nEND:VCALENDAR\n";
        const auto event = IcsCalendarStore::parse(ics);
        QVERIFY(event);
        QCOMPARE(event->alarmOffsets, QList<qint64>{offset});
        // QDateTime compares moments, so this holds in whatever time zone the test runs.
        QCOMPARE(event->start, QDateTime(QDate(2026, 12, 24), QTime(11, 30), Qt::UTC).toLocalTime());
    }

    void brokenFilesReadAsNoEvent_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no event") << QByteArray("BEGIN:VCALENDAR\nEND:VCALENDAR\n");
        QTest::newRow("no start") << QByteArray("BEGIN:VEVENT\nUID:A-1\nEND:VEVENT\n");
        QTest::newRow("no uid") << QByteArray("BEGIN:VEVENT\nDTSTART:20261224T113000Z\nEND:VEVENT\n");
        // The length is passed because the first byte is NUL, where a construction from the bare
        // literal would stop.
        QTest::newRow("garbage") << QByteArray("\x00\xff:::;;\n \n", 9);
    }

    void brokenFilesReadAsNoEvent()
    {
        QFETCH(QByteArray, ics);
        QVERIFY(!IcsCalendarStore::parse(ics));
    }

    void removalDeletesTheEvent()
    {
        QTemporaryDir dir;
        IcsCalendarStore store(dir.path());
        CalendarStore::Event event = calendarStoreEvent();
        QVERIFY(store.saveEvent(event, nullptr));
        QString error;
        QVERIFY(store.removeEvent(event.identifier, &error));
        QVERIFY(!store.eventWithIdentifier(event.identifier));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        // Gone already.
        QVERIFY(!store.removeEvent(event.identifier, &error));
        QVERIFY(!error.isEmpty());
    }

    void foreignIdsNameNoFile_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("parent folder") << "../victim";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("separator") << "a/b";
    }

    void foreignIdsNameNoFile()
    {
        QFETCH(QString, id);
        QTemporaryDir dir;
        // The folder has to exist for "../victim" to lead through it to victim.ics. Without it the
        // path would not resolve, and the test would pass without proving a refusal.
        QDir(dir.path()).mkpath("Calendar");
        QFile victim(dir.path() + QStringLiteral("/victim.ics"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.close();
        IcsCalendarStore store(dir.path() + QStringLiteral("/Calendar"));
        QString error;
        QVERIFY(!store.removeEvent(id, &error));
        QVERIFY(!store.eventWithIdentifier(id));
        QVERIFY(QFile::exists(victim.fileName()));
    }

    // A plain file in the folder's place blocks the save even for root, which missing write
    // permission would not.
    void unwritableFolderFailsTheSave()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/Calendar"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        IcsCalendarStore store(blocker.fileName());
        CalendarStore::Event event = calendarStoreEvent();
        QString error;
        QVERIFY(!store.saveEvent(event, &error));
        // A failed save leaves the identifier empty, so the caller cannot take the event for a
        // stored one.
        QVERIFY(event.identifier.isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below, or its
// meta-object is missing at link time.
QN_TEST_GUILESS_MAIN(tst_CalendarStore)
#include "tst_CalendarStore.moc"
