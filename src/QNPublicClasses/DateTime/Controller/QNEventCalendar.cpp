/*
 * Adds and removes events in the device calendar, with both operations passing through one
 * permission check first. The check continues at once when access is granted, asks the user when
 * nothing has been decided, and otherwise shows an alert that leads to the settings. Since the
 * answer can arrive much later, the callbacks copy their arguments and hold this object through a
 * guarded pointer. A completion receives a success flag, an error text and, for a saved event, its
 * identifier.
 */
#include "QNEventCalendar.h"

#include "CalendarStore.h"
#include "UIAlertController_PZ.h"
#include "QNLog.h"
#include "SystemPermissions.h"

#include <QPointer>
#include <QUrl>

using platform::CalendarStore;
using platform::SystemPermissions;

namespace {
const QString kEventCalendarScheme = QStringLiteral("vorivedodo://paramater?params=");
// Also the fallback text when a refusal arrives without an error of its own.
const QString kEventCalendarAccessError = QStringLiteral("未获得日历访问权限");
} // namespace

QNEventCalendar::QNEventCalendar(QObject *parent) : QObject(parent) {}

CalendarStore &QNEventCalendar::eventStore()
{
    // The process's one store, made on first use; not cached, so a swapped store is never stale.
    return CalendarStore::instance();
}

QString QNEventCalendar::reminderNotes(const QString &params)
{
    // Encoded so that the parameters cannot change the link's own structure.
    return kEventCalendarScheme + QString::fromLatin1(QUrl::toPercentEncoding(params));
}

void QNEventCalendar::showUngrantedAlert()
{
    // A platform alert, up at once; its first action leads to the settings.
    UIAlertController_PZ::alertNowWithTitle(
        QStringLiteral("温馨提示"), QStringLiteral("请您设置允许APP使用日历服务\n设置>隐私>日历"),
        {QStringLiteral("立即开启"), QStringLiteral("取消")}, [](PZButton *, int index) {
            // "取消" (and Escape) only closes the alert.
            if (index != 0)
                return;
            SystemPermissions &permissions = SystemPermissions::instance();
            // The settings are opened only where the platform says it can do so.
            if (permissions.canOpenSettings())
                permissions.openSettings({});
        });
}

void QNEventCalendar::checkCalendarCanUsedCompletion(Completion completion)
{
    SystemPermissions &permissions = SystemPermissions::instance();
    const int status = permissions.status(SystemPermissions::Kind::Calendar);
    // With access already granted the completion runs before this method returns, so callers must
    // be ready for both an immediate and a later answer.
    if (status == SystemPermissions::Authorized) {
        if (completion)
            completion(true, {}, {});
        return;
    }
    // A decision other than a grant has already been made, so the user is pointed to the settings
    // instead of being asked again.
    if (status != SystemPermissions::NotDetermined) {
        showUngrantedAlert();
        return;
    }
    QPointer<QNEventCalendar> self(this);
    permissions.request(SystemPermissions::Kind::Calendar, [self, completion](bool granted, int) {
        if (granted)
            qCInfo(qnLog) << "用户点击了允许访问日历";
        else
            showUngrantedAlert();
        // Runs after the user's choice in both cases; a refusal carries the access text, a grant
        // an empty one.
        if (completion)
            completion(granted, granted ? QString() : kEventCalendarAccessError, {});
    });
}

void QNEventCalendar::createEventCalendarTitle(const QString &title, const QString &location, const QString &notes,
                                               const QDateTime &startDate, const QDateTime &endDate, bool allDay,
                                               const QVariantList &alarmArray, Completion completion)
{
    QPointer<QNEventCalendar> self(this);
    // Everything is captured by value, because the user may answer long after this call has
    // returned.
    checkCalendarCanUsedCompletion([=](bool granted, const QString &error, const QString &) {
        // If this object is gone by then, a grant is also reported as failed. Its error is empty,
        // so the access text is used.
        if (!granted || !self) {
            if (completion)
                completion(false, error.isEmpty() ? kEventCalendarAccessError : error, {});
            return;
        }
        CalendarStore::Event event;
        event.title = title;
        event.location = location;
        event.start = startDate;
        event.end = endDate;
        event.allDay = allDay;
        for (const QVariant &alarm : alarmArray) {
            // Alarms are given as minutes before the start: "15" becomes an offset of -900
            // seconds. Text that is not a number reads as 0, an alarm at the start itself.
            const qint64 minutes = alarm.toString().trimmed().toLongLong();
            // The offset is formed in single precision, as the calendar stores it.
            event.alarmOffsets << qint64(-60.0f * float(minutes));
        }
        // The notes argument holds the link's parameters; the event stores the whole link.
        event.notes = reminderNotes(notes);
        QString saveError;
        // A save that failed is told as failed: the caller would otherwise keep a reminder that
        // is not in the calendar.
        const bool saved = self->eventStore().saveEvent(event, &saveError) && !event.identifier.isEmpty();
        // On success the third value is the identifier that removeEventWithId takes; on failure it
        // is empty and the store's error text is passed on.
        if (completion)
            completion(saved, saved ? QString() : saveError, saved ? event.identifier : QString());
    });
}

void QNEventCalendar::removeEventWithId(const QString &eventId, Completion completion)
{
    QPointer<QNEventCalendar> self(this);
    checkCalendarCanUsedCompletion([=](bool granted, const QString &error, const QString &) {
        if (!granted || !self) {
            if (completion)
                completion(false, error.isEmpty() ? kEventCalendarAccessError : error, {});
            return;
        }
        if (eventId.isEmpty())
            return;
        QString removeError;
        const bool removed = self->eventStore().removeEvent(eventId, &removeError);
        // The identifier slot stays empty here, since a removal has no event to name.
        if (completion)
            completion(removed, removed ? QString() : removeError, {});
    });
}

#include "moc_QNEventCalendar.cpp"
