#include "QNPageLifecycle.h"

namespace {
QList<QNPageLifecycle::Observer *> &plObservers()
{
    static QList<QNPageLifecycle::Observer *> observers;
    return observers;
}
} // namespace

void QNPageLifecycle::addObserver(Observer *observer)
{
    if (!plObservers().contains(observer))
        plObservers().append(observer);
}

void QNPageLifecycle::removeObserver(Observer *observer) { plObservers().removeAll(observer); }

void QNPageLifecycle::notify(QObject *page, Step step)
{
    // A copy: an observer may change the list while it is called; one removed meanwhile is skipped.
    const QList<Observer *> observers = plObservers();
    for (Observer *observer : observers) {
        if (plObservers().contains(observer))
            observer->pageStep(page, step);
    }
}
