/*
 * Keeps an optional fixed time that stands in for the system clock; one mutex keeps it in step
 * with the anchor.
 */
#include "SandboxClock.h"

#include <QDateTime>

SandboxClock::SandboxClock()
    : m_anchorMs(QDateTime::currentMSecsSinceEpoch())
{
}

void SandboxClock::reset()
{
    std::lock_guard lock(m_mutex);
    m_anchorMs = QDateTime::currentMSecsSinceEpoch();
    // Left empty, now() follows the system clock again.
    m_fixedNow.reset();
}

void SandboxClock::setNow(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    m_fixedNow = ms;
    m_anchorMs = ms;
}

void SandboxClock::advance(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    // After setNow(1000), advance(500) makes now() 1500 while anchor() stays 1000.
    m_fixedNow = m_fixedNow.value_or(QDateTime::currentMSecsSinceEpoch()) + ms;
}

qint64 SandboxClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_fixedNow.value_or(QDateTime::currentMSecsSinceEpoch());
}

qint64 SandboxClock::anchor() const
{
    std::lock_guard lock(m_mutex);
    return m_anchorMs;
}
