#pragma once
// The frames-per-second label: counts the frames of the window it is in (the platform frame
// clock, one per drawn frame) and shows "fps: N" at most four times a second, also while the
// user scrolls. Touches pass through it. GUI thread.

#include <QLabel>

#include <memory>

namespace platform {
class FrameClock;
}

class PZFPSLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PZFPSLabel(QWidget *parent = nullptr);
    ~PZFPSLabel() override;
    // One frame drawn at `timestamp` seconds.
    void tick(double timestamp);
    // Starts counting the frames of the window the label is in, on a new clock.
    void run();

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<platform::FrameClock> m_displayLink;
    double m_lastTime = 0;
    qint64 m_count = 0;
};
