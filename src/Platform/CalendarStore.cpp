/*
 * Stores calendar events, either as one iCalendar file per event in a folder or in a list in
 * memory. The shared store is created on first use and can be replaced; a mutex guards that
 * pointer, not the work done on the store. Saving gives the event a new identifier, turns it into
 * text and writes it to the file named after that identifier. Looking up goes the other way and
 * accepts the file only if the identifier inside matches. The helpers at the top write and read
 * the same text, time and alarm forms, so a change to one side needs its counterpart changed too.
 */
#include "CalendarStore.h"

#include "KeptFile.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

namespace platform {

namespace {
// The quotes make T and Z plain letters. The Z is therefore not read as a time zone, and
// icsReadTime has to set UTC itself.
const QString kIcsUtcPattern = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");
const QString kIcsLocalPattern = QStringLiteral("yyyyMMdd'T'HHmmss");
const QString kIcsDatePattern = QStringLiteral("yyyyMMdd");
// RFC 5545 lines are at most 75 octets before their line break.
constexpr int kIcsLineOctets = 75;

QMutex &calendarStoreMutex()
{
    static QMutex mutex;
    return mutex;
}

// Owns the shared store. Touch it only with the mutex above held.
std::unique_ptr<CalendarStore> &calendarStoreCurrent()
{
    static std::unique_ptr<CalendarStore> store;
    return store;
}

QString icsEscape(const QString &text)
{
    // One pass over the source, so backslashes added here are not escaped again: "a,b" becomes
    // "a\,b". Carriage returns are dropped, which turns a CRLF in the text into a single escaped
    // line feed.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char(';'))
            out += QStringLiteral("\\;");
        else if (c == QLatin1Char(','))
            out += QStringLiteral("\\,");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

QString icsUnescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        // Advancing past the escaped character keeps pairs together: two backslashes followed by n
        // give one backslash and the letter n, not a line feed.
        const QChar next = text.at(++i);
        out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
    }
    return out;
}

// One content line folded at 75 octets, never inside a UTF-8 sequence.
void icsAppendLine(QByteArray &out, const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    int lineOctets = 0;
    for (int i = 0; i < utf8.size();) {
        int len = 1;
        // The lead byte tells how long the UTF-8 sequence is, so a character is moved to the next
        // line whole. With 74 octets on the line, a three-octet character would reach 77 and goes
        // after the fold.
        const uchar lead = uchar(utf8.at(i));
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        len = qMin(len, int(utf8.size()) - i);
        if (lineOctets + len > kIcsLineOctets) {
            out += "\r\n ";
            // The space that marks a continuation counts towards the limit, leaving 74 octets for
            // text.
            lineOctets = 1;
        }
        out += utf8.mid(i, len);
        lineOctets += len;
        i += len;
    }
    out += "\r\n";
}

QString icsTime(const QDateTime &time, bool allDay, const QString &name)
{
    // An all-day event keeps its own calendar date. Converting it to UTC first could shift the
    // day: midnight at UTC+8 is 16:00 of the day before.
    if (allDay)
        return name + QStringLiteral(";VALUE=DATE:") + time.date().toString(kIcsDatePattern);
    return name + QLatin1Char(':') + time.toUTC().toString(kIcsUtcPattern);
}

QDateTime icsReadTime(const QString &params, const QString &value, bool *isDate)
{
    *isDate = params.contains(QStringLiteral("VALUE=DATE"), Qt::CaseInsensitive) && !value.contains(QLatin1Char('T'));
    // The start of the day is taken in local time, matching the unconverted date that icsTime
    // writes.
    if (*isDate)
        return QDate::fromString(value, kIcsDatePattern).startOfDay();
    if (value.endsWith(QLatin1Char('Z'))) {
        QDateTime utc = QDateTime::fromString(value, kIcsUtcPattern);
        // Keeps the digits and only declares them to be UTC; the conversion happens in the next
        // step. 20240105T160000Z becomes midnight of 6 January on a machine at UTC+8.
        utc.setTimeSpec(Qt::UTC);
        return utc.toLocalTime();
    }
    // Without a Z the digits are taken as local time. Text that does not fit the pattern gives an
    // invalid time, which parse checks for the start.
    return QDateTime::fromString(value, kIcsLocalPattern);
}

QString icsTrigger(qint64 offset)
{
    // The sign goes before the P and the amount is written in seconds alone: -900 gives -PT900S
    // and 0 gives PT0S.
    return (offset < 0 ? QStringLiteral("-PT") : QStringLiteral("PT")) + QString::number(qAbs(offset)) + QLatin1Char('S');
}

std::optional<qint64> icsReadTrigger(const QString &value)
{
    // Takes durations with weeks, days, hours, minutes and seconds, each optional. Other forms,
    // such as an absolute date and time, give no value, and parse then leaves out that alarm but
    // keeps the event.
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)P(?:(\\d+)W)?(?:(\\d+)D)?(?:T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)S)?)?$"));
    const QRegularExpressionMatch m = form.match(value.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // Parts that are absent are captured as empty text and count as 0. -P1DT2H gives 86400 + 7200
    // = 93600, negated to -93600.
    const qint64 seconds = m.captured(2).toLongLong() * 604800 + m.captured(3).toLongLong() * 86400
                           + m.captured(4).toLongLong() * 3600 + m.captured(5).toLongLong() * 60
                           + m.captured(6).toLongLong();
    return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}
} // namespace

CalendarStore &CalendarStore::instance()
{
    // Held over both the check and the creation, so two threads calling for the first time cannot
    // build two stores.
    QMutexLocker lock(&calendarStoreMutex());
    auto &store = calendarStoreCurrent();
    if (!store)
        store = std::make_unique<IcsCalendarStore>(desktopCalendarFolder());
    return *store;
}

void CalendarStore::setInstance(std::unique_ptr<CalendarStore> store)
{
    // The previous store is destroyed here, so a reference obtained from instance() must not be
    // used afterwards. Passing null makes the next instance() build the desktop store again.
    QMutexLocker lock(&calendarStoreMutex());
    calendarStoreCurrent() = std::move(store);
}

QString desktopCalendarFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Calendar");
}

IcsCalendarStore::IcsCalendarStore(QString folder) : m_folder(std::move(folder)) {}

QString IcsCalendarStore::pathFor(const QString &identifier) const
{
    // Ids come back from callers: only the form this store hands out may name a file.
    static const QRegularExpression idForm(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    // Slashes and dots do not match, so "../x" names no file. Callers must check for the empty
    // result, which removal and lookup treat as an event that does not exist.
    if (!idForm.match(identifier).hasMatch())
        return {};
    return m_folder + QLatin1Char('/') + identifier + QStringLiteral(".ics");
}

QByteArray IcsCalendarStore::serialize(const Event &event)
{
    QByteArray out;
    icsAppendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    icsAppendLine(out, QStringLiteral("VERSION:2.0"));
    icsAppendLine(out, QStringLiteral("PRODID:-//vorivedodo//reminders//ZH"));
    icsAppendLine(out, QStringLiteral("BEGIN:VEVENT"));
    // Written unescaped, which suits the hex digits and hyphens saveEvent generates. The
    // identifier must be set before this call, since parse rejects an event without one.
    icsAppendLine(out, QStringLiteral("UID:") + event.identifier);
    // The moment of writing, so serializing the same event twice can give different bytes.
    icsAppendLine(out, QStringLiteral("DTSTAMP:") + QDateTime::currentDateTimeUtc().toString(kIcsUtcPattern));
    icsAppendLine(out, QStringLiteral("SUMMARY:") + icsEscape(event.title));
    icsAppendLine(out, QStringLiteral("LOCATION:") + icsEscape(event.location));
    icsAppendLine(out, icsTime(event.start, event.allDay, QStringLiteral("DTSTART")));
    icsAppendLine(out, icsTime(event.end, event.allDay, QStringLiteral("DTEND")));
    icsAppendLine(out, QStringLiteral("DESCRIPTION:") + icsEscape(event.notes));
    for (const qint64 offset : event.alarmOffsets) {
        icsAppendLine(out, QStringLiteral("BEGIN:VALARM"));
        icsAppendLine(out, QStringLiteral("ACTION:DISPLAY"));
        // The iCalendar standard requires a description in a display alarm, so the title is
        // repeated here. parse skips it.
        icsAppendLine(out, QStringLiteral("DESCRIPTION:") + icsEscape(event.title));
        // A trigger with no further parameter counts from the start of the event; a negative
        // offset rings before it.
        icsAppendLine(out, QStringLiteral("TRIGGER:") + icsTrigger(offset));
        icsAppendLine(out, QStringLiteral("END:VALARM"));
    }
    icsAppendLine(out, QStringLiteral("END:VEVENT"));
    icsAppendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

std::optional<CalendarStore::Event> IcsCalendarStore::parse(const QByteArray &ics)
{
    // Unfold: a line starting with a space or a tab continues the previous one.
    QStringList lines;
    // Decoding before unfolding works because icsAppendLine folds only between characters.
    // Splitting at the line feed and then removing a carriage return accepts both kinds of line
    // ending.
    for (QString raw : QString::fromUtf8(ics).split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // Removes exactly the one character that folding added; further spaces belong to the text.
        if ((raw.startsWith(QLatin1Char(' ')) || raw.startsWith(QLatin1Char('\t'))) && !lines.isEmpty())
            lines.last() += raw.mid(1);
        else if (!raw.isEmpty())
            lines << raw;
    }
    Event event;
    bool inEvent = false, inAlarm = false, sawEvent = false, sawStart = false;
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // A line with no colon, or with nothing before it, has no property name and is skipped.
        if (colon <= 0)
            continue;
        const QString head = line.left(colon);
        const QString value = line.mid(colon + 1);
        // Parameters are cut from the name: DTSTART;VALUE=DATE:20240105 gives the name DTSTART,
        // the parameters VALUE=DATE and the value 20240105.
        const int semi = head.indexOf(QLatin1Char(';'));
        const QString name = (semi < 0 ? head : head.left(semi)).toUpper();
        const QString params = semi < 0 ? QString() : head.mid(semi + 1);
        if (name == QLatin1String("BEGIN")) {
            if (value.compare(QLatin1String("VEVENT"), Qt::CaseInsensitive) == 0) {
                if (sawEvent)
                    break; // one event per file
                inEvent = sawEvent = true;
            } else if (inEvent && value.compare(QLatin1String("VALARM"), Qt::CaseInsensitive) == 0) {
                inAlarm = true;
            }
            continue;
        }
        if (name == QLatin1String("END")) {
            if (value.compare(QLatin1String("VALARM"), Qt::CaseInsensitive) == 0)
                inAlarm = false;
            else if (value.compare(QLatin1String("VEVENT"), Qt::CaseInsensitive) == 0)
                inEvent = false;
            continue;
        }
        if (!inEvent)
            continue;
        // An alarm has a DESCRIPTION of its own. Passing over everything but the trigger keeps it
        // from replacing the event's notes.
        if (inAlarm) {
            if (name == QLatin1String("TRIGGER")) {
                if (const std::optional<qint64> offset = icsReadTrigger(value))
                    event.alarmOffsets << *offset;
            }
            continue;
        }
        bool isDate = false;
        if (name == QLatin1String("UID"))
            event.identifier = value;
        else if (name == QLatin1String("SUMMARY"))
            event.title = icsUnescape(value);
        else if (name == QLatin1String("LOCATION"))
            event.location = icsUnescape(value);
        else if (name == QLatin1String("DESCRIPTION"))
            event.notes = icsUnescape(value);
        else if (name == QLatin1String("DTSTART")) {
            event.start = icsReadTime(params, value, &isDate);
            // The start alone decides whether the event is all-day; the form of the end is read
            // but not kept.
            event.allDay = isDate;
            sawStart = event.start.isValid();
        } else if (name == QLatin1String("DTEND"))
            event.end = icsReadTime(params, value, &isDate);
    }
    // A start that can be read and an identifier are required. A missing end is accepted and
    // leaves the end time invalid.
    if (!sawEvent || !sawStart || event.identifier.isEmpty())
        return std::nullopt;
    return event;
}

bool IcsCalendarStore::saveEvent(Event &event, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!event.start.isValid() || !event.end.isValid())
        return fail(QStringLiteral("提醒时间无效"));
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("无法创建日历目录"));
    // 36 characters of hex digits and hyphens, which pathFor accepts. An identifier the event
    // already had is ignored, so saving it twice makes two files.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The new identifier goes into a copy first, so the caller's event is unchanged when writing
    // fails.
    Event stored = event;
    stored.identifier = identifier;
    if (!KeptFile::write(pathFor(identifier), serialize(stored)))
        return fail(QStringLiteral("日历事件保存失败"));
    event.identifier = identifier;
    return true;
}

bool IcsCalendarStore::removeEvent(const QString &identifier, QString *error)
{
    const QString path = pathFor(identifier);
    if (path.isEmpty() || !QFile::exists(path)) {
        if (error)
            *error = QStringLiteral("日历事件不存在");
        return false;
    }
    if (!QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("日历事件删除失败");
        return false;
    }
    return true;
}

std::optional<CalendarStore::Event> IcsCalendarStore::eventWithIdentifier(const QString &identifier) const
{
    const QString path = pathFor(identifier);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<Event> event = parse(file.readAll());
    // The name and the content must agree: a file copied under another identifier counts as not
    // found.
    if (!event || event->identifier != identifier)
        return std::nullopt;
    return event;
}

bool MemoryCalendarStore::saveEvent(Event &event, QString *error)
{
    // A scripted failure leaves both the event and the list untouched, like a failed write in the
    // file store.
    if (failSaves) {
        if (error)
            *error = QStringLiteral("日历事件保存失败");
        return false;
    }
    event.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    events.append(event);
    return true;
}

bool MemoryCalendarStore::removeEvent(const QString &identifier, QString *error)
{
    for (qsizetype i = 0; i < events.size(); ++i) {
        // With failRemovals set nothing matches, and the error is then the failed deletion even
        // for an unknown identifier.
        if (events.at(i).identifier == identifier && !failRemovals) {
            events.removeAt(i);
            // Lists successful removals only, in order, so a test can check what was deleted.
            removed << identifier;
            return true;
        }
    }
    if (error)
        *error = failRemovals ? QStringLiteral("日历事件删除失败") : QStringLiteral("日历事件不存在");
    return false;
}

std::optional<CalendarStore::Event> MemoryCalendarStore::eventWithIdentifier(const QString &identifier) const
{
    // Returns a copy, so changing the result does not alter the stored event.
    for (const Event &event : events)
        if (event.identifier == identifier)
            return event;
    return std::nullopt;
}

} // namespace platform
