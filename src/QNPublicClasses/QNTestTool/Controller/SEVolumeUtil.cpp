#include "SEVolumeUtil.h"

#include "QNClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

SEVolumeUtil::SEVolumeUtil() = default;

SEVolumeUtil &SEVolumeUtil::shareInstance()
{
    static SEVolumeUtil *instance = [] {
        auto *util = new SEVolumeUtil;
        util->setParent(QCoreApplication::instance());
        return util;
    }();
    return *instance;
}

void SEVolumeUtil::registerVolumeChangeEvent(std::function<void()> block)
{
    m_volumeChangeCountBlock = std::move(block);
    if (!m_listening && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_listening = true;
    }
}

bool SEVolumeUtil::eventFilter(QObject *watched, QEvent *event)
{
    // One press reaches the filter once per widget on its way up to the window; only its
    // first receiver (the focus widget, else the active window) counts, and auto-repeat is a
    // held key, not a second press.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool down = key->key() == Qt::Key_VolumeDown;
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if ((down || key->key() == Qt::Key_VolumeUp) && !key->isAutoRepeat() && watched == first) {
            volumeChangedNotification(std::clamp(m_lastVolume + (down ? -kKeyStep : kKeyStep), 0.0, 1.0));
        }
    }
    return false;
}

void SEVolumeUtil::volumeChangedNotification(double volume)
{
    if (volume == m_lastVolume)
        return;
    stepHandleWithClickType(volume > m_lastVolume ? Up : Down, volume);
}

void SEVolumeUtil::stepHandleWithClickType(ClickType type, double volume)
{
    const double time = now();
    if (type == Down && m_lastClickType == Down && time - m_lastTimeInterval <= 0.8) {
        ++m_touchCount;
        if (m_touchCount == 2) {
            m_touchCount = 0;
            m_lastTimeInterval = -1;
            if (m_volumeChangeCountBlock)
                m_volumeChangeCountBlock();
        }
    } else {
        m_touchCount = 1;
        m_lastTimeInterval = time;
    }
    m_lastClickType = type;
    m_lastVolume = volume;
}

double SEVolumeUtil::now() const
{
    return m_clock ? m_clock() : double(QNClock::nowMs()) / 1000.0;
}

void SEVolumeUtil::setClockForTesting(std::function<double()> now) { m_clock = std::move(now); }

void SEVolumeUtil::resetForTesting(double volume)
{
    m_touchCount = 0;
    m_lastVolume = volume;
    m_lastTimeInterval = -1;
    m_lastClickType = None;
}

#include "moc_SEVolumeUtil.cpp"
