#include "QNLocalNotifications.h"

namespace {
QStringList &pending()
{
    static QStringList list;
    return list;
}
} // namespace

void QNLocalNotifications::add(const QString &identifier) { pending().append(identifier); }

void QNLocalNotifications::removePendingNotificationRequestsWithIdentifiers(const QStringList &identifiers)
{
    pending().removeIf([&identifiers](const QString &id) { return identifiers.contains(id); });
}

QStringList QNLocalNotifications::pendingIdentifiers() { return pending(); }
void QNLocalNotifications::resetForTesting() { pending().clear(); }
