#pragma once
// The app-wide toast and HUD. One shared overlay widget is laid over the key window while a
// message shows and taken off it (unparented, never destroyed) when it hides. A request made
// while a message is on screen, or still fading out, waits in a queue and shows once that one
// has hidden (a text equal to the one showing or already waiting is not repeated). Requests
// are accepted on any thread; everything that touches the overlay or the queue runs on the GUI
// thread.
//
// Types: 0 text one sixth of the window height above the centre, 1 text centred, 2 text one
// sixth below the centre, 3 busy indicator, 4 text only (no custom view is ever supplied);
// any other type keeps the previous mode and offset.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class QNSVP
{
public:
    enum class Mode { Text, Indeterminate, CustomView };

    // The shared overlay (created on first call).
    static QWidget *hud();
    // Shows `message` as the overlay's detail text. A text toast (every type but the busy
    // indicator) never takes input: the page below keeps its touches whatever allowEdit says.
    // The busy indicator (type 3) without allowEdit covers the window and swallows them. Duration 0 stays
    // until dismiss(). completeBlock runs once the toast has hidden. Any thread.
    static void showSVPWithType(int type, const QString &message, double duration, bool allowEdit,
                                std::function<void()> completeBlock);
    // Hides the overlay with its fade, on the GUI thread; a waiting toast shows next.
    static void dismiss();
    // Hides the overlay at once and drops the waiting toasts (a test's clean slate). GUI thread.
    static void dismissAll();
    // Toasts waiting for the one on screen (GUI thread).
    static int queuedCount();
    static bool isShowing();

    // A presenter for the service layers' toast seam: type 1, touches pass through.
    static std::function<void(const QString &message, int seconds)> toastPresenter();

    // Read-back for tests and diagnostics.
    static QString lastMessage();
    // The latest messages shown (at most twenty, oldest first): a toast that came and went
    // between two looks still counts.
    static QStringList recentMessages();
    static void clearRecentMessages();
    static Mode currentMode();
    static int currentOffsetY();   // signed, from the window centre, pixels
    static bool touchesPassThrough();
    // Ends a fade at once (tests; the hide completion runs as if the fade had finished).
    static void finishHideAnimation();
};
