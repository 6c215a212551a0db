#pragma once
// The device's calendar of reminder events. The desktop form keeps one iCalendar file
// (<uid>.ics, a VEVENT with a VALARM per alarm) per event in a folder under the app data folder;
// the event's id is its UID. Tests point instance() at a store in a temporary folder.
// GUI thread.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

class CalendarStore
{
public:
    struct Event
    {
        QString identifier; // the UID; given by saveEvent
        QString title;
        QString location;
        QString notes;
        QDateTime start;
        QDateTime end;
        bool allDay = false;
        // Seconds relative to the start (negative: before it), in order.
        QList<qint64> alarmOffsets;
    };

    virtual ~CalendarStore() = default;
    // Saves a new event and sets its identifier; false with a reason when nothing was stored.
    virtual bool saveEvent(Event &event, QString *error) = 0;
    // Deletes the event; false with a reason when there is no such event or it could not go.
    virtual bool removeEvent(const QString &identifier, QString *error) = 0;
    virtual std::optional<Event> eventWithIdentifier(const QString &identifier) const = 0;

    static CalendarStore &instance();
    static void setInstance(std::unique_ptr<CalendarStore> store);
};

// The desktop form: iCalendar files in `folder`.
class IcsCalendarStore : public CalendarStore
{
public:
    explicit IcsCalendarStore(QString folder);
    QString folder() const { return m_folder; }

    bool saveEvent(Event &event, QString *error) override;
    bool removeEvent(const QString &identifier, QString *error) override;
    std::optional<Event> eventWithIdentifier(const QString &identifier) const override;

    // The iCalendar text of one event, and an event read back from such a text.
    static QByteArray serialize(const Event &event);
    static std::optional<Event> parse(const QByteArray &ics);

private:
    // The file of an identifier, or empty for one that is not an id this store hands out.
    QString pathFor(const QString &identifier) const;

    QString m_folder;
};

// Test double: events kept in memory; saves and removals fail while the flags say so.
class MemoryCalendarStore : public CalendarStore
{
public:
    QList<Event> events;
    bool failSaves = false;
    bool failRemovals = false;
    QStringList removed;

    bool saveEvent(Event &event, QString *error) override;
    bool removeEvent(const QString &identifier, QString *error) override;
    std::optional<Event> eventWithIdentifier(const QString &identifier) const override;
};

// "<app data>/Calendar".
QString desktopCalendarFolder();

} // namespace platform
