#pragma once
// The pages' toast: white 14-point centred text on a dark rounded bubble over a page (or the
// main window), removed after the given whole seconds. A toast that arrives while one is
// showing is dropped. Requests are queued to the GUI thread.
//
// The service layers' toast seam (PZToastPresenter) is wired to a window by install(); the
// app-wide HUD (QNSVP::toastPresenter()) satisfies the same seam.

#include <QLabel>
#include <QPointer>

class PZToastView : public QLabel
{
    Q_OBJECT
public:
    // Makes this window the place where service toasts appear.
    static void install(QWidget *window);
    // The page's own toast (2 seconds unless told otherwise).
    static void makeToastWithMessage(QWidget *viewController, const QString &message, int seconds = 2);
    static bool isShowing();
    // The toast on screen, if any (tests).
    static PZToastView *current();

    PZToastView(QWidget *parent, const QString &message);
};
