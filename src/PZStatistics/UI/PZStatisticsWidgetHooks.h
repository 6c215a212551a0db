#pragma once
// Feeds page appearances and button taps of the widget interface into the analytics facade's
// tables and the automatic tracking: an application-wide event filter, installed once at launch
// after the facade is registered. A page is a widget whose class derives from the app's base
// page class ("QNBaseViewController"); its tag is the integer dynamic property "tag" (0 when
// unset). A button's action name is its dynamic property "action", else its object name.
// Main thread; lives as long as the application object.

#include <QObject>

class PZStatisticsWidgetHooks : public QObject
{
    Q_OBJECT
public:
    static void install();
    static bool isPage(const QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
