#pragma once
// The frames-per-second label: counts the frames its window draws (each update request is one
// frame) and shows "fps: N" at most four times a second. Touches pass through it. GUI thread.

#include <QLabel>
#include <QPointer>

class PZFPSLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PZFPSLabel(QWidget *parent = nullptr);
    // One frame drawn at `timestamp` seconds.
    void tick(double timestamp);
    // Starts counting the frames of the window the label is in (again).
    void run();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    double m_lastTime = 0;
    qint64 m_count = 0;
};
