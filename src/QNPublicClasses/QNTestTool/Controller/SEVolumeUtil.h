#pragma once
// Runs a registered action when the volume is stepped down twice within 0.8 s. On the desktop
// the volume keys (Qt::Key_VolumeDown, Qt::Key_VolumeUp) arrive as key presses: an application
// event filter turns each into a step of the output volume, which the level rule then judges
// (the lowest volume does not go lower, so a press there is no step). One shared instance;
// GUI thread (the fields have no lock).

#include <QObject>

#include <functional>

class SEVolumeUtil : public QObject
{
    Q_OBJECT
public:
    enum ClickType : quint64 { None = 0, Up = 1, Down = 2 };
    // One key press moves the volume by this much.
    static constexpr double kKeyStep = 1.0 / 16;

    static SEVolumeUtil &shareInstance();

    // Stores the action and starts watching the volume keys.
    void registerVolumeChangeEvent(std::function<void()> block);

    // A new output volume (0…1): an unchanged value is no step.
    void volumeChangedNotification(double volume);
    void stepHandleWithClickType(ClickType type, double volume);

    qint64 touchCount() const { return m_touchCount; }
    double lastVolume() const { return m_lastVolume; }
    double lastTimeInterval() const { return m_lastTimeInterval; }
    ClickType lastClickType() const { return m_lastClickType; }

    // Tests: the clock (seconds since 1970) and a fresh state.
    void setClockForTesting(std::function<double()> now);
    void resetForTesting(double volume);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SEVolumeUtil();
    double now() const;

    qint64 m_touchCount = 0;
    double m_lastVolume = 0.5;
    double m_lastTimeInterval = -1;
    ClickType m_lastClickType = None;
    std::function<void()> m_volumeChangeCountBlock;
    std::function<double()> m_clock;
    bool m_listening = false;
};
