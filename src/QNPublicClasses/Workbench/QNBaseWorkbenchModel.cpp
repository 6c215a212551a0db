/*
 * Announces a changed badge or right once a notifier exists; the value is stored first, so a slot
 * reads the new one.
 */
#include "QNBaseWorkbenchModel.h"

void QNBaseWorkbenchModel::setBadgeValue(qint64 value)
{
    const bool changed = value != m_badgeValue;
    m_badgeValue = value;
    if (changed && m_notifier)
        Q_EMIT m_notifier->badgeValueChanged(value);
}

void QNBaseWorkbenchModel::setIsHaveJurisdiction(bool value)
{
    const bool changed = value != m_isHaveJurisdiction;
    m_isHaveJurisdiction = value;
    if (changed && m_notifier)
        Q_EMIT m_notifier->isHaveJurisdictionChanged(value);
}

QNBaseWorkbenchModelNotifier *QNBaseWorkbenchModel::notifier() const
{
    // A copy taken before this first call makes its own notifier; later copies share this one.
    if (!m_notifier)
        m_notifier = std::make_shared<QNBaseWorkbenchModelNotifier>();
    return m_notifier.get();
}

#include "moc_QNBaseWorkbenchModel.cpp"
