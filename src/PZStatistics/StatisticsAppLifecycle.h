#pragma once
// Tells when the app comes to the foreground or leaves it, the way the analytics pipeline means
// it: "active" is a window shown, or restored after being hidden or minimised; a focus change
// between windows is not. Watches every top-level window through an application-wide event
// filter and re-evaluates after the event has been applied. One instance; main thread.

#include <QObject>

class StatisticsAppLifecycle : public QObject
{
    Q_OBJECT
public:
    static StatisticsAppLifecycle *instance();
    bool isForeground() const { return m_foreground; }

Q_SIGNALS:
    void becameActive();
    void resignedActive();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StatisticsAppLifecycle();
    void evaluate();

    bool m_foreground = false;
    bool m_pending = false;
};
