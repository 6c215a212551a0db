#pragma once
// Presents a navigation stack over a page's window, optionally looking like a push (slides in
// from the right) and later a pop (slides out), 0.3 s each. With the push look the presented
// stack takes this manager over and releases it when it is dismissed; otherwise the caller
// keeps it. GUI thread only.

#include <QObject>
#include <functional>

class QNNavigationViewController;
class QWidget;

class QNPresenPushPopManage : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTransitionMs = 300;

    explicit QNPresenPushPopManage(QObject *parent = nullptr);

    void presentViewController(QWidget *presenting, QNNavigationViewController *presentVC, bool animated,
                               std::function<void()> completion, bool pushStyle);

    // The slide-out of a presented stack; `done` runs when it has left (also when it never ran).
    static void animateDismissal(QWidget *presented, std::function<void()> done);
    // The way back of an ordinary presentation: down past the bottom edge it rose from, over the
    // same 0.3 s; `done` as above.
    static void animateModalDismissal(QWidget *presented, std::function<void()> done);
};
