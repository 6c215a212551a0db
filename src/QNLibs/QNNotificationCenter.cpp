/*
 * Keeps the registrations in one ordered list and calls those that match a posted name.
 * addObserver appends an entry and, for a context's first one, connects to its destroyed() signal,
 * which leads back to removeObserver. Removal takes entries off the list and also flags them,
 * because a running post works on its own snapshot and learns of removals only through that flag.
 */
#include "QNNotificationCenter.h"

#include <QHash>

#include <algorithm>
#include <vector>

// Shared between the list and the snapshots of running posts, so a handler that removes itself is
// not destroyed while it runs.
struct QNNotificationCenter::Entry
{
    const QObject *context = nullptr; // identity only; never dereferenced
    QString name;
    Handler handler;
    bool removed = false;
};

// A context has a watch exactly as long as it has entries; addObserver and removeObserver keep the
// two in step.
struct QNNotificationCenter::Private
{
    // Registration order across all names; posts filter by name.
    std::vector<std::shared_ptr<Entry>> entries;
    // One destroyed() connection per context that has registrations.
    QHash<const QObject *, QMetaObject::Connection> watches;
};

QNNotificationCenter::QNNotificationCenter()
    : d(std::make_unique<Private>())
{
}

QNNotificationCenter::~QNNotificationCenter()
{
    // Contexts may outlive the centre at exit; their destroyed() must not reach it.
    for (const auto &connection : std::as_const(d->watches))
        QObject::disconnect(connection);
}

QNNotificationCenter &QNNotificationCenter::defaultCenter()
{
    static QNNotificationCenter center;
    return center;
}

void QNNotificationCenter::addObserver(const QObject *context, const QString &name, Handler handler)
{
    // An empty name cannot be registered, as removeObserver reads it as "all names".
    if (!handler || name.isEmpty())
        return;
    auto entry = std::make_shared<Entry>();
    entry->context = context;
    entry->name = name;
    entry->handler = std::move(handler);
    d->entries.push_back(std::move(entry));
    // A null context gets no watch, so its entries stay until removeObserver is called with null.
    // Registering the same context and name twice makes two entries, and both are called.
    if (context && !d->watches.contains(context)) {
        d->watches.insert(context, QObject::connect(context, &QObject::destroyed,
                                                    [this, context] { removeObserver(context); }));
    }
}

void QNNotificationCenter::removeObserver(const QObject *context, const QString &name)
{
    bool contextStillObserves = false;
    auto &entries = d->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const std::shared_ptr<Entry> &entry) {
                                     if (entry->context != context)
                                         return false;
                                     if (!name.isEmpty() && entry->name != name) {
                                         // An entry kept under another name still needs the watch.
                                         // For a context observing A and B, removing A leaves the
                                         // connection and removing B then drops it.
                                         contextStillObserves = true;
                                         return false;
                                     }
                                     // A post in progress holds its own reference and
                                     // checks this flag before calling.
                                     entry->removed = true;
                                     return true;
                                 }),
                  entries.end());
    if (!contextStillObserves && context) {
        const auto watch = d->watches.constFind(context);
        if (watch != d->watches.constEnd()) {
            // Forgetting the watch without disconnecting would leave the old connection alive, and
            // the next addObserver would add a second.
            QObject::disconnect(*watch);
            d->watches.erase(watch);
        }
    }
}

void QNNotificationCenter::postNotificationName(const QString &name, const QVariant &object,
                                                const QVariantMap &userInfo)
{
    const QNNotification notification{name, object, userInfo};
    // Handlers may change the registrations: walk a snapshot and skip entries removed meanwhile.
    std::vector<std::shared_ptr<Entry>> snapshot;
    // Handlers added during the post join the list but not this snapshot, so they first hear the
    // next post.
    for (const auto &entry : d->entries) {
        if (entry->name == name)
            snapshot.push_back(entry);
    }
    for (const auto &entry : snapshot) {
        if (!entry->removed)
            entry->handler(notification);
    }
}

int QNNotificationCenter::observerCount(const QString &name) const
{
    // Counts registrations, not distinct contexts.
    return int(std::count_if(d->entries.begin(), d->entries.end(),
                             [&](const std::shared_ptr<Entry> &entry) { return entry->name == name; }));
}
