#pragma once
// Draws the toasts services ask for: white 14-point centred text on a dark rounded bubble,
// over the given main window, gone after the requested seconds. A toast that arrives while
// one is showing is dropped. GUI thread.

#include <QLabel>
#include <QPointer>

class PZToastView : public QLabel
{
    Q_OBJECT
public:
    // Makes this window the place where service toasts appear.
    static void install(QWidget *window);
    static bool isShowing();

    PZToastView(QWidget *parent, const QString &message);
};
