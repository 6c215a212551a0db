#include "PZFPSLabel.h"

#include "QNClock.h"

#include <QDateTime>
#include <QEvent>

PZFPSLabel::PZFPSLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent)
        run();
}

void PZFPSLabel::tick(double timestamp)
{
    if (m_lastTime == 0) {
        m_lastTime = timestamp; // the first frame only starts the window
        return;
    }
    ++m_count;
    const double delta = timestamp - m_lastTime;
    if (delta < 0.25)
        return;
    m_lastTime = timestamp;
    const double fps = double(m_count) / delta;
    m_count = 0;
    setText(QStringLiteral("fps: %1").arg(fps, 0, 'f', 0));
}

void PZFPSLabel::run()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window() != this ? window() : nullptr;
    m_lastTime = 0;
    m_count = 0;
    if (m_window)
        m_window->installEventFilter(this);
}

bool PZFPSLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        run();
    return QLabel::event(event);
}

bool PZFPSLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        tick(double(QNClock::nowMs()) / 1000.0);
    return QLabel::eventFilter(watched, event);
}
