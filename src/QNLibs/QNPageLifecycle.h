#pragma once
// The one list of page hooks. The base page tells every observer its steps — made, loading
// begins and ends around viewDidLoad, about to appear, appeared, disappeared, destroyed — so
// the services that follow pages (performance timing, page events, live-page counts) hook in
// at one place, never by subclassing pages. Pages are passed as QObjects: observers need no
// widget headers. GUI thread; observers are called in the order they were added, and may add
// or remove observers (themselves included) while called.

#include <QList>

class QObject;

class QNPageLifecycle
{
public:
    enum class Step { Created, LoadStart, LoadEnd, WillAppear, DidAppear, DidDisappear, Destroyed };

    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void pageStep(QObject *page, Step step) = 0;
    };

    static void addObserver(Observer *observer);
    static void removeObserver(Observer *observer);
    // What the base page calls at each step.
    static void notify(QObject *page, Step step);
};
