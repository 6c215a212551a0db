#pragma once
// Reminder events in the system calendar: each operation first makes sure the app may use the
// calendar (asking when still undecided, showing the not-granted alert when refused), then
// saves or removes one event. Every event's notes start with the app's own link
// "vorivedodo://paramater?params=" followed by the caller's parameters, percent-encoded, so the
// app can open the right page from the event. Completions run on the GUI thread. GUI thread.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

namespace platform {
class CalendarStore;
}

class QNEventCalendar : public QObject
{
    Q_OBJECT
public:
    // (success, error text (empty when none), event id (empty when none))
    using Completion = std::function<void(bool success, const QString &error, const QString &eventId)>;

    explicit QNEventCalendar(QObject *parent = nullptr);

    platform::CalendarStore &eventStore();

    // Granted already: completion at once with success. Undecided: asks, then reports the
    // answer (the alert shows first on a refusal). Refused earlier: only the alert.
    void checkCalendarCanUsedCompletion(Completion completion);
    // Saves one event with an alarm N minutes before the start for each alarm value N. Success
    // means saved with a non-empty id, which the completion hands back.
    void createEventCalendarTitle(const QString &title, const QString &location, const QString &notes,
                                  const QDateTime &startDate, const QDateTime &endDate, bool allDay,
                                  const QVariantList &alarmArray, Completion completion);
    // Removes one event; success only when it was removed. An empty id does nothing.
    void removeEventWithId(const QString &eventId, Completion completion);
    // "温馨提示" leading to the system settings.
    static void showUngrantedAlert();

    // The notes of an event made with these parameters.
    static QString reminderNotes(const QString &params);
};
