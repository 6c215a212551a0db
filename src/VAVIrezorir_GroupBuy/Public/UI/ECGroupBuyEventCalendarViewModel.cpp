/*
 * Adds or removes the calendar reminder of a group-buy activity and keeps the event's identifier
 * in the user defaults. That stored text is the state which links calls: empty means no known
 * event, anything else is the event to remove first. The calendar service answers through
 * callbacks, so a replacement is a chain of removal, cleared key, then addEvent, which stores the
 * new identifier. The caller's block gets the outcome at the end of the chain.
 */
#include "ECGroupBuyEventCalendarViewModel.h"

#include "QNEventCalendar.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SystemPermissions.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>

namespace {
QString groupBuyReminderValue(const QString &value)
{
    // Percent-encoded output is plain ASCII, so the Latin-1 conversion loses nothing; "&&" becomes
    // "%26%26" and cannot be taken for a separator.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString groupBuyBizSign()
{
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    if (!account)
        return QString();
    const QVariant sign = account->value(QStringLiteral("bizSign"));
    // A missing entry or one of another type, such as a number, counts as no sign and gives an
    // empty text.
    return sign.typeId() == QMetaType::QString ? sign.toString() : QString();
}
bool groupBuyCalendarGranted()
{
    return platform::SystemPermissions::instance().status(platform::SystemPermissions::Kind::Calendar)
        == platform::SystemPermissions::Authorized;
}
} // namespace

ECGroupBuyEventCalendarViewModel::ECGroupBuyEventCalendarViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyEventCalendarViewModel::~ECGroupBuyEventCalendarViewModel() = default;

QNEventCalendar *ECGroupBuyEventCalendarViewModel::eventCalendar()
{
    // Created on first use and then kept; as a child of this object it is deleted with it.
    if (!m_eventCalendar)
        m_eventCalendar = new QNEventCalendar(this);
    return m_eventCalendar;
}

QString ECGroupBuyEventCalendarViewModel::storedKey(const QString &activityId)
{
    return QString::fromLatin1(ECGroupBuyActiveKeyPrefix) + activityId;
}

QString ECGroupBuyEventCalendarViewModel::reminderNote(const QString &bizSign, const QString &communityId,
                                                       const QString &activityId, const QString &title)
{
    // The four values go into one arg call, which fills the markers in a single pass. Chained
    // calls could mistake a "%20" inside an already inserted value for a place marker.
    return QStringLiteral("bizSign:%1&&sourceType:community_Activity_remind&&communityID:%2&&activityId:%3&&title:%4")
        .arg(groupBuyReminderValue(bizSign), groupBuyReminderValue(communityId), groupBuyReminderValue(activityId),
             groupBuyReminderValue(title));
}

QDateTime ECGroupBuyEventCalendarViewModel::timeOf(const QString &stamp)
{
    const QString digits = stamp.trimmed();
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        return QDateTime();
    // A leading minus is not counted as a digit. "1700000000" has 10 digits and is multiplied to
    // 1700000000000, while a 13-digit text is used as it stands.
    const bool millis = digits.size() - (digits.startsWith(QLatin1Char('-')) ? 1 : 0) >= 11;
    return QDateTime::fromMSecsSinceEpoch(millis ? value : value * 1000);
}

void ECGroupBuyEventCalendarViewModel::eventCalendarId(const QString &activityId, const QString &title,
                                                       const QString &start, const QString &end, bool add,
                                                       std::function<void(int)> successBlock)
{
    const QString key = storedKey(activityId);
    const QString stored = QNUserDefaults::strForKey(key).value_or(QString());
    // The callbacks check this pointer first: once the view model is gone they neither touch the
    // defaults nor call the block.
    QPointer<ECGroupBuyEventCalendarViewModel> self(this);
    if (!add) {
        // With nothing stored the block runs at once, before this method returns; the other
        // outcomes arrive from a calendar callback.
        if (stored.isEmpty()) {
            if (successBlock)
                successBlock(kRemoved);
            return;
        }
        eventCalendar()->removeEventWithId(stored, [self, key, successBlock](bool granted, const QString &, const QString &) {
            if (!self)
                return;
            // An event the user deleted already counts as removed: only a refused access fails.
            const bool removed = granted || groupBuyCalendarGranted();
            // The key is emptied only on success, so after a refused access the identifier is
            // still there for another attempt.
            if (removed)
                QNUserDefaults::setStr(QStringLiteral(""), key);
            if (successBlock)
                successBlock(removed ? kRemoved : kFailed);
        });
        return;
    }
    if (stored.isEmpty()) {
        addEvent(activityId, title, start, end, std::move(successBlock));
        return;
    }
    // The earlier event goes first; a failed removal (deleted by the user) does not stop the add.
    eventCalendar()->removeEventWithId(stored, [self, activityId, title, start, end, key,
                                                successBlock](bool, const QString &, const QString &) {
        if (!self)
            return;
        // Cleared before the add, so that a failed add does not leave the earlier identifier
        // behind.
        QNUserDefaults::setStr(QStringLiteral(""), key);
        self->addEvent(activityId, title, start, end, successBlock);
    });
}

void ECGroupBuyEventCalendarViewModel::addEvent(const QString &activityId, const QString &title, const QString &start,
                                                const QString &end, std::function<void(int)> successBlock)
{
    const QString note = reminderNote(groupBuyBizSign(), store.workbenchId, activityId, title);
    const QString key = storedKey(activityId);
    QPointer<ECGroupBuyEventCalendarViewModel> self(this);
    eventCalendar()->createEventCalendarTitle(
        title, QString(), note, timeOf(start), timeOf(end), false, QVariantList{QStringLiteral("3")},
        [self, key, successBlock](bool success, const QString &, const QString &eventId) {
            if (!self)
                return;
            // Success without an identifier is reported as failed, because such an event could not
            // be found again for removal.
            const bool added = success && !eventId.isEmpty();
            if (added)
                QNUserDefaults::setStr(eventId, key);
            if (successBlock)
                successBlock(added ? kAdded : kFailed);
        });
}

#include "moc_ECGroupBuyEventCalendarViewModel.cpp"
