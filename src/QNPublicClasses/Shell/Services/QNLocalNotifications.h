#pragma once
// Pending local notifications of this process by identifier (the desktop keeps no system
// queue of its own). Main thread.

#include <QStringList>

class QNLocalNotifications
{
public:
    static void add(const QString &identifier);
    static void removePendingNotificationRequestsWithIdentifiers(const QStringList &identifiers);
    static QStringList pendingIdentifiers();
    static void resetForTesting();
};
