/*
 * Runs a leave action once the navigation stack is idle: it checks at once and, while a transition
 * runs, checks again after a stack signal.
 */
#include "ECShipPageLeave.h"

#include "QNNavigationViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

void ECShipPageLeave::whenSettled(QWidget *page, std::function<void()> leave)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
    if (!nav)
        return;
    if (!nav->viewTransitionInProgress() && !nav->isTransitionRunning()) {
        leave();
        return;
    }
    QPointer<QWidget> alive(page);
    // Shared because both slots are made before the connections exist. The first one to run
    // disconnects both, so repeated waits do not pile up.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    auto again = [alive, connections, leave] {
        for (const QMetaObject::Connection &each : std::as_const(*connections))
            QObject::disconnect(each);
        connections->clear();
        // Checks again instead of leaving directly, since another transition may have begun
        // meanwhile.
        if (alive)
            whenSettled(alive, leave);
    };
    // Queued: the stack is still inside its own bookkeeping when it signals.
    connections->append(QObject::connect(nav, &QNNavigationViewController::transitionFinished, page, again,
                                         Qt::QueuedConnection));
    connections->append(QObject::connect(nav, &QNNavigationViewController::viewControllerDidAppear, page, again,
                                         Qt::QueuedConnection));
}
