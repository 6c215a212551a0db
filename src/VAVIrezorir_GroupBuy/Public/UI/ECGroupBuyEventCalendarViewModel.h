#pragma once
// A group leader's start reminder of an activity in the device calendar: adds the event (an
// alarm 3 minutes before the start, a link back into the app in its notes) or removes it, and
// remembers the event's identifier per activity in the user defaults ("ECGroupBuyActiveKey_"
// and the activity id). Owns its calendar service; GUI thread; results on the GUI thread.

#include "QNBaseViewModel.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QNEventCalendar;

class ECGroupBuyEventCalendarViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // 0 failed, 1 added (its identifier stored), 2 removed or nothing to remove.
    enum Result { kFailed = 0, kAdded = 1, kRemoved = 2 };

    Q_INVOKABLE explicit ECGroupBuyEventCalendarViewModel(QObject *parent = nullptr);
    ~ECGroupBuyEventCalendarViewModel() override;

    QNEventCalendar *eventCalendar();

    // `start` and `end` are epoch timestamps as text: 11 or more digits are milliseconds, fewer
    // seconds. Adding first removes the event stored for the activity, so one activity never
    // leaves two reminders behind.
    void eventCalendarId(const QString &activityId, const QString &title, const QString &start, const QString &end,
                         bool add, std::function<void(int)> successBlock);

    // The note the event's link carries (before the calendar service makes it a link). Each
    // value is percent-encoded, so a title holding ":" or "&&" reaches the link handler whole.
    static QString reminderNote(const QString &bizSign, const QString &communityId, const QString &activityId,
                                const QString &title);
    // The stored key of an activity's event.
    static QString storedKey(const QString &activityId);
    // A timestamp text as a moment: 11 or more digits milliseconds, fewer seconds; null when it
    // is no number.
    static QDateTime timeOf(const QString &stamp);

private:
    void addEvent(const QString &activityId, const QString &title, const QString &start, const QString &end,
                  std::function<void(int)> successBlock);

    QNEventCalendar *m_eventCalendar = nullptr;
};
