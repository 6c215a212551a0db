/*
 * Keeps a mutex-guarded table from class name to meta-object and factory, and builds objects from
 * it on request. Lookups and changes hold the lock only briefly; construction runs on a copied
 * record after the lock is released.
 */
#include "QNClassRegistry.h"

#include <algorithm>

QNClassRegistry &QNClassRegistry::instance()
{
    static QNClassRegistry registry;
    return registry;
}

void QNClassRegistry::registerClass(const QString &name, const QMetaObject *meta, Factory factory)
{
    if (name.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_classes.insert(name, Record{meta, std::move(factory)});
}

bool QNClassRegistry::contains(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_classes.contains(name);
}

QObject *QNClassRegistry::create(const QString &name) const
{
    // The copy keeps the factory alive if another thread replaces or unregisters the name
    // meanwhile.
    Record record;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_classes.constFind(name);
        if (it == m_classes.constEnd())
            return nullptr;
        record = *it;
    }
    // Outside the lock: a constructor may well look up or register other classes.
    if (record.factory)
        return record.factory();
    if (record.meta)
        return record.meta->newInstance();
    return nullptr;
}

const QMetaObject *QNClassRegistry::metaObject(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_classes.constFind(name);
    // Null also for a class registered without a meta-object; contains() tells the two apart.
    return it == m_classes.constEnd() ? nullptr : it->meta;
}

QStringList QNClassRegistry::classNames() const
{
    QStringList names;
    {
        QMutexLocker lock(&m_mutex);
        names = m_classes.keys();
    }
    // QHash has no defined key order, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void QNClassRegistry::unregisterClass(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_classes.remove(name);
}
