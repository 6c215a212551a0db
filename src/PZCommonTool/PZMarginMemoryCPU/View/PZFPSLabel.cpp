/*
 * Turns frame signals into a rate: run() ties a new clock to the label's current window, and
 * tick() counts frames until a quarter of a second has passed.
 */
#include "PZFPSLabel.h"

#include "FrameClock.h"
#include "QNClock.h"

#include <QEvent>

PZFPSLabel::PZFPSLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent)
        run();
}

PZFPSLabel::~PZFPSLabel() = default;

void PZFPSLabel::tick(double timestamp)
{
    // Zero marks that no window has been started. Later, 15 frames over 0.25 seconds show as "fps:
    // 60".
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
    m_displayLink.reset();
    m_lastTime = 0;
    m_count = 0;
    QWidget *host = window() != this ? window() : nullptr;
    m_displayLink = std::make_unique<platform::FrameClock>(host, [] { return double(QNClock::nowMs()) / 1000.0; });
    connect(m_displayLink.get(), &platform::FrameClock::frame, this, &PZFPSLabel::tick);
}

bool PZFPSLabel::event(QEvent *event)
{
    // A new parent can mean another window, whose frames the old clock does not count.
    if (event->type() == QEvent::ParentChange)
        run();
    return QLabel::event(event);
}

#include "moc_PZFPSLabel.cpp"
